#include "geometry/coordinate_systems.h"

#include <cmath>
#include <numbers>

namespace kv {

namespace {

constexpr Extended kCoordinateRad = std::numbers::pi_v<Extended> / 180;

Extended CoordinateDegrees(Extended radians) { return radians / kCoordinateRad; }

}  // namespace

CoordinateValues FromCartesian(Extended x, Extended y, Extended z) {
  CoordinateValues v;
  v.x = x;
  v.y = y;
  v.z = z;
  v.rho = std::hypot(x, y);
  v.r = std::sqrt(x * x + y * y + z * z);
  v.alpha = v.rho == 0 ? 0 : CoordinateDegrees(std::atan2(y, x));
  v.beta = CoordinateDegrees(std::atan2(z, v.rho));
  v.cylAlpha = v.alpha;
  v.cylZ = z;
  return v;
}

CoordinateValues FromPolar(Extended r, Extended alpha, Extended beta) {
  CoordinateValues v;
  v.r = r;
  v.alpha = alpha;
  v.beta = beta;
  const Extended planar = r * std::cos(beta * kCoordinateRad);
  v.x = planar * std::cos(alpha * kCoordinateRad);
  v.y = planar * std::sin(alpha * kCoordinateRad);
  v.z = r * std::sin(beta * kCoordinateRad);
  v.rho = std::hypot(v.x, v.y);
  v.cylAlpha = alpha;
  v.cylZ = v.z;
  return v;
}

CoordinateValues FromCylindrical(Extended rho, Extended alpha, Extended z) {
  CoordinateValues v;
  v.rho = rho;
  v.cylAlpha = alpha;
  v.cylZ = z;
  v.x = rho * std::cos(alpha * kCoordinateRad);
  v.y = rho * std::sin(alpha * kCoordinateRad);
  v.z = z;
  v.r = std::sqrt(rho * rho + z * z);
  v.alpha = alpha;
  v.beta = CoordinateDegrees(std::atan2(z, std::hypot(v.x, v.y)));
  return v;
}

}  // namespace kv
