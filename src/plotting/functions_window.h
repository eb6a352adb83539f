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

namespace kv {

// P1 x, P1 y, P2 x, P2 y, written by the Graph command.
extern std::array<double, 4> PointCoords;
// The inscriptions of P1 and P2 (at most 20 characters each).
extern QString PointText1;
extern QString PointText2;
// The next Graph command first empties the 2D object store (set after "Example 6 with objects").
extern quint8 ClearObjectsBeforePlot;

inline constexpr int kPointTextLength = 20;

class TForm1 : public QWidget {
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
  void Pop_LoeschenPopup();
  void BspBib_LadenClick(QObject* Sender);
  void AlleFormeln1Click();
  // Empties the list box and fills it from the example library.
  void FillSavedFormulaList();

  // Print menu and help.
  void Drucken1Click();
  void Hilfe1Click();
  void BitBtn1Click();

  // The slot index of Rg_Auswahl (0 to 7), -1 when none is checked.
  int SelectedSlot() const;
  void SetSelectedSlot(int index);
  quint8 ExampleLibraryMode() const { return exampleLibraryMode_; }
  // The formula field of slot `index` (0 to 7).
  QLineEdit* FormulaEdit(int index) const { return formulaEdits_[std::size_t(index)]; }
  bool DisplayGroupShown() const;
  QAction* Item(const QString& name) const;

  std::array<QLineEdit*, 8> formulaEdits_{};
  QButtonGroup* slotButtons_ = nullptr;
  QGroupBox* Rg_Auswahl = nullptr;
  QListWidget* Lb_Formeln = nullptr;
  std::array<QLabel*, 8> lineImages_{};
  QGroupBox* GroupBox1 = nullptr;
  std::array<QCheckBox*, 6> markBoxes_{};  // Chb_Ger1 to Chb_Ger6
  QCheckBox* Chb_P1 = nullptr;
  QCheckBox* Chb_P2 = nullptr;
  QCheckBox* Chb_Werte = nullptr;
  // Ed_Vert1 to Ed_Vert4, Ed_P1X, Ed_P1Y, Ed_P2X, Ed_P2Y, Ed_Hor1 to Ed_Hor4.
  QList<MaskEdit*> numberEdits_;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Abbruch = nullptr;
  QToolButton* Image9 = nullptr;
  QFrame* Pan_Oben = nullptr;
  QMenuBar* bsSkinMainMenuBar1 = nullptr;
  QMenu* Formel1 = nullptr;
  QMenu* Pop_Speichern = nullptr;
  QMenu* Pop_Loeschen = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  QAction* AddItem(QMenu* menu, const QString& name, const QString& caption, std::function<void()> run);
  MaskEdit* NumberEdit(const QString& name) const;
  void ShowDisplayGroup(bool shown);
  void ToggleDisplayGroup(bool storeSetting);
  void FormulaEditEntered(int index);
  void MoveFocusOn(QWidget* from);
  void SaveFormulaPopups();
  void FormActivate();
  // The frame of every example: check boxes, fields, formulas, the Graph command, the display group.
  struct Example;
  void RunExample(QObject* Sender, const Example& example);

  quint8 exampleLibraryMode_ = 0;
  NamedActions items_{this};
  QAction* BspBib_Laden = nullptr;
  QAction* BspBib_Speichern = nullptr;
  QAction* Beispiel51 = nullptr;
  QAction* popUse_ = nullptr;
  QAction* popSeparator_ = nullptr;
  QAction* popDelete_ = nullptr;
  QList<QAction*> saveItems_;  // the three Formula menu items, then the three of Pop_Speichern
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
