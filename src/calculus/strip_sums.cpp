#include "calculus/strip_sums.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "calculus/pooled_work.h"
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
};

QString Tab() { return QStringLiteral("\t"); }

// The sub-grid of the strips.
struct StripWork {
  std::vector<Extended> xs, ys;
  std::vector<std::uint8_t> undefined;
  std::size_t Nodes() const { return xs.capacity(); }
};

}  // namespace

std::vector<StripBound> StripBounds(const QString& formula, Extended a, Extended b, int n, const FormulaValues& valuesIn) {
  n = std::max(n, 1);
  const Sampler f{valuesIn ? valuesIn : StandardFormulaValues(), formula};
  const Extended w = std::fabs(a - b) / n;
  const std::size_t points = std::size_t(n) * kSubSteps + 1;
  PooledWork<StripWork> work;
  std::vector<Extended>& xs = work->xs;
  std::vector<Extended>& ys = work->ys;
  std::vector<std::uint8_t>& undefined = work->undefined;
  xs.resize(points);
  ys.resize(points);
  undefined.resize(points);
  for (std::size_t q = 0; q < points; ++q) {
    const std::size_t j = q / kSubSteps, k = q % kSubSteps;
    xs[q] = a + j * w + k * (w / kSubSteps);
  }
  f.values(formula, xs, ys, undefined);
  // The slopes at the strip ends tell an extremum in a strip's first or last sub-step.
  std::vector<Extended> ends(std::size_t(n) + 1), above(ends.size()), below(ends.size());
  std::vector<std::uint8_t> scratch(ends.size());
  for (std::size_t j = 0; j < ends.size(); ++j) ends[j] = xs[j * kSubSteps] + kDerivativeStep;
  f.values(formula, ends, above, scratch);
  for (std::size_t j = 0; j < ends.size(); ++j) ends[j] = xs[j * kSubSteps] - kDerivativeStep;
  f.values(formula, ends, below, scratch);

  std::vector<StripBound> strips(static_cast<std::size_t>(n));
  for (std::size_t j = 0; j < strips.size(); ++j) {
    const std::size_t first = j * kSubSteps;
    StripBound& s = strips[j];
    s.leftDefined = undefined[first] == 0;
    s.left = ys[first];
    s.lower = s.upper = ys[first];
    for (std::size_t q = first; q <= first + kSubSteps; ++q) {
      s.lower = std::min(s.lower, ys[q]);
      s.upper = std::max(s.upper, ys[q]);
    }
    // Signs of the slope at the left end, of the chords between the sub-points and at the right end.
    std::array<int, kSubSteps + 2> sign{};
    sign[0] = Sign(above[j] - below[j]);
    for (int k = 0; k < kSubSteps; ++k) sign[std::size_t(k) + 1] = Sign(ys[first + k + 1] - ys[first + k]);
    sign[kSubSteps + 1] = Sign(above[j + 1] - below[j + 1]);
    for (int t = 0; t <= kSubSteps; ++t) {
      const int before = sign[std::size_t(t)], after = sign[std::size_t(t) + 1];
      if (before == 0 || after == 0 || before == after) continue;
      const std::size_t lo = first + std::size_t(std::max(t - 1, 0));
      const std::size_t hi = first + std::size_t(std::min(t + 1, kSubSteps));
      const Extended ga = f.Slope(xs[lo]), gb = f.Slope(xs[hi]);
      if (Sign(ga) * Sign(gb) >= 0) continue;
      const Extended r = RefineZero([&f](Extended x) { return f.Slope(x); }, xs[lo], ga, xs[hi], gb);
      const Extended v = f.Value(r);
      if (!std::isfinite(v)) continue;
      s.lower = std::min(s.lower, v);
      s.upper = std::max(s.upper, v);
    }
  }
  return strips;
}

StripSums UpperLowerSums(const QString& formula, Extended a, Extended b, int n) {
  n = std::max(n, 1);
  const Extended w = std::fabs(a - b) / n;
  StripSums sums;
  for (const StripBound& s : StripBounds(formula, a, b, n)) {
    sums.upper += w * s.upper;
    sums.lower += w * s.lower;
  }
  return sums;
}

QStringList StripSumListLines(const StripSums& sums) {
  const auto v = [](Extended x) { return FixedText(x, 6, 15); };
  return {QStringLiteral(" Upper sum O: ") + Tab() + v(sums.upper),
          QStringLiteral(" Lower sum U: ") + Tab() + v(sums.lower),
          QStringLiteral(" "),
          QStringLiteral(" Mean value M: ") + Tab() + v(sums.Mean()),
          QStringLiteral(" "),
          QStringLiteral(" Error on interval D = O - U: ") + Tab() + v(sums.Difference())};
}

