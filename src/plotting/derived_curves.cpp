/*
 * Computes curves derived from a formula f: difference quotients, curvature, mirrored forms and
 * f(f(x)) from samples at one x or at many, inverses and primitives from points recorded during a
 * walk over x. Inverse and primitive objects work in two phases: their Record or RecordColumns
 * stores a column at a time, and Path later turns the stored columns into a polyline with join
 * flags. The single-x and many-x routes use the same sample points and quotients. The many-x
 * routes share one set of static buffers. Evaluation reports failure through the global
 * FormulaError, which the public routes clear or restore before returning.
 */
#include "plotting/derived_curves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/formula/formula.h"
#include "core/numerics/numeric.h"
#include "graph2d/painter_helpers.h"

namespace kv {

namespace {

// Steps of the integral from x = 0 to a view that does not reach it.
constexpr int kMaxDerivedBridgeSteps = 2000;

// f(x); `undefined` is set when the evaluation fails.
Extended DerivedValueOf(const QString& f, Extended x, bool& undefined) {
  const Extended v = EvaluateFormula(f, 0, x);
  // The flag is only ever set here, not reset, so a caller can pass one flag through several
  // evaluations and test it once at the end. FormulaError stays as the evaluation left it;
  // clearing or restoring it is the caller's task.
  if (FormulaError || !std::isfinite(v)) undefined = true;
  return v;
}

// Whether f grows without bound inside a step, given its six samples: around the sample of largest |f|, where
// it stands well above a neighbour, the peak of |f| is searched to two depths a millionfold apart. A pole
// (1/(X-0.3), TAN(X)) grows there by about that factor, an integrable peak such as 1/SQRT(ABS(X)) by about a
// thousand, a smooth f not at all. The samples alone miss a pole between them, and the rule sums across it.
bool PoleAmongSamples(const QString& f, const Extended* xs, const Extended* ys) {
  int m = 0;
  for (int k = 1; k < 6; ++k)
    if (std::fabs(ys[k]) > std::fabs(ys[m])) m = k;
  const Extended top = std::fabs(ys[m]);
  if (!std::isfinite(top) || top == 0) return false;
  // A sample counts as steep when it is more than twice either neighbour. This cheap test spares
  // smooth steps the two peak searches below.
  const bool steep = (m > 0 && top > 2 * std::fabs(ys[m - 1])) || (m < 5 && top > 2 * std::fabs(ys[m + 1]));
  if (!steep) return false;
  // The search runs between the two neighbours of the largest sample, cut to the step itself when
  // that sample is the first or the last.
  const Extended lo = xs[std::max(m - 1, 0)], hi = xs[std::min(m + 1, 5)];
  if (!(hi > lo)) return false;
  const bool errorBefore = FormulaError;
  bool undefined = false;
  const auto size = [&f, &undefined](Extended x) {
    FormulaError = false;
    const Extended v = EvaluateFormula(f, 0, x);
    if (FormulaError || !std::isfinite(v)) {
      undefined = true;
      // Infinity makes a failed point count as the highest peak, and the flag reports it even if
      // the search ends elsewhere.
      return std::numeric_limits<Extended>::infinity();
    }
    return std::fabs(v);
  };
  // The two searches stop at 1e-4 and 1e-10 of the interval's width. Near a peak like 1/d the size
  // then grows about 1e6 times, near 1/sqrt(d) about 1e3 times; the bound 3e4 lies between them,
  // close to their geometric mean of 31623.
  const Extended nearSize = size(GoldenSectionPeak(size, lo, hi, (hi - lo) * 1e-4L));
  const Extended closeSize = size(GoldenSectionPeak(size, lo, hi, (hi - lo) * 1e-10L));
  // The probes cleared and perhaps set the global flag, so the state from before the search is put
  // back.
  FormulaError = errorBefore;
  return undefined || closeSize > 3e4L * nearSize;
}

// The same from f's samples over a to b.
bool PoleInStep(const QString& f, Extended a, Extended b) {
  std::array<Extended, 6> xs{}, ys{};
  const Extended h = (b - a) / 5;
  bool undefined = false;
  for (int k = 0; k < 6; ++k) {
    xs[size_t(k)] = a + k * h;
    ys[size_t(k)] = DerivedValueOf(f, xs[size_t(k)], undefined);
  }
  // This clears FormulaError rather than restoring it. An undefined sample yields false, because
  // the peak test needs six finite values.
  FormulaError = false;
  return !undefined && PoleAmongSamples(f, xs.data(), ys.data());
}

// The integral of f from a to b (a <= b); `undefined` is set when a sample was undefined.
Extended StepIntegral(const QString& f, Extended a, Extended b, bool& undefined) {
  // An empty or reversed interval counts as area 0 and leaves the flag alone, so a caller that
  // needs to know whether f is defined there must sample it itself.
  if (!(b > a)) return 0;
  const Extended area = IntegrateStep(f, a, b);
  if (IntegralError || PoleInStep(f, a, b)) undefined = true;
  return area;
}

// The integral over a stretch longer than one step, in steps of about `step`.
Extended BridgeIntegral(const QString& f, Extended a, Extended b, Extended step, bool& undefined) {
  if (!(b > a)) return 0;
  const Extended wanted = step > 0 ? std::ceil((b - a) / step) : 1;
  // Clamping before the conversion keeps a huge quotient out of int. A gap of 5 with step 0.01
  // takes 500 steps; a gap of 100 would want 10000 and gets 2000, each 0.05 wide.
  const int n = int(std::clamp<Extended>(wanted, 1, kMaxDerivedBridgeSteps));
  const Extended h = (b - a) / n;
  Extended sum = 0;
  // The last step ends exactly at b, so rounding in k * h leaves no gap or overlap there. The sum
  // stops at the first undefined step, and the partial result is then usable only together with
  // the flag.
  for (int k = 0; k < n && !undefined; ++k) sum += StepIntegral(f, a + k * h, k + 1 == n ? b : a + (k + 1) * h, undefined);
  return sum;
}

// d2 / (1 + d1²)^1.5.
Extended CurvatureOf(Extended d1, Extended d2) {
  // q is at least 1, so the division cannot meet zero, and q * sqrt(q) gives the power 1.5. The
  // sign of d2 is kept, so the curvature is signed.
  const Extended q = 1 + d1 * d1;
  return d2 / (q * std::sqrt(q));
}

}  // namespace

CurveOperation CurveOperationOf(const QString& code) {
  const QString c = code.trimmed();
  static const struct {
    const char* code;
    CurveOperation op;
  } kCodes[] = {{"0", CurveOperation::Term},
                {"1", CurveOperation::FirstDerivative},
                {"2", CurveOperation::SecondDerivative},
                {"3", CurveOperation::Inverse},
                {"4", CurveOperation::Curvature},
                {"5", CurveOperation::AtMinusX},
                {"6", CurveOperation::Negated},
                {"7", CurveOperation::NegatedAtMinusX},
                {"8", CurveOperation::SelfApplied},
                {"9", CurveOperation::PrimitiveF},
                {"91", CurveOperation::PrimitiveG},
                {"10", CurveOperation::Term},
                {"11", CurveOperation::Term},
                {"12", CurveOperation::Term},
                {"13", CurveOperation::Term}};
  // The match is exact after trimming: "01" or an empty text finds no row and gives Unknown.
  for (const auto& row : kCodes)
    if (c == QLatin1String(row.code)) return row.op;
  return CurveOperation::Unknown;
}

int CurveOperationOrder(CurveOperation op) {
  return op == CurveOperation::FirstDerivative ? 1 : op == CurveOperation::SecondDerivative ? 2 : 0;
}

bool CurveOperationRecorded(CurveOperation op) {
  return op == CurveOperation::Inverse || op == CurveOperation::PrimitiveF || op == CurveOperation::PrimitiveG;
}

// The two derivatives answer false here although DerivedCurveValue can compute them as well.
bool CurveOperationPointwise(CurveOperation op) {
  switch (op) {
    case CurveOperation::Curvature:
    case CurveOperation::AtMinusX:
    case CurveOperation::Negated:
    case CurveOperation::NegatedAtMinusX:
    case CurveOperation::SelfApplied:
      return true;
    default:
      return false;
  }
}

bool DerivedCurveValue(CurveOperation op, const QString& f, Extended x, Extended& y) {
  bool undefined = false;
  switch (op) {
    case CurveOperation::Curvature: {
      // Forward differences starting at x. For X^2 at x = 0 the samples are 0, 0.000025 and
      // 0.0001, so d1 = 0.005, d2 = 2 and the result is about 1.99993.
      const Extended h = kDerivedCurveStep;
      const Extended y0 = DerivedValueOf(f, x, undefined);
      const Extended y1 = DerivedValueOf(f, x + h, undefined);
      const Extended y2 = DerivedValueOf(f, x + 2 * h, undefined);
      const Extended d1 = (y1 - y0) / h;
      const Extended d2 = ((y2 - y1) - (y1 - y0)) / h / h;
      y = CurvatureOf(d1, d2);
      break;
    }
    case CurveOperation::FirstDerivative: {
      // Starting half a step to the left centres the quotient on x. For X^2 at x = 1 the samples
      // at 0.9975 and 1.0025 differ by 0.01, and 0.01 / 0.005 gives 2.
      const Extended x0 = x - kDerivedCurveStep / 2;
      const Extended y0 = DerivedValueOf(f, x0, undefined);
      y = (DerivedValueOf(f, x0 + kDerivedCurveStep, undefined) - y0) / kDerivedCurveStep;
      break;
    }
    case CurveOperation::SecondDerivative: {
      const Extended h = kDerivedCurveStep;
      const Extended x0 = x - h;
      const Extended y0 = DerivedValueOf(f, x0, undefined);
      const Extended y1 = DerivedValueOf(f, x0 + h, undefined);
      const Extended y2 = DerivedValueOf(f, x0 + 2 * h, undefined);
      y = ((y2 - y1) - (y1 - y0)) / h / h;
      break;
    }
    case CurveOperation::AtMinusX:
      y = DerivedValueOf(f, -x, undefined);
      break;
    case CurveOperation::Negated:
      y = -DerivedValueOf(f, x, undefined);
      break;
    case CurveOperation::NegatedAtMinusX:
      y = -DerivedValueOf(f, -x, undefined);
      break;
    case CurveOperation::SelfApplied: {
      const Extended inner = DerivedValueOf(f, x, undefined);
      // When the inner value is undefined, f is not evaluated again; y just takes the inner value
      // and the call returns false.
      y = undefined ? inner : DerivedValueOf(f, inner, undefined);
      break;
    }
    default:
      y = DerivedValueOf(f, x, undefined);
      break;
  }
  FormulaError = false;
  // The result is tested as well as the samples, because a quotient of finite samples can still
  // overflow. y is written even when the answer is false.
  return !undefined && std::isfinite(y);
}

namespace {

// DerivedCurveScratch arrays of the many-points calls, kept so that a repaint allocates nothing once they are large
// enough.
struct DerivedCurveBuffers {
  std::vector<Extended> xs, values, extra;
  std::vector<std::uint8_t> undefined, extraUndefined;
};
// One static set serves DerivedCurveValues and both RecordColumns methods. Each call overwrites
// it, so results have to be copied out before another of them runs, and none of them may be called
// while a reference into the buffers is still needed.
DerivedCurveBuffers& DerivedCurveScratch() {
  static DerivedCurveBuffers buffers;
  return buffers;
}

void EvaluateAtAll(const QString& f, std::span<const Extended> xs, std::vector<Extended>& values,
          std::vector<std::uint8_t>& undefined) {
  // xs must not view the vector passed as values: the resize could move its storage and the
  // evaluation would overwrite its own input. Shrinking keeps the capacity, so later calls of
  // similar size do not allocate here.
  values.resize(xs.size());
  undefined.resize(xs.size());
  EvaluateFormulaMany(f, 0, xs, values, undefined);
}

// The weights of IntegrateStep's rule, as multiples of h/3.
constexpr std::array<Extended, 6> kDerivedStepWeights = {19 * 15 / 288.0L, 75 * 15 / 288.0L, 50 * 15 / 288.0L,
                                                  50 * 15 / 288.0L, 75 * 15 / 288.0L, 19 * 15 / 288.0L};

}  // namespace

void DerivedCurveValues(CurveOperation op, const QString& f, std::span<const Extended> xs, std::span<Extended> ys,
                        std::span<std::uint8_t> undefined) {
  const size_t n = std::min({xs.size(), ys.size(), undefined.size()});
  DerivedCurveBuffers& b = DerivedCurveScratch();
  const bool errorBefore = FormulaError;
  // The positions are copied because the branches below mirror or shift them, while xs must keep
  // the original x for the later samples.
  b.xs.assign(xs.begin(), xs.begin() + std::ptrdiff_t(n));
  // The derivatives sample f elsewhere; the other curves start from f at x (or at -x).
  if (op != CurveOperation::FirstDerivative && op != CurveOperation::SecondDerivative) {
    if (op == CurveOperation::AtMinusX || op == CurveOperation::NegatedAtMinusX)
      for (Extended& x : b.xs) x = -x;
    EvaluateAtAll(f, b.xs, b.values, b.undefined);
    for (size_t i = 0; i < n; ++i) {
      ys[i] = b.values[i];
      undefined[i] = b.undefined[i];
    }
  }
  switch (op) {
    case CurveOperation::Negated:
    case CurveOperation::NegatedAtMinusX:
      for (size_t i = 0; i < n; ++i) ys[i] = -ys[i];
      break;
    case CurveOperation::SelfApplied:
      // Entries whose inner value is undefined are evaluated too, but their flag from the first
      // pass is kept below, so they stay undefined whatever comes out.
      EvaluateAtAll(f, std::span<const Extended>(ys.data(), n), b.values, b.undefined);
      for (size_t i = 0; i < n; ++i) {
        undefined[i] = undefined[i] || b.undefined[i];
        ys[i] = b.values[i];
      }
      break;
    case CurveOperation::Curvature: {
      const Extended h = kDerivedCurveStep;
      // y0 in ys; y1 and y2 one and two steps on.
      for (size_t i = 0; i < n; ++i) b.xs[i] = xs[i] + h;
      EvaluateAtAll(f, b.xs, b.extra, b.extraUndefined);
      for (size_t i = 0; i < n; ++i) b.xs[i] = xs[i] + 2 * h;
      EvaluateAtAll(f, b.xs, b.values, b.undefined);
      for (size_t i = 0; i < n; ++i) {
        const Extended y0 = ys[i], y1 = b.extra[i], y2 = b.values[i];
        const Extended d1 = (y1 - y0) / h;
        const Extended d2 = ((y2 - y1) - (y1 - y0)) / h / h;
        ys[i] = CurvatureOf(d1, d2);
        undefined[i] = undefined[i] || b.extraUndefined[i] || b.undefined[i];
      }
      break;
    }
    case CurveOperation::FirstDerivative:
    case CurveOperation::SecondDerivative: {
      const Extended h = kDerivedCurveStep;
      const bool second = op == CurveOperation::SecondDerivative;
      const Extended shift = second ? h : h / 2;
      // f at x0 = x - shift, x0 + h and (second) x0 + 2h.
      for (size_t i = 0; i < n; ++i) b.xs[i] = xs[i] - shift;
      EvaluateAtAll(f, b.xs, b.values, b.undefined);
      std::vector<Extended>& y0 = b.values;
      for (size_t i = 0; i < n; ++i) {
        // y0 moves to ys because b.values is needed again for the third sample of the second
        // derivative.
        ys[i] = y0[i];
        undefined[i] = b.undefined[i];
        // The shift is subtracted before h is added, in the order the single call uses, so both
        // routes round to the same sample positions.
        b.xs[i] = (xs[i] - shift) + h;
      }
      EvaluateAtAll(f, b.xs, b.extra, b.extraUndefined);
      if (!second) {
        for (size_t i = 0; i < n; ++i) {
          ys[i] = (b.extra[i] - ys[i]) / h;
          undefined[i] = undefined[i] || b.extraUndefined[i];
        }
        break;
      }
      for (size_t i = 0; i < n; ++i) {
        undefined[i] = undefined[i] || b.extraUndefined[i];
        b.xs[i] = (xs[i] - shift) + 2 * h;
      }
      EvaluateAtAll(f, b.xs, b.values, b.undefined);
      for (size_t i = 0; i < n; ++i) {
        const Extended y1 = b.extra[i], y2 = b.values[i];
        // ys[i] still holds y0 at this point and is replaced by the quotient in the same
        // statement.
        ys[i] = ((y2 - y1) - (y1 - ys[i])) / h / h;
        undefined[i] = undefined[i] || b.undefined[i];
      }
      break;
    }
    default:
      break;
  }
  // Catches overflow in the quotients and sign or curvature steps. Only the flag changes; the
  // non-finite value stays in ys.
  for (size_t i = 0; i < n; ++i)
    if (!std::isfinite(ys[i])) undefined[i] = 1;
  // Unlike the single call, which clears FormulaError, this one gives back the state found on
  // entry.
  FormulaError = errorBefore;
}

// ---- Inverse functions ---------------------------------------------------------------------------------

void InverseCurves::Record(const QString& f, Extended x, bool ofG) {
  bool undefined = false;
  const Extended y = DerivedValueOf(f, x, undefined);
  FormulaError = false;
  // An undefined column is stored as well, since Path needs it to break the line. For X^2 at x = 3
  // the stored point is (9, 3).
  points_.push_back({y, x, undefined, ofG});
}

void InverseCurves::RecordColumns(const QString& f, std::span<const Extended> xs, bool ofG) {
  DerivedCurveBuffers& b = DerivedCurveScratch();
  const bool errorBefore = FormulaError;
  EvaluateAtAll(f, xs, b.values, b.undefined);
  for (size_t i = 0; i < xs.size(); ++i)
    points_.push_back({b.values[i], xs[i], b.undefined[i] != 0 || !std::isfinite(b.values[i]), ofG});
  FormulaError = errorBefore;
}

std::vector<CurvePathPoint> InverseCurves::Path(bool ofG) const {
  std::vector<CurvePathPoint> path;
  // Starts false, so the first point of the curve has no line leading to it. Points of f and g
  // share one list, and skipping the other curve's points leaves this state untouched.
  bool previousDefined = false;
  for (const Point& p : points_) {
    if (p.ofG != ofG) continue;
    path.push_back({p.x, p.y, previousDefined && !p.undefined});
    previousDefined = !p.undefined;
  }
  return path;
}

// ---- Primitives ----------------------------------------------------------------------------------------

void PrimitiveCurve::Clear() {
  formula_.clear();
  left_.clear();
  right_.clear();
}

void PrimitiveCurve::Record(const QString& f, Extended x, Extended step) {
  // Path bridges the gap to 0 with this one formula, so all pieces between two calls of Clear have
  // to belong to the same f.
  formula_ = f;
  bool undefined = false;
  // Each column integrates towards 0 and is cut off there: x = -0.03 with step 0.05 covers -0.03
  // to 0, and x = 0.02 covers 0 to 0.02. Columns one step apart thus tile the axis without
  // overlap. x = 0 itself goes to the left list with area 0.
  if (x <= 0) {
    const Extended area = StepIntegral(f, x, std::min<Extended>(x + step, 0), undefined);
    // a step of no width still tells whether f is defined at x
    if (!(std::min<Extended>(x + step, 0) > x)) DerivedValueOf(f, x, undefined);
    left_.push_back({x, step, area, undefined});
  } else {
    const Extended area = StepIntegral(f, std::max<Extended>(x - step, 0), x, undefined);
    right_.push_back({x, step, area, undefined});
  }
  FormulaError = false;
}

void PrimitiveCurve::RecordColumns(const QString& f, std::span<const Extended> xs, Extended step) {
  formula_ = f;
  DerivedCurveBuffers& b = DerivedCurveScratch();
  const bool errorBefore = FormulaError;
  // Six samples over each column's step towards 0 (one at x for a step of no width), in one call.
  b.xs.clear();
  for (const Extended x : xs) {
    const Extended a = x <= 0 ? x : std::max<Extended>(x - step, 0);
    const Extended e = x <= 0 ? std::min<Extended>(x + step, 0) : x;
    const Extended h = e > a ? (e - a) / 5 : 0;
    // Column i owns the samples 6 * i to 6 * i + 5, which the second loop relies on. The first of
    // them is the interval's left end a.
    for (int k = 0; k < 6; ++k) b.xs.push_back(a + k * h);
  }
  EvaluateAtAll(f, b.xs, b.values, b.undefined);
  for (size_t i = 0; i < xs.size(); ++i) {
    const Extended x = xs[i];
    const Extended a = b.xs[6 * i], e = x <= 0 ? std::min<Extended>(x + step, 0) : x;
    bool undefined = false;
    Extended area = 0;
    if (e > a) {
      const Extended h = (e - a) / 5;
      for (int k = 0; k < 6; ++k) {
        undefined = undefined || b.undefined[6 * i + size_t(k)];
        area += kDerivedStepWeights[size_t(k)] * b.values[6 * i + size_t(k)];
      }
      // The weights add up to 15, so a constant 1 over a width of 1 gives h = 0.2 and 15 * 0.2 / 3
      // = 1.
      area *= h / 3;
      // One infinite or NaN area would spoil every sum that Path builds further out.
      if (!std::isfinite(area)) area = 0;
      // The search evaluates f point by point and does not touch the shared buffers, so the
      // pointers into them stay valid.
      if (!undefined && PoleAmongSamples(f, &b.xs[6 * i], &b.values[6 * i])) undefined = true;
    } else {
      // With a positive step this is the column at x = 0, where all six samples coincide and one
      // flag is enough.
      undefined = b.undefined[6 * i] != 0;
    }
    (x <= 0 ? left_ : right_).push_back({x, step, area, undefined});
  }
  FormulaError = errorBefore;
}

std::vector<CurvePathPoint> PrimitiveCurve::Path() const {
  std::vector<CurvePathPoint> path;
  path.reserve(left_.size() + right_.size() + 1);

  // Left of 0: F(x) = -(integral from x to 0), summed from the entry nearest to 0 outward.
  std::vector<CurvePathPoint> left(left_.size());
  bool leftOpen = false;  // the view ends left of 0
  {
    bool undefined = false;
    Extended sum = 0;
    if (!left_.empty()) {
      // The walk runs from left to right, so the last entry on the left is the one nearest to 0.
      // When its step stops short of 0, the remaining stretch is integrated separately.
      const Piece& last = left_.back();
      const Extended end = std::min<Extended>(last.x + last.step, 0);
      leftOpen = end < 0;
      sum = BridgeIntegral(formula_, end, 0, last.step, undefined);
    }
    // Testing before decrementing lets the unsigned index run from size - 1 down to 0 without
    // wrapping.
    for (size_t k = left_.size(); k-- > 0;) {
      undefined = undefined || left_[k].undefined;
      sum += left_[k].area;
      // The sum is the integral from x up to 0, hence the minus sign: for f = 1 at x = -2 it is 2,
      // and F(-2) = -2.
      left[k] = {left_[k].x, -sum, false};
      // an undefined point cuts the curve off from 0
      left[k].join = !undefined;
    }
  }
  // Right of 0: F(x) = integral from 0 to x.
  std::vector<CurvePathPoint> right(right_.size());
  bool rightOpen = false;
  {
    bool undefined = false;
    Extended sum = 0;
    if (!right_.empty()) {
      const Piece& first = right_.front();
      const Extended start = std::max<Extended>(first.x - first.step, 0);
      rightOpen = start > 0;
      sum = BridgeIntegral(formula_, 0, start, first.step, undefined);
    }
    for (size_t k = 0; k < right_.size(); ++k) {
      // Once set, the flag stays set for all columns further out, because their sums contain the
      // undefined step.
      undefined = undefined || right_[k].undefined;
      sum += right_[k].area;
      right[k] = {right_[k].x, sum, !undefined};
    }
  }

  // `join` holds whether F is defined there; a line joins two defined neighbours.
  bool previousDefined = false;
  auto add = [&](CurvePathPoint p) {
    const bool defined = p.join;
    p.join = previousDefined && defined;
    path.push_back(p);
    previousDefined = defined;
  };
  for (const CurvePathPoint& p : left) add(p);
  // An empty side keeps its open flag false, so a view starting right at 0 still gets the origin.
  // With no columns at all the path stays empty.
  if (!leftOpen && !rightOpen && !(left.empty() && right.empty())) {
    add({0, 0, true});
  } else {
    // Without the origin point the two sides must not be connected by a line.
    previousDefined = false;
  }
  for (const CurvePathPoint& p : right) add(p);
  return path;
}

}  // namespace kv
