#include "demos/lines/slope_intercept_form_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

#include "core/window_keys.h"

namespace kv {

QPointer<TForm273> Form273;

TForm273::TForm273()
    : DemoPanel(kSlopeInterceptFormPanel.windowClass, "Slope intersection form ", Kind::Demonstration, Route::Mouse, {334, 153}, {177, 165}) {
  const auto click = [this](QObject* sender) { Chb_PunkteClick(sender); };
  Chb_Punkte = AddCheck("Chb_Punkte", "Mark points", true, 0, 0, click);
  Chb_Koord = AddCheck("Chb_Koord", "Coordinates", false, 1, 0, click);
  Grid()->addWidget(AddPointsButton("&Point", kFourPointsDialog.windowClass), 2, 0);
  Grid()->addWidget(bsSkinSpeedButton2, 3, 0);
}

void InstallForm273() { RegisterDemonstrationPanel(kSlopeInterceptFormPanel.ClassName(), Form273); }

}  // namespace kv
