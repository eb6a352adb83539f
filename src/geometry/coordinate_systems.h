// What "Coordinate systems" computes: one point in Cartesian, polar (spherical) and cylindrical
// coordinates, from any one of the three. Angles are in degrees.
#pragma once

#include "core/types.h"

namespace kv {

struct CoordinateValues {
  Extended x = 0, y = 0, z = 0;                     // Cartesian
  Extended r = 0, alpha = 0, beta = 0;              // polar: distance, azimuth, elevation
  Extended rho = 0, cylAlpha = 0, cylZ = 0;         // cylindrical: distance from the z axis, azimuth, z
};

// The azimuth is atan2(y, x) in (-180, 180] and 0 on the z axis; the elevation is atan2(z, rho).
CoordinateValues FromCartesian(Extended x, Extended y, Extended z);
// Polar and cylindrical coordinates share the typed azimuth, also where the point lies on the z axis.
CoordinateValues FromPolar(Extended r, Extended alpha, Extended beta);
CoordinateValues FromCylindrical(Extended rho, Extended alpha, Extended z);

}  // namespace kv
