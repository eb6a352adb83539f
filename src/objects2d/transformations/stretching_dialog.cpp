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
  InputGrid->addWidget(Label3, 0, 0);
  InputGrid->addWidget(Ed_A, 0, 1);
  InputGrid->addWidget(Label4, 0, 2);
  InputGrid->addWidget(Ed_B, 0, 3);
  InputGrid->addWidget(Label5, 1, 0);
  InputGrid->addWidget(Ed_C, 1, 1);
  setTabOrder(Ed_C, Ed_A);
  setTabOrder(Ed_A, Ed_B);
  const MarkControls marks = HiddenMarkControls("Chb_StreckPkt", "Mark stretching point");
  Chb_StreckPkt = marks.mark;
  Lbl_Text = marks.label;
  Ed_Text = marks.text;
}

std::optional<MapStep> TForm171::ReadMapStep() {
  const std::optional<double> px = FieldValue(Ed_A);
  if (!px) return std::nullopt;
  const std::optional<double> py = FieldValue(Ed_B);
  if (!py) return std::nullopt;
  const std::optional<double> k = FieldValue(Ed_C);
  if (!k) return std::nullopt;
  // Every other factor stretches, a negative one through P to the far side; 1 makes copies in place.
  if (*k == 0) {
    ShowCatalogMessage(176, {QStringLiteral("stretching factor")}, MsgError);
    return std::nullopt;
  }
  MapStep step = StretchingStep({*px, *py}, *k);
  step.mark = Chb_StreckPkt->isChecked();
  step.label1 = Ed_Text->text();
  return step;
}

void RegisterStretchingWindow() {
  RegisterTransformationWindow(PlaneMap::Stretching, []() -> QWidget* {
    CreateFormOnce(Form171, TransformationWindowParent());
    return Form171;
  });
}

}  // namespace kv
