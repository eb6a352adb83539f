// The window "Intersection angle / intersection line of two planes in P-D-Form": two planes, each by
// a point and two directions.
#pragma once

#include <QPointer>

#include "space/intersections/two_plane_window.h"

namespace kv {

class TForm60 : public TwoPlaneWindow {
  Q_OBJECT

 public:
  explicit TForm60(QWidget* parent = nullptr);
};

extern QPointer<TForm60> Form60;

// The row of the window.
TwoPlaneRow PointDirectionTwoPlaneRow();
// Its rows of the plane details (P1 from Ed_1 … Ed_9, P2 from Ed_10 … Ed_18), its window variable.
void RegisterPointDirectionTwoPlaneWindow();

}  // namespace kv
