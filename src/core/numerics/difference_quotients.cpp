#include "core/numerics/difference_quotients.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>

#include "core/formula/formula.h"

namespace kv {

namespace {

constexpr int kQuotientLevels = 24;
constexpr Extended kQuotientShrink = 1.4L;

bool DefinedValueAt(const DifferencedFunction& f, Extended x, Extended& y) {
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
  if (!(k > 0)) return false;
  Extended a = 0, b = 0;
  if (side == 0) {
    if (!DefinedValueAt(f, x + k, a) || !DefinedValueAt(f, x - k, b)) return false;
    q = order == 1 ? (a - b) / (2 * k) : (a - 2 * y0 + b) / (k * k);
  } else {
    const Extended s = Extended(side);
    if (!DefinedValueAt(f, x + s * k, a)) return false;
    if (order == 1) {
      q = (a - y0) / (s * k);
    } else {
      if (!DefinedValueAt(f, x + 2 * s * k, b)) return false;
      q = (b - 2 * a + y0) / (k * k);
    }
  }
  return std::isfinite(q);
}

// A smooth function's higher differences vanish at so short a step, while noise of deviation σ leaves the
// k-th differences a mean square of (2k)!/(k!)²·σ², the same σ for every k. Differences that grow with
// their order belong to a function that changes faster than the step (beside a pole): no noise is claimed
// there. The ten values lie to one side of x (`side` +1 or -1), so that a kink at x stays out of them.
// `flatOnly`: no noise either where the differences fall with their order (the smooth part of f still
// shows at a longer step). A quotient over a step h carries about noise/h.
std::optional<Extended> NoiseOnOneSide(const DifferencedFunction& f, Extended x, Extended step, int side, bool flatOnly) {
  constexpr int kPoints = 10, kOrder = 6;
  constexpr Extended kGamma[kOrder + 1] = {1, 2, 6, 20, 70, 252, 924};
  const int first = side > 0 ? 0 : 1 - kPoints;
  Extended d[kPoints];
  for (int j = 0; j < kPoints; ++j)
    if (!DefinedValueAt(f, x + Extended(first + j) * step, d[j])) return std::nullopt;
  Extended sigma[kOrder + 1] = {};
  for (int k = 1; k <= kOrder; ++k) {
    for (int j = 0; j + k < kPoints; ++j) d[j] = d[j + 1] - d[j];
    Extended sum = 0;
    for (int j = 0; j + k < kPoints; ++j) sum += d[j] * d[j];
    sigma[k] = std::sqrt(sum / (kPoints - k) / kGamma[k]);
  }
  const Extended noise = sigma[kOrder];
  if (!std::isfinite(noise) || noise > 4 * sigma[4]) return 0;
  if (flatOnly && 3 * noise < sigma[4]) return 0;
  return noise;
}

}  // namespace

// The rounding of f's values is a sawtooth in x: it drifts with x and jumps back by a unit of the last
// place of some step of the calculation ((E^X-1-X)/X^2 near 0.001 about every 6e-9). Over the ten
// values of a short step it may drift without a jump, and a step that is nearly a whole number of its
// periods samples it where it drifts slowly: the differences then see a smooth curve. So the noise is
// taken at two lengths of step, each in incommensurate ratios (their mean square, since each estimate
// from ten values scatters), and the larger of the two counts. A longer step may reach a kink or a
// pole beside x, which looks like noise to one side only: there both sides must show it.
Extended RoundingNoise(const DifferencedFunction& f, Extended x) {
  constexpr Extended kRatios[] = {1.0L, 1.6180339887498948482L, 2.2360679774997896964L, 3.1415926535897932385L};
  const Extended base = 1e-7L * std::max<Extended>(std::fabs(x), 1e-3L);
  Extended squares = 0;
  int sets = 0;
  for (const Extended ratio : kRatios) {
    // The other side where f is undefined on this one (the edge of its domain).
    std::optional<Extended> n = NoiseOnOneSide(f, x, ratio * base, 1, false);
    if (!n) n = NoiseOnOneSide(f, x, ratio * base, -1, false);
    if (!n) continue;
    squares += *n * *n;
    ++sets;
  }
  Extended noise = sets > 0 ? std::sqrt(squares / sets) : 0;
  // The longer steps: the side towards larger x first; the other side only where that could raise the
  // noise (a smooth function shows none there, and the slopes of a table cost half as much).
  constexpr std::size_t kLongSteps = 2;
  std::optional<Extended> right[kLongSteps];
  squares = 0;
  for (std::size_t i = 0; i < kLongSteps; ++i) {
    right[i] = NoiseOnOneSide(f, x, 10 * kRatios[i] * base, 1, true);
    if (right[i]) squares += *right[i] * *right[i];
  }
  if (squares > noise * noise * Extended(kLongSteps)) {
    squares = 0;
    sets = 0;
    for (std::size_t i = 0; i < kLongSteps; ++i) {
      const std::optional<Extended> left = right[i] ? NoiseOnOneSide(f, x, 10 * kRatios[i] * base, -1, true) : std::nullopt;
      if (!left) continue;
      const Extended n = std::min(*left, *right[i]);
      squares += n * n;
      ++sets;
    }
    if (sets > 0) noise = std::max(noise, std::sqrt(squares / sets));
  }
  return std::isfinite(noise) ? noise : 0;
}

namespace {

// How much a column of the extrapolation table enlarges the noise of the quotients it is made of.
Extended NoiseGain(int column, Extended ratio) {
  Extended gain = 1, factor = ratio;
  for (int j = 1; j <= column; ++j, factor *= ratio) gain *= (factor + 1) / (factor - 1);
  return gain;
}

// startScale shortens the first step, for a point close beside a kink. `noise` is RoundingNoise(f, x): an
// estimate is never trusted beyond what the noise of its quotients allows.
// `bound` (optional): the error bound of f's values, taken as noise where it is larger.
// `growth`: how fast the error bound of f's values may grow with the distance from x (beside a zero of a
// factor of f the bound at x nearly vanishes, while that at x ± h does not).
DerivativeEstimate ExtrapolateQuotients(const DifferencedFunction& f, int order, int side, Extended x, Extended y0,
                                        Extended noise, Extended startScale = 1, const ValueErrorBound& bound = {},
                                        Extended growth = 0) {
  DerivativeEstimate best;
  best.error = std::numeric_limits<Extended>::infinity();
  // Centred quotients have errors in even powers of the step, one-sided ones in all powers.
  const Extended ratio = side == 0 ? kQuotientShrink * kQuotientShrink : kQuotientShrink;
  Extended table[kQuotientLevels][kQuotientLevels], quotientNoise[kQuotientLevels];
  // Near 0 the step shrinks with |x|, so that it stays short of a pole at 0.
  Extended h = startScale * 0.05L * std::clamp<Extended>(std::fabs(x), 0.01L, 1);
  int levels = 0;
  for (int i = 0; i < kQuotientLevels; ++i, h /= kQuotientShrink) {
    Extended q = 0;
    if (!DifferenceQuotient(f, order, side, x, y0, h, q)) {
      if (levels == 0) continue;  // the large steps may reach beyond where f is defined
      break;
    }
    const int row = levels++;
    table[row][0] = q;
    volatile Extended up = x + h;
    const Extended k = up - x;
    // A step long against |x| reaches where the noise may be far larger: beside 0, where (E^X-1)/X
    // cancels more digits than at x. Its quotient takes the noise of its own points.
    Extended levelNoise = noise;
    if (k > 0.05L * std::fabs(x)) {
      const int reach = order == 2 && side != 0 ? 2 : 1;
      for (int sign : {-1, 1}) {
        if (side != 0 && sign != side) continue;
        for (int m = 1; m <= reach; ++m) {
          const Extended at = x + Extended(sign * m) * k;
          levelNoise = std::max(levelNoise, RoundingNoise(f, at));
          if (bound) levelNoise = std::max(levelNoise, bound(at));
        }
      }
    }
    // The bound's growth up to the farthest point of the quotient.
    levelNoise += growth * k * Extended(order == 2 && side != 0 ? 2 : 1);
    // The noise of this level's quotient: about 3·noise/h for a first derivative, 6·noise/h² for a second
    // (three times the deviation, so that a noise estimate from few values does not claim digits).
    quotientNoise[row] = order == 1 ? 3 * levelNoise / k : 6 * levelNoise / (k * k);
    Extended factor = ratio, largestNoise = quotientNoise[row];
    for (int j = 1; j <= row; ++j) {
      table[row][j] = (table[row][j - 1] * factor - table[row - 1][j - 1]) / (factor - 1);
      factor *= ratio;
      largestNoise = std::max(largestNoise, quotientNoise[row - j]);
      const Extended spread = std::max(std::fabs(table[row][j] - table[row][j - 1]), std::fabs(table[row][j] - table[row - 1][j - 1]));
      const Extended e = std::max(spread, largestNoise * NoiseGain(j, ratio));
      if (e <= best.error) {
        best.error = e;
        best.value = table[row][j];
        best.defined = true;
        best.noiseLimited = e > spread;
      }
    }
    if (row > 0 && std::fabs(table[row][row] - table[row - 1][row - 1]) >= 2 * best.error) break;
  }
  if (!best.defined && levels > 0) {
    best.defined = true;
    best.value = table[levels - 1][0];
    best.error = std::numeric_limits<Extended>::infinity();
  }
  return best;
}

// Levels of the check for an unbounded slope: 1.4^60 takes the step from 0.05·|x| to 6e-11 of |x|.
constexpr int kUnboundedLevels = 60;
// Of these, the last ones must show the growth.
constexpr int kUnboundedRun = 40;

// +1 / -1 where the one-sided quotients on `side` grow without bound with that sign while the change of f
// shrinks (f is continuous from that side), 0 where they do not, and 2 where f is undefined beside x.
int UnboundedQuotientSign(const DifferencedFunction& f, Extended x, Extended y0, int side) {
  Extended h = 0.05L * std::clamp<Extended>(std::fabs(x), 0.01L, 1);
  Extended firstQ = 0, firstChange = 0, lastQ = 0, lastChange = 0;
  int sign = 0, run = 0;
  bool defined = false;
  for (int i = 0; i < kUnboundedLevels; ++i, h /= kQuotientShrink) {
    volatile Extended up = x + h;
    const Extended k = up - x;
    if (!(k > 0)) break;
    Extended a = 0;
    defined = DefinedValueAt(f, x + Extended(side) * k, a);
    const Extended q = defined ? (a - y0) / (Extended(side) * k) : 0;
    const Extended change = std::fabs(a - y0);
    const int s = q > 0 ? 1 : q < 0 ? -1 : 0;
    if (!defined || s == 0 || !std::isfinite(q)) {
      run = 0;
      continue;
    }
    if (run > 0 && s == sign && std::fabs(q) > std::fabs(lastQ) && change < lastChange) {
      ++run;
    } else {
      run = 1;
      sign = s;
      firstQ = q;
      firstChange = change;
    }
    lastQ = q;
    lastChange = change;
  }
  if (!defined) return 2;
  const bool unbounded = run >= kUnboundedRun && std::fabs(lastQ) >= 10 * std::max<Extended>(1, std::fabs(firstQ)) &&
                         lastChange <= 0.5L * firstChange;
  return unbounded ? sign : 0;
}

}  // namespace

namespace {

// The noise of f's values near x: the scatter RoundingNoise sees, or the error bound where that is larger.
// `nearBound` keeps the bound for the long steps only where it is larger at x (an ordinary f's is not).
// `growth`: how much the bound grows per unit of distance from x, where at the ends of the first step
// (0.05·|x|, |x| taken between 0.01 and 1) it is ten times what it is at x (and the noise): beside a zero
// of a factor the bound at x is that factor's rounding alone, while the quotients carry the other factor's
// error times the step. It is then also taken at a hundredth of that step, where the zero lies closer.
Extended ValueNoise(const DifferencedFunction& f, Extended x, const ValueErrorBound& bound, ValueErrorBound& nearBound,
                    Extended& growth) {
  const Extended noise = RoundingNoise(f, x);
  nearBound = {};
  growth = 0;
  if (!bound) return noise;
  Extended b = bound(x);
  if (!std::isfinite(b)) b = 0;
  const Extended base = std::max(b, noise);
  // The largest bound at x ± h over base, and the growth it gives.
  const auto growthOver = [&](Extended h, Extended& largest) {
    volatile Extended up = x + h;
    const Extended k = up - x;
    largest = 0;
    if (!(k > 0)) return Extended(0);
    for (const Extended at : {x + k, x - k}) {
      const Extended e = bound(at);
      if (std::isfinite(e)) largest = std::max(largest, e);
    }
    return largest > base ? (largest - base) / k : Extended(0);
  };
  const Extended first = 0.05L * std::clamp<Extended>(std::fabs(x), 0.01L, 1);
  Extended largest = 0;
  const Extended far = growthOver(first, largest);
  if (largest >= 10 * base) growth = std::max(far, growthOver(first / 100, largest));
  if (!(b > noise)) return noise;
  nearBound = bound;
  return b;
}

}  // namespace

ValueErrorBound FormulaValueErrorBound(const QString& formula) {
  return [formula](Extended x) {
    const bool error = FormulaError;
    FormulaError = false;
    BracketCountValid = 0;
    const Extended v = EvaluateFormula(formula, 0, x);
    const bool undefined = FormulaError;
    FormulaError = error;
    if (undefined) return Extended(0);
    const Extended b = FormulaErrorBound(formula, 0, x, v);
    return std::isfinite(b) ? b : Extended(0);
  };
}

bool SlopeSettled(const DerivativeEstimate& d) {
  return d.defined && d.error <= 1e-3L * std::max<Extended>(1, std::fabs(d.value));
}

SlopeEstimate EstimateSlope(const DifferencedFunction& f, Extended x, const ValueErrorBound& bound) {
  SlopeEstimate s;
  if (!DefinedValueAt(f, x, s.y)) return s;
  const auto unbounded = [](int sign) { return sign == 1 || sign == -1; };
  // The first steps of a point close beside a kink, or a pole, reach across it: shorter first steps then
  // settle, or settle closer. The best of the settled slopes is kept.
  ValueErrorBound nearBound;
  Extended growth = 0;
  const Extended noise = ValueNoise(f, x, bound, nearBound, growth);
  // A centred estimate that did not settle only for the noise of f: its digits are lost, not its slope.
  std::optional<DerivativeEstimate> noisy;
  for (const Extended scale : {1.0L, 1e-3L, 1e-6L}) {
    if (s.kind == SlopeKind::Defined && s.slope.error <= 1e-9L * std::max<Extended>(1, std::fabs(s.slope.value))) break;
    DerivativeEstimate centred = ExtrapolateQuotients(f, 1, 0, x, s.y, noise, scale, nearBound, growth);
    const DerivativeEstimate left = ExtrapolateQuotients(f, 1, -1, x, s.y, noise, scale, nearBound, growth);
    const DerivativeEstimate right = ExtrapolateQuotients(f, 1, 1, x, s.y, noise, scale, nearBound, growth);
    if (!centred.defined) centred = right.defined ? right : left;  // f is defined on one side only
    // Not where a side's quotients spread of their own (they grow at a cusp or a jump).
    const auto byNoise = [](const DerivativeEstimate& d) { return d.defined && d.noiseLimited && !SlopeSettled(d); };
    if (byNoise(centred) && (SlopeSettled(left) || byNoise(left)) && (SlopeSettled(right) || byNoise(right)) && !noisy)
      noisy = centred;
    if (!s.left.defined && SlopeSettled(left)) s.left = left;
    if (!s.right.defined && SlopeSettled(right)) s.right = right;
    const bool sidesAgree = !SlopeSettled(left) || !SlopeSettled(right) ||
                            std::fabs(left.value - right.value) <= 1e-3L * std::max<Extended>(1, std::fabs(centred.value));
    if (!SlopeSettled(centred) || !sidesAgree) continue;
    if (s.kind == SlopeKind::Defined) {
      if (centred.error < s.slope.error) s.slope = centred;
      continue;
    }
    // A side whose quotients do not settle may grow without bound while the centred ones cancel (X+SQRT(ABS(X))).
    if ((!SlopeSettled(left) && unbounded(UnboundedQuotientSign(f, x, s.y, -1))) ||
        (!SlopeSettled(right) && unbounded(UnboundedQuotientSign(f, x, s.y, 1))))
      break;
    s.kind = SlopeKind::Defined;
    s.slope = centred;
  }
  if (s.kind == SlopeKind::Defined) return s;
  s.kind = SlopeKind::Kink;
  const int leftSign = s.left.defined ? 0 : UnboundedQuotientSign(f, x, s.y, -1);
  const int rightSign = s.right.defined ? 0 : UnboundedQuotientSign(f, x, s.y, 1);
  // Undefined on one side (2): the other side alone decides.
  const int l = leftSign == 2 ? rightSign : leftSign, r = rightSign == 2 ? leftSign : rightSign;
  if (unbounded(l) && l == r) {
    s.kind = SlopeKind::Vertical;
    s.rising = l;
  } else if (noisy && !(s.left.defined && s.right.defined)) {
    // Sides that settle on different slopes are a kink, however noisy the centred quotients are.
    s.kind = SlopeKind::Uncertain;
    s.slope = *noisy;
    // Longer steps, where f changes slowly against the error of its values (a cancelling term of X/1000 near
    // 0). A kink inside them hides in the centred quotients, not in the one-sided ones: both sides must agree
    // with the centred estimate, and that with the short steps', within their errors.
    const auto within = [](const DerivativeEstimate& a, const DerivativeEstimate& b) {
      return a.defined && b.defined && std::fabs(a.value - b.value) <= a.error + b.error;
    };
    for (const Extended scale : {10.0L, 100.0L}) {
      const DerivativeEstimate longer = ExtrapolateQuotients(f, 1, 0, x, s.y, noise, scale, bound, growth);
      if (!within(longer, *noisy) || !(longer.error < s.slope.error)) continue;
      if (!within(ExtrapolateQuotients(f, 1, -1, x, s.y, noise, scale, bound, growth), longer) ||
          !within(ExtrapolateQuotients(f, 1, 1, x, s.y, noise, scale, bound, growth), longer))
        continue;
      s.slope = longer;
    }
    if (SlopeSettled(s.slope)) s.kind = SlopeKind::Defined;
  }
  return s;
}

DerivativeEstimate EstimateCheckedDerivative(const DifferencedFunction& f, int order, Extended x,
                                             const ValueErrorBound& bound) {
  Extended y0 = 0;
  if (!DefinedValueAt(f, x, y0)) return {};
  ValueErrorBound nearBound;
  Extended growth = 0;
  const Extended noise = ValueNoise(f, x, bound, nearBound, growth);
  for (const Extended scale : {1.0L, 1e-3L, 1e-6L}) {
    const DerivativeEstimate centred = ExtrapolateQuotients(f, order, 0, x, y0, noise, scale, nearBound, growth);
    if (!SlopeSettled(centred)) continue;
    const DerivativeEstimate left = ExtrapolateQuotients(f, order, -1, x, y0, noise, scale, nearBound, growth);
    const DerivativeEstimate right = ExtrapolateQuotients(f, order, 1, x, y0, noise, scale, nearBound, growth);
    const auto agrees = [&centred](const DerivativeEstimate& side) {
      return !SlopeSettled(side) || std::fabs(side.value - centred.value) <= 1e-3L * std::max<Extended>(1, std::fabs(centred.value));
    };
    if (agrees(left) && agrees(right)) return centred;
  }
  return {};
}

DerivativeEstimate EstimateDerivative(const DifferencedFunction& f, int order, Extended x) {
  Extended y0 = 0;
  if (!DefinedValueAt(f, x, y0)) return {};
  const Extended noise = RoundingNoise(f, x);
  DerivativeEstimate centred = ExtrapolateQuotients(f, order, 0, x, y0, noise);
  if (centred.defined) return centred;
  for (const int side : {1, -1}) {
    const DerivativeEstimate oneSided = ExtrapolateQuotients(f, order, side, x, y0, noise);
    if (oneSided.defined) return oneSided;
  }
  return {};
}

DerivativeEstimate EstimateOneSidedDerivative(const DifferencedFunction& f, int order, Extended x, int side) {
  Extended y0 = 0;
  if (!DefinedValueAt(f, x, y0)) return {};
  return ExtrapolateQuotients(f, order, side < 0 ? -1 : 1, x, y0, RoundingNoise(f, x));
}

}  // namespace kv
