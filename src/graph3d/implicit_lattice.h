// Scene 111, the region f(x, y) >= 0 of an implicit function over the square -R <= x, y <= R: every
// grid edge whose two end nodes lie in the region, in the horizontal base plane of the scene, as a
// lattice of both grid directions or as a hatching of one; and the scene's row in the viewer's table.
#pragma once

#include <QString>

#include "graph3d/graph3d_state.h"

namespace kv {

// The scene code of the implicit function's lattice.
inline constexpr int kImplicitFunctionScene = 111;

// Grid steps per side (41, 61, 81, 101) and the lengths of the two target arrays of a resolution 1 to 4.
struct ImplicitLatticeSize {
  int Steps;
  int OneSidedLength;
  int BothLength;
};
ImplicitLatticeSize ImplicitLatticeSizeOf(int Resolution);

// Whether the last build found no node of its grid in the region (defined and f >= 0): the picture
// then says so, as an empty cube alone would not.
extern bool ImplicitRegionEmpty;
inline const char* const kImplicitNowhereText = "f(x, y) >= 0 nowhere in the range";

// The array of the current ImplicitResolution and ImplicitOneSided.
SegmentArray& ImplicitLatticeArray();

// Builds the lattice of ImplicitFunctionTerm over ImplicitRange (a negative range by its absolute
// value) into the array of the current resolution and mode; the records after the last edge are zero
// records. Sets CubeHalfSize, CubeScale, PointScale and RadianMode.
void BuildImplicitSurface(PaintBox& Box);

// The same lattice the plain way, one term per row and one evaluation per node, for the benchmark.
void BuildImplicitSurfaceNaive(PaintBox& Box);

// The scene row of scene 111 and its legend line; called once at start-up.
void InstallImplicitFunctionScene();

}  // namespace kv
