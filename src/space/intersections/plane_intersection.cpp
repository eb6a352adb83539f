#include "space/intersections/plane_intersection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/exact_rationals.h"
#include "core/number_text.h"
#include "core/numerics/numeric.h"
#include "space/details/plane_details.h"
#include "space/space_number_text.h"
#include "space/vector_algebra.h"

namespace kv {

namespace {

constexpr int Xc = 0, Yc = 1, Zc = 2, Sp = kSearchPoint, No = kNoCoordinate;

// Row: the pattern of one normal, column: that of the other (None, Z, Y, X, YZ, XZ, XY).
constexpr int kZeroTable[7][7] = {
    {Sp, Xc, Xc, Zc, Yc, Zc, Yc},  // none
    {Xc, Zc, Xc, Yc, Zc, Zc, Xc},  // z
    {Xc, Xc, Yc, Zc, Yc, Xc, Yc},  // y
    {Zc, Yc, Zc, Xc, Yc, Xc, Xc},  // x
    {Yc, Zc, Yc, Yc, No, Zc, Yc},  // y and z
    {Zc, Zc, Xc, Xc, Zc, No, Xc},  // x and z
    {Yc, Xc, Yc, Xc, Yc, Xc, No},  // x and y
};

}  // namespace

ZeroPattern ZeroPatternOf(const Vector3& n) {
  const bool zx = n[0] == 0, zy = n[1] == 0, zz = n[2] == 0;
  if (zx && zy) return ZeroPattern::XY;
  if (zx && zz) return ZeroPattern::XZ;
  if (zy && zz) return ZeroPattern::YZ;
  if (zx) return ZeroPattern::X;
  if (zy) return ZeroPattern::Y;
  if (zz) return ZeroPattern::Z;
  return ZeroPattern::None;
}

int ZeroCoordinate(ZeroPattern first, ZeroPattern second) { return kZeroTable[int(first)][int(second)]; }

namespace {

std::optional<ExactPlaneNormal> TypedNormal(const Vector3& n) {
  ExactPlaneNormal q;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::optional<mpq_class> x = TypedThousandths(n[i]);
    if (!x) return std::nullopt;
    q[i] = *x;
  }
  return q;
}

}  // namespace

