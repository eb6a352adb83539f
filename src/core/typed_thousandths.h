// A field's value as the number it was typed as, exactly: for the windows that decide touching and
// tangency on the typed numbers instead of their binary roundings.
#pragma once

#include <gmpxx.h>

#include <optional>

#include "core/types.h"

namespace kv {

// x as a whole number of thousandths (fields with three decimals hold no more), exactly; none for a value
// that is no such number (one computed rather than typed) or beyond 1E12.
std::optional<mpq_class> TypedThousandths(Extended x);

}  // namespace kv
