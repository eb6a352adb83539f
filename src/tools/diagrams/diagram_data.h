// The diagram data that the data window hands to the chart windows and the text options dialog, and
// the reading of the data window's table into it.
#pragma once

#include <QPointer>
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>

#include "tools/diagrams/chart_view.h"

namespace kv {

inline constexpr int kDiagramLimit = 100;

// Entry [r][c] is the value of table row r, table column c; index 100 is never used.
extern std::array<std::array<double, kDiagramLimit + 1>, kDiagramLimit + 1> DiagramValues;
extern std::array<QString, kDiagramLimit + 1> DiagramRowLabels;
extern std::array<QString, kDiagramLimit + 1> DiagramColLabels;
extern qint32 DiagramRowCount;
extern qint32 DiagramColCount;
// The chart the text options dialog edits and how many of its series it treats.
extern QPointer<ChartView> OptionsChart;
extern qint32 OptionsSeriesCount;
// True while the data window runs in pie mode; the main window's commands set it.
extern quint8 PieDiagramMode;

void ResetDiagramData();

// A count field's number, rounded, brought into 1 to 100.
int DiagramCount(double value);

// The data window's table as the reading sees it.
struct DiagramTableSource {
  int rows = 1, columns = 1;  // the "Rows:" and "Columns:" counts
  // The number of a value cell; nothing (after the window's message) when it holds none.
  std::function<std::optional<double>(int col, int row)> cell;
  std::function<QString(int row)> rowLabel;
  std::function<QString(int col)> colLabel;
};

// Reads the table into the shared data. The shared data changes only when every value cell gives its
// number; otherwise it stays as it was and the result is false.
bool ReadDiagramTable(const DiagramTableSource& source);

// The chart of a chart window built from the shared data: bars (one series per table column, the last
// column first), a pie (the first row), or points, areas, lines and horizontal bars (one series per table
// row); with the legend rule of that window.
ChartModel DiagramChartModel(SeriesKind kind);

}  // namespace kv
