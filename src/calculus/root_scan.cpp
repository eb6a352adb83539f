#include "calculus/root_scan.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <cmath>
#include <vector>

#include "calculus/rounding_identity.h"
#include "core/formula/formula.h"

namespace kv {

namespace {

Extended EvaluateEnd(const RootFunction& f, Extended x, bool& undefined) {
  FormulaError = false;
  const Extended y = f(x);
  undefined = FormulaError || !std::isfinite(y);
  return y;
}

bool SameStrictScanSign(Extended u, Extended v) { return (u > 0 && v > 0) || (u < 0 && v < 0); }

struct ScanSample {
  Extended x = 0, y = 0;
  bool undefined = true;
  bool ReadsZero() const { return !undefined && y == 0; }
};

ScanSample SampleAt(const RootFunction& f, Extended x) {
  ScanSample s;
  s.x = x;
  s.y = EvaluateEnd(f, x, s.undefined);
  return s;
}

// Bisects between `inner`, where `holds` is true, and `outer`, where it is not, until the two lie as
// close as the arguments allow.
template <typename Predicate>
void BisectEdge(const RootFunction& f, ScanSample& inner, ScanSample& outer, const Predicate& holds) {
  for (int i = 0; i < 200; ++i) {
    const Extended m = inner.x + (outer.x - inner.x) / 2;
    if (m == inner.x || m == outer.x ||
        std::fabs(outer.x - inner.x) <= 1e-17L * std::max<Extended>(1, std::fabs(m)))
      break;
    const ScanSample s = SampleAt(f, m);
    (holds(s) ? inner : outer) = s;
  }
  FormulaError = false;
}

// The zero inside the plateau lowIn … highIn where f reads 0, with the points lowOut and highOut just
// outside it. About a zero of order n, f four and eight half widths e from the middle m lies far above
// its rounding and gives n. From n = 6 on, x - m signed times |f|^(1/n), a smooth function with a simple
// zero there, is interpolated through m ± 4e and m ± 8e, and the interpolation's zero taken: the middle
// is off where the factor beside the power differs on the two sides ((X-2)^15*(X+3)). Below that order,
// where f changes its sign across the plateau, f may round to 0 below thresholds that differ on its two
// sides (1 + v rounds to 1 for v from -eps/4 to eps/2, so the first values outside are -eps/2 and eps):
// the half widths are then in the ratio (|f(highOut)| / |f(lowOut)|)^(1/n).
Extended PlateauZero(const RootFunction& f, const ScanSample& lowOut, const ScanSample& lowIn,
                     const ScanSample& highIn, const ScanSample& highOut) {
  const Extended middle = lowIn.x + (highIn.x - lowIn.x) / 2;
  const Extended width = highIn.x - lowIn.x;
  if (lowOut.undefined || highOut.undefined || !(width > 0) || lowOut.y == 0 || highOut.y == 0) return middle;
  const Extended e = (highOut.x - lowOut.x) / 2;
  std::array<ScanSample, 4> p{SampleAt(f, middle - 8 * e), SampleAt(f, middle - 4 * e), SampleAt(f, middle + 4 * e),
                              SampleAt(f, middle + 8 * e)};
  FormulaError = false;
  for (std::size_t k = 0; k < p.size(); ++k) {
    if (p[k].undefined || !SameStrictScanSign(p[k].y, k < 2 ? lowOut.y : highOut.y)) return middle;
  }
  const Extended order = std::nearbyint((std::log2(p[0].y / p[1].y) + std::log2(p[3].y / p[2].y)) / 2);
  if (!(order >= 1) || !(order <= 60)) return middle;
  if (order >= 6) {
    std::array<Extended, 4> h{};
    for (std::size_t k = 0; k < p.size(); ++k) h[k] = (k < 2 ? -1 : 1) * std::pow(std::fabs(p[k].y), 1 / order);
    const auto cubic = [&](Extended x) {
      Extended sum = 0;
      for (std::size_t i = 0; i < p.size(); ++i) {
        Extended term = h[i];
        for (std::size_t j = 0; j < p.size(); ++j)
          if (j != i) term *= (x - p[j].x) / (p[i].x - p[j].x);
        sum += term;
      }
      return sum;
    };
    Extended lo = p[1].x, hi = p[2].x;
    for (int i = 0; i < 200 && lo < hi; ++i) {
      const Extended m = lo + (hi - lo) / 2;
      if (m == lo || m == hi) break;
      (cubic(m) < 0 ? lo : hi) = m;
    }
    const Extended zero = lo + (hi - lo) / 2;
    return zero >= lowIn.x && zero <= highIn.x ? zero : middle;
  }
  if (SameStrictScanSign(lowOut.y, highOut.y)) return middle;
  const Extended ratio = std::pow(std::fabs(highOut.y / lowOut.y), 1 / order);  // high half over low half
  return lowIn.x + width / (1 + ratio);
}

// Where f changes its sign between a (one strict sign) and b (the other), with Brent's estimate r in
// between: the middle of the points that have neither sign (a plateau where f reads 0 about a zero of
// higher order), or the sign change itself. Brent's search stops on the first value below 1e-20,
// which lies up to 1e-20^(1/n) beside a zero of order n; a value that does not settle that is kept.
Extended SettleSignChange(const RootFunction& f, Extended a, Extended fa, Extended b, Extended fb, Extended r) {
  FormulaError = false;
  const Extended fr = f(r);
  const bool undefined = FormulaError || !std::isfinite(fr);
  FormulaError = false;
  if (undefined || std::fabs(fr) > 1e-18L) return r;
  const auto signOfA = [fa](const ScanSample& s) { return !s.undefined && SameStrictScanSign(s.y, fa); };
  const auto signOfB = [fb](const ScanSample& s) { return !s.undefined && SameStrictScanSign(s.y, fb); };
  const ScanSample middle{r, fr, false};
  ScanSample lo{a, fa, false}, hi = middle;
  if (signOfA(middle)) {
    lo = middle;
    hi = {b, fb, false};
  }
  BisectEdge(f, lo, hi, signOfA);  // lo: the last point of a's sign
  ScanSample up{b, fb, false}, down = middle;
  if (signOfB(middle)) {
    up = middle;
    down = {a, fa, false};
  }
  BisectEdge(f, up, down, signOfB);  // up: the first point of b's sign
  // Where f touches 0 beside the sign change (a zero of even order), the two edges belong to
  // different places: the sign change is the one that goes straight from a's sign to b's.
  if (signOfB(hi)) return lo.x + (hi.x - lo.x) / 2;
  if (signOfA(down)) return down.x + (up.x - down.x) / 2;
  if (!(hi.x <= down.x)) return lo.x + (up.x - lo.x) / 2;
  const ScanSample between = SampleAt(f, hi.x + (down.x - hi.x) / 2);
  FormulaError = false;
  if (between.ReadsZero()) return PlateauZero(f, lo, hi, down, up);
  if (!signOfA(between)) return r;
  // A plateau where f touches 0 lies before the one it crosses 0 in: the edge of the latter.
  ScanSample inner = down, outer = between;
  BisectEdge(f, inner, outer, [](const ScanSample& p) { return p.ReadsZero(); });
  return PlateauZero(f, outer, inner, down, up);
}

// A zero plateau holds at most this many scan points; a wider one (f reads 0 over a stretch) is no
// single zero, unless RoundedZeroPlateau finds it the rounding about one.
constexpr long long kMostPlateauPoints = 3;

// Whether the plateau lowIn … highIn where f reads 0 is the rounding about a zero of some order n
// ((X-2)^11 rounds to 0 over 0.04): outside it on one side, f grows as d^n (n read from f four and eight
// times as far from the middle as the edge), and at the edge it is that power's value four times
// closer, near the rounding. f that reads 0 over a stretch of its own rises from 0 at the edge instead.
bool RoundedZeroPlateau(const RootFunction& f, const ScanSample& lowOut, const ScanSample& lowIn,
                        const ScanSample& highIn, const ScanSample& highOut) {
  if (lowOut.undefined || highOut.undefined || lowOut.y == 0 || highOut.y == 0) return false;
  const Extended middle = lowIn.x + (highIn.x - lowIn.x) / 2;
  for (const ScanSample* edge : {&lowOut, &highOut}) {
    const ScanSample near = SampleAt(f, middle + 4 * (edge->x - middle));
    const ScanSample far = SampleAt(f, middle + 8 * (edge->x - middle));
    FormulaError = false;
    if (near.undefined || far.undefined || !SameStrictScanSign(near.y, edge->y) || !SameStrictScanSign(far.y, edge->y))
      continue;
    const Extended order = std::log2(far.y / near.y);
    const Extended rise = std::log2(near.y / edge->y) / 2;  // 4^n, the edge's value rounded to its own size
    if (order >= 0.5L && order <= 60 && std::fabs(rise - order) <= 1.5L + 0.1L * order) return true;
  }
  return false;
}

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
  const auto inRange = [&](Extended r) { return r >= from - slack && r <= to + slack; };
  // The last interval is the one that starts at `to` or just before it; a hair of rounding in the
  // quotient must not lose the one that starts at `to` itself.
  const long long last = static_cast<long long>(std::floor((to - from) / step + 1e-9L));
  const auto point = [&](long long j) { return from + Extended(j) * step; };
  // A root of a sign change between two ends that do not read 0, handed on when it lies in the range.
  const auto searchBetween = [&](const ScanSample& a, const ScanSample& b, bool requireEstimate) {
    if (a.undefined || b.undefined || a.ReadsZero() || b.ReadsZero()) return;
    const RootSearchResult r = FindRootBrentFromEnds(f, a.x, a.y, false, b.x, b.y, false, tol, maxIterations);
    if (r.status != kRootFound || (requireEstimate && r.iterations < 1)) return;
    const Extended x = SameStrictScanSign(a.y, b.y) ? r.root : SettleSignChange(f, a.x, a.y, b.x, b.y, r.root);
    if (!inRange(x)) return;
    FormulaError = false;
    const Extended fx = f(x);
    FormulaError = false;
    if (visit) visit(x, fx);
  };
  ScanSample left = SampleAt(f, point(-1));
  bool beforeDefined = false;  // the end before `left`
  Extended before = 0, fBefore = 0;
  std::optional<ScanSample> pending;  // the next scan point, when a plateau has evaluated it already
  for (long long i = -1; i <= last; ++i) {
    if (poll && poll()) return false;
    ScanSample right = pending ? *pending : SampleAt(f, point(i + 1));
    pending.reset();
    if (right.ReadsZero() && !left.ReadsZero()) {
      // A run of scan points where f reads 0: a root on a scan point, or the plateau about a zero of
      // higher order. Its edges are bisected, its middle is the zero, and the sign changes beside it
      // are searched from the edges.
      long long j = i + 1;
      ScanSample runEnd = right;
      std::optional<ScanSample> next;
      for (; j <= last; ++j) {
        const ScanSample s = SampleAt(f, point(j + 1));
        if (!s.ReadsZero()) {
          next = s;
          break;
        }
        runEnd = s;
      }
      const auto readsZero = [](const ScanSample& s) { return s.ReadsZero(); };
      ScanSample lowIn = right, lowOut = left;
      if (!left.undefined) {
        BisectEdge(f, lowIn, lowOut, readsZero);
        searchBetween(left, lowOut, false);
      }
      ScanSample highIn = runEnd, highOut = next.value_or(runEnd);
      if (next && !next->undefined) BisectEdge(f, highIn, highOut, readsZero);
      // A plateau too narrow to show keeps the scan point it holds.
      const Extended middle = j == i + 1 && highIn.x - lowIn.x <= 1e-9L * std::max<Extended>(1, std::fabs(right.x))
                                  ? right.x
                                  : PlateauZero(f, lowOut, lowIn, highIn, highOut);
      if (next && inRange(middle) && visit &&
          (j - i <= kMostPlateauPoints ||
           (!left.undefined && !next->undefined && RoundedZeroPlateau(f, lowOut, lowIn, highIn, highOut))))
        visit(middle, 0);
      if (!next) break;
      // The interval after the plateau starts at its edge.
      left = next->undefined ? runEnd : highOut;
      pending = next;
      beforeDefined = false;
      i = j - 1;
      continue;
    }
    RootSearchResult r;
    // Ends of one strict sign bracket nothing; most intervals are such.
    if (!left.ReadsZero() && (left.undefined || right.undefined || !SameStrictScanSign(left.y, right.y))) {
      r = FindRootBrentFromEnds(f, left.x, left.y, left.undefined, right.x, right.y, right.undefined, tol,
                                maxIterations);
    }
    // A pole or gap right on an interval end: the search spans the two intervals around it.
    Extended a = left.x, fa = left.y;
    if (r.status == kRootNoBracket && left.undefined && !right.undefined && beforeDefined) {
      r = FindRootBrentFromEnds(f, before, fBefore, false, right.x, right.y, false, tol, maxIterations);
      a = before;
      fa = fBefore;
    }
    if (r.status == kRootFound && r.iterations >= 1) {
      const Extended x =
          SameStrictScanSign(fa, right.y) ? r.root : SettleSignChange(f, a, fa, right.x, right.y, r.root);
      if (inRange(x) && visit) {
        FormulaError = false;
        const Extended fx = x == r.root ? r.fRoot : f(x);
        FormulaError = false;
        visit(x, fx);
      }
    }
    if (touch && beforeDefined && !left.undefined && !right.undefined && SameStrictScanSign(fBefore, left.y) &&
        SameStrictScanSign(left.y, right.y) && std::fabs(left.y) <= std::fabs(fBefore) &&
        std::fabs(left.y) < std::fabs(right.y))
      touch({before, fBefore, left.x, left.y, right.x, right.y});
    before = left.x;
    fBefore = left.y;
    beforeDefined = !left.undefined;
    left = right;
  }
  return true;
}

// f times the sign s, with undefined points as +infinity (never a minimum).
Extended SignedScanValue(const RootFunction& f, Extended x, Extended s) {
  bool undefined = false;
  const Extended y = EvaluateEnd(f, x, undefined);
  return undefined ? std::numeric_limits<Extended>::infinity() : s * y;
}

// Whether s·f falls to 0 at its minimum near x like A·|t − r|^p (a cusp that touches 0, SQRT(ABS(X)),
// whose value at the scan's precision is far from 0: √1e-11). The minimum is narrowed to the rounding of
// x; then s·f at four distances from about 1e-15 (times |x|, at least 1) up, each 128 times the one
// before, averaged over the two sides, is fitted by A·d^p + c: the power read twice must agree, and c must be as small as the rule of
// a smooth double zero takes (1e-9 of the values beside).
bool VanishesLikeAPower(const RootFunction& f, Extended x, Extended s, Extended tolerance, Extended beside) {
  const Extended scale = std::max<Extended>(1, std::fabs(x));
  constexpr Extended golden = 0.381966011250105151795L;
  Extended lo = x - 10 * tolerance, hi = x + 10 * tolerance, fx = SignedScanValue(f, x, s);
  for (int i = 0; i < 200; ++i) {
    const Extended a = lo + golden * (hi - lo), b = hi - golden * (hi - lo);
    if (!(a > lo) || !(b < hi) || !(a < b)) break;
    if (SignedScanValue(f, a, s) <= SignedScanValue(f, b, s)) hi = b;
    else lo = a;
  }
  x = lo + (hi - lo) / 2;
  fx = SignedScanValue(f, x, s);
  // Distances that are powers of 2, so that x ± d is exact; each 128 times the one before.
  Extended v[4];
  Extended d = std::exp2(std::floor(std::log2(1e-15L * scale)));
  for (Extended& value : v) {
    const Extended below = SignedScanValue(f, x - d, s), above = SignedScanValue(f, x + d, s);
    if (!(below > 0) || !(above > 0) || !std::isfinite(below) || !std::isfinite(above)) return false;
    value = (below + above) / 2;
    d *= 128;
  }
  FormulaError = false;
  if (!(fx >= 0) || !(v[0] < v[1] && v[1] < v[2] && v[2] < v[3])) return false;
  const Extended grow1 = (v[2] - v[1]) / (v[1] - v[0]), grow2 = (v[3] - v[2]) / (v[2] - v[1]);  // 128^p twice
  if (!(grow1 > 1) || !(std::fabs(std::log(grow2 / grow1)) <= 0.02L * std::log(grow1) + 1e-3L)) return false;
  const Extended c = v[0] - (v[1] - v[0]) / (grow1 - 1);
  return std::fabs(c) <= 1e-9L * beside;
}

}  // namespace

