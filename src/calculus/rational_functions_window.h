// The window "Rational functions": f(x) = f1(x) / f2(x) from the coefficients of two polynomials of
// degree at most 5: its zeros, extrema, inflection points and poles in an analysis range, its
// asymptote, the graph of f, its derivatives, asymptote, poles, f1 and f2, and the coefficient files.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>

#include "calculus/rational_function.h"
#include "frames/calculus_window_frame.h"
#include "graph2d/function_marks.h"
#include "platform/widget_declarations.h"

namespace kv {

// What the Calculate and Graph commands hand to the graph window: the coefficients of f1 and f2 (x^5
// first) and the asymptote's terms (coefficient and exponent, in the order of its text).
extern std::array<Extended, 6> RationalNumeratorCoefficients;
extern std::array<Extended, 6> RationalDenominatorCoefficients;
extern std::array<double, 7> AsymptoteCoefficients;
extern std::array<double, 7> AsymptoteExponents;
// The number of curves handed to the graph window.
extern int RatCurveCount;

inline constexpr int kRationalPrintMode = 60;
inline constexpr int kRationalHelp = 2610;
inline constexpr int kRationalSection = 7;
// The empty extrema list of this window ends with a blank, as its other two do.
inline constexpr char kRationalNoExtremaText[] = "No extrema were found ";
inline constexpr char kRationalNoPolesText[] = "No poles were found ";
// Below the poles: a root of numerator and denominator, where f has no value but no pole either.
inline constexpr char kRationalHoleText[] = " Hole (no value): ";

class TForm22 : public CalculusWindowFrame {
  Q_OBJECT

 public:
  explicit TForm22(QWidget* parent = nullptr);

  void FormCreate();
  void Btn_BerechnenClick();
  void Btn_GraphClick();
  void Btn_LoeschenClick();
  void Ableitungen1Click(QObject* Sender);
  void BeispielAbleitungen1Click();
  void Speichern1Click();
  void Oeffnen1Click();
  void Drucken1Click();
  void Beispiel11Click();
  void Beispiel21Click();
  void Beispiel31Click();
  void Beispiel1graphisch1Click(QObject* Sender);
  void Beispiel2graphisch1Click(QObject* Sender);
  void Beispiel3graphisch1Click(QObject* Sender);

  // The texts of f1, f2 and f1 / f2 as the fields show them (without blanks around "/" while the
  // symbolic differentiation window is open).
  QString NumeratorPolynomialText() const;
  QString DenominatorPolynomialText() const;
  QString RationalFunctionText() const;

  void RefreshLaterItems();

  bool CalculationOk() const { return calculationOk_; }
  // The twelve coefficient fields, f1 then f2, x^5 first.
  std::array<MaskEdit*, 12> CoefficientFields() const;

  // The points of the last calculation, which the graph window marks; its poles are PolePositions of
  // the print report.
  AnalysisPointLists RationalAnalysis;
  // The lines of the coefficient file last written or read.
  QStringList RationalFileLines;

  std::array<MaskEdit*, 6> Ed_A{};  // Ed_A_1 … Ed_A_6
  std::array<MaskEdit*, 6> Ed_B{};  // Ed_B_1 … Ed_B_6
  QListWidget* Lb_Nullstellen = nullptr;
  QListWidget* Lb_Hochpunkte = nullptr;
  QListWidget* Lb_Wendepunkte = nullptr;
  QListWidget* Lb_Pol = nullptr;
  QLabel* Lbl_Asymp = nullptr;
  QCheckBox* Chb_Funktion = nullptr;
  QCheckBox* Chb_Ab_1 = nullptr;
  QCheckBox* Chb_Ab_2 = nullptr;
  QCheckBox* Chb_Asymp = nullptr;
  QCheckBox* Chb_Oben = nullptr;
  QCheckBox* Chb_Unten = nullptr;
  QCheckBox* Chb_Pol = nullptr;
  QCheckBox* Chb_Punkte = nullptr;
  QCheckBox* Chb_Pkt = nullptr;
  QCheckBox* Chb_Mark = nullptr;
  QCheckBox* Chb_0 = nullptr;
  std::array<QLabel*, 7> Images{};  // Image1 … Image7
  QPushButton* Btn_Loeschen = nullptr;
  // Shown beside Calculate while the scans run; stops them.
  QPushButton* Btn_Abbruch = nullptr;

  // How often the running scan's list shows how far it has come (tests set 0: at every look).
  static inline int ProgressPollMs = 200;

 protected:
  void Activated() override { RefreshLaterItems(); }
  void Closing() override;
  void closeEvent(QCloseEvent* event) override;

 public:
  struct Example;

 private:
  // What the coefficient fields hold, blank for an empty one or a 0.
  QStringList FieldValues() const;
  // The save dialog for both polynomials; true when the file was written.
  bool SaveCoefficients();
  // Before an example, Open or Close replaces typed coefficients: message 144 ("Yes" opens the save
  // dialog). False keeps them (the save cancelled or failed).
  bool MayReplaceTypedValues();
  QStringList keptValues_;  // what the start, an example, a file or the last save put there
  void BuildControls();
  void BuildMenus();
  void RunNumericExample(const Example& example);
  void RunGraphExample(QObject* Sender, int number);
  // The coefficients of the fields (empty fields 0); false after the invalid-number message.
  bool ReadCoefficients(std::array<Extended, 12>& values);
  void ClearResults();
  void SetCoefficientField(MaskEdit* field, const QString& text);
  void ClearCoefficientField(MaskEdit* field);
  void CoefficientFieldLeft(MaskEdit* field);
  bool IsCoefficientField(const MaskEdit* field) const;

  bool calculationOk_ = false;
};

extern QPointer<TForm22> Form22;

// The graph window's rows of the window (topic, tagged curves, analysis marks, legend block 10,
// vertical marks), its print mode 60 and its preset rows.
void RegisterRationalFunctionsWindow();

}  // namespace kv
