// The binomial expansion against exact rationals, and the Diophantine solutions checked by
// substitution.
#include <gtest/gtest.h>
#include <gmpxx.h>

#include <cmath>
#include <cstdlib>

#include "algebra/equations/special_equations.h"
#include "core/decimal_separator.h"

namespace kv {
namespace {

class SpecialEquationsTest : public testing::Test {
 protected:
  void SetUp() override { DecimalComma = false; }
};

// The coefficient of the term of the line: the text between the leading blanks (and a "+") and "*".
double ExpansionCoefficient(const QString& line) {
  QString t = line.trimmed();
  if (t.startsWith('+')) t.remove(0, 1);
  return t.left(t.indexOf('*')).toDouble();
}

mpq_class DecimalRational(const char* decimal) {
  QString t = QString::fromLatin1(decimal);
  const bool negative = t.startsWith('-');
  if (negative) t.remove(0, 1);
  const int point = t.indexOf('.');
  const int decimals = point < 0 ? 0 : int(t.size()) - point - 1;
  t.remove('.');
  mpq_class q(mpz_class(t.toStdString()), mpz_class(1));
  for (int i = 0; i < decimals; ++i) q /= 10;
  q.canonicalize();
  return negative ? mpq_class(-q) : q;
}

TEST_F(SpecialEquationsTest, TheExpansionAgreesWithExactRationals) {
  const struct {
    const char* a;
    const char* b;
    int n;
  } rows[] = {{"2", "1", 2}, {"-7.42", "1.35", 5}, {"0.5", "-3", 12}, {"1.5", "0.7", 40}, {"-99.999", "0.001", 7}};
  for (const auto& row : rows) {
    const BinomialExpansion e = BinomialExpansionLines(std::strtold(row.a, nullptr), std::strtold(row.b, nullptr), row.n);
    ASSERT_EQ(e.lines.size(), row.n + 1) << row.a;
    mpz_class c = 1;
    for (int k = 0; k <= row.n; ++k) {
      if (k > 0) c = c * (row.n - k + 1) / k;
      mpq_class term = c;
      for (int i = 0; i < row.n - k; ++i) term *= DecimalRational(row.a);
      for (int i = 0; i < k; ++i) term *= DecimalRational(row.b);
      const double exact = term.get_d();
      EXPECT_NEAR(ExpansionCoefficient(e.lines[k]), exact, std::fabs(exact) * 1e-14) << row.a << " k " << k;
    }
  }
}

TEST_F(SpecialEquationsTest, LinesAreWrittenTermByTerm) {
  EXPECT_EQ(BinomialExpansionLines(2, 1, 2).lines,
            QStringList({"             4*X^2", "           +4*X*Y", "           +1*Y^2"}));
  EXPECT_EQ(BinomialExpansionLines(-7.42L, 1.35L, 5).lines,
            QStringList({"             -22491.5572827232*X^5", "           +20460.64847148*X^4*Y",
                         "           -7445.2494438*X^3*Y^2", "           +1354.5939015*X^2*Y^3",
                         "           -123.227881875*X*Y^4", "           +4.4840334375*Y^5"}));
  EXPECT_EQ(BinomialExpansionLines(2, -3, 1).lines, QStringList({"           2*X-3*Y"}));
  EXPECT_EQ(BinomialExpansionLines(2, 3, 1).lines, QStringList({"           2*X+3*Y"}));
  EXPECT_EQ(BinomialExpansionLines(0, 0, 0).lines, QStringList({"           0"}));
  EXPECT_EQ(BinomialExpansionLines(0, 0, 7).lines, QStringList({"           0"}));
  EXPECT_EQ(BinomialExpansionLines(0, 2, 3).lines, QStringList({"           8*Y^3"}));
  EXPECT_EQ(BinomialExpansionLines(-2, 0, 3).lines, QStringList({"           -8*X^3"}));
  EXPECT_EQ(BinomialExpansionLines(5, 6, 0).lines, QStringList({"           1"}));
}

TEST_F(SpecialEquationsTest, TheLargestExponentReachesBeyondTheDoubleRange) {
  const BinomialExpansion e = BinomialExpansionLines(1.5L, 0.7L, kLargestBinomialExponent);
  ASSERT_EQ(e.lines.size(), 1000);
  EXPECT_EQ(e.lines[500], "           +3.54287175583851E309*X^499*Y^500") << e.lines[500].toStdString();
  EXPECT_FALSE(e.overflow);
}

TEST_F(SpecialEquationsTest, AnOverflowAndAStopGiveOneLine) {
  const BinomialExpansion big = BinomialExpansionLines(99999.999, 99999.999, 999);
  EXPECT_TRUE(big.overflow);
  EXPECT_EQ(big.lines, QStringList({"            Overflow"}));
  int asked = 0;
  const BinomialExpansion stopped = BinomialExpansionLines(1.5, 0.7, 999, [&asked] { return ++asked < 3; });
  EXPECT_TRUE(stopped.aborted);
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(stopped.lines, QStringList({"Calculation aborted"}));
}

TEST_F(SpecialEquationsTest, EuclidGcdOfWholeParts) {
  EXPECT_EQ(EuclidGcd(4, 2), 2);
  EXPECT_EQ(EuclidGcd(-12.7, 18), 6);
  EXPECT_EQ(EuclidGcd(7, 0), 1);
  EXPECT_EQ(EuclidGcd(2e10, 4), 1);
  EXPECT_EQ(EuclidGcd(17, 5), 1);
}

TEST_F(SpecialEquationsTest, DiophantineSolutionsSolveTheirEquation) {
  const struct {
    Extended a, b, c;
    QStringList lines;
  } rows[] = {
      {2, 4, 2, {"   X = 1 + 2*K", "   Y = 0 - 1*K"}},
      {4, -1, 7, {"   X = 0 + 1*K", "   Y = -7 + 4*K"}},
      {2, 4, 3, {" No result"}},
      {0, 4, 8, {"   X = 0 + 1*K", "   Y = 2 + 0*K"}},
      {3, 0, -6, {"   X = -2 + 0*K", "   Y = 0 + 1*K"}},
      {0, 4, 7, {" No result"}},
      {0, 0, 5, {" No result"}},
      {0, 0, 0, {"   Every pair of integers"}},
      {-6, -9, 12, {"   X = -2 + 3*K", "   Y = 0 - 2*K"}},
      {17, 5, 1, {}},
  };
  for (const auto& row : rows) {
    const DiophantineSolution s = SolveDiophantine(row.a, row.b, row.c);
    if (!row.lines.isEmpty()) {
      EXPECT_EQ(s.lines, row.lines) << double(row.a) << " " << double(row.b);
    }
    if (!s.solvable) continue;
    const Extended sign = s.reducedA * s.reducedB > 0 ? -1 : 1;
    for (int K = -2; K <= 2; ++K) {
      const Extended x = s.x0 + std::fabs(s.reducedB) * K, y = s.y0 + sign * std::fabs(s.reducedA) * K;
      EXPECT_EQ(row.a * x + row.b * y, row.c) << double(row.a) << " " << double(row.b) << " K " << K;
    }
  }
}

}  // namespace
}  // namespace kv
