// The window "Intersection angle / intersection line of two planes in N-Form": two planes, each by
// its normal vector and a point.
#pragma once

#include <QPointer>

#include "space/intersections/two_plane_window.h"

namespace kv {

class TForm58 : public TwoPlaneWindow {
  Q_OBJECT

 public:
  explicit TForm58(QWidget* parent = nullptr);
};

extern QPointer<TForm58> Form58;

// The row of the window.
TwoPlaneRow NormalFormTwoPlaneRow();
// Its rows of the plane details (P1 from Ed_1 … Ed_6, P2 from Ed_7 … Ed_12), its window variable.
void RegisterNormalFormTwoPlaneWindow();

}  // namespace kv
