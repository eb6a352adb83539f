#include "calculus/integral_quantities.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

#include "calculus/pooled_work.h"
#include "core/formula/formula.h"
#include "core/number_text.h"
#include "core/significant_text.h"
#include "core/numerics/root_search.h"

namespace kv {

namespace {

constexpr Extended kPi = std::numbers::pi_v<Extended>;
constexpr int kMaxDoublings = 16;    // the step count grows to 16 times the count asked for at most
constexpr std::size_t kChunk = 4096;  // nodes evaluated between two polls
constexpr Extended kSlopeFactor = 1 / (2 * kDerivativeStep);  // a product is cheaper than the quotient

// 5-point Gauss-Legendre on [-1, 1].
constexpr std::array<Extended, 5> kGaussX = {-0.906179845938663992797626878299392965L,
                                             -0.538469310105683091036314420700208805L, 0.0L,
                                             0.538469310105683091036314420700208805L,
                                             0.906179845938663992797626878299392965L};
constexpr std::array<Extended, 5> kGaussW = {0.236926885056189087514264040719917363L,
                                             0.478628670499366468041291514835638192L,
                                             0.568888888888888888888888888888888889L,
                                             0.478628670499366468041291514835638192L,
                                             0.236926885056189087514264040719917363L};

Extended Tolerance(int decimals) { return 0.25L * std::pow(10.0L, -decimals); }

// Half the width of the centred difference at x: kDerivativeStep, or 1/256 of the distance to the nearer
// end of the range where that is less, so that no slope reaches beyond the range (where the formula may be
// undefined) and a slope that grows without bound towards an end is still right to 2e-6 of itself. The ends
// themselves get the full step: no sum reads a slope there. Near an end the quotient divides by the width
// of the rounded arguments.
class SlopeSteps {
 public:
  SlopeSteps() = default;
  SlopeSteps(Extended from, Extended to) : low_(std::min(from, to)), high_(std::max(from, to)) {}
  Extended At(Extended x) const {
    const Extended distance = std::min(x - low_, high_ - x);
    if (!(distance > 0) || distance >= 256 * kDerivativeStep) return kDerivativeStep;
    // Wide enough for x plus and minus it to differ; beside an end that lets a slope reach a hair past it.
    const Extended least = 64 * std::numeric_limits<Extended>::epsilon() * std::max<Extended>(1, std::fabs(x));
    return std::max(distance / 256, least);
  }

 private:
  Extended low_ = 0, high_ = 0;
};

// The nodes a + i h, i = 0 .. m, computed fresh so that no rounding accumulates.
struct Grid {
  Extended a = 0, h = 0;
  int m = 0;
  std::vector<Extended> x;
  Grid() = default;
  Grid(Extended from, Extended to, int steps) { Set(from, to, steps); }
  // Keeps the node buffer, so the doublings of one calculation reuse it.
  void Set(Extended from, Extended to, int steps) {
    a = from;
    h = std::fabs(to - from) / steps;
    m = steps;
    x.resize(std::size_t(steps) + 1);
    for (int i = 0; i <= m; ++i) x[std::size_t(i)] = a + i * h;
  }
};

// The nodes at each end that the end pieces cover instead of Simpson's rule: 16, fewer for a few steps;
// there Simpson's rule would need values at the end itself and, beside an infinite slope, converge slowly.
int EndNodes(int m) {
  const int e = std::min(16, m / 4 / 2 * 2);
  return e >= 2 ? e : m / 2;
}

// The signed and the absolute integrals of K integrands over the first and the last `EndNodes` steps of the
// grid by the double-exponential (tanh-sinh) rule: no point lies on an end and they crowd towards both ends
// of each piece, so an integrand that grows without bound at an end, as the length beside an infinite
// slope, is integrated as exactly as a smooth one. The step of the rule is halved until no integral changes
// by more than `tolerance`. `integrands` gives the K values at each of many points.
template <std::size_t K>
using IntegrandsAt = std::function<void(std::span<const Extended> x, std::vector<std::array<Extended, K>>& out)>;
// `unsettled` gets, per integrand, whether its end pieces still changed at the last refinement, and `change`
// how much they changed there.
// The points and integrands of a check between or beside the nodes, kept from run to run.
template <std::size_t K>
struct SampleWork {
  std::vector<Extended> points, weights;
  std::vector<std::size_t> at;
  std::vector<std::array<Extended, K>> values;
  std::size_t Nodes() const { return values.capacity(); }
};

template <std::size_t K>
void AddEndPieces(const Grid& grid, const IntegrandsAt<K>& integrands, Extended tolerance,
                  std::array<Extended, K>& signedSum, std::array<Extended, K>& absoluteSum,
                  std::array<bool, K>& unsettled, std::array<Extended, K>& change) {
  constexpr Extended kLastT = 3.25L;  // where the points come within 1e-17 of the piece's width of its ends
  constexpr int kRefinements = 6;
  const int e = EndNodes(grid.m);
  const auto node = [&grid](int i) { return grid.x[std::size_t(i)]; };
  const std::array<std::pair<Extended, Extended>, 2> pieces = {{{node(0), node(e)}, {node(grid.m - e), node(grid.m)}}};
  PooledWork<SampleWork<K>> work;
  std::vector<Extended>&points = work->points, &weights = work->weights;
  std::vector<std::array<Extended, K>>& values = work->values;
  std::array<Extended, K> sumSigned{}, sumAbsolute{};  // the rule's sums before the factor of its step
  Extended step = 0.5L;
  for (int level = 0; level <= kRefinements; ++level) {
    // The first level takes every multiple of its step, a later one the odd multiples of the halved step.
    step /= 2;
    points.clear();
    weights.clear();
    for (const auto& [p, q] : pieces) {
      const Extended half = (q - p) / 2;
      for (int k = level == 0 ? 0 : 1; k * step <= kLastT; k += level == 0 ? 1 : 2) {
        for (const int sign : {-1, 1}) {
          if (k == 0 && sign > 0) continue;
          const Extended t = sign * k * step;
          const Extended u = kPi / 2 * std::sinh(std::fabs(t));
          // The distance to the nearer end, half (1 - tanh u), without the cancellation.
          const Extended apart = 2 * half / (std::exp(2 * u) + 1);
          const Extended x = t < 0 ? p + apart : q - apart;
          if (!(x > p && x < q)) continue;
          const Extended c = std::cosh(u);
          points.push_back(x);
          weights.push_back(half * kPi / 2 * std::cosh(t) / (c * c));
        }
      }
    }
    values.resize(points.size());
    integrands(points, values);
    bool settled = level > 0;
    for (std::size_t k = 0; k < K; ++k) {
      const Extended before = sumSigned[k] * 2 * step, beforeAbsolute = sumAbsolute[k] * 2 * step;
      for (std::size_t j = 0; j < points.size(); ++j) {
        sumSigned[k] += weights[j] * values[j][k];
        sumAbsolute[k] += weights[j] * std::fabs(values[j][k]);
      }
      change[k] = std::max(std::fabs(sumSigned[k] * step - before), std::fabs(sumAbsolute[k] * step - beforeAbsolute));
      unsettled[k] = !(level > 0 && change[k] <= tolerance);
      settled = settled && !unsettled[k];
    }
    const bool finite = std::all_of(sumAbsolute.begin(), sumAbsolute.end(), [](Extended v) { return std::isfinite(v); });
    if (settled || !finite) break;
  }
  // A sum beyond the range of the numbers is shown as OVERFLOW whatever the refinement.
  for (std::size_t k = 0; k < K; ++k) {
    unsettled[k] = unsettled[k] && std::isfinite(sumAbsolute[k]);
    if (!std::isfinite(change[k])) change[k] = 0;
  }
  for (std::size_t k = 0; k < K; ++k) {
    signedSum[k] += sumSigned[k] * step;
    absoluteSum[k] += sumAbsolute[k] * step;
  }
}

// The values of one formula, polled between chunks; false when the poll stopped it.
bool Evaluate(const FormulaValues& values, const QString& formula, std::span<const Extended> x,
              std::span<Extended> y, std::span<std::uint8_t> undefined, const CalculationPoll& poll) {
  for (std::size_t start = 0; start < x.size(); start += kChunk) {
    if (poll && poll()) return false;
    const std::size_t count = std::min(kChunk, x.size() - start);
    values(formula, x.subspan(start, count), y.subspan(start, count), undefined.subspan(start, count));
  }
  return true;
}

// A formula's values and centred slopes at the nodes (with a chunk callback, d holds one chunk's values
// above the nodes instead: see EvaluateTerms).
struct TermNodes {
  std::vector<Extended> y, d;
  std::vector<std::uint8_t> undefined;
};

// Buffers that the evaluations of one calculation share, one or two chunks long.
struct NodeWork {
  std::vector<Extended> shifted, below, nearSlopes;
  // With a chunk callback: each formula's values below the nodes, and its values above them left in d.
  std::array<std::vector<Extended>, 2> belowOf;
  std::vector<std::uint8_t> scratch;
  std::vector<std::size_t> nearEnd;  // the chunk's nodes beside an end
  std::size_t nearCount = 0;         // how many nodes at each end may lie beside it
};

// What runs on the nodes start .. start + size - 1 once their values are there.
using ChunkDone = std::function<void(std::size_t start, std::size_t size)>;

// One or two formulas, chunk by chunk, so that the shifted nodes and the values below stay in the cache
// and both formulas share them; the evaluator writes every value and flag, so the buffers are only sized.
// With `done`, which takes each chunk while it is in the cache, d keeps the values above the nodes and
// work.belowOf those below (the slope is their difference times kSlopeFactor), except at the chunk's
// nodes in work.nearEnd, where d is the slope.
bool EvaluateTerms(const FormulaValues& values, std::span<const QString> formulas, const Grid& grid,
                   const SlopeSteps& slopeSteps, std::span<TermNodes* const> out, NodeWork& work,
                   const CalculationPoll& poll, const ChunkDone& done = {}) {
  const std::size_t count = grid.x.size();
  for (TermNodes* t : out) {
    t->y.resize(count);
    t->d.resize(done ? std::min(count, kChunk) : count);  // with `done`, one chunk's
    t->undefined.resize(count);
  }
  work.shifted.resize(2 * kChunk);
  work.below.resize(kChunk);
  // The nodes closer to an end than 256 kDerivativeStep (SlopeSteps), with one to spare for the rounding.
  work.nearCount = grid.h > 0 ? std::size_t(std::min<Extended>(Extended(count), 256 * kDerivativeStep / grid.h + 2))
                              : count;
  work.scratch.resize(kChunk);
  if (done)
    for (std::vector<Extended>& b : work.belowOf) b.resize(kChunk);
  for (std::size_t start = 0; start < count; start += kChunk) {
    if (poll && poll()) return false;
    const std::size_t size = std::min(kChunk, count - start);
    const std::span<const Extended> x = std::span<const Extended>(grid.x).subspan(start, size);
    const std::span<Extended> above = std::span<Extended>(work.shifted).first(size);
    const std::span<Extended> under = std::span<Extended>(work.shifted).subspan(kChunk, size);
    const std::span<std::uint8_t> scratch = std::span<std::uint8_t>(work.scratch).first(size);
    for (std::size_t i = 0; i < size; ++i) {
      above[i] = x[i] + kDerivativeStep;
      under[i] = x[i] - kDerivativeStep;
    }
    // The few nodes beside an end take the narrower difference of SlopeSteps.
    work.nearEnd.clear();
    const auto narrow = [&](std::size_t from, std::size_t to) {  // the nodes from .. to - 1 of the grid
      for (std::size_t node = std::max(from, start); node < std::min(to, start + size); ++node) {
        const std::size_t i = node - start;
        const Extended step = slopeSteps.At(x[i]);
        if (step == kDerivativeStep) continue;
        above[i] = x[i] + step;
        under[i] = x[i] - step;
        work.nearEnd.push_back(i);
      }
    };
    narrow(0, work.nearCount);
    narrow(std::max(work.nearCount, count - work.nearCount), count);
    for (std::size_t k = 0; k < formulas.size(); ++k) {
      TermNodes& t = *out[k];
      const std::span<Extended> d = std::span<Extended>(t.d).subspan(done ? 0 : start, size);
      values(formulas[k], x, std::span<Extended>(t.y).subspan(start, size),
             std::span<std::uint8_t>(t.undefined).subspan(start, size));
      values(formulas[k], above, d, scratch);
      std::vector<Extended>& below = done ? work.belowOf[k] : work.below;
      values(formulas[k], under, std::span<Extended>(below).first(size), scratch);
      work.nearSlopes.resize(work.nearEnd.size());
      for (std::size_t j = 0; j < work.nearEnd.size(); ++j) {
        const std::size_t i = work.nearEnd[j];
        work.nearSlopes[j] = (d[i] - below[i]) / (above[i] - under[i]);
      }
      if (!done)
        for (std::size_t i = 0; i < size; ++i) d[i] = (d[i] - below[i]) * kSlopeFactor;
      for (std::size_t j = 0; j < work.nearEnd.size(); ++j) d[work.nearEnd[j]] = work.nearSlopes[j];
    }
    if (done) done(start, size);
  }
  return true;
}

// The Gauss-Legendre points of the pieces, gathered so that the integrand is evaluated in one pass.
struct GaussWork {
  std::vector<Extended> points, weights, values;
};


// The points of a PointTerm's many-points samples and the values there.
struct PointBuffers {
  std::vector<Extended> y, above, below, shifted, step, width;
  std::vector<std::uint8_t> undefined;
  std::size_t count = 0;  // the points of the last sample; the buffers may be longer
};

// The buffers of one explicit calculation.
struct ExplicitWork {
  Grid grid;
  TermNodes t1, t2;
  NodeWork nodes;
  std::vector<std::uint8_t> dropped;
  // The integrands at the nodes, kept in double: their sums are formed in extended precision, and
  // rounding each node value to 16 digits changes no digit shown, while the walks over them get cheaper.
  std::vector<std::vector<double>> smooth;
  GaussWork gauss;
  PointBuffers point1, point2;
  std::size_t Nodes() const { return grid.x.capacity(); }
};

// One formula at one point, or at many points at once, through the same evaluator.
struct PointTerm {
  const FormulaValues* values;
  QString formula;
  SlopeSteps steps;
  PointBuffers* buffers;
  Extended Value(Extended x) const {
    Extended y = 0;
    std::uint8_t undefined = 0;
    (*values)(formula, std::span<const Extended>(&x, 1), std::span<Extended>(&y, 1),
              std::span<std::uint8_t>(&undefined, 1));
    return y;
  }
  // Both sides of the difference in one call of the evaluator.
  Extended Slope(Extended x) const {
    const Extended step = steps.At(x);
    const std::array<Extended, 2> at = {x + step, x - step};
    std::array<Extended, 2> y{};
    std::array<std::uint8_t, 2> undefined{};
    (*values)(formula, at, y, undefined);
    return (y[0] - y[1]) / (at[0] - at[1]);
  }

