#include "stochastics/statistics/series_statistics.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/number_text.h"

namespace kv {

ValueStatistics DescribeValues(std::span<const double> values) {
  ValueStatistics s;
  const int n = static_cast<int>(values.size());
  s.count = n;
  if (n == 0) return s;

  double minimum = values[0];
  double maximum = values[0];
  double sum = 0;
  double squares = 0;
  double logSum = 0;
  double reciprocals = 0;
  bool allPositive = true;
  bool zeroSeen = false;
  for (double v : values) {
    minimum = std::min(minimum, v);
    maximum = std::max(maximum, v);
    sum += v;
    squares += v * v;
    if (v > 0) {
      logSum += std::log(v);
    } else {
      allPositive = false;
    }
    if (v == 0) {
      zeroSeen = true;
    } else {
      reciprocals += 1.0 / v;
    }
  }
  const double mean = sum / n;
  s.minimum = minimum;
  s.maximum = maximum;
  s.mean = mean;

  std::vector<double> sorted(values.begin(), values.end());
  std::sort(sorted.begin(), sorted.end());
  s.median = n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) * 0.5;

  if (allPositive) s.geometricMean = std::exp(logSum / n);
  if (!zeroSeen && reciprocals != 0) s.harmonicMean = n / reciprocals;
  s.quadraticMean = std::sqrt(squares / n);

  if (n >= 2) {
    double deviations = 0;
    for (double v : values) deviations += (v - mean) * (v - mean);
    const double variance = deviations / (n - 1);
    s.variance = variance;
    s.standardDeviation = std::sqrt(variance);
    s.meanError = std::sqrt(deviations / (double(n) * (n - 1)));
    if (mean != 0) s.variationCoefficient = *s.standardDeviation / mean;
  }
  return s;
}

QString StatisticLabelText(const std::optional<double>& value) {
  if (!value) return QString::fromUtf16(kNotAvailableText);
  return FixedText(*value, 6, 10);
}

QStringList SeriesResultLines(SeriesBlock block, const ValueStatistics& stats) {
  static const char* const titles[] = {
      "Series of measurements 1: Results X-Values :", "Series of measurements 1: Results Y-Values :",
      "Series of measurements 2: Results X-Values :", "Series of measurements 2: Results Y-Values :"};
  const bool yBlock = block == SeriesBlock::Series1Y || block == SeriesBlock::Series2Y;
  QStringList lines;
  if (yBlock) lines << QString() << QString();
  lines << QString::fromLatin1(titles[static_cast<int>(block)]) << QString();
  lines << QStringLiteral("Number of values :      ") + IntegerText(stats.count) << QString();
  const auto fixed = [](const char* prefix, const std::optional<double>& v) {
    return QString::fromLatin1(prefix) + StatisticLabelText(v);
  };
  lines << fixed("Minimum :      ", stats.minimum) << fixed("Maximum :      ", stats.maximum)
        << fixed("Mean :   ", stats.mean) << fixed("Median :       ", stats.median)
        << fixed("Variance :      ", stats.variance) << fixed("Stand. dev. : ", stats.standardDeviation)
        << fixed("Geom. mean :   ", stats.geometricMean) << fixed("Harmon. mean :   ", stats.harmonicMean)
        << fixed("Quadr. mean :   ", stats.quadraticMean);
  lines << QStringLiteral("Variation coefficient  :   ") +
               (stats.variationCoefficient ? ShortText(*stats.variationCoefficient, 10)
                                           : QString::fromUtf16(kNotAvailableText));
  return lines;
}

}  // namespace kv