PlaneIntersection IntersectPlanes(const Vector3& n1, Extended k1, const Vector3& n2, Extended k2,
                                  const std::optional<ExactPlaneNormal>& exact1,
                                  const std::optional<ExactPlaneNormal>& exact2) {
  PlaneIntersection r;
  r.direction = Cross(n1, n2);
  r.cross = Length(r.direction), r.dot = Dot(n1, n2);
  const std::optional<ExactPlaneNormal> e1 = exact1 ? exact1 : TypedNormal(n1), e2 = exact2 ? exact2 : TypedNormal(n2);
  if (e1 && e2) {
    // Right and straight angles are decided on the typed numbers, the angle taken from the exact products.
    const ExactPlaneNormal& a = *e1;
    const ExactPlaneNormal& b = *e2;
    const mpq_class c[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    const mpq_class dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    r.exact = true;
    r.straight = c[0] == 0 && c[1] == 0 && c[2] == 0;
    r.right = dot == 0;
    const Extended x = ExtendedOfRational(c[0]), y = ExtendedOfRational(c[1]), z = ExtendedOfRational(c[2]);
    r.cross = std::sqrt(x * x + y * y + z * z), r.dot = ExtendedOfRational(dot);
  }
  r.angle = std::atan2(r.cross, r.dot) * 180 / std::numbers::pi_v<Extended>;
  const int zero = ZeroCoordinate(ZeroPatternOf(n1), ZeroPatternOf(n2));
  bool found = false;
  if (zero == kSearchPoint) {
    const double keptX = PlanesPointX, keptY = PlanesPointY, keptZ = PlanesPointZ;
    found = FindPlanesCommonPoint(double(n1[0]), double(n1[1]), double(n1[2]), double(n2[0]), double(n2[1]),
                                  double(n2[2]), double(-k1), double(-k2));
    if (found) r.point = {PlanesPointX, PlanesPointY, PlanesPointZ};
    PlanesPointX = keptX, PlanesPointY = keptY, PlanesPointZ = keptZ;
  } else if (zero >= 0) {
    // The two other coordinates solve the 2×2 system left with this one at 0.
    const std::size_t i = std::size_t(zero == 0 ? 1 : 0), j = std::size_t(zero == 2 ? 1 : 2);
    const Extended det = n1[i] * n2[j] - n1[j] * n2[i];
    if (det != 0) {
      r.point[i] = (k1 * n2[j] - k2 * n1[j]) / det;
      r.point[j] = (n1[i] * k2 - n2[i] * k1) / det;
      found = std::isfinite(r.point[i]) && std::isfinite(r.point[j]);
    }
  }
  // Parallel only where the cross product is within rounding: an angle band of 0.0001° called planes that meet
  // at 2.7E-5° parallel (1000·x + … against 1000.001·z).
  r.parallel = !found || NearlyParallel(n1, n2);
  if (r.parallel) r.point = {};
  // What cancellation leaves of a 0 in the direction or the point is rounding: shown as 0, not as 1E-17.
  r.direction = WithoutRoundingNoise(r.direction);
  Extended scale = std::max(std::fabs(k1) / Length(n1), std::fabs(k2) / Length(n2));
  for (const Extended c : r.point) scale = std::max(scale, std::fabs(c));
  for (Extended& c : r.point) c = WithoutInputRemainder(c, scale);
  // The point and the direction are kept as the 64-bit numbers the windows hand on.
  for (std::size_t i = 0; i < 3; ++i) {
    r.point[i] = Extended(double(r.point[i]));
    r.direction[i] = Extended(double(r.direction[i]));
  }
  return r;
}

PlaneEquation CoordinateFormEquation(const std::array<Extended, 4>& abcd) {
  return {{abcd[0], abcd[1], abcd[2]}, abcd[3]};
}

PlaneEquation PointDirectionEquation(const Vector3& r, const Vector3& a, const Vector3& b) {
  PlaneEquation e;
  if (const std::optional<ExactPlaneNormal> ta = TypedNormal(a), tb = TypedNormal(b); ta && tb) {
    const ExactPlaneNormal& u = *ta;
    const ExactPlaneNormal& v = *tb;
    e.exact = ExactPlaneNormal{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
  }
  // A component that cancels to the rounding of the typed directions is 0: the plane is parallel to that
  // axis, and the point of the cut line is not searched for at 1E15 along it. Typed directions give it
  // exactly (far out their binary products round by more than (0; 0; -0.000001) is).
  e.n = e.exact ? Vector3{ExtendedOfRational((*e.exact)[0]), ExtendedOfRational((*e.exact)[1]), ExtendedOfRational((*e.exact)[2])}
                : WithoutRoundingNoise(Cross(a, b));
  for (Extended& c : e.n) c = c == 0 ? 0 : Extended(double(c));
  e.k = Dot(e.n, r);
  return e;
}

std::array<QString, 7> CutTexts(const PlaneIntersection& result) {
  std::array<QString, 7> t;
  if (result.parallel) {
    t[6] = QStringLiteral("Planes are parallel");
    return t;
  }
  for (std::size_t i = 0; i < 3; ++i) {
    t[i] = PlaneDisplayText(result.point[i]);
    t[i + 3] = PlaneDisplayText(result.direction[i]);
  }
  t[6] = PlaneAngleText(result, [](Extended x) { return PlaneDisplayText(x); }) + QStringLiteral(" °");
  return t;
}

QString PlaneAngleText(const PlaneIntersection& result, const std::function<QString(Extended)>& number) {
  if (!result.exact) return number(result.angle);
  if (result.straight) return number(result.dot < 0 ? 180 : 0);
  if (result.right) return number(90);
  const QString text = DistinctAngleText(result.angle, number);
  const QString right = number(90), straight = number(180);
  if (text != right && text != straight) return text;
  // The distance from 180° or 90°, taken from the cross and the dot product, not from the angle's digits.
  constexpr Extended kDegrees = 180 / std::numbers::pi_v<Extended>;
  if (result.angle > 135) return straight + QStringLiteral(" - ") + ShortText(std::atan2(result.cross, -result.dot) * kDegrees, 4);
  const QString apart = ShortText(std::atan2(std::fabs(result.dot), result.cross) * kDegrees, 4);
  return right + (result.dot > 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) + apart;
}

Extended CubeHalfSizeFromLists(std::span<const std::array<Extended, 6>, 3> rows) {
  Extended s = std::fabs(rows[0][0]);
  for (std::size_t i = 0; i + 1 < 6; ++i)
    for (const auto& row : rows) s = std::max(s, std::fabs(row[i]) + std::fabs(row[i + 1]));
  return std::trunc(std::fabs(s + 1)) + 1;
}

}  // namespace kv
