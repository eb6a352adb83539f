// The cone dialog "Cone" of the editor of objects in space: the shared frame with the cone's row.
#pragma once

#include "objects3d/dialogs/object_dialog3d.h"

namespace kv {

class TForm197 : public ObjectDialog3D {
 public:
  explicit TForm197(QWidget* parent = nullptr);
};

}  // namespace kv
