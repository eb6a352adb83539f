// "Stretching": a central dilation of the chosen objects, or copies of them, from a point by a factor.
#pragma once

#include <QPointer>

#include "objects3d/operations/transformation_dialog3d.h"

namespace kv {

const TransformationRow3D& StretchingRow3D();
extern QPointer<TransformationDialog3D> Form215;
void InstallStretchingDialog3D();

}  // namespace kv
