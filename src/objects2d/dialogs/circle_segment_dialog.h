// The dialog "Circle segment": a circle segment from its centre, radius, segment angle or height and self-rotation
// angle.
#pragma once

#include <QPointer>

#include "objects2d/dialogs/circle_part_dialog.h"

namespace kv {

class TForm155 : public CirclePartDialog {
 public:
  explicit TForm155(QWidget* parent = nullptr);
};

extern QPointer<TForm155> Form155;

}  // namespace kv
