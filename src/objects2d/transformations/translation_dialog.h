// The window "Translation": moves the chosen objects by one vector (dx, dy).
#pragma once

#include <QPointer>

#include "objects2d/transformations/transformation_window.h"

class QLabel;

namespace kv {

class TForm166 : public TransformationWindow {
  Q_OBJECT

 public:
  explicit TForm166(QWidget* parent = nullptr);

  QLabel* Lbl_Deltax = nullptr;
  QLabel* Lbl_X = nullptr;
  MaskEdit* Ed_A = nullptr;
  QLabel* Lbl_DeltaY = nullptr;
  QLabel* Lbl_Y = nullptr;
  MaskEdit* Ed_B = nullptr;

 protected:
  std::optional<MapStep> ReadMapStep() override;
  void LayOutForKind(const QString& kind) override;
};

extern QPointer<TForm166> Form166;

// Registers the window as the translation's.
void RegisterTranslationWindow();

}  // namespace kv
