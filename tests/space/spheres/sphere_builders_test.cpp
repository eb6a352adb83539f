/*
 * Checks the line segments that make up a drawn sphere, first from FillSphereRecords with an array
 * of the test's own, then from the builders, which leave their results in global arrays. Rings of
 * 24 records come first and 18 · 24 meridian records close the written part. Most checks turn
 * scene points back into topic coordinates through Topic.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>
#include <cmath>
#include <numbers>

#include "../fixture_window.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/sphere_builders.h"
#include "support/fake_topics.h"

namespace kv {
namespace {

// A scene point (k·y, k·z, −k·x) back in topic coordinates, for k = 1.
struct TopicEnds {
  double x1, y1, z1, x2, y2, z2;
};
// Undoes the axis swap: topic (1, 2, 3) is stored as (2, 3, -1) and comes back as (1, 2, 3).
TopicEnds Topic(const TSegment3D& s) { return {-s.Z1, s.X1, s.Y1, -s.Z2, s.X2, s.Y2}; }

TEST(SphereBuildersTest, RecordCountsFollowTheAccumulatedHeight) {
  struct Case {
    double r;
    int records;
  };
  // 936 is 21 rings of 24 plus 432 meridian records, 912 is 20 rings plus 432, and radius 0 leaves
  // the 432 alone.
  for (const Case c : {Case{1, 936}, Case{5, 912}, Case{0, 432}}) {
    SegmentArray segs;
    // The first entry is x already negated: -1 here stands for a centre at x = 1.
    EXPECT_EQ(FillSphereRecords(segs, {-1, 2, 3, c.r}, 1), c.records) << c.r;
    EXPECT_EQ(segs.size(), std::size_t(kSphereRecords));
    // The array keeps its full size whatever the radius, and the records past the returned count
    // must stay zero.
    for (std::size_t i = std::size_t(c.records); i < segs.size(); ++i) EXPECT_EQ(segs[i].X1, 0) << c.r;
  }
  // A sphere of radius 0 is all at its centre.
  SegmentArray point;
  FillSphereRecords(point, {-1, 2, 3, 0}, 1);
  for (int i = 0; i < 432; ++i) {
    const TopicEnds t = Topic(point[std::size_t(i)]);
    EXPECT_NEAR(t.x1, 1, 1e-15);
    EXPECT_NEAR(t.y2, 2, 1e-15);
    EXPECT_NEAR(t.z2, 3, 1e-15);
  }
}

TEST(SphereBuildersTest, FirstRingAndFirstMeridian) {
  SegmentArray segs;
  const int written = FillSphereRecords(segs, {-1, 2, 3, 2}, 1);
  // Must hold before going on, because the meridian index below is counted back from the end.
  ASSERT_EQ(written, 936);
  // The first ring has shrunk to the bottom pole, z = 3 - 2 = 1, so its 24 records all sit at (1,
  // 2, 1).
  for (int i = 0; i < 24; ++i) {
    const TopicEnds t = Topic(segs[std::size_t(i)]);
    EXPECT_NEAR(t.x1, 1, 1e-12);
    EXPECT_NEAR(t.y1, 2, 1e-12);
    EXPECT_NEAR(t.z1, 1, 1e-12);
    EXPECT_NEAR(t.z2, 1, 1e-12);
  }
  const double c15 = std::cos(15 * std::numbers::pi / 180), s15 = std::sin(15 * std::numbers::pi / 180);
  // The first meridian starts on the equator at (1 + 2, 2, 3) and its first record descends by
  // 15°, one 24th of a turn.
  const TopicEnds m = Topic(segs[std::size_t(written - 18 * 24)]);
  EXPECT_NEAR(m.x1, 3, 1e-12);
  EXPECT_NEAR(m.y1, 2, 1e-12);
  EXPECT_NEAR(m.z1, 3, 1e-12);
  EXPECT_NEAR(m.x2, 1 + 2 * c15, 1e-12);
  EXPECT_NEAR(m.y2, 2, 1e-12);
  EXPECT_NEAR(m.z2, 3 - 2 * s15, 1e-12);
  // Every record lies on the sphere.
  for (int i = 0; i < written; ++i) {
    const TopicEnds t = Topic(segs[std::size_t(i)]);
    EXPECT_NEAR(std::hypot(t.x1 - 1, t.y1 - 2, t.z1 - 3), 2, 1e-12) << i;
  }
}

TEST(SphereBuildersTest, BuildersScaleAndTheSpherePoints) {
  PaintBox box;
  box.Width = 400;
  box.Height = 300;
  PointScale = 0.5;
  BuildSphere(box, {0, 0, 0, 2});
  BuildSecondSphere(box, {0, 0, 0, 1});
  ASSERT_EQ(SphereSegs.size(), std::size_t(kSphereRecords));
  // The first ring of radius 0 at the bottom pole: (0, −2, 0) scaled by k and the scene scale 80.
  EXPECT_NEAR(SphereSegs[0].Y1, -80.0, 1e-9);
  EXPECT_NEAR(SecondSphereSegs[0].Y1, -40.0, 1e-9);

  const std::array<std::array<double, 3>, 4> points{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {2, 2, 2}}};
  BuildSpherePoints(box, points, false);
  ASSERT_EQ(SpherePointSegs.size(), std::size_t(kSpherePointRecords));
  // x = 1 lands in Z as -1 · 0.5 · 80 = -40; below, y = 2 lands in X as 2 · 0.5 · 80 = 80.
  EXPECT_NEAR(SpherePointSegs[0].Z1, -40.0, 1e-9);
  EXPECT_EQ(SpherePointSegs[0].Z1, SpherePointSegs[0].Z2);
  EXPECT_NEAR(SpherePointSegs[3].X1, 80.0, 1e-9);

  // The sphere-and-plane window in normal form shows no points.
  testing_support::FakeTopics topics;
  topics.OpenForm("Form101");
  FixtureWindow form101("TForm101");
  auto* show = new QCheckBox(&form101);
  show->setObjectName("Chb_Kugel_Pkt");
  // With true the builder heeds Form101: the records stay zero until Rb_Punkteform is checked. The
  // call with false above needed no such window.
  BuildSpherePoints(box, points, true);
  ASSERT_EQ(SpherePointSegs.size(), std::size_t(kSpherePointRecords));
  for (const TSegment3D& s : SpherePointSegs) EXPECT_TRUE(s.X1 == 0 && s.Y1 == 0 && s.Z1 == 0 && s.Z2 == 0);
  topics.Check("Form101", "Rb_Punkteform");
  BuildSpherePoints(box, points, true);
  EXPECT_NEAR(SpherePointSegs[0].Z1, -40.0, 1e-9);
}

}  // namespace
}  // namespace kv
