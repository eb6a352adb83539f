#include "demos/functions/function_parameters_panel.h"

#include <QGridLayout>
#include <QPushButton>

#include "core/window_keys.h"

namespace kv {

double CurveFamilyStep = 0, CurveFamilyStart = 0, CurveFamilyEnd = 0;
QPointer<TForm319> Form319;

TForm319::TForm319()
    : RangeStepPanel(kFunctionParametersPanel.windowClass, "Function parameters", {89, 324}, {561, 101},
                     {CurveFamilyStep, CurveFamilyStart, CurveFamilyEnd}, false, "Max value:", "Parameter p:") {
  Grid()->addWidget(bsSkinSpeedButton2, 2, 3);
}

void InstallForm319() { RegisterDemonstrationPanel(kFunctionParametersPanel.ClassName(), Form319); }

}  // namespace kv
