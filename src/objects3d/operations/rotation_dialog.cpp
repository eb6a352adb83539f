#include "objects3d/operations/rotation_dialog.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/window_keys.h"

namespace kv {

QPointer<TransformationDialog3D> Form213;

// One angle that turns lets the others through as they stand, a full turn and more included.
bool TurningAngles3D(double alpha, double beta, double gamma) {
  const double angles[] = {alpha, beta, gamma};
  return std::any_of(std::begin(angles), std::end(angles), [](double a) { return a != 0 && std::fabs(a) <= 360; });
}

const TransformationRow3D& RotationRow3D() {
  static const TransformationRow3D row = {
      kObjects3dRotationDialog.windowClass,
      "Rotation",
      "Rotation around origin",
      AngleEdits3D(),
      12002,
      208,
      false,
      "absolute rotation angle",
      [](const std::vector<double>& v) -> std::optional<MapStep3D> {
        if (!TurningAngles3D(v[0], v[1], v[2])) return std::nullopt;
        return RotationStep3D(v[0], v[1], v[2]);
      },
  };
  return row;
}

void InstallRotationDialog3D() { RegisterTransformationDialog3D(RotationRow3D(), Form213); }

}  // namespace kv
