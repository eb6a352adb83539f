#include "demos/panels/vector_panels.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

#include "core/window_keys.h"
#include "graph2d/graph_window.h"

namespace kv {

QPointer<TForm270> Form270;
QPointer<TForm330> Form330;
QPointer<TForm351> Form351;

TForm270::TForm270()
    : DemoPanel(kVectorialRelationPanel.windowClass, "Vectorial relation", Kind::Demonstration, Route::Mouse, {274, 234}, {177, 166}) {
  const auto click = [this](QObject* sender) { Chb_PunkteClick(sender); };
  Chb_Punkte = AddCheck("Chb_Punkte", "Mark points", true, 0, 0, click);
  Chb_Koord = AddCheck("Chb_Koord", "Coordinates", false, 1, 0, click);
  Grid()->addWidget(AddPointsButton("&Points", kFourPointsDialog.windowClass), 2, 0);
  Grid()->addWidget(bsSkinSpeedButton2, 3, 0);
}

TForm330::TForm330()
    : DemoPanel(kVectorAddition2dPanel.windowClass, "2D-Vector addition", Kind::Demonstration, Route::Mouse, {346, 303}, {313, 113}) {
  const auto click = [this](QObject* sender) { Chb_PunkteClick(sender); };
  Chb_Punkte = AddCheck("Chb_Punkte", "Points", false, 0, 0, click);
  Chb_Koord = AddCheck("Chb_Koord", "Coordinates", false, 1, 0, click);
  Chb_Hilfslinien = AddCheck("Chb_Hilfslinien", "Aux. lines", true, 2, 0, click);
  Grid()->addWidget(AddPointsButton("&Points", kTwelvePointsDialog.windowClass), 0, 1);
  Grid()->addWidget(bsSkinSpeedButton2, 2, 1);
}

void TForm330::Chb_PunkteClick(QObject*) { Forward(Form2 ? Form2->Pb_PaintBox2 : nullptr); }

TForm351::TForm351() : DemoPanel(kResultantPanel.windowClass, "Resultant", Kind::Demonstration, Route::Mouse, {88, 110}, {171, 167}) {
  const auto click = [this](QObject* sender) { Chb_PunkteClick(sender); };
  Chb_Punkte = AddCheck("Chb_Punkte", "Mark points", true, 0, 0, click);
  Chb_Koord = AddCheck("Chb_Koord", "Coordinates", true, 1, 0, click);
  Grid()->addWidget(AddPointsButton("&Points", kFourPointsDialog.windowClass), 2, 0);
  Grid()->addWidget(bsSkinSpeedButton2, 3, 0);
}

void InstallVectorPanels() {
  RegisterDemonstrationPanel(kVectorialRelationPanel.ClassName(), Form270);
  RegisterDemonstrationPanel(kVectorAddition2dPanel.ClassName(), Form330);
  RegisterDemonstrationPanel(kResultantPanel.ClassName(), Form351);
}

}  // namespace kv
