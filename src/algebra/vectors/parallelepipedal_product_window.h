// The window "Parallelepipedal product": the parallelepipedal product a · (b × c) and the volume of the parallelepiped the three vectors span.
#pragma once

#include <QPointer>

#include "algebra/vectors/vector_calculator_window.h"

namespace kv {

class TForm19 : public VectorCalculatorWindow {
  Q_OBJECT

 public:
  explicit TForm19(QWidget* parent = nullptr);

  void Btn_SpatClick() { Calculate(); }
};

extern QPointer<TForm19> Form19;

}  // namespace kv
