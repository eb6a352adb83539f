#include "analysis/revolution_integrals.h"

#include <cmath>
#include <optional>

#include "core/number_text.h"

namespace kv {

RevolutionResult CalculateRevolution(const RevolutionInput& input, const CalculationPoll& poll,
                                     const FormulaValues& values) {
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
    result.length1 = r->length;
    result.area = r->surface;
    result.volumeXState = r->volumeXState;
    result.volumeYState = r->volumeYState;
    result.length1State = r->lengthState;
    result.areaState = r->surfaceState;
    return result;
  }
  const bool two = input.mode == RevolutionMode::TwoFunctions;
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
  return result;
}

QString RevolutionValueText(Extended value, IntegralState state) {
  if (state == IntegralState::Divergent) return QString::fromLatin1(kDivergentText);
  if (!std::isfinite(value) || std::fabs(value) >= 100000) return QStringLiteral("OVERFLOW");
  const QString text = FixedText(value, 3);
  return state == IntegralState::Unsettled ? text + QString::fromLatin1(kUnsettledNote) : text;
}

QStringList RevolutionResultLines(const RevolutionResult& result, const QString& from, const QString& to) {
  const QString rule(171, u'-');
  const bool none = !result.undefinedNote.isEmpty();
  const auto line = [none](const char* caption, Extended value, IntegralState state) {
    return QString::fromLatin1(caption) + u'\t' +
           (none ? QString::fromLatin1(kIntegralNotDefinedText) : RevolutionValueText(value, state));
  };
  const bool parametric = result.mode == RevolutionMode::Parametric;
  QStringList lines;
  lines << (parametric ? QStringLiteral(" Integration from k1 = ") + from + QStringLiteral(" to k2 = ") + to
                       : QStringLiteral(" Integration from x1 = ") + from + QStringLiteral(" to x2 = ") + to)
        << (none ? QStringLiteral(" ") + result.undefinedNote : QString()) << rule
        << line(" Vol. of rotation around x-axis V(x): ", result.volumeX, result.volumeXState)
        << line(" Vol. of rotation around y-axis V(y): ", result.volumeY, result.volumeYState) << rule << QString();
  switch (result.mode) {
    case RevolutionMode::OneFunction:
      lines << line(" Length of curve of function s: ", result.length1, result.length1State) << QString()
            << line(" Surface area of bodies A(x): ", result.area, result.areaState) << QString()
            << line(" First moment of mass M(x): ", result.momentX, result.momentXState)
            << line(" First moment of mass M(y): ", result.momentY, result.momentYState);
      break;
    case RevolutionMode::TwoFunctions:
      lines << line(" Length of curve of function f1(x) s1: ", result.length1, result.length1State)
            << line(" Length of curve of function f2(x) s2: ", result.length2, result.length2State) << QString()
            << line(" First moment of mass M(x): ", result.momentX, result.momentXState)
            << line(" First moment of mass M(y): ", result.momentY, result.momentYState);
      break;
    case RevolutionMode::Parametric:
      lines << line(" Length of curve of function s: ", result.length1, result.length1State) << QString()
            << line(" Surface area of bodies A(x): ", result.area, result.areaState) << QString();
      break;
  }
  return lines;
}

}  // namespace kv
