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
  Label114 = AddLabel("Label114", "Parameter p:", 0, 0);
  Scr_Param_R = AddBar("Scr_Param_R", 100, 400, 310, 0, 1, change);
  Label1 = AddLabel("Label1", QString(), 0, 2);
  Label2 = AddLabel("Label2", "Initial value x0:", 1, 0);
  Scr_Startwert = AddBar("Scr_Startwert", 1, 99, 5, 1, 1, change);
  Label3 = AddLabel("Label3", QString(), 1, 2);
  Grid()->addWidget(bsSkinSpeedButton2, 2, 1);
}

void TForm313::Scr_Param_RChange(QObject* sender) {
  Forward(sender);
  Label1->setText(FixedLabel(Scr_Param_R->value() / 100.0, 2));
  Label3->setText(FixedLabel(Scr_Startwert->value() / 100.0, 2));
}

void InstallForm313() { RegisterDemonstrationPanel(kLogisticSequencePanel.ClassName(), Form313); }

}  // namespace kv
