// The dialog "Straight line in 2-P-Form": the straight line through two points.
#pragma once

#include <QPointer>

#include "objects2d/dialogs/two_point_dialog.h"

namespace kv {

class TForm135 : public TwoPointDialog {
 public:
  explicit TForm135(QWidget* parent = nullptr);
};

extern QPointer<TForm135> Form135;

}  // namespace kv
