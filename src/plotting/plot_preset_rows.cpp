// Registers the layout and example colour rows of a function plotting window.
#include "plotting/plot_preset_rows.h"

#include <utility>

#include "graph2d/example_presets.h"

namespace kv {

std::array<QString, 4> LayoutMenuItemNames() {
  return {QStringLiteral("GraphLayout11"), QStringLiteral("GraphLayout21"), QStringLiteral("GraphLayout31"),
          QStringLiteral("GraphLayout41")};
}

void RegisterPlotPresetRows(const QString& windowClass, FormLookup current, PlotPresetRow row) {
  LayoutWindowRow layout;
  layout.position = row.position;
  layout.windowClass = windowClass;
  layout.current = current;
  layout.section = row.section;
  layout.sectionIndex = row.sectionIndex;
  layout.items = row.layoutItems;
  layout.run = [showcase = row.showcase](int, QObject* sender) {
    if (showcase) showcase(sender);
  };
  layout.reloadCount = row.reloadCount;
  layout.presets = row.presets;
  RegisterLayoutWindow(std::move(layout));

  ExampleColourRow colours;
  colours.windowClass = windowClass;
  colours.current = std::move(current);
  colours.items = row.exampleItems;
  colours.sectionIndex = row.sectionIndex;
  colours.colours = row.colours;
  colours.solidFrom = 1;
  colours.solidTo = row.solidTo;
  colours.flags = QStringLiteral("ASL.G..");
  RegisterExampleColourRow(std::move(colours));
}

}  // namespace kv
