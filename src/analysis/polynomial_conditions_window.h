// The window "Polynomials I": a polynomial of order 1 to 5 from as many conditions as it has
// coefficients, its equation, coefficients and curve analysis, and its graph with its derivatives.
#pragma once

#include <QPointer>
#include <QStringList>
#include <array>

#include "analysis/condition_polynomial.h"
#include "analysis/curve_analysis_window.h"
#include "frames/topic_window_frame.h"
#include "graph2d/function_marks.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kPolynomialsSection = 117;
inline constexpr int kPolynomialsHelp = 20100;
inline constexpr int kPolynomialsPrintMode = 108;

class TForm297 : public CurveAnalysisWindow {
  Q_OBJECT

 public:
  explicit TForm297(QWidget* parent = nullptr);
  ~TForm297() override;

  // Ed_1 … Ed_12 by number: row k has its x in Ed(2k − 1) and its value in Ed(2k).
  MaskEdit* Ed(int number) const { return fields_[std::size_t(number - 1)]; }
  // RadioButton1 … RadioButton24 by number: row k has 4k − 3 ("f(x)") to 4k ("a(n)").
  QRadioButton* RadioButton(int number) const { return types_[std::size_t(number - 1)]; }
  QLabel* Lbl(int row) const { return rowLabels_[std::size_t(row - 1)]; }
  QLabel* Lbl_Koeff(int n) const { return coefficientLabels_[std::size_t(n - 1)]; }
  QList<MaskEdit*> NumberFields() const;
  ConditionType RowType(int row) const;
  bool RowShown(int row) const;
  int Order() const;
  bool Singular() const { return singular_; }
  // The analysis range the last calculation read.
  Extended AnalysisFrom() const { return analysisFrom_; }
  Extended AnalysisTo() const { return analysisTo_; }

  void Btn_BerechnenClick();
  void Btn_GraphClick(QObject* Sender);
  void Spin_Grad_xChange();
  void RowTypeClick(int row);
  void Beispiel1Click();
  void Beispiel3Click();
  void Beispiel2Click(QObject* Sender);
  void Beispiel4Click(QObject* Sender);

  QFrame* Pan_Oben = nullptr;
  QSpinBox* Spin_Grad = nullptr;
  MaskEdit* Ed_Von = nullptr;
  MaskEdit* Ed_Bis = nullptr;
  QCheckBox* Chb_Ableit1 = nullptr;
  QCheckBox* Chb_Ableit2 = nullptr;
  QCheckBox* Chb_0 = nullptr;
  QCheckBox* Chb_Mark = nullptr;
  QCheckBox* Chb_Pkt = nullptr;
  QCheckBox* Chb_Beding = nullptr;
  QLabel* Label2 = nullptr;  // "f'(" (hidden)
  QLabel* Label4 = nullptr;  // "f''(" (hidden)
  QLabel* Label30 = nullptr;  // "Analysed function f(x) ="
  QLabel* Lbl_Funktion = nullptr;
  QListWidget* Lb_Nullstellen = nullptr;
  QListWidget* Lb_Hochpunkte = nullptr;
  QListWidget* Lb_Wendepunkte = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Image2 = nullptr;
  QLabel* Image3 = nullptr;
  QToolButton* Image4 = nullptr;

  // What the graph and the report read.
  std::array<double, 6> ConditionX{}, ConditionY{};
  std::array<Extended, 6> PolynomialCoefficients{};
  AnalysisPointLists PolynomialAnalysis;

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
  void ClearResults();
  void SetRowType(int row, ConditionType type);
  void RunNumericExample(bool second);
  void FocusTopPanel();

  std::array<MaskEdit*, 12> fields_{};
  std::array<QRadioButton*, 24> types_{};
  std::array<QLabel*, 6> rowLabels_{};
  std::array<QLabel*, 6> closeLabels_{};
  std::array<QWidget*, 6> rows_{};
  std::array<QLabel*, 6> coefficientLabels_{};
  bool singular_ = false;
  Extended analysisFrom_ = 0, analysisTo_ = 0;
};

extern QPointer<TForm297> Form297;

// The window's rows with the graph window and the report window.
void RegisterPolynomialsWindow();

}  // namespace kv
