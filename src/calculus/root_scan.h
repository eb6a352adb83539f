// The scan for zeros over an analysis range: the range is cut into intervals of one step, Brent's
// search runs on each interval, and every root it accepts is handed on.
#pragma once

#include <functional>

#include "core/root_search.h"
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
// intervals around it are searched as one. Returns false when the poll stopped the scan.
bool ScanRoots(const RootFunction& f, Extended from, Extended to, Extended step, const ScanVisit& visit,
               const ScanPoll& poll = {}, Extended tol = kScanTolerance, int maxIterations = kScanIterations);

}  // namespace kv
