// The window "Propositional logic": the truth table of a logic function of up to five variables.
#pragma once

#include <QPointer>
#include <array>

#include "frames/number_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

class TForm5 : public NumberWindowFrame {
  Q_OBJECT

 public:
  explicit TForm5(QWidget* parent = nullptr);
  ~TForm5() override;

  void FormCreate();
  void Btn_BerechnenClick();
  // The operator buttons: the sign appended to the trimmed formula.
  void AppendSign(QChar sign);
  // Example 1 to 3.
  void RunExample(int number);
  void Drucken1Click();

  QFrame* Pan_Oben = nullptr;
  QLineEdit* Ed_Formel = nullptr;
  QListWidget* Lb_Logik = nullptr;
  std::array<QLabel*, 5> columnHeads_{};  // Lbl_A to Lbl_E
  QLabel* Lbl_Erg = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QPushButton* Btn_Fertig = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Puts each head over its column as the list draws the rows, the result head centred over the result.
  void PlaceColumnHeads();
  QWidget* headStrip_ = nullptr;
};

extern QPointer<TForm5> Form5;

// Registers print mode 67 and the formula the listing report prints.
void RegisterTruthTableReport();

}  // namespace kv
