// The dialog of a second straight line in point-direction form, r2 + λ·a2, against the line of the
// line window that opened it: parallel, identical, skew or meeting, with the distance or the
// intersection point and angle, and both lines in the 3D viewer.
#pragma once

#include <QPointer>

#include "space/line_operand_dialog.h"

namespace kv {

class TForm50 : public LineOperandDialog {
  Q_OBJECT

 public:
  explicit TForm50(QWidget* parent = nullptr);
  ~TForm50() override;

  void Btn_BerechnenClick() override;
  void Btn_GraphClick() override;

  MaskEdit* Ed_1 = nullptr;
  MaskEdit* Ed_2 = nullptr;
  MaskEdit* Ed_3 = nullptr;
  MaskEdit* Ed_4 = nullptr;
  MaskEdit* Ed_5 = nullptr;
  MaskEdit* Ed_6 = nullptr;

 protected:
  bool LineDefined() override;
};

extern QPointer<TForm50> Form50;

// Registers the dialog as the second-line operand of the two line windows.
void RegisterSecondLineDialog();

}  // namespace kv
