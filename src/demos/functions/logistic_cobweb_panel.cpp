#include "demos/functions/logistic_cobweb_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "core/window_keys.h"

namespace kv {

QPointer<TForm312> Form312;

TForm312::TForm312()
    : DemoPanel(kLogisticCobwebPanel.windowClass, "Logistic equation I", Kind::Demonstration, Route::Mouse, {260, 267}, {449, 109}) {
  const auto change = [this](QObject* sender) { Scr_Param_RChange(sender); };
  AddBarRow({"Label114", "Number of iteration steps:", "Scr_Param_R", 1, 500, 20, "Label1"}, 0, 0, Label114,
            Scr_Param_R, Label1, change);
  Chb_Punkte = AddCheck("Chb_Punkte", "Mark point", false, 1, 1, change);
  Grid()->addWidget(AddPointsButton("&Point", kFourPointsDialog.windowClass), 2, 0);
  Grid()->addWidget(bsSkinSpeedButton2, 2, 1);
}

void TForm312::Scr_Param_RChange(QObject* sender) {
  Forward(sender);
  Label1->setText(FixedLabel(Scr_Param_R->value(), 0));
}

void InstallForm312() { RegisterDemonstrationPanel(kLogisticCobwebPanel.ClassName(), Form312); }

}  // namespace kv