bool ScanRoots(const RootFunction& f, Extended from, Extended to, Extended step, const ScanVisit& visit,
               const ScanPoll& poll, Extended tol, int maxIterations) {
  return ScanCore(f, from, to, step, visit, {}, poll, tol, maxIterations);
}

std::optional<RootFunction> RescaledBelowRounding(const RootFunction& g, Extended from, Extended to, Extended step) {
  if (!(step > 0) || !std::isfinite(from) || !std::isfinite(to) || to < from) return std::nullopt;
  const long long last = static_cast<long long>(std::floor((to - from) / step + 1e-9L));
  Extended largest = 0, sum = 0, bends = 0;
  std::array<Extended, 2> before{};
  int run = 0;  // defined points in a row, up to 2
  for (long long i = -1; i <= last + 1; ++i) {
    bool undefined = false;
    const Extended x = from + Extended(i) * step;
    const Extended v = EvaluateEnd(g, x, undefined);
    if (undefined) {
      run = 0;
      continue;
    }
    if ((v + 1) - 1 != 0) {
      FormulaError = false;
      return std::nullopt;
    }
    largest = std::max(largest, std::fabs(v));
    sum += std::fabs(v);
    if (run == 2) bends += std::fabs(before[0] - 2 * before[1] + v);
    before = {before[1], v};
    run = std::min(run + 1, 2);
  }
  FormulaError = false;
  if (!(largest > 0) || !(bends < sum / 10)) return std::nullopt;
  const Extended scale = std::ldexp(Extended(1), -std::ilogb(largest));
  return RootFunction([g, scale](Extended x) {
    const Extended v = g(x) * scale;
    return (v + 1) - 1;
  });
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
  // Samples that read 0 on both sides: the plateau about a zero of higher order.
  if (v[k] == 0) return NearbyBehaviour::Vanishes;
  // |f| falls a millionfold and stays down, then wavers at the rounding of f's terms (an expanded
  // form of a zero of higher order such as X^3-3*X^2+3*X-1).
  const Extended least = *std::min_element(v.begin(), v.end());
  const Extended highest = *std::max_element(v.begin() + 1, v.end());
  if (least <= 1e-6L * v[0] && highest <= v[0] / 10) return NearbyBehaviour::Vanishes;
  if (v[k] < v[k - 1] && v[k - 1] < v[k - 2] && v[k] <= v[0] / 10) return NearbyBehaviour::Vanishes;
  return NearbyBehaviour::Other;
}

