// The dialog "Horizontal range": the strip between the lines y = y1 and y = y2.
#pragma once

#include <QPointer>

#include "objects2d/object_dialog.h"

namespace kv {

class TForm140 : public ObjectDialog {
 public:
  explicit TForm140(QWidget* parent = nullptr);

  MaskEdit* Ed_A;
  MaskEdit* Ed_B;

 protected:
  void ShowRecord(const ObjectRecord& record) override;
  bool CheckInputs() override;
  void StoreInputs(ObjectRecord& record) override;
  void WriteGrips(ObjectRecord& record) override;
};

extern QPointer<TForm140> Form140;

}  // namespace kv
