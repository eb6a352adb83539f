// A plane in space in one of the four forms of the plane windows: whether the typed values define a
// plane, its normal n and point r1 (n.(x - r1) = 0), its coordinate form n.x = d, the half-size of the
// display cube that shows it and the three points of its vector picture.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include <gmpxx.h>

#include "space/vector_algebra.h"

namespace kv {

enum class PlaneForm { Normal, Coordinate, PointDirection, ThreePoint };

struct PlaneOfForm {
  Vector3 n{}, r1{};
  Extended d = 0;
  // The normal handed to the cube clipping: n, for three points tilted about P1 when its components
  // sum to exactly 0.
  Vector3 clipNormal{};
  // The normal as the window's picture draws it: n, for the coordinate form (a, b, c) as typed.
  Vector3 shownNormal{};
  double cubeHalfSize = 0;
  // P1, P2, P3 of the vector picture: r, r + a, r + b, or the typed points.
  std::array<Vector3, 3> points{};
  // a, b, c, d of a·x + b·y + c·z = d exactly, when every value the plane was given by is a whole number
  // of thousandths (numbers as typed): lines and points are then tested against the typed plane itself.
  std::optional<std::array<mpq_class, 4>> exact;
};

// The values in the field order of each window: normal form r1 (Ed_1..Ed_3), n (Ed_4..Ed_6);
// coordinate form a, b, c, d; point-direction form r1, a, b; three-point form P1, P2, P3. Gives nothing
// when they define no plane.
std::optional<PlaneOfForm> PlaneOfValues(PlaneForm form, const std::array<Extended, 9>& v);

// The form of the plane window class (TForm56, TForm64, TForm47, TForm48), or nothing.
std::optional<PlaneForm> PlaneFormOfWindow(const QString& windowClass);

// The plane of the open plane window, read from its fields; nothing when no plane window is open or
// its fields define no plane.
std::optional<PlaneOfForm> PlaneOfWindow();

}  // namespace kv
