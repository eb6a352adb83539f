// The calculation of the tangent window: the function value at x0, the first derivative from
// extrapolated centred differences (one-sided where f is defined on one side only), the tangent and the normal as lines y = m x + b with their slope angles, and the texts
// the window shows (result memo), hands to the graph's legend (result lines) and draws (terms of X).
#pragma once

#include <QString>
#include <QStringList>

#include "core/numerics/difference_quotients.h"
#include "core/types.h"

namespace kv {

// The step of the forward difference of the moving tangents the graph draws.
constexpr Extended kTangentStep = 0.0000001L;
// The moving tangents draw the normal of a slope at most this in magnitude as a vertical line.
constexpr Extended kNormalSlopeLimit = 0.0001L;
// The slope the normal's graph term takes when the tangent is horizontal; its equation is X = x0.
constexpr Extended kVerticalNormalSlope = 100000000.0L;

enum class TangentOutcome {
  Calculated,
  NotDefined,         // f is undefined at x0
  SlopeNotDefined,    // f is defined at x0, yet has no slope there (a kink, a cusp, a jump); no lines
  ArithmeticFailure,  // a value of the lines is not finite; nothing is shown
};

struct TangentCalculation {
  TangentOutcome outcome = TangentOutcome::NotDefined;
  // The derivative estimate; also set when it did not settle (then a meaningless value) and 0 when f
  // is undefined at x0.
  Extended derivative = 0;
  Extended y0 = 0;
  Extended tangentSlope = 0, tangentIntercept = 0;
  Extended normalSlope = 0, normalIntercept = 0;
  Extended tangentAngle = 0, normalAngle = 0;  // degrees
  bool normalDefined = false;
  // The tangent is the vertical line X = x0 (an infinite slope); tangentTerm is then empty, as no
  // formula of X draws it, and the normal is the horizontal line Y = f(x0).
  bool verticalTangent = false;
  // The normal is the vertical line X = x0 (the slope shows as 0); normalTerm is then a steep line.
  bool verticalNormal = false;
  QString tangentTerm, normalTerm;  // formulas of X for the graph
  QString tangentEquation, normalEquation;  // "Y = ..."
  QStringList memoLines;    // the window's result memo
  QStringList resultLines;  // the legend's lines (no blank lines)
};

// Calculates at x0 for the formula (already checked); x0Text is the position as typed, for the first
// memo line. The slope is checked from both sides: a kink shows its two one-sided slopes and no lines, an
// infinite slope where f is continuous a vertical tangent. Numbers are shown with six decimals and all their significant digits, with fewer
// decimals where the derivative's error estimate reaches them. Uses radians and evaluates with BracketCountValid cleared.
TangentCalculation CalculateTangent(const QString& formula, Extended x0, const QString& x0Text);

// The slope of the formula at x (EstimateSlope over EvaluateFormula with BracketCountValid cleared; the
// caller sets the angle mode). FormulaError is clear afterwards.
SlopeEstimate FormulaSlope(const QString& formula, Extended x);

// Three times the rounding noise of the formula's values about x (RoundingNoise over EvaluateFormula with
// BracketCountValid cleared; the caller sets the angle mode). FormulaError is clear afterwards.
Extended FormulaRoundingNoise(const QString& formula, Extended x);

// A slope that is defined, or uncertain beyond its first three digits yet with at least one significant
// digit its error leaves (1.0 for a slope of 1 ± 0.02): the tangent windows show those digits and draw the lines.
bool SlopeWithCertainDigits(const SlopeEstimate& slope);

}  // namespace kv
