#include "geometry/euler_triangle.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "core/types.h"

namespace kv {

namespace {

constexpr Extended kEulerRad = std::numbers::pi_v<Extended> / 180;

Extended SinDeg(Extended degrees) { return std::sin(degrees * kEulerRad); }
Extended CosDeg(Extended degrees) { return std::cos(degrees * kEulerRad); }

// Side x from the sides y, z and the angle X between them: the angle between the two far corners seen
// from the sphere's centre, atan2(|B × C|, B · C), with the components written so that a short or
// nearly straight side keeps its digits (the arc cosine of the cosine rule loses them).
Extended SideFromSides(Extended y, Extended z, Extended X) {
  const Extended halfX = SinDeg(X / 2), bend = 2 * halfX * halfX;
  const Extended sy = SinDeg(y), sz = SinDeg(z), cz = CosDeg(z);
  const Extended crossX = cz * sy * SinDeg(X), crossY = SinDeg(y - z) - cz * sy * bend, crossZ = sz * sy * SinDeg(X);
  const Extended dot = CosDeg(y - z) - sy * sz * bend;
  return std::atan2(std::sqrt(crossX * crossX + crossY * crossY + crossZ * crossZ), dot) / kEulerRad;
}
// Angle X opposite x from the three sides, by the half-angle formula
// tan²(X/2) = sin(s - y)·sin(s - z) / (sin s · sin(s - x)); sides that close no triangle give 0° or 180°.
Extended AngleFromSides(Extended x, Extended y, Extended z) {
  const Extended s = (x + y + z) / 2;
  const Extended across = std::max(SinDeg((x - y + z) / 2) * SinDeg((x + y - z) / 2), Extended(0));
  const Extended along = std::max(SinDeg(s) * SinDeg((y + z - x) / 2), Extended(0));
  return 2 * std::atan2(std::sqrt(across), std::sqrt(along)) / kEulerRad;
}
// Angle X from the side x between the angles Y and Z: the side rule on the polar triangle.
Extended AngleFromAngles(Extended x, Extended Y, Extended Z) { return 180 - SideFromSides(180 - Y, 180 - Z, 180 - x); }
// Side x opposite X from the three angles: the half-angle formula on the polar triangle.
Extended SideFromAngles(Extended X, Extended Y, Extended Z) {
  return 180 - AngleFromSides(180 - X, 180 - Y, 180 - Z);
}
// The third angle R from two sides p, q and the angles P, Q opposite them, by the one of Napier's
// analogies that is not 0/0 here: tan(R/2) = cos((p - q)/2)·cos((P + Q)/2) / (cos((p + q)/2)·sin((P + Q)/2))
// or = sin((p - q)/2)·cos((P - Q)/2) / (sin((p + q)/2)·sin((P - Q)/2)). Parts that do not fit one
// triangle give an angle outside 0° … 180° or one the cosine rules then refuse.
Extended ThirdAngle(Extended p, Extended P, Extended q, Extended Q) {
  Extended across = CosDeg((p - q) / 2) * CosDeg((P + Q) / 2), along = CosDeg((p + q) / 2) * SinDeg((P + Q) / 2);
  const Extended across2 = SinDeg((p - q) / 2) * CosDeg((P - Q) / 2), along2 = SinDeg((p + q) / 2) * SinDeg((P - Q) / 2);
  if (std::hypot(across2, along2) > std::hypot(across, along)) {
    across = across2;
    along = along2;
  }
  if (across == 0 && along == 0) return std::numeric_limits<Extended>::quiet_NaN();
  if (along < 0) {
    across = -across;
    along = -along;
  }
  return 2 * std::atan2(across, along) / kEulerRad;
}

struct Fault {};

// The principal arc sine in degrees; an argument beyond ±1 is a fault. The sine of a right angle from
// three sines of parts read as 64-bit floats comes out within their rounding of 1, and is 1.
Extended ArcSin(Extended x) {
  constexpr Extended kRounding = 8 * Extended(DBL_EPSILON);
  if (!std::isfinite(x) || std::fabs(x) > 1 + kRounding) throw Fault{};
  return std::asin(std::clamp(x, Extended(-1), Extended(1))) / kEulerRad;
}

// Sides at 0..2 and each side's opposite angle at index + 3.
using Parts = std::array<Extended, 6>;

// Fills the one missing part of five known ones: a side by R1 from the other two, an angle by R2.
void CompleteLast(Parts& p, int missing) {
  if (missing < 3) {
    const int y = (missing + 1) % 3, z = (missing + 2) % 3;
    p[std::size_t(missing)] = SideFromSides(p[std::size_t(y)], p[std::size_t(z)], p[std::size_t(missing + 3)]);
  } else {
    const int x = missing - 3, y = (x + 1) % 3, z = (x + 2) % 3;
    p[std::size_t(missing)] = AngleFromSides(p[std::size_t(x)], p[std::size_t(y)], p[std::size_t(z)]);
  }
}

// A row whose first part comes from the sine rule, sin(found) = sin(from) · sin(known) / sin(partner),
// where from and partner are a side and its opposite angle; then the part `third` by R5 and the part
// `last` by a cosine rule.
struct SineRow {
  int row;
  int given[3];
  int found;
  int from;
  int known;
  int partner;
  int third;
  int last;
};

constexpr SineRow kSineRows[] = {
    {1, {0, 2, 3}, 5, 2, 3, 0, 4, 1},    // a, c, alpha: gamma
    {3, {0, 2, 5}, 3, 0, 5, 2, 4, 1},    // a, c, gamma: alpha
    {4, {0, 3, 4}, 1, 0, 4, 3, 5, 2},    // a, alpha, beta: b
    {5, {0, 3, 5}, 2, 0, 5, 3, 4, 1},    // a, alpha, gamma: c
    {6, {1, 3, 4}, 0, 1, 3, 4, 5, 2},    // b, alpha, beta: a
    {7, {1, 4, 5}, 2, 1, 5, 4, 3, 0},    // b, beta, gamma: c
    {10, {0, 1, 3}, 4, 1, 3, 0, 5, 2},   // a, b, alpha: beta
    {11, {0, 1, 4}, 3, 0, 4, 1, 5, 2},   // a, b, beta: alpha
    {14, {1, 2, 4}, 5, 2, 4, 1, 3, 0},   // b, c, beta: gamma
    {15, {1, 2, 5}, 4, 1, 5, 2, 3, 0},   // b, c, gamma: beta
    {17, {2, 3, 5}, 0, 2, 3, 5, 4, 1},   // c, alpha, gamma: a
    {19, {2, 4, 5}, 1, 2, 4, 5, 3, 0},   // c, beta, gamma: b
};

// The angle at `third` by R5 from the two known side-angle pairs.
Extended ThirdByR5(const Parts& p, int third) {
  const int x = third - 3, s1 = (x + 1) % 3, s2 = (x + 2) % 3;
  return ThirdAngle(p[std::size_t(s1)], p[std::size_t(s1 + 3)], p[std::size_t(s2)], p[std::size_t(s2 + 3)]);
}

bool AllGiven(const std::array<bool, 6>& given, std::initializer_list<int> which) {
  for (int i : which)
    if (!given[std::size_t(i)]) return false;
  return true;
}

std::array<double, 6> ToDouble(const Parts& p) {
  std::array<double, 6> d{};
  for (std::size_t i = 0; i < 6; ++i) d[i] = double(p[i]);
  return d;
}

bool Finite(const Parts& p) {
  for (Extended v : p)
    if (!std::isfinite(v)) return false;
  return true;
}

// The sine rule rows: the principal value first, then its supplement.
EulerResult SolveSineRow(const SineRow& row, Parts p) {
  const Extended s = SinDeg(p[std::size_t(row.from)]) * SinDeg(p[std::size_t(row.known)]) / SinDeg(p[std::size_t(row.partner)]);
  const Extended principal = ArcSin(s);
  EulerResult result;
  result.row = row.row;
  bool faulted = false;
  for (Extended candidate : {principal, 180 - principal}) {
    Parts q = p;
    q[std::size_t(row.found)] = candidate;
    q[std::size_t(row.third)] = ThirdByR5(q, row.third);
    CompleteLast(q, row.last);
    if (!Finite(q)) {
      faulted = true;
      continue;
    }
    const auto parts = ToDouble(q);
    if (IsEulerTriangle(parts)) {
      result.outcome = EulerOutcome::Solved;
      result.parts = parts;
      return result;
    }
  }
  result.outcome = faulted ? EulerOutcome::Failure : EulerOutcome::NoResult;
  return result;
}

// A step of a uniquely fixed row: the part `target` from three others by one of the four rules.
struct UniqueStep {
  Extended (*rule)(Extended, Extended, Extended);
  int target;
  int args[3];
};

struct UniqueRow {
  int row;
  int given[3];
  UniqueStep steps[3];
};

const UniqueRow kUniqueRows[] = {
    // a, c, beta
    {2, {0, 2, 4}, {{SideFromSides, 1, {0, 2, 4}}, {AngleFromSides, 3, {0, 1, 2}}, {AngleFromSides, 5, {2, 0, 1}}}},
    // b, alpha, gamma
    {8, {1, 3, 5}, {{AngleFromAngles, 4, {1, 3, 5}}, {SideFromAngles, 0, {3, 4, 5}}, {SideFromAngles, 2, {5, 3, 4}}}},
    // a, b, c
    {9, {0, 1, 2}, {{AngleFromSides, 3, {0, 1, 2}}, {AngleFromSides, 4, {1, 0, 2}}, {AngleFromSides, 5, {2, 0, 1}}}},
    // a, b, gamma
    {12, {0, 1, 5}, {{SideFromSides, 2, {0, 1, 5}}, {AngleFromSides, 3, {0, 1, 2}}, {AngleFromSides, 4, {1, 0, 2}}}},
    // b, c, alpha
    {13, {1, 2, 3}, {{SideFromSides, 0, {1, 2, 3}}, {AngleFromSides, 4, {1, 0, 2}}, {AngleFromSides, 5, {2, 0, 1}}}},
    // c, alpha, beta
    {16, {2, 3, 4}, {{AngleFromAngles, 5, {2, 3, 4}}, {SideFromAngles, 0, {3, 4, 5}}, {SideFromAngles, 1, {4, 3, 5}}}},
    // alpha, beta, gamma
    {18, {3, 4, 5}, {{SideFromAngles, 0, {3, 4, 5}}, {SideFromAngles, 1, {4, 3, 5}}, {SideFromAngles, 2, {5, 3, 4}}}},
    // a, beta, gamma
    {20, {0, 4, 5}, {{AngleFromAngles, 3, {0, 4, 5}}, {SideFromAngles, 1, {4, 3, 5}}, {SideFromAngles, 2, {5, 3, 4}}}},
};

// The rows the given parts fix uniquely. Returns the row number, 0 when the given parts are not one.
int SolveUniqueRow(const std::array<bool, 6>& g, Parts& p) {
  for (const UniqueRow& row : kUniqueRows) {
    if (!AllGiven(g, {row.given[0], row.given[1], row.given[2]})) continue;
    for (const UniqueStep& s : row.steps) {
      const auto at = [&](int i) { return p[std::size_t(s.args[i])]; };
      p[std::size_t(s.target)] = s.rule(at(0), at(1), at(2));
    }
    return row.row;
  }
  return 0;
}

}  // namespace

bool IsEulerTriangle(const std::array<double, 6>& parts) {
  for (double v : parts)
    if (!std::isfinite(v) || v <= 0) return false;
  const double a = parts[0], b = parts[1], c = parts[2], alpha = parts[3], beta = parts[4], gamma = parts[5];
  if (alpha >= 180 || beta >= 180 || gamma >= 180) return false;
  if (a + b + c >= 360) return false;
  const double angles = alpha + beta + gamma;
  if (angles <= 180 || angles >= 540) return false;
  auto rule = [](Extended x, Extended y, Extended z, Extended X) {
    return std::fabs(CosDeg(x) - (CosDeg(y) * CosDeg(z) + SinDeg(y) * SinDeg(z) * CosDeg(X))) <= 1e-9L;
  };
  return rule(a, b, c, alpha) && rule(b, c, a, beta) && rule(c, a, b, gamma);
}

EulerResult SolveEulerTriangle(const std::array<double, 6>& parts, const std::array<bool, 6>& given) {
  Parts p{};
  for (std::size_t i = 0; i < 6; ++i) p[i] = given[i] ? Extended(parts[i]) : 0;
  EulerResult result;
  try {
    for (const SineRow& row : kSineRows) {
      if (AllGiven(given, {row.given[0], row.given[1], row.given[2]})) {
        result = SolveSineRow(row, p);
        break;
      }
    }
    if (result.row == 0) {
      result.row = SolveUniqueRow(given, p);
      if (result.row == 0) return result;
      if (!Finite(p)) throw Fault{};
      result.parts = ToDouble(p);
      result.outcome = IsEulerTriangle(result.parts) ? EulerOutcome::Solved : EulerOutcome::NoResult;
    }
  } catch (const Fault&) {
    result.outcome = EulerOutcome::Failure;
  }
  if (result.outcome == EulerOutcome::Solved)
    result.excess = result.parts[3] + result.parts[4] + result.parts[5] - 180;
  else
    result.parts = {};
  return result;
}

}  // namespace kv
