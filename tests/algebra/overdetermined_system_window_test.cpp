/*
 * Drives the window for overdetermined linear systems through its own widgets: counts are set in
 * spin boxes, numbers go into a coefficient grid and a right-hand-side grid, and a button or menu
 * entry starts the calculation. What comes back is read from the fixture, as result lines, message
 * numbers, saved bytes or printed texts. A modal window is inspected through the onModal_ hook,
 * which has to be set before the action that opens it. In both grids equation r sits in row r;
 * unknown c is column c of the coefficients, while the right side uses column 0.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

#include "algebra/linear_system_results_view.h"
#include "algebra/overdetermined_system.h"
#include "algebra/overdetermined_system_window.h"
#include "support/algebra_window_test.h"
#include "support/system_click.h"

namespace kv {
namespace {

class OverdeterminedWindowTest : public testing_support::AlgebraWindowTest {
 protected:
  void TearDown() override {
    // The window goes before the base class tears down; the check covers a window that was never
    // opened or is already gone.
    if (Form232) delete Form232.data();
    AlgebraWindowTest::TearDown();
  }
  // The cast yields null when the opened window has another type.
  TForm232* OpenOverdetermined() { return qobject_cast<TForm232*>(Open(QStringLiteral("TForm232"))); }
};

TEST_F(OverdeterminedWindowTest, CountsKeepUnknownsAtMostEquations) {
  TForm232* w = OpenOverdetermined();
  ASSERT_NE(w, nullptr);
  // Three equations and two unknowns at the start, plus one header row and one header column.
  EXPECT_EQ(w->StGd_Links->RowCount(), 4);
  EXPECT_EQ(w->StGd_Links->ColCount(), 3);
  // With three equations a request for 4 unknowns ends at 3, and below, with three unknowns, a
  // request for 2 equations stays at 3.
  w->Sp_Anz_Links->setValue(4);
  EXPECT_EQ(w->Sp_Anz_Links->value(), 3);
  EXPECT_EQ(OverdeterminedUnknowns, 3);
  EXPECT_EQ(w->StGd_Links->ColCount(), 4);
  w->Sp_Anz_Rechts->setValue(2);
  EXPECT_EQ(w->Sp_Anz_Rechts->value(), 3);
  w->Sp_Anz_Rechts->setValue(6);
  EXPECT_EQ(w->StGd_Links->RowCount(), 7);
  EXPECT_EQ(w->StdG_Rechts->RowCount(), 7);
  // Column 3, row 6 exists only after both counts have grown, and such a new cell reads as a
  // padded zero with a decimal comma.
  EXPECT_EQ(Cell(w->StGd_Links, 3, 6), QStringLiteral("      0,000000"));
}

TEST_F(OverdeterminedWindowTest, ExamplesListApproximateUnknowns) {
  TForm232* w = OpenOverdetermined();
  QString caption;
  onModal_ = [&](QWidget* window) { caption = window->windowTitle(); };
  w->Item(QStringLiteral("Beispiel1"))->trigger();
  EXPECT_EQ(caption, QStringLiteral("Results - Overdetermined linear set of equations"));
  // A line holding one space separates the unknowns, so n unknowns give 2n - 1 entries.
  EXPECT_EQ(results_, (QStringList{" X 1  ~  1.300000", " ", " X 2  ~  -1.700000"}));
  w->Item(QStringLiteral("Beispiel2"))->trigger();
  EXPECT_EQ(results_, (QStringList{" X 1  ~  0.733460", " ", " X 2  ~  0.103204", " ", " X 3  ~  0.172423"}));
}

// Typed as a user does: a straight line through the years 2020 … 2024 (Y = 2·X + 1, an exact fit) and a
// near fit at 1000 … 1002 (mpmath: 2.0005 and 0.499833); the normal equations had called the first
// "does not have an exact result".
TEST_F(OverdeterminedWindowTest, ANearFitOfCloseAbscissasKeepsItsDigits) {
  TForm232* w = OpenOverdetermined();
  const char* right[] = {"2001", "2003", "2005.001"};
  // Column 2 is constantly 1, so X 1 is the slope and X 2 the intercept. Slope: (2005.001 - 2001)
  // / 2 = 2.0005; intercept: 2003.000333 - 2.0005·1001 = 0.499833.
  for (int r = 1; r <= 3; ++r) {
    TypeIntoCell(w->StGd_Links, 1, r, QString::number(999 + r));
    TypeIntoCell(w->StGd_Links, 2, r, QStringLiteral("1"));
    TypeIntoCell(w->StdG_Rechts, 0, r, QString::fromLatin1(right[r - 1]));
  }
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(results_, (QStringList{" X 1  ~  2.000500", " ", " X 2  ~  0.499833"}));
}

TEST_F(OverdeterminedWindowTest, AnExactFitOfFiveYearsIsSolved) {
  TForm232* w = OpenOverdetermined();
  // The count comes first, because rows 4 and 5 don't exist in the grid at its starting size.
  w->Sp_Anz_Rechts->setValue(5);
  ASSERT_EQ(OverdeterminedEquations, 5);
  for (int r = 1; r <= 5; ++r) {
    TypeIntoCell(w->StGd_Links, 1, r, QString::number(2019 + r));
    TypeIntoCell(w->StGd_Links, 2, r, QStringLiteral("1"));
    TypeIntoCell(w->StdG_Rechts, 0, r, QString::number(2 * (2019 + r) + 1));
  }
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_TRUE(messages_->Indices().isEmpty());
  EXPECT_EQ(results_, (QStringList{" X 1  ~  2.000000", " ", " X 2  ~  1.000000"}));
}

// Columns too nearly dependent for the reflections: 999999.999999 999999.999998 / 999999.999998
// 999999.999997 / 1 1 with the right side 1, 1, 0 has the one least-squares solution 1000000, -1000000
// (sympy, fractions); it was called "does not have an exact result".
TEST_F(OverdeterminedWindowTest, NearlyDependentColumnsHaveTheirExactSolution) {
  TForm232* w = OpenOverdetermined();
  // Each row holds both coefficients and the right side. Row 1 checks as (999999.999999 -
  // 999999.999998)·1000000 = 1, and row 3 as 1000000 - 1000000 = 0.
  const char* cells[3][3] = {{"999999.999999", "999999.999998", "1"}, {"999999.999998", "999999.999997", "1"}, {"1", "1", "0"}};
  for (int r = 1; r <= 3; ++r) {
    TypeIntoCell(w->StGd_Links, 1, r, QString::fromLatin1(cells[r - 1][0]));
    TypeIntoCell(w->StGd_Links, 2, r, QString::fromLatin1(cells[r - 1][1]));
    TypeIntoCell(w->StdG_Rechts, 0, r, QString::fromLatin1(cells[r - 1][2]));
  }
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_TRUE(messages_->Indices().isEmpty());
  EXPECT_EQ(results_, (QStringList{" X 1  ~  1000000.000000", " ", " X 2  ~  -1000000.000000"}));
}

// Abscissas a millionth apart at 999999.999997 … 999999.999999 with the values 3, 2, 1 lie on the line
// 1000000000000 − 1000000·x exactly (fractions); the reflections left only "~ 1E12" and "~ -1E6".
TEST_F(OverdeterminedWindowTest, AnExactFitOfAbscissasAMillionthApartHasAllItsDigits) {
  TForm232* w = OpenOverdetermined();
  const char* abscissas[] = {"999999.999999", "999999.999998", "999999.999997"};
  for (int r = 1; r <= 3; ++r) {
    // Here the constant column comes first, so X 1 is the intercept and X 2 the slope.
    TypeIntoCell(w->StGd_Links, 1, r, QStringLiteral("1"));
    TypeIntoCell(w->StGd_Links, 2, r, QString::fromLatin1(abscissas[r - 1]));
    TypeIntoCell(w->StdG_Rechts, 0, r, QString::number(r));
  }
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_TRUE(messages_->Indices().isEmpty());
  // The 13-digit intercept is listed with five decimals, the slope with six.
  EXPECT_EQ(results_, (QStringList{" X 1  ~  1000000000000.00000", " ", " X 2  ~  -1000000.000000"}));
}

TEST_F(OverdeterminedWindowTest, ZeroColumnGivesMessage77) {
  TForm232* w = OpenOverdetermined();
  // The untouched grid is all zeros, so the calculation ends in the message and no results appear.
  w->Btn_Berechnen->click();
  EXPECT_EQ(messages_->Indices(), QList<int>{77});
  EXPECT_TRUE(shown_.isEmpty());
}

TEST_F(OverdeterminedWindowTest, FileGivesItsCountsAndPrintFollowsThem) {
  TForm232* w = OpenOverdetermined();
  w->Item(QStringLiteral("Beispiel2"))->trigger();
  const QString file = Home(QStringLiteral("Files/o.lue"));
  // The file name is queued before the menu entry is triggered, since the dialog takes its answer
  // during the trigger.
  dialogs_->Answer({file});
  w->Item(QStringLiteral("Speichern1"))->trigger();
  // The file starts with the unknowns, then the equations, then the coefficients, one per CRLF
  // line and with a decimal point, unlike the comma in the cells.
  EXPECT_TRUE(Bytes(QStringLiteral("Files/o.lue")).startsWith("3\r\n6\r\n1.000000\r\n2.000000\r\n"));
  // Both counts move away from 3 and 6, so the values checked after loading must come from the
  // file. Unknowns go first, as three of them would hold the equations at 3.
  w->Sp_Anz_Links->setValue(2);
  w->Sp_Anz_Rechts->setValue(2);
  dialogs_->Answer({file});
  w->Item(QStringLiteral("Laden1"))->trigger();
  EXPECT_EQ(w->Sp_Anz_Links->value(), 3);
  EXPECT_EQ(w->Sp_Anz_Rechts->value(), 6);
  bool printEnabled = false;
  // The state is read while the results window is open. The hook stays set, so the second
  // calculation below overwrites printEnabled.
  onModal_ = [&](QWidget* window) {
    if (auto* results = qobject_cast<TForm16*>(window)) {
      printEnabled = results->Drucken2->isEnabled();
      results->Item(QStringLiteral("Drucken1"))->trigger();
    }
  };
  w->Btn_Berechnen->click();
  EXPECT_TRUE(printEnabled);
  EXPECT_EQ(results_.last(), QStringLiteral(" X 3  ~  0.172423"));
  const QStringList texts = ListingTexts();
  EXPECT_TRUE(texts.contains(QStringLiteral("Overdetermined linear set of equations")));
  EXPECT_TRUE(texts.contains(QStringLiteral(" Count of unknowns: 3    Count of equations: 6")));
  EXPECT_TRUE(texts.contains(QStringLiteral("  ~ ")));

  w->Sp_Anz_Rechts->setValue(9);
  // Ones on the diagonal keep each unknown's column from being all zero. The results window must
  // open again, or printEnabled would still be true from the six-equation run.
  for (int i = 1; i <= 3; ++i) w->StGd_Links->SetCells(i, i, QStringLiteral("      1,000000"));
  w->Btn_Berechnen->click();
  EXPECT_FALSE(printEnabled);
}

}  // namespace
}  // namespace kv
