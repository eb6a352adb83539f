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
  AddBarRow({"Label124", "Base:", "Scr_Param_Log_a", 1, 1000, 20, "Label127"}, 0, 0, Label124, Scr_Param_Log_a,
            Label127, change);
  AddBarRow({"Label126", "Parameter a:", "Scr_Param_Log_b", -50, 50, 10, "Label128"}, 1, 0, Label126, Scr_Param_Log_b,
            Label128, change);
  AddBarRow({"Label125", "Parameter b:", "Scr_Param_Log_c", -500, 500, 10, "Label129"}, 2, 0, Label125,
            Scr_Param_Log_c, Label129, change);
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
