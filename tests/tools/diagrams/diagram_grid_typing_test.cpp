// Typing into the grids of the diagram data as into a spreadsheet: a click on a cell, the current one too,
// and typed keys replace the cell's text; a click into the cell being typed into selects what was typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include "platform/string_grid.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "tools/diagrams/diagram_data.h"
#include "tools/diagrams/diagram_table_window.h"

namespace kv {
namespace {

struct GridCase {
  bool pie;
  const char* grid;
  int col, row;            // a cell
  int nextCol, nextRow;    // another one
  const char* typed[5];    // what is typed in the steps of the test, one text each
  const char* shown[5];    // what the cell shows then, blanks left out
};

const GridCase kGrids[] = {
    {false, "Stringgrid1", 1, 1, 1, 2, {"1", "7", "3", "4", "5"}, {"1", "7", "", "4", "5"}},
    {false, "StringGrid2", 0, 1, 0, 2, {"ab", "cd", "ef", "g", "h"}, {"ab", "cd", "", "g", "h"}},
    {false, "StringGrid3", 1, 0, 2, 0, {"ab", "cd", "ef", "g", "h"}, {"ab", "cd", "", "g", "h"}},
    {true, "Stringgrid1", 1, 0, 2, 0, {"1", "7", "3", "4", "5"}, {"1", "7", "", "4", "5"}},
    {true, "StringGrid3", 1, 0, 2, 0, {"ab", "cd", "ef", "g", "h"}, {"ab", "cd", "", "g", "h"}},
};

class DiagramGridTypingTest : public testing_support::ProgramFolderTest {
 protected:
  void TearDown() override {
    delete Form134.data();
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }
  static TForm134* OpenActive(bool pie) {
    PieDiagramMode = pie ? 1 : 0;
    CreateFormOnce(Form134);
    Form134->show();
    Form134->activateWindow();
    return QTest::qWaitForWindowActive(Form134->windowHandle()) ? Form134.data() : nullptr;
  }
  // A click on the middle of the cell, through the window system.
  static void ClickCell(StringGrid* grid, int col, int row) {
    const QRect cell = grid->visualItemRect(grid->item(row, col));
    ASSERT_TRUE(cell.isValid());
    testing_support::ClickThroughWindow(grid->viewport(), cell.center());
    QCoreApplication::processEvents();
  }
  // Keys as the keyboard sends them to the window's focus.
  static void Keys(QWidget* window, const char* text) {
    for (const char* c = text; *c; ++c) QTest::keyClick(window->windowHandle(), *c);
  }
  static void Return(QWidget* window) {
    QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    QCoreApplication::processEvents();  // the delegate commits the editor through a queued call
  }
  // The cell's text without blanks; a number (the fixture's comma locale) without the zeros of its decimals.
  static QString Shown(const StringGrid* grid, int col, int row) {
    QString text = grid->Cells(col, row).remove(u' ');
    if (!text.contains(u',')) return text;
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u',')) text.chop(1);
    return text;
  }
};

TEST_F(DiagramGridTypingTest, AClickedCellTakesTheTypedKeysInsteadOfItsText) {
  for (const GridCase& c : kGrids) {
    SCOPED_TRACE(std::string(c.pie ? "pie " : "") + c.grid);
    TForm134* w = OpenActive(c.pie);
    ASSERT_NE(w, nullptr);
    auto* grid = w->findChild<StringGrid*>(QString::fromLatin1(c.grid));
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->isVisible());
    ClickCell(grid, c.col, c.row);
    Keys(w, c.typed[0]);
    Return(w);
    EXPECT_EQ(Shown(grid, c.col, c.row), QString::fromLatin1(c.shown[0]));
    // The current cell again, right after the click: the keys are not lost.
    ClickCell(grid, c.col, c.row);
    Keys(w, c.typed[1]);
    Return(w);
    EXPECT_EQ(Shown(grid, c.col, c.row), QString::fromLatin1(c.shown[1]));
    // A second click into the cell being typed into selects what was typed.
    ClickCell(grid, c.nextCol, c.nextRow);
    Keys(w, c.typed[2]);
    ClickCell(grid, c.nextCol, c.nextRow);
    Keys(w, c.typed[3]);
    Return(w);
    EXPECT_EQ(Shown(grid, c.nextCol, c.nextRow), QString::fromLatin1(c.shown[3]));
    // Back to the first cell, clicked twice: the keys replace what it shows.
    ClickCell(grid, c.col, c.row);
    ClickCell(grid, c.col, c.row);
    Keys(w, c.typed[4]);
    Return(w);
    EXPECT_EQ(Shown(grid, c.col, c.row), QString::fromLatin1(c.shown[4]));
    delete w;
    testing_support::DeletePendingWindows();
  }
}

}  // namespace
}  // namespace kv
