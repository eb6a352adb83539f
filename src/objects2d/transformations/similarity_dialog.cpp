#include "objects2d/transformations/similarity_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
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

TForm172::TForm172(QWidget* parent) : TransformationWindow(kSimilarityRow, parent) {
  // The angle comes first in tab order, then the point and the factor; Enter in the factor goes back
  // to the point.
  Ed_C = NumberEdit("Ed_C");
  Ed_A = NumberEdit("Ed_A");
  Ed_B = NumberEdit("Ed_B");
  Ed_D = NumberEdit("Ed_D");
  Label3 = InputLabel("Label3", "Rotation point P");
  Label4 = InputLabel("Label4", ";");
  Label5 = InputLabel("Label5", "Rotation angle");
  Label6 = InputLabel("Label6", QStringLiteral("\u03B1"));
  Label7 = InputLabel("Label7", ":");
  Label8 = InputLabel("Label8", "Stretching factor:");
  AddPointRow(0, Label3, Ed_A, Label4, Ed_B);
  InputGrid->addLayout(AngleCaption(Label5, Label6, Label7), 1, 0);
  InputGrid->addWidget(Ed_C, 1, 1);
  InputGrid->addWidget(Label8, 2, 0);
  InputGrid->addWidget(Ed_D, 2, 1);
  SetTabChain({Ed_C, Ed_A, Ed_B, Ed_D});
  HiddenMarkControls("Chb_DrehStreckPkt", "Mark transformation point", Chb_DrehStreckPkt, Lbl_Text, Ed_Text);
}

std::optional<MapStep> TForm172::ReadMapStep() {
  const std::optional<PlanePoint> p = PointValue(Ed_A, Ed_B);
  if (!p) return std::nullopt;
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
  return Marked(SimilarityStep(*p, *alpha, *k), Chb_DrehStreckPkt, Ed_Text);
}

void RegisterSimilarityWindow() {
  RegisterTransformationWindow(PlaneMap::Similarity, []() -> QWidget* {
    CreateFormOnce(Form172, TransformationWindowParent());
    return Form172;
  });
}

}  // namespace kv
