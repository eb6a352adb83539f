// The continuous distributions: density and quantile rows against reference values (closed forms and
// values computed offline with mpmath), the table abscissae and their refusals, and the formula texts.
#include <gtest/gtest.h>

#include <cmath>

#include "core/decimal_separator.h"
#include "stochastics/continuous/continuous_distributions.h"

namespace kv {
namespace {

using K = ContinuousKind;

// Expected row texts below are written with a decimal comma, so the fixture turns the global
// switch on before each test.
class ContinuousDistributionsTest : public ::testing::Test {
 protected:
  void SetUp() override { DecimalComma = true; }
  // The switch is global to the process. Resetting it here also cleans up after tests that change
  // it in their body, even when an ASSERT leaves them early.
  void TearDown() override { DecimalComma = false; }
};

TEST_F(ContinuousDistributionsTest, DensityRowsMatchReferenceValues) {
  struct Case {
    K kind;
    // For the Gaussian the first value is the variance, not the deviation: with 0.2 the density at
    // 0 is 0.398942/sqrt(0.2) = 0.89206.
    ContinuousParameters p;
    double x;
    const char* row;
  };
  const Case cases[] = {
      {K::Exponential, {0.4, 1}, 0, " 0\t0,400000"},
      {K::Exponential, {0.4, 1}, 0.5, " 0,5\t0,327492"},
      {K::Gaussian, {0.2, 1}, 0, " 0\t0,89206"},
      {K::Gaussian, {0.2, 1}, 0.5, " 0,5\t0,47749"},
      {K::Gaussian, {1, 1}, -0.5, " -0,5\t0,35207"},
      {K::Exponential, {1, 1}, 12345.678, " 12345,678\t0,000000"},
      {K::Exponential, {1, 1}, 1e-20, " 1E-20\t1,000000"},
      {K::Maxwell, {1, 1}, 1, " 1\t0,483941"},
      {K::Weibull, {1, 1}, 0, " 0\t1,000000"},
      {K::Weibull, {1, 2}, 0, " 0\t0,000000"},
      {K::Weibull, {1, 0.5}, 0, " 0\tOverflow"},
      {K::F, {3, 3}, 0, " 0\t0,000"},
      {K::F, {2, 5}, 0, " 0\t1,000"},
      {K::F, {1, 5}, 0, " 0\tOverflow"},
      {K::ChiSquare, {2, 1}, 0, " 0\t0,50000"},
      {K::ChiSquare, {3, 1}, 1, " 1\t0,24197"},    // e^(-1/2)/sqrt(2 pi)
      {K::StudentT, {1, 1}, 1, " 1\t0,15915"},     // Cauchy 1/(2 pi)
      {K::ChiSquare, {99, 1}, 99, " 99\t0,02830"},  // mpmath 0.0283039
      // Far in a tail a density keeps its significant digits (mpmath): φ(10) = 7.6945986E-23,
      // φ(4) = 0.00013383023, 0.4·e^-20 = 8.2446145E-10, 0.4·e^-12 = 2.4576849E-6.
      {K::Gaussian, {1, 1}, 10, " 10\t7,6946E-23"},
      {K::Gaussian, {1, 1}, 4, " 4\t0,00013383"},
      {K::Exponential, {0.4, 1}, 50, " 50\t8,24461E-10"},
      {K::Exponential, {0.4, 1}, 30, " 30\t2,45768E-6"},
      // Below the normal range of a double the value holds fewer digits: φ(38) = 1.0972210520E-314 keeps
      // six, φ(38.5) = 5.4251552E-323 is 11 units of 4.9E-324 and keeps one (the double reads 5.43472E-323).
      {K::Gaussian, {1, 1}, 38, " 38\t1,09722E-314"},
      {K::Gaussian, {1, 1}, 38.5, " 38,5\t5E-323"},
      {K::Exponential, {1, 1}, 743, " 743\t2E-323 (not certain)"},  // e^-743 = 2.0854508E-323
  };
  // The kind is streamed as its enum number, which together with x tells which case failed.
  for (const Case& c : cases) EXPECT_EQ(DensityRow(c.kind, c.p, c.x), c.row) << static_cast<int>(c.kind) << " " << c.x;
}

// The abscissa as the table wrote it from its whole number of thousandths before the number texts did.
QString ThousandthsOracle(long long k) {
  const bool negative = k < 0;
  // The negation is done in unsigned arithmetic, so even the most negative k has a magnitude and
  // nothing overflows.
  const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(k) : static_cast<unsigned long long>(k);
  QString text = QString::number(magnitude / 1000);
  unsigned long long fraction = magnitude % 1000;
  // A whole number gets no separator at all: 1000 gives "1". The check also keeps the loop below
  // from running forever on a zero fraction.
  if (fraction != 0) {
    int digits = 3;
    // Trailing zeros are dropped and the digit count shrinks with them: 20500 leaves 500, which
    // becomes 5 with one digit, so "20,5".
    while (fraction % 10 == 0) {
      fraction /= 10;
      --digits;
    }
    // Padding restores the leading zeros lost in the integer remainder: 1001 leaves 1 with three
    // digits, so "001" and the text "1,001".
    text += DecimalSeparatorChar() + QString::number(fraction).rightJustified(digits, u'0');
  }
  return negative ? u'-' + text : text;
}

TEST_F(ContinuousDistributionsTest, AbscissaeOfWholeThousandthsKeepTheirExactDecimals) {
  // The values reach 15 digits, the most decimal digits a double is sure to carry, so k/1000.0
  // still determines a single text of thousandths.
  const long long ks[] = {0,       1,         -1,        5,           10,          125,           999,
                          1000,    -1001,     12345678,  -20500,      100000000,   123456789012,  999999999999,
                          99999999999999, 999999999999999, -999999999999999, 123456789012345, 100000000000001};
  for (bool comma : {true, false}) {
    DecimalComma = comma;
    for (const long long k : ks) {
      const double x = static_cast<double>(k) / 1000.0;
      // Only the part before the tab, the abscissa, is compared; the density after it has no part
      // in this test.
      EXPECT_EQ(DensityRow(K::Gaussian, {1, 1}, x).section(u'\t', 0, 0), u' ' + ThousandthsOracle(k)) << k;
    }
    // Negative zero compares equal to zero but carries a sign bit, which must not show up as "-0".
    EXPECT_EQ(DensityRow(K::Gaussian, {1, 1}, -0.0).section(u'\t', 0, 0), " 0");
    // A walk across the magnitudes of the table's limits.
    unsigned long long state = 99;
    for (int i = 0; i < 20000; ++i) {
      // A linear congruential step that wraps modulo 2^64. The fixed start value makes a failure
      // repeatable.
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      // The shift drops the low bits, which repeat quickly in such a generator, and leaves 50
      // bits, enough to cover the range below 10^15. Dividing by 2^0 up to 2^49 then spreads the
      // values from 15 digits down to 0 or 1.
      const long long k = static_cast<long long>((state >> 14) % 1000000000000000ULL) / (1LL << (i % 50)) * (i % 2 ? -1 : 1);
      // ASSERT stops at the first mismatch instead of reporting thousands of them.
      ASSERT_EQ(DensityRow(K::Gaussian, {1, 1}, static_cast<double>(k) / 1000.0).section(u'\t', 0, 0), u' ' + ThousandthsOracle(k))
          << k;
    }
  }
}

TEST_F(ContinuousDistributionsTest, EveryDensityHasAreaOne) {
  const std::pair<K, ContinuousParameters> cases[] = {
      {K::Maxwell, {1.5, 1}}, {K::Exponential, {0.4, 1}}, {K::Weibull, {2, 1.5}}, {K::Gaussian, {0.2, 1}},
      {K::ChiSquare, {5, 1}}, {K::StudentT, {4, 1}},      {K::F, {5, 7}}};
  for (const auto& [kind, p] : cases) {
    // The density integrates to the distribution function between two points.
    const double lo = kind == K::Gaussian || kind == K::StudentT ? -1.0 : 0.2, hi = 2.5;
    // Simpson's rule needs an even number of intervals.
    const int n = 20000;
    const double h = (hi - lo) / n;
    double sum = Density(kind, p, lo) + Density(kind, p, hi);
    // Inner points get the weights 4, 2, 4, ..., 4; the two ends were added above with weight 1.
    for (int i = 1; i < n; ++i) sum += (i % 2 ? 4 : 2) * Density(kind, p, lo + i * h);
    EXPECT_NEAR(sum * h / 3, Cdf(kind, p, hi) - Cdf(kind, p, lo), 1e-10) << static_cast<int>(kind);
    // The slowest tails here are powers: Student t with 4 degrees of freedom leaves about 3/x^4,
    // or 3E-24 at 1e6, far below the tolerance.
    EXPECT_NEAR(Cdf(kind, p, 1e6), 1.0, 1e-12) << static_cast<int>(kind);
  }
}

TEST_F(ContinuousDistributionsTest, QuantileRowsAreTheRootsOfTheDistributionFunction) {
  struct Case {
    K kind;
    ContinuousParameters p;
    // Alpha is shared between both tails for Gaussian and Student t (0.05 gives 1.95996), but lies
    // in the upper tail alone for chi square and F.
    double alpha;
    const char* quantile;
  };
  const Case cases[] = {
      {K::Gaussian, {1, 1}, 0.05, "1,95996"},  {K::Gaussian, {1, 1}, 0.001, "3,29053"},
      {K::Gaussian, {7, 1}, 0.999, "0,00125331"},  // standard normal whatever the variance
      {K::ChiSquare, {2, 1}, 0.05, "5,9915"},   {K::ChiSquare, {3, 1}, 0.05, "7,8147"},
      {K::StudentT, {3, 1}, 0.05, "3,1824"},    {K::F, {3, 3}, 0.05, "9,277"},
      // Near α = 1 a quantile is small: it keeps its significant digits (mpmath), not 0,0020 or 0,007.
      {K::ChiSquare, {2, 1}, 0.999, "0,002001"},      // 0.002001000667
      {K::ChiSquare, {3, 1}, 0.999, "0,0242976"},     // 0.02429758582
      {K::StudentT, {3, 1}, 0.999, "0,00136035"},     // 0.001360350083
      {K::StudentT, {2500, 1}, 0.999, "0,00125344"},  // 0.001253439803
      {K::F, {3, 3}, 0.999, "0,00708675"},            // 0.007086747254
      {K::F, {3, 9999}, 0.999, "0,0080988"},         // 0.008098800148
  };
  for (const Case& c : cases) {
    // Rows count down from alpha = 0.999 at row 0, so 0.05 is row 999 - 50 = 949. Rounding keeps
    // an inexact product from falling into the neighbouring row.
    const int row = 999 - static_cast<int>(std::lround(c.alpha * 1000));
    const QString line = QuantileRow(c.kind, c.p, row);
    EXPECT_EQ(line.section('\t', 1), c.quantile) << line.toStdString();
    EXPECT_EQ(line.section('\t', 0, 0), " " + QString::number(c.alpha).replace('.', ',')) << line.toStdString();
  }
  // Chi square n = 2 in closed form: −2 ln α on every row.
  for (int row : {0, 500, 998}) {
    const double alpha = MistakeProbability(row);
    // With two degrees of freedom the upper tail is e^(-x/2); setting it equal to alpha gives the
    // closed form.
    EXPECT_NEAR(MistakeQuantile(K::ChiSquare, {2, 1}, row), -2 * std::log(alpha), 1e-10) << row;
  }
  EXPECT_DOUBLE_EQ(MistakeProbability(0), 0.999);
  EXPECT_DOUBLE_EQ(MistakeProbability(kQuantileRows - 1), 0.001);
}

TEST_F(ContinuousDistributionsTest, TablesAreExactInThousandthsAndRefuseBadRanges) {
  // Without the fourth argument the end point is left out: 0 to 0.9 makes ten rows.
  const std::vector<double> rows = TableAbscissae(0, 1, 0.1);
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_DOUBLE_EQ(rows.back(), 0.9);
  EXPECT_EQ(TableRowCount(0, 1, 1), 1);
  // With the end included, 4/0.1 = 40 steps give 41 rows.
  EXPECT_EQ(TableRowCount(-2, 2, 0.1, true), 41);
  EXPECT_EQ(TableRowCount(0, 1, 0.3), 4);  // 0, 0.3, 0.6, 0.9
  // Asking for the end adds no row when no step lands on it: after 0.9 comes 1.2.
  EXPECT_EQ(TableRowCount(0, 1, 0.3, true), 4);
  // Adding 0.1 repeatedly to -1 would leave a remainder near 1E-16, which this comparison, only a
  // few units wide around zero, would reject.
  EXPECT_DOUBLE_EQ(TableAbscissae(-1, 1, 0.1)[10], 0.0);  // exactly zero, no drift
  struct Case {
    double from, to, step;
    std::optional<int> message;
  };
  // A step equal to the whole range is accepted, a longer one is not. The last two cases bracket
  // the size limit: 10000 rows pass, 10001 give message 185.
  const Case cases[] = {{0, 1, 1, std::nullopt}, {1, 1, 0.1, 85}, {2, 1, 0.1, 85}, {0, 1, 0, 84},
                        {0, 1, 1.5, 86},          {0, 10, 0.001, std::nullopt},      {0, 10.001, 0.001, 185}};
  for (const Case& c : cases) EXPECT_EQ(RangeRefusal(c.from, c.to, c.step), c.message) << c.from << " " << c.to;
}

TEST_F(ContinuousDistributionsTest, CorrectionsAndFormulaTexts) {
  EXPECT_EQ(CorrectParameters(K::StudentT, 4000, {}).values.a, 2500);
  EXPECT_EQ(CorrectParameters(K::StudentT, {}, {}).values.a, 3);
  // One degree of freedom is replaced by 3, although 2 is accepted unchanged.
  EXPECT_EQ(CorrectParameters(K::ChiSquare, 1, {}).values.a, 3);
  EXPECT_FALSE(CorrectParameters(K::ChiSquare, 2, {}).aChanged);
  EXPECT_EQ(CorrectParameters(K::Gaussian, 0, {}).values.a, 1);
  const CorrectedParameters weibull = CorrectParameters(K::Weibull, 0, 2);
  // The flags are separate, so replacing a zero first parameter leaves the valid second one
  // unmarked.
  EXPECT_TRUE(weibull.aChanged);
  EXPECT_FALSE(weibull.bChanged);

  DecimalComma = false;
  // The typed text "0.400" enters the formula without its trailing zeros.
  EXPECT_EQ(FormulaText(K::Exponential, {0.4, 1}, "0.400"), "0.4*E^(-0.4*X)");
  EXPECT_EQ(FormulaText(K::Gaussian, {0.2, 1}, "0.2"), "1/((2*PI*0.2)^0.5)*E^(-X^2/(2*0.2))");
  // The gamma factor is written as a number: Γ(3/2) = sqrt(π)/2 = 0.886227.
  EXPECT_EQ(FormulaText(K::ChiSquare, {3, 1}, "3"), "(X^((3/2)-1)*E^(-X/2))/((2^(3/2))*0.886227)");
  // The leading constant is Γ(2)/(sqrt(3π)·Γ(3/2)) = 1/(3.0700·0.886227) = 0.3676.
  EXPECT_EQ(FormulaText(K::StudentT, {3, 1}, "3"), "0.3676*((1+X^2/3))^(-(3+1)/2)");
  DecimalComma = true;
  // The fixed exponent 0.5 must follow the separator too, not just the parameter.
  EXPECT_EQ(FormulaText(K::Gaussian, {0.2, 1}, "0,2"), "1/((2*PI*0,2)^0,5)*E^(-X^2/(2*0,2))");
}

TEST_F(ContinuousDistributionsTest, NormalDistribution) {
  EXPECT_NEAR(NormalCdf(0, 1, -2), 0.0227501319481792, 1e-15);
  // The second argument is the variance, hence the squared deviation: (1.8 - 2)/1.5811 = -0.1265,
  // whose normal probability is 0.44967.
  EXPECT_NEAR(NormalCdf(2, 1.5811 * 1.5811, 1.8), 0.449671, 1e-6);
  EXPECT_NEAR(NormalDensity(0, 1, 0), 0.398942280401433, 1e-15);
}

}  // namespace
}  // namespace kv
