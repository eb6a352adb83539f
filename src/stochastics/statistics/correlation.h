// An assumed relation f(X, Y) between measured x and y evaluated on every pair: a relation that holds
// gives nearly the same value for all pairs, so the spread of the values tells how well it fits.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/types.h"

namespace kv {

struct RelationValues {
  // Per pair, in extended precision (a value below the range of a double is not 0); none where f has no value.
  QList<std::optional<Extended>> values;
  // Per pair, the change that a rounding of x or of y as they were read makes in its value (0 where none).
  QList<Extended> valueErrors;
  int evaluated = 0;                    // pairs with a value
  double mean = 0;                      // over the pairs with a value
  std::optional<Extended> meanError;    // their sample variance; none for fewer than 2 values
  // The significant digits of meanError (at most 10) that the roundings of the read x and y leave
  // certain: values that agree in most of their digits leave fewer.
  int certainDigits = 10;
  // How far those roundings can move meanError.
  Extended meanErrorBound = 0;
};

// The text of a mean error: its certain digits (at most 10), or the value with one digit and a note
// when none is certain.
QString MeanErrorText(const RelationValues& relation);

// f (capital letters, X and Y its variables, angles in radians) for each pair of number texts, read
// and evaluated in extended precision; a text that is no number gives no value for its pair.
RelationValues EvaluateRelation(const QString& formula, const QStringList& x, const QStringList& y);

// The line a pair's value is listed with: a blank and the result form of the value (a value that is not 0
// but would show as 0 with ten significant digits in exponent form), or " ----". A value not 0 that lies
// within `error` of 0 (0.9 - 3·0.3 as read) has no certain digit: its first digit and " (not certain)".
QString RelationValueLine(const std::optional<Extended>& value, Extended error = 0);

// The formula of the smaller mean error (f2 where they are equal), with " (not certain)" where the two
// differ, but by no more than the roundings of the read values can move them.
QString ProbableRelationText(const RelationValues& first, const RelationValues& second, const QString& f1,
                             const QString& f2);

}  // namespace kv
