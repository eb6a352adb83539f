#include "demos/functions/logarithm_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "core/window_keys.h"

namespace kv {

QPointer<TForm272> Form272;

TForm272::TForm272()
    : DemoPanel(kLogarithmPanel.windowClass, "Logarithmic functions", Kind::Demonstration, Route::Change, {65, 164}, {448, 133}) {
  const auto change = [this](QObject* sender) { Scr_Param_Log_aChange(sender); };
  Label124 = AddLabel("Label124", "Base:", 0, 0);
  Scr_Param_Log_a = AddBar("Scr_Param_Log_a", 1, 1000, 20, 0, 1, change);
  Label127 = AddLabel("Label127", QString(), 0, 2);
  Label126 = AddLabel("Label126", "Parameter a:", 1, 0);
  Scr_Param_Log_b = AddBar("Scr_Param_Log_b", -50, 50, 10, 1, 1, change);
  Label128 = AddLabel("Label128", QString(), 1, 2);
  Label125 = AddLabel("Label125", "Parameter b:", 2, 0);
  Scr_Param_Log_c = AddBar("Scr_Param_Log_c", -500, 500, 10, 2, 1, change);
  Label129 = AddLabel("Label129", QString(), 2, 2);
  Grid()->addWidget(bsSkinSpeedButton2, 3, 2);
}

void TForm272::Scr_Param_Log_aChange(QObject* sender) {
  Forward(sender);
  Label127->setText(FixedLabel(Scr_Param_Log_a->value() / 100.0, 2));
  Label128->setText(FixedLabel(Scr_Param_Log_b->value() / 100.0, 2));
  Label129->setText(FixedLabel(Scr_Param_Log_c->value() / 100.0, 2));
}

void InstallForm272() { RegisterDemonstrationPanel(kLogarithmPanel.ClassName(), Form272); }

}  // namespace kv
