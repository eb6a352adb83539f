#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/decimal_separator.h"
#include "space/spheres/sphere_geometry.h"

namespace kv {
namespace {

TEST(SphereGeometryTest, FourPointsGiveTheirSphereWheneverTheySpanSpace) {
  struct Case {
    SpherePoint a, b, c, d;
    bool found;
    SpherePoint centre;
    Extended q;
  };
  const Case cases[] = {
      {{1, 1, 4}, {0, 1, 1}, {1, 0, 0}, {2, 1, 2}, true, {0.5, -1.5, 2.5}, 8.75},
      // B − A is perpendicular to (1, 1, 1): still the unit sphere.
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}, true, {0, 0, 0}, 1},
      {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}, {-1, 0, 0}, true, {0, 0, 0}, 1},
      {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, false, {}, 0},   // one plane
      {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 0, 5}, false, {}, 0},   // three on a line
      {{1, 2, 3}, {1, 2, 3}, {0, 1, 0}, {4, 0, 0}, false, {}, 0},   // two equal
  };
  for (const Case& c : cases) {
    const auto s = FourPointSphere(c.a, c.b, c.c, c.d);
    ASSERT_EQ(s.has_value(), c.found) << double(c.a[0]) << " " << double(c.d[0]);
    if (!s) continue;
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(double(s->centre[std::size_t(k)]), double(c.centre[std::size_t(k)]), 1e-15);
    EXPECT_NEAR(double(s->radiusSquared), double(c.q), 1e-14);
  }
}

TEST(SphereGeometryTest, PlaneAndCircleOfTwoSpheres) {
  DecimalComma = false;
  struct Case {
    SpherePoint m1;
    Extended q1;
    SpherePoint m2;
    Extended q2;
    const char* equation;
    bool cut;
    SpherePoint f;
    Extended rho;
  };
  const Case cases[] = {
      {{0.5, -1.5, 2.5}, 8.75, {1, 2, 3}, 3, "1 * X + 7 * Y + 1 * Z = 11", true, {0.862745, 1.039216, 2.862745}, 1.428011},
      {{1, -3, -2}, 3, {0, -1, -1}, 20, "-2 * X + 4 * Y + 2 * Z = -29", false, {}, 0},
      {{0, 0, 0}, 4, {2, 0, 0}, 4, "4 * X = 4", true, {1, 0, 0}, std::sqrt(3.0L)},
      {{0, 0, 0}, 1, {2, 0, 0}, 1, "4 * X = 4", true, {1, 0, 0}, 0},
      // Touching with decimal radii: the radicand is slightly negative in binary arithmetic.
      {{0, 0, 0}, 0.01, {0.3, 0, 0}, 0.04, "0.6 * X = 0.06", true, {0.1, 0, 0}, 0},
      {{0, 0, 0}, 4, {0, 0, 0}, 9, "0 * X = -5", false, {}, 0},
      {{1, 1, 1}, 2, {1, 1, 1}, 2, "0 * X = 0", false, {}, 0},
      {{0, 0, 0}, 4, {0, 0, 3}, 1, "6 * Z = 12", true, {0, 0, 2}, 0},
      {{0, 0, 0}, 9, {2, 2, 2}, 9, "4 * X + 4 * Y + 4 * Z = 12", true, {1, 1, 1}, std::sqrt(6.0L)},
      {{0, 0, 0}, 1, {5, 0, 0}, 1, "10 * X = 25", false, {}, 0},
  };
  for (const Case& c : cases) {
    const auto plane = SpherePowerPlane(c.m1, c.q1, c.m2, c.q2);
    EXPECT_EQ(PlaneEquationText(plane[0], plane[1], plane[2], plane[3]), c.equation);
    const auto circle = CircleOnPlane(c.m1, c.q1, plane);
    ASSERT_EQ(circle.has_value(), c.cut) << c.equation;
    if (!circle) continue;
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(double(circle->centre[std::size_t(k)]), double(c.f[std::size_t(k)]), 1e-6);
    EXPECT_NEAR(double(circle->radius), double(c.rho), 1e-6) << c.equation;
    if (c.rho == 0) {
      EXPECT_EQ(circle->radius, 0) << c.equation;
    }
  }
}

// Coordinates as the window reads them, 64-bit floats of the typed decimals.
SpherePoint Typed(double x, double y, double z) { return {x, y, z}; }

