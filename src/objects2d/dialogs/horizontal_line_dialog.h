// The dialog "Horizontal straight line": the line y = c.
#pragma once

#include <QPointer>

#include "objects2d/dialogs/two_point_dialog.h"

namespace kv {

class TForm136 : public AxisLineDialog {
 public:
  explicit TForm136(QWidget* parent = nullptr);
};

extern QPointer<TForm136> Form136;

}  // namespace kv
