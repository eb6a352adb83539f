#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/decimal_separator.h"
#include "graph3d/graph3d_state.h"
#include "space/cube_clipping.h"
#include "space/intersections/coordinate_pair_window.h"
#include "space/intersections/plane_intersection.h"
#include "space/intersections/point_direction_pair_window.h"
#include "space/space_state.h"

namespace kv {
namespace {

Vector3 Vec(Extended x, Extended y, Extended z) { return {x, y, z}; }

TwoPlaneValues Values(const QList<Extended>& numbers) {
  TwoPlaneValues v;
  for (qsizetype i = 0; i < numbers.size(); ++i) v.insert(QStringLiteral("Ed_%1").arg(i + 1), numbers[i]);
  return v;
}

PlaneIntersection Intersect(const TwoPlanes& p) { return IntersectPlanes(p.normal[0], p.k[0], p.normal[1], p.k[1]); }

class TwoPlaneFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSpaceState();
    DecimalComma = false;
  }
  void TearDown() override { ResetSpaceState(); }
};

TEST_F(TwoPlaneFormsTest, CoordinatePlanesAreClippedByTheThreeCasesOfTheirForm) {
  struct Case {
    std::array<Extended, 4> abcd;
    Vector3 n, p;
  };
  const Case cases[] = {
      {{1, 2, 0, 0}, Vec(1, 2, 0), Vec(0, 0, 0)},
      {{0, 2, 8, -8}, Vec(0, 0.25, 1), Vec(0, 0, -1)},
      {{2, -4, 8, 12}, Vec(1, -2, 4), Vec(6, 0, 0)},
      {{-2, 4, 1, 1}, Vec(1, -2, -0.5), Vec(-0.5, 0, 0)},
      {{0, 5, 0, 10}, Vec(0, -1, 0), Vec(0, 2, 0)},
      {{0, -5, 0, 10}, Vec(0, -1, 0), Vec(0, -2, 0)},  // towards −y whatever the sign of b
      {{0, 0, -4, 2}, Vec(0, 0, 1), Vec(0, 0, -0.5)},
  };
  for (const Case& c : cases) {
    const auto clip = CoordinatePlaneForClipping(c.abcd);
    ASSERT_TRUE(clip);
    EXPECT_EQ((*clip)[0], c.n) << double(c.abcd[0]) << " " << double(c.abcd[1]);
    EXPECT_EQ((*clip)[1], c.p);
  }
  for (Extended d : {0.0L, 7.0L}) EXPECT_FALSE(CoordinatePlaneForClipping({0, 0, 0, d}));
}

TEST_F(TwoPlaneFormsTest, WorkedPairsOfBothForms) {
  struct Case {
    const char* name;
    TwoPlaneRow row;
    QList<Extended> fields;
    Vector3 point, direction;
    QString angle;
  };
  const TwoPlaneRow coordinate = CoordinateFormTwoPlaneRow(), pointDirection = PointDirectionTwoPlaneRow();
  const Case cases[] = {
      {"coordinate 1", coordinate, {1, 2, 0, 0, 0, 2, 8, -8}, Vec(0, 0, -1), Vec(16, -8, 2), "77.471 °"},
      {"coordinate 2", coordinate, {-2, 4, 1, 1, 2, -4, 8, 12}, Vec(0, -1.0L / 9, 13.0L / 9), Vec(36, 18, 0), "106.602 °"},
      {"p-d 1", pointDirection, {1, 2, 3, 2, 1, 1, 1, 3, 1, 2, 2, 1, 1, 1, 3, 1, 2, 2}, Vec(-1, -9, 0), Vec(-6, -18, -6),
       "58.909 °"},
      {"p-d 1, a1 and b1 exchanged", pointDirection, {1, 2, 3, 1, 3, 1, 2, 1, 1, 2, 2, 1, 1, 1, 3, 1, 2, 2},
       Vec(-1, -9, 0), Vec(6, 18, 6), "121.091 °"},
      {"p-d 1, a1 doubled", pointDirection, {1, 2, 3, 4, 2, 2, 1, 3, 1, 2, 2, 1, 1, 1, 3, 1, 2, 2}, Vec(-1, -9, 0),
       Vec(-12, -36, -12), "58.909 °"},
      {"p-d 2", pointDirection, {1, -4, 2, 3, 1, -4, 0, 3, 0, -5, 2, 1, 1, 0, 3, 0, 2, 2}, Vec(0, -32.0L / 3, 10.0L / 3),
       Vec(18, -78, -24), "122.869 °"},
  };
  for (const Case& c : cases) {
    const TwoPlaneValues v = Values(c.fields);
    ASSERT_TRUE(c.row.planeDefined[0](v) && c.row.planeDefined[1](v)) << c.name;
    const PlaneIntersection r = Intersect(c.row.planes(v));
    ASSERT_FALSE(r.parallel) << c.name;
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(double(r.point[i]), double(c.point[i]), 1e-12) << c.name;
      EXPECT_EQ(r.direction[i], c.direction[i]) << c.name;
    }
    EXPECT_EQ(CutTexts(r)[6], c.angle) << c.name;
  }
  // The normals of the point-direction examples; the −0 of example 2 counts as zero.
  const TwoPlanes first = pointDirection.planes(Values(cases[2].fields));
  EXPECT_EQ(first.normal[0], Vec(-2, -1, 5));
  EXPECT_EQ(first.normal[1], Vec(-4, 1, 1));
  const TwoPlanes second = pointDirection.planes(Values(cases[5].fields));
  EXPECT_EQ(second.normal[0], Vec(12, 0, 9));
  EXPECT_FALSE(std::signbit(second.normal[0][1]));
  EXPECT_EQ(ZeroPatternOf(second.normal[0]), ZeroPattern::Y);
  EXPECT_EQ(pointDirection.planes(Values(cases[4].fields)).normal[0], Vec(-4, -2, 10)) << "not normalised";
}

