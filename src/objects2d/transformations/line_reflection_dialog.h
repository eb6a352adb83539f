// The window "Line reflection": reflects the chosen objects at the straight line through two points.
#pragma once

#include <QPointer>

#include "objects2d/transformations/transformation_window.h"
#include "platform/widget_declarations.h"

namespace kv {

class TForm170 : public TransformationWindow {
  Q_OBJECT

 public:
  explicit TForm170(QWidget* parent = nullptr);

  QLabel* Label3 = nullptr;  // "Points on line:"
  QLabel* Label4 = nullptr;  // P1
  MaskEdit* Ed_A = nullptr;
  QLabel* Label5 = nullptr;
  MaskEdit* Ed_B = nullptr;
  QLabel* Label6 = nullptr;  // P2
  MaskEdit* Ed_C = nullptr;
  QLabel* Label7 = nullptr;
  MaskEdit* Ed_D = nullptr;
  // Never shown: the step records them as they stand, unticked and empty.
  QCheckBox* Chb_GerPkt = nullptr;
  QLabel* Lbl_Text1 = nullptr;
  QLineEdit* Ed_Text1 = nullptr;
  QLabel* Lbl_Text2 = nullptr;
  QLineEdit* Ed_Text2 = nullptr;

 protected:
  std::optional<MapStep> ReadMapStep() override;
};

extern QPointer<TForm170> Form170;

// Registers the window as the line reflection's.
void RegisterLineReflectionWindow();

}  // namespace kv
