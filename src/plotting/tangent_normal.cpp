#include "plotting/tangent_normal.h"

#include <algorithm>
#include <cmath>

#include <QRegularExpression>

#include "core/numerics/difference_quotients.h"
#include "core/formula/formula.h"
#include "core/number_text.h"

namespace kv {

namespace {

constexpr Extended kDegreesPerRadian = 180.0L / 3.14159265358979323846264338327950288L;

// A number of the memo and the lines: six decimals, fewer when its error estimate reaches the sixth
// (the digits beyond are not known), and every significant digit the number carries before them. A
// value that six decimals would cut to fewer than four digits keeps, in more decimals, the significant
// digits its error leaves certain (at most six): the slope of SQRT(X^2+1)-X at 1000 is -0.0000005, not
// 0. The texts are parts of graph terms, so they never take an exponent.
QString CarriedText(Extended v, Extended error) {
  int decimals = 6;
  if (error > 5e-7L) decimals = std::isfinite(error) ? std::min(int(std::floor(-std::log10(2 * error))), 6) : 0;
  if (decimals == 6 && v != 0 && std::isfinite(v) && !KeepsFourSignificantDigits(v, 6)) {
    const Extended ratio = error > 0 ? std::fabs(v) / (2 * error) : 1e18L;
    const int certain = std::min(6, int(std::floor(std::log10(ratio))));
    if (certain >= 1) {
      const int places = std::min(18, certain - 1 - int(std::floor(std::log10(std::fabs(v)))));
      return TrimDecimals(FixedText(v, places, 18));
    }
  }
  if (decimals >= 0) return FixedText(v, decimals, 18);
  // Not even the units are known: the number is rounded to the tens, hundreds, ... that are.
  const Extended unit = std::pow(10.0L, Extended(-decimals));
  const Extended rounded = std::nearbyint(v / unit) * unit;
  return FixedText(std::isfinite(rounded) ? rounded : v, 0, 18);
}

// A slope angle in degrees with three decimals, fewer where the slope's error reaches them (the angle's error
// is the slope's over 1 + m²).
QString AngleText(Extended degrees, Extended slope, Extended slopeError) {
  const Extended error = slopeError / (1 + slope * slope) * kDegreesPerRadian;
  int decimals = 3;
  if (error > 5e-4L) decimals = std::isfinite(error) ? std::clamp(int(std::floor(-std::log10(2 * error))), 0, 3) : 0;
  return FixedText(degrees, decimals, 8) + QString::fromUtf8(" \u00b0");
}

// m*X followed by the intercept with its sign. An intercept below 0 that rounds to 0 in the text has
// no minus sign, so it is joined with "+" to keep the term a formula.
QString LineTerm(Extended slope, Extended slopeError, Extended intercept, Extended interceptError, bool dropZeroIntercept) {
  const QString b = CarriedText(intercept, interceptError);
  QString term = CarriedText(slope, slopeError) + "*X";
  if (intercept < 0 && b.startsWith('-')) term += b;
  else if (intercept != 0 || !dropZeroIntercept) term += "+" + b;
  return term;
}

bool AllFinite(std::initializer_list<Extended> values) {
  for (const Extended v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

QString PositionLine(const QString& x0Text) {
  return " Values at analysed pos. X = " + TrimDecimals(x0Text.trimmed()) + ":";
}

// f is defined at x0 but has no finite slope there: at a kink the window gives the slopes from the two
// sides; at a vertical tangent the tangent is the line X = x0 and the normal the horizontal Y = f(x0).
// An uncertain slope (the quotients lie within f's rounding) draws nothing either. valueError: f(x0)'s.
TangentCalculation& SlopeNotDefined(TangentCalculation& r, const SlopeEstimate& slope, Extended x0,
                                    const QString& x0Text, Extended valueError) {
  r.y0 = slope.y;
  const QString value = "Function value f(x0) = " + CarriedText(r.y0, valueError);
  r.memoLines << PositionLine(x0Text) << " " << " " << " " + value;
  if (slope.kind == SlopeKind::Uncertain) {
    r.outcome = TangentOutcome::SlopeNotDefined;
    const QString notCertain = QString::fromUtf8("Function value of the 1st derivative f\u00b4(x0) = not certain");
    r.memoLines << " " + notCertain << " " << " No tangent and no normal: the rounding of f leaves no digit of the slope ";
    r.resultLines << value << notCertain;
    return r;
  }
  if (slope.kind != SlopeKind::Vertical) {
    r.outcome = TangentOutcome::SlopeNotDefined;
    const QString notDefined = QString::fromUtf8("The 1st derivative f\u00b4(x0) is not defined here");
    r.memoLines << " " + notDefined;
    r.resultLines << value << notDefined;
    if (slope.left.defined && slope.right.defined) {
      const QString sides = "Slope on the left: " + CarriedText(slope.left.value, slope.left.error) +
                            ", on the right: " + CarriedText(slope.right.value, slope.right.error);
      r.memoLines << " " + sides;
      r.resultLines << sides;
    }
    r.memoLines << " " << " No tangent and no normal at a kink or a jump ";
    return r;
  }
  r.outcome = TangentOutcome::Calculated;
  r.verticalTangent = true;
  r.normalDefined = true;
  r.tangentAngle = 90;
  r.normalAngle = 0;
  r.normalSlope = 0;
  r.normalIntercept = r.y0;
  r.tangentEquation = "X = " + CarriedText(x0, 0);
  r.normalTerm = CarriedText(r.y0, 0);
  r.normalEquation = "Y = " + r.normalTerm;
  const QString infinite =
      QString::fromUtf8("The 1st derivative f\u00b4(x0) is infinite: the tangent is vertical");
  const QString tangentAngle = "Slope angle of the tangent: " + FixedText(r.tangentAngle, 3, 8) + QString::fromUtf8(" \u00b0");
  const QString tangentEquation = "Equation of the tangent: " + r.tangentEquation;
  const QString normalAngle = "Slope angle of the normal: " + FixedText(r.normalAngle, 3, 8) + QString::fromUtf8(" \u00b0");
  const QString normalEquation = "Equation of the normal: " + r.normalEquation;
  r.memoLines << " " + infinite << " " << " " + tangentAngle << " " + tangentEquation << " " << " " + normalAngle
              << " " + normalEquation;
  r.resultLines << value << infinite << tangentAngle << tangentEquation << normalAngle << normalEquation;
  return r;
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
  const SlopeEstimate slope = FormulaSlope(formula, x0);
  if (slope.kind == SlopeKind::Undefined) {
    r.memoLines << " Function not defined at this x-value ";
    return r;
  }
  // The value itself carries the rounding noise of f (a function that cancels digits carries much), and at
  // least the error its own evaluation can give.
  const Extended noise = FormulaRoundingNoise(formula, x0);
  const Extended bound = FormulaErrorBound(formula, 0, x0, r.y0);
  const Extended ey = std::isnan(bound) ? noise : std::max(noise, bound);
  if (!SlopeWithCertainDigits(slope))
    return SlopeNotDefined(r, slope, x0, x0Text, slope.kind == SlopeKind::Uncertain ? ey : 0);
  const DerivativeEstimate& d = slope.slope;
  const Extended m = d.value;
  r.derivative = m;
  const Extended e = d.error;
  const Extended b = r.y0 - m * x0;
  // A slope shown as 0 has the vertical normal X = x0; its graph term is the steep line of that slope.
  const QString slopeText = CarriedText(m, e);
  const bool flat = m == 0 || !slopeText.contains(QRegularExpression(QStringLiteral("[1-9]")));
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
  r.normalAngle = flat ? 90 : std::atan(n) * kDegreesPerRadian;
  r.verticalNormal = flat;
  const Extended eb = e * std::fabs(x0) + ey, en = m == 0 ? 0 : e / (m * m), ec = en * std::fabs(x0) + ey;
  r.tangentTerm = m == 0 ? CarriedText(b, eb) : LineTerm(m, e, b, eb, true);
  r.normalTerm = LineTerm(n, en, c, ec, false);
  r.tangentEquation = "Y = " + r.tangentTerm;
  r.normalEquation = flat ? "X = " + CarriedText(x0, 0) : "Y = " + r.normalTerm;

  const QString value = "Function value f(x0) = " + CarriedText(r.y0, ey);
  const QString derivative = QString::fromUtf8("Function value of the 1st derivative f\u00b4(x0) = ") + CarriedText(m, e);
  const QString tangentAngle = "Slope angle of the tangent: " + AngleText(r.tangentAngle, m, e);
  const QString tangentEquation = "Equation of the tangent: " + r.tangentEquation;
  r.memoLines << PositionLine(x0Text)
              << " " << " " << " " + value << " " + derivative << " " << " " + tangentAngle << " " + tangentEquation
              << " ";
  r.resultLines << value << derivative << tangentAngle << tangentEquation;
  r.normalDefined = true;
  // The normal's angle is the tangent's less 90°: the same error.
  const QString normalAngle =
      "Slope angle of the normal: " + (flat ? FixedText(r.normalAngle, 3, 8) + QString::fromUtf8(" \u00b0") : AngleText(r.normalAngle, m, e));
  const QString normalEquation = "Equation of the normal: " + r.normalEquation;
  r.memoLines << " " + normalAngle << " " + normalEquation;
  r.resultLines << normalAngle << normalEquation;
  return r;
}

bool SlopeWithCertainDigits(const SlopeEstimate& slope) {
  if (slope.kind == SlopeKind::Defined) return true;
  const DerivativeEstimate& d = slope.slope;
  return slope.kind == SlopeKind::Uncertain && d.defined && std::isfinite(d.value) && std::isfinite(d.error) &&
         std::fabs(d.value) >= 20 * d.error;
}

Extended FormulaRoundingNoise(const QString& formula, Extended x) {
  const Extended noise = 3 * RoundingNoise(
                                 [&formula](Extended t) {
                                   BracketCountValid = 0;
                                   return EvaluateFormula(formula, 0, t);
                                 },
                                 x);
  FormulaError = false;
  return noise;
}

SlopeEstimate FormulaSlope(const QString& formula, Extended x) {
  const SlopeEstimate s = EstimateSlope(
      [&formula](Extended t) {
        BracketCountValid = 0;
        return EvaluateFormula(formula, 0, t);
      },
      x, FormulaValueErrorBound(formula));
  FormulaError = false;
  return s;
}

}  // namespace kv
