// The window "Vector projection": the projection b_a of the vector b onto the vector a.
#pragma once

#include <QPointer>

#include "algebra/vectors/vector_calculator_window.h"

namespace kv {

class TForm43 : public VectorCalculatorWindow {
  Q_OBJECT

 public:
  explicit TForm43(QWidget* parent = nullptr);

  void Btn_ProjektionClick() { Calculate(); }
};

extern QPointer<TForm43> Form43;

}  // namespace kv
