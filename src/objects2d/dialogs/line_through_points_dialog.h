// The dialog "Line through points": the line through two points, which the drawing marks as points.
#pragma once

#include <QPointer>

#include "objects2d/dialogs/two_point_dialog.h"

namespace kv {

class TForm138 : public TwoPointDialog {
 public:
  explicit TForm138(QWidget* parent = nullptr);
};

extern QPointer<TForm138> Form138;

}  // namespace kv
