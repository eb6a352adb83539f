#include "demos/functions/cycloid_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "core/window_keys.h"

namespace kv {

QPointer<TForm266> Form266;

TForm266::TForm266()
    : DemoPanel(kCycloidPanel.windowClass, "Cycloid", Kind::Demonstration, Route::Change, {96, 246}, {601, 133}) {
  const auto change = [this](QObject* sender) { Forward(sender); };
  Label102 = AddLabel("Label102", "Radius:", 0, 0);
  Scr_Zykl_Radius = AddBar("Scr_Zykl_Radius", 1, 100, 30, 0, 1, change);
  Label1 = AddLabel("Label1", QString(), 0, 2);
  Label105 = AddLabel("Label105", "Transformation:", 1, 0);
  Scr_Verschieb = AddBar("Scr_Verschieb", -100, 100, 0, 1, 1, change);
  Label111 = AddLabel("Label111", QString(), 1, 2);
  Label106 = AddLabel("Label106", "Pos. of rolled angle:", 2, 0);
  Scr_ZyklBewegung = AddBar("Scr_ZyklBewegung", -360, 360, -360, 2, 1, change);
  Label2 = AddLabel("Label2", QString(), 2, 2);
  Chb_Fuellen = AddCheck("Chb_Fuellen", "Fill circle", true, 0, 3, change);
  Chb_Punkte = AddCheck("Chb_Punkte", "Mark P", true, 1, 3, change);
  Chb_MP = AddCheck("Chb_MP", "Mark MP", true, 2, 3, change);
  Chb_Kreiszeigen = AddCheck("Chb_Kreiszeigen", "Show circle", true, 3, 3, change);
  Grid()->addWidget(bsSkinSpeedButton2, 3, 1);
}

void InstallForm266() { RegisterDemonstrationPanel(kCycloidPanel.ClassName(), Form266); }

}  // namespace kv
