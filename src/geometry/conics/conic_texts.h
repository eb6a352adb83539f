// The number texts of the conic section legends and printed sheets: the forms a field's text is copied
// in, and the bracket terms that write a conic's shift from the origin. A sign test on a text that is
// no number gives no value, and the row that needed it is not written.
#pragma once

#include <QString>
#include <optional>

#include "core/types.h"

namespace kv::conic_text {

// The text without the blanks around it, trailing zero decimals cut ("9,000" gives "9").
QString Trimmed(const QString& text);
// The text with every blank removed (a lone sign gives the empty text).
QString Stripped(const QString& text);
// The stripped text with trailing zero decimals cut.
QString StrippedTrimmed(const QString& text);

// The number of a text (blanks around it allowed); nothing for a text that is no number.
std::optional<Extended> Number(const QString& text);
// The number of the stripped text.
std::optional<Extended> StrippedNumber(const QString& text);

// The squared term over its denominator, by the sign of the shift: "X^2/" + den for 0, "(X-" + shift
// + ")^2/" + den above 0, "(X+" + |shift| + ")^2/" + den below 0 (the absolute value trimmed general).
// Shift and denominator are copied trimmed.
std::optional<QString> ShiftedSquareOver(QChar variable, const QString& shift, const QString& denominator);

// The vertex form's terms, from stripped texts: "Y^2", "(Y-" + shift + ")^2", "(Y+" + |shift| + ")^2"
// and "X", "(X-" + shift + ")", "(X+" + |shift| + ")".
std::optional<QString> ShiftedSquare(QChar variable, const QString& shift);
std::optional<QString> ShiftedLinear(QChar variable, const QString& shift);

// A shift joined to a parametric term: nothing for 0, "+" and the text above 0, the text with its own
// minus sign below 0. `stripped` copies and tests the stripped text, else the trimmed one.
std::optional<QString> JoinedShift(const QString& shift, bool stripped);

}  // namespace kv::conic_text
