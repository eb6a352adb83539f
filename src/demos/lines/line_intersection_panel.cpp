#include "demos/lines/line_intersection_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/window_keys.h"

namespace kv {

QPointer<TForm253> Form253;

TForm253::TForm253()
    : DemoPanel(kLineIntersectionPanel.windowClass, "Intersection of two straight lines", Kind::Demonstration, Route::Mouse, {103, 225},
                {641, 125}) {
  const auto change = [this](QObject* sender) { Scr_Parab_StreckChange(sender); };
  AddBarRow({"Label118", "Slope 1:", "Scr_Parab_Streck", -500, 500, 10, "Label1"}, 0, 0, Label118, Scr_Parab_Streck,
            Label1, change);
  AddBarRow({"Label2", "Slope 2:", "Scr_Parab_Streck2", -500, 500, -20, "Label3"}, 1, 0, Label2, Scr_Parab_Streck2,
            Label3, change);
  for (QLabel* label : {Label118, Label1, Label2, Label3}) label->setVisible(false);
  Chb_Punkte = AddCheck("Chb_Punkte", "Points", false, 0, 3, change);
  Chb_Koord = AddCheck("Chb_Koord", "Coordinates", false, 1, 3, change);
  Chb_Bez = AddCheck("Chb_Bez", "Text", true, 2, 3, change);
  Rb_Geraden = AddRadio("Rb_Geraden", "2 straight lines in slope form", true, 0, 4, change);
  Rb_Gerade_2P = AddRadio("Rb_Gerade_2P", "2 straight lines in 2P-form", false, 1, 4, change);
  Rb_ZweiPunkt_Steig = AddRadio("Rb_ZweiPunkt_Steig", "Line in slope form and line in 2P-form", false, 2, 4, change);
  Grid()->addWidget(AddPointsButton("&Points", kFourPointsDialog.windowClass), 2, 0);
  Grid()->addWidget(bsSkinSpeedButton2, 2, 1);
  Scr_Parab_StreckChange(Rb_Geraden);
}

void TForm253::Scr_Parab_StreckChange(QObject* sender) {
  if (sender == Rb_Geraden) {
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Label118, Label1, Label3}) w->setVisible(true);
    Label118->setText(QStringLiteral("Slope 1:"));
    Label2->setText(QStringLiteral("Slope 2:"));
    Scr_Parab_Streck->setVisible(true);
    Scr_Parab_Streck2->setVisible(true);
  } else if (sender == Rb_Gerade_2P) {
    Label118->setVisible(true);
    for (QLabel* label : {Label2, Label118, Label1, Label3}) label->clear();
    Label2->setVisible(false);
    Label3->setVisible(false);
    Label1->setVisible(false);
    Scr_Parab_Streck->setVisible(false);
    Scr_Parab_Streck2->setVisible(false);
  } else if (sender == Rb_ZweiPunkt_Steig) {
    Label118->setText(QStringLiteral("Slope:"));
    Label1->clear();
    Label2->clear();
    Label3->clear();
    Label3->setVisible(false);
    Label1->setVisible(true);
    Scr_Parab_Streck->setVisible(true);
    Scr_Parab_Streck2->setVisible(false);
  }
  Forward(sender);
}

void InstallForm253() { RegisterDemonstrationPanel(kLineIntersectionPanel.ClassName(), Form253); }

}  // namespace kv
