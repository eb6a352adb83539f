// The window "Newton interpolation": the polynomial through 2 to 6 data pairs, its curve analysis in a
// chosen range, and the graph of the polynomial with the pairs and the analysis points.
#pragma once

#include <QPointer>
#include <QStringList>
#include <array>

#include "analysis/curve_analysis.h"
#include "analysis/curve_analysis_window.h"
#include "frames/topic_window_frame.h"
#include "graph2d/function_marks.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kInterpolationSection = 9;
inline constexpr int kInterpolationHelp = 2710;
inline constexpr int kInterpolationPrintMode = 8;
inline constexpr int kInterpolationAnalysisPrintMode = 81;

class TForm86 : public CurveAnalysisWindow {
  Q_OBJECT

 public:
  explicit TForm86(QWidget* parent = nullptr);
  ~TForm86() override;

  MaskEdit* Ed_X(int pair) const { return xs_[std::size_t(pair)]; }
  MaskEdit* Ed_Y(int pair) const { return ys_[std::size_t(pair)]; }
  QList<MaskEdit*> PairFields() const;
  QList<MaskEdit*> NumberFields() const;  // the pairs and the range
  bool Calculated() const { return calculated_; }
  QStringList MemoLines() const;

  void Btn_BerechnenClick();
  void Btn_GraphClick();
  void BitBtn1Click();  // "&Delete"
  void Sp_AnzxChange();
  void Interpolation1Click();
  void Funtionsanalyse1Click();
  void Beispiel1Click();
  void Beispiel3Click();
  void Beispiel2Click(QObject* Sender);
  void Beispiel4Click(QObject* Sender);

  QFrame* Pan_Oben = nullptr;
  QSpinBox* Sp_Anz = nullptr;
  MaskEdit* Ed_Von = nullptr;
  MaskEdit* Ed_Bis = nullptr;
  QCheckBox* Chb_Punkte = nullptr;
  QCheckBox* Chb_Stellen = nullptr;
  QCheckBox* Chb_Extrema = nullptr;
  QCheckBox* Chb_Pkt = nullptr;
  QCheckBox* Chb_Mark = nullptr;
  QCheckBox* Chb_0 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QLabel* Lbl_Funktion = nullptr;
  QListWidget* Lb_Nullstellen = nullptr;
  QListWidget* Lb_Hochpunkte = nullptr;
  QListWidget* Lb_Wendepunkte = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Loeschen = nullptr;
  QLabel* Image1 = nullptr;
  QToolButton* Image2 = nullptr;

  int PairCount = 3;
  Coefficients6 coefficients{};  // c5 … c0 of the last polynomial
  // What the graph and the report read.
  QStringList InterpolationXTexts, InterpolationYTexts;
  std::array<double, 6> InterpolationCoefficients{};
  // The polynomial the graph draws: in powers of x - Centre(), x^5 first.
  const Coefficients6& CentredCoefficients() const { return centredCoefficients_; }
  Extended Centre() const { return centre_; }
  QString InterpolationPolynomialText;
  AnalysisPointLists InterpolationAnalysis;
  QStringList ZeroAbscissaList;

 protected:
  void StartState() override;

 private:
  // What the number fields hold, blank for an emptied one or a 0.
  QStringList FieldValues() const;
  // Before an example replaces typed values: the question, true for "Yes" or nothing typed.
  bool MayReplaceTypedValues();
  QStringList keptValues_;  // what the start or the last example put into the fields

  void BuildControls();
  void BuildMenus();
  bool Calculate();
  void FailurePath(bool withMessage);
  void RunNumericExample(const QList<std::pair<const char*, const char*>>& pairs);
  void RunGraphicExample(QObject* sender, bool second);
  void FocusTopPanel();
  QWidget* NextField(MaskEdit* field) const;

  std::array<MaskEdit*, 6> xs_{};
  std::array<MaskEdit*, 6> ys_{};
  bool calculated_ = false;
  Coefficients6 centredCoefficients_{};
  Extended centre_ = 0;
  Extended analysisFrom_ = 0, analysisTo_ = 0;  // the analysis range the last calculation read
};

extern QPointer<TForm86> Form86;

// The window's rows with the graph window and the report window.
void RegisterNewtonInterpolationWindow();

}  // namespace kv
