// The line dialog "Line" of the editor of objects in space: the shared frame with the line's row.
#pragma once

#include "objects3d/dialogs/object_dialog3d.h"

namespace kv {

class TForm189 : public ObjectDialog3D {
 public:
  explicit TForm189(QWidget* parent = nullptr);
};

}  // namespace kv
