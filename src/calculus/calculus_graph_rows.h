// The analysis range legend the calculus windows register alike with the graph window.
#pragma once

#include <QString>
#include <functional>

#include "platform/widget_declarations.h"

namespace kv {

class Canvas;

// "Analysis range : from <= x <= to" with the range fields' texts.
QString AnalysisRangeText(const MaskEdit* from, const MaskEdit* to);
// A legend in black: the analysis range in row 0, then a curve row for each drawn slot with the text
// `text` gives for its slot number.
void WriteRangeLegend(Canvas& canvas, const MaskEdit* from, const MaskEdit* to, int sectionIndex,
                      const std::function<QString(int slot)>& text);

}  // namespace kv
