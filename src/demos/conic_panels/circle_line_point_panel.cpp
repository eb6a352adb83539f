#include "demos/conic_panels/circle_line_point_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/window_keys.h"
#include "demos/conic_panels/conic_panel_steps.h"
#include "graph2d/graph_state.h"

namespace kv {

QPointer<TForm296> Form296;

TForm296::TForm296()
    : DemoPanel(kCircleLinePointPanel.windowClass, "Circle-Straight line-Point", Kind::Demonstration, Route::Mouse, {85, 205},
                {672, 136}) {
  const auto change = [this](QObject* sender) { Scr_Radius_1Change(sender); };
  AddBarRow({"Label118", "Radius ", "Scr_Radius_1", 1, 2000, 400, "Label1"}, 0, 0, Label118, Scr_Radius_1, Label1,
            change);
  AddBarRow({"Label2", "Radius 2", "Scr_Radius_2", 1, 2000, 200, "Label3"}, 1, 0, Label2, Scr_Radius_2, Label3, change);
  for (QWidget* w : std::initializer_list<QWidget*>{Label2, Label3, Scr_Radius_2}) w->setVisible(false);
  Chb_Punkte = AddCheck("Chb_Punkte", "Points", true, 0, 3, change);
  Chb_Koord = AddCheck("Chb_Koord", "Coordinates", true, 1, 3, change);
  Chb_Bez = AddCheck("Chb_Bez", "Point coordinates", true, 2, 3, change);
  Chb_Chord = AddCheck("Chb_Chord", "Radical axis", true, 2, 1, change);
  Chb_Chord->setVisible(false);
  Chb_Fuellen = AddCheck("Chb_Fuellen", "Fill circle(s)", true, 2, 0, change);
  Rb_Kreis_Punkt = AddRadio("Rb_Kreis_Punkt", "Circle - Point", true, 0, 4, change);
  Rb_Kreis_Kreis = AddRadio("Rb_Kreis_Kreis", "Circle - Circle", false, 1, 4, change);
  Rb_Kreis_Ger_Punkte = AddRadio("Rb_Kreis_Ger_Punkte", "Circle -Straight line in inters. form", false, 2, 4, change);
  Rb_Kreis_Gerade = AddRadio("Rb_Kreis_Gerade", "Circle - Straight line in 2P form", false, 3, 4, change);
  Rb_Alles = AddRadio("Rb_Alles", "Show all", false, 4, 4, change);
  Grid()->addWidget(AddPointsButton("&Point", kSixPointsDialog.windowClass), 4, 0);
  Grid()->addWidget(bsSkinSpeedButton2, 4, 1);
  // Five choices in one column: rows without spacing keep the panel at its design height.
  Grid()->setVerticalSpacing(0);
}

void TForm296::Scr_Radius_1Change(QObject* sender) {
  SlotNumbers.clear();
  struct Layout {
    QRadioButton* radio;
    int minimum, maximum, position;
    const char *caption1, *caption2;
    bool second, chord;
    QStringList slotNumbers;
  };
  const Layout layouts[] = {
      {Rb_Kreis_Punkt, 1, 2000, 200, "Radius r:", "Radius r2:", false, false, {"0", "3"}},
      {Rb_Kreis_Kreis, 1, 2000, 200, "Radius r1:", "Radius r2:", true, true, {"0", "1", "4"}},
      {Rb_Kreis_Gerade, 1, 2000, 200, "Radius r:", "Radius r2:", false, false, {"0", "2"}},
      {Rb_Kreis_Ger_Punkte, -1000, 1000, 100, "Radius r:", "Slope m:", true, false, {"0", "2"}},
      {Rb_Alles, 1, 2000, 200, "Radius r1:", "Radius r2:", true, true, {"0", "1", "2", "3", "4"}},
  };
  for (const Layout& layout : layouts) {
    if (sender != layout.radio) continue;
    Scr_Radius_2->setRange(layout.minimum, layout.maximum);
    Scr_Radius_2->setValue(layout.position);
    Label118->setText(QString::fromUtf8(layout.caption1));
    Label2->setText(QString::fromUtf8(layout.caption2));
    for (QWidget* w : std::initializer_list<QWidget*>{Scr_Radius_2, Label2, Label3}) w->setVisible(layout.second);
    Chb_Chord->setVisible(layout.chord);
    SlotNumbers = layout.slotNumbers;
    QList<QPointF> points{{0, 0}, {5, 2}, {-4, 4}, {-3, -3}, {1, 5}};
    if (sender == Rb_Kreis_Ger_Punkte) points[1] = {4, 6};
    PlaceDemoPoints(points);
    Scr_Radius_1->setValue(400);
    Scr_Radius_2->setValue(200);
  }
  RecomputeDemoPointPixels(DemoPointCount);
  Forward(sender);
}

void InstallForm296() { RegisterDemonstrationPanel(kCircleLinePointPanel.ClassName(), Form296); }

}  // namespace kv
