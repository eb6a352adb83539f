#include "space/line_plane.h"

#include <algorithm>
#include <cmath>

namespace kv {

LinePlaneResult LineAgainstPlane(LinePlaneAsk ask, const Vector3& P, const Vector3& d, const Vector3& n,
                                 const Vector3& Q) {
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
