/*
 * Tests how table data reaches the shared diagram variables and how chart models are built from
 * them. ReadDiagramTable copies a table, given as callbacks, into the global counts, values and
 * labels; DiagramChartModel then reads those globals and arranges them by chart kind. As that
 * state outlives a test, the fixture resets it before and after each one.
 */
#include <gtest/gtest.h>

#include "core/decimal_separator.h"
#include "core/shared_state.h"
#include "support/diagram_example.h"
#include "tools/diagrams/diagram_data.h"

namespace kv {
namespace {

class DiagramDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old setting has to be saved before it is overwritten; TearDown restores it even after a
    // fatal failure in the test body.
    comma_ = DecimalComma;
    DecimalComma = true;
    ResetDiagramData();
  }
  void TearDown() override {
    DecimalComma = comma_;
    ResetDiagramData();
  }
  bool comma_ = false;
};

// Counts are whole numbers from 1 to 100: 0 and -3 become 1, 150 becomes 100, and 7.4 loses its
// fraction.
TEST_F(DiagramDataTest, CountsAreBroughtIntoRange) {
  const struct {
    double value;
    int count;
  } cases[] = {{0, 1}, {150, 100}, {5, 5}, {7.4, 7}, {100, 100}, {-3, 1}};
  for (const auto& c : cases) EXPECT_EQ(DiagramCount(c.value), c.count) << c.value;
}

TEST_F(DiagramDataTest, TableIsReadWholeOrNotAtAll) {
  std::optional<double> cells[3][2] = {{1.5, 0}, {0, -2.25}, {7, 8}};
  DiagramTableSource source;
  source.rows = 3;
  source.columns = 2;
  // The callback gets the column first, while the array is indexed by row first. It captures cells
  // by reference, so the later changes to the array reach the reader without a new source.
  source.cell = [&cells](int c, int r) { return cells[r][c]; };
  source.rowLabel = [](int r) { return r == 1 ? QString() : QStringLiteral(" Row %1 ").arg(r); };
  source.colLabel = [](int c) { return QStringLiteral("Col %1").arg(c); };
  ASSERT_TRUE(ReadDiagramTable(source));
  EXPECT_EQ(DiagramRowCount, 3);
  EXPECT_EQ(DiagramColCount, 2);
  EXPECT_EQ(DiagramValues[0][0], 1.5);
  EXPECT_EQ(DiagramValues[0][1], 0);
  EXPECT_EQ(DiagramValues[1][0], 0);
  EXPECT_EQ(DiagramValues[1][1], -2.25);
  EXPECT_EQ(DiagramRowLabels[0], " Row 0 ");  // as typed
  EXPECT_EQ(DiagramRowLabels[1], "");
  EXPECT_EQ(DiagramColLabels[1], "Col 1");

  // A refused cell leaves every shared entry as it was.
  cells[0][0] = 9;
  // The refused cell is in the third row. With two rows it is not part of the table and the
  // reading succeeds; with three it makes the whole reading fail.
  cells[2][1] = std::nullopt;
  source.rows = 2;
  EXPECT_TRUE(ReadDiagramTable(source));
  EXPECT_EQ(DiagramRowCount, 2);
  source.rows = 3;
  // Changed before the refused reading so that a partial copy would show: the shared value must
  // still be 9, not 4.
  cells[0][0] = 4;
  EXPECT_FALSE(ReadDiagramTable(source));
  EXPECT_EQ(DiagramRowCount, 2);
  EXPECT_EQ(DiagramValues[0][0], 9);
}

TEST_F(DiagramDataTest, ChartsOfTheExampleTable) {
  testing_support::FillDiagramExample();
  // Bars take a series from each year, the last year first, with the countries as points. The
  // other kinds below, HorizBar included, take a series from each country with the years as
  // points.
  const ChartModel bars = DiagramChartModel(SeriesKind::Bar);
  ASSERT_EQ(bars.series.size(), 5u);
  const std::vector<LegendEntry> legend = LegendEntries(bars);
  EXPECT_EQ(legend.front().text, "5. year");
  EXPECT_EQ(legend.back().text, "1. year");
  EXPECT_EQ(bars.series[0].name, "Serie1");
  EXPECT_EQ(bars.series[0].points[0].label, "China");
  EXPECT_EQ(bars.series[0].points[4].label, "Germany");
  EXPECT_EQ(bars.series[0].points[0].value, 16);  // the 5th year of China
  EXPECT_EQ(bars.series[4].points[4].value, 9);   // the 1st year of Germany

  for (const SeriesKind kind : {SeriesKind::Point, SeriesKind::Area, SeriesKind::Line, SeriesKind::HorizBar}) {
    const ChartModel m = DiagramChartModel(kind);
    ASSERT_EQ(m.series.size(), 5u);
    EXPECT_EQ(LegendEntries(m)[0].text, "China");
    EXPECT_EQ(LegendEntries(m)[4].text, "Germany");
    EXPECT_EQ(m.series[1].points[2].value, 9);
    EXPECT_EQ(m.series[1].points[2].label, "3. year");
  }

  const ChartModel pie = DiagramChartModel(SeriesKind::Pie);
  ASSERT_EQ(pie.series.size(), 1u);
  std::vector<double> slices;
  QStringList labels;
  for (const ChartPoint& p : pie.series[0].points) slices.push_back(p.value), labels << p.label;
  // The pie has one series with a slice per year; its last value, 16, agrees with the 5th year of
  // China in the bar chart.
  EXPECT_EQ(slices, (std::vector<double>{1, 8, 12, 1, 16}));
  EXPECT_EQ(labels, QStringList({"1. year", "2. year", "3. year", "4. year", "5. year"}));
  EXPECT_EQ(LegendEntries(pie)[2].text, "3. year");
}

TEST_F(DiagramDataTest, SingleSeriesLegendListsPoints) {
  testing_support::FillDiagramExample();
  // Reduced after the table is filled, so the labels and values stay and only the part used
  // shrinks. With one series left the legend has an entry for each of its five points.
  DiagramColCount = 1;
  const ChartModel bars = DiagramChartModel(SeriesKind::Bar);
  ASSERT_EQ(bars.series.size(), 1u);
  const std::vector<LegendEntry> legend = LegendEntries(bars);
  ASSERT_EQ(legend.size(), 5u);
  EXPECT_EQ(legend[0].text, "1. year");
  EXPECT_EQ(legend[1].text, "Japan");  // the rule names no column: the point's label
  DiagramColCount = 5;
  DiagramRowCount = 1;
  const std::vector<LegendEntry> lines = LegendEntries(DiagramChartModel(SeriesKind::Line));
  ASSERT_EQ(lines.size(), 5u);
  // The first entry carries the name of the single series, here the country, and the fourth the
  // label of its point.
  EXPECT_EQ(lines[0].text, "China");
  EXPECT_EQ(lines[3].text, "4. year");
}

}  // namespace
}  // namespace kv
