#include "tools/numbers/truth_tables.h"

#include <gtest/gtest.h>

#include "support/qt_print.h"

namespace kv {
namespace {

// The results of every row, top row first.
QString ResultColumn(const QString& formula) {
  const std::optional<TruthTable> table = BuildTruthTable(formula);
  return table ? table->results.join(QString()) : QStringLiteral("<invalid>");
}

TEST(TruthTableSyntax, RefusedTexts) {
  for (const char* text : {"(-A+B)", "A+-B", "--A", "-", "A B", "AB", "A+", "+A", "()", "(A", "A)+(B", "", "A+F",
                           "A1", "(A)(B)", "A-B", "a+b"})
    EXPECT_FALSE(LogicSyntaxOk(QString::fromLatin1(text))) << text;
}

TEST(TruthTableSyntax, AcceptedTexts) {
  for (const char* text : {"A", "-A+B", "-(A+B)", "A+(-B)", "-(-A)", "(-D)/(-B)+C%((A)+(C<D))\\(C+A)",
                           "B+C/A#D%A", "((A))", "-(A+B)+C", "E"})
    EXPECT_TRUE(LogicSyntaxOk(QString::fromLatin1(text))) << text;
}

TEST(TruthTableValues, RowsAndResults) {
  struct Case {
    const char* formula;
    const char* results;
  };
  // Rows run from every variable 1 down to every variable 0; A alternates fastest.
  const Case cases[] = {
      {"A", "10"},
      {"A+B", "1000"},
      {"A%B", "1110"},
      {"A#B", "0110"},
      {"A<B", "1101"},  // 0 only for A = 1, B = 0
      {"A=B", "1001"},
      {"A/B", "0001"},  // NOR
      {"A\\B", "0111"},  // NAND
      {"-A+B", "0100"},
      {"-(A+B)", "0111"},
      {"A+(-B)", "0010"},
      {"-(-A)", "10"},
      {"A+B+C", "10000000"},
      {"A%B+C", "11100000"},  // left to right: (A or B) and C
  };
  for (const Case& c : cases) EXPECT_EQ(ResultColumn(QString::fromLatin1(c.formula)), QString::fromLatin1(c.results)) << c.formula;
}

TEST(TruthTableValues, LeftToRightWithoutPrecedence) {
  // A = 1, B = 0, C = 0 is row 6 (bits of B and C set).
  EXPECT_EQ(EvaluateLogicRow(QStringLiteral("A%B+C"), 6), 0);
  EXPECT_EQ(EvaluateLogicRow(QStringLiteral("A%(B+C)"), 6), 1);
}

TEST(TruthTableValues, ColumnsFollowTheHighestLetter) {
  const std::optional<TruthTable> e = BuildTruthTable(QStringLiteral("E"));
  ASSERT_TRUE(e);
  EXPECT_EQ(e->columns, 5);
  EXPECT_EQ(e->lines.size(), 32);
  EXPECT_EQ(e->results, e->values[4]);
  const std::optional<TruthTable> ce = BuildTruthTable(QStringLiteral("C+E"));
  ASSERT_TRUE(ce);
  EXPECT_EQ(ce->columns, 5);
  EXPECT_EQ(ce->values[1].size(), 32);
  const std::optional<TruthTable> b = BuildTruthTable(QStringLiteral("B"));
  ASSERT_TRUE(b);
  EXPECT_EQ(b->values[0], QStringList({"1", "0", "1", "0"}));
  EXPECT_EQ(b->values[1], QStringList({"1", "1", "0", "0"}));
  EXPECT_TRUE(b->values[2].isEmpty());
}

TEST(TruthTableValues, RowTextPutsTheResultUnderItsHeading) {
  EXPECT_EQ(TruthRowText(1, 0, 1), QStringLiteral(" 1\t") + QString(74, u' ') + u'1');
  EXPECT_EQ(TruthRowText(3, 1, 0), QStringLiteral(" 0\t1\t1\t") + QString(47, u' ') + u'0');
  EXPECT_EQ(TruthRowText(5, 31, 1), QStringLiteral(" 0\t0\t0\t0\t0\t") + QString(26, u' ') + u'1');
}

}  // namespace
}  // namespace kv
