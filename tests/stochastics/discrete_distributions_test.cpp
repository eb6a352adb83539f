// The discrete distributions against exact rational values, the five result columns, and the
// binomial test's acceptance range and error of the second kind.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "core/decimal_separator.h"
#include "stochastics/distributions/discrete_distributions.h"

namespace kv {
namespace {

class DiscreteDistributionsTest : public ::testing::Test {
 protected:
  void SetUp() override { DecimalComma = true; }
  void TearDown() override { DecimalComma = false; }
};

// numerator / denominator with 8 decimals, rounded half up, and a comma.
QString Exact8(std::int64_t numerator, std::int64_t denominator) {
  const __int128 scaled = (__int128(numerator) * 100000000 * 2 + denominator) / (2 * __int128(denominator));
  const auto whole = std::int64_t(scaled / 100000000), frac = std::int64_t(scaled % 100000000);
  return QString::number(whole) + "," + QString::number(frac).rightJustified(8, '0');
}

std::int64_t Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  std::int64_t r = 1;
  for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
  return r;
}

QString Number(const QString& line) { return line.section(' ', -1); }

TEST_F(DiscreteDistributionsTest, BinomialColumnsAreTheExactSums) {
  // B(12, 1/5): P(k) = C(12, k) 4^(12 - k) / 5^12.
  const std::int64_t all = 244140625;
  std::int64_t sums[13], running = 0;
  for (int k = 0; k <= 12; ++k) {
    std::int64_t power = 1;
    for (int i = 0; i < 12 - k; ++i) power *= 4;
    sums[k] = running += Choose(12, k) * power;
  }
  const ProbabilityColumnTexts c = ProbabilityColumns(BinomialTerms(12, 0.2L), 3);
  ASSERT_EQ(c.atMost.size(), 4);
  for (int k = 0; k <= 3; ++k) EXPECT_EQ(Number(c.atMost[k]), Exact8(sums[k], all)) << k;
  EXPECT_EQ(c.atMost[3], "G(3) =  0,79456895");
  EXPECT_EQ(c.exactly[0], "G(0) =            0,06871948");
  EXPECT_EQ(c.exactly[2], "G(2) - G(1) =  0,28346784");
  EXPECT_EQ(Number(c.exactly[3]), "0,23622320");
  EXPECT_EQ(c.more[3], "1 - G(3) =  0,20543105");
  EXPECT_EQ(c.atLeast[0], "G(0) =  1,00000000");
  EXPECT_EQ(c.atLeast[3], "1 - G(2) =  0,44165425");
  EXPECT_EQ(c.less[0], "G(0) =  0,06871948");
  // All five boxes have x + 1 lines; the last of "less than" is empty.
  EXPECT_EQ(c.less.size(), 4);
  EXPECT_EQ(c.less.last(), QString());

  const DistributionTerms whole = BinomialTerms(12, 0.2L);
  ASSERT_EQ(whole.probabilities.size(), 13u);
  EXPECT_NEAR(double(whole.sums.back()), 1.0, 1e-15);
}

TEST_F(DiscreteDistributionsTest, ColumnsAtTheirEdges) {
  // n 0: one line per box, the value 1; "less than" holds only the empty line.
  ProbabilityColumnTexts c = ProbabilityColumns(BinomialTerms(0, 0.5L), 0);
  EXPECT_EQ(c.exactly, QStringList({"G(0) =            1,00000000"}));
  EXPECT_EQ(c.atMost, QStringList({"G(0) =  1,00000000"}));
  EXPECT_EQ(c.more, QStringList({"1 - G(0) =  0,00000000"}));
  EXPECT_EQ(c.less, QStringList({QString()}));
  // x = n: the last "at most" is 1, the last "more than" 0 without a minus.
  c = ProbabilityColumns(BinomialTerms(7, 0.35L), 7);
  EXPECT_EQ(Number(c.atMost.last()), "1,00000000");
  EXPECT_EQ(Number(c.more.last()), "0,00000000");
  // p 0: P(0) = 1.
  c = ProbabilityColumns(BinomialTerms(5, 0), 2);
  EXPECT_EQ(Number(c.exactly[0]), "1,00000000");
  EXPECT_EQ(Number(c.exactly[1]), "0,00000000");
  // The point locale writes its own separator, also in the fixed first line of "at least".
  DecimalComma = false;
  c = ProbabilityColumns(BinomialTerms(12, 0.2L), 1);
  EXPECT_EQ(c.atLeast[0], "G(0) =  1.00000000");
  EXPECT_EQ(c.atMost[0], "G(0) =  0.06871948");
}

TEST_F(DiscreteDistributionsTest, WholeInputRangeStaysFinite) {
  struct Case {
    DistributionTerms terms;
    std::size_t size;
  };
  const Case cases[] = {
      {BinomialTerms(999, 0.999999L), 1000},
      {BinomialTerms(999, 0.000001L), 1000},
      {BinomialTerms(999, 0.5L), 1000},
      {PoissonTerms(9999.99999L, 1000), 1001},
      {PoissonTerms(0.00001L, 1000), 1001},
      {HypergeometricTerms(999, 998, 998), 999},
      {HypergeometricTerms(999, 500, 499), 500},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.terms.ok);
    ASSERT_EQ(c.terms.probabilities.size(), c.size);
    for (const Extended v : c.terms.probabilities) ASSERT_TRUE(std::isfinite(v) && v >= 0);
  }
  // Where the whole distribution lies in the list, it sums to 1.
  for (int i : {0, 1, 2, 5, 6}) EXPECT_NEAR(double(cases[i].terms.sums.back()), 1.0, 1e-12) << i;
  // B(999, 0.999999) has nearly all its weight at 999; B(999, 1/2) is symmetric.
  EXPECT_NEAR(double(cases[0].terms.probabilities[999]), std::pow(0.999999, 999), 1e-12);
  EXPECT_NEAR(double(cases[2].terms.probabilities[400] / cases[2].terms.probabilities[599]), 1.0, 1e-12);
}

