// "Similarity transformation": turns the chosen objects, or copies of them, about the origin and
// stretches them from it by a factor, in one step.
#pragma once

#include <QPointer>

#include "objects3d/operations/transformation_dialog3d.h"

namespace kv {

const TransformationRow3D& SimilarityRow3D();
extern QPointer<TransformationDialog3D> Form216;
void InstallSimilarityDialog3D();

}  // namespace kv
