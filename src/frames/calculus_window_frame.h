// The frame of the calculus windows (equations, zeros, differentiation, integrals, sums, integration
// methods, rational functions, Taylor series, symbolic results): the menu bar with named items, the formula
// menu and its popup, the analysis range fields, the accuracy choice, the help picture with the button row,
// a running calculation with stopping and closing, and the keys every window of the family watches.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <initializer_list>

#include "core/named_actions.h"
#include "frames/formula_list.h"  // FormulaForm
#include "frames/menu_item_rows.h"
#include "frames/typed_inputs.h"
#include "platform/widget_declarations.h"

namespace kv {

struct CalculusWindowRow {
  QString objectName;  // Form75
  QString caption;
  QString statusText;  // written into the main window's status panel whenever the window paints
  int helpContext = 0;
};

// The three items of a "Save formula" menu: the formula in current, parametric and polar form.
struct FormulaSaveItems {
  QString current;
  QString parametric;
  QString polar;
  QString parametricCaption = QStringLiteral("in parametric form");
};

// The form a "Save formula" item saves in, told by its object name.
FormulaForm SavedFormOf(const QObject* item);

// What the keys do in a window of the family. Every key of the window first asks a running
// calculation to stop; Escape then closes the window unless a calculation runs.
struct CalculusKeyRow {
  bool helpKeyPasses = false;    // F1 goes on to the help shortcut without stopping anything
  bool stopsCalculation = true;  // false: the window runs no calculation a key could stop
  bool restoresCursor = true;    // a key gives the arrow back
  // Enter in these controls moves the focus on: to the second of a `wraps` pair from its first,
  // else to the next control.
  std::function<bool(QObject*)> entersNext;
  QList<QPair<QObject*, QWidget*>> wraps;
  // A "," typed in these becomes "." while the decimal separator is the point.
  QList<QLineEdit*> formulaFields;
  std::function<void()> formulaEdited;
  // Every event of the window's controls, before the keys are looked at.
  std::function<void(QObject*, QEvent*)> fieldEvent;
};

// A push button of a button row: made with its caption, filed in `slot`, `click` run when pressed.
struct CalculusButton {
  QPushButton** slot;
  const char* name;
  const char* caption;
  std::function<void()> click;
};

class CalculusWindowFrame : public QWidget {
  Q_OBJECT

 public:
  explicit CalculusWindowFrame(CalculusWindowRow row, QWidget* parent = nullptr);
  ~CalculusWindowFrame() override;

  QAction* Item(const QString& name) const { return items_.Find(name); }
  bool Calculating() const { return calculating_; }
  bool AbortRequested() const { return abortRequested_; }

  // "Cl&ose": stops a running calculation and gives the arrow back; closes when none runs.
  void Btn_FertigClick();
  // "&Close": stops a running calculation and closes once it has ended.
  void Beenden1Click();
  // The help page of the row's help context, unless a calculation runs.
  virtual void Hilfe1Click();
  virtual void GraphLayout11Click(QObject* Sender);

  // The names of the four layout items (GraphLayout11 … GraphLayout41), for the window's layout row.
  static std::array<QString, 4> LayoutItemNames();
  // A range field's text for legends and reports: blanks removed, trailing decimal zeros cut.
  static QString RangeText(const MaskEdit* edit);

  QMenuBar* bsSkinMainMenuBar1 = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QFrame* Pan_Oben = nullptr;
  MaskEdit* Ed_Von = nullptr;
  MaskEdit* Ed_Bis = nullptr;
  QRadioButton* Rb_Grob = nullptr;
  QRadioButton* Rb_Mittel = nullptr;
  QRadioButton* Rb_Fein = nullptr;
  QRadioButton* Rb_Sehrfein = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Fertig = nullptr;

 protected:
  const CalculusWindowRow& Row() const { return row_; }
  // The layout the window's controls go into.
  QVBoxLayout* Root() const { return root_; }
  NamedActions& Items() { return items_; }

