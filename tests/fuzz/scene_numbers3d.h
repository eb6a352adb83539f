// The property the object and block fuzz targets in space share: every number of every object in the
// stores is finite, as every field of the object dialogs holds it.
#pragma once

#include <cmath>
#include <cstring>

#include "objects3d/model/object_store3d.h"
#include "objects3d/model/record_layouts3d.h"

namespace kv::fuzz {

inline bool SceneNumbersFinite(const Stores3D& stores) {
  for (const Store3D& s : stores)
    for (qint32 i = 0; i <= s.last; ++i)
      for (const FieldInfo3D& field : Layout3D(s.type).fields) {
        if (field.type != FieldType3D::Float64) continue;
        for (quint32 k = 0; k < field.count; ++k) {
          double value;
          std::memcpy(&value, s.At(i) + field.offset + 8 * k, 8);
          if (!std::isfinite(value)) return false;
        }
      }
  return true;
}

}  // namespace kv::fuzz
