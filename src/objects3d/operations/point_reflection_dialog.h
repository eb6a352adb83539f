// "Point reflection": reflects the chosen objects, or copies of them, at a point of space.
#pragma once

#include <QPointer>

#include "objects3d/operations/transformation_dialog3d.h"

namespace kv {

const TransformationRow3D& PointReflectionRow3D();
extern QPointer<TransformationDialog3D> Form214;
void InstallPointReflectionDialog3D();

}  // namespace kv
