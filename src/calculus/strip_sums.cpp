#include "calculus/strip_sums.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "calculus/pooled_work.h"
#include "core/formula/formula.h"
#include "core/number_text.h"

namespace kv {

namespace {

constexpr int kSubSteps = 16;

int Sign(Extended v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

struct Sampler {
  FormulaValues values;
  QString formula;
  Extended Value(Extended x) const {
    Extended y = 0;
    std::uint8_t undefined = 0;
    values(formula, std::span<const Extended>(&x, 1), std::span<Extended>(&y, 1), std::span<std::uint8_t>(&undefined, 1));
    return y;
  }
  Extended Slope(Extended x) const { return (Value(x + kDerivativeStep) - Value(x - kDerivativeStep)) / (2 * kDerivativeStep); }
  // The value at x, none where f is undefined there.
  std::optional<Extended> Defined(Extended x) const {
    Extended y = 0;
    std::uint8_t undefined = 0;
    values(formula, std::span<const Extended>(&x, 1), std::span<Extended>(&y, 1), std::span<std::uint8_t>(&undefined, 1));
    if (undefined || !std::isfinite(y)) return std::nullopt;
    return y;
  }
  // Whether y, f's value at x, lies within a hundred-millionth of its size of the exact value, as far as
  // the formula's own bound tells (a formula the bound cannot read counts as exact).
  bool Certain(Extended x, Extended y) const {
    const Extended bound = FormulaErrorBound(formula, 0, x, y);
    return !(bound > 1e-8L * std::fabs(y));
  }
};

// The limit of f towards x from one side (-1 or +1) within lo … hi: the value nearest to x, at w·1E-9 or
// farther by powers of 10 (up to w), that the formula's bound still vouches for (rounding noise takes over
// closer in where digits cancel, as in (1-COS(X))/X^2 near 0), with the step from the vouched value before
// it (infinite where there is none) and whether the vouched values approach it from one side. None where f
// has no vouched value there.
struct Limit {
  Extended value, step;
  bool monotone;
  Extended rest;  // what the steps still to come may add: by the fall of the last two, else the last step
};
std::optional<Limit> LimitBeside(const Sampler& f, Extended x, Extended side, Extended w, Extended lo, Extended hi) {
  std::optional<Limit> nearest;
  int direction = 0;
  for (int k = 0; k <= 9; ++k) {
    const Extended t = x + side * w * std::pow(10.0L, Extended(-k));
    if (t < lo || t > hi || t == x) continue;
    const std::optional<Extended> v = f.Defined(t);
    if (!v) continue;
    if (!f.Certain(t, *v)) break;
    if (!nearest) {
      nearest = Limit{*v, std::numeric_limits<Extended>::infinity(), true, std::numeric_limits<Extended>::infinity()};
      continue;
    }
    const Extended d = *v - nearest->value;
    const int sign = Sign(d);
    const bool monotone = nearest->monotone && (sign == 0 || direction == 0 || sign == direction);
    if (sign != 0) direction = sign;
    const Extended ratio = std::isfinite(nearest->step) && nearest->step > 0 ? std::fabs(d) / nearest->step : 1;
    nearest = Limit{*v, std::fabs(d), monotone, ratio < 1 ? std::fabs(d) * ratio / (1 - ratio) : std::fabs(d)};
  }
  return nearest;
}

// Whether |f| grows without bound towards a point of [u, v], and on which side of 0: the window narrows by
// 8 around the largest |f| of 17 points down to a few units of the last digit; then each side of the point
// found is unbounded where |f| grows by more than 1 % at each of four distances towards it, down by 10 each
// from 1e-9 of the scale (a function bounded there changes by less than a millionth over them).
struct Unbounded {
  bool above = false, below = false;
};
Unbounded UnboundedIn(const Sampler& f, Extended u, Extended v) {
  constexpr int kPoints = 16;
  const Extended eps = std::numeric_limits<Extended>::epsilon();
  const Extended clearWidth = kPoints * 1e6L * eps * std::max<Extended>({1, std::fabs(u), std::fabs(v)});
  const Extended leastWidth = (v - u) * 1e-17L;
  std::vector<Extended> x(kPoints + 1), y(x.size());
  std::vector<std::uint8_t> undefined(x.size());
  Extended a = u, b = v, at = u;
  for (int level = 0; level < 64; ++level) {
    const Extended w = b - a;
    if (!(w > leastWidth) || w < 4 * kPoints * eps * std::max(std::fabs(a), std::fabs(b))) break;
    for (int j = 0; j <= kPoints; ++j) x[std::size_t(j)] = j == kPoints ? b : a + w * j / kPoints;
    f.values(f.formula, x, y, undefined);
    std::size_t best = 0;
    Extended top = 0;
    for (std::size_t j = 0; j < x.size(); ++j) {
      if (undefined[j]) continue;
      const Extended m = std::isfinite(y[j]) ? std::fabs(y[j]) : std::numeric_limits<Extended>::infinity();
      if (m > top) {
        top = m;
        best = j;
      }
    }
    at = x[best];
    a = x[best > 0 ? best - 1 : 0];
    b = x[std::min<std::size_t>(best + 1, kPoints)];
  }
  Unbounded r;
  const Extended nearest = 10 * std::max(b - a, clearWidth / kPoints);
  for (const Extended side : {-1.0L, 1.0L}) {
    bool growing = true;
    Extended before = 0, sign = 0;
    for (int k = 3; k >= 0 && growing; --k) {
      const Extended t = at + side * nearest * std::pow(10.0L, Extended(k));
      const std::optional<Extended> value = t >= u && t <= v ? f.Defined(t) : std::nullopt;
      if (!value || *value == 0 || (sign != 0 && (*value > 0) != (sign > 0)) || !(std::fabs(*value) > 1.01L * before)) {
        growing = false;
        break;
      }
      sign = *value;
      before = std::fabs(*value);
    }
    if (growing) (sign > 0 ? r.above : r.below) = true;
  }
  return r;
}

QString Tab() { return QStringLiteral("\t"); }

// The sub-grid of the strips.
struct StripWork {
  std::vector<Extended> xs, ys, shifted, ahead, behind;
  std::vector<std::uint8_t> undefined, shiftedUndefined;
  std::size_t Nodes() const { return xs.capacity(); }
};

}  // namespace

namespace {

// The bounds of the strips on a sub-grid of `subSteps` points a strip; `oscillating` tells whether the
// slope changes its sign at a quarter of the sub-points of a strip or more, so that extrema between them
// may be missed (SIN(1000*X) over strips 0.1 wide).
std::vector<StripBound> StripBoundsOnGrid(const Sampler& f, const QString& formula, Extended a, Extended b, int n,
                                          int subSteps, bool& oscillating) {
  oscillating = false;
  const Extended w = std::fabs(a - b) / n;
  const std::size_t points = std::size_t(n) * subSteps + 1;
  PooledWork<StripWork> work;
  std::vector<Extended>& xs = work->xs;
  std::vector<Extended>& ys = work->ys;
  std::vector<std::uint8_t>& undefined = work->undefined;
  xs.resize(points);
  ys.resize(points);
  undefined.resize(points);
  for (std::size_t q = 0; q < points; ++q) {
    const std::size_t j = q / subSteps, k = q % subSteps;
    xs[q] = a + j * w + k * (w / subSteps);
  }
  f.values(formula, xs, ys, undefined);
  // The slopes at the strip ends tell an extremum in a strip's first or last sub-step.
  std::vector<Extended> ends(std::size_t(n) + 1), above(ends.size()), below(ends.size());
  std::vector<std::uint8_t> scratch(ends.size());
  for (std::size_t j = 0; j < ends.size(); ++j) ends[j] = xs[j * subSteps] + kDerivativeStep;
  f.values(formula, ends, above, scratch);
  for (std::size_t j = 0; j < ends.size(); ++j) ends[j] = xs[j * subSteps] - kDerivativeStep;
  f.values(formula, ends, below, scratch);
  // The slopes at the sub-points: a function that moves far more over a sub-step than between the
  // sub-points turns between them unseen (the sub-grid samples an oscillation in step with it).
  std::vector<Extended>&shifted = work->shifted, &ahead = work->ahead, &behind = work->behind;
  std::vector<std::uint8_t>& shiftedUndefined = work->shiftedUndefined;
  shifted.resize(points);
  ahead.resize(points);
  behind.resize(points);
  shiftedUndefined.resize(points);
  for (std::size_t q = 0; q < points; ++q) shifted[q] = xs[q] + kDerivativeStep;
  f.values(formula, shifted, ahead, shiftedUndefined);
  for (std::size_t q = 0; q < points; ++q) shifted[q] = xs[q] - kDerivativeStep;
  f.values(formula, shifted, behind, shiftedUndefined);
  const Extended subWidth = w / subSteps;

  std::vector<StripBound> strips(static_cast<std::size_t>(n));
  for (std::size_t j = 0; j < strips.size(); ++j) {
    const std::size_t first = j * subSteps;
    StripBound& s = strips[j];
    s.leftDefined = undefined[first] == 0;
    s.noValue = std::all_of(undefined.begin() + std::ptrdiff_t(first),
                            undefined.begin() + std::ptrdiff_t(first + subSteps + 1), [](std::uint8_t u) { return u != 0; });
    for (std::size_t q = first; q < first + subSteps && !s.noValue; ++q)
      s.undefinedPart = s.undefinedPart || (undefined[q] && undefined[q + 1]);
    s.left = ys[first];
    bool any = false, steep = false;
    std::size_t largest = first;
    for (std::size_t q = first; q <= first + subSteps; ++q) {
      if (undefined[q] || !std::isfinite(ys[q])) {
        s.undefinedPoint = s.undefinedPoint || undefined[q];
        steep = true;
        continue;
      }
      s.lower = any ? std::min(s.lower, ys[q]) : ys[q];
      s.upper = any ? std::max(s.upper, ys[q]) : ys[q];
      if (!any || std::fabs(ys[q]) > std::fabs(ys[largest])) largest = q;
      any = true;
    }
    // A sampled turn that gives a bound and whose value rounding noise decides (the cancellation of
    // (1-COS(X))/X^2 beside 0): the strip's sub-points whose values the formula's bound does not vouch for
    // count as gaps, and the bounds take the limits beside them instead.
    std::vector<std::size_t> noisy;
    const auto isTurn = [&](std::size_t q) {
      if (q == 0 || q + 1 >= points || undefined[q - 1] || undefined[q + 1]) return false;
      return (ys[q] - ys[q - 1]) * (ys[q + 1] - ys[q]) <= 0;
    };
    bool noisyBound = false;
    for (std::size_t q = first; q <= first + subSteps && any && !noisyBound; ++q)
      noisyBound = !undefined[q] && std::isfinite(ys[q]) && (ys[q] == s.lower || ys[q] == s.upper) && isTurn(q) &&
                   !f.Certain(xs[q], ys[q]);
    if (noisyBound) {
      any = false;
      for (std::size_t q = first; q <= first + subSteps; ++q) {
        if (undefined[q] || !std::isfinite(ys[q])) continue;
        if (!f.Certain(xs[q], ys[q])) {
          noisy.push_back(q);
          continue;
        }
        s.lower = any ? std::min(s.lower, ys[q]) : ys[q];
        s.upper = any ? std::max(s.upper, ys[q]) : ys[q];
        any = true;
      }
    }
    // Beside an undefined sub-point, and one that rounding noise decides, the bounds take the limits of
    // the gap, such as that of SIN(X)/X at 0.
    std::vector<Limit> limits;
    for (std::size_t q = first; q <= first + subSteps; ++q) {
      if (!undefined[q] && std::find(noisy.begin(), noisy.end(), q) == noisy.end()) continue;
      for (const Extended side : {-1.0L, 1.0L}) {
        const std::optional<Limit> v = LimitBeside(f, xs[q], side, w, xs[first], xs[first + subSteps]);
        if (!v) continue;
        limits.push_back(*v);
        s.lower = any ? std::min(s.lower, v->value) : v->value;
        s.upper = any ? std::max(s.upper, v->value) : v->value;
        any = true;
      }
    }
    // A largest |f| three times that of a neighbour may stand beside a pole between the sub-points.
    for (const std::size_t q : {largest - 1, largest + 1})
      if (any && q >= first && q <= first + subSteps && !undefined[q] && 3 * std::fabs(ys[q]) < std::fabs(ys[largest]))
        steep = true;
    if (steep) {
      const Unbounded u = UnboundedIn(f, xs[first], first + subSteps < points ? xs[first + subSteps] : b);
      s.upperUnbounded = u.above;
      s.lowerUnbounded = u.below;
    }
    // Signs of the slope at the left end, of the chords between the sub-points and at the right end.
    std::vector<int> sign(std::size_t(subSteps) + 2);
    sign[0] = Sign(above[j] - below[j]);
    for (int k = 0; k < subSteps; ++k) sign[std::size_t(k) + 1] = Sign(ys[first + k + 1] - ys[first + k]);
    sign[subSteps + 1] = Sign(above[j + 1] - below[j + 1]);
    Extended moveBySlope = 0, moveByChord = 0;
    for (std::size_t q = first; q < first + std::size_t(subSteps); ++q) {
      if (undefined[q] || undefined[q + 1]) continue;
      const Extended slope = (ahead[q] - behind[q]) / (2 * kDerivativeStep);
      if (std::isfinite(slope)) moveBySlope = std::max(moveBySlope, std::fabs(slope) * subWidth);
      if (std::isfinite(ys[q + 1] - ys[q])) moveByChord = std::max(moveByChord, std::fabs(ys[q + 1] - ys[q]));
    }
    if (moveBySlope > 4 * moveByChord + 1e-12L * (1 + std::fabs(s.upper) + std::fabs(s.lower))) oscillating = true;
    int turns = 0;
    for (int t = 0; t <= subSteps; ++t) {
      const int before = sign[std::size_t(t)], after = sign[std::size_t(t) + 1];
      if (before == 0 || after == 0 || before == after) continue;
      if (++turns * 4 >= subSteps) oscillating = true;
      const std::size_t lo = first + std::size_t(std::max(t - 1, 0));
      const std::size_t hi = first + std::size_t(std::min(t + 1, subSteps));
      const Extended ga = f.Slope(xs[lo]), gb = f.Slope(xs[hi]);
      if (Sign(ga) * Sign(gb) >= 0) continue;
      const Extended r = RefineZero([&f](Extended x) { return f.Slope(x); }, xs[lo], ga, xs[hi], gb);
      const std::optional<Extended> v = f.Defined(r);
      if (!v || !f.Certain(r, *v)) continue;
      // A turn from rising to falling is a maximum: it can raise the upper bound only, and a minimum lower
      // the lower one (a refinement that ran into rounding noise, beside the gap of (1-COS(X))/X^2, does neither).
      if (!any) s.lower = s.upper = *v;
      if (ga > 0) s.upper = std::max(s.upper, *v);
      else s.lower = std::min(s.lower, *v);
      any = true;
    }
    // A bound that a gap's limit gives, or that lies within the last step of the values approaching it from
    // one side, is known only to what the steps still to come may add: beyond the seventh digit of the
    // strip's values the sums say so.
    const Extended scale = std::max(std::fabs(s.lower), std::fabs(s.upper));
    for (const Limit& limit : limits) {
      // (A single vouched value, far from a noisy sub-point, tells no step.)
      if (!limit.monotone || !std::isfinite(limit.step) || !(limit.rest > 5e-7L * std::max(scale, std::fabs(limit.value))))
        continue;
      if (std::fabs(s.lower - limit.value) <= limit.step) s.lowerUncertain = true;
      if (std::fabs(s.upper - limit.value) <= limit.step) s.upperUncertain = true;
    }
  }
  return strips;
}

}  // namespace

std::vector<StripBound> StripBounds(const QString& formula, Extended a, Extended b, int n, const FormulaValues& valuesIn) {
  n = std::max(n, 1);
  const Sampler f{valuesIn ? valuesIn : StandardFormulaValues(), formula};
  bool oscillating = false;
  std::vector<StripBound> strips = StripBoundsOnGrid(f, formula, a, b, n, kSubSteps, oscillating);
  // A function that turns faster than the sub-grid resolves is sampled 16 times as finely, up to about a
  // million points in all.
  for (long long subSteps = 16LL * kSubSteps; oscillating && subSteps * n <= (1LL << 20); subSteps *= 16)
    strips = StripBoundsOnGrid(f, formula, a, b, n, int(subSteps), oscillating);
  return strips;
}

StripSums UpperLowerSums(const QString& formula, Extended a, Extended b, int n) {
  n = std::max(n, 1);
  const Extended w = std::fabs(a - b) / n;
  StripSums sums;
  const std::vector<StripBound> strips = StripBounds(formula, a, b, n);
  for (std::size_t j = 0; j < strips.size(); ++j) {
    const StripBound& s = strips[j];
    sums.upper += w * s.upper;
    sums.lower += w * s.lower;
    sums.upperUncertain = sums.upperUncertain || s.upperUncertain;
    sums.lowerUncertain = sums.lowerUncertain || s.lowerUncertain;
    sums.upperUnbounded = sums.upperUnbounded || s.upperUnbounded;
    sums.lowerUnbounded = sums.lowerUnbounded || s.lowerUnbounded;
    if (s.undefinedPoint) sums.undefinedStrips << int(j) + 1;
    if (s.upperUnbounded || s.lowerUnbounded) sums.unboundedStrips << int(j) + 1;
    if (s.noValue) sums.noValueStrips << int(j) + 1;
    if (s.undefinedPart) sums.partStrips << int(j) + 1;
  }
  sums.undefinedNote = UndefinedStretchNote(QStringLiteral("f(x)"), UndefinedStretches(formula, a, b));
  return sums;
}

namespace {

// The value texts of O, U, M and D.
std::array<QString, 4> SumTexts(const StripSums& sums) {
  if (!sums.undefinedNote.isEmpty() || !sums.noValueStrips.isEmpty()) {
    const QString none = QString::fromLatin1(kIntegralNotDefinedText);
    return {none, none, none, none};
  }
  // A small sum keeps six significant digits, unless it is rounding noise against the sums' size.
  const Extended size = std::fabs(sums.upper) + std::fabs(sums.lower);
  const auto v = [size](Extended x) {
    const QString fixed = FixedText(x, 6, 15);
    return std::isfinite(size) && size > 0 ? SignificantTextOr(fixed, x, 6, size) : fixed;
  };
  const QString unbounded = QString::fromLatin1(kUnboundedSumText);
  const bool both = sums.upperUnbounded && sums.lowerUnbounded, either = sums.upperUnbounded || sums.lowerUnbounded;
  const QString note = QString::fromLatin1(kSumNotCertainNote);
  const bool anyUncertain = sums.upperUncertain || sums.lowerUncertain;
  return {sums.upperUnbounded ? unbounded : v(sums.upper) + (sums.upperUncertain ? note : QString()),
          sums.lowerUnbounded ? unbounded : v(sums.lower) + (sums.lowerUncertain ? note : QString()),
          both ? QString::fromLatin1(kUndefinedMeanText) : either ? unbounded : v(sums.Mean()) + (anyUncertain ? note : QString()),
          either ? unbounded : v(sums.Difference()) + (anyUncertain ? note : QString())};
}

// "1, 2, 5", the first 12 numbers and "..." after them.
QString StripNumbers(const QList<int>& strips) {
  QStringList texts;
  for (qsizetype i = 0; i < strips.size() && i < 12; ++i) texts << IntegerText(strips[i]);
  if (strips.size() > 12) texts << QStringLiteral("...");
  return texts.join(QStringLiteral(", "));
}

}  // namespace

QStringList StripSumListLines(const StripSums& sums) {
  const std::array<QString, 4> v = SumTexts(sums);
  QStringList lines = {QStringLiteral(" Upper sum O: ") + Tab() + v[0],
                       QStringLiteral(" Lower sum U: ") + Tab() + v[1],
                       QStringLiteral(" "),
                       QStringLiteral(" Mean value M: ") + Tab() + v[2],
                       QStringLiteral(" "),
                       QStringLiteral(" Error on interval D = O - U: ") + Tab() + v[3]};
  if (!sums.undefinedStrips.isEmpty() || !sums.unboundedStrips.isEmpty() || !sums.noValueStrips.isEmpty() ||
      !sums.undefinedNote.isEmpty())
    lines << QStringLiteral(" ");
  if (!sums.undefinedNote.isEmpty()) lines << QStringLiteral(" ") + sums.undefinedNote;
  QList<int> pointStrips;  // a strip undefined on a part or without any value is named once, in its own line
  for (const int strip : sums.undefinedStrips)
    if (!sums.noValueStrips.contains(strip) && !sums.partStrips.contains(strip)) pointStrips << strip;
  if (!pointStrips.isEmpty())
    lines << QStringLiteral(" f(x) is undefined at a point of strip ") + StripNumbers(pointStrips);
  if (!sums.partStrips.isEmpty())
    lines << QStringLiteral(" f(x) is undefined on a part of strip ") + StripNumbers(sums.partStrips);
  if (!sums.noValueStrips.isEmpty())
    lines << QStringLiteral(" f(x) has no value in strip ") + StripNumbers(sums.noValueStrips);
  if (!sums.unboundedStrips.isEmpty())
    lines << QStringLiteral(" f(x) is unbounded in strip ") + StripNumbers(sums.unboundedStrips);
  return lines;
}

QStringList StripSumResultTexts(const StripSums& sums) {
  const std::array<QString, 4> v = SumTexts(sums);
  return {QStringLiteral("Upper sum O: ") + v[0], QStringLiteral("Lower sum U: ") + v[1],
          QStringLiteral("Mean value M: ") + v[2], QStringLiteral("Error on interval D = O - U: ") + v[3]};
}

QString OrientedAreaLine(Extended area, IntegralState state, Extended error) {
  return QStringLiteral(" Oriented content of the area: ") + Tab() + IntegralValueText(area, 120000, state, error);
}

SimpsonResult OrientedArea(const QString& formula, Extended from, Extended to, int steps, Extended& error,
                           const CalculationPoll& poll) {
  error = -1;
  SimpsonResult area = SimpsonIntegral(formula, from, to, steps, 3, poll);
  if (area.aborted || area.state != IntegralState::Settled || !area.undefinedNote.isEmpty() ||
      KeepsFourSignificantDigits(area.value, 3))
    return area;
  const SimpsonResult fine = SimpsonIntegral(formula, from, to, steps, 10, poll);
  if (!fine.aborted && fine.state == IntegralState::Settled) {
    area.value = fine.value;
    error = 0.25e-10L;
  }
  return area;
}

QStringList OrientedAreaLines(Extended area, IntegralState state, const QString& undefinedNote, Extended error) {
  if (undefinedNote.isEmpty()) return {OrientedAreaLine(area, state, error)};
  return {QStringLiteral(" Oriented content of the area: ") + Tab() + QString::fromLatin1(kIntegralNotDefinedText),
          QStringLiteral(" ") + undefinedNote};
}

std::optional<MethodValues> PageOneMethods(const QString& formula, Extended a, Extended b, int n,
                                           const CalculationPoll& poll) {
  if (n % 2) --n;
  n = std::max(n, 2);
  if (poll && poll()) return std::nullopt;
  const Extended h = std::fabs(b - a) / n;
  std::vector<Extended> xs(std::size_t(n) + 1), ys(xs.size());
  std::vector<std::uint8_t> undefined(xs.size());
  // One rounding, so that a node on a round point (0.5 of [0, 1]) lies on it.
  for (int i = 0; i <= n; ++i) xs[std::size_t(i)] = a + (b - a) * i / n;
  StandardFormulaValues()(formula, xs, ys, undefined);
  if (poll && poll()) return std::nullopt;
  std::vector<bool> counted(xs.size());
  for (std::size_t i = 0; i < xs.size(); ++i) counted[i] = !JumpNode(ys, i);
  MethodValues m;
  Extended simpson = 0, rectangle = 0, trapezoid = 0, size = 0;
  for (int i = 0; i <= n; ++i) {
    if (undefined[std::size_t(i)]) {
      if (!m.undefinedNode) m.undefinedNode = xs[std::size_t(i)];
      m.rectangleUndefined = m.rectangleUndefined || i < n;
    }
    if (!counted[std::size_t(i)]) continue;
    const Extended y = ys[std::size_t(i)];
    simpson += (i == 0 || i == n ? 1 : (i % 2 ? 4 : 2)) * y;
    if (i < n) rectangle += y;
    trapezoid += (i == 0 || i == n ? y / 2 : y);
    size += 2 * std::fabs(y);
  }
  m.simpson = h * simpson / 3;
  m.rectangle = h * rectangle;
  m.trapezoid = h * trapezoid;
  m.size = h * size;
  return m;
}

namespace {

// A sum of the methods with four decimals; a small one that they would show with fewer than four
// significant digits keeps six (the sums are exact to their rounding), unless it is rounding noise
// against the size of the terms.
QString MethodSumText(Extended v, Extended size) { return SignificantTextOr(FixedText(v, 4, 15), v, 4, size); }

}  // namespace

Extended RelativeError(Extended v, Extended reference) { return std::fabs(v - reference) / std::fabs(reference) * 100; }

AreaIntegral MethodsReference(const QString& formula, Extended a, Extended b, Extended rough,
                              const CalculationPoll& poll) {
  const Extended size = std::fabs(rough);
  const int digitsBefore = size >= 1 && std::isfinite(size) ? int(std::floor(std::log10(size))) + 1 : 0;
  const int decimals = std::clamp(10 - digitsBefore, 4, 14);
  return CalculateAreaIntegral(formula, a, b, 5000, decimals, poll);
}

QStringList CheckRunLines(const QString& fromText, const QString& toText, int stepCount, Extended integral,
                          IntegralState state) {
  QString value;
  if (state == IntegralState::Divergent)
    value = QString::fromLatin1(kDivergentText);
  else if (!std::isfinite(integral) || std::fabs(integral) >= 120000)
    value = QStringLiteral("OVERFLOW");
  else if (state == IntegralState::Settled && !KeepsFourSignificantDigits(integral, 4) && std::fabs(integral) > 1e-10L)
    // A small integral keeps the digits its tolerance leaves (a quarter unit of the tenth decimal).
    value = ShortText(integral, std::clamp(int(std::floor(std::log10(std::fabs(integral) * 1e10L))), 1, 6));
  else
    value = FixedText(integral, 4, 15) + (state == IntegralState::Unsettled ? QString::fromLatin1(kUnsettledNote)
                                                                             : QString());
  return {QStringLiteral(" Interval limit from x1 = ") + fromText + QStringLiteral(" to x2 = ") + toText + Tab() +
              QStringLiteral("Step count: ") + IntegerText(stepCount),
          QString(), QStringLiteral(" Integral: ") + Tab() + value};
}

QStringList MethodResultLines(const MethodValues& values, Extended reference, IntegralState referenceState) {
  const auto line = [reference, referenceState, &values](const QString& label, Extended v, bool readsUndefined = true) {
    if (values.undefinedNode && readsUndefined)
      return label + Tab() + QStringLiteral("none: f(x) is undefined at the node x = ") +
             FormatResultNumber(true, *values.undefinedNode);
    if (!std::isfinite(v) || std::fabs(v) >= 120000) return label + Tab() + QStringLiteral("OVERFLOW");
    if (referenceState == IntegralState::Divergent) return label + Tab() + MethodSumText(v, values.size);
    return label + Tab() + MethodSumText(v, values.size) + Tab() + QStringLiteral("(Rel. error = ") +
           FormatResultNumber(true, RelativeError(v, reference)) + QStringLiteral(" %)");
  };
  return {QStringLiteral(" "),
          line(QStringLiteral(" Simpson method: "), values.simpson),
          QStringLiteral(" "),
          line(QStringLiteral(" Rectangular method: "), values.rectangle, values.rectangleUndefined),
          QStringLiteral(" "),
          line(QStringLiteral(" Trapezoidal method: "), values.trapezoid)};
}

Extended TableMethodValue(TableMethod method, const QString& formula, Extended a, Extended b, int n) {
  const Extended h = std::fabs(b - a) / n;
  if (method == TableMethod::UpperRectangles || method == TableMethod::LowerRectangles) {
    Extended sum = 0;
    for (const StripBound& s : StripBounds(formula, a, b, n)) {
      const bool upper = method == TableMethod::UpperRectangles;
      // An unbounded strip makes the sum read "Overflow".
      if (upper ? s.upperUnbounded : s.lowerUnbounded) return std::numeric_limits<Extended>::infinity();
      sum += upper ? s.upper : s.lower;
    }
    return h * sum;
  }
  std::vector<Extended> xs(std::size_t(n) + 1), ys(xs.size());
  std::vector<std::uint8_t> undefined(xs.size());
  for (int i = 0; i <= n; ++i) xs[std::size_t(i)] = a + (b - a) * i / n;
  StandardFormulaValues()(formula, xs, ys, undefined);
  // A node where f is undefined has no value to add.
  if (std::find(undefined.begin(), undefined.end(), std::uint8_t(1)) != undefined.end())
    return std::numeric_limits<Extended>::quiet_NaN();
  Extended sum = 0;
  for (int i = 0; i <= n; ++i) {
    const Extended y = ys[std::size_t(i)];
    const bool end = i == 0 || i == n;
    if (method == TableMethod::Trapezoid)
      sum += end ? y / 2 : y;
    else
      sum += (end ? 1 : (i % 2 ? 4 : 2)) * y;
  }
  return method == TableMethod::Trapezoid ? h * sum : h * sum / 3;
}

QString TableValueText(Extended v, Extended size) {
  if (std::isnan(v)) return QStringLiteral("undefined at a node");
  if (!std::isfinite(v) || std::fabs(v) >= 10000000) return QStringLiteral("Overflow");
  const QString fixed = FixedText(v, 6, 15);
  return size > 0 ? SignificantTextOr(fixed, v, 6, size) : fixed;
}

QString TableStepText(int n) { return IntegerText(n).leftJustified(4, QLatin1Char(' ')); }

MethodTable MethodTableFor(TableMethod method, const QString& formula, Extended a, Extended b) {
  MethodTable table;
  // No rule has a value over a stretch where f is undefined.
  const bool undefinedStretch = !UndefinedStretches(formula, a, b).empty();
  // The integral of |f|, against which a small sum is rounding noise.
  const std::optional<MethodValues> rough = undefinedStretch ? std::nullopt : PageOneMethods(formula, a, b, 100);
  const Extended size = rough && std::isfinite(rough->size) ? rough->size : 0;
  for (int n : kMethodTableSteps) {
    const QString value = undefinedStretch ? QString::fromLatin1(kIntegralNotDefinedText)
                                           : TableValueText(TableMethodValue(method, formula, a, b, n), size);
    table.lines << IntegerText(n) + Tab() + value;
    table.stepTexts << TableStepText(n);
    table.valueTexts << value;
  }
  return table;
}

}  // namespace kv
