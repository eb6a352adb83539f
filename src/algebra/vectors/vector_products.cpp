/*
 * Turns the coordinates of vectors into whole thousandths, forms sums and products on these as
 * 128-bit integers, and divides by the power of 1000 that belongs to the result. Tests for zero,
 * perpendicular and parallel are therefore exact comparisons of integers for the cross and dot
 * products. Angles come from the length of the cross product together with the dot product, and
 * the text functions build on the same two values. ScalarProduct joins these parts for two vectors
 * with factors. Nothing here keeps state between calls.
 */
#include "algebra/vectors/vector_products.h"

#include <cmath>
#include <optional>

#include "core/number_text.h"

namespace kv {

namespace {

using Wide = __int128;
using WideVector = std::array<Wide, 3>;

constexpr Extended kPi = 3.1415926535897932385L;

WideVector Whole(const Vector3& v) { return {Thousandths(v[0]), Thousandths(v[1]), Thousandths(v[2])}; }

WideVector Cross(const WideVector& a, const WideVector& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

Wide Dot(const WideVector& a, const WideVector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// A whole number of units 10^-(3·factors) as a number.
Extended Scaled(Wide value, int factors) {
  // `factors` counts the thousandths multiplied together: 9,000,000 from a product of two
  // coordinates becomes 9 with factors = 2. A wrong count shifts the result by a power of 1000.
  Extended scale = 1;
  for (int i = 0; i < factors; ++i) scale *= 1000;
  return Extended(value) / scale;
}

ExactVector3 Scaled(const WideVector& v, int factors) {
  return {Scaled(v[0], factors), Scaled(v[1], factors), Scaled(v[2], factors)};
}

// Scales before squaring. A field of seven digits and three decimals reaches about 1E10
// thousandths, so a cross product component can reach 2E20, and its square would no longer fit
// into 128 bits.
Extended LengthOfWhole(const WideVector& v, int factors) {
  const ExactVector3 x = Scaled(v, factors);
  return std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
}

}  // namespace

std::int64_t Thousandths(double v) { return std::llround(v * 1000.0); }

ExactVector3 CrossProduct(const Vector3& a, const Vector3& b) { return Scaled(Cross(Whole(a), Whole(b)), 2); }

Extended DotProduct(const Vector3& a, const Vector3& b) { return Scaled(Dot(Whole(a), Whole(b)), 2); }

Extended BoxProduct(const Vector3& a, const Vector3& b, const Vector3& c) {
  return Scaled(Dot(Whole(a), Cross(Whole(b), Whole(c))), 3);
}

ExactVector3 TripleProduct(const Vector3& a, const Vector3& b, const Vector3& c) {
  return Scaled(Cross(Cross(Whole(a), Whole(b)), Whole(c)), 3);
}

// The vector being projected comes first, the direction second. The scale of t cancels in the
// quotient, so only `a` is scaled back: b = (3, 4, 0) and a = (2, 0, 0) give t = 6,000,000 /
// 4,000,000 = 1.5 and the result (3, 0, 0).
ExactVector3 Projection(const Vector3& b, const Vector3& a) {
  const WideVector wa = Whole(a);
  const Wide aa = Dot(wa, wa);
  if (aa == 0) return {0, 0, 0};
  const Extended t = Extended(Dot(wa, Whole(b))) / Extended(aa);
  return {t * Scaled(wa[0], 1), t * Scaled(wa[1], 1), t * Scaled(wa[2], 1)};
}

Extended Length(const Vector3& a) {
  const Extended x = a[0], y = a[1], z = a[2];
  return std::sqrt(x * x + y * y + z * z);
}

Extended Length(const ExactVector3& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

// The cross product's length is never negative, so atan2 stays between 0° and 180°. It also keeps
// its accuracy near both ends, where an arc cosine would lose digits.
Extended AngleDegrees(const Vector3& a, const Vector3& b) {
  const WideVector wa = Whole(a), wb = Whole(b);
  const Extended cross = LengthOfWhole(Cross(wa, wb), 2);
  const Extended dot = Scaled(Dot(wa, wb), 2);
  if (cross == 0 && dot == 0) return 0;
  return std::atan2(cross, dot) * 180 / kPi;
}

QString AngleDegreesText(const Vector3& a, const Vector3& b, bool turned, int precision) {
  const WideVector wa = Whole(a), wb = Whole(b);
  const Extended cross = LengthOfWhole(Cross(wa, wb), 2);
  // Turning b round negates the dot product and leaves the length of the cross product as it is,
  // so the sign here is all that `turned` has to change.
  const Wide wholeDot = turned ? -Dot(wa, wb) : Dot(wa, wb);
  const Extended dot = Scaled(wholeDot, 2);
  // Perpendicular, parallel and anti-parallel are decided on the typed thousandths.
  if (cross == 0) return ShortText(wholeDot < 0 ? 180 : 0, precision);
  if (wholeDot == 0) return ShortText(90, precision);
  const Extended angle = std::atan2(cross, dot) * 180 / kPi;
  const QString right = ShortText(90, precision), straight = ShortText(180, precision);
  // Adds digits until the text no longer reads as exactly 90 or 180, since those exact cases have
  // returned above. 179.96 reads 180 with four digits and leaves the loop with five.
  for (int p = precision; p <= 18; ++p) {
    const QString text = ShortText(angle, p);
    if (text != right && text != straight) return text;
  }
  // The distance from 180° or 90°, taken from the cross and the dot product, not from the angle's digits.
  if (angle > 135) return straight + QStringLiteral(" - ") + ShortText(std::atan2(cross, -dot) * 180 / kPi, precision);
  // Swapping the arguments of atan2 measures the distance from 90° directly, so a tiny one is not
  // lost in the digits of 90. A positive dot product means an angle below 90°, hence the minus
  // sign in front of it.
  const QString apart = ShortText(std::atan2(std::fabs(dot), cross) * 180 / kPi, precision);
  return right + (dot > 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) + apart;
}

bool IsZeroVector(const Vector3& a) { return Thousandths(a[0]) == 0 && Thousandths(a[1]) == 0 && Thousandths(a[2]) == 0; }

ExactVector3 LinearCombination(double lambda1, const Vector3& a, const QString& op, double lambda2,
                               const Vector3& b) {
  const int sign = op == QLatin1String("+") ? 1 : op == QLatin1String("-") ? -1 : 0;
  if (sign == 0) return {0, 0, 0};
  const Wide l1 = Thousandths(lambda1), l2 = Thousandths(lambda2);
  const WideVector wa = Whole(a), wb = Whole(b);
  WideVector c;
  // Factor and coordinate are both thousandths, so the sum is scaled for two factors: λ1 = 2 and
  // 1.5 contribute 2000 · 1500 = 3,000,000, which is 3.
  for (int i = 0; i < 3; ++i) c[std::size_t(i)] = l1 * wa[std::size_t(i)] + sign * l2 * wb[std::size_t(i)];
  return Scaled(c, 2);
}

ScalarProductResult ScalarProduct(double lambda1, const Vector3& a, double lambda2, const Vector3& b) {
  const Extended l1 = Scaled(Thousandths(lambda1), 1), l2 = Scaled(Thousandths(lambda2), 1);
  ScalarProductResult r;
  r.product = l1 * l2 * DotProduct(a, b);
  r.length1 = std::fabs(l1) * LengthOfWhole(Whole(a), 1);
  r.length2 = std::fabs(l2) * LengthOfWhole(Whole(b), 1);
  // This test must come before the one for a zero length, which would otherwise catch two zero
  // vectors as well and give them 90° instead of 0°.
  if (IsZeroVector(a) && IsZeroVector(b)) {
    r.angle = 0;
  } else if (r.length1 == 0 || r.length2 == 0) {
    r.angle = 90;
  } else {
    // A negative factor turns one of the two vectors round.
    const Extended angle = AngleDegrees(a, b);
    // Two negative factors cancel each other; only one alone turns the angle, for example 70° into
    // 110°.
    const bool turned = (l1 < 0) != (l2 < 0);
    r.angle = turned ? 180 - angle : angle;
    r.angleText = AngleDegreesText(a, b, turned);
    return r;
  }
  r.angleText = ShortText(r.angle, 4);
  return r;
}

QString ThreeDecimalsOrSignificant(Extended x, int precision) {
  const QString fixed = FixedText(x, 3, precision);
  if (x == 0 || !std::isfinite(x)) return fixed;
  const std::optional<Extended> shown = ExtendedFromText(fixed);
  // One unit of the fourth significant digit of x. The three-decimal text stays if it is off by at
  // most half of that: 12.3456 has the unit 0.01 and keeps its decimals, while 0.001414 has the
  // unit 1E-6, is off by 0.000414 as 0.001, and goes to ShortText. The factor just above 1 lets a
  // tie pass despite rounding error.
  const Extended unit = std::pow(Extended(10), std::floor(std::log10(std::fabs(x))) - 3);
  return shown && std::fabs(*shown - x) <= 0.5L * unit * (1 + 1e-9L) ? fixed : ShortText(x, 6);
}

}  // namespace kv
