// The intersection of two planes n1 · p = k1 and n2 · p = k2: the angle between their normals, the
// direction d = n1 × n2 of their line and one point of it, or "parallel". One point is chosen by the
// zero components of the two normals (a table shared by every two-plane window); the texts of the
// result; and the half size of the display cube of a two-plane picture.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <span>

#include <gmpxx.h>

#include "space/vector_algebra.h"

namespace kv {

// Which components of a normal vector are exactly 0: none, z, y, x, y and z, x and z, x and y.
enum class ZeroPattern { None, Z, Y, X, YZ, XZ, XY };
// The pattern of a normal that is not the zero vector.
ZeroPattern ZeroPatternOf(const Vector3& n);

// The coordinate a pair of patterns sets to 0 for the point of the line: 0, 1, 2 for x, y, z;
// kSearchPoint when neither normal has a zero component (the common-point search), kNoCoordinate for
// a pair of equal patterns with two zeros (the planes are parallel to each other and to a coordinate
// plane). The table is symmetric.
inline constexpr int kSearchPoint = -1;
inline constexpr int kNoCoordinate = -2;
int ZeroCoordinate(ZeroPattern first, ZeroPattern second);

// A normal vector exactly, as the typed numbers give it.
using ExactPlaneNormal = std::array<mpq_class, 3>;

struct PlaneIntersection {
  Extended angle = 0;  // between the normals, 0° to 180°
  // Whether the angle was taken from exact normals; then `straight`: exactly 0° or 180°, `right`: exactly
  // 90°, and |n1 × n2| and n1 · n2 as the angle was taken from.
  bool exact = false, straight = false, right = false;
  Extended cross = 0, dot = 0;
  Vector3 direction{};
  Vector3 point{};
  bool parallel = false;
};
// Both normals non-zero. The angle is atan2(|n1 × n2|, n1 · n2); the planes count as parallel when the
// angle is in the band, or when no point can be found. Point and direction are rounded to double.
// The angle is taken from the exact normals: `exact1`/`exact2`, or the normal itself when its components are
// typed numbers (whole thousandths).
PlaneIntersection IntersectPlanes(const Vector3& n1, Extended k1, const Vector3& n2, Extended k2,
                                  const std::optional<ExactPlaneNormal>& exact1 = std::nullopt,
                                  const std::optional<ExactPlaneNormal>& exact2 = std::nullopt);

// The angle of the result as `number` writes it, with the significant digits (up to 18) that keep an
// angle that is not exactly 90° or 180° from reading as one (179.9999999427 is not "180.000").
QString PlaneAngleText(const PlaneIntersection& result, const std::function<QString(Extended)>& number);

// A plane as normal n and constant k, n · p = k, as the calculation takes it.
struct PlaneEquation {
  Vector3 n{};
  Extended k = 0;
  std::optional<ExactPlaneNormal> exact;  // n of typed numbers, exactly
};
// a·x + b·y + c·z = d: n = (a, b, c), k = d.
PlaneEquation CoordinateFormEquation(const std::array<Extended, 4>& abcd);
// r + λ·a + μ·b: n = a × b, each component kept as a 64-bit number (a negative zero is a zero), k = n · r.
PlaneEquation PointDirectionEquation(const Vector3& r, const Vector3& a, const Vector3& b);

// The seven texts of a result (point x, y, z, direction x, y, z, the angle with " °"), three decimals;
// for parallel planes "Ebenen sind parallel" as the angle and six empty texts.
std::array<QString, 7> CutTexts(const PlaneIntersection& result);

// The cube's half size from three rows (x, y, z) of values: s starts as |rows[0][0]|, then for each
// place i and row the sum |v_i| + |v_i+1| of neighbours when it is larger; Trunc(|s + 1|) + 1.
Extended CubeHalfSizeFromLists(std::span<const std::array<Extended, 6>, 3> rows);

}  // namespace kv
