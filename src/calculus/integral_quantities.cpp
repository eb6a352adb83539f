#include "calculus/integral_quantities.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

#include "calculus/pooled_work.h"
#include "core/formula.h"
#include "core/number_text.h"
#include "core/root_search.h"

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

// A formula's values and centred slopes at the nodes.
struct TermNodes {
  std::vector<Extended> y, d;
  std::vector<std::uint8_t> undefined;
};

// Buffers that the evaluations of one calculation share, one or two chunks long.
struct NodeWork {
  std::vector<Extended> shifted, below;
  std::vector<std::uint8_t> scratch;
};

// One or two formulas, chunk by chunk, so that the shifted nodes and the values below stay in the cache
// and both formulas share them; the evaluator writes every value and flag, so the buffers are only sized.
bool EvaluateTerms(const FormulaValues& values, std::span<const QString> formulas, const Grid& grid,
                   std::span<TermNodes* const> out, NodeWork& work, const CalculationPoll& poll) {
  const std::size_t count = grid.x.size();
  for (TermNodes* t : out) {
    t->y.resize(count);
    t->d.resize(count);
    t->undefined.resize(count);
  }
  work.shifted.resize(2 * kChunk);
  work.below.resize(kChunk);
  work.scratch.resize(kChunk);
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
    for (std::size_t k = 0; k < formulas.size(); ++k) {
      TermNodes& t = *out[k];
      const std::span<Extended> d = std::span<Extended>(t.d).subspan(start, size);
      values(formulas[k], x, std::span<Extended>(t.y).subspan(start, size),
             std::span<std::uint8_t>(t.undefined).subspan(start, size));
      values(formulas[k], above, d, scratch);
      values(formulas[k], under, std::span<Extended>(work.below).first(size), scratch);
      for (std::size_t i = 0; i < size; ++i) d[i] = (d[i] - work.below[i]) * kSlopeFactor;
    }
  }
  return true;
}

// The Gauss-Legendre points of the pieces, gathered so that the integrand is evaluated in one pass.
struct GaussWork {
  std::vector<Extended> points, weights, values;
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
  std::size_t Nodes() const { return grid.x.capacity(); }
};

// One formula at one point, or at many points at once, through the same evaluator.
struct PointTerm {
  const FormulaValues* values;
  QString formula;
  Extended Value(Extended x) const {
    Extended y = 0;
    std::uint8_t undefined = 0;
    (*values)(formula, std::span<const Extended>(&x, 1), std::span<Extended>(&y, 1),
              std::span<std::uint8_t>(&undefined, 1));
    return y;
  }
  Extended Slope(Extended x) const { return (Value(x + kDerivativeStep) - Value(x - kDerivativeStep)) / (2 * kDerivativeStep); }

  // The values at x kept in y and, with slopes, those at both sides of the centred difference in above
  // and below.
  void Sample(std::span<const Extended> x, bool slopes) const {
    const std::size_t count = x.size();
    y.resize(count);
    above.resize(count);
    below.resize(count);
    shifted.resize(count);
    undefined.resize(count);
    (*values)(formula, x, y, undefined);
    if (!slopes) return;
    for (std::size_t i = 0; i < count; ++i) shifted[i] = x[i] + kDerivativeStep;
    (*values)(formula, shifted, above, undefined);
    for (std::size_t i = 0; i < count; ++i) shifted[i] = x[i] - kDerivativeStep;
    (*values)(formula, shifted, below, undefined);
  }
  Extended SampledSlope(std::size_t i) const { return (above[i] - below[i]) / (2 * kDerivativeStep); }
  mutable std::vector<Extended> y, above, below, shifted;
  mutable std::vector<std::uint8_t> undefined;
};

// Weight 1, 4, 2, ..., 4, 1 of node i of m.
int SimpsonWeight(int i, int m) { return i == 0 || i == m ? 1 : (i % 2 ? 4 : 2); }

// Simpson over the nodes 0 .. m with step h; a dropped node adds nothing.
template <typename Value>
Extended Simpson(std::span<const Value> g, const std::vector<std::uint8_t>& dropped, int m, Extended h, int stride = 1) {
  Extended sum = 0;
  for (int i = 0; i <= m; ++i) {
    const std::size_t node = std::size_t(i) * std::size_t(stride);
    if (!dropped[node]) sum += SimpsonWeight(i, m) * Extended(g[node]);
  }
  return h * sum / 3;
}

