/*
 * Checks where demonstration points start, how far they can be dragged and how their coordinates
 * become pixels, without opening a window. The fixture fills the shared view globals with round
 * numbers, so expected pixels can be worked out by hand: column = 300 + x / 0.05 and row = 205 - y
 * / 0.05. Mouse positions count 45 more columns than point pixels, because the paint box starts
 * there. Point arrays are used from index 1, and the rules read and write them in place, so what
 * one step leaves behind is the start of the next.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QRadioButton>

#include "core/decimal_separator.h"
#include "core/shared_state.h"
#include "demos/demo_drag_rules.h"
#include "demos/demo_handoff.h"
#include "demos/demo_panel.h"
#include "demos/demo_points.h"
#include "demos/demo_start_positions.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/start_positions.h"
#include "graph2d/view_transform.h"

namespace kv {
namespace {

// A view of x in -15..15 and y in -10..10 at 0.05 units a pixel on a 600 x 400 curve box.
class DemoPointsTest : public ::testing::Test {
 protected:
  // The reset comes first, as it would otherwise undo the settings that follow.
  void SetUp() override {
    ResetSharedState();
    DecimalComma = false;
    ScaleX = ScaleY = 0.05;
    ViewXL = -15;
    ViewXR = 15;
    ViewYO = 10;
    ViewYU = -10;
    OriginX = 300;
    OriginY = 200;
    ScreenOffsetY = 5;
    PaintBox2Rect = QRect(45, 5, 600, 400);
    // With mode 0 no start positions are placed, as a later test shows.
    TopicGraphMode = 1;
    InstallDemoDragRules();
  }
  void TearDown() override { ResetSharedState(); }

  // The held point g dragged to the paint box pixel (x, y), as the mouse handler does before the rule.
  static void Move(int number, int g, int x, int y) {
    DemoNumber = quint8(number);
    // Only x is shifted from mouse to point pixels; y is the same in both. The rule itself still
    // gets the unshifted mouse position.
    DemoPointPixels[size_t(g)] = QPoint(x - 45, y);
    const DemoPointRule* rule = FindDemoPointRule(number);
    // A number without a rule, or a rule without a move function, fails here and is not called.
    ASSERT_TRUE(rule && rule->move);
    rule->move(g, x, y);
  }
  static QPoint StartPixel(double x, double y) { return StartPositionPixel(x, y); }
};

TEST_F(DemoPointsTest, StartPositionsOfTheTable) {
  struct Case {
    int number;
    bool example;
    int terms;
    int count;
    QList<QPointF> points;
  };
  // Number 71 has two points per function term, so 3 terms give 6 points and 2 give 4. For 71 and
  // 72 the positions also depend on whether an example is running.
  const Case cases[] = {
      {1, false, 0, 1, {{2, 0}}},
      {8, false, 0, 3, {{0.5, 0}, {-3.5, 1}, {4, 4}}},
      {13, false, 0, 4, {{-8, 0}, {0, 6}, {8, 0}, {0, -6}}},
      {71, false, 3, 6, {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}, {10, 0}}},
      {71, true, 2, 4, {{-10, 0}, {6, 0}, {-4, 0}, {2, 0}}},
      {68, true, 0, 1, {{6.37, 0}}},
      {72, true, 0, 2, {{-5, 0}, {5, 0}}},
      {72, false, 0, 2, {{-2, 0}, {3, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.number << (c.example ? " example" : ""));
    // Clears the points and count of the case before, which could otherwise pass for the result of
    // this one.
    ResetSharedState();
    TopicGraphMode = 1;
    DemoNumber = quint8(c.number);
    ExampleRunning = c.example;
    FunctionTerms.clear();
    for (int k = 0; k < c.terms; ++k) FunctionTerms << QStringLiteral("x");
    PlaceDemonstrationPoints();
    ASSERT_EQ(DemoPointCount, c.count);
    for (int k = 0; k < c.count; ++k) {
      EXPECT_EQ(DemoPointX[size_t(k + 1)], c.points[k].x()) << k;
      EXPECT_EQ(DemoPointY[size_t(k + 1)], c.points[k].y()) << k;
      EXPECT_EQ(DemoPointPixels[size_t(k + 1)], StartPixel(c.points[k].x(), c.points[k].y())) << k;
    }
  }
  DemoNumber = 13;
  PlaceDemonstrationPoints();
  // The vertices at (±8, 0) and (0, ±6) span 16 by 12.
  EXPECT_EQ(FigureRefWidth, 16);
  EXPECT_EQ(FigureRefHeight, 12);
  EXPECT_EQ(FigureWidth + FigureHeight + FigureShiftX + FigureShiftY, 0);
}

TEST_F(DemoPointsTest, PanelsPresetPointsWithTheFiveRowRule) {
  // Set to 4 to show that the row shift stays at 5: y = 1 gives 180 + 5 = 185, not 184.
  ScreenOffsetY = 4;
  PresetDemoPoints({{1, 1}, {-2.5, 0.025}});
  EXPECT_EQ(DemoPointCount, 2);
  EXPECT_EQ(DemoPointX[2], -2.5);
  EXPECT_EQ(DemoPointPixels[1], QPoint(320, 185));
  EXPECT_EQ(DemoPointPixels[2], QPoint(250, 204));  // 199.5 + 5 to the even neighbour
  // The list is given without "0", which is put in front.
  RebuildSlotNumbers({"2", "5"});
  EXPECT_EQ(SlotNumbers, QStringList({"0", "2", "5"}));
  EXPECT_EQ(FixedLabel(123456.789, 1, 10), QStringLiteral("123456.8"));
}

TEST_F(DemoPointsTest, ADemonstrationWithoutARowKeepsItsCountAndConvertsNothing) {
  DemoNumber = 22;
  // A marker that shows whether any pixel was written.
  DemoPointPixels[1] = QPoint(7, 7);
  PlaceDemonstrationPoints();
  EXPECT_EQ(DemoPointCount, 0);
  EXPECT_EQ(DemoPointPixels[1], QPoint(7, 7));
  EXPECT_EQ(DemoPointX[1], 0.5);  // the defaults are written all the same
  TopicGraphMode = 0;
  // Number 1 does have a row in the table, so the count of 0 comes from the mode alone.
  DemoNumber = 1;
  PlaceDemonstrationPoints();
  EXPECT_EQ(DemoPointCount, 0);
}

TEST_F(DemoPointsTest, TheRulesOfTheDemonstrations) {
  // The pixel row of y = 0 and the column of x = 0 in this view.
  const int axisRow = 205, axisColumn = 300;
  struct Case {
    const char* name;
    int number, g, x, y;
    QPoint expected;
  };
  // Mouse column 600 is point column 555, or x = 12.75, which is cut to the radius 8: 300 + 8 /
  // 0.05 = 460. On the left, -8 gives 140. For 63, x = 0.5 gives column 310; y = 4 gives row 125,
  // and y = 1.005 gives 184.9, rounded to 185.
  const Case cases[] = {
      {"1 to 7: far right stops at +R on the axis", 3, 1, 600, 50, {460, axisRow}},
      {"1 to 7: far left stops at -R", 1, 1, 20, 300, {140, axisRow}},
      {"9 never below the axis", 9, 2, 200, 300, {155, axisRow}},
      {"9 above the axis is free", 9, 2, 200, 100, {155, 100}},
      {"12 on the row of y = 8", 12, 1, 200, 300, {155, 45}},
      {"52 on the left border", 52, 1, 200, 300, {0, 300}},
      {"63 at x 0.5, y not below 1.005", 63, 1, 100, 300, {310, 185}},
      {"63 y not above 4", 63, 1, 100, 10, {310, 125}},
      {"30: point 2 on the y axis", 30, 2, 200, 100, {axisColumn, 100}},
      {"68 on the axis", 68, 1, 200, 100, {155, axisRow}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Move(c.number, c.g, c.x, c.y);
    EXPECT_EQ(DemoPointPixels[size_t(c.g)], c.expected);
  }
}

TEST_F(DemoPointsTest, ReleasingTheTheoremPointPutsItOnTheAxisAtTheDiameter) {
  DemoRadius = 8;
  DemoNumber = 5;
  DemoPointPixels[1] = QPoint(600 - 45, 50);
  FindDemoPointRule(5)->release(1, 600, 50);
  EXPECT_EQ(DemoPointPixels[1], QPoint(460, 205));
  // Converts the pixel back: 460 * 0.05 - 15 = 8, and row 205 gives y = 0.
  EXPECT_NEAR(DemoPointPixels[1].x() * ScaleX + ViewXL, 8, 1e-9);
  EXPECT_NEAR(ViewYO - (DemoPointPixels[1].y() - 5) * ScaleY, 0, 1e-9);
}

// The partner's limit is taken from its stored coordinate; its pixel is not set here. Point 1
// stops at the column of point 2 and the other way round, and moving away from the partner is
// free.
TEST_F(DemoPointsTest, PairedPointsDoNotPassEachOther) {
  DemoPointX[2] = 2;  // column 340
  Move(71, 1, 500, 205);
  EXPECT_EQ(DemoPointPixels[1], QPoint(340, 205));
  DemoPointX[1] = -2;  // column 260
  Move(72, 2, 100, 205);
  EXPECT_EQ(DemoPointPixels[2], QPoint(260, 205));
  Move(72, 2, 400, 205);
  EXPECT_EQ(DemoPointPixels[2], QPoint(355, 205));
}

TEST_F(DemoPointsTest, TheEllipseVerticesMoveInMirroredPairsUpToThePaintBox) {
  Move(13, 1, 45 + 200, 100);  // x = -5
  // Column 200 lies 100 left of the axis, so the opposite vertex goes to 400, 100 right of it.
  EXPECT_EQ(DemoPointPixels[1], QPoint(200, 205));
  EXPECT_EQ(DemoPointPixels[3], QPoint(400, 205));
  EXPECT_DOUBLE_EQ(DemoPointX[3], 5);
  Move(13, 3, 45 + 300, 205);  // onto the axis: one pixel right of it
  EXPECT_EQ(DemoPointPixels[3], QPoint(301, 205));
  EXPECT_EQ(DemoPointPixels[1], QPoint(299, 205));
  PaintBox2Rect = QRect(45, 5, 500, 400);  // the centre column lies 200 pixels from the right edge
  Move(13, 1, 45, 205);
  // Column 0 would put the opposite vertex at 600, outside a box 500 wide. Both therefore stop 200
  // pixels from the axis.
  EXPECT_EQ(DemoPointPixels[1], QPoint(100, 205));
  EXPECT_EQ(DemoPointPixels[3], QPoint(500, 205));
  Move(13, 2, 100, 20);
  // Row 20 is 185 above the axis row 205, so the opposite vertex goes to 390. The column stays on
  // the y axis whatever x was dragged to.
  EXPECT_EQ(DemoPointPixels[2], QPoint(300, 20));
  EXPECT_EQ(DemoPointPixels[4], QPoint(300, 390));
}

TEST_F(DemoPointsTest, SectionPointsKeepTheCuttingLineInItsRange) {
  const DemoPointRule* rule = FindSectionPointRule();
  ASSERT_TRUE(rule);
  SectionPointPixels[1] = QPoint(200, 100);
  SectionPointPixels[2] = QPoint(100, 150);
  SectionPointPixels[1] = QPoint(45 + 400 - 45, 150);  // dragged to x = 5
  rule->move(1, 445, 150);
  EXPECT_EQ(SectionPointPixels[1], QPoint(340, 205));  // at most x = 2, on the axis
  SectionPointPixels[2] = QPoint(380, 180);             // right of point 1
  rule->move(2, 425, 180);
  // Point 2 may not pass point 1, so column 380 is cut back to 340.
  EXPECT_EQ(SectionPointPixels[2].x(), 340);
  // Released one upon the other: 0.02 apart.
  ConstructionPointX[1] = ConstructionPointX[2] = 2;
  rule->release(2, 425, 180);
  // Point 1 gives way although point 2 was released. Its pixel moves two columns, its coordinate
  // by 0.02, and TopicPointX gets the same value.
  EXPECT_EQ(SectionPointPixels[1].x(), 342);
  EXPECT_DOUBLE_EQ(ConstructionPointX[1], 2.02);
  EXPECT_DOUBLE_EQ(TopicPointX[1], 2.02);
}

TEST_F(DemoPointsTest, HandOffConvertsThePointsOfTheListedDemonstrations) {
  DemoPointX[1] = 2;
  DemoPointY[1] = 3;
  DemoPointPixels[1] = QPoint(1, 1);
  DemoNumber = 1;
  DemoPointCount = 0;
  ConvertDemonstrationPoints();
  EXPECT_EQ(DemoPointPixels[1], QPoint(1, 1));  // count 0 writes nothing
  DemoPointCount = 1;
  ScreenOffsetY = 4;
  ConvertDemonstrationPoints();
  EXPECT_EQ(DemoPointPixels[1], QPoint(340, 145));  // 5 rows down, whatever ScreenOffsetY is
  ScaleX = ScaleY = 0.025;  // zoomed in
  ConvertDemonstrationPoints();
  // Counted from the origin, not from the left border: 300 + 2 / 0.025 = 380 and 200 - 3 / 0.025 +
  // 5 = 85. ViewXL still has its old value here and would give 680.
  EXPECT_EQ(DemoPointPixels[1], QPoint(380, 85));
  for (int number : {1, 21, 35, 68, 75}) EXPECT_TRUE(HandOffConvertsPoints(number)) << number;
  for (int number : {22, 23, 24, 34, 48, 57, 67}) EXPECT_FALSE(HandOffConvertsPoints(number)) << number;
}

}  // namespace
}  // namespace kv
