// The dialog "Straight line in 2-P-Form": the straight line through two points.
#pragma once

#include <QPointer>

#include "objects2d/object_dialog.h"

namespace kv {

class TForm135 : public ObjectDialog {
 public:
  explicit TForm135(QWidget* parent = nullptr);

  MaskEdit* Ed_A;
  MaskEdit* Ed_B;
  MaskEdit* Ed_C;
  MaskEdit* Ed_D;

 protected:
  void ShowRecord(const ObjectRecord& record) override;
  bool CheckInputs() override;
  void StoreInputs(ObjectRecord& record) override;
  void WriteGrips(ObjectRecord& record) override;
};

extern QPointer<TForm135> Form135;

}  // namespace kv
