#include "objects2d/transformations/transformation_modules.h"

#include "objects2d/transformations/line_reflection_dialog.h"
#include "objects2d/transformations/point_reflection_dialog.h"
#include "objects2d/transformations/rotation_dialog.h"
#include "objects2d/transformations/shearing_x_dialog.h"
#include "objects2d/transformations/shearing_y_dialog.h"
#include "objects2d/transformations/similarity_dialog.h"
#include "objects2d/transformations/stretching_dialog.h"
#include "objects2d/transformations/translation_dialog.h"

namespace kv {

void InstallTransformationWindows() {
  RegisterTranslationWindow();
  RegisterRotationWindow();
  RegisterPointReflectionWindow();
  RegisterLineReflectionWindow();
  RegisterStretchingWindow();
  RegisterSimilarityWindow();
  RegisterShearingXWindow();
  RegisterShearingYWindow();
}

}  // namespace kv
