// The window "Point diagram": one point series per table row.
#pragma once

#include <QPointer>

#include "tools/diagrams/chart_window.h"

namespace kv {

class TForm206 : public ChartWindow {
  Q_OBJECT

 public:
  explicit TForm206(QWidget* parent = nullptr);

  void RadioGroup2Click();
  RadioGroupBox* RadioGroup2 = nullptr;  // "Point style"
};

extern QPointer<TForm206> Form206;

}  // namespace kv
