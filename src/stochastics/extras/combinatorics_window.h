// The window "Combinatorial analysis": permutations, variations and combinations with and without
// repetition for n and k, and permutations with repetition of elements in groups of equal ones.
#pragma once

#include <QPointer>

#include "frames/foot_row_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kCombinatoricsHelp = 5900;
inline constexpr quint8 kCombinatoricsPrintMode = 28;

class TForm92 : public FootRowFrame {
  Q_OBJECT

 public:
  explicit TForm92(QWidget* parent = nullptr);
  ~TForm92() override;

  void Btn_BerechnenClick();
  void Btn_LoeschenClick();
  void Beispiel11Click();
  void Beispiel21Click();
  void Beispiel1PermutationmitWiederholung1Click();
  void Beispiel2PermutationmitWiederholung1Click();

  bool UpperSelected() const;
  void SelectUpper(bool upper);
  // The lines the print preview lists for the part in use.
  QStringList PrintLines() const;

  QRadioButton* Rb_Oben = nullptr;
  QRadioButton* Rb_Unten = nullptr;
  MaskEdit* Ed_N_Oben = nullptr;
  MaskEdit* Ed_K = nullptr;
  MaskEdit* Ed_N_Unten = nullptr;
  QLineEdit* Ed_Gruppen = nullptr;
  QLabel* Lbl_Fak = nullptr;
  QLabel* Lbl_Var_Ohne = nullptr;
  QLabel* Lbl_Var_Mit = nullptr;
  QLabel* Lbl_Kom_Ohne = nullptr;
  QLabel* Lbl_Kom_Mit = nullptr;
  QLabel* Lbl_Per_Unten = nullptr;
  QFrame* Pan_Oben = nullptr;
  QPushButton* Btn_Loeschen = nullptr;
  QPushButton* Btn_Berechnen = nullptr;

 protected:
  void StartState() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CalculateUpper();
  void CalculateLower();
  void RunUpperExample(const char* n, const char* k);
  void RunLowerExample(const char* n, const char* groups);
};

extern QPointer<TForm92> Form92;

// Print mode 28: the inputs and results of the part in use.
void RegisterCombinatoricsReport();

}  // namespace kv
