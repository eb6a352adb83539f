// The dialog "Vertical straight line": the line x = c.
#pragma once

#include <QPointer>

#include "objects2d/dialogs/two_point_dialog.h"

namespace kv {

class TForm137 : public AxisLineDialog {
 public:
  explicit TForm137(QWidget* parent = nullptr);
};

extern QPointer<TForm137> Form137;

}  // namespace kv
