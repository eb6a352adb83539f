#include "objects3d/operations/point_reflection_dialog.h"
#include "core/window_keys.h"

namespace kv {

QPointer<TransformationDialog3D> Form214;

const TransformationRow3D& PointReflectionRow3D() {
  static const TransformationRow3D row = {
      kObjects3dPointReflectionDialog.windowClass,
      "Point reflection",
      "Point reflection",
      PointEdits3D("Reflection point P"),
      12004,
      198,
      true,
      "",
      // Every point, the origin included, is a centre of reflection.
      [](const std::vector<double>& v) -> std::optional<MapStep3D> { return PointReflectionStep3D({v[0], v[1], v[2]}); },
  };
  return row;
}

void InstallPointReflectionDialog3D() { RegisterTransformationDialog3D(PointReflectionRow3D(), Form214); }

}  // namespace kv
