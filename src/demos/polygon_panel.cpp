/*
 * Sets up the controls for a regular polygon and passes each change on to the graph. The check
 * boxes, radio buttons and both scroll bars end in Scr_EckenChange, which forwards the sender and
 * then rewrites the two value labels from the bars.
 */
#include "demos/polygon_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "core/number_text.h"
#include "core/window_keys.h"

namespace kv {

QPointer<TForm279> Form279;

TForm279::TForm279()
    : DemoPanel(kPolygonPanel.windowClass, "Polygon", Kind::Demonstration, Route::Mouse, {116, 219}, {590, 139}) {
  const auto change = [this](QObject* sender) { Scr_EckenChange(sender); };
  Label143 = AddLabel("Label143", "Count of edges:", 0, 0);
  Scr_Ecken = AddBar("Scr_Ecken", 3, 200, 5, 0, 1, {});
  Label1 = AddLabel("Label1", QString(), 0, 2);
  Label2 = AddLabel("Label2", "Radius:", 1, 0);
  Scr_Radius = AddBar("Scr_Radius", 5, 200, 50, 1, 1, {});
  Label3 = AddLabel("Label3", QString(), 1, 2);
  Chb_Koord = AddCheck("Chb_Koord", "Coordinates", false, 2, 0, change);
  Chb_Punkte = AddCheck("Chb_Punkte", "Centre point", false, 2, 1, change);
  Chb_Fuellen = AddCheck("Chb_Fuellen", "Fill", false, 2, 2, change);
  Chb_Kreise = AddCheck("Chb_Kreise", "Inscr.-/ Circumscr.", true, 3, 0, change);
  RadioButton1 = AddRadio("RadioButton1", "External polygon", true, 3, 1, change);
  RadioButton2 = AddRadio("RadioButton2", "Internal polygon", false, 3, 2, change);
  Grid()->addWidget(bsSkinSpeedButton2, 4, 2);
  // The bars were added without a handler, so they are connected here, once both value labels
  // exist for Scr_EckenChange to write.
  connect(Scr_Ecken, &QScrollBar::valueChanged, this, [this] { Scr_EckenChange(Scr_Ecken); });
  connect(Scr_Radius, &QScrollBar::valueChanged, this, [this] { Scr_EckenChange(Scr_Radius); });
  // No change signal has reached the handler yet, so the opening texts are set by hand. The radius
  // bar counts tenths: 50 reads as 5.0.
  Label1->setText(IntegerText(Scr_Ecken->value()));
  Label3->setText(FixedLabel(Scr_Radius->value() / 10.0, 1, 10));
}

void TForm279::Scr_EckenChange(QObject* sender) {
  Forward(sender);
  Label1->setText(IntegerText(Scr_Ecken->value()));
  Label3->setText(FixedLabel(Scr_Radius->value() / 10.0, 1, 10));
}

void InstallForm279() { RegisterDemonstrationPanel(kPolygonPanel.ClassName(), Form279); }

}  // namespace kv
