#include "analysis/condition_polynomial.h"

#include <algorithm>
#include <cmath>

#include "core/numerics/linear_system.h"
#include "core/number_text.h"

namespace kv {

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
  // Back to the powers of x: ((x - c) / s)^j = s^-j · Σ C(j, i) x^i (-c)^(j - i).
  std::array<Extended, kConditionRows> byPower{};  // index = power of x
  for (int j = 0; j < n; ++j) {
    const Extended bj = solution[std::size_t(n - j)] / std::pow(Extended(scale), j);
    Extended binomial = 1;
    for (int i = 0; i <= j; ++i) {
      if (i > 0) binomial = binomial * (j - i + 1) / i;
      byPower[std::size_t(i)] += bj * binomial * std::pow(-Extended(centre), j - i);
    }
  }
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(byPower[std::size_t(i)])) return result;
  result.singular = false;
  for (int i = 0; i < n; ++i) result.coefficients[std::size_t(i)] = byPower[std::size_t(n - 1 - i)];
  return result;
}

QString CoefficientLabelText(int order, int row) {
  return QStringLiteral("a(") + FixedText(Extended(order - (row - 1)), 1, 12) + QStringLiteral(")");
}

QString ConditionEquationText(int order, const std::array<Extended, kConditionRows>& coefficients) {
  QString text;
  for (int i = 0; i <= order && i < kConditionRows; ++i) {
    const Extended c = coefficients[std::size_t(i)];
    const int power = order - i;
    // The sign follows the number's text: a tiny negative value written "0" still gets its "+".
    const QString number = FormatResultNumber(true, c);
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
