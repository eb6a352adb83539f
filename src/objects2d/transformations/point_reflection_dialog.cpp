#include "objects2d/transformations/point_reflection_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm169> Form169;

namespace {

constexpr TransformationWindowRow kPointReflectionRow{
    PlaneMap::PointReflection, kObjects2dPointReflectionDialog.windowClass, "Point reflection", 1077, "Ed_B", 25, 50, 10, 10};

}  // namespace

TForm169::TForm169(QWidget* parent) : TransformationWindow(kPointReflectionRow, parent) {
  Label3 = InputLabel("Label3", "Reflection point P");
  Ed_A = NumberEdit("Ed_A");
  Label4 = InputLabel("Label4", ";");
  Ed_B = NumberEdit("Ed_B");
  InputGrid->addWidget(Label3, 0, 0);
  InputGrid->addWidget(Ed_A, 0, 1);
  InputGrid->addWidget(Label4, 0, 2);
  InputGrid->addWidget(Ed_B, 0, 3);
  setTabOrder(Ed_A, Ed_B);
  const MarkControls marks = HiddenMarkControls("Chb_SpiegelPkt", "Mark reflection point");
  Chb_SpiegelPkt = marks.mark;
  Lbl_Text = marks.label;
  Ed_Text = marks.text;
}

// Every point P defines a point reflection: there is nothing to refuse.
std::optional<MapStep> TForm169::ReadMapStep() {
  const std::optional<double> px = FieldValue(Ed_A);
  if (!px) return std::nullopt;
  const std::optional<double> py = FieldValue(Ed_B);
  if (!py) return std::nullopt;
  MapStep step = PointReflectionStep({*px, *py});
  step.mark = Chb_SpiegelPkt->isChecked();
  step.label1 = Ed_Text->text();
  return step;
}

void RegisterPointReflectionWindow() {
  RegisterTransformationWindow(PlaneMap::PointReflection, []() -> QWidget* {
    CreateFormOnce(Form169, TransformationWindowParent());
    return Form169;
  });
}

}  // namespace kv
