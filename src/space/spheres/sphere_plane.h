// The geometry of a sphere and a plane: the polar plane of a point, the foot of the perpendicular from
// the centre with the circle in which the plane cuts the sphere, and the conversion of a plane given in
// point-direction, three-point or coordinate form into a normal vector and a point that fit the
// window's number fields.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "space/spheres/sphere_geometry.h"

namespace kv {

// The polar plane a·X + b·Y + c·Z + d = 0 of X0 with respect to the sphere (centre M, r²): the plane
// (X0 − M)·(X − M) = r². For X0 on the sphere it is the tangent plane there.
std::array<Extended, 4> PolarPlane(const SpherePoint& M, Extended radiusSquared, const SpherePoint& X0);

// "5.000 * X + 1.000 * Y + 2.000 * Z = 7.000": the plane equation of the space windows
// (SpacePlaneEquation) with three decimals; the centre itself has no polar plane, which the text says.
QString PolarPlaneText(const std::array<Extended, 4>& plane);

enum class PlaneCut { Cuts, Touches, Misses };

// Where the plane n·(X − r1) = 0 meets the sphere: the foot F of the perpendicular from M (the centre
// of the circle), and the circle's radius. The plane touches the sphere where r² − d² is 0: exactly for
// numbers as typed (whole thousandths), within its rounding for others. None for the zero normal.
struct SpherePlaneResult {
  SpherePoint foot{};
  PlaneCut cut = PlaneCut::Misses;
  Extended radius = 0;
};
std::optional<SpherePlaneResult> SpherePlaneVerdict(const SpherePoint& M, Extended radiusSquared,
                                                    const SpherePoint& n, const SpherePoint& r1);

// True ("Tangential") when the distance dP of P from the centre is within 0.001 of the radius r.
bool TangentialOrPolar(Extended dP, Extended r);

// A plane as the sphere-and-plane window takes it: the normal vector and a point of the plane.
struct NormalAndPoint {
  SpherePoint n{}, point{};
};

// The plane through r1 spanned by a and b; none when a and b are parallel (a zero vector included).
std::optional<NormalAndPoint> PlaneOfPointDirection(const SpherePoint& r1, const SpherePoint& a, const SpherePoint& b);
// The plane through P1, P2 and P3; none when they lie on one straight line (or two coincide).
std::optional<NormalAndPoint> PlaneOfThreePoints(const SpherePoint& P1, const SpherePoint& P2, const SpherePoint& P3);
// The plane a·X + b·Y + c·Z = d; none when a, b and c are all 0. The point lies on the axis of the first
// coefficient that is not 0 in the order a, c, b; the normal is n = u × v of that point's two directions.
std::optional<NormalAndPoint> PlaneOfCoordinates(Extended a, Extended b, Extended c, Extended d);

// True when x is shown unchanged by a field of five digits and three decimals.
bool FitsNumberField(Extended x);

// The texts the window's six plane fields receive. The normal as computed when its three components
// fit the fields, otherwise multiplied by the power of ten that gives its largest component five
// digits, then rounded to three decimals. The point as computed when it fits; for the coordinate form
// (`coefficients` a, b, c, d given) otherwise the first axis point in the order a, c, b that fits, and
// failing that the foot from the origin rounded to three decimals, with its coordinate along the largest
// coefficient set so that the point lies within 0.0005 of the plane.
std::array<QString, 6> PlaneHandBackTexts(const NormalAndPoint& plane,
                                          const std::optional<std::array<Extended, 4>>& coefficients = {});

}  // namespace kv
