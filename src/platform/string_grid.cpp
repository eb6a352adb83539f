// A grid of text cells with fixed header rows and columns.
#include "platform/string_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTableWidgetItem>
#include <algorithm>
#include <utility>

#include "platform/mask_edit.h"

namespace kv {

namespace {

// Edits a cell with a MaskEdit carrying the grid's mask.
class MaskedCellDelegate : public QStyledItemDelegate {
 public:
  // The grid is also the QObject parent: setItemDelegate takes no ownership, and a child of the
  // grid cannot outlive the pointer it keeps to it.
  explicit MaskedCellDelegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
    auto* editor = new MaskEdit(parent);
    editor->setFrame(false);
    editor->SetEditMask(grid_->EditMask());
    // Lets StringGrid::eventFilter see the editor's mouse events first and turn a click into a
    // select-all.
    editor->installEventFilter(grid_);
    return editor;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    if (auto* edit = qobject_cast<MaskEdit*>(editor)) {
      // The mask is read from the grid again and set before the text, so the text is taken in
      // under the mask the grid has now.
      edit->SetEditMask(grid_->EditMask());
      edit->SetText(index.data(Qt::EditRole).toString());
    }
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    auto* edit = qobject_cast<MaskEdit*>(editor);
    if (edit == nullptr) return;
    // A typed exponent the mask has no place for would make another number of the cell: it keeps its
    // value instead.
    if (!edit->RefusedTyping().isEmpty()) {
      QApplication::beep();
      return;
    }
    model->setData(index, edit->Text(), Qt::EditRole);
  }

 private:
  StringGrid* grid_;
};

}  // namespace

StringGrid::StringGrid(QWidget* parent) : QTableWidget(5, 5, parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setItemDelegate(new MaskedCellDelegate(this));
  RefreshCells();
}

void StringGrid::SetColCount(int count) {
  count = std::max(count, 1);
  // At least one value column has to remain: with three fixed columns, a new count of 2 leaves one
  // fixed and one value column.
  fixedCols_ = std::min(fixedCols_, count - 1);
  setColumnCount(count);
  RefreshCells();
}

void StringGrid::SetRowCount(int count) {
  count = std::max(count, 1);
  fixedRows_ = std::min(fixedRows_, count - 1);
  setRowCount(count);
  RefreshCells();
}

void StringGrid::SetFixedCols(int count) {
  // In a grid of 5 columns a request for 7 gives 4 and a negative one gives 0. The refresh then
  // switches flags and background of the cells that changed kind.
  fixedCols_ = std::clamp(count, 0, columnCount() - 1);
  RefreshCells();
}

void StringGrid::SetFixedRows(int count) {
  fixedRows_ = std::clamp(count, 0, rowCount() - 1);
  RefreshCells();
}

QString StringGrid::Cells(int col, int row) const {
  if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount()) return QString();
  const QTableWidgetItem* cell = item(row, col);
  return cell != nullptr ? cell->text() : QString();
}

void StringGrid::SetCells(int col, int row, const QString& text) {
  if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount()) return;
  if (QTableWidgetItem* cell = item(row, col)) {
    cell->setText(text);
    return;
  }
  // A cell can lack its item, for instance in rows added through the inherited setRowCount; the
  // refresh creates it, so the text is not lost.
  RefreshCells();
  if (QTableWidgetItem* cell = item(row, col)) cell->setText(text);
}