  // The values at x kept in y and, with slopes, those at both sides of the centred difference in above
  // and below.
  void Sample(std::span<const Extended> x, bool slopes) const {
    PointBuffers& b = *buffers;
    const std::size_t count = x.size();
    b.count = count;
    // The buffers only grow: samples of different sizes alternate, and the evaluator writes every value.
    const auto first = [count](std::vector<Extended>& v) {
      if (v.size() < count) v.resize(count);
      return std::span<Extended>(v).first(count);
    };
    const std::span<Extended> y = first(b.y), above = first(b.above), below = first(b.below),
                              shifted = first(b.shifted), step = first(b.step), width = first(b.width);
    if (b.undefined.size() < count) b.undefined.resize(count);
    const std::span<std::uint8_t> undefined = std::span<std::uint8_t>(b.undefined).first(count);
    (*values)(formula, x, y, undefined);
    if (!slopes) return;
    for (std::size_t i = 0; i < count; ++i) step[i] = steps.At(x[i]);
    for (std::size_t i = 0; i < count; ++i) shifted[i] = x[i] + step[i];
    (*values)(formula, shifted, above, undefined);
    for (std::size_t i = 0; i < count; ++i) {
      const Extended up = shifted[i];
      shifted[i] = x[i] - step[i];
      width[i] = up - shifted[i];
    }
    (*values)(formula, shifted, below, undefined);
  }
  Extended SampledSlope(std::size_t i) const { return (buffers->above[i] - buffers->below[i]) / buffers->width[i]; }
  std::span<const Extended> Y() const { return std::span<const Extended>(buffers->y).first(buffers->count); }
};

// Simpson over the nodes first .. last (an even count of steps) with step h; a dropped node adds nothing.
template <typename Value>
Extended Simpson(std::span<const Value> g, const std::vector<std::uint8_t>& dropped, int first, int last, Extended h) {
  if (last <= first) return 0;
  Extended sum = 0;
  for (int i = first; i <= last; ++i) {
    const std::size_t node = std::size_t(i);
    if (dropped[node]) continue;
    sum += (i == first || i == last ? 1 : ((i - first) % 2 ? 4 : 2)) * Extended(g[node]);
  }
  return h * sum / 3;
}

// Whether a node of first .. last is dropped (its flag is 1, MarkJumps's mark); most runs drop none, and
// their sums take no test per node.
bool AnyDropped(const std::vector<std::uint8_t>& dropped, std::size_t first, std::size_t last) {
  return std::memchr(dropped.data() + first, 1, last - first + 1) != nullptr;
}

// Simpson on the nodes first .. first + count (count a multiple of 4) over all nodes and over every second
// one, from the sums of the ends, the odd nodes and the even nodes at 2 and at 0 modulo 4.
template <typename Value>
std::pair<Extended, Extended> SimpsonBoth(std::span<const Value> g, const std::vector<std::uint8_t>& dropped, int first,
                                          int count, Extended h) {
  const std::size_t start = std::size_t(first), last = start + std::size_t(count);
  const auto sums = [&](const auto& v) -> std::pair<Extended, Extended> {
    const Extended ends = v(start) + v(last);
    Extended odd = 0, twos = 0, fours = 0;
    for (std::size_t i = start; i < last; i += 4) {
      if (i > start) fours += v(i);
      odd += v(i + 1) + v(i + 3);
      twos += v(i + 2);
    }
    return {h * (ends + 4 * odd + 2 * (twos + fours)) / 3, 2 * h * (ends + 4 * twos + 2 * fours) / 3};
  };
  if (!AnyDropped(dropped, start, last)) return sums([&](std::size_t i) { return Extended(g[i]); });
  return sums([&](std::size_t i) { return dropped[i] ? Extended(0) : Extended(g[i]); });
}

// How far Simpson on all nodes and on every second node differ block by block over the nodes first ..
// first + count (count a multiple of 4): the sum of the blocks' absolute differences, beside which the
// difference of the whole sums may be far smaller where the errors of the blocks cancel (an odd integrand
// over a range symmetric about 0).
template <typename Value>
Extended SimpsonBlockDifference(std::span<const Value> g, const std::vector<std::uint8_t>& dropped, int first,
                                int count, Extended h) {
  const std::size_t start = std::size_t(first), last = start + std::size_t(count);
  const auto blocks = [&](const auto& v) {
    Extended sum = 0;
    for (std::size_t i = start; i < last; i += 4)
      sum += std::fabs(-v(i) + 4 * v(i + 1) - 6 * v(i + 2) + 4 * v(i + 3) - v(i + 4));
    return h * sum / 3;
  };
  if (!AnyDropped(dropped, start, last)) return blocks([&](std::size_t i) { return Extended(g[i]); });
  return blocks([&](std::size_t i) { return dropped[i] ? Extended(0) : Extended(g[i]); });
}

// The part of those block differences that the rounding of the node values can give.
template <typename Value>
Extended SimpsonBlockRounding(std::span<const Value> g, const std::vector<std::uint8_t>& dropped, int first, int count,
                              Extended h) {
  const std::size_t start = std::size_t(first), last = start + std::size_t(count);
  const auto v = [&](std::size_t i) { return dropped[i] ? Extended(0) : std::fabs(Extended(g[i])); };
  Extended size = 0;
  for (std::size_t i = start; i < last; i += 4) size += v(i) + 4 * v(i + 1) + 6 * v(i + 2) + 4 * v(i + 3) + v(i + 4);
  return h * (8 * Extended(std::numeric_limits<Value>::epsilon()) * size) / 3;
}

// Whether the block differences exceed the tolerance beyond what the rounding of the nodes gives (which
// is summed only where they exceed the tolerance itself).
template <typename Value>
bool BlocksDiffer(std::span<const Value> g, const std::vector<std::uint8_t>& dropped, int first, int count, Extended h,
                  Extended tolerance, Extended* blocks = nullptr) {
  const Extended sum = SimpsonBlockDifference(g, dropped, first, count, h);
  if (blocks) *blocks = sum;
  return std::isfinite(sum) && sum > tolerance && sum > tolerance + SimpsonBlockRounding(g, dropped, first, count, h);
}

// Simpson on all nodes and on every second node agree to the tolerance for every integrand, over the nodes
// between the `ends` nodes left at each end. An odd half count compares the part that both rules cover.
// When they agree on all those nodes, sums gets the Simpson value of each integrand there (left empty
// otherwise). The integrands marked in `skip` (divergent ones) are not waited for. When they agree, `diffs`
// gets the differences (where it is long enough).
template <typename Value>
bool Converged(const std::vector<std::vector<Value>>& integrands, const std::vector<std::uint8_t>& dropped, int m,
               Extended h, Extended tolerance, std::vector<Extended>& sums, int ends = 0,
               std::span<const bool> skip = {}, std::span<Extended> diffs = {}) {
  sums.clear();
  const int inner = m - 2 * ends;
  const int covered = inner / 4 * 4;
  if (covered < 4) return false;
  std::vector<Extended> all;
  all.reserve(integrands.size());
  for (std::size_t k = 0; k < integrands.size(); ++k) {
    const auto [whole, half] = SimpsonBoth(std::span<const Value>(integrands[k]), dropped, ends, covered, h);
    all.push_back(whole);
    if (k < diffs.size()) diffs[k] = std::isfinite(whole - half) ? std::fabs(whole - half) : 0;
    if (k < skip.size() && skip[k]) continue;
    if (!std::isfinite(whole) || !std::isfinite(half)) return true;  // shown as OVERFLOW whatever the count
    if (std::fabs(whole - half) > tolerance) return false;
    Extended blocks = 0;
    if (BlocksDiffer(std::span<const Value>(integrands[k]), dropped, ends, covered, h, tolerance, &blocks)) return false;
    if (k < diffs.size()) diffs[k] = blocks;
  }
  if (covered == inner) sums = std::move(all);
  return true;
}

// An integrand at many points at once: out gets one value per point.
using ManyValues = std::function<void(std::span<const Extended> x, std::vector<Extended>& out)>;

void AddGaussPoints(GaussWork& work, Extended a, Extended b) {
  const Extended half = (b - a) / 2, middle = (a + b) / 2;
  for (std::size_t k = 0; k < kGaussX.size(); ++k) {
    work.points.push_back(middle + half * kGaussX[k]);
    work.weights.push_back(half * kGaussW[k]);
  }
}

// The integral of |G| over the nodes first .. last: Simpson on double strips where G keeps its sign (or a
// node was dropped), 5-point Gauss-Legendre on the pieces between the zeros elsewhere.
template <typename Value>
Extended AbsIntegral(std::span<const Value> g, const std::function<Extended(Extended)>& G, const ManyValues& many,
                     const std::vector<std::uint8_t>& dropped, const Grid& grid, GaussWork& work, int first,
                     int last) {
  Extended simpson = 0;  // the weighted node sum of the Simpson strips, times h / 3 at the end
  work.points.clear();
  work.weights.clear();
  const auto strips = [&](const auto& isDropped) {
    for (int k = first; k + 2 <= last; k += 2) {
      const std::size_t i = std::size_t(k);
      const bool anyDropped = isDropped(i) || isDropped(i + 1) || isDropped(i + 2);
      const bool nonNegative = g[i] >= 0 && g[i + 1] >= 0 && g[i + 2] >= 0;
      const bool nonPositive = g[i] <= 0 && g[i + 1] <= 0 && g[i + 2] <= 0;
      if (anyDropped || nonNegative || nonPositive) {
        for (std::size_t j = i; j <= i + 2; ++j)
          if (!isDropped(j)) simpson += (j == i + 1 ? 4 : 1) * std::fabs(Extended(g[j]));
        continue;
      }
      for (std::size_t j = i; j < i + 2; ++j) {
        const Extended x0 = grid.x[j], x1 = grid.x[j + 1];
        if (g[j] * g[j + 1] < 0) {
          const Extended r = RefineZero(G, x0, g[j], x1, g[j + 1]);
          AddGaussPoints(work, x0, r);
          AddGaussPoints(work, r, x1);
        } else {
          AddGaussPoints(work, x0, x1);
        }
      }
    }
  };
  if (last > first && !AnyDropped(dropped, std::size_t(first), std::size_t(last)))
    strips([](std::size_t) { return false; });
  else
    strips([&dropped](std::size_t i) { return dropped[i] != 0; });
  Extended sum = grid.h * simpson / 3;
  if (work.points.empty()) return sum;
  work.values.resize(work.points.size());
  many(work.points, work.values);
  for (std::size_t k = 0; k < work.points.size(); ++k) sum += work.weights[k] * std::fabs(work.values[k]);
  return sum;
}

// The interior nodes by the rule of JumpNode, written out; the two ends through it.
void MarkJumps(std::span<const Extended> values, std::vector<std::uint8_t>& dropped) {
  const std::size_t count = values.size();
  if (count < 2) return;
  if (JumpNode(values, 0)) dropped[0] = 1;
  if (JumpNode(values, count - 1)) dropped[count - 1] = 1;
  Extended before = std::fabs(values[0]), here = std::fabs(values[1]);
  for (std::size_t i = 1; i + 1 < count; ++i) {
    const Extended after = std::fabs(values[i + 1]);
    if (here > 1000 * before && here > 1000 * after) dropped[i] = 1;
    before = here;
    here = after;
  }
}

// Whether some value is below 0 and whether some is above.
struct Signs {
  bool below = false, above = false;
  void Add(const Signs& o) {
    below = below || o.below;
    above = above || o.above;
  }
  bool Change() const { return below && above; }
};
Signs SignsOf(std::span<const Extended> values) {
  Signs s;
  for (Extended v : values) {
    s.below = s.below || v < 0;
    s.above = s.above || v > 0;
    if (s.Change()) break;
  }
  return s;
}

int EvenSteps(int steps) {
  if (steps % 2) --steps;
  return std::max(steps, 2);
}

// ---- Singular points inside the range ------------------------------------------------------------

constexpr std::size_t kMaxIntegrands = 6;
constexpr int kMaxSplitDepth = 3;           // a part split at its singular points is searched again twice at most
constexpr int kMaxParts = 48;               // no further search once the range has this many parts
constexpr std::size_t kSearchedBlocks = 6;  // the blocks of a grid searched for a singular point

// What a part of the range gives besides its sums, per integrand: whether its value did not settle to the
// tolerance, an estimate of its error (the last differences of the refinements and the part beside the ends
// left out), and whether it grows so fast towards an end of the part that its integral diverges; and the
// points inside the part where a slope grows without bound, found when some integrand did not settle.
struct PartNotes {
  std::array<bool, kMaxIntegrands> unsettled{}, divergent{};
  std::array<Extended, kMaxIntegrands> error{};
  std::vector<Extended> splits;
  void Merge(const PartNotes& other) {
    for (std::size_t k = 0; k < kMaxIntegrands; ++k) {
      error[k] += other.error[k];
      unsettled[k] = unsettled[k] || other.unsettled[k];
      divergent[k] = divergent[k] || other.divergent[k];
    }
  }
};

// The slopes of some formulas at each of many points, by centred differences of half width `step` that stay
// inside the range: the largest absolute slope at each point, and each formula's own slopes (formula k's at
// out[k * x.size() + i]), which a kink shows as a jump.
using SlopesAt = std::function<void(std::span<const Extended> x, Extended step, std::vector<Extended>& out)>;
struct SlopeScore {
  SlopesAt largest, each;
  SlopesAt values;  // each formula's values (the step is not used)
  std::size_t formulas = 0;
  // Whether some formula is undefined at each of the points.
  std::function<std::vector<bool>(std::span<const Extended> x)> undefined;
};
SlopeScore MaxSlopes(const FormulaValues& values, std::vector<QString> formulas, Extended lo, Extended hi) {
  const auto slopes = [values, formulas, lo, hi](std::span<const Extended> x, Extended step, std::vector<Extended>& out) {
    const std::size_t count = x.size();
    std::vector<Extended> above(count), below(count), ya(count), yb(count);
    std::vector<std::uint8_t> undefined(count);
    for (std::size_t i = 0; i < count; ++i) {
      above[i] = std::min(hi, x[i] + step);
      below[i] = std::max(lo, x[i] - step);
    }
    out.assign(count * formulas.size(), 0);
    for (std::size_t k = 0; k < formulas.size(); ++k) {
      values(formulas[k], above, ya, undefined);
      values(formulas[k], below, yb, undefined);
      for (std::size_t i = 0; i < count; ++i) out[k * count + i] = (ya[i] - yb[i]) / (above[i] - below[i]);
    }
  };
  SlopeScore score;
  score.formulas = formulas.size();
  score.values = [values, formulas](std::span<const Extended> x, Extended, std::vector<Extended>& out) {
    const std::size_t count = x.size();
    std::vector<Extended> y(count);
    std::vector<std::uint8_t> undefined(count);
    out.assign(count * formulas.size(), 0);
    for (std::size_t k = 0; k < formulas.size(); ++k) {
      values(formulas[k], x, y, undefined);
      for (std::size_t i = 0; i < count; ++i)
        out[k * count + i] = undefined[i] ? std::numeric_limits<Extended>::quiet_NaN() : y[i];
    }
  };
  score.undefined = [values, formulas](std::span<const Extended> x) {
    std::vector<Extended> y(x.size());
    std::vector<std::uint8_t> flags(x.size());
    std::vector<bool> out(x.size());
    for (const QString& f : formulas) {
      values(f, x, y, flags);
      for (std::size_t i = 0; i < x.size(); ++i) out[i] = out[i] || flags[i];
    }
    return out;
  };
  score.each = slopes;
  score.largest = [slopes](std::span<const Extended> x, Extended step, std::vector<Extended>& out) {
    std::vector<Extended> each;
    slopes(x, step, each);
    const std::size_t count = x.size();
    out.assign(count, 0);
    for (std::size_t j = 0; j < each.size(); ++j) {
      const Extended slope = std::fabs(each[j]);
      Extended& o = out[j % count];
      if (!(slope <= o)) o = std::isnan(slope) ? o : slope;
    }
  };
  return score;
}

// The point of [u, v] where a slope grows without bound, if there is one: the window narrows by 8 around
// the steepest of 17 points, and the steepest slope has to grow by 5 % at 4 narrowings or more while the
// window is wide enough for a difference right to 1e-6 (the narrowing then goes on until the point is
// placed to a few units of the last digit). A smooth function's steepest slope settles instead.
std::optional<Extended> SingularPoint(const SlopeScore& score, Extended u, Extended v) {
  constexpr int kPoints = 16;
  constexpr int kRisesNeeded = 4;
  const Extended eps = std::numeric_limits<Extended>::epsilon();
  const Extended clearWidth = 8 * kPoints * 1e6L * eps * std::max<Extended>({1, std::fabs(u), std::fabs(v)});
  const Extended leastWidth = (v - u) * 1e-17L;
  std::vector<Extended> x(kPoints + 1), s;
  Extended a = u, b = v, previous = -1, at = (u + v) / 2;
  int rises = 0;
  for (int level = 0; level < 64; ++level) {
    const Extended w = b - a;
    if (!(w > leastWidth) || w < 4 * kPoints * eps * std::max(std::fabs(a), std::fabs(b))) break;
    for (int j = 0; j <= kPoints; ++j) x[std::size_t(j)] = j == kPoints ? b : a + w * j / kPoints;
    score.largest(x, w / (8 * kPoints), s);
    std::size_t best = 0;
    for (std::size_t j = 1; j < s.size(); ++j)
      if (s[j] > s[best]) best = j;
    if (w >= clearWidth && previous > 0 && s[best] > 1.05L * previous) ++rises;
    previous = s[best];
    at = x[best];
    a = x[best > 0 ? best - 1 : 0];
    b = x[std::min<std::size_t>(best + 1, kPoints)];
  }
  if (rises < kRisesNeeded) return std::nullopt;
  return at;
}

// The point of [u, v] where the slope of a formula jumps (a kink, as ABS(X) at 0), if there is one: the
// window narrows around the neighbouring points of 33 whose slopes differ most, and that difference has to
// stay at a third of the one before or more over the last 4 narrowings while the window is wide enough for a
// difference right to 1e-6, and to exceed 1e-4 of the steepest slope there. A smooth slope's differences
// shrink with the window instead.
// With `values`, the same for the values themselves: a jump of the value (SGN(X) at 0).
std::optional<Extended> KinkPoint(const SlopeScore& score, Extended u, Extended v, bool values = false) {
  constexpr int kPoints = 32;
  constexpr int kRunNeeded = 4;
  const Extended eps = std::numeric_limits<Extended>::epsilon();
  const Extended clearWidth = 8 * kPoints * 1e6L * eps * std::max<Extended>({1, std::fabs(u), std::fabs(v)});
  const Extended leastWidth = (v - u) * 1e-17L;
  std::vector<Extended> x(kPoints + 1), s;
  Extended a = u, b = v, previous = -1, at = (u + v) / 2;
  int run = 0;
  for (int level = 0; level < 64; ++level) {
    const Extended w = b - a;
    if (!(w > leastWidth) || w < 4 * kPoints * eps * std::max(std::fabs(a), std::fabs(b))) break;
    for (int j = 0; j <= kPoints; ++j) x[std::size_t(j)] = j == kPoints ? b : a + w * j / kPoints;
    (values ? score.values : score.each)(x, w / (8 * kPoints), s);
    const std::size_t count = x.size();
    std::size_t best = 0;
    Extended jump = -1, steepest = 0;
    for (std::size_t k = 0; k < score.formulas; ++k)
      for (std::size_t j = 0; j + 1 < count; ++j) {
        const Extended l = s[k * count + j], r = s[k * count + j + 1];
        if (!std::isfinite(l) || !std::isfinite(r)) continue;
        steepest = std::max({steepest, std::fabs(l), std::fabs(r)});
        if (std::fabs(r - l) > jump) {
          jump = std::fabs(r - l);
          best = j;
        }
      }
    if (jump < 0) return std::nullopt;
    if (w >= clearWidth) {
      const bool stays = previous > 0 && jump >= previous / 3 && jump > 1e-4L * steepest;
      run = stays ? run + 1 : 0;
    }
    previous = jump;
    at = (x[best] + x[best + 1]) / 2;
    a = x[best > 0 ? best - 1 : 0];
    b = x[std::min<std::size_t>(best + 2, kPoints)];
  }
  if (run < kRunNeeded) return std::nullopt;
  return at;
}

// The number inside (u, v) with the fewest decimals (0 where the window holds it), if the formulas are
// undefined there and defined an eighth of the window to each side: where a function oscillates ever
// faster towards a point that a user typed (SIN(1/X) at 0), no difference finds the point, but it is round.
std::optional<Extended> RoundGap(const SlopeScore& score, Extended u, Extended v) {
  if (!(v > u) || !score.undefined) return std::nullopt;
  const Extended largest = std::max(std::fabs(u), std::fabs(v));
  std::optional<Extended> round;
  for (int k = int(std::floor(std::log10(largest))) + 1; k > -18 && !round; --k) {
    const Extended step = std::pow(10.0L, Extended(k));
    const Extended c = std::ceil(u / step) * step;
    if (c > u && c < v) round = c == 0 ? 0 : c;
    if (step < v - u) break;
  }
  if (!round) return std::nullopt;
  const Extended side = (v - u) / 8;
  const std::array<Extended, 3> x = {*round - side, *round, *round + side};
  const std::vector<bool> undefined = score.undefined(x);
  if (undefined[1] && !undefined[0] && !undefined[2]) return round;
  return std::nullopt;
}

// The windows of the blocks of 4 steps between the nodes first and last where Simpson on all nodes and on
// every second node differ most for some integrand (at most kSearchedBlocks blocks apart from each other,
// each differing by more than `least`), widened by a step at each side.
template <typename Value>
std::vector<std::pair<Extended, Extended>> WorstBlocks(const std::vector<std::vector<Value>>& integrands,
                                                       const std::vector<std::uint8_t>& dropped, const Grid& grid,
                                                       int first, int last, Extended least) {
  std::vector<std::pair<Extended, int>> blocks;  // the largest difference and the block's first node
  for (int i = first; i + 4 <= last; i += 4) {
    Extended worst = 0;
    for (const std::vector<Value>& g : integrands) {
      const auto [whole, half] = SimpsonBoth(std::span<const Value>(g), dropped, i, 4, grid.h);
      const Extended d = std::fabs(whole - half);
      worst = std::max(worst, std::isfinite(d) ? d : std::numeric_limits<Extended>::infinity());
    }
    if (worst > least) blocks.push_back({worst, i});
  }
  std::sort(blocks.begin(), blocks.end(), [](const auto& l, const auto& r) { return l.first > r.first; });
  std::vector<int> chosen;
  for (const auto& [difference, i] : blocks) {
    if (chosen.size() >= kSearchedBlocks) break;
    if (std::none_of(chosen.begin(), chosen.end(), [i = i](int j) { return std::abs(i - j) <= 4; }))
      chosen.push_back(i);
  }
  std::vector<std::pair<Extended, Extended>> windows;
  for (const int i : chosen)
    windows.push_back({grid.x[std::size_t(std::max(i - 1, 0))], grid.x[std::size_t(std::min(i + 5, grid.m))]});
  return windows;
}

// The singular points inside the windows, sorted, without those within 1e-12 of the range's width of an
// end of [lo, hi] or of each other.
std::vector<Extended> SingularPoints(const SlopeScore& score, const std::vector<std::pair<Extended, Extended>>& windows,
                                     Extended lo, Extended hi) {
  const Extended apart = 1e-12L * (hi - lo);
  std::vector<Extended> points;
  for (const auto& [u, v] : windows) {
    std::optional<Extended> c = SingularPoint(score, u, v);
    if (!c) c = KinkPoint(score, u, v);
    if (!c) c = RoundGap(score, u, v);
    if (c && *c - lo > apart && hi - *c > apart) points.push_back(*c);
  }
  std::sort(points.begin(), points.end());
  std::vector<Extended> kept;
  for (const Extended c : points)
    if (kept.empty() || c - kept.back() > apart) kept.push_back(c);
  return kept;
}

// The interior nodes where a formula is undefined while both neighbours are defined (a gap such as that of
// SIN(X)/X at 0), the first 16 of them: the part is split there, so that no sum reads the gap.
std::vector<Extended> Gaps(const Grid& grid, std::span<const std::vector<std::uint8_t>* const> undefined) {
  std::vector<Extended> gaps;
  for (int i = 1; i < grid.m && gaps.size() < 16; ++i) {
    const std::size_t n = std::size_t(i);
    for (const std::vector<std::uint8_t>* u : undefined)
      if (u && (*u)[n] && !(*u)[n - 1] && !(*u)[n + 1]) {
        gaps.push_back(grid.x[n]);
        break;
      }
  }
  return gaps;
}

// The split points of a part: the singular points and the gaps, sorted, without repeats.
std::vector<Extended> Splits(std::vector<Extended> singular, const std::vector<Extended>& gaps, Extended lo,
                             Extended hi) {
  const Extended apart = 1e-12L * (hi - lo);
  singular.insert(singular.end(), gaps.begin(), gaps.end());
  std::sort(singular.begin(), singular.end());
  std::vector<Extended> kept;
  for (const Extended c : singular)
    if (c - lo > apart && hi - c > apart && (kept.empty() || c - kept.back() > apart)) kept.push_back(c);
  return kept;
}

// The ends of the windows: a part that does not settle and has no singular point inside (a sharp peak, as
// 1/(X^2+0.000001) at 0) is split there, so that the windows where it differs most get steps of their own.
std::vector<Extended> WindowEnds(const std::vector<std::pair<Extended, Extended>>& windows) {
  std::vector<Extended> ends;
  for (const auto& [u, v] : windows) {
    ends.push_back(u);
    ends.push_back(v);
  }
  return ends;
}

// Whether the value of a formula jumps inside one of the windows: a part around a jump is not split at the
// windows (the jump would sit inside a part that settles without seeing it), it stays marked instead.
bool AnyJump(const SlopeScore& score, const std::vector<std::pair<Extended, Extended>>& windows) {
  return std::any_of(windows.begin(), windows.end(),
                     [&score](const auto& w) { return KinkPoint(score, w.first, w.second, true).has_value(); });
}

// For each integrand, from its sizes at three distances d from each end of the part [p, q], each 1e-4 of the
// one before: whether it grows like 1/d or faster towards the end over both steps, so that its integral
// diverges (a function that only comes near a pole beyond the end levels off at the smaller distances); else
// whether the part closer to the end than `reach`, which the end pieces leave out, may exceed the tolerance
// (the integrand as a power of d over the nearer step). The parts' estimate goes to the error.
// The integrands at NoteEnds' points near both ends of a part; the points depend on the part alone, so the
// part's two looks at its ends (before and after the nodes settle) evaluate them once.
template <std::size_t K>
struct EndSamples {
  bool filled = false;
  std::array<std::vector<std::array<Extended, K>>, 2> out;
};

template <std::size_t K>
void NoteEnds(Extended p, Extended q, const IntegrandsAt<K>& integrands, Extended reach, Extended tolerance,
              PartNotes& notes, EndSamples<K>& samples) {
  const Extended eps = std::numeric_limits<Extended>::epsilon();
  for (const Extended end : {p, q}) {
    const Extended middle = std::max(1e-12L * (q - p), 1e6L * eps * std::max<Extended>(1, std::fabs(end)));
    const Extended farther = 1e4L * middle;
    const Extended nearest = std::max(1e-4L * middle, 64 * eps * std::fabs(end));
    if (farther >= (q - p) / 4) continue;
    const Extended inward = end == p ? 1 : -1;
    // Besides the value at each distance, the mean of 64 absolute values from d/2 to d, so that an integrand
    // that oscillates ever faster towards the end (the length of SIN(1/X) at 0) is taken by its mean size
    // there; the nearest of those distances keeps the centred differences of SlopeSteps at 1/256 of it.
    constexpr std::size_t kSamples = 64;
    const Extended nearestMean = std::max(1e-4L * middle, 2 * 256 * 64 * eps * std::max<Extended>(1, std::fabs(end)));
    std::vector<std::array<Extended, K>>& out = samples.out[end == p ? 0 : 1];
    if (!samples.filled) {
      std::vector<Extended> x = {end + inward * farther, end + inward * middle, end + inward * nearest};
      for (const Extended d : {farther, middle, nearestMean})
        for (std::size_t j = 0; j < kSamples; ++j) x.push_back(end + inward * d * std::exp2(-Extended(j) / kSamples));
      out.resize(x.size());
      integrands(x, out);
    }
    const auto mean = [&out](std::size_t distance, std::size_t k) {
      Extended sum = 0;
      int count = 0;
      for (std::size_t j = 0; j < kSamples; ++j) {
        const Extended v = std::fabs(out[3 + distance * kSamples + j][k]);
        if (!std::isfinite(v)) continue;
        sum += v;
        ++count;
      }
      return count > 0 ? sum / count : std::numeric_limits<Extended>::quiet_NaN();
    };
    // The powers of d over both steps, from sizes g1, g2, g3 at farther, middle and `near`.
    const auto powers = [&](Extended g1, Extended g2, Extended g3, Extended near) {
      const Extended power = std::log(g2 / g1) / std::log(middle / farther);
      const bool nearerToo = near < middle / 10 && g3 > 0 && std::isfinite(g3);
      return std::tuple{power, nearerToo ? std::log(g3 / g2) / std::log(near / middle) : power, nearerToo};
    };
    const auto usable = [](Extended g1, Extended g2) { return g1 > 0 && g2 > 0 && std::isfinite(g1) && std::isfinite(g2); };
    const Extended least = std::max(reach, 2 * eps * std::fabs(end));
    for (std::size_t k = 0; k < K; ++k) {
      const Extended m1 = mean(0, k), m2 = mean(1, k), m3 = mean(2, k);
      if (usable(m1, m2)) {
        // The nearer step spans less and its means may still vary with the phase: a looser bound there.
        const auto [power, nearPower, nearerToo] = powers(m1, m2, m3, nearestMean);
        if (power <= -0.98L && nearPower <= -0.9L && nearerToo) {
          notes.divergent[k] = true;
          continue;
        }
      }
      const Extended g1 = std::fabs(out[0][k]), g2 = std::fabs(out[1][k]), g3 = std::fabs(out[2][k]);
      if (!usable(g1, g2)) continue;
      const auto [power, nearPower, nearerToo] = powers(g1, g2, g3, nearest);  // the integrand as d^power
      if (power <= -0.98L && nearPower <= -0.98L) {
        notes.divergent[k] = true;
        continue;
      }
      if (nearPower <= -0.98L) {  // steepening towards the end: no bound for the part left out
        notes.unsettled[k] = true;
        continue;
      }
      const Extended left = (nearerToo ? g3 : g2) * std::pow(least / (nearerToo ? nearest : middle), nearPower) * least /
                            (1 + nearPower);
      if (!std::isfinite(left)) continue;
      notes.error[k] += left;
      if (left > tolerance) notes.unsettled[k] = true;
    }
  }
  samples.filled = true;
}

// Whether an integrand that does not diverge at an end of the part (`ends`) did not settle.
bool AnyUnsettled(const PartNotes& notes, const PartNotes& ends) {
  for (std::size_t k = 0; k < kMaxIntegrands; ++k)
    if (notes.unsettled[k] && !ends.divergent[k]) return true;
  return false;
}

// The sums over [lo, hi] by `part`, which integrates one part of the range and, when it may search and some
// integrand did not settle, may give the singular points inside the part instead: the part is then
// integrated as the parts between them, each treating its ends as the end pieces do.
template <class Sums>
using PartRun = std::function<std::optional<std::pair<Sums, PartNotes>>(Extended lo, Extended hi, bool search)>;
template <class Sums>
std::optional<std::pair<Sums, PartNotes>> SplitAtSingularPoints(const PartRun<Sums>& part, Extended lo, Extended hi,
                                                                int depth, int& parts) {
  std::optional<std::pair<Sums, PartNotes>> result = part(lo, hi, depth < kMaxSplitDepth && parts < kMaxParts);
  if (!result || result->second.splits.empty()) return result;
  std::vector<Extended> ends{lo};
  ends.insert(ends.end(), result->second.splits.begin(), result->second.splits.end());
  ends.push_back(hi);
  parts += int(ends.size()) - 2;
  std::pair<Sums, PartNotes> total{};
  for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
    const std::optional<std::pair<Sums, PartNotes>> piece =
        SplitAtSingularPoints(part, ends[i], ends[i + 1], depth + 1, parts);
    if (!piece) return std::nullopt;
    total.first.Add(piece->first);
    total.second.Merge(piece->second);
  }
  return total;
}

// Per integrand, whether the nodes resolve it: its values at points between nodes (every 16th step, at an
// irrational fraction of it) against the cubic through the four nodes around each. A function that
// oscillates with a period near a divisor of the step (SIN(1000*X) by steps of 4*pi/1000) looks smooth on
// the nodes, and Simpson on all nodes and on every second one then agree on a wrong value. The two largest
// misses are left out (a kink between nodes), and a resolved integrand misses by far less than the
// tolerance that Simpson's rule met.
template <typename Value, std::size_t K>
void NoteUnresolved(const std::vector<std::vector<Value>>& integrands, const std::vector<std::uint8_t>& dropped,
                    const Grid& grid, const IntegrandsAt<K>& between, Extended tolerance, std::span<const bool> skip,
                    PartNotes& notes) {
  constexpr int kStride = 16;
  constexpr Extended t = 0.381966011250105151795L;  // (3 - sqrt 5) / 2
  const Extended w[4] = {-t * (t - 1) * (t - 2) / 6, (t + 1) * (t - 1) * (t - 2) / 2, -(t + 1) * t * (t - 2) / 2,
                         (t + 1) * t * (t - 1) / 6};
  const int first = std::max(1, EndNodes(grid.m)), last = grid.m - std::max(2, EndNodes(grid.m));
  PooledWork<SampleWork<K>> work;
  std::vector<Extended>& points = work->points;
  std::vector<std::size_t>& at = work->at;
  points.clear();
  at.clear();
  for (int i = first; i + 2 <= last; i += kStride) {
    const std::size_t node = std::size_t(i);
    if (AnyDropped(dropped, node - 1, node + 2)) continue;
    points.push_back(grid.x[node] + t * grid.h);
    at.push_back(node);
  }
  if (points.size() < 4) return;
  std::vector<std::array<Extended, K>>& values = work->values;
  values.resize(points.size());
  between(points, values);
  for (std::size_t k = 0; k < K && k < integrands.size(); ++k) {
    if ((k < skip.size() && skip[k]) || notes.unsettled[k]) continue;
    const std::vector<Value>& g = integrands[k];
    Extended sum = 0, largest = 0, second = 0;
    for (std::size_t j = 0; j < points.size(); ++j) {
      const std::size_t i = at[j];
      const Extended cubic = w[0] * Extended(g[i - 1]) + w[1] * Extended(g[i]) + w[2] * Extended(g[i + 1]) +
                             w[3] * Extended(g[i + 2]);
      const Extended miss = std::fabs(values[j][k] - cubic);
      if (!std::isfinite(miss)) continue;
      sum += miss;
      if (miss > largest) {
        second = largest;
        largest = miss;
      } else if (miss > second) {
        second = miss;
      }
    }
    const Extended error = (sum - largest - second) * kStride * grid.h;
    if (error > 8 * tolerance) {
      notes.unsettled[k] = true;
      notes.error[k] = std::max(notes.error[k], error);
    }
  }
}

// Per integrand, whether Simpson on all nodes and on every second one still differ by more than the
// tolerance between the `ends` nodes left at each end.
template <typename Value>
void NoteUnsettled(const std::vector<std::vector<Value>>& integrands, const std::vector<std::uint8_t>& dropped, int m,
                   Extended h, Extended tolerance, int ends, PartNotes& notes) {
  const int covered = (m - 2 * ends) / 4 * 4;
  for (std::size_t k = 0; k < integrands.size() && k < kMaxIntegrands; ++k) {
    if (covered < 4) {
      notes.unsettled[k] = true;
      continue;
    }
    const auto [whole, half] = SimpsonBoth(std::span<const Value>(integrands[k]), dropped, ends, covered, h);
    if (!std::isfinite(whole) || !std::isfinite(half)) continue;
    Extended blocks = 0;
    const bool differ = BlocksDiffer(std::span<const Value>(integrands[k]), dropped, ends, covered, h, tolerance, &blocks);
    notes.error[k] = std::max(std::fabs(whole - half), blocks);  // in place of what Converged left there
    if (std::fabs(whole - half) > tolerance || differ) notes.unsettled[k] = true;
  }
}

CalculationStepHook& StepHook() {
  static CalculationStepHook hook;
  return hook;
}

}  // namespace

