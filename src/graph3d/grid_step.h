// The step of the surface grids: a side cut into n squares, widened a little as the grid has always
// been, so that the last line lies just beyond the end.
#pragma once

#include <algorithm>
#include <cmath>

#include "core/types.h"

namespace kv {

// side / n plus a thousandth, at most 2.5 % of the square, so that a small side keeps its lines inside
// the cube as a usual one does; a side of 0 keeps the thousandth.
inline Extended WidenedGridStep(Extended side, int n) {
  const Extended square = side / n;
  return square + (side != 0 ? std::min(0.001L, 0.025L * std::fabs(square)) : 0.001L);
}

}  // namespace kv
