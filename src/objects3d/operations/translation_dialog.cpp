#include "objects3d/operations/translation_dialog.h"
#include "core/window_keys.h"

namespace kv {

QPointer<TransformationDialog3D> Form212;

const TransformationRow3D& TranslationRow3D() {
  static const TransformationRow3D row = {
      kObjects3dTranslationDialog.windowClass,
      "Translation",
      "Translation",
      {{"Ed_A", "x =", "#99999,999;1; ", true}, {"Ed_B", "y =", "#99999,999;1; ", true}, {"Ed_C", "z =", "#99999,999;1; ", true}},
      12001,
      198,
      false,
      "translation",
      [](const std::vector<double>& v) -> std::optional<MapStep3D> {
        if (v[0] == 0 && v[1] == 0 && v[2] == 0) return std::nullopt;
        return TranslationStep3D({v[0], v[1], v[2]});
      },
  };
  return row;
}

void InstallTranslationDialog3D() { RegisterTransformationDialog3D(TranslationRow3D(), Form212); }

}  // namespace kv
