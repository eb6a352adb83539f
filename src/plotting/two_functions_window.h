// The window "Mathematical functions II": two functions f and g, the curves of each (derivatives,
// inverse, curvature, mirror images, f(f(x)), primitive) and of the pair (f ± g, f · g, f / g) handed to
// the graph window, with marking lines and ranges and the saved formula list.
#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>
#include <array>
#include <functional>

#include "core/display_settings.h"
#include "core/named_actions.h"
#include "graph2d/graph_state.h"
#include "platform/widget_declarations.h"
#include "plotting/mathematical_functions_window.h"

namespace kv {

// 1 when none of the g curves and none of the combinations was handed over ("Get function" is then
// offered in the graph window).
inline quint8& NoGCurvesSelected = OnlyFCurves;
// The "Display" group of the window is shown (Global.ini [MFII] All).
inline bool& DisplayRangeShownII = MFIIShowAll;
// The inverse function of g is among the handed-over curves.
extern quint8 GInverseSelected;
// 1 while one of the two examples of the symbolic derivative runs.
extern quint8 AnalyticDerivativeExample;

// A row of the hand-over table: the check box of a curve, the function it belongs to, and the
// operation code and style slot it is handed over with.
struct CurveHandOverRow {
  const char* box;    // "Chb_1"
  char function;      // 'f', 'g', or 'c' for a combination of both
  const char* code;   // CurveOperations entry
  int slot;           // SlotNumbers entry; the swatch is Image<slot + 1>
  char combination;   // '+', '-', '*', '/' for the combinations, else 0
};
// The 24 rows in hand-over order: the curves of f, of g, then the combinations.
const std::array<CurveHandOverRow, 24>& CurveHandOverTable();

// What the Graph command hands over for the trimmed f and g and the checked boxes.
struct CurveHandOver {
  QStringList terms, operations, slotNumbers;
  bool gInverse = false;
  bool onlyFCurves = false;  // NoGCurvesSelected
};
CurveHandOver HandOverCurves(const QString& f, const QString& g, const std::function<bool(const char* box)>& checked);

class TForm10 : public MathematicalFunctionsWindow {
  Q_OBJECT

 public:
  explicit TForm10(QWidget* parent = nullptr);
  ~TForm10() override;

  // The creation step; runs once Form10 holds the window.
  void FormCreate();

  // The Graph command: checks f and g and the marking fields, hands the checked curves over, shows the
  // graph window modally and clears the hand-over lists again.
  void Btn_DarstellenClick();
  void M_DarstClick();
  void Ableitungalgebraisch1Click();

  // Examples; `Sender` is the menu item, or for Example 5 also a layout item of the presets.
  void Beispiell11Click(QObject* Sender);
  void Beispiel21Click(QObject* Sender);
  void Beispiel31Click(QObject* Sender);
  void Beispiel41Click(QObject* Sender);
  void Beispiel51Click(QObject* Sender);
  void Beispiel61Click(QObject* Sender);
  void Beispiel1Ableitungalgebraisch1Click();
  void Beispiel2Ableitungalgebraisch1Click();
  void BeispielLayout1Click(QObject* Sender);

  // The saved formula list.
  void Lb_Formeln_oldDblClick();
  void Btn_Form_SpeichernClick(QObject* Sender);
  void Btn_Form_LoeschenClick();
  void Formeln1Click();

  void Drucken1Click();

  // 0 for f, 1 for g.
  int SelectedFunction() const;
  void SetSelectedFunction(int index);
  bool DisplayGroupShown() const;
  QCheckBox* Box(const QString& name) const;
  MaskEdit* NumberEdit(const QString& name) const;

  QLineEdit* Ed_1 = nullptr;
  QLineEdit* Ed_2 = nullptr;
  QButtonGroup* functionButtons_ = nullptr;
  std::array<QLabel*, 24> images_{};  // Image1 to Image24
  QGroupBox* GroupBox3 = nullptr;
  // numberEdits_: Ed_Vert1 to Ed_Vert4, Ed_Hor1 to Ed_Hor4.
  QPushButton* bsSkinButton2 = nullptr;
  QToolButton* Image26 = nullptr;
  QMenu* Formeln1 = nullptr;

 protected:
  QList<QLineEdit*> FormulaFields() const override { return {Ed_1, Ed_2}; }
  QMenu* FormulaMenu() const override { return Formeln1; }
  void SelectFormula(int index) override { SetSelectedFunction(index); }
  QList<QWidget*> FocusRing(QWidget* from) const override;
  void ShowDisplayGroup(bool shown, bool afterHiding) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  struct Example;
  void BuildControls();
  void BuildMenus();
  void ToggleDisplayGroup(bool storeSetting);
  void FormActivate();
  void RunExample(QObject* Sender, const Example& example);
  void RunDerivativeExample(const QString& f);
};

extern QPointer<TForm10> Form10;

// Registers the window with the graph window (topic, curve source, lists of the inverse and the
// primitives, marks, legend rows), its print mode 0 and its preset rows.
void RegisterFunctionsIIWindow();

}  // namespace kv
