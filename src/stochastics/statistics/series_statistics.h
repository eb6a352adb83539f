// Descriptive statistics of one list of measured values and the result lines they are printed as.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <span>

#include "core/types.h"

namespace kv {

// What a statistic shows when it has no value.
inline constexpr const char16_t* kNotAvailableText = u"-----------";

struct ValueStatistics {
  int count = 0;
  std::optional<double> minimum;
  std::optional<double> maximum;
  std::optional<double> mean;
  std::optional<double> median;
  std::optional<double> variance;           // the sample variance, S / (n - 1)
  std::optional<double> standardDeviation;
  std::optional<double> meanError;          // of the mean, sqrt(S / (n (n - 1)))
  std::optional<double> geometricMean;      // only when every value is > 0
  std::optional<double> harmonicMean;       // not with a value 0 or reciprocals summing to 0
  std::optional<double> quadraticMean;
  std::optional<double> variationCoefficient;  // standard deviation / mean; not for mean 0
};

// The statistics of `values`. One value has median and means but no variance, deviation or
// coefficient; no value has nothing but the count 0. Mean, variance and the values from them are taken
// exactly on the decimals the values were read from (at most 18 significant digits), so that the
// digits of close values are kept.
ValueStatistics DescribeValues(std::span<const Extended> values);
// The same for values read as doubles (the decimals of at most 15 significant digits they came from).
ValueStatistics DescribeValues(std::span<const double> values);

// The four result blocks of the two series.
enum class SeriesBlock { Series1X, Series1Y, Series2X, Series2Y };

// The label text of a statistic: six fixed decimals of at most ten significant digits (ten significant
// digits in exponent form for a value that is not 0 but would show as 0), or the not-available text.
QString StatisticLabelText(const std::optional<double>& value);

// The result lines of a block: 14 for an x block, 16 for a y block (which starts with two empty lines).
QStringList SeriesResultLines(SeriesBlock block, const ValueStatistics& stats);

}  // namespace kv
