// The print modes of the shared report object: an ordered table of what each mode prints, filled by
// the modules of the windows that print it, and the cell rules those modes are built from.
//
// A mode's row says which report it previews, how the creation step fills the row lists, how many
// table rows it has, how its page header is set up, which text each detail cell prints and how its
// result sheet is made. The report object knows no mode; it looks the row up by the print mode it was
// created for. A mode without a row prints the design layout: its bands run once (a table report
// prints one detail row with the cells' design captions, a result sheet its title alone).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QListWidget;

namespace kv {

class TForm21;

enum class ReportKind { Rep_1, Rep_2, Rep_3 };

// The text a detail cell prints in the row whose entry sits at zero-based position `row` of the row
// lists (row k of the table, counting from 1, has position k - 1). No value: the cell keeps its text.
using CellRule = std::function<std::optional<QString>(int row)>;

// The number of table rows of a mode (the length of its deciding list), asked before every row.
using RowCount = std::function<int()>;

// A list box of a calling window, looked up when it is needed; null while the window is closed.
using ListBoxSource = std::function<const QListWidget*()>;

struct PrintModeRow {
  int mode = -1;
  ReportKind report = ReportKind::Rep_1;
  std::function<void(TForm21&)> fill;        // creation step, after the row lists were emptied
  RowCount rowCount;                         // none: the bands run once
  std::function<void(TForm21&)> pageHeader;  // top of every page of Rep_1 and Rep_3
  CellRule c1, c2, c3, c4;                   // the four column handlers
  CellRule c154, c155;                       // the two cells of Rep_3 with handlers of their own
  std::function<void(TForm21&)> sheet;       // the result sheet, after the band's common reset
};

// Adds the row; a row registered earlier for the same mode is replaced. Rows are not changed while a
// report runs.
void RegisterPrintMode(PrintModeRow row);
// False when no row was registered for the mode.
bool UnregisterPrintMode(int mode);
// The row of `mode`, or null.
const PrintModeRow* FindPrintMode(int mode);
std::vector<int> RegisteredPrintModes();  // ascending

// Registers a row for as long as it lives, then puts back what the mode had before (tests).
class ScopedPrintMode {
 public:
  explicit ScopedPrintMode(PrintModeRow row);
  ~ScopedPrintMode();
  ScopedPrintMode(const ScopedPrintMode&) = delete;
  ScopedPrintMode& operator=(const ScopedPrintMode&) = delete;

 private:
  int mode_;
  std::optional<PrintModeRow> previous_;
};

// Cell texts. A cell prints one blank followed by the entry exactly as stored.
QString CellText(const QString& entry);
// The entry cut at its first tab and joined again without it, after the blank.
QString TabRemovedText(const QString& entry);
// One blank before each entry.
QString JoinedText(const QStringList& entries);

// Cuts a tab-separated line into `columns` entries from the left: each entry but the last is the text
// before the next tab of what is left (empty when no tab is left, the rest then staying whole); the
// last is what is left, so a line without a tab lands whole in the last column.
QStringList TabCut(const QString& line, int columns);

// Rules reading the row lists; an entry the list lacks prints as an empty entry. The lists must
// outlive the rule (the report object's lists are globals).
CellRule ListCell(const QStringList& list);
CellRule TabRemovedCell(const QStringList& list);
CellRule JoinedCell(std::vector<const QStringList*> lists);
// The item of a calling window's formula list box at the row; keeps the text while the box is gone.
CellRule FormulaListCell(ListBoxSource box);

// Deciding lists.
RowCount RowsOf(const QStringList& list);
RowCount RowsOfListBox(ListBoxSource box);  // no rows while the box is gone

}  // namespace kv
