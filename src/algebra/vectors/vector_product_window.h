// The window "Vector product": the vector product a × b, the area of the parallelogram it spans and the angle between a and b.
#pragma once

#include <QPointer>

#include "algebra/vectors/vector_calculator_window.h"

namespace kv {

class TForm38 : public VectorCalculatorWindow {
  Q_OBJECT

 public:
  explicit TForm38(QWidget* parent = nullptr);

  void Btn_VektorproduktClick() { Calculate(); }
};

extern QPointer<TForm38> Form38;

}  // namespace kv