TEST_F(TwoPlaneFormsTest, UndefinedAndParallelPlanes) {
  const TwoPlaneRow coordinate = CoordinateFormTwoPlaneRow(), pointDirection = PointDirectionTwoPlaneRow();
  for (Extended d : {0.0L, 5.0L}) {
    const TwoPlaneValues v = Values({0, 0, 0, d, 1, 2, 3, 4});
    EXPECT_FALSE(coordinate.planeDefined[0](v));
    EXPECT_TRUE(coordinate.planeDefined[1](v));
  }
  const QList<Extended> directions[] = {{1, 2, 3, 2, 4, 6}, {0, 0, 0, 1, 3, 1}, {0.1, 0.2, 0.3, 0.3, 0.6, 0.9}};
  for (const QList<Extended>& ab : directions) {
    QList<Extended> fields{1, 2, 3};
    fields << ab;
    fields << QList<Extended>{2, 2, 1, 1, 1, 3, 1, 2, 2};
    EXPECT_FALSE(pointDirection.planeDefined[0](Values(fields))) << double(ab[0]);
    EXPECT_TRUE(pointDirection.planeDefined[1](Values(fields)));
  }
  const QList<Extended> parallel[] = {
      {1, 2, 0, 5, 2, 4, 0, 3}, {1, 2, 3, 5, 2, 4, 6, 3}, {1, 2, 3, 5, 1, 2, 3, 5}, {0, 0, 1, 1, 0, 0, 2, 3}};
  for (const QList<Extended>& p : parallel) EXPECT_TRUE(Intersect(coordinate.planes(Values(p))).parallel);
  // Equal directions through different points.
  EXPECT_TRUE(Intersect(pointDirection.planes(Values({1, 2, 3, 2, 1, 1, 1, 3, 1, 5, 0, 0, 2, 1, 1, 1, 3, 1}))).parallel);
}

TEST_F(TwoPlaneFormsTest, CubeOfTheGraphicExamples) {
  struct Case {
    TwoPlaneRow row;
    QList<Extended> fields;
    double cube;
  };
  const Case cases[] = {
      {CoordinateFormTwoPlaneRow(), {1, 2, 0, 0, 0, 2, 8, -8}, 18},
      {CoordinateFormTwoPlaneRow(), {-2, 4, 1, 1, 2, -4, 8, 12}, 44},
      {PointDirectionTwoPlaneRow(), {1, 2, 3, 2, 1, 1, 1, 3, 1, 2, 2, 1, 1, 1, 3, 1, 2, 2}, 38},
      {PointDirectionTwoPlaneRow(), {1, -4, 2, 3, 1, -4, 0, 3, 0, -5, 2, 1, 1, 0, 3, 0, 2, 2}, 101},
  };
  for (const Case& c : cases) {
    const TwoPlaneValues v = Values(c.fields);
    const PlaneIntersection r = Intersect(c.row.planes(v));
    EXPECT_EQ(double(CubeHalfSizeFromLists(c.row.cubeLists(v, r.point, r.direction))), c.cube);
  }
}

