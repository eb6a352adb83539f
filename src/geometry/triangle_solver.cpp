#include "geometry/triangle_solver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/types.h"

namespace kv {

namespace {

constexpr double kNoTriangleValue = std::numeric_limits<double>::quiet_NaN();

// The typed decimal a double stands for (its shortest decimal that reads back the same), in extended
// precision: the sides of a thin triangle then differ by what was typed, not by the double's rounding.
Extended AsTyped(double value) {
  char text[64];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  Extended typed = value;
  if (error != std::errc() || std::from_chars(text, end, typed).ec != std::errc()) return value;
  return typed;
}

// The side opposite `angle` between the sides p and q (law of cosines, written as
// (p - q)² + 4·p·q·sin²(angle/2) so that a small angle between nearly equal sides keeps its digits).
double ThirdSide(double typedP, double typedQ, double typedAngle) {
  const Extended p = AsTyped(typedP), q = AsTyped(typedQ), angle = AsTyped(typedAngle);
  const Extended half = SinDegrees(angle / 2);
  return double(std::sqrt((p - q) * (p - q) + 4.0L * p * q * half * half));
}

// Four times the area of the triangle with the sides a, b, c, by Heron's formula in the order that
// keeps a thin triangle's area accurate (the sides sorted, each difference formed before it is
// multiplied); 0 when the sides close no triangle.
Extended FourTimesArea(Extended a, Extended b, Extended c) {
  if (a < b) std::swap(a, b);
  if (b < c) std::swap(b, c);
  if (a < b) std::swap(a, b);
  const Extended product = (a + (b + c)) * (c - (a - b)) * (c + (a - b)) * (a + (b - c));
  return product > 0 ? std::sqrt(product) : 0.0L;
}

}  // namespace

// The arc tangent of four times the area over p² + q² - opposite²: the arc cosine of the law of cosines
// loses the digits of an angle near 0° or 180°.
Extended TriangleAngleOpposite(Extended opposite, Extended p, Extended q) {
  const Extended along = p * p + q * q - opposite * opposite;
  const Extended across = FourTimesArea(opposite, p, q);
  if (!std::isfinite(along) || !std::isfinite(across) || !(p > 0) || !(q > 0)) return kNoTriangleValue;
  return std::atan2(across, along) / kTriangleRadiansPerDegree;
}

namespace {

double AngleOpposite(Extended opposite, Extended p, Extended q) { return double(TriangleAngleOpposite(opposite, p, q)); }

// Two sides and the angle between them: the angle opposite `opposite`, from tan = opposite·sin(included)
// / (other - opposite·cos(included)), which needs no third side and keeps the digits of a thin triangle.
double AngleBesideIncluded(Extended opposite, Extended other, Extended included) {
  const Extended angle =
      std::atan2(opposite * SinDegrees(included), other - opposite * CosDegrees(included)) / kTriangleRadiansPerDegree;
  return std::isfinite(angle) ? double(angle) : kNoTriangleValue;
}

// The angle at `at` between the rays to `p` and `q`, in degrees, from the cross and dot products.
Extended AngleAt(Extended atX, Extended atY, Extended pX, Extended pY, Extended qX, Extended qY) {
  const Extended ux = pX - atX, uy = pY - atY, vx = qX - atX, vy = qY - atY;
  return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) / kTriangleRadiansPerDegree;
}

// Two sides and an angle opposite one of them: `angle` lies opposite side p; the result is the angle
// opposite side q. One triangle exists when p is the longer side; when p is the shorter one and the
// sine ratio is below 1 there are two, and the acute angle is given. A right or obtuse angle opposite
// the shorter or equal side, or a ratio above 1, is no triangle. With `tolerant` a ratio just above 1
// gives 90°.
double AngleFromSideSideAngle(Extended p, Extended q, Extended angle, bool tolerant) {
  const Extended ratio = SinDegrees(angle) * q / p;
  if (!std::isfinite(ratio)) return kNoTriangleValue;
  if (p <= q && angle >= 90) return kNoTriangleValue;
  // A ratio of exactly 1 (a right angle) may come out a few units of the last place above it.
  if (ratio > 1) return ratio <= 1 + 1e-12L || (tolerant && ratio < 1.000001L) ? 90.0 : kNoTriangleValue;
  return double(std::asin(ratio) / kTriangleRadiansPerDegree);
}

void SidesOnly(TriangleElements& e) {
  const Extended a = AsTyped(e.a), b = AsTyped(e.b), c = AsTyped(e.c);
  e.alpha = AngleOpposite(a, b, c);
  e.beta = AngleOpposite(b, a, c);
  e.gamma = AngleOpposite(c, a, b);
}

void SidesABAlpha(TriangleElements& e) {
  e.beta = AngleFromSideSideAngle(e.a, e.b, e.alpha, false);
  e.gamma = 180.0 - e.alpha - e.beta;
  e.c = double(SinDegrees(e.gamma) * e.a / SinDegrees(e.alpha));
}

void SidesABBeta(TriangleElements& e) {
  e.alpha = AngleFromSideSideAngle(e.b, e.a, e.beta, true);
  e.gamma = 180.0 - e.alpha - e.beta;
  e.c = double(SinDegrees(e.gamma) * e.a / SinDegrees(e.alpha));
}

void SidesABGamma(TriangleElements& e) {
  e.c = ThirdSide(e.a, e.b, e.gamma);
  e.alpha = AngleBesideIncluded(AsTyped(e.a), AsTyped(e.b), AsTyped(e.gamma));
  e.beta = 180.0 - e.alpha - e.gamma;
}

void SidesBCAlpha(TriangleElements& e) {
  e.a = ThirdSide(e.b, e.c, e.alpha);
  e.beta = AngleBesideIncluded(AsTyped(e.b), AsTyped(e.c), AsTyped(e.alpha));
  e.gamma = 180.0 - e.beta - e.alpha;
}

void SidesBCBeta(TriangleElements& e) {
  e.gamma = AngleFromSideSideAngle(e.b, e.c, e.beta, false);
  e.alpha = 180.0 - e.beta - e.gamma;
  e.a = ThirdSide(e.b, e.c, e.alpha);
}

void SidesBCGamma(TriangleElements& e) {
  e.beta = AngleFromSideSideAngle(e.c, e.b, e.gamma, false);
  e.alpha = 180.0 - e.beta - e.gamma;
  e.a = ThirdSide(e.b, e.c, e.alpha);
}

void SidesACAlpha(TriangleElements& e) {
  e.gamma = AngleFromSideSideAngle(e.a, e.c, e.alpha, false);
  e.beta = 180.0 - e.alpha - e.gamma;
  e.b = ThirdSide(e.a, e.c, e.beta);
}

void SidesACBeta(TriangleElements& e) {
  e.b = ThirdSide(e.a, e.c, e.beta);
  e.alpha = AngleBesideIncluded(AsTyped(e.a), AsTyped(e.c), AsTyped(e.beta));
  e.gamma = 180.0 - e.alpha - e.beta;
}

void SidesACGamma(TriangleElements& e) {
  e.alpha = AngleFromSideSideAngle(e.c, e.a, e.gamma, false);
  e.beta = 180.0 - e.alpha - e.gamma;
  e.b = ThirdSide(e.a, e.c, e.beta);
}

// The side `target` from the side `known` by the law of sines.
void SineRule(TriangleElements& e, int target, int known) {
  ElementAt(e, target) =
      double(SinDegrees(ElementAt(e, target + 3)) * ElementAt(e, known) / SinDegrees(ElementAt(e, known + 3)));
}

// The two sides found from each given side, in their order.
constexpr int kSineSteps[3][2][2] = {{{1, 0}, {2, 1}}, {{2, 1}, {0, 1}}, {{1, 2}, {0, 1}}};

// One side and two angles: the angle `missing` is 180° less `first` and `second`, then the law of sines.
template <int side, int missing, int first, int second>
void SideAndTwoAngles(TriangleElements& e) {
  ElementAt(e, missing) = 180.0 - ElementAt(e, first) - ElementAt(e, second);
  for (const auto& step : kSineSteps[side]) SineRule(e, step[0], step[1]);
}

// Every side and angle a positive finite number, and the sides a triangle.
bool IsTriangle(const TriangleElements& e) {
  for (int i = 0; i < 6; ++i) {
    const double v = ElementAt(e, i);
    if (!std::isfinite(v) || v <= 0) return false;
  }
  return e.a < e.b + e.c && e.b < e.a + e.c && e.c < e.a + e.b;
}

}  // namespace

