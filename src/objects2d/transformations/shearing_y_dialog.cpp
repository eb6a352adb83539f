#include "objects2d/transformations/shearing_y_dialog.h"

#include <QPushButton>

#include "core/window_helpers.h"
#include "core/window_keys.h"

namespace kv {

QPointer<TForm174> Form174;

namespace {

constexpr TransformationWindowRow kShearingYRow{
    PlaneMap::ShearY, kShearingYDialog.windowClass, "Shearing y-axis", 1081, nullptr, 0, 50, 0, 11};

}  // namespace

TForm174::TForm174(QWidget* parent) : ShearingWindow(kShearingYRow, QStringLiteral("Factor"), parent) {
  // This window names its two colour buttons differently; they act as in every transformation window.
  SpeedButton2->setObjectName(QStringLiteral("bsSkinSpeedButton1"));
  Btn_Fuell->setObjectName(QStringLiteral("bsSkinSpeedButton2"));
}

void RegisterShearingYWindow() { RegisterTransformationForm(PlaneMap::ShearY, Form174); }

}  // namespace kv
