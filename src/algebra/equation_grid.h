// The shared frame of the equation windows (linear, complex, overdetermined, Gaussian): the two grids
// of coefficients and constants with their headers and number masks, the order spin edits, the
// alignment triggers, the file load and save, help, window print and copy. The matrix and determinant
// windows use its grid and file pieces.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

#include "algebra/algebra_window.h"
#include "algebra/equation_files.h"
#include "algebra/equation_results.h"
#include "core/number_text.h"
#include "core/types.h"
#include "platform/widget_declarations.h"

namespace kv {

// "#999999,999999;1; ", with "." instead of "," without DecimalComma.
QString NumberCellMask();

// A grid of number cells: one fixed row and column, cells of `columnWidth` × 20, the cell editor on
// the number mask unless `masked` is false. Typed keys replace a clicked cell's text, as in a spreadsheet.
StringGrid* CreateNumberGrid(QWidget* parent, const QString& name, int columnWidth, bool masked = true);

// Gives the grid `valueRows` × `valueCols` value cells below a header row and right of a header column
// (none when `headerColumn` is false) and empties the value cells.
void ShapeNumberGrid(StringGrid* grid, int valueRows, int valueCols,
                     const std::function<QString(int)>& columnHeader,
                     const std::function<QString(int)>& rowHeader, bool headerColumn = true);

// The width that shows every column of `grid` without a horizontal scroll bar, room for a vertical one kept.
int GridWidthForColumns(const StringGrid* grid);

// Value cells from row 1 and from the first value column.
void AlignNumberGrids(const QList<StringGrid*>& grids);
void ZeroNumberGrids(const QList<StringGrid*>& grids);
int FirstValueColumn(const StringGrid* grid);

// The number in a value cell: an empty cell counts as 0, as the hint beside the grids says; a cell that
// holds no number gives the invalid-number message and becomes the selected cell (ReadCellNumber).
std::optional<Extended> ReadGridCell(StringGrid* grid, int col, int row);
// True when every value cell of `grids` holds a number or nothing; else the first other one is refused
// as ReadGridCell refuses it.
bool GridCellsReadable(const QList<StringGrid*>& grids);
// The hint "An empty cell counts as 0." for beside the grids.
QLabel* NewEmptyCellHint(QWidget* parent);

// The value cells row by row.
QStringList GridValueCells(const StringGrid* grid);
// What the value cells of `grids` hold, row by row: a number as its value (whatever its alignment), a zero
// or empty cell as the empty text, any other text trimmed. Two of them differ where a value was typed.
QStringList GridValuesHeld(const QList<StringGrid*>& grids);
// Fills value cells row by row from loaded value lines, `fileColumns` per row; what falls outside the
// grid is left out.
void FillGridFromLines(StringGrid* grid, const QStringList& lines, int fileColumns);

// The file dialogs in the folder "Files" of the program folder. The save dialog asks message 26
// before it names an existing file. Both give the empty text when the user stops.
QString ChooseEquationFileToOpen(QWidget* parent, const QString& pattern);
QString ChooseEquationFileToSave(QWidget* parent, const QString& pattern, const QString& proposedName);

// Writes the file whole; a failed write keeps the old file and shows message 187 with the file and the reason.
bool WriteEquationFile(const QString& fileName, const QStringList& lines);

// Reads and checks a whole file against the orders the window takes. Nothing for a file that cannot be
// read or is empty (without a message) or that fails the check (with a message naming the file, its
// first bad line and, for an order or value the window cannot hold, what it takes).
std::optional<EquationFileContents> ReadCheckedEquationFile(const QString& fileName, EquationFileKind kind,
                                                            QStringList* lines = nullptr,
                                                            const EquationFileLimits& limits = {});

// The help page of `context`.
void ShowAlgebraHelp(int context, QWidget* parent);

class EquationGridWindow;

// The equation window that is open (they are modal, so at most one), or null.
EquationGridWindow* OpenEquationWindow();

struct EquationWindowSettings {
  QString objectName;      // Form15
  QString caption;         // the window's and the topic group's caption
  QString optionsCaption;  // "Option" or "Options"
  QString statusText;      // " Linear set of equations"
  int helpContext = 0;
  QString filePattern;  // "*.lga"
  EquationFileKind fileKind = EquationFileKind::Linear;
  QString constantsHeader;  // "b" or "Value"
  int constantsColumnWidth = 75;
  bool constantsMasked = true;
  bool alignOnUpDown = true;
  int examples = 2;
  QString loadCaption = QStringLiteral("&Load");
  QString saveCaption = QStringLiteral("Save");
};

struct WindowKey;
// Settings with the object name of `window`, `caption`, and the caption with a leading blank as status text.
EquationWindowSettings NamedEquationSettings(const WindowKey& window, const QString& caption);

class EquationGridWindow : public AlgebraWindow {
  Q_OBJECT

