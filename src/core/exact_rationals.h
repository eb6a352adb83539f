// Exact rational arithmetic on the decimal values the windows read: the decimal an extended value was
// read from, and the extended value nearest a rational, for results that must keep every digit shown;
// and a field's value as the whole thousandths it was typed as, for the windows that decide touching and
// tangency on the typed numbers instead of their binary roundings.
#pragma once

#include <gmpxx.h>

#include <QString>
#include <optional>
#include <string_view>

#include "core/types.h"

namespace kv {

// The value of a decimal text "[-+]digits[.digits][E[-+]digits]" (a point as separator); nothing
// for another text.
std::optional<mpq_class> RationalFromDecimal(std::string_view text);

// The shortest decimal that reads back as x, as a rational. A number read from a text of at most 18
// significant digits gives the typed decimal exactly. x must be finite.
mpq_class RationalOfExtended(Extended x);
// The same for a double: the typed decimal when it had at most 15 significant digits.
mpq_class RationalOfDouble(double x);

// The extended value of q, to within one unit of its last bit; infinite beyond the extended range.
Extended ExtendedOfRational(const mpq_class& q);

// x as a whole number of thousandths (fields with three decimals hold no more), exactly; none for a value
// that is no such number (one computed rather than typed) or beyond 1E12.
std::optional<mpq_class> TypedThousandths(Extended x);

// An exact amount of money to the cent, an exact half cent rounded away from zero; amounts of 1E12 and
// more as MoneyCentsText gives them.
QString ExactMoneyCentsText(const mpq_class& value);

}  // namespace kv
