// The triangle dialog "Triangle" of the editor of objects in space: the shared frame with the triangle's row.
#pragma once

#include "objects3d/dialogs/object_dialog3d.h"

namespace kv {

class TForm194 : public ObjectDialog3D {
 public:
  explicit TForm194(QWidget* parent = nullptr);
};

}  // namespace kv