CalculationStepHook SetCalculationStepHook(CalculationStepHook hook) {
  CalculationStepHook old = std::move(StepHook());
  StepHook() = std::move(hook);
  return old;
}

void RunCalculationStepHook() {
  // A copy, so the hook may replace itself while it runs.
  const CalculationStepHook hook = StepHook();
  if (hook) hook();
}

FormulaValues StandardFormulaValues() {
  return [](const QString& formula, std::span<const Extended> x, std::span<Extended> y,
            std::span<std::uint8_t> undefined) {
    const bool errorBefore = FormulaError;
    EvaluateFormulaMany(formula, 0, x, y, undefined);
    FormulaError = errorBefore;
  };
}

Extended RefineZero(const std::function<Extended(Extended)>& f, Extended a, Extended fa, Extended b, Extended fb,
                    Extended tolerance) {
  if (fa == 0) return a;
  if (fb == 0) return b;
  const Extended nearer = std::fabs(fa) < std::fabs(fb) ? a : b;
  if ((fa > 0) == (fb > 0)) return nearer;
  const RootSearchResult found = FindRootBrentFromEnds(f, a, fa, false, b, fb, false, tolerance, 200);
  return found.status == kRootFound ? found.root : nearer;
}

bool JumpNode(std::span<const Extended> values, std::size_t i) {
  if (i >= values.size() || values.size() < 2) return false;
  const Extended v = std::fabs(values[i]);
  if (i > 0 && !(v > 1000 * std::fabs(values[i - 1]))) return false;
  if (i + 1 < values.size() && !(v > 1000 * std::fabs(values[i + 1]))) return false;
  return true;
}

