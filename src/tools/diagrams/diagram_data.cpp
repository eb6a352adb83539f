/*
 * Keeps the shared diagram tables and turns them into chart models. ReadDiagramTable fills values,
 * labels and counts together, and DiagramChartModel builds its series from them afterwards.
 * Entries beyond the counts may still hold an earlier table, so readers must go by the counts.
 */
#include "tools/diagrams/diagram_data.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/text_files.h"
#include "tools/diagrams/chart_view.h"

namespace kv {

std::array<std::array<double, kDiagramLimit + 1>, kDiagramLimit + 1> DiagramValues{};
std::array<QString, kDiagramLimit + 1> DiagramRowLabels;
std::array<QString, kDiagramLimit + 1> DiagramColLabels;
qint32 DiagramRowCount = 0;
qint32 DiagramColCount = 0;
QPointer<ChartView> OptionsChart;
qint32 OptionsSeriesCount = 0;
quint8 PieDiagramMode = 0;

namespace {

[[maybe_unused]] const bool diagramResetRegistered = RegisterStateReset([] { ResetDiagramData(); });

}  // namespace

void ResetDiagramData() {
  for (auto& row : DiagramValues) row.fill(0);
  DiagramRowLabels.fill(QString());
  DiagramColLabels.fill(QString());
  DiagramRowCount = 0;
  DiagramColCount = 0;
  OptionsChart = nullptr;
  OptionsSeriesCount = 0;
  PieDiagramMode = 0;
}

// Rounds and limits while the number is still a double, so a huge entry cannot overflow the int.
// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int DiagramCount(double value) {
  const double n = std::nearbyint(value);
  if (n > kDiagramLimit) return kDiagramLimit;
  if (n < 1) return 1;
  return int(n);
}

bool ReadDiagramTable(const DiagramTableSource& source) {
  const int rows = std::clamp(source.rows, 1, kDiagramLimit), columns = std::clamp(source.columns, 1, kDiagramLimit);
  // Values are gathered here first, because a refusal may come as late as the last cell.
  std::array<std::array<double, kDiagramLimit + 1>, kDiagramLimit + 1> values{};
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const std::optional<double> value = source.cell ? source.cell(c, r) : std::optional<double>(0);
      if (!value) return false;
      values[std::size_t(r)][std::size_t(c)] = *value;
    }
  }
  DiagramRowCount = rows;
  DiagramColCount = columns;
  for (int r = 0; r < rows; ++r) {
    // Copies the full row, so columns beyond the new count become 0; rows beyond the new count are
    // not touched.
    DiagramValues[std::size_t(r)] = values[std::size_t(r)];
    DiagramRowLabels[std::size_t(r)] = source.rowLabel ? source.rowLabel(r) : QString();
  }
  for (int c = 0; c < columns; ++c) DiagramColLabels[std::size_t(c)] = source.colLabel ? source.colLabel(c) : QString();
  return true;
}

ChartModel DiagramChartModel(SeriesKind kind) {
  ChartModel model;
  model.colour = QColor(0xDE, 0xDF, 0xDE);
  model.title.lines = QStringList{QString()};
  model.foot.lines.clear();
  // After a reset both counts are 0, and the limits turn that into a table of one cell.
  const int R = std::clamp(int(DiagramRowCount), 1, kDiagramLimit);
  const int C = std::clamp(int(DiagramColCount), 1, kDiagramLimit);
  const auto value = [](int r, int c) { return DiagramValues[std::size_t(r)][std::size_t(c)]; };
  if (kind == SeriesKind::Pie) {
    ChartSeries s;
    s.name = QStringLiteral("PieSeries1");
    s.kind = kind;
    s.colour = Qt::red;
    s.colourEachPoint = true;
    // A pie has one series, so the colours differ by point here instead of by series.
    for (int c = 0; c < C; ++c) s.points.push_back({value(0, c), DiagramColLabels[std::size_t(c)], AutomaticChartColour(c)});
    model.series.push_back(std::move(s));
    model.axesVisible = false;
    model.depthPercent = 60;
    return model;
  }
  const bool bars = kind == SeriesKind::Bar;
  const int count = bars ? C : R;
  for (int k = 1; k <= count; ++k) {
    ChartSeries s;
    s.name = QStringLiteral("Serie%1").arg(k);
    s.kind = kind;
    s.colour = AutomaticChartColour(k - 1);
    if (bars) {
      // The columns run backwards: with C = 3, series 1 takes column 2 and series 3 takes column
      // 0.
      for (int r = 0; r < R; ++r) s.points.push_back({value(r, C - k), DiagramRowLabels[std::size_t(r)], s.colour});
    } else {
      for (int c = 0; c < C; ++c) s.points.push_back({value(k - 1, c), DiagramColLabels[std::size_t(c)], s.colour});
    }
    model.series.push_back(std::move(s));
  }
  // The rule names series i; with a single series it is applied to point i, and where it names no
  // table entry the point keeps its own label.
  if (bars) {
    // Mirrors the reversed columns: with C = 3, index 0 names column 2. The count is captured, but
    // the label is looked up at each call, so a later table's labels show up in a chart that
    // already exists.
    model.legendText = [C](int i) -> std::optional<QString> {
      if (C - 1 - i < 0) return std::nullopt;
      return DiagramColLabels[std::size_t(C - 1 - i)];
    };
  } else {
    model.legendText = [R](int i) -> std::optional<QString> {
      if (i >= R) return std::nullopt;
      return DiagramRowLabels[std::size_t(i)];
    };
  }
  return model;
}

}  // namespace kv
