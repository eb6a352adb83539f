// The dialog "Circle in vector form": a circle from its equation (X - M)² = r².
#pragma once

#include <QPointer>

#include "objects2d/dialogs/object_dialog.h"

namespace kv {

class TForm146 : public ObjectDialog {
 public:
  explicit TForm146(QWidget* parent = nullptr);

  MaskEdit* Ed_A;  // centre x
  MaskEdit* Ed_B;  // centre y
  MaskEdit* Ed_C;  // r²

 protected:
  void ShowRecord(const ObjectRecord& record) override;
  bool CheckInputs() override;
  void StoreInputs(ObjectRecord& record) override;
};

extern QPointer<TForm146> Form146;

}  // namespace kv
