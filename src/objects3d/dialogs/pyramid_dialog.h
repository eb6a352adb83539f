// The pyramid dialog "Pyramid" of the editor of objects in space: the shared frame with the pyramid's row.
#pragma once

#include "objects3d/dialogs/object_dialog3d.h"

namespace kv {

class TForm199 : public ObjectDialog3D {
 public:
  explicit TForm199(QWidget* parent = nullptr);
};

}  // namespace kv
