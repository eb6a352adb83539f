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
  InputGrid->addWidget(Label4, 1, 0);
  InputGrid->addWidget(Ed_A, 1, 1);
  InputGrid->addWidget(Label5, 1, 2);
  InputGrid->addWidget(Ed_B, 1, 3);
  InputGrid->addWidget(Label6, 2, 0);
  InputGrid->addWidget(Ed_C, 2, 1);
  InputGrid->addWidget(Label7, 2, 2);
  InputGrid->addWidget(Ed_D, 2, 3);
  setTabOrder(Ed_A, Ed_C);
  setTabOrder(Ed_C, Ed_B);
  setTabOrder(Ed_B, Ed_D);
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
  const std::optional<double> x1 = FieldValue(Ed_A);
  if (!x1) return std::nullopt;
  const std::optional<double> y1 = FieldValue(Ed_B);
  if (!y1) return std::nullopt;
  const std::optional<double> x2 = FieldValue(Ed_C);
  if (!x2) return std::nullopt;
  const std::optional<double> y2 = FieldValue(Ed_D);
  if (!y2) return std::nullopt;
  std::optional<MapStep> step = LineReflectionStep({*x1, *y1}, {*x2, *y2});
  if (!step) {
    ShowCatalogMessage(174, {QStringLiteral("straight line")}, MsgError);
    return std::nullopt;
  }
  step->mark = Chb_GerPkt->isChecked();
  step->label1 = Ed_Text1->text();
  step->label2 = Ed_Text2->text();
  return step;
}

void RegisterLineReflectionWindow() {
  RegisterTransformationWindow(PlaneMap::LineReflection, []() -> QWidget* {
    CreateFormOnce(Form170, TransformationWindowParent());
    return Form170;
  });
}

}  // namespace kv
