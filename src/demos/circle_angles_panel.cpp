/*
 * Builds a panel of five scroll bars, with changes to any of them passed on through one handler.
 */
#include "demos/circle_angles_panel.h"

#include <QGridLayout>
#include <QPushButton>

#include "core/window_keys.h"

namespace kv {

QPointer<TForm287> Form287;

TForm287::TForm287()
    : DemoPanel(kCircleAnglesPanel.windowClass, "Angles in a circle", Kind::Demonstration, Route::Change, {0, 0}, {758, 115}) {
  // Shared by all bars; the sender goes along unchanged, so the receiver can tell which bar moved.
  const auto change = [this](QObject* sender) { Scr_Rad_WinkelkreisChange(sender); };
  AddBarRow({"Label134", "Radius:", "Scr_Rad_Winkelkreis", 50, 200, 50, "Label8"}, 0, 0, Label134,
            Scr_Rad_Winkelkreis, Label8, change);
  AddBarRow({"Label139", "Position A:", "Scr_A", 0, 210, 210, "Label4"}, 1, 0, Label139, Scr_A, Label4, change);
  AddBarRow({"Label1", "Position B:", "Scr_B", 0, 210, 60, "Label5"}, 2, 0, Label1, Scr_B, Label5, change);
  AddBarRow({"Label2", "Position C:", "Scr_C", 210, 320, 260, "Label6"}, 0, 3, Label2, Scr_C, Label6, change);
  AddBarRow({"Label3", "Position D:", "Scr_d", 260, 360, 320, "Label7"}, 1, 3, Label3, Scr_d, Label7, change);
  // The button takes the cell below the bars for C and D, which occupy rows 0 and 1 from column 3
  // on.
  Grid()->addWidget(bsSkinSpeedButton2, 2, 5);
}

void InstallForm287() { RegisterDemonstrationPanel(kCircleAnglesPanel.ClassName(), Form287); }

}  // namespace kv
