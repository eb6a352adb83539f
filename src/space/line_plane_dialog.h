// The dialog of a straight line in point-direction form, r1 + λ·a, against the plane of the plane
// window that opened it: the distance of a parallel line, or the intersection point and the angle
// between line and plane, and plane and line in the 3D viewer.
#pragma once

#include <QPointer>

#include "space/line_operand_dialog.h"

namespace kv {

class TForm52 : public LineOperandDialog {
  Q_OBJECT

 public:
  explicit TForm52(QWidget* parent = nullptr);
  ~TForm52() override;

  void FormActivate() override;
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
  void closeEvent(QCloseEvent* event) override;

 private:
  // Whether the latest calculation found its point (only such a point widens the display).
  bool pointFound_ = false;
};

extern QPointer<TForm52> Form52;

// Registers the dialog as the point-direction line operand of the four plane windows.
void RegisterPointDirectionLineDialog();

}  // namespace kv
