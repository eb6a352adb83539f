// The products of vectors in space that the vector calculators show: vector, scalar, box and triple
// products, the projection of one vector onto another, lengths, the angle between two vectors and the
// linear combination of two.
//
// The calculators' fields hold at most three decimals, so every coordinate is taken as a whole number
// of thousandths (round(1000 v)) and the products are formed on those whole numbers, then scaled once:
// (1.1, 2.2, 3.3) × (0.3, 0.6, 0.9) is exactly the zero vector, and three coplanar vectors give a box
// product of exactly 0.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "core/types.h"

namespace kv {

using Vector3 = std::array<double, 3>;
using ExactVector3 = std::array<Extended, 3>;

// round(1000 v) as a whole number (fields of the calculators never hold more).
std::int64_t Thousandths(double v);

ExactVector3 CrossProduct(const Vector3& a, const Vector3& b);
Extended DotProduct(const Vector3& a, const Vector3& b);
// a · (b × c); exactly 0 when the three vectors (in thousandths) are coplanar.
Extended BoxProduct(const Vector3& a, const Vector3& b, const Vector3& c);
// (a × b) × c.
ExactVector3 TripleProduct(const Vector3& a, const Vector3& b, const Vector3& c);
// The projection of b onto a, (a·b)/(a·a) · a; the zero vector when a is the zero vector.
ExactVector3 Projection(const Vector3& b, const Vector3& a);

Extended Length(const Vector3& a);
Extended Length(const ExactVector3& a);
// The angle between a and b in degrees, atan2(|a × b|, a · b): 0 for parallel vectors and for a zero
// vector, 180 for anti-parallel ones.
Extended AngleDegrees(const Vector3& a, const Vector3& b);

// The text of AngleDegrees(a, b) (of a and −b where `turned`) with `precision` significant digits, or
// with more where those would read 90 or 180 for vectors that are not exactly perpendicular or
// anti-parallel (179.96° is "179.96", not "180"); beyond 18 digits the distance from it ("180 - 2.865E-17").
QString AngleDegreesText(const Vector3& a, const Vector3& b, bool turned = false, int precision = 4);

// λ1·a op λ2·b for op "+" or "-"; the zero vector for any other operator text.
ExactVector3 LinearCombination(double lambda1, const Vector3& a, const QString& op, double lambda2,
                               const Vector3& b);

// What the scalar product window shows of λ1·a and λ2·b.
struct ScalarProductResult {
  Extended product = 0;  // λ1·λ2·(a · b)
  Extended length1 = 0;  // |λ1·a|
  Extended length2 = 0;  // |λ2·b|
  Extended angle = 0;    // degrees: 90 beside a zero vector or factor, 0 when all six coordinates are 0
  QString angleText;     // the angle with four significant digits, as AngleDegreesText writes it
};
ScalarProductResult ScalarProduct(double lambda1, const Vector3& a, double lambda2, const Vector3& b);

// The vector product window's angle: AngleDegrees, and 0 when a or b is the zero vector.
bool IsZeroVector(const Vector3& a);

// FixedText(x, 3, precision), or ShortText(x, 6) where those three decimals keep fewer than four
// significant digits of an x that is not 0 (a volume of 1E-9, a length of 0.001414).
QString ThreeDecimalsOrSignificant(Extended x, int precision);

}  // namespace kv
