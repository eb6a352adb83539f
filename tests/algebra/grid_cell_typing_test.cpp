// Typing into the number grids of linear algebra as into a spreadsheet: a click on a cell, the current one
// too, and a typed digit replace the cell's text; Return in an order box keeps the typed cells.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTest>
#include <QWindow>
#include <optional>

#include "algebra/equation_files.h"
#include "platform/string_grid.h"
#include "support/algebra_window_test.h"
#include "support/system_click.h"

namespace kv {
namespace {

struct GridCase {
  const char* windowClass;
  const char* grid;
  const char* spin;  // an order box
};

const GridCase kGrids[] = {
    {"TForm82", "StGd_Det", "Sp_Anz_Unbekannt"},       // Determinants
    {"TForm15", "StGd_Links", "Sp_Anz_Unbekannt"},     // Linear set of equations
    {"TForm15", "StdG_Rechts", "Sp_Anz_Unbekannt"},
    {"TForm202", "StGd_Links", "Sp_Anz_Unbekannt"},    // Gaussian algorithm
    {"TForm232", "StGd_Links", "Sp_Anz_Rechts"},       // Overdetermined
    {"TForm232", "StdG_Rechts", "Sp_Anz_Links"},
    {"TForm234", "StGd_Links", "Sp_Anz_Unbekannt"},    // Complex set of equations
    {"TForm33", "StGd_Oben", "Sp_Anz_Unbekannt"},      // Matrices
    {"TForm33", "StGd_Unten", "Sp_Anz_Unbekannt"},
};

class GridCellTypingTest : public testing_support::AlgebraWindowTest {
 protected:
  QWidget* OpenActive(const char* windowClass) {
    QWidget* w = Open(QString::fromLatin1(windowClass));
    if (!w) return nullptr;
    w->activateWindow();
    return QTest::qWaitForWindowActive(w->windowHandle()) ? w : nullptr;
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
  // Closes the window, the typed cells given up.
  void CloseGivingUp(QWidget* w) {
    QPointer<QWidget> window(w);
    messages_->Answer({MrNo, MrNo});
    w->close();
    testing_support::DeletePendingWindows();
    delete window.data();
  }
  static std::optional<Extended> Value(const StringGrid* grid, int col, int row) {
    return ShownCellNumber(grid->Cells(col, row));
  }
};

// A new cell, the current cell with its editor closed (after Return), the cell being typed into and a cell
// that shows a number: a click and a digit replace the text, Return keeps the digit.
TEST_F(GridCellTypingTest, AClickedCellTakesTheTypedDigitInsteadOfItsText) {
  for (const GridCase& c : kGrids) {
    SCOPED_TRACE(std::string(c.windowClass) + " " + c.grid);
    QWidget* w = OpenActive(c.windowClass);
    ASSERT_NE(w, nullptr);
    auto* grid = w->findChild<StringGrid*>(QString::fromLatin1(c.grid));
    ASSERT_NE(grid, nullptr);
    const int col = grid->FixedCols();
    ClickCell(grid, col, 1);
    Keys(w, "1");
    Return(w);
    EXPECT_EQ(Value(grid, col, 1), Extended(1));
    // The current cell again, right after the click: the digit is not lost.
    ClickCell(grid, col, 1);
    Keys(w, "7");
    Return(w);
    EXPECT_EQ(Value(grid, col, 1), Extended(7));
    // A second click into the cell being typed into selects what was typed.
    ClickCell(grid, col, 2);
    Keys(w, "3");
    ClickCell(grid, col, 2);
    Keys(w, "4");
    Return(w);
    EXPECT_EQ(Value(grid, col, 2), Extended(4));
    // Typing on the current cell without a click.
    Keys(w, "8");
    Return(w);
    EXPECT_EQ(Value(grid, col, 2), Extended(8));
    // Back to the first cell, which shows 7 as a number: the digit replaces it.
    ClickCell(grid, col, 1);
    ClickCell(grid, col, 1);
    Keys(w, "5");
    Return(w);
    EXPECT_EQ(Value(grid, col, 1), Extended(5));
    CloseGivingUp(w);
  }
}

// Return in an order box sends the order it holds: no question, and the grid keeps the typed cells.
TEST_F(GridCellTypingTest, ReturnInAnOrderBoxKeepsTheTypedCells) {
  for (const GridCase& c : kGrids) {
    SCOPED_TRACE(std::string(c.windowClass) + " " + c.spin);
    QWidget* w = OpenActive(c.windowClass);
    ASSERT_NE(w, nullptr);
    auto* grid = w->findChild<StringGrid*>(QString::fromLatin1(c.grid));
    auto* spin = w->findChild<QSpinBox*>(QString::fromLatin1(c.spin));
    ASSERT_TRUE(grid && spin);
    const int order = spin->value();
    const int col = grid->FixedCols();
    ClickCell(grid, col, 1);
    Keys(w, "6");
    Return(w);
    ASSERT_EQ(Value(grid, col, 1), Extended(6));
    QLineEdit* box = spin->findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    testing_support::ClickThroughWindow(box);
    ASSERT_TRUE(spin->hasFocus());
    messages_->Clear();
    Return(w);
    EXPECT_TRUE(messages_->Texts().isEmpty()) << messages_->Texts().join(u'|').toStdString();
    EXPECT_EQ(spin->value(), order);
    EXPECT_EQ(Value(grid, col, 1), Extended(6));
    EXPECT_TRUE(w->isVisible());
    CloseGivingUp(w);
  }
}

}  // namespace
}  // namespace kv
