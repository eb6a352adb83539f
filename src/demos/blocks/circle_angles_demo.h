// Demonstration 34, "Angles in a circle": four points on a circle, set by scroll bars, with the
// inscribed angles over the chord AD, the central angle, the chord-tangent angle at A and the base angle.
#pragma once

#include "graph2d/demonstration_table.h"

namespace kv {

inline constexpr int kCircleAnglesHelpContext = 30022;

// The angles of the figure in degrees; a computation that fails keeps the value it had.
struct CircleAngleValues {
  double abd = 0, acd = 0, amd = 0;
  double tangent() const { return 180 - acd; }
  double base() const { return (180 - amd) / 2; }
};
const CircleAngleValues& CircleAngles();
// The points at the polar angles a, b, c, d (degrees) on the circle of radius r about the origin.
void ComputeCircleAngles(double a, double b, double c, double d, double r);

void DrawCircleAnglesDemonstration();
void InstallCircleAnglesDemonstration();

}  // namespace kv
