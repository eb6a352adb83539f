#include "space/line_plane.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/exact_rationals.h"

namespace kv {

namespace {

using Q3 = std::array<mpq_class, 3>;

std::optional<Q3> Typed(const Vector3& v) {
  Q3 q;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::optional<mpq_class> x = TypedThousandths(v[i]);
    if (!x) return std::nullopt;
    q[i] = *x;
  }
  return q;
}

mpq_class DotOf(const Q3& a, const Q3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The line against the plane a·x + b·y + c·z = d on the typed decimals themselves (the line's point and
// direction whole thousandths): parallel exactly when n·d is 0, so no band of the binary values calls a
// line that meets the plane at a tiny angle parallel.
std::optional<LinePlaneResult> ExactLineAgainstPlane(LinePlaneAsk ask, const Vector3& P, const Vector3& d,
                                                     const std::array<mpq_class, 4>& plane) {
  const std::optional<Q3> p = Typed(P), dq = Typed(d);
  if (!p || !dq) return std::nullopt;
  const Q3 nq{plane[0], plane[1], plane[2]};
  const mpq_class nn = DotOf(nq, nq), dd = DotOf(*dq, *dq);
  if (nn == 0 || dd == 0) return std::nullopt;
  LinePlaneResult r;
  const mpq_class m = DotOf(nq, *dq);
  const mpq_class offset = plane[3] - DotOf(nq, *p);
  r.m = ExtendedOfRational(m);
  r.parallel = m == 0;
  if (r.parallel) {
    if (ask == LinePlaneAsk::Distance) r.distance = std::sqrt(ExtendedOfRational(offset * offset / nn));
    return r;
  }
  if (ask == LinePlaneAsk::Distance) return r;
  const mpq_class t = offset / m;
  r.point = Vector3{ExtendedOfRational((*p)[0] + t * (*dq)[0]), ExtendedOfRational((*p)[1] + t * (*dq)[1]),
                    ExtendedOfRational((*p)[2] + t * (*dq)[2])};
  // |n × d|² = |n|²·|d|² − m²; atan2 keeps the digits of an angle near 0° and near 90°.
  r.angle = std::atan2(std::fabs(r.m), std::sqrt(ExtendedOfRational(nn * dd - m * m))) * 180 / 3.14159265358979323846L;
  return r;
}

}  // namespace

LinePlaneResult LineAgainstPlane(LinePlaneAsk ask, const Vector3& P, const Vector3& d, const Vector3& n,
                                 const Vector3& Q) {
  const std::optional<Q3> nq = Typed(n), q = Typed(Q);
  if (nq && q)
    if (const std::optional<LinePlaneResult> exact =
            ExactLineAgainstPlane(ask, P, d, {(*nq)[0], (*nq)[1], (*nq)[2], DotOf(*nq, *q)}))
      return *exact;
  LinePlaneResult r;
  r.m = Dot(n, d);
  const Extended nd = Length(n) * Length(d);
  r.parallel = nd == 0 || std::fabs(r.m) <= 1e-12L * nd;
  const Extended offset = Dot(n, Minus(Q, P));
  if (r.parallel) {
    // A line in the plane keeps only the rounding of its coordinates.
    if (ask == LinePlaneAsk::Distance && Length(n) != 0)
      r.distance = WithoutSumRemainder(std::fabs(offset) / Length(n), Length(P) + Length(Q));
    return r;
  }
  if (ask == LinePlaneAsk::Distance) return r;
  const Extended t = offset / r.m;
  r.point = PointAlong(P, t, d);
  // Rounding can take the ratio just beyond 1 for a line perpendicular to the plane.
  r.angle = std::asin(std::clamp(std::fabs(r.m) / nd, Extended(0), Extended(1))) * 180 / 3.14159265358979323846L;
  return r;
}

LinePlaneResult LineAgainstPlane(LinePlaneAsk ask, const Vector3& P, const Vector3& d, const PlaneOfForm& plane) {
  if (plane.exact)
    if (const std::optional<LinePlaneResult> exact = ExactLineAgainstPlane(ask, P, d, *plane.exact)) return *exact;
  return LineAgainstPlane(ask, P, d, plane.n, plane.r1);
}

double LinePlaneCubeHalfSize(PlaneForm form, LineOperandForm line, const std::array<Extended, 9>& values,
                             const Vector3& n, const Vector3& Q, const Vector3& L1, const Vector3& L2,
                             const std::optional<Vector3>& point) {
  const auto sum = [](const Vector3& a, const Vector3& b) { return Vector3{a[0] + b[0], a[1] + b[1], a[2] + b[2]}; };
  const auto at = [&values](std::size_t first) { return Vector3{values[first], values[first + 1], values[first + 2]}; };
  const auto widen = [](Extended& s, std::initializer_list<Vector3> points) {
    for (const Vector3& p : points)
      for (std::size_t i = 0; i < 3; ++i) s = std::max(s, std::fabs(p[i]));
  };
  const auto pairSums = [](Extended& s, std::initializer_list<Vector3> chain) {
    const Vector3* previous = nullptr;
    for (const Vector3& p : chain) {
      if (previous)
        for (std::size_t i = 0; i < 3; ++i) s = std::max(s, std::fabs((*previous)[i]) + std::fabs(p[i]));
      previous = &p;
    }
  };
  Extended s = 0;
  switch (form) {
    case PlaneForm::PointDirection:
      widen(s, {L1, L2, sum(at(0), at(3)), sum(at(0), at(6))});
      break;
    case PlaneForm::ThreePoint:
      widen(s, {L1, L2, at(0), at(3), at(6)});
      break;
    case PlaneForm::Normal: {
      const Vector3 P = at(0), Pn = sum(at(0), at(3));
      if (line == LineOperandForm::PointDirection) {
        pairSums(s, {L1, L2, P, Pn});
      } else {
        pairSums(s, {P, Pn});
        widen(s, {L1, L2});
      }
      break;
    }
    case PlaneForm::Coordinate:
      widen(s, {n, Q, L1, L2});
      break;
  }
  if (point)
    for (std::size_t i = 0; i < 3; ++i) {
      const Extended c = std::fabs((*point)[i]);
      if (c > s) s = c + 0.1L * s;
    }
  const Extended rounded = form == PlaneForm::Coordinate && line == LineOperandForm::PointDirection
                               ? std::trunc(std::fabs(s)) + 1
                               : std::trunc(std::fabs(s + 1)) + 1;
  return double(rounded);
}

}  // namespace kv
