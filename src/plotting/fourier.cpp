#include "plotting/fourier.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

#include "core/formula/formula.h"
#include "core/number_text.h"
#include "core/numerics/numeric.h"
#include "graph2d/fourier_sum.h"

namespace kv {

namespace {

constexpr Extended kTwoPi = 6.28318530717958647692528676655900577L;
constexpr Extended kOneOverTwoPi = 0.159154943091895335768883763372514362L;
constexpr Extended kOneOverPi = 0.318309886183790671537767526745028724L;
constexpr Extended kZeroResidue = 1e-12L;

bool PoleOrJump(Extended before, Extended now) {
  if (before == 0 || now == 0) return false;
  const Extended ratio = std::fabs(before) / std::fabs(now);
  return ratio > 10000 || ratio < 0.0001L;
}

}  // namespace

PeriodSamples SampleOverPeriod(const QString& formula, int intervals) {
  PeriodSamples s;
  const std::size_t n = std::size_t(std::max(2, intervals / 2 * 2));
  s.x.resize(n + 1);
  s.y.resize(n + 1);
  s.kept.assign(n + 1, true);
  const Extended h = kTwoPi / Extended(n);
  for (std::size_t i = 0; i <= n; ++i) s.x[i] = Extended(i) * h;
  std::vector<std::uint8_t> undefined(n + 1);
  BracketCountValid = 0;
  RadianMode = 1;
  EvaluateFormulaMany(formula, 0, s.x, s.y, undefined, FormulaVariant::Long);
  // A single point where f is undefined (SIN(X)/X at 0) takes the value its neighbours give it, as f's
  // limit there; left at 0 it would cost the rule h/3 f of that point.
  for (std::size_t i = 0; i <= n; ++i) {
    if (!undefined[i] || (i > 0 && undefined[i - 1]) || (i < n && undefined[i + 1])) continue;
    s.patched.push_back(i);
    if (i == 0 && !undefined[2]) s.y[0] = 2 * s.y[1] - s.y[2];
    else if (i == n && !undefined[n - 2]) s.y[n] = 2 * s.y[n - 1] - s.y[n - 2];
    else if (i > 0 && i < n) s.y[i] = (s.y[i - 1] + s.y[i + 1]) / 2;
  }
  // A sample far below both neighbours is a zero of f missed by a rounding residue (SIN(X) at the
  // sample next to pi is 1e-19, not 0): it takes part in the rule as 0, so that neither it nor the
  // sample after it is taken for a jump.
  std::vector<Extended> ruleValue = s.y;
  for (std::size_t i = 0; i <= n; ++i) {
    const Extended before = i > 0 ? std::fabs(s.y[i - 1]) : std::fabs(s.y[i + 1]);
    const Extended after = i < n ? std::fabs(s.y[i + 1]) : before;
    if (std::fabs(s.y[i]) < kZeroResidue * std::min(before, after)) ruleValue[i] = 0;
  }
  for (std::size_t i = 1; i <= n; ++i) s.kept[i] = !PoleOrJump(ruleValue[i - 1], ruleValue[i]);
  for (std::size_t i = 1; i <= n && !s.undefinedFrom; ++i)
    if (undefined[i - 1] && undefined[i]) s.undefinedFrom = s.x[i - 1];
  return s;
}

const PeriodSamples& FourierSamples::Level(int level) {
  while (int(levels_.size()) <= level)
    levels_.push_back(SampleOverPeriod(formula_, kFourierIntervals << levels_.size()));
  return levels_[std::size_t(level)];
}

int FourierSamples::FinestLevel() const {
  int finest = 0;
  while ((kFourierIntervals << (finest + 1)) <= kFourierMaxIntervals) ++finest;
  return finest;
}

std::optional<Extended> FourierSamples::UndefinedFrom() { return Level(FinestLevel()).undefinedFrom; }

std::optional<Extended> FourierSamples::NonIntegrablePole() {
  const PeriodSamples& s = Level(FinestLevel());
  const std::size_t n = s.x.size() - 1;
  const auto size = [this](Extended x) {
    BracketCountValid = 0;
    FormulaError = false;
    const Extended y = EvaluateFormulaLong(formula_, 0, x);
    const bool undefined = FormulaError || !std::isfinite(y);
    FormulaError = false;
    return undefined ? std::numeric_limits<Extended>::infinity() : std::fabs(y);
  };
  Extended mean = 0;
  std::size_t counted = 0;
  for (std::size_t i = 0; i <= n; ++i) {
    if (s.kept[i] && std::isfinite(s.y[i])) {
      mean += std::fabs(s.y[i]);
      ++counted;
    }
  }
  mean = counted > 0 ? mean / Extended(counted) : 0;
  std::vector<std::size_t> candidates = s.patched;
  candidates.push_back(0);
  candidates.push_back(n);
  for (std::size_t i = 1; i < n; ++i) {
    const Extended y = std::fabs(s.y[i]);
    if (!s.kept[i] || (y > 1000 * mean && y >= std::fabs(s.y[i - 1]) && y >= std::fabs(s.y[i + 1])))
      candidates.push_back(i);
  }
  for (const std::size_t i : candidates) {
    const Extended p = i > 0 && i < n ? GoldenSectionPeak(size, s.x[i - 1], s.x[i + 1], 1e-15L) : s.x[i];
    for (const Extended side : {-1.0L, 1.0L}) {
      if ((i == 0 && side < 0) || (i == n && side > 0)) continue;
      const Extended g1 = size(p + side * 1e-4L), g2 = size(p + side * 1e-6L), g3 = size(p + side * 1e-8L);
      if (!(g1 > 0) || !std::isfinite(g1) || !std::isfinite(g2) || !std::isfinite(g3)) continue;
      const Extended q1 = std::log(g2 / g1) / std::log(1e-2L), q2 = std::log(g3 / g2) / std::log(1e-2L);
      if (q1 <= -0.98L && q2 <= -0.98L) return p;
    }
  }
  return std::nullopt;
}

Extended IntegrateOverPeriod(const PeriodSamples& samples, FourierFactor factor, int k) {
  // ends, odd interior and even interior points, each split by sign
  Extended ends[2] = {0, 0}, odd[2] = {0, 0}, even[2] = {0, 0};
  const std::size_t n = samples.x.size() - 1;
  for (std::size_t i = 0; i <= n; ++i) {
    if (!samples.kept[i]) continue;
    const Extended x = samples.x[i];
    Extended v = samples.y[i];
    if (factor == FourierFactor::Cosine) v *= std::cos(k * x);
    else if (factor == FourierFactor::Sine) v *= std::sin(k * x);
    const int sign = v < 0 ? 1 : 0;
    if (i == 0 || i == n) ends[sign] += v;
    else if (i % 2 == 1) odd[sign] += v;
    else even[sign] += v;
  }
  const Extended h = kTwoPi / Extended(n);
  return h / 3 * (ends[0] + 4 * odd[0] + 2 * even[0]) + h / 3 * (ends[1] + 4 * odd[1] + 2 * even[1]);
}

namespace {

// The integral times `scale` by Simpson's rule at doubling counts until two agree to a quarter unit of the
// fifth decimal; false in `settled` when they did not at the finest count.
// `error` gets the last change, the coefficient's error estimate.
Extended SettledCoefficient(FourierSamples& samples, FourierFactor factor, int k, Extended scale, bool& settled,
                            Extended& error) {
  constexpr Extended kTolerance = 0.25e-5L;
  Extended value = IntegrateOverPeriod(samples.Level(0), factor, k) * scale;
  for (int level = 1; (kFourierIntervals << level) <= kFourierMaxIntervals; ++level) {
    const Extended finer = IntegrateOverPeriod(samples.Level(level), factor, k) * scale;
    error = std::fabs(finer - value);
    const bool agree = error <= kTolerance;
    value = finer;
    if (agree) return value;
  }
  settled = false;
  return value;
}

// The largest |f| over the period, the size against which a coefficient is rounding noise.
Extended LargestValue(const PeriodSamples& s) {
  Extended largest = 0;
  for (std::size_t i = 0; i < s.y.size(); ++i)
    if (s.kept[i] && std::isfinite(s.y[i])) largest = std::max(largest, std::fabs(s.y[i]));
  return largest;
}

// A coefficient with five decimals; a small one that they would show with fewer than four significant
// digits keeps those its error leaves (0.000001*X: 3.14159E-6, not 0.00000), and one within the rounding
// of f's size stays 0.00000.
QString CoefficientText(Extended v, Extended error, Extended size) {
  const QString fixed = FixedText(v, 5, 14);
  if (KeepsFourSignificantDigits(v, 5)) return fixed;
  const Extended e = std::max(error, 1e-13L * size);
  if (!(std::fabs(v) > 2 * e)) return fixed;
  return ShortText(v, std::clamp(int(std::floor(std::log10(std::fabs(v) / (2 * e)))), 1, 6));
}

}  // namespace

FourierCoefficient FourierCoefficientStep(FourierSamples& samples, int k) {
  FourierCoefficient c;
  const Extended size = LargestValue(samples.Level(0));
  Extended errorA = 0, errorB = 0;
  if (k == 0) {
    c.a = SettledCoefficient(samples, FourierFactor::One, 0, kOneOverTwoPi, c.settled, errorA);
    c.line = "0\t" + CoefficientText(c.a, errorA, size) + "\t";
  } else {
    c.a = SettledCoefficient(samples, FourierFactor::Cosine, k, kOneOverPi, c.settled, errorA);
    c.b = SettledCoefficient(samples, FourierFactor::Sine, k, kOneOverPi, c.settled, errorB);
    c.line = IntegerText(k) + "\t" + CoefficientText(c.a, errorA, size) + "\t" + CoefficientText(c.b, errorB, size);
  }
  if (!c.settled) c.line += QString::fromLatin1(kFourierUnsettledNote);
  return c;
}

std::optional<int> FourierOrderFromText(const QString& text) {
  const QString digits = QString(text).remove(u' ');
  if (digits.isEmpty()) return 6;
  bool ok = false;
  const int n = digits.toInt(&ok);
  if (!ok || n < 1 || n > kMaxFourierTerms) return std::nullopt;
  return n;
}

}  // namespace kv
