// The dialog "Line through points": the line through two points, which the drawing marks as points.
#pragma once

#include <QPointer>

#include "objects2d/object_dialog.h"

namespace kv {

class TForm138 : public ObjectDialog {
 public:
  explicit TForm138(QWidget* parent = nullptr);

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

extern QPointer<TForm138> Form138;

}  // namespace kv
