// The "Graph - Layout" items and the example colours of the analysis graph windows.
#include "analysis/example_layout_rows.h"

#include "graph2d/example_presets.h"

namespace kv {

void RegisterExampleLayoutRows(const QString& windowClass, FormLookup current,
                               std::function<void(QObject* sender)> example, ExampleLayoutRows rows) {
  LayoutWindowRow layout;
  layout.position = rows.position;
  layout.windowClass = windowClass;
  layout.current = current;
  layout.section = rows.section;
  layout.sectionIndex = rows.sectionIndex;
  layout.items = {QStringLiteral("GraphLayout11"), QStringLiteral("GraphLayout21"), QStringLiteral("GraphLayout31"),
                  QStringLiteral("GraphLayout41")};
  layout.run = [example](int, QObject* sender) { example(sender); };
  layout.reloadCount = rows.reloadCount;
  layout.presets = rows.presets;
  RegisterLayoutWindow(std::move(layout));

  ExampleColourRow colours;
  colours.windowClass = windowClass;
  colours.current = std::move(current);
  colours.items = rows.exampleItems;
  colours.sectionIndex = rows.sectionIndex;
  colours.colours = rows.colours;
  colours.solidFrom = 1;
  colours.solidTo = rows.solidTo;
  colours.flags = QStringLiteral("ASL.G..");
  RegisterExampleColourRow(std::move(colours));
}

}  // namespace kv
