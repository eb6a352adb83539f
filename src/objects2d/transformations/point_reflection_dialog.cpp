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
  AddPointRow(0, Label3, Ed_A, Label4, Ed_B);
  setTabOrder(Ed_A, Ed_B);
  HiddenMarkControls("Chb_SpiegelPkt", "Mark reflection point", Chb_SpiegelPkt, Lbl_Text, Ed_Text);
}

// Every point P defines a point reflection: there is nothing to refuse.
std::optional<MapStep> TForm169::ReadMapStep() {
  const std::optional<PlanePoint> p = PointValue(Ed_A, Ed_B);
  if (!p) return std::nullopt;
  return Marked(PointReflectionStep(*p), Chb_SpiegelPkt, Ed_Text);
}

void RegisterPointReflectionWindow() {
  RegisterTransformationWindow(PlaneMap::PointReflection, []() -> QWidget* {
    CreateFormOnce(Form169, TransformationWindowParent());
    return Form169;
  });
}

}  // namespace kv
