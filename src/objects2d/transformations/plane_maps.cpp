#include "objects2d/transformations/plane_maps.h"

#include "objects2d/transformations/map_step.h"

#include <cmath>
#include <numbers>

namespace kv {

PlanePoint PlaneAffine::Apply(PlanePoint p) const {
  const long double x = p.x, y = p.y;
  return {double(a * x + b * y + e), double(c * x + d * y + f)};
}

PlanePoint PlaneAffine::ApplyLinear(PlanePoint v) const {
  const long double x = v.x, y = v.y;
  return {double(a * x + b * y), double(c * x + d * y)};
}

int PlaneAffine::Orientation() const {
  const double det = Determinant();
  return det > 0 ? 1 : (det < 0 ? -1 : 0);
}

CosSin CosSinDegrees(double degrees) {
  double turn = std::fmod(degrees, 360.0);
  if (turn < 0) turn += 360.0;
  if (turn == 0) return {1, 0};
  if (turn == 90) return {0, 1};
  if (turn == 180) return {-1, 0};
  if (turn == 270) return {0, -1};
  const long double radians = static_cast<long double>(degrees) * std::numbers::pi_v<long double> / 180.0L;
  return {double(std::cos(radians)), double(std::sin(radians))};
}

namespace {

// The linear part m applied about `centre`: x' = centre + m·(x − centre).
PlaneAffine AboutCentre(double a, double b, double c, double d, PlanePoint centre) {
  const long double cx = centre.x, cy = centre.y;
  return {a, b, c, d, double(cx - (a * cx + b * cy)), double(cy - (c * cx + d * cy))};
}

}  // namespace

AffineMap Translation(double dx, double dy) { return {{1, 0, 0, 1, dx, dy}, {}}; }

AffineMap Rotation(PlanePoint centre, double degrees) {
  const CosSin cs = CosSinDegrees(degrees);
  return {AboutCentre(cs.cos, -cs.sin, cs.sin, cs.cos, centre), {}};
}

AffineMap PointReflection(PlanePoint centre) { return {AboutCentre(-1, 0, 0, -1, centre), {}}; }

std::optional<AffineMap> LineReflection(PlanePoint p1, PlanePoint p2) {
  const long double dx = static_cast<long double>(p2.x) - p1.x;
  const long double dy = static_cast<long double>(p2.y) - p1.y;
  const long double length2 = dx * dx + dy * dy;
  if (length2 == 0) return std::nullopt;
  const double a = double((dx * dx - dy * dy) / length2);
  const double b = double(2 * dx * dy / length2);
  return AffineMap{AboutCentre(a, b, b, -a, p1), {1, true, true, std::nullopt}};
}

AffineMap Stretching(PlanePoint centre, double k) {
  return {AboutCentre(k, 0, 0, k, centre), {k, true, false, std::nullopt}};
}

AffineMap Similarity(PlanePoint centre, double degrees, double k) {
  const CosSin cs = CosSinDegrees(degrees);
  const long double lk = k;
  return {AboutCentre(double(lk * cs.cos), double(-lk * cs.sin), double(lk * cs.sin), double(lk * cs.cos), centre),
          {k, true, false, AboutCentre(cs.cos, -cs.sin, cs.sin, cs.cos, centre)}};
}

AffineMap ShearX(double k) { return {{1, k, 0, 1, 0, 0}, {1, false, false, std::nullopt}}; }
AffineMap ShearY(double k) { return {{1, 0, k, 1, 0, 0}, {1, false, false, std::nullopt}}; }

double MirrorLineAngle(PlanePoint p1, PlanePoint p2) {
  const double dx = p2.x - p1.x, dy = p2.y - p1.y;
  if (dx == 0) return 90;
  if (dy == 0) return 0;
  if (std::fabs(dx) == std::fabs(dy)) return (dx > 0) == (dy > 0) ? 45 : -45;
  return double(std::atan(static_cast<long double>(dy) / dx) * 180.0L / std::numbers::pi_v<long double>);
}

double TurnedSelfRotation(const MapStep& step, double angle, double axis) {
  switch (step.map) {
    case PlaneMap::Translation:
      return angle;
    case PlaneMap::PointReflection: {
      const double a = angle + 180;
      return a >= 360 ? std::fabs(360 - a) : a;
    }
    case PlaneMap::Rotation:
    case PlaneMap::Similarity: {
      // A similarity turns the figure by α whatever the sign of its factor: a negative factor is
      // recorded in the signed radius or axes, not in the angle.
      double a = angle + step.angle;
      if (a >= 360) a = std::fabs(360 - a);
      if (a <= -360) a += 360;
      return a;
    }
    case PlaneMap::LineReflection: {
      // A direction φ goes to 2α − φ; the figure's direction 90 + θ (or its axis θ) lands on 90 + θ' (or
      // on the same axis) for θ' = 2α − θ − 180, corrected once by 360 where it leaves (−360, 360) as a
      // rotation's is (a sector at 300° reflected at the x axis is at −120°, not −480°).
      const double a = angle + (2 * (MirrorLineAngle(step.mirror1, step.mirror2) - angle) - 180);
      if (a >= 360) return a - 360;
      return a <= -360 ? a + 360 : a;
    }
    case PlaneMap::Stretching:
      // The figure keeps its turn; a negative factor is carried by its signed lengths.
      return angle;
    default:
      return step.Angle(axis + angle) - axis;
  }
}

}  // namespace kv
