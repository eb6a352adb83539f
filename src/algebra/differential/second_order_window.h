// The window "Differential equations second order": y'' = f(x, y, y') with y(a) = y0 and y'(a) = y'0
// solved by Runge-Kutta on [a, b] at N points, listed row by row and handed to the graph window as the solution curve.
#pragma once

#include <QPointer>

#include "frames/topic_window_frame.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kv {

class MaskEdit;

inline constexpr int kSecondOrderDESection = 45;
inline constexpr int kSecondOrderDEHelp = 4520;

class TForm132 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm132(QWidget* parent = nullptr);
  ~TForm132() override;

  // Calculate: false when a check refused the input (nothing computed).
  bool Btn_BerechnenClick();
  // Graph; `calculated` when a graphical example has calculated already.
  void Btn_GraphClick(bool calculated = false);
  void Formelspeichern1Click();
  void NumericExample(int number);
  void GraphicalExample(int number, QObject* sender);

  bool CalculationOk() const { return calculationOk_; }

  QFrame* Pan_Oben = nullptr;
  QLineEdit* Ed_Formel1 = nullptr;
  MaskEdit* Ed_Start1 = nullptr;
  MaskEdit* Ed_Start2 = nullptr;
  MaskEdit* Ed_Von_Anz = nullptr;
  MaskEdit* Ed_Bis_Anz = nullptr;
  MaskEdit* Ed_Anz = nullptr;
  QListWidget* Lb_Ausgabe = nullptr;
  QCheckBox* Chb_Bereich = nullptr;
  QLabel* Image1 = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Berechnen = nullptr;

 protected:
  void StartState() override;
  bool EscapeCloses() const override { return !CalculationRunning(); }

 private:
  void BuildControls();
  void BuildMenus();
  bool FormulaChecked(bool forSave);
  bool calculationOk_ = false;
};

extern QPointer<TForm132> Form132;

// The window's graph rows: topic form, layout row and example colours.
void RegisterSecondOrderDEWindow();

}  // namespace kv
