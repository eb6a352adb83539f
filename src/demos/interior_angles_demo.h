// Demonstration 9, interior angles of a triangle: the parallel to AB through C carries the angles at A
// and B, so the three angles make a straight angle.
#pragma once

#include <QPointF>

#include "graph2d/demonstration_table.h"

namespace kv {

// The unit direction of the side from the base corner `base` to the corner `apex` as the slope's arc
// tangent gives it, turned to point away from the base (upwards); a vertical side has the slope 10000.
QPointF SideDirection(QPointF base, QPointF apex);

void InstallInteriorAnglesDemonstration();

}  // namespace kv
