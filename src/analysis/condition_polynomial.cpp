#include "analysis/condition_polynomial.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "core/number_text.h"
#include "core/significant_text.h"
#include "core/exact_rationals.h"

namespace kv {

ConditionPolynomial BuildConditionPolynomial(int order, const std::array<ConditionType, kConditionRows>& types,
                                             const std::array<double, kConditionRows>& x,
                                             const std::array<double, kConditionRows>& y) {
  ConditionPolynomial result;
  if (order < 1 || order > kConditionRows - 1) return result;
  const int n = order + 1;
  // The equations are solved exactly on the typed decimals: points far from 0 or close together, and
  // conditions of very different sizes (a coefficient beside values of 1E15), are neither taken for
  // singular nor lose the digits in which they differ; a system is singular only when it is.
  std::array<std::array<mpq_class, kConditionRows + 1>, kConditionRows> a;
  for (int k = 0; k < n; ++k)
    if (!std::isfinite(x[std::size_t(k)]) || !std::isfinite(y[std::size_t(k)])) return result;
  for (int k = 0; k < n; ++k) {
    const mpq_class xk = RationalOfDouble(x[std::size_t(k)]);
    a[std::size_t(k)][std::size_t(n)] = RationalOfDouble(y[std::size_t(k)]);
    for (int column = 0; column < n; ++column) {
      const int power = n - 1 - column;  // of the unknown in this column
      mpq_class entry = 0;
      const auto powerOf = [&xk](int p) {
        mpq_class r = 1;
        for (int i = 0; i < p; ++i) r *= xk;
        return r;
      };
      switch (types[std::size_t(k)]) {
        case ConditionType::Value:
          entry = powerOf(power);
          break;
        case ConditionType::FirstDerivative:
          if (power >= 1) entry = power * powerOf(power - 1);
          break;
        case ConditionType::SecondDerivative:
          if (power >= 2) entry = power * (power - 1) * powerOf(power - 2);
          break;
        case ConditionType::Coefficient:
          // The factor of the coefficient this row fixes (1 as the window sets it).
          if (column == k) entry = xk;
          break;
      }
      a[std::size_t(k)][std::size_t(column)] = entry;
    }
  }
  for (int k = 0; k < n; ++k) {
    int pivotRow = k;
    while (pivotRow < n && sgn(a[std::size_t(pivotRow)][std::size_t(k)]) == 0) ++pivotRow;
    if (pivotRow == n) return result;
    std::swap(a[std::size_t(pivotRow)], a[std::size_t(k)]);
    for (int i = 0; i < n; ++i) {
      if (i == k || sgn(a[std::size_t(i)][std::size_t(k)]) == 0) continue;
      const mpq_class m = a[std::size_t(i)][std::size_t(k)] / a[std::size_t(k)][std::size_t(k)];
      for (int j = k; j <= n; ++j) a[std::size_t(i)][std::size_t(j)] -= m * a[std::size_t(k)][std::size_t(j)];
    }
  }
  std::array<Extended, kConditionRows> coefficients{};
  for (int i = 0; i < n; ++i) {
    coefficients[std::size_t(i)] =
        ExtendedOfRational(a[std::size_t(i)][std::size_t(n)] / a[std::size_t(i)][std::size_t(i)]);
    if (!std::isfinite(coefficients[std::size_t(i)])) return result;
  }
  result.singular = false;
  result.coefficients = coefficients;
  // Exact but for the one rounding of each coefficient to an extended number.
  for (int i = 0; i < n; ++i) result.errors[std::size_t(i)] = std::fabs(coefficients[std::size_t(i)]) * LDBL_EPSILON;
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
