/*
 * Checks that lines through a cube centred on the origin are cut to two ends on its surface, and
 * that the cube size is derived from the line's own numbers. ClipLinesToCube reads the global
 * CubeHalfSize and leaves its results in globals: the line stores, RangeInput, CubeScale and
 * PointScale. These outlive a test, so each clipping test sets CubeHalfSize before the call and
 * reads the stores after it. Two false flags fill the point-direction stores, two true flags the
 * two-point stores. The last test covers the size and validity functions without clipping.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "graph3d/graph3d_state.h"
#include "space/cube_clipping.h"
#include "space/line_forms.h"
#include "space/space_state.h"
#include "support/fake_topics.h"

namespace kv {
namespace {

// The two stored ends of a clipped line, each within 1e-12 of a and b.
testing::AssertionResult EndsAre(const CubeLineStore& s, std::array<double, 3> a, std::array<double, 3> b) {
  // Complete() is asked first because a store can still hold the coordinates of an earlier line.
  if (!s.Complete()) return testing::AssertionFailure() << "no complete line stored";
  const double got[2][3] = {{s.X[0], s.Y[0], s.Z[0]}, {s.X[1], s.Y[1], s.Z[1]}};
  const std::array<double, 3> want[2] = {a, b};
  for (int e = 0; e < 2; ++e)
    for (int k = 0; k < 3; ++k)
      if (std::fabs(got[e][k] - want[e][k]) > 1e-12)
        return testing::AssertionFailure() << "end " << e + 1 << ", coordinate " << k + 1 << ": " << got[e][k]
                                           << " instead of " << want[e][k];
  return testing::AssertionSuccess();
}

// Element 0 of the arrays is the point (-1, -1, 3), element 1 the direction (-3, 4, 1). Parameter
// -1.5 gives (3.5, -7, 1.5) on the face y = -7; parameter 2 gives (-7, 7, 5), where x and y reach
// their faces together, so an edge hit must count as one end.
TEST(CubeClipping, PointDirectionLineLeavesTheCubeAtTwoFaces) {
  CubeHalfSize = 7;
  const double x[] = {-1, -3}, y[] = {-1, 4}, z[] = {3, 1};
  ClipLinesToCube(false, false, 1, x, y, z);
  EXPECT_TRUE(EndsAre(CubeLineEnd, {3.5, -7, 1.5}, {-7, 7, 5}));
  EXPECT_TRUE(EndsAre(CubeLineEndCopy, {3.5, -7, 1.5}, {-7, 7, 5}));
  EXPECT_FALSE(CubeSecondLineEnd.Complete());
  EXPECT_EQ(RangeInput, 7);
  EXPECT_DOUBLE_EQ(CubeScale, 2.0 / 7);
  EXPECT_DOUBLE_EQ(PointScale, CubeScale);
}

TEST(CubeClipping, AxisLineHitsOnlyTheZFaces) {
  CubeHalfSize = 3;
  const double x[] = {0, 0}, y[] = {0, 0}, z[] = {0, 1};
  ClipLinesToCube(false, false, 1, x, y, z);
  EXPECT_TRUE(EndsAre(CubeLineEnd, {0, 0, 3}, {0, 0, -3}));
}

TEST(CubeClipping, EqualPointsWriteNothingAndAStaleLineCountsAsNone) {
  CubeHalfSize = 3;
  const double x[] = {0, 0}, y[] = {0, 0}, z[] = {0, 1};
  ClipLinesToCube(true, true, 1, x, y, z);
  EXPECT_TRUE(EndsAre(CubeLineEnd2P, {0, 0, 3}, {0, 0, -3}));
  const double same[] = {1, 1};
  ClipLinesToCube(true, true, 1, same, same, same);
  EXPECT_FALSE(CubeLineEnd2P.Complete());
  EXPECT_FALSE(CubeLineEnd2PCopy.Complete());
  EXPECT_EQ(CubeLineEnd2P.Z[0], 3) << "the old values stay, but count as no line";
  // Z2 is the telling value: the line cut before ended at z = -3, so a record copied from the
  // stale store would not show 0 there. X1 is 0 for that line as well.
  const TSegment3D record = ClippedLineRecord(&CubeLineEnd2P);
  EXPECT_EQ(record.X1, 0);
  EXPECT_EQ(record.Z2, 0);
}

TEST(CubeClipping, SecondLineGoesOnlyToItsOwnSet) {
  CubeHalfSize = 3;
  // Two lines share the arrays in pairs: elements 0 and 1 are the first line along z, elements 2
  // and 3 the second along x.
  const double x[] = {0, 0, 0, 1}, y[] = {0, 0, 0, 0}, z[] = {0, 1, 0, 0};
  ClipLinesToCube(false, false, 2, x, y, z);
  EXPECT_TRUE(EndsAre(CubeLineEnd, {0, 0, 3}, {0, 0, -3}));
  EXPECT_TRUE(EndsAre(CubeSecondLineEnd, {3, 0, 0}, {-3, 0, 0}));
  EXPECT_FALSE(CubeLineEnd2P.Written1);
  EXPECT_FALSE(CubeSecondLineEnd2P.Written1);
}

// The scale keeps the sign of the half size, 2 / -4 = -0.5, while RangeInput takes its absolute
// value 4.
TEST(CubeClipping, UnequalFlagsOnlyScale) {
  CubeHalfSize = -4;
  const double x[] = {0, 0}, y[] = {0, 0}, z[] = {0, 1};
  ClipLinesToCube(true, false, 1, x, y, z);
  EXPECT_EQ(RangeInput, 4);
  EXPECT_DOUBLE_EQ(CubeScale, -0.5);
  for (const CubeLineStore* s : {&CubeLineEnd, &CubeLineEnd2P, &CubeSecondLineEnd, &CubeSecondLineEnd2P})
    EXPECT_FALSE(s->Written1 || s->Written2);
}

// With this form open RangeInput and PointScale are left as they were, and the cut uses the range
// 5, not the half size 10.
TEST(CubeClipping, SphereLineWindowKeepsItsScale) {
  testing_support::FakeTopics topics;
  topics.OpenForm("Form119");
  CubeHalfSize = 10;
  RangeInput = 5;
  CubeScale = 0.4;
  PointScale = 0.3;
  const double x[] = {0, 0}, y[] = {0, 0}, z[] = {0, 1};
  ClipLinesToCube(false, false, 1, x, y, z);
  EXPECT_EQ(RangeInput, 5);
  EXPECT_EQ(PointScale, 0.3);
  EXPECT_TRUE(EndsAre(CubeLineEnd, {0, 0, 5}, {0, 0, -5}));
}

TEST(CubeClipping, RandomLinesEndOnTheLineAndOnTheCube) {
  std::mt19937 random(91);
  std::uniform_real_distribution<double> coordinate(-20, 20);
  int clipped = 0;
  while (clipped < 1000) {
    const double r = 1 + std::fabs(coordinate(random));
    CubeHalfSize = r;
    // Coordinates up to 20 times r / 40 keep the point within r / 2 of the centre on each axis, so
    // the line is sure to cross the cube.
    const double p[3] = {coordinate(random) * r / 40, coordinate(random) * r / 40, coordinate(random) * r / 40};
    const double d[3] = {coordinate(random), coordinate(random), coordinate(random)};
    if (d[0] == 0 && d[1] == 0 && d[2] == 0) continue;
    const double x[] = {p[0], d[0]}, y[] = {p[1], d[1]}, z[] = {p[2], d[2]};
    ClipLinesToCube(false, false, 1, x, y, z);
    ASSERT_TRUE(CubeLineEnd.Complete());
    ++clipped;
    for (int e = 0; e < 2; ++e) {
      const double v[3] = {CubeLineEnd.X[e] - p[0], CubeLineEnd.Y[e] - p[1], CubeLineEnd.Z[e] - p[2]};
      // The cross product vanishes when the end lies on the line; the largest absolute coordinate
      // equals r when it lies on the surface.
      const double cross[3] = {v[1] * d[2] - v[2] * d[1], v[2] * d[0] - v[0] * d[2], v[0] * d[1] - v[1] * d[0]};
      const double scale = std::hypot(v[0], v[1], v[2]) * std::hypot(d[0], d[1], d[2]);
      EXPECT_LE(std::hypot(cross[0], cross[1], cross[2]), 1e-9 * std::max(scale, 1.0));
      const double largest = std::max({std::fabs(CubeLineEnd.X[e]), std::fabs(CubeLineEnd.Y[e]), std::fabs(CubeLineEnd.Z[e])});
      EXPECT_NEAR(largest, r, 1e-9 * r);
    }
  }
}

TEST(LineForms, CubeSizesOfTheWindows) {
  struct Case {
    Vector3 a, b;
    bool twoPoint;
    double s, half;
  };
  // Whole extents give a half size of s + 2, as 5 gives 7; 2.5 gives 4, not 4.5. For two points s
  // is the largest absolute coordinate, here 7.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 1}, false, 1, 3},
      {{-1, -1, 3}, {-3, 4, 1}, false, 5, 7},
      {{-5, 7, -4}, {-3, -4, 3}, true, 7, 9},
      {{0, 0, 0}, {0, 0, 1}, true, 1, 3},
      {{0, 0, 0}, {0, 0, 2.5}, false, 2.5, 4},
  };
  for (const Case& c : cases) {
    const Extended s = c.twoPoint ? LineExtent2P(c.a, c.b) : LineExtentPD(c.a, c.b);
    EXPECT_DOUBLE_EQ(double(s), c.s);
    EXPECT_EQ(CubeHalfSizeOfExtent(s), c.half);
  }
  const std::array<double, 6> pd{0, 0, 0, 0, 0, 1};
  EXPECT_EQ(LineEndPointsPD({0, 0, 0}, {0, 0, 1}), pd);
  const std::array<double, 6> twoP{-5, 7, -4, -3, -4, 3};
  EXPECT_EQ(LineEndPoints2P({-5, 7, -4}, {-3, -4, 3}), twoP);
  EXPECT_FALSE(DirectionDefinesLine({0, 0, 0}));
  EXPECT_FALSE(PointsDefineLine({1, 2, 3}, {1.000, 2, 3}));
}

}  // namespace
}  // namespace kv
