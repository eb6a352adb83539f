/*
 * Moves a number's sign into the joining operator, so "- 5" is appended as " - 5".
 */
#include "core/sum_terms.h"

namespace kv {

QString SumTermText(const QString& number) {
  const QString text = number.trimmed();
  if (text.startsWith(QLatin1Char('-'))) return QStringLiteral(" - ") + text.mid(1).trimmed();
  return QStringLiteral(" + ") + (text.startsWith(QLatin1Char('+')) ? text.mid(1).trimmed() : text);
}

}  // namespace kv
