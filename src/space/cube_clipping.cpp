#include "space/cube_clipping.h"

#include <algorithm>
#include <cmath>

#include "core/window_keys.h"
#include "graph3d/topic_query.h"
#include "space/space_state.h"

namespace kv {

namespace {

struct Face {
  int coordinate;  // 0 x, 1 y, 2 z
  int sign;
};
constexpr Face kFaces[] = {{0, 1}, {1, -1}, {0, -1}, {1, 1}, {2, 1}, {2, -1}};

void ClipOne(const std::array<Extended, 3>& l, const std::array<Extended, 3>& d, Extended r, CubeLineStore* first,
             CubeLineStore* copy) {
  first->Written1 = first->Written2 = false;
  if (copy) copy->Written1 = copy->Written2 = false;
  const auto store = [&](int end, const std::array<Extended, 3>& p) {
    for (CubeLineStore* s : {first, copy}) {
      if (!s) continue;
      const std::size_t e = std::size_t(end);
      s->X[e] = double(p[0]), s->Y[e] = double(p[1]), s->Z[e] = double(p[2]);
      (end == 0 ? s->Written1 : s->Written2) = true;
    }
  };
  int hits = 0;
  for (const Face& f : kFaces) {
    const std::size_t c = std::size_t(f.coordinate);
    if (d[c] == 0 || r == 0) continue;
    const Extended lambda = (f.sign * r - l[c]) / d[c];
    if (!std::isfinite(lambda)) continue;
    const std::array<Extended, 3> s{l[0] + lambda * d[0], l[1] + lambda * d[1], l[2] + lambda * d[2]};
    // A hit may lie outside the cube only by the rounding of its own computation, so that no end
    // point stands off the cube's surface.
    const Extended limit = r + std::fabs(r) * 1e-10L;
    if (!(std::fabs(s[0]) <= limit && std::fabs(s[1]) <= limit && std::fabs(s[2]) <= limit)) continue;
    ++hits;
    if (hits == 1) {
      store(0, s);
      continue;
    }
    const bool same = double(s[0]) == first->X[0] && double(s[1]) == first->Y[0] && double(s[2]) == first->Z[0];
    const bool atOrigin = std::fabs(s[0]) < 1e-10L && std::fabs(s[1]) < 1e-10L && std::fabs(s[2]) < 1e-10L;
    if (!same && !atOrigin) store(1, s);
  }
}

}  // namespace

void ClipLinesToCube(bool TwoPointForm, bool TwoPointTargets, int LineCount, std::span<const double> X,
                     std::span<const double> Y, std::span<const double> Z) {
  if (!TopicOpen(kSphereLineWindow.ObjectName())) {
    RangeInput = std::fabs(CubeHalfSize);
    CubeScale = CubeHalfSize == 0 ? 2.0 : double(Extended(2) / CubeHalfSize);
    PointScale = CubeScale;
  }
  if (TwoPointForm != TwoPointTargets) return;
  const Extended r = RangeInput;
  for (int i = 1; i <= LineCount && i <= 2; ++i) {
    const std::size_t a = std::size_t(2 * i - 2), b = std::size_t(2 * i - 1);
    if (b >= X.size() || b >= Y.size() || b >= Z.size()) break;
    const std::array<Extended, 3> l{X[a], Y[a], Z[a]};
    std::array<Extended, 3> d{X[b], Y[b], Z[b]};
    if (TwoPointForm)
      for (int k = 0; k < 3; ++k) d[std::size_t(k)] -= l[std::size_t(k)];
    if (!TwoPointForm)
      ClipOne(l, d, r, i == 1 ? &CubeLineEnd : &CubeSecondLineEnd, i == 1 ? &CubeLineEndCopy : nullptr);
    else
      ClipOne(l, d, r, i == 1 ? &CubeLineEnd2P : &CubeSecondLineEnd2P, i == 1 ? &CubeLineEnd2PCopy : nullptr);
  }
}

}  // namespace kv

