#include "analysis/condition_polynomial.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/numerics/linear_system.h"
#include "core/number_text.h"
#include "core/significant_text.h"

namespace kv {

namespace {

constexpr double kUnit = 0x1p-53;  // half a unit in the last place of a double, relative

// The error of a typed number as read: none for a multiple of 1/8 (a decimal with three decimals is
// exact then), else half a unit in its last place.
double ReadingError(double v) {
  const double eighths = std::ldexp(v, 3);
  return eighths == std::trunc(eighths) ? 0 : kUnit * std::fabs(v);
}

// Bounds of the errors of the solution of a·s = b in t = (x - centre) / scale, to first order: the
// roundings of the typed x and y, of t and of the entries, and the elimination's own (a backward error
// of a few units in each entry), carried through the inverse of a: |δs| <= |a⁻¹| (|δb| + |δa| |s|).
LinearVector SolutionErrors(int n, const std::array<ConditionType, kConditionRows>& types,
                            const std::array<double, kConditionRows>& x, const std::array<double, kConditionRows>& y,
                            double centre, double scale, const LinearMatrix& a, const LinearVector& b,
                            const LinearVector& s) {
  LinearVector residual{};  // |δb| + |δa| |s| by row
  for (int k = 1; k <= n; ++k) {
    const ConditionType type = types[std::size_t(k - 1)];
    const double xk = x[std::size_t(k - 1)];
    const double t = (xk - centre) / scale;
    const double tError = ReadingError(xk) / scale + 2 * kUnit * std::fabs(t);
    // The typed value's reading, and its product with the scale of a slope condition.
    const double yk = y[std::size_t(k - 1)];
    Extended row = (yk != 0 ? ReadingError(yk) * std::fabs(b[std::size_t(k)] / yk) : 0) +
                   2 * kUnit * std::fabs(b[std::size_t(k)]);
    for (int column = 1; column <= n; ++column) {
      const int p = n - column;
      const double entry = a[std::size_t(k)][std::size_t(column)];
      // The entry's slope in t: p t^(p-1), its derivatives' likewise.
      double slope = 0;
      const int lowest = type == ConditionType::Value ? 1 : type == ConditionType::FirstDerivative ? 2 : 3;
      if (type != ConditionType::Coefficient && p >= lowest) {
        double factor = 1;
        for (int m = 0; m < lowest; ++m) factor *= p - m;
        slope = factor * std::pow(std::fabs(t), p - lowest);
      }
      const double entryError = slope * tError + (2 * n + p + 4) * kUnit * std::fabs(entry);
      row += entryError * std::fabs(s[std::size_t(column)]);
    }
    residual[std::size_t(k)] = double(row);
  }
  LinearVector errors{};
  for (int column = 1; column <= n; ++column) {
    LinearVector unit{}, inverseColumn{};
    unit[std::size_t(column)] = 1;
    SolveLinearSystem(n, a, unit, inverseColumn);
    if (LinearSystemFailed) {
      errors.fill(__builtin_inf());
      return errors;
    }
    for (int i = 1; i <= n; ++i)
      errors[std::size_t(i)] += std::fabs(inverseColumn[std::size_t(i)]) * residual[std::size_t(column)];
  }
  // First order only: twice that, and the solution's own rounding.
  for (int i = 1; i <= n; ++i) errors[std::size_t(i)] = 2 * errors[std::size_t(i)] + kUnit * std::fabs(s[std::size_t(i)]);
  return errors;
}

}  // namespace

ConditionPolynomial BuildConditionPolynomial(int order, const std::array<ConditionType, kConditionRows>& types,
                                             const std::array<double, kConditionRows>& x,
                                             const std::array<double, kConditionRows>& y) {
  ConditionPolynomial result;
  if (order < 1 || order > kConditionRows - 1) return result;
  const int n = order + 1;
  // The equations are set up in t = (x - centre) / scale, which keeps the powers of points far from 0 of
  // one size (1000, 1001 and 1002 gave a matrix the elimination took for singular); a row that fixes a
  // coefficient of x needs x's own powers, so there only the scale applies.
  bool fixesCoefficient = false;
  double low = 0, high = 0;
  bool any = false;
  for (int k = 0; k < n; ++k) {
    if (types[std::size_t(k)] == ConditionType::Coefficient) {
      fixesCoefficient = true;
      continue;
    }
    const double xk = x[std::size_t(k)];
    low = any ? std::min(low, xk) : xk;
    high = any ? std::max(high, xk) : xk;
    any = true;
  }
  const double centre = fixesCoefficient || !any ? 0 : (low + high) / 2;
  double scale = fixesCoefficient ? std::max(std::fabs(low), std::fabs(high)) : (high - low) / 2;
  if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
  LinearMatrix a{};
  LinearVector b{}, solution{};
  for (int k = 1; k <= n; ++k) {
    const double xk = x[std::size_t(k - 1)];
    const double t = (xk - centre) / scale;
    b[std::size_t(k)] = y[std::size_t(k - 1)];
    // d/dx = (1/scale) d/dt: a slope condition in t is the typed slope times the scale.
    if (types[std::size_t(k - 1)] == ConditionType::FirstDerivative) b[std::size_t(k)] *= scale;
    if (types[std::size_t(k - 1)] == ConditionType::SecondDerivative) b[std::size_t(k)] *= scale * scale;
    for (int column = 1; column <= n; ++column) {
      const int power = n - column;  // of the unknown in this column
      double entry = 0;
      switch (types[std::size_t(k - 1)]) {
        case ConditionType::Value:
          entry = std::pow(t, power);
          break;
        case ConditionType::FirstDerivative:
          entry = power >= 1 ? power * std::pow(t, power - 1) : 0;
          break;
        case ConditionType::SecondDerivative:
          entry = power >= 2 ? power * (power - 1) * std::pow(t, power - 2) : 0;
          break;
        case ConditionType::Coefficient:
          // The coefficient of x^power is that of t^power over scale^power (the centre is 0 here).
          entry = column == k ? xk / std::pow(scale, power) : 0;
          break;
      }
      a[std::size_t(k)][std::size_t(column)] = entry;
    }
  }
  SolveLinearSystem(n, a, b, solution);
  if (LinearSystemFailed) return result;
  for (int i = 1; i <= n; ++i)
    if (!std::isfinite(solution[std::size_t(i)])) return result;
  const LinearVector solutionErrors = SolutionErrors(n, types, x, y, centre, scale, a, b, solution);
  // Back to the powers of x: ((x - c) / s)^j = s^-j · Σ C(j, i) x^i (-c)^(j - i).
  std::array<Extended, kConditionRows> byPower{}, errors{};  // index = power of x
  for (int j = 0; j < n; ++j) {
    const Extended power = std::pow(Extended(scale), j);
    const Extended bj = solution[std::size_t(n - j)] / power;
    const Extended bjError = solutionErrors[std::size_t(n - j)] / power;
    Extended binomial = 1;
    for (int i = 0; i <= j; ++i) {
      if (i > 0) binomial = binomial * (j - i + 1) / i;
      const Extended factor = binomial * std::pow(-Extended(centre), j - i);
      const Extended term = bj * factor;
      byPower[std::size_t(i)] += term;
      // The sum's own rounding in extended precision, beside the solution's error carried over.
      errors[std::size_t(i)] += bjError * std::fabs(factor) + std::fabs(term) * (16 * LDBL_EPSILON);
    }
  }
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(byPower[std::size_t(i)]) || !std::isfinite(errors[std::size_t(i)])) return result;
  result.singular = false;
  for (int i = 0; i < n; ++i) {
    // A coefficient within its error of 0 is what rounding left of one that cancelled: with it, a
    // triple zero at 0 of 3X^4 - 4X^3 split into one at -2.4E-6 and two complex ones.
    const Extended c = byPower[std::size_t(n - 1 - i)], error = errors[std::size_t(n - 1 - i)];
    result.coefficients[std::size_t(i)] = std::fabs(c) <= error ? 0 : c;
    result.errors[std::size_t(i)] = error;
  }
  return result;
}

QString CoefficientLabelText(int order, int row) {
  return QStringLiteral("a(") + FixedText(Extended(order - (row - 1)), 1, 12) + QStringLiteral(")");
}

QString ConditionCoefficientText(Extended c, Extended error) {
  const int certain = CertainDigits(c, error, 15);
  if (certain == 0 || !std::isfinite(c)) return FormatResultNumber(true, c);
  return ResultSignificantText(ExtendedFromText(ShortText(c, certain)).value_or(c));
}

QString ConditionEquationText(int order, const std::array<Extended, kConditionRows>& coefficients,
                              const std::array<Extended, kConditionRows>& errors) {
  QString text;
  for (int i = 0; i <= order && i < kConditionRows; ++i) {
    const Extended c = coefficients[std::size_t(i)];
    const int power = order - i;
    // The sign follows the number's text: a tiny negative value written "0" still gets its "+".
    const QString number = ConditionCoefficientText(c, errors[std::size_t(i)]);
    if (i > 0 && !number.startsWith(u'-')) text += u'+';
    text += number;
    if (power >= 2)
      text += QStringLiteral("*X^%1").arg(power);
    else if (power == 1)
      text += QStringLiteral("*X");
  }
  return text;
}

}  // namespace kv
