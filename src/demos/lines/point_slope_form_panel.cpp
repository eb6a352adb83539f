#include "demos/lines/point_slope_form_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "core/window_keys.h"

namespace kv {

QPointer<TForm274> Form274;

TForm274::TForm274()
    : DemoPanel(kPointSlopeFormPanel.windowClass, "Point slope form", Kind::Demonstration, Route::Mouse, {293, 206}, {289, 142}) {
  const auto change = [this](QObject* sender) { Scr_SteigungChange(sender); };
  Label120 = AddLabel("Label120", "Slope m:", 0, 0);
  Scr_Steigung = AddBar("Scr_Steigung", -500, 500, 100, 0, 1, change);
  Label1 = AddLabel("Label1", FixedLabel(Scr_Steigung->value() / 100.0, 2, 10), 0, 2);
  Chb_Punkte = AddCheck("Chb_Punkte", "Mark points", true, 1, 0, change);
  Chb_Koord = AddCheck("Chb_Koord", "Coordinates", false, 2, 0, change);
  Grid()->addWidget(AddPointsButton("&Point", kFourPointsDialog.windowClass), 1, 1);
  Grid()->addWidget(bsSkinSpeedButton2, 2, 1);
}

void TForm274::Scr_SteigungChange(QObject* sender) {
  Forward(sender);
  Label1->setText(FixedLabel(Scr_Steigung->value() / 100.0, 2, 10));
}

void InstallForm274() { RegisterDemonstrationPanel(kPointSlopeFormPanel.ClassName(), Form274); }

}  // namespace kv
