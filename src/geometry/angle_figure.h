// The triangle that "Angles and triangles in a circle" shows in the graph window: built from its two base
// angles with the apex at height 2, the parallel to the base through the apex, and every side drawn on by
// one unit beyond its corners, so that the exterior and alternate angles can be seen.
#pragma once

#include <QList>
#include <QPolygonF>
#include <optional>

namespace kv {

// The seven lines in world units, each a move to its first point and lines to the others: the sides
// A → C → B, the side AC beyond A, CB beyond B, AC beyond C, BC beyond C, the parallel through C and the
// base line. Nothing when an angle is no finite number or alpha has a tangent of zero.
std::optional<QList<QPolygonF>> AngleFigureLines(double alphaDegrees, double betaDegrees);

// Draws the figure from the fields Ed_8 (alpha) and Ed_11 (beta) of the open window in the pen of entry 1
// of its style section and keeps beta in TriangleAngleBeta. A field that holds no number, or an angle the
// figure cannot be built from, throws: the painter then ends its pass without the figure.
void PaintAngleFigure();

// The painter section of the figure (order 4, ends the paint) while AnglesInCircleGraph is set.
void RegisterAngleFigureSection();

}  // namespace kv
