// The derived curves of the function windows: the operation codes of the handed-over curves, their
// values column by column, and the inverse functions and primitives, which are recorded during the
// walk and drawn after the last term.
#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <span>
#include <vector>

#include "core/types.h"

namespace kv {

enum class CurveOperation : quint8 {
  Term,              // "0", and "10" to "13": the (combined) term as it stands
  FirstDerivative,   // "1"
  SecondDerivative,  // "2"
  Inverse,           // "3"
  Curvature,         // "4"
  AtMinusX,          // "5": f(-x)
  Negated,           // "6": -f(x)
  NegatedAtMinusX,   // "7": -f(-x)
  SelfApplied,       // "8": f(f(x))
  PrimitiveF,        // "9"
  PrimitiveG,        // "91"
  Unknown,
};

// The operation of a code text (blanks around it ignored).
CurveOperation CurveOperationOf(const QString& code);
// The derivative order the term walk forms by difference quotients: 1, 2, else 0.
int CurveOperationOrder(CurveOperation op);
// The inverse and the primitives: recorded by the walk, drawn after the last term.
bool CurveOperationRecorded(CurveOperation op);
// The curves whose value at x DerivedCurveValue gives (curvature and the mirrored and applied forms).
bool CurveOperationPointwise(CurveOperation op);

// The quotient step of the derived curves.
inline constexpr Extended kDerivedCurveStep = 0.005L;

// y of a pointwise curve of f at x; false where it is undefined (FormulaError ends up cleared).
// Curvature: d2 / (1 + d1²)^1.5 from f at x, x + 0.005 and x + 0.01. The derivatives are the term walk's
// difference quotients centred on x: from f at x − 0.0025 and 0.005 on, and at x − 0.005, x, x + 0.005.
bool DerivedCurveValue(CurveOperation op, const QString& f, Extended x, Extended& y);
// The same at every x at once (the formula's many-points evaluation): ys[i] and undefined[i] as the single
// call gives them. The spans are taken to the shortest.
void DerivedCurveValues(CurveOperation op, const QString& f, std::span<const Extended> xs, std::span<Extended> ys,
                        std::span<std::uint8_t> undefined);

// A point of a curve drawn after the last term; `join` says whether a line leads to it from the
// point before.
struct CurvePathPoint {
  Extended x = 0, y = 0;
  bool join = false;
};

// The inverse functions: the walk runs x over the y range, and every column's point (x, f(x)) is kept
// mirrored at y = x, that is as (f(x), x).
class InverseCurves {
 public:
  // Records the column at x of f; `ofG` tells the inverse of g from that of f.
  void Record(const QString& f, Extended x, bool ofG);
  // Records the columns at every x at once.
  void RecordColumns(const QString& f, std::span<const Extended> xs, bool ofG);
  void Clear() { points_.clear(); }
  bool Empty() const { return points_.empty(); }
  // The curve of f or of g: an undefined column and its neighbours are not joined.
  std::vector<CurvePathPoint> Path(bool ofG) const;

 private:
  struct Point {
    Extended x, y;
    bool undefined, ofG;
  };
  std::vector<Point> points_;
};

// A primitive F with F(0) = 0, built outward from x = 0 from the integrals over the walk's steps.
class PrimitiveCurve {
 public:
  // Records the column at x of f, whose step is `step` wide in world units.
  void Record(const QString& f, Extended x, Extended step);
  // Records the columns at every x at once, as Record would one by one.
  void RecordColumns(const QString& f, std::span<const Extended> xs, Extended step);
  void Clear();
  bool Empty() const { return left_.empty() && right_.empty(); }
  // The curve from left to right. Where the view does not reach x = 0 the integral from 0 to its edge
  // is added; F is undefined from the first undefined step on, seen from 0. The curve passes through
  // the origin when the view holds it.
  std::vector<CurvePathPoint> Path() const;

 private:
  struct Piece {
    Extended x, step, area;  // area: the integral over the step on the side towards 0
    bool undefined;
  };
  QString formula_;
  std::vector<Piece> left_, right_;  // x <= 0, in walk order (away from 0 on the left)
};

}  // namespace kv
