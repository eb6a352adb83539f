// The dialog "Vertical straight line": the line x = c.
#pragma once

#include <QPointer>

#include "objects2d/object_dialog.h"

namespace kv {

class TForm137 : public ObjectDialog {
 public:
  explicit TForm137(QWidget* parent = nullptr);

  MaskEdit* Ed_A;

 protected:
  void ShowRecord(const ObjectRecord& record) override;
  void StoreInputs(ObjectRecord& record) override;
  void WriteGrips(ObjectRecord& record) override;
};

extern QPointer<TForm137> Form137;

}  // namespace kv
