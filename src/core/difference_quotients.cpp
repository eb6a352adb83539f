/*
 * Estimates a first or second derivative by taking difference quotients at shrinking steps and
 * extrapolating them in a triangular table. Both entry points first evaluate f at x itself, then
 * hand that value to ExtrapolateQuotients, which asks DifferenceQuotient for one raw quotient a
 * level. Evaluations go through DefinedValueAt, because f reports an undefined point through the
 * shared FormulaError flag rather than through its result.
 */
#include "core/difference_quotients.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/formula.h"

namespace kv {

namespace {

// With a shrink of 1.4 the last step is the first divided by 1.4^23, about 2300: from 0.05 down to
// about 0.00002.
constexpr int kQuotientLevels = 24;
constexpr Extended kQuotientShrink = 1.4L;

bool DefinedValueAt(const DifferencedFunction& f, Extended x, Extended& y) {
  // Cleared before the call so that an earlier error is not blamed on f, and again afterwards so
  // that a probe outside f's domain leaves no error behind for the caller.
  FormulaError = false;
  y = f(x);
  const bool ok = !FormulaError && std::isfinite(y);
  FormulaError = false;
  return ok;
}

// side 0: centred; +1 / -1: one-sided towards larger / smaller x.
bool DifferenceQuotient(const DifferencedFunction& f, int order, int side, Extended x, Extended y0, Extended h, Extended& q) {
  // The step as the arguments represent it, so that the offsets are exact.
  volatile Extended up = x + h;
  const Extended k = up - x;
  // For a large x the step vanishes in rounding: at x = 1E20 adding 0.05 changes nothing, k is 0
  // and the quotient would divide by it.
  if (!(k > 0)) return false;
  Extended a = 0, b = 0;
  if (side == 0) {
    if (!DefinedValueAt(f, x + k, a) || !DefinedValueAt(f, x - k, b)) return false;
    q = order == 1 ? (a - b) / (2 * k) : (a - 2 * y0 + b) / (k * k);
  } else {
    const Extended s = Extended(side);
    if (!DefinedValueAt(f, x + s * k, a)) return false;
    if (order == 1) {
      // For side -1 the divisor is -k, which keeps the sign of the slope; the second-order
      // quotient below divides by a square and needs no sign.
      q = (a - y0) / (s * k);
    } else {
      if (!DefinedValueAt(f, x + 2 * s * k, b)) return false;
      q = (b - 2 * a + y0) / (k * k);
    }
  }
  return std::isfinite(q);
}

DerivativeEstimate ExtrapolateQuotients(const DifferencedFunction& f, int order, int side, Extended x, Extended y0) {
  DerivativeEstimate best;
  best.error = std::numeric_limits<Extended>::infinity();
  // Centred quotients have errors in even powers of the step, one-sided ones in all powers.
  const Extended ratio = side == 0 ? kQuotientShrink * kQuotientShrink : kQuotientShrink;
  Extended table[kQuotientLevels][kQuotientLevels];
  // Near 0 the step shrinks with |x|, so that it stays short of a pole at 0.
  Extended h = 0.05L * std::clamp<Extended>(std::fabs(x), 0.01L, 1);
  int levels = 0;
  for (int i = 0; i < kQuotientLevels; ++i, h /= kQuotientShrink) {
    Extended q = 0;
    if (!DifferenceQuotient(f, order, side, x, y0, h, q)) {
      if (levels == 0) continue;  // the large steps may reach beyond where f is defined
      break;
    }
    // Rows count the usable steps. Skipping happens only before the first one, so neighbouring
    // rows are always one shrink apart, as the factor below requires.
    const int row = levels++;
    table[row][0] = q;
    Extended factor = ratio;
    for (int j = 1; j <= row; ++j) {
      // Cancels the leading error term. For x³ the centred quotient is 3x² + h²; with ratio 1.96
      // the next row holds 3x² + h²/1.96, and (row · 1.96 - previous) / 0.96 leaves 3x².
      table[row][j] = (table[row][j - 1] * factor - table[row - 1][j - 1]) / (factor - 1);
      factor *= ratio;
      const Extended e = std::max(std::fabs(table[row][j] - table[row][j - 1]), std::fabs(table[row][j] - table[row - 1][j - 1]));
      if (e <= best.error) {
        best.error = e;
        best.value = table[row][j];
        best.defined = true;
      }
    }
    // Later rows mostly add rounding noise once the diagonal moves this far. For a constant f both
    // sides are 0, so the search ends at the second row.
    if (row > 0 && std::fabs(table[row][row] - table[row - 1][row - 1]) >= 2 * best.error) break;
  }
  // A single usable level has nothing to be compared with, so its raw quotient is returned with an
  // infinite error.
  if (!best.defined && levels > 0) {
    best.defined = true;
    best.value = table[levels - 1][0];
    best.error = std::numeric_limits<Extended>::infinity();
  }
  return best;
}

}  // namespace

DerivativeEstimate EstimateDerivative(const DifferencedFunction& f, int order, Extended x) {
  Extended y0 = 0;
  if (!DefinedValueAt(f, x, y0)) return {};
  DerivativeEstimate centred = ExtrapolateQuotients(f, order, 0, x, y0);
  if (centred.defined) return centred;
  for (const int side : {1, -1}) {
    const DerivativeEstimate oneSided = ExtrapolateQuotients(f, order, side, x, y0);
    if (oneSided.defined) return oneSided;
  }
  return {};
}

DerivativeEstimate EstimateOneSidedDerivative(const DifferencedFunction& f, int order, Extended x, int side) {
  Extended y0 = 0;
  if (!DefinedValueAt(f, x, y0)) return {};
  // A side of 0 counts as +1 here and never selects the centred quotient.
  return ExtrapolateQuotients(f, order, side < 0 ? -1 : 1, x, y0);
}

}  // namespace kv