TEST(SphereGeometryTest, FourPointsFarOutKeepTheirSphere) {
  // Points 0.001 apart about (99999.997; 0; 0), their doubles 7E-12 off: the sphere through
  // (99999.998; 0.001; 0.001), (99999.999; 0; 0.002), (99999.998; 0.002; 0.002) and the first has the
  // centre (99999.9955; -0.0005; 0.0035) and r² 1.475E-5 (sympy, exact fractions); it read r² 1.47467E-5
  // and y -0.000499887. With the fourth point in the plane z = x - 99999.997 there is none (it gave a
  // sphere about (-174848; 0.0015; 274848)).
  const auto s = FourPointSphere(Typed(99999.997, 0, 0), Typed(99999.998, 0.001, 0.001), Typed(99999.999, 0, 0.002),
                                 Typed(99999.998, 0.002, 0.002));
  ASSERT_TRUE(s.has_value());
  EXPECT_NEAR(double(s->centre[0]), 99999.9955, 1e-9);
  EXPECT_NEAR(double(s->centre[1]), -0.0005, 1e-10);
  EXPECT_NEAR(double(s->centre[2]), 0.0035, 1e-10);
  EXPECT_NEAR(double(s->radiusSquared), 1.475e-5, 1e-13);
  EXPECT_FALSE(FourPointSphere(Typed(99999.997, 0, 0), Typed(99999.998, 0.001, 0.001), Typed(99999.999, 0, 0.002),
                               Typed(99999.998, 0.002, 0.001)));
}

TEST(SphereGeometryTest, ThePlaneOfSpheresFarOutHasNoCoefficientOfRoundingOnly) {
  // The sphere through (2500.1; 2500; 2500), (2499.9; 2500; 2500), (2500; 2500.1; 2500), (2500; 2500; 2500.1)
  // is r² 0.01 about (2500, 2500, 2500); with (2500; 2500; 2500.05), r² 0.01, the plane is z = 2500.025
  // and the circle has the radius √(0.01 − 0.025²) = 0.0968245836552 (mpmath).
  const auto s = FourPointSphere(Typed(2500.1, 2500, 2500), Typed(2499.9, 2500, 2500), Typed(2500, 2500.1, 2500),
                                 Typed(2500, 2500, 2500.1));
  ASSERT_TRUE(s.has_value());
  const auto plane = SpherePowerPlane(s->centre, s->radiusSquared, Typed(2500, 2500, 2500.05), 0.01);
  EXPECT_EQ(plane[0], 0);
  EXPECT_EQ(plane[1], 0);
  EXPECT_NEAR(double(plane[3] / plane[2]), 2500.025, 1e-9);
  const auto circle = CircleOnPlane(s->centre, s->radiusSquared, plane);
  ASSERT_TRUE(circle.has_value());
  EXPECT_NEAR(double(circle->radius), 0.0968245836552, 1e-9);
  // A true difference of 0.001 in x stays.
  const auto tilted = SpherePowerPlane(Typed(2500, 2500, 2500), 0.01, Typed(2500.001, 2500, 2500.05), 0.01);
  EXPECT_NEAR(double(tilted[0]), 0.002, 1e-12);
}

TEST(SphereGeometryTest, SpheresTouchingFarOutTouchAndAHairOffCutOrMiss) {
  // r 1 about M1 and r 1 about M1 + (1.2, 1.6, 0) touch at M1 + (0.6, 0.8, 0); about M1 + (0, 0, 2)
  // at M1 + (0, 0, 1); r 2 about M1 and r 1 about M1 + (0, 0, 1) touch inside at M1 + (0, 0, 2).
  // A hair off: M1 + (1.2, 1.601, 0) is 2.0008 away (no cut); r² 1.001 about M1 against r 1 about
  // M1 + (0, 0, 2) cuts in a circle of radius 0.0223592821888 (mpmath) about M1 + (0, 0, 1.00025).
  for (double c : {0.0, 2500.0, 99999.0, -31415.9}) {
    SCOPED_TRACE(c);
    const SpherePoint m1 = Typed(c, c, c);
    struct Case {
      SpherePoint m2;
      Extended q1, q2;
      bool cut;
      SpherePoint f;
      double rho;
    };
    const Case cases[] = {
        {Typed(c + 1.2, c + 1.6, c), 1, 1, true, Typed(c + 0.6, c + 0.8, c), 0},
        {Typed(c, c, c + 2), 1, 1, true, Typed(c, c, c + 1), 0},
        {Typed(c, c, c + 1), 4, 1, true, Typed(c, c, c + 2), 0},
        {Typed(c + 1.2, c + 1.601, c), 1, 1, false, {}, 0},
        {Typed(c, c, c + 2), 1.001, 1, true, Typed(c, c, c + 1.00025), 0.0223592821888},
    };
    for (const Case& k : cases) {
      const auto plane = SpherePowerPlane(m1, k.q1, k.m2, k.q2);
      const auto circle = CircleOnPlane(m1, k.q1, plane);
      ASSERT_EQ(circle.has_value(), k.cut) << double(k.m2[1]);
      if (!circle) continue;
      for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(double(circle->centre[i]), double(k.f[i]), 1e-8);
      if (k.rho == 0)
        EXPECT_EQ(circle->radius, 0) << double(k.m2[1]);
      else
        EXPECT_NEAR(double(circle->radius), k.rho, 1e-9);
    }
  }
}

