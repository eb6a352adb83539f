#include "objects2d/transformations/shearing_x_dialog.h"

#include <QGridLayout>
#include <QLabel>

#include "core/messages.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm173> Form173;

namespace {

constexpr TransformationWindowRow kShearingXRow{
    PlaneMap::ShearX, kShearingXDialog.windowClass, "Shearing x-axis", 1080, nullptr, 0, 50, 0, 13};

}  // namespace

ShearingWindow::ShearingWindow(const TransformationWindowRow& row, const QString& factorCaption, QWidget* parent)
    : TransformationWindow(row, parent) {
  Ed_A = NumberEdit("Ed_A");
  Label2 = InputLabel("Label2", factorCaption);
  InputGrid->addWidget(Label2, 0, 0);
  InputGrid->addWidget(Ed_A, 0, 1);
}

std::optional<MapStep> ShearingWindow::ReadMapStep() {
  const std::optional<double> k = FieldValue(Ed_A);
  if (!k) return std::nullopt;
  if (*k == 0) {
    ShowCatalogMessage(176, {QStringLiteral("real shearing factor")}, MsgError);
    return std::nullopt;
  }
  return ShearStep(WindowRow().map, *k);
}

TForm173::TForm173(QWidget* parent) : ShearingWindow(kShearingXRow, QStringLiteral("Factor:"), parent) {}

void RegisterShearingXWindow() { RegisterTransformationForm(PlaneMap::ShearX, Form173); }

}  // namespace kv
