#include "demos/lines/line_point_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/window_keys.h"

namespace kv {

QPointer<TForm298> Form298;

TForm298::TForm298()
    : DemoPanel(kLinePointPanel.windowClass, "Straight line - Point", Kind::Demonstration, Route::Mouse, {70, 353}, {639, 101}) {
  const auto change = [this](QObject* sender) { Scr_Parab_StreckChange(sender); };
  AddBarRow({"Label118", "Slope 1", "Scr_Parab_Streck", -500, 500, 10, "Label1"}, 0, 0, Label118, Scr_Parab_Streck,
            Label1, change);
  Label118->setVisible(false);
  Label1->setVisible(false);
  Scr_Parab_Streck->setVisible(false);
  Chb_Punkte = AddCheck("Chb_Punkte", "Point", false, 0, 3, change);
  Chb_Koord = AddCheck("Chb_Koord", "Coordinates", false, 1, 3, change);
  Chb_Hilfslinie = AddCheck("Chb_Hilfslinie", "Auxiliary line", true, 2, 3, change);
  Rb_Geraden = AddRadio("Rb_Geraden", "Straight line in intersection form", false, 0, 4, change);
  Rb_Gerade_2P = AddRadio("Rb_Gerade_2P", "Straight line in 2P form", true, 1, 4, change);
  Grid()->addWidget(AddPointsButton("&Points", kFourPointsDialog.windowClass), 1, 0);
  Grid()->addWidget(bsSkinSpeedButton2, 1, 1);
}

void TForm298::Scr_Parab_StreckChange(QObject* sender) {
  if (sender == Rb_Geraden) {
    Label118->setVisible(true);
    Label1->setVisible(true);
    Label118->setText(QStringLiteral("Slope"));
    Scr_Parab_Streck->setVisible(true);
  } else if (sender == Rb_Gerade_2P) {
    Label118->setVisible(true);
    Label118->clear();
    Label1->clear();
    Label1->setVisible(false);
    Scr_Parab_Streck->setVisible(false);
  }
  Forward(sender);
}

void InstallForm298() { RegisterDemonstrationPanel(kLinePointPanel.ClassName(), Form298); }

}  // namespace kv
