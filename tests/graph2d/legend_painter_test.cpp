#include <gtest/gtest.h>

#include <QImage>

#include "core/display_settings.h"
#include "core/style_sections.h"
#include "graph2d/legend_painter.h"
#include "platform/fonts.h"
#include "support/shown_text.h"

namespace kv {
namespace {

TEST(LegendPainter, BlocksWriteInTheirOrderAndOnlyWhenTheirConditionHolds) {
  QList<int> written;
  bool thirtyOpen = true;
  RegisterLegendBlock({30, [&] { return thirtyOpen; }, [&](Canvas&) { written << 30; }});
  RegisterLegendBlock({28, {}, [&](Canvas&) { written << 28; }});
  RegisterLegendBlock({1, [] { return false; }, [&](Canvas&) { written << 1; }});
  RegisterLegendBlock({28, {}, [&](Canvas&) { written << -28; }});  // replaces the first 28
  QImage layer(400, 200, QImage::Format_RGB32);
  Canvas canvas(&layer);
  PaintLegend(canvas);
  EXPECT_EQ(written, QList<int>({-28, 30}));
  thirtyOpen = false;
  written.clear();
  PaintLegend(canvas);
  EXPECT_EQ(written, QList<int>({-28}));
  RemoveLegendBlock(28);
  written.clear();
  PaintLegend(canvas);
  EXPECT_TRUE(written.isEmpty());
}

TEST(LegendPainter, ACurveRowHasItsLineKeyAndTextInTheSlotsPen) {
  SectionStyles[1].Colours[3] = 255;
  SectionStyles[1].Styles[3] = PenSolid;
  SectionStyles[1].Bold[3] = true;
  QImage layer(400, 200, QImage::Format_RGB32);
  layer.fill(Qt::white);
  const QFont font = ProgramFont(QStringLiteral("MS Sans Serif"), 11);
  {
    Canvas canvas(&layer);
    canvas.Font = font;
    WriteLegendCurveRow(canvas, 2, 1, 3, QStringLiteral("f(x) = X"));
  }
  const QRgb red = ToQColor(255).rgb();
  int key = 0;
  for (int x = 55; x < 95; ++x) key += layer.pixel(x, 47) == red && layer.pixel(x, 48) == red;  // width 2
  EXPECT_EQ(key, 40);
  EXPECT_NE(layer.pixel(75, 46), red);
  EXPECT_NE(layer.pixel(75, 49), red);
  EXPECT_TRUE(testing_support::ShowsText(layer, QRect(kLegendTextX, LegendTextY(2), 1, 1), "f(x) = X", font, 255,
                                         16777215));
}

TEST(LegendPainter, BoldGraphTextsMakeTheFontBold) {
  QImage layer(10, 10, QImage::Format_RGB32);
  Canvas canvas(&layer);
  GraphTextBold = false;
  PaintLegend(canvas);
  EXPECT_FALSE(canvas.Font.bold());
  GraphTextBold = true;
  PaintLegend(canvas);
  EXPECT_TRUE(canvas.Font.bold());
  GraphTextBold = false;
  PaintLegend(canvas);
  EXPECT_TRUE(canvas.Font.bold());  // the painter never takes it back
}

}  // namespace
}  // namespace kv
