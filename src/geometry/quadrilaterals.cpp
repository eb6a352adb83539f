#include "geometry/quadrilaterals.h"

#include <bit>
#include <cmath>
#include <initializer_list>

namespace kv {

namespace {

constexpr Extended kQuadPi = 3.1415926535897932385L;
constexpr Extended kQuadRad = kQuadPi / 180.0L;

Extended QuadArcSinDegrees(Extended x) { return std::atan2(x, std::sqrt(1.0L - x * x)) / kQuadRad; }

// The acute angle between the diagonals from their cross product (twice the area) and their dot product,
// by atan2: the arc sine of 2A / (e·f) loses the digits of an angle near 90° (a thin rhombus read 89.99839°).
Extended QuadDiagonalAngle(Extended area, Extended dot) {
  return std::atan2(2.0L * std::fabs(area), std::fabs(dot)) / kQuadRad;
}

QuadOutcome QuadRefused(int message, QStringList args = {}) {
  QuadOutcome outcome;
  outcome.message = message;
  outcome.args = std::move(args);
  return outcome;
}

// A solved figure's values in extended precision, stored as the record's doubles.
struct QuadExact {
  Extended a = 0, b = 0, c = 0, d = 0;
  Extended heightA = 0, heightB = 0;
  Extended alpha = 0;
  Extended e = 0, f = 0;
  Extended diagAngle = 0;
  Extended perimeter = 0, area = 0;
  Extended coefP = 0, coefQ = 0;
};

QuadOutcome QuadSolved(const QuadExact& x) {
  const QuadValues v{.a = double(x.a),
                     .b = double(x.b),
                     .c = double(x.c),
                     .d = double(x.d),
                     .heightA = double(x.heightA),
                     .heightB = double(x.heightB),
                     .alpha = double(x.alpha),
                     .e = double(x.e),
                     .f = double(x.f),
                     .diagAngle = double(x.diagAngle),
                     .perimeter = double(x.perimeter),
                     .area = double(x.area),
                     .coefP = double(x.coefP),
                     .coefQ = double(x.coefQ)};
  return {v, 0, {}};
}

bool QuadAllFinite(std::initializer_list<Extended> values) {
  for (Extended v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

constexpr quint8 QuadFieldBits(std::initializer_list<ParallelogramField> fields) {
  quint8 bits = 0;
  for (ParallelogramField f : fields) bits |= quint8(f);
  return bits;
}

using QuadField = ParallelogramField;

}  // namespace

const std::array<quint8, kParallelogramCases>& ParallelogramCases() {
  static const std::array<quint8, kParallelogramCases> cases = {
      QuadFieldBits({QuadField::A, QuadField::B, QuadField::Alpha}),
      QuadFieldBits({QuadField::A, QuadField::B, QuadField::H}),
      QuadFieldBits({QuadField::A, QuadField::B, QuadField::E}),
      QuadFieldBits({QuadField::A, QuadField::B, QuadField::F}),
      QuadFieldBits({QuadField::A, QuadField::H, QuadField::Alpha}),
      QuadFieldBits({QuadField::A, QuadField::Alpha, QuadField::E}),
      QuadFieldBits({QuadField::A, QuadField::Alpha, QuadField::F}),
      QuadFieldBits({QuadField::A, QuadField::H, QuadField::E}),
      QuadFieldBits({QuadField::A, QuadField::H, QuadField::F}),
      QuadFieldBits({QuadField::B, QuadField::Alpha, QuadField::E}),
      QuadFieldBits({QuadField::B, QuadField::Alpha, QuadField::F}),
      QuadFieldBits({QuadField::H, QuadField::Alpha, QuadField::E}),
      QuadFieldBits({QuadField::H, QuadField::Alpha, QuadField::F}),
      QuadFieldBits({QuadField::B, QuadField::H, QuadField::E}),
      QuadFieldBits({QuadField::B, QuadField::H, QuadField::F}),
  };
  return cases;
}

const std::array<quint8, 5>& ParallelogramRefusedCombinations() {
  static const std::array<quint8, 5> refused = {QuadFieldBits({QuadField::A, QuadField::E, QuadField::F}),
                                                QuadFieldBits({QuadField::Alpha, QuadField::E, QuadField::F}),
                                                QuadFieldBits({QuadField::B, QuadField::H, QuadField::Alpha}),
                                                QuadFieldBits({QuadField::H, QuadField::E, QuadField::F}),
                                                QuadFieldBits({QuadField::B, QuadField::E, QuadField::F})};
  return refused;
}

quint8 ParallelogramGiven(const ParallelogramInput& input) {
  quint8 given = 0;
  if (input.a) given |= quint8(QuadField::A);
  if (input.b) given |= quint8(QuadField::B);
  if (input.h) given |= quint8(QuadField::H);
  if (input.alpha) given |= quint8(QuadField::Alpha);
  if (input.e) given |= quint8(QuadField::E);
  if (input.f) given |= quint8(QuadField::F);
  return given;
}

int ParallelogramCase(quint8 given) {
  const auto& cases = ParallelogramCases();
  for (int i = 0; i < kParallelogramCases; ++i)
    if ((cases[std::size_t(i)] & given) == cases[std::size_t(i)]) return i + 1;
  return 0;
}

QuadOutcome SolveRectangle(Extended a, Extended b) {
  const Extended e = std::sqrt(a * a + b * b);
  const Extended area = a * b, p = 2 * a + 2 * b;
  if (!QuadAllFinite({a, b, e, area, p})) return QuadRefused(105);
  return QuadSolved({.a = a, .b = b, .e = e, .f = e, .perimeter = p, .area = area});
}

QuadOutcome SolveParallelogram(const ParallelogramInput& input) {
  const quint8 given = ParallelogramGiven(input);
  const int count = std::popcount(unsigned(given));
  if (count < 3) return QuadRefused(95, {QStringLiteral("3")});
  if (count > 3) return QuadRefused(96, {QStringLiteral("3")});
  if (input.alpha && *input.alpha >= 90) return QuadRefused(106);
  for (quint8 refused : ParallelogramRefusedCombinations())
    if (given == refused) return QuadRefused(98);

  Extended a = input.a.value_or(0), b = input.b.value_or(0), h = input.h.value_or(0);
  Extended alpha = input.alpha.value_or(0), e = input.e.value_or(0), f = input.f.value_or(0);
  Extended P = 0, Q = 0;
  const auto sinA = [&] { return std::sin(alpha * kQuadRad); };
  const auto cotA = [&] { return 1.0L / std::tan(alpha * kQuadRad); };
  // Cases 12 and 13 (and 14, 15 after them): a from h, alpha and a diagonal.
  const auto fromHeightAngle = [&](Extended sign, Extended diagonal) {
    const Extended k = cotA();
    P = sign * 2 * h * k;
    Q = h * h + h * h * k * k - diagonal * diagonal;
    a = std::sqrt(P * P / 4 - Q) - P / 2;
    b = h / sinA();
  };
  switch (ParallelogramCase(given)) {
    case 1:
      h = b * sinA();
      break;
    case 2:
      alpha = QuadArcSinDegrees(h / b);
      break;
    case 3:
    case 4: {
      const bool byE = input.e.has_value();
      const Extended x = byE ? (e * e - a * a - b * b) / (2 * a) : (a * a + b * b - f * f) / (2 * a);
      P = x;
      // The foot of D beyond A: only an obtuse angle at A fits.
      if (x < 0) return QuadRefused(106);
      h = byE ? std::sqrt(e * e - (a + x) * (a + x)) : std::sqrt(b * b - x * x);
      alpha = QuadArcSinDegrees(h / b);
      break;
    }
    case 5:
      b = h / sinA();
      break;
    case 6:
    case 7: {
      const Extended k = cotA();
      const Extended diagonal = input.e ? e : f;
      P = 2 * a * k / (1 + k * k);
      Q = (a * a - diagonal * diagonal) / (1 + k * k);
      h = input.e ? std::sqrt(P * P / 4 - Q) - P / 2 : std::sqrt(P * P / 4 - Q) + P / 2;
      b = h / sinA();
      break;
    }
    case 8:
    case 9: {
      const Extended diagonal = input.e ? e : f;
      P = 2 * a / h;
      Q = (a * a + h * h - diagonal * diagonal) / (h * h);
      const Extended k = input.e ? std::sqrt(P * P / 4 - Q) - P / 2 : std::sqrt(P * P / 4 - Q) + P / 2;
      if (k <= 0) return QuadRefused(106);
      alpha = std::atan(1.0L / k) / kQuadRad;
      b = h / sinA();
      break;
    }
    case 10:
    case 11: {
      const Extended k = cotA(), s = sinA();
      const Extended diagonal = input.e ? e : f;
      P = (input.e ? 2 : -2) * b * s * k;
      Q = b * b * (s * s + s * s * k * k) - diagonal * diagonal;
      a = std::sqrt(P * P / 4 - Q) - P / 2;
      h = b * s;
      break;
    }
    case 12:
      fromHeightAngle(1, e);
      break;
    case 13:
      fromHeightAngle(-1, f);
      break;
    case 14:
      alpha = QuadArcSinDegrees(h / b);
      fromHeightAngle(1, e);
      break;
    case 15:
      alpha = QuadArcSinDegrees(h / b);
      fromHeightAngle(-1, f);
      break;
    default:
      return QuadRefused(98);
  }

  const Extended k = cotA();
  const Extended hb = a * h / b;
  if (!input.e) e = std::sqrt(h * h + (a + h * k) * (a + h * k));
  if (!input.f) f = std::sqrt(h * h + (a - h * k) * (a - h * k));
  const Extended area = h * a;
  // The diagonals (a + h·cot α; h) and (h·cot α - a; h) have the dot product b² - a².
  const Extended phi = QuadDiagonalAngle(area, (b - a) * (b + a));
  const Extended p = 2 * a + 2 * b;
  if (!QuadAllFinite({a, b, h, alpha, e, f, hb, area, phi, p, P, Q})) return QuadRefused(105);
  if (a <= 0 || b <= 0 || h <= 0 || e <= 0 || f <= 0) return QuadRefused(105);

  return QuadSolved({.a = a, .b = b, .heightA = h, .heightB = hb, .alpha = alpha, .e = e, .f = f, .diagAngle = phi,
                     .perimeter = p, .area = area, .coefP = P, .coefQ = Q});
}

QuadOutcome SolveTrapezoid(Extended a, Extended c, Extended h, Extended alpha) {
  if (alpha >= 90) return QuadRefused(106);
  const Extended b = h / std::sin(alpha * kQuadRad);
  const Extended x = std::sqrt(b * b - h * h);
  const Extended e = std::sqrt(h * h + (x + c) * (x + c));
  const Extended f = std::sqrt(h * h + (a - x) * (a - x));
  const Extended area = (a + c) * h / 2;
  const Extended y = a - x - c;
  const Extended d = std::sqrt(h * h + y * y);
  const Extended p = a + b + c + d;
  // The diagonals (x + c; h) and (x - a; h).
  const Extended phi = QuadDiagonalAngle(area, (x + c) * (x - a) + h * h);
  if (!QuadAllFinite({a, b, c, d, h, x, y, e, f, area, p, phi})) return QuadRefused(105);
  return QuadSolved({.a = a, .b = b, .c = c, .d = d, .heightA = h, .alpha = alpha, .e = e, .f = f, .diagAngle = phi,
                     .perimeter = p, .area = area, .coefP = x, .coefQ = y});
}

QuadOutcome SolveDeltoid(Extended a, Extended b, Extended alpha) {
  if (alpha >= 90) return QuadRefused(107);
  const Extended half = alpha / 2 * kQuadRad;
  const Extended f = 2 * a * std::sin(half);
  const Extended e = std::sqrt(b * b - (f / 2) * (f / 2)) + a * std::cos(half);
  const Extended p = 2 * a + 2 * b;
  const Extended area = e * f / 2;
  if (!QuadAllFinite({a, b, alpha, e, f, p, area})) return QuadRefused(105);
  return QuadSolved({.a = a, .b = b, .alpha = alpha, .e = e, .f = f, .diagAngle = 90, .perimeter = p, .area = area});
}

std::array<QPointF, 4> QuadCorners(QuadKind kind, const QuadValues& v) {
  const Extended alpha = Extended(v.alpha) * kQuadRad;
  switch (kind) {
    case QuadKind::Rectangle:
      return {QPointF(0, 0), QPointF(0, v.b), QPointF(v.a, v.b), QPointF(v.a, 0)};
    case QuadKind::Parallelogram: {
      const double x = double(Extended(v.heightA) / std::tan(alpha));
      return {QPointF(0, 0), QPointF(x, v.heightA), QPointF(x + v.a, v.heightA), QPointF(v.a, 0)};
    }
    case QuadKind::Trapezoid: {
      const double x = double(Extended(v.heightA) / std::tan(alpha));
      return {QPointF(0, 0), QPointF(x, v.heightA), QPointF(x + v.c, v.heightA), QPointF(v.a, 0)};
    }
    case QuadKind::Deltoid: {
      const double x = double(Extended(v.a) * std::cos(alpha / 2));
      return {QPointF(0, 0), QPointF(x, -v.f / 2), QPointF(v.e, 0), QPointF(x, v.f / 2)};
    }
  }
  return {};
}

}  // namespace kv
