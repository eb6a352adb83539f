// Dot product, cross product, length, sum and difference of vectors in space.
#pragma once

#include <array>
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

// Two vectors count as parallel when |u x v| <= 1e-12 |u| |v|; a zero vector is parallel to every
// vector. The relative test also catches points typed on one line whose cross product is only rounding.
bool NearlyParallel(const Vector3& u, const Vector3& v);

// v with every component that is rounding noise set to 0: at most 1e-12 of the largest in magnitude
// (the bound NearlyParallel uses), or at most `inputNoise`, the rounding the inputs v was computed from
// carry into it (a normal of points at 99999 whose differences are 0.001 carries 1E-13 of their
// rounding). A plane's coefficient or a line's direction component that cancellation left such a
// remainder in is not divided by.
Vector3 WithoutRoundingNoise(const Vector3& v, Extended inputNoise = 0);

// The length of u x v for the six values u_x, u_y, u_z, v_x, v_y, v_z, or exactly 0 when u and v are
// parallel by NearlyParallel.
Extended Vektorprodukt(const std::array<Extended, 6>& uv);

}  // namespace kv
