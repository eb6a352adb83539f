// The dialog "Double arrow": a double arrow between two points.
#pragma once

#include <QPointer>

#include "objects2d/dialogs/two_point_dialog.h"

namespace kv {

class TForm163 : public TwoPointDialog {
 public:
  explicit TForm163(QWidget* parent = nullptr);

 protected:
  void NewRecordDefaults(ObjectRecord& record) override;
};

extern QPointer<TForm163> Form163;

}  // namespace kv
