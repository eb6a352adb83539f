#include "demos/functions/bell_curve_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "core/window_keys.h"

namespace kv {

QPointer<TForm306> Form306;

TForm306::TForm306()
    : DemoPanel(kBellCurvePanel.windowClass, "Bell-shaped curve ", Kind::Demonstration, Route::Mouse, {82, 282}, {449, 141}) {
  const auto change = [this](QObject* sender) { Scr_AChange(sender); };
  AddBarRow({"Label118", "Parameter a:", "Scr_A", -80, 80, 1, "Label1"}, 0, 0, Label118, Scr_A, Label1, change);
  AddBarRow({"Label3", "Parameter b:", "Scr_B", -80, 80, 60, "Label2"}, 1, 0, Label3, Scr_B, Label2, change);
  Chb_Punkte = AddCheck("Chb_Punkte", "Points", false, 2, 1, change);
  Grid()->addWidget(bsSkinSpeedButton2, 2, 2);
}

void TForm306::Scr_AChange(QObject* sender) {
  Forward(sender);
  Label1->setText(FixedLabel(Scr_A->value() / 10.0, 1));
  Label2->setText(FixedLabel(Scr_B->value() / 10.0, 1));
}

void InstallForm306() { RegisterDemonstrationPanel(kBellCurvePanel.ClassName(), Form306); }

}  // namespace kv
