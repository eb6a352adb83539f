#include "demos/functions/polynomial_points_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "core/window_keys.h"
#include "demos/demo_points.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"

namespace kv {

QPointer<TForm307> Form307;

TForm307::TForm307()
    : DemoPanel(kPolynomialPointsPanel.windowClass, "Polynomials II", Kind::Demonstration, Route::Mouse, {233, 216}, {337, 117}) {
  const auto change = [this](QObject* sender) { Spin_GradChange(sender); };
  Label118 = AddLabel("Label118", "Function order:", 0, 0);
  Spin_Grad = new QSpinBox(Panel1);
  Spin_Grad->setObjectName(QStringLiteral("Spin_Grad"));
  Spin_Grad->setRange(1, 5);
  Spin_Grad->setValue(3);
  Grid()->addWidget(Spin_Grad, 0, 1);
  connect(Spin_Grad, &QSpinBox::valueChanged, this, [this] { Spin_GradChange(Spin_Grad); });
  Chb_Punkte = AddCheck("Chb_Punkte", "Points", true, 1, 0, change);
  Chb_Koord = AddCheck("Chb_Koord", "Coordinates", false, 1, 1, change);
  Grid()->addWidget(AddPointsButton("&Points", kSixPointsDialog.windowClass), 2, 0);
  Grid()->addWidget(bsSkinSpeedButton2, 2, 1);
}

void TForm307::Spin_GradChange(QObject*) {
  // A polynomial of degree n runs through n + 1 points.
  QList<QPointF> points;
  for (int k = 1; k <= Spin_Grad->value() + 1; ++k) points << QPointF(DemoPointX[size_t(k)], DemoPointY[size_t(k)]);
  PresetDemoPoints(points);
  Forward(Form2 ? Form2->Pb_PaintBox2 : nullptr);
}

void InstallForm307() { RegisterDemonstrationPanel(kPolynomialPointsPanel.ClassName(), Form307); }

}  // namespace kv
