// Derivatives of a function of x from difference quotients, extrapolated towards step 0 (Ridders'
// method) with an estimate of the error, for results that are shown to a fixed number of decimals.
#pragma once

#include <functional>

#include <QString>

#include "core/types.h"

namespace kv {

// The function; it reports a point where it is undefined through FormulaError.
using DifferencedFunction = std::function<Extended(Extended x)>;

// The rounding noise of f's values near x (the scatter of f about a smooth curve, as a standard deviation),
// from the sixth differences of ten values a ten-millionth of |x| apart (four incommensurate steps) and
// ten times as far (two); 0 where f is undefined beside x. A function that cancels digits ((1-COS(X))/X^2
// near 0) carries far more noise than its last digit.
Extended RoundingNoise(const DifferencedFunction& f, Extended x);

struct DerivativeEstimate {
  bool defined = false;  // false: f is undefined at x, or beside it on both sides
  Extended value = 0;
  Extended error = 0;  // the estimated absolute error of value
  bool noiseLimited = false;  // the error is that which the noise of f's values gives the quotients
};

// A bound of the error of f's value at x (0 where unknown), beside the noise RoundingNoise sees: an error
// that drifts smoothly with x (a cancellation through a library function's own error) shows no scatter.
using ValueErrorBound = std::function<Extended(Extended x)>;

// The bound of a formula of x (K = 0, BracketCountValid cleared, the caller's angle mode): FormulaErrorBound
// of EvaluateFormula's value; 0 where the formula is undefined or its error has no bound. FormulaError stays.
ValueErrorBound FormulaValueErrorBound(const QString& formula);

// f'(x) (order 1) or f''(x) (order 2). Centred quotients from the step 0.05·|x| (|x| taken between 0.01
// and 1) down by 1.4 a
// level, each level extrapolated with the ones before; the estimate with the smallest error wins, and
// the search ends once the error grows again. Where f is undefined on one side, the first derivative
// takes one-sided quotients of the other.
DerivativeEstimate EstimateDerivative(const DifferencedFunction& f, int order, Extended x);

// The same from one side only: side +1 towards larger x, -1 towards smaller x.
DerivativeEstimate EstimateOneSidedDerivative(const DifferencedFunction& f, int order, Extended x, int side);

// What the first derivative at x is, for the windows that show a slope or a tangent.
enum class SlopeKind {
  Undefined,  // f is undefined at x
  Defined,    // the quotients settle on one slope from both sides
  Kink,       // f is defined, yet the slopes from the two sides differ, or do not settle (a kink, a cusp, a jump)
  Vertical,   // f is continuous at x and its quotients grow without bound with one sign: a vertical tangent
  Uncertain,  // the quotients lie within what the error of f's values can make of them: no slope can be told
};

struct SlopeEstimate {
  SlopeKind kind = SlopeKind::Undefined;
  Extended y = 0;            // f(x) where defined
  DerivativeEstimate slope;  // Defined: the derivative
  // The one-sided derivatives (left: towards smaller x); defined only where they settle.
  DerivativeEstimate left, right;
  int rising = 0;  // Vertical: +1 where f grows through x, -1 where it falls
};

// A slope is settled when its error estimate stays below a thousandth of it (of 1 for small slopes).
bool SlopeSettled(const DerivativeEstimate& d);

// The first derivative at x with the one-sided derivatives checked against it: a centred quotient alone
// takes the mean of the two one-sided slopes at a kink.
// `bound` (optional) widens the noise of f's values to its error bound near x.
SlopeEstimate EstimateSlope(const DifferencedFunction& f, Extended x, const ValueErrorBound& bound = {});

// f'(x) or f''(x) where the centred quotients settle and the one-sided ones that settle agree with them,
// from first steps 1, 1e-3 or 1e-6 times as long (a point close beside a kink); not defined otherwise.
DerivativeEstimate EstimateCheckedDerivative(const DifferencedFunction& f, int order, Extended x,
                                             const ValueErrorBound& bound = {});

}  // namespace kv
