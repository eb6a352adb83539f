#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <numbers>

#include "graph3d/frame_builders.h"
#include "graph3d/segment_store.h"

namespace kv {
namespace {

SegmentArray OneRecord(double x, double y, double z) {
  SegmentArray segs(2);
  segs[0] = {x, y, z, x, y, z};
  return segs;
}

TEST(SegmentStore, DynamicArrayGrowsSoAZeroRecordFollows) {
  SegmentArray segs(1);
  SegmentCursor = 0;
  AddSegment(segs, 1, 2, 3, 4, 5, 6);
  AddSegment(segs, 7, 8, 9, 10, 11, 12);
  ASSERT_EQ(segs.size(), 3u);
  EXPECT_EQ(segs[1].Z2, 12);
  EXPECT_EQ(segs[2].X1, 0);
  EXPECT_EQ(SegmentCursor, 2);
}

TEST(SegmentStore, FixedArrayRefusesARecordPastItsEnd) {
  FixedSegments<2> segs{};
  SegmentCursor = 0;
  for (int i = 0; i < 3; ++i) AddSegment(segs, i + 1, 0, 0, 0, 0, 0);
  EXPECT_EQ(segs[1].X1, 2);
  EXPECT_EQ(SegmentCursor, 2);
}

TEST(SegmentStore, ZoomCapAt500) {
  SegmentArray segs = OneRecord(1, 1, 1);
  ZoomStepCount = 499;
  ScaleScene(segs, High(segs), 2);
  EXPECT_EQ(ZoomStepCount, 500);
  EXPECT_EQ(segs[0].X1, 1);
  ScaleScene(segs, High(segs), 0.5);
  EXPECT_EQ(ZoomStepCount, 499);
  EXPECT_EQ(segs[0].X1, 0.5);
  ScaleScene(segs, High(segs), 2);
  EXPECT_EQ(ZoomStepCount, 500);
  EXPECT_EQ(segs[0].X1, 0.5);
}

TEST(SegmentStore, ScaleCountsWithoutRecordsAndFactorOneChangesNothing) {
  SegmentArray segs = OneRecord(3, 3, 3);
  ScaleScene(segs, 0, 2);
  EXPECT_EQ(ZoomStepCount, 1);
  EXPECT_EQ(segs[0].X1, 3);
  ScaleScene(segs, High(segs), 1.0);
  EXPECT_EQ(ZoomStepCount, 1);
  EXPECT_EQ(segs[0].X1, 3);
  segs[1] = {9, 9, 9, 9, 9, 9};
  ScaleScene(segs, High(segs), 2);
  EXPECT_EQ(segs[0].X1, 6);
  EXPECT_EQ(segs[1].X1, 9) << "the last record is never transformed";
}

TEST(SegmentStore, DepthCapAt2495) {
  SegmentArray segs = OneRecord(0, 0, 0);
  TranslationTotalZ = 2495;
  TranslateScene(segs, High(segs), 1, 2, 5);
  EXPECT_EQ(TranslationTotalZ, 2495);
  EXPECT_EQ(segs[0].X1, 1);
  EXPECT_EQ(segs[0].Y2, 2);
  EXPECT_EQ(segs[0].Z1, 0);
  TranslateScene(segs, High(segs), 0, 0, -5);
  EXPECT_EQ(TranslationTotalZ, 2490);
  EXPECT_EQ(segs[0].Z1, -5);
}

TEST(SegmentStore, AngleTablesForDivisorsOneAndTen) {
  struct Case {
    int divisor;
    int k;
    double degrees;
  };
  for (const Case& c : {Case{1, -1, -2.0}, Case{1, 0, 0.0}, Case{1, 1, 2.0}, Case{10, 10, 2.0},
                        Case{10, -3, -0.6}, Case{10, 1, 0.2}}) {
    AngleStepDivisor = quint8(c.divisor);
    SinTable.Clear();
    CosTable.Clear();
    FillAngleTables();
    const double a = c.degrees * std::numbers::pi / 180;
    EXPECT_NEAR(SinTable[c.k], std::sin(a), 1e-15) << c.divisor << " " << c.k;
    EXPECT_NEAR(CosTable[c.k], std::cos(a), 1e-15) << c.divisor << " " << c.k;
    EXPECT_EQ(SinTable[c.divisor + 1], 0) << "entries beyond the divisor are not filled";
  }
}

TEST(SegmentStore, RotationTurnsByTwoDegreesAndZeroStepsLeaveRecords) {
  AngleStepDivisor = 1;
  FillAngleTables();
  SegmentArray segs = OneRecord(100, 0, 0);
  RotateScene(segs, High(segs), 0, 0, 0);
  EXPECT_EQ(segs[0].X1, 100);
  RotateScene(segs, High(segs), 0, 0, 1);
  EXPECT_NEAR(std::atan2(segs[0].Y1, segs[0].X1) * 180 / std::numbers::pi, 2.0, 1e-12);
  EXPECT_NEAR(std::hypot(segs[0].X2, segs[0].Y2), 100, 1e-12);
  // StepX turns y into z, StepY turns z into x.
  SegmentArray up = OneRecord(0, 100, 0);
  RotateScene(up, High(up), 1, 0, 0);
  EXPECT_NEAR(up[0].Z1, 100 * std::sin(2 * std::numbers::pi / 180), 1e-12);
  SegmentArray deep = OneRecord(0, 0, 100);
  RotateScene(deep, High(deep), 0, 1, 0);
  EXPECT_NEAR(deep[0].X1, 100 * std::sin(2 * std::numbers::pi / 180), 1e-12);
}

TEST(SegmentStore, PictureStepKeepsEveryArrayTogetherAtTheCaps) {
  SegmentArray a = OneRecord(1, 1, 1), b = OneRecord(1, 1, 1), c = OneRecord(1, 1, 1);
  const std::span<TSegment3D> arrays[] = {a, b, c};
  const int highs[] = {High(a), High(b), High(c)};
  ZoomStepCount = 497;
  ScalePicture(arrays, highs, 2);
  EXPECT_EQ(a[0].X1, 1);
  EXPECT_EQ(c[0].X1, 1);
  EXPECT_EQ(ZoomStepCount, 500);
  ZoomStepCount = 490;
  ScalePicture(arrays, highs, 2);
  EXPECT_EQ(ZoomStepCount, 493) << "the count moves once per array";
  EXPECT_EQ(c[0].X1, 2);
  TranslationTotalZ = 2485;
  TranslatePicture(arrays, highs, 1, 0, 5);
  EXPECT_EQ(TranslationTotalZ, 2485);
  EXPECT_EQ(a[0].Z1, 2);
  EXPECT_EQ(c[0].Z1, 2);
  EXPECT_EQ(c[0].X1, 3);
  TranslatePicture(arrays, highs, 0, 0, -5);
  EXPECT_EQ(TranslationTotalZ, 2470);
  EXPECT_EQ(b[0].Z1, -3);
}

TEST(SegmentStore, ProjectionTable) {
  EyeDistance = 1000;
  ScreenCentreX = 300;
  ScreenCentreY = 200;
  struct Case {
    double x, y, z;
    int sx, sy;
  };
  for (const Case& c : {Case{0, 0, 0, 300, 200}, Case{80, 80, 0, 380, 120}, Case{100, 0, 1000, 350, 200},
                        Case{0.5, -1.5, 0, 300, 202}, Case{-0.5, 2.5, 0, 300, 198}}) {
    TSegment3D s{c.x, c.y, c.z, c.x, c.y, c.z};
    ASSERT_TRUE(ProjectSegment(s));
    EXPECT_EQ(s.ScreenX1, c.sx) << c.x;
    EXPECT_EQ(s.ScreenY2, c.sy) << c.y;
  }
  for (double z : {-1000.0, std::nan(""), 0.0}) {
    TSegment3D s{1e300, 0, z, 0, 0, 0, 7, 7, 7, 7};
    EXPECT_FALSE(ProjectSegment(s)) << z;
    EXPECT_EQ(s.ScreenX1, 7);
  }
}

TEST(SegmentStore, NearLimitIsStrict) {
  EyeDistance = 1000;
  TSegment3D s{0, 0, -760, 1, 1, 0};
  EXPECT_FALSE(InFront(s, 240));
  s.Z1 = -759.5;
  EXPECT_TRUE(InFront(s, 240));
}

TEST(SegmentStore, ClampAndCentres) {
  EXPECT_EQ(ClampedCoordinate(3e9), 2147483647);
  EXPECT_EQ(ClampedCoordinate(-3e9), -2147483647);
  EXPECT_EQ(ClampedCoordinate(2.5), 2);
  EXPECT_EQ(ClampedCoordinate(3.5), 4);
  QImage image(10, 10, QImage::Format_RGB32);
  Canvas c(&image);
  SceneMoveToClamped(c, 3e9, 1);
  EXPECT_EQ(c.PenPos(), QPoint(2147483647, 1));
  for (auto [width, centre] : {std::pair{601, 300}, {801, 400}, {803, 402}, {600, 300}})
    EXPECT_EQ(HalfRounded(width), centre) << width;
}

TEST(SegmentStore, ClampedLineFarOutsideDrawsItsVisiblePart) {
  QImage image(50, 50, QImage::Format_RGB32);
  image.fill(Qt::white);
  Canvas c(&image);
  c.Pen.Color = clBlack;
  SceneMoveToClamped(c, -3e9, 25);
  SceneLineToClamped(c, 3e9, 25);
  c.End();
  for (int x : {0, 25, 49}) EXPECT_EQ(image.pixel(x, 25), qRgb(0, 0, 0)) << x;
  EXPECT_EQ(image.pixel(25, 24), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace kv
