#include "demos/conic_panels/midpoint_conic_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>

#include "core/window_keys.h"

namespace kv {

QPointer<TForm309> Form309;

TForm309::TForm309()
    : ConicDemoPanel(kMidpointConicPanel.windowClass, "Conic section with midpoint formula", {204, 194}, {449, 109}, "Foci") {
  Grid()->addWidget(AddPointsButton("&Points", kFourPointsDialog.windowClass), 0, 2);
  Grid()->addWidget(bsSkinSpeedButton2, 1, 2);
}

void TForm309::Rb_EllipseClick(QObject* sender) {
  ShowAsymptotesBox();
  ApplyConicPreset(sender, kMidpointConicWindow.ClassName(),
                   {{Rb_Ellipse, 3, {{0, 5}, {-4, 0}, {-2, -3}}, "TabSheet4", nullptr},
                    {Rb_Hyperbel, 3, {{0, 5}, {-4, 0}, {6, -3}}, "TabSheet3", nullptr},
                    {Rb_Parabel, 2, {{-2, 0}, {-2, -4}}, "TabSheet6", "Rb_Parab2"}});
  Forward(sender);
}

void InstallForm309() { RegisterDemonstrationPanel(kMidpointConicPanel.ClassName(), Form309); }

}  // namespace kv
