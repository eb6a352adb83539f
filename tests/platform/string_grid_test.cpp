/*
 * Types into a string grid through real key events and checks which text or which cell results.
 * The two editing tests open a cell's editor, replace its text, press Return and let the queued
 * commit run before reading the cell back. The navigation test instead sends keys to the shown
 * window and follows the current cell.
 */
#include "platform/string_grid.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include "platform/mask_edit.h"

namespace kv {
namespace {

TEST(StringGrid, MaskedCellsAreEditedThroughTheMask) {
  for (const bool masked : {true, false}) {
    StringGrid grid;
    grid.SetColCount(2);
    grid.SetRowCount(2);
    if (masked) grid.SetEditMask(QStringLiteral("#999999.999999;1; "));
    grid.SetCells(1, 1, QStringLiteral("      1.500000"));
    grid.show();
    grid.editItem(grid.item(1, 1));
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    auto* maskEdit = qobject_cast<MaskEdit*>(editor);
    ASSERT_NE(maskEdit, nullptr);
    EXPECT_EQ(maskEdit->IsMasked(), masked);
    EXPECT_EQ(maskEdit->Text(), QStringLiteral("      1.500000"));
    maskEdit->selectAll();
    // The selected old text is replaced. Under the mask "-" and "2" take the first two places and
    // "." jumps to the fixed point, so the 14 places become "-2     .25    "; without a mask the
    // typed text is stored as it is.
    QTest::keyClicks(maskEdit, QStringLiteral("-2.25"));
    QTest::keyClick(maskEdit, Qt::Key_Return);
    QCoreApplication::processEvents();  // the commit is queued
    EXPECT_EQ(grid.Cells(1, 1), masked ? QStringLiteral("-2     .25    ") : QStringLiteral("-2.25"));
    // processEvents() does not deliver these deferred deletes, so they are sent by hand while the
    // grid still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A masked cell has no place for an exponent: 1E3 typed keeps the cell's value instead of making it 13.
TEST(StringGrid, AMaskedCellKeepsItsValueWhenAnExponentIsTyped) {
  for (const char* typed : {"1E3", "2.5e1"}) {
    StringGrid grid;
    grid.SetColCount(2);
    grid.SetRowCount(2);
    grid.SetEditMask(QStringLiteral("#999999.999999;1; "));
    grid.SetCells(1, 1, QStringLiteral("      1.500000"));
    grid.show();
    grid.editItem(grid.item(1, 1));
    auto* maskEdit = grid.viewport()->findChild<MaskEdit*>();
    ASSERT_NE(maskEdit, nullptr);
    maskEdit->selectAll();
    QTest::keyClicks(maskEdit, QString::fromLatin1(typed));
    QTest::keyClick(maskEdit, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("      1.500000")) << typed;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// With 4 columns and 3 rows, row 0 and column 0 are headers, leaving columns 1 to 3 of rows 1 and
// 2 as value cells.
TEST(StringGrid, KeysMoveAmongTheValueCellsOnly) {
  StringGrid grid;
  grid.SetColCount(4);
  grid.SetRowCount(3);
  grid.setTabKeyNavigation(true);
  grid.show();
  grid.activateWindow();
  grid.setFocus();
  grid.setCurrentCell(1, 1);
  const auto press = [&grid](Qt::Key key) {
    // Keys sent to the window reach whichever widget has the focus, hence the activation and
    // setFocus() above.
    QTest::keyClick(grid.windowHandle(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    return QPoint(grid.currentColumn(), grid.currentRow());
  };
  // (column, row) after each key, from the first value cell: Tab wraps past the last value cell to the
  // first, Backtab the other way, and the arrows stop at the header row and column.
  const struct {
    Qt::Key key;
    QPoint cell;
  } steps[] = {{Qt::Key_Tab, {2, 1}},     {Qt::Key_Tab, {3, 1}},    {Qt::Key_Tab, {1, 2}},
               {Qt::Key_Tab, {2, 2}},     {Qt::Key_Tab, {3, 2}},    {Qt::Key_Tab, {1, 1}},
               {Qt::Key_Backtab, {3, 2}}, {Qt::Key_Backtab, {2, 2}}, {Qt::Key_Backtab, {1, 2}},
               {Qt::Key_Backtab, {3, 1}}, {Qt::Key_Left, {2, 1}},   {Qt::Key_Left, {1, 1}},
               {Qt::Key_Left, {1, 1}},    {Qt::Key_Up, {1, 1}},     {Qt::Key_Home, {1, 1}},
               {Qt::Key_Down, {1, 2}},    {Qt::Key_End, {3, 2}}};
  // The steps form one chain: each starts from the cell the one before it reached.
  for (size_t i = 0; i < std::size(steps); ++i) EXPECT_EQ(press(steps[i].key), steps[i].cell) << i;
}

}  // namespace
}  // namespace kv
