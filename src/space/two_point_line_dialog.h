// The dialog of a straight line in two-point form, P1 and P2, against the line or the plane of the
// window that opened it: two lines parallel, identical, skew or meeting with their distance or
// intersection point and angle; a line and a plane with the distance of a parallel line or the
// intersection point and angle; both objects in the 3D viewer.
#pragma once

#include <QPointer>

#include "space/line_operand_dialog.h"

namespace kv {

class TForm49 : public LineOperandDialog {
  Q_OBJECT

 public:
  explicit TForm49(QWidget* parent = nullptr);
  ~TForm49() override;

  void FormCreate();
  void FormActivate() override;
  void Btn_BerechnenClick() override;
  void Btn_GraphClick() override;

  MaskEdit* Ed_4 = nullptr;
  MaskEdit* Ed_5 = nullptr;
  MaskEdit* Ed_6 = nullptr;
  MaskEdit* Ed_7 = nullptr;
  MaskEdit* Ed_8 = nullptr;
  MaskEdit* Ed_9 = nullptr;

 protected:
  bool LineDefined() override;

 private:
  void LineAgainstLine(const Vector3& P1, const Vector3& d);
  void LineAgainstPlaneBlock(const Vector3& P1, const Vector3& d);
  void GraphLines(const Vector3& P1, const Vector3& P2);
  void GraphPlane(const Vector3& P1, const Vector3& P2);
  // Whether the latest calculation found its point (only such a point widens the display).
  bool pointFound_ = false;
};

extern QPointer<TForm49> Form49;

// Registers the dialog as the two-point line operand of the line and plane windows.
void RegisterTwoPointLineDialog();

}  // namespace kv
