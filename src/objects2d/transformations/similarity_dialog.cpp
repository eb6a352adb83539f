#include "objects2d/transformations/similarity_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <cmath>

#include "core/messages.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm172> Form172;

namespace {

constexpr TransformationWindowRow kSimilarityRow{
    PlaneMap::Similarity, kObjects2dSimilarityDialog.windowClass, "Similarity transformation", 1076, "Ed_D", 25, 50, 5, 10};

}  // namespace

TForm172::TForm172(QWidget* parent)
    : TurnMapWindow(kSimilarityRow, "Chb_DrehStreckPkt", "Mark transformation point", parent) {
  // The factor comes after the angle and the point; Enter there goes back to the point.
  Ed_D = NumberEdit("Ed_D");
  Label8 = InputLabel("Label8", "Stretching factor:");
  InputGrid->addWidget(Label8, 2, 0);
  InputGrid->addWidget(Ed_D, 2, 1);
  setTabOrder(Ed_B, Ed_D);
  Chb_DrehStreckPkt = CentreMark();
}

std::optional<MapStep> TForm172::StepAbout(PlanePoint p) {
  const std::optional<double> alpha = FieldValue(Ed_C);
  if (!alpha) return std::nullopt;
  const std::optional<double> k = FieldValue(Ed_D);
  if (!k) return std::nullopt;
  // Angles from -360 to 360 except 0; any factor but 0, negative ones included.
  if (*alpha == 0 || std::fabs(*alpha) > 360) {
    ShowCatalogMessage(176, {QStringLiteral("absolute rotation angle")}, MsgError);
    return std::nullopt;
  }
  if (*k == 0) {
    ShowCatalogMessage(176, {QStringLiteral("real stretching factor")}, MsgError);
    return std::nullopt;
  }
  return SimilarityStep(p, *alpha, *k);
}

void RegisterSimilarityWindow() { RegisterTransformationForm(PlaneMap::Similarity, Form172); }

}  // namespace kv
