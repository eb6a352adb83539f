#include "space/spheres/sphere_plane.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/number_text.h"
#include "space/space_number_text.h"
#include "space/vector_algebra.h"

namespace kv {

namespace {

Extended PlaneDot(const SpherePoint& a, const SpherePoint& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

SpherePoint PlaneCross(const SpherePoint& u, const SpherePoint& v) {
  return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
}

SpherePoint PlaneMinus(const SpherePoint& a, const SpherePoint& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

// x rounded to three decimals, without a negative zero.
Extended RoundedToField(Extended x) { return std::round(x * 1000) / 1000 + Extended(0); }


}  // namespace

std::array<Extended, 4> PolarPlane(const SpherePoint& M, Extended radiusSquared, const SpherePoint& X0) {
  const Extended a = X0[0] - M[0], b = X0[1] - M[1], c = X0[2] - M[2];
  const Extended t1 = a * -M[0], t2 = b * -M[1], t3 = c * -M[2];
  const Extended d = -(radiusSquared - t1 - t2 - t3);
  return {a, b, c, d};
}

QString PolarPlaneText(const std::array<Extended, 4>& plane) {
  if (plane[0] == 0 && plane[1] == 0 && plane[2] == 0) return QStringLiteral("none (P is the centre of the sphere)");
  return SpacePlaneEquation(plane[0], plane[1], plane[2], -plane[3], [](Extended x) { return CoordinateNumberText(x); });
}

std::optional<SpherePlaneResult> SpherePlaneVerdict(const SpherePoint& M, Extended radiusSquared,
                                                    const SpherePoint& n, const SpherePoint& r1) {
  const Extended nn = PlaneDot(n, n);
  if (!(nn > 0)) return std::nullopt;
  const Extended lambda = PlaneDot(PlaneMinus(r1, M), n) / nn;
  SpherePlaneResult result;
  for (std::size_t k = 0; k < 3; ++k) result.foot[k] = M[k] + lambda * n[k];
  const SpherePoint toFoot = PlaneMinus(M, result.foot);
  const Extended distance2 = PlaneDot(toFoot, toFoot);
  const Extended q = radiusSquared - distance2;
  // Numbers as typed decide exactly: r²·|n|² − ((r1 − M)·n)² is 0 only for a tangent plane, and the
  // radius comes from the exact r² − d², which keeps its digits also for a circle of 1E-8.
  const auto exactM = TypedThousandths(M), exactN = TypedThousandths(n), exactR1 = TypedThousandths(r1);
  const auto exactQ = TypedThousandths(radiusSquared);
  if (exactM && exactN && exactR1 && exactQ) {
    mpq_class wn = 0, nnExact = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      wn += ((*exactR1)[k] - (*exactM)[k]) * (*exactN)[k];
      nnExact += (*exactN)[k] * (*exactN)[k];
    }
    const mpq_class exactRadicand = *exactQ - wn * wn / nnExact;
    const int sign = sgn(exactRadicand);
    if (sign < 0) return result;
    result.cut = sign == 0 ? PlaneCut::Touches : PlaneCut::Cuts;
    result.radius = std::sqrt(Extended(exactRadicand.get_d()));
    return result;
  }
  // Otherwise touching within the rounding: the numbers, read as 64-bit floats, move the centre and the
  // plane by a few ulps of the coordinates (and of the distance to r1, which a normal's rounding turns the
  // plane over), and r² − d² by 2·d times as much.
  Extended largest = 0;
  for (std::size_t k = 0; k < 3; ++k) largest = std::max({largest, std::fabs(M[k]), std::fabs(r1[k])});
  const SpherePoint toPoint = PlaneMinus(r1, M);
  const Extended shift = 4 * Extended(DBL_EPSILON) * (largest + std::sqrt(PlaneDot(toPoint, toPoint)));
  const Extended size = std::max(std::sqrt(std::fabs(radiusSquared)), std::sqrt(distance2));
  const Extended tolerance =
      2 * size * shift + 16 * Extended(LDBL_EPSILON) * (std::fabs(radiusSquared) + distance2);
  if (!std::isfinite(q) || q < -tolerance) return result;
  result.cut = q <= tolerance ? PlaneCut::Touches : PlaneCut::Cuts;
  result.radius = result.cut == PlaneCut::Touches ? 0 : std::sqrt(q);
  return result;
}

bool TangentialOrPolar(Extended dP, Extended r) { return r - 0.001L <= dP && dP <= r + 0.001L; }

std::optional<NormalAndPoint> PlaneOfPointDirection(const SpherePoint& r1, const SpherePoint& a, const SpherePoint& b) {
  if (NearlyParallel(a, b)) return std::nullopt;
  return NormalAndPoint{PlaneCross(a, b), r1};
}

std::optional<NormalAndPoint> PlaneOfThreePoints(const SpherePoint& P1, const SpherePoint& P2, const SpherePoint& P3) {
  // Whole thousandths as typed: points about 99999 on one line span no plane.
  const SpherePoint u = TypedDifference(P2, P1), v = TypedDifference(P3, P1);
  if (Vektorprodukt({u[0], u[1], u[2], v[0], v[1], v[2]}) == 0) return std::nullopt;
  return NormalAndPoint{PlaneCross(u, v), P1};
}

std::optional<NormalAndPoint> PlaneOfCoordinates(Extended a, Extended b, Extended c, Extended d) {
  SpherePoint P, u, v;
  if (a != 0) {
    P = {d / a, 0, 0}, u = {-b / a, 1, 0}, v = {-c / a, 0, 1};
  } else if (c != 0) {
    P = {0, 0, d / c}, u = {1, 0, -a / c}, v = {0, 1, -b / c};
  } else if (b != 0) {
    P = {0, d / b, 0}, u = {1, -a / b, 0}, v = {0, -c / b, 1};
  } else {
    return std::nullopt;
  }
  return NormalAndPoint{PlaneCross(u, v), P};
}

bool FitsNumberField(Extended x) {
  if (!std::isfinite(x) || std::fabs(x) >= 100000) return false;
  return std::fabs(RoundedToField(x) - x) <= 1e-9L * std::max<Extended>(1, std::fabs(x));
}

std::array<QString, 6> PlaneHandBackTexts(const NormalAndPoint& plane,
                                          const std::optional<std::array<Extended, 4>>& coefficients) {
  const auto fits = [](const SpherePoint& p) {
    return FitsNumberField(p[0]) && FitsNumberField(p[1]) && FitsNumberField(p[2]);
  };
  SpherePoint n = plane.n;
  if (!fits(n)) {
    const Extended largest = std::max({std::fabs(n[0]), std::fabs(n[1]), std::fabs(n[2])});
    if (largest > 0 && std::isfinite(largest)) {
      int exponent = 4 - int(std::floor(std::log10(largest)));
      const auto scaled = [&] { return RoundedToField(largest * std::pow(Extended(10), exponent)); };
      while (scaled() >= 100000) --exponent;
      while (scaled() < 10000) ++exponent;
      const Extended factor = std::pow(Extended(10), exponent);
      for (Extended& x : n) x = RoundedToField(x * factor);
    }
  }
  SpherePoint point = plane.point;
  if (!fits(point) && coefficients) {
    const auto& k = *coefficients;
    bool found = false;
    for (const std::size_t axis : {std::size_t(0), std::size_t(2), std::size_t(1)}) {
      if (k[axis] == 0) continue;
      const Extended x = k[3] / k[axis];
      if (!FitsNumberField(x)) continue;
      point = {0, 0, 0};
      point[axis] = x;
      found = true;
      break;
    }
    if (!found) {
      const SpherePoint N{k[0], k[1], k[2]};
      const Extended NN = PlaneDot(N, N);
      std::size_t big = 0;
      for (std::size_t i = 1; i < 3; ++i)
        if (std::fabs(N[i]) > std::fabs(N[big])) big = i;
      for (std::size_t i = 0; i < 3; ++i) point[i] = RoundedToField(k[3] * N[i] / NN);
      Extended rest = k[3];
      for (std::size_t i = 0; i < 3; ++i)
        if (i != big) rest -= N[i] * point[i];
      point[big] = RoundedToField(rest / N[big]);
    }
  }
  return {ShortText(n[0]), ShortText(n[1]), ShortText(n[2]), ShortText(point[0]), ShortText(point[1]),
          ShortText(point[2])};
}

}  // namespace kv
