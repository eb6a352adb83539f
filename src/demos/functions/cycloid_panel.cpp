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
  AddBarRow({"Label102", "Radius:", "Scr_Zykl_Radius", 1, 100, 30, "Label1"}, 0, 0, Label102, Scr_Zykl_Radius, Label1,
            change);
  AddBarRow({"Label105", "Translation:", "Scr_Verschieb", -100, 100, 0, "Label111"}, 1, 0, Label105, Scr_Verschieb,
            Label111, change);
  AddBarRow({"Label106", "Pos. of rolled angle:", "Scr_ZyklBewegung", -360, 360, -360, "Label2"}, 2, 0, Label106,
            Scr_ZyklBewegung, Label2, change);
  Chb_Fuellen = AddCheck("Chb_Fuellen", "Fill circle", true, 0, 3, change);
  Chb_Punkte = AddCheck("Chb_Punkte", "Mark P", true, 1, 3, change);
  Chb_MP = AddCheck("Chb_MP", "Mark MP", true, 2, 3, change);
  Chb_Kreiszeigen = AddCheck("Chb_Kreiszeigen", "Show circle", true, 3, 3, change);
  Grid()->addWidget(bsSkinSpeedButton2, 3, 1);
}

void InstallForm266() { RegisterDemonstrationPanel(kCycloidPanel.ClassName(), Form266); }

}  // namespace kv
