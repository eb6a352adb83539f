// The point dialog "Point" of the editor of objects in space.
#pragma once

#include <array>
#include <vector>

#include "objects3d/dialogs/object_dialog3d.h"

namespace kv {

// Point: colour only; OK writes an empty text and font.
class TForm193 : public ObjectDialog3D {
 public:
  explicit TForm193(QWidget* parent = nullptr);

 protected:
  void StoreExtra(quint8* record, bool created) override;
};

}  // namespace kv
