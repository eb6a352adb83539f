// Demonstration 45, "Triangle graphically": a triangle whose corners the user drags, with its medians,
// angle bisectors, altitudes, perpendicular bisectors, in-, circum- and excircles and a value column.
#pragma once

#include <vector>

#include "graph2d/demonstration_table.h"

namespace kv {

class Canvas;

struct FigurePoint {
  double x = 0, y = 0;
};

// Everything the block draws of the triangle A, B, C, in world units. Sides a = |BC|, b = |CA|,
// c = |AB|; angles in degrees; a quantity whose computation fails is 0.
struct TriangleFigureValues {
  double a = 0, b = 0, c = 0;
  double alpha = 0, beta = 0, gamma = 0;
  double ha = 0, hb = 0, hc = 0;
  double area = 0, inradius = 0, circumradius = 0;
  double r1 = 0, r2 = 0, r3 = 0;  // excircles opposite A, C and B
  FigurePoint footA, footB, footC;            // feet of the altitudes from A, B, C
  FigurePoint midA, midB, midC;               // midpoints of BC, CA, AB
  FigurePoint bisectorA, bisectorB, bisectorC;  // feet of the angle bisectors on BC, CA, AB
  FigurePoint incentre, circumcentre;
  FigurePoint e1, e2, e3;  // excentres opposite A, C and B
  // Any height rounds to 0 at three decimals: only the outline is drawn.
  bool degenerate = true;
};
TriangleFigureValues TriangleFigure(FigurePoint A, FigurePoint B, FigurePoint C);

// The corner texts of the figure demonstrations, bold at (x + 15, y - 5) of each corner: the letters
// A, B, ... alone, the bare coordinates of every demonstration point alone, or both as "A (x / y)".
void WriteFigureCornerTexts(Canvas& canvas, bool letters, bool coordinates, const std::vector<FigurePoint>& corners);

void DrawTriangleDemonstration();
void InstallTriangleDemonstration();

}  // namespace kv
