// The rolling-curve demonstrations: a circle rolls on the x-axis (22, the cycloid) or inside a fixed
// circle (23, the hypocycloid), and a point at distance c from its centre traces the curve.
#pragma once

#include <QPointF>

#include "graph2d/demonstration_table.h"

namespace kv {

enum class RollingCurve { Cycloid, Hypocycloid };

// The centre M of the rolling circle and the tracing point P at the rolled angle t (radians); R is the
// radius of the fixed circle (unused by the cycloid), r that of the rolling one.
struct RollingPoints {
  QPointF M, P;
};
RollingPoints CyclePoint(RollingCurve kind, double R, double r, double c, double t);

// The painters the graph window runs after the demonstration painter, reading their panels.
void DrawCycloid();
void DrawHypocycloid();

// Sets the painters into the graph window's steps and makes 22 and 23 available.
void RegisterRollingCurves();

}  // namespace kv
