#include "demos/circle_angles_panel.h"

#include <QGridLayout>
#include <QPushButton>

#include "core/window_keys.h"

namespace kv {

QPointer<TForm287> Form287;

TForm287::TForm287()
    : DemoPanel(kCircleAnglesPanel.windowClass, "Angles in a circle", Kind::Demonstration, Route::Change, {0, 0}, {758, 115}) {
  const auto change = [this](QObject* sender) { Scr_Rad_WinkelkreisChange(sender); };
  Label134 = AddLabel("Label134", "Radius:", 0, 0);
  Scr_Rad_Winkelkreis = AddBar("Scr_Rad_Winkelkreis", 50, 200, 50, 0, 1, change);
  Label8 = AddLabel("Label8", QString(), 0, 2);
  Label139 = AddLabel("Label139", "Position A:", 1, 0);
  Scr_A = AddBar("Scr_A", 0, 210, 210, 1, 1, change);
  Label4 = AddLabel("Label4", QString(), 1, 2);
  Label1 = AddLabel("Label1", "Position B:", 2, 0);
  Scr_B = AddBar("Scr_B", 0, 210, 60, 2, 1, change);
  Label5 = AddLabel("Label5", QString(), 2, 2);
  Label2 = AddLabel("Label2", "Position C:", 0, 3);
  Scr_C = AddBar("Scr_C", 210, 320, 260, 0, 4, change);
  Label6 = AddLabel("Label6", QString(), 0, 5);
  Label3 = AddLabel("Label3", "Position D:", 1, 3);
  Scr_d = AddBar("Scr_d", 260, 360, 320, 1, 4, change);
  Label7 = AddLabel("Label7", QString(), 1, 5);
  Grid()->addWidget(bsSkinSpeedButton2, 2, 5);
}

void InstallForm287() { RegisterDemonstrationPanel(kCircleAnglesPanel.ClassName(), Form287); }

}  // namespace kv
