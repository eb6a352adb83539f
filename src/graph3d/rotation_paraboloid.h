// Scene 114, the principle of the volume integral: a dome-shaped solid of rotation drawn as a stack of
// cylinders from the viewer's bars "Height:", "Width:" and "Cylinders:", with the sum of the cylinder
// volumes beside the volume of the solid.
#pragma once

#include "graph3d/graph3d_state.h"

namespace kv {

// Rows of 48 records from the cylinder count bar (2 to 101).
int ParaboloidRings();
// Fills ParaboloidSegs and the cylinder values for the captions.
void BuildRotationParaboloid(PaintBox& Box);
// The scene row, the fill row and the caption block of scene 114.
void InstallRotationParaboloid();

}  // namespace kv
