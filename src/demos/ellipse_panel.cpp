#include "demos/ellipse_panel.h"

#include <QGridLayout>
#include <QPushButton>

#include "core/window_keys.h"

namespace kv {

QPointer<TForm280> Form280;

TForm280::TForm280()
    : DemoPanel(kEllipsePanel.windowClass, "Ellipse", Kind::Demonstration, Route::Mouse, {222, 200}, {430, 97}) {
  const auto click = [this](QObject* sender) { Chb_PunkteClick(sender); };
  Chb_Koord = AddCheck("Chb_Koord", "Coordinates", false, 0, 0, click);
  Chb_Punkte = AddCheck("Chb_Punkte", "Points", false, 0, 1, click);
  Chb_Fuellen = AddCheck("Chb_Fuellen", "Fill", false, 0, 2, click);
  Chb_Brenn = AddCheck("Chb_Brenn", "Foci", true, 1, 0, click);
  Chb_Seiten = AddCheck("Chb_Seiten", "Axes", true, 1, 1, click);
  Grid()->addWidget(bsSkinSpeedButton2, 1, 2);
}

void InstallForm280() { RegisterDemonstrationPanel(kEllipsePanel.ClassName(), Form280); }

}  // namespace kv
