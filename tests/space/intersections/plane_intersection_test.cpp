#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/decimal_separator.h"
#include "core/numerics/numeric.h"
#include "space/intersections/plane_intersection.h"
#include "space/space_number_text.h"

namespace kv {
namespace {

using Z = ZeroPattern;

Vector3 V(Extended x, Extended y, Extended z) { return {x, y, z}; }

TEST(PlaneIntersectionTest, WorkedCases) {
  DecimalComma = false;
  struct Case {
    Vector3 n1, r1, n2, r2;
    Vector3 point, direction;
    double angle;
  };
  const Case cases[] = {
      {V(-4, 0, 1), V(-2, 0, -2), V(2, -4, 1), V(1, 2, 3), V(0, 2.25, 6), V(4, 6, 16), 111.74518},
      {V(-4, 0, -4), V(-2, 0, -2), V(2, 1, 1), V(-1, -1, 3), V(0, 4, -4), V(4, -4, -4), 150},
      {V(1, 2, 3), V(0, 0, 0), V(3, -1, 2), V(1, 1, 1), V(8.0L / 7, -4.0L / 7, 0), V(7, 7, -7), 60},
      {V(1, 1, 1), V(1, 2, 3), V(-1, 1, 1), V(4, 5, 6), V(-0.5, 6.5, 0), V(0, -2, 2), 70.52878},
      // Nearly parallel planes meet far away, at an angle far outside the parallel band.
      {V(0, 0, 1), V(0, 0, 0), V(0, 0.001, 5), V(0, 0, 1), V(0, 5000, 0), V(-0.001, 0, 0), 0.0114592},
  };
  for (const Case& c : cases) {
    const PlaneIntersection r = IntersectPlanes(c.n1, Dot(c.n1, c.r1), c.n2, Dot(c.n2, c.r2));
    EXPECT_FALSE(r.parallel);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(double(r.point[i]), double(c.point[i]), 1e-9);
      EXPECT_NEAR(double(r.direction[i]), double(c.direction[i]), 1e-12);
    }
    EXPECT_NEAR(double(r.angle), c.angle, 1e-5);
  }
  const PlaneIntersection first = IntersectPlanes(V(-4, 0, 1), 6, V(2, -4, 1), -3);
  EXPECT_EQ(CutTexts(first), (std::array<QString, 7>{"0.000", "2.250", "6.000", "4.000", "6.000", "16.000",
                                                      QString::fromUtf8("111.745 °")}));
  EXPECT_EQ(CutTexts(IntersectPlanes(V(0, 0, 1), 0, V(0, 0.001, 5), 5))[6], QString::fromUtf8("0.01146 °"));
}

// Directions in decimals whose cross product has an x component of 0, not so in binary: the plane
// b·y + c·z = 0 through the origin with (b, c) ∥ (0.3, -0.1) meets z = 1 in the line y = 1/3, z = 1
// along the x-axis.
TEST(PlaneIntersectionTest, ANormalComponentOfRoundingOnlyIsZero) {
  const std::array<Vector3, 2> pairs[] = {{V(0, 0.1, 0.3), V(1, 0.2, 0.6)}, {V(0, 0.7, 2.1), V(1, 1.4, 4.2)},
                                           {V(0, 0.3, 0.9), V(2, 0.7, 2.1)}, {V(0.5, 1.1, 3.3), V(1.3, 0.3, 0.9)}};
  for (const auto& d : pairs) {
    const PlaneEquation e = PointDirectionEquation({0, 0, 0}, d[0], d[1]);
    EXPECT_EQ(e.n[0], 0) << double(d[0][1]);
    const PlaneIntersection r = IntersectPlanes(e.n, e.k, V(0, 0, 1), 1);
    ASSERT_FALSE(r.parallel);
    EXPECT_EQ(CutTexts(r)[1], "0.3333") << double(d[0][1]);
    EXPECT_EQ(CutTexts(r)[2], "1.000");
    EXPECT_EQ(r.direction[1], 0) << double(d[0][1]);
    EXPECT_EQ(r.direction[2], 0);
  }
}

TEST(PlaneIntersectionTest, ParallelPlanes) {
  const Vector3 pairs[][2] = {{V(1, 2, 0), V(2, 4, 0)},      {V(1, 2, 3), V(2, 4, 6)},
                              {V(1, 2, 3), V(-1, -2, -3)},   {V(0, 0, 2), V(0, 0, 5)},
                              {V(1, 2, 3), V(1, 2, 3)},      {V(0.1, 0.2, 0.3), V(0.3, 0.6, 0.9)},
                              {V(0, 3, 0), V(0, -1, 0)},     {V(5, 0, 0), V(1, 0, 0)}};
  PlanesPointX = 7, PlanesPointY = 8, PlanesPointZ = 9;
  for (const auto& p : pairs) {
    const PlaneIntersection r = IntersectPlanes(p[0], 1, p[1], 4);
    EXPECT_TRUE(r.parallel) << double(p[1][2]);
    EXPECT_TRUE(NearlyParallel(p[0], p[1])) << double(r.angle);
    const std::array<QString, 7> t = CutTexts(r);
    EXPECT_EQ(t[6], "Planes are parallel");
    for (std::size_t i = 0; i < 6; ++i) EXPECT_TRUE(t[i].isEmpty());
  }
  EXPECT_EQ(PlanesPointX, 7) << "the shared point is the window's to write";
  EXPECT_EQ(PlanesPointZ, 9);
}

// Planes at a small angle meet (mpmath: 2.70094804816E-5° and 9.15123250498E-7°).
TEST(PlaneIntersectionTest, PlanesAtASmallAngleMeet) {
  const PlaneIntersection r = IntersectPlanes(V(1000, 1000, 1000), 1000, V(1000, 1000, 1000.001), 1000.001);
  ASSERT_FALSE(r.parallel);
  EXPECT_NEAR(double(r.point[2]), 1, 1e-9);
  EXPECT_NEAR(double(r.point[0] + r.point[1]), 0, 1e-9);
  EXPECT_NEAR(double(r.angle), 2.70094804816e-5, 1e-15);
  EXPECT_EQ(CutTexts(r)[6], QString::fromUtf8("0.00002701 °"));
  const PlaneIntersection tiny = IntersectPlanes(V(1, 2, 3), 14, V(1, 2, 3.0000001), 32);
  ASSERT_FALSE(tiny.parallel);
  // 3.0000001 as a 64-bit number is 4E-16 off: the angle to eight digits.
  EXPECT_NEAR(double(tiny.angle), 9.15123250498e-7, 1e-14);
  EXPECT_FALSE(NearlyParallel(V(1, 2, 3), V(-1, -2, -3.001)));
}

// Angles within rounding of 180° or 90° keep the digits that tell them (mpmath: 180 − 5.7295780E-8°,
// 90 − 5.7295780E-8°); right and straight are decided on the typed numbers: (0.1; 0.3; 0) · (0.9; -0.3; 0)
// is 0, in binary 1.4E-17; the normal of typed directions counts exactly.
TEST(PlaneIntersectionTest, AnAngleNearARightOrStraightAngleDoesNotReadAsOne) {
  DecimalComma = false;
  const struct {
    Vector3 n1, n2;
    const char* shown;
    const char* result;
  } cases[] = {
      {V(1, 0, 0), V(-999999.999, 0.001, 0), "179.9999999 °", "179.9999999"},
      {V(1, 0, 0), V(0.001, 999999.999, 0), "89.9999999 °", "89.9999999"},
      {V(0, 0, 1), V(0, -0.001, -999999.999), "179.9999999 °", "179.9999999"},
      {V(0.1, 0.3, 0), V(0.9, -0.3, 0), "90.000 °", "90"},
      {V(1, 0, 0), V(0, 1, 0), "90.000 °", "90"},
      {V(-4, 0, 1), V(2, -4, 1), "111.745 °", "111.74518"},
  };
  for (const auto& c : cases) {
    const PlaneIntersection r = IntersectPlanes(c.n1, 0, c.n2, 0);
    ASSERT_FALSE(r.parallel) << c.shown;
    EXPECT_EQ(CutTexts(r)[6], QString::fromUtf8(c.shown));
    EXPECT_EQ(PlaneAngleText(r, SpaceResultText), c.result);
  }
  // Typed directions (0; 0; 1) × (0.3; -0.1; 0) = (0.1; 0.3; 0), (0; 0; 1) × (-0.3; -0.9; 0) = (0.9; -0.3; 0).
  const PlaneEquation first = PointDirectionEquation({0, 0, 0}, V(0, 0, 1), V(0.3, -0.1, 0));
  const PlaneEquation second = PointDirectionEquation({0, 0, 0}, V(0, 0, 1), V(-0.3, -0.9, 0));
  ASSERT_TRUE(first.exact && second.exact);
  const PlaneIntersection right = IntersectPlanes(first.n, 0, second.n, 0, first.exact, second.exact);
  EXPECT_TRUE(right.right);
  EXPECT_EQ(CutTexts(right)[6], QString::fromUtf8("90.000 °"));
  // Typed directions far out: (1; 0; 0) × (0; -999999.999; 0.001) = (0; -0.001; -999999.999).
  const PlaneEquation far = PointDirectionEquation({0, 0, 0}, V(1, 0, 0), V(0, -999999.999, 0.001));
  const PlaneIntersection straight = IntersectPlanes(V(0, 0, 1), 0, far.n, 0, std::nullopt, far.exact);
  EXPECT_EQ(CutTexts(straight)[6], QString::fromUtf8("179.9999999 °"));
}

TEST(PlaneIntersectionTest, ZeroTableIsSymmetricAndItsCellsSolve) {
  const Z all[] = {Z::None, Z::Z, Z::Y, Z::X, Z::YZ, Z::XZ, Z::XY};
  const auto component = [](Z p, int c) {
    // A normal of pattern p with the components that are not zero set to 1 + c.
    const bool zero[7][3] = {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 0}};
    Vector3 n{};
    for (int i = 0; i < 3; ++i) n[std::size_t(i)] = zero[int(p)][i] ? 0 : 1 + c + 2 * i;
    return n;
  };
  for (Z a : all)
    for (Z b : all) {
      EXPECT_EQ(ZeroCoordinate(a, b), ZeroCoordinate(b, a));
      const int c = ZeroCoordinate(a, b);
      if (a == Z::None && b == Z::None) {
        EXPECT_EQ(c, kSearchPoint);
        continue;
      }
      const bool dash = a == b && (a == Z::YZ || a == Z::XZ || a == Z::XY);
      if (dash) {
        EXPECT_EQ(c, kNoCoordinate);
        continue;
      }
      ASSERT_GE(c, 0);
      if (a == b) continue;  // equal one-zero patterns solve unless the planes are parallel
      // Different patterns: the 2×2 system left with coordinate c at 0 is never singular.
      const Vector3 n1 = component(a, 0), n2 = component(b, 3);
      const std::size_t i = c == 0 ? 1 : 0, j = c == 2 ? 1 : 2;
      EXPECT_NE(n1[i] * n2[j] - n1[j] * n2[i], 0) << int(a) << " " << int(b);
    }
}

