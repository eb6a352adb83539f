// The window "Intersection angle / intersection line of plane in N-Form and plane in Coordinate-Form":
// plane P1 by its normal vector and a point, plane P2 by its equation a·x + b·y + c·z = d.
#pragma once

#include <QPointer>

#include "space/intersections/two_plane_window.h"

namespace kv {

class TForm62 : public TwoPlaneWindow {
  Q_OBJECT

 public:
  explicit TForm62(QWidget* parent = nullptr);
};

extern QPointer<TForm62> Form62;

// The row of the window.
TwoPlaneRow NormalCoordinateTwoPlaneRow();
// Its rows of the plane details (P1 from Ed_1 … Ed_6, P2 from Ed_7 … Ed_10), its window variable.
void RegisterNormalCoordinateTwoPlaneWindow();

}  // namespace kv
