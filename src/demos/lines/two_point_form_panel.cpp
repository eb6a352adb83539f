#include "demos/lines/two_point_form_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

#include "core/window_keys.h"

namespace kv {

QPointer<TForm275> Form275;

TForm275::TForm275()
    : DemoPanel(kTwoPointFormPanel.windowClass, "Two point form", Kind::Demonstration, Route::Mouse, {466, 180}, {169, 166}) {
  const auto click = [this](QObject* sender) { Chb_PunkteClick(sender); };
  Chb_Punkte = AddCheck("Chb_Punkte", "Mark points", true, 0, 0, click);
  Chb_Koord = AddCheck("Chb_Koord", "Coordinates", false, 1, 0, click);
  Grid()->addWidget(AddPointsButton("&Point", kFourPointsDialog.windowClass), 2, 0);
  Grid()->addWidget(bsSkinSpeedButton2, 3, 0);
}

void InstallForm275() { RegisterDemonstrationPanel(kTwoPointFormPanel.ClassName(), Form275); }

}  // namespace kv
