// The roots of a·x⁴ + b·x³ + c·x² + d·x + e = 0 for degree 2, 3 or 4: the quadratic formula, a cubic
// root by bisection with the deflated quadratic, and Ferrari's method with its resolvent cubic for the
// quartic; the result lines of the equations window and the polynomial's text.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <complex>
#include <vector>

#include "core/types.h"

namespace kv {

// Monic x² + p·x + q: two real roots (first + then −, imag 0), a double root, or the pair
// re ± j·imag (imag > 0).
struct QuadraticRoots {
  Extended root1 = 0, root2 = 0, imag = 0;
};
QuadraticRoots SolveQuadratic(Extended p, Extended q);

// One real root of the monic cubic x³ + c2·x² + c1·x + c0 by bisection over [0, M + 1] (c0 < 0) or
// [−M − 1, 0] (c0 > 0), M the largest of |c0|, |c1|, |c2| and |bound|; 0 when c0 is 0. The bisection
// runs until the midpoint equals an end or its value is 0.
Extended CubicBisectionRoot(Extended c2, Extended c1, Extended c0, Extended bound);

// A monic cubic: the bisection root, then the roots of the deflated quadratic.
struct CubicRoots {
  Extended real = 0;
  QuadraticRoots rest;
};
CubicRoots SolveCubic(Extended c2, Extended c1, Extended c0, Extended bound);

// A monic quartic x⁴ + B·x³ + C·x² + D·x + E: the pair of the factor y² − 2m·y + … (first12) and of
// y² + 2m·y + … (second34), both shifted back by −B/4.
struct QuarticRoots {
  QuadraticRoots first12, second34;
};
QuarticRoots SolveQuartic(Extended B, Extended C, Extended D, Extended E);

// The solution of the equation with coefficients {a, b, c, d, e} as the window lists it: the roots of the
// typed decimals' square-free factors (exact multiplicities, the real ones counted by Sturm's sequence,
// the others refined by Aberth's iteration), in the order of the formulas above.
struct PolynomialSolution {
  int degree = 0;      // 2, 3 or 4; 0 when a, b and c are all 0 (no equation of 2nd degree or more)
  QStringList lines;   // "X1 := 4.42467 + j 3.51932", "X3 := -0.54249", ...
  QStringList realRootValues;   // each real root in general format, in line order
  QStringList realRootNumbers;  // the line number ("1" … "4") of each
  std::vector<std::complex<Extended>> roots;  // every root, in line order
};
PolynomialSolution SolveEquation(const std::array<double, 5>& coefficients);

// The polynomial of the five coefficient texts (X^4 first, the constant last): each text trimmed and cut
// by TrimDecimals, written with its power when its number is not 0, "+" before the positive ones of X^3
// to the constant, and a leading "+" removed. A text that is no number counts as 0.
QString PolynomialText(const std::array<QString, 5>& texts);

}  // namespace kv
