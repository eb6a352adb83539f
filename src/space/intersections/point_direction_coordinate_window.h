// The window "Intersection angle / intersection line of plane in P-D-Form and plane in Coordinate-Form":
// plane P1 by a point and two directions, plane P2 by its equation a·x + b·y + c·z = d.
#pragma once

#include <QPointer>

#include "space/intersections/two_plane_window.h"

namespace kv {

class TForm63 : public TwoPlaneWindow {
  Q_OBJECT

 public:
  explicit TForm63(QWidget* parent = nullptr);
};

extern QPointer<TForm63> Form63;

// The row of the window.
TwoPlaneRow PointDirectionCoordinateTwoPlaneRow();
// Its rows of the plane details (P1 from Ed_1 … Ed_9, P2 from Ed_10 … Ed_13), its window variable.
void RegisterPointDirectionCoordinateTwoPlaneWindow();

}  // namespace kv
