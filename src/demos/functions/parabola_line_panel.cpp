#include "demos/functions/parabola_line_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/window_keys.h"

namespace kv {

QPointer<TForm295> Form295;

TForm295::TForm295()
    : DemoPanel(kParabolaLinePanel.windowClass, "Parabola - Straight line", Kind::Demonstration, Route::Mouse, {71, 255}, {665, 149}) {
  const auto change = [this](QObject* sender) { Scr_Parab_Streck_xChange(sender); };
  AddBarRow({"Label118", "Stretching 1:", "Scr_Parab_Streck", -500, 500, 10, "Label1"}, 0, 0, Label118,
            Scr_Parab_Streck, Label1, change);
  AddBarRow({"Label2", "Stretching 2:", "Scr_Parab_Streck2", -500, 500, -20, "Label3"}, 1, 0, Label2,
            Scr_Parab_Streck2, Label3, change);
  Chb_Punkte = AddCheck("Chb_Punkte", "Points", false, 0, 3, change);
  Chb_Koord = AddCheck("Chb_Koord", "Coordinates", false, 1, 3, change);
  Chb_Bez = AddCheck("Chb_Bez", "Text", true, 2, 3, change);
  Rb_Parabeln = AddRadio("Rb_Parabeln", "Parabolas", true, 0, 4, change);
  Rb_Par_Ger = AddRadio("Rb_Par_Ger", "Parabola - Straight line in inters. form", false, 1, 4, change);
  Rb_Geraden = AddRadio("Rb_Geraden", "Straight lines in intersection form", false, 2, 4, change);
  Rb_Par_Ger_2P = AddRadio("Rb_Par_Ger_2P", "Parabola - Straight line in 2P-form", false, 3, 4, change);
  Rb_Gerade_2P = AddRadio("Rb_Gerade_2P", "Straight lines in 2P-form", false, 3, 3, change);
  Grid()->addWidget(AddPointsButton("&Points", kFourPointsDialog.windowClass), 3, 0);
  Grid()->addWidget(bsSkinSpeedButton2, 3, 1);
}

void TForm295::Scr_Parab_Streck_xChange(QObject* sender) {
  struct Layout {
    QRadioButton* sender;
    const char *first, *second;  // null: emptied
    bool value2, bar1, bar2;     // Label3 shown, the first and the second bar shown
    bool value1;                 // Label1 shown
  };
  const Layout layouts[] = {
      {Rb_Parabeln, "Stretching 1:", "Stretching 2:", true, true, true, true},
      {Rb_Par_Ger, "Stretching:", "Slope:", true, true, true, true},
      {Rb_Geraden, "Slope 1:", "Slope 2:", true, true, true, true},
      {Rb_Par_Ger_2P, "Stretching:", nullptr, false, true, false, true},
      {Rb_Gerade_2P, nullptr, nullptr, false, false, false, false},
  };
  for (const Layout& l : layouts) {
    if (sender != l.sender) continue;
    Label118->setText(l.first ? QString::fromLatin1(l.first) : QString());
    Label2->setText(l.second ? QString::fromLatin1(l.second) : QString());
    Label1->setVisible(l.value1);
    if (!l.value1) Label1->clear();
    Label3->setVisible(l.value2);
    if (!l.value2) Label3->clear();
    Scr_Parab_Streck->setVisible(l.bar1);
    Scr_Parab_Streck2->setVisible(l.bar2);
  }
  Forward(sender);
}

void InstallForm295() { RegisterDemonstrationPanel(kParabolaLinePanel.ClassName(), Form295); }

}  // namespace kv
