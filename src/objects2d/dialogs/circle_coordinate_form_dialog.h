// The dialog "Circle in coordinate form": a circle from its equation x² + y² + a·x + b·y = c.
#pragma once

#include <QPointer>

#include "objects2d/dialogs/object_dialog.h"

namespace kv {

class TForm153 : public ObjectDialog {
 public:
  explicit TForm153(QWidget* parent = nullptr);

  MaskEdit* Ed_A;  // a
  MaskEdit* Ed_B;  // b
  MaskEdit* Ed_C;  // c

 protected:
  void ShowRecord(const ObjectRecord& record) override;
  bool CheckInputs() override;
  void StoreInputs(ObjectRecord& record) override;
};

extern QPointer<TForm153> Form153;

}  // namespace kv
