// The window "Operations with planes in 3-P-Form: one plane through three points."
#pragma once

#include <QPointer>

#include "space/plane_window.h"

namespace kv {

class TForm48 : public PlaneWindow {
  Q_OBJECT

 public:
  explicit TForm48(QWidget* parent = nullptr) : PlaneWindow(PlaneForm::ThreePoint, parent) {}
};

extern QPointer<TForm48> Form48;

}  // namespace kv
