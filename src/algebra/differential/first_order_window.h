// The window "Differential equations first order": y' = f(x, y) with y(a) = y0 solved by Runge-Kutta
// on [a, b] in n steps, listed row by row and handed to the graph window as the solution curve.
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

inline constexpr int kFirstOrderDESection = 32;
inline constexpr int kFirstOrderDEHelp = 4510;

class TForm116 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm116(QWidget* parent = nullptr);
  ~TForm116() override;

  // Calculate: false when a check refused the input (nothing computed).
  bool Btn_BerechnenClick();
  // Graph; `calculated` when a graphical example has calculated already.
  void Btn_GraphClick(bool calculated = false);
  void Formelspeichern1Click();
  void NumericExample(int number);
  void GraphicalExample(int number, QObject* sender);

  bool CalculationOk() const { return calculationOk_; }

  QFrame* Pan_Oben = nullptr;
  QLineEdit* Ed_Formel = nullptr;
  MaskEdit* Ed_Start = nullptr;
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

extern QPointer<TForm116> Form116;

// The window's graph rows: topic form, layout row and example colours.
void RegisterFirstOrderDEWindow();

}  // namespace kv
