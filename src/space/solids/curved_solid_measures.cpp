#include "space/solids/curved_solid_measures.h"

#include <algorithm>
#include <cmath>

#include "core/fast_math.h"
#include "core/number_text.h"

namespace kv {

namespace {

using fastmath::kPi;
constexpr Extended kTwoPi = 2 * kPi;
constexpr Extended kFourPi = 4 * kPi;
constexpr Extended kFourPiThirds = 4 * kPi / 3;
constexpr Extended kPiThirds = kPi / 3;
constexpr Extended kPiSixths = kPi / 6;

// The values named V, Ao, Am, a, s and the angle are kept as 64-bit floats before they are shown; such a
// float holds 15 significant digits, so the digits past them are dropped (the sphere of radius 99999 read
// 4188664542336880.5 for 4188664542336880.27).
Extended Stored(Extended x) {
  const Extended stored = static_cast<double>(x);
  if (stored == 0 || !std::isfinite(stored)) return stored;
  const Extended unit = std::pow(Extended(10), std::floor(std::log10(std::fabs(stored))) - 14);
  return std::nearbyint(stored / unit) * unit;
}

// One computation: a root of a negative number or a quotient by zero marks it failed.
struct Guarded {
  bool failed = false;
  Extended Root(Extended x) {
    if (!(x >= 0)) {
      failed = true;
      return 0;
    }
    return std::sqrt(x);
  }
  Extended Quotient(Extended a, Extended b) {
    if (b == 0 || !std::isfinite(b)) {
      failed = true;
      return 0;
    }
    return a / b;
  }
  // 90 minus the angle whose sine is h/s, in degrees, for the side s over the run `run` and the height h:
  // taken as atan2(|run|, h), since the arc sine of a ratio near 1 (and s kept as a 64-bit float) loses
  // the digits of a steep side (r 0.001, h 99999 read 0°).
  Extended Inclination(Extended h, Extended run, Extended s) {
    Quotient(h, s);
    return std::atan2(std::fabs(run), h) * 180 / kPi;
  }
};

}  // namespace

int SolidInputCount(CurvedSolid solid) {
  switch (solid) {
    case CurvedSolid::Sphere: return 1;
    case CurvedSolid::SphereSlice: return 4;
    case CurvedSolid::HollowCylinder:
    case CurvedSolid::Frustum:
    case CurvedSolid::EllipticalCylinder: return 3;
    default: return 2;
  }
}

SolidMeasureResult SolidMeasures(CurvedSolid solid, const std::array<double, 4>& in) {
  SolidMeasureResult out;
  auto& v = out.values;
  Guarded g;
  const Extended x1 = in[0], x2 = in[1], x3 = in[2], x4 = in[3];
  switch (solid) {
    case CurvedSolid::Sphere: {
      const Extended r = x1;
      v[kVolume] = Stored(kFourPiThirds * r * r * r);
      v[kSurface] = Stored(kFourPi * r * r);
      v[kRight1] = kTwoPi * r;
      break;
    }
    case CurvedSolid::SphericalSegment: {
      const Extended r = x1, h = x2;
      const Extended a = Stored(g.Root((2 * r - h) * h));
      if (g.failed) break;
      if (a == 0) {
        out.refusal = 104;
        return out;
      }
      v[kVolume] = Stored(kPiThirds * h * h * (3 * r - h));
      v[kSurface] = Stored(kPi * h * (4 * r - h));
      v[kLateral] = Stored(kTwoPi * r * h);
      v[kCircleOrSide] = a;
      v[kRight1] = kTwoPi * r;
      v[kRight2] = kPi * a * a;
      break;
    }
    case CurvedSolid::SphericalSector: {
      const Extended r = x1, h = x2;
      const Extended a = Stored(g.Root((2 * r - h) * h));
      if (g.failed) break;
      if (a == 0) {
        out.refusal = 104;
        return out;
      }
      v[kVolume] = Stored(kTwoPi * r * r * h / 3);
      v[kSurface] = Stored(kPi * r * (2 * h + a));
      v[kRight1] = kTwoPi * r;
      break;
    }
    case CurvedSolid::SphereSlice: {
      const Extended r = x1, h = x2;
      if (!(2 * r > h)) {
        out.refusal = 104;
        return out;
      }
      const Extended r1 = x3, r2 = x4;
      v[kVolume] = Stored(kPiSixths * h * (3 * r1 * r1 + 3 * r2 * r2 + h * h));
      v[kSurface] = Stored(kPi * (r1 * r1 + 2 * r * h + r2 * r2));
      v[kLateral] = Stored(kTwoPi * r * h);
      v[kRight1] = kTwoPi * r;
      v[kRight2] = kPi * r1 * r1;
      v[kRight3] = kPi * r2 * r2;
      break;
    }
    case CurvedSolid::Cylinder: {
      const Extended r = x1, h = x2;
      v[kVolume] = Stored(kPi * r * r * h);
      v[kSurface] = Stored(kTwoPi * r * (r + h));
      v[kLateral] = Stored(kTwoPi * r * h);
      v[kRight1] = kTwoPi * r;
      v[kRight2] = kPi * r * r;
      break;
    }
    case CurvedSolid::HollowCylinder: {
      const Extended r1 = x1, r2 = x2, h = x3;
      if (!(r2 < r1)) {
        out.refusal = 104;
        return out;
      }
      v[kVolume] = Stored(kPi * h * (r1 * r1 - r2 * r2));
      v[kSurface] = Stored(kTwoPi * (r1 + r2) * (h + r1 - r2));
      v[kLateral] = Stored(kTwoPi * h * (r1 + r2));
      v[kRight1] = kTwoPi * r1;
      v[kRight2] = kTwoPi * r2;
      break;
    }
    case CurvedSolid::Cone: {
      const Extended r = x1, h = x2;
      const Extended s = Stored(g.Root(r * r + h * h));
      v[kCircleOrSide] = s;
      v[kVolume] = Stored(kPiThirds * r * r * h);
      v[kSurface] = Stored(kPi * r * (r + s));
      v[kLateral] = Stored(kPi * r * s);
      v[kInclination] = Stored(g.Inclination(h, r, s));
      v[kRight1] = kTwoPi * r;
      v[kRight2] = kPi * r * r;
      break;
    }
    case CurvedSolid::Frustum: {
      const Extended r1 = x1, h = x2, r2 = x3;
      if (!(r2 < r1)) {
        out.refusal = 104;
        return out;
      }
      v[kVolume] = Stored(kPiThirds * h * (r1 * r1 + r1 * r2 + r2 * r2));
      const Extended s = Stored(g.Root(h * h + (r1 - r2) * (r1 - r2)));
      v[kCircleOrSide] = s;
      v[kSurface] = Stored(kPi * (r1 * r1 + r2 * r2 + (r1 + r2) * s));
      v[kLateral] = Stored(kPi * s * (r1 + r2));
      v[kInclination] = Stored(g.Inclination(h, r1 - r2, s));
      v[kRight1] = kTwoPi * r2;
      v[kRight2] = kTwoPi * r1;
      v[kRight3] = kPi * r2 * r2;
      v[kRight4] = kPi * r1 * r1;
      break;
    }
    case CurvedSolid::Torus: {
      const Extended r1 = x1, r2 = x2;
      if (!(r1 <= r2)) {
        out.refusal = 104;
        return out;
      }
      const Extended piSquared = kPi * kPi;
      v[kVolume] = Stored(2 * piSquared * r1 * r1 * r2);
      v[kSurface] = Stored(4 * piSquared * r1 * r2);
      v[kRight1] = kTwoPi * (r2 + r1);
      v[kRight2] = kTwoPi * (r2 - r1);
      break;
    }
    case CurvedSolid::EllipticalCylinder: {
      const Extended r = x1, h1 = x2, h2 = x3;
      const Extended half = (h1 - h2) / 2;
      v[kVolume] = Stored(kPi * r * r / 2 * (h1 + h2));
      v[kSurface] = Stored(kPi * r * (h1 + h2 + r + g.Root(r * r + half * half)));
      v[kLateral] = Stored(kPi * r * (h1 + h2));
      if (!g.failed && !(h1 - h2 >= 0)) {
        out.refusal = 104;
        v = {};
        return out;
      }
      v[kRight1] = kTwoPi * r;
      v[kRight2] = kPi * r * r;
      break;
    }
  }
  for (const auto& value : v)
    if (value && !std::isfinite(*value)) g.failed = true;
  if (g.failed) {
    out.refusal = 220;
    v = {};
  }
  return out;
}

QString SolidMeasureText(Extended value) {
  if (std::isfinite(value) && std::fabs(value) >= 1e15L) return ShortText(value, 15);
  return ResultNumberOrSignificantText(value);
}

}  // namespace kv
