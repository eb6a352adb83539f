#include "calculus/calculus_graph_rows.h"

#include <algorithm>
#include <utility>

#include "core/canvas.h"
#include "frames/calculus_window_frame.h"
#include "graph2d/graph_state.h"
#include "graph2d/legend_painter.h"

namespace kv {

LayoutWindowRow CalculusLayoutRow(const WindowKey& window, FormLookup current, int position, const QString& section,
                                  int sectionIndex) {
  LayoutWindowRow row;
  row.position = position;
  row.windowClass = window.ClassName();
  row.current = std::move(current);
  row.section = section;
  row.sectionIndex = sectionIndex;
  row.items = CalculusWindowFrame::LayoutItemNames();
  return row;
}

ExampleColourRow CalculusColourRow(const WindowKey& window, FormLookup current, int sectionIndex, QStringList items,
                                   const QString& colours, int solidTo) {
  ExampleColourRow row;
  row.windowClass = window.ClassName();
  row.current = std::move(current);
  row.items = std::move(items);
  row.sectionIndex = sectionIndex;
  row.colours = colours;
  row.solidFrom = 1;
  row.solidTo = solidTo;
  row.flags = QStringLiteral("ASL.G..");
  return row;
}

QString AnalysisRangeText(const MaskEdit* from, const MaskEdit* to) {
  return QStringLiteral("Analysis range : ") + CalculusWindowFrame::RangeText(from) + QStringLiteral(" <= x <= ") +
         CalculusWindowFrame::RangeText(to);
}

void WriteRangeLegend(Canvas& canvas, const MaskEdit* from, const MaskEdit* to, int sectionIndex,
                      const std::function<QString(int slot)>& text) {
  canvas.FontColor = clBlack;
  WriteLegendText(canvas, 0, AnalysisRangeText(from, to));
  for (int t = 0; t < SlotNumbers.size(); ++t) {
    const int s = SlotNumbers[t].toInt();
    WriteLegendCurveRow(canvas, t + 1, sectionIndex, std::clamp(s, 0, 23) + 1, text(s));
  }
}

}  // namespace kv
