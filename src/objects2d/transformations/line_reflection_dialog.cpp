#include "objects2d/transformations/line_reflection_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>

#include "core/messages.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm170> Form170;

namespace {

constexpr TransformationWindowRow kLineReflectionRow{
    PlaneMap::LineReflection, kLineReflectionDialog.windowClass, "Line reflection", 1078, "Ed_D", 55, 50, 10, 10};

}  // namespace

TForm170::TForm170(QWidget* parent) : TransformationWindow(kLineReflectionRow, parent) {
  // The x of both points first, then their y; Enter in the last goes back to the first.
  Ed_A = NumberEdit("Ed_A");
  Ed_C = NumberEdit("Ed_C");
  Ed_B = NumberEdit("Ed_B");
  Ed_D = NumberEdit("Ed_D");
  Label3 = InputLabel("Label3", "Points on line:");
  Label4 = InputLabel("Label4", "P1");
  Label5 = InputLabel("Label5", ";");
  Label6 = InputLabel("Label6", "P2");
  Label7 = InputLabel("Label7", ";");
  InputGrid->addWidget(Label3, 0, 0, 1, 4);
  AddPointRow(1, Label4, Ed_A, Label5, Ed_B);
  AddPointRow(2, Label6, Ed_C, Label7, Ed_D);
  SetTabChain({Ed_A, Ed_C, Ed_B, Ed_D});
  const MarkControls marks = HiddenMarkControls("Chb_GerPkt", "Mark points");
  Chb_GerPkt = marks.mark;
  Lbl_Text1 = marks.label;
  Lbl_Text1->setObjectName("Lbl_Text1");
  Lbl_Text1->setText("Text P1:");
  Ed_Text1 = marks.text;
  Ed_Text1->setObjectName("Ed_Text1");
  Lbl_Text2 = new QLabel("Text P2:", GroupBox2);
  Lbl_Text2->setObjectName("Lbl_Text2");
  Ed_Text2 = new QLineEdit(GroupBox2);
  Ed_Text2->setObjectName("Ed_Text2");
  for (QWidget* w : std::initializer_list<QWidget*>{Lbl_Text2, Ed_Text2}) {
    GroupBox2->layout()->addWidget(w);
    w->hide();
  }
}

std::optional<MapStep> TForm170::ReadMapStep() {
  const std::optional<PlanePoint> p1 = PointValue(Ed_A, Ed_B);
  if (!p1) return std::nullopt;
  const std::optional<PlanePoint> p2 = PointValue(Ed_C, Ed_D);
  if (!p2) return std::nullopt;
  std::optional<MapStep> step = LineReflectionStep(*p1, *p2);
  if (!step) {
    ShowCatalogMessage(174, {QStringLiteral("straight line")}, MsgError);
    return std::nullopt;
  }
  step->mark = Chb_GerPkt->isChecked();
  step->label1 = Ed_Text1->text();
  step->label2 = Ed_Text2->text();
  return step;
}

void RegisterLineReflectionWindow() { RegisterTransformationForm(PlaneMap::LineReflection, Form170); }

}  // namespace kv
