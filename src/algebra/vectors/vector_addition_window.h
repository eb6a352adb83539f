// The window "Numerical vector addition": c = λ1·a ± λ2·b with the lengths of a, b and c, and the
// result carried back into a for a chain of additions.
#pragma once

#include <QList>
#include <QPointer>

#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"
#include "reports/vector_sheets.h"

namespace kv {

class TForm17 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm17(QWidget* parent = nullptr);
  ~TForm17() override;

  void Btn_BerechnenClick();
  void Btn_ErgebnisClick();
  void Btn_Alles_LoeschClick();
  void Cb_AddiChange();
  void Cb_AddiClick();
  void Beispiell11Click() { RunExample(0); }
  void Beispiel21Click() { RunExample(1); }

  // The eight fields in tab order: λ1, a, λ2, b.
  QList<MaskEdit*> InputFields() const { return inputs_; }
  VectorSheetFields SheetFields() const;

  MaskEdit* Ed_1 = nullptr;
  MaskEdit* Ed_2 = nullptr;
  MaskEdit* Ed_3 = nullptr;
  MaskEdit* Ed_4 = nullptr;
  MaskEdit* Ed_5 = nullptr;
  MaskEdit* Ed_6 = nullptr;
  MaskEdit* Ed_7 = nullptr;
  MaskEdit* Ed_8 = nullptr;
  QComboBox* Cb_Addi = nullptr;
  QLabel* Lbl_X = nullptr;
  QLabel* Lbl_Y = nullptr;
  QLabel* Lbl_Z = nullptr;
  QLabel* Lbl_Betrag1 = nullptr;
  QLabel* Lbl_Betrag2 = nullptr;
  QLabel* Lbl_BetragGes = nullptr;
  QFrame* Pan_Oben = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QPushButton* Btn_Ergebnis = nullptr;
  QPushButton* Btn_Alles_Loesch = nullptr;

 protected:
  void StartState() override;
  bool event(QEvent* event) override;

 private:
  void RunExample(int index);

  QList<MaskEdit*> inputs_;
  bool activatedOnce_ = false;
};

extern QPointer<TForm17> Form17;

}  // namespace kv
