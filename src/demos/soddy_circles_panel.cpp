/*
 * Builds the panel for the touching circles: three check boxes share one click handler that
 * forwards the sender, and two buttons stand below them.
 */
#include "demos/soddy_circles_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

#include "core/window_keys.h"

namespace kv {

// A QPointer turns null when the panel is destroyed, so it does not dangle.
QPointer<TForm261> Form261;

TForm261::TForm261()
    : DemoPanel(kSoddyCirclesPanel.windowClass, "Soddy circles", Kind::Demonstration, Route::Mouse, {408, 173}, {175, 188}) {
  // The sender passed along tells which box was clicked.
  const auto click = [this](QObject* sender) { Chb_PunkteClick(sender); };
  Chb_Punkte = AddCheck("Chb_Punkte", "Mark points", true, 0, 0, click);
  Chb_Koord = AddCheck("Chb_Koord", "Coordinates", false, 1, 0, click);
  Chb_Fuellen = AddCheck("Chb_Fuellen", "Fill circles", true, 2, 0, click);
  Grid()->addWidget(AddPointsButton("&Points", kFourPointsDialog.windowClass), 3, 0);
  Grid()->addWidget(bsSkinSpeedButton2, 4, 0);
}

void InstallForm261() { RegisterDemonstrationPanel(kSoddyCirclesPanel.ClassName(), Form261); }

}  // namespace kv
