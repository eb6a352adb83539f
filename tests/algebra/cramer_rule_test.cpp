// Two linear equations by Cramer's rule: determinants, solution texts, lines and graph terms.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <cmath>
#include <random>

#include "algebra/equations/cramer_rule.h"
#include "algebra/equations/cramer_rule_window.h"
#include "core/decimal_separator.h"
#include "support/algebra_window_test.h"

namespace kv {
namespace {

class CramerRuleTest : public testing::Test {
 protected:
  void SetUp() override { DecimalComma = false; }
};

TEST_F(CramerRuleTest, ExampleOneGivesDeterminantsSolutionAndLines) {
  const CramerResult r = SolveCramer({2, 3, 2, 1, 4, 0});
  EXPECT_EQ(r.determinants, (std::array<QString, 3>{"= 5.00 ", "= 8.00 ", "= -2.00 "}));
  EXPECT_EQ(r.solution, "Exactly (1.60 ; -0.40) ");
  EXPECT_TRUE(r.unique);
  EXPECT_DOUBLE_EQ(r.x, 1.6);
  EXPECT_DOUBLE_EQ(r.y, -0.4);
  EXPECT_EQ(r.line1.text, "Y = -0.6667*X + 0.6667 ");  // -2/3, to four significant digits
  EXPECT_EQ(r.line2.text, "Y = -0.25*X");
  EXPECT_EQ(r.line1.term, "-0.66667*X+0.66667");
  EXPECT_EQ(r.line2.term, "-0.25*X");
  EXPECT_TRUE(r.line1.slanted && r.line2.slanted);
  EXPECT_EQ(r.matrix, (std::array<QString, 12>{"2.00 ", "1.00 ", "3.00 ", "4.00 ", "2.00 ", "0.00 ", "3.00 ", "4.00 ",
                                                "2.00 ", "1.00 ", "2.00 ", "0.00 "}));
}

TEST_F(CramerRuleTest, SingularSystemsTellTheirKind) {
  const struct {
    std::array<double, 6> values;
    const char* solution;
  } rows[] = {
      {{1, 1, 1, 2, 2, 3}, "No solution"},
      {{1, 1, 1, 2, 2, 2}, "Infinitely many solutions"},
      {{0, 0, 0, 0, 0, 0}, "Infinitely many solutions"},
      // Exact determinants of the typed decimals.
      {{0.3, 0.1, 0.5, 0.9, 0.3, 1.5}, "Infinitely many solutions"},
      {{0.7, 0.1, 0.2, 2.1, 0.3, 0.6}, "Infinitely many solutions"},
      {{1.1, 2.2, 3.3, 3.3, 6.6, 9.9}, "Infinitely many solutions"},
  };
  for (const auto& row : rows) {
    const CramerResult r = SolveCramer(row.values);
    EXPECT_EQ(r.solution, row.solution) << row.values[0];
    EXPECT_FALSE(r.unique);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 0);
  }
}

TEST_F(CramerRuleTest, AZeroYCoefficientGivesAVerticalLine) {
  const CramerResult r = SolveCramer({2, 0, 3, 1, 1, 1});
  EXPECT_EQ(r.line1.text, "-------");
  EXPECT_FALSE(r.line1.slanted);
  EXPECT_TRUE(r.line1.vertical);
  EXPECT_DOUBLE_EQ(r.line1.verticalX, 1.5);
  EXPECT_EQ(r.line1.term, "-2*X+3");
  EXPECT_EQ(r.line2.text, "Y = -1.00*X + 1.00 ");
  const CramerResult none = SolveCramer({0, 0, 3, 1, 1, -1});
  EXPECT_FALSE(none.line1.vertical);
  EXPECT_EQ(none.line2.text, "Y = -1.00*X - 1.00 ");
  EXPECT_EQ(none.line2.term, "-1*X-1");
}

TEST_F(CramerRuleTest, UniqueSolutionsSatisfyBothEquations) {
  std::mt19937 random(94);
  std::uniform_int_distribution<int> thousandths(-99999, 99999);
  int unique = 0;
  for (int trial = 0; trial < 2000; ++trial) {
    std::array<double, 6> v{};
    for (std::size_t i = 0; i < 6; ++i) v[i] = thousandths(random) / 1000.0;
    const CramerResult r = SolveCramer(v);
    if (!r.unique) continue;
    ++unique;
    const double scale1 = std::fabs(v[0] * r.x) + std::fabs(v[1] * r.y) + std::fabs(v[2]) + 1e-300;
    const double scale2 = std::fabs(v[3] * r.x) + std::fabs(v[4] * r.y) + std::fabs(v[5]) + 1e-300;
    EXPECT_LT(std::fabs(v[0] * r.x + v[1] * r.y - v[2]) / scale1, 1e-12);
    EXPECT_LT(std::fabs(v[3] * r.x + v[4] * r.y - v[5]) / scale2, 1e-12);
  }
  EXPECT_GT(unique, 1900);
}

class CramerWindowTest : public testing_support::AlgebraWindowTest {
 protected:
  void TearDown() override {
    if (Form94) delete Form94.data();
    AlgebraWindowTest::TearDown();
  }
};

// The first determinant's heading ran on into the second's: "Det. of the matrix of coefficients D Determinant
// D(x)" read as one line. Each heading's text now ends well before the next begins.
TEST_F(CramerWindowTest, TheDeterminantHeadingsStandApart) {
  auto* w = qobject_cast<TForm94*>(Open(QStringLiteral("TForm94")));
  ASSERT_NE(w, nullptr);
  w->Item(QStringLiteral("Beispiel1"))->trigger();
  QApplication::processEvents();
  const QLabel* first = w->findChild<QLabel*>(QStringLiteral("Lbl_Kopf_1"));
  const QLabel* second = w->findChild<QLabel*>(QStringLiteral("Lbl_Kopf_2"));
  const QLabel* third = w->findChild<QLabel*>(QStringLiteral("Lbl_Kopf_3"));
  ASSERT_TRUE(first && second && third);
  EXPECT_EQ(first->text(), QStringLiteral("Det. of the matrix of coefficients D"));
  const auto textEnd = [](const QLabel* label) {
    return label->geometry().left() + label->contentsRect().left() + label->fontMetrics().horizontalAdvance(label->text());
  };
  const int blank = first->fontMetrics().horizontalAdvance(u' ');
  EXPECT_GE(second->geometry().left() - textEnd(first), 3 * blank);
  EXPECT_GE(third->geometry().left() - textEnd(second), 3 * blank);
}

}  // namespace
}  // namespace kv
