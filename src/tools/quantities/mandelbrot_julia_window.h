// The window "Mandelbrot and Julia sets": kind of set, iterations, limit, start values, resolution and colours.
#pragma once

#include <QPointer>

#include "core/types.h"
#include "frames/number_window_frame.h"
#include "platform/widget_declarations.h"
#include "tools/quantities/fractals.h"

namespace kv {

// Handed to the drawing window by "&Graph".
extern quint8 FractalKind;       // 1 Mandelbrot set, 2 Julia set
extern int FractalIterations;
extern double FractalLimit;

class TForm130 : public NumberWindowFrame {
  Q_OBJECT

 public:
  explicit TForm130(QWidget* parent = nullptr);

  void Btn_GraphClick();
  void Rb_MandelbrotClick();
  void Rb_JuliaClick();
  void Chb_FarbigClick();
  void RunExample(int number);  // 1 to 4

  // What the drawing window reads whenever it draws: the fields as "&Graph" read them last.
  std::optional<double> Resolution() const;
  std::optional<Extended> JuliaStartReal() const;
  std::optional<Extended> JuliaStartImaginary() const;
  bool BlackWhite() const;
  bool CentralBodyBlack() const;

  MaskEdit* Ed_Iter = nullptr;
  MaskEdit* Ed_Grenzwert = nullptr;
  MaskEdit* Ed_Grenz_Jul_Unt = nullptr;
  MaskEdit* Ed_Grenz_Jul_Ob = nullptr;
  MaskEdit* Ed_Aufloes = nullptr;
  QLabel* Lbl_Grenzwert = nullptr;
  QLabel* Lbl_Jul_Unt = nullptr;
  QLabel* Lbl_Jul_Ob = nullptr;
  QCheckBox* Chb_Farbig = nullptr;
  QCheckBox* Chb_SW = nullptr;
  QRadioButton* Rb_Mandelbrot = nullptr;
  QRadioButton* Rb_Julia = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Abbruch = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FieldLeft(MaskEdit* field);

  std::optional<double> resolution_;
  std::optional<Extended> juliaRe_, juliaIm_;
};

extern QPointer<TForm130> Form130;

}  // namespace kv
