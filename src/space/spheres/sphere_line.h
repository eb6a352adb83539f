// The common points of a sphere and a straight line in space.
#pragma once

#include "space/spheres/sphere_geometry.h"

namespace kv {

// How a line X = P0 + λ·d meets a sphere: not at all, in one touching point (ip1 = ip2, chord 0), or
// in two points, ip1 for the larger λ and ip2 for the smaller.
struct SphereLineMeeting {
  enum class Kind { None, Touching, TwoPoints };
  Kind kind = Kind::None;
  SpherePoint ip1{}, ip2{};
  Extended chord = 0;
};

// The line meets the sphere (centre M, r² q) where λ² + p·λ + q' = 0 with p = 2·d·(P0 − M)/|d|² and
// q' = (|P0 − M|² − q)/|d|². The radicand (p/2)² − q' is taken as (r² − e²)/|d|², e the distance of M
// from the line. For numbers as typed (whole thousandths) it is taken exactly, so a tangent given in
// decimals touches and a line that cuts in a chord of 1E-8 cuts; for others it counts as 0 within the
// rounding of the coordinates. The roots are taken so that neither
// loses digits by cancellation; the chord is 2·√radicand·|d|. None also for d = 0 and for values that
// are no finite numbers.
SphereLineMeeting SphereLineIntersection(const SpherePoint& M, Extended q, const SpherePoint& P0, const SpherePoint& d);

}  // namespace kv
