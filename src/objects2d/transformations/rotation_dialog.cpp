#include "objects2d/transformations/rotation_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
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
  AddPointRow(0, Label3, Ed_A, Label4, Ed_B);
  InputGrid->addLayout(AngleCaption(Label5, Label6, Label7), 1, 0);
  InputGrid->addWidget(Ed_C, 1, 1);
  SetTabChain({Ed_C, Ed_A, Ed_B});
  HiddenMarkControls("Chb_Drehpkt", "Mark rotation point", Chb_Drehpkt, Lbl_Text, Ed_Text);
}

std::optional<MapStep> TForm167::ReadMapStep() {
  const std::optional<PlanePoint> p = PointValue(Ed_A, Ed_B);
  if (!p) return std::nullopt;
  const std::optional<double> alpha = FieldValue(Ed_C);
  if (!alpha) return std::nullopt;
  // Any angle up to a full turn, negative ones of every size included; 0 turns nothing.
  if (*alpha == 0 || *alpha > 360) {
    ShowCatalogMessage(176, {QStringLiteral("absolute rotation angle")}, MsgError);
    return std::nullopt;
  }
  return Marked(RotationStep(*p, *alpha), Chb_Drehpkt, Ed_Text);
}

void RegisterRotationWindow() {
  RegisterTransformationWindow(PlaneMap::Rotation, []() -> QWidget* {
    CreateFormOnce(Form167, TransformationWindowParent());
    return Form167;
  });
}

}  // namespace kv
