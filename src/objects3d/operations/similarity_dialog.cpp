#include "objects3d/operations/similarity_dialog.h"

#include "core/window_keys.h"
#include "objects3d/operations/rotation_dialog.h"

namespace kv {

QPointer<TransformationDialog3D> Form216;

const TransformationRow3D& SimilarityRow3D() {
  static const TransformationRow3D row = {
      kObjects3dSimilarityDialog.windowClass,
      "Similarity transformation",
      "Similarity transformation around origin",
      AngleEdits3D({{"Ed_D", "Stretching factor:", "#9999,999;1; ", false, true}}),
      12003,
      249,
      false,
      "",
      [](const std::vector<double>& v) -> std::optional<MapStep3D> {
        if (!TurningAngles3D(v[0], v[1], v[2]) || v[3] == 0) return std::nullopt;
        return SimilarityStep3D(v[0], v[1], v[2], v[3]);
      },
      // The angles first: a pure dilation belongs to the stretching.
      [](const std::vector<double>& v) -> const char* {
        if (!TurningAngles3D(v[0], v[1], v[2])) return "rotation angle";
        if (v[3] == 0) return "real stretching factor";
        return nullptr;
      },
  };
  return row;
}

void InstallSimilarityDialog3D() { RegisterTransformationDialog3D(SimilarityRow3D(), Form216); }

}  // namespace kv
