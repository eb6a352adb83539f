// The window "Special equations": the expansion of (a·X + b·Y)ⁿ term by term up to n = 999, and the
// integer solutions of a·X + b·Y = c.
#pragma once

#include <QPointer>
#include <QString>

#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kSpecialEquationsHelp = 4300;
inline constexpr int kSpecialEquationsPrintMode = 25;

class TForm114 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm114(QWidget* parent = nullptr);

  // "&Calculate": the calculator of the checked radio button.
  void Btn_BerechnenClick();
  void CalculateBinomial();
  void CalculateDiophantine();

  // The binomial examples 1 and 2 and the Diophantine examples 1 and 2.
  void BinomialExample(int example);
  void DiophantineExample(int example);

  QFrame* Pan_Oben = nullptr;
  QRadioButton* Rb_1 = nullptr;
  QRadioButton* Rb_2 = nullptr;
  MaskEdit* Ed_A = nullptr;
  MaskEdit* Ed_B = nullptr;
  MaskEdit* Ed_N = nullptr;
  MaskEdit* Ed_AD = nullptr;
  MaskEdit* Ed_BD = nullptr;
  MaskEdit* Ed_CD = nullptr;
  QListWidget* Lb_Ausgabe = nullptr;
  QListWidget* Lb_Dio = nullptr;
  QLabel* Lbl_Gleich = nullptr;
  QLabel* Lbl_Lsg = nullptr;
  QLabel* Lbl_Gleich1 = nullptr;
  QLabel* Lbl_Lsg1 = nullptr;
  QPushButton* Btn_Berechnen = nullptr;

 protected:
  void StartState() override;
  bool EscapeCloses() const override { return !CalculationRunning(); }
  bool event(QEvent* event) override;

 private:
  bool panelFocusPending_ = false;  // the top panel takes the focus at the activation after showing
  void BuildControls();
  void BuildMenus();
  void FocusTopPanel();
};

extern QPointer<TForm114> Form114;

}  // namespace kv
