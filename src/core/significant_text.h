// Result texts that keep the significant digits of small values: a fixed text where it holds them,
// otherwise the general text with more decimals or an exponent.
#pragma once

#include "core/types.h"

#include <QString>

namespace kv {

// `fixed`, the text of x with `decimals` fixed decimals, where |x| is large enough for four significant
// digits among them, or where it already reads x to `significant` digits (0.5 as "0.500"); otherwise
// ShortText(x, significant) (0.00033 of 1/3000 becomes 0.000333333, 0.000001 becomes 9.53674E-7). 0 and
// values that are not finite keep `fixed`.
QString KeepSignificantDigits(Extended x, const QString& fixed, int decimals, int significant = 6);

// UnpaddedFixedText(x, decimals, precision) that keeps its significant digits: fewer decimals where the
// precision ends before the last (12407240.35, not 12407240.350), more where a small value needs them.
QString FixedSignificantText(Extended x, int decimals, int precision = 18, int significant = 6);

// The significant digits of x that an error bound leaves certain: the most d, up to `most`, with
// |x| / (2·error) at least 10^d; 0 where not even the first is (and for 0 with an error); `most` for an
// error of 0.
int CertainDigits(Extended x, Extended error, int most);
// Whether a number's text (the locale separator, an exponent after "E") stands for every value within
// `error` of x: it lies within half a unit of its last digit of each. The digits a bound leaves certain
// (CertainDigits) can still round across a unit.
bool Vouched(const QString& text, Extended x, Extended error);

// ShortText(x) with the digits CertainDigits leaves (at most `precision`); where none is certain, the first
// digit and " (not certain)". A value whose error has no bound (NaN) is not certain either; a computed 0 is
// 0 where its error stays below 1E-15 (0.5-0.5), "0 (not certain)" otherwise.
QString CertainShortText(Extended x, Extended error, int precision = 15);

// FixedText(x, decimals, precision) with no more decimals than `error` leaves certain (a 0 keeps them while
// they are certain); where not even the units are, ShortText(x) with the digits CertainDigits leaves;
// "not certain" where none is.
QString CertainFixedText(Extended x, Extended error, int decimals, int precision = 18);

// FormatFixed5(x) and ResultNumberText(x) that keep their significant digits.
QString Fixed5SignificantText(Extended x);
QString ResultSignificantText(Extended x);

}  // namespace kv
