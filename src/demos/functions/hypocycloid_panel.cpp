#include "demos/functions/hypocycloid_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "core/window_keys.h"

namespace kv {

QPointer<TForm267> Form267;

TForm267::TForm267()
    : DemoPanel(kHypocycloidPanel.windowClass, "Hypocycloid", Kind::Demonstration, Route::Change, {88, 156}, {584, 140}) {
  const auto change = [this](QObject* sender) { Forward(sender); };
  AddBarRow({"Label102", "Radius R:", "Scr_Zykl_Radius", 1, 200, 60, "Label1"}, 0, 0, Label102, Scr_Zykl_Radius,
            Label1, change);
  AddBarRow({"Label4", "Radius r:", "Scr_Rad_innen", 1, 200, 20, "Label3"}, 1, 0, Label4, Scr_Rad_innen, Label3,
            change);
  AddBarRow({"Label105", "Translation:", "Scr_Verschieb", -100, 100, 0, "Label111"}, 2, 0, Label105, Scr_Verschieb,
            Label111, change);
  AddBarRow({"Label106", "Pos. of rolled angle:", "Scr_ZyklBewegung", -360, 360, -360, "Label2"}, 3, 0, Label106,
            Scr_ZyklBewegung, Label2, change);
  Chb_Punkte = AddCheck("Chb_Punkte", "Mark P", true, 0, 3, change);
  Chb_Fuellen = AddCheck("Chb_Fuellen", "Fill circles", true, 1, 3, change);
  Chb_MP = AddCheck("Chb_MP", "Mark MP", true, 2, 3, change);
  Chb_Kreiszeigen = AddCheck("Chb_Kreiszeigen", "Show circles", true, 3, 3, change);
  Grid()->addWidget(bsSkinSpeedButton2, 3, 4);
}

void InstallForm267() { RegisterDemonstrationPanel(kHypocycloidPanel.ClassName(), Form267); }

}  // namespace kv