TEST(PlaneIntersectionTest, ZeroTableServesTheNormalAndCoordinateFormWindow) {
  // The table of the window of a plane in normal form and a plane in coordinate form, by the non-zero
  // components: n3, n2, n2 n3, n1, n1 n3, n1 n2, all (rows), c, b, b c, a, a c, a b, all (columns).
  const Z byNonZero[] = {Z::XY, Z::XZ, Z::X, Z::YZ, Z::Y, Z::Z, Z::None};
  const char* rows[] = {"-xxyyxy", "x-xzxzz", "xxxyzyz", "yzy-yzy", "yxzyyxx", "xzyzxzx", "yzzyxxS"};
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 7; ++c) {
      const char cell = rows[r][c];
      const int expected = cell == '-' ? kNoCoordinate : cell == 'S' ? kSearchPoint : cell - 'x';
      EXPECT_EQ(ZeroCoordinate(byNonZero[r], byNonZero[c]), expected) << r << " " << c;
    }
}

TEST(PlaneIntersectionTest, RandomPairsInEveryZeroPattern) {
  std::mt19937_64 random(97);
  std::uniform_real_distribution<double> value(-50, 50);
  const bool zero[7][3] = {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 0}};
  int checked = 0;
  for (int round = 0; round < 1000; ++round) {
    const int pa = round % 7, pb = (round / 7) % 7;
    Vector3 n1{}, n2{}, r1{}, r2{};
    for (std::size_t i = 0; i < 3; ++i) {
      n1[i] = zero[pa][i] ? 0 : value(random);
      n2[i] = zero[pb][i] ? 0 : value(random);
      r1[i] = value(random);
      r2[i] = value(random);
    }
    const Extended k1 = Dot(n1, r1), k2 = Dot(n2, r2);
    const PlaneIntersection r = IntersectPlanes(n1, k1, n2, k2);
    const Vector3 d = Cross(n1, n2);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(r.direction[i], Extended(double(d[i])));
    const long double normals = std::acos(std::clamp(Dot(n1, n2) / (Length(n1) * Length(n2)), -1.0L, 1.0L)) *
                                180 / 3.14159265358979323846264338327950288L;
    EXPECT_NEAR(double(r.angle), double(normals), 1e-6);
    if (r.parallel) {
      EXPECT_TRUE(NearlyParallel(n1, n2)) << pa << " " << pb;
      continue;
    }
    ++checked;
    const Extended scale1 = Length(n1) * (Length(r.point) + Length(r1)), scale2 = Length(n2) * (Length(r.point) + Length(r2));
    EXPECT_LE(std::fabs(Dot(n1, r.point) - k1), 1e-9 * scale1) << pa << " " << pb;
    EXPECT_LE(std::fabs(Dot(n2, r.point) - k2), 1e-9 * scale2) << pa << " " << pb;
    // A multiple of a normal is parallel.
    const Extended m = value(random);
    if (m != 0) {
      EXPECT_TRUE(IntersectPlanes(n1, k1, {n1[0] * m, n1[1] * m, n1[2] * m}, k2).parallel);
    }
  }
  EXPECT_GT(checked, 800);
}

TEST(PlaneIntersectionTest, CubeHalfSizeTakesTheLargestNeighbourSum) {
  struct Case {
    std::array<std::array<Extended, 6>, 3> rows;
    Extended size;
  };
  const Case cases[] = {
      {{{{-2, -4, 1, 2, 0, 4}, {0, 0, 2, -4, 2.25, 8.25}, {-2, 1, 3, 1, 6, 22}}}, 30},
      {{{{-2, -4, -1, 2, 0, 4}, {0, 0, -1, 1, 4, 8}, {-2, -4, 3, 1, -4, 8}}}, 14},
      {{{{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0.001, 5000, 5000}, {0, 1, 1, 5, 0, 0}}}, 10002},
      {{{{-7.5, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}}, 9},
      {{{{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}}, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(CubeHalfSizeFromLists(c.rows), c.size);
}

}  // namespace
}  // namespace kv
