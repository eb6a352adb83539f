// The frame the three circle part dialogs share (sector, segment, arc): centre, radius, opening angle or
// segment height, self-rotation angle.
#pragma once

#include "objects2d/dialogs/object_dialog.h"
#include "objects2d/model/object_geometry.h"

class QRadioButton;

namespace kv {

class CirclePartDialog : public ObjectDialog {
 public:
  CirclePartDialog(Kind kind, CirclePart part, const char* countText, const char* centreLabel, const char* angleLabel,
                   QWidget* parent);

  MaskEdit* Ed_A;            // centre x
  MaskEdit* Ed_B;            // centre y
  MaskEdit* Ed_C;            // opening angle
  MaskEdit* Ed_D;            // radius
  MaskEdit* Ed_E = nullptr;  // segment height
  MaskEdit* Ed_Dreh;
  QRadioButton* Rb_Winkel = nullptr;  // segment: the angle is read
  QRadioButton* Rb_Hoehe = nullptr;   // segment: the height is read

 protected:
  void NewRecordDefaults(ObjectRecord& record) override;
  void ShowRecord(const ObjectRecord& record) override;
  bool CheckInputs() override;
  void StoreInputs(ObjectRecord& record) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CirclePartInput Input() const;
  CirclePart part_;
};

}  // namespace kv
