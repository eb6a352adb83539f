// The property the object and block fuzz targets in space share: every number of every object in the
// stores is finite, as every field of the object dialogs holds it, and every point the dialogs place
// from their coordinate fields (the fields named X, Y, Z and X1 to Z3) lies within -99999.999 to
// 999999.999, as those fields hold it.
#pragma once

#include <cmath>
#include <cstring>
#include <string_view>

#include "objects3d/model/object_store3d.h"
#include "objects3d/model/record_layouts3d.h"

namespace kv::fuzz {

inline bool SceneNumbersFinite(const Stores3D& stores) {
  const auto point = [](std::string_view name) {
    if (name.size() == 1) return name == "X" || name == "Y" || name == "Z";
    return name.size() == 2 && (name[0] == 'X' || name[0] == 'Y' || name[0] == 'Z') && name[1] >= '1' && name[1] <= '3';
  };
  for (const Store3D& s : stores)
    for (qint32 i = 0; i <= s.last; ++i)
      for (const FieldInfo3D& field : Layout3D(s.type).fields) {
        if (field.type != FieldType3D::Float64) continue;
        for (quint32 k = 0; k < field.count; ++k) {
          double value;
          std::memcpy(&value, s.At(i) + field.offset + 8 * k, 8);
          if (!std::isfinite(value)) return false;
          if (point(field.name) && !(value >= -99999.999 && value <= 999999.999)) return false;
        }
      }
  return true;
}

}  // namespace kv::fuzz