TEST_F(DiscreteDistributionsTest, PoissonValues) {
  DistributionTerms t = PoissonTerms(12.5L, 1000);
  ProbabilityColumnTexts c = ProbabilityColumns(t, 10);
  EXPECT_EQ(Number(c.exactly[0]), "3,72665E-6");  // e^-12.5 = 3.7266532E-6 (mpmath)
  EXPECT_EQ(Number(c.exactly[10]), "0,09564364");
  EXPECT_EQ(Number(c.atMost[10]), "0,29707474");
  EXPECT_EQ(GraphListTexts(t.probabilities).size(), 1001);
  // m 0: P(0) = 1 and every sum 1.
  t = PoissonTerms(0, 1000);
  EXPECT_EQ(double(t.probabilities[0]), 1.0);
  for (const Extended s : t.sums) ASSERT_EQ(double(s), 1.0);
}

// Small probabilities and tails keep their significant digits: the terms themselves and the tails summed
// from the far end, not differences of sums near 1 (references from mpmath: 0.5^100 = 7.8886091E-31,
// 101·0.5^100 = 7.9674951E-29, C(100, 2)·0.5^100 = 3.9048615E-27; Poisson 0.5: P(X > 10) = 7.7408407E-12).
TEST_F(DiscreteDistributionsTest, SmallProbabilitiesAndTailsKeepTheirDigits) {
  const ProbabilityColumnTexts b = ProbabilityColumns(BinomialTerms(100, 0.5L), 100);
  EXPECT_EQ(Number(b.exactly[100]), "7,88861E-31");
  EXPECT_EQ(Number(b.exactly[2]), "3,90486E-27");
  EXPECT_EQ(Number(b.atMost[1]), "7,9675E-29");
  EXPECT_EQ(Number(b.more[99]), "7,88861E-31");
  EXPECT_EQ(Number(b.atLeast[99]), "7,9675E-29");
  EXPECT_EQ(Number(b.more[100]), "0,00000000");
  EXPECT_EQ(Number(b.exactly[50]), "0,07958924");
  const ProbabilityColumnTexts p = ProbabilityColumns(PoissonTerms(0.5L, 1000), 10);
  EXPECT_EQ(Number(p.more[10]), "7,74084E-12");
  EXPECT_EQ(Number(p.atLeast[1]), "0,39346934");
}

