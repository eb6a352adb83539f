// Demonstration 8, Soddy circles: three circles about P1, P2 and P3 touching each other in pairs.
#pragma once

#include <QPointF>

#include "graph2d/demonstration_table.h"

namespace kv {

// The radii of the three mutually touching circles about the corners with the side lengths d12, d13
// and d23: r1 + r2 = d12, r1 + r3 = d13, r2 + r3 = d23.
struct SoddyRadii {
  double r1 = 0, r2 = 0, r3 = 0;
};
SoddyRadii SoddyCircleRadii(double d12, double d13, double d23);
// The same radii from the corners, also where a corner lies on or close to the opposite side (the
// differences of the lengths there are rounding noise).
SoddyRadii SoddyCircleRadiiOf(QPointF p1, QPointF p2, QPointF p3);

void InstallSoddyDemonstration();

}  // namespace kv
