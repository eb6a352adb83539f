// The dialog "Ellipse": an ellipse from its centre, two half axes and a self-rotation angle.
#pragma once

#include <QPointer>

#include "objects2d/dialogs/object_dialog.h"
#include "objects2d/model/object_geometry.h"

namespace kv {

class TForm147 : public ObjectDialog {
 public:
  explicit TForm147(QWidget* parent = nullptr);

  MaskEdit* Ed_A;  // centre x
  MaskEdit* Ed_B;  // centre y
  MaskEdit* Ed_C;  // half axis a
  MaskEdit* Ed_D;  // half axis b
  MaskEdit* Ed_Dreh;

 protected:
  void ShowRecord(const ObjectRecord& record) override;
  bool CheckInputs() override;
  void StoreInputs(ObjectRecord& record) override;

 private:
  EllipseInput Input() const;
};

extern QPointer<TForm147> Form147;

}  // namespace kv
