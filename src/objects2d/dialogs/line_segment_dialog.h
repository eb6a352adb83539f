// The dialog "Line segment": the segment between two points.
#pragma once

#include <QPointer>

#include "objects2d/dialogs/two_point_dialog.h"

namespace kv {

class TForm161 : public TwoPointDialog {
 public:
  explicit TForm161(QWidget* parent = nullptr);

 protected:
  void NewRecordDefaults(ObjectRecord& record) override;
  void StoreInputs(ObjectRecord& record) override;
};

extern QPointer<TForm161> Form161;

}  // namespace kv
