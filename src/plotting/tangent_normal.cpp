#include "plotting/tangent_normal.h"

#include <cmath>

#include "core/formula.h"
#include "core/number_text.h"

namespace kv {

namespace {

constexpr Extended kDegreesPerRadian = 180.0L / 3.14159265358979323846264338327950288L;

// m*X followed by the intercept with its sign. An intercept below 0 that rounds to 0 in the text has
// no minus sign, so it is joined with "+" to keep the term a formula.
QString LineTerm(Extended slope, Extended intercept, bool dropZeroIntercept) {
  const QString b = EightDigitNumberText(intercept);
  QString term = EightDigitNumberText(slope) + "*X";
  if (intercept < 0 && b.startsWith('-')) term += b;
  else if (intercept != 0 || !dropZeroIntercept) term += "+" + b;
  return term;
}

bool AllFinite(std::initializer_list<Extended> values) {
  for (const Extended v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

TangentCalculation CalculateTangent(const QString& formula, Extended x0, const QString& x0Text) {
  TangentCalculation r;
  RadianMode = 1;
  BracketCountValid = 0;
  r.y0 = EvaluateFormula(formula, 0, x0);
  if (FormulaError) {
    r.memoLines << " Function not defined at this x-value ";
    return r;
  }
  const Extended y1 = EvaluateFormula(formula, 0, x0 + kTangentStep);
  const bool undefinedBeside = FormulaError;
  const Extended m = (y1 - r.y0) / kTangentStep;
  r.derivative = m;
  if (undefinedBeside) {
    r.memoLines << " Function not defined at this x-value ";
    return r;
  }

  const Extended b = r.y0 - m * x0;
  const Extended n = m == 0 ? kVerticalNormalSlope : -1.0L / m;
  const Extended c = r.y0 - n * x0;
  if (!AllFinite({m, b, n, c})) {
    r.outcome = TangentOutcome::ArithmeticFailure;
    return r;
  }
  r.outcome = TangentOutcome::Calculated;
  r.tangentSlope = m;
  r.tangentIntercept = b;
  r.normalSlope = n;
  r.normalIntercept = c;
  r.tangentAngle = std::atan(m) * kDegreesPerRadian;
  r.normalAngle = std::atan(n) * kDegreesPerRadian;
  r.tangentTerm = m == 0 ? EightDigitNumberText(b) : LineTerm(m, b, true);
  r.normalTerm = LineTerm(n, c, false);
  r.tangentEquation = "Y = " + r.tangentTerm;
  r.normalEquation = "Y = " + r.normalTerm;

  const QString value = "Function value f(x0) = " + EightDigitNumberText(r.y0);
  const QString derivative = QString::fromUtf8("Function value of the 1st derivative f\u00b4(x0) = ") + EightDigitNumberText(m);
  const QString tangentAngle = "Slope angle of the tangent: " + FixedText(r.tangentAngle, 3, 8) + QString::fromUtf8(" \u00b0");
  const QString tangentEquation = "Equation of the tangent: " + r.tangentEquation;
  r.memoLines << " Values at analysed pos. X = " + TrimDecimals(x0Text.trimmed()) + ":"
              << " " << " " << " " + value << " " + derivative << " " << " " + tangentAngle << " " + tangentEquation
              << " ";
  r.resultLines << value << derivative << tangentAngle << tangentEquation;
  r.normalDefined = std::fabs(m) > kNormalSlopeLimit;
  if (r.normalDefined) {
    const QString normalAngle = "Slope angle of the normal: " + FixedText(r.normalAngle, 3, 8) + QString::fromUtf8(" \u00b0");
    const QString normalEquation = "Equation of the normal: " + r.normalEquation;
    r.memoLines << " " + normalAngle << " " + normalEquation;
    r.resultLines << normalAngle << normalEquation;
  }
  return r;
}

}  // namespace kv
