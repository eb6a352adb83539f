// The window "Rotation around point": turns the chosen objects by an angle α about a point P.
#pragma once

#include <QPointer>

#include "objects2d/transformations/transformation_window.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace kv {

class TForm167 : public TransformationWindow {
  Q_OBJECT

 public:
  explicit TForm167(QWidget* parent = nullptr);

  QLabel* Label3 = nullptr;
  MaskEdit* Ed_A = nullptr;
  QLabel* Label4 = nullptr;
  MaskEdit* Ed_B = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;  // α
  QLabel* Label7 = nullptr;
  MaskEdit* Ed_C = nullptr;
  // Never shown: the step records them as they stand, unticked and empty.
  QCheckBox* Chb_Drehpkt = nullptr;
  QLabel* Lbl_Text = nullptr;
  QLineEdit* Ed_Text = nullptr;

 protected:
  std::optional<MapStep> ReadMapStep() override;
};

extern QPointer<TForm167> Form167;

// Registers the window as the rotation's.
void RegisterRotationWindow();

}  // namespace kv