bool PoleBeside(const RootFunction& f, Extended r, Extended step, Extended reach) {
  if (BehaviourBeside(f, r, step) == NearbyBehaviour::GrowsWithoutBound) return true;
  // Halving distances down to `reach`: |f| of a pole off r by less than that grows as if r were it.
  return KeepsGrowing(ValuesBeside(f, r, step / 2, reach, 2), 0.75L);
}

Extended ZeroUncertainty(const RootFunction& f, Extended r, Extended step) {
  const Extended smallest = 1e-12L * std::max<Extended>(1, std::fabs(r));
  // Runs of decades over which f follows a power of d: the last one of two decades or more (one that
  // goes on to the smallest d) is the zero's own; above it another zero may lie beside r, below it the
  // rounding of f takes over.
  Extended previous = 0, lastLeft = 0, lastRight = 0, lastFall = 0;
  int run = 0;          // following decades in the current run
  Extended runEnd = 0;  // the smallest d of the current run
  Extended lastGoodEnd = step / 2;
  bool plateau = false;  // f read 0 on both sides since the last decade that did not
  int decades = 0;       // decades where f read other than 0 on both sides
  // Where f reads 0 ten steps beside r (the rounding about a zero of high order is that wide), the
  // decades start one higher.
  Extended start = 10 * step;
  FormulaError = false;
  if ((f(r - start) == 0 || f(r + start) == 0) && !FormulaError) start *= 10;
  FormulaError = false;
  for (Extended d = start; d >= smallest; d /= 10) {
    FormulaError = false;
    const Extended left = f(r - d);
    bool undefined = FormulaError || !std::isfinite(left);
    FormulaError = false;
    const Extended right = f(r + d);
    undefined = undefined || FormulaError || !std::isfinite(right);
    FormulaError = false;
    if (undefined) return 0;  // a side where f is undefined: nothing to judge by
    // A plateau that reads 0 about a zero of higher order goes on down to the smallest d; values that
    // read 0 now and then are the rounding.
    if (left == 0 && right == 0) {
      plateau = true;
      continue;
    }
    if (plateau) {
      plateau = false;
      run = 0;
    }
    if (left == 0 || right == 0) continue;  // another zero, d beside this one
    ++decades;
    if (previous > 0) {
      // A power of d falls by the same factor every decade; the rounding does not.
      const Extended fall = std::min(std::fabs(lastLeft / left), std::fabs(lastRight / right));
      const bool follows = SameStrictScanSign(left, lastLeft) && SameStrictScanSign(right, lastRight) && fall > 1 &&
                           (run == 0 || fall >= lastFall / 5);
      if (follows) {
        ++run;
        runEnd = d;
        if (run >= 2) lastGoodEnd = runEnd;
      } else {
        run = 0;
      }
      lastFall = fall;
    }
    previous = d;
    lastLeft = left;
    lastRight = right;
  }
  // A plateau right below the first decade is the rounding about the zero itself.
  return run >= 2 || (plateau && (run >= 1 || decades == 1)) ? 0 : lastGoodEnd;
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

// Whether f settles on a value on each side of x (a jump, as X/ABS(X) at 0) rather than oscillating
// without a limit (SIN(1/X) at 0).
bool SettlesOnBothSides(const RootFunction& f, Extended x) {
  const Extended scale = std::max<Extended>(1, std::fabs(x));
  for (const Extended side : {-1.0L, 1.0L}) {
    std::array<Extended, 3> v{};
    for (std::size_t i = 0; i < v.size(); ++i) {
      FormulaError = false;
      v[i] = f(x + side * scale * std::pow(Extended(10), -6 - 2 * Extended(i)));
      const bool undefined = FormulaError || !std::isfinite(v[i]);
      FormulaError = false;
      if (undefined) return false;
    }
    const Extended near = 1e-3L * std::max<Extended>(1, std::fabs(v[2]));
    if (!(std::fabs(v[1] - v[0]) <= near) || !(std::fabs(v[2] - v[1]) <= near)) return false;
  }
  return true;
}

// Whether three points of a touch candidate call for the search of the minimum between them: the
// parabola through them comes down to half the least value or below (a smooth near-touch, a flat zero
// of higher order), or the least value is small beside the rise to the others, as at a cusp A·|x − r|^p:
// its nearest point lies at most half a step from r, the farther neighbour a step beyond that, so the
// rise is at least 3^p − 1 times the least value (25 times the rise covers p down to 0.035). A minimum
// of |f| far above 0, the common case, takes no search.
bool CallsForTouchSearch(const TouchCandidate& c) {
  const Extended s = c.fMiddle > 0 ? 1 : -1;
  const Extended yb = s * c.fBefore, ym = s * c.fMiddle, ya = s * c.fAfter;
  if (ym <= 25 * (std::max(yb, ya) - ym)) return true;
  const Extended d1 = (ym - yb) / (c.middle - c.before), d2 = (ya - ym) / (c.after - c.middle);
  const Extended a = (d2 - d1) / (c.after - c.before);
  const Extended slope = d1 + a * (c.middle - c.before);  // the parabola's at the middle point
  if (!(a > 0)) return true;
  return ym - slope * slope / (4 * a) <= ym / 2;
}

}  // namespace

