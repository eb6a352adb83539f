// What the analysis graph windows share in registering with the graph window: the once-only guard of their
// painter rows and their curve source.
#pragma once

#include <QString>
#include <functional>

#include "core/types.h"

namespace kv {

struct PaintCall;

// True once for `name` until the enrolled tables are put back: the painter rows it guards keep their place
// among the others when a window registers again.
bool FirstRowsInstall(const QString& name);

// y of the curve at x for the term of the call; false where the curve is undefined.
using CurveValueAt = std::function<bool(const PaintCall& call, Extended x, Extended& y)>;
// A curve source that takes y and its undefined mark from `value` for each column.
void AddCurveValueSource(const QString& name, std::function<bool(const PaintCall&)> applies, CurveValueAt value);

}  // namespace kv
