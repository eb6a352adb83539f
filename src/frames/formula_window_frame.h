// The frame of the 3D formula windows: the list of saved formulas beside the inputs with saving,
// deleting one or all and using a formula, the example formula library shown or installed, the
// enabling of the list's commands, the formula fields in capitals, the term group, the save, delete and
// preset menus, the graph row, and the window's members row (files, print mode, help context, Graph.ini
// section, status text).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>

#include "frames/topic_window_frame.h"
#include "graph3d/topic_presets.h"
#include "platform/widget_declarations.h"

namespace kv {

struct FormulaWindowMember {
  QString windowClass;  // TForm110
  QString objectName;   // Form110
  QString caption;
  QString statusText;
  QString savedFile;    // below the program folder: "Files/forxy.fdd"
  QString exampleFile;  // "Examples/forxy.bsb"
  quint8 printMode = 0;
  int helpContext = 0;
  DisplaySection display;
  // The lines of the shared files the window lists.
  std::function<bool(const QString& line)> listed;
  QStringList layoutNames;
};

// A member with the class and object name of `window`, `caption`, and the caption with a leading blank
// as status text.
FormulaWindowMember NamedFormulaMember(const WindowKey& window, const QString& caption);

// The list rule of the windows of z = f(x, y): a line without variables whose every P belongs to PI,
// or a line that is no formula of K, W or P alone and holds no K, no W and no P but that of PI.
bool ListedAsSurfaceFormula(const QString& line);

// Letters typed into the field become capitals and, without decimal comma, "," becomes ".".
void KeepCapitalLetters(QLineEdit* field);
// A number of an example written with "," as it shows without decimal comma.
QString ExampleNumberText(const char* text);
// Whether the line holds a P that does not begin PI (a function parameter), and every such P as X.
bool HoldsParameterP(const QString& line);
QString ParameterPAsX(const QString& term);

// A layout row of "E&xamples II": white axes, objects and text over the blue background, the frame
// filled with `fillHigh` and `fillLow` and drawn in black, without axes.
DisplayPreset DisplayLayoutPreset(quint8 layout, TColor fillHigh, TColor fillLow, TColor backgroundHigh = 16744448);
// "Graph - &Simulation".
DisplayPreset SimulationPreset();

// The row of number fields on `mask` whose texts are aligned when the field is left.
NumberFieldRow AligningFieldRow(QList<MaskEdit*> fields, const QString& mask = {});

// A number field of the inputs at most `maxWidth` wide.
MaskEdit* NewInputNumberField(QWidget* parent, const char* name, int maxWidth);

// A number field of a group: its label, the field's name and member, and its place (the label in
// column 2 * column of the group's grid, the field after it).
struct NumberGroupRow {
  const char* label;
  const char* name;
  MaskEdit** field;
  int row;
  int column = 0;
};
// A group box of number fields at most `fieldWidth` wide, made in the order of `rows`.
QGroupBox* NewNumberGroup(QWidget* parent, const char* name, const QString& title, int fieldWidth,
                          std::initializer_list<NumberGroupRow> rows);

// A radio button of a choice: its member, object name and caption.
struct RadioItem {
  QRadioButton** button;
  const char* name;
  const char* caption;
};

// A group box named `name` of radio buttons one under the other.
QGroupBox* NewRadioColumn(QWidget* parent, const char* name, const QString& title, std::initializer_list<RadioItem> items);

using MenuItemMaker = std::function<QAction*(QMenu* menu, const QString& name, const QString& caption)>;
// The popup "-2*Pi" … "2*Pi" of number fields: the chosen multiple of pi goes into the field with focus.
QMenu* BuildPiPopup(QWidget* window, const QList<MaskEdit*>& fields, const MenuItemMaker& addItem);

class FormulaWindowFrame : public TopicWindowFrame {
  Q_OBJECT

 public:
  FormulaWindowFrame(FormulaWindowMember member, QWidget* parent = nullptr);

  const FormulaWindowMember& Member() const { return member_; }
  QString SavedFile() const;
  QString ExampleFile() const;

  // Algorithm of the list at creation: read the saved file (created empty when it is missing; one that
  // exists but cannot be read is reported and left as it is) and list the lines that pass the window's
  // rule; the first item is selected.
  void LoadSavedFormulaList();
  // Appends the formula as a line of the saved file and of the list; `name` is the formula's name in
  // message 74, shown for a formula that `valid` or the window's list rule refuses. A duplicate shows
  // message 75.
  void SaveFormula(const QString& formula, const std::function<bool(const QString&)>& valid, const QString& name);
  // GuardTypedInputs whose save is `save`, the window's own Save formula: the question's Yes keeps the
  // window when that save refused the formula or could not write it.
  void GuardTypedInputsSavedBy(std::function<void()> save);
  // Appends the formula to the saved file; the new line is listed unless `listed` refuses it, and the
  // list's last item is selected.
  void AppendSavedFormula(const QString& formula, const std::function<bool(const QString&)>& listed = {});
  // The term in parametric form with K written as `variable` (K, X for normal or W for polar form); a
  // line with X or W serves the windows of those forms and is not listed here.
  void SaveTermWithVariable(const QString& term, QChar variable);
  void DeleteFormula();
  void DeleteAllFormulae();
  // The selected formula into the field the window designates.
  void UseFormula();
  // "Example - Load formula library" (false) and "Example - Load and save formula library" (true).
  void LoadExampleLibrary(bool andSave);
  // Opening "&Formulae" and the list's popup.
  void RefreshFormulaMenu();
  void RefreshListPopup();

