// The window "Operations with planes in P-D-Form: one plane r1 + λ·a + μ·b."
#pragma once

#include <QPointer>

#include "space/plane_window.h"

namespace kv {

class TForm47 : public PlaneWindow {
  Q_OBJECT

 public:
  explicit TForm47(QWidget* parent = nullptr) : PlaneWindow(PlaneForm::PointDirection, parent) {}
};

extern QPointer<TForm47> Form47;

}  // namespace kv
