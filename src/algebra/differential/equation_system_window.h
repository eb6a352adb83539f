// The window "Set of differential equations": up to three equations y_k' = f_k(x, y1, y2, y3) with their
// initial values at x = a solved by Runge-Kutta on [a, b] at N points, listed row by row and handed to
// the graph window as one curve per equation.
#pragma once

#include <QPointer>
#include <array>

#include "frames/topic_window_frame.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kv {

class MaskEdit;

inline constexpr int kDESystemSection = 46;
inline constexpr int kDESystemHelp = 4530;

class TForm133 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm133(QWidget* parent = nullptr);
  ~TForm133() override;

  // Calculate: false when a check refused the input (nothing computed).
  bool Btn_BerechnenClick();
  // Graph; `calculated` when a graphical example has calculated already.
  void Btn_GraphClick(bool calculated = false);
  void Formelspeichern1Click();
  void NumericExample(int number);
  void GraphicalExample(int number, QObject* sender);

  QFrame* Pan_Oben = nullptr;
  std::array<QLineEdit*, 3> Ed_Formel{};  // Ed_Formel1 … Ed_Formel3
  std::array<QRadioButton*, 3> Rb{};      // Rb_1 … Rb_3: the formula field entered last
  std::array<MaskEdit*, 3> Ed_Start{};    // Ed_Start1 … Ed_Start3
  MaskEdit* Ed_Von_Anz = nullptr;
  MaskEdit* Ed_Bis_Anz = nullptr;
  MaskEdit* Ed_Anz = nullptr;
  QListWidget* Lb_Ausgabe = nullptr;
  QCheckBox* Chb_Bereich = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Berechnen = nullptr;

 protected:
  void StartState() override;
  bool EscapeCloses() const override { return !CalculationRunning(); }

 private:
  void BuildControls();
  void BuildMenus();
  // The checks of Calculate; the number of equations, or 0 when refused (its message shown).
  int CheckedEquationCount();
  bool calculationOk_ = false;
};

extern QPointer<TForm133> Form133;

// The window's graph rows: topic form, layout row and example colours.
void RegisterDESystemWindow();

}  // namespace kv
