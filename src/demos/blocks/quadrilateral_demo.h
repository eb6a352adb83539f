// Demonstration 46, "Quadrilateral graphically": a quadrilateral whose corners the user drags, with its
// diagonals and a value column.
#pragma once

#include "demos/blocks/triangle_demo.h"
#include "graph2d/demonstration_table.h"

namespace kv {

// Sides d = |AB|, a = |BC|, b = |CD|, c = |DA|, diagonals e = |AC|, f = |BD|, the interior angles in
// degrees and the area. A reflex corner of a concave quadrilateral is 360° less the law-of-cosines
// angle; a crossed one keeps the law-of-cosines angles and encloses the area of its two triangles. A
// quantity whose computation fails is 0.
struct QuadrilateralFigureValues {
  double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
  double alpha = 0, beta = 0, gamma = 0, delta = 0;
  double area = 0;
  bool concave = false, crossed = false;
};
QuadrilateralFigureValues QuadrilateralFigure(FigurePoint A, FigurePoint B, FigurePoint C, FigurePoint D);

void DrawQuadrilateralDemonstration();
void InstallQuadrilateralDemonstration();

}  // namespace kv
