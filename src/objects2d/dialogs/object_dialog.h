// The frame every object dialog shares: window, menu, option controls, count and name labels, the
// creation step that grows the store, the input lock, the OK tail and Cancel.
#pragma once

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "core/object_style.h"
#include "core/types.h"
#include "objects2d/model/object_kinds.h"
#include "objects2d/model/object_records.h"
#include "platform/widget_declarations.h"

namespace kv {

class ColourPanel;
class StyleItemDelegate;

inline constexpr int kObjectDialogHelpContext = 1990;

// ---- Tables --------------------------------------------------------------------------------------

// Which option controls a dialog has, and its inputs.
struct DialogOptionRow {
  std::string_view dialog;  // TForm152
  bool Combo1, Pan_Col, Chb_Fuell, CbBoxBer, Pan_ColFuell, Chb_Mittellinien, Btn_Col1;
  std::string_view inputs;  // "Ed_A Ed_B Ed_C"
};
std::span<const DialogOptionRow> DialogOptionTable();
// The row of a dialog class; null when the table has none.
const DialogOptionRow* FindDialogOptions(std::string_view dialog);

// Brush item i stores BrushStyle kBrushStyleOfItem[i].
inline constexpr std::array<quint8, 7> kBrushStyleOfItem = {0, 2, 3, 5, 4, 6, 7};
// The item of a BrushStyle (an unknown style gives item 0).
int BrushItemOf(quint8 brushStyle);

// ---- The frame -----------------------------------------------------------------------------------

// The menu bar of the object and transformation dialogs: "&Cancel" (Beenden1), "&Print" (Drucken1) with
// "Copy to clipboard" and "Print window", and "&Help" (Hilfe1), set on `root`, each item running its command.
struct DialogMenuCommands {
  std::function<void()> cancel, copy, print, help;
};
struct DialogMenuBar {
  QMenuBar* bar = nullptr;
  QAction* cancel = nullptr;
  QAction* copy = nullptr;
  QAction* print = nullptr;
  QAction* help = nullptr;
};
DialogMenuBar MakeDialogMenuBar(QWidget* form, QBoxLayout* root, const DialogMenuCommands& run);
// A push button that is never the default one.
QPushButton* DialogButton(const char* name, const char* caption, QWidget* parent);
// A stretch, then "&OK" (Btn_Ok) and "C&ancel" (Btn_Abbruch) made in `parent`, into `row`.
void AddOkCancel(QHBoxLayout* row, QWidget* parent, QPushButton*& ok, QPushButton*& cancel);

class ObjectDialog : public QDialog {
  Q_OBJECT

 public:
  // `countText` is the caption in front of the count label ("Quantity of circles with center:").
  ObjectDialog(Kind kind, const QString& countText, QWidget* parent = nullptr);
  ~ObjectDialog() override;

  // The creation step; runs once the dialog's variable holds it.
  void FormCreate();

  Kind DialogKind() const { return kind_; }
  const DialogOptionRow& Options() const { return *options_; }
  // The record the dialog works on (at the kind's HighX).
  ObjectRecord& Record();
  bool Editing() const { return editing_; }
  // True when the geometry inputs are locked because other objects depend on the object.
  bool InputsLocked() const { return locked_; }

  // Handlers.
  void Btn_OkClick();
  void Btn_AbbruchClick();
  void Beenden1Click();
  void Hilfe1Click();
  void InZwischenablagekopieren1Click();
  void Fensterausdrucken1Click();
  void SpeedButton2Click();  // "&Colour" and its panel
  void SpeedButton3Click();  // "&Brush colour" and its panel
  void Btn_Col1Click();      // "&Font"
  void Combo1Exit();
  void CbBoxBerExit();

