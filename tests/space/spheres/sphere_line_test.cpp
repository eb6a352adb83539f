#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/number_text.h"
#include "space/spheres/sphere_line.h"

namespace kv {
namespace {

using Kind = SphereLineMeeting::Kind;

Extended Dist(const SpherePoint& a, const SpherePoint& b) {
  const Extended x = a[0] - b[0], y = a[1] - b[1], z = a[2] - b[2];
  return std::sqrt(x * x + y * y + z * z);
}

TEST(SphereLineTest, MeetingsOfTypedSpheresAndLines) {
  struct Case {
    SpherePoint m;
    Extended q;
    SpherePoint p, d;
    Kind kind;
    SpherePoint ip1, ip2;
    Extended chord;
  };
  const Extended r1 = 5.900255087, r2 = 1.544189357;  // Example 1, to 9 decimals
  const Case cases[] = {
      {{5.5, 25.0L / 6, 1.5}, 811.0L / 36, {1, 1, 1}, {1, 1, 1}, Kind::TwoPoints, {r1, r1, r1}, {r2, r2, r2}, 7.544927165},
      {{1, -3, -1}, 5, {1, 1, 1}, {0, 1, 1}, Kind::TwoPoints, {1, -0.7752551, -0.7752551}, {1, -3.2247449, -3.2247449},
       3.4641016},
      // Through the centre: the chord is the diameter; the "+" root comes first also for p = 0.
      {{0, 0, 0}, 9, {0, 0, 0}, {0, 0, 2}, Kind::TwoPoints, {0, 0, 3}, {0, 0, -3}, 6},
      {{0, 0, 0}, 9, {0, 0, 10}, {0, 0, 1}, Kind::TwoPoints, {0, 0, 3}, {0, 0, -3}, 6},
      // A tangent in decimals (the radicand is −2e-16 in binary arithmetic) and an exact one.
      {{0, 0, 0}, 1.21, {1.1, 0, 0}, {0, 1, 0}, Kind::Touching, {1.1, 0, 0}, {1.1, 0, 0}, 0},
      {{0, 0, 0}, 1, {1, 5, 0}, {0, -2, 0}, Kind::Touching, {1, 0, 0}, {1, 0, 0}, 0},
      {{0, 0, 0}, 1, {2, 0, 0}, {0, 1, 0}, Kind::None, {}, {}, 0},
      {{0, 0, 0}, 1, {0, 0, 0}, {0, 0, 0}, Kind::None, {}, {}, 0},
  };
  for (const Case& c : cases) {
    const SphereLineMeeting m = SphereLineIntersection(c.m, c.q, c.p, c.d);
    ASSERT_EQ(m.kind, c.kind) << double(c.p[0]) << " " << double(c.q);
    if (m.kind == Kind::None) continue;
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_NEAR(double(m.ip1[k]), double(c.ip1[k]), 1e-7);
      EXPECT_NEAR(double(m.ip2[k]), double(c.ip2[k]), 1e-7);
    }
    EXPECT_NEAR(double(m.chord), double(c.chord), 1e-7);
  }
}

// Spheres r 1 about (c, c, c) and lines in x or along (3, 4, 0) through points 40000 and 50000 away:
// at height c + 1 they touch at (c, c, c + 1), at c + 0.999 they cut in a chord 2·√(1 − 0.999²) =
// 0.0894203556... (mpmath), at c + 1.001 they miss, wherever the sphere lies.
TEST(SphereLineTest, TangentsFarOutTouchAndAHairOffCutOrMiss) {
  const auto typed = [](double x) { return Extended(*NumberFromText(QString::fromStdString(std::to_string(x)))); };
  for (const double c : {0.0, 2500.5, -50000.123, 49999.999}) {
    SCOPED_TRACE(c);
    const SpherePoint M{typed(c), typed(c), typed(c)};
    for (const SpherePoint& d : {SpherePoint{1, 0, 0}, SpherePoint{3, 4, 0}}) {
      const Extended back = d[1] == 0 ? 40000 : 10000;
      for (const double s : {1.0, 0.999, 1.001}) {
        const SpherePoint P{typed(c - double(back * d[0])), typed(c - double(back * d[1])), typed(c + s)};
        const SphereLineMeeting m = SphereLineIntersection(M, 1, P, d);
        if (s == 1.0) {
          ASSERT_EQ(m.kind, Kind::Touching) << double(d[1]);
          EXPECT_NEAR(double(m.ip1[0] - M[0]), 0, 1e-6);
          EXPECT_NEAR(double(m.ip1[2] - M[2]), 1, 1e-9);
        } else if (s < 1) {
          ASSERT_EQ(m.kind, Kind::TwoPoints) << double(d[1]);
          EXPECT_NEAR(double(m.chord), 0.0894203556, 1e-8);
        } else {
          EXPECT_EQ(m.kind, Kind::None) << double(d[1]);
        }
      }
    }
  }
}

// Random spheres and lines checked apart from the formula: the points lie on line and sphere, the
// chord follows from the distance of the centre from the line, and lines just outside or inside the
// sphere are told apart.
TEST(SphereLineTest, RandomSpheresAndLines) {
  std::mt19937 gen(104);
  std::uniform_real_distribution<double> coord(-50, 50), radius(0.1, 40), unit(-1, 1);
  for (int i = 0; i < 1000; ++i) {
    const SpherePoint M{coord(gen), coord(gen), coord(gen)};
    const Extended r = radius(gen);
    const SpherePoint P{coord(gen), coord(gen), coord(gen)};
    SpherePoint d{unit(gen) * 10, unit(gen) * 10, unit(gen) * 10};
    const Extended dl = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (dl < 1e-3) continue;
    // The distance of M from the line, by the cross product.
    const SpherePoint w{M[0] - P[0], M[1] - P[1], M[2] - P[2]};
    const SpherePoint x{w[1] * d[2] - w[2] * d[1], w[2] * d[0] - w[0] * d[2], w[0] * d[1] - w[1] * d[0]};
    const Extended delta = std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]) / dl;
    const SphereLineMeeting m = SphereLineIntersection(M, r * r, P, d);
    if (delta > r) {
      EXPECT_EQ(m.kind, Kind::None);
      continue;
    }
    ASSERT_EQ(m.kind, Kind::TwoPoints) << i;
    for (const SpherePoint& ip : {m.ip1, m.ip2}) {
      const SpherePoint v{ip[0] - P[0], ip[1] - P[1], ip[2] - P[2]};
      const SpherePoint c{v[1] * d[2] - v[2] * d[1], v[2] * d[0] - v[0] * d[2], v[0] * d[1] - v[1] * d[0]};
      EXPECT_LT(double(std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) / dl), 1e-9 * double(1 + r));
      EXPECT_NEAR(double(Dist(ip, M)), double(r), 1e-9 * double(1 + r));
    }
    EXPECT_NEAR(double(m.chord), double(2 * std::sqrt(r * r - delta * delta)), 1e-6 * double(1 + r));
    EXPECT_NEAR(double(m.chord), double(Dist(m.ip1, m.ip2)), 1e-9 * double(1 + r));

    // The same sphere and a line at distance r ± 1e-6 from its centre, in a direction across d.
    const SpherePoint n{d[1], -d[0], 0};
    const Extended nl = std::sqrt(n[0] * n[0] + n[1] * n[1]);
    if (nl < 1e-3) continue;
    for (const int side : {-1, 1}) {
      const Extended at = r + side * 1e-6L;
      const SpherePoint q{M[0] + at * n[0] / nl, M[1] + at * n[1] / nl, M[2]};
      EXPECT_EQ(SphereLineIntersection(M, r * r, q, d).kind, side < 0 ? Kind::TwoPoints : Kind::None) << i;
    }
  }
}

// A typed line through (0, 0, 1) that leaves the unit sphere at once cuts in a chord of
// 2·0.001/√(99999² + 1E-6) (mpmath), to its digits.
TEST(SphereLineTest, AChordOfTwoHundredMillionthsKeepsItsDigits) {
  const SphereLineMeeting m = SphereLineIntersection({0, 0, 0}, 1, {0, 0, 1}, {99999, 0, -0.001});
  ASSERT_EQ(m.kind, SphereLineMeeting::Kind::TwoPoints);
  EXPECT_NEAR(double(m.chord), 2.000020000200001900e-8, 1e-22);
  EXPECT_NEAR(double(m.ip1[0]), 2.000020000200001900e-8 * 99999 / std::sqrt(99999.0 * 99999 + 1e-6), 1e-22);
  EXPECT_EQ(m.ip2, (SpherePoint{0, 0, 1}));
}

}  // namespace
}  // namespace kv
