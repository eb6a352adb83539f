// The window "Horizontal bar diagram": one horizontal bar series per table row.
#pragma once

#include <QPointer>

#include "tools/diagrams/chart_window.h"

class QSpinBox;
namespace kv {

class TForm209 : public ChartWindow {
  Q_OBJECT

 public:
  explicit TForm209(QWidget* parent = nullptr);

  void RadioGroup2Click();
  void RadioGroup3Click();
  void SpinEdit1Change();
  RadioGroupBox* RadioGroup2 = nullptr;  // "Kind"
  RadioGroupBox* RadioGroup3 = nullptr;  // "Style"
  QSpinBox* SpinEdit1 = nullptr;         // "Bar width:"
};

extern QPointer<TForm209> Form209;

}  // namespace kv