// Tails past the Poisson list (k > 1000) are summed, not left to 1 minus the listed sum, and values below
// the range of the numbers (1E-4932) are written from their logarithms (references from mpmath).
TEST_F(DiscreteDistributionsTest, DeepTailsKeepTheirDigits) {
  struct Case {
    DistributionTerms terms;
    int x, row;
    QStringList ProbabilityColumnTexts::*column;
    const char* expected;
  };
  using C = ProbabilityColumnTexts;
  const Case cases[] = {
      {PoissonTerms(500, 1000), 999, 997, &C::more, "1,32062E-85"},  // P(X > 997) = 1.32061539E-85
      {PoissonTerms(500, 1000), 999, 998, &C::more, "6,6031E-86"},   // 6.60310305E-86
      {PoissonTerms(500, 1000), 999, 999, &C::more, "3,29827E-86"},  // 3.2982728E-86
      {PoissonTerms(500, 1000), 999, 999, &C::atLeast, "6,6031E-86"},
      {PoissonTerms(800, 1000), 999, 999, &C::more, "5,50142E-12"},  // 5.50141978E-12
      {PoissonTerms(1000, 1000), 999, 999, &C::more, "0,50420524"},  // 0.504205244
      {PoissonTerms(0.00001L, 1000), 999, 700, &C::exactly, "4,12871E-5190"},  // 4.12870947E-5190
      {PoissonTerms(0.00001L, 1000), 999, 700, &C::more, "5,88974E-5198"},     // 5.88974255E-5198
      {PoissonTerms(0.00001L, 1000), 999, 999, &C::exactly, "2,48514E-7560"},  // 2.48514329E-7560
      {PoissonTerms(0.00001L, 1000), 999, 999, &C::more, "2,48514E-7568"},     // 2.48514332E-7568
      {BinomialTerms(999, 0.999999L), 999, 0, &C::exactly, "1E-5994"},          // 0.000001^999
      {BinomialTerms(999, 0.999999L), 999, 1, &C::atMost, "9,98999E-5986"},     // 9.98999E-5986
      {BinomialTerms(999, 0.999999L), 999, 0, &C::less, "1E-5994"},
      {BinomialTerms(999, 0.999999L), 999, 500, &C::atMost, "1,35077E-2695"},  // 1.350767E-2695
      {BinomialTerms(999, 0.999999L), 999, 998, &C::more, "0,99900150"},       // 0.9990015
      {BinomialTerms(999, 0.6L), 5, 5, &C::atMost, "1,7953E-384"},             // 1.7952973E-384
  };
  for (const Case& c : cases) {
    const ProbabilityColumnTexts columns = ProbabilityColumns(c.terms, c.x);
    EXPECT_EQ(Number((columns.*c.column).value(c.row)), c.expected) << c.row << " " << c.expected;
  }
}

TEST_F(DiscreteDistributionsTest, HypergeometricValuesAreExact) {
  // N 12, d 8, n 5: P(k) = C(8, k) C(4, 5 - k) / C(12, 5) = C(8, k) C(4, 5 - k) / 792.
  const DistributionTerms t = HypergeometricTerms(12, 8, 5);
  const ProbabilityColumnTexts c = ProbabilityColumns(t, 5);
  const QStringList expected = {"0,00000000", "0,01010101", "0,14141414", "0,42424242", "0,35353535", "0,07070707"};
  for (int k = 0; k <= 5; ++k) {
    EXPECT_EQ(Exact8(Choose(8, k) * Choose(4, 5 - k), 792), expected[k]);
    EXPECT_EQ(Number(c.exactly[k]), expected[k]) << k;
  }
  // d 0: P(0) = 1.
  const DistributionTerms none = HypergeometricTerms(12, 0, 5);
  EXPECT_EQ(double(none.probabilities[0]), 1.0);
  EXPECT_EQ(double(none.probabilities[1]), 0.0);
}

