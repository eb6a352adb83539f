// The window "Pie diagram": the first table row as the slices of a pie.
#pragma once

#include <QPointer>

#include "tools/diagrams/chart_window.h"

namespace kv {

class TForm204 : public ChartWindow {
  Q_OBJECT

 public:
  explicit TForm204(QWidget* parent = nullptr);

  void Button3Click();    // "&Rotate"
  void Button2Click();    // "Stretch in &x-pos."
  void Button144Click();  // "Stretch in &y-pos."
  void CheckBox3Click();
  void CheckBox4Click();
  void Chart1MouseMove(QPoint at);
  void PieSeries1Click(QPoint at);
  int StretchStepX() const { return stretchStepX_; }
  int StretchStepY() const { return stretchStepY_; }

  QPushButton* Button4 = nullptr;
  QPushButton* Button3 = nullptr;
  QPushButton* Button2 = nullptr;
  QCheckBox* CheckBox3 = nullptr;  // "Circle"
  QCheckBox* CheckBox4 = nullptr;  // "Fill"

 private:
  int stretchStepX_ = -4;
  int stretchStepY_ = -3;
};

extern QPointer<TForm204> Form204;

}  // namespace kv
