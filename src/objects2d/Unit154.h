// The dialog "Arrow": an arrow from one point to another.
#pragma once

#include <QPointer>

#include "objects2d/object_dialog.h"

namespace kv {

class TForm154 : public ObjectDialog {
 public:
  explicit TForm154(QWidget* parent = nullptr);

  MaskEdit* Ed_A;
  MaskEdit* Ed_B;
  MaskEdit* Ed_C;
  MaskEdit* Ed_D;

 protected:
  void NewRecordDefaults(ObjectRecord& record) override;
  void ShowRecord(const ObjectRecord& record) override;
  bool CheckInputs() override;
  void StoreInputs(ObjectRecord& record) override;
  void WriteGrips(ObjectRecord& record) override;
};

extern QPointer<TForm154> Form154;

}  // namespace kv
