// The window "Stretching": stretches the chosen objects from a point P by a factor k.
#pragma once

#include <QPointer>

#include "objects2d/transformations/transformation_window.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace kv {

class TForm171 : public TransformationWindow {
  Q_OBJECT

 public:
  explicit TForm171(QWidget* parent = nullptr);

  QLabel* Label3 = nullptr;  // "Stretch at point P"
  MaskEdit* Ed_A = nullptr;
  QLabel* Label4 = nullptr;
  MaskEdit* Ed_B = nullptr;
  QLabel* Label5 = nullptr;  // "Stretch factor:"
  MaskEdit* Ed_C = nullptr;
  // Never shown: the step records them as they stand, unticked and empty.
  QCheckBox* Chb_StreckPkt = nullptr;
  QLabel* Lbl_Text = nullptr;
  QLineEdit* Ed_Text = nullptr;

 protected:
  std::optional<MapStep> ReadMapStep() override;
};

extern QPointer<TForm171> Form171;

// Registers the window as the stretching's.
void RegisterStretchingWindow();

}  // namespace kv
