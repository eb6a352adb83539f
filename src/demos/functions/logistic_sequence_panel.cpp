#include "demos/functions/logistic_sequence_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "core/window_keys.h"

namespace kv {

QPointer<TForm313> Form313;

TForm313::TForm313()
    : DemoPanel(kLogisticSequencePanel.windowClass, "Logistic equation II", Kind::Demonstration, Route::Mouse, {113, 196}, {457, 94}) {
  const auto change = [this](QObject* sender) { Scr_Param_RChange(sender); };
  AddBarRow({"Label114", "Parameter p:", "Scr_Param_R", 100, 400, 310, "Label1"}, 0, 0, Label114, Scr_Param_R, Label1,
            change);
  AddBarRow({"Label2", "Initial value x0:", "Scr_Startwert", 1, 99, 5, "Label3"}, 1, 0, Label2, Scr_Startwert, Label3,
            change);
  Grid()->addWidget(bsSkinSpeedButton2, 2, 1);
}

void TForm313::Scr_Param_RChange(QObject* sender) {
  Forward(sender);
  Label1->setText(FixedLabel(Scr_Param_R->value() / 100.0, 2));
  Label3->setText(FixedLabel(Scr_Startwert->value() / 100.0, 2));
}

void InstallForm313() { RegisterDemonstrationPanel(kLogisticSequencePanel.ClassName(), Form313); }

}  // namespace kv