namespace kv {

namespace {

struct Edge {
  Vector3 p, d;  // in units of R
};
// The twelve cube edges, each as the line through p with direction d.
constexpr Edge kEdges[] = {
    {{1, 1, 1}, {1, 0, 0}},   {{1, 1, 1}, {0, 1, 0}},    {{1, 1, 1}, {0, 0, 1}},   {{-1, -1, -1}, {0, 0, 1}},
    {{-1, -1, -1}, {0, 1, 0}}, {{-1, -1, -1}, {-1, 0, 0}}, {{1, 1, -1}, {1, 0, 0}},  {{1, -1, 1}, {1, 0, 0}},
    {{-1, 1, 1}, {0, 1, 0}},  {{-1, 1, 1}, {0, 0, 1}},    {{1, 1, -1}, {0, 1, 0}},  {{1, -1, 1}, {0, 0, 1}},
};

Vector3 Stored(const Vector3& v) { return {Extended(double(v[0])), Extended(double(v[1])), Extended(double(v[2]))}; }

Extended Distance(const Vector3& a, const Vector3& b) { return Length(Minus(a, b)); }

// The angle in degrees at corner c between the sides to a and b; 0 when a side has no length.
Extended CornerAngle(const Vector3& a, const Vector3& c, const Vector3& b) {
  const Vector3 u = Minus(c, a), v = Minus(c, b);
  const Extended lu = Length(u), lv = Length(v);
  if (lu == 0 || lv == 0) return 0;
  // From the cross and the dot product: an arc cosine of their ratio loses an angle near 0 or 180 degrees.
  return std::atan2(Length(Cross(u, v)), Dot(u, v)) * 180 / std::acos(Extended(-1));
}

}  // namespace

PlaneCorners PlaneSectionCorners(const Vector3& n, const Vector3& r1, Extended R) {
  PlaneCorners c{};
  R = std::fabs(R);
  const Extended limit = R + R * 1e-10L, same = R * 1e-9L;
  int hits = 0;
  const auto repeats = [&](const Vector3& x) {
    for (int k = 0; k < std::min(hits, 4); ++k) {
      const Vector3& s = c[std::size_t(k)];
      if (std::fabs(x[0] - s[0]) <= same && std::fabs(x[1] - s[1]) <= same && std::fabs(x[2] - s[2]) <= same)
        return true;
    }
    return false;
  };
  for (const Edge& e : kEdges) {
    const Vector3 p{e.p[0] * R, e.p[1] * R, e.p[2] * R}, d{e.d[0] * R, e.d[1] * R, e.d[2] * R};
    const Extended num = Dot(Minus(r1, p), n), den = Dot(n, d);
    if (den == 0) continue;
    const Extended t = num / den;
    const Vector3 x = Stored({p[0] + t * d[0], p[1] + t * d[1], p[2] + t * d[2]});
    if (!std::isfinite(x[0]) || !std::isfinite(x[1]) || !std::isfinite(x[2])) continue;
    if (std::fabs(x[0]) > limit || std::fabs(x[1]) > limit || std::fabs(x[2]) > limit) continue;
    if (hits > 0 && repeats(x)) continue;
    ++hits;
    const bool atOrigin = std::fabs(x[0]) <= 1e-10L && std::fabs(x[1]) <= 1e-10L && std::fabs(x[2]) <= 1e-10L;
    if (hits == 1 || !atOrigin) c[std::size_t(std::min(hits, 4) - 1)] = x;
  }
  // Nearest neighbours: corner 2 is the one nearest corner 1, corner 3 the one of the other two
  // nearest corner 2.
  std::size_t k = 1;
  Extended best = Distance(c[0], c[1]);
  if (best > Distance(c[0], c[2])) best = Distance(c[0], c[2]), k = 2;
  if (best > Distance(c[0], c[3])) k = 3;
  std::array<std::size_t, 2> rest{};
  for (std::size_t i = 1, j = 0; i < 4; ++i)
    if (i != k) rest[j++] = i;
  PlaneCorners o{c[0], c[k], c[rest[0]], c[rest[1]]};
  if (Distance(c[k], c[rest[0]]) > Distance(c[k], c[rest[1]])) std::swap(o[2], o[3]);
  // A quadrilateral that crosses itself has an angle sum other than 360 degrees.
  Extended sum = 0;
  for (std::size_t i = 0; i < 4; ++i) sum += CornerAngle(o[(i + 3) % 4], o[i], o[(i + 1) % 4]);
  if (std::fabs(sum) < 359.99L || std::fabs(sum) > 360.01L) std::swap(o[0], o[1]);
  return o;
}

bool PlaneCornerMissing(int i) {
  const std::size_t k = std::size_t(i);
  return PlaneCornerX[k] == 0 && PlaneCornerY[k] == 0 && PlaneCornerZ[k] == 0;
}

void ClipPlaneToCube(const std::array<double, 2>& A, const std::array<double, 2>& B, const std::array<double, 2>& C) {
  if (!TopicOpen(kSpherePlaneWindow.ObjectName())) {
    RangeInput = std::fabs(CubeHalfSize);
    CubeScale = CubeHalfSize == 0 ? 2.0 : double(Extended(2) / CubeHalfSize);
    PointScale = CubeScale;
  }
  const PlaneCorners c = PlaneSectionCorners({A[0], B[0], C[0]}, {A[1], B[1], C[1]}, RangeInput);
  for (std::size_t i = 0; i < 4; ++i) {
    PlaneCornerX[i] = double(c[i][0]);
    PlaneCornerY[i] = double(c[i][1]);
    PlaneCornerZ[i] = double(c[i][2]);
  }
}

void ClipSecondPlaneToCube(const std::array<double, 2>& A, const std::array<double, 2>& B,
                           const std::array<double, 2>& C) {
  RangeInput = std::fabs(CubeHalfSize);
  CubeScale = CubeHalfSize == 0 ? 2.0 : double(Extended(2) / CubeHalfSize);
  PointScale = CubeScale;
  const PlaneCorners c = PlaneSectionCorners({A[0], B[0], C[0]}, {A[1], B[1], C[1]}, RangeInput);
  for (std::size_t i = 0; i < 4; ++i) {
    SecondPlaneCornerX[i] = double(c[i][0]);
    SecondPlaneCornerY[i] = double(c[i][1]);
    SecondPlaneCornerZ[i] = double(c[i][2]);
  }
}

}  // namespace kv
