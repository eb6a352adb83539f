// The window "Point reflection": turns the chosen objects by a half turn about a point P.
#pragma once

#include <QPointer>

#include "objects2d/transformations/transformation_window.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace kv {

class TForm169 : public TransformationWindow {
  Q_OBJECT

 public:
  explicit TForm169(QWidget* parent = nullptr);

  QLabel* Label3 = nullptr;
  MaskEdit* Ed_A = nullptr;
  QLabel* Label4 = nullptr;
  MaskEdit* Ed_B = nullptr;
  // Never shown: the step records them as they stand, unticked and empty.
  QCheckBox* Chb_SpiegelPkt = nullptr;
  QLabel* Lbl_Text = nullptr;
  QLineEdit* Ed_Text = nullptr;

 protected:
  std::optional<MapStep> ReadMapStep() override;
};

extern QPointer<TForm169> Form169;

// Registers the window as the point reflection's.
void RegisterPointReflectionWindow();

}  // namespace kv
