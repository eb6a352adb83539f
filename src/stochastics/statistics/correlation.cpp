#include "stochastics/statistics/correlation.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <vector>

#include "core/formula/formula.h"
#include "core/number_text.h"
#include "core/significant_text.h"

namespace kv {

RelationValues EvaluateRelation(const QString& formula, const QStringList& x, const QStringList& y) {
  RelationValues result;
  const std::uint8_t radian = RadianMode;
  RadianMode = 1;
  const LetterFormula f(formula.trimmed(), QStringLiteral("XY"));
  // The values in extended precision, each with the change that a rounding of x or of y as they were
  // read (a few units of the last place) makes in it.
  std::vector<Extended> values, spreads;
  constexpr Extended kReadRounding = 4 * LDBL_EPSILON;
  const auto evaluate = [&f](Extended xv, Extended yv) -> std::optional<Extended> {
    const std::array<Extended, 2> args{xv, yv};
    Extended v = 0;
    if (f.Evaluate(args, v) == LetterStatus::Ok && std::isfinite(v) && std::isfinite(double(v))) return v;
    return std::nullopt;
  };
  for (qsizetype i = 0; i < x.size() && i < y.size(); ++i) {
    const auto xv = ExtendedFromText(x[i]);
    const auto yv = ExtendedFromText(y[i]);
    std::optional<Extended> value;
    if (xv && yv && f.Valid()) value = evaluate(*xv, *yv);
    if (value) {
      const auto byX = evaluate(*xv * (1 + kReadRounding), *yv);
      const auto byY = evaluate(*xv, *yv * (1 + kReadRounding));
      const Extended spread = (byX ? std::fabs(*byX - *value) : 0) + (byY ? std::fabs(*byY - *value) : 0) +
                              kReadRounding * std::fabs(*value);
      values.push_back(*value);
      spreads.push_back(spread);
      ++result.evaluated;
    }
    result.values << value;
    result.valueErrors << (value ? spreads.back() : Extended(0));
  }
  RadianMode = radian;
  Extended sum = 0;
  for (Extended v : values) sum += v;
  const Extended mean = result.evaluated > 0 ? sum / result.evaluated : 0;
  result.mean = double(mean);
  if (result.evaluated >= 2) {
    Extended squares = 0, squaresSpread = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
      const Extended d = values[i] - mean;
      squares += d * d;
      squaresSpread += 2 * std::fabs(d) * spreads[i] + spreads[i] * spreads[i];
    }
    result.meanError = squares / (result.evaluated - 1);
    result.meanErrorBound = squaresSpread / (result.evaluated - 1);
    // Values that are all equal give the variance 0 as it stands.
    if (squaresSpread > 0 && squares > 0)
      result.certainDigits = std::clamp(int(std::floor(-std::log10(2 * squaresSpread / squares))), 0, 10);
  }
  return result;
}

QString MeanErrorText(const RelationValues& relation) {
  if (!relation.meanError) return QString();
  if (relation.certainDigits >= 1) return ShortText(*relation.meanError, relation.certainDigits);
  return ShortText(*relation.meanError, 1) + QStringLiteral(" (not certain)");
}

QString RelationValueLine(const std::optional<Extended>& value, Extended error) {
  if (!value) return QStringLiteral(" ----");
  if (*value != 0 && std::fabs(*value) <= error) return u' ' + CertainShortText(*value, error, 10);
  // A small value that is not 0 keeps its significant digits, which five decimals would lose.
  return u' ' + KeepSignificantDigits(*value, FormatResultNumber(true, *value), 5, 10);
}

QString ProbableRelationText(const RelationValues& first, const RelationValues& second, const QString& f1,
                             const QString& f2) {
  if (!first.meanError || !second.meanError) return QString();
  const QString probable = *first.meanError >= *second.meanError ? f2 : f1;
  const Extended bounds = first.meanErrorBound + second.meanErrorBound;
  const Extended apart = std::fabs(*first.meanError - *second.meanError);
  if (apart != 0 && apart <= bounds)
    return probable + QStringLiteral(" (not certain)");
  return probable;
}

}  // namespace kv
