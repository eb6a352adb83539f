// The geometry of spheres in space that the sphere windows share: the sphere through four points, the
// plane of equal power of two spheres, the circle in which a plane cuts a sphere, and the text of a
// plane's coordinate equation.
#pragma once

#include <QString>
#include <gmpxx.h>

#include <array>
#include <optional>

#include "core/exact_rationals.h"
#include "core/types.h"

namespace kv {

using SpherePoint = std::array<Extended, 3>;

// The typed values of three coordinates; none when one of them is no whole number of thousandths.
std::optional<std::array<mpq_class, 3>> TypedThousandths(const SpherePoint& p);

// A sphere by its centre and the square of its radius.
struct SphereOfPoints {
  SpherePoint centre{};
  Extended radiusSquared = 0;
};

// The sphere through A, B, C and D; none when the four points lie in one plane (or three on a line),
// that is when the system of the three bisecting planes is singular within a relative 1e-12.
std::optional<SphereOfPoints> FourPointSphere(const SpherePoint& A, const SpherePoint& B, const SpherePoint& C,
                                              const SpherePoint& D);

// The plane A·x + B·y + C·z = D of the points with equal power to both spheres (centre, r²): sphere 1's
// equation minus sphere 2's. (A, B, C) = 2·(M2 − M1); it is the zero vector only for equal centres.
std::array<Extended, 4> SpherePowerPlane(const SpherePoint& M1, Extended q1, const SpherePoint& M2, Extended q2);

// The circle in which `plane` cuts the sphere (centre M1, r² q1): its centre F, the foot of the
// perpendicular from M1, and its radius. A radius within 1e-12·q1 of 0 under the root counts as 0 (the
// plane touches the sphere in F). None when the plane misses the sphere or (A, B, C) is the zero vector.
struct CircleOfPlane {
  SpherePoint centre{};
  Extended radius = 0;
};
std::optional<CircleOfPlane> CircleOnPlane(const SpherePoint& M1, Extended q1, const std::array<Extended, 4>& plane);
// The circle in which two spheres (centre, r²) cut each other, on their plane of equal power `plane`
// (SpherePowerPlane): as CircleOnPlane, but for spheres as typed (whole thousandths) the radius comes from
// the exact r1² − d², so that only touching spheres give 0 and a circle of 1E-8 keeps its digits.
std::optional<CircleOfPlane> CircleOfTwoSpheres(const SpherePoint& M1, Extended q1, const SpherePoint& M2, Extended q2,
                                                const std::array<Extended, 4>& plane);

// "1 * X + 7 * Y + 1 * Z = 11", "12 * Z = 72": the space windows' plane equation (SpacePlaneEquation)
// with the numbers as results are shown.
QString PlaneEquationText(Extended A, Extended B, Extended C, Extended D);

}  // namespace kv
