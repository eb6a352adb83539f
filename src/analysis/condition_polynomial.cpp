#include "analysis/condition_polynomial.h"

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
  LinearMatrix a{};
  LinearVector b{}, solution{};
  for (int k = 1; k <= n; ++k) {
    const double xk = x[std::size_t(k - 1)];
    b[std::size_t(k)] = y[std::size_t(k - 1)];
    for (int column = 1; column <= n; ++column) {
      const int power = n - column;  // of the unknown in this column
      double entry = 0;
      switch (types[std::size_t(k - 1)]) {
        case ConditionType::Value:
          entry = std::pow(xk, power);
          break;
        case ConditionType::FirstDerivative:
          entry = power >= 1 ? power * std::pow(xk, power - 1) : 0;
          break;
        case ConditionType::SecondDerivative:
          entry = power >= 2 ? power * (power - 1) * std::pow(xk, power - 2) : 0;
          break;
        case ConditionType::Coefficient:
          entry = column == k ? xk : 0;
          break;
      }
      a[std::size_t(k)][std::size_t(column)] = entry;
    }
  }
  SolveLinearSystem(n, a, b, solution);
  if (LinearSystemFailed) return result;
  for (int i = 1; i <= n; ++i)
    if (!std::isfinite(solution[std::size_t(i)])) return result;
  result.singular = false;
  for (int i = 0; i < n; ++i) result.coefficients[std::size_t(i)] = solution[std::size_t(i + 1)];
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
