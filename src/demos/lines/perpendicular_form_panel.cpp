#include "demos/lines/perpendicular_form_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

#include "core/window_keys.h"

namespace kv {

QPointer<TForm264> Form264;

TForm264::TForm264()
    : DemoPanel(kPerpendicularFormPanel.windowClass, "Perpendicular form", Kind::Demonstration, Route::Mouse, {201, 191}, {167, 172}) {
  const auto click = [this](QObject* sender) { Chb_PunkteClick(sender); };
  Chb_Punkte = AddCheck("Chb_Punkte", "Mark points", true, 0, 0, click);
  Chb_Koord = AddCheck("Chb_Koord", "Show angles", true, 1, 0, click);
  Grid()->addWidget(AddPointsButton("&Point", kFourPointsDialog.windowClass), 2, 0);
  Grid()->addWidget(bsSkinSpeedButton2, 3, 0);
}

void InstallForm264() { RegisterDemonstrationPanel(kPerpendicularFormPanel.ClassName(), Form264); }

}  // namespace kv
