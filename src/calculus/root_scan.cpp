#include "calculus/root_scan.h"

#include <cmath>

#include "core/formula.h"

namespace kv {

namespace {

Extended EvaluateEnd(const RootFunction& f, Extended x, bool& undefined) {
  FormulaError = false;
  const Extended y = f(x);
  undefined = FormulaError || !std::isfinite(y);
  return y;
}

}  // namespace

bool ScanRoots(const RootFunction& f, Extended from, Extended to, Extended step, const ScanVisit& visit,
               const ScanPoll& poll, Extended tol, int maxIterations) {
  if (!(step > 0) || !std::isfinite(from) || !std::isfinite(to) || to < from) return true;
  // A root converged onto a range end may lie a search tolerance outside it.
  const Extended slack = 10 * tol * (1 + std::fmax(std::fabs(from), std::fabs(to)));
  // The last interval is the one that starts at `to` or just before it; a hair of rounding in the
  // quotient must not lose the one that starts at `to` itself.
  const long long last = static_cast<long long>(std::floor((to - from) / step + 1e-9L));
  bool leftUndefined = false;
  Extended left = from - step;
  Extended fLeft = EvaluateEnd(f, left, leftUndefined);
  bool beforeDefined = false;  // the end before `left`
  Extended before = 0, fBefore = 0;
  for (long long i = -1; i <= last; ++i) {
    if (poll && poll()) return false;
    const Extended right = from + Extended(i + 1) * step;
    bool rightUndefined = false;
    const Extended fRight = EvaluateEnd(f, right, rightUndefined);
    RootSearchResult r =
        FindRootBrentFromEnds(f, left, fLeft, leftUndefined, right, fRight, rightUndefined, tol, maxIterations);
    // A pole or gap right on an interval end: the search spans the two intervals around it.
    if (r.status == kRootNoBracket && leftUndefined && !rightUndefined && beforeDefined)
      r = FindRootBrentFromEnds(f, before, fBefore, false, right, fRight, false, tol, maxIterations);
    if (r.status == kRootFound && r.iterations >= 1 && r.root >= from - slack && r.root <= to + slack && visit)
      visit(r.root, r.fRoot);
    before = left;
    fBefore = fLeft;
    beforeDefined = !leftUndefined;
    left = right;
    fLeft = fRight;
    leftUndefined = rightUndefined;
  }
  return true;
}

}  // namespace kv