QModelIndex StringGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const int cols = columnCount(), rows = rowCount();
  const int valueCols = cols - fixedCols_, valueRows = rows - fixedRows_;
  if (valueCols <= 0 || valueRows <= 0) return QTableWidget::moveCursor(action, modifiers);
  if (action != MoveNext && action != MovePrevious) {
    const QModelIndex next = QTableWidget::moveCursor(action, modifiers);
    if (!next.isValid() || !IsFixedCell(next.column(), next.row())) return next;
    // The base class may pick a fixed cell, since those are enabled. With one fixed row, Up from
    // row 1 aims at row 0 and is brought back to row 1, so the cursor stays.
    return model()->index(std::max(next.row(), fixedRows_), std::max(next.column(), fixedCols_));
  }
  const QModelIndex current = currentIndex();
  const int row = std::clamp(current.isValid() ? current.row() : 0, fixedRows_, rows - 1);
  const int col = std::clamp(current.isValid() ? current.column() : 0, fixedCols_, cols - 1);
  const int total = valueCols * valueRows;
  // Numbers the value cells row by row from 0. In a 5 by 5 grid with one fixed row and column, row
  // 2, column 4 is 1 * 4 + 3 = 7; Tab makes it 8, which is row 3, column 1.
  int k = (row - fixedRows_) * valueCols + (col - fixedCols_);
  // From a fixed cell the first move lands on the nearest value cell itself.
  const bool fromValueCell = current.isValid() && !IsFixedCell(current.column(), current.row());
  // Hidden cells are passed over. The bound ends the search even when every value cell is hidden,
  // and the current index is then returned.
  for (int step = 0; step < total; ++step) {
    // Adding total - 1 steps back by one without a negative remainder: of 16 cells, Backtab from 0
    // gives 15, the last one.
    if (fromValueCell || step > 0) k = (k + (action == MoveNext ? 1 : total - 1)) % total;
    const int r = fixedRows_ + k / valueCols, c = fixedCols_ + k % valueCols;
    if (!isRowHidden(r) && !isColumnHidden(c)) return model()->index(r, c);
  }
  return current;
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  // Compared before the base call, which makes the pressed cell current: afterwards the first
  // click on a cell would look like a click on the current one.
  pressedOnCurrent_ = event->button() == Qt::LeftButton && index.isValid() && index == currentIndex();
  QTableWidget::mousePressEvent(event);
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event) {
  // Read and cleared in one go, ahead of the early return, so a press counts for one release only.
  const bool onCurrent = std::exchange(pressedOnCurrent_, false);
  // The clicked signal goes out first: a window that aligns the cells then, aligns the editor's text too.
  QTableWidget::mouseReleaseEvent(event);
  // edit(index) opens an editor whatever the edit triggers are, so a grid set to NoEditTriggers
  // must be turned away here.
  if (event->button() != Qt::LeftButton || editTriggers() == NoEditTriggers) return;
  const QModelIndex index = indexAt(event->position().toPoint());
  if (onCurrent && index.isValid() && index == currentIndex() && OpenEditor() == nullptr) edit(index);
  if (QLineEdit* editor = OpenEditor()) editor->selectAll();
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event) {
  auto* editor = qobject_cast<QLineEdit*>(watched);
  const QEvent::Type type = event->type();
  // All other events go to the base class, whose own filtering has to keep working.
  if (editor == nullptr || editor->parentWidget() != viewport() ||
      (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick))
    return QTableWidget::eventFilter(watched, event);
  if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
  if (type != QEvent::MouseButtonRelease) {
    editor->setFocus(Qt::MouseFocusReason);
    editor->selectAll();
  }
  // The editor gets neither the press nor the release, so its own handling cannot place the cursor
  // and drop the selection just made.
  return true;
}

QLineEdit* StringGrid::OpenEditor() const {
  // A closed editor can stay a hidden child until Qt deletes it, hence the test for visibility.
  for (QLineEdit* edit : viewport()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
    if (edit->isVisible()) return edit;
  return nullptr;
}

void StringGrid::RefreshCells() {
  const QBrush fixedBackground = palette().brush(QPalette::Button);
  const Qt::ItemFlags editable = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
  for (int row = 0; row < rowCount(); ++row) {
    for (int col = 0; col < columnCount(); ++col) {
      QTableWidgetItem* cell = item(row, col);
      // Existing items are kept with their text, so a refresh is harmless to the contents; the
      // table owns the new ones.
      if (cell == nullptr) {
        cell = new QTableWidgetItem;
        setItem(row, col, cell);
      }
      const bool fixed = IsFixedCell(col, row);
      cell->setFlags(fixed ? Qt::ItemIsEnabled : editable);
      // The empty brush takes the grey off a cell that is no longer fixed.
      cell->setBackground(fixed ? fixedBackground : QBrush());
    }
  }
}

}  // namespace kv
