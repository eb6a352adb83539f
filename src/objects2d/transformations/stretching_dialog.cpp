#include "objects2d/transformations/stretching_dialog.h"

#include <QGridLayout>
#include <QLabel>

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

TForm171::TForm171(QWidget* parent)
    : CentredMapWindow(kStretchingRow, {"Stretch at point P", "Ed_C", "Chb_StreckPkt", "Mark stretching point"}, parent) {
  // The factor comes first in tab order; Enter there goes on to the point.
  Ed_C = LeadField();
  Label5 = InputLabel("Label5", "Stretch factor:");
  InputGrid->addWidget(Label5, 1, 0);
  InputGrid->addWidget(Ed_C, 1, 1);
  Chb_StreckPkt = CentreMark();
}

std::optional<MapStep> TForm171::StepAbout(PlanePoint p) {
  const std::optional<double> k = FieldValue(Ed_C);
  if (!k) return std::nullopt;
  // Every other factor stretches, a negative one through P to the far side; 1 makes copies in place.
  if (*k == 0) {
    ShowCatalogMessage(176, {QStringLiteral("stretching factor")}, MsgError);
    return std::nullopt;
  }
  return StretchingStep(p, *k);
}

void RegisterStretchingWindow() { RegisterTransformationForm(PlaneMap::Stretching, Form171); }

}  // namespace kv
