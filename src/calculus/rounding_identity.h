// Whether a difference of two sides is nothing but the rounding of its terms over a whole range: an
// identity such as (X+1)^2-X^2-2*X-1, whose scan would list the sign changes of rounding noise as roots.
#pragma once

#include "calculus/root_scan.h"
#include "core/types.h"

namespace kv {

// True when g is defined at some points of the scan grid of [from, to] with the step, and at each defined
// point |g| stays within a few times the rounding noise of its values there (or g is exactly 0).
bool WithinRoundingEverywhere(const RootFunction& g, Extended from, Extended to, Extended step);

// Whether f changes its sign through r as a zero does whose place the rounding of f blurs: close to r
// |f| is no more than its rounding noise, while a scan step or a few away on both sides it stands far
// above the noise with opposite signs (SQRT(X^2+1)-X-0.000001 near 500000). A jump has no noise to
// blur it, an identity never rises above it.
bool ZeroBlurredByRounding(const RootFunction& f, Extended r, Extended step);

// The line a window shows in place of the roots of such an equation.
inline constexpr char kRoundingIdentityLine[] =
    "Both sides agree within their rounding for every x: the equation holds everywhere or cannot be decided";

}  // namespace kv
