#include "objects2d/transformations/translation_dialog.h"

#include <QGridLayout>
#include <QLabel>

#include "core/messages.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm166> Form166;

namespace {

constexpr TransformationWindowRow kTranslationRow{
    PlaneMap::Translation, kObjects2dTranslationDialog.windowClass, "Translation", 1074, "Ed_B", 0, 50, 0, 6};

}  // namespace

TForm166::TForm166(QWidget* parent) : TransformationWindow(kTranslationRow, parent) {
  // A capital delta in front of each shift.
  Lbl_Deltax = InputLabel("Lbl_Deltax", QStringLiteral("\u0394"));
  Lbl_X = InputLabel("Lbl_X", "x =");
  Ed_A = NumberEdit("Ed_A");
  Lbl_DeltaY = InputLabel("Lbl_DeltaY", QStringLiteral("\u0394"));
  Lbl_Y = InputLabel("Lbl_Y", "y =");
  Ed_B = NumberEdit("Ed_B");
  InputGrid->addWidget(Lbl_Deltax, 0, 0);
  InputGrid->addWidget(Lbl_X, 0, 1);
  InputGrid->addWidget(Ed_A, 0, 2);
  InputGrid->addWidget(Lbl_DeltaY, 1, 0);
  InputGrid->addWidget(Lbl_Y, 1, 1);
  InputGrid->addWidget(Ed_B, 1, 2);
  setTabOrder(Ed_A, Ed_B);
}

void TForm166::LayOutForKind(const QString& kind) {
  // A horizontal line or range moves only up and down, a vertical one only sideways.
  if (kind == "GHE" || kind == "BHO") {
    for (QWidget* w : std::initializer_list<QWidget*>{Ed_A, Lbl_Deltax, Lbl_X}) w->hide();
  } else if (kind == "GVE" || kind == "BVE") {
    for (QWidget* w : std::initializer_list<QWidget*>{Ed_B, Lbl_DeltaY, Lbl_Y}) w->hide();
  }
}

std::optional<MapStep> TForm166::ReadMapStep() {
  const std::optional<double> dx = FieldValue(Ed_A);
  if (!dx) return std::nullopt;
  const std::optional<double> dy = FieldValue(Ed_B);
  if (!dy) return std::nullopt;
  if (*dx == 0 && *dy == 0) {
    ShowCatalogMessage(176, {QStringLiteral("translation")}, MsgError);
    return std::nullopt;
  }
  return TranslationStep(*dx, *dy);
}

void RegisterTranslationWindow() { RegisterTransformationForm(PlaneMap::Translation, Form166); }

}  // namespace kv
