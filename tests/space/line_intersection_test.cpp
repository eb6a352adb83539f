#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/number_text.h"
#include "space/line_intersection.h"
#include "space/line_plane.h"
#include "space/plane_forms.h"

namespace kv {
namespace {

void ExpectPoint(const std::optional<Vector3>& p, const Vector3& want) {
  ASSERT_TRUE(p.has_value());
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(double((*p)[i]), double(want[i]), 1e-9) << "coordinate " << i;
}

struct MeetCase {
  Vector3 P, u, Q, v;
  std::optional<Vector3> point;
};

TEST(IntersectTwoLinesTest, TableOfPairs) {
  const MeetCase cases[] = {
      // A second coordinate rule on (x, y): the point is Q itself.
      {{-1, -1, 3}, {2, 0, 0}, {0, -1, 3}, {-3, 4, 1}, Vector3{0, -1, 3}},
      {{1, 2, 3}, {1, 2, -1}, {2, 4, 2}, {3, 1, 2}, Vector3{2, 4, 2}},
      // Parallel projections on (x, y); the pair (z, y) gives the point.
      {{0, 0, 0}, {1, 1, 0}, {0, 0, 1}, {1, 1, 1}, Vector3{-1, -1, 0}},
      {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, std::nullopt},
      {{0, 0, 0}, {1, 2, 3}, {5, 1, 0}, {2, 4, 6}, std::nullopt},
      {{0, 0, 0}, {1, 2, 3}, {1, 2, 3}, {2, 4, 6}, std::nullopt},
      // y is constant on both lines: the pair changes to (x, z).
      {{1, 5, 0}, {1, 0, 2}, {0, 5, 1}, {2, 0, 1}, Vector3{2, 5, 2}},
      // The y components are zero in both directions: the second pass works on (x, z).
      {{0, 0, 0}, {1, 0, -1}, {2, 0, 0}, {1, 0, 1}, Vector3{1, 0, -1}},
      // A triple product of rounding size still meets.
      {{0.1, 0.2, 0.3}, {0.3, 0.7, 1.1}, {0.7, 1.6, 2.5}, {0.1, 0.3, 0.7}, Vector3{0.7, 1.6, 2.5}},
  };
  for (const MeetCase& c : cases) {
    const std::optional<Vector3> p = IntersectTwoLines(c.P, c.u, c.Q, c.v);
    if (c.point)
      ExpectPoint(p, *c.point);
    else
      EXPECT_FALSE(p.has_value());
  }
}

// P = (c + 0.1, c + 0.2, c + 0.3) + s·(1, 2, 3) and Q + t·(0.3, -0.1, 0.2) with Q = (c + 0.17, c + 0.41,
// c + 0.58), or that point moved 40000·v along its line, meet at (c + 0.2, c + 0.4, c + 0.6); Q moved by
// (0.001, 0.001, -0.001), along u × v, makes them skew at the distance 0.001·√3 = 0.00173205080757 (mpmath).
TEST(IntersectTwoLinesTest, LinesFarOutMeetAndAHairOffAreSkew) {
  const auto typed = [](double x) { return Extended(*NumberFromText(QString::fromStdString(std::to_string(x)))); };
  const Vector3 u{1, 2, 3}, v{typed(0.3), typed(-0.1), typed(0.2)};
  for (const double c : {0.0, 2500.5, -50000.123, 49999.999, 85000.125}) {
    SCOPED_TRACE(c);
    const Vector3 P{typed(c + 0.1), typed(c + 0.2), typed(c + 0.3)};
    for (const double far : {0.0, 40000.0}) {
      const Vector3 Q{typed(c + 0.17 + far * 0.3), typed(c + 0.41 - far * 0.1), typed(c + 0.58 + far * 0.2)};
      ExpectPoint(IntersectTwoLines(P, u, Q, v), {typed(c + 0.2), typed(c + 0.4), typed(c + 0.6)});
      EXPECT_EQ(LinesRelation(P, u, Q, v).kind, LinesCase::Intersecting) << far;
      const Vector3 off{typed(c + 0.171 + far * 0.3), typed(c + 0.411 - far * 0.1), typed(c + 0.579 + far * 0.2)};
      EXPECT_FALSE(IntersectTwoLines(P, u, off, v).has_value()) << far;
      const LinesRelationResult r = LinesRelation(P, u, off, v);
      EXPECT_EQ(r.kind, LinesCase::Skew) << far;
      EXPECT_NEAR(double(r.distance), 0.00173205080757, 1e-9) << far;
    }
  }
  // Nearly parallel lines far apart: X + s·(1, 0, 0) and (-99900, -0.999, 0.001) + t·(100, 0.001, 0) pass
  // 0.001 apart at x = 0, and the same line through (-99900, -0.999, 0) meets the x-axis at 0.
  EXPECT_FALSE(IntersectTwoLines({0, 0, 0}, {1, 0, 0}, {-99900, typed(-0.999), typed(0.001)}, {100, typed(0.001), 0}));
  EXPECT_NEAR(double(LinesRelation({0, 0, 0}, {1, 0, 0}, {-99900, typed(-0.999), typed(0.001)}, {100, typed(0.001), 0}).distance),
              0.001, 1e-9);
  ExpectPoint(IntersectTwoLines({0, 0, 0}, {1, 0, 0}, {-99900, typed(-0.999), 0}, {100, typed(0.001), 0}), {0, 0, 0});
}

TEST(LinesRelationTest, CasesDistancesAndAngles) {
  const Vector3 o{0, 0, 0}, x{1, 0, 0};
  LinesRelationResult r = LinesRelation(o, x, {0, 3, 4}, {2, 0, 0});
  EXPECT_EQ(r.kind, LinesCase::Parallel);
  EXPECT_NEAR(double(r.distance), 5, 1e-12);
  r = LinesRelation(o, x, {5, 0, 0}, {2, 0, 0});
  EXPECT_EQ(r.kind, LinesCase::Congruent);
  EXPECT_EQ(r.distance, 0);
  r = LinesRelation(o, x, {0, 0, 2}, {0, 1, 0});
  EXPECT_EQ(r.kind, LinesCase::Skew);
  EXPECT_NEAR(double(r.distance), 2, 1e-12);
  r = LinesRelation({0, -1, 3}, {-3, 4, 1}, {-1, -1, 3}, {2, 0, 0});
  EXPECT_EQ(r.kind, LinesCase::Intersecting);
  EXPECT_NEAR(double(r.angle), 126.039893, 1e-6) << "an obtuse angle stays obtuse";
  r = LinesRelation({0.1, 0.2, 0.3}, {0.3, 0.7, 1.1}, {0.7, 1.6, 2.5}, {0.1, 0.3, 0.7});
  EXPECT_EQ(r.kind, LinesCase::Intersecting);
  EXPECT_NEAR(double(r.angle), 10.63947, 1e-5);
}

TEST(CommonPerpendicularTest, FeetOfSkewParallelAndIdenticalLines) {
  // The example line (-1, -1, 3) + s(-3, 4, 1) and the line through (1, 2, 1) and (1, 0, 2).
  auto [f1, f2] = CommonPerpendicularFeet({-1, -1, 3}, {-3, 4, 1}, {1, 2, 1}, {0, -2, 1});
  EXPECT_NEAR(double(f2[0]), 1, 1e-9);
  EXPECT_NEAR(double(f2[1]), -2.444444444, 1e-8);
  EXPECT_NEAR(double(f2[2]), 3.222222222, 1e-8);
  EXPECT_NEAR(double(f1[0]), 0.333333333, 1e-8);
  EXPECT_NEAR(double(f1[1]), -2.777777778, 1e-8);
  EXPECT_NEAR(double(f1[2]), 2.555555556, 1e-8);
  std::tie(f1, f2) = CommonPerpendicularFeet({0, 0, 0}, {1, 0, 0}, {3, 2, 0}, {2, 0, 0});
  EXPECT_EQ(f2, (Vector3{3, 2, 0}));
  EXPECT_EQ(f1, (Vector3{3, 0, 0}));
  std::tie(f1, f2) = CommonPerpendicularFeet({0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {2, 0, 0});
  EXPECT_EQ(f1, f2);
}

struct PlaneCase {
  PlaneForm form;
  std::array<Extended, 9> plane;
  Vector3 p1, p2;
  LinePlaneAsk ask;
  bool parallel;
  Extended distance;
  std::optional<Vector3> point;
  Extended angle;
};

TEST(LineAgainstPlaneTest, TheExamplesOfTheFourPlaneForms) {
  using A = LinePlaneAsk;
  const PlaneCase cases[] = {
      {PlaneForm::PointDirection, {1, 2, 2, 1, 1, 3, 2, 1, 2}, {1, 2, 1}, {1, 0, 2}, A::Distance, false, 0, {}, 0},
      {PlaneForm::PointDirection, {1, 2, 2, 1, 1, 3, 2, 1, 2}, {1, 2, 1}, {1, 0, 2}, A::Intersection, false, 0,
       Vector3{1, 1.7777777778, 1.1111111111}, 71.56505},
      {PlaneForm::ThreePoint, {1, 2, -2, -2, -5, 2, 4, -4, 0}, {1, 2, -2}, {4, -4, 0}, A::Distance, true, 0, {}, 0},
      {PlaneForm::ThreePoint, {1, 2, -2, -2, -5, 2, 4, -4, 0}, {1, 2, -2}, {-2, -3, -2}, A::Intersection, false, 0,
       Vector3{1, 2, -2}, 27.81641},
      {PlaneForm::Normal, {12, -1, 4, 2, -1, 12}, {-1, 2, 4}, {-3, 4, 5}, A::Distance, false, 0, {}, 0},
      {PlaneForm::Normal, {12, -1, 4, 2, -1, 12}, {-1, 2, 4}, {-3, 4, 5}, A::Intersection, false, 0,
       Vector3{-10.6666666667, 11.6666666667, 8.8333333333}, 9.43023},
      {PlaneForm::Coordinate, {0, 1, 0, 3}, {1, 1, 1}, {1, 1, 2}, A::Distance, true, 2, {}, 0},
      {PlaneForm::Coordinate, {0, 1, 0, 3}, {2, 2, 1}, {1, 0, 2}, A::Intersection, false, 0, Vector3{2.5, 3, 0.5},
       54.73561},
      // Perpendicular to the plane: the angle is a full 90 degrees.
      {PlaneForm::Coordinate, {0, 0, 1, 2}, {1, 1, 0}, {1, 1, 5}, A::Intersection, false, 0, Vector3{1, 1, 2}, 90},
  };
  for (const PlaneCase& c : cases) {
    const std::optional<PlaneOfForm> plane = PlaneOfValues(c.form, c.plane);
    ASSERT_TRUE(plane);
    const LinePlaneResult r = LineAgainstPlane(c.ask, c.p1, Minus(c.p2, c.p1), plane->n, plane->r1);
    EXPECT_EQ(r.parallel, c.parallel);
    EXPECT_NEAR(double(r.distance), double(c.distance), 1e-9);
    if (c.point) {
      ExpectPoint(r.point, *c.point);
      EXPECT_NEAR(double(r.angle), double(c.angle), 1e-5);
    } else {
      EXPECT_FALSE(r.point);
    }
  }
}

TEST(LineAgainstPlaneTest, ParallelIsRelativeToTheLengths) {
  // m = 0.005 is far from parallel for a unit normal and direction.
  const LinePlaneResult r =
      LineAgainstPlane(LinePlaneAsk::Distance, {0, 0, 0}, {1, 0, 0.005}, {0, 0, 1}, {0, 0, 2});
  EXPECT_FALSE(r.parallel);
  const LinePlaneResult tiny =
      LineAgainstPlane(LinePlaneAsk::Intersection, {0, 0, 0}, {1e6, 0, 1e-7}, {0, 0, 1}, {0, 0, 2});
  EXPECT_TRUE(tiny.parallel);
  EXPECT_FALSE(tiny.point);
}

Vector3 Random(std::mt19937& g) {
  std::uniform_int_distribution<int> d(-20, 20);
  return {Extended(d(g)) / 4, Extended(d(g)) / 4, Extended(d(g)) / 4};
}

Extended DistanceToLine(const Vector3& p, const Vector3& r, const Vector3& a) {
  return Length(Cross(a, Minus(p, r))) / Length(a);
}

// The plane through (0; 99999.001; 99999.002), (0.001; 99999.002; 99999.004), (0; 99999.004; 99999.008)
// has the normal (0, -6E-6, 3E-6) (fractions): a line along x is parallel to it, at the distance
// |n·(Q − P)|/|n| = 0.299997/√(4.5E-11) = 44720.9123364 from the origin (mpmath; the points read as
// 64-bit floats carry it to 1E-4); a line along (1, 0, 0.001) meets it.
TEST(LineAgainstPlaneTest, APlaneOfPointsFarOutIsParallelToTheAxisItHoldsADirectionOf) {
  const std::optional<PlaneOfForm> plane = PlaneOfValues(
      PlaneForm::ThreePoint, {0, 99999.001, 99999.002, 0.001, 99999.002, 99999.004, 0, 99999.004, 99999.008});
  ASSERT_TRUE(plane);
  EXPECT_EQ(plane->n[0], 0);
  const LinePlaneResult along = LineAgainstPlane(LinePlaneAsk::Distance, {0, 0, 0}, {1, 0, 0}, plane->n, plane->r1);
  EXPECT_TRUE(along.parallel);
  EXPECT_NEAR(double(along.distance), 44720.9123364, 5e-4);
  const LinePlaneResult tilted = LineAgainstPlane(LinePlaneAsk::Intersection, {0, 0, 0}, {1, 0, 0.001}, plane->n, plane->r1);
  EXPECT_FALSE(tilted.parallel);
}

TEST(LineGeometryTest, IndependentChecksOnRandomPairs) {
  std::mt19937 g(7);
  for (int i = 0; i < 1000; ++i) {
    const Vector3 r1 = Random(g), r2 = Random(g);
    Vector3 a1 = Random(g), a2 = Random(g);
    if (Length(a1) == 0 || Length(a2) == 0) continue;
    if (i % 4 == 0) {
      // A pair that meets: line 2 goes through a point of line 1.
      const Vector3 m{r1[0] + 2 * a1[0], r1[1] + 2 * a1[1], r1[2] + 2 * a1[2]};
      const auto p = IntersectTwoLines(r1, a1, m, a2);
      if (!NearlyParallel(a1, a2)) {
        ASSERT_TRUE(p);
        EXPECT_LT(double(DistanceToLine(*p, r1, a1)), 1e-9);
        EXPECT_LT(double(DistanceToLine(*p, m, a2)), 1e-9);
      }
    }
    if (i % 5 == 0) a2 = {3 * a1[0], 3 * a1[1], 3 * a1[2]};
    const LinesRelationResult rel = LinesRelation(r1, a1, r2, a2);
    const auto [f1, f2] = CommonPerpendicularFeet(r1, a1, r2, a2);
    EXPECT_LT(double(DistanceToLine(f1, r1, a1)), 1e-9);
    EXPECT_LT(double(DistanceToLine(f2, r2, a2)), 1e-9);
    const Vector3 f = Minus(f2, f1);
    EXPECT_LT(std::fabs(double(Dot(f, a1))), 1e-9);
    EXPECT_LT(std::fabs(double(Dot(f, a2))), 1e-9);
    EXPECT_NEAR(double(Length(f)), double(rel.distance), 1e-9);
    if (rel.kind == LinesCase::Parallel) {
      EXPECT_NEAR(double(rel.distance), double(Length(Cross(a1, Minus(r2, r1))) / Length(a1)), 1e-9);
    }
    if (rel.kind == LinesCase::Congruent) {
      EXPECT_EQ(rel.distance, 0);
    }

    const Vector3 n = Random(g);
    if (Length(n) == 0) continue;
    const LinePlaneResult lp = LineAgainstPlane(LinePlaneAsk::Intersection, r1, a1, n, r2);
    if (lp.point) {
      EXPECT_LT(std::fabs(double(Dot(n, Minus(*lp.point, r2)))), 1e-9);
      EXPECT_LT(double(DistanceToLine(*lp.point, r1, a1)), 1e-9);
      EXPECT_NEAR(double(std::sin(lp.angle * 3.14159265358979323846L / 180) * Length(n) * Length(a1)),
                  std::fabs(double(Dot(n, a1))), 1e-9);
    }
  }
}

}  // namespace
}  // namespace kv
