#include "objects3d/operations/stretching_dialog.h"
#include "core/window_keys.h"

namespace kv {

QPointer<TransformationDialog3D> Form215;

const TransformationRow3D& StretchingRow3D() {
  static const TransformationRow3D row = {
      kObjects3dStretchingDialog.windowClass,
      "Stretching",
      "Stretching",
      // The factor has no sign place: lengths never turn negative.
      PointEdits3D("Stretching point P:", {{"Ed_D", "Stretching factor:", "999,999;1; ", false, true}}),
      12005,
      241,
      false,
      "stretching factor",
      [](const std::vector<double>& v) -> std::optional<MapStep3D> {
        if (v[3] == 0) return std::nullopt;
        return StretchingStep3D({v[0], v[1], v[2]}, v[3]);
      },
  };
  return row;
}

void InstallStretchingDialog3D() { RegisterTransformationDialog3D(StretchingRow3D(), Form215); }

}  // namespace kv
