/*
 * Turns a field's typed text into the pieces of a conic's equation. The numeric value of the shift
 * decides which form is written, while the typed digits are copied into it for a positive shift. A
 * shift that cannot be read ends in nullopt, which callers must keep apart from the empty text
 * that stands for a readable shift of 0.
 */
#include "geometry/conics/conic_texts.h"

#include <cmath>

#include "core/number_text.h"
#include "core/text_files.h"

namespace kv::conic_text {

QString Trimmed(const QString& text) { return TrimDecimals(text.trimmed()); }

QString Stripped(const QString& text) { return StripBlanks(text); }

QString StrippedTrimmed(const QString& text) { return TrimDecimals(StripBlanks(text)); }

std::optional<Extended> Number(const QString& text) {
  const std::optional<double> value = NumberFromText(text.trimmed());
  if (!value) return std::nullopt;
  return Extended(*value);
}

std::optional<Extended> StrippedNumber(const QString& text) { return Number(StripBlanks(text)); }

std::optional<QString> ShiftedSquareOver(QChar variable, const QString& shift, const QString& denominator) {
  const std::optional<Extended> c = Number(shift);
  if (!c) return std::nullopt;
  const QString over = QStringLiteral("^2/") + Trimmed(denominator);
  if (*c == 0) return variable + over;
  if (*c > 0) return u'(' + variable + u'-' + Trimmed(shift) + u')' + over;
  // The sign has moved into the operator, so the magnitude is written from the number and not from
  // the typed text: shift -3 over 9 gives (X+3)^2/9.
  return u'(' + variable + u'+' + ShortText(std::fabs(*c)) + u')' + over;
}

std::optional<QString> ShiftedSquare(QChar variable, const QString& shift) {
  const std::optional<Extended> c = StrippedNumber(shift);
  if (!c) return std::nullopt;
  if (*c == 0) return variable + QStringLiteral("^2");
  if (*c > 0) return u'(' + variable + u'-' + StrippedTrimmed(shift) + QStringLiteral(")^2");
  return u'(' + variable + u'+' + ShortText(std::fabs(*c)) + QStringLiteral(")^2");
}

std::optional<QString> ShiftedLinear(QChar variable, const QString& shift) {
  const std::optional<Extended> c = StrippedNumber(shift);
  if (!c) return std::nullopt;
  if (*c == 0) return QString(variable);
  if (*c > 0) return u'(' + variable + u'-' + StrippedTrimmed(shift) + u')';
  return u'(' + variable + u'+' + ShortText(std::fabs(*c)) + u')';
}

std::optional<QString> JoinedShift(const QString& shift, bool stripped) {
  const std::optional<Extended> c = stripped ? StrippedNumber(shift) : Number(shift);
  if (!c) return std::nullopt;
  const QString text = stripped ? StrippedTrimmed(shift) : Trimmed(shift);
  if (*c == 0) return QString();
  // A negative text brings its own minus sign, so only a positive one needs an operator: 4 gives
  // +4, and -4 stays -4.
  return *c > 0 ? u'+' + text : text;
}

}  // namespace kv::conic_text
