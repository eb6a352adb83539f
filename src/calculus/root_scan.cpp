#include "calculus/root_scan.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <cmath>
#include <vector>

#include "core/formula.h"

namespace kv {

namespace {

Extended EvaluateEnd(const RootFunction& f, Extended x, bool& undefined) {
  FormulaError = false;
  const Extended y = f(x);
  undefined = FormulaError || !std::isfinite(y);
  return y;
}

bool SameStrictScanSign(Extended u, Extended v) { return (u > 0 && v > 0) || (u < 0 && v < 0); }

// Three neighbouring scan points of one strict sign whose middle one has the least |f|.
struct TouchCandidate {
  Extended before, fBefore, middle, fMiddle, after, fAfter;
};
using TouchHook = std::function<void(const TouchCandidate&)>;

bool ScanCore(const RootFunction& f, Extended from, Extended to, Extended step, const ScanVisit& visit,
              const TouchHook& touch, const ScanPoll& poll, Extended tol, int maxIterations) {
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
    if (touch && beforeDefined && !leftUndefined && !rightUndefined && SameStrictScanSign(fBefore, fLeft) &&
        SameStrictScanSign(fLeft, fRight) && std::fabs(fLeft) <= std::fabs(fBefore) && std::fabs(fLeft) < std::fabs(fRight))
      touch({before, fBefore, left, fLeft, right, fRight});
    before = left;
    fBefore = fLeft;
    beforeDefined = !leftUndefined;
    left = right;
    fLeft = fRight;
    leftUndefined = rightUndefined;
  }
  return true;
}

// f times the sign s, with undefined points as +infinity (never a minimum).
Extended SignedScanValue(const RootFunction& f, Extended x, Extended s) {
  bool undefined = false;
  const Extended y = EvaluateEnd(f, x, undefined);
  return undefined ? std::numeric_limits<Extended>::infinity() : s * y;
}

}  // namespace

bool ScanRoots(const RootFunction& f, Extended from, Extended to, Extended step, const ScanVisit& visit,
               const ScanPoll& poll, Extended tol, int maxIterations) {
  return ScanCore(f, from, to, step, visit, {}, poll, tol, maxIterations);
}

namespace {

// max(|f(r - d)|, |f(r + d)|) for d from `largest` down by `factor` to `smallest` (three values at
// least); empty when f is undefined on both sides at some d; +infinity where f overflows.
std::vector<Extended> ValuesBeside(const RootFunction& f, Extended r, Extended largest, Extended smallest,
                                   Extended factor) {
  std::vector<Extended> v;
  for (Extended d = largest; (d >= smallest || v.size() < 3) && v.size() < 40; d /= factor) {
    Extended most = -1;
    for (const Extended x : {r - d, r + d}) {
      FormulaError = false;
      const Extended y = f(x);
      if (FormulaError) continue;
      most = std::max(most, std::isfinite(y) ? std::fabs(y) : std::numeric_limits<Extended>::infinity());
    }
    FormulaError = false;
    if (most < 0) return {};
    v.push_back(most);
    if (!std::isfinite(most)) break;
  }
  return v;
}

// Growth that does not die down from sample to sample: each increment at least `keep` of the one
// before (a smooth |f| levels off, its increments falling by the factor of the distances or more).
bool KeepsGrowing(const std::vector<Extended>& v, Extended keep) {
  if (v.empty()) return false;
  if (!std::isfinite(v.back())) return true;
  const std::size_t k = v.size() - 1;
  const Extended last = v[k] - v[k - 1], previous = v[k - 1] - v[k - 2];
  return last > 0 && previous > 0 && last >= keep * previous && v[k] > 2 * v[0];
}

}  // namespace

NearbyBehaviour BehaviourBeside(const RootFunction& f, Extended r, Extended step) {
  const std::vector<Extended> v = ValuesBeside(f, r, step / 2, 1e-8L * std::max<Extended>(1, std::fabs(r)), 10);
  if (v.empty()) return NearbyBehaviour::Other;  // undefined on both sides
  // 1/x grows tenfold a decade, ln|x| by a constant.
  if (KeepsGrowing(v, 0.5L)) return NearbyBehaviour::GrowsWithoutBound;
  const std::size_t k = v.size() - 1;
  if (v[k] < v[k - 1] && v[k - 1] < v[k - 2] && v[k] <= v[0] / 10) return NearbyBehaviour::Vanishes;
  return NearbyBehaviour::Other;
}