TEST_F(DiscreteDistributionsTest, HypothesisLimitsOfTheThreeTests) {
  struct Case {
    TestKind kind;
    int n;
    double p, alpha;
    int from, to;
  };
  const Case cases[] = {
      {TestKind::Left, 20, 0.3, 0.05, 3, 20},
      {TestKind::Both, 20, 0.3, 0.05, 2, 10},
      {TestKind::Right, 20, 0.3, 0.05, 0, 9},
      // No i with F(i) <= 1 - alpha: the range is 0 to 0.
      {TestKind::Right, 1, 0.01, 0.05, 0, 0},
  };
  for (const Case& c : cases) {
    const HypothesisLimits l = FindHypothesisLimits(c.kind, c.n, c.p, c.alpha);
    EXPECT_EQ(l.acceptFrom, c.from) << int(c.kind) << " " << c.n;
    EXPECT_EQ(l.acceptTo, c.to) << int(c.kind) << " " << c.n;
  }
  // The left-sided limit is decided by F(2) = 0.0355 and F(3) = 0.1071.
  const DistributionTerms t = BinomialTerms(20, 0.3L);
  EXPECT_NEAR(double(t.sums[2]), 0.0355, 5e-5);
  EXPECT_NEAR(double(t.sums[3]), 0.1071, 5e-5);

  EXPECT_TRUE(InAcceptanceSet(TestKind::Left, 3, 20, 3));
  EXPECT_FALSE(InAcceptanceSet(TestKind::Left, 3, 20, 2));
  EXPECT_FALSE(InAcceptanceSet(TestKind::Both, 2, 10, 11));
  EXPECT_TRUE(InAcceptanceSet(TestKind::Right, 0, 9, 9));
}

TEST_F(DiscreteDistributionsTest, SecondKindRisk) {
  EXPECT_NEAR(double(SecondKindRisk(TestKind::Left, 3, 20, 20, 0.3L)), 0.9645169, 5e-7);
  const std::vector<SecondKindRow> table = SecondKindTable(TestKind::Right, 0, 9, 20);
  ASSERT_EQ(table.size(), 101u);
  EXPECT_EQ(double(table[0].p1), 0.0);
  EXPECT_EQ(double(table[0].risk), 1.0);
  EXPECT_NEAR(double(table[50].risk), 0.41190, 5e-6);
  EXPECT_EQ(double(table[100].risk), 0.0);
  // Above 255 tests the sum runs over the whole acceptance set: against the terms from Binomial().
  for (double p1 : {0.0, 0.01, 0.3, 0.77, 1.0}) {
    Extended direct = 0;
    for (int k = 80; k <= 110; ++k) direct += Binomial(300, k) * std::pow(Extended(p1), k) * std::pow(1 - Extended(p1), 300 - k);
    EXPECT_NEAR(double(SecondKindRisk(TestKind::Both, 80, 110, 300, p1)), double(direct), 1e-12) << p1;
  }
  // The curve's passes agree with the direct sums, also where q^n leaves the range of a start term.
  for (TestKind kind : {TestKind::Left, TestKind::Right, TestKind::Both}) {
    const SecondKindCurve curve(kind, 480, 520, 999);
    for (double p1 : {0.0, 0.001, 0.3, 0.49, 0.5, 0.51, 0.999, 0.999999, 1.0})
      EXPECT_NEAR(double(curve.At(p1)), double(SecondKindRisk(kind, 480, 520, 999, p1)), 1e-12)
          << int(kind) << " " << p1;
  }
}

}  // namespace
}  // namespace kv
