#include "stochastics/statistics/series_statistics.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/number_text.h"
#include "core/significant_text.h"
#include "core/exact_rationals.h"

namespace kv {

namespace {

// The double of an exact value, moved one step away from 0 where the nearest lies closer to 0: a value that
// ends in an exact 5 just past the digits shown (1234.5678905, the mean of 1234.567890 and 1234.567891)
// then rounds up, as every number text rounds a tie, instead of to the side its binary value falls on.
double TieKeepingDouble(const mpq_class& q) {
  double d = double(ExtendedOfRational(q));
  if (std::isfinite(d) && abs(mpq_class(d)) < abs(q)) d = std::nextafter(d, q < 0 ? -HUGE_VAL : HUGE_VAL);
  return d;
}

// The statistics of `values`, whose exact decimals are `exact`.
ValueStatistics Describe(std::span<const Extended> values, const std::vector<mpq_class>& exact) {
  ValueStatistics s;
  const int n = static_cast<int>(values.size());
  s.count = n;
  if (n == 0) return s;

  // Sums, the mean and the deviations from it are taken exactly on the typed decimals: values that
  // agree in most of their digits lose none of the digits in which they differ.
  mpq_class sum = 0;
  mpq_class squares = 0;
  Extended logSum = 0;
  Extended reciprocals = 0;
  bool allPositive = true;
  bool zeroSeen = false;
  for (int i = 0; i < n; ++i) {
    const Extended v = values[std::size_t(i)];
    sum += exact[std::size_t(i)];
    squares += exact[std::size_t(i)] * exact[std::size_t(i)];
    if (v > 0) {
      logSum += std::log(v);
    } else {
      allPositive = false;
    }
    if (v == 0) {
      zeroSeen = true;
    } else {
      reciprocals += 1 / v;
    }
  }
  const mpq_class exactMean = sum / n;
  const Extended mean = ExtendedOfRational(exactMean);
  std::vector<Extended> sorted(values.begin(), values.end());
  std::sort(sorted.begin(), sorted.end());
  std::vector<mpq_class> exactSorted(exact);
  std::sort(exactSorted.begin(), exactSorted.end());
  s.minimum = double(sorted.front());
  s.maximum = double(sorted.back());
  s.mean = TieKeepingDouble(exactMean);
  s.median = TieKeepingDouble(n % 2 == 1 ? exactSorted[std::size_t(n / 2)]
                                         : (exactSorted[std::size_t(n / 2 - 1)] + exactSorted[std::size_t(n / 2)]) / 2);

  if (allPositive) s.geometricMean = double(std::exp(logSum / n));
  // Reciprocals of both signs cancel (1, -1, 2 would give 6, outside the values): the mean of values of one
  // sign only.
  const bool allNegative = std::all_of(values.begin(), values.end(), [](Extended v) { return v < 0; });
  if (!zeroSeen && reciprocals != 0 && (allPositive || allNegative)) s.harmonicMean = double(n / reciprocals);
  s.quadraticMean = double(std::sqrt(ExtendedOfRational(squares / n)));

  if (n >= 2) {
    mpq_class deviations = 0;
    for (const mpq_class& q : exact) deviations += (q - exactMean) * (q - exactMean);
    const Extended standardDeviation = std::sqrt(ExtendedOfRational(deviations / (n - 1)));
    s.variance = TieKeepingDouble(deviations / (n - 1));
    s.standardDeviation = double(standardDeviation);
    s.meanError = double(std::sqrt(ExtendedOfRational(deviations / (mpq_class(n) * (n - 1)))));
    if (mean != 0) s.variationCoefficient = double(standardDeviation / mean);
  }
  return s;
}

}  // namespace

ValueStatistics DescribeValues(std::span<const Extended> values) {
  std::vector<mpq_class> exact;
  for (Extended v : values) exact.push_back(RationalOfExtended(v));
  return Describe(values, exact);
}

ValueStatistics DescribeValues(std::span<const double> values) {
  const std::vector<Extended> wide(values.begin(), values.end());
  std::vector<mpq_class> exact;
  for (double v : values) exact.push_back(RationalOfDouble(v));
  return Describe(wide, exact);
}

QString StatisticLabelText(const std::optional<double>& value) {
  if (!value) return QString::fromUtf16(kNotAvailableText);
  // A small value that is not 0 keeps its significant digits, which six decimals would lose; a large one
  // keeps the digits a double holds, where ten would pad its last decimals with zeros.
  return FixedSignificantText(*value, 6, 15, 10);
}

QStringList SeriesResultLines(SeriesBlock block, const ValueStatistics& stats) {
  static const char* const titles[] = {
      "Series of measurements 1: Results X-Values:", "Series of measurements 1: Results Y-Values:",
      "Series of measurements 2: Results X-Values:", "Series of measurements 2: Results Y-Values:"};
  const bool yBlock = block == SeriesBlock::Series1Y || block == SeriesBlock::Series2Y;
  QStringList lines;
  if (yBlock) lines << QString() << QString();
  lines << QString::fromLatin1(titles[static_cast<int>(block)]) << QString();
  lines << QStringLiteral("Number of values:      ") + IntegerText(stats.count) << QString();
  const auto fixed = [](const char* prefix, const std::optional<double>& v) {
    return QString::fromLatin1(prefix) + StatisticLabelText(v);
  };
  lines << fixed("Minimum:      ", stats.minimum) << fixed("Maximum:      ", stats.maximum)
        << fixed("Mean:   ", stats.mean) << fixed("Median:       ", stats.median)
        << fixed("Variance:      ", stats.variance) << fixed("Stand. dev.: ", stats.standardDeviation)
        << fixed("Geom. mean:   ", stats.geometricMean) << fixed("Harmon. mean:   ", stats.harmonicMean)
        << fixed("Quadr. mean:   ", stats.quadraticMean);
  lines << QStringLiteral("Variation coefficient:   ") +
               (stats.variationCoefficient ? ShortText(*stats.variationCoefficient, 10)
                                           : QString::fromUtf16(kNotAvailableText));
  return lines;
}

}  // namespace kv
