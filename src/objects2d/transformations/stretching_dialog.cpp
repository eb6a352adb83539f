#include "objects2d/transformations/stretching_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/messages.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm171> Form171;

namespace {

constexpr TransformationWindowRow kStretchingRow{
    PlaneMap::Stretching, kObjects2dStretchingDialog.windowClass, "Stretching", 1079, "Ed_C", 25, 55, 10, 13};

}  // namespace

TForm171::TForm171(QWidget* parent) : TransformationWindow(kStretchingRow, parent) {
  // The factor comes first in tab order; Enter there goes on to the point.
  Ed_C = NumberEdit("Ed_C");
  Ed_A = NumberEdit("Ed_A");
  Ed_B = NumberEdit("Ed_B");
  Label3 = InputLabel("Label3", "Stretch at point P");
  Label4 = InputLabel("Label4", ";");
  Label5 = InputLabel("Label5", "Stretch factor:");
  AddPointRow(0, Label3, Ed_A, Label4, Ed_B);
  InputGrid->addWidget(Label5, 1, 0);
  InputGrid->addWidget(Ed_C, 1, 1);
  SetTabChain({Ed_C, Ed_A, Ed_B});
  HiddenMarkControls("Chb_StreckPkt", "Mark stretching point", Chb_StreckPkt, Lbl_Text, Ed_Text);
}

std::optional<MapStep> TForm171::ReadMapStep() {
  const std::optional<PlanePoint> p = PointValue(Ed_A, Ed_B);
  if (!p) return std::nullopt;
  const std::optional<double> k = FieldValue(Ed_C);
  if (!k) return std::nullopt;
  // Every other factor stretches, a negative one through P to the far side; 1 makes copies in place.
  if (*k == 0) {
    ShowCatalogMessage(176, {QStringLiteral("stretching factor")}, MsgError);
    return std::nullopt;
  }
  return Marked(StretchingStep(*p, *k), Chb_StreckPkt, Ed_Text);
}

void RegisterStretchingWindow() {
  RegisterTransformationWindow(PlaneMap::Stretching, []() -> QWidget* {
    CreateFormOnce(Form171, TransformationWindowParent());
    return Form171;
  });
}

}  // namespace kv
