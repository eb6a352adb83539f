// The dialog "Horizontal straight line": the line y = c.
#pragma once

#include <QPointer>

#include "objects2d/object_dialog.h"

namespace kv {

class TForm136 : public ObjectDialog {
 public:
  explicit TForm136(QWidget* parent = nullptr);

  MaskEdit* Ed_A;

 protected:
  void ShowRecord(const ObjectRecord& record) override;
  void StoreInputs(ObjectRecord& record) override;
  void WriteGrips(ObjectRecord& record) override;
};

extern QPointer<TForm136> Form136;

}  // namespace kv
