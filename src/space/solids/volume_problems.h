// The textbook volume problems of "Calculations with volumes": from two known quantities of a regular
// prism, cylinder, regular pyramid or vertical cone (one of a sphere) all of them.
#pragma once

#include <array>
#include <optional>

namespace kv {

enum class VolumeSolid : int { RegularPrism = 0, Cylinder, RegularPyramid, VerticalCone, Sphere };

// Rows of the quantities, in the order of the window's input fields.
//   prism:    a, h, r, R, V, G, O      cylinder: r, h, p, V, M, G, O
//   pyramid:  a, s, h1, h2, V, O, A    cone:     r, h, s, V, M, O, A
//   sphere:   r, p, A, V
inline constexpr int kVolumeRows = 7;
using VolumeInputs = std::array<std::optional<double>, kVolumeRows>;

struct VolumeProblemResult {
  // 0, or the catalogue message that refuses the data: 95 (not two values), 221 (a sphere with other
  // than one value) or 220 (the values fix no solid, or no solid has them).
  int refusal = 0;
  std::array<double, kVolumeRows> values{};
  int rows = 0;  // 7, or 4 for the sphere
  // The two base lengths of a second solid that has the given values too, where the values fit two: the
  // cylinder's r and h from V and O, the cone's r and h from V and O, the pyramid's a and h1 from h2 and V.
  std::optional<std::array<double, 2>> second;
};

inline constexpr int VolumeRowCount(VolumeSolid solid) { return solid == VolumeSolid::Sphere ? 4 : 7; }

// `vertices` is the prism's count of vertices of its base (3 to 100); the other solids ignore it.
VolumeProblemResult SolveVolumeProblem(VolumeSolid solid, int vertices, const VolumeInputs& given);

}  // namespace kv
