#include "space/spheres/sphere_geometry.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/number_text.h"
#include "space/space_number_text.h"
#include "space/vector_algebra.h"

namespace kv {

namespace {

Extended SphereDot(const SpherePoint& a, const SpherePoint& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

SpherePoint SphereDifference(const SpherePoint& a, const SpherePoint& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

SpherePoint SphereCross(const SpherePoint& p, const SpherePoint& q) {
  return {p[1] * q[2] - p[2] * q[1], p[2] * q[0] - p[0] * q[2], p[0] * q[1] - p[1] * q[0]};
}

}  // namespace

std::optional<std::array<mpq_class, 3>> TypedThousandths(const SpherePoint& p) {
  std::array<mpq_class, 3> exact;
  for (std::size_t k = 0; k < 3; ++k) {
    const std::optional<mpq_class> x = TypedThousandths(p[k]);
    if (!x) return std::nullopt;
    exact[k] = *x;
  }
  return exact;
}

std::optional<SphereOfPoints> FourPointSphere(const SpherePoint& A, const SpherePoint& B, const SpherePoint& C,
                                              const SpherePoint& D) {
  // Row i: 2·(P − A)·M = |P|² − |A|² for P = B, C, D; solved by Cramer's rule.
  // The differences as typed, in whole thousandths: four points about 99999 in one plane span no sphere
  // (their doubles' differences are off by 7E-12); |P|² − |A|² as (P − A)·(P + A).
  const SpherePoint rows[3] = {TypedDifference(B, A), TypedDifference(C, A), TypedDifference(D, A)};
  SpherePoint r[3];
  Extended rhs[3];
  const SpherePoint* points[3] = {&B, &C, &D};
  for (int i = 0; i < 3; ++i) {
    r[i] = {2 * rows[i][0], 2 * rows[i][1], 2 * rows[i][2]};
    const SpherePoint& P = *points[i];
    rhs[i] = SphereDot(rows[i], {P[0] + A[0], P[1] + A[1], P[2] + A[2]});
  }
  const Extended det = SphereDot(r[0], SphereCross(r[1], r[2]));
  const Extended scale = std::sqrt(SphereDot(r[0], r[0])) * std::sqrt(SphereDot(r[1], r[1])) *
                         std::sqrt(SphereDot(r[2], r[2]));
  if (!(scale > 0) || !(std::fabs(det) > 1e-12L * scale) || !std::isfinite(det)) return std::nullopt;
  SphereOfPoints s;
  for (int k = 0; k < 3; ++k) {
    SpherePoint column[3] = {r[0], r[1], r[2]};
    for (int i = 0; i < 3; ++i) column[i][std::size_t(k)] = rhs[i];
    s.centre[std::size_t(k)] = SphereDot(column[0], SphereCross(column[1], column[2])) / det;
  }
  const SpherePoint toA = SphereDifference(s.centre, A);
  s.radiusSquared = SphereDot(toA, toA);
  return s;
}

std::array<Extended, 4> SpherePowerPlane(const SpherePoint& M1, Extended q1, const SpherePoint& M2, Extended q2) {
  // A difference of centres no larger than the rounding of the coordinates (typed as 64-bit floats, or
  // found from four such points) is 0: spheres about (2500, 2500, 2500) and (2500, 2500, 2500.05) have
  // the plane z = const, not one that meets the x-axis at 5E13.
  Extended largest = 0;
  for (std::size_t k = 0; k < 3; ++k) largest = std::max({largest, std::fabs(M1[k]), std::fabs(M2[k])});
  const Extended noise = 16 * Extended(DBL_EPSILON) * largest;
  SpherePoint delta = SphereDifference(M2, M1);
  if (std::max({std::fabs(delta[0]), std::fabs(delta[1]), std::fabs(delta[2])}) > noise)
    for (Extended& x : delta)
      if (std::fabs(x) <= noise) x = 0;
  // |M2|² − |M1|² as (M2 − M1)·(M2 + M1), without the cancellation of the two squares.
  Extended d = q1 - q2;
  for (std::size_t k = 0; k < 3; ++k) d += delta[k] * (M2[k] + M1[k]);
  return {2 * delta[0], 2 * delta[1], 2 * delta[2], d};
}

std::optional<CircleOfPlane> CircleOnPlane(const SpherePoint& M1, Extended q1, const std::array<Extended, 4>& plane) {
  const SpherePoint n{plane[0], plane[1], plane[2]};
  const Extended nn = SphereDot(n, n);
  if (!(nn > 0)) return std::nullopt;
  const Extended t = (plane[3] - SphereDot(n, M1)) / nn;
  CircleOfPlane circle;
  for (std::size_t k = 0; k < 3; ++k) circle.centre[k] = M1[k] + t * n[k];
  const Extended d2 = t * t * nn;
  const Extended radicand = q1 - d2;
  // Touching within the rounding: of r², and of D − n·M1, whose terms are as large as the coordinates
  // make them, carried into d² = (D − n·M1)²/|n|².
  const Extended offset = plane[3] - SphereDot(n, M1);
  const Extended terms = std::fabs(plane[3]) + std::fabs(n[0] * M1[0]) + std::fabs(n[1] * M1[1]) + std::fabs(n[2] * M1[2]);
  const Extended tolerance =
      std::max(1e-12L * std::fabs(q1), 2 * std::fabs(offset) * 4 * Extended(DBL_EPSILON) * terms / nn);
  if (!std::isfinite(radicand) || radicand < -tolerance) return std::nullopt;
  circle.radius = radicand <= tolerance ? 0 : std::sqrt(radicand);
  return circle;
}

std::optional<CircleOfPlane> CircleOfTwoSpheres(const SpherePoint& M1, Extended q1, const SpherePoint& M2, Extended q2,
                                                const std::array<Extended, 4>& plane) {
  const auto e1 = TypedThousandths(M1), e2 = TypedThousandths(M2);
  const auto eq1 = TypedThousandths(q1), eq2 = TypedThousandths(q2);
  if (!e1 || !e2 || !eq1 || !eq2) return CircleOnPlane(M1, q1, plane);
  // The plane 2·Δ·X = q1 − q2 + Δ·(M2 + M1), Δ = M2 − M1, at the distance (D − n·M1)/|n| from M1.
  mpq_class nn = 0, offset = *eq1 - *eq2;
  for (std::size_t k = 0; k < 3; ++k) {
    const mpq_class delta = (*e2)[k] - (*e1)[k];
    nn += 4 * delta * delta;
    offset += delta * ((*e2)[k] + (*e1)[k]) - 2 * delta * (*e1)[k];
  }
  if (sgn(nn) == 0) return std::nullopt;
  const mpq_class radicand = *eq1 - offset * offset / nn;
  if (sgn(radicand) < 0) return std::nullopt;
  const SpherePoint n{plane[0], plane[1], plane[2]};
  const Extended t = (plane[3] - SphereDot(n, M1)) / SphereDot(n, n);
  CircleOfPlane circle;
  for (std::size_t k = 0; k < 3; ++k) circle.centre[k] = M1[k] + t * n[k];
  circle.radius = sgn(radicand) == 0 ? Extended(0) : std::sqrt(Extended(radicand.get_d()));
  return circle;
}

QString PlaneEquationText(Extended A, Extended B, Extended C, Extended D) {
  return SpacePlaneEquation(A, B, C, D, [](Extended x) { return FormatResultNumber(true, x); });
}

}  // namespace kv
