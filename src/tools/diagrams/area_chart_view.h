// The window "Area diagram": one area series per table row.
#pragma once

#include <QPointer>

#include "tools/diagrams/chart_window.h"

namespace kv {

class TForm207 : public ChartWindow {
  Q_OBJECT

 public:
  explicit TForm207(QWidget* parent = nullptr);

  void RadioGroup2Click();
  RadioGroupBox* RadioGroup2 = nullptr;  // "Style"
};

extern QPointer<TForm207> Form207;

}  // namespace kv
