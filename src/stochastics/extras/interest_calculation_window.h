// The window "Interest calculation": compound interest year by year with a regular payment in arrears
// and in advance, the principal rates that repay the capital, and simple interest for days.
#pragma once

#include <QPointer>
#include <QStringList>

#include "frames/foot_row_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

class TabStopDelegate;

inline constexpr int kInterestCalculationHelp = 7800;
inline constexpr quint8 kInterestTablePrintMode = 54;

class TForm89 : public FootRowFrame {
  Q_OBJECT

 public:
  explicit TForm89(QWidget* parent = nullptr);
  ~TForm89() override;

  void Btn_BerechnenClick();
  void Btn_LoeschenClick();
  // "Example 1/2 Calculation rate per year" (1, 2) and "… per day" (3, 4).
  void RunExample(int number);
  bool PerDay() const;
  QStringList TableLines() const;

  QRadioButton* Rb_Jahr = nullptr;
  QRadioButton* Rb_Tag = nullptr;
  MaskEdit* Ed_Kapital_Jahr = nullptr;
  MaskEdit* Ed_Zins_Jahr = nullptr;
  MaskEdit* Ed_Jahre = nullptr;
  MaskEdit* Ed_Rate = nullptr;
  MaskEdit* Ed_Kapital_Tag = nullptr;
  MaskEdit* Ed_Zins_Tag = nullptr;
  MaskEdit* Ed_Tage = nullptr;
  QLabel* Lbl_TilgungsrateVor = nullptr;
  QLabel* Lbl_TilgungsrateNach = nullptr;
  QLabel* Lbl_Jahreszins = nullptr;
  QLabel* Lbl_EmptyField = nullptr;  // the fields read as 0 when empty
  QLabel* Lbl_Jahreszins_Tilg = nullptr;
  QLabel* Lbl_Tageszins = nullptr;
  QListWidget* Lb_Zins = nullptr;
  QFrame* Pan_Oben = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QPushButton* Btn_Loeschen = nullptr;

 protected:
  void StartState() override;

 private:
  void SetMasks(bool perDay);
  // What the fields hold, blank for a field without a digit.
  QStringList FieldValues() const;
  void CalculatePerYear();
  void CalculatePerDay();

  TabStopDelegate* tabs_ = nullptr;
  QStringList keptValues_;  // what the start or the last example put into the fields
};

extern QPointer<TForm89> Form89;

// Print mode 54: the year-by-year table under its six headings, with the inputs and rates above it.
void RegisterInterestTableReport();

}  // namespace kv
