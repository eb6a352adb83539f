// The rectangle dialog "Rectangle" of the editor of objects in space: the shared frame with the rectangle's row.
#pragma once

#include "objects3d/dialogs/object_dialog3d.h"

namespace kv {

class TForm187 : public ObjectDialog3D {
 public:
  explicit TForm187(QWidget* parent = nullptr);
};

}  // namespace kv
