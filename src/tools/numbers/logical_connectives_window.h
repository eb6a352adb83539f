// The window "Logical connectives": a bitwise connective of two 8-bit numbers, set by clicking bits.
#pragma once

#include <QPointer>
#include <array>

#include "frames/number_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

class TForm332 : public NumberWindowFrame {
  Q_OBJECT

 public:
  explicit TForm332(QWidget* parent = nullptr);

  void FormCreate();
  // Sets the result row and the three values from the bits and the chosen connective.
  void Recompute();
  // 0 AND, 1 OR, 2 XOR, 3 NOR, 4 NAND, 5 NOTXOR.
  int Connective() const;
  void SetConnective(int index);

  // The bit cells, left (2^7) to right (2^0).
  std::array<BitCell*, 8> number1_{};
  std::array<BitCell*, 8> number2_{};
  std::array<BitCell*, 8> result_{};
  QLabel* Lbl_ErgOben = nullptr;
  QLabel* Lbl_ErgUnten = nullptr;
  QLabel* Lbl_ErgGes = nullptr;
  QButtonGroup* RadioGroup1 = nullptr;
  QPushButton* Btn_Fertig = nullptr;
};

extern QPointer<TForm332> Form332;

// The connective of two bits (0 AND … 5 NOTXOR).
bool ConnectBits(int connective, bool a, bool b);

}  // namespace kv
