/*
 * Checks the drawing helpers shared by the demonstrations, down to single pixels, and the fallback
 * values of the numeric helpers. The drawing tests paint into ObjectLayer, either through the
 * shared DemoCanvas or through a Canvas of their own, and finish painting before they read the
 * image. The numeric test needs no picture but uses the global FormulaError, which has to be reset
 * between its steps.
 */
#include "demos/demo_primitives.h"

#include <cmath>

#include "core/canvas.h"
#include "core/formula/formula.h"
#include "demos/blocks/block_fixture.h"
#include "demos/blocks/recovery_values.h"
#include "graph2d/world_drawing.h"

namespace kv {
namespace {

class DemoPrimitivesTest : public testing_support::BlockTest {};

TEST_F(DemoPrimitivesTest, PenMovesStayInsideThePaintBoxRowsAndTheIntRange) {
  // x is limited to plus or minus 2147483647 and y to 0 to 420, after rounding to the nearest
  // integer with halves going to the even one: 2.5 gives 2.
  struct Case {
    Extended x, y;
    QPoint pixel;
  };
  const Case cases[] = {
      {10.5, -3, {10, 0}},            // half to even
      {11.5, 500, {12, 420}},         // below the box: its height
      {1e12, 30, {2147483647, 30}},
      {-1e12, 2.5, {-2147483647, 2}},
  };
  for (const Case& c : cases) {
    DemoMoveTo(c.x, c.y);
    EXPECT_EQ(DemoCanvas().PenPos(), c.pixel) << double(c.x) << " " << double(c.y);
  }
  DemoMoveTo(5, 7);
  DemoLineTo(100, -3);
  EXPECT_EQ(DemoCanvas().PenPos(), QPoint(100, 0));
  // Ends the painting so that the pixels can be read; the pen position survives, as the NAN check
  // below relies on it.
  DemoCanvas().End();
  // From (5, 7) to the clamped end (100, 0) the line has y = 7 - 55 * 7 / 95, about 3, at x = 60.
  // With the end left at y = -3 it would be near 1.
  EXPECT_TRUE(Ink(QPoint(60, 3)));  // the line ran up to the top row
  DemoMoveTo(NAN, 5);
  EXPECT_EQ(DemoCanvas().PenPos(), QPoint(100, 0)) << "no pixel, no move";
}

TEST_F(DemoPrimitivesTest, EllipseCornersAreClampedToTheGdiRange) {
  // Both pictures start from the same contents; painting on one QImage detaches it from its copy.
  QImage expected = ObjectLayer;
  {
    Canvas canvas(&expected);
    EllipseZeichnen(canvas, -32767, 10, 32767, 200);
  }
  {
    // The canvas lives in its own block so that its painting is over before the images are
    // compared.
    Canvas canvas(&ObjectLayer);
    ClampedEllipse(canvas, -40000, 10, 40000, 200);
  }
  EXPECT_EQ(ObjectLayer, expected);
  // Two blank pictures would be equal as well, so some black must have been drawn.
  EXPECT_GT(Colour(clBlack), 100);
}

TEST_F(DemoPrimitivesTest, CornersOfOddAndEvenCountsAndOfBothRadii) {
  const std::vector<QPoint> triangle = StarPolygonCorners(0, 0, true, 3, 5);
  ASSERT_EQ(triangle.size(), 3u);
  EXPECT_EQ(triangle[0], QPoint(300, 105));  // straight above the centre (300, 205), 100 pixels up
  const std::vector<QPoint> square = StarPolygonCorners(0, 0, true, 4, 5);
  ASSERT_EQ(square.size(), 4u);
  // The list starts at the upper right corner and ends at the upper left one, so the top edge is
  // the one that closes the polygon.
  EXPECT_EQ(square[0].y(), square[3].y()) << "flat top";
  EXPECT_EQ(square[1].y(), square[2].y()) << "flat bottom";
  EXPECT_LT(square[3].x(), 300);
  EXPECT_GT(square[0].x(), 300);
  for (const int n : {3, 4, 7, 12}) {
    SCOPED_TRACE(n);
    // Internal: every corner 5 units (100 pixels) from the centre.
    for (const QPoint& p : StarPolygonCorners(0, 0, true, n, 5))
      EXPECT_NEAR(std::hypot(p.x() - 300, p.y() - 205), 100, 0.75);
    // External: the middle of every edge touches the circle of radius 5.
    const std::vector<QPoint> outer = StarPolygonCorners(0, 0, false, n, 5);
    for (size_t k = 0; k < outer.size(); ++k) {
      // The modulo joins the last corner to the first: for n = 3, k = 2 takes corner 0.
      const QPoint q = outer[(k + 1) % outer.size()];
      EXPECT_NEAR(std::hypot((outer[k].x() + q.x()) / 2.0 - 300, (outer[k].y() + q.y()) / 2.0 - 205), 100, 1);
    }
  }
  // Fewer than three corners, or a count that is no number, gives an empty list rather than a
  // partial figure.
  EXPECT_TRUE(StarPolygonCorners(0, 0, true, 2, 5).empty());
  EXPECT_TRUE(StarPolygonCorners(0, 0, true, NAN, 5).empty());
}

TEST_F(DemoPrimitivesTest, RadiiAndCircleOnlyWithACircleFlag) {
  // Halfway from the centre to the top corner of the triangle, and a point of the circle of radius 5.
  const QPoint onRadius(300, 155), onCircle(300 + 100, 205);
  struct Case {
    bool circum, in;
    bool radius, circle;
  };
  // The flag in must leave (400, 205) blank: the incircle of this triangle has radius 2.5, or 50
  // pixels, and does not reach it.
  const Case cases[] = {{false, false, false, false}, {true, false, true, true}, {false, true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.circum << c.in);
    // Removes the previous case's ink, which would otherwise answer for this one.
    ObjectLayer.fill(Qt::white);
    DrawStarPolygon(DemoCanvas(), false, c.circum, 0, 0, c.in, true, 3, 5);
    DemoCanvas().End();
    EXPECT_EQ(Ink(onRadius), c.radius);
    EXPECT_EQ(Ink(onCircle), c.circle);
    EXPECT_TRUE(Ink(QPoint(300, 105)));  // the top corner of the outline
  }
  ObjectLayer.fill(Qt::white);
  DrawStarPolygon(DemoCanvas(), true, false, 0, 0, false, true, 3, 5);
  DemoCanvas().End();
  EXPECT_TRUE(Ink(QPoint(300, 205), 16711680, 0)) << "filled blue";
}

TEST(RecoveryValuesTest, GuardsFallBackToTheirValues) {
  EXPECT_EQ(ConicEccentricity(5, 5, ConicKind::Ellipse), 0);
  EXPECT_NEAR(double(ConicEccentricity(8, 6, ConicKind::Ellipse)), std::sqrt(28.0), 1e-12);
  // The larger semi-axis counts whichever comes first: sqrt(36 - 16). The hyperbola adds the
  // squares instead: sqrt(9 + 16) = 5.
  EXPECT_NEAR(double(ConicEccentricity(4, 6, ConicKind::Ellipse)), std::sqrt(20.0), 1e-12);
  EXPECT_NEAR(double(ConicEccentricity(3, 4, ConicKind::Hyperbola)), 5, 1e-12);
  // Input that is not finite falls back to 1 for both kinds, while equal axes give a true 0.
  EXPECT_EQ(ConicEccentricity(INFINITY, 2, ConicKind::Ellipse), 1);
  EXPECT_EQ(ConicEccentricity(NAN, 2, ConicKind::Hyperbola), 1);

  FormulaError = false;
  // 1 * log10(100) + 2 = 4.
  EXPECT_NEAR(double(*LogarithmColumn(10, 1, 2, 100)), 4, 1e-12);
  EXPECT_FALSE(FormulaError);
  EXPECT_FALSE(LogarithmColumn(1, 1, 0, 5));
  EXPECT_FALSE(LogarithmColumn(10, 1, 0, -5));
  EXPECT_FALSE(FormulaError) << "no point there is no failure";
  // A base of zero or less counts as a failure and sets the flag, unlike base 1 or a negative x
  // above, which only give no value. The flag is cleared in each round so that one base cannot
  // answer for the other.
  for (const Extended base : {-2.0L, 0.0L}) {
    FormulaError = false;
    EXPECT_FALSE(LogarithmColumn(base, 1, 0, 5));
    EXPECT_TRUE(FormulaError);
  }
  FormulaError = false;

  const TriangleValues right = TriangleSidesAndAngles(0, 0, 4, 0, 0, 3);
  // a lies opposite the first corner, from (4, 0) to (0, 3), so alpha is the right angle.
  EXPECT_NEAR(double(right.a), 5, 1e-12);
  EXPECT_NEAR(double(right.alpha), 90, 1e-9);
  EXPECT_NEAR(double(right.beta + right.gamma), 90, 1e-9);
  // Two equal corners make all six values zero, even the two sides that have a length of sqrt(17).
  const TriangleValues same = TriangleSidesAndAngles(1, 1, 1, 1, 5, 2);
  for (const Extended v : {same.a, same.b, same.c, same.alpha, same.beta, same.gamma}) EXPECT_EQ(v, 0);
}

}  // namespace
}  // namespace kv
