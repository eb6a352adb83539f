#include "objects2d/transformations/rotation_dialog.h"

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

// Enter in the angle goes on to the point.
TForm167::TForm167(QWidget* parent) : TurnMapWindow(kRotationRow, "Chb_Drehpkt", "Mark rotation point", parent) {
  Chb_Drehpkt = CentreMark();
}

std::optional<MapStep> TForm167::StepAbout(PlanePoint p) {
  const std::optional<double> alpha = FieldValue(Ed_C);
  if (!alpha) return std::nullopt;
  // Any angle up to a full turn, negative ones of every size included; 0 turns nothing.
  if (*alpha == 0 || *alpha > 360) {
    ShowCatalogMessage(176, {QStringLiteral("absolute rotation angle")}, MsgError);
    return std::nullopt;
  }
  return RotationStep(p, *alpha);
}

void RegisterRotationWindow() { RegisterTransformationForm(PlaneMap::Rotation, Form167); }

}  // namespace kv