namespace {
// The nodes of UndefinedStretches and the values there, kept from run to run.
struct StretchWork {
  std::vector<Extended> x, y;
  std::vector<std::uint8_t> undefined;
  std::size_t Nodes() const { return x.capacity(); }
};
}  // namespace

std::vector<UndefinedStretch> UndefinedStretches(const QString& formula, Extended from, Extended to,
                                                 const FormulaValues& valuesIn) {
  const FormulaValues values = valuesIn ? valuesIn : StandardFormulaValues();
  constexpr int kSteps = 4096;
  const Extended lo = std::min(from, to), hi = std::max(from, to);
  std::vector<UndefinedStretch> stretches;
  if (!(hi > lo)) return stretches;
  PooledWork<StretchWork> work;
  std::vector<Extended>&x = work->x, &y = work->y;
  std::vector<std::uint8_t>& undefined = work->undefined;
  x.resize(kSteps + 1);
  y.resize(x.size());
  undefined.assign(x.size(), 0);
  for (int i = 0; i <= kSteps; ++i) x[std::size_t(i)] = i == kSteps ? hi : lo + (hi - lo) * i / kSteps;
  values(formula, x, y, undefined);
  const auto undefinedAt = [&](Extended t) {
    Extended v = 0;
    std::uint8_t u = 0;
    values(formula, std::span<const Extended>(&t, 1), std::span<Extended>(&v, 1), std::span<std::uint8_t>(&u, 1));
    return u != 0;
  };
  // The end between a defined point and an undefined one.
  const auto border = [&](Extended defined, Extended notDefined) {
    for (int k = 0; k < 80; ++k) {
      const Extended mid = (defined + notDefined) / 2;
      if (mid == defined || mid == notDefined) break;
      (undefinedAt(mid) ? notDefined : defined) = mid;
    }
    return (defined + notDefined) / 2;
  };
  for (std::size_t i = 0; i < x.size() && stretches.size() < 8;) {
    if (!undefined[i]) {
      ++i;
      continue;
    }
    std::size_t last = i;
    while (last + 1 < x.size() && undefined[last + 1]) ++last;
    const Extended from = i == 0 ? lo : border(x[i - 1], x[i]);
    const Extended to = last + 1 == x.size() ? hi : border(x[last + 1], x[last]);
    // One undefined node is a stretch when its borders lie apart (a pole or a gap of one point does not).
    if (last > i || to - from > (hi - lo) / kSteps * 1e-6L) stretches.push_back({from, to});
    i = last + 1;
  }
  return stretches;
}

QString UndefinedStretchNote(const QString& name, const std::vector<UndefinedStretch>& stretches) {
  if (stretches.empty()) return {};
  const Extended scale = std::max({std::fabs(stretches.front().from), std::fabs(stretches.back().to),
                                   stretches.back().to - stretches.front().from, Extended(1e-300L)});
  const Extended unit = std::pow(10.0L, std::floor(std::log10(scale)) - 9);
  const auto end = [unit](Extended v) {
    Extended r = std::round(v / unit) * unit;
    if (r == 0) r = 0;  // no "-0"
    return ShortText(r, 10);
  };
  QStringList parts;
  for (std::size_t i = 0; i < stretches.size() && i < 3; ++i)
    parts << end(stretches[i].from) + QStringLiteral(" ... ") + end(stretches[i].to);
  QString list = parts.join(QStringLiteral(", "));
  if (stretches.size() > 3)
    list += QStringLiteral(", ...");
  else if (parts.size() > 1)
    list = parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + parts.back();
  return name + QStringLiteral(" is undefined on ") + list;
}

SimpsonResult SimpsonIntegral(const QString& formula, Extended from, Extended to, int steps, int decimals,
                              const CalculationPoll& poll, const FormulaValues& valuesIn) {
  const FormulaValues values = valuesIn ? valuesIn : StandardFormulaValues();
  SimpsonResult result;
  const int n = EvenSteps(steps);
  const Grid grid(from, to, n);
  std::vector<Extended> y(grid.x.size());
  std::vector<std::uint8_t> undefined(grid.x.size());
  if (!Evaluate(values, formula, grid.x, y, undefined, poll)) {
    result.aborted = true;
    return result;
  }
  result.undefinedCount = int(std::count(undefined.begin(), undefined.end(), std::uint8_t(1)));
  for (std::size_t i = 0; i < y.size(); ++i) {
    result.negative = result.negative || y[i] < 0;
    if (i > 0) result.signChange = result.signChange || (y[i - 1] < 0 && y[i] > 0) || (y[i - 1] > 0 && y[i] < 0);
  }
  const AreaIntegral area = CalculateAreaIntegral(formula, from, to, n, decimals, poll, values);
  if (area.aborted) {
    result.aborted = true;
    return result;
  }
  result.undefinedNote = area.undefinedNote;
  result.value = area.oriented;
  result.steps = area.steps;
  result.state = area.state;
  return result;
}

// ---- Functions of x ------------------------------------------------------------------------------

// Area, volume about x, volume about y, length of f1, surface (one function) or length of f2 (two), moment
// about y at one point, from the values and slopes of the functions there. The moment about x is the
// oriented volume about x over 2 pi (its negative for two functions): with a proportional integrand it
// needs no nodes and no check of its own.
constexpr std::size_t kExplicitIntegrands = 6;
std::array<Extended, kExplicitIntegrands> ExplicitIntegrands(bool twoFunctions, Extended x, Extended y1, Extended d1,
                                                             Extended y2, Extended d2) {
  if (!twoFunctions) {
    const Extended length = std::sqrt(1 + d1 * d1);
    return {y1, kPi * y1 * y1, kPi * x * x * d1, length, 2 * kPi * y1 * length, x * y1};
  }
  return {y1 - y2, kPi * (y2 * y2 - y1 * y1), kPi * x * x * (d1 - d2), std::sqrt(1 + d1 * d1), std::sqrt(1 + d2 * d2),
          x * (y1 - y2)};
}

namespace {

// The sums of one part of the range.
struct ExplicitSums {
  Extended areaAbsolute = 0, areaOriented = 0, volumeX = 0, volumeY = 0, length1 = 0, length2 = 0, surface = 0,
           momentX = 0, momentY = 0;
  Signs signs1, signs2;  // of the values of f1 and f2 at the nodes
  int steps = 0;
  void Add(const ExplicitSums& o) {
    areaAbsolute += o.areaAbsolute;
    areaOriented += o.areaOriented;
    volumeX += o.volumeX;
    volumeY += o.volumeY;
    length1 += o.length1;
    length2 += o.length2;
    surface += o.surface;
    momentX += o.momentX;
    momentY += o.momentY;
    signs1.Add(o.signs1);
    signs2.Add(o.signs2);
    steps += o.steps;
  }
};

// What an explicit calculation integrates: one or two formulas, every quantity or only the areas (integrand
// 0, the oriented area, and its absolute value).
struct ExplicitTask {
  const FormulaValues* values = nullptr;
  QString f1, f2;
  bool twoFunctions = false;
  bool areaOnly = false;
  int steps = 2;  // even
  Extended tolerance = 0;
  const CalculationPoll* poll = nullptr;
};

IntegralState StateOf(const PartNotes& notes, std::size_t k) {
  return notes.divergent[k] ? IntegralState::Divergent
                            : notes.unsettled[k] ? IntegralState::Unsettled : IntegralState::Settled;
}

IntegralState Worst(std::initializer_list<IntegralState> states) {
  return *std::max_element(states.begin(), states.end());
}

// One part [lo, hi] of the range: the step count doubles until the digits agree, then the end pieces are
// added. When `search` is set and an integrand does not settle (at the first step count or the last one, or
// in the end pieces), the singular points found inside come back instead of the sums.
std::optional<std::pair<ExplicitSums, PartNotes>> ExplicitPart(const ExplicitTask& task, Extended lo, Extended hi,
                                                                bool search) {
  const FormulaValues& values = *task.values;
  const CalculationPoll& poll = *task.poll;
  const bool two = task.twoFunctions;
  const int n = task.steps;
  const Extended tolerance = task.tolerance;
  const SlopeSteps slopeSteps(lo, hi);
  const SlopeScore score =
      MaxSlopes(values, two ? std::vector<QString>{task.f1, task.f2} : std::vector<QString>{task.f1}, lo, hi);

  ExplicitSums r;
  PartNotes notes;
  PooledWork<ExplicitWork> pooled;
  const PointTerm p1{&values, task.f1, slopeSteps, &pooled->point1}, p2{&values, task.f2, slopeSteps, &pooled->point2};
  Grid& grid = pooled->grid;
  TermNodes &t1 = pooled->t1, &t2 = pooled->t2;
  NodeWork& work = pooled->nodes;
  std::vector<std::uint8_t>& dropped = pooled->dropped;
  std::vector<std::vector<double>>& smooth = pooled->smooth;
  smooth.resize(task.areaOnly ? 1 : kExplicitIntegrands);
  std::vector<Extended> sums;
  const IntegrandsAt<kExplicitIntegrands> integrands = [&](std::span<const Extended> x,
                                                           std::vector<std::array<Extended, kExplicitIntegrands>>& out) {
    p1.Sample(x, true);
    if (two) p2.Sample(x, true);
    for (std::size_t j = 0; j < x.size(); ++j)
      out[j] = ExplicitIntegrands(two, x[j], p1.Y()[j], p1.SampledSlope(j), two ? p2.Y()[j] : 0, two ? p2.SampledSlope(j) : 0);
  };
  const IntegrandsAt<1> values1 = [&](std::span<const Extended> x, std::vector<std::array<Extended, 1>>& out) {
    p1.Sample(x, false);
    for (std::size_t j = 0; j < x.size(); ++j) out[j] = {p1.Y()[j]};
  };
  // The integrands that diverge at an end of the part need not settle.
  PartNotes ends;
  EndSamples<1> endValues;
  EndSamples<kExplicitIntegrands> endIntegrands;
  if (task.areaOnly)
    NoteEnds<1>(lo, hi, values1, 0, tolerance, ends, endValues);
  else
    NoteEnds<kExplicitIntegrands>(lo, hi, integrands, 0, tolerance, ends, endIntegrands);
  const std::array<const std::vector<std::uint8_t>*, 2> gapFlags{&t1.undefined, two ? &t2.undefined : nullptr};
  bool settled = false;
  for (int m = n;; m *= 2) {
    grid.Set(lo, hi, m);
    const std::array<QString, 2> formulas{task.f1, task.f2};
    const std::array<TermNodes*, 2> terms{&t1, &t2};
    const std::size_t termCount = two ? 2 : 1;
    const std::size_t count = grid.x.size();
    for (std::vector<double>& g : smooth) g.resize(count);
    // The integrands of ExplicitIntegrands, written out: this runs over every node of every doubling, chunk
    // by chunk while the values are in the cache, and forms the slopes on the way.
    const auto integrandsOfChunk = [&](std::size_t start, std::size_t size) {
      // Plain pointers, so that the stores need not reload the buffers' addresses.
      std::array<double*, kExplicitIntegrands> g{};
      for (std::size_t k = 0; k < smooth.size(); ++k) g[k] = smooth[k].data();
      const Extended *x = grid.x.data(), *y1 = t1.y.data(), *a1 = t1.d.data(), *y2 = t2.y.data(),
                     *a2 = t2.d.data();
      const Extended *b1 = work.belowOf[0].data(), *b2 = work.belowOf[1].data();  // from the chunk's start
      const auto one = [&](std::size_t i, Extended d1) {
        const Extended length = std::sqrt(1 + d1 * d1);
        g[0][i] = y1[i];
        g[1][i] = kPi * y1[i] * y1[i];
        g[2][i] = kPi * x[i] * x[i] * d1;
        g[3][i] = length;
        g[4][i] = 2 * kPi * y1[i] * length;
        g[5][i] = x[i] * y1[i];
      };
      const auto both = [&](std::size_t i, Extended d1, Extended d2) {
        g[0][i] = y1[i] - y2[i];
        g[1][i] = kPi * (y2[i] * y2[i] - y1[i] * y1[i]);
        g[2][i] = kPi * x[i] * x[i] * (d1 - d2);
        g[3][i] = std::sqrt(1 + d1 * d1);
        g[4][i] = std::sqrt(1 + d2 * d2);
        g[5][i] = x[i] * (y1[i] - y2[i]);
      };
      const std::size_t end = start + size;
      if (task.areaOnly) {
        for (std::size_t i = start; i < end; ++i) g[0][i] = y1[i];
      } else if (!two) {
        for (std::size_t i = start; i < end; ++i) one(i, (a1[i - start] - b1[i - start]) * kSlopeFactor);
        for (const std::size_t j : work.nearEnd) one(start + j, a1[j]);  // d holds the slope there
      } else {
                for (std::size_t i = start; i < end; ++i)
          both(i, (a1[i - start] - b1[i - start]) * kSlopeFactor, (a2[i - start] - b2[i - start]) * kSlopeFactor);
        for (const std::size_t j : work.nearEnd) both(start + j, a1[j], a2[j]);
      }
    };
    if (!EvaluateTerms(values, std::span(formulas).first(termCount), grid, slopeSteps,
                       std::span(terms).first(termCount), work, poll, integrandsOfChunk))
      return std::nullopt;
    dropped.assign(count, 0);
    MarkJumps(t1.y, dropped);
    if (two) MarkJumps(t2.y, dropped);
    r.steps = m;
    settled = Converged(smooth, dropped, m, grid.h, tolerance, sums, EndNodes(m), ends.divergent, notes.error);
    if (settled || m >= kMaxDoublings * n) break;
    if (m == n && search) {
      notes.splits = Splits(
          SingularPoints(score, WorstBlocks(smooth, dropped, grid, EndNodes(m), m - EndNodes(m), tolerance / 64), lo,
                         hi),
          Gaps(grid, gapFlags), lo, hi);
      if (!notes.splits.empty()) return std::pair{r, notes};
    }
  }
  if (poll && poll()) return std::nullopt;
  r.signs1 = SignsOf(t1.y);
  if (two) r.signs2 = SignsOf(t2.y);
  if (!settled) {
    NoteUnsettled(smooth, dropped, grid.m, grid.h, tolerance, EndNodes(grid.m), notes);
  } else if (task.areaOnly) {
    NoteUnresolved<double, 1>(smooth, dropped, grid, values1, tolerance, ends.divergent, notes);
  } else {
    NoteUnresolved<double, kExplicitIntegrands>(smooth, dropped, grid, integrands, tolerance, ends.divergent, notes);
  }

  std::array<Extended, kExplicitIntegrands> endSigned{}, endAbsolute{};
  std::array<bool, kExplicitIntegrands> endUnsettled{};
  std::array<Extended, kExplicitIntegrands> endChange{};
  if (task.areaOnly) {
    std::array<Extended, 1> s{}, a{}, c{};
    std::array<bool, 1> u{};
    AddEndPieces<1>(grid, values1, tolerance / 16, s, a, u, c);
    endSigned[0] = s[0];
    endAbsolute[0] = a[0];
    endUnsettled[0] = u[0];
    endChange[0] = c[0];
  } else {
    AddEndPieces<kExplicitIntegrands>(grid, integrands, tolerance / 16, endSigned, endAbsolute, endUnsettled,
                                      endChange);
  }
  for (std::size_t k = 0; k < smooth.size(); ++k) {
    notes.unsettled[k] = notes.unsettled[k] || endUnsettled[k];
    notes.error[k] += endChange[k];
  }
  const int first = EndNodes(grid.m), last = grid.m - first;
  if (search && AnyUnsettled(notes, ends)) {
    std::vector<std::pair<Extended, Extended>> windows;
    const std::vector<std::pair<Extended, Extended>> inner =
        settled ? std::vector<std::pair<Extended, Extended>>{} : WorstBlocks(smooth, dropped, grid, first, last, tolerance / 64);
    windows = inner;
    if (std::any_of(endUnsettled.begin(), endUnsettled.end(), [](bool u) { return u; })) {
      windows.push_back({grid.x[0], grid.x[std::size_t(std::min(first + 1, grid.m))]});
      windows.push_back({grid.x[std::size_t(std::max(last - 1, 0))], grid.x[std::size_t(grid.m)]});
    }
    notes.splits = Splits(SingularPoints(score, windows, lo, hi), Gaps(grid, gapFlags), lo, hi);
    if (notes.splits.empty() && !settled && !AnyJump(score, inner)) notes.splits = Splits(WindowEnds(inner), {}, lo, hi);
    if (!notes.splits.empty()) return std::pair{r, notes};
  }
  // The end pieces come within about 2.3e-18 of their width of the ends.
  const Extended reach = 3e-18L * first * grid.h;
  if (task.areaOnly)
    NoteEnds<1>(lo, hi, values1, reach, tolerance / 4, notes, endValues);
  else
    NoteEnds<kExplicitIntegrands>(lo, hi, integrands, reach, tolerance / 4, notes, endIntegrands);

  const auto S = [&](int k) {
    const std::size_t i = std::size_t(k);
    return (sums.empty() ? Simpson(std::span<const double>(smooth[i]), dropped, first, last, grid.h) : sums[i]) +
           endSigned[i];
  };
  GaussWork& gauss = pooled->gauss;
  const auto abs = [&](int k, const std::function<Extended(Extended)>& G, const ManyValues& many) {
    const std::size_t i = std::size_t(k);
    return AbsIntegral(std::span<const double>(smooth[i]), G, many, dropped, grid, gauss, first, last) +
           endAbsolute[i];
  };
  if (!two) {
    r.areaOriented = S(0);
    r.areaAbsolute = abs(
        0, [&](Extended x) { return p1.Value(x); },
        [&](std::span<const Extended> x, std::vector<Extended>& out) {
          p1.Sample(x, false);
          std::copy(p1.Y().begin(), p1.Y().end(), out.begin());
        });
    if (task.areaOnly) return std::pair{r, notes};
    r.volumeX = S(1);
    r.volumeY = abs(
        2, [&](Extended x) { return kPi * x * x * p1.Slope(x); },
        [&](std::span<const Extended> x, std::vector<Extended>& out) {
          p1.Sample(x, true);
          for (std::size_t i = 0; i < x.size(); ++i) out[i] = kPi * x[i] * x[i] * p1.SampledSlope(i);
        });
    r.length1 = S(3);
    r.surface = abs(
        4,
        [&](Extended x) {
          const Extended d = p1.Slope(x);
          return 2 * kPi * p1.Value(x) * std::sqrt(1 + d * d);
        },
        [&](std::span<const Extended> x, std::vector<Extended>& out) {
          p1.Sample(x, true);
          for (std::size_t i = 0; i < x.size(); ++i) {
            const Extended d = p1.SampledSlope(i);
            out[i] = 2 * kPi * p1.Y()[i] * std::sqrt(1 + d * d);
          }
        });
    r.momentX = S(1) / (2 * kPi);
    r.momentY = S(5);
  } else {
    r.areaOriented = S(0);
    r.areaAbsolute = abs(
        0, [&](Extended x) { return p1.Value(x) - p2.Value(x); },
        [&](std::span<const Extended> x, std::vector<Extended>& out) {
          p1.Sample(x, false);
          p2.Sample(x, false);
          for (std::size_t i = 0; i < x.size(); ++i) out[i] = p1.Y()[i] - p2.Y()[i];
        });
    r.volumeX = abs(
        1,
        [&](Extended x) {
          const Extended a = p1.Value(x), b = p2.Value(x);
          return kPi * (b * b - a * a);
        },
        [&](std::span<const Extended> x, std::vector<Extended>& out) {
          p1.Sample(x, false);
          p2.Sample(x, false);
          for (std::size_t i = 0; i < x.size(); ++i) out[i] = kPi * (p2.Y()[i] * p2.Y()[i] - p1.Y()[i] * p1.Y()[i]);
        });
    r.volumeY = abs(
        2, [&](Extended x) { return kPi * x * x * (p1.Slope(x) - p2.Slope(x)); },
        [&](std::span<const Extended> x, std::vector<Extended>& out) {
          p1.Sample(x, true);
          p2.Sample(x, true);
          for (std::size_t i = 0; i < x.size(); ++i)
            out[i] = kPi * x[i] * x[i] * (p1.SampledSlope(i) - p2.SampledSlope(i));
        });
    r.length1 = S(3);
    r.length2 = S(4);
    r.momentX = -S(1) / (2 * kPi);
    r.momentY = S(5);
  }
  return std::pair{r, notes};
}

// The task over [from, from + |to - from|], split at its singular points.
std::optional<std::pair<ExplicitSums, PartNotes>> RunExplicit(const ExplicitTask& task, Extended from, Extended to) {
  int parts = 1;
  const PartRun<ExplicitSums> part = [&task](Extended lo, Extended hi, bool search) {
    return ExplicitPart(task, lo, hi, search);
  };
  return SplitAtSingularPoints(part, from, from + std::fabs(to - from), 0, parts);
}

// ---- Curves mirrored by an axis --------------------------------------------------------------------

// One coordinate of a plane curve at many parameters, as FormulaValues gives a formula's values.
using CurveCoordinate =
    std::function<void(std::span<const Extended> t, std::span<Extended> v, std::span<std::uint8_t> undefined)>;

CurveCoordinate FormulaCoordinate(const FormulaValues& values, const QString& formula) {
  return [values, formula](std::span<const Extended> t, std::span<Extended> v, std::span<std::uint8_t> undefined) {
    values(formula, t, v, undefined);
  };
}

// r = f(w): x = r cos w (`cosine`) or y = r sin w, as PolarSampler takes them.
CurveCoordinate PolarCoordinate(const FormulaValues& values, const QString& formula, bool cosine) {
  return [values, formula, cosine](std::span<const Extended> t, std::span<Extended> v,
                                   std::span<std::uint8_t> undefined) {
    values(formula, t, v, undefined);
    for (std::size_t i = 0; i < t.size(); ++i) v[i] *= cosine ? std::cos(t[i]) : std::sin(t[i]);
  };
}

// The values of a coordinate at the points t; nothing where one is undefined or not finite.
std::optional<std::vector<Extended>> DefinedValues(const CurveCoordinate& coordinate, std::span<const Extended> t) {
  std::vector<Extended> y(t.size());
  std::vector<std::uint8_t> undefined(t.size());
  coordinate(t, y, undefined);
  for (std::size_t i = 0; i < t.size(); ++i)
    if (undefined[i] || !std::isfinite(y[i])) return std::nullopt;
  return y;
}

// Whether the curve (across(t), along(t)) is mirrored by the axis about the parameter `centre` over
// [centre - reach, centre + reach]: along(centre + s) = along(centre - s) and across(centre + s) =
// -across(centre - s), to 1E-9 of the curve's size. The two halves then sweep one and the same solid.
bool MirroredAboutAt(const CurveCoordinate& along, const CurveCoordinate& across, Extended centre, Extended reach,
                     int points) {
  if (!(reach > 0)) return false;
  std::vector<Extended> t;
  t.reserve(2 * std::size_t(points));
  for (int j = 1; j <= points; ++j) {
    const Extended s = reach * j / points;
    t.push_back(centre + s);
    t.push_back(centre - s);
  }
  // A point where a formula is undefined on both sides (LN(ABS(X)) at 0 lies between them) is no value.
  std::vector<Extended> a(t.size()), c(t.size());
  std::vector<std::uint8_t> aUndefined(t.size()), cUndefined(t.size());
  along(t, a, aUndefined);
  across(t, c, cUndefined);
  Extended aMin = 0, aMax = 0, cMin = 0, cMax = 0;
  bool any = false;
  for (std::size_t i = 0; i < t.size(); i += 2) {
    const bool undefined = aUndefined[i] || cUndefined[i] || !std::isfinite(a[i]) || !std::isfinite(c[i]);
    const bool undefinedMirror =
        aUndefined[i + 1] || cUndefined[i + 1] || !std::isfinite(a[i + 1]) || !std::isfinite(c[i + 1]);
    if (undefined != undefinedMirror) return false;
    if (undefined) continue;
    for (const std::size_t k : {i, i + 1}) {
      aMin = any ? std::min(aMin, a[k]) : a[k];
      aMax = any ? std::max(aMax, a[k]) : a[k];
      cMin = any ? std::min(cMin, c[k]) : c[k];
      cMax = any ? std::max(cMax, c[k]) : c[k];
      any = true;
    }
  }
  if (!any || !(cMax - cMin > 0)) return false;
  const Extended tolerance = 1e-9L * std::max({aMax - aMin, cMax - cMin, std::fabs(aMax), std::fabs(aMin)});
  for (std::size_t i = 0; i < t.size(); i += 2)
    if (std::fabs(a[i] - a[i + 1]) > tolerance || std::fabs(c[i] + c[i + 1]) > tolerance) return false;
  return true;
}

// A few points first: most curves are no mirror images, and they cost only those.
bool MirroredAbout(const CurveCoordinate& along, const CurveCoordinate& across, Extended centre, Extended reach) {
  return MirroredAboutAt(along, across, centre, reach, 7) && MirroredAboutAt(along, across, centre, reach, 1024);
}

// The parameter where the coordinate `across` changes its sign, when it does so once on [lo, hi] (at 4096 steps).
std::optional<Extended> SingleCrossing(const CurveCoordinate& across, Extended lo, Extended hi) {
  constexpr int kNodes = 4096;
  std::vector<Extended> t(kNodes + 1);
  for (int i = 0; i <= kNodes; ++i) t[std::size_t(i)] = i == kNodes ? hi : lo + (hi - lo) * i / kNodes;
  const std::optional<std::vector<Extended>> c = DefinedValues(across, t);
  if (!c) return std::nullopt;
  int last = -1, changes = 0;
  std::size_t before = 0, after = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const int sign = (*c)[i] > 0 ? 1 : (*c)[i] < 0 ? -1 : 0;
    if (sign == 0) continue;
    if (last >= 0 && sign != ((*c)[std::size_t(last)] > 0 ? 1 : -1)) {
      ++changes;
      before = std::size_t(last);
      after = i;
    }
    last = int(i);
  }
  if (changes != 1) return std::nullopt;
  if (after == before + 2) return t[before + 1];
  if (after != before + 1) return std::nullopt;
  const auto f = [&](Extended x) -> Extended {
    const std::array<Extended, 1> p{x};
    const std::optional<std::vector<Extended>> v = DefinedValues(across, p);
    return v ? v->front() : std::numeric_limits<Extended>::quiet_NaN();
  };
  return RefineZero(f, t[before], (*c)[before], t[after], (*c)[after], 1e-15L * std::max(Extended(1), hi - lo));
}

