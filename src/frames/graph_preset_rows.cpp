// The rows of the layout run and of the example colours of a topic window.
#include "frames/graph_preset_rows.h"

#include <utility>

namespace kv {

void RegisterGraphPresetRows(const WindowKey& window, FormLookup current, GraphPresetRows rows) {
  LayoutWindowRow layout;
  layout.position = rows.position;
  layout.windowClass = window.ClassName();
  layout.current = current;
  layout.section = QStringLiteral("U") + window.ObjectName().mid(4);
  layout.sectionIndex = rows.section;
  layout.items = {QStringLiteral("GraphLayout11"), QStringLiteral("GraphLayout21"), QStringLiteral("GraphLayout31"),
                  QStringLiteral("GraphLayout41")};
  layout.run = std::move(rows.run);
  layout.reloadCount = rows.reloadCount;
  layout.fillKeys = std::move(rows.fillKeys);
  layout.presets = std::move(rows.presets);
  RegisterLayoutWindow(std::move(layout));

  ExampleColourRow colours;
  colours.windowClass = window.ClassName();
  colours.current = std::move(current);
  colours.items = std::move(rows.exampleItems);
  colours.sectionIndex = rows.section;
  colours.colours = std::move(rows.colours);
  colours.solidFrom = 1;
  colours.solidTo = rows.solidTo;
  colours.flags = QStringLiteral("ASL.G..");
  RegisterExampleColourRow(std::move(colours));
}

}  // namespace kv
