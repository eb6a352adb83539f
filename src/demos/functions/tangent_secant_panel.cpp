#include "demos/functions/tangent_secant_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "core/window_keys.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"

namespace kv {

QPointer<TForm252> Form252;

TForm252::TForm252()
    : DemoPanel(kTangentSecantPanel.windowClass, "Tangent - Secant", Kind::Mode, Route::Change, {79, 310}, {625, 93}) {
  const auto change = [this](QObject* sender) { Chb_TangClick(sender); };
  Label101 = AddLabel("Label101", "Point P", 0, 0);
  Scr_Punkte = AddBar("Scr_Punkte", -10000, 10000, 0, 0, 1, change);
  Label104 = AddLabel("Label104", "Point Q", 1, 0);
  Scr_Sekante = AddBar("Scr_Sekante", -10000, 10000, 2000, 1, 1, change);
  Chb_Tang = AddCheck("Chb_Tang", "Tangent", false, 0, 2, change);
  Chb_Dreieck_Tang = AddCheck("Chb_Dreieck_Tang", "Tangent triangle", false, 1, 2, change);
  Chb_Dreieck_Tang->setVisible(false);
  Chb_Hilfslinien = AddCheck("Chb_Hilfslinien", "Auxiliary lines", false, 0, 3, change);
  Chb_Dreieck_Sekante = AddCheck("Chb_Dreieck_Sekante", "Secant triangle", false, 1, 3, change);
  Grid()->addWidget(bsSkinSpeedButton2, 0, 4);
}

void TForm252::Chb_TangClick(QObject* sender) {
  if (Form2) RunGraphCommand(QStringLiteral("Scr_PunkteChange"), sender);
}

void TForm252::FormCreate() {
  if (!ExampleRunning || TangentExampleRunning || Form252 != this) return;
  // Each change redraws, as a click on the control would.
  Chb_Tang->setChecked(true);
  Chb_TangClick(Chb_Tang);
  Scr_Sekante->setValue(-2000);
  for (QCheckBox* box : {Chb_Dreieck_Tang, Chb_Dreieck_Sekante, Chb_Hilfslinien}) {
    box->setChecked(true);
    Chb_TangClick(box);
  }
}

void InstallForm252() {
  // As the other panels, with the creation step once the panel is in its variable.
  RegisterPanelWindow(kTangentSecantPanel.ClassName(), PanelWindow{[] {
                                                    if (Form252) return;
                                                    Form252 = new TForm252();
                                                    Form252->setAttribute(Qt::WA_DeleteOnClose);
                                                    Form252->forget = [] { Form252 = nullptr; };
                                                    Form252->Adopt();
                                                    Form252->show();
                                                    Form252->FormCreate();
                                                  },
                                                  []() -> QWidget* { return Form252.data(); }});
  RegisterGraphTopicForm(kTangentSecantPanel.ClassName(), []() -> QWidget* { return Form252.data(); });
}

}  // namespace kv