// A quantity less the same quantity of the shorter of two mirrored sides: the solid of the longer side.
void TakeLongerSide(Extended& value, Extended& error, IntegralState& state, Extended sideValue, Extended sideError,
                    IntegralState sideState) {
  if (state == IntegralState::Divergent) return;
  value -= sideValue;
  error += std::max(sideError, Extended(0));
  state = Worst({state, sideState});
}
}  // namespace

std::optional<ExplicitIntegrals> CalculateExplicitIntegrals(const QString& f1In, const QString& f2In, Extended from,
                                                            Extended to, int steps, const CalculationPoll& poll,
                                                            const FormulaValues& valuesIn) {
  const FormulaValues values = valuesIn ? valuesIn : StandardFormulaValues();
  ExplicitTask task;
  task.values = &values;
  task.twoFunctions = !f1In.trimmed().isEmpty() && !f2In.trimmed().isEmpty();
  task.f1 = task.twoFunctions || !f1In.trimmed().isEmpty() ? f1In.trimmed() : f2In.trimmed();
  task.f2 = f2In.trimmed();
  task.steps = EvenSteps(steps);
  task.tolerance = Tolerance(3);
  task.poll = &poll;
  if (poll && poll()) return std::nullopt;
  // Over a stretch where a function has no value none of the integrals exists.
  QStringList undefinedNotes;
  const auto note = [&](const QString& formula, const QString& name) {
    const QString text = UndefinedStretchNote(name, UndefinedStretches(formula, from, to, values));
    if (!text.isEmpty()) undefinedNotes << text;
  };
  note(task.f1, task.twoFunctions ? QStringLiteral("f1(x)") : QStringLiteral("f(x)"));
  if (task.twoFunctions) note(task.f2, QStringLiteral("f2(x)"));
  if (!undefinedNotes.isEmpty()) {
    ExplicitIntegrals r;
    r.twoFunctions = task.twoFunctions;
    r.undefinedNote = undefinedNotes.join(QStringLiteral(", "));
    return r;
  }
  const std::optional<std::pair<ExplicitSums, PartNotes>> run = RunExplicit(task, from, to);
  if (!run) return std::nullopt;
  const ExplicitSums& s = run->first;
  const PartNotes& notes = run->second;
  ExplicitIntegrals r;
  r.twoFunctions = task.twoFunctions;
  r.areaAbsolute = s.areaAbsolute;
  r.areaOriented = s.areaOriented;
  r.volumeX = s.volumeX;
  r.volumeY = s.volumeY;
  r.length1 = s.length1;
  r.length2 = s.length2;
  r.surface = s.surface;
  r.momentX = s.momentX;
  r.momentY = s.momentY;
  r.steps = s.steps;
  r.areaState = StateOf(notes, 0);
  r.volumeXState = r.momentXState = StateOf(notes, 1);
  r.volumeYState = StateOf(notes, 2);
  r.length1State = StateOf(notes, 3);
  (r.twoFunctions ? r.length2State : r.surfaceState) = StateOf(notes, 4);
  r.momentYState = StateOf(notes, 5);
  r.areaError = notes.error[0];
  r.volumeXError = notes.error[1];
  r.volumeYError = notes.error[2];
  r.length1Error = notes.error[3];
  r.otherError = notes.error[4];
  r.momentXError = notes.error[1] / (2 * kPi);
  r.momentYError = notes.error[5];
  const Extended xs = r.momentY / r.areaOriented, ys = r.momentX / r.areaOriented;
  // The centre's own digits: the errors of the moments and of A(o) carried through the quotients.
  const Extended area = std::fabs(r.areaOriented), areaError = notes.error[0];
  const Extended xsError = (notes.error[5] + std::fabs(xs) * areaError) / area;
  const Extended ysError = (notes.error[1] / (2 * kPi) + std::fabs(ys) * areaError) / area;
  r.centreState = Worst({r.areaState, r.momentXState, r.momentYState}) == IntegralState::Divergent
                      ? IntegralState::Divergent
                      : xsError > task.tolerance || ysError > task.tolerance ? IntegralState::Unsettled
                                                                             : IntegralState::Settled;
  r.centreShown = !s.signs1.Change() && !s.signs2.Change() && r.areaOriented != 0 && std::isfinite(xs) && std::isfinite(ys) &&
                  r.centreState != IntegralState::Divergent;
  if (r.centreShown) {
    r.centreX = xs;
    r.centreY = ys;
  }
  // Sides of the y-axis that are mirror images (an even function) sweep one solid about it: the shorter
  // side lies inside the longer one's, so V(y) is that of the longer side (X^2 on -1 ... 1: pi/2, not pi).
  if (from < 0 && to > 0) {
    const Extended reach = std::min(-from, to);
    const CurveCoordinate x = FormulaCoordinate(values, QStringLiteral("X"));
    if (MirroredAbout(FormulaCoordinate(values, task.f1), x, 0, reach) &&
        (!task.twoFunctions || MirroredAbout(FormulaCoordinate(values, task.f2), x, 0, reach))) {
      const bool leftShorter = -from <= to;
      const std::optional<ExplicitIntegrals> side =
          CalculateExplicitIntegrals(f1In, f2In, leftShorter ? from : 0, leftShorter ? 0 : to, steps, poll, values);
      if (!side) return std::nullopt;
      if (side->undefinedNote.isEmpty())
        TakeLongerSide(r.volumeY, r.volumeYError, r.volumeYState, side->volumeY, side->volumeYError,
                       side->volumeYState);
    }
  }
  return r;
}

AreaIntegral CalculateAreaIntegral(const QString& formula, Extended from, Extended to, int steps, int decimals,
                                   const CalculationPoll& poll, const FormulaValues& valuesIn) {
  const FormulaValues values = valuesIn ? valuesIn : StandardFormulaValues();
  ExplicitTask task;
  task.values = &values;
  task.f1 = formula.trimmed();
  task.areaOnly = true;
  task.steps = EvenSteps(steps);
  task.tolerance = Tolerance(decimals);
  task.poll = &poll;
  AreaIntegral r;
  r.undefinedNote = UndefinedStretchNote(QStringLiteral("f(x)"), UndefinedStretches(task.f1, from, to, values));
  if (!r.undefinedNote.isEmpty()) return r;
  const std::optional<std::pair<ExplicitSums, PartNotes>> run = RunExplicit(task, from, to);
  if (!run) {
    r.aborted = true;
    return r;
  }
  r.oriented = run->first.areaOriented;
  r.absolute = run->first.areaAbsolute;
  r.state = StateOf(run->second, 0);
  r.steps = run->first.steps;
  return r;
}

QString IntegralValueText(Extended v, Extended limit, IntegralState state, Extended error) {
  if (state == IntegralState::Divergent) return QString::fromLatin1(kDivergentText);
  if (!std::isfinite(v) || std::fabs(v) >= limit) return QStringLiteral("OVERFLOW");
  QString text = FixedText(v, 3, 15);
  if (error >= 0 && state == IntegralState::Settled) {
    const Extended e = error + 4 * std::numeric_limits<Extended>::epsilon() * std::fabs(v);
    if (std::fabs(v) > e) {
      const int certain = int(std::floor(std::log10(std::fabs(v) / e)));
      if (certain >= 1) text = KeepSignificantDigits(v, text, 3, std::min(certain, 6));
    }
  }
  return state == IntegralState::Unsettled ? text + QString::fromLatin1(kUnsettledNote) : text;
}

