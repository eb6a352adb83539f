#include "geometry/circle_parts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/numerics/root_search.h"
#include "core/types.h"

namespace kv {

namespace {

constexpr Extended kCirclePartsPi = std::numbers::pi_v<Extended>;
constexpr Extended kCirclePartsRadian = kCirclePartsPi / 180.0L;

bool Finite(std::initializer_list<Extended> values) {
  for (Extended v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// 1 - cos(alpha / 2) without the cancellation of a small angle: the height of a segment over its radius.
Extended VersedHalfAngle(Extended alpha) {
  const Extended s = std::sin(alpha / 4.0L);
  return 2.0L * s * s;
}

// alpha - sin(alpha) without the cancellation of a small angle (its series below 1/2).
Extended AngleLessSine(Extended alpha) {
  if (std::fabs(alpha) >= 0.5L) return alpha - std::sin(alpha);
  const Extended square = alpha * alpha;
  Extended term = alpha * square / 6.0L, sum = 0;
  for (int k = 4; term != 0 && std::fabs(term) > std::fabs(sum) * 1e-21L; k += 2) {
    sum += term;
    term *= -square / Extended(k * (k + 1));
  }
  return sum;
}

// A/h² of the segment of central angle alpha (radians).
Extended AreaOverHeightSquared(Extended alpha) {
  const Extended rest = VersedHalfAngle(alpha);
  return AngleLessSine(alpha) / (2.0L * rest * rest);
}

}  // namespace

SectorResult SolveSector(const SectorValues& given) {
  SectorResult out;
  const bool A = bool(given.area), r = bool(given.radius), u = bool(given.perimeter), al = bool(given.angle),
             b = bool(given.arc);
  Extended vr = given.radius.value_or(0), vA = given.area.value_or(0), vu = given.perimeter.value_or(0),
           va = given.angle.value_or(0), vb = given.arc.value_or(0);
  bool perimeterGiven = false;
  if (A && r) {
    va = vA * 360.0L / (vr * vr * kCirclePartsPi);
    vb = 2.0L * vA / vr;
  } else if (A && b) {
    vr = 2.0L * vA / vb;
    va = vA * 360.0L / (vr * vr * kCirclePartsPi);
  } else if (A && al) {
    vr = std::sqrt(vA * 360.0L / (va * kCirclePartsPi));
    vb = 2.0L * vA / vr;
  } else if (A && u) {
    vr = vu / (2.0L * kCirclePartsPi);
    va = vA * 360.0L / (vr * vr * kCirclePartsPi);
    vb = 2.0L * vA / vr;
    perimeterGiven = true;
  } else if (u && r) {
    out.message = 98;
    return out;
  } else if (u && b) {
    vr = vu / (2.0L * kCirclePartsPi);
    vA = vb * vr / 2.0L;
    va = vA * 360.0L / (vr * vr * kCirclePartsPi);
    perimeterGiven = true;
  } else if (u && al) {
    vr = vu / (2.0L * kCirclePartsPi);
    vb = 2.0L * kCirclePartsPi * vr * va / 360.0L;
    vA = vr * vb / 2.0L;
    perimeterGiven = true;
  } else if (r && b) {
    vA = vb * vr / 2.0L;
    va = vA * 360.0L / (vr * vr * kCirclePartsPi);
  } else if (r && al) {
    vb = 2.0L * kCirclePartsPi * vr * va / 360.0L;
    vA = vr * vb / 2.0L;
  } else if (b && al) {
    vr = vb * 360.0L / (va * 2.0L * kCirclePartsPi);
    vA = vb * vr / 2.0L;
  } else {
    out.message = 95;
    return out;
  }
  const Extended alpha = va * kCirclePartsRadian;
  // sin(α/2) from the half angle's distance to 180°: sin π is a rounding (-1E-19), the chord of the full
  // circle 0.
  const Extended half = va / 2.0L;
  const Extended chord = 2.0L * vr * std::sin((half > 90.0L ? 180.0L - half : half) * kCirclePartsRadian);
  if (!perimeterGiven) vu = 2.0L * kCirclePartsPi * vr;
  const Extended circle = kCirclePartsPi * vr * vr;
  const Extended segment = vr * vr / 2.0L * AngleLessSine(alpha);
  out.computedAngle = double(va);
  if (!Finite({vr, vA, vu, va, vb, chord, circle, segment}) || va > 360.0L) {
    out.message = 101;
    return out;
  }
  out.radius = double(vr);
  out.area = double(vA);
  out.perimeter = double(vu);
  out.angle = double(va);
  out.arc = double(vb);
  out.chord = double(chord);
  out.circleArea = double(circle);
  out.segmentArea = double(segment);
  return out;
}

SegmentResult SolveSegment(const SegmentValues& given) {
  SegmentResult out;
  const bool A = bool(given.area), r = bool(given.radius), h = bool(given.height), al = bool(given.angle);
  Extended vr = given.radius.value_or(0), vA = given.area.value_or(0), vh = given.height.value_or(0),
           va = given.angle.value_or(0);
  if (h && r && vh >= vr) {
    out.message = 108;
    return out;
  }
  if (al && va > 180.0L) {
    out.message = 173;
    return out;
  }
  Extended chord = 0;
  if (A && r) {
    // alpha - sin(alpha) = 2A/r² rises from 0 to π over the segment's angles 0 … 180°.
    const Extended ratio = 2.0L * vA / (vr * vr);
    if (!std::isfinite(ratio) || vr <= 0 || vA <= 0) {
      out.message = 101;
      return out;
    }
    if (ratio > kCirclePartsPi * (1.0L + 1e-12L)) {
      out.message = 173;
      return out;
    }
    Extended alpha = kCirclePartsPi;
    if (ratio < kCirclePartsPi) {
      Extended low = std::min(kCirclePartsPi, std::cbrt(6.0L * ratio));
      while (low > 0 && AngleLessSine(low) > ratio) low /= 2.0L;
      if (!(low > 0)) {
        out.message = 101;
        return out;
      }
      Extended high = std::min(kCirclePartsPi, 2.0L * low);
      while (high < kCirclePartsPi && AngleLessSine(high) < ratio) high = std::min(kCirclePartsPi, 2.0L * high);
      const RootSearchResult root = FindRootBrent(
          [ratio](Extended x) { return (AngleLessSine(x) - ratio) / ratio; }, low, high, low * 1e-18L, 200);
      if (root.status != kRootFound) {
        out.message = 101;
        return out;
      }
      alpha = root.root;
    }
    va = alpha / kCirclePartsRadian;
    chord = 2.0L * vr * std::sin(alpha / 2.0L);
    vh = vr * VersedHalfAngle(alpha);
  } else if (A && h) {
    const Extended ratio = vA / (vh * vh);
    // The half disc itself may come out a rounding below π/2.
    if (!std::isfinite(ratio) || ratio < kCirclePartsPi / 2.0L * (1.0L - 1e-12L)) {
      out.message = std::isfinite(ratio) ? 173 : 101;
      return out;
    }
    Extended alpha = kCirclePartsPi;
    if (ratio > kCirclePartsPi / 2.0L) {
      // The ratio falls strictly on (0, π]: bracket the root from the right end down.
      Extended low = kCirclePartsPi / 2.0L;
      while (low > 1e-6L && AreaOverHeightSquared(low) < ratio) low /= 2.0L;
      const RootSearchResult root = FindRootBrent(
          [ratio](Extended x) { return AreaOverHeightSquared(x) - ratio; }, low, kCirclePartsPi, 1e-15L, 200);
      if (root.status != kRootFound) {
        out.message = 101;
        return out;
      }
      alpha = root.root;
    }
    va = alpha / kCirclePartsRadian;
    vr = vh / VersedHalfAngle(alpha);
    chord = 2.0L * vr * std::sin(alpha / 2.0L);
  } else if (A && al) {
    const Extended alpha = va * kCirclePartsRadian;
    vr = std::sqrt(2.0L * vA / AngleLessSine(alpha));
    chord = 2.0L * vr * std::sin(alpha / 2.0L);
    vh = vr * VersedHalfAngle(alpha);
  } else if (r && h) {
    chord = 2.0L * std::sqrt(2.0L * vh * vr - vh * vh);
    va = 2.0L * std::atan2(chord / 2.0L, vr - vh) / kCirclePartsRadian;
    const Extended alpha = va * kCirclePartsRadian;
    vA = vr * vr / 2.0L * AngleLessSine(alpha);
  } else if (r && al) {
    const Extended alpha = va * kCirclePartsRadian;
    chord = 2.0L * vr * std::sin(alpha / 2.0L);
    vh = vr * VersedHalfAngle(alpha);
    vA = vr * vr / 2.0L * AngleLessSine(alpha);
  } else if (h && al) {
    const Extended alpha = va * kCirclePartsRadian;
    vr = vh / VersedHalfAngle(alpha);
    chord = 2.0L * vr * std::sin(alpha / 2.0L);
    vA = vr * vr / 2.0L * AngleLessSine(alpha);
  } else {
    out.message = 95;
    return out;
  }
  const Extended perimeter = 2.0L * kCirclePartsPi * vr;
  const Extended arc = (2.0L * vA + (vr - vh) * chord) / vr;
  const Extended circle = kCirclePartsPi * vr * vr;
  const Extended sector = circle * va / 360.0L;
  if (!Finite({vr, vA, vh, va, chord, perimeter, arc, circle, sector}) || va > 180.0L || vr <= 0) {
    out.message = 101;
    return out;
  }
  out.radius = double(vr);
  out.area = double(vA);
  out.height = double(vh);
  out.angle = double(va);
  out.chord = double(chord);
  out.arc = double(arc);
  out.circleArea = double(circle);
  out.perimeter = double(perimeter);
  out.sectorArea = double(sector);
  return out;
}

}  // namespace kv
