// Volumes of rotation, curve lengths, surface area and first moments of the solids of revolution of
// one or two explicit functions or of a parametric curve, and the result lines of the 3D integrals window.
// The quantities are those of the "Integrals" window, by its rule (calculus/integral_quantities.h): right
// to the decimals shown, so both windows give one length for one curve.
#pragma once

#include <QString>
#include <QStringList>

#include "calculus/integral_quantities.h"
#include "core/types.h"

namespace kv {

enum class RevolutionMode { OneFunction, TwoFunctions, Parametric };

struct RevolutionInput {
  RevolutionMode mode = RevolutionMode::OneFunction;
  // The functions in X: f1 (or the one function) and f2, or x(k) and y(k) with every K turned into X.
  QString first, second;
  Extended a = 0, b = 1;
  int scrollPosition = 250;  // the step count the calculation starts from, lowered to an even number
};

struct RevolutionResult {
  bool aborted = false;
  RevolutionMode mode = RevolutionMode::OneFunction;
  int steps = 0;  // the step count used
  Extended volumeX = 0, volumeY = 0;
  Extended length1 = 0, length2 = 0;  // s, or s1 and s2 of two functions
  Extended area = 0;                  // A(x), not for two functions
  Extended momentX = 0, momentY = 0;  // not for the parametric form
  IntegralState volumeXState{}, volumeYState{}, length1State{}, length2State{}, areaState{}, momentXState{},
      momentYState{};
  // The estimated errors of the explicit forms' quantities (-1 where none is known: the parametric form).
  Extended volumeXError = -1, volumeYError = -1, length1Error = -1, length2Error = -1, areaError = -1,
           momentXError = -1, momentYError = -1;
  // Not empty where a function is undefined on a stretch of the range: the second line names it and every
  // quantity reads kIntegralNotDefinedText.
  QString undefinedNote;
};

// The quantities of the input; aborted when the poll asked to stop. `values` evaluates the formulas
// (the formula engine in radians when empty).
RevolutionResult CalculateRevolution(const RevolutionInput& input, const CalculationPoll& poll = {},
                                     const FormulaValues& values = {});

// A value after its tab: 3 fixed decimals with the locale's separator, "OVERFLOW" from 100000 on; a
// divergent integral, a value not certain to its digits and a small value whose error estimate leaves
// it significant digits (V(x) of 0.001·X on 0 … 1 is 1.0472E-6, not 0.000) read as in the "Integrals"
// window.
QString RevolutionValueText(Extended value, IntegralState state = IntegralState::Settled, Extended error = -1);

// The lines of the result list; `from` and `to` are the limit texts with their blanks removed.
QStringList RevolutionResultLines(const RevolutionResult& result, const QString& from, const QString& to);

// The line of an aborted calculation.
inline constexpr char kRevolutionAbortedLine[] = " Calculation aborted";

}  // namespace kv
