// The rows the calculus windows register alike with the graph window: their layout row, their example
// colour row, and the analysis range legend.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "core/topic_forms.h"  // FormLookup
#include "core/window_keys.h"
#include "graph2d/example_presets.h"
#include "platform/widget_declarations.h"

namespace kv {

class Canvas;

// The layout row at `position` with the window's class, its open window, its Col.ini section and style
// section, and the four layout items of the calculus frame.
LayoutWindowRow CalculusLayoutRow(const WindowKey& window, FormLookup current, int position, const QString& section,
                                  int sectionIndex);
// The example colour row of the example items `items`: `colours`, the entries 1 to `solidTo` made solid,
// and the display flags "ASL.G..".
ExampleColourRow CalculusColourRow(const WindowKey& window, FormLookup current, int sectionIndex, QStringList items,
                                   const QString& colours, int solidTo);
// "Analysis range : from <= x <= to" with the range fields' texts.
QString AnalysisRangeText(const MaskEdit* from, const MaskEdit* to);
// A legend in black: the analysis range in row 0, then a curve row for each drawn slot with the text
// `text` gives for its slot number.
void WriteRangeLegend(Canvas& canvas, const MaskEdit* from, const MaskEdit* to, int sectionIndex,
                      const std::function<QString(int slot)>& text);

}  // namespace kv
