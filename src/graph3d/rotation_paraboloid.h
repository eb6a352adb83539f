// Scene 114, the principle of the volume integral: a rotation paraboloid drawn as a stack of inscribed
// cylinders from the viewer's bars "Height:", "Width:" and "Cylinders:", with the sum of the cylinder
// volumes beside the volume of the solid.
#pragma once

#include "graph3d/graph3d_state.h"
#include "platform/ini_file.h"

namespace kv {

// What the main window's "3D - Rotation paraboloid" hands over before the viewer opens: scene 114,
// filled, a range of 1 and the scale 2.
void HandOverRotationParaboloid();
// The scene's display settings from the Graph.ini section "IntPrinzip"; a key that is missing or no
// integer stops the reading and gives the whole fallback set. `HighColourScreen` picks its background.
void ReadRotationParaboloidSettings(const IniFile* Ini, bool HighColourScreen);
// The bars' positions when the viewer opens the scene: "Height:" 0, "Width:" 150, "Cylinders:" 6.
inline constexpr int kParaboloidBarStart[3] = {0, 150, 6};

// Rows of 48 records from the cylinder count bar (2 to 101).
int ParaboloidRings();
// Fills ParaboloidSegs and the cylinder values for the captions.
void BuildRotationParaboloid(PaintBox& Box);
// The scene row, the fill row and the caption block of scene 114.
void InstallRotationParaboloid();

}  // namespace kv
