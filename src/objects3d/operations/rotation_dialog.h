// "Rotation": turns the chosen objects, or copies of them, about the origin by three angles.
#pragma once

#include <QPointer>

#include "objects3d/operations/transformation_dialog3d.h"

namespace kv {

const TransformationRow3D& RotationRow3D();
// The angle check of the rotation: one angle different from 0 and at most 360 in size.
bool TurningAngles3D(double alpha, double beta, double gamma);
extern QPointer<TransformationDialog3D> Form213;
void InstallRotationDialog3D();

}  // namespace kv
