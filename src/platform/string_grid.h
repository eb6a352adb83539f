// A grid of text cells addressed column first, with fixed header rows and columns that are ordinary
// cells shown greyed and not editable; the other cells are edited in place, through a masked edit
// when the grid has an edit mask, and typed into as into a spreadsheet: a click on the current cell
// opens its editor at once and a click into the open editor selects its text, so typed keys replace
// the cell's text.
#pragma once

#include <QString>
#include <QTableWidget>

class QLineEdit;

namespace kv {

class StringGrid : public QTableWidget {
  Q_OBJECT

 public:
  // Five columns and rows, one fixed row and column to start with.
  explicit StringGrid(QWidget* parent = nullptr);

  int ColCount() const { return columnCount(); }
  int RowCount() const { return rowCount(); }
  // At least one column or row; fixed columns or rows that no longer fit become one fewer than the count.
  void SetColCount(int count);
  void SetRowCount(int count);

  int FixedCols() const { return fixedCols_; }
  int FixedRows() const { return fixedRows_; }
  // Kept between 0 and one fewer than the column or row count.
  void SetFixedCols(int count);
  void SetFixedRows(int count);

  // The empty text, or no change, for a cell outside the grid.
  QString Cells(int col, int row) const;
  void SetCells(int col, int row, const QString& text);

  bool IsFixedCell(int col, int row) const { return col < fixedCols_ || row < fixedRows_; }

  // The mask of the cell editor (MaskEdit's notation); the empty mask edits plain text.
  QString EditMask() const { return editMask_; }
  void SetEditMask(const QString& mask) { editMask_ = mask; }

 protected:
  // The keys move among the value cells only: Tab and Backtab run through them row by row and wrap
  // around, the other moves stop at the fixed rows and columns.
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

  // Qt would open the editor of the clicked current cell only after waiting out a double click, and drop
  // the keys typed meanwhile: the editor opens on the release instead.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // A click into a cell editor selects its text rather than placing the cursor in it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The cell editor shown, or null.
  QLineEdit* OpenEditor() const;

  // Gives every cell an item with the flags and background of its kind.
  void RefreshCells();

  int fixedCols_ = 1;
  int fixedRows_ = 1;
  QString editMask_;
  bool pressedOnCurrent_ = false;
};

}  // namespace kv