QStringList ExplicitResultLines(const ExplicitIntegrals& r, const QString& fromText, const QString& toText) {
  const QString rule(171, QLatin1Char('-'));
  const QString tab(QLatin1Char('\t'));
  const auto line = [&tab](const QString& label, Extended v, Extended limit, IntegralState state, Extended error) {
    return label + tab + IntegralValueText(v, limit, state, error);
  };
  QStringList lines;
  lines << QStringLiteral(" Integration from x1 = ") + fromText + QStringLiteral(" to x2 = ") + toText << QString()
        << rule;
  if (!r.undefinedNote.isEmpty()) {
    // The stretch below the range, and the labels of the quantities without values.
    lines[1] = QStringLiteral(" ") + r.undefinedNote;
    const QString text = QString::fromLatin1(kIntegralNotDefinedText);
    const auto none = [&](const QString& label) { return label + tab + text; };
    lines << none(QStringLiteral(" Absolute content of the area A(a): "))
          << none(QStringLiteral(" Oriented content of the area A(o): ")) << rule << QString()
          << none(QStringLiteral(" Vol. of rotation around x-axis V(x): "))
          << none(QStringLiteral(" Vol. of rotation around y-axis V(y): ")) << QString();
    if (!r.twoFunctions)
      lines << none(QStringLiteral(" Length of curve of function s: ")) << QString()
            << none(QStringLiteral(" Surface area of bodies A(x): ")) << QString();
    else
      lines << none(QStringLiteral(" Length of curve of function f1(x) s1: "))
            << none(QStringLiteral(" Length of curve of function f2(x) s2: ")) << QString();
    lines << none(QStringLiteral(" First moment of mass M(x): ")) << none(QStringLiteral(" First moment of mass M(y): "))
          << QString();
    return lines;
  }
  const bool areaOverflow = r.areaState != IntegralState::Divergent &&
                            (!std::isfinite(r.areaAbsolute) || std::fabs(r.areaAbsolute) >= 120000);
  if (areaOverflow)
    lines << (r.twoFunctions ? QStringLiteral(" Absolute content of the area A(a): ")
                             : QStringLiteral(" Absolute content of the area A(a):")) +
                 tab + QStringLiteral("OVERFLOW");
  else
    lines << line(QStringLiteral(" Absolute content of the area A(a): "),
                  r.areaAbsolute, 120000, r.areaState, r.areaError);
  lines << line(QStringLiteral(" Oriented content of the area A(o): "), r.areaOriented, 120000, r.areaState, r.areaError);
  lines << rule << QString();
  lines << line(QStringLiteral(" Vol. of rotation around x-axis V(x): "), r.volumeX, 100000, r.volumeXState, r.volumeXError)
        << line(QStringLiteral(" Vol. of rotation around y-axis V(y): "), r.volumeY, 100000, r.volumeYState, r.volumeYError)
        << QString();
  if (!r.twoFunctions) {
    lines << line(QStringLiteral(" Length of curve of function s: "), r.length1, 100000, r.length1State, r.length1Error) << QString()
          << line(QStringLiteral(" Surface area of bodies A(x): "), r.surface, 100000, r.surfaceState, r.otherError) << QString();
  } else {
    lines << line(QStringLiteral(" Length of curve of function f1(x) s1: "), r.length1, 100000, r.length1State, r.length1Error)
          << line(QStringLiteral(" Length of curve of function f2(x) s2: "), r.length2, 100000, r.length2State, r.otherError)
          << QString();
  }
  lines << line(QStringLiteral(" First moment of mass M(x): "), r.momentX, 100000, r.momentXState, r.momentXError)
        << line(QStringLiteral(" First moment of mass M(y): "), r.momentY, 100000, r.momentYState, r.momentYError) << QString();
  if (r.centreShown) {
    if (std::fabs(r.centreX) >= 100000 || std::fabs(r.centreY) >= 100000)
      lines << (r.twoFunctions ? QStringLiteral(" Centre of mass: S") : QStringLiteral(" Centre of mass S: ")) + tab +
                   QStringLiteral("OVERFLOW");
    else
      lines << QStringLiteral(" Centre of mass S: ") + tab + QStringLiteral("(") + FixedText(r.centreX, 3, 15) +
                   QStringLiteral("/") + FixedText(r.centreY, 3, 15) + QStringLiteral(")") +
                   (r.centreState == IntegralState::Unsettled ? QString::fromLatin1(kUnsettledNote) : QString());
  }
  return lines;
}

// ---- Plane curves ---------------------------------------------------------------------------------

namespace {

// A plane curve at many parameters: its points and their centred slopes.
struct CurveSample {
  std::vector<Extended> x, y, dx, dy;
  std::vector<std::uint8_t> undefined;  // a formula is undefined at the parameter
  void Resize(std::size_t count) {
    for (std::vector<Extended>* v : {&x, &y, &dx, &dy}) v->resize(count);
    undefined.assign(count, 0);
  }
};
// Fills `out` for the parameters t, polling between chunks; false when the poll stopped it.
using CurveSampler =
    std::function<bool(std::span<const Extended> t, CurveSample& out, const CalculationPoll& poll)>;

// The parameters t and both sides of their centred differences.
struct ShiftedParameters {
  std::vector<Extended> above, below, width;
  ShiftedParameters(std::span<const Extended> t, const SlopeSteps& steps)
      : above(t.size()), below(t.size()), width(t.size()) {
    for (std::size_t i = 0; i < t.size(); ++i) {
      const Extended step = steps.At(t[i]);
      above[i] = t[i] + step;
      below[i] = t[i] - step;
      width[i] = above[i] - below[i];
    }
  }
};

// r = f(w): x = r cos w, y = r sin w.
CurveSampler PolarSampler(const FormulaValues& values, const QString& formula, const SlopeSteps& steps) {
  return [values, formula, steps](std::span<const Extended> t, CurveSample& out, const CalculationPoll& poll) {
    const std::size_t count = t.size();
    const ShiftedParameters shifted(t, steps);
    std::vector<Extended> r(count), ra(count), rb(count);
    std::vector<std::uint8_t> undefined(count), scratch(count);
    if (!Evaluate(values, formula, t, r, undefined, poll) ||
        !Evaluate(values, formula, shifted.above, ra, scratch, poll) ||
        !Evaluate(values, formula, shifted.below, rb, scratch, poll))
      return false;
    out.Resize(count);
    out.undefined = undefined;
    for (std::size_t i = 0; i < count; ++i) {
      const Extended w = t[i], wa = shifted.above[i], wb = shifted.below[i];
      out.x[i] = r[i] * std::cos(w);
      out.y[i] = r[i] * std::sin(w);
      out.dx[i] = (ra[i] * std::cos(wa) - rb[i] * std::cos(wb)) / shifted.width[i];
      out.dy[i] = (ra[i] * std::sin(wa) - rb[i] * std::sin(wb)) / shifted.width[i];
    }
    return true;
  };
}

// x = fx(t), y = fy(t).
CurveSampler ParametricSampler(const FormulaValues& values, const QString& fx, const QString& fy,
                               const SlopeSteps& steps) {
  return [values, fx, fy, steps](std::span<const Extended> t, CurveSample& out, const CalculationPoll& poll) {
    const std::size_t count = t.size();
    const ShiftedParameters shifted(t, steps);
    std::vector<Extended> above(count), below(count);
    std::vector<std::uint8_t> undefined(count), scratch(count);
    out.Resize(count);
    for (auto [formula, value, slope] : {std::tuple{&fx, &out.x, &out.dx}, std::tuple{&fy, &out.y, &out.dy}}) {
      if (!Evaluate(values, *formula, t, *value, undefined, poll) ||
          !Evaluate(values, *formula, shifted.above, above, scratch, poll) ||
          !Evaluate(values, *formula, shifted.below, below, scratch, poll))
        return false;
      for (std::size_t i = 0; i < count; ++i) out.undefined[i] |= undefined[i];
      for (std::size_t i = 0; i < count; ++i) (*slope)[i] = (above[i] - below[i]) / shifted.width[i];
    }
    return true;
  };
}

// Sector area (polar curves), volume about x, volume about y, length and surface at one point.
constexpr std::size_t kCurveIntegrands = 5;
std::array<Extended, kCurveIntegrands> CurveIntegrands(Extended x, Extended y, Extended dx, Extended dy) {
  const Extended speed = std::sqrt(dx * dx + dy * dy);
  return {(x * x + y * y) / 2, kPi * y * y * dx, kPi * x * x * dy, speed, 2 * kPi * y * speed};
}

struct CurveTotals {
  Extended area = 0, volumeX = 0, volumeY = 0, length = 0, surface = 0;
  Extended signedVolumeX = 0, signedVolumeY = 0;  // with the sign of the direction the curve runs in
  int steps = 0;
  void Add(const CurveTotals& o) {
    area += o.area;
    volumeX += o.volumeX;
    volumeY += o.volumeY;
    signedVolumeX += o.signedVolumeX;
    signedVolumeY += o.signedVolumeY;
    length += o.length;
    surface += o.surface;
    steps += o.steps;
  }
};

// The sampler of a part of the range, whose centred differences stay inside the part.
using SamplerOfPart = std::function<CurveSampler(const SlopeSteps& steps)>;

// The integrals of a plane curve over the part [lo, hi] by the rule of the functions of x (ExplicitPart);
// `score` gives the slopes the search for singular points follows.
std::optional<std::pair<CurveTotals, PartNotes>> CurvePart(const SamplerOfPart& samplerOf, const SlopeScore& score,
                                                           Extended lo, Extended hi, int n, bool search,
                                                           const CalculationPoll& poll) {
  const CurveSampler sample = samplerOf(SlopeSteps(lo, hi));
  CurveTotals r;
  PartNotes notes;
  const Extended tolerance = Tolerance(3);
  CurveSample nodes;
  std::vector<std::uint8_t> dropped;
  std::vector<std::vector<Extended>> smooth(kCurveIntegrands);
  std::vector<Extended> sums;
  Grid grid;
  CurveSample at;
  const IntegrandsAt<kCurveIntegrands> integrands =
      [&](std::span<const Extended> t, std::vector<std::array<Extended, kCurveIntegrands>>& out) {
        sample(t, at, {});
        for (std::size_t j = 0; j < t.size(); ++j) out[j] = CurveIntegrands(at.x[j], at.y[j], at.dx[j], at.dy[j]);
      };
  // The integrands that diverge at an end of the part need not settle.
  PartNotes ends;
  EndSamples<kCurveIntegrands> endIntegrands;
  NoteEnds<kCurveIntegrands>(lo, hi, integrands, 0, tolerance, ends, endIntegrands);
  const std::array<const std::vector<std::uint8_t>*, 1> gapFlags{&nodes.undefined};
  bool settled = false;
  for (int m = n;; m *= 2) {
    grid.Set(lo, hi, m);
    if (!sample(grid.x, nodes, poll)) return std::nullopt;
    const std::size_t count = grid.x.size();
    for (std::vector<Extended>& g : smooth) g.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      const auto v = CurveIntegrands(nodes.x[i], nodes.y[i], nodes.dx[i], nodes.dy[i]);
      for (std::size_t k = 0; k < kCurveIntegrands; ++k) smooth[k][i] = v[k];
    }
    dropped.assign(count, 0);
    MarkJumps(nodes.x, dropped);
    MarkJumps(nodes.y, dropped);
    r.steps = m;
    settled = Converged(smooth, dropped, m, grid.h, tolerance, sums, EndNodes(m), ends.divergent, notes.error);
    if (settled || m >= kMaxDoublings * n) break;
    if (m == n && search) {
      notes.splits = Splits(
          SingularPoints(score, WorstBlocks(smooth, dropped, grid, EndNodes(m), m - EndNodes(m), tolerance / 64), lo,
                         hi),
          Gaps(grid, gapFlags), lo, hi);
      if (!notes.splits.empty()) return std::pair{r, notes};
    }
  }
  if (poll && poll()) return std::nullopt;
  if (!settled)
    NoteUnsettled(smooth, dropped, grid.m, grid.h, tolerance, EndNodes(grid.m), notes);
  else
    NoteUnresolved<Extended, kCurveIntegrands>(smooth, dropped, grid, integrands, tolerance, ends.divergent, notes);

  std::array<Extended, kCurveIntegrands> endSigned{}, endAbsolute{};
  std::array<bool, kCurveIntegrands> endUnsettled{};
  std::array<Extended, kCurveIntegrands> endChange{};
  AddEndPieces<kCurveIntegrands>(grid, integrands, tolerance / 16, endSigned, endAbsolute, endUnsettled, endChange);
  for (std::size_t k = 0; k < kCurveIntegrands; ++k) {
    notes.unsettled[k] = notes.unsettled[k] || endUnsettled[k];
    notes.error[k] += endChange[k];
  }
  const int first = EndNodes(grid.m), last = grid.m - first;
  if (search && AnyUnsettled(notes, ends)) {
    std::vector<std::pair<Extended, Extended>> windows;
    const std::vector<std::pair<Extended, Extended>> inner =
        settled ? std::vector<std::pair<Extended, Extended>>{} : WorstBlocks(smooth, dropped, grid, first, last, tolerance / 64);
    windows = inner;
    if (std::any_of(endUnsettled.begin(), endUnsettled.end(), [](bool u) { return u; })) {
      windows.push_back({grid.x[0], grid.x[std::size_t(std::min(first + 1, grid.m))]});
      windows.push_back({grid.x[std::size_t(std::max(last - 1, 0))], grid.x[std::size_t(grid.m)]});
    }
    notes.splits = Splits(SingularPoints(score, windows, lo, hi), Gaps(grid, gapFlags), lo, hi);
    if (notes.splits.empty() && !settled && !AnyJump(score, inner)) notes.splits = Splits(WindowEnds(inner), {}, lo, hi);
    if (!notes.splits.empty()) return std::pair{r, notes};
  }
  NoteEnds<kCurveIntegrands>(lo, hi, integrands, 3e-18L * first * grid.h, tolerance / 4, notes, endIntegrands);
  const auto S = [&](std::size_t k) {
    return (sums.empty() ? Simpson(std::span<const Extended>(smooth[k]), dropped, first, last, grid.h) : sums[k]) +
           endSigned[k];
  };
  GaussWork gauss;
  const auto abs = [&](std::size_t k) {
    CurveSample one;
    const auto single = [&](Extended t) {
      sample(std::span<const Extended>(&t, 1), one, {});
      return CurveIntegrands(one.x[0], one.y[0], one.dx[0], one.dy[0])[k];
    };
    const auto many = [&](std::span<const Extended> t, std::vector<Extended>& out) {
      sample(t, one, {});
      for (std::size_t i = 0; i < t.size(); ++i) out[i] = CurveIntegrands(one.x[i], one.y[i], one.dx[i], one.dy[i])[k];
    };
    return AbsIntegral(std::span<const Extended>(smooth[k]), single, many, dropped, grid, gauss, first, last) +
           endAbsolute[k];
  };
  r.area = S(0);
  r.volumeX = abs(1);
  r.volumeY = abs(2);
  r.signedVolumeX = S(1);
  r.signedVolumeY = S(2);
  r.length = S(3);
  r.surface = abs(4);
  return std::pair{r, notes};
}

std::optional<std::pair<CurveTotals, PartNotes>> CurveIntegrals(const SamplerOfPart& samplerOf,
                                                                const SlopeScore& score, Extended from, Extended to,
                                                                int steps, const CalculationPoll& poll) {
  const int n = EvenSteps(steps);
  int parts = 1;
  const PartRun<CurveTotals> part = [&](Extended lo, Extended hi, bool search) {
    return CurvePart(samplerOf, score, lo, hi, n, search, poll);
  };
  return SplitAtSingularPoints(part, from, from + std::fabs(to - from), 0, parts);
}

// How a curve lies to an axis it turns about: `along` the axis and `across` it, sampled over the range.
enum class AxisLie { Open, OneSide, Mirrored, Crossing };

// Closed: the ends meet to far below the curve's size in either direction.
bool EndsMeet(const std::vector<Extended>& along, const std::vector<Extended>& across) {
  const std::size_t n = along.size();
  if (n < 3) return false;
  const auto [aMin, aMax] = std::minmax_element(along.begin(), along.end());
  const auto [cMin, cMax] = std::minmax_element(across.begin(), across.end());
  const Extended extent = std::max(*aMax - *aMin, *cMax - *cMin);
  const Extended narrowest = std::min(*aMax - *aMin, *cMax - *cMin);
  if (!(narrowest > 0) || !std::isfinite(extent)) return false;
  return std::hypot(along[0] - along[n - 1], across[0] - across[n - 1]) <= 1e-5L * narrowest;
}

AxisLie LieToAxis(const std::vector<Extended>& along, const std::vector<Extended>& across) {
  if (!EndsMeet(along, across)) return AxisLie::Open;
  const std::size_t n = along.size();
  const auto [aMin, aMax] = std::minmax_element(along.begin(), along.end());
  const auto [cMin, cMax] = std::minmax_element(across.begin(), across.end());
  const Extended extent = std::max(*aMax - *aMin, *cMax - *cMin);
  if (*cMin >= -1e-9L * extent || *cMax <= 1e-9L * extent) return AxisLie::OneSide;
  // Mirrored: every point's image across the axis lies on the curve.
  const Extended tolerance = 1e-4L * extent;
  // The image of the next point lies near that of the last: the search starts there and widens.
  const std::size_t segments = n - 1;
  std::size_t hint = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Extended pa = along[i], pc = -across[i];
    Extended nearest = std::numeric_limits<Extended>::infinity();
    for (std::size_t s = 0; s < segments && nearest > tolerance; ++s) {
      const std::size_t step = (s + 1) / 2;  // hint, hint + 1, hint - 1, hint + 2, ...
      const std::size_t j = s % 2 ? (hint + step) % segments : (hint + segments - step % segments) % segments;
      const Extended da = along[j + 1] - along[j], dc = across[j + 1] - across[j];
      const Extended length2 = da * da + dc * dc;
      Extended u = length2 > 0 ? ((pa - along[j]) * da + (pc - across[j]) * dc) / length2 : 0;
      u = std::clamp(u, Extended(0), Extended(1));
      nearest = std::min(nearest, std::hypot(pa - along[j] - u * da, pc - across[j] - u * dc));
      if (nearest <= tolerance) hint = j;
    }
    if (nearest > tolerance) return AxisLie::Crossing;
  }
  return AxisLie::Mirrored;
}

