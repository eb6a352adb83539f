// The window "Triple product": the two triple vector products (a × b) × c and (a × c) × b.
#pragma once

#include <QPointer>

#include "algebra/vectors/vector_calculator_window.h"

namespace kv {

class TForm83 : public VectorCalculatorWindow {
  Q_OBJECT

 public:
  explicit TForm83(QWidget* parent = nullptr);

  void Btn_TripelClick() { Calculate(); }
};

extern QPointer<TForm83> Form83;

}  // namespace kv
