// Demonstration 11, "Polygons": a regular polygon around or inside a circle, with its measures and
// by how much the circle's area falls short of the polygon's.
#pragma once

#include "graph2d/demonstration_table.h"

namespace kv {

inline constexpr int kPolygonHelpContext = 30009;

struct PolygonValues {
  double inradius = 0, circumradius = 0, side = 0, interiorAngle = 0, area = 0, perimeter = 0;
  long long angleSum = 0, diagonals = 0;
  double circleArea = 0;  // of the incircle
  double error = 0;       // per cent of the polygon's area the incircle lacks
};
// The measures of the regular polygon with n corners whose circumradius (internal) or inradius
// (external) is r.
PolygonValues PolygonMeasures(int n, double r, bool internal);

void DrawPolygonDemonstration();
void InstallPolygonDemonstration();

}  // namespace kv
