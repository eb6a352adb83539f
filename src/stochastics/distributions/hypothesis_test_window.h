// The window "Hypothesis test": the acceptance range of a left-, right- or both-sided binomial test
// (page "Risk First Kind") and the error of the second kind with its table and curve ("Risk Second Kind").
#pragma once

#include <QPointer>
#include <QStringList>

#include "frames/foot_row_frame.h"
#include "platform/widget_declarations.h"
#include "stochastics/distributions/discrete_distributions.h"
#include "stochastics/distributions/distribution_bars.h"

namespace kv {

inline constexpr int kHypothesisHelp = 5901;
inline constexpr int kHypothesisSection = 47;

// The inputs of a calculation that passed the checks of "&Calculate".
struct HypothesisInputs {
  int n = 0;  // the extent of the sample
  int k = 0;  // the objects with the characteristic
  double p = 0;
  double alphaPercent = 0;
};

class TForm220 : public FootRowFrame {
  Q_OBJECT

 public:
  explicit TForm220(QWidget* parent = nullptr);
  ~TForm220() override;

  // The distribution under p into the two lists.
  void Btn_BerechnenClick();
  // "&Calculate": the acceptance range and the verdict on k.
  void BitBtn1Click();
  // The table of the second kind (no messages).
  void Button1Click();
  // The error of the second kind at the entered p into Lbl_Risiko.
  void SecondKindRiskClick();
  void Btn_GraphClick();
  // The four example handlers: first kind left- or both-sided, second kind right- or both-sided; each
  // item's graphical twin also draws.
  void RunExample(TestKind kind, bool secondKind, bool graphically, QObject* item);

  TestKind Kind() const;
  // The acceptance range as the labels show it.
  int ShownFrom() const;
  int ShownTo() const;
  // The first page's bars: rejected counts in their own colour.
  BarDiagram Diagram() const;
  const HypothesisInputs& Inputs() const { return inputs_; }

  QStringList ProbabilityList, CumulativeList;
  quint8 CalculationOk = 0;

  QFrame* Pan_Oben = nullptr;
  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;
  QWidget* TabSheet2 = nullptr;
  MaskEdit* Ed_x = nullptr;
  MaskEdit* Ed_n = nullptr;
  MaskEdit* Ed_p = nullptr;
  MaskEdit* Ed_Signifikanz = nullptr;
  QRadioButton* Rb_Links = nullptr;
  QRadioButton* Rb_Rechts = nullptr;
  QRadioButton* Rb_Beide = nullptr;
  QLabel* Lbl_Von = nullptr;
  QLabel* Lbl_Bis = nullptr;
  QLabel* Lbl_Annahme = nullptr;
  QList<QLabel*> resultCaptions_;  // the words of the result rows, shown with their values
  QCheckBox* Chb_Balken = nullptr;
  QCheckBox* Chb_Linie = nullptr;
  QCheckBox* Chb_Text = nullptr;
  QLabel* Label24 = nullptr;  // n
  QLabel* Label27 = nullptr;  // k
  QLabel* Label26 = nullptr;  // p
  QLabel* Label28 = nullptr;  // alpha
  QLabel* Lbl_Test = nullptr;
  QLabel* Lbl_Von2 = nullptr;
  QLabel* Lbl_Bis2 = nullptr;
  QLabel* Lbl_Annahme2 = nullptr;
  QLabel* Lbl_Risiko = nullptr;
  QListWidget* Lb_Werte = nullptr;
  QCheckBox* Chb_Text2 = nullptr;
  QPushButton* Btn_Num = nullptr;
  QPushButton* Btn_Graph = nullptr;

 protected:
  void StartState() override;

 private:
  void BuildControls();
  void BuildMenus();
  // The checks of "&Calculate"; with `messages` false they only clear CalculationOk.
  bool InputsValid(bool messages);
  void PageChanged(int index);
  void CopyToSecondPage();
  void FillExample(TestKind kind);
  int shownPage_ = 0;
  HypothesisInputs inputs_;
  bool inputsRead_ = false;
};

extern QPointer<TForm220> Form220;

}  // namespace kv