TEST(SphereGeometryTest, EquationTextSignsAndZeroTerms) {
  DecimalComma = false;
  EXPECT_EQ(PlaneEquationText(2, 0, -4, 5), "2 * X - 4 * Z = 5");
  EXPECT_EQ(PlaneEquationText(0, -1, 0, 0), "-1 * Y = 0");
}

SpherePoint RandomPoint(std::mt19937_64& g, double range) {
  std::uniform_real_distribution<double> u(-range, range);
  return {u(g), u(g), u(g)};
}

Extended Distance(const SpherePoint& a, const SpherePoint& b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

TEST(SphereGeometryTest, IndependentChecksOnRandomPairs) {
  std::mt19937_64 g(20261218);
  std::uniform_real_distribution<double> radius(0.1, 20);
  int cuts = 0;
  for (int i = 0; i < 1000; ++i) {
    const SpherePoint m1 = RandomPoint(g, 10), m2 = RandomPoint(g, 10);
    const Extended r1 = radius(g), r2 = radius(g);
    const Extended d = Distance(m1, m2);
    const auto plane = SpherePowerPlane(m1, r1 * r1, m2, r2 * r2);
    const auto circle = CircleOnPlane(m1, r1 * r1, plane);
    const bool meet = d <= r1 + r2 && d >= std::fabs(r1 - r2);
    if (!meet) {
      EXPECT_FALSE(circle.has_value()) << i;
      continue;
    }
    ASSERT_TRUE(circle.has_value()) << i;
    ++cuts;
    // The radius from the distance of the centres alone.
    const Extended a = (d * d + r1 * r1 - r2 * r2) / (2 * d);
    EXPECT_NEAR(double(circle->radius), double(std::sqrt(std::max<Extended>(0, r1 * r1 - a * a))), 1e-9 * (1 + double(r1)));
    // F on the centre line: F − M1 parallel to M2 − M1.
    const SpherePoint& F = circle->centre;
    const SpherePoint u{F[0] - m1[0], F[1] - m1[1], F[2] - m1[2]}, v{m2[0] - m1[0], m2[1] - m1[1], m2[2] - m1[2]};
    const SpherePoint cross{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    EXPECT_NEAR(double(Distance(cross, {0, 0, 0})), 0, 1e-9 * double(1 + d * d)) << i;
    // 24 points of the circle on both spheres.
    SpherePoint e1{-v[1], v[0], 0};
    if (Distance(e1, {0, 0, 0}) < 1e-9) e1 = {0, -v[2], v[1]};
    const Extended l1 = Distance(e1, {0, 0, 0});
    for (Extended& c : e1) c /= l1;
    SpherePoint e2{v[1] * e1[2] - v[2] * e1[1], v[2] * e1[0] - v[0] * e1[2], v[0] * e1[1] - v[1] * e1[0]};
    const Extended l2 = Distance(e2, {0, 0, 0});
    for (Extended& c : e2) c /= l2;
    for (int k = 0; k < 24; ++k) {
      const Extended t = k * 2 * 3.14159265358979323846L / 24;
      SpherePoint p;
      for (std::size_t j = 0; j < 3; ++j) p[j] = F[j] + circle->radius * (std::cos(t) * e1[j] + std::sin(t) * e2[j]);
      EXPECT_NEAR(double(Distance(p, m1)), double(r1), 1e-9 * double(1 + r1)) << i;
      EXPECT_NEAR(double(Distance(p, m2)), double(r2), 1e-9 * double(1 + r2)) << i;
    }
  }
  EXPECT_GT(cuts, 100);
}

TEST(SphereGeometryTest, FourRandomPointsOnASphereGiveItBack) {
  std::mt19937_64 g(42);
  std::uniform_real_distribution<double> angle(0, 2 * 3.141592653589793), height(-1, 1), radius(0.5, 50);
  for (int i = 0; i < 1000; ++i) {
    const SpherePoint m = RandomPoint(g, 20);
    const Extended r = radius(g);
    SpherePoint p[4];
    for (SpherePoint& q : p) {
      const Extended z = height(g), a = angle(g), s = std::sqrt(1 - z * z);
      q = {m[0] + r * s * std::cos(a), m[1] + r * s * std::sin(a), m[2] + r * z};
    }
    const auto sphere = FourPointSphere(p[0], p[1], p[2], p[3]);
    ASSERT_TRUE(sphere.has_value()) << i;
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(double(sphere->centre[k]), double(m[k]), 1e-9 * double(1 + r)) << i;
    EXPECT_NEAR(double(std::sqrt(sphere->radiusSquared)), double(r), 1e-9 * double(1 + r)) << i;
  }
}

}  // namespace
}  // namespace kv