  QMenuBar* bsSkinMainMenuBar1 = nullptr;
  QAction* Beenden1 = nullptr;
  QAction* InZwischenablagekopieren1 = nullptr;
  QAction* Fensterausdrucken1 = nullptr;
  QAction* Hilfe1 = nullptr;
  QGroupBox* Groupbox1 = nullptr;  // the kind's inputs
  QGroupBox* Groupbox2 = nullptr;  // "Object options "
  QGroupBox* Groupbox3 = nullptr;  // "Display"
  QGridLayout* InputGrid = nullptr;   // the inputs' layout in Groupbox1
  QGridLayout* OptionGrid = nullptr;  // the option controls' layout in Groupbox2
  QComboBox* Combo1 = nullptr;
  QPushButton* SpeedButton2 = nullptr;
  ColourPanel* Pan_Col = nullptr;
  QCheckBox* Chb_Fuell = nullptr;
  QComboBox* CbBoxBer = nullptr;
  QPushButton* SpeedButton3 = nullptr;
  ColourPanel* Pan_ColFuell = nullptr;
  QCheckBox* Chb_Mittellinien = nullptr;
  QPushButton* Btn_Col1 = nullptr;
  QLabel* Lbl_NameCaption = nullptr;
  QLabel* Lbl_Nr = nullptr;
  QLabel* Lbl_Ges = nullptr;
  QLabel* Lbl_AnzCaption = nullptr;
  QLabel* Lbl_Anz = nullptr;
  QPushButton* Btn_Ok = nullptr;
  QPushButton* Btn_Abbruch = nullptr;

 protected:
  // ---- What a dialog gives -------------------------------------------------------------------
  // Extra values of a new record, after the common ones.
  virtual void NewRecordDefaults(ObjectRecord& record) { (void)record; }
  // Edit: the record's values into the inputs.
  virtual void ShowRecord(const ObjectRecord& record) { (void)record; }
  // After the numbers converted: false (with its message shown) when the input defines no object.
  virtual bool CheckInputs() { return true; }
  // The inputs and the derived fields into the record (OK step 2).
  virtual void StoreInputs(ObjectRecord& record) = 0;
  // The grips from the geometry (OK step 7).
  virtual void WriteGrips(ObjectRecord& record) { (void)record; }
  // Text dialogs: the record's font changed.
  virtual void FontChanged() {}

  // ---- Helpers for the dialogs -----------------------------------------------------------------
  // A numeric field of the input group: a click selects its text, leaving it aligns it.
  MaskEdit* NumberEdit(const QString& name);
  // A caption in the input group.
  QLabel* InputLabel(const char* text);
  // A point row of the input group: caption, x field, ";", y field.
  void AddPointRow(int row, const char* caption, MaskEdit* x, MaskEdit* y);
  // The point rows "P1", "P2", ... from the top of the input group, one per x and y field in `fields`,
  // as coordinate inputs in this Enter order.
  void AddNumberedPointRows(const QList<MaskEdit*>& fields);
  // A row of the input group: caption, input.
  void AddInputRow(int row, const char* caption, QWidget* input);
  // The inputs the lock disables and the change test compares, in tab order, with their masks.
  void AddGeometryInput(QWidget* input, const char* mask = nullptr);
  // Enter moves from each of these to the next and from the last back to the first.
  void SetEnterOrder(const QList<QWidget*>& order) { enterOrder_ = order; }
  // The number OK has read from a numeric field before it checks and stores the inputs.
  double Value(const MaskEdit* edit) const;
  // A value into a field: fixed notation, 12 significant digits, `decimals` decimals or the fewer the
  // field's mask has, rounded; one the mask has no room for is written whole. While the field shows what
  // the dialog wrote, OK reads the value itself.
  void ShowValue(MaskEdit* edit, double value, int decimals = 4);

  // Behaviour the family Parts change.
  bool locksInputs_ = true;     // the lock of objects others depend on
  bool reportsChanges_ = true;  // OK sets ObjectDialogAccepted

  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;

 private:
  void BuildFrame(const QString& countText);
  void CreateNewRecord();
  bool LockApplies();
  void RepaintStyleCombos();
  QString InputText(const QWidget* input) const;
  bool NumbersValid();
  void CancelSteps();

  Kind kind_;
  const DialogOptionRow* options_;
  StyleItemDelegate* penDelegate_ = nullptr;
  StyleItemDelegate* brushDelegate_ = nullptr;
  QList<QWidget*> geometry_;
  QList<QPair<MaskEdit*, QString>> masks_;
  QHash<const MaskEdit*, double> values_;
  QHash<const MaskEdit*, QPair<double, QString>> shown_;  // what ShowValue wrote, and the text it shows
  QList<QWidget*> enterOrder_;
  QStringList openingTexts_;
  ObjectRecord kept_;
  qint32 index_ = -1;  // the record's index once the creation step has run
  bool editing_ = false;
  bool created_ = false;
  bool finished_ = false;
  bool locked_ = false;
};

}  // namespace kv
