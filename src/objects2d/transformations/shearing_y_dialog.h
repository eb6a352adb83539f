// The window "Shearing y-axis": every point (x, y) of the chosen objects goes to (x, y + k·x).
#pragma once

#include <QPointer>

#include "objects2d/transformations/shearing_x_dialog.h"

namespace kv {

class TForm174 : public ShearingWindow {
  Q_OBJECT

 public:
  explicit TForm174(QWidget* parent = nullptr);
};

extern QPointer<TForm174> Form174;

// Registers the window as the y shear's.
void RegisterShearingYWindow();

}  // namespace kv
