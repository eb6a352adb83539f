// The strips of numerical integration in the graph window: the hatched upper and lower sums of
// "Upper and lower sums" (whose strip heights it adds up), and the rectangles, trapezoids or Simpson
// parabolas of "Integration methods" with the pen of its curve.
#pragma once

#include <QString>

#include "core/types.h"

namespace kv {

// One column of a Simpson parabola: the pixel row of the quadratic through three screen points at
// column c, or nothing when it does not convert; limited to ±10000.
struct ScreenPoint {
  Extended x = 0, y = 0;
};
bool ParabolaRow(const ScreenPoint& p0, const ScreenPoint& p1, const ScreenPoint& p2, Extended c, Extended& row);

// Adds the painter section and the curve pen of "Integration methods" (once).
void InstallStripPainter();

}  // namespace kv
