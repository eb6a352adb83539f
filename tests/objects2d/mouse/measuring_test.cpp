#include "objects2d/mouse/measuring.h"

#include <gtest/gtest.h>

#include "core/shared_state.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "objects2d/mouse/grip_drag.h"
#include "objects2d/operations/object_visibility_commands.h"

namespace kv {
namespace {

class MeasuringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // 100 pixels per unit, world (0, 0) at layer pixel (200, 200); a paint-box pixel (X, Y) lies over
    // layer pixel (X - 45, Y).
    ScaleX = ScaleY = 0.01;
    ViewXL = -2;
    ViewYO = 2;
    ScreenOffsetY = 5;
    OriginX = -ViewXL / ScaleX;
    OriginY = ViewYO / ScaleY;
    ObjectLayer = QImage(500, 400, kLayerFormat);
    ObjectLayer.fill(Qt::white);
    GraphSteps() = {};
  }
  void TearDown() override { GraphSteps() = {}; }

  static int Count(const QImage& image, QRect box, QRgb colour) {
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) n += image.pixel(x, y) == colour;
    return n;
  }
  static bool Inked(const QImage& image, QRect box) {
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x)
        if (qAlpha(image.pixel(x, y)) > 0) return true;
    return false;
  }
};

struct MeasureDimensionCase {
  QPointF p1, p2;
  QPoint end1Shift;  // the extension line from the first point
  int angle;
};

// Points 0.001 apart in x and 0.002 in y lie 0.00223607 apart: three decimals would show 0.002.
TEST(MeasuredDistanceTextTest, ThreeDecimalsAndFourSignificantDigitsOfASmallDistance) {
  const struct {
    double distance;
    const char* text;
  } cases[] = {{5, "5.000"}, {1234.5678, "1234.568"}, {0.5, "0.500"}, {0.00223606797749979, "0.002236"}, {0.0001, "0.0001"},
               {1.23456e-7, "1.235E-7"}};
  for (const auto& c : cases) EXPECT_EQ(MeasuredDistanceText(c.distance), c.text) << c.distance;
}

TEST_F(MeasuringTest, DimensionGeometryFollowsTheDirection) {
  const MeasureDimensionCase cases[] = {
      {{0, 0}, {3, 0}, {0, -20}, 0},     // horizontal, left to right
      {{3, 0}, {0, 0}, {0, -20}, 0},     // right to left
      {{0, 4}, {0, 0}, {20, 0}, -90},    // vertical, first click above
      {{0, 0}, {3, 4}, {-16, -12}, 53},  // the 3-4-5 triangle: across the direction
  };
  for (const MeasureDimensionCase& c : cases) {
    SCOPED_TRACE(c.angle);
    DimensionGeometry g;
    ASSERT_TRUE(DimensionOf(c.p1, c.p2, false, &g, 30));
    EXPECT_EQ(g.end1 - g.s1, c.end1Shift);
    EXPECT_EQ(g.end2 - g.s2, c.end1Shift);
    EXPECT_EQ(g.angle, c.angle);
  }
  DimensionGeometry g;
  ASSERT_TRUE(DimensionOf({0, 0}, {3, 0}, false, &g, 30));
  EXPECT_EQ(g.s1, QPoint(200, 205));
  // The arrow 15 pixels above the points, in world units.
  EXPECT_NEAR(g.q1.y(), ViewYO - ScaleY * (205 - 15 - 5), 1e-12);
  EXPECT_NEAR(g.q2.x() - g.q1.x(), 3, 1e-12);
  EXPECT_NEAR(g.distance, 3, 1e-12);
  EXPECT_FALSE(DimensionOf({1, 1}, {1, 1}, false, &g, 30));
}

TEST_F(MeasuringTest, TwoClicksDrawMarkersAndTheDimension) {
  InstallMeasuringCommands();
  EXPECT_FALSE(TakeMeasuringClick(Qt::LeftButton, 245, 200)) << "measuring is off";
  RunGraphCommand("M_MessenClick", nullptr);
  EXPECT_EQ(MeasuringActive, 1);
  EXPECT_FALSE(TakeMeasuringClick(Qt::RightButton, 245, 200));
  // Paint-box (245, 205) is world (0, 0), (545, 205) world (3, 0).
  ASSERT_TRUE(TakeMeasuringClick(Qt::LeftButton, 245, 205));
  EXPECT_EQ(MeasureClickCount, 1);
  EXPECT_EQ(MeasureFirstX, 245);
  const QImage& first = MeasurementMarks();
  EXPECT_GT(Count(first, QRect(198, 203, 5, 5), qRgb(255, 0, 0)), 4) << "the red marker";
  ASSERT_TRUE(TakeMeasuringClick(Qt::LeftButton, 545, 205));
  EXPECT_EQ(MeasureClickCount, 0);
  const QImage& marks = MeasurementMarks();
  EXPECT_GT(Count(marks, QRect(498, 203, 5, 5), qRgb(255, 0, 0)), 4);
  EXPECT_TRUE(Inked(marks, QRect(200, 186, 1, 18))) << "extension line up from the first point";
  EXPECT_FALSE(Inked(marks, QRect(203, 150, 3, 35)));
  EXPECT_TRUE(Inked(marks, QRect(300, 189, 100, 3))) << "the arrow 15 pixels above";
  EXPECT_TRUE(Inked(marks, QRect(300, 150, 100, 35))) << "the distance text above the arrow";

  // The marks are drawn on the object layer only through the refresh of a measuring click.
  DrawKeptMeasurements();
  EXPECT_TRUE(MeasurementMarks().isNull());
}

