// The window "Operations with planes in N-Form: one plane n · (r − r1) = 0."
#pragma once

#include <QPointer>

#include "space/plane_window.h"

namespace kv {

class TForm56 : public PlaneWindow {
  Q_OBJECT

 public:
  explicit TForm56(QWidget* parent = nullptr) : PlaneWindow(PlaneForm::Normal, parent) {}
};

extern QPointer<TForm56> Form56;

}  // namespace kv
