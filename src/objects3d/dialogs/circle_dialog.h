// The circle dialog "Circle" of the editor of objects in space: the shared frame with the circle's row.
#pragma once

#include "objects3d/dialogs/object_dialog3d.h"

namespace kv {

class TForm196 : public ObjectDialog3D {
 public:
  explicit TForm196(QWidget* parent = nullptr);
};

}  // namespace kv
