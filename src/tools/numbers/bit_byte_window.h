// The window "Bit - Byte - Integer": a 16-bit whole number built from two bytes set by clicking bits.
#pragma once

#include <QPointer>
#include <array>

#include "frames/number_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

class TForm333 : public NumberWindowFrame {
  Q_OBJECT

 public:
  explicit TForm333(QWidget* parent = nullptr);

  void FormCreate();
  void Recompute();

  std::array<BitCell*, 8> high_{};  // bits 15 to 8
  std::array<BitCell*, 8> low_{};   // bits 7 to 0
  QLabel* Lbl_ErgOben = nullptr;
  QLabel* Lbl_ErgUnten = nullptr;
  QLabel* Lbl_ErgGes = nullptr;
  QPushButton* Btn_Fertig = nullptr;
};

extern QPointer<TForm333> Form333;

}  // namespace kv
