#include "plotting/fourier.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/formula.h"
#include "core/number_text.h"
#include "graph2d/fourier_sum.h"

namespace kv {

namespace {

constexpr Extended kTwoPi = 6.28318530717958647692528676655900577L;
constexpr Extended kOneOverTwoPi = 0.15915494309189535L;
constexpr Extended kOneOverPi = 0.3183098861837907L;
constexpr Extended kZeroResidue = 1e-12L;

bool PoleOrJump(Extended before, Extended now) {
  if (before == 0 || now == 0) return false;
  const Extended ratio = std::fabs(before) / std::fabs(now);
  return ratio > 10000 || ratio < 0.0001L;
}

}  // namespace

PeriodSamples SampleOverPeriod(const QString& formula) {
  PeriodSamples s;
  const Extended h = kTwoPi / kFourierIntervals;
  for (int i = 0; i <= kFourierIntervals; ++i) s.x[size_t(i)] = i * h;
  std::array<std::uint8_t, kFourierIntervals + 1> undefined{};
  BracketCountValid = 0;
  RadianMode = 1;
  EvaluateFormulaMany(formula, 0, s.x, s.y, undefined, FormulaVariant::Long);
  // A sample far below both neighbours is a zero of f missed by a rounding residue (SIN(X) at the
  // sample next to pi is 1e-19, not 0): it takes part in the rule as 0, so that neither it nor the
  // sample after it is taken for a jump.
  std::array<Extended, kFourierIntervals + 1> ruleValue = s.y;
  for (int i = 0; i <= kFourierIntervals; ++i) {
    const Extended before = i > 0 ? std::fabs(s.y[size_t(i - 1)]) : std::fabs(s.y[size_t(i + 1)]);
    const Extended after = i < kFourierIntervals ? std::fabs(s.y[size_t(i + 1)]) : before;
    if (std::fabs(s.y[size_t(i)]) < kZeroResidue * std::min(before, after)) ruleValue[size_t(i)] = 0;
  }
  for (int i = 0; i <= kFourierIntervals; ++i)
    s.kept[size_t(i)] = i == 0 || !PoleOrJump(ruleValue[size_t(i - 1)], ruleValue[size_t(i)]);
  return s;
}

Extended IntegrateOverPeriod(const PeriodSamples& samples, FourierFactor factor, int k) {
  // ends, odd interior and even interior points, each split by sign
  Extended ends[2] = {0, 0}, odd[2] = {0, 0}, even[2] = {0, 0};
  for (int i = 0; i <= kFourierIntervals; ++i) {
    if (!samples.kept[size_t(i)]) continue;
    const Extended x = samples.x[size_t(i)];
    Extended v = samples.y[size_t(i)];
    if (factor == FourierFactor::Cosine) v *= std::cos(k * x);
    else if (factor == FourierFactor::Sine) v *= std::sin(k * x);
    const int sign = v < 0 ? 1 : 0;
    if (i == 0 || i == kFourierIntervals) ends[sign] += v;
    else if (i % 2 == 1) odd[sign] += v;
    else even[sign] += v;
  }
  const Extended h = kTwoPi / kFourierIntervals;
  return h / 3 * (ends[0] + 4 * odd[0] + 2 * even[0]) + h / 3 * (ends[1] + 4 * odd[1] + 2 * even[1]);
}

FourierCoefficient FourierCoefficientStep(const PeriodSamples& samples, int k) {
  FourierCoefficient c;
  if (k == 0) {
    c.a = IntegrateOverPeriod(samples, FourierFactor::One, 0) * kOneOverTwoPi;
    c.line = "0\t" + FixedText(c.a, 5, 14) + "\t";
  } else {
    c.a = IntegrateOverPeriod(samples, FourierFactor::Cosine, k) * kOneOverPi;
    c.b = IntegrateOverPeriod(samples, FourierFactor::Sine, k) * kOneOverPi;
    c.line = IntegerText(k) + "\t" + FixedText(c.a, 5, 14) + "\t" + FixedText(c.b, 5, 14);
  }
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
