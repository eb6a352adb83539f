// The window "Mathematical functions I": up to eight functions of x, marking lines and ranges, two
// labelled points and the saved formula list, handed to the graph window by its Graph command.
#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <array>
#include <functional>

#include "core/named_actions.h"
#include "platform/widget_declarations.h"
#include "plotting/mathematical_functions_window.h"

namespace kv {

// P1 x, P1 y, P2 x, P2 y, written by the Graph command.
extern std::array<double, 4> PointCoords;
// The inscriptions of P1 and P2 (at most 20 characters each).
extern QString PointText1;
extern QString PointText2;
// The next Graph command first empties the 2D object store (set after "Example 6 with objects").
extern quint8 ClearObjectsBeforePlot;

inline constexpr int kPointTextLength = 20;

class TForm1 : public MathematicalFunctionsWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The creation step; runs once Form1 holds the window.
  void FormCreate();

  // The Graph command: checks the formulas, fills the hand-over state, shows the graph window
  // modally and clears the state again. Also run by the examples and by the value tables.
  void Btn_DarstellenClick();

  // Options: shows or hides the "Display" group (and stores the choice unless an example runs).
  void M_DarstClick();

  // Examples and layouts; `Sender` is the menu item, or a layout item of the layout presets.
  void Beispiell11Click(QObject* Sender);
  void Beispiel21Click(QObject* Sender);
  void Beispiel31Click(QObject* Sender);
  void Beispiel41Click(QObject* Sender);
  void Beispiel51Click(QObject* Sender);
  void Beispiel61Click(QObject* Sender);
  void BeispielLayout1Click(QObject* Sender);

  // The saved formula list.
  void Lb_FormelnDblClick();
  void Btn_Form_SpeichernClick(QObject* Sender);
  void Btn_Form_LoeschenClick();
  void Formellschen1Click();
  void Formel1Click();

  // Print menu and help.
  void Drucken1Click();
  void BitBtn1Click();

  // The slot index of Rg_Auswahl (0 to 7), -1 when none is checked.
  int SelectedSlot() const;
  void SetSelectedSlot(int index);
  // The formula field of slot `index` (0 to 7).
  QLineEdit* FormulaEdit(int index) const { return formulaEdits_[std::size_t(index)]; }
  bool DisplayGroupShown() const;

  std::array<QLineEdit*, 8> formulaEdits_{};
  QButtonGroup* slotButtons_ = nullptr;
  std::array<QLabel*, 8> lineImages_{};
  QGroupBox* GroupBox1 = nullptr;
  QCheckBox* Chb_P1 = nullptr;
  QCheckBox* Chb_P2 = nullptr;
  QCheckBox* Chb_Werte = nullptr;
  // numberEdits_: Ed_Vert1 to Ed_Vert4, Ed_P1X, Ed_P1Y, Ed_P2X, Ed_P2Y, Ed_Hor1 to Ed_Hor4.
  QPushButton* BitBtn1 = nullptr;
  QPushButton* Btn_Abbruch = nullptr;
  QToolButton* Image9 = nullptr;
  QMenu* Formel1 = nullptr;

 protected:
  QList<QLineEdit*> FormulaFields() const override;
  QMenu* FormulaMenu() const override { return Formel1; }
  void SelectFormula(int index) override { SetSelectedSlot(index); }
  QList<QWidget*> FocusRing(QWidget* from) const override;
  void ShowDisplayGroup(bool shown, bool afterHiding) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  MaskEdit* NumberEdit(const QString& name) const;
  void ToggleDisplayGroup(bool storeSetting);
  void FormActivate();
  // The frame of every example: check boxes, fields, formulas, the Graph command, the display group.
  struct Example;
  void RunExample(QObject* Sender, const Example& example);

  QAction* BspBib_Laden = nullptr;
  QAction* BspBib_Speichern = nullptr;
  QAction* Beispiel51 = nullptr;
};

extern QPointer<TForm1> Form1;

// Registers the window's example colour and layout preset rows and its legend block.
void RegisterFunctionsIRows();

// The window "Point  inscription": edits the inscriptions of P1 and P2.
class TForm13 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm13(QWidget* parent = nullptr);
  void FormCreate();
  void Btn_OkClick();

  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QPushButton* Btn_Ok = nullptr;
  QPushButton* Btn_Cancel = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

extern QPointer<TForm13> Form13;

}  // namespace kv
