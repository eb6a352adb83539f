#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

#include "algebra/determinant_window.h"
#include "platform/string_grid.h"
#include "reports/listing_sources.h"
#include "support/algebra_window_test.h"
#include "support/system_click.h"

namespace kv {
namespace {

class DeterminantsWindowTest : public testing_support::AlgebraWindowTest {
 protected:
  void TearDown() override {
    if (Form82) delete Form82.data();
    AlgebraWindowTest::TearDown();
  }
  TForm82* OpenDeterminants() { return qobject_cast<TForm82*>(Open(QStringLiteral("TForm82"))); }
};

TEST_F(DeterminantsWindowTest, ExamplesShowTheirValues) {
  TForm82* w = OpenDeterminants();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(662, 490));
  EXPECT_EQ(w->Lbl_Det_Text->text(), "Value of determinant:");
  EXPECT_EQ(Cell(w->StGd_Det, 2, 0), QStringLiteral(" a 2"));
  EXPECT_EQ(Cell(w->StGd_Det, 3, 3), QStringLiteral("      0,000000"));
  EXPECT_FALSE(w->Lbl_Wert->isVisibleTo(w));
  EXPECT_EQ(w->Sp_Anz_Unbekannt->minimum(), 2);
  EXPECT_EQ(w->Sp_Anz_Unbekannt->maximum(), 10);
  w->Item(QStringLiteral("Beispiell11"))->trigger();
  EXPECT_TRUE(w->Lbl_Wert->isVisibleTo(w));
  EXPECT_EQ(w->Lbl_Wert->text(), QStringLiteral("-8"));
  w->Item(QStringLiteral("Beispiel21"))->trigger();
  EXPECT_EQ(w->Lbl_Wert->text(), QStringLiteral("-1"));
  w->Sp_Anz_Unbekannt->setValue(4);
  EXPECT_FALSE(w->Lbl_Wert->isVisibleTo(w));
  w->Btn_Berechnen->click();
  EXPECT_EQ(w->Lbl_Wert->text(), QStringLiteral("0"));
}

// From order 5 on the window widens with the grid: the row numbers and every column up to the last stay in
// sight, without a horizontal scroll bar.
TEST_F(DeterminantsWindowTest, EveryColumnOfALargerOrderIsInSight) {
  TForm82* w = OpenDeterminants();
  ASSERT_NE(w, nullptr);
  w->show();
  for (int order = 4; order <= 10; ++order) {
    SCOPED_TRACE(order);
    QTest::keyClick(w->Sp_Anz_Unbekannt, Qt::Key_Up);
    ASSERT_EQ(w->Sp_Anz_Unbekannt->value(), order);
    QApplication::processEvents();
    StringGrid* grid = w->StGd_Det;
    ASSERT_EQ(grid->columnCount(), order + 1);
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(grid->columnViewportPosition(0), 0);
    EXPECT_LE(grid->columnViewportPosition(order) + grid->columnWidth(order), grid->viewport()->width());
    if (order == 5) {
      EXPECT_EQ(Cell(grid, 5, 0), QStringLiteral(" a 5"));
    }
  }
}

TEST_F(DeterminantsWindowTest, FileOfTheSecondExample) {
  TForm82* w = OpenDeterminants();
  w->Item(QStringLiteral("Beispiel21"))->trigger();
  const QString file = Home(QStringLiteral("Files/d.ldt"));
  dialogs_->Answer({file});
  w->Item(QStringLiteral("Speichern1"))->trigger();
  EXPECT_EQ(dialogs_->Requests().last().filter, QStringLiteral("Files *.ldt|*.ldt"));
  EXPECT_EQ(Bytes(QStringLiteral("Files/d.ldt")),
            QByteArray("2\r\n2\r\n2.000000\r\n-1.000000\r\n3.000000\r\n-2.000000\r\n"));
  w->Sp_Anz_Unbekannt->setValue(5);
  dialogs_->Answer({file});
  w->Item(QStringLiteral("Laden1"))->trigger();
  EXPECT_EQ(w->Sp_Anz_Unbekannt->value(), 2);
  EXPECT_EQ(Cell(w->StGd_Det, 2, 2), QStringLiteral("     -2,000000"));
  EXPECT_FALSE(w->Lbl_Wert->isVisibleTo(w));
  w->Btn_Berechnen->click();
  EXPECT_EQ(w->Lbl_Wert->text(), QStringLiteral("-1"));
  // Cancelled: nothing changes.
  w->Item(QStringLiteral("Laden1"))->trigger();
  EXPECT_EQ(Cell(w->StGd_Det, 2, 2), QStringLiteral("     -2,000000"));
}

TEST_F(DeterminantsWindowTest, ACellWithoutANumberIsRefusedByCalculateAndSave) {
  TForm82* w = OpenDeterminants();
  QApplication::setActiveWindow(w);
  EXPECT_TRUE(w->Lbl_EmptyCell->isVisibleTo(w));
  w->Item(QStringLiteral("Beispiell11"))->trigger();
  ASSERT_EQ(w->Lbl_Wert->text(), QStringLiteral("-8"));
  TypeIntoCell(w->StGd_Det, 1, 1, QStringLiteral("-"));
  messages_->Clear();
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  ASSERT_EQ(messages_->Texts().size(), 1);
  EXPECT_TRUE(messages_->Texts().first().contains(QStringLiteral("is not a valid floating point value")));
  EXPECT_TRUE(IsRefusedCell(w->StGd_Det, 1, 1));
  EXPECT_EQ(w->Lbl_Wert->text(), QStringLiteral("-8"));

  messages_->Clear();
  dialogs_->Answer({Home(QStringLiteral("Files/d.ldt"))});
  w->Item(QStringLiteral("Speichern1"))->trigger();
  EXPECT_EQ(messages_->Texts().size(), 1);
  EXPECT_TRUE(IsRefusedCell(w->StGd_Det, 1, 1));
  EXPECT_FALSE(QFile::exists(Home(QStringLiteral("Files/d.ldt"))));

  // An emptied cell counts as 0: the first column then begins with 0.
  TypeIntoCell(w->StGd_Det, 1, 1, QString());
  messages_->Clear();
  w->Btn_Berechnen->click();
  EXPECT_TRUE(messages_->Requests().isEmpty());
  EXPECT_EQ(w->Lbl_Wert->text(), QStringLiteral("19"));
}

TEST_F(DeterminantsWindowTest, ReportShowsTheValueAndTheMatrix) {
  TForm82* w = OpenDeterminants();
  w->Item(QStringLiteral("Beispiell11"))->trigger();
  w->Item(QStringLiteral("Drucken1"))->trigger();
  const QStringList texts = ListingTexts();
  EXPECT_TRUE(texts.contains(QStringLiteral("Determinants"))) << texts.join(u'|').toStdString();
  EXPECT_TRUE(texts.contains(QStringLiteral(" Order of the determinant: 3")));
  EXPECT_TRUE(texts.contains(QStringLiteral(" Value of the determinant: det A = -8")));
  EXPECT_TRUE(texts.contains(QStringLiteral(" DETERMINANT")));
  EXPECT_TRUE(texts.contains(QStringLiteral("      -3,000000")));
  for (const QStringList& column : DeterminantPrintColumns) EXPECT_TRUE(column.isEmpty());
}

// Matrices typed cell by cell whose first pivot is small or whose value is small: the value shown is the
// determinant of the typed decimals to all the digits shown (references from exact fractions).
TEST_F(DeterminantsWindowTest, TypedMatricesShowTheirExactDeterminant) {
  struct Case {
    QStringList rows;
    const char* shown;
  };
  const Case cases[] = {
      {{"0,000001 1 1 1", "1 1 1 2", "1 1 2 1", "1 2 1 1"}, "2.999996"},
      {{"0,000001 1 1 1", "10 10 10 20", "10 10 20 10", "10 20 10 10"}, "2999.996"},
      {{"0,000003 2 1", "1 1 1", "2 1 3"}, "-2.999994"},
      // The Hilbert matrices with the six decimals a cell takes.
      {{"1 0,5 0,333333 0,25", "0,5 0,333333 0,25 0,2", "0,333333 0,25 0,2 0,166667",
        "0,25 0,2 0,166667 0,142857"},
       "1.64722238571505E-7"},
      {{"1 0,5 0,333333 0,25 0,2", "0,5 0,333333 0,25 0,2 0,166667", "0,333333 0,25 0,2 0,166667 0,142857",
        "0,25 0,2 0,166667 0,142857 0,125", "0,2 0,166667 0,142857 0,125 0,111111"},
       "3.23968046212362E-12"},
  };
  for (const Case& c : cases) {
    TForm82* w = OpenDeterminants();
    const int n = int(c.rows.size());
    w->Sp_Anz_Unbekannt->setValue(n);
    for (int r = 1; r <= n; ++r) {
      const QStringList cells = c.rows[r - 1].split(u' ');
      for (int col = 1; col <= n; ++col) TypeIntoCell(w->StGd_Det, col, r, cells[col - 1]);
    }
    testing_support::ClickThroughWindow(w->Btn_Berechnen);
    EXPECT_EQ(w->Lbl_Wert->text().replace(u',', u'.'), QString::fromLatin1(c.shown)) << c.rows.join('/').toStdString();
    delete Form82.data();
  }
}

}  // namespace
}  // namespace kv
