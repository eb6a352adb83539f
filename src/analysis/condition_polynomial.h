// The polynomial of order 1 to 5 determined by as many conditions as it has coefficients: values, first
// or second derivatives at points, or fixed coefficients; and its equation text.
#pragma once

#include <QString>
#include <array>

#include "core/types.h"

namespace kv {

inline constexpr int kConditionRows = 6;

enum class ConditionType { Value, FirstDerivative, SecondDerivative, Coefficient };

struct ConditionPolynomial {
  bool singular = true;
  // a, b, c, … : a belongs to x^order, the next ones to the falling powers; 0 beyond order + 1.
  std::array<Extended, kConditionRows> coefficients{};
  // Bounds of their errors (to first order), from the roundings of the typed numbers on; a coefficient
  // within its error of 0 is 0.
  std::array<Extended, kConditionRows> errors{};
};

// Solves the order + 1 equations of rows 1 … order + 1 (x the position, y the value of each row; a
// coefficient row's x is the factor of its coefficient, 1 as the window sets it).
ConditionPolynomial BuildConditionPolynomial(int order, const std::array<ConditionType, kConditionRows>& types,
                                             const std::array<double, kConditionRows>& x,
                                             const std::array<double, kConditionRows>& y);

// "a(3.0)": the coefficient that a coefficient condition of row `row` (1 … 6) fixes at this order.
QString CoefficientLabelText(int order, int row);

// A coefficient's text: FormatResultNumber(true, c) of c rounded to the digits `error` leaves certain, a
// small one with its significant digits (1.27E-7); where not even its first digit is certain, the
// five-decimal text alone.
QString ConditionCoefficientText(Extended c, Extended error);

// The terms from x^order down, ConditionCoefficientText with zero terms kept: 1*X^2+0*X-4.
QString ConditionEquationText(int order, const std::array<Extended, kConditionRows>& coefficients,
                              const std::array<Extended, kConditionRows>& errors = {});

}  // namespace kv
