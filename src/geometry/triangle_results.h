// The quantities derived from a solved triangle (area, perimeter, radii, medians, bisectors, altitudes,
// exradii), its placement in the plane, and the centres of its incircle, circumcircle and excircles.
// Both triangle windows use it; the right-angled window's differences are options.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "geometry/triangle_solver.h"

namespace kv {

using TrianglePoint = TriangleVertex;

// The vertices A, B, C placed by the elements: A at the origin, B at (c, 0), C at (h_c / tan alpha, h_c).
std::array<TrianglePoint, 3> PlaceTriangle(const TriangleElements& e);
// The right-angled triangle with the hypotenuse c on the x axis: A (0, 0), B (c, 0), C (q, h), with q
// the hypotenuse segment at A and h the altitude on c.
std::array<TrianglePoint, 3> PlaceRightTriangle(double c, double q, double h);

struct TriangleResultOptions {
  // The right-angled window: gamma is 90°, its area and altitudes are its own elements, its exradii
  // are s·tan(alpha/2), s·tan(beta/2), s·tan 45°.
  bool rightAngled = false;
};

struct TriangleCentrePoints {
  TrianglePoint incentre, circumcentre;
  std::array<TrianglePoint, 3> excentres{};  // opposite A, B, C
};

struct TriangleResults {
  double area = 0, perimeter = 0, inradius = 0, circumradius = 0;
  std::array<double, 3> medians{};    // m_a, m_b, m_c
  std::array<double, 3> bisectors{};  // w_alpha, w_beta, w_gamma
  std::array<double, 3> altitudes{};  // h_a, h_b, h_c (not with rightAngled)
  std::array<double, 3> exradii{};    // r_a, r_b, r_c
  std::array<TrianglePoint, 3> vertices{};
  // Empty when the vertices give no finite centre (a degenerate triangle).
  std::optional<TriangleCentrePoints> centres;
};

// The derived quantities of the solved elements `e` with the vertices `vertices`. Nothing when one of
// the lengths is no finite number: the elements are then no triangle.
std::optional<TriangleResults> ComputeTriangleResults(const TriangleElements& e,
                                                      const std::array<TrianglePoint, 3>& vertices,
                                                      TriangleResultOptions options = {});

// The centres of the triangle A, B, C in closed form: the incentre and the excentres as weighted means
// of the vertices with the side lengths as weights, the circumcentre by the determinant formula.
// Nothing when a centre is no finite point.
std::optional<TriangleCentrePoints> CentresOf(const std::array<TrianglePoint, 3>& vertices);

// The exradius opposite `side` (one of e.a, e.b, e.c): A' / (s - side), taken as s·tan(angle/2) with the
// angle opposite the side; 0 for a straight angle.
double Exradius(const TriangleElements& e, double side);

// "(x/y)" with three decimals each, in the locale's separator; a small coordinate keeps four significant
// digits (SignificantTextOr) unless it is rounding noise at the size of the vertices (at least 1).
QString CentreText(const TrianglePoint& p, const std::array<TrianglePoint, 3>& vertices = {});

}  // namespace kv
