// The object pass of the demonstration painter: the grips copied into the defining coordinates, all
// objects and their labels drawn, and the coordinate values written.
#pragma once

#include <QString>

#include "core/canvas.h"

namespace kv {

// Runs the three steps on ObjectLayer.
void RunObjectPass();
// The three steps on a given canvas.
void RunObjectPass(Canvas& canvas);

// "x / y" of a coordinate-value text (fixed, 3 decimals).
QString CoordinateText(double x, double y);

}  // namespace kv
