#include "algebra/differential/de_state.h"

#include "core/shared_state.h"

namespace kv {

QStringList SolutionXTexts, SolutionYTexts;
std::uint8_t FirstOrderDEGraph = 0;
QStringList SecondOrderXTexts, SecondOrderYTexts, SecondOrderDYTexts;
QStringList SystemXTexts, SystemY1Texts, SystemY2Texts, SystemY3Texts;
std::uint8_t SystemEquationCount = 0;
QList<double> SolutionXValues, SolutionYValues;
QList<double> SecondOrderXValues, SecondOrderYValues;
QList<double> SystemXValues, SystemY1Values, SystemY2Values, SystemY3Values;

namespace {

[[maybe_unused]] const bool kReset = RegisterStateReset([] {
  for (QStringList* list : {&SolutionXTexts, &SolutionYTexts, &SecondOrderXTexts, &SecondOrderYTexts,
                            &SecondOrderDYTexts, &SystemXTexts, &SystemY1Texts, &SystemY2Texts, &SystemY3Texts})
    list->clear();
  for (QList<double>* list : {&SolutionXValues, &SolutionYValues, &SecondOrderXValues, &SecondOrderYValues,
                              &SystemXValues, &SystemY1Values, &SystemY2Values, &SystemY3Values})
    list->clear();
  FirstOrderDEGraph = 0;
  SystemEquationCount = 0;
});

}  // namespace

}  // namespace kv
