// The window "Operations with straight lines in P-D-Form": one straight line r1 + λ·a.
#pragma once

#include <QPointer>

#include "space/line_window.h"

namespace kv {

class TForm44 : public LineWindow {
  Q_OBJECT

 public:
  explicit TForm44(QWidget* parent = nullptr) : LineWindow(LineWindowForm::PointDirection, parent) {}
};

extern QPointer<TForm44> Form44;

}  // namespace kv