// The volume of the solid that the region inside a closed polygon sweeps about the axis, by slices across it.
Extended SweptVolume(const std::vector<Extended>& along, const std::vector<Extended>& across) {
  const std::size_t n = along.size();
  const auto [aMin, aMax] = std::minmax_element(along.begin(), along.end());
  constexpr int kSlices = 4096;
  const Extended lo = *aMin, h = (*aMax - *aMin) / kSlices;
  std::vector<Extended> cuts;
  std::vector<std::pair<Extended, Extended>> rings;
  const auto sliceArea = [&](Extended a) {
    cuts.clear();
    for (std::size_t j = 0; j < n; ++j) {
      const std::size_t k = (j + 1) % n;
      const Extended a0 = along[j], a1 = along[k];
      if ((a0 <= a) == (a1 <= a)) continue;
      cuts.push_back(across[j] + (a - a0) / (a1 - a0) * (across[k] - across[j]));
    }
    std::sort(cuts.begin(), cuts.end());
    rings.clear();
    for (std::size_t j = 0; j + 1 < cuts.size(); j += 2) {
      const Extended c0 = cuts[j], c1 = cuts[j + 1];
      if (c0 <= 0 && c1 >= 0)
        rings.push_back({0, std::max(-c0, c1)});
      else
        rings.push_back({std::min(std::fabs(c0), std::fabs(c1)), std::max(std::fabs(c0), std::fabs(c1))});
    }
    std::sort(rings.begin(), rings.end());
    Extended area = 0, inner = 0, outer = -1;
    for (const auto& [r0, r1] : rings) {
      if (r0 > outer) {
        if (outer >= 0) area += kPi * (outer * outer - inner * inner);
        inner = r0;
        outer = r1;
      } else {
        outer = std::max(outer, r1);
      }
    }
    if (outer >= 0) area += kPi * (outer * outer - inner * inner);
    return area;
  };
  Extended sum = 0;
  for (int i = 0; i <= kSlices; ++i) {
    const Extended a = i == kSlices ? *aMax : lo + i * h;
    sum += sliceArea(a) * (i == 0 || i == kSlices ? 1 : (i % 2 ? 4 : 2));
  }
  return sum * h / 3;
}

// The number of times a closed curve runs round in [from, to]: the largest k up to 200 for which the curve at
// t + (to - from) / k is the curve at t to far below its narrower extent.
int TimesRound(const CurveSampler& sample, Extended from, Extended to) {
  constexpr int kChecks = 256, kQuickChecks = 8, kMostRounds = 200;
  std::vector<Extended> t(kChecks + 1);
  for (int i = 0; i <= kChecks; ++i) t[std::size_t(i)] = from + (to - from) * i / kChecks;
  CurveSample c;
  if (!sample(t, c, {})) return 1;
  const auto [xMin, xMax] = std::minmax_element(c.x.begin(), c.x.end());
  const auto [yMin, yMax] = std::minmax_element(c.y.begin(), c.y.end());
  const Extended narrowest = std::min(*xMax - *xMin, *yMax - *yMin);
  if (!(narrowest > 0) || !std::isfinite(narrowest)) return 1;
  CurveSample s;
  const auto repeats = [&](int k, int checks) {
    // Parameters of the first k - 1 rounds and the same a round later, all inside the range.
    t.resize(std::size_t(checks) + 1);
    std::vector<Extended> shifted(t.size());
    for (int i = 0; i <= checks; ++i) {
      t[std::size_t(i)] = from + (to - from) * (k - 1) / k * (i + 0.5L * (checks == kQuickChecks)) / checks;
      shifted[std::size_t(i)] = t[std::size_t(i)] + (to - from) / k;
    }
    if (!sample(t, c, {}) || !sample(shifted, s, {})) return false;
    for (std::size_t i = 0; i < t.size(); ++i)
      if (c.undefined[i] || s.undefined[i] || !(std::hypot(s.x[i] - c.x[i], s.y[i] - c.y[i]) <= 1e-5L * narrowest))
        return false;
    return true;
  };
  for (int k = kMostRounds; k >= 2; --k)
    if (repeats(k, kQuickChecks) && repeats(k, kChecks)) return k;
  return 1;
}

// Where a curve whose range runs a little past its start (0 ... 6.28319 for a circle) comes back to it: the
// nearest point to the start in the last thousandth of the range, if it lies nearer than the end.
Extended ClosingParameter(const CurveSampler& sample, Extended from, Extended to) {
  constexpr int kSteps = 256;
  const Extended window = (to - from) / 1000;
  std::vector<Extended> u(kSteps + 2);
  for (int i = 0; i <= kSteps; ++i) u[std::size_t(i)] = i == kSteps ? to : to - window + window * i / kSteps;
  u[kSteps + 1] = from;
  CurveSample c;
  if (!sample(u, c, {})) return to;
  const auto distance = [&](std::size_t i) { return std::hypot(c.x[i] - c.x[kSteps + 1], c.y[i] - c.y[kSteps + 1]); };
  std::size_t best = kSteps;
  for (std::size_t i = 0; i < std::size_t(kSteps); ++i)
    if (!c.undefined[i] && distance(i) < distance(best)) best = i;
  if (best == 0) return to;
  // Golden section between the neighbours of the nearest node.
  Extended lo = u[best - 1], hi = u[std::min(best + 1, std::size_t(kSteps))];
  CurveSample one;
  const Extended sx = c.x[kSteps + 1], sy = c.y[kSteps + 1];
  const auto at = [&](Extended t) {
    if (!sample(std::span<const Extended>(&t, 1), one, {}) || one.undefined[0])
      return std::numeric_limits<Extended>::infinity();
    return std::hypot(one.x[0] - sx, one.y[0] - sy);
  };
  constexpr Extended kGolden = 0.6180339887498948482L;
  Extended a = hi - kGolden * (hi - lo), b = lo + kGolden * (hi - lo), fa = at(a), fb = at(b);
  for (int step = 0; step < 80 && hi - lo > 8 * std::numeric_limits<Extended>::epsilon() * std::fabs(hi); ++step) {
    if (fa < fb) {
      hi = b;
      b = a;
      fb = fa;
      a = hi - kGolden * (hi - lo);
      fa = at(a);
    } else {
      lo = a;
      a = b;
      fa = fb;
      b = lo + kGolden * (hi - lo);
      fb = at(b);
    }
  }
  const Extended closing = (lo + hi) / 2;
  return at(closing) < distance(kSteps) / 2 ? closing : to;
}

// A closed polygon in the plane of an axis (`along` it, `across` it) and the winding number of a point about
// it, with the edges filed by the stretch of the axis they span.
class ClosedPolygon {
 public:
  ClosedPolygon(std::vector<Extended> along, std::vector<Extended> across)
      : a_(std::move(along)), c_(std::move(across)) {
    const std::size_t n = a_.size();
    const auto [lo, hi] = std::minmax_element(a_.begin(), a_.end());
    lo_ = *lo;
    width_ = *hi - *lo;
    buckets_.resize(n);
    for (std::size_t j = 0; j < n; ++j) {
      const std::size_t k = (j + 1) % n;
      for (std::size_t b = Bucket(std::min(a_[j], a_[k])), e = Bucket(std::max(a_[j], a_[k])); b <= e; ++b)
        buckets_[b].push_back(std::uint32_t(j));
    }
  }
  // The region inside the polygon by the non-zero rule: a curve running round twice or a loop inside a loop
  // encloses its points once.
  bool Inside(Extended a, Extended c) const {
    if (!(a >= lo_ && a <= lo_ + width_)) return false;
    const std::size_t n = a_.size();
    int winding = 0;
    for (const std::uint32_t j : buckets_[Bucket(a)]) {
      const std::size_t k = (j + 1) % n;
      const Extended a0 = a_[j], a1 = a_[k];
      if ((a0 <= a) == (a1 <= a)) continue;
      if (c_[j] + (a - a0) / (a1 - a0) * (c_[k] - c_[j]) > c) winding += a1 > a0 ? 1 : -1;
    }
    return winding != 0;
  }
  // The half-plane section of the solid the region sweeps: a point at the distance r from the axis lies in it
  // where the region holds it on either side.
  bool InSection(Extended a, Extended r) const { return Inside(a, r) || Inside(a, -r); }

 private:
  std::size_t Bucket(Extended a) const {
    const Extended u = width_ > 0 ? (a - lo_) / width_ * Extended(buckets_.size()) : 0;
    return std::size_t(std::clamp(u, Extended(0), Extended(buckets_.size() - 1)));
  }
  std::vector<Extended> a_, c_;
  Extended lo_ = 0, width_ = 0;
  std::vector<std::vector<std::uint32_t>> buckets_;
};

// How a point of a closed curve lies on the solid's section: hidden inside it, or on its boundary with the
// section on the left or the right of the direction the curve runs in (mirrored where it runs below the axis).
enum SectionSide : int { kHiddenAbove, kHiddenBelow, kLeftAbove, kLeftBelow, kRightAbove, kRightBelow, kUnknownSide };

int SideAt(const ClosedPolygon& polygon, Extended a, Extended c, Extended da, Extended dc, Extended offset,
           bool lowerHalfMirrored) {
  const bool below = c < 0;
  if (below && lowerHalfMirrored) return kHiddenBelow;
  const Extended r = below ? -c : c, dr = below ? -dc : dc;
  const Extended length = std::hypot(da, dr);
  if (!(length > 0) || !std::isfinite(length)) return kUnknownSide;
  const Extended na = -dr / length * offset, nr = da / length * offset;
  const bool left = polygon.InSection(a + na, r + nr), right = polygon.InSection(a - na, r - nr);
  if (left == right) return below ? kHiddenBelow : kHiddenAbove;
  return (left ? kLeftAbove : kRightAbove) + (below ? 1 : 0);
}

// The solid that the region inside a closed curve sweeps about an axis, from the pieces of the curve that bound
// its half-plane section: V = π ∮ -r² da and A = 2π ∫ r ds along them.
struct SweptSolid {
  // Each error in its own unit: a surface's beside a small volume is no error of that volume.
  Extended volume = 0, surface = 0, volumeError = 0, surfaceError = 0;
  bool simple = false;  // every point of the curve bounds the section, all with it on one side
};

std::optional<SweptSolid> SolidFromBoundary(const CurveSampler& sample, Extended from, Extended to, bool aboutX,
                                            bool lowerHalfMirrored) {
  constexpr int kEdges = 16384;
  std::vector<Extended> t(kEdges + 1), middle(kEdges);
  const Extended range = to - from;
  for (int i = 0; i <= kEdges; ++i) t[std::size_t(i)] = i == kEdges ? to : from + range * i / kEdges;
  for (int i = 0; i < kEdges; ++i) middle[std::size_t(i)] = from + range * (i + 0.5L) / kEdges;
  CurveSample nodes, mids;
  if (!sample(t, nodes, {}) || !sample(middle, mids, {})) return std::nullopt;
  const auto along = [aboutX](const CurveSample& s) -> const std::vector<Extended>& { return aboutX ? s.x : s.y; };
  const auto across = [aboutX](const CurveSample& s) -> const std::vector<Extended>& { return aboutX ? s.y : s.x; };
  const auto slopeAlong = [aboutX](const CurveSample& s) -> const std::vector<Extended>& { return aboutX ? s.dx : s.dy; };
  const auto slopeAcross = [aboutX](const CurveSample& s) -> const std::vector<Extended>& { return aboutX ? s.dy : s.dx; };
  Extended extent = 0;
  std::vector<Extended> chord(kEdges);
  for (std::size_t i = 0; i < std::size_t(kEdges); ++i) {
    if (nodes.undefined[i] || nodes.undefined[i + 1] || mids.undefined[i]) return std::nullopt;
    const std::size_t k = i + 1;
    for (const CurveSample* s : {&nodes, &mids})
      if (!std::isfinite(s->x[i]) || !std::isfinite(s->y[i]) || !std::isfinite(s->dx[i]) || !std::isfinite(s->dy[i]))
        return std::nullopt;
    if (!std::isfinite(nodes.x[k]) || !std::isfinite(nodes.y[k])) return std::nullopt;
    extent = std::max({extent, std::fabs(nodes.x[i]), std::fabs(nodes.y[i])});
    // How far the curve strays from the edge across it (along it the parameter's pace moves the middle).
    const Extended ex = nodes.x[k] - nodes.x[i], ey = nodes.y[k] - nodes.y[i], length = std::hypot(ex, ey);
    const Extended mx = mids.x[i] - (nodes.x[i] + nodes.x[k]) / 2, my = mids.y[i] - (nodes.y[i] + nodes.y[k]) / 2;
    chord[i] = length > 0 ? std::fabs(ex * my - ey * mx) / length : std::hypot(mx, my);
  }
  // The points beside the curve that tell its sides apart lie well outside the polygon's distance from it
  // there, and no farther: near a cusp the two branches run closer than the polygon strays elsewhere.
  std::vector<Extended> offsets(kEdges);
  for (std::size_t i = 0; i < std::size_t(kEdges); ++i) {
    const Extended near = std::max({chord[(i + kEdges - 1) % kEdges], chord[i], chord[(i + 1) % kEdges]});
    offsets[i] = std::max(8 * near, 1e-12L * extent);
    if (!std::isfinite(offsets[i]) || offsets[i] > 1e-3L * extent) return std::nullopt;
  }
  const auto offsetAt = [&](Extended u) {
    const Extended edge = std::floor((u - from) / range * kEdges);
    return offsets[std::size_t(std::clamp(edge, Extended(0), Extended(kEdges - 1)))];
  };
  const ClosedPolygon polygon(along(nodes), across(nodes));
  std::vector<int> sides(kEdges);
  for (std::size_t i = 0; i < std::size_t(kEdges); ++i) {
    const std::size_t k = i + 1;
    sides[i] = SideAt(polygon, along(mids)[i], across(mids)[i], slopeAlong(mids)[i], slopeAcross(mids)[i],
                      offsets[i], lowerHalfMirrored);
    if (sides[i] == kUnknownSide)
      sides[i] = SideAt(polygon, along(mids)[i], across(mids)[i], along(nodes)[k] - along(nodes)[i],
                        across(nodes)[k] - across(nodes)[i], offsets[i], lowerHalfMirrored);
  }
  SweptSolid solid;
  {
    bool anyLeft = false, anyRight = false, anyHidden = false;
    for (std::size_t i = 0; i < std::size_t(kEdges); ++i) {
      const int s = sides[i];
      if (s == kHiddenBelow && lowerHalfMirrored) continue;
      anyHidden = anyHidden || s == kHiddenAbove || s == kHiddenBelow || s == kUnknownSide;
      anyLeft = anyLeft || s == kLeftAbove || s == kLeftBelow;
      anyRight = anyRight || s == kRightAbove || s == kRightBelow;
    }
    solid.simple = !anyHidden && anyLeft != anyRight;
  }
  CurveSample one;
  const auto sideAt = [&](Extended u) {
    if (!sample(std::span<const Extended>(&u, 1), one, {}) || one.undefined[0]) return int(kUnknownSide);
    return SideAt(polygon, along(one)[0], across(one)[0], slopeAlong(one)[0], slopeAcross(one)[0], offsetAt(u),
                  lowerHalfMirrored);
  };
  // The points where the side changes, found by bisection between the middles of two edges.
  struct Change {
    Extended t;
    int after;
    bool onAxis;
    Extended offset;
  };
  std::vector<Change> changes;
  for (std::size_t i = 0; i < std::size_t(kEdges); ++i) {
    const std::size_t k = (i + 1) % std::size_t(kEdges);
    if (sides[i] == sides[k]) continue;
    Extended lo = middle[i], hi = k == 0 ? to + range / (2 * kEdges) : middle[k];
    for (int step = 0; step < 64 && hi - lo > 4 * std::numeric_limits<Extended>::epsilon() * std::fabs(hi); ++step) {
      const Extended m = (lo + hi) / 2;
      const int s = sideAt(m > to ? m - range : m);
      if (s == sides[i])
        lo = m;
      else if (s == sides[k])
        hi = m;
      else
        break;
    }
    Extended at = (lo + hi) / 2;
    if (at > to) at -= range;
    const bool onAxis = sideAt(at) != kUnknownSide && std::fabs(across(one)[0]) <= 4 * offsetAt(at);
    changes.push_back({at, sides[k], onAxis, offsetAt(at)});
  }
  // Where a piece of the boundary hands over to another (the curve meets the mirror image of another part of
  // it, or itself), both changes move to the point where the two meet, by Newton's method on the pair of
  // parameters: the side test placed them only to within its offset.
  const auto pointAt = [&](Extended u, Extended& a, Extended& c, Extended& da, Extended& dc) {
    if (!sample(std::span<const Extended>(&u, 1), one, {}) || one.undefined[0]) return false;
    a = along(one)[0];
    c = across(one)[0];
    da = slopeAlong(one)[0];
    dc = slopeAcross(one)[0];
    return std::isfinite(a) && std::isfinite(c) && std::isfinite(da) && std::isfinite(dc);
  };
  std::vector<std::uint8_t> paired(changes.size(), 0);
  for (std::size_t i = 0; i < changes.size(); ++i) {
    if (changes[i].onAxis || paired[i]) continue;
    Extended ai, ci, dai, dci;
    if (!pointAt(changes[i].t, ai, ci, dai, dci)) continue;
    std::size_t partner = changes.size();
    Extended nearest = std::numeric_limits<Extended>::infinity();
    for (std::size_t j = 0; j < changes.size(); ++j) {
      if (j == i || changes[j].onAxis || paired[j]) continue;
      Extended aj, cj, daj, dcj;
      if (!pointAt(changes[j].t, aj, cj, daj, dcj)) continue;
      const Extended d = std::hypot(ai - aj, std::fabs(ci) - std::fabs(cj));
      if (d < nearest) {
        nearest = d;
        partner = j;
      }
    }
    if (partner == changes.size() || nearest > 64 * (changes[i].offset + changes[partner].offset)) continue;
    Extended u = changes[i].t, v = changes[partner].t;
    bool met = false;
    for (int step = 0; step < 30 && !met; ++step) {
      Extended a1, c1, da1, dc1, a2, c2, da2, dc2;
      if (!pointAt(u, a1, c1, da1, dc1) || !pointAt(v, a2, c2, da2, dc2)) break;
      const Extended s1 = c1 < 0 ? -1 : 1, s2 = c2 < 0 ? -1 : 1;
      const Extended f1 = a1 - a2, f2 = s1 * c1 - s2 * c2;
      if (std::hypot(f1, f2) <= 1e-15L * extent) {
        met = true;
        break;
      }
      const Extended j11 = da1, j12 = -da2, j21 = s1 * dc1, j22 = -s2 * dc2;
      const Extended det = j11 * j22 - j12 * j21;
      if (!(std::fabs(det) > 0)) break;
      u -= (f1 * j22 - f2 * j12) / det;
      v -= (j11 * f2 - j21 * f1) / det;
    }
    // The meeting point must lie where the side test put the changes, to within a few edges.
    const Extended reach = 4 * range / kEdges;
    if (!met || std::fabs(u - changes[i].t) > reach || std::fabs(v - changes[partner].t) > reach) continue;
    changes[i].t = u;
    changes[partner].t = v;
    changes[i].onAxis = changes[partner].onAxis = true;  // placed exactly: no error term
    paired[i] = paired[partner] = 1;
  }
  std::sort(changes.begin(), changes.end(), [](const Change& p, const Change& q) { return p.t < q.t; });
  // The pieces between the changes, the last one running on from the first across the ends of the range.
  struct Piece {
    Extended lo, hi;
    int side;
  };
  std::vector<Piece> pieces;
  if (changes.empty()) {
    pieces.push_back({from, to, sides[0]});
  } else {
    for (std::size_t j = 0; j < changes.size(); ++j) {
      const Extended lo = changes[j].t;
      if (j + 1 < changes.size()) {
        pieces.push_back({lo, changes[j + 1].t, changes[j].after});
      } else {
        pieces.push_back({lo, to, changes[j].after});
        pieces.push_back({from, changes[0].t, changes[j].after});
      }
    }
  }
  Extended largest = 0;
  for (std::size_t i = 0; i < std::size_t(kEdges); ++i) largest = std::max(largest, std::fabs(across(nodes)[i]));
  for (const Change& c : changes)
    if (!c.onAxis) {
      solid.volumeError += 4 * c.offset * kPi * largest * largest;
      solid.surfaceError += 4 * c.offset * 2 * kPi * largest;
    }
  // Gauss's rule over m and 2m blocks of each piece that bounds the section; their difference is the error.
  std::vector<Extended> u, w;
  CurveSample g;
  const auto integrate = [&](const Piece& p, int blocks, Extended& volume, Extended& surface) {
    u.clear();
    w.clear();
    const Extended h = (p.hi - p.lo) / blocks;
    for (int b = 0; b < blocks; ++b)
      for (std::size_t q = 0; q < kGaussX.size(); ++q) {
        u.push_back(p.lo + h * (b + (kGaussX[q] + 1) / 2));
        w.push_back(h / 2 * kGaussW[q]);
      }
    if (!sample(u, g, {})) return false;
    const Extended sign = p.side == kLeftAbove || p.side == kLeftBelow ? 1 : -1;
    volume = surface = 0;
    for (std::size_t q = 0; q < u.size(); ++q) {
      if (g.undefined[q]) return false;
      const Extended c = across(g)[q], da = slopeAlong(g)[q], dc = slopeAcross(g)[q];
      volume -= sign * w[q] * kPi * c * c * da;
      surface += w[q] * 2 * kPi * std::fabs(c) * std::hypot(da, dc);
    }
    return true;
  };
  for (const Piece& p : pieces) {
    if (!(p.hi > p.lo) || p.side == kHiddenAbove || p.side == kHiddenBelow) continue;
    if (p.side == kUnknownSide) return std::nullopt;
    const int blocks = std::max(4, int(std::ceil(1024 * (p.hi - p.lo) / range)));
    Extended v1, s1, v2, s2;
    if (!integrate(p, blocks, v1, s1) || !integrate(p, 2 * blocks, v2, s2)) return std::nullopt;
    solid.volume += v2;
    solid.surface += s2;
    solid.volumeError += std::fabs(v2 - v1);
    solid.surfaceError += std::fabs(s2 - s1);
  }
  if (!(solid.volume > 0) || !std::isfinite(solid.volume) || !std::isfinite(solid.surface)) return std::nullopt;
  return solid;
}

