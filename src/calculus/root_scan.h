// The scan for zeros over an analysis range: the range is cut into intervals of one step, Brent's
// search runs on each interval, and every root it accepts is handed on. The zero scan on top of it
// tells zeros from poles and jumps by how the function behaves beside a root, and finds the zeros
// where the function touches 0 without changing its sign.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "core/numerics/root_search.h"
#include "core/types.h"

namespace kv {

inline constexpr Extended kScanTolerance = 1e-10L;
inline constexpr int kScanIterations = 50;

// Receives an accepted root r and f(r).
using ScanVisit = std::function<void(Extended root, Extended fRoot)>;
// Asked before every interval; true stops the scan (it processes the window's messages meanwhile).
using ScanPoll = std::function<bool()>;

// Interval i runs from `from` + i·step to `from` + (i + 1)·step, for i = -1 up to the last interval
// that starts at or before `to`, so the intervals cover from - step … to + step. Every interval end is evaluated
// once. A root is accepted when the search finds it after at least one estimate (a zero at an
// interval's right end is found again by the next interval, which it starts) and it lies in
// from … to. An end where f is undefined between two defined ends is searched across: the two
// intervals around it are searched as one. A run of at most three scan points where f reads exactly 0
// (a root on a scan point, or the plateau about a zero of higher order) is one root, the middle of the
// plateau its edges bisect, and the intervals beside it are searched from those edges; so is a wider run
// where f grows outside it as a power of the distance does from rounding level at its edges (the
// rounding about a zero of high order, (X-2)^11 at a step of 0.005), with or without a sign change. A root where
// Brent's search stops on a value below 1e-20 is settled on the sign change (or the plateau's middle).
// Returns false when the poll stopped the scan.
bool ScanRoots(const RootFunction& f, Extended from, Extended to, Extended step, const ScanVisit& visit,
               const ScanPoll& poll = {}, Extended tol = kScanTolerance, int maxIterations = kScanIterations);

// How f behaves beside a point r found by a scan with the given step: |f| sampled on both sides at
// distances from step/2 down to 1e-8·max(1, |r|), one decade apart.
enum class NearbyBehaviour {
  Vanishes,           // |f| falls towards 0: a zero
  GrowsWithoutBound,  // |f| keeps growing (or overflows) towards r: a pole
  Other,              // neither: a jump, or an ordinary point
};
NearbyBehaviour BehaviourBeside(const RootFunction& f, Extended r, Extended step);

// Whether a pole of f lies at r or less than `reach` beside it: |f| keeps growing towards r from
// step/2 down to that distance. A root of a difference quotient whose step spans a pole (reach a few
// of its steps) is no extremum or inflection point.
bool PoleBeside(const RootFunction& f, Extended r, Extended step, Extended reach);

// How far beside a zero r its place is uncertain: f at r ± d, d falling a decade at a time from 10·step
// down to 1e-12·max(1, |r|), falls on each side with one sign and by a like factor every decade, as a
// zero of some order does, until the rounding of f takes over (an expanded form of a zero of higher
// order, X^4-8*X^3+24*X^2-32*X+16): the smallest d of the last such run of two decades or more is
// returned (the decades above, where another zero beside r may lie, do not count); 0 where such a run
// goes on to the smallest d, or to where f reads 0 on both sides from there on, step/2 where there is none.
Extended ZeroUncertainty(const RootFunction& f, Extended r, Extended step);
// From this uncertainty on, a zero shown with 5 decimals is not certain to them.
inline constexpr Extended kUncertainRootPlace = 5e-6L;

// Receives a zero (pole false) or a pole of the zero scan, with f there.
using ZeroVisit = std::function<void(Extended x, Extended fx, bool pole)>;

// The zeros and poles of f over from … to: every sign change of ScanRoots, told apart by
// BehaviourBeside (a jump is a pole where f is undefined at a round number beside it, as X/ABS(X) at
// 0, and is left out where f is defined or oscillates there without a limit on a side, as SIN(1/X) at
// 0), and the zeros where f touches 0: where |f| has a minimum between three scan points of one sign
// that the points show near 0 (a parabola through them that comes down to half their least value, or a
// least value small beside the rise to the others, as at a cusp), the minimum is refined; when f changes its sign there, both sign changes are searched, and when |f|
// comes down to rounding level (1e-9 of its values at the scan points beside) it is a zero of even
// order. Beside every zero the same is done for f with that zero divided out, which finds a zero of
// even order less than a step away. Returns false when the poll stopped it.
// The scan's function for a difference g that the program rounds as (g + 1) - 1, where that reads 0 at
// every scan point of from … to (the points ScanRoots evaluates) though g is not 0 at all of them: g
// scaled by a power of 2 to values up to about 1, rounded in the same way, which has the zeros of g
// (1E-300*(X-1) at 1). Empty where the rounding reads a value other than 0 at some scan point (it stops
// at the first one), or g is 0 or undefined at all of them, or g is no smooth function at the step (its
// second differences sum to a tenth of its values or more): the rounding of an identity such as
// (SIN(X)^2+COS(X)^2)/100-0.01, or an oscillation the step does not resolve.
std::optional<RootFunction> RescaledBelowRounding(const RootFunction& g, Extended from, Extended to, Extended step);

bool ScanZeros(const RootFunction& f, Extended from, Extended to, Extended step, const ZeroVisit& visit,
               const ScanPoll& poll = {});

// The places of the roots a list keeps, each with its ZeroUncertainty. A root lies at a kept one when they
// are at most the largest of 1e-9·max(1, |x|), its uncertainty and the kept one's apart: the same root
// found twice, or twice within the rounding of its place. Only the kept roots as near as the widest
// uncertainty are compared, so a scan with many roots keeps them in n log n.
class RootPlaces {
 public:
  bool Holds(Extended x, Extended uncertainty) const;
  void Add(Extended x, Extended uncertainty);

 private:
  std::multimap<Extended, Extended> places_;  // x to its uncertainty
  std::vector<std::pair<Extended, Extended>> unordered_;  // a place that is no finite number
  Extended widest_ = 0;
};

}  // namespace kv