double& ElementAt(TriangleElements& e, int index) {
  switch (index) {
    case 0: return e.a;
    case 1: return e.b;
    case 2: return e.c;
    case 3: return e.alpha;
    case 4: return e.beta;
    default: return e.gamma;
  }
}

double ElementAt(const TriangleElements& e, int index) { return ElementAt(const_cast<TriangleElements&>(e), index); }

const QList<TriangleCase>& TriangleCaseTable() {
  static const QList<TriangleCase> table = {
      {1, {0, 1, 2}, false, SidesOnly},        {2, {0, 1, 3}, false, SidesABAlpha},
      {3, {0, 1, 4}, false, SidesABBeta},      {4, {0, 1, 5}, false, SidesABGamma},
      {5, {1, 2, 3}, false, SidesBCAlpha},     {6, {1, 2, 4}, false, SidesBCBeta},
      {7, {1, 2, 5}, false, SidesBCGamma},     {8, {0, 2, 3}, false, SidesACAlpha},
      {9, {0, 2, 4}, false, SidesACBeta},      {10, {0, 2, 5}, false, SidesACGamma},
      {11, {3, 4, 5}, true, nullptr},          {12, {0, 3, 4}, false, SideAndTwoAngles<0, 5, 3, 4>},
      {13, {0, 3, 5}, false, SideAndTwoAngles<0, 4, 3, 5>}, {14, {0, 4, 5}, false, SideAndTwoAngles<0, 3, 4, 5>},
      {15, {1, 3, 4}, false, SideAndTwoAngles<1, 5, 4, 3>},  {16, {1, 3, 5}, false, SideAndTwoAngles<1, 4, 5, 3>},
      {17, {1, 4, 5}, false, SideAndTwoAngles<1, 3, 4, 5>},  {18, {2, 3, 4}, false, SideAndTwoAngles<2, 5, 4, 3>},
      {19, {2, 3, 5}, false, SideAndTwoAngles<2, 4, 3, 5>}, {20, {2, 4, 5}, false, SideAndTwoAngles<2, 3, 4, 5>},
  };
  return table;
}

