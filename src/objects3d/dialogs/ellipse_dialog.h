// The ellipse dialog "Ellipse" of the editor of objects in space: the shared frame with the ellipse's row.
#pragma once

#include "objects3d/dialogs/object_dialog3d.h"

namespace kv {

class TForm190 : public ObjectDialog3D {
 public:
  explicit TForm190(QWidget* parent = nullptr);
};

}  // namespace kv
