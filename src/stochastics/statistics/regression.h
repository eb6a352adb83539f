// Least-squares fits of six function types to measured pairs, by a straight line through the pairs
// transformed by the type; the texts and values of the fitted function.
#pragma once

#include <QString>
#include <optional>
#include <span>

namespace kv {

// The types in the order of the regression window's list.
enum RegressionType : int {
  kLinearRegression = 0,        // y = M x + N
  kLogarithmicRegression,       // y = M ln x + N
  kGeometricRegression,         // y = N x^M
  kReciprocalRegression,        // y = M / x + N
  kExponentialRegression,       // y = N M^x
  kTrigonometricRegression,     // y = M sin x + N (radians)
  kRegressionTypeCount
};

struct RegressionFit {
  int failure = 0;  // 0, or the message: 56 counts, 88 ... 91 a value outside the type's domain, 92 degenerate
  double m = 0, n = 0;
  std::optional<double> r;  // Pearson's r of the transformed pairs; none when the transformed y are constant
};

// The fit of `type` to the pairs (x[i], y[i]); failure 92 also when the factor N of the geometric or
// exponential type (or the exponential's base M) lies beyond the range of a double.
RegressionFit FitRegression(int type, std::span<const double> x, std::span<const double> y);

// The fitted function without "Y = ", its numbers in fixed notation with `decimals` decimals: "M*X+N",
// "M*LN(X)+N", "N*X^(M)", "M/X+N", "N*M^X", "M*SIN(X)+N"; an added term that shows as zero is left out,
// a negative one brings its own sign; a factor (M, or N of the geometric and exponential types) that is
// not 0 but shows as 0 is written with `decimals` significant digits in exponent form (1.5E-7).
QString RegressionFunctionText(int type, double m, double n, int decimals);

// The fitted function at x; none where it has no value.
std::optional<double> RegressionValue(int type, double m, double n, double x);

// The title of a type, "Linear regression" ... "Trigonometrical regression".
QString RegressionTitle(int type);

}  // namespace kv
