// The parallelepiped dialog "Parallelepiped" of the editor of objects in space: the shared frame with the parallelepiped's row.
#pragma once

#include "objects3d/dialogs/object_dialog3d.h"

namespace kv {

class TForm198 : public ObjectDialog3D {
 public:
  explicit TForm198(QWidget* parent = nullptr);
};

}  // namespace kv
