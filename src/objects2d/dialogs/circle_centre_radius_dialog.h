// The dialog "Circle with centre and radius": a circle from its centre point and radius.
#pragma once

#include <QPointer>

#include "objects2d/dialogs/object_dialog.h"

namespace kv {

class TForm152 : public ObjectDialog {
 public:
  explicit TForm152(QWidget* parent = nullptr);

  MaskEdit* Ed_A;  // centre x
  MaskEdit* Ed_B;  // centre y
  MaskEdit* Ed_C;  // radius

 protected:
  void ShowRecord(const ObjectRecord& record) override;
  bool CheckInputs() override;
  void StoreInputs(ObjectRecord& record) override;
};

extern QPointer<TForm152> Form152;

}  // namespace kv
