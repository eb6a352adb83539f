// The dialog "Regular polygon": a regular polygon from its centre, count of edges, circumradius and a
// self-rotation angle.
#pragma once

#include <QPointer>

#include "objects2d/dialogs/object_dialog.h"
#include "objects2d/model/object_geometry.h"

namespace kv {

class TForm143 : public ObjectDialog {
 public:
  explicit TForm143(QWidget* parent = nullptr);

  MaskEdit* Ed_A;  // centre x
  MaskEdit* Ed_B;  // centre y
  MaskEdit* Ed_C;  // count of edges (its own two-digit mask, not aligned)
  MaskEdit* Ed_D;  // circumradius
  MaskEdit* Ed_Dreh;

 protected:
  void ShowRecord(const ObjectRecord& record) override;
  bool CheckInputs() override;
  void StoreInputs(ObjectRecord& record) override;

 private:
  RegularPolygonInput Input() const;
};

extern QPointer<TForm143> Form143;

}  // namespace kv
