#include "demos/functions/integration_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "core/window_keys.h"
#include "graph2d/graph_state.h"

namespace kv {

QPointer<TForm323> Form323;

TForm323::TForm323()
    : DemoPanel(kIntegrationPanel.windowClass, "Integration", Kind::Demonstration, Route::Mouse, {89, 324}, {561, 101}) {
  const auto change = [this](QObject* sender) { Chb_PunkteClick(sender); };
  Label1 = AddLabel("Label1", "Scaling:", 0, 0);
  Spin_Aufloes = new QSpinBox(Panel1);
  Spin_Aufloes->setObjectName(QStringLiteral("Spin_Aufloes"));
  Spin_Aufloes->setRange(1, 3);
  Spin_Aufloes->setValue(3);
  Grid()->addWidget(Spin_Aufloes, 0, 1);
  connect(Spin_Aufloes, &QSpinBox::valueChanged, this, [this] { Chb_PunkteClick(Spin_Aufloes); });
  Chb_Punkte = AddCheck("Chb_Punkte", "Mark points", false, 0, 2, change);
  Chb_Koord = AddCheck("Chb_Koord", "Coordinates", false, 1, 2, change);
  Chb_Bereich = AddCheck("Chb_Bereich", "Mark range", true, 0, 3, change);
  Chb_NurIntBereich = AddCheck("Chb_NurIntBereich", "Only integration section", false, 1, 3, change);
  Grid()->addWidget(AddPointsButton("&Points", kFourPointsDialog.windowClass), 2, 0);
  Grid()->addWidget(bsSkinSpeedButton2, 2, 1);
}

void TForm323::Chb_PunkteClick(QObject* sender) {
  // The two ends of the range can be dragged while it is marked.
  DemoPointCount = Chb_Bereich->isChecked() ? 2 : 0;
  Forward(sender);
}

void InstallForm323() { RegisterDemonstrationPanel(kIntegrationPanel.ClassName(), Form323); }

}  // namespace kv
