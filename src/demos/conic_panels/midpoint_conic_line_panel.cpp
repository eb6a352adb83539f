#include "demos/conic_panels/midpoint_conic_line_panel.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/window_keys.h"
#include "demos/conic_panels/conic_panel_steps.h"
#include "graph2d/graph_state.h"

namespace kv {

QPointer<TForm308> Form308;

TForm308::TForm308()
    : ConicDemoPanel(kMidpointConicLinePanel.windowClass, "Conic sections with midpoint formula - Straight line", {107, 210}, {593, 157},
                     "Foci") {
  const auto change = [this](QObject* sender) { Chb_PunkteClick(sender); };
  Rb_Parabel_Vert = AddRadio("Rb_Parabel_Vert", "Parabola vertical", false, 3, 1, change);
  Label1 = AddLabel("Label1", "Straight line:", 0, 2);
  Label2 = AddLabel("Label2", "Conic section:", 4, 1);
  Panel2 = new QFrame(Panel1);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  auto* lineForms = new QVBoxLayout(Panel2);
  lineForms->setContentsMargins(0, 0, 0, 0);
  Rb_2P = new QRadioButton(QStringLiteral("2-Point-Form"), Panel2);
  Rb_2P->setObjectName(QStringLiteral("Rb_2P"));
  Rb_2P->setChecked(true);
  Rb_PR = new QRadioButton(QStringLiteral("Slope-Form"), Panel2);
  Rb_PR->setObjectName(QStringLiteral("Rb_PR"));
  for (QRadioButton* radio : {Rb_2P, Rb_PR}) {
    lineForms->addWidget(radio);
    connect(radio, &QRadioButton::clicked, this, [this, radio] { Chb_PunkteClick(radio); });
  }
  Grid()->addWidget(Panel2, 1, 2, 2, 1);
  AddBarRow({"Label3", "m =", "Scr_Steigung", -100, 100, 10, "Label4"}, 3, 2, Label3, Scr_Steigung, Label4, change);
  for (QWidget* w : std::initializer_list<QWidget*>{Label3, Label4, Scr_Steigung}) w->setVisible(false);
  Grid()->addWidget(AddPointsButton("&Points", kFourPointsDialog.windowClass), 0, 3);
  Grid()->addWidget(bsSkinSpeedButton2, 1, 3);
}

void TForm308::Chb_PunkteClick(QObject* sender) {
  ShowAsymptotesBox();
  const bool twoPoint = Rb_2P->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{Scr_Steigung, Label3, Label4}) w->setVisible(!twoPoint);
  if (!twoPoint) Label4->setText(FixedLabel(Scr_Steigung->value() / 100.0, 2));
  const QString window = kMidpointConicWindow.ClassName();
  const QList<QPointF> axisConic{{0, 5}, {-4, 0}, {-4, -3}, {4, 4}};
  if (sender == Rb_Ellipse || sender == Rb_Hyperbel) {
    PlaceDemoPoints(axisConic);
    RecomputeDemoPointPixels(4);
    ChooseConicPage(window, sender == Rb_Ellipse ? QStringLiteral("TabSheet4") : QStringLiteral("TabSheet3"));
  } else if (sender == Rb_Parabel || sender == Rb_Parabel_Vert) {
    const bool vertical = sender == Rb_Parabel_Vert;
    PlaceDemoPoints({vertical ? QPointF(0, 2) : QPointF(-2, 0), {-4, -4}, {4, 4}});
    RecomputeDemoPointPixels(DemoPointCount);
    ChooseConicPage(window, QStringLiteral("TabSheet6"));
    CheckConicButton(window, vertical ? QStringLiteral("Rb_Parab3") : QStringLiteral("Rb_Parab2"));
  }
  const bool parabola = Rb_Parabel->isChecked() || Rb_Parabel_Vert->isChecked();
  if (twoPoint) {
    CheckConicButton(window, QStringLiteral("Rb_Zweipkt"));
    DemoPointCount = parabola ? 3 : 4;
  } else {
    CheckConicButton(window, QStringLiteral("Rb_Steigung"));
    DemoPointCount = parabola ? 2 : 3;
  }
  Forward(sender);
}

void InstallForm308() { RegisterDemonstrationPanel(kMidpointConicLinePanel.ClassName(), Form308); }

}  // namespace kv
