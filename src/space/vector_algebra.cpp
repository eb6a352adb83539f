#include "space/vector_algebra.h"

#include <algorithm>

namespace kv {

bool NearlyParallel(const Vector3& u, const Vector3& v) {
  const Extended cross = Length(Cross(u, v));
  if (!std::isfinite(cross)) return true;
  return cross <= Extended(1e-12L) * Length(u) * Length(v);
}

Vector3 WithoutRoundingNoise(const Vector3& v, Extended inputNoise) {
  const Extended largest = std::max({std::fabs(v[0]), std::fabs(v[1]), std::fabs(v[2])});
  // All of it noise: the caller's own test of a zero vector decides.
  if (largest <= inputNoise) return v;
  const Extended bound = std::max(Extended(1e-12L) * largest, inputNoise);
  Vector3 clean = v;
  for (Extended& x : clean)
    if (std::fabs(x) <= bound) x = 0;
  return clean;
}

namespace {

// Whether x is the 64-bit value of a whole number of thousandths.
bool InThousandths(Extended x) {
  if (!(std::fabs(x) < 1e12L)) return false;
  return double(std::nearbyint(x * 1000) / 1000) == double(x);
}

}  // namespace

Extended TypedDifference(Extended to, Extended from) {
  const Extended d = to - from;
  if (!InThousandths(to) || !InThousandths(from)) return d;
  return double(std::nearbyint(d * 1000) / 1000);
}

Vector3 TypedDifference(const Vector3& to, const Vector3& from) {
  return {TypedDifference(to[0], from[0]), TypedDifference(to[1], from[1]), TypedDifference(to[2], from[2])};
}

Extended Vektorprodukt(const std::array<Extended, 6>& uv) {
  const Vector3 u{uv[0], uv[1], uv[2]}, v{uv[3], uv[4], uv[5]};
  if (NearlyParallel(u, v)) return 0;
  return Length(Cross(u, v));
}

}  // namespace kv