// Simpson on nodes 0 .. m (m a multiple of 4) over all nodes and over every second one, from the sums of
// the ends, the odd nodes and the even nodes at 2 and at 0 modulo 4.
template <typename Value>
std::pair<Extended, Extended> SimpsonBoth(std::span<const Value> g, const std::vector<std::uint8_t>& dropped, int m,
                                          Extended h) {
  const auto v = [&](std::size_t i) { return dropped[i] ? Extended(0) : Extended(g[i]); };
  const std::size_t last = std::size_t(m);
  const Extended ends = v(0) + v(last);
  Extended odd = 0, twos = 0, fours = 0;
  for (std::size_t i = 0; i < last; i += 4) {
    if (i > 0) fours += v(i);
    odd += v(i + 1) + v(i + 3);
    twos += v(i + 2);
  }
  return {h * (ends + 4 * odd + 2 * (twos + fours)) / 3, 2 * h * (ends + 4 * twos + 2 * fours) / 3};
}

// Simpson on all nodes and on every second node agree to the tolerance for every integrand. An odd half
// count compares the part that both rules cover. When they agree on all nodes, sums gets the Simpson
// value of each integrand (left empty otherwise).
template <typename Value>
bool Converged(const std::vector<std::vector<Value>>& integrands, const std::vector<std::uint8_t>& dropped, int m,
               Extended h, Extended tolerance, std::vector<Extended>& sums) {
  sums.clear();
  const int covered = m / 4 * 4;
  if (covered < 4) return false;
  std::vector<Extended> all;
  all.reserve(integrands.size());
  for (const std::vector<Value>& g : integrands) {
    const auto [whole, half] = SimpsonBoth(std::span<const Value>(g), dropped, covered, h);
    all.push_back(whole);
    if (!std::isfinite(whole) || !std::isfinite(half)) return true;  // shown as OVERFLOW whatever the count
    if (std::fabs(whole - half) > tolerance) return false;
  }
  if (covered == m) sums = std::move(all);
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

// The integral of |G| over the nodes: Simpson on double strips where G keeps its sign (or a node was
// dropped), 5-point Gauss-Legendre on the pieces between the zeros elsewhere.
template <typename Value>
Extended AbsIntegral(std::span<const Value> g, const std::function<Extended(Extended)>& G, const ManyValues& many,
                     const std::vector<std::uint8_t>& dropped, const Grid& grid, GaussWork& work) {
  Extended simpson = 0;  // the weighted node sum of the Simpson strips, times h / 3 at the end
  work.points.clear();
  work.weights.clear();
  for (int k = 0; k + 2 <= grid.m; k += 2) {
    const std::size_t i = std::size_t(k);
    const bool anyDropped = dropped[i] || dropped[i + 1] || dropped[i + 2];
    const bool nonNegative = g[i] >= 0 && g[i + 1] >= 0 && g[i + 2] >= 0;
    const bool nonPositive = g[i] <= 0 && g[i + 1] <= 0 && g[i + 2] <= 0;
    if (anyDropped || nonNegative || nonPositive) {
      for (std::size_t j = i; j <= i + 2; ++j)
        if (!dropped[j]) simpson += (j == i + 1 ? 4 : 1) * std::fabs(Extended(g[j]));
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

bool ChangesSign(std::span<const Extended> values) {
  bool below = false, above = false;
  for (Extended v : values) {
    below = below || v < 0;
    above = above || v > 0;
    if (below && above) return true;
  }
  return false;
}

int EvenSteps(int steps) {
  if (steps % 2) --steps;
  return std::max(steps, 2);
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

SimpsonResult SimpsonIntegral(const QString& formula, Extended from, Extended to, int steps, int decimals,
                              const CalculationPoll& poll, const FormulaValues& valuesIn) {
  const FormulaValues values = valuesIn ? valuesIn : StandardFormulaValues();
  SimpsonResult result;
  const int n = EvenSteps(steps);
  const Extended tolerance = Tolerance(decimals);
  for (int m = n;; m *= 2) {
    const Grid grid(from, to, m);
    std::vector<Extended> y(grid.x.size());
    std::vector<std::uint8_t> undefined(grid.x.size());
    if (!Evaluate(values, formula, grid.x, y, undefined, poll)) {
      result.aborted = true;
      return result;
    }
    if (m == n) {
      result.undefinedCount = int(std::count(undefined.begin(), undefined.end(), std::uint8_t(1)));
      for (std::size_t i = 0; i < y.size(); ++i) {
        result.negative = result.negative || y[i] < 0;
        if (i > 0) result.signChange = result.signChange || (y[i - 1] < 0 && y[i] > 0) || (y[i - 1] > 0 && y[i] < 0);
      }
    }
    std::vector<std::uint8_t> dropped(grid.x.size());
    MarkJumps(y, dropped);
    result.value = Simpson(std::span<const Extended>(y), dropped, m, grid.h);
    result.steps = m;
    std::vector<Extended> sums;
    if (m >= kMaxDoublings * n || Converged<Extended>({y}, dropped, m, grid.h, tolerance, sums)) break;
  }
  return result;
}

// ---- Functions of x ------------------------------------------------------------------------------

std::optional<ExplicitIntegrals> CalculateExplicitIntegrals(const QString& f1In, const QString& f2In, Extended from,
                                                            Extended to, int steps, const CalculationPoll& poll,
                                                            const FormulaValues& valuesIn) {
  const FormulaValues values = valuesIn ? valuesIn : StandardFormulaValues();
  ExplicitIntegrals r;
  r.twoFunctions = !f1In.trimmed().isEmpty() && !f2In.trimmed().isEmpty();
  const QString f1 = r.twoFunctions || !f1In.trimmed().isEmpty() ? f1In.trimmed() : f2In.trimmed();
  const QString f2 = f2In.trimmed();
  const int n = EvenSteps(steps);
  const Extended tolerance = Tolerance(3);
  const PointTerm p1{&values, f1}, p2{&values, f2};

  PooledWork<ExplicitWork> pooled;
  Grid& grid = pooled->grid;
  TermNodes &t1 = pooled->t1, &t2 = pooled->t2;
  NodeWork& work = pooled->nodes;
  std::vector<std::uint8_t>& dropped = pooled->dropped;
  std::vector<std::vector<double>>& smooth = pooled->smooth;
  // Area, volume about x, volume about y, length of f1, surface or length of f2, moment about y. The
  // moment about x is the oriented volume about x over 2 pi (its negative for two functions): with a
  // proportional integrand it needs no nodes and no check of its own.
  smooth.resize(6);
  std::vector<Extended> sums;
  for (int m = n;; m *= 2) {
    grid.Set(from, to, m);
    const std::array<QString, 2> formulas{f1, f2};
    const std::array<TermNodes*, 2> terms{&t1, &t2};
    const std::size_t termCount = r.twoFunctions ? 2 : 1;
    if (!EvaluateTerms(values, std::span(formulas).first(termCount), grid, std::span(terms).first(termCount), work,
                       poll))
      return std::nullopt;
    const std::size_t count = grid.x.size();
    dropped.assign(count, 0);
    MarkJumps(t1.y, dropped);
    if (r.twoFunctions) MarkJumps(t2.y, dropped);
    for (std::vector<double>& g : smooth) g.resize(count);
    // Plain pointers, so that the stores need not reload the buffers' addresses.
    std::array<double*, 6> g;
    for (std::size_t k = 0; k < g.size(); ++k) g[k] = smooth[k].data();
    const Extended *x = grid.x.data(), *y1 = t1.y.data(), *d1 = t1.d.data();
    if (!r.twoFunctions) {
      for (std::size_t i = 0; i < count; ++i) {
        const Extended length = std::sqrt(1 + d1[i] * d1[i]);
        g[0][i] = y1[i];
        g[1][i] = kPi * y1[i] * y1[i];
        g[2][i] = kPi * x[i] * x[i] * d1[i];
        g[3][i] = length;
        g[4][i] = 2 * kPi * y1[i] * length;
        g[5][i] = x[i] * y1[i];
      }
    } else {
      const Extended *y2 = t2.y.data(), *d2 = t2.d.data();
      for (std::size_t i = 0; i < count; ++i) {
        g[0][i] = y1[i] - y2[i];
        g[1][i] = kPi * (y2[i] * y2[i] - y1[i] * y1[i]);
        g[2][i] = kPi * x[i] * x[i] * (d1[i] - d2[i]);
        g[3][i] = std::sqrt(1 + d1[i] * d1[i]);
        g[4][i] = std::sqrt(1 + d2[i] * d2[i]);
        g[5][i] = x[i] * (y1[i] - y2[i]);
      }
    }
    r.steps = m;
    if (m >= kMaxDoublings * n || Converged(smooth, dropped, m, grid.h, tolerance, sums)) break;
  }
  if (poll && poll()) return std::nullopt;

  const auto S = [&](int k) {
    return sums.empty() ? Simpson(std::span<const double>(smooth[std::size_t(k)]), dropped, grid.m, grid.h)
                        : sums[std::size_t(k)];
  };
  GaussWork& gauss = pooled->gauss;
  const auto abs = [&](int k, const std::function<Extended(Extended)>& G, const ManyValues& many) {
    return AbsIntegral(std::span<const double>(smooth[std::size_t(k)]), G, many, dropped, grid, gauss);
  };
  bool signChange = ChangesSign(t1.y);
  if (!r.twoFunctions) {
    r.areaOriented = S(0);
    r.areaAbsolute = abs(
        0, [&](Extended x) { return p1.Value(x); },
        [&](std::span<const Extended> x, std::vector<Extended>& out) {
          p1.Sample(x, false);
          std::copy(p1.y.begin(), p1.y.end(), out.begin());
        });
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
            out[i] = 2 * kPi * p1.y[i] * std::sqrt(1 + d * d);
          }
        });
    r.momentX = S(1) / (2 * kPi);
    r.momentY = S(5);
  } else {
    signChange = signChange || ChangesSign(t2.y);
    r.areaOriented = S(0);
    r.areaAbsolute = abs(
        0, [&](Extended x) { return p1.Value(x) - p2.Value(x); },
        [&](std::span<const Extended> x, std::vector<Extended>& out) {
          p1.Sample(x, false);
          p2.Sample(x, false);
          for (std::size_t i = 0; i < x.size(); ++i) out[i] = p1.y[i] - p2.y[i];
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
          for (std::size_t i = 0; i < x.size(); ++i) out[i] = kPi * (p2.y[i] * p2.y[i] - p1.y[i] * p1.y[i]);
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
  const Extended xs = r.momentY / r.areaOriented, ys = r.momentX / r.areaOriented;
  r.centreShown = !signChange && r.areaOriented != 0 && std::isfinite(xs) && std::isfinite(ys);
  if (r.centreShown) {
    r.centreX = xs;
    r.centreY = ys;
  }
  return r;
}

QString IntegralValueText(Extended v, Extended limit) {
  if (!std::isfinite(v) || std::fabs(v) >= limit) return QStringLiteral("OVERFLOW");
  return FixedText(v, 3, 15);
}

QStringList ExplicitResultLines(const ExplicitIntegrals& r, const QString& fromText, const QString& toText) {
  const QString rule(171, QLatin1Char('-'));
  const QString tab(QLatin1Char('\t'));
  const auto line = [&tab](const QString& label, Extended v, Extended limit) {
    return label + tab + IntegralValueText(v, limit);
  };
  QStringList lines;
  lines << QStringLiteral(" Integration from x1 = ") + fromText + QStringLiteral("   to   x2 = ") + toText << QString()
        << rule;
  const bool areaOverflow = !std::isfinite(r.areaAbsolute) || std::fabs(r.areaAbsolute) >= 120000;
  if (areaOverflow)
    lines << (r.twoFunctions ? QStringLiteral(" Absolute content of the area A(a): ")
                             : QStringLiteral(" Absolute content of the area A(a):")) +
                 tab + QStringLiteral("OVERFLOW");
  else
    lines << line(r.twoFunctions ? QStringLiteral(" Absolute content of the area  A(a): ")
                                 : QStringLiteral(" Absolute content of the area A(a): "),
                  r.areaAbsolute, 120000);
  lines << line(QStringLiteral(" Oriented content of the area A(o): "), r.areaOriented, 120000);
  lines << rule << QString();
  lines << line(QStringLiteral(" Vol. of rotation around x-axis V(x): "), r.volumeX, 100000)
        << line(QStringLiteral(" Vol. of rotation around y-axis V(y): "), r.volumeY, 100000) << QString();
  if (!r.twoFunctions) {
    lines << line(QStringLiteral(" Length of curve of function s: "), r.length1, 100000) << QString()
          << line(QStringLiteral(" Surface area of bodies A(x): "), r.surface, 100000) << QString();
  } else {
    lines << line(QStringLiteral(" Length of curve of function f1(x) s1: "), r.length1, 100000)
          << line(QStringLiteral(" Length of curve of function f2(x) s2: "), r.length2, 100000) << QString();
  }
  lines << line(QStringLiteral(" First moment of mass M(x): "), r.momentX, 100000)
        << line(QStringLiteral(" First moment of mass M(y): "), r.momentY, 100000) << QString();
  if (r.centreShown) {
    if (std::fabs(r.centreX) >= 100000 || std::fabs(r.centreY) >= 100000)
      lines << (r.twoFunctions ? QStringLiteral(" Centre of mass : S") : QStringLiteral(" Centre of mass S : ")) + tab +
                   QStringLiteral("OVERFLOW");
    else
      lines << QStringLiteral(" Centre of mass S : ") + tab + QStringLiteral("(") + FixedText(r.centreX, 3, 15) +
                   QStringLiteral("/") + FixedText(r.centreY, 3, 15) + QStringLiteral(")");
  }
  return lines;
}

// ---- Polar curves --------------------------------------------------------------------------------

std::optional<PolarIntegrals> CalculatePolarIntegrals(const QString& formula, Extended from, Extended to, int steps,
                                                      const CalculationPoll& poll, const FormulaValues& valuesIn) {
  const FormulaValues values = valuesIn ? valuesIn : StandardFormulaValues();
  PolarIntegrals r;
  const int n = EvenSteps(steps);
  const Extended tolerance = Tolerance(3);
  const QString f = formula.trimmed();
  const PointTerm radius{&values, f};
  // x and y of the curve at w, with their centred slopes.
  struct Point {
    Extended x, y, dx, dy;
  };
  const auto at = [&radius](Extended w) {
    const auto xy = [&radius](Extended v, Extended& x, Extended& y) {
      const Extended rv = radius.Value(v);
      x = rv * std::cos(v);
      y = rv * std::sin(v);
    };
    Point p{};
    Extended xa, ya, xb, yb;
    xy(w, p.x, p.y);
    xy(w + kDerivativeStep, xa, ya);
    xy(w - kDerivativeStep, xb, yb);
    p.dx = (xa - xb) / (2 * kDerivativeStep);
    p.dy = (ya - yb) / (2 * kDerivativeStep);
    return p;
  };

  TermNodes t;
  std::vector<Extended> xs, ys;
  std::vector<std::uint8_t> dropped;
  std::vector<std::vector<Extended>> smooth;
  std::vector<Extended> sums;
  Grid grid(from, to, n);
  for (int m = n;; m *= 2) {
    grid.Set(from, to, m);
    const std::size_t count = grid.x.size();
    std::vector<Extended> ra(count), rb(count), shifted(count);
    std::vector<std::uint8_t> scratch(count);
    t.y.assign(count, 0);
    t.undefined.assign(count, 0);
    if (!Evaluate(values, f, grid.x, t.y, t.undefined, poll)) return std::nullopt;
    for (std::size_t i = 0; i < count; ++i) shifted[i] = grid.x[i] + kDerivativeStep;
    if (!Evaluate(values, f, shifted, ra, scratch, poll)) return std::nullopt;
    for (std::size_t i = 0; i < count; ++i) shifted[i] = grid.x[i] - kDerivativeStep;
    if (!Evaluate(values, f, shifted, rb, scratch, poll)) return std::nullopt;
    xs.assign(count, 0);
    ys.assign(count, 0);
    smooth.assign(5, std::vector<Extended>(count));
    for (std::size_t i = 0; i < count; ++i) {
      const Extended w = grid.x[i], wa = w + kDerivativeStep, wb = w - kDerivativeStep;
      xs[i] = t.y[i] * std::cos(w);
      ys[i] = t.y[i] * std::sin(w);
      const Extended dx = (ra[i] * std::cos(wa) - rb[i] * std::cos(wb)) * kSlopeFactor;
      const Extended dy = (ra[i] * std::sin(wa) - rb[i] * std::sin(wb)) * kSlopeFactor;
      const Extended speed = std::sqrt(dx * dx + dy * dy);
      smooth[0][i] = (xs[i] * xs[i] + ys[i] * ys[i]) / 2;
      smooth[1][i] = kPi * ys[i] * ys[i] * dx;
      smooth[2][i] = kPi * xs[i] * xs[i] * dy;
      smooth[3][i] = speed;
      smooth[4][i] = 2 * kPi * ys[i] * speed;
    }
    dropped.assign(count, 0);
    MarkJumps(xs, dropped);
    MarkJumps(ys, dropped);
    r.steps = m;
    if (m >= kMaxDoublings * n || Converged(smooth, dropped, m, grid.h, tolerance, sums)) break;
  }
  if (poll && poll()) return std::nullopt;
  const auto S = [&](int k) {
    return sums.empty() ? Simpson(std::span<const Extended>(smooth[std::size_t(k)]), dropped, grid.m, grid.h)
                        : sums[std::size_t(k)];
  };
  r.area = S(0);
  // The curve's point at the i-th of the sampled angles w.
  const auto sampled = [&radius](std::size_t i, Extended w) {
    const Extended wa = w + kDerivativeStep, wb = w - kDerivativeStep;
    const Extended ra = radius.above[i], rb = radius.below[i];
    return Point{radius.y[i] * std::cos(w), radius.y[i] * std::sin(w),
                 (ra * std::cos(wa) - rb * std::cos(wb)) / (2 * kDerivativeStep),
                 (ra * std::sin(wa) - rb * std::sin(wb)) / (2 * kDerivativeStep)};
  };
  GaussWork gauss;
  const auto abs = [&](int k, const std::function<Extended(const Point&)>& integrand) {
    return AbsIntegral(
        std::span<const Extended>(smooth[std::size_t(k)]), [&](Extended w) { return integrand(at(w)); },
        [&](std::span<const Extended> w, std::vector<Extended>& out) {
          radius.Sample(w, true);
          for (std::size_t i = 0; i < w.size(); ++i) out[i] = integrand(sampled(i, w[i]));
        },
        dropped, grid, gauss);
  };
  r.volumeX = abs(1, [](const Point& p) { return kPi * p.y * p.y * p.dx; });
  r.volumeY = abs(2, [](const Point& p) { return kPi * p.x * p.x * p.dy; });
  r.length = S(3);
  r.surface = abs(4, [](const Point& p) { return 2 * kPi * p.y * std::sqrt(p.dx * p.dx + p.dy * p.dy); });
  return r;
}

QStringList PolarResultLines(const PolarIntegrals& r, const QString& fromText, const QString& toText) {
  const QString rule(171, QLatin1Char('-'));
  const QString tab(QLatin1Char('\t'));
  const auto line = [&tab](const QString& label, Extended v) { return label + tab + IntegralValueText(v, 100000); };
  QStringList lines;
  lines << QStringLiteral(" Integration from w1 = ") + fromText + QStringLiteral(" to w2 = ") + toText << QString()
        << rule << line(QStringLiteral(" Area A: "), r.area) << rule << QString()
        << line(QStringLiteral(" Vol. of rotation around x-axis V(x): "), r.volumeX)
        << line(QStringLiteral(" Vol. of rotation around y-axis V(y): "), r.volumeY) << QString()
        << line(QStringLiteral(" Length of curve of function s: "), r.length) << QString()
        << line(QStringLiteral(" Surface area A(x): "), r.surface) << QString();
  return lines;
}

}  // namespace kv
