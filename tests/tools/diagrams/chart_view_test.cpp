/*
 * Checks the geometry and the painting of charts built in memory, with no window. Most tests fill
 * a ChartModel, let LayoutChart compute the plot area for a pixel size, and derive bars or pie
 * slices from model and layout. RenderChart then draws the same model at the same size, so points
 * taken from the computed shapes can be looked up as pixels in the image. Mark texts, axis ticks
 * and the stepping of the pie radius are tested through their own functions.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "core/decimal_separator.h"
#include "tools/diagrams/chart_view.h"

namespace kv {
namespace {

// Flat and without a legend. The series kind stays at its default, which the tests below expect to
// give bars.
ChartModel TwoBarSeries(MultiBar mode) {
  ChartModel m;
  m.view3D = false;
  m.legendVisible = false;
  for (int k = 0; k < 2; ++k) {
    ChartSeries s;
    s.name = QStringLiteral("Serie%1").arg(k + 1);
    s.colour = AutomaticChartColour(k);
    s.multiBar = mode;
    // Series 1 holds 1 and 2, series 2 holds 2 and 4. The stacks are therefore 3 at A and 6 at B,
    // which the expected axis maximum and shares rest on.
    s.points = {{double(k + 1), "A", {}}, {double(2 * k + 2), "B", {}}};
    m.series.push_back(s);
  }
  return m;
}

TEST(ChartViewTest, StretchStepsTurnAtTheirLimits) {
  int step = -4;
  int radius = 62;
  std::vector<int> radii;
  // The step is passed by reference and changes sign inside the call. Each result is fed back as
  // the next radius: from 62 it falls by 4 down to 30, then turns to 34.
  for (int i = 0; i < 9; ++i) radii.push_back(radius = StepPieRadius(radius, step, 100));
  EXPECT_EQ(radii, (std::vector<int>{58, 54, 50, 46, 42, 38, 34, 30, 34}));
  step = 3;
  // 99 + 3 would pass the limit of 100, so the step turns first and the radius becomes 99 - 3 =
  // 96.
  EXPECT_EQ(StepPieRadius(99, step, 100), 96);
  EXPECT_EQ(step, -3);
}

TEST(ChartViewTest, BarRectanglesSideBySideAndStacked) {
  const QSize size(545, 385);
  ChartModel side = TwoBarSeries(MultiBar::Side);
  ChartLayout l = LayoutChart(side, size);
  std::vector<BarShape> bars = BarShapes(side, l);
  // Bars come series by series: 0 and 1 are A and B of series 1, 2 and 3 those of series 2. The
  // count is asserted because the indexes below depend on it.
  ASSERT_EQ(bars.size(), 4u);
  // Two points share the width, and the bars of a point fill 70 % of its half. A plot 400 wide
  // gives groups of 200 and bars of 70.
  const double group = l.plotRect.width() / 2;
  EXPECT_NEAR(bars[0].rect.width(), group * 0.7 / 2, 1e-9);
  EXPECT_NEAR(bars[2].rect.left(), bars[0].rect.right(), 1e-9);  // series 2 beside series 1
  EXPECT_NEAR(bars[3].rect.top(), l.plotRect.top(), 1e-9);       // the highest value, 4, reaches the top
  EXPECT_NEAR(bars[0].rect.bottom(), l.plotRect.bottom(), 1e-9);

  ChartModel stacked = TwoBarSeries(MultiBar::Stacked);
  stacked.series[1].multiBar = MultiBar::Side;  // the first series decides
  l = LayoutChart(stacked, size);
  bars = BarShapes(stacked, l);
  // The axis has to cover the higher stack, 2 + 4 at B, not the highest single value 4.
  EXPECT_EQ(l.axisMax, 6);
  EXPECT_NEAR(bars[2].rect.bottom(), bars[0].rect.top(), 1e-9);
  EXPECT_NEAR(bars[2].rect.left(), bars[0].rect.left(), 1e-9);

  ChartModel full = TwoBarSeries(MultiBar::Stacked100);
  l = LayoutChart(full, size);
  bars = BarShapes(full, l);
  EXPECT_NEAR(bars[2].rect.top(), l.plotRect.top(), 1e-9);
  EXPECT_NEAR(bars[0].rect.height(), l.plotRect.height() / 3, 1e-9);  // 1 of 1 + 2
}

TEST(ChartViewTest, MarkTextsByStyle) {
  // DecimalComma is global, so it is saved here and put back at the end. The checks between are
  // EXPECTs: an ASSERT would return early and leave the changed setting to later tests.
  const bool comma = DecimalComma;
  DecimalComma = false;
  ChartSeries s;
  s.points = {{1, "One", {}}, {3, "Three", {}}};
  const struct {
    MarkStyle style;
    const char* text;
  } cases[] = {{MarkStyle::Value, "3"},
               {MarkStyle::Percent, "75 %"},
               {MarkStyle::Label, "Three"},
               {MarkStyle::LabelPercent, "Three 75 %"},
               {MarkStyle::LabelValue, "Three 3"},
               {MarkStyle::PercentTotal, "75 % of 4"},
               {MarkStyle::LabelPercentTotal, "Three 75 % of 4"}};
  for (const auto& c : cases) {
    s.marks.style = c.style;
    EXPECT_EQ(MarkText(s, 1), c.text);
  }
  // A small value and a small share keep their digits (0.0001 of 1000.0001 is 0.0000099999990 %).
  s.points = {{1000, "Big", {}}, {0.0001, "Small", {}}};
  s.marks.style = MarkStyle::LabelValue;
  EXPECT_EQ(MarkText(s, 1), "Small 0.0001");
  s.marks.style = MarkStyle::Percent;
  EXPECT_EQ(MarkText(s, 1), "0.00001 %");
  DecimalComma = comma;
}

TEST(ChartViewTest, ValueAxisLabelsAreWholeAndZeroIsZero) {
  // Ticks are whole multiples of their step: adding 0.2 three times to -0.6 gave 5.55E-17 for the 0 tick.
  EXPECT_EQ(ChartValueTicks(-0.7, 0), (std::vector<double>{-0.6, -0.4, -0.2, 0.0}));
  // The ends of the range are no ticks: the next multiples of 500000 are ±1000000, just outside
  // it.
  EXPECT_EQ(ChartValueTicks(-999999.999, 999999.999), (std::vector<double>{-500000, 0, 500000}));
  // The widest value label fits left of the plot ("-500000" was cut to "00000").
  ChartModel m;
  m.view3D = false;
  ChartSeries s;
  s.kind = SeriesKind::Bar;
  for (const double v : {999999.999, 0.001, -999999.999}) s.points.push_back({v, {}, {}});
  m.series.push_back(s);
  const ChartLayout l = LayoutChart(m, QSize(520, 360));
  // Measured with the default font instead of a fixed pixel width, so the check holds whatever
  // font the machine provides.
  const QFontMetricsF metrics{QFont()};
  EXPECT_GE(l.plotRect.left() - 4, metrics.horizontalAdvance(QStringLiteral("-500000")));
}

TEST(ChartViewTest, PieSlicesAndHitTest) {
  ChartModel m;
  m.view3D = false;
  ChartSeries s;
  s.kind = SeriesKind::Pie;
  s.colourEachPoint = true;
  // The size is read before the point is added, so the first slice gets colour 0 and slice 2 gets
  // colour 2, which the pixel check below relies on.
  for (const double v : {1.0, 8.0, 12.0, 1.0, 16.0}) s.points.push_back({v, {}, AutomaticChartColour(int(s.points.size()))});
  m.series.push_back(s);
  m.pieRotation = 90;
  const QSize size(545, 385);
  const PieGeometry pie = PieShape(m, LayoutChart(m, size));
  ASSERT_EQ(pie.slices.size(), 5u);
  // A slice is a start angle and a span in degrees. The values sum to 38, so the 8 spans 75.8
  // degrees, and the last slice ends one full turn after the rotation, at 90 + 360 = 450.
  EXPECT_NEAR(pie.slices[0].first, 90, 1e-9);
  EXPECT_NEAR(pie.slices[1].second, 360 * 8 / 38.0, 1e-9);
  EXPECT_NEAR(pie.slices[4].first + pie.slices[4].second, 450, 1e-9);
  // Straight down (270 degrees) lies in slice 2, which runs from 90 + 85.3 to 90 + 198.9 degrees.
  EXPECT_EQ(PieSliceAt(m, size, pie.centre + QPointF(0, pie.yRadius / 2)), 2);
  EXPECT_EQ(PieSliceAt(m, size, pie.centre + QPointF(pie.xRadius + 3, 0)), -1);

  m.customXRadius = 50;
  m.customYRadius = 40;
  const PieGeometry custom = PieShape(m, LayoutChart(m, size));
  EXPECT_EQ(custom.xRadius, 50);
  EXPECT_EQ(custom.yRadius, 40);
  const QImage image = RenderChart(m, size);
  // 20 pixels below the centre is inside the vertical radius of 40 and in slice 2; 45 pixels is
  // beyond it and shows the background.
  EXPECT_EQ(image.pixelColor(custom.centre.toPoint() + QPoint(0, 20)), AutomaticChartColour(2));
  EXPECT_EQ(image.pixelColor(custom.centre.toPoint() + QPoint(0, 45)), m.colour);
}

TEST(ChartViewTest, ThePieWithItsRimLiesInsideTheChart) {
  ChartModel m;
  m.depthPercent = 60;
  m.axesVisible = false;
  ChartSeries s;
  s.kind = SeriesKind::Pie;
  s.colourEachPoint = true;
  for (const double v : {1.0, 8.0, 12.0}) s.points.push_back({v, {}, AutomaticChartColour(int(s.points.size()))});
  m.series.push_back(s);
  const QSize size(545, 385);
  const ChartLayout layout = LayoutChart(m, size);
  const PieGeometry pie = PieShape(m, layout);
  // Without a noticeable depth the next check would say little about the rim, which reaches that
  // far below the ellipse.
  ASSERT_GT(layout.depth, 4);
  EXPECT_LE(pie.centre.y() + pie.yRadius + layout.depth, size.height() - 1);
  EXPECT_GE(pie.centre.y() - pie.yRadius, 0);
  // The chart's last row shows the background only.
  const QImage image = RenderChart(m, size);
  for (int x = 0; x < size.width(); ++x) ASSERT_EQ(image.pixelColor(x, size.height() - 1), m.colour) << x;
}

TEST(ChartViewTest, HiddenMarksAndPaintedBars) {
  ChartModel m = TwoBarSeries(MultiBar::Side);
  const QSize size(545, 385);
  const std::vector<BarShape> bars = BarShapes(m, LayoutChart(m, size));
  QImage image = RenderChart(m, size);
  EXPECT_EQ(image.pixelColor(bars[3].rect.center().toPoint()), m.series[1].colour);
  EXPECT_EQ(image.pixelColor(2, 2), m.colour);
  // A mark shows above its bar only while the series' marks are visible.
  const QPoint aboveBar = bars[1].rect.center().toPoint() - QPoint(0, int(bars[1].rect.height() / 2) + 14);
  const QColor before = image.pixelColor(aboveBar);
  m.series[0].marks.visible = true;
  image = RenderChart(m, size);
  EXPECT_NE(image.pixelColor(aboveBar), before);
}

}  // namespace
}  // namespace kv
