// The dialog "Circle section": a circle part from its centre, radius, opening angle and self-rotation angle.
#pragma once

#include <QPointer>

#include "objects2d/dialogs/circle_part_dialog.h"

namespace kv {

class TForm150 : public CirclePartDialog {
 public:
  explicit TForm150(QWidget* parent = nullptr);
};

extern QPointer<TForm150> Form150;

}  // namespace kv
