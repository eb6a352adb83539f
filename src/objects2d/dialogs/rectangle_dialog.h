// The dialog "Rectangle": a rectangle from two opposite corners and a self-rotation angle.
#pragma once

#include <QPointer>

#include "objects2d/dialogs/object_dialog.h"
#include "objects2d/model/object_geometry.h"

namespace kv {

class TForm141 : public ObjectDialog {
 public:
  explicit TForm141(QWidget* parent = nullptr);

  MaskEdit* Ed_A;  // P1 x
  MaskEdit* Ed_B;  // P1 y
  MaskEdit* Ed_C;  // P2 x
  MaskEdit* Ed_D;  // P2 y
  MaskEdit* Ed_Dreh;

 protected:
  void ShowRecord(const ObjectRecord& record) override;
  bool CheckInputs() override;
  void StoreInputs(ObjectRecord& record) override;

 private:
  RectangleInput Input() const;
};

extern QPointer<TForm141> Form141;

}  // namespace kv
