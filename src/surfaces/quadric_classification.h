// The kind of a second-order surface typed in one of its two normal forms, named by the signs of its
// numbers alone: X^2/a + Y^2/b + Z^2/c = d (first form) or X^2/a + Y^2/b + Z/c = d (second form). A
// missing term counts as 0. The result says whether the 3D viewer can draw the surface and how.
#pragma once

#include <QString>

namespace kv {

struct QuadricClassification {
  QString name = QStringLiteral("No result");
  // The drawing kind of a drawable surface: 1 central quadric, 2 paraboloid, 3 cylinder over the X and
  // Z terms, 4 pair of planes through the Y axis, 5 parabolic cylinder; 0 when not drawable.
  quint8 kind = 0;
  bool drawable() const { return kind != 0; }
};

// Every test compares exactly with 0 (-0 is 0).
QuadricClassification ClassifyQuadric(bool firstForm, double a, double b, double c, double d);

}  // namespace kv
