/*
 * Checks the descriptive statistics of a measurement series from the raw numbers to the text
 * shown. DescribeValues turns a vector into a ValueStatistics, whose members are compared as label
 * text through Label, while SeriesResultLines lays the same result out as a block of lines. Since
 * the comparisons are on strings, rounding, notation and the decimal separator are under test
 * along with the arithmetic. Expectations written with a point rely on DecimalComma being false,
 * which the last test changes for a moment.
 */
#include "stochastics/statistics/series_statistics.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/decimal_separator.h"
#include "core/number_text.h"

namespace kv {
namespace {

// Takes an optional because a statistic can be undefined for its data; such a value yields the
// not-available text instead of a number.
QString Label(const std::optional<double>& v) { return StatisticLabelText(v); }

TEST(SeriesStatisticsTest, FirstExampleX) {
  const std::vector<double> x{1, 6.66, 5.4, 3.7, 4, 2.66, 7, 6};
  const ValueStatistics s = DescribeValues(x);
  EXPECT_EQ(s.count, 8);
  EXPECT_EQ(Label(s.minimum), "1.000000");
  EXPECT_EQ(Label(s.maximum), "7.000000");
  EXPECT_EQ(Label(s.mean), "4.552500");
  EXPECT_EQ(Label(s.median), "4.700000");
  // The variance divides by n - 1: the squared deviations sum to 30.47915, and 30.47915 / 7 =
  // 4.354164.
  EXPECT_EQ(Label(s.variance), "4.354164");
  EXPECT_EQ(Label(s.standardDeviation), "2.086663");
  EXPECT_EQ(Label(s.geometricMean), "3.951687");
  EXPECT_EQ(Label(s.harmonicMean), "3.148281");
  EXPECT_EQ(Label(s.quadraticMean), "4.953297");
  EXPECT_EQ(Label(s.variationCoefficient), "0.458356");
  const QStringList lines = SeriesResultLines(SeriesBlock::Series1X, s);
  // Fatal on purpose, because the indexing below would run past the end of a shorter list.
  ASSERT_EQ(lines.size(), 14);
  EXPECT_EQ(lines[0], "Series of measurements 1: Results X-Values:");
  EXPECT_EQ(lines[2], "Number of values:      8");
  EXPECT_EQ(lines[4], "Minimum:      1.000000");
  // The result line carries ten significant digits where the label above stops at six decimals.
  EXPECT_EQ(lines[13], "Variation coefficient:   0.4583555044");
}

// Close values read with their typed digits: the deviations keep them, and a variance that six decimals
// would show with fewer than four significant digits keeps its digits (0.00001/3 = 3.33333333E-6). References from exact fractions and mpmath.
TEST(SeriesStatisticsTest, CloseValuesKeepTheirDifferences) {
  struct Case {
    std::vector<double> values;
    const char* variance;
    const char* deviation;
    const char* coefficient;
  };
  // In the first row doubles near 1E8 lie about 1.5E-8 apart, so binary rounding alone would
  // disturb differences of 1E-6. With the typed decimals the deviations are -1E-6, 0 and 1E-6,
  // giving 2E-12 / 2 = 1E-12.
  const Case cases[] = {
      {{99999999.000001, 99999999.000002, 99999999.000003}, "1E-12", "0.000001", "1.00000001E-14"},
      {{1000000.123, 1000000.124, 1000000.126, 1000000.127}, "3.333333333E-6", "0.001826", "1.82574163E-9"},
      {{0.5, 0.5000001}, "5E-15", "7.071067812E-8", "1.414213421E-7"},
  };
  for (const Case& c : cases) {
    const ValueStatistics s = DescribeValues(c.values);
    EXPECT_EQ(Label(s.variance), c.variance) << c.variance;
    EXPECT_EQ(Label(s.standardDeviation), c.deviation) << c.variance;
    EXPECT_EQ(Label(s.variationCoefficient), c.coefficient) << c.variance;
  }
}

// A mean or median that ends in an exact 5 just past the digits shown rounds up in magnitude, whichever side
// of it the nearest binary value lies (exact fractions: (1234.567890 + 1234.567891)/2 = 1234.5678905,
// (1234.567892 + 1234.567893)/2 = 1234.5678925, (1.000001 + 1.000002)/2 = 1.0000015).
TEST(SeriesStatisticsTest, ExactTiesPastTheShownDigitsRoundUp) {
  struct Case {
    std::vector<double> values;
    int digits;  // the significant digits of the measured-values window; 0: the six decimals of a series
    const char *mean, *median;
  };
  // The last row separates the two statistics: the values sum to 4, so the mean is exactly 1,
  // while the middle pair of the sorted values averages 1.0000015 and rounds up.
  const Case cases[] = {
      {{1234.567890, 1234.567891}, 10, "1234.567891", "1234.567891"},
      {{1234.567892, 1234.567893}, 10, "1234.567893", "1234.567893"},
      {{-1234.567890, -1234.567891}, 10, "-1234.567891", "-1234.567891"},
      {{1234.567890, 1234.567891, 1234.567890, 1234.567891}, 10, "1234.567891", "1234.567891"},
      {{1.000001, 1.000002}, 0, "1.000002", "1.000002"},
      {{1.000001, 1.000002, 5, -3.000003}, 0, "1.000000", "1.000002"},  // mean 1 exactly
  };
  for (const Case& c : cases) {
    const ValueStatistics s = DescribeValues(c.values);
    // The dereference needs a present value, which holds here because every row has a mean and a
    // median.
    const auto text = [&](const std::optional<double>& v) { return c.digits ? ShortText(*v, c.digits) : Label(v); };
    EXPECT_EQ(text(s.mean), c.mean) << c.mean;
    EXPECT_EQ(text(s.median), c.median) << c.mean;
  }
}

TEST(SeriesStatisticsTest, FirstExampleY) {
  const std::vector<double> y{4, 1, 6.26, 5.5, 4.9, 8.8, 7.2, 6};
  const ValueStatistics s = DescribeValues(y);
  EXPECT_EQ(Label(s.mean), "5.457500");
  EXPECT_EQ(Label(s.median), "5.750000");
  EXPECT_EQ(Label(s.variance), "5.350450");
  EXPECT_EQ(Label(s.standardDeviation), "2.313104");
  EXPECT_EQ(Label(s.geometricMean), "4.744003");
  EXPECT_EQ(Label(s.harmonicMean), "3.612005");
  EXPECT_EQ(Label(s.quadraticMean), "5.870771");
  const QStringList lines = SeriesResultLines(SeriesBlock::Series1Y, s);
  // Two empty lines lead the Y block, so it has 16 lines against 14 for X and its heading sits at
  // index 2.
  ASSERT_EQ(lines.size(), 16);
  EXPECT_EQ(lines[0], QString());
  EXPECT_EQ(lines[1], QString());
  EXPECT_EQ(lines[2], "Series of measurements 1: Results Y-Values:");
}

TEST(SeriesStatisticsTest, SecondExampleSeries1X) {
  const std::vector<double> x{1,     3.66, 4.2,  5,    2.5,  3.668, 4.4,  1.5,  6.677, 8.777, 10.555,
                              5.07,  8,    6.66, 7.44, 2.11, 0.88,  1.39, 1.9,  8.6,   5.08,  3.66,
                              4.06,  7.6,  2.55, 0.618, 1.4, 2.5,   3.478, 0.277, 2.755, 1.47, 4.07,
                              1.36,  1.14, 5.17, 1.83, 3.19, 0.4,   2.6,  1.18, 3.96,  5.16,  3.788};
  // Guards the typed-in data. With an even count the median averages the 22nd and 23rd sorted
  // values: (3.478 + 3.66) / 2 = 3.569.
  ASSERT_EQ(x.size(), 44u);
  const ValueStatistics s = DescribeValues(x);
  EXPECT_EQ(Label(s.mean), "3.710977");
  EXPECT_EQ(Label(s.median), "3.569000");
  EXPECT_EQ(Label(s.standardDeviation), "2.528810");
}

TEST(SeriesStatisticsTest, EdgeCases) {
  const QString na = QString::fromUtf16(kNotAvailableText);
  {
    // Equal values have zero spread, which is a valid result and must not be reported as not
    // available.
    const ValueStatistics s = DescribeValues(std::vector<double>{2, 2, 2});
    EXPECT_EQ(Label(s.variance), "0.000000");
    EXPECT_EQ(Label(s.standardDeviation), "0.000000");
    for (const auto& m : {s.mean, s.median, s.geometricMean, s.harmonicMean, s.quadraticMean})
      EXPECT_EQ(Label(m), "2.000000");
    EXPECT_EQ(Label(s.variationCoefficient), "0.000000");
    EXPECT_EQ(SeriesResultLines(SeriesBlock::Series2X, s).last(), "Variation coefficient:   0");
  }
  {
    // The geometric mean is refused for negative values even though their product, 16, is
    // positive. The harmonic mean still exists: 2 / (-0.5 - 0.125) = -3.2.
    const ValueStatistics s = DescribeValues(std::vector<double>{-2, -8});
    EXPECT_EQ(Label(s.geometricMean), na);
    EXPECT_EQ(Label(s.harmonicMean), "-3.200000");
    EXPECT_EQ(SeriesResultLines(SeriesBlock::Series2Y, s)[12], "Geom. mean:   -----------");
  }
  {
    // Both the mean and the sum of reciprocals are zero, so the variation coefficient and the
    // harmonic mean would divide by zero.
    const ValueStatistics s = DescribeValues(std::vector<double>{-1, 1});
    EXPECT_EQ(Label(s.variationCoefficient), na);
    EXPECT_EQ(Label(s.harmonicMean), na);
    EXPECT_EQ(SeriesResultLines(SeriesBlock::Series1X, s).last(), "Variation coefficient:   -----------");
  }
  {
    // A zero has no reciprocal, and it also makes the geometric mean not available rather than 0.
    const ValueStatistics s = DescribeValues(std::vector<double>{0, 4});
    EXPECT_EQ(Label(s.geometricMean), na);
    EXPECT_EQ(Label(s.harmonicMean), na);
    EXPECT_EQ(Label(s.mean), "2.000000");
  }
  {
    // A single value leaves n - 1 = 0, so variance and everything derived from it is undefined,
    // while the means and the median equal the value.
    const ValueStatistics s = DescribeValues(std::vector<double>{5});
    EXPECT_EQ(Label(s.median), "5.000000");
    EXPECT_EQ(Label(s.geometricMean), "5.000000");
    EXPECT_EQ(Label(s.variance), na);
    EXPECT_EQ(Label(s.standardDeviation), na);
    EXPECT_EQ(Label(s.variationCoefficient), na);
  }
}

TEST(SeriesStatisticsTest, GeometricMeanOfManyLargeValuesStaysFinite) {
  // The plain product would be 1E900, far beyond the double limit of about 1.8E308, so multiplying
  // first and taking the root afterwards would give infinity.
  const std::vector<double> values(300, 1000.0);
  EXPECT_EQ(Label(DescribeValues(values).geometricMean), "1000.000000");
}

TEST(SeriesStatisticsTest, LabelsUseTheLocaleSeparator) {
  // The flag is shared state, so it is put back for tests that expect a point. EXPECT_EQ does not
  // leave the function on failure, so the restoring line is still reached.
  const bool old = DecimalComma;
  DecimalComma = true;
  EXPECT_EQ(Label(4.5525), "4,552500");
  DecimalComma = old;
}

}  // namespace
}  // namespace kv
