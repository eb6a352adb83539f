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
    QTest::keyClicks(maskEdit, QStringLiteral("-2.25"));
    QTest::keyClick(maskEdit, Qt::Key_Return);
    QCoreApplication::processEvents();  // the commit is queued
    EXPECT_EQ(grid.Cells(1, 1), masked ? QStringLiteral("-2     .25    ") : QStringLiteral("-2.25"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace kv
