/*
 * Checks the sphere and plane arithmetic without a window: the foot of the perpendicular, the
 * verdict cut, touch or miss with the circle's radius, the polar plane and its text, and the
 * normal and point handed back for a plane given in another form. Expected values are worked
 * examples and reference numbers; the random tests put the results back into the defining
 * equations instead. Degenerate input has to come back as an empty optional. The tests share no
 * fixture, so those that compare whole texts set the decimal separator themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "space/spheres/sphere_plane.h"

namespace kv {
namespace {

Extended Norm(const SpherePoint& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

TEST(SpherePlaneTest, TheThreeExamples) {
  DecimalComma = false;
  // The second and fourth point differ in z alone (1 and 2), so the centre has z = 1.5. With it r²
  // = 2.5² + 3.1667² + 2.5² = 22.5278, whose root is 4.74634.
  const auto sphere = FourPointSphere({3, 1, 4}, {2, 1, 1}, {1, 4, 3}, {2, 1, 2});
  ASSERT_TRUE(sphere);
  const SpherePoint M = sphere->centre;
  EXPECT_NEAR(double(M[0]), 5.5, 1e-14);
  EXPECT_NEAR(double(M[1]), 4.1666666666666667, 1e-14);
  EXPECT_NEAR(double(std::sqrt(sphere->radiusSquared)), 4.74634, 1e-5);
  // For a point A of the sphere the polar plane is the tangent plane: the normal is A − M = (−2.5,
  // −3.1667, 2.5) and the right side (A − M)·A = −7.5 − 3.1667 + 10 = −0.6667.
  EXPECT_EQ(PolarPlaneText(PolarPlane(M, sphere->radiusSquared, {3, 1, 4})), "-2.5000 * X - 3.1667 * Y + 2.5000 * Z = -0.6667");
  const auto pole = PolarPlane(M, sphere->radiusSquared, {1, 2, 2});
  // The fourth value is the constant on the left side, so it has the opposite sign of the right
  // side in the text: r² + (P − M)·M = 22.5278 − 33.0278 = −10.5 is stored as 10.5.
  const Extended expected[4] = {-4.5, -2.1666666666666667L, 0.5, 10.5};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(double(pole[std::size_t(i)]), double(expected[i]), 1e-13);
  // n·(M − r1) / n² = 10.6667 / 6 = 1.7778, and the foot is M − 1.7778·n. The squared distance is
  // 18.963, which leaves a circle of radius √(22.5278 − 18.963) = 1.88807.
  auto v = SpherePlaneVerdict(M, sphere->radiusSquared, {2, 1, 1}, {1, 2, 2});
  ASSERT_TRUE(v);
  EXPECT_EQ(FormatResultNumber(true, v->foot[0]) + "/" + FormatResultNumber(true, v->foot[1]) + "/" +
                FormatResultNumber(true, v->foot[2]),
            "1.94444/2.38889/-0.27778");
  EXPECT_EQ(v->cut, PlaneCut::Cuts);
  EXPECT_EQ(FormatResultNumber(true, v->radius), "1.88807");
  const SpherePoint P{1, 2, 2};
  const Extended dP = Norm({P[0] - M[0], P[1] - M[1], P[2] - M[2]});
  EXPECT_NEAR(double(dP), 5.0194, 1e-4);
  EXPECT_FALSE(TangentialOrPolar(dP, std::sqrt(sphere->radiusSquared)));

  // The plane z = 1 lies exactly one radius above the centre (1, 1, 0), so the foot is the point
  // of contact.
  v = SpherePlaneVerdict({1, 1, 0}, 1, {0, 0, 1}, {1, 0, 1});
  ASSERT_TRUE(v);
  EXPECT_EQ(v->foot, (SpherePoint{1, 1, 1}));
  EXPECT_EQ(v->cut, PlaneCut::Touches);
  EXPECT_EQ(PolarPlaneText(PolarPlane({1, 1, 0}, 1, {6, 2, 2})), "5.000 * X + 1.000 * Y + 2.000 * Z = 7.000");

  v = SpherePlaneVerdict({-1, -3, 0}, 33, {1, 1, 3}, {1, -2, -4});
  ASSERT_TRUE(v);
  EXPECT_EQ(FormatResultNumber(true, v->foot[0]) + "/" + FormatResultNumber(true, v->foot[1]) + "/" +
                FormatResultNumber(true, v->foot[2]),
            "-1.81818/-3.81818/-2.45455");
  EXPECT_EQ(FormatResultNumber(true, v->radius), "5.06324");
  // P − M = (1, 3, 0) and 33 + (−1 − 9) = 23. A term with the coefficient 0 is left out of the
  // text.
  EXPECT_EQ(PolarPlaneText(PolarPlane({-1, -3, 0}, 33, {0, 0, 0})), "1.000 * X + 3.000 * Y = 23.000");
}

TEST(SpherePlaneTest, CutTouchOrMissAtTheEdges) {
  struct Case {
    SpherePoint m;
    Extended q;
    SpherePoint n, r1;
    PlaneCut cut;
  };
  // The decimal data of a tangent plane: 1.1 squared is not 1.21 in doubles.
  const double z = 1.1;
  // The length and the sign of the normal must not count: (0, 3, 0) still gives the distance
  // 1.99999 and a cut, (0, 0, −2) the distance 5 and a miss. The point (5, −3, 1.1) lies in the
  // same plane as (0, 0, 1.1).
  const Case cases[] = {
      {{0, 0, 0}, 1.21, {0, 0, 1}, {0, 0, z}, PlaneCut::Touches},
      {{0, 0, 0}, double(1.21), {0, 0, 1}, {5, -3, double(z)}, PlaneCut::Touches},
      {{0, 0, 0}, 4, {0, 0, 1}, {0, 0, 2.00001}, PlaneCut::Misses},
      {{0, 0, 0}, 4, {0, 0, 1}, {0, 0, 2}, PlaneCut::Touches},
      {{1, 2, 3}, 4, {0, 3, 0}, {7, 2 + 1.99999, 1}, PlaneCut::Cuts},
      {{0, 0, 0}, 4, {0, 0, -2}, {0, 0, -5}, PlaneCut::Misses},
  };
  for (const Case& c : cases) {
    const auto v = SpherePlaneVerdict(c.m, c.q, c.n, c.r1);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->cut, c.cut) << double(c.r1[2]);
  }
  // A zero normal defines no plane, so there is no verdict at all.
  EXPECT_FALSE(SpherePlaneVerdict({1, 1, 1}, 4, {0, 0, 0}, {1, 2, 3}));
  // P counts as lying on the sphere when its distance from the centre is within 0.001 of the
  // radius; the four values stand just inside and just outside that band.
  EXPECT_TRUE(TangentialOrPolar(2.0009, 2));
  EXPECT_TRUE(TangentialOrPolar(1.9991, 2));
  EXPECT_FALSE(TangentialOrPolar(2.0011, 2));
  EXPECT_FALSE(TangentialOrPolar(1.9989, 2));
}

// A sphere r 1 (and r 0.1) about (c, c, c) and the plane with the normal (3, 4, 0) through a point 50000
// away from the centre at the distance s: s = r touches at M + r·(0.6, 0.8, 0); s = 0.995 cuts in a circle
// of radius √(1 − 0.995²) = 0.0998749218, s = 0.095 in one of √(0.01 − 0.095²) = 0.0312249900 (mpmath);
// s = 1.005 and 0.105 miss, wherever the sphere lies.
TEST(SpherePlaneTest, TangentPlanesFarOutTouchAndAHairOffCutOrMiss) {
  // Six decimals of text, read back, give the number a user would have typed: 0.1 * 0.1 is
  // slightly more than 0.01 in doubles, but "0.010000" is read as 0.01.
  const auto typed = [](double x) { return Extended(*NumberFromText(QString::fromStdString(std::to_string(x)))); };
  struct Distances {
    double r, touch, in, out, radius;
  };
  for (const Distances& k : {Distances{1, 1, 0.995, 1.005, 0.0998749218}, Distances{0.1, 0.1, 0.095, 0.105, 0.0312249900}}) {
    for (const double c : {0.0, 2500.5, -50000.123, 49999.999}) {
      SCOPED_TRACE(c);
      const SpherePoint M{typed(c), typed(c), typed(c)};
      for (const double s : {k.touch, k.in, k.out}) {
        // The shift (−40000, 30000, −30000) stays in the plane, since 3·(−40000) + 4·30000 = 0 and
        // the normal has no z part. The distance from M is therefore still 0.6·0.6·s + 0.8·0.8·s =
        // s.
        const SpherePoint r1{typed(c + 0.6 * s - 40000), typed(c + 0.8 * s + 30000), typed(c - 30000)};
        const auto v = SpherePlaneVerdict(M, typed(k.r * k.r), {3, 4, 0}, r1);
        ASSERT_TRUE(v);
        // Comparing doubles with == is exact here, because s is a copy of one of the three
        // distances.
        if (s == k.touch) {
          EXPECT_EQ(v->cut, PlaneCut::Touches) << k.r;
          EXPECT_NEAR(double(v->foot[0] - M[0]), 0.6 * k.r, 1e-9);
          EXPECT_NEAR(double(v->foot[1] - M[1]), 0.8 * k.r, 1e-9);
        } else if (s == k.in) {
          EXPECT_EQ(v->cut, PlaneCut::Cuts) << k.r;
          EXPECT_NEAR(double(v->radius), k.radius, 1e-9);
        } else {
          EXPECT_EQ(v->cut, PlaneCut::Misses) << k.r;
        }
      }
    }
  }
}

// Typed planes a hair inside the tangent plane cut, in circles of radius 1/√(1E8 + 1) and
// 0.001/√(99999² + 1E-6) (mpmath), to all their digits; typed tangents touch.
TEST(SpherePlaneTest, SmallCirclesOfTypedPlanesKeepTheirDigits) {
  struct Case {
    SpherePoint m;
    Extended q;
    SpherePoint n, r1;
    PlaneCut cut;
    double radius;
  };
  // In the second case r² − d² is about 1E-16, no more than the spacing of doubles near 1, so
  // subtracting rounded squares could not deliver these digits. In the third case r1 is M + (0.3,
  // 0.4, 0), at the distance 0.5 = r.
  const Case cases[] = {
      {{0, 0, 0}, 1, {10000, 0, 1}, {1, 0, 0}, PlaneCut::Cuts, 9.99999995000000037e-5},
      {{0, 0, 0}, 1, {99999, 0, 0.001}, {1, 0, 0}, PlaneCut::Cuts, 1.00001000010000095e-8},
      {{99999.001, -5, 0}, 0.25, {3, 4, 0}, {99999.301, -4.6, 0}, PlaneCut::Touches, 0},
      {{0.1, 0.2, 0.3}, 0.01, {0, 0, 1}, {5, 5, 0.4}, PlaneCut::Touches, 0},
  };
  for (const Case& c : cases) {
    const auto v = SpherePlaneVerdict(c.m, c.q, c.n, c.r1);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->cut, c.cut) << c.radius;
    // The tolerance is relative, so for the touching cases it is 0 and the radius must be exactly
    // 0.
    EXPECT_NEAR(double(v->radius), c.radius, 1e-14 * c.radius);
  }
}

// One equation uses the same number of decimals in its terms and on its right side. The small
// coefficient must stay visible beside the large ones without either being cut.
TEST(SpherePlaneTest, PolarPlaneTermsAreWrittenWhole) {
  DecimalComma = false;
  // M = 0, r² 1: the polar plane of X0 is X0·X − 1 = 0.
  EXPECT_EQ(PolarPlaneText(PolarPlane({0, 0, 0}, 1, {123456.789L, 123456.789L, -0.0001L})),
            "123456.7890000 * X + 123456.7890000 * Y - 0.0001000 * Z = 1.0000000");
  // With P at the centre the normal P − M is zero, so a text stands in place of an equation.
  EXPECT_EQ(PolarPlaneText(PolarPlane({0, 0, 0}, 0, {0, 0, 0})), "none (P is the centre of the sphere)");
}

TEST(SpherePlaneTest, RandomSpheresAndPlanes) {
  // The fixed seed makes a failing round repeatable with the same standard library.
  std::mt19937_64 random(103);
  std::uniform_real_distribution<double> coordinate(-50, 50), radius(0.1, 40);
  for (int i = 0; i < 1000; ++i) {
    const SpherePoint M{coordinate(random), coordinate(random), coordinate(random)};
    const Extended r = radius(random), q = r * r;
    const SpherePoint n{coordinate(random), coordinate(random), coordinate(random)};
    const SpherePoint r1{coordinate(random), coordinate(random), coordinate(random)};
    const auto v = SpherePlaneVerdict(M, q, n, r1);
    ASSERT_TRUE(v);
    const SpherePoint FM{v->foot[0] - M[0], v->foot[1] - M[1], v->foot[2] - M[2]};
    // The way from M to the foot must be parallel to n, so the cross product vanishes. The
    // absolute 1e-12 covers a plane that passes almost through M, where FM is itself near zero.
    const SpherePoint cross{FM[1] * n[2] - FM[2] * n[1], FM[2] * n[0] - FM[0] * n[2], FM[0] * n[1] - FM[1] * n[0]};
    EXPECT_LE(double(Norm(cross)), 1e-12 * double(Norm(FM) * Norm(n)) + 1e-12);
    // This is not divided by the length of n, so the tolerance grows with it.
    const Extended onPlane = (v->foot[0] - r1[0]) * n[0] + (v->foot[1] - r1[1]) * n[1] + (v->foot[2] - r1[2]) * n[2];
    EXPECT_LE(double(std::fabs(onPlane)), 1e-12 * double(Norm(n) * (Norm(r1) + Norm(M))));
    if (v->cut == PlaneCut::Cuts) {
      // Pythagoras: the circle's radius and the distance of the plane are the legs, the sphere's
      // radius the hypotenuse.
      EXPECT_NEAR(double(v->radius * v->radius + Norm(FM) * Norm(FM)), double(q), 1e-12 * double(q + Norm(M) * Norm(M)));
    } else if (v->cut == PlaneCut::Misses) {
      EXPECT_GT(double(Norm(FM)), double(r));
    }
    // A point X of the sphere: its polar plane contains X and its normal is along the radius.
    const SpherePoint dir{coordinate(random), coordinate(random), coordinate(random)};
    const Extended len = Norm(dir);
    const SpherePoint X{M[0] + r * dir[0] / len, M[1] + r * dir[1] / len, M[2] + r * dir[2] / len};
    const auto pole = PolarPlane(M, q, X);
    const Extended at = pole[0] * X[0] + pole[1] * X[1] + pole[2] * X[2] + pole[3];
    // The bound follows the size of the terms that cancel here, r² and |M|·r.
    EXPECT_LE(double(std::fabs(at)), 1e-12 * double(q + Norm(M) * r));
    const SpherePoint normal{pole[0], pole[1], pole[2]};
    const SpherePoint radial{X[0] - M[0], X[1] - M[1], X[2] - M[2]};
    const SpherePoint c2{normal[1] * radial[2] - normal[2] * radial[1], normal[2] * radial[0] - normal[0] * radial[2],
                         normal[0] * radial[1] - normal[1] * radial[0]};
    EXPECT_LE(double(Norm(c2)), 1e-15 * double(q));
  }
}

// A missing plane becomes six empty strings, so it fails as an unequal text instead of reading an
// empty optional. Otherwise the first three texts are the normal and the last three the point.
std::array<QString, 6> Texts(const std::optional<NormalAndPoint>& p, std::optional<std::array<Extended, 4>> k = {}) {
  if (!p) return {};
  return PlaneHandBackTexts(*p, k);
}

TEST(SpherePlaneTest, OtherPlaneFormsHandBackNormalAndPoint) {
  DecimalComma = false;
  using Six = std::array<QString, 6>;
  // The normal is the cross product of the two directions: (1, 1, 3) × (2, 1, 2) = (−1, 4, −1).
  // For three points it is taken from the differences to the first one.
  EXPECT_EQ(Texts(PlaneOfPointDirection({1, 2, 2}, {1, 1, 3}, {2, 1, 2})), (Six{"-1", "4", "-1", "1", "2", "2"}));
  EXPECT_EQ(Texts(PlaneOfThreePoints({1, 2, -7}, {-1, 1, 3}, {1, 4, -3})), (Six{"-24", "8", "-4", "1", "2", "-7"}));
  struct Case {
    std::array<Extended, 4> k;
    Six texts;
  };
  // The four numbers mean a·X + b·Y + c·Z = d. For 3X + Y + Z = 1 the largest coefficient becomes
  // 10000, so that three decimals hold the third as 3333.333, and (0, 0, 1) is an axis point that
  // needs no rounding.
  const Case cases[] = {
      {{1, 0, -1, 2}, {"1", "0", "-1", "2", "0", "0"}},
      {{0, 2, 4, 8}, {"0", "0.5", "1", "0", "0", "2"}},
      {{0, 2, 0, 6}, {"0", "-1", "0", "0", "3", "0"}},
      {{1, 0, 0, 0}, {"1", "0", "0", "0", "0", "0"}},
      // Cutting the decimals would give another plane: a multiple of the normal and an axis point.
      {{3, 1, 1, 1}, {"10000", "3333.333", "3333.333", "0", "0", "1"}},
      // No axis point fits: the foot from the origin, corrected along the largest coefficient.
      {{3, 0, 0, 1}, {"1", "0", "0", "0.333", "0", "0"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Texts(PlaneOfCoordinates(c.k[0], c.k[1], c.k[2], c.k[3]), c.k), c.texts) << double(c.k[0]);
  }
  // Short and long normals keep their direction.
  EXPECT_EQ(Texts(PlaneOfPointDirection({0, 0, 0}, {0.001L, 0, 0}, {0, 0.001L, 0})),
            (Six{"0", "0", "10000", "0", "0", "0"}));
  // The cross product is (−2000, 0, 2000000); dividing by 100 keeps the ratio of 1 to 1000.
  EXPECT_EQ(Texts(PlaneOfPointDirection({0, 0, 0}, {1000, 0, 1}, {0, 2000, 0})),
            (Six{"-20", "0", "20000", "0", "0", "0"}));
  // No normal, parallel or zero directions, repeated points and points on one line give no plane.
  // A third point 1E-15 off the line still counts as lying on it.
  EXPECT_FALSE(PlaneOfCoordinates(0, 0, 0, 5));
  EXPECT_FALSE(PlaneOfPointDirection({1, 1, 1}, {1, 2, 3}, {2, 4, 6}));
  EXPECT_FALSE(PlaneOfPointDirection({1, 1, 1}, {0, 0, 0}, {2, 4, 6}));
  EXPECT_FALSE(PlaneOfThreePoints({1, 2, 3}, {4, 5, 6}, {1, 2, 3}));
  EXPECT_FALSE(PlaneOfThreePoints({0, 0, 0}, {1, 1, 1}, {2, 2, 2}));
  EXPECT_FALSE(PlaneOfThreePoints({0, 0, 0}, {1, 1, 1}, {2, 2, 2.000000000000001L}));
  // On one line far out, typed: the doubles' differences (0.001 give or take 7E-12) spanned a plane.
  EXPECT_FALSE(PlaneOfThreePoints({99999.997, 0, 0}, {99999.998, 0.001, 0}, {99999.999, 0.002, 0}));
}

TEST(SpherePlaneTest, RandomPlanesArriveAsTheTypedPlane) {
  std::mt19937_64 random(106);
  std::uniform_int_distribution<int> thousandths(-99999999, 99999999), small(-3000, 3000);
  // Whole thousandths match what a field with three decimals holds: up to ±99999.999, or ±3 for
  // the small values.
  const auto field = [&](bool smallValue) { return Extended(smallValue ? small(random) : thousandths(random)) / 1000; };
  for (int i = 0; i < 1000; ++i) {
    const bool smallValues = i % 2 == 0;
    const std::array<Extended, 4> k{field(smallValues), field(smallValues), field(smallValues), field(smallValues)};
    std::optional<NormalAndPoint> plane;
    SpherePoint typed{};
    std::optional<std::array<Extended, 4>> coefficients;
    // The form changes with i % 3 and the size with i % 2, so both forms meet both sizes.
    if (i % 3 == 0) {
      plane = PlaneOfCoordinates(k[0], k[1], k[2], k[3]);
      typed = {k[0], k[1], k[2]};
      coefficients = k;
    } else {
      const SpherePoint r1{field(smallValues), field(smallValues), field(smallValues)};
      const SpherePoint a{k[0], k[1], k[2]}, b{k[3], field(smallValues), field(smallValues)};
      plane = PlaneOfPointDirection(r1, a, b);
      if (plane) typed = plane->n;
    }
    // Random directions may happen to be parallel; such a round has nothing to compare.
    if (!plane) continue;
    const auto t = PlaneHandBackTexts(*plane, coefficients);
    SpherePoint n, p;
    for (std::size_t j = 0; j < 3; ++j) {
      n[j] = *NumberFromText(t[j]);
      p[j] = *NumberFromText(t[j + 3]);
      EXPECT_TRUE(FitsNumberField(n[j])) << t[j].toStdString();
      EXPECT_TRUE(FitsNumberField(p[j])) << t[j + 3].toStdString();
    }
    const SpherePoint c{n[1] * typed[2] - n[2] * typed[1], n[2] * typed[0] - n[0] * typed[2],
                        n[0] * typed[1] - n[1] * typed[0]};
    // The cross product divided by both lengths is the sine of the angle between the typed normal
    // and the one read back from the texts.
    EXPECT_LE(double(Norm(c)), 1e-6 * double(Norm(n) * Norm(typed))) << i;
    // The handed-back point lies on the typed plane.
    const SpherePoint q = plane->point;
    const Extended distance =
        std::fabs((p[0] - q[0]) * typed[0] + (p[1] - q[1]) * typed[1] + (p[2] - q[2]) * typed[2]) / Norm(typed);
    // 0.0005 is the most that rounding one coordinate to three decimals can move the point.
    EXPECT_LE(double(distance), 0.0005 + 1e-9) << i;
  }
}

}  // namespace
}  // namespace kv
