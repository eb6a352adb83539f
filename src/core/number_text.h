// Number texts: fixed and short formatting, the formatting of results, tidying of number texts,
// sorting number lists and the line of a number aligned at its decimal separator.
//
// Every text uses the locale's decimal separator (DecimalSeparator()) and no thousands separators;
// values that are not finite are written "NAN", "INF" and "-INF".
#pragma once

#include "core/types.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <span>

namespace kv {

// FixedText and ShortText round exact halves away from zero (0.125 with 2 decimals is 0.13); rounding
// to an integer takes halves to the even neighbour.

// Fixed-point text of x with `decimals` decimals (0 to 18) and at most `precision` significant digits
// (1 to 18), digits beyond them written as 0; a leading "-" for negative values that do not round to 0.
// A value with more than `precision` integer digits comes out as ShortText(x, precision).
QString FixedText(Extended x, int decimals, int precision = 18);

// FixedText(x, decimals, precision) without the zeros written beyond the significant digits: a value
// whose digits end before the last decimal is rounded to fewer decimals (12345678.12345 with 4 decimals
// and 10 digits gives "12345678.12", not "12345678.1200"; 1234567890.5 gives "1234567891").
QString UnpaddedFixedText(Extended x, int decimals, int precision);

// General text of x with `precision` significant digits (1 to 18): fixed notation without trailing
// zeros (and without separator when no decimals remain) when x rounds to a magnitude of at least
// 0.00001 with at most `precision` integer digits, otherwise mantissa, "E", exponent (1E20, 2.5E-6).
QString ShortText(Extended x, int precision = 15);

// x rounded to `precision` significant digits (1 to 18) as mantissa, "E", exponent, whatever its size,
// without trailing zeros (3.333E-4, -1.5E2, 1E0); 0 and values that are not finite as in ShortText.
QString ScientificText(Extended x, int precision);

// FixedText, ShortText and the decimal digits of an integer appended to `text`, for lines built of
// several numbers without a text per number.
void AppendFixedText(QString& text, Extended x, int decimals, int precision = 18);
void AppendShortText(QString& text, Extended x, int precision = 15);
void AppendInteger(QString& text, long long n);

// The decimal digits of n, and of x rounded to an integer with halves to the even neighbour (as the
// result texts round); x must round to a 64-bit integer.
QString IntegerText(long long n);
QString RoundedIntegerText(Extended x);

// The general format of printf's %G with `significant` digits (1 to 18; 6 for %G itself): x rounded to
// them with exact ties to the even digit, fixed notation when the exponent of the rounded value is at
// least -4 and below `significant`, else mantissa, "E", exponent (1E6, 5E-5); no trailing zeros and no
// separator without decimals. Used by the unit conversion.
QString GeneralFormatText(Extended x, int significant);

// The fewest significant digits (at most 17) that read back as the double x, laid out as ShortText
// lays them out with precision 17 (0.1, 1E20, 2.5E-6, 12345678901234568).
QString ShortestText(double x);

// The text a result is shown with: ShortText(x) when it has at most 4 characters after its separator
// ("0" becomes empty unless ShowZero); otherwise 5 fixed decimals without trailing zeros, or x rounded
// to an integer when those decimals are "00000" (0.99999 stays 0.99999). Values of 1E18 and more in magnitude,
// whose fixed text is scientific, are always shown as ShortText(x).
QString FormatResultNumber(bool ShowZero, Extended X);

// FixedText(x, 5), or x rounded to an integer when those five decimals are "00000" (2.000004 gives "2";
// 2.00004 and 1.99995 keep their digits).
QString FormatFixed5(Extended X);

// SignificantTextOr(FormatFixed5(x), x, 5): a small result that is not 0 keeps its significant digits
// (1E-7, 0.00004, 0.000123457).
QString FormatFixed5OrSignificant(Extended X);

// A root found by a scan: FormatFixed5(x), except that a root it would show as "0" while it lies more
// than 1e-9 from 0 keeps its digits: FixedText(x, 5) where that is not 0 (0.00010, -0.00003), else x
// rounded to 10 decimals as ShortText with 5 significant digits (3.2E-7).
QString ScanRootText(Extended X);

// Formats several windows share.
// A result with its zero shown: FormatResultNumber(true, x).
inline QString ResultNumberText(Extended x) { return FormatResultNumber(true, x); }
// The rule of small results. Whether x rounded to `decimals` decimals keeps its first four significant
// digits (0.0012346 with 5 decimals does not, 0.00125 and 0.0010000 do); true for 0 and for x not finite.
bool KeepsFourSignificantDigits(Extended x, int decimals);
// Whether x lies within the rounding noise of a calculation from inputs of magnitude Scale: |x| at most
// 1E-12·Scale (cos 90° gives 6E-17, not 0). A Scale of 0 takes no value for noise.
bool WithinRoundingNoise(Extended x, Extended Scale);
// Shown, the text of x rounded to `decimals` decimals, where it keeps four significant digits of x
// (KeepsFourSignificantDigits) or x is noise at Scale (WithinRoundingNoise); otherwise ShortText(x, 6),
// so that a small result that is not 0 keeps its digits (0.0000502655, 8.45983E-6).
QString SignificantTextOr(const QString& Shown, Extended x, int decimals, Extended Scale = 0);

// SignificantTextOr(ResultNumberText(x), x, 5, Scale): a sphere of radius 0.001 has the volume
// 4.18879E-9, one of radius 0.002 the surface 0.0000502655.
QString ResultNumberOrSignificantText(Extended x, Extended Scale = 0);
// The formats below keep their decimals up to their digits and show fewer decimals beyond them
// (UnpaddedFixedText), so that no zero stands in for a digit of the value.
// Coordinates, lengths and coefficients in captions, equations and fields: 3 decimals, 10 digits.
inline QString CoordinateNumberText(Extended x) { return UnpaddedFixedText(x, 3, 10); }
// A value in a table or list: 3 decimals, 12 digits.
inline QString TableNumberText(Extended x) { return UnpaddedFixedText(x, 3, 12); }
// A value with 2 decimals, 12 digits.
inline QString TwoDecimalNumberText(Extended x) { return UnpaddedFixedText(x, 2, 12); }
// Measures, angles and vector components of figures and objects in space: 4 decimals, 10 digits.
inline QString FourDecimalNumberText(Extended x) { return UnpaddedFixedText(x, 4, 10); }
// Values in narrow cells: 6 decimals, 8 digits.
inline QString EightDigitNumberText(Extended x) { return UnpaddedFixedText(x, 6, 8); }
// An example value put into a statistics list: 3 decimals, 18 digits.
inline QString ExampleValueText(Extended x) { return FixedText(x, 3); }

// An amount of money to the cent. An exact half cent rounds away from zero (1157.625 gives 1157.63),
// decided on the decimal value the calculation means: a guard of 64 units of the last place takes in
// the few roundings of an extended calculation (1000 * 1.05^3 may come out a little below 1157.625), and
// no more (12433058855.76499906 is .76). Amounts of 1E12 and more and values that are not finite:
// ShortText(x, 12). ExactMoneyCentsText (core/exact_rationals.h) decides on an exact value.
QString MoneyCentsText(Extended x);

// Cuts the zeros after the last non-zero decimal, and the separator when no decimal remains. Texts
// with an exponent or without the separator stay; a result "-0" becomes "0".
QString TrimDecimals(const QString& S);

// Removes leading zeros of a number text without blanks, keeping the one zero before the separator;
// a text without separator loses at most one leading zero, but a lone "0" stays. A negative zero with
// only zeros (or nothing) after the separator becomes "0" + separator + "000".
QString TrimNumberText(const QString& S);

// The first locale separator becomes "." (when DecimalComma), or the first "." becomes the separator.
QString DecimalToPoint(const QString& S);
QString DecimalToLocale(const QString& S);

// A typed number as the windows read their number fields: blanks around it allowed, the locale's
// separator (a point is taken too); nothing for a text that is no finite number.
std::optional<double> NumberFromText(const QString& S);
// The same in extended precision: the texts NumberFromText takes, with all their digits.
std::optional<Extended> ExtendedFromText(const QString& S);

// Sorts number texts (locale separator, optional sign and exponent, blanks around allowed) ascending by
// value with a Shell sort; texts move unchanged and two equal values are never swapped.
// When an entry is no number, the list is left unchanged and the result is false.
bool SortNumberList(QStringList& L);

// False when every value equals 0 (or there is none), true otherwise.
bool NotAllZero(std::span<const double> Values);
bool NotAllZero(std::initializer_list<double> Values);

// The list line of a number text (trimmed; it must hold the separator with an optionally signed whole
// number before it and digits after it) with its separator at `Column`: for a separator at position p
// (1-based) 2·(Column - p) blanks when 2 <= p <= Column, else 2·(Column - 2), none for Column < 2 (two
// blanks stand for the width of one digit); then the whole number without leading zeros (a "-" after
// one more blank), the separator, and the decimals as given or `Decimals` zeros when they are all 0.
// A text of another form gives the empty text with `ok` false.
QString AlignedNumberLine(const QString& NumberText, int Column, int Decimals, bool* ok = nullptr);

}  // namespace kv
