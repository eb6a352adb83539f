// The window "Degree measure - Radian measure": an angle converted between degrees and radians, as
// degrees, minutes and seconds, and shown on the unit circle with both conversion formulas.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "frames/number_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

class UnitCircleBox : public QWidget {
  Q_OBJECT

 public:
  explicit UnitCircleBox(QWidget* parent);
  QImage image;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class TForm73 : public NumberWindowFrame {
  Q_OBJECT

 public:
  explicit TForm73(QWidget* parent = nullptr);

  void FormCreate();
  void Btn_BerechnenClick();
  // Draws the picture of the scroll position and fills the formula labels.
  void ScrollBar1Change();
  // 0: degrees are given, 1: radians.
  int Direction() const;
  void SetDirection(int item);

  MaskEdit* Ed_Grad = nullptr;
  MaskEdit* Ed_Bogen = nullptr;
  QLineEdit* Ed_Grad_Minuten = nullptr;
  QScrollBar* ScrollBar1 = nullptr;
  UnitCircleBox* PaintBox1 = nullptr;
  QLabel* Label1 = nullptr;  // degrees in the upper formula
  QLabel* Label2 = nullptr;  // radians in the upper formula
  QLabel* Label8 = nullptr;  // radians in the lower formula
  QLabel* Label9 = nullptr;  // degrees in the lower formula
  QRadioButton* DegreeItem = nullptr;
  QRadioButton* RadianItem = nullptr;
  QPushButton* Btn_Berechnen = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Rg_WinkelClick();
  QButtonGroup* Rg_Winkel = nullptr;
  bool settingDirection_ = false;
};

extern QPointer<TForm73> Form73;

}  // namespace kv
