// Solving a plane triangle from three of its six elements (sides a, b, c, angles alpha, beta, gamma in
// degrees) or from its three vertices. Vertex A has the angle alpha opposite side a, B beta opposite b,
// C gamma opposite c.
#pragma once

#include <QList>
#include <array>
#include <cmath>
#include <optional>

#include "core/types.h"

namespace kv {

// Trigonometry in degrees, in extended precision.
inline constexpr Extended kTriangleRadiansPerDegree = 3.14159265358979323846264338327950288L / 180.0L;
inline Extended SinDegrees(Extended degrees) { return std::sin(degrees * kTriangleRadiansPerDegree); }
inline Extended CosDegrees(Extended degrees) { return std::cos(degrees * kTriangleRadiansPerDegree); }

// The angle opposite side `opposite` of the triangle with the other sides p and q, in degrees, with its
// digits also near 0° and 180° (from the area, not the arc cosine); NaN when p or q is not positive.
Extended TriangleAngleOpposite(Extended opposite, Extended p, Extended q);

struct TriangleElements {
  double a = 0, b = 0, c = 0;
  double alpha = 0, beta = 0, gamma = 0;  // degrees
};

// The six elements by index: 0 a, 1 b, 2 c, 3 alpha, 4 beta, 5 gamma.
double& ElementAt(TriangleElements& e, int index);
double ElementAt(const TriangleElements& e, int index);

// One row of the case table: the three given elements (indices as above) and how the three missing
// ones follow from them. `solve` gets the given values filled in and fills the others; it may leave
// values that are no triangle (checked afterwards).
struct TriangleCase {
  int order;                 // 1 to 20
  std::array<int, 3> given;  // element indices, ascending
  bool threeAngles;          // no calculation: infinitely many triangles
  void (*solve)(TriangleElements&);
};
const QList<TriangleCase>& TriangleCaseTable();

// How a calculation ended; the message is the catalogue's number.
enum class TriangleOutcome {
  Solved,
  AngleSumTooLarge,  // 97: alpha + beta + gamma > 180.001
  ThreeAngles,       // 98
  NoTriangle,        // 99 (elements) or 100 (points)
};

struct TriangleSolution {
  TriangleOutcome outcome = TriangleOutcome::NoTriangle;
  TriangleElements elements;  // the given and the computed elements when solved
  int order = 0;              // the case table row used, 0 when none
};

// From exactly three given elements (an empty optional is an empty field; the caller has counted
// them). Every side and angle of the result is a positive finite number; anything else is NoTriangle.
TriangleSolution SolveFromElements(const std::array<std::optional<double>, 6>& given);

struct TriangleVertex {
  double x = 0, y = 0;
  bool operator==(const TriangleVertex&) const = default;
};

// From the three vertices A, B, C: the sides as distances and the angles by the law of cosines. Points
// that span no area (collinear or coinciding) are NoTriangle.
TriangleSolution SolveFromPoints(const std::array<TriangleVertex, 3>& vertices);

}  // namespace kv
