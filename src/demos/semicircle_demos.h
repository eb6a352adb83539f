// The figures on the semicircle over AB with C on it: the arbelos (3), Archimedes' twin circles (6) and
// the lunes of Hippocrates (7).
#pragma once

#include <QPointF>

#include "graph2d/demonstration_table.h"

namespace kv {

// The two equal circles either side of the altitude at x0 in the semicircle of radius r: their radius
// and centres (left, right).
struct TwinCircles {
  double radius = 0;
  QPointF left, right;
};
TwinCircles TwinCircleCentres(double r, double x0);

// The triangle ABC and the lunes on AC and BC for C over x0; the two lunes add up to the triangle.
struct Lunes {
  double triangle = 0, onAC = 0, onBC = 0;
};
Lunes LuneAreas(double r, double x0);

void InstallSemicircleDemonstrations();

}  // namespace kv
