// Lines and polygons of the 3D pictures written straight into the canvas's image when its pen and
// brush only copy one colour there: the same pixels as the canvas draws (a line without its end pixel,
// by Bresenham's rule with GDI's tie-breaking), without the painter's cost per call, which the pictures
// of tens of thousands of segments cannot afford.
#pragma once

#include <QPoint>
#include <span>

#include "core/canvas.h"

namespace kv {

// True when the canvas draws its one-pixel solid lines (and solid fills) by plain copying.
bool DirectLines(const Canvas& c);
bool DirectFill(const Canvas& c);

// The line from (x0, y0) towards (x1, y1) in the pen's colour, without its end pixel.
void DirectLine(Canvas& c, int x0, int y0, int x1, int y1);
// The polygon filled with the brush (when its style is solid), pixels whose centres lie inside by the
// alternate rule, then outlined with the pen.
void DirectPolygon(Canvas& c, std::span<const QPoint> Corners);

}  // namespace kv
