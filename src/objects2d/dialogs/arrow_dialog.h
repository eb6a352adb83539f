// The dialog "Arrow": an arrow from one point to another.
#pragma once

#include <QPointer>

#include "objects2d/dialogs/two_point_dialog.h"

namespace kv {

class TForm154 : public TwoPointDialog {
 public:
  explicit TForm154(QWidget* parent = nullptr);

 protected:
  void NewRecordDefaults(ObjectRecord& record) override;
};

extern QPointer<TForm154> Form154;

}  // namespace kv
