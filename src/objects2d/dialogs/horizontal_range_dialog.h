// The dialog "Horizontal range": the strip between the lines y = y1 and y = y2.
#pragma once

#include <QPointer>

#include "objects2d/dialogs/two_point_dialog.h"

namespace kv {

class TForm140 : public RangeDialog {
 public:
  explicit TForm140(QWidget* parent = nullptr);
};

extern QPointer<TForm140> Form140;

}  // namespace kv
