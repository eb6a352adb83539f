/*
 * Checks how typed entries become scene segments and how the coordinate range is chosen. A test
 * fills the shared table, sets PointScale by hand, calls BuildSelfBuildScene and then reads the
 * result from SelfBuildSegs. Table, segments and scales are global, so the fixture resets the
 * graph state before and after each test.
 */
#include <gtest/gtest.h>

#include "core/decimal_separator.h"
#include "graph3d/graph3d_state.h"
#include "objects3d/selfbuild/self_build_scene.h"
#include "objects3d/selfbuild/self_build_table.h"

namespace kv {
namespace {

class SelfBuildSceneTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGraph3dState(); }
  void TearDown() override { ResetGraph3dState(); }
  static void Fill(bool points, const std::vector<std::array<QString, 6>>& rows) {
    SelfBuildTable table(points);
    std::vector<SelfBuildEntry> entries;
    for (const auto& r : rows) entries.push_back(MakeSelfBuildEntry(r));
    table.Fill(entries, EntryLineForm::First);
  }
  PaintBox box_{200, 100};
};

TEST_F(SelfBuildSceneTest, AnEmptyTableGivesOneZeroRecord) {
  RangeSaved = 3;
  BuildSelfBuildScene(box_, true);
  // The scene ends with one extra record of zeros, so n entries give n + 1 segments and an empty
  // table still gives one.
  ASSERT_EQ(SelfBuildSegs.size(), 1u);
  EXPECT_EQ(SelfBuildSegs[0].X1, 0);
  EXPECT_EQ(SelfBuildSegs[0].Z2, 0);
  EXPECT_EQ(CubeHalfSize, 3);
  EXPECT_EQ(CoordRange, 3);
  EXPECT_EQ(RangeInput, 3);
}

TEST_F(SelfBuildSceneTest, ALineIsTurnedIntoSceneSpace) {
  Fill(false, {{"1", "0", "0", "0", "1", "0"}});
  PointScale = 0.5;
  BuildSelfBuildScene(box_, true);
  ASSERT_EQ(SelfBuildSegs.size(), 2u);
  const TSegment3D& s = SelfBuildSegs[0];
  const double k = SceneScale;
  EXPECT_DOUBLE_EQ(s.X1, 0);
  EXPECT_DOUBLE_EQ(s.Y1, 0);
  // The axes change places: the first end (1, 0, 0) lands on scene Z as -1 * 0.5 * k, and the
  // second end (0, 1, 0) on scene X as 0.5 * k.
  EXPECT_DOUBLE_EQ(s.Z1, -0.5 * k);
  EXPECT_DOUBLE_EQ(s.X2, 0.5 * k);
  EXPECT_DOUBLE_EQ(s.Y2, 0);
  EXPECT_DOUBLE_EQ(s.Z2, 0);
  EXPECT_EQ(ScreenCentreX, 100);
}

TEST_F(SelfBuildSceneTest, PointsAreRecordsWithEqualEnds) {
  Fill(true, {{"1", "2", "3"}, {"-1", "0", "2"}, {"0", "0", "1"}});
  PointScale = 1;
  BuildSelfBuildScene(box_, false);
  ASSERT_EQ(SelfBuildSegs.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    const TSegment3D& s = SelfBuildSegs[std::size_t(i)];
    EXPECT_EQ(s.X1, s.X2);
    EXPECT_EQ(s.Y1, s.Y2);
    EXPECT_EQ(s.Z1, s.Z2);
  }
  // The third typed value becomes scene Y, here 3 times the scale.
  EXPECT_DOUBLE_EQ(SelfBuildSegs[0].Y1, 3 * SceneScale);
  const TSegment3D& last = SelfBuildSegs[3];
  EXPECT_EQ(last.X1 + last.Y1 + last.Z1 + last.X2 + last.Y2 + last.Z2, 0);
}

TEST_F(SelfBuildSceneTest, TheRangeRule) {
  struct Case {
    double largest;
    std::optional<double> field;
    double range;
    std::optional<QString> text;
  };
  // A field smaller than the largest value is raised to that value plus 0.01, so 7.3 over 5 gives
  // 7.31 and a new field text. A field that is equal or larger stays, and without a field the
  // largest value is used as it is.
  const Case cases[] = {{7.3, 5, 7.31, QString("7.310")}, {7.3, 9, 9, {}}, {7.3, {}, 7.3, {}}, {0, {}, 0, {}},
                        {2, 2, 2, {}}};
  for (const Case& c : cases) {
    const SelfBuildRange r = SelfBuildRangeOf(c.largest, c.field);
    EXPECT_DOUBLE_EQ(r.range, c.range);
    if (c.text) {
      EXPECT_EQ(r.fieldText.value_or("none"), DecimalComma ? QString(*c.text).replace('.', ',') : *c.text);
    } else {
      EXPECT_FALSE(r.fieldText);
    }
  }
  HandOverSelfBuildFrame(0, 107);
  // A range of 0 gives the scale 2 instead of a division by zero.
  EXPECT_EQ(CubeScale, 2);
  EXPECT_EQ(SceneCode, 107);
}

}  // namespace
}  // namespace kv