TriangleSolution SolveFromElements(const std::array<std::optional<double>, 6>& given) {
  TriangleSolution solution;
  TriangleElements& e = solution.elements;
  for (int i = 0; i < 6; ++i) ElementAt(e, i) = given[std::size_t(i)].value_or(0.0);
  if (e.alpha + e.beta + e.gamma > 180.001) {
    solution.outcome = TriangleOutcome::AngleSumTooLarge;
    return solution;
  }
  for (const TriangleCase& row : TriangleCaseTable()) {
    if (!std::all_of(row.given.begin(), row.given.end(), [&](int i) { return given[std::size_t(i)].has_value(); }))
      continue;
    solution.order = row.order;
    if (row.threeAngles) {
      solution.outcome = TriangleOutcome::ThreeAngles;
      return solution;
    }
    row.solve(e);
    solution.outcome = IsTriangle(e) ? TriangleOutcome::Solved : TriangleOutcome::NoTriangle;
    return solution;
  }
  solution.outcome = TriangleOutcome::NoTriangle;
  return solution;
}

TriangleSolution SolveFromPoints(const std::array<TriangleVertex, 3>& v) {
  TriangleSolution solution;
  TriangleElements& e = solution.elements;
  const Extended ax = v[0].x, ay = v[0].y, bx = v[1].x, by = v[1].y, cx = v[2].x, cy = v[2].y;
  const Extended a = std::hypot(cx - bx, cy - by), b = std::hypot(cx - ax, cy - ay), c = std::hypot(bx - ax, by - ay);
  const Extended cross = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
  const Extended longest = std::max({a, b, c});
  // Collinear or coinciding points span no area; the limit allows for the rounding of the inputs.
  if (!(std::fabs(cross) > 1e-12L * longest * longest)) return solution;
  e.a = double(a);
  e.b = double(b);
  e.c = double(c);
  e.alpha = double(AngleAt(ax, ay, bx, by, cx, cy));
  e.beta = double(AngleAt(bx, by, ax, ay, cx, cy));
  e.gamma = double(AngleAt(cx, cy, ax, ay, bx, by));
  solution.outcome = IsTriangle(e) ? TriangleOutcome::Solved : TriangleOutcome::NoTriangle;
  return solution;
}

}  // namespace kv
