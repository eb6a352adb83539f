#include "demos/functions/piecewise_functions_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

#include "core/window_keys.h"
#include "graph2d/graph_state.h"

namespace kv {

double PiecewiseParamStep = 0, PiecewiseParamStart = 0, PiecewiseParamEnd = 0;
QPointer<TForm322> Form322;

TForm322::TForm322()
    : RangeStepPanel(kPiecewiseFunctionsPanel.windowClass, "Piecewise defined functions", {89, 324}, {561, 101},
                     {PiecewiseParamStep, PiecewiseParamStart, PiecewiseParamEnd}, true, "Max. value:",
                     "Parameter:") {
  const auto change = [this](QObject* sender) { ScrollBar1Change(sender); };
  Chb_Punkte = AddCheck("Chb_Punkte", "Mark points", false, 1, 2, change);
  Chb_Koord = AddCheck("Chb_Koord", "Coordinates", false, 2, 2, change);
  Chb_Bereich = AddCheck("Chb_Bereich", "Mark range", true, 1, 3, change);
  Grid()->addWidget(AddPointsButton("&Points", kSixPointsDialog.windowClass), 2, 3);
  Grid()->addWidget(bsSkinSpeedButton2, 2, 4);
}

void TForm322::BeforeRedraw() {
  DemoPointCount = Chb_Bereich->isChecked() ? quint8(2 * FunctionTerms.size()) : 0;
}

void InstallForm322() { RegisterDemonstrationPanel(kPiecewiseFunctionsPanel.ClassName(), Form322); }

}  // namespace kv
