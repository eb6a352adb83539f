#include "plotting/value_tables.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/formula/formula.h"
#include "core/numerics/difference_quotients.h"
#include "core/number_text.h"
#include "core/significant_text.h"
#include "plotting/special_functions.h"
#include "plotting/tangent_normal.h"
#include "plotting/tangent_normal.h"

namespace kv {

namespace {

constexpr double kOverflowLimit = 1e20;

// A slope with the decimals its error leaves (a function that cancels digits carries rounding noise
// that a quotient enlarges); "not certain" where not even its first three digits are. A small slope
// that the decimals would show with fewer than four significant digits keeps those its error leaves
// (SQRT(X^2+1)-X at 1000: -4.99999625E-7, not -0.000000).
QString SlopeText(const DerivativeEstimate& d) {
  int decimals = 6;
  if (d.error > 5e-7L) {
    if (!std::isfinite(d.error) || d.error > 1e-3L * std::fabs(d.value)) return QStringLiteral("not certain");
    decimals = std::clamp(int(std::floor(-std::log10(2 * d.error))), 0, 6);
  }
  const QString fixed = ValueTableValue(d.value, decimals);
  if (KeepsFourSignificantDigits(d.value, decimals) || !(std::fabs(d.value) > 2 * d.error)) return fixed;
  const Extended error = std::max(d.error, 4 * std::numeric_limits<Extended>::epsilon() * std::fabs(d.value));
  const int certain = int(std::floor(std::log10(std::fabs(d.value) / (2 * error))));
  return ShortText(d.value, std::clamp(certain, 1, 10));
}

// A value with the decimals its error leaves (digits that cancel, 1-COS(X) near 0, leave fewer than six);
// "not certain" where not even its first digit is. A value that six decimals would show with fewer than
// four significant digits keeps those its rounding leaves (SQRT(X^2+1)-X at 99999: 5.00005E-6, not 0.000005).
// The text of a value whose error is too large for a fixed text with decimals (none certain, or not even the
// units), or nothing; else `decimals` are those the error leaves (at most six).
std::optional<QString> UncertainValueText(Extended v, Extended bound, int& decimals) {
  const int certain = CertainDigits(v, bound, 10);
  if (v != 0 && certain == 0) return QStringLiteral("not certain");
  // Not even the units are certain: the digits the error leaves, in exponent form where needed.
  if (bound >= 0.5L) return v == 0 ? QStringLiteral("not certain") : ShortText(v, certain);
  decimals = bound > 5e-7L ? std::clamp(int(std::floor(-std::log10(2 * bound))), 0, 6) : 6;
  return std::nullopt;
}

QString ValueText(const QString& formula, Extended x, Extended y) {
  int decimals = 6;
  const Extended bound = FormulaErrorBound(formula, 0, x, y);
  if (const auto text = UncertainValueText(y, bound, decimals)) return *text;
  const QString fixed = ValueTableValue(y, decimals);
  if (KeepsFourSignificantDigits(y, decimals)) return fixed;
  const Extended noise = FormulaRoundingNoise(formula, x);
  const Extended error = std::max({noise, bound, 4 * std::numeric_limits<Extended>::epsilon() * std::fabs(y)});
  if (!(std::fabs(y) > 2 * error)) return fixed;
  return ShortText(y, std::clamp(int(std::floor(std::log10(std::fabs(y) / (2 * error)))), 1, 10));
}

}  // namespace

std::optional<long long> ValueTableCount(Extended from, Extended to, Extended step) {
  if (step == 0 || !std::isfinite(from) || !std::isfinite(to) || !std::isfinite(step)) return std::nullopt;
  const Extended count = std::nearbyint((to - from) / step);
  if (!(std::fabs(count) < 9e15L)) return std::nullopt;
  return static_cast<long long>(count);
}

Extended ValueTableX(Extended from, Extended step, long long i) {
  // Counted in units of the last decimal of the start and the step, so that a row stands on its decimal
  // place: 0 by 0.2 meets the pole of 1/(X-1) at 1, not 5.6E-17 beside it.
  Extended scale = 1;
  for (int decimals = 0; decimals <= 9; ++decimals, scale *= 10) {
    const Extended start = from * scale, width = step * scale;
    const Extended startUnits = std::nearbyint(start), widthUnits = std::nearbyint(width);
    if (widthUnits == 0 || std::fabs(start - startUnits) > 1e-9L * std::max<Extended>(1, std::fabs(start)) ||
        std::fabs(width - widthUnits) > 1e-9L * std::max<Extended>(1, std::fabs(width)))
      continue;
    const Extended units = startUnits + static_cast<Extended>(i) * widthUnits;
    if (std::fabs(units) < 9e18L) return units / scale;
  }
  const Extended x = from + static_cast<Extended>(i) * step;
  return std::fabs(x) < 1e-10L ? 0.0L : x;
}

QString ValueTableNumber(Extended v, int decimals) { return FixedText(v, decimals, 10); }

QString ValueTableValue(Extended v, int decimals) {
  if (std::isfinite(v) && std::fabs(v) >= 1) {
    const int integerDigits = int(std::floor(std::log10(std::fabs(v)))) + 1;
    decimals = std::clamp(10 - integerDigits, 0, decimals);
  }
  return FixedText(v, decimals, 10);
}

QString CertainValueTableValue(const QString& formula, Extended k, Extended x, Extended v) {
  int decimals = 6;
  if (const auto text = UncertainValueText(v, FormulaErrorBound(formula, k, x, v), decimals)) return *text;
  return ValueTableValue(v, decimals);
}

QString NotDefinedText() { return QStringLiteral("not defined"); }

QString ValueTableRow(const QStringList& cells) { return QLatin1Char(' ') + cells.join(QLatin1Char('\t')); }

FunctionTableRow FunctionTableValues(const QString& formula, Extended x, bool withDerivative) {
  FunctionTableRow row;
  row.x = ValueTableNumber(x);
  RadianMode = 1;
  const Extended y = EvaluateFormula(formula, 0, x);
  const bool undefined = FormulaError;
  row.value = undefined ? NotDefinedText() : ValueText(formula, x, y);
  if (withDerivative) {
    // The slope from both sides: "not defined" also at a kink, a jump and an infinite slope.
    const SlopeEstimate slope = FormulaSlope(formula, x);
    const bool known = !undefined && slope.kind == SlopeKind::Defined;
    row.derivative = known                                            ? SlopeText(slope.slope)
                     : !undefined && slope.kind == SlopeKind::Uncertain ? QStringLiteral("not certain")
                                                                        : NotDefinedText();
  }
  return row;
}

bool PolarTableFormulaOk(const QString& formula) {
  const QString f = formula.trimmed();
  if (f.isEmpty() || f.contains(u'K')) return false;
  QString copy = f;
  copy.replace(u'W', u'K').replace(u'X', u'K');
  return FormulaSyntaxOk({"K"}, copy);
}

const std::array<SpecialFunctionEntry, 15>& SpecialFunctionTable() {
  static const std::array<SpecialFunctionEntry, 15> table = [] {
    const QString near = QStringLiteral("near infinitely");
    const QString undefined = NotDefinedText();
    auto x1 = [](double (*f)(double)) { return [f](int, double x) { return f(x); }; };
    auto nx = [](double (*f)(int, double)) { return [f](int n, double x) { return f(n, x); }; };
    return std::array<SpecialFunctionEntry, 15>{{
        {"Beta - Function", true, true, " infinitely", undefined, [](int p, double x) { return BetaFunction(p, x); }},
        {"Gamma - Function", true, false, near, undefined, x1(GammaFunction)},
        {"Logarithmic Gamma - Function", true, false, near, undefined, x1(LogGamma)},
        {"Bessel J0 - Function", false, false, near, undefined, x1(BesselJ0)},
        {"Bessel J1 - Function", false, false, near, undefined, x1(BesselJ1)},
        {"Bessel I0 - Function modified", false, false, near, undefined, x1(BesselI0)},
        {"Bessel I1 - Function modified", false, false, near, undefined, x1(BesselI1)},
        {"Bessel I - Function 1. kind of integer order", false, true, near, undefined, nx(BesselIn)},
        {"Bessel J - Function 1. kind of integer order", false, true, near, undefined, nx(BesselJn)},
        {"Bessel K0 - Function", true, false, near, undefined, x1(BesselK0)},
        {"Bessel K1 - Function", true, false, near, undefined, x1(BesselK1)},
        {"Bessel K - Function 2. kind of integer order", true, true, near, undefined, nx(BesselKn)},
        {"Bessel Y0 - Weber-Function", true, false, near, undefined, x1(BesselY0)},
        {"Bessel Y1 - Weber-Function", true, false, near, undefined, x1(BesselY1)},
        {"Bessel Y - Function 2. kind of integer order", true, true, near, near, nx(BesselYn)},
    }};
  }();
  return table;
}

std::optional<QString> SpecialFunctionValueText(int entry, int n, double x) {
  if (entry < 0 || entry >= 15) return std::nullopt;
  const SpecialFunctionEntry& f = SpecialFunctionTable()[size_t(entry)];
  if (f.needsPositive && x < 0) return std::nullopt;
  if (f.needsPositive && x == 0) return f.zeroText;
  const double v = f.compute(n, x);
  if (!(std::fabs(v) < kOverflowLimit)) return f.overflowText;
  return ValueTableNumber(v, 8);
}

}  // namespace kv
