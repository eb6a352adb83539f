// The rows of the layout run and of the example colours of a topic window.
#include "frames/graph_preset_rows.h"

#include <utility>

namespace kv {

// Copies the window's own values and fills in what is the same for each window, such as the four
// item names.
LayoutWindowRow GraphLayoutRow(const WindowKey& window, FormLookup current, const GraphPresetRows& rows) {
  LayoutWindowRow layout;
  layout.position = rows.position;
  layout.windowClass = window.ClassName();
  layout.current = std::move(current);
  // mid(4) drops the four letters before the number: "Form110" without a section of its own gives
  // "U110".
  layout.section = rows.iniSection.isEmpty() ? QStringLiteral("U") + window.ObjectName().mid(4) : rows.iniSection;
  layout.sectionIndex = rows.section;
  layout.items = {QStringLiteral("GraphLayout11"), QStringLiteral("GraphLayout21"), QStringLiteral("GraphLayout31"),
                  QStringLiteral("GraphLayout41")};
  layout.run = rows.run;
  layout.reloadCount = rows.reloadCount;
  layout.fillKeys = rows.fillKeys;
  layout.extraReload = rows.extraReload;
  layout.presets = rows.presets;
  return layout;
}

ExampleColourRow GraphColourRow(const WindowKey& window, FormLookup current, const GraphPresetRows& rows) {
  ExampleColourRow colours;
  colours.windowClass = window.ClassName();
  colours.current = std::move(current);
  colours.items = rows.exampleItems;
  colours.sectionIndex = rows.section;
  colours.colours = rows.colours;
  colours.solidFrom = 1;
  colours.solidTo = rows.solidTo;
  colours.flags = rows.flags;
  colours.extra = rows.colourExtra;
  return colours;
}

void RegisterGraphPresetRows(const WindowKey& window, FormLookup current, GraphPresetRows rows) {
  // The lookup is copied here and moved only in the next statement, since both rows need it to
  // find the open window.
  RegisterLayoutWindow(GraphLayoutRow(window, current, rows));
  RegisterExampleColourRow(GraphColourRow(window, std::move(current), rows));
}

}  // namespace kv