  // The term of the three the radio buttons of the term group choose (0 when none is), and the field
  // of term 1 or 2 (any other index gives term 0).
  int ChosenTerm() const;
  QLineEdit* TermField(int index) const;

  // The formula field a formula is used in, and what the example library resets first.
  virtual QLineEdit* UseTarget() = 0;
  virtual void BeforeExampleLibrary() {}

  // A field that turns letters into capitals and, without decimal comma, "," into ".".
  QLineEdit* NewFormulaField(QWidget* parent, const char* name);

  // The number of a coordinate range field, where 0 becomes 2 (written back on `mask`); nothing after
  // the message of an invalid number.
  static std::optional<double> CoordinateRangeOrTwo(MaskEdit* field, const QString& mask);
  // The three terms of the term group, trimmed; false after message 162 when one is empty.
  bool ReadTerms(std::array<QString, 3>& terms) const;
  // The window's display settings, the coordinate range and the scene, as the 3D viewer reads them.
  void HandOverScene(double coordRange, qint32 scene);

  QGroupBox* Gb_AlleFormeln = nullptr;
  QListWidget* Lb_Formeln = nullptr;
  QMenu* Pop_Loeschen = nullptr;
  QMenu* PopupMenu1 = nullptr;  // "Save formula" on the formula fields
  QMenu* Formeln1 = nullptr;    // "&Formulae", made by the window
  QAction* BspBib_Laden = nullptr;
  QAction* BspBib_Speichern = nullptr;

  quint8 ExampleListShown = 0;
  quint8 PresetLayout = 0;
  quint8 ExampleScaleText = 0;

 protected:
  // Builds the list group box with its popup; the window places it.
  void BuildFormulaList(QWidget* parent);
  // The two example library items in `menu`.
  void AddExampleLibraryItems(QMenu* menu);
  // The panel of the inputs "Pan_Oben" with its grid.
  QWidget* NewInputPanel(QGridLayout*& grid);
  // The heading "Functions" and under it the group of three terms, each beside its radio button, across
  // rows 0 and 1 of `grid`: focus on a term or a click chooses it, Enter goes on to the next control.
  // The term fields are named `fields` and go into the members `terms`.
  QGroupBox* AddTermChoice(QWidget* top, QGridLayout* grid, const QString& title, const QStringList& items,
                           const std::array<const char*, 3>& fields, QRadioButton* (&radios)[3],
                           const std::array<QLineEdit**, 3>& terms);
  // The inputs beside the formula list (with its title when one is given).
  void PlaceBesideFormulaList(QWidget* inputs, const QString& listTitle = {});
  // The row "&Graph", help picture and close button under them.
  QPushButton* AddGraphRow(std::function<void()> graph, const QString& rowName = {});
  QMenu* NewPiPopup(const QList<MaskEdit*>& fields);
  // The label "Resolution:" in row `row` of `grid` (the layout of `box`) and under it the radio buttons of
  // one exclusive group, `columns` to a row.
  void AddResolutionChoice(QGroupBox* box, QGridLayout* grid, int row, int columns,
                           std::initializer_list<RadioItem> items);
  // "Save formula" in `formulae` with the items "in parametric form", "in normal form" and "in polar
  // form", and the formula fields' popup with "in current form", "in normal form" and "in polar form";
  // `save` gets 0, 1 or 2.
  void AddTermFormSaveMenu(QMenu* formulae, const std::function<void(int form)>& save);
  void BuildTermFormSavePopup(const std::function<void(int form)>& save);
  // The formula field's popup PopupMenu1 with "Save formula".
  void BuildSaveFormulaPopup(std::function<void()> save);
  // The group "Groupbox1" titled `title` across rows 0 and 1 of `grid`: the label Lbl_Oben with `caption`
  // and beside it the formula field Ed_Formel.
  QLabel* AddFormulaGroup(QWidget* top, QGridLayout* grid, const QString& title, const QString& caption,
                          QLineEdit*& field);
  // "Delete formula", a separator and "&All formulae", enabled when `available` says so at opening.
  void AddDeleteAndAllFormulaeItems(std::function<bool()> available, std::function<void()> showAll);
  // "Delete formula" and, with `all`, "Delete all formulae", enabled at opening.
  void AddDeleteFormulaItems(bool all);
  // "E&xamples II": "Graph - &Simulation" (row 8), with `relativeRotation` "Graph - &Rel. Rotation"
  // (row 9), and "Graph - Layout &1" … "&8" (rows 0 to 7).
  QMenu* AddLayoutPresetMenu(const std::function<void(int row)>& run, bool relativeRotation = false);
  // Enter in the formula field goes on to the next control; focus on it (with `byClick` a click too)
  // checks `chosen`.
  void WatchFormulaField(QLineEdit* field, QRadioButton* chosen = nullptr, bool byClick = false);
  bool eventFilter(QObject* watched, QEvent* event) override;
  void FillExampleFormulaList();
  bool InstallExampleFormulaFile();
  void FormActivate();
  bool event(QEvent* event) override;

 private:
  FormulaWindowMember member_;
  bool formulaKept_ = false;  // the last save wrote the formula or found it in the file
  struct WatchedField {
    QLineEdit* field;
    QRadioButton* chosen;
    bool byClick;
  };
  QList<WatchedField> watched_;
  QRadioButton* termItems_[3] = {};
  QLineEdit* termFields_[3] = {};
};

}  // namespace kv
