// Volume, surface areas and the further measures of the ten curve-faced solids of "Curve faced
// solids", from the one to four lengths the user types.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "core/types.h"

namespace kv {

// The solids, in the order of the window's list.
enum class CurvedSolid : int {
  Sphere = 0,
  SphericalSegment,
  SphericalSector,
  SphereSlice,
  Cylinder,
  HollowCylinder,
  Cone,
  Frustum,
  Torus,
  EllipticalCylinder,
};
inline constexpr int kCurvedSolidCount = 10;

// The nine result labels, in the window's order of rows.
enum SolidResult : int {
  kVolume = 0,     // Lbl_Vol_Result
  kSurface,        // Lbl_Ober_Result
  kLateral,        // Lbl_Mantel_Result
  kCircleOrSide,   // Lbl_Kreis_Seite_Result: segment radius or slant height
  kInclination,    // Lbl_Neigung_Result, degrees
  kRight1,         // Lbl_Rechts1 … Lbl_Rechts4
  kRight2,
  kRight3,
  kRight4,
  kSolidResultCount
};

struct SolidMeasureResult {
  // 0 when computed; otherwise the catalogue message: 104 when the lengths describe no such solid,
  // 220 when a root of a negative number or a quotient by zero would be needed.
  int refusal = 0;
  // For a refusal 104, what is wrong with the lengths; empty where the catalogue's words are shown.
  QString reason;
  std::array<std::optional<Extended>, kSolidResultCount> values;
};

// The number of inputs a solid reads (Ed_1 … Ed_n).
int SolidInputCount(CurvedSolid solid);

// The measures of `solid` from the inputs Ed_1 … Ed_4 (entries past the solid's count are not read).
SolidMeasureResult SolidMeasures(CurvedSolid solid, const std::array<double, 4>& inputs);

// The text of a measure (also of a volume problem's values): ResultNumberOrSignificantText, except that a
// value of 1E15 and more, of which the measures keep 15 significant digits, reads those digits with an exponent (4.18879020478639E15,
// not 4188790204786390, whose last 0 stands for the digit 1 that is not kept).
QString SolidMeasureText(Extended value);

}  // namespace kv
