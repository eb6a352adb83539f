// The computer algebra of kv-symbolic: a command's tree handed to giac and the result read back into
// a tree of the formula language.
#pragma once

#include "calculus/symbolic_text.h"

namespace kv {

struct SymbolicResult {
  SymbolicStatus status = SymbolicStatus::OutsideLanguage;
  SymbolicNode answer;  // with Ok
};

// The derivative (brought to one fraction, its constant denominator shared out over the terms), one
// primitive, or the Taylor polynomial of the command (NoDerivative where f has the lower derivatives at
// the point but not that of the degree asked, as X*ABS(X) at 0 from degree 2). A result the language cannot write (an
// unevaluated integral, erf, Si, a complex or undefined value) is OutsideLanguage, and so is a formula
// that has no value anywhere (a division by zero, LN(0), LN(-1-X^2)). A negative number to the
// reciprocal of an odd number is its real root, as in the language. giac's own exceptions reach the caller.
SymbolicResult ComputeSymbolic(const SymbolicCommand& command);

}  // namespace kv
