// The dialog "Line segment": the segment between two points.
#pragma once

#include <QPointer>

#include "objects2d/object_dialog.h"

namespace kv {

class TForm161 : public ObjectDialog {
 public:
  explicit TForm161(QWidget* parent = nullptr);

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

extern QPointer<TForm161> Form161;

}  // namespace kv