// Random pairs of each form: the line lies on both typed planes, its direction is n1 × n2, and the
// clipped planes' corners lie on their own planes.
TEST_F(TwoPlaneFormsTest, RandomPairsOfEachForm) {
  std::mt19937_64 random(98);
  std::uniform_int_distribution<int> small(-9, 9);
  std::uniform_real_distribution<double> real(-20, 20);
  const auto number = [&](int round) -> Extended { return round % 3 == 0 ? Extended(small(random)) : real(random); };
  for (const bool coordinateForm : {true, false}) {
    const TwoPlaneRow row = coordinateForm ? CoordinateFormTwoPlaneRow() : PointDirectionTwoPlaneRow();
    const int count = coordinateForm ? 8 : 18;
    int met = 0;
    for (int round = 0; round < 1000; ++round) {
      QList<Extended> fields;
      for (int i = 0; i < count; ++i) fields << number(round);
      const TwoPlaneValues v = Values(fields);
      if (!row.planeDefined[0](v) || !row.planeDefined[1](v)) continue;
      const TwoPlanes planes = row.planes(v);
      const PlaneIntersection r = Intersect(planes);
      // The typed planes: n · p = k with n = (a, b, c), or n = a × b and k = n · r.
      std::array<Vector3, 2> n;
      std::array<Extended, 2> k;
      for (std::size_t i = 0; i < 2; ++i) {
        const int f = coordinateForm ? 1 + 4 * int(i) : 1 + 9 * int(i);
        if (coordinateForm) {
          n[i] = Vec(fields[f - 1], fields[f], fields[f + 1]);
          k[i] = fields[f + 2];
          EXPECT_TRUE(NearlyParallel(planes.clipNormal[i], n[i]));
          const Extended scale = Length(n[i]) * Length(planes.clipPoint[i]) + std::fabs(k[i]);
          EXPECT_LE(std::fabs(Dot(n[i], planes.clipPoint[i]) - k[i]), 1e-12 * scale);
        } else {
          const Vector3 p = Vec(fields[f - 1], fields[f], fields[f + 1]);
          n[i] = Cross(Vec(fields[f + 2], fields[f + 3], fields[f + 4]), Vec(fields[f + 5], fields[f + 6], fields[f + 7]));
          k[i] = Dot(n[i], p);
        }
      }
      const Vector3 d = Cross(n[0], n[1]);
      for (std::size_t c = 0; c < 3; ++c)
        EXPECT_NEAR(double(r.direction[c]), double(d[c]), 1e-12 * double(Length(n[0]) * Length(n[1])));
      Vector3 p{}, dir{};
      if (!r.parallel) {
        ++met;
        p = r.point, dir = r.direction;
        for (std::size_t i = 0; i < 2; ++i) {
          const Extended scale = Length(n[i]) * Length(r.point) + std::fabs(k[i]);
          EXPECT_LE(std::fabs(Dot(n[i], r.point) - k[i]), 1e-9 * scale) << round;
        }
      }
      CubeHalfSize = double(CubeHalfSizeFromLists(row.cubeLists(v, p, dir)));
      const auto pair = [&planes](std::size_t i, std::size_t c) -> std::array<double, 2> {
        return {double(planes.clipNormal[i][c]), double(planes.clipPoint[i][c])};
      };
      ClipPlaneToCube(pair(0, 0), pair(0, 1), pair(0, 2));
      ClipSecondPlaneToCube(pair(1, 0), pair(1, 1), pair(1, 2));
      for (std::size_t i = 0; i < 2; ++i) {
        const auto& x = i == 0 ? PlaneCornerX : SecondPlaneCornerX;
        const auto& y = i == 0 ? PlaneCornerY : SecondPlaneCornerY;
        const auto& z = i == 0 ? PlaneCornerZ : SecondPlaneCornerZ;
        int found = 0;
        for (std::size_t c = 0; c < 4; ++c) {
          const Vector3 corner = Vec(x[c], y[c], z[c]);
          if (corner == Vector3{}) continue;
          ++found;
          const Extended scale = Length(n[i]) * (Length(corner) + Length(planes.clipPoint[i])) + std::fabs(k[i]);
          EXPECT_LE(std::fabs(Dot(n[i], corner) - k[i]), 1e-9 * scale) << round << " plane " << i;
        }
        EXPECT_GE(found, 3) << round << " plane " << i;
      }
    }
    EXPECT_GT(met, 900);
  }
}

}  // namespace
}  // namespace kv