  // ---- Menus
  // The menu bar above the controls.
  void AddMenuBar();
  QMenu* AddMenu(const QString& name, const QString& caption);
  // An item of `menu`, of the menu bar itself when `menu` is null.
  QAction* AddItem(QMenu* menu, const QString& name, const QString& caption, std::function<void()> run);
  // An item that runs `run` with itself as the sender.
  QAction* AddSenderItem(QMenu* menu, const QString& name, const QString& caption,
                         std::function<void(QObject* sender)> run);
  // The items `rows` of `menu`: by AddItem, or by AddSenderItem where they run with their sender.
  template <class Window>
  void AddItemRows(QMenu* menu, std::initializer_list<MenuItemRow<Window>> rows) {
    AddMenuItemRows(menu, static_cast<Window*>(this), rows, ItemAdders());
  }
  MenuItemAdders ItemAdders();
  // "&Formula" (Formel1): "Get formula" named `getItem`, "Save formula" (Formelspeichern1) with its
  // three items, a separator and AlleFormeln1 with `allCaption`.
  QMenu* AddFormulaMenu(const QString& getItem, const FormulaSaveItems& saves, const QString& allCaption,
                        std::function<void()> get, std::function<void(QObject* sender)> save,
                        std::function<void()> all);
  // PopupMenu1 over the formula fields: "Get formula" when `getItem` is given, then "Save formula"
  // named `saveMenu` with its three items.
  void AddFormulaPopup(const QString& getItem, const QString& saveMenu, const FormulaSaveItems& saves,
                       std::function<void()> get, std::function<void(QObject* sender)> save);
  // `field`'s context menu is PopupMenu1; `focusFirst` gives the field the focus before it opens.
  void UseFormulaPopup(QLineEdit* field, bool focusFirst = false);
  // The four layout items, which run GraphLayout11Click.
  QMenu* AddLayoutItems(const QString& caption, const QString& name);
  // `formula` as a new line of the saved formulae in the form `item` names: message 74 with
  // `caption` when it is no formula, 75 when the file has it already, or the write failure. True when
  // the file holds the formula.
  static bool SaveFormulaOf(const QObject* item, const QString& formula, const QString& caption);

  // ---- Typed values
  // From now on an example asks before it replaces the values typed since the start, an example or
  // the last answer, and Close before it drops them: message 144 with `save` (the formula saved in
  // current form; a failed save keeps them), the replace question before an example of a window without.
  void GuardTypedInputs(std::function<bool()> save = {});
  TypedInputs& Inputs() { return typedInputs_; }

  // ---- Controls
  // Pan_Oben, the panel of the inputs, which takes the focus after an example; its layout.
  QVBoxLayout* NewTopPanel(QWidget* parent = nullptr);
  void FocusTopPanel();
  // GroupBox2 "Analysis range" with Ed_Von and Ed_Bis, 100 pixels wide, after their captions.
  QGroupBox* NewRangeGroup(QWidget* parent, const QString& fromCaption, const QString& toCaption);
  // The group `name` with the four steps of the scan, Rb_Grob to Rb_Sehrfein, in a vertical layout;
  // `checked` counts from 0 for Rb_Grob.
  QGroupBox* NewAccuracyGroup(QWidget* parent, const QString& name, const QString& caption, int checked);
  // The scan step of the chosen accuracy: 0.1, 0.05, 0.01 or 0.005.
  long double ScanStep() const;
  // A line-style sample picture, 50 by 14 pixels.
  static QLabel* NewSwatch(QWidget* parent, const QString& name);
  // Marking points is off when `points` is cleared; numbering them turns `points` on.
  void LinkPointBoxes(QCheckBox* points, QCheckBox* numbered);
  // The help picture named `helpName`, a stretch and the buttons, added to the root layout; inside
  // `panel` (which fills the row) when one is given. Returns the help picture.
  QToolButton* AddButtonRow(const QString& helpName, std::initializer_list<CalculusButton> buttons,
                            QWidget* panel = nullptr);

  // ---- Range
  // Ed_Von and Ed_Bis as numbers; false after the invalid-number message.
  bool ReadRange(long double& from, long double& to);
  // What Ed_Von and Ed_Bis do with `event`: a click selects the text, leaving aligns it (AlignLeftField).
  void RangeFieldEvent(QObject* watched, QEvent* event);
  // Aligns a number field as it is left; one without a digit (emptied, a lone sign) stays as it is,
  // so that a calculation reports it instead of reading 0.
  static void AlignLeftField(QObject* field);

  // ---- Calculation, keys and closing
  // A running calculation's poll: `step` (when given), then the pending events; true once the
  // calculation is to stop or the window is gone.
  bool PollStopped(const std::function<void()>& step = {});
  // Runs `work` as the window's calculation, under the wait cursor when `waitCursor`; `work` polls the
  // stop it is given (PollStopped with `step`). False when the window went away meanwhile; what `work`
  // throws passes on with the calculation ended.
  bool RunCalculation(const std::function<void(const std::function<bool()>& stopped)>& work,
                      const std::function<void()>& step = {}, bool waitCursor = true);
  // From now on the window's keys go through `row` (the window's controls must exist).
  void WatchKeys(CalculusKeyRow row);
  // The window's own steps at activation and when it closes.
  virtual void Activated() {}
  virtual void Closing() {}

  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Escape that no key watch took closes the window.
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  bool calculating_ = false;
  bool abortRequested_ = false;
  bool closeAfterCalculation_ = false;

 private:
  bool KeyPress(QObject* watched, QKeyEvent* key);

  CalculusWindowRow row_;
  QVBoxLayout* root_;
  NamedActions items_{this};
  CalculusKeyRow keys_;
  bool watching_ = false;
  TypedInputs typedInputs_{this};
};

}  // namespace kv
