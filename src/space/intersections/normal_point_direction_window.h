// The window "Intersection angle / intersection line of plane in N-Form and plane in P-D-Form": plane P1
// by its normal vector and a point, plane P2 by a point and two directions.
#pragma once

#include <QPointer>

#include "space/intersections/two_plane_window.h"

namespace kv {

class TForm61 : public TwoPlaneWindow {
  Q_OBJECT

 public:
  explicit TForm61(QWidget* parent = nullptr);
};

extern QPointer<TForm61> Form61;

// The row of the window.
TwoPlaneRow NormalPointDirectionTwoPlaneRow();
// Its rows of the plane details (P1 from Ed_1 … Ed_6, P2 from Ed_7 … Ed_15), its window variable.
void RegisterNormalPointDirectionTwoPlaneWindow();

}  // namespace kv