bool ScanZeros(const RootFunction& f, Extended from, Extended to, Extended step, const ZeroVisit& visit,
               const ScanPoll& poll) {
  std::function<void(Extended, Extended)> zero;
  const auto signChange = [&](Extended r, Extended fr) {
    const NearbyBehaviour b = BehaviourBeside(f, r, step);
    if (b == NearbyBehaviour::Vanishes) {
      zero(r, fr);
      return;
    }
    if (b == NearbyBehaviour::GrowsWithoutBound) {
      visit(r, fr, true);
      return;
    }
    if (ZeroBlurredByRounding(f, r, step)) {
      zero(r, fr);
      return;
    }
    // A jump across a point where f is undefined counts as a pole, one where f is defined as nothing.
    if (const std::optional<Extended> gap = UndefinedPointBeside(f, r); gap && SettlesOnBothSides(f, *gap))
      visit(*gap, 0, true);
  };
  const Extended slack = 10 * kScanTolerance * (1 + std::fmax(std::fabs(from), std::fabs(to)));
  // The minimum of |g| between three points of one sign of g (f itself, or f with a zero divided out).
  const auto touchOn = [&](const RootFunction& g, const TouchCandidate& c) {
    const Extended s = c.fMiddle > 0 ? 1 : -1;
    const Extended yb = s * c.fBefore, ym = s * c.fMiddle, ya = s * c.fAfter;
    const Extended beside = std::max(yb, ya);
    // Golden section search for the minimum of s·f, which stops as soon as f changes its sign.
    constexpr Extended golden = 0.381966011250105151795L;
    Extended lo = c.before, hi = c.after, x = c.middle, fx = ym;
    Extended w = x + golden * (hi - x), fw = SignedScanValue(g, w, s);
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
      w = (x - lo > hi - x) ? x - golden * (x - lo) : x + golden * (hi - x);
      fw = SignedScanValue(g, w, s);
    }
    if (fw <= 0 && !(fx <= 0)) {
      x = w;
      fx = fw;
    }
    if (fx < 0) {
      // f dips through 0: two sign changes beside the point found.
      for (const auto& [l, fl, u, fu] : {std::array<Extended, 4>{c.before, c.fBefore, x, s * fx},
                                         std::array<Extended, 4>{x, s * fx, c.after, c.fAfter}}) {
        const RootSearchResult r = FindRootBrentFromEnds(g, l, fl, false, u, fu, false, kScanTolerance, kScanIterations);
        if (r.status != kRootFound) continue;
        const Extended root = SettleSignChange(g, l, fl, u, fu, r.root);
        FormulaError = false;
        const Extended fRoot = f(root);
        FormulaError = false;
        if (root >= from - slack && root <= to + slack) signChange(root, fRoot);
      }
      return;
    }
    if (fx == 0) {
      // The search met the plateau where f reads 0 about a zero of even order: its middle is the zero.
      const auto readsZero = [](const ScanSample& p) { return p.ReadsZero(); };
      ScanSample lowIn{x, 0, false}, lowOut{c.before, c.fBefore, false};
      ScanSample highIn{x, 0, false}, highOut{c.after, c.fAfter, false};
      BisectEdge(g, lowIn, lowOut, readsZero);
      BisectEdge(g, highIn, highOut, readsZero);
      x = lowIn.x + (highIn.x - lowIn.x) / 2;
    }
    if (!(x >= from - slack && x <= to + slack)) return;
    if (fx <= 1e-9L * beside) zero(x, s * fx);
    // A cusp's value at the search's precision is far from 0, its limit is 0.
    else if (fx < beside && VanishesLikeAPower(g, x, s, tolerance, beside)) zero(x, 0);
  };
  // A zero hides one of even order less than a step beside it where |f| has no minimum between scan
  // points (as (X-E)^2*(X-2.7) at 2.7 and e): with the zero divided out, |f| has one there.
  bool deflating = false;
  zero = [&](Extended r, Extended fr) {
    visit(r, fr, false);
    if (deflating) return;
    deflating = true;
    const RootFunction g = [&f, r](Extended x) { return f(x) / (x - r); };
    constexpr std::array<Extended, 8> fractions{1.0L / 64, 1.0L / 32, 1.0L / 16, 0.125L, 0.25L, 0.5L, 0.75L, 1};
    for (const Extended side : {-1.0L, 1.0L}) {
      std::array<ScanSample, fractions.size()> p;
      for (std::size_t k = 0; k < p.size(); ++k) p[k] = SampleAt(g, r + side * step * fractions[k]);
      FormulaError = false;
      for (std::size_t k = 1; k + 1 < p.size(); ++k) {
        const ScanSample &inner = p[k - 1], &middle = p[k], &outer = p[k + 1];
        if (inner.undefined || middle.undefined || outer.undefined || !SameStrictScanSign(inner.y, middle.y) ||
            !SameStrictScanSign(middle.y, outer.y) || !(std::fabs(middle.y) < std::fabs(inner.y)) ||
            !(std::fabs(middle.y) < std::fabs(outer.y)))
          continue;
        const ScanSample& before = side < 0 ? outer : inner;
        const ScanSample& after = side < 0 ? inner : outer;
        touchOn(g, {before.x, before.y, middle.x, middle.y, after.x, after.y});
      }
    }
    deflating = false;
  };
  const auto touch = [&](const TouchCandidate& c) {
    if (CallsForTouchSearch(c)) touchOn(f, c);
  };
  return ScanCore(f, from, to, step, signChange, touch, poll, kScanTolerance, kScanIterations);
}

bool RootPlaces::Holds(Extended x, Extended uncertainty) const {
  const auto near = [&](const auto& q) {
    return std::fabs(q.first - x) <= std::max({1e-9L * std::max<Extended>(1, std::fabs(x)), uncertainty, q.second});
  };
  if (std::any_of(unordered_.begin(), unordered_.end(), near)) return true;
  const Extended reach = std::max({1e-9L * std::max<Extended>(1, std::fabs(x)), uncertainty, widest_});
  if (!std::isfinite(x) || !std::isfinite(reach)) return std::any_of(places_.begin(), places_.end(), near);
  // Twice the reach, so that the rounding of x ± reach loses no kept root at the edge.
  const auto end = places_.upper_bound(x + 2 * reach);
  return std::any_of(places_.lower_bound(x - 2 * reach), end, near);
}

void RootPlaces::Add(Extended x, Extended uncertainty) {
  if (!std::isfinite(x)) {
    unordered_.emplace_back(x, uncertainty);
    return;
  }
  places_.emplace(x, uncertainty);
  if (uncertainty > widest_) widest_ = uncertainty;
}

}  // namespace kv