// A closed curve sweeps its solid once, however often it runs round: on one side of the axis the oriented
// volume is the solid's where every point of the curve bounds the section; otherwise (a crossing, a curve
// mirrored by the axis, a loop inside, a figure eight) the pieces that bound it give volume and surface.
struct ClosedCurveQuantity {
  Extended& value;
  IntegralState& state;
  Extended& error;
};

void CountClosedCurveOnce(const CurveSampler& sample, Extended from, Extended to, CurveTotals totals,
                          ClosedCurveQuantity volumeX, ClosedCurveQuantity volumeY, ClosedCurveQuantity surface) {
  constexpr int kNodes = 4096;
  std::vector<Extended> t(kNodes + 1);
  for (int i = 0; i <= kNodes; ++i) t[std::size_t(i)] = i == kNodes ? to : from + (to - from) * i / kNodes;
  CurveSample c;
  if (!sample(t, c, {})) return;
  if (std::any_of(c.undefined.begin(), c.undefined.end(), [](std::uint8_t u) { return u != 0; })) return;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (!std::isfinite(c.x[i]) || !std::isfinite(c.y[i])) return;
  if (!EndsMeet(c.x, c.y)) return;
  const Extended typedTo = to;
  to = ClosingParameter(sample, from, to);
  // A curve run round 100 times is found as 10 rounds of 10.
  int times = 1;
  for (int more = TimesRound(sample, from, to); more > 1 && times <= 1000000; more = TimesRound(sample, from, to)) {
    times *= more;
    to = from + (to - from) / more;
  }
  if (times > 1) {
    for (Extended* v : {&volumeX.value, &volumeY.value, &surface.value, &volumeX.error, &volumeY.error, &surface.error,
                        &totals.signedVolumeX, &totals.signedVolumeY})
      *v /= times;
  }
  if (to != typedTo) {
    for (int i = 0; i <= kNodes; ++i) t[std::size_t(i)] = i == kNodes ? to : from + (to - from) * i / kNodes;
    if (!sample(t, c, {})) return;
  }
  const auto once = [&](bool aboutX, Extended signedVolume, ClosedCurveQuantity volume, ClosedCurveQuantity* area) {
    const std::vector<Extended>&along = aboutX ? c.x : c.y, &across = aboutX ? c.y : c.x;
    const AxisLie lie = LieToAxis(along, across);
    if (lie == AxisLie::Open) return;
    const auto unsettle = [](ClosedCurveQuantity* q) {
      if (q && q->state == IntegralState::Settled) q->state = IntegralState::Unsettled;
    };
    const std::optional<SweptSolid> solid = SolidFromBoundary(sample, from, to, aboutX, lie == AxisLie::Mirrored);
    // Halving the whole curve's volume holds only where each half runs one way along the axis (not a star's).
    if (solid && (lie != AxisLie::OneSide || !solid->simple)) {
      volume.value = solid->volume;
      volume.error = solid->volumeError;
      if (solid->volumeError > Tolerance(3)) unsettle(&volume);
      if (area) {
        area->value = solid->surface;
        area->error = solid->surfaceError;
        if (solid->surfaceError > Tolerance(3)) unsettle(area);
      }
      return;
    }
    switch (lie) {
      case AxisLie::Open:
        return;
      case AxisLie::OneSide:
        volume.value = std::fabs(signedVolume);
        return;
      case AxisLie::Mirrored:
        volume.value /= 2;
        volume.error /= 2;
        if (area) {
          area->value /= 2;
          area->error /= 2;
        }
        return;
      case AxisLie::Crossing:
        volume.value = SweptVolume(along, across);
        unsettle(&volume);
        unsettle(area);
        return;
    }
  };
  once(true, totals.signedVolumeX, volumeX, &surface);
  once(false, totals.signedVolumeY, volumeY, nullptr);
}

// An open curve (x(t), y(t)) on [lo, hi] whose two halves are mirror images across an axis (a half circle
// from 0 to pi about the y-axis) sweeps the solid of one half about it: the shorter half lies inside the
// longer one's solid, so its volume (and, about x, its surface) comes off. `halfOf` calculates a part of the
// range; false when the poll stopped it.
template <class Integrals>
bool CountMirroredHalvesOnce(Integrals& r, const CurveCoordinate& x, const CurveCoordinate& y, Extended lo, Extended hi,
                             const std::function<std::optional<Integrals>(Extended, Extended)>& halfOf) {
  constexpr int kNodes = 4096;
  std::vector<Extended> t(kNodes + 1);
  for (int i = 0; i <= kNodes; ++i) t[std::size_t(i)] = i == kNodes ? hi : lo + (hi - lo) * i / kNodes;
  const std::optional<std::vector<Extended>> xs = DefinedValues(x, t), ys = DefinedValues(y, t);
  if (!xs || !ys || EndsMeet(*xs, *ys)) return true;
  for (const bool aboutX : {true, false}) {
    const CurveCoordinate& along = aboutX ? x : y;
    const CurveCoordinate& across = aboutX ? y : x;
    const std::optional<Extended> centre = SingleCrossing(across, lo, hi);
    if (!centre) continue;
    const Extended reach = std::min(*centre - lo, hi - *centre);
    if (!(reach > 1e-9L * (hi - lo)) || !MirroredAbout(along, across, *centre, reach)) continue;
    const bool firstShorter = *centre - lo <= hi - *centre;
    const std::optional<Integrals> side = halfOf(firstShorter ? lo : *centre, firstShorter ? *centre : hi);
    if (!side) return false;
    if (aboutX) {
      TakeLongerSide(r.volumeX, r.volumeXError, r.volumeXState, side->volumeX, side->volumeXError,
                     side->volumeXState);
      TakeLongerSide(r.surface, r.surfaceError, r.surfaceState, side->surface, side->surfaceError,
                     side->surfaceState);
    } else {
      TakeLongerSide(r.volumeY, r.volumeYError, r.volumeYState, side->volumeY, side->volumeYError,
                     side->volumeYState);
    }
  }
  return true;
}

std::optional<PolarIntegrals> PolarIntegralsOf(const QString& formulaIn, Extended from, Extended to, int steps,
                                               const CalculationPoll& poll, const FormulaValues& values) {
  const QString formula = formulaIn.trimmed();
  const Extended hi = from + std::fabs(to - from);
  if (poll && poll()) return std::nullopt;
  if (QString note = UndefinedStretchNote(QStringLiteral("r(w)"), UndefinedStretches(formula, from, hi, values));
      !note.isEmpty()) {
    PolarIntegrals r;
    r.undefinedNote = note;
    return r;
  }
  const auto t = CurveIntegrals([&](const SlopeSteps& s) { return PolarSampler(values, formula, s); },
                                MaxSlopes(values, {formula}, from, hi), from, to, steps, poll);
  if (!t) return std::nullopt;
  PolarIntegrals r;
  r.area = t->first.area;
  r.volumeX = t->first.volumeX;
  r.volumeY = t->first.volumeY;
  r.length = t->first.length;
  r.surface = t->first.surface;
  r.steps = t->first.steps;
  r.areaState = StateOf(t->second, 0);
  r.volumeXState = StateOf(t->second, 1);
  r.volumeYState = StateOf(t->second, 2);
  r.lengthState = StateOf(t->second, 3);
  r.surfaceState = StateOf(t->second, 4);
  r.areaError = t->second.error[0];
  r.volumeXError = t->second.error[1];
  r.volumeYError = t->second.error[2];
  r.lengthError = t->second.error[3];
  r.surfaceError = t->second.error[4];
  CountClosedCurveOnce(PolarSampler(values, formula, SlopeSteps(from, hi)), from, hi, t->first,
                       {r.volumeX, r.volumeXState, r.volumeXError}, {r.volumeY, r.volumeYState, r.volumeYError},
                       {r.surface, r.surfaceState, r.surfaceError});
  return r;
}

std::optional<ParametricIntegrals> ParametricIntegralsOf(const QString& fxIn, const QString& fyIn, Extended from,
                                                         Extended to, int steps, const CalculationPoll& poll,
                                                         const FormulaValues& values) {
  const QString fx = fxIn.trimmed(), fy = fyIn.trimmed();
  const Extended hi = from + std::fabs(to - from);
  if (poll && poll()) return std::nullopt;
  QStringList notes;
  for (const auto& [formula, name] : {std::pair{fx, QStringLiteral("x(k)")}, std::pair{fy, QStringLiteral("y(k)")}})
    if (QString note = UndefinedStretchNote(name, UndefinedStretches(formula, from, hi, values)); !note.isEmpty())
      notes << note;
  if (!notes.isEmpty()) {
    ParametricIntegrals r;
    r.undefinedNote = notes.join(QStringLiteral(", "));
    return r;
  }
  const auto t = CurveIntegrals([&](const SlopeSteps& s) { return ParametricSampler(values, fx, fy, s); },
                                MaxSlopes(values, {fx, fy}, from, hi), from, to, steps, poll);
  if (!t) return std::nullopt;
  ParametricIntegrals r;
  r.volumeX = t->first.volumeX;
  r.volumeY = t->first.volumeY;
  r.length = t->first.length;
  r.surface = t->first.surface;
  r.steps = t->first.steps;
  r.volumeXState = StateOf(t->second, 1);
  r.volumeYState = StateOf(t->second, 2);
  r.lengthState = StateOf(t->second, 3);
  r.surfaceState = StateOf(t->second, 4);
  r.volumeXError = t->second.error[1];
  r.volumeYError = t->second.error[2];
  r.lengthError = t->second.error[3];
  r.surfaceError = t->second.error[4];
  CountClosedCurveOnce(ParametricSampler(values, fx, fy, SlopeSteps(from, hi)), from, hi, t->first,
                       {r.volumeX, r.volumeXState, r.volumeXError}, {r.volumeY, r.volumeYState, r.volumeYError},
                       {r.surface, r.surfaceState, r.surfaceError});
  return r;
}

}  // namespace

std::optional<PolarIntegrals> CalculatePolarIntegrals(const QString& formulaIn, Extended from, Extended to, int steps,
                                                      const CalculationPoll& poll, const FormulaValues& valuesIn) {
  const FormulaValues values = valuesIn ? valuesIn : StandardFormulaValues();
  std::optional<PolarIntegrals> r = PolarIntegralsOf(formulaIn, from, to, steps, poll, values);
  if (!r || !r->undefinedNote.isEmpty()) return r;
  const QString formula = formulaIn.trimmed();
  const std::function<std::optional<PolarIntegrals>(Extended, Extended)> halfOf = [&](Extended lo, Extended hi) {
    return PolarIntegralsOf(formula, lo, hi, steps, poll, values);
  };
  if (!CountMirroredHalvesOnce(*r, PolarCoordinate(values, formula, true), PolarCoordinate(values, formula, false),
                               from, from + std::fabs(to - from), halfOf))
    return std::nullopt;
  return r;
}

std::optional<ParametricIntegrals> CalculateParametricIntegrals(const QString& fxIn, const QString& fyIn, Extended from,
                                                                Extended to, int steps, const CalculationPoll& poll,
                                                                const FormulaValues& valuesIn) {
  const FormulaValues values = valuesIn ? valuesIn : StandardFormulaValues();
  std::optional<ParametricIntegrals> r = ParametricIntegralsOf(fxIn, fyIn, from, to, steps, poll, values);
  if (!r || !r->undefinedNote.isEmpty()) return r;
  const QString fx = fxIn.trimmed(), fy = fyIn.trimmed();
  const std::function<std::optional<ParametricIntegrals>(Extended, Extended)> halfOf = [&](Extended lo, Extended hi) {
    return ParametricIntegralsOf(fx, fy, lo, hi, steps, poll, values);
  };
  if (!CountMirroredHalvesOnce(*r, FormulaCoordinate(values, fx), FormulaCoordinate(values, fy), from,
                               from + std::fabs(to - from), halfOf))
    return std::nullopt;
  return r;
}

QStringList PolarResultLines(const PolarIntegrals& r, const QString& fromText, const QString& toText) {
  const QString rule(171, QLatin1Char('-'));
  const QString tab(QLatin1Char('\t'));
  const bool none = !r.undefinedNote.isEmpty();
  const auto line = [&tab, none](const QString& label, Extended v, IntegralState state, Extended error) {
    return label + tab +
           (none ? QString::fromLatin1(kIntegralNotDefinedText) : IntegralValueText(v, 100000, state, error));
  };
  QStringList lines;
  lines << QStringLiteral(" Integration from w1 = ") + fromText + QStringLiteral(" to w2 = ") + toText
        << (none ? QStringLiteral(" ") + r.undefinedNote : QString())
        << rule << line(QStringLiteral(" Area A: "), r.area, r.areaState, r.areaError) << rule << QString()
        << line(QStringLiteral(" Vol. of rotation around x-axis V(x): "), r.volumeX, r.volumeXState, r.volumeXError)
        << line(QStringLiteral(" Vol. of rotation around y-axis V(y): "), r.volumeY, r.volumeYState, r.volumeYError)
        << QString() << line(QStringLiteral(" Length of curve of function s: "), r.length, r.lengthState, r.lengthError)
        << QString() << line(QStringLiteral(" Surface area A(x): "), r.surface, r.surfaceState, r.surfaceError)
        << QString();
  return lines;
}

}  // namespace kv
