#include "demos/functions/sine_cosine_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/window_keys.h"
#include "graph2d/graph_state.h"

namespace kv {

QPointer<TForm271> Form271;

TForm271::TForm271()
    : DemoPanel(kSineCosinePanel.windowClass, "Parameters Sine - Cosine", Kind::Demonstration, Route::Change, {57, 242}, {595, 154}) {
  const auto change = [this](QObject* sender) { Scr_Param_aChange(sender); };
  AddBarRow({"Label120", "Parameter a:", "Scr_Param_a", -1000, 1000, 200, "Label1"}, 0, 0, Label120, Scr_Param_a,
            Label1, change);
  AddBarRow({"Label122", "Parameter b:", "Scr_Param_b", -500, 500, 200, "Label2"}, 1, 0, Label122, Scr_Param_b,
            Label2, change);
  AddBarRow({"Label121", "Parameter c:", "Scr_Param_c", -1000, 1000, 0, "Label3"}, 2, 0, Label121, Scr_Param_c,
            Label3, change);
  AddBarRow({"Label123", "Parameter d:", "Scr_Param_d", -1000, 1000, 0, "Label4"}, 3, 0, Label123, Scr_Param_d,
            Label4, change);
  Rb_Sinus = AddRadio("Rb_Sinus", "Sine", true, 0, 3, change);
  Rb_CoSinus = AddRadio("Rb_CoSinus", "Cosine", false, 1, 3, change);
  Rb_Beide = AddRadio("Rb_Beide", "Both", false, 2, 3, change);
  Grid()->addWidget(bsSkinSpeedButton2, 3, 3);
}

void TForm271::Scr_Param_aChange(QObject* sender) {
  if (Rb_Beide->isChecked())
    SlotNumbers = {QStringLiteral("0"), QStringLiteral("1")};
  else
    SlotNumbers = {Rb_CoSinus->isChecked() ? QStringLiteral("1") : QStringLiteral("0")};
  Forward(sender);
  Label1->setText("a = " + FixedLabel(Scr_Param_a->value() / 100.0, 2));
  Label2->setText("b = " + FixedLabel(Scr_Param_b->value() / 100.0, 2));
  Label3->setText("c = " + FixedLabel(Scr_Param_c->value() / 100.0, 2));
  Label4->setText("d = " + FixedLabel(Scr_Param_d->value() / 100.0, 2));
}

void InstallForm271() { RegisterDemonstrationPanel(kSineCosinePanel.ClassName(), Form271); }

}  // namespace kv
