/*
 * Calculates conic, logarithm and triangle values, testing for results that are not finite and
 * answering with a fallback, an empty optional or zeros.
 */
#include "demos/blocks/recovery_values.h"

#include <cmath>

#include "core/formula/formula.h"
#include "core/numerics/numeric.h"

namespace kv {

Extended ConicEccentricity(Extended a, Extended b, ConicKind kind) {
  const Extended aa = a * a, bb = b * b;
  // Subtracting the smaller square keeps the root real whichever axis is longer: 5 and 3 give 4,
  // as do 3 and 5.
  const Extended e = kind == ConicKind::Ellipse ? std::sqrt(aa > bb ? aa - bb : bb - aa) : std::sqrt(aa + bb);
  return std::isfinite(e) ? e : 1;
}

std::optional<Extended> LogarithmColumn(Extended base, Extended b, Extended c, Extended x) {
  const Extended product = b * x;
  // Tested before the base's sign, so a gap in the curve never sets FormulaError, even with a
  // negative base.
  if (base == 1 || !(product > 0)) return std::nullopt;
  const Extended divisor = std::log(base);
  const Extended y = std::log(product) / divisor + c;
  if (!(base > 0) || divisor == 0 || !std::isfinite(y)) {
    FormulaError = true;
    return std::nullopt;
  }
  return y;
}

TriangleValues TriangleSidesAndAngles(Extended ax, Extended ay, Extended bx, Extended by, Extended cx, Extended cy) {
  TriangleValues t;
  t.a = std::hypot(bx - cx, by - cy);
  t.b = std::hypot(ax - cx, ay - cy);
  t.c = std::hypot(ax - bx, ay - by);
  const Extended radians = 180 / M_PIl;
  // Must precede the angles: atan2(0, 0) is 0, so a zero side would pass as a finite angle.
  if (t.a == 0 || t.b == 0 || t.c == 0 || !std::isfinite(t.a) || !std::isfinite(t.b) || !std::isfinite(t.c)) return {};
  // The angle at a corner from the cross and dot products of its two sides, exact also for a thin triangle.
  const auto at = [&](Extended px, Extended py, Extended ux, Extended uy, Extended vx, Extended vy) {
    const Extended x1 = ux - px, y1 = uy - py, x2 = vx - px, y2 = vy - py;
    // The absolute cross product keeps the angle within 0 to 180° for either orientation.
    return std::atan2(std::fabs(x1 * y2 - y1 * x2), x1 * x2 + y1 * y2) * radians;
  };
  t.alpha = at(ax, ay, bx, by, cx, cy);
  t.beta = at(bx, by, ax, ay, cx, cy);
  t.gamma = at(cx, cy, ax, ay, bx, by);
  // The products can overflow to infinity and yield NaN although the sides are finite.
  if (!std::isfinite(t.alpha) || !std::isfinite(t.beta) || !std::isfinite(t.gamma)) return {};
  return t;
}

}  // namespace kv
