#include "demos/blocks/recovery_values.h"

#include <cmath>

#include "core/formula.h"
#include "core/numerics/numeric.h"

namespace kv {

Extended ConicEccentricity(Extended a, Extended b, ConicKind kind) {
  const Extended aa = a * a, bb = b * b;
  const Extended e = kind == ConicKind::Ellipse ? std::sqrt(aa > bb ? aa - bb : bb - aa) : std::sqrt(aa + bb);
  return std::isfinite(e) ? e : 1;
}

std::optional<Extended> LogarithmColumn(Extended base, Extended b, Extended c, Extended x) {
  const Extended product = b * x;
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
  const Extended qa = (t.a * t.a - t.b * t.b - t.c * t.c) / (-2 * t.b * t.c);
  const Extended qb = (t.b * t.b - t.a * t.a - t.c * t.c) / (-2 * t.a * t.c);
  const Extended qc = (t.c * t.c - t.a * t.a - t.b * t.b) / (-2 * t.a * t.b);
  if (t.a == 0 || t.b == 0 || t.c == 0 || !std::isfinite(qa) || !std::isfinite(qb) || !std::isfinite(qc))
    return {};
  t.alpha = SafeArcCos(qa) * radians;
  t.beta = SafeArcCos(qb) * radians;
  t.gamma = SafeArcCos(qc) * radians;
  if (!std::isfinite(t.alpha) || !std::isfinite(t.beta) || !std::isfinite(t.gamma)) return {};
  return t;
}

}  // namespace kv
