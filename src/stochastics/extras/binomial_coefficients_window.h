// The window "Binomial coefficients": every coefficient of one n, or one separate value, exact to the
// last digit.
#pragma once

#include <QPointer>

#include "frames/foot_row_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kBinomialCoefficientsHelp = 26810;
inline constexpr quint8 kBinomialCoefficientsPrintMode = 115;

class TForm338 : public FootRowFrame {
  Q_OBJECT

 public:
  explicit TForm338(QWidget* parent = nullptr);
  ~TForm338() override;

  void Btn_TabelleClick();
  void Btn_EinzelwertClick();
  void Beispiell11Click();
  void Beispiel21Click();

  MaskEdit* Ed_n = nullptr;
  MaskEdit* Ed_N_Einzel = nullptr;
  MaskEdit* Ed_K = nullptr;
  QPushButton* Btn_Tabelle = nullptr;
  QPushButton* Btn_Einzelwert = nullptr;
  QListWidget* ListBox1 = nullptr;
  QLabel* Lbl_Erg = nullptr;
  QPlainTextEdit* Memo1 = nullptr;

 private:
  void ClearAll();
};

extern QPointer<TForm338> Form338;

// Print mode 115: the table of the coefficients of n.
void RegisterBinomialCoefficientsReport();

}  // namespace kv
