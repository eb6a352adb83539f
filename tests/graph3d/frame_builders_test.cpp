/*
 * Compares the records written by the frame builders with coordinates worked out by hand. The
 * cube, back wall and axis builders fill global arrays, scaled by 80 units, and set the screen
 * centre from the paint box. The later tests take the shared steps one by one: turning topic
 * points into scene points, appending at SegmentCursor, scaling, resizing and adding arrow heads.
 * SegmentCursor is a shared write position, so it is set to 0 before a new array is filled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "graph3d/frame_builders.h"
#include "graph3d/segment_store.h"

namespace kv {
namespace {

// Coordinates are products such as 1.9 * 80, so they are compared with a small tolerance instead
// of exactly.
void ExpectRecord(const TSegment3D& s, double x1, double y1, double z1, double x2, double y2, double z2) {
  EXPECT_NEAR(s.X1, x1, 1e-9);
  EXPECT_NEAR(s.Y1, y1, 1e-9);
  EXPECT_NEAR(s.Z1, z1, 1e-9);
  EXPECT_NEAR(s.X2, x2, 1e-9);
  EXPECT_NEAR(s.Y2, y2, 1e-9);
  EXPECT_NEAR(s.Z2, z2, 1e-9);
}

// Tests for exact zeros, since such records are left unwritten and not computed. Screen
// coordinates are not looked at.
bool IsZero(const TSegment3D& s) {
  return s.X1 == 0 && s.Y1 == 0 && s.Z1 == 0 && s.X2 == 0 && s.Y2 == 0 && s.Z2 == 0;
}

TEST(FrameBuilders, CubeFrameRecordZeroAndCentre) {
  PaintBox box{600, 400};
  BuildCubeFrame(box);
  // Twelve edges and one closing zero record.
  ASSERT_EQ(CubeFrameSegs.size(), 13u);
  // Half an edge is 2 * 80 = 160.
  ExpectRecord(CubeFrameSegs[0], -160, 160, 160, 160, 160, 160);
  ExpectRecord(CubeFrameSegs[11], 160, 160, -160, 160, 160, 160);
  EXPECT_TRUE(IsZero(CubeFrameSegs[12]));
  EXPECT_EQ(ScreenCentreX, 300);
  EXPECT_EQ(ScreenCentreY, 200);
  // The global keeps the address of the box, so it is valid only while that box lives.
  EXPECT_EQ(ScenePaintBox, &box);
  EXPECT_EQ(box.PenColour, clLime);
  EXPECT_EQ(SceneScale, 80);
  EXPECT_EQ(EyeDistance, 1000);
  PaintBox odd{601, 401};
  BuildCubeFrame(odd);
  // Odd sizes are halved downwards: 601 / 2 gives 300 and 401 / 2 gives 200.
  EXPECT_EQ(ScreenCentreX, 300);
  EXPECT_EQ(ScreenCentreY, 200);
}

TEST(FrameBuilders, BackWallRecords) {
  PaintBox box{600, 400};
  BuildCoordinateBox(box);
  ASSERT_EQ(BackWallSegs.size(), 133u);
  struct Row {
    int record;
    double x1, y1, z1, x2, y2, z2;
  };
  const double k = 80;
  // The rows pick first and last records of the line families, in units before scaling. With a
  // step of 0.2, record 19 lies at y = 2 - 19 * 0.2 = -1.8 and record 39 at x = -2 + 19 * 0.2 =
  // 1.8.
  for (const Row& r : {Row{0, -2, 2, 2, 2, 2, 2}, Row{19, -2, -1.8, 2, 2, -1.8, 2}, Row{20, -2, 2, 2, -2, -2, 2},
                       Row{39, 1.8, 2, 2, 1.8, -2, 2}, Row{40, -2, -2, 2, 2, -2, 2}, Row{60, 2, -2, 2, 2, 2, 2},
                       Row{61, -2, 2, -2, -2, -2, -2}, Row{81, -2, -2, -2, 2, -2, -2},
                       Row{82, -2, 2, -2, -2, 2, 2}, Row{122, 2, -2, -2, 2, -2, 2},
                       Row{123, -2, 2, 2, 2, 2, 2}, Row{126, -2, -2, -2, -2, 2, -2},
                       Row{128, 2, -2, -2, -2, -2, -2}})
    ExpectRecord(BackWallSegs[std::size_t(r.record)], r.x1 * k, r.y1 * k, r.z1 * k, r.x2 * k, r.y2 * k, r.z2 * k);
  // The tail of the array is unused and has to stay zero.
  for (int i = 129; i <= 132; ++i) EXPECT_TRUE(IsZero(BackWallSegs[std::size_t(i)])) << i;
}

TEST(FrameBuilders, AxisRecordsAndTheSecondBuildWins) {
  PaintBox box{600, 400};
  BuildAxes(box);
  ExpectRecord(AxisSegs[2], 0, 0, 160, 0, 0, -160);
  ExpectRecord(AxisSegs[3], -1.9 * 80, 4, 0, -1.9 * 80, -4, 0);
  ExpectRecord(AxisSegs[119], 0, 4, 1.9 * 80, 0, -4, 1.9 * 80);
  ExpectRecord(AxisSegs[131], 0, 0, -160, 0, 8, -1.9 * 80);
  ExpectRecord(AxisSegs[132], -2.3 * 80, 0, 0, -2.2 * 80, 0, 0);
  ExpectRecord(AxisSegs[152], -0.15 * 80, -2.2 * 80, 0, -8, -2.2 * 80, 0);
  EXPECT_TRUE(IsZero(AxisSegs[153]));
  EXPECT_TRUE(IsZero(AxisSegs[154]));
  BuildAxesIntegral(box);
  // Both builders write the same array. Record 132 started at -2.3 * 80 = -184 after the first
  // build and starts at 184 now, so nothing of the first may remain.
  ExpectRecord(AxisSegs[132], 2.3 * 80, 8, 0, 2.1 * 80, -8, 0);
  ExpectRecord(AxisSegs[152], 0, 0, 2.05 * 80, 0, 0, 2.1 * 80);
  EXPECT_TRUE(IsZero(AxisSegs[153]));
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

TEST(BuilderFrame, TopicPointsScaleRulesAndCentres) {
  // Topic (x, y, z) becomes scene (y, z, -x) times the scale: (2, 3, -1) * 0.5 = (1, 1.5, -0.5).
  const Point3D p = SceneFromTopic(1, 2, 3, 0.5);
  EXPECT_EQ(p.X, 1);
  EXPECT_EQ(p.Y, 1.5);
  EXPECT_EQ(p.Z, -0.5);
  SegmentArray segs(2);
  SegmentCursor = 0;
  AddSegment(segs, p.X, p.Y, p.Z, p.X, p.Y, p.Z);
  PaintBox box{801, 600};
  // Multiplies the stored coordinates by 80, so 1.5 becomes 120, and centres on the box with 801 /
  // 2 cut to 400.
  FinishSceneBuild(segs, High(segs), box);
  EXPECT_EQ(segs[0].X1, 80);
  EXPECT_EQ(segs[0].Y1, 120);
  EXPECT_EQ(segs[0].Z1, -40);
  EXPECT_EQ(ScreenCentreX, 400);
  EXPECT_EQ(ScreenCentreY, 300);
  struct Row {
    double halfSize;
    bool shrink;
    double cube, point;
  };
  // The scale is 2 / half size, so 4 gives 0.5, and a half size of 0 falls back to 2 instead of
  // dividing by zero. Shrinking divides the point scale by the square root of 2 and leaves the
  // cube scale alone.
  for (const Row& r : {Row{0, false, 2, 2}, Row{0, true, 2, 2 / std::sqrt(2.0)}, Row{4, false, 0.5, 0.5}}) {
    CubeHalfSize = r.halfSize;
    ShrinkForRotation = r.shrink;
    ApplyScaleRules();
    EXPECT_DOUBLE_EQ(CubeScale, r.cube);
    EXPECT_DOUBLE_EQ(PointScale, r.point);
  }
}

TEST(BuilderFrame, RebuildLeavesNothingOfTheEarlierBuild) {
  SegmentArray segs;
  SizeSceneArray(segs, 10);
  segs[7].X1 = 5;
  // Shrinking alone would keep record 7 with its 5, so the records must be cleared on every
  // resize.
  SizeSceneArray(segs, 9);
  EXPECT_EQ(segs.size(), 9u);
  EXPECT_EQ(segs[7].X1, 0);
}

TEST(BuilderFrame, ArrowHeads) {
  SegmentArray segs;
  SegmentCursor = 0;
  // A shaft along the topic Y axis from (0, 0, 0) to (0, 4, 0): scene order (Y, Z, -X).
  AddArrowSegments(segs, 0, 0, 0, 4, 0, 0, 1, 0.75);
  ASSERT_EQ(segs.size(), 4u);
  // The base lies at Y = 3, so d = 1 and θ = 0: the barb ends are (cos 15°, 4 ± sin 15°, 0) in topic
  // coordinates, that is (4 ± sin 15°, 0, -cos 15°) in the scene.
  const double s15 = std::sin(15 * std::numbers::pi / 180), c15 = std::cos(15 * std::numbers::pi / 180);
  EXPECT_NEAR(segs[0].X1, 4 + s15, 1e-12);
  EXPECT_NEAR(segs[0].Z1, -c15, 1e-12);
  EXPECT_NEAR(segs[0].X2, 4, 1e-12);
  EXPECT_NEAR(segs[1].X1, 4 - s15, 1e-12);
  // Record 2 ends where record 0 starts, which closes the head between the two barbs.
  EXPECT_NEAR(segs[2].X2, segs[0].X1, 1e-15);
  // A shaft with no extent in the X/Y plane: d = 1e-9 and both barbs at the tip, at the base's height.
  SegmentArray up;
  SegmentCursor = 0;
  // The arguments are in scene order, so the 4 is topic Z. The scale 2 puts the tip at 8, and the
  // base fraction 0.5 puts the barbs at 4.
  AddArrowSegments(up, 0, 0, 0, 0, 4, 0, 2, 0.5);
  EXPECT_NEAR(up[0].X1, 0, 1e-8);
  EXPECT_NEAR(up[0].Z1, 0, 1e-8);
  EXPECT_NEAR(up[0].Y1, 2 * 2, 1e-12) << "the base at Z = 2, times the scale";
  EXPECT_NEAR(up[1].Y2, 8, 1e-12);
}

// Shafts 0.01 and 0.00001 degrees off the topic X axis, from (0, 0, 0) to 4·(cos φ, sin φ, 0): θ is
// 90° - φ exactly, not the 89.99999° of a clamped arc sine. Barb ends (scene X, Z) from mpmath.
TEST(BuilderFrame, ArrowHeadsOfAShaftAlmostAlongXKeepTheirAngle) {
  const struct {
    double phi;
    double plusX, plusZ, minusX, minusZ;
  } cases[] = {
      {0.01, 0.96666911571923975, -3.7413494837751669, 0.96657877082962030, -4.2589875660961295},
      {1e-5, 0.96592656959319941, -3.7411811234832822, 0.96592647924830933, -4.2588192136883159},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phi);
    const double a = c.phi * std::numbers::pi / 180;
    SegmentArray segs;
    SegmentCursor = 0;
    // The topic end (4 cos, 4 sin, 0) is passed in scene order, so the sine comes first and the
    // cosine is negated.
    AddArrowSegments(segs, 0, 0, 0, 4 * std::sin(a), 0, -4 * std::cos(a), 1, 0.75);
    ASSERT_EQ(segs.size(), 4u);
    // The barbs are about 1 long, so an angle wrong by 0.00001 degrees would shift them by some
    // 1.7e-7, far beyond this tolerance.
    EXPECT_NEAR(segs[0].X1, c.plusX, 1e-12);
    EXPECT_NEAR(segs[0].Z1, c.plusZ, 1e-12);
    EXPECT_NEAR(segs[1].X1, c.minusX, 1e-12);
    EXPECT_NEAR(segs[1].Z1, c.minusZ, 1e-12);
  }
}

}  // namespace
}  // namespace kv
