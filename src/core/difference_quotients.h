// Derivatives of a function of x from difference quotients, extrapolated towards step 0 (Ridders'
// method) with an estimate of the error, for results that are shown to a fixed number of decimals.
#pragma once

#include <functional>

#include "core/types.h"

namespace kv {

// The function; it reports a point where it is undefined through FormulaError.
using DifferencedFunction = std::function<Extended(Extended x)>;

struct DerivativeEstimate {
  bool defined = false;  // false: f is undefined at x, or beside it on both sides
  Extended value = 0;
  Extended error = 0;  // the estimated absolute error of value
};

// f'(x) (order 1) or f''(x) (order 2). Centred quotients from the step 0.05·|x| (|x| taken between 0.01
// and 1) down by 1.4 a
// level, each level extrapolated with the ones before; the estimate with the smallest error wins, and
// the search ends once the error grows again. Where f is undefined on one side, the first derivative
// takes one-sided quotients of the other.
DerivativeEstimate EstimateDerivative(const DifferencedFunction& f, int order, Extended x);

// The same from one side only: side +1 towards larger x, -1 towards smaller x.
DerivativeEstimate EstimateOneSidedDerivative(const DifferencedFunction& f, int order, Extended x, int side);

}  // namespace kv
