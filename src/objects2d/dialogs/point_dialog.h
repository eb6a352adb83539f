// The dialog "Point": a free point with its dot size, colour and fill.
#pragma once

#include <QPointer>

#include "objects2d/dialogs/object_dialog.h"

class QSpinBox;

namespace kv {

class TForm148 : public ObjectDialog {
 public:
  explicit TForm148(QWidget* parent = nullptr);

  MaskEdit* Ed_A;  // x
  MaskEdit* Ed_B;  // y
  QSpinBox* Sp_DM;

 protected:
  void NewRecordDefaults(ObjectRecord& record) override;
  void ShowRecord(const ObjectRecord& record) override;
  void StoreInputs(ObjectRecord& record) override;
  void WriteGrips(ObjectRecord& record) override;
};

extern QPointer<TForm148> Form148;

}  // namespace kv
