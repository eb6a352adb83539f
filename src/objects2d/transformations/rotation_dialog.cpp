#include "objects2d/transformations/rotation_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/messages.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm167> Form167;

namespace {

constexpr TransformationWindowRow kRotationRow{
    PlaneMap::Rotation, kObjects2dRotationDialog.windowClass, "Rotation around point", 1075, "Ed_C", 25, 50, 10, 10};

}  // namespace

TForm167::TForm167(QWidget* parent) : TransformationWindow(kRotationRow, parent) {
  // The angle comes first in tab order; Enter there goes on to the point.
  Ed_C = NumberEdit("Ed_C");
  Ed_A = NumberEdit("Ed_A");
  Ed_B = NumberEdit("Ed_B");
  Label3 = InputLabel("Label3", "Rotation point P");
  Label4 = InputLabel("Label4", ";");
  Label5 = InputLabel("Label5", "Rotation angle");
  Label6 = InputLabel("Label6", QStringLiteral("\u03B1"));
  Label7 = InputLabel("Label7", ":");
  InputGrid->addWidget(Label3, 0, 0);
  InputGrid->addWidget(Ed_A, 0, 1);
  InputGrid->addWidget(Label4, 0, 2);
  InputGrid->addWidget(Ed_B, 0, 3);
  auto* angleLabel = new QHBoxLayout;
  angleLabel->setSpacing(2);
  angleLabel->addWidget(Label5);
  angleLabel->addWidget(Label6);
  angleLabel->addWidget(Label7);
  angleLabel->addStretch(1);
  InputGrid->addLayout(angleLabel, 1, 0);
  InputGrid->addWidget(Ed_C, 1, 1);
  setTabOrder(Ed_C, Ed_A);
  setTabOrder(Ed_A, Ed_B);
  const MarkControls marks = HiddenMarkControls("Chb_Drehpkt", "Mark rotation point");
  Chb_Drehpkt = marks.mark;
  Lbl_Text = marks.label;
  Ed_Text = marks.text;
}

std::optional<MapStep> TForm167::ReadMapStep() {
  const std::optional<double> px = FieldValue(Ed_A);
  if (!px) return std::nullopt;
  const std::optional<double> py = FieldValue(Ed_B);
  if (!py) return std::nullopt;
  const std::optional<double> alpha = FieldValue(Ed_C);
  if (!alpha) return std::nullopt;
  // Any angle up to a full turn, negative ones of every size included; 0 turns nothing.
  if (*alpha == 0 || *alpha > 360) {
    ShowCatalogMessage(176, {QStringLiteral("absolute rotation angle")}, MsgError);
    return std::nullopt;
  }
  MapStep step = RotationStep({*px, *py}, *alpha);
  step.mark = Chb_Drehpkt->isChecked();
  step.label1 = Ed_Text->text();
  return step;
}

void RegisterRotationWindow() {
  RegisterTransformationWindow(PlaneMap::Rotation, []() -> QWidget* {
    CreateFormOnce(Form167, TransformationWindowParent());
    return Form167;
  });
}

}  // namespace kv
