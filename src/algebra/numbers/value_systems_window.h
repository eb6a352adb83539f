// The window "Value systems": a pocket calculator for whole numbers in a base from 2 to 16 with a
// protocol of every completed operation in that base and in decimal.
#pragma once

#include <QPointer>
#include <QString>

#include "algebra/numbers/value_calculator.h"
#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kValueSystemsHelp = 4950;
inline constexpr int kValueSystemsPrintMode = 107;

class Tform242 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit Tform242(QWidget* parent = nullptr);

  void Btn_Zahl_7Click(int digit);  // every digit button
  void Btn_AddiClick() { Operator(ValueCalculator::Add); }
  void Btn_SubClick() { Operator(ValueCalculator::Subtract); }
  void Btn_MultiClick() { Operator(ValueCalculator::Multiply); }
  void Btn_DiviClick() { Operator(ValueCalculator::Divide); }
  void Btn_GleichClick();
  void Btn_Pos_NegClick();
  void Btn_Loesch_AllesClick();
  void Btn_Loesch_EingabeClick();
  void Sp_RangChange();
  // "Example &1" (base 16) and "Example &2" (base 2).
  void Example(int example);

  // The protocol, line by line.
  QStringList ProtocolLines() const;
  const ValueCalculator& Calculator() const { return calculator_; }

  QFrame* Pan_Oben = nullptr;
  QLabel* Lbl_Anzeig = nullptr;
  QSpinBox* Sp_Rang = nullptr;
  QPushButton* Btn_Digit[16] = {};  // Btn_Zahl_0 … Btn_Zahl_9, Btn_A … Btn_F
  QPushButton* Btn_Addi = nullptr;
  QPushButton* Btn_Sub = nullptr;
  QPushButton* Btn_Multi = nullptr;
  QPushButton* Btn_Divi = nullptr;
  QPushButton* Btn_Pos_Neg = nullptr;
  QPushButton* Btn_Loesch_Alles = nullptr;
  QPushButton* Btn_Loesch_Eingabe = nullptr;
  QPushButton* Btn_Gleich = nullptr;
  QPlainTextEdit* Memo1 = nullptr;

 protected:
  void StartState() override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void Operator(ValueCalculator::Operator k);
  void Show();
  // The keyboard: true when the key was one of the calculator's.
  bool CalculatorKey(const QKeyEvent* event);

  ValueCalculator calculator_;
};

extern QPointer<Tform242> Form242;

}  // namespace kv
