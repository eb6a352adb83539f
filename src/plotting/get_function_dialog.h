// The dialog "Functions" of the graph window's "Get function": swaps the plotted function of the open
// function or calculus window for a saved formula of x, or for one typed in, and undoes that on Cancel.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>

#include "platform/widget_declarations.h"

namespace kv {

// The topic window whose graph the dialog serves, asked in this order when it opens.
enum class FunctionsCaller {
  None,
  FunctionsI,        // "Mathematical functions I": Ed_1 to Ed_8
  FunctionsII,       // "Mathematical functions II": Ed_1
  Sums,              // "Upper and lower sums": Ed_Oben
  Tangent,           // "Tangent - Normal - Secant": Ed_Formel, not while the simulation runs
  IntegralsOne,      // "Integrals" with one function: Ed_Oben or Ed_Unten, whichever holds text
  IntegralsTwo,      // "Integrals" with two functions: Ed_Oben (f1) or Ed_Unten (f2)
};

// The caller as it stands now; None when no window the dialog serves is open.
FunctionsCaller CurrentFunctionsCaller();

class TForm328 : public QWidget {
 public:
  explicit TForm328(QWidget* parent = nullptr);

  void FormCreate();
  void Lb_FormelnClick();
  void Lb_FormelnDblClick();
  void BtnOKClick();
  void Btn_AbbruchClick();

  FunctionsCaller Caller() const { return caller_; }
  const QStringList& OriginalTerms() const { return originalTerms_; }

  QFrame* Bevel1 = nullptr;
  QListWidget* Lb_Formeln = nullptr;
  QFrame* Bevel2 = nullptr;
  std::array<QRadioButton*, 8> radioButtons_{};  // RadioButton1 to RadioButton8
  QFrame* Bevel3 = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* Btn_Abbruch = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void FillFormulaList();
  void TakeBackup();
  void ShowSlotButtons();
  void SetStartText();
  // The trimmed text of the selected list item; false when none is selected.
  bool SelectedFormula(QString& text) const;
  // Writes t into the caller's fields only (a single click).
  void ApplyToFields(const QString& t);
  // Writes t into the caller's fields and hand-over (a double click and OK).
  void Apply(const QString& t);
  void RecalculateTangent();
  bool TangentServed() const;
  int CheckedSlot() const;  // 0 to 7, -1 when none is checked

  FunctionsCaller caller_ = FunctionsCaller::None;
  QStringList originalTerms_;
  bool tangentBackup_ = false;
  bool centred_ = false;
};

extern QPointer<TForm328> Form328;

// Creates the dialog (over the graph window when it is open) for the graph window's "Get function".
QWidget* CreateFunctionsWindow();

}  // namespace kv
