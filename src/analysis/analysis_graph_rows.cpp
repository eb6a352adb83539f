// The rows that the analysis graph windows register with the graph window alike.
#include "analysis/analysis_graph_rows.h"

#include "graph2d/example_presets.h"
#include "graph2d/term_walk.h"

namespace kv {

void AddCurveValueSource(const QString& name, std::function<bool(const PaintCall&)> applies, CurveValueAt value) {
  CurveSource source;
  source.name = name;
  source.applies = std::move(applies);
  source.value = [value](PaintCall& call, TermState& s) {
    s.undefined = !value(call, s.x, s.y);
    return true;
  };
  source.valueAt = std::move(value);
  AddCurveSource(std::move(source));
}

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
