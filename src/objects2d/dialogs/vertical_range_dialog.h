// The dialog "Vertical range": the strip between the lines x = x1 and x = x2.
#pragma once

#include <QPointer>

#include "objects2d/dialogs/two_point_dialog.h"

namespace kv {

class TForm160 : public RangeDialog {
 public:
  explicit TForm160(QWidget* parent = nullptr);
};

extern QPointer<TForm160> Form160;

}  // namespace kv
