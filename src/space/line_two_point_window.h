// The window "Operations with straight lines in 2-P-Form": one straight line through P1 and P2.
#pragma once

#include <QPointer>

#include "space/line_window.h"

namespace kv {

class TForm46 : public LineWindow {
  Q_OBJECT

 public:
  explicit TForm46(QWidget* parent = nullptr) : LineWindow(LineWindowForm::TwoPoint, parent) {}
};

extern QPointer<TForm46> Form46;

}  // namespace kv
