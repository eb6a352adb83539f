// The sphere dialog "Sphere" of the editor of objects in space: the shared frame with the sphere's row.
#pragma once

#include "objects3d/dialogs/object_dialog3d.h"

namespace kv {

class TForm192 : public ObjectDialog3D {
 public:
  explicit TForm192(QWidget* parent = nullptr);
};

}  // namespace kv
