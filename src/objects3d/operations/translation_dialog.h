// "Translation": moves the chosen objects, or copies of them, by a vector.
#pragma once

#include <QPointer>

#include "objects3d/operations/transformation_dialog3d.h"

namespace kv {

const TransformationRow3D& TranslationRow3D();
extern QPointer<TransformationDialog3D> Form212;
void InstallTranslationDialog3D();

}  // namespace kv
