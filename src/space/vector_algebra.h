// Dot product, cross product, length, sum and difference of vectors in space.
#pragma once

#include <array>
#include <cfloat>
#include <cmath>

#include "core/types.h"

namespace kv {

using Vector3 = std::array<Extended, 3>;

inline Extended Dot(const Vector3& u, const Vector3& v) { return u[0] * v[0] + u[1] * v[1] + u[2] * v[2]; }

inline Vector3 Cross(const Vector3& u, const Vector3& v) {
  return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
}

inline Extended Length(const Vector3& v) { return std::sqrt(Dot(v, v)); }

inline Vector3 Plus(const Vector3& u, const Vector3& v) { return {u[0] + v[0], u[1] + v[1], u[2] + v[2]}; }

inline Vector3 Minus(const Vector3& u, const Vector3& v) { return {u[0] - v[0], u[1] - v[1], u[2] - v[2]}; }

// The direction from `from` to `to`, two points typed with at most three decimals: their difference is
// a whole number of thousandths and is taken as the 64-bit value of it, not with the rounding of the
// points (P2 - P1 of points about 99999 is 0.001 give or take 7E-12, enough to call parallel lines
// skew). Components of points that are no such numbers are subtracted as they are.
Vector3 TypedDifference(const Vector3& to, const Vector3& from);
Extended TypedDifference(Extended to, Extended from);

// Two vectors count as parallel when |u x v| <= 1e-12 |u| |v|; a zero vector is parallel to every
// vector. The relative test also catches points typed on one line whose cross product is only rounding.
bool NearlyParallel(const Vector3& u, const Vector3& v);

// v with every component that is rounding noise set to 0: at most 1e-12 of the largest in magnitude
// (the bound NearlyParallel uses), or at most `inputNoise`, the rounding the inputs v was computed from
// carry into it (a normal of points at 99999 whose differences are 0.001 carries 1E-13 of their
// rounding). A plane's coefficient or a line's direction component that cancellation left such a
// remainder in is not divided by.
Vector3 WithoutRoundingNoise(const Vector3& v, Extended inputNoise = 0);

// x, or 0 where it is no larger than the rounding of an extended sum whose terms are as large as
// `terms` in magnitude: the coordinate of a point that cancellation should make 0.
inline Extended WithoutSumRemainder(Extended x, Extended terms) {
  return std::fabs(x) <= 16 * Extended(LDBL_EPSILON) * std::fabs(terms) ? Extended(0) : x;
}

// x, or 0 where it is no larger than what numbers as large as `scale`, read as 64-bit floats, carry into
// it: the distance of a point typed on a line or in a plane.
inline Extended WithoutInputRemainder(Extended x, Extended scale) {
  return std::fabs(x) <= 8 * Extended(DBL_EPSILON) * std::fabs(scale) ? Extended(0) : x;
}

// P + t·d with a coordinate that cancellation leaves within the rounding of typed numbers as 0.
inline Vector3 PointAlong(const Vector3& P, Extended t, const Vector3& d) {
  Vector3 p{};
  for (std::size_t i = 0; i < 3; ++i) p[i] = WithoutInputRemainder(P[i] + t * d[i], std::fabs(P[i]) + std::fabs(t * d[i]));
  return p;
}

// The length of u x v for the six values u_x, u_y, u_z, v_x, v_y, v_z, or exactly 0 when u and v are
// parallel by NearlyParallel.
Extended Vektorprodukt(const std::array<Extended, 6>& uv);

}  // namespace kv
