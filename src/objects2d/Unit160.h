// The dialog "Vertical range": the strip between the lines x = x1 and x = x2.
#pragma once

#include <QPointer>

#include "objects2d/object_dialog.h"

namespace kv {

class TForm160 : public ObjectDialog {
 public:
  explicit TForm160(QWidget* parent = nullptr);

  MaskEdit* Ed_A;
  MaskEdit* Ed_B;

 protected:
  void ShowRecord(const ObjectRecord& record) override;
  bool CheckInputs() override;
  void StoreInputs(ObjectRecord& record) override;
  void WriteGrips(ObjectRecord& record) override;
};

extern QPointer<TForm160> Form160;

}  // namespace kv
