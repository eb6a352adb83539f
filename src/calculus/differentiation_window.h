// The window "Differentiation": the zeros, poles, extrema and inflection points of f over an analysis
// range, whether f is even or odd, the analysis of one listed point, and f with up to three derivatives
// and its points in the graph window.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>

#include "calculus/derivative_scan.h"
#include "frames/calculus_window_frame.h"
#include "graph2d/function_marks.h"
#include "platform/widget_declarations.h"

namespace kv {

// Set while "Example 1 Derivative analytically" or "Example 2 …" opens the symbolic window, which then
// calculates at once.
extern quint8 DerivativeExampleRunning;

inline constexpr int kDifferentiationValuesPrintMode = 52;
inline constexpr int kDifferentiationPointPrintMode = 57;
inline constexpr int kDifferentiationHelp = 2500;
inline constexpr int kDifferentiationSection = 5;

class TForm111 : public CalculusWindowFrame {
  Q_OBJECT

 public:
  explicit TForm111(QWidget* parent = nullptr);

  void FormCreate();
  // `example` is the numeric example (1 to 3) that runs it, 0 for the button.
  void Btn_BerechnenClick(int example = 0);
  void Btn_GraphClick();
  void Btn_AbleitungClick();
  void Btn_Form_SpeichernClick(QObject* Sender);
  void Formelholen2Click();
  void AlleFormeln1Click();
  void Werte1Click();
  void Einzelwertanalyse1Click();
  void Beispiel1numerisch1Click();
  void Beispiel2numerisch1Click();
  void Beispiel3numerisch1Click();
  void Beispiel1graphisch1Click(QObject* Sender);
  void Beispiel2graphisch1Click(QObject* Sender);
  void Beispiel3graphisch1Click(QObject* Sender);
  void Beispiel1Ableitung1Click();
  void Beispiel2Ableitung1Click();
  // The analysis of the point selected in `list` (one of the three result lists).
  void ListClick(QListWidget* list);

  // Enables the items of windows of later modules once they are registered.
  void RefreshLaterItems();

  bool FormulaChanged() const { return formulaChanged_; }
  // The scan that runs now: 0 f, 1 f', 2 f''; -1 when none does.
  int ScanRunning() const { return scanRunning_; }

  // The points of the last calculation, which the graph window marks.
  AnalysisPointLists DifferentiationAnalysis;
  // The x of every entry of "Zeros" (zeros and poles), in list order.
  QStringList DiffZerosPolesX;

  QLineEdit* Ed_Formel = nullptr;
  QListWidget* Lb_Nullstellen = nullptr;
  QListWidget* Lb_Hochpunkte = nullptr;
  QListWidget* Lb_Wendepunkte = nullptr;
  QLabel* Lbl_Eigenschaft = nullptr;
  QLabel* Lbl_Art = nullptr;
  QLabel* Lbl_Koord = nullptr;
  QLabel* Lbl_Steig = nullptr;
  QLabel* Lbl_Tang = nullptr;
  QLabel* Lbl_MP = nullptr;
  QLabel* Lbl_Kruemm = nullptr;
  QLabel* Lbl_Kruemm_art = nullptr;
  QCheckBox* Chb_1 = nullptr;
  QCheckBox* Chb_Pkt = nullptr;
  QCheckBox* Chb_2 = nullptr;
  QCheckBox* Chb_3 = nullptr;
  QCheckBox* Chb_4 = nullptr;
  QCheckBox* Chb_Pole = nullptr;
  QCheckBox* Chb_Mark = nullptr;
  QCheckBox* Chb_0 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Image2 = nullptr;
  QLabel* Image3 = nullptr;
  QLabel* Image4 = nullptr;
  QLabel* Image5 = nullptr;
  QPushButton* Btn_Ableitung = nullptr;
  // Shown beside Calculate while the scans run; stops them.
  QPushButton* Btn_Abbruch = nullptr;

  // How often the running scan's list shows how far it has come (tests set 0: at every look).
  static inline int ProgressPollMs = 200;

 protected:
  void Activated() override { RefreshLaterItems(); }
  void Closing() override;

 private:
  struct Example;
  void BuildControls();
  void BuildMenus();
  void RunExample(QObject* Sender, const Example& example);
  void FillExample(const Example& example);
  // A graphical example: filled in and calculated, then drawn with the curves Chb_1 to Chb_4, Chb_Pole
  // and Chb_Mark ticked as `curves` says; `withText` numbers the points instead of brushing the range.
  void RunGraphExample(QObject* Sender, const Example& example, bool withText, const std::array<bool, 6>& curves);
  void AnalysePoint(QListWidget* list, int example);
  QList<QLabel*> PointLabels() const;

  bool formulaChanged_ = false;
  int scanRunning_ = -1;
};

extern QPointer<TForm111> Form111;

// The graph window's rows of the window (topic, derived curves, analysis marks, legend block 27,
// vertical marks), its print mode 57, its formula picker row and its preset rows.
void RegisterDifferentiationWindow();

}  // namespace kv
