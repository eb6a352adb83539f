// Reads back a plane equation as the space windows write it ("0.02 * X = 0.0001",
// "-2.500 * X - 3.167 * Y + 2.500 * Z = -0.6667") into a, b, c, d.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <array>
#include <optional>

#include "core/number_text.h"

namespace kv::testing_support {

// Axes without a term stay 0, so "0.02 * X = 0.0001" gives {0.02, 0, 0, 0.0001}. Returns nullopt
// if " = " or every term is missing, or if a number cannot be read.
inline std::optional<std::array<long double, 4>> ReadSpaceEquation(const QString& text) {
  const qsizetype equals = text.indexOf(QStringLiteral(" = "));
  if (equals < 0) return std::nullopt;
  std::array<long double, 4> abcd{};
  const std::optional<Extended> d = ExtendedFromText(text.mid(equals + 3));
  if (!d) return std::nullopt;
  abcd[3] = *d;
  // A sign counts as an operator only between blanks; a leading minus belongs to the number. So
  // "-2.500 * X - 3.167 * Y" yields -2.5 directly and -3.167 by negation below.
  static const QRegularExpression term(QStringLiteral("(^|\\s[-+]\\s)(\\S+) \\* ([XYZ])"));
  QRegularExpressionMatchIterator it = term.globalMatch(text.left(equals));
  int terms = 0;
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    const std::optional<Extended> v = ExtendedFromText(m.captured(2));
    if (!v) return std::nullopt;
    const long double value = m.captured(1).trimmed() == QStringLiteral("-") ? -*v : *v;
    // X, Y, Z map to 0, 1, 2; a repeated axis overwrites the earlier value.
    abcd[std::size_t(m.captured(3)[0].unicode() - u'X')] = value;
    ++terms;
  }
  if (terms == 0) return std::nullopt;
  return abcd;
}

}  // namespace kv::testing_support
