// The window "Operations with planes in Coordinate-Form: one plane a·x + b·y + c·z = d."
#pragma once

#include <QPointer>

#include "space/plane_window.h"

namespace kv {

class TForm64 : public PlaneWindow {
  Q_OBJECT

 public:
  explicit TForm64(QWidget* parent = nullptr) : PlaneWindow(PlaneForm::Coordinate, parent) {}
};

extern QPointer<TForm64> Form64;

}  // namespace kv