bool PoleBeside(const RootFunction& f, Extended r, Extended step, Extended reach) {
  if (BehaviourBeside(f, r, step) == NearbyBehaviour::GrowsWithoutBound) return true;
  // Halving distances down to `reach`: |f| of a pole off r by less than that grows as if r were it.
  return KeepsGrowing(ValuesBeside(f, r, step / 2, reach, 2), 0.75L);
}

namespace {

// A point beside r, rounded to 0 … 12 decimals, where f is undefined: the place of a jump across a
// gap such as that of X/ABS(X) at 0, which the search only comes close to.
std::optional<Extended> UndefinedPointBeside(const RootFunction& f, Extended r) {
  const Extended near = 1e-8L * std::max<Extended>(1, std::fabs(r));
  Extended scale = 1;
  for (int decimals = 0; decimals <= 12; ++decimals, scale *= 10) {
    const Extended x = std::nearbyint(r * scale) / scale;
    if (!(std::fabs(x - r) <= near)) continue;
    FormulaError = false;
    const Extended y = f(x);
    const bool undefined = FormulaError || !std::isfinite(y);
    FormulaError = false;
    if (undefined) return x;
  }
  return std::nullopt;
}

}  // namespace

bool ScanZeros(const RootFunction& f, Extended from, Extended to, Extended step, const ZeroVisit& visit,
               const ScanPoll& poll) {
  const auto signChange = [&](Extended r, Extended fr) {
    const NearbyBehaviour b = BehaviourBeside(f, r, step);
    if (b != NearbyBehaviour::Other) {
      visit(r, fr, b == NearbyBehaviour::GrowsWithoutBound);
      return;
    }
    // A jump across a point where f is undefined counts as a pole, one where f is defined as nothing.
    if (const std::optional<Extended> gap = UndefinedPointBeside(f, r)) visit(*gap, 0, true);
  };
  const Extended slack = 10 * kScanTolerance * (1 + std::fmax(std::fabs(from), std::fabs(to)));
  const auto touch = [&](const TouchCandidate& c) {
    const Extended s = c.fMiddle > 0 ? 1 : -1;
    const Extended yb = s * c.fBefore, ym = s * c.fMiddle, ya = s * c.fAfter;
    const Extended beside = std::max(yb, ya);
    // The parabola through the three points: a minimum that stays well above 0 is no zero.
    const Extended a = (yb + ya - 2 * ym) / 2, b = (ya - yb) / 2;
    const Extended vertex = a > 0 ? ym - b * b / (4 * a) : ym;
    if (!(vertex <= ym / 2) && !(ym <= 1e-9L * beside)) return;
    // Golden section search for the minimum of s·f, which stops as soon as f changes its sign.
    constexpr Extended g = 0.381966011250105151795L;
    Extended lo = c.before, hi = c.after, x = c.middle, fx = ym;
    Extended w = x + g * (hi - x), fw = SignedScanValue(f, w, s);
    const Extended tolerance = 1e-11L * std::max<Extended>(1, std::fabs(c.middle));
    for (int i = 0; i < 200 && hi - lo > tolerance && fx > 0 && fw > 0; ++i) {
      if (fw < fx) {
        if (w > x) lo = x;
        else hi = x;
        x = w;
        fx = fw;
      } else {
        if (w > x) hi = w;
        else lo = w;
      }
      w = (x - lo > hi - x) ? x - g * (x - lo) : x + g * (hi - x);
      fw = SignedScanValue(f, w, s);
    }
    if (fw <= 0 && !(fx <= 0)) {
      x = w;
      fx = fw;
    }
    if (fx < 0) {
      // f dips through 0: two sign changes beside the point found.
      for (const auto& [l, fl, u, fu] : {std::array<Extended, 4>{c.before, c.fBefore, x, s * fx},
                                         std::array<Extended, 4>{x, s * fx, c.after, c.fAfter}}) {
        const RootSearchResult r = FindRootBrentFromEnds(f, l, fl, false, u, fu, false, kScanTolerance, kScanIterations);
        if (r.status == kRootFound && r.root >= from - slack && r.root <= to + slack) signChange(r.root, r.fRoot);
      }
      return;
    }
    if (fx <= 1e-9L * beside && x >= from - slack && x <= to + slack) visit(x, s * fx, false);
  };
  return ScanCore(f, from, to, step, signChange, touch, poll, kScanTolerance, kScanIterations);
}

}  // namespace kv
