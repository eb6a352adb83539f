// The panel "Function parameters" of the curve families: the range the parameter p steps through.
#pragma once

#include <QPointer>

#include "demos/functions/range_step_panel.h"

namespace kv {

// The range of the parameter: p = CurveFamilyStart + position × CurveFamilyStep.
extern double CurveFamilyStep, CurveFamilyStart, CurveFamilyEnd;

class TForm319 : public RangeStepPanel {
 public:
  TForm319();
};

extern QPointer<TForm319> Form319;
void InstallForm319();

}  // namespace kv
