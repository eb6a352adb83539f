#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>
#include <memory>

#include "core/decimal_separator.h"
#include "graph3d/caption_painter.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/segment_store.h"
#include "support/scene_texts.h"

namespace kv {
namespace {

using testing_support::SceneText;
using testing_support::WatchSceneTexts;

TEST(CaptionPainter, ValueTexts) {
  struct Row {
    QString text, v, d;
  };
  for (const Row& r : {Row{" 3.50 ", "3.5", "3.5"}, Row{"0", "0", "0"}, Row{"2.000", "2", "2"},
                       Row{"1.234567", "1.23457", "1.234567"}, Row{"abc", "abc", "abc"}, Row{" ", "", ""}}) {
    EXPECT_EQ(ValueText(r.text), r.v) << r.text.toStdString();
    EXPECT_EQ(DecimalsText(r.text), r.d) << r.text.toStdString();
  }
  EXPECT_EQ(ValueSumText("1", " 2.5"), "3.5");
  EXPECT_EQ(ValueSumText("1", "x"), "1+x") << "a field that is no number is written as typed";
  EXPECT_EQ(LabelText(" \t IP (1/2/3)\r\n"), "IP (1/2/3)");
}

TEST(CaptionPainter, ChecksRunInOrderInTheirSizesAndAStopSkipsTheReset) {
  auto order = std::make_shared<QStringList>();
  auto width = std::make_shared<int>(0);
  RegisterLegendCheck({9, [order](LegendWriter& w) {
                         order->append("nine " + QString::number(FontPoints(w.canvas().Font)));
                         return LegendStep::Continue;
                       }});
  RegisterLegendCheck({3, [order, width](LegendWriter& w) {
                         order->append("three " + QString::number(FontPoints(w.canvas().Font)));
                         *width = w.canvas().TextWidth("centred");
                         w.Centred(210, "centred", clWhite);
                         return LegendStep::Continue;
                       }});
  const auto seen = WatchSceneTexts();
  QImage image(600, 401, QImage::Format_RGB32);
  Canvas c(&image);
  c.Font = QFont("MS Sans Serif");
  ShowValues = 1;
  DrawLegend(c);
  EXPECT_EQ(*order, (QStringList{"three 8", "nine 10"}));
  ASSERT_EQ(seen->size(), 1u);
  EXPECT_EQ(seen->at(0).y, 200 + 210) << "M is the half height rounded to even";
  EXPECT_EQ(seen->at(0).x, int(std::nearbyint(300 - *width / 2.0)));
  EXPECT_EQ(FontPoints(c.Font), 8);
  EXPECT_FALSE(c.Font.bold());

  RegisterLegendCheck({4, [](LegendWriter&) { return LegendStep::Stop; }});
  order->clear();
  DrawLegend(c);
  EXPECT_EQ(*order, QStringList{"three 8"});
  EXPECT_TRUE(c.Font.bold()) << "a stop leaves the canvas bold";
}

TEST(CaptionPainter, WithoutShowValuesOnlyTheSceneBlockIsWritten) {
  auto ran = std::make_shared<int>(0);
  RegisterLegendCheck({1, [ran](LegendWriter&) {
                         ++*ran;
                         return LegendStep::Continue;
                       }});
  RegisterSceneCaption(114, [](Canvas& c) { SceneTextOut(c, 20, 20, "block"); });
  const auto seen = WatchSceneTexts();
  QImage image(100, 100, QImage::Format_RGB32);
  Canvas c(&image);
  c.Font.setBold(true);
  SetFontPoints(c.Font, 12);
  SceneCode = 114;
  DrawLegend(c);
  EXPECT_EQ(*ran, 0);
  EXPECT_EQ(*seen, (std::vector<SceneText>{{20, 20, "block"}}));
  EXPECT_EQ(FontPoints(c.Font), 8) << "the final reset runs";
  EXPECT_FALSE(c.Font.bold());
  SceneCode = 113;
  seen->clear();
  DrawLegend(c);
  EXPECT_TRUE(seen->empty());
}

TEST(CaptionPainter, AlignedGroupStartsWhereTheWidestLineIsCentred) {
  const auto seen = WatchSceneTexts();
  QImage image(600, 400, QImage::Format_RGB32);
  Canvas c(&image);
  LegendWriter w(c);
  const int x = w.Aligned({{210, "X = X(U,V) = U", clWhite}, {225, "Y = Y(U,V) = U*V*V*V*V", clRed}});
  EXPECT_EQ(x, int(std::nearbyint(300 - c.TextWidth("Y = Y(U,V) = U*V*V*V*V") / 2.0)));
  ASSERT_EQ(seen->size(), 2u);
  EXPECT_EQ(seen->at(0).x, x);
  EXPECT_EQ(seen->at(1).y, 425);
}

}  // namespace
}  // namespace kv
