// Shared numeric helpers: clamped arc functions, factorial and binomial coefficient, a parallelism test,
// number-system conversions, a common point of two planes and the centres of a triangle.
#pragma once

#include "core/types.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <span>

namespace kv {

// The arc cosine in radians. Arguments of magnitude 0.9999999 or more (including those just beyond ±1
// from rounding) are replaced by 0.99999999999999 (positive) or -0.9999999999999 (negative), so the
// result is always finite: about 1.41365e-7 or 3.14159220631. NaN gives NaN.
Extended SafeArcCos(Extended x);

// The arc sine in radians, clamped with the same two replacement values as SafeArcCos.
Extended SafeArcSin(Extended x);

// Where `size` is greatest between lo and hi (one peak assumed there, a pole where |f| is the size), by a
// golden section search that ends when the interval is shorter than `tolerance` (or after 200 steps).
Extended GoldenSectionPeak(const std::function<Extended(Extended)>& size, Extended lo, Extended hi, Extended tolerance);

// x! as the product x·(x-1)·... down to the first factor that is not greater than 1 (so 2.5 gives 3.75
// and x <= 1 gives 1). Gives 0 when the product leaves the extended range (from 1755 on) or x is not
// finite; with `warn` catalogue message 68 is then shown as an error. Stops as soon as the product
// overflows, so even huge x return at once.
Extended Factorial(bool warn, Extended x);

// The binomial coefficient "n over k". k = 0 gives 1; k < 0 gives 0; k > n >= 0 gives 0; a result
// beyond the extended range gives 0. Negative n gives the generalised coefficient n·(n-1)···(n-k+1)/k!.
Extended Binomial(int n, int k);

// True when a = (v[0], v[1], v[2]) and b = (v[3], v[4], v[5]) are not parallel: the length of a × b,
// with its components and the length rounded to double, is not exactly 0. Fewer than six values give
// false (the missing ones count as 0).
bool VectorsNotParallel(std::span<const double> v);
bool VectorsNotParallel(double a1, double a2, double a3, double b1, double b2, double b3);

// Number systems. Digits are read as the conversion window admits them; `ok` (when given) tells whether
// the text could be read at all, and a text that cannot be read gives the empty text or 0.

// The decimal text of an unsigned hexadecimal digit text of any length ("FFFFFFFF" gives "4294967295");
// "a" to "f" count as "A" to "F"; the empty text gives "0"; any other character gives the empty text.
QString HexToDec(const QString& hex, bool* ok = nullptr);

// The binary digits of |v|, most significant first, without leading zeros, with "-" in front for a
// negative v; 0 gives thirty-two zeros.
QString IntToBin(std::int64_t v);

// The sum of each character's digit value times 2 (or 8) to the power of the number of characters after
// it. A decimal digit beyond the base counts at its value ("12" in binary gives 4). A non-digit, or a
// value beyond the 64-bit range, gives 0 with `ok` false; the empty text gives 0.
std::int64_t BinToInt(const QString& bin, bool* ok = nullptr);
std::int64_t OctToInt(const QString& oct, bool* ok = nullptr);

// The octal digits of a decimal integer text (optional sign, digits, 64-bit range), most significant
// first. A value <= 0 gives the empty text (the window writes "0" itself); an unreadable text too.
QString DecToOct(const QString& dec, bool* ok = nullptr);

// The hexadecimal digits ("A" to "F" for 10 to 15) of a decimal integer text; 0 gives "0", a negative
// value "-" and the digits of its magnitude, an unreadable text the empty text.
QString DecToHex(const QString& dec, bool* ok = nullptr);

// The common point of the planes A1·x + B1·y + C1·z + D1 = 0 and A2·x + B2·y + C2·z + D2 = 0. Three
// attempts come first, in order: z = 0 eliminating x with A1, x = 0 eliminating y with B1, y = 0
// eliminating x with A1; when none applies, the point is found on the coordinate plane that gives the
// best conditioned 2×2 system. Gives false, leaving the point variables alone, only for parallel or
// identical planes, planes without a normal, or coefficients that are not finite.
bool FindPlanesCommonPoint(double A1, double B1, double C1, double A2, double B2, double C2, double D1,
                           double D2);

// The point found by the last successful FindPlanesCommonPoint.
extern double PlanesPointX;
extern double PlanesPointY;
extern double PlanesPointZ;

// The incentre (meeting point of the bisectors at P1 and P3) and the circumcentre (meeting point of the
// perpendicular bisectors of P1P3 and P2P3) of the triangle P1 P2 P3. Lines parallel to the y axis are
// taken with the slope 1e10, which shifts a result by about 1e-10 of the triangle's size. A degenerate
// triangle ends the computation silently: values stored before the failing step stay, in the order
// IncentreX, IncentreY, CircumcentreX, CircumcentreY; the others keep their previous values.
void TriangleCentres(Extended X1, Extended Y1, Extended X2, Extended Y2, Extended X3, Extended Y3);

extern Extended IncentreX;
extern Extended IncentreY;
extern Extended CircumcentreX;
extern Extended CircumcentreY;

}  // namespace kv
