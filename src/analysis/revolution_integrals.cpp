/*
 * Works out the quantities of a solid of revolution and turns them into the text of the result
 * list. CalculateRevolution hands the input to the parametric or the explicit integrator and
 * copies what comes back into one RevolutionResult, where quantities that the mode lacks keep
 * their defaults. RevolutionResultLines then writes heading, note and values in the layout of that
 * mode. No state is kept between calls. A caller has to test the aborted flag before it asks for
 * lines, since the line builder does not look at it.
 */
#include "analysis/revolution_integrals.h"

#include <cmath>
#include <optional>

#include "core/number_text.h"

namespace kv {

RevolutionResult CalculateRevolution(const RevolutionInput& input, const CalculationPoll& poll,
                                     const FormulaValues& values) {
  // An integrator that returns no value was stopped by the poll. The result then carries just the
  // mode and the aborted flag, and its zeros are defaults, not computed values.
  RevolutionResult result;
  result.mode = input.mode;
  if (input.mode == RevolutionMode::Parametric) {
    const std::optional<ParametricIntegrals> r =
        CalculateParametricIntegrals(input.first, input.second, input.a, input.b, input.scrollPosition, poll, values);
    if (!r) {
      result.aborted = true;
      return result;
    }
    result.undefinedNote = r->undefinedNote;
    result.steps = r->steps;
    result.volumeX = r->volumeX;
    result.volumeY = r->volumeY;
    // The curve has one length, so it goes to length1. length2 and both moments keep 0 with the
    // error -1, and the parametric layout prints none of them.
    result.length1 = r->length;
    result.area = r->surface;
    result.volumeXState = r->volumeXState;
    result.volumeYState = r->volumeYState;
    result.length1State = r->lengthState;
    result.areaState = r->surfaceState;
    result.volumeXError = r->volumeXError;
    result.volumeYError = r->volumeYError;
    result.length1Error = r->lengthError;
    result.areaError = r->surfaceError;
    return result;
  }
  const bool two = input.mode == RevolutionMode::TwoFunctions;
  // With one function a blank second formula is passed, so text left in input.second cannot enter
  // the result.
  const std::optional<ExplicitIntegrals> r = CalculateExplicitIntegrals(
      input.first, two ? input.second : QString(), input.a, input.b, input.scrollPosition, poll, values);
  if (!r) {
    result.aborted = true;
    return result;
  }
  result.undefinedNote = r->undefinedNote;
  result.steps = r->steps;
  result.volumeX = r->volumeX;
  result.volumeY = r->volumeY;
  result.length1 = r->length1;
  result.length2 = r->length2;
  // With two functions the area stays 0 and its error -1; the layout for that mode has no area
  // line.
  if (!two) result.area = r->surface;
  result.momentX = r->momentX;
  result.momentY = r->momentY;
  result.volumeXState = r->volumeXState;
  result.volumeYState = r->volumeYState;
  result.length1State = r->length1State;
  result.length2State = r->length2State;
  if (!two) result.areaState = r->surfaceState;
  result.momentXState = r->momentXState;
  result.momentYState = r->momentYState;
  result.volumeXError = r->volumeXError;
  result.volumeYError = r->volumeYError;
  result.length1Error = r->length1Error;
  // Two functions: the second length's error; one: the surface's.
  (two ? result.length2Error : result.areaError) = r->otherError;
  result.momentXError = r->momentXError;
  result.momentYError = r->momentYError;
  return result;
}

QString RevolutionValueText(Extended value, IntegralState state, Extended error) {
  // 100000 is the limit from which this list shows an overflow instead of digits.
  return IntegralValueText(value, 100000, state, error);
}

QStringList RevolutionResultLines(const RevolutionResult& result, const QString& from, const QString& to) {
  const QString rule(171, u'-');
  // One note rules the whole list: when it is set, each value line gets the "not defined" text and
  // the numbers, states and errors are ignored.
  const bool none = !result.undefinedNote.isEmpty();
  const auto line = [none](const char* caption, Extended value, IntegralState state, Extended error) {
    return QString::fromLatin1(caption) + u'\t' +
           (none ? QString::fromLatin1(kIntegralNotDefinedText) : RevolutionValueText(value, state, error));
  };
  const bool parametric = result.mode == RevolutionMode::Parametric;
  QStringList lines;
  lines << (parametric ? QStringLiteral(" Integration from k1 = ") + from + QStringLiteral(" to k2 = ") + to
                       : QStringLiteral(" Integration from x1 = ") + from + QStringLiteral(" to x2 = ") + to)
        << (none ? QStringLiteral(" ") + result.undefinedNote : QString()) << rule
        << line(" Vol. of rotation around x-axis V(x): ", result.volumeX, result.volumeXState, result.volumeXError)
        << line(" Vol. of rotation around y-axis V(y): ", result.volumeY, result.volumeYState, result.volumeYError) << rule << QString();
  // Seven lines stand here already, from the heading to the blank after the second rule. One
  // function adds six (13 in all), two functions five (12), the parametric form four (11). A new
  // mode needs its own case, or its list ends after the volumes.
  switch (result.mode) {
    case RevolutionMode::OneFunction:
      lines << line(" Length of curve of function s: ", result.length1, result.length1State, result.length1Error) << QString()
            << line(" Surface area of bodies A(x): ", result.area, result.areaState, result.areaError) << QString()
            << line(" First moment of mass M(x): ", result.momentX, result.momentXState, result.momentXError)
            << line(" First moment of mass M(y): ", result.momentY, result.momentYState, result.momentYError);
      break;
    case RevolutionMode::TwoFunctions:
      lines << line(" Length of curve of function f1(x) s1: ", result.length1, result.length1State, result.length1Error)
            << line(" Length of curve of function f2(x) s2: ", result.length2, result.length2State, result.length2Error) << QString()
            << line(" First moment of mass M(x): ", result.momentX, result.momentXState, result.momentXError)
            << line(" First moment of mass M(y): ", result.momentY, result.momentYState, result.momentYError);
      break;
    case RevolutionMode::Parametric:
      lines << line(" Length of curve of function s: ", result.length1, result.length1State, result.length1Error) << QString()
            << line(" Surface area of bodies A(x): ", result.area, result.areaState, result.areaError) << QString();
      break;
  }
  return lines;
}

}  // namespace kv
