// The dialog "Straight line in slope form": the line y = m·x + b.
#pragma once

#include <QPointer>

#include "objects2d/dialogs/object_dialog.h"

namespace kv {

class TForm139 : public ObjectDialog {
 public:
  explicit TForm139(QWidget* parent = nullptr);

  MaskEdit* Ed_A;
  MaskEdit* Ed_B;

 protected:
  void ShowRecord(const ObjectRecord& record) override;
  void StoreInputs(ObjectRecord& record) override;
  void WriteGrips(ObjectRecord& record) override;
};

extern QPointer<TForm139> Form139;

}  // namespace kv
