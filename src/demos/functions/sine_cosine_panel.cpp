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
  Label120 = AddLabel("Label120", "Parameter a:", 0, 0);
  Scr_Param_a = AddBar("Scr_Param_a", -1000, 1000, 200, 0, 1, change);
  Label1 = AddLabel("Label1", QString(), 0, 2);
  Label122 = AddLabel("Label122", "Parameter b:", 1, 0);
  Scr_Param_b = AddBar("Scr_Param_b", -500, 500, 200, 1, 1, change);
  Label2 = AddLabel("Label2", QString(), 1, 2);
  Label121 = AddLabel("Label121", "Parameter c:", 2, 0);
  Scr_Param_c = AddBar("Scr_Param_c", -1000, 1000, 0, 2, 1, change);
  Label3 = AddLabel("Label3", QString(), 2, 2);
  Label123 = AddLabel("Label123", "Parameter d:", 3, 0);
  Scr_Param_d = AddBar("Scr_Param_d", -1000, 1000, 0, 3, 1, change);
  Label4 = AddLabel("Label4", QString(), 3, 2);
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
