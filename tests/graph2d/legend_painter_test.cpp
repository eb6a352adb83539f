/*
 * Paints legend blocks and legend text into small in-memory images and reads single pixels back to
 * check order, pen and clearance. Blocks sit in a registry that is shared by the tests:
 * RegisterLegendBlock adds one and RemoveLegendBlock takes it out by its number. PaintLegend is
 * called directly on a canvas, except in the grid test, which hands the installed step to
 * ComposeLayers and looks at the finished picture.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "core/display_settings.h"
#include "core/style_sections.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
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
  // Block 28 runs before 30 although it was registered later, block 1 is skipped by its condition,
  // and -28 shows that the second block numbered 28 ran alone.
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
  // A column counts only if both rows are red, so 40 means an unbroken key from x = 55 to 94.
  for (int x = 55; x < 95; ++x) key += layer.pixel(x, 47) == red && layer.pixel(x, 48) == red;  // width 2
  EXPECT_EQ(key, 40);
  EXPECT_NE(layer.pixel(75, 46), red);
  EXPECT_NE(layer.pixel(75, 49), red);
  EXPECT_TRUE(testing_support::ShowsText(layer, QRect(kLegendTextX, LegendTextY(2), 1, 1), "f(x) = X", font, 255,
                                         16777215));
}

// A line of a layer beneath (the dashed grid) stops a few pixels short of each legend text in the picture,
// not at its letters, and goes on beside it.
TEST(LegendPainter, TheLinesBeneathStopShortOfEachText) {
  // Sets GraphSteps().PaintLegend, which ComposeLayers is given below.
  InstallLegendPainter();
  CreateTextLayers();
  const QString text = QStringLiteral("Side c = 12");
  const int y = LegendTextY(3) + 6;
  ContentLayer = QImage(700, 400, kLayerFormat);
  ContentLayer.fill(Qt::white);
  {
    QPainter line(&ContentLayer);
    line.setPen(QColor(128, 128, 128));
    line.drawLine(0, y, 699, y);
  }
  RegisterLegendBlock({9901, {}, [&](Canvas& canvas) { WriteLegendText(canvas, 3, text); }});
  CompositionInput input;
  input.curveBox = QSize(600, 380);
  input.textLayers = QSize(700, 400);
  input.withLegend = true;
  const QImage picture = ComposeLayers(input, {}, GraphSteps().PaintLegend);
  RemoveLegendBlock(9901);
  const int width = QFontMetrics(ProgramFont(QStringLiteral("MS Sans Serif"), 11)).horizontalAdvance(text);
  const int left = kLegendTextX - 45;  // the legend layer shows 45 pixels further left
  const QRgb grey = qRgb(128, 128, 128);
  // The gap must cover the text and three pixels on either side, yet six pixels out the grey line
  // must be back, so clearing the whole row would fail too.
  for (int x = left - 3; x < left + width + 3; ++x) EXPECT_NE(picture.pixel(x, y), grey) << x;
  EXPECT_EQ(picture.pixel(left - 6, y), grey);
  EXPECT_EQ(picture.pixel(left + width + 6, y), grey);
  FreeTextLayers();
  ContentLayer = QImage();
  ObjectLayer = QImage();
}

TEST(LegendPainter, BoldGraphTextsMakeTheFontBold) {
  QImage layer(10, 10, QImage::Format_RGB32);
  Canvas canvas(&layer);
  GraphTextBold = false;
  // One canvas serves all three calls, so the bold font from the second is still set when the
  // third begins.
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
