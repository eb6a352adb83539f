// The dialog "Circular arc": a circle part from its centre, radius, opening angle and self-rotation angle.
#pragma once

#include <QPointer>

#include "objects2d/dialogs/circle_part_dialog.h"

namespace kv {

class TForm165 : public CirclePartDialog {
 public:
  explicit TForm165(QWidget* parent = nullptr);
};

extern QPointer<TForm165> Form165;

}  // namespace kv