QStringList StripSumResultTexts(const StripSums& sums) {
  const auto v = [](Extended x) { return FixedText(x, 6, 15); };
  return {QStringLiteral("Upper sum O: ") + v(sums.upper), QStringLiteral("Lower sum U: ") + v(sums.lower),
          QStringLiteral("Mean value M: ") + v(sums.Mean()),
          QStringLiteral("Error on interval D = O - U: ") + v(sums.Difference())};
}

QString OrientedAreaLine(Extended area) {
  return QStringLiteral(" Oriented content of the area: ") + Tab() + IntegralValueText(area, 120000);
}

std::optional<MethodValues> PageOneMethods(const QString& formula, Extended a, Extended b, int n,
                                           const CalculationPoll& poll) {
  if (n % 2) --n;
  n = std::max(n, 2);
  if (poll && poll()) return std::nullopt;
  const Extended h = std::fabs(b - a) / n;
  std::vector<Extended> xs(std::size_t(n) + 1), ys(xs.size());
  std::vector<std::uint8_t> undefined(xs.size());
  for (int i = 0; i <= n; ++i) xs[std::size_t(i)] = a + i * h;
  StandardFormulaValues()(formula, xs, ys, undefined);
  if (poll && poll()) return std::nullopt;
  std::vector<bool> counted(xs.size());
  for (std::size_t i = 0; i < xs.size(); ++i) counted[i] = !JumpNode(ys, i);
  MethodValues m;
  Extended simpson = 0, rectangle = 0, trapezoid = 0;
  for (int i = 0; i <= n; ++i) {
    if (!counted[std::size_t(i)]) continue;
    const Extended y = ys[std::size_t(i)];
    simpson += (i == 0 || i == n ? 1 : (i % 2 ? 4 : 2)) * y;
    if (i < n) rectangle += y;
    trapezoid += (i == 0 || i == n ? y / 2 : y);
  }
  m.simpson = h * simpson / 3;
  m.rectangle = h * rectangle;
  m.trapezoid = h * trapezoid;
  return m;
}

Extended RelativeError(Extended v, Extended reference) { return std::fabs(v - reference) / std::fabs(reference) * 100; }

QStringList CheckRunLines(const QString& fromText, const QString& toText, int stepCount, Extended integral) {
  const QString value =
      !std::isfinite(integral) || std::fabs(integral) >= 120000 ? QStringLiteral("OVERFLOW") : FixedText(integral, 4, 15);
  return {QStringLiteral(" Interval limit from x1 = ") + fromText + QStringLiteral(" to x2 = ") + toText + Tab() +
              QStringLiteral("Step count : ") + IntegerText(stepCount),
          QString(), QStringLiteral(" Integral : ") + Tab() + value};
}

QStringList MethodResultLines(const MethodValues& values, Extended reference) {
  const auto line = [reference](const QString& label, Extended v) {
    if (!std::isfinite(v) || std::fabs(v) >= 120000) return label + Tab() + QStringLiteral("OVERFLOW");
    return label + Tab() + FixedText(v, 4, 15) + Tab() + QStringLiteral("(Rel. error = ") +
           FormatResultNumber(true, RelativeError(v, reference)) + QStringLiteral(" %)");
  };
  return {QStringLiteral(" "),
          line(QStringLiteral(" Simpson method: "), values.simpson),
          QStringLiteral(" "),
          line(QStringLiteral(" Rectangular method: "), values.rectangle),
          QStringLiteral(" "),
          line(QStringLiteral(" Trapezoidal method : "), values.trapezoid)};
}

Extended TableMethodValue(TableMethod method, const QString& formula, Extended a, Extended b, int n) {
  const Extended h = std::fabs(b - a) / n;
  if (method == TableMethod::UpperRectangles || method == TableMethod::LowerRectangles) {
    Extended sum = 0;
    for (const StripBound& s : StripBounds(formula, a, b, n))
      sum += method == TableMethod::UpperRectangles ? s.upper : s.lower;
    return h * sum;
  }
  std::vector<Extended> xs(std::size_t(n) + 1), ys(xs.size());
  std::vector<std::uint8_t> undefined(xs.size());
  for (int i = 0; i <= n; ++i) xs[std::size_t(i)] = a + i * h;
  StandardFormulaValues()(formula, xs, ys, undefined);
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

QString TableValueText(Extended v) {
  if (!std::isfinite(v) || std::fabs(v) >= 10000000) return QStringLiteral("Overflow");
  return FixedText(v, 6, 15);
}

QString TableStepText(int n) { return IntegerText(n).leftJustified(4, QLatin1Char(' ')); }

MethodTable MethodTableFor(TableMethod method, const QString& formula, Extended a, Extended b) {
  MethodTable table;
  for (int n : kMethodTableSteps) {
    const QString value = TableValueText(TableMethodValue(method, formula, a, b, n));
    table.lines << IntegerText(n) + Tab() + value;
    table.stepTexts << TableStepText(n);
    table.valueTexts << value;
  }
  return table;
}

}  // namespace kv
