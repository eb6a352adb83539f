// The window "Conditional probability": the four-field table of two events, its sums and twelve
// probabilities.
#pragma once

#include <QPointer>

#include "frames/foot_row_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kConditionalProbabilityHelp = 5910;
inline constexpr quint8 kConditionalProbabilityPrintMode = 99;

class TForm227 : public FootRowFrame {
  Q_OBJECT

 public:
  explicit TForm227(QWidget* parent = nullptr);
  ~TForm227() override;

  void Btn_BerechnenClick();
  void Beispiel11Click();
  void Beispiel21Click();

  MaskEdit* Ed_1 = nullptr;  // n(A and B)
  MaskEdit* Ed_2 = nullptr;  // n(~A and B)
  MaskEdit* Ed_3 = nullptr;  // n(A and ~B)
  MaskEdit* Ed_4 = nullptr;  // n(~A and ~B)
  QLabel* Lbl_1 = nullptr;   // n(A)
  QLabel* Lbl_2 = nullptr;   // n(~A)
  QLabel* Lbl_3 = nullptr;   // N
  QLabel* Lbl_4 = nullptr;   // n(~B)
  QLabel* Lbl_5 = nullptr;   // n(B)
  // The captions of the table: columns (Label8, Label9 and Label2, Label10), rows (Label6, Label7 and
  // Label1, Label11).
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;
  QLabel* Label11 = nullptr;
  QListWidget* ListBox1 = nullptr;  // shown: names padded, values
  QListWidget* ListBox2 = nullptr;  // hidden: name, tab, value (the print reads it)
  QFrame* Pan_Oben = nullptr;
  QPushButton* Btn_Berechnen = nullptr;

 protected:
  void StartState() override;

 private:
  void RunExample(const char* a, const char* b, const char* c, const char* d);
};

extern QPointer<TForm227> Form227;

// Print mode 99: the four-field table as a grid in the header, then the twelve probabilities.
void RegisterConditionalProbabilityReport();

}  // namespace kv
