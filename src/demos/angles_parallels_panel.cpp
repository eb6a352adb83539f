#include "demos/angles_parallels_panel.h"

#include <QGridLayout>
#include <QPushButton>

#include "core/window_keys.h"

namespace kv {

QPointer<TForm263> Form263;

TForm263::TForm263()
    : DemoPanel(kAnglesParallelsPanel.windowClass, "Angles and parallels", Kind::Demonstration, Route::Mouse, {268, 146}, {175, 252}) {
  const auto click = [this](QObject* sender) { RadioButton1Click(sender); };
  Chb_Punkte = AddCheck("Chb_Punkte", "Mark points", true, 0, 0, click);
  Chb_Koord = AddCheck("Chb_Koord", "Coordinates", false, 1, 0, click);
  RadioButton1 = AddRadio("RadioButton1", "Angle at AC", false, 2, 0, click);
  RadioButton2 = AddRadio("RadioButton2", "Angle at BC", false, 3, 0, click);
  RadioButton3 = AddRadio("RadioButton3", "Angle at AC and BC", true, 4, 0, click);
  Grid()->addWidget(AddPointsButton("&Point", kFourPointsDialog.windowClass), 5, 0);
  Grid()->addWidget(bsSkinSpeedButton2, 6, 0);
}

void InstallForm263() { RegisterDemonstrationPanel(kAnglesParallelsPanel.ClassName(), Form263); }

}  // namespace kv
