#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QSpinBox>
#include <cmath>
#include <optional>

#include "algebra/complex_system_window.h"
#include "algebra/linear_system_results_view.h"
#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "support/algebra_window_test.h"
#include "support/system_click.h"

namespace kv {
namespace {

class ComplexWindowTest : public testing_support::AlgebraWindowTest {
 protected:
  void TearDown() override {
    if (Form202) delete Form202.data();
    AlgebraWindowTest::TearDown();
  }
  TForm202* OpenComplex() { return qobject_cast<TForm202*>(Open(QStringLiteral("TForm202"))); }
};

TEST_F(ComplexWindowTest, GridsHaveRealAndImaginaryRows) {
  TForm202* w = OpenComplex();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->StGd_Links->RowCount(), 7);
  EXPECT_EQ(w->StGd_Links->ColCount(), 4);
  EXPECT_EQ(Cell(w->StGd_Links, 0, 1), QStringLiteral("Re 1"));
  EXPECT_EQ(Cell(w->StGd_Links, 0, 6), QStringLiteral("Im 3"));
  EXPECT_EQ(Cell(w->StGd_Links, 2, 0), QStringLiteral("2"));
  EXPECT_EQ(Cell(w->StdG_Rechts, 0, 0), QStringLiteral("Value"));
  EXPECT_EQ(w->Sp_Anz_Unbekannt->maximum(), 10);
}

TEST_F(ComplexWindowTest, ExamplesListUnknownsAndDeterminant) {
  TForm202* w = OpenComplex();
  QString caption;
  onModal_ = [&](QWidget* window) { caption = window->windowTitle(); };
  w->Item(QStringLiteral("Beispiel1"))->trigger();
  EXPECT_EQ(caption, QStringLiteral("Results - Complex set of equations"));
  EXPECT_EQ(results_, (QStringList{" z 1 = 1,500000 -0,500000 i", " z 2 = 1,000000 +1,000000 i",
                                   " z 3 = -0,500000 -2,500000 i", " DET = 20"}));
  w->Item(QStringLiteral("Beispiel2"))->trigger();
  ASSERT_FALSE(results_.isEmpty());
  EXPECT_EQ(results_.last(), QStringLiteral(" DET = 4772"));
}

// |det|² = |9.5 - 3.5i|² = 102.5 exactly, and so it is shown (it was rounded to 102).
TEST_F(ComplexWindowTest, ADeterminantThatIsAHalfKeepsItsHalf) {
  TForm202* w = OpenComplex();
  w->Sp_Anz_Unbekannt->setValue(2);
  const QStringList left[4] = {{"2", "-1"}, {"-1", "3"}, {"", "4"}, {"0,5", ""}};
  const QStringList constants = {"1", "2", "-3", ""};
  for (int row = 1; row <= 4; ++row) {
    for (int col = 1; col <= 2; ++col) TypeIntoCell(w->StGd_Links, col, row, left[row - 1][col - 1]);
    TypeIntoCell(w->StdG_Rechts, 0, row, constants[row - 1]);
  }
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_TRUE(messages_->Requests().isEmpty());
  EXPECT_EQ(results_, (QStringList{" z 1 = -0,487805 +1,609756 i", " z 2 = -0,548780 +0,060976 i", " DET = 102,5"}));
}

// A small part keeps its significant digits (300·z1 = 0.1: z1 = 1/3000 = 0.000333333; z2 = 2 + i).
TEST_F(ComplexWindowTest, ASmallPartKeepsItsDigits) {
  TForm202* w = OpenComplex();
  w->Sp_Anz_Unbekannt->setValue(2);
  // The rows are Re 1, Im 1, Re 2, Im 2.
  const QStringList left[4] = {{"300", "0"}, {"0", "0"}, {"0", "1"}, {"0", "0"}};
  const QStringList constants = {"0,1", "0", "2", "1"};
  for (int row = 1; row <= 4; ++row) {
    for (int col = 1; col <= 2; ++col) TypeIntoCell(w->StGd_Links, col, row, left[row - 1][col - 1]);
    TypeIntoCell(w->StdG_Rechts, 0, row, constants[row - 1]);
  }
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_TRUE(messages_->Requests().isEmpty()) << messages_->Texts().join(u'|').toStdString();
  EXPECT_EQ(results_, (QStringList{" z 1 = 0,000333333 +0,000000 i", " z 2 = 2,000000 +1,000000 i", " DET = 90000"}));
}

// A nearly singular system that is regular (fractions): 100000·z1 + 100000·z2 = 2 and 100000·z1 +
// 100000.000001·z2 = 3 have z1 = -999999.99998 and z2 = 1000000, and the real form's determinant is
// 0.1² = 0.01; the elimination's pivot bound had refused it as without an exact result, the reflections
// left some five digits certain. On the exact fractions every digit is right. So are those of
// 100000 100000 / 100000 100000.00001 with 200000 and 200001 (-99998 and 100000), which the elimination
// had given as -99997.999958 and 99999.999958.
TEST_F(ComplexWindowTest, ANearlySingularRegularSystemIsSolvedToItsCertainDigits) {
  const struct {
    QStringList left[4];
    QStringList constants;
    QStringList lines;
  } cases[] = {
      {{{"100000", "100000"}, {"0", "0"}, {"100000", "100000,000001"}, {"0", "0"}}, {"2", "0", "3", "0"},
       {" z 1 = -999999,999980 +0,000000 i", " z 2 = 1000000,000000 +0,000000 i", " DET = 0,01"}},
      {{{"100000", "100000"}, {"0", "0"}, {"100000", "100000,00001"}, {"0", "0"}}, {"200000", "0", "200001", "0"},
       {" z 1 = -99998,000000 +0,000000 i", " z 2 = 100000,000000 +0,000000 i", " DET = 1"}},
  };
  TForm202* w = OpenComplex();
  w->Sp_Anz_Unbekannt->setValue(2);
  for (const auto& c : cases) {
    for (int row = 1; row <= 4; ++row) {
      for (int col = 1; col <= 2; ++col) TypeIntoCell(w->StGd_Links, col, row, c.left[row - 1][col - 1]);
      TypeIntoCell(w->StdG_Rechts, 0, row, c.constants[row - 1]);
    }
    results_.clear();
    testing_support::ClickThroughWindow(w->Btn_Berechnen);
    EXPECT_TRUE(messages_->Requests().isEmpty()) << messages_->Texts().join(u'|').toStdString();
    EXPECT_EQ(results_, c.lines) << results_.join(u'|').toStdString();
  }
}

// The real form's determinant is |det A|², of the typed numbers exactly (fractions): the elimination's
// roundings left 9999999999,99999 for 1E10; a regular system beyond the roundings is solved on them.
TEST_F(ComplexWindowTest, TheDeterminantHasTheDigitsOfTheTypedNumbers) {
  const struct {
    QStringList left[4];
    QStringList constants;
    QString det;
    QStringList solution;
  } cases[] = {
      // det A = 100000·100001 − 100000² = 100000
      {{{"100000", "100000"}, {"0", "0"}, {"100000", "100001"}, {"0", "0"}}, {"200000", "0", "200001", "0"}, " DET = 10000000000",
       {" z 1 = 1,000000 +0,000000 i", " z 2 = 1,000000 +0,000000 i"}},
      // det A = 1·(1 + 0,000001 i) − 1 = 0,000001 i
      {{{"1", "1"}, {"0", "0"}, {"1", "1"}, {"0", "0,000001"}}, {"2", "0", "2", "0,000001"}, " DET = 1E-12",
       {" z 1 = 1,000000 +0,000000 i", " z 2 = 1,000000 +0,000000 i"}},
      // det A = 999999,999999·999999,999997 − 999999,999998² = −1E-12 (fractions), z = (1E6, −1E6)
      {{{"999999,999999", "999999,999998"}, {"0", "0"}, {"999999,999998", "999999,999997"}, {"0", "0"}}, {"1", "0", "1", "0"}, " DET = 1E-24",
       {" z 1 = 1000000,000000 +0,000000 i", " z 2 = -1000000,000000 +0,000000 i"}},
      // det A = 0,3·0,3 − 0,1·0,7 = 0,02
      {{{"0,3", "0,1"}, {"0", "0"}, {"0,7", "0,3"}, {"0", "0"}}, {"1", "0", "1", "0"}, " DET = 0,0004",
       {" z 1 = 10,000000 +0,000000 i", " z 2 = -20,000000 +0,000000 i"}},
  };
  TForm202* w = OpenComplex();
  w->Sp_Anz_Unbekannt->setValue(2);
  for (const auto& c : cases) {
    for (int row = 1; row <= 4; ++row) {
      for (int col = 1; col <= 2; ++col) TypeIntoCell(w->StGd_Links, col, row, c.left[row - 1][col - 1]);
      TypeIntoCell(w->StdG_Rechts, 0, row, c.constants[row - 1]);
    }
    results_.clear();
    testing_support::ClickThroughWindow(w->Btn_Berechnen);
    for (int i : messages_->Indices()) ADD_FAILURE() << "message " << i << " " << messages_->Texts().join(u'|').toStdString();
    ASSERT_FALSE(results_.isEmpty());
    EXPECT_EQ(results_.last(), c.det) << results_.join(u'|').toStdString();
    EXPECT_EQ(results_.mid(0, 2), c.solution) << results_.join(u'|').toStdString();
  }
}

TEST_F(ComplexWindowTest, ZeroSystemGivesMessage77Complex) {
  TForm202* w = OpenComplex();
  w->Btn_Berechnen->click();
  EXPECT_EQ(messages_->Indices(), QList<int>{77});
  EXPECT_TRUE(messages_->Texts().first().contains(QStringLiteral("complex")));
  EXPECT_TRUE(shown_.isEmpty());
}

TEST_F(ComplexWindowTest, FileRoundTripKeepsBothParts) {
  TForm202* w = OpenComplex();
  w->Item(QStringLiteral("Beispiel2"))->trigger();
  const QString file = Home(QStringLiteral("Files/c.lkm"));
  dialogs_->Answer({file});
  w->Item(QStringLiteral("Speichern1"))->trigger();
  EXPECT_EQ(dialogs_->Requests().last().filter, QStringLiteral("Files *.lkm|*.lkm"));
  const QByteArray saved = Bytes(QStringLiteral("Files/c.lkm"));
  EXPECT_EQ(saved.count("\r\n"), 2 + 32 + 8);
  w->Sp_Anz_Unbekannt->setValue(2);
  dialogs_->Answer({file});
  w->Item(QStringLiteral("Laden1"))->trigger();
  EXPECT_EQ(w->Sp_Anz_Unbekannt->value(), 4);
  EXPECT_EQ(Cell(w->StGd_Links, 1, 2), QStringLiteral("      1,000000"));  // Im of a(1, 1)
  EXPECT_EQ(Cell(w->StdG_Rechts, 0, 8), QStringLiteral("      2,000000"));
  w->Btn_Berechnen->click();
  EXPECT_EQ(results_.last(), QStringLiteral(" DET = 4772"));
}

}  // namespace
}  // namespace kv
