// The window "Calculation with fractions": the four operations on two fractions, the result before
// and after shortening and its decimal value.
#pragma once

#include <QPointer>
#include <QString>

#include "algebra/numbers/fractions.h"
#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kFractionsHelp = 4600;
inline constexpr int kFractionsPrintMode = 45;

class TForm78 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm78(QWidget* parent = nullptr);

  void Btn_AddiClick() { Operate(FractionOp::Add); }
  void Btn_SubClick() { Operate(FractionOp::Subtract); }
  void Btn_MultiClick() { Operate(FractionOp::Multiply); }
  void Btn_DiviClick() { Operate(FractionOp::Divide); }
  void Btn_UebernehmenClick();  // "&Use result"
  void Btn_LoeschenClick();     // "&Delete all"
  // "Example &Addition" … "Example &Division": 5/14 and 12/9.
  void Example(FractionOp op);

  // The last operation whose input checks passed (0 none).
  FractionOp LastOperation() const { return lastOperation_; }
  // A result is shown.
  bool ResultShown() const;

  QFrame* Pan_Oben = nullptr;
  MaskEdit* Ed_Zaehl_Li = nullptr;
  MaskEdit* Ed_Nenn_Li = nullptr;
  MaskEdit* Ed_Zaehl_Re = nullptr;
  MaskEdit* Ed_Nenn_Re = nullptr;
  QPushButton* Btn_Addi = nullptr;
  QPushButton* Btn_Sub = nullptr;
  QPushButton* bsSkinSpeedButton3 = nullptr;
  QPushButton* Btn_Divi = nullptr;
  QPushButton* Btn_Loeschen = nullptr;
  QPushButton* Btn_Uebernehmen = nullptr;
  QLabel* Lbl_Op = nullptr;
  QLabel* Lbl_Erg_Zaehler_un = nullptr;
  QLabel* Lbl_Erg_Nenner_un = nullptr;
  QLabel* Lbl_Erg_Zaehler = nullptr;
  QLabel* Lbl_Erg_Nenner = nullptr;
  QLabel* Lbl_Gleich = nullptr;
  QLabel* Lbl_Erg_Num = nullptr;

 protected:
  void StartState() override;

 private:
  void BuildControls();
  void BuildMenus();
  void Operate(FractionOp op);
  QList<QLabel*> ResultLabels() const;

  FractionOp lastOperation_ = FractionOp::None;
  bool computed_ = false;
};

extern QPointer<TForm78> Form78;

}  // namespace kv