 public:
  ~EquationGridWindow() override;

  StringGrid* StGd_Links = nullptr;   // coefficients
  StringGrid* StdG_Rechts = nullptr;  // constants
  QGroupBox* GroupBox1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QGroupBox* Gb_Links = nullptr;
  QGroupBox* Gb_Rechts = nullptr;
  QLabel* Lbl_Gleich = nullptr;
  QLabel* Lbl_EmptyCell = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QPushButton* Btn_Fertig = nullptr;
  QToolButton* Image3 = nullptr;
  QFrame* Pan_Oben = nullptr;
  QStringList FileLines;  // the lines of the file last loaded or saved

  // The commands of the frame.
  void LoadClick();
  // The save dialog for both grids; true when the file was written.
  bool SaveClick();
  void HelpClick();
  void RebuildGrids();
  virtual void Calculate() = 0;
  virtual void RunExample(int number) = 0;

  // What the results dialog prints of this window.
  virtual QString PrintOrderLine() const = 0;
  virtual QString PrintTitle() const = 0;
  virtual QString PrintRelation() const { return QStringLiteral(" = "); }
  EquationPrintInput PrintInput(const QStringList& results) const;
  const EquationWindowSettings& Settings() const { return settings_; }
  // The caption of the results dialog and whether its print table has room (at most 8 columns).
  virtual QString ResultsCaption() const = 0;
  virtual bool PrintFits() const = 0;

 protected:
  EquationGridWindow(const EquationWindowSettings& settings, QWidget* parent);

  // The grid shape of the current order(s).
  virtual int ValueRows() const = 0;
  virtual int ValueCols() const = 0;
  virtual QString ColumnHeader(int col) const { return QStringLiteral(" a %1").arg(col); }
  virtual QString RowHeader(int row) const { return IntegerText(row); }
  // The two count lines of a saved file.
  virtual QPair<int, int> FileCounts() const = 0;
  // Takes the order(s) of a checked file; the grids are rebuilt with zeros afterwards.
  virtual void ApplyFileCounts(const EquationFileContents& contents) = 0;
  // The orders the window's spin edits take, which a file must ask for.
  virtual EquationFileLimits FileLimits() const = 0;

  // A spin edit of the options group, typed into never; `changed` runs on every change of its value.
  QSpinBox* AddOrderSpin(const QString& name, const QString& label, int minimum, int maximum, int value,
                         std::function<void(int)> changed);
  // Sets a spin edit's value without its change handler.
  static void SetSpinQuietly(QSpinBox* spin, int value);

  // Writes the example values (coefficients row by row, then constants) after the order is set.
  void WriteExampleCells(const QList<double>& coefficients, const QList<double>& constants);
  QList<StringGrid*> Grids() const;
  void AlignBothGrids();
  // What the grids hold is nothing typed (the start, an order, an example, a file, the last save).
  void KeepGridValues();
  // Before an example, Load, a new order or Close replaces or drops typed values: message 144 ("Yes" opens
  // the save dialog). False keeps them (the save cancelled or failed).
  bool MayReplaceGridValues();

  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  QStringList keptValues_;

  EquationWindowSettings settings_;
  QHBoxLayout* options_ = nullptr;
  bool zeroed_ = false;
};

}  // namespace kv
