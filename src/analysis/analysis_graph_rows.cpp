// The curve source that the analysis graph windows register with the graph window alike.
#include "analysis/analysis_graph_rows.h"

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

}  // namespace kv
