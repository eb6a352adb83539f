#include "demos/functions/integration_methods_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "graph2d/graph_caption.h"

namespace kv {

QPointer<TForm294> Form294;

namespace {

// The method radio buttons of the window "Integration methods", by the panel's names.
QRadioButton* WindowMethod(const QRadioButton* panelMethod) {
  return TopicControl<QRadioButton>(kIntegrationMethodsWindow.ClassName(), panelMethod->objectName());
}

}  // namespace

TForm294::TForm294()
    : DemoPanel(kIntegrationMethodsPanel.windowClass, "Integration methods", Kind::Demonstration, Route::Change, {89, 324}, {569, 109}) {
  const auto change = [this](QObject* sender) { Scr_StellenChange(sender); };
  AddBarRow({"Label157", "Step count:", "Scr_Stellen", 2, 100, 10, "Label1"}, 0, 0, Label157, Scr_Stellen, Label1,
            change);
  Rb_Trapez = AddRadio("Rb_Trapez", "Trapezoidal method", false, 0, 3, change);
  Rb_Simpson = AddRadio("Rb_Simpson", "Simpson's method", false, 1, 3, change);
  Rb_Rechteck = AddRadio("Rb_Rechteck", "Rectangular method", true, 2, 3, change);
  Grid()->addWidget(bsSkinSpeedButton2, 2, 1);
  // The panel starts on the window's method, which the graph caption names.
  for (QRadioButton* method : {Rb_Trapez, Rb_Simpson, Rb_Rechteck})
    if (const QRadioButton* chosen = WindowMethod(method); chosen && chosen->isChecked()) method->setChecked(true);
}

void TForm294::Scr_StellenChange(QObject* sender) {
  // Simpson's method needs an even number of strips; all three methods keep it even.
  if (Scr_Stellen->value() % 2 != 0) Scr_Stellen->setValue(Scr_Stellen->value() - 1);
  for (QRadioButton* method : {Rb_Trapez, Rb_Simpson, Rb_Rechteck})
    if (sender == method)
      if (QRadioButton* chosen = WindowMethod(method)) {
        chosen->setChecked(true);
        UpdateGraphCaption();
      }
  Forward(sender);
}

void InstallForm294() { RegisterDemonstrationPanel(kIntegrationMethodsPanel.ClassName(), Form294); }

}  // namespace kv
