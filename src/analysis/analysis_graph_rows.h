// The curve source that the analysis graph windows register with the graph window alike.
#pragma once

#include <QString>
#include <functional>

#include "core/install_once.h"
#include "core/types.h"

namespace kv {

struct PaintCall;

// y of the curve at x for the term of the call; false where the curve is undefined.
using CurveValueAt = std::function<bool(const PaintCall& call, Extended x, Extended& y)>;
// A curve source that takes y and its undefined mark from `value` for each column.
void AddCurveValueSource(const QString& name, std::function<bool(const PaintCall&)> applies, CurveValueAt value);

}  // namespace kv
