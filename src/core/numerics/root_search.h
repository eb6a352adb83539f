// Brent's root search on a bracketing interval: inverse quadratic interpolation and secant steps,
// falling back to bisection, in extended precision.
#pragma once

#include <functional>

#include "core/types.h"

namespace kv {

// The function searched. It reports a point where it is undefined through FormulaError (the formula
// engine's flag), which the search clears before it evaluates an interval end.
using RootFunction = std::function<Extended(Extended x)>;
// Hears every new estimate b with its value; returning false ends the search (status kRootStopped).
using RootEstimateListener = std::function<bool(Extended b, Extended fb)>;

enum RootStatus : int {
  kRootFound = 0,
  kRootNoBracket = 1,  // the end values have the same strict sign, or an end is undefined
  kRootIterationLimit = 2,
  kRootArithmeticFault = 3,  // a step or a value that is not finite
  kRootStopped = 4,          // the listener ended the search
};

// Variants of the search. The default ends when the previous estimate's value is below 1e-20 in magnitude
// and evaluates f once more at the root.
struct RootSearchOptions {
  bool convergeOnBestValue = false;  // end when the best point's value is below valueStop in magnitude instead
  bool evaluateRoot = true;          // false: fRoot is not evaluated (left 0)
  // The search also ends where that value is below this in magnitude; 0 ends it only at a value of 0
  // (near a zero of order n, 1e-20 is met (1e-20)^(1/n) away from it: 1e-4 for n = 5).
  Extended valueStop = 1e-20L;
};

struct RootSearchResult {
  int status = kRootNoBracket;
  Extended root = 0;   // meaningful with kRootFound only
  Extended fRoot = 0;  // f at the root, evaluated once more; kRootFound only
  int iterations = 0;  // estimates computed after the two end values
};

// Searches [x1, x2] (x1 < x2) for a zero with the absolute tolerance `tol` and at most `maxIterations`
// new estimates.
RootSearchResult FindRootBrent(const RootFunction& f, Extended x1, Extended x2, Extended tol, int maxIterations,
                               const RootEstimateListener& onEstimate = {}, const RootSearchOptions& options = {});

// The same with the end values known already (a scan evaluates each end once for two intervals); an
// undefined end gives kRootNoBracket.
RootSearchResult FindRootBrentFromEnds(const RootFunction& f, Extended x1, Extended f1, bool undefined1, Extended x2,
                                       Extended f2, bool undefined2, Extended tol, int maxIterations,
                                       const RootEstimateListener& onEstimate = {},
                                       const RootSearchOptions& options = {});

}  // namespace kv
