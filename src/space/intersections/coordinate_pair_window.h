// The window "Intersection angle / intersection line of two planes in Coordinate-Form": two planes,
// each by its equation a·x + b·y + c·z = d.
#pragma once

#include <QPointer>

#include "space/intersections/two_plane_window.h"

namespace kv {

class TForm59 : public TwoPlaneWindow {
  Q_OBJECT

 public:
  explicit TForm59(QWidget* parent = nullptr);
};

extern QPointer<TForm59> Form59;

// The plane a·x + b·y + c·z = d as the display cube clips it: the normal n′ and point p′ of the
// coordinate form (a ≠ 0: (1, b/a, c/a) through (d/a, 0, 0); else c ≠ 0: (0, b/c, 1) through
// (0, 0, d/c); else (0, −1, 0) through (0, d/b, 0)), each component a 64-bit number. Nothing for
// a = b = c = 0.
std::optional<std::array<Vector3, 2>> CoordinatePlaneForClipping(const std::array<Extended, 4>& abcd);

// The row of the window.
TwoPlaneRow CoordinateFormTwoPlaneRow();
// Its rows of the plane details (P1 from Ed_1 … Ed_4, P2 from Ed_5 … Ed_8), its window variable.
void RegisterCoordinateFormTwoPlaneWindow();

}  // namespace kv
