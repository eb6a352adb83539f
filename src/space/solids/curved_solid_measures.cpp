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

// The interval a length typed into a field of three decimals may stand for: half a unit of the last place
// either way (and the rounding of a large value).
struct Span {
  Extended lo, hi;
};
Span TypedSpan(Extended x) {
  const Extended slack = 0.0005L + std::fabs(x) * 1e-12L;
  return {std::max<Extended>(0, x - slack), x + slack};
}

// The distances from the centre of a sphere of radius r to the planes of its section circles of radius
// ri, over the spans of the typed lengths; none when ri is larger than r beyond them.
std::optional<Span> CentreDistance(Span r, Span ri) {
  if (ri.lo > r.hi) return std::nullopt;
  return Span{std::sqrt(std::max<Extended>(0, r.lo * r.lo - ri.hi * ri.hi)), std::sqrt(r.hi * r.hi - ri.lo * ri.lo)};
}

// Why no slice of a sphere has the typed r, h, r1 and r2, or empty when one fits them within their
// rounding: its planes stand |d1 - d2| apart (on one side of the centre) or d1 + d2 (on both sides).
QString SliceContradiction(Extended r, Extended h, Extended r1, Extended r2) {
  const Span sr = TypedSpan(r), sh = TypedSpan(h);
  const std::optional<Span> d1 = CentreDistance(sr, TypedSpan(r1)), d2 = CentreDistance(sr, TypedSpan(r2));
  if (!d1 || !d2)
    return QStringLiteral("The radii r1 and r2 of the section circles cannot be larger than the radius r of the sphere.");
  const Span apart{std::max({Extended(0), d1->lo - d2->hi, d2->lo - d1->hi}), std::max(d1->hi - d2->lo, d2->hi - d1->lo)};
  const Span across{d1->lo + d2->lo, d1->hi + d2->hi};
  auto meets = [&](Span s) { return sh.lo <= s.hi && s.lo <= sh.hi; };
  if (meets(apart) || meets(across)) return {};
  const Extended e1 = std::sqrt(std::max<Extended>(0, r * r - r1 * r1)), e2 = std::sqrt(std::max<Extended>(0, r * r - r2 * r2));
  return QStringLiteral(
             "The height h does not fit r, r1 and r2: in a sphere of radius r the planes of these section circles "
             "stand %1 apart (on one side of the centre) or %2 apart (on its two sides).")
      .arg(SolidMeasureText(std::fabs(e1 - e2)), SolidMeasureText(e1 + e2));
}

SolidMeasureResult Refused(const char* reason) {
  SolidMeasureResult out;
  out.refusal = 104;
  out.reason = QString::fromUtf8(reason);
  return out;
}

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
      if (!(2 * r > h)) return Refused("The height h of the slice must be smaller than the diameter 2r of the sphere.");
      const Extended r1 = x3, r2 = x4;
      if (const QString contradiction = SliceContradiction(r, h, r1, r2); !contradiction.isEmpty()) {
        out.refusal = 104;
        out.reason = contradiction;
        return out;
      }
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
      if (!(r2 < r1)) return Refused("The inner radius r2 must be smaller than the outer radius r1.");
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
      // r2 > r1 is the same frustum standing on its smaller circle; the formulas hold for either order.
      const Extended r1 = x1, h = x2, r2 = x3;
      if (r1 == 0 && r2 == 0) return Refused("With both radii 0 there is no solid.");
      if (r1 == r2) return Refused("With r1 = r2 the solid is a cylinder, not a frustum of a cone.");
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
      if (!(r1 <= r2))
        return Refused(
            "The tube radius r1 is larger than the radius r2 of the centre circle: the tube cuts through "
            "itself (a spindle torus), and the formulas of the torus do not hold for it.");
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
      if (!g.failed && !(h1 - h2 >= 0))
        return Refused("The greatest height h1 cannot be smaller than the smallest height h2.");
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
