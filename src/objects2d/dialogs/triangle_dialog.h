// The dialog "Triangle": a triangle from its three vertices.
#pragma once

#include <QPointer>

#include "objects2d/dialogs/object_dialog.h"
#include "objects2d/model/object_geometry.h"

namespace kv {

class TForm142 : public ObjectDialog {
 public:
  explicit TForm142(QWidget* parent = nullptr);

  MaskEdit* Ed_A;  // P1 x
  MaskEdit* Ed_B;  // P1 y
  MaskEdit* Ed_C;  // P2 x
  MaskEdit* Ed_D;  // P2 y
  MaskEdit* Ed_E;  // P3 x
  MaskEdit* Ed_F;  // P3 y

 protected:
  void ShowRecord(const ObjectRecord& record) override;
  bool CheckInputs() override;
  void StoreInputs(ObjectRecord& record) override;

 private:
  TriangleInput Input() const;
};

extern QPointer<TForm142> Form142;

}  // namespace kv
