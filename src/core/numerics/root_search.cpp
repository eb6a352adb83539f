#include "core/numerics/root_search.h"

#include <algorithm>
#include <cmath>

#include "core/formula/formula.h"

namespace kv {

namespace {

bool SameStrictSign(Extended u, Extended v) { return (u > 0 && v > 0) || (u < 0 && v < 0); }

Extended Evaluate(const RootFunction& f, Extended x, bool& undefined) {
  FormulaError = false;
  const Extended y = f(x);
  undefined = FormulaError;
  return y;
}

}  // namespace

RootSearchResult FindRootBrent(const RootFunction& f, Extended x1, Extended x2, Extended tol, int maxIterations,
                               const RootEstimateListener& onEstimate, const RootSearchOptions& options) {
  bool undefined1 = false, undefined2 = false;
  const Extended f1 = Evaluate(f, x1, undefined1);
  const Extended f2 = Evaluate(f, x2, undefined2);
  return FindRootBrentFromEnds(f, x1, f1, undefined1, x2, f2, undefined2, tol, maxIterations, onEstimate, options);
}

RootSearchResult FindRootBrentFromEnds(const RootFunction& f, Extended x1, Extended f1, bool undefined1, Extended x2,
                                       Extended f2, bool undefined2, Extended tol, int maxIterations,
                                       const RootEstimateListener& onEstimate, const RootSearchOptions& options) {
  RootSearchResult result;
  result.status = kRootFound;
  Extended a = x1, fa = f1, b = x2, fb = f2;
  if (SameStrictSign(fa, fb) || undefined1 || undefined2 || !std::isfinite(fa) || !std::isfinite(fb)) {
    result.status = kRootNoBracket;
    return result;
  }
  Extended c = b, fc = fb, d = 0, e = 0;
  for (;;) {
    if (SameStrictSign(fb, fc)) {
      c = a;
      fc = fa;
      d = b - a;
      e = d;
    }
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b;
      b = c;
      c = a;
      fa = fb;
      fb = fc;
      fc = fa;
    }
    const Extended tol1 = 2e-11L * std::fabs(b) + tol / 2;
    const Extended xm = (c - b) / 2;
    // fa belongs to the previous estimate here, not to b.
    const Extended small = options.convergeOnBestValue ? fb : fa;
    if (std::fabs(xm) <= tol1 || std::fabs(small) < options.valueStop || small == 0) {
      result.root = b;
      if (options.evaluateRoot) result.fRoot = f(b);
      return result;
    }
    if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
      const Extended s = fb / fa;
      Extended p, q;
      if (std::fabs(a - c) < 1e-20L) {
        p = 2 * xm * s;
        q = 1 - s;
      } else {
        q = fa / fc;
        const Extended r = fb / fc;
        p = s * (2 * xm * q * (q - r) - (b - a) * (r - 1));
        q = (q - 1) * (r - 1) * (s - 1);
      }
      if (p > 1e-20L) q = -q;
      p = std::fabs(p);
      if (2 * p < std::min(3 * xm * q - std::fabs(tol1 * q), std::fabs(e * q))) {
        e = d;
        d = p / q;
      } else {
        d = xm;
        e = d;
      }
    } else {
      d = xm;
      e = d;
    }
    if (!std::isfinite(d) || !std::isfinite(e)) {
      result.status = kRootArithmeticFault;
      return result;
    }
    a = b;
    fa = fb;
    if (std::fabs(d) > tol1) b += d;
    else b += xm > 0 ? tol1 : -tol1;
    fb = f(b);
    ++result.iterations;
    if (!std::isfinite(b) || !std::isfinite(fb)) {
      result.status = kRootArithmeticFault;
      return result;
    }
    if (onEstimate && !onEstimate(b, fb)) {
      result.status = kRootStopped;
      return result;
    }
    if (result.iterations >= maxIterations) {
      result.status = kRootIterationLimit;
      return result;
    }
  }
}

}  // namespace kv
