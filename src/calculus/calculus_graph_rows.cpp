#include "calculus/calculus_graph_rows.h"

#include <algorithm>

#include "core/canvas.h"
#include "frames/calculus_window_frame.h"
#include "graph2d/graph_state.h"
#include "graph2d/legend_painter.h"

namespace kv {

QString AnalysisRangeText(const MaskEdit* from, const MaskEdit* to) {
  return QStringLiteral("Analysis range: ") + CalculusWindowFrame::RangeText(from) + QStringLiteral(" <= x <= ") +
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
