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
  Label102 = AddLabel("Label102", "Radius R:", 0, 0);
  Scr_Zykl_Radius = AddBar("Scr_Zykl_Radius", 1, 200, 60, 0, 1, change);
  Label1 = AddLabel("Label1", QString(), 0, 2);
  Label4 = AddLabel("Label4", "Radius r:", 1, 0);
  Scr_Rad_innen = AddBar("Scr_Rad_innen", 1, 200, 20, 1, 1, change);
  Label3 = AddLabel("Label3", QString(), 1, 2);
  Label105 = AddLabel("Label105", "Transformation:", 2, 0);
  Scr_Verschieb = AddBar("Scr_Verschieb", -100, 100, 0, 2, 1, change);
  Label111 = AddLabel("Label111", QString(), 2, 2);
  Label106 = AddLabel("Label106", "Pos. of rolled angle:", 3, 0);
  Scr_ZyklBewegung = AddBar("Scr_ZyklBewegung", -360, 360, -360, 3, 1, change);
  Label2 = AddLabel("Label2", QString(), 3, 2);
  Chb_Punkte = AddCheck("Chb_Punkte", "Mark P", true, 0, 3, change);
  Chb_Fuellen = AddCheck("Chb_Fuellen", "Fill circles", true, 1, 3, change);
  Chb_MP = AddCheck("Chb_MP", "Mark MP", true, 2, 3, change);
  Chb_Kreiszeigen = AddCheck("Chb_Kreiszeigen", "Show circles", true, 3, 3, change);
  Grid()->addWidget(bsSkinSpeedButton2, 3, 4);
}

void InstallForm267() { RegisterDemonstrationPanel(kHypocycloidPanel.ClassName(), Form267); }

}  // namespace kv
