// The window "Scalar product": the scalar product of λ1·a and λ2·b, the lengths of the two and the angle between them.
#pragma once

#include <QPointer>

#include "algebra/vectors/vector_calculator_window.h"

namespace kv {

class TForm18 : public VectorCalculatorWindow {
  Q_OBJECT

 public:
  explicit TForm18(QWidget* parent = nullptr);

  void Btn_BerechnenClick() { Calculate(); }
};

extern QPointer<TForm18> Form18;

}  // namespace kv