TEST_F(MeasuringTest, TheReleaseTakesMeasuringClicksWhileMeasuringIsOn) {
  InstallMeasuringCommands();
  ZoomRectActive = 1;
  EXPECT_FALSE(FinishGripDrag(Qt::LeftButton, 245, 205));
  EXPECT_EQ(MeasureClickCount, 0);
  MeasuringActive = 1;
  EXPECT_FALSE(FinishGripDrag(Qt::RightButton, 245, 205));
  EXPECT_EQ(MeasureClickCount, 0);
  ZoomRectActive = 1;
  EXPECT_TRUE(FinishGripDrag(Qt::LeftButton, 245, 205));
  EXPECT_EQ(MeasureClickCount, 1);
  EXPECT_EQ(ZoomRectActive, 0) << "the rubber band ends";
}

TEST_F(MeasuringTest, TwoClicksAtOnePointDrawNoDimension) {
  MeasuringActive = 1;
  ASSERT_TRUE(TakeMeasuringClick(Qt::LeftButton, 245, 205));
  ASSERT_TRUE(TakeMeasuringClick(Qt::LeftButton, 245, 205));
  EXPECT_EQ(MeasureClickCount, 0);
  EXPECT_FALSE(Inked(MeasurementMarks(), QRect(190, 150, 100, 45)));
}

TEST_F(MeasuringTest, SwitchingOffKeepsAHalfFinishedPair) {
  InstallMeasuringCommands();
  RunGraphCommand("M_MessenClick", nullptr);
  TakeMeasuringClick(Qt::LeftButton, 245, 205);
  RunGraphCommand("M_MessenClick", nullptr);
  EXPECT_EQ(MeasuringActive, 0);
  EXPECT_EQ(MeasureClickCount, 1);
  RunGraphCommand("M_MessenClick", nullptr);
  TakeMeasuringClick(Qt::LeftButton, 545, 205);
  EXPECT_EQ(MeasureClickCount, 0);
  EndMeasuring();
  EXPECT_EQ(MeasuringActive, 0);
}

TEST_F(MeasuringTest, ValueInputsDrawTheDimensionOnceTheirWindowIsThere) {
  InstallMeasuringCommands();
  EXPECT_FALSE(GraphCommandAvailable("M_MessenmitEingabenClick"));
  RegisterObjectManagementWindow("TForm329", [] {
    MeasureP1X = 0;
    MeasureP1Y = 0;
    MeasureP2X = 3;
    MeasureP2Y = 4;
    MeasureCancelled = 0;
  });
  EXPECT_TRUE(GraphCommandAvailable("M_MessenmitEingabenClick"));
  // 50 pixels per unit: P1 = (0; 0) at layer pixel (100, 305), P2 = (3; 4) at (250, 105).
  ScaleX = ScaleY = 0.02;
  ViewYO = 6;
  OriginX = -ViewXL / ScaleX;
  OriginY = ViewYO / ScaleY;
  RunGraphCommand("M_MessenmitEingabenClick", nullptr);
  const QImage& marks = MeasurementMarks();
  EXPECT_GT(Count(marks, QRect(98, 303, 5, 5), qRgb(255, 0, 0)), 4);
  EXPECT_GT(Count(marks, QRect(248, 103, 5, 5), qRgb(255, 0, 0)), 4);
  DimensionGeometry g;
  ASSERT_TRUE(DimensionOf({0, 0}, {3, 4}, false, &g, 30));
  EXPECT_NEAR(g.distance, 5, 1e-12);
  EXPECT_TRUE(Inked(marks, QRect(g.end1 - QPoint(2, 2), g.end1 + QPoint(2, 2))));
  EXPECT_TRUE(Inked(marks, QRect(g.text.x() - 10, g.text.y() - 30, 40, 40))) << "the text 5.000";
  MeasureCancelled = 1;
  RegisterObjectManagementWindow("TForm329", [] {});
  DrawKeptMeasurements();
  RunGraphCommand("M_MessenmitEingabenClick", nullptr);
  EXPECT_TRUE(MeasurementMarks().isNull()) << "cancelled: nothing drawn";
}

}  // namespace
}  // namespace kv
