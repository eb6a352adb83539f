// Demonstration 9, interior angles of a triangle: the parallel to AB through C carries the angles at A
// and B, so the three angles make a straight angle.
#pragma once

#include <QPointF>
#include <array>

#include "graph2d/demonstration_table.h"

namespace kv {

// The unit direction of the side from the base corner `base` to the corner `apex` as the slope's arc
// tangent gives it, turned to point away from the base (upwards); a vertical side has the slope 10000.
QPointF SideDirection(QPointF base, QPointF apex);

// The three angles of a triangle (degrees) rounded to thousandths that add up to 180 as the angles do: each
// to its nearest thousandth, and where those miss 180 by a thousandth, the one farthest from its nearest
// takes its other neighbour (it stays within two thirds of a thousandth).
std::array<double, 3> AngleSumInThousandths(const std::array<double, 3>& angles);

void InstallInteriorAnglesDemonstration();

}  // namespace kv
