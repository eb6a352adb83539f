// The window "Long arithmetics": a calculator for whole numbers of any length.
#pragma once

#include <QPointer>
#include <QString>
#include <array>

#include "frames/number_window_frame.h"
#include "platform/widget_declarations.h"
#include "tools/numbers/long_arithmetic.h"

namespace kv {

// The one-value memory, emptied whenever the window is created.
extern QString LongMemory;

enum class LongButton { Add, Subtract, Multiply, Divide, Square, Gcd, Lcm, Factorial };

class TForm339 : public NumberWindowFrame {
  Q_OBJECT

 public:
  explicit TForm339(QWidget* parent = nullptr);

  void FormCreate();
  void Btn_AddiClick(LongButton button);
  void Btn_Zahl_7Click(QChar digit);
  void Btn_Mem_InClick();
  void Btn_Mem_RClick();
  void Btn_Mem_ClearClick();
  // "C" (with the memory) and "CE" (without).
  void Btn_Loesch_AllesClick(bool memoryToo);
  void RunExample(LongButton button);

  // The operand edit last given the focus, or null when none is focused.
  QLineEdit* FocusedOperand() const { return focused_; }
  void FocusOperand(QLineEdit* edit);

  QLineEdit* Edit5 = nullptr;  // Number 1
  QLineEdit* Edit6 = nullptr;  // Number 2
  QLineEdit* Edit1 = nullptr;  // result
  QLineEdit* Ed_Rest = nullptr;
  QLabel* Lbl_Rest = nullptr;
  std::array<QPushButton*, 8> operationButtons_{};  // in the order of LongButton
  std::array<QPushButton*, 10> digitButtons_{};
  QPushButton* Btn_Mem_In = nullptr;
  QPushButton* Btn_Mem_R = nullptr;
  QPushButton* Btn_Mem_Clear = nullptr;
  QPushButton* Btn_Loesch_Alles = nullptr;
  QPushButton* Btn_Loesch_Eingabe = nullptr;
  QPushButton* Btn_Fertig = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* focused_ = nullptr;
};

extern QPointer<TForm339> Form339;

}  // namespace kv
