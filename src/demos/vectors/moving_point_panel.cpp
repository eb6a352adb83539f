#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "demos/vectors/vector_panels.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"

namespace kv {

QPointer<TForm250> Form250;

namespace {

// What the simulation locks in the graph window while it runs.
const QStringList& SimulationLockedCommands() {
  static const QStringList names = {"Speichern1",
                                    "M_Einstellungen",
                                    "M_Zoom",
                                    "M_Drucken",
                                    "Sp_Btn_Schliessen",
                                    "Sp_Btn_Einstellungen",
                                    "Sp_Btn_Zoom_Groesser",
                                    "Sp_Btn_Zoom_Ursprung",
                                    "Sp_Btn_Zoom_Kleiner",
                                    "Sp_Btn_Drucken"};
  return names;
}

}  // namespace

TForm250::TForm250() : VectorPanel(kMovingPointPanel.windowClass, "Moving point", Kind::Mode, Route::Change, {302, 255}, {386, 109}) {
  QGridLayout* grid = Grid();
  Label77 = MakeLabel(Panel1, "Label77", QStringLiteral("v:"));
  Scr_Sleep = MakeBar(Panel1, "Scr_Sleep", 1, 1000, 50, nullptr);
  grid->addWidget(Label77, 0, 0);
  grid->addWidget(Scr_Sleep, 0, 1, 1, 4);
  const auto button = [this, grid](const char* name, const char* caption, int column, void (TForm250::*click)()) {
    auto* b = new QPushButton(QString::fromLatin1(caption), Panel1);
    b->setObjectName(QString::fromLatin1(name));
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
    grid->addWidget(b, 1, column);
    return b;
  };
  Btn_NeuStart = button("Btn_NeuStart", "&Start", 0, &TForm250::Btn_NeuStartClick);
  Btn_SimuStart = button("Btn_SimuStart", "&Continue", 1, &TForm250::Btn_SimuStartClick);
  Btn_SimuStop = button("Btn_SimuStop", "&Pause", 2, &TForm250::Btn_SimuStopClick);
  Btn_SimEnde = button("Btn_SimEnde", "&Terminate", 3, &TForm250::Btn_SimEndeClick);
  SpeedButton9 = button("SpeedButton9", "Cl&ose", 4, &TForm250::SpeedButton9Click);
  bsSkinSpeedButton2->hide();  // this panel cannot be hidden
}

void TForm250::CreationStep() {
  if (Form2)
    for (const char* name : {"M_Text", "N3"})
      if (QAction* item = Form2->Item(QString::fromLatin1(name))) item->setVisible(false);
  if (ExampleRunning) SpeedButton9->setEnabled(false);
  for (QPushButton* b : {Btn_SimuStart, Btn_SimuStop, Btn_SimEnde}) b->setEnabled(false);
  if (TopicFormExists(kTangentNormalWindow.ClassName())) setWindowTitle(QStringLiteral("Tangent / Normal"));
  if (TopicFormExists(kParametricPolarWindow.ClassName())) setWindowTitle(QStringLiteral("Functional process"));
}

void TForm250::Btn_NeuStartClick() {
  Btn_SimuStart->setEnabled(false);
  Btn_SimuStop->setEnabled(true);
  Btn_SimEnde->setEnabled(true);
  SpeedButton9->setEnabled(false);
  SimulationActive = 1;
  SimulationPaused = 0;
  SimulationStepping = 0;
  if (!Form2) return;
  // A Start while the point runs finds the commands locked already: the states before the first count.
  if (lockedCommands_.isEmpty()) {
    for (const QString& name : SimulationLockedCommands() + QStringList{"Btn_Text"}) {
      const QAction* item = Form2->Item(name);
      const QToolButton* button = Form2->Button(name);
      if (item || button) lockedCommands_.append({name, item ? item->isEnabled() : button->isEnabled()});
    }
  }
  Form2->SetCommandsEnabled(SimulationLockedCommands() + QStringList{"Btn_Text"}, false);
  // The repaint runs the simulation; it returns when the pass has ended.
  const auto& paint = ParametricTerms ? GraphSteps().PaintParametricGraph : GraphSteps().PaintContent;
  if (paint) paint();
}

void TForm250::Btn_SimuStopClick() {
  Btn_SimuStart->setEnabled(true);
  Btn_SimEnde->setEnabled(true);
  SimulationActive = 1;
  SimulationPaused = 1;
}

void TForm250::Btn_SimuStartClick() {
  Btn_SimuStart->setEnabled(false);
  Btn_SimEnde->setEnabled(true);
  SimulationActive = 1;
  SimulationPaused = 0;
}

void TForm250::Btn_SimEndeClick() {
  for (QPushButton* b : {Btn_SimuStart, Btn_SimuStop, Btn_SimEnde}) b->setEnabled(false);
  SpeedButton9->setEnabled(true);
  SimulationPaused = 1;
  SimulationStepping = 0;
  SimulationEndRequested = 1;
  SimulationActive = 0;
  if (!Form2) return;
  if (lockedCommands_.isEmpty()) {
    // the point ran from the first picture on (the function-course example): no Start locked them
    Form2->SetCommandsEnabled(SimulationLockedCommands(), true);
    return;
  }
  // Each command as it was before Start: "Text" usable again, "Reset view" only once the view moved.
  for (const auto& [name, enabled] : std::as_const(lockedCommands_)) Form2->SetCommandsEnabled({name}, enabled);
  lockedCommands_.clear();
}

void TForm250::SpeedButton9Click() {
  if (Form2) Form2->close();
}

}  // namespace kv
