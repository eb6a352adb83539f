/*
 * Draws lines, arrows, ellipses and polygons in world or pixel coordinates and checks the
 * resulting pixels, pen state and published corner points. World coordinates pass through the
 * scales and origin that StandardView sets, and the drawing lands on global image layers or on a
 * test's own image. Painting has to be ended, by EndGraphCanvases, Canvas::End or the canvas going
 * out of scope, before pixels are read. The last tests follow PresentLayers as it copies between
 * the picture, saved, content and composite layers with their different offsets.
 */
#include "graph2d/world_drawing.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <cmath>
#include <limits>

#include "core/display_settings.h"
#include "core/style_sections.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"

namespace kv {
namespace {


// The view -10..10 x -5..5 on 200 x 100 pixels: 0.1 world units per pixel, origin at (100, 50).
void StandardView() {
  ViewXL = -10;
  ViewXR = 10;
  ViewYU = -5;
  ViewYO = 5;
  ViewYOCopy = 5;
  DrawWidth = 200;
  DrawHeight = 100;
  ComputeScales();
  // The origin is set by hand because ComputeOrigin without options adds one row, which would put
  // it at 51 instead of 50.
  OriginX = 100;
  OriginY = 50;
  ScreenOffsetY = 0;
}

// The default size is 20 pixels larger each way than the standard drawing, so ink that runs past
// the view's edge lands on the image and can be detected.
QImage WhiteImage(int w = 220, int h = 120) {
  QImage image(w, h, kLayerFormat);
  image.fill(Qt::white);
  return image;
}

// A pixel other than white at (x, y) or one of its eight neighbours (GDI and Qt may differ by one).
bool InkNear(const QImage& image, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const QPoint p(x + dx, y + dy);
      // Neighbours outside the image are skipped, so a point near the border can be tested. When a
      // test expects no ink, the whole 3 x 3 block has to be white.
      if (image.rect().contains(p) && image.pixel(p) != qRgb(255, 255, 255)) return true;
    }
  }
  return false;
}

bool AllWhite(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
    }
  }
  return true;
}

// Canvases, layers and topic windows are global, so the fixture gives them a known state and
// removes them again. With PaintBox1Rect at (0, 0) and a white 220 x 120 surface, pixel positions
// equal surface positions unless a test moves a box.
class WorldDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGraphState();
    ResetGraphCanvases();
    StandardView();
    PolygonCirclesShown = 0;
    PaintBox1Rect = QRect(0, 0, 220, 120);
    PaintBox2Rect = PaintBox1Rect;
    PaintBoxSurface = WhiteImage();
    GraphBackColor = clWhite;
  }
  void TearDown() override {
    ResetGraphCanvases();
    // A test registers a lookup that refers to a widget local to its body, and that widget is gone
    // by now. The empty lookup keeps the stale reference from reaching the next test.
    RegisterGraphTopicForm(QStringLiteral("TForm70"), FormLookup());
    RegisterGraphTopicForm(QStringLiteral("TForm20"), FormLookup());
    ResetGraphState();
    PolygonCirclesShown = 0;
    for (QImage* layer : {&PaintBoxSurface, &CompositeLayer, &SavedLayer, &ContentLayer, &ObjectLayer})
      *layer = QImage();
    PaintBox1Rect = PaintBox2Rect = QRect();
  }
};

// One line and the places to probe: the line passes through (x, y) in world units, the points are
// pixels.
struct ClippedLineCase {
  double slope, intercept, x, y;
  std::vector<QPoint> inked;  // pixels on the drawn rays
  std::vector<QPoint> blank;  // pixels of the line beyond the rays' ends or off it
};

TEST_F(WorldDrawingTest, ClippedLineRunsFromThePointToBothBorders) {
  const std::vector<ClippedLineCase> cases = {
      // Slope 1 through the origin: to (5, 5) on the top edge and (-5, -5) on the bottom edge.
      {1, 0, 0, 0, {{125, 25}, {149, 1}, {75, 75}, {51, 99}}, {{125, 75}, {75, 25}}},
      // Slope 0.25: to (10, 2.5) on the right edge and (-10, -2.5) on the left edge.
      {0.25, 0, 0, 0, {{180, 30}, {199, 25}, {20, 70}, {1, 75}}, {{208, 23}, {100, 20}}},
      // Slope -1: to (-5, 5) and (5, -5).
      {-1, 0, 0, 0, {{75, 25}, {51, 1}, {125, 75}, {149, 99}}, {{125, 25}}},
      // Slope 0 is one horizontal line at Y across the view; the intercept is not used.
      {0, 3, 0, 2, {{199, 30}, {100, 30}, {2, 30}}, {{100, 20}, {210, 30}}},
  };
  for (const ClippedLineCase& c : cases) {
    QImage image = WhiteImage();
    {
      Canvas canvas(&image);
      DrawClippedLine(canvas, 0, 0, 1, c.slope, c.intercept, c.x, c.y);
    }
    for (QPoint p : c.inked)
      EXPECT_TRUE(InkNear(image, p.x(), p.y())) << c.slope << " at " << p.x() << "," << p.y();
    for (QPoint p : c.blank)
      EXPECT_FALSE(InkNear(image, p.x(), p.y())) << c.slope << " at " << p.x() << "," << p.y();
  }
}

TEST_F(WorldDrawingTest, ClippedLineSetsThePenAndIgnoresPointsBeyondPixels) {
  QImage image = WhiteImage();
  Canvas canvas(&image);
  // The mode is set beforehand to show that the call replaces colour, style and width but keeps
  // the mode. The pen is set even though the point at 1e300 lets nothing be drawn.
  canvas.Pen.Mode = PenMode::NotXor;
  DrawClippedLine(canvas, clRed, 1, 2, 1, 0, 1e300, 1e300);
  EXPECT_EQ(canvas.Pen.Color, clRed);
  EXPECT_EQ(canvas.Pen.Style, GdiPenStyle::Dash);
  EXPECT_EQ(canvas.Pen.Width, 2);
  EXPECT_EQ(canvas.Pen.Mode, PenMode::NotXor);
  canvas.End();
  EXPECT_TRUE(AllWhite(image));
}

struct ArrowCase {
  const char* name;
  double x1, x2, y1, y2;
  QPoint barb1, barb2;  // barb ends relative to the tip
};

TEST_F(WorldDrawingTest, ArrowHeadsStandBehindTheTip) {
  // The side of the head is 15 pixels and its half width 5, so the barbs stand sqrt(15 * 15 - 5 *
  // 5) = 14.1, rounded 14, pixels behind the tip.
  const ArrowCase cases[] = {
      {"right", -5, 5, 0, 0, {-14, -5}, {-14, 5}},
      {"left", 5, -5, 0, 0, {14, -5}, {14, 5}},
      {"up", 0, 0, -3, 3, {-5, 14}, {5, 14}},
      {"down", 0, 0, 3, -3, {5, -14}, {-5, -14}},
  };
  for (const ArrowCase& c : cases) {
    QImage image = WhiteImage();
    Canvas canvas(&image);
    // The coordinates go in as x1, x2, y1, y2, not as two points. The tip is at (x2, y2).
    Pfeil(false, false, canvas, c.x1, c.x2, c.y1, c.y2, 5, 15, 0, 0, 1, false, true, 0);
    const QPoint tip(WorldToPixelX(c.x2), WorldToPixelY(c.y2));
    EXPECT_EQ(ArrowHeadPoints[0], tip) << c.name;
    EXPECT_EQ(ArrowHeadPoints[1] - tip, c.barb1) << c.name;
    EXPECT_EQ(ArrowHeadPoints[2] - tip, c.barb2) << c.name;
    // This is the colour the pen is left with, not the one of the shaft: the double-head test
    // passes the same colour arguments and finds black pixels.
    EXPECT_EQ(canvas.Pen.Color, TColor(32768)) << c.name;
    EXPECT_EQ(canvas.Pen.Width, 1) << c.name;
  }
}

TEST_F(WorldDrawingTest, ArrowToATipBeyondThePixelRangeKeepsItsHeadAtTheClampedTip) {
  ScreenOffsetY = 5;
  // The tips cover all four quadrants with either axis dominant. Squaring 1e300 overflows a
  // double, so a direction computed from plain squares would be lost.
  const struct {
    double x2, y2;
  } tips[] = {
      {1e15, 1e14},  {1e15, -1e14}, {-1e15, 1e14}, {-1e15, -1e14}, {1e14, 1e15}, {-1e14, 1e15},
      {1e14, -1e15}, {-1e14, -1e15}, {1e300, 0.5}, {-0.5, -1e300}, {1e300, 1e290}, {-1e300, 1e299},
  };
  // No image is needed, since only the corner points in ArrowHeadPoints are examined.
  Canvas canvas(nullptr);
  for (const auto& tip : tips) {
    for (const bool offset : {true, false}) {
      SCOPED_TRACE(testing::Message() << tip.x2 << ", " << tip.y2 << (offset ? "" : " without the offset"));
      (offset ? Pfeil : Pfeil2)(false, false, canvas, 1, tip.x2, 1, tip.y2, 5, 15, 0, 0, 1, true, true, 0);
      const QPoint P0 = ArrowHeadPoints[0];
      // The expected tip is clamped after scaling: 1e15 / 0.1 is far beyond an int and ends at
      // 2147483647. Only Pfeil adds the screen offset of 5.
      EXPECT_EQ(P0, QPoint(NearestClamped(tip.x2 / ScaleX + OriginX),
                           NearestClamped(OriginY - tip.y2 / ScaleY + (offset ? 5 : 0))));
      for (const QPoint& barb : {ArrowHeadPoints[1], ArrowHeadPoints[2]}) {
        // The subtraction is done in 64 bits because a barb on the wrong side of the range would
        // overflow an int and could look close.
        EXPECT_LE(std::abs(qint64(barb.x()) - P0.x()), 15);
        EXPECT_LE(std::abs(qint64(barb.y()) - P0.y()), 15);
      }
    }
  }
}

TEST_F(WorldDrawingTest, DoubleHeadDrawsBothHeadsAndTheShaftOnce) {
  QImage image = WhiteImage();
  {
    Canvas canvas(&image);
    canvas.Pen.Mode = PenMode::NotXor;  // a line drawn twice would vanish
    Pfeil(true, false, canvas, -5, 5, 0, 0, 5, 15, 0, 0, 1, false, true, 0);
  }
  EXPECT_EQ(image.pixel(100, 50), qRgb(0, 0, 0));
  EXPECT_TRUE(InkNear(image, 143, 47));  // head at (150, 50)
  EXPECT_TRUE(InkNear(image, 57, 53));   // head at (50, 50)
  // ArrowHeadPoints holds the head drawn last, which is the one at the start of the arrow.
  EXPECT_EQ(ArrowHeadPoints[0], QPoint(50, 50));
}

TEST_F(WorldDrawingTest, BarEndsAreCrossBarsOfHalfWidthAtBothEnds) {
  QImage image = WhiteImage();
  {
    Canvas canvas(&image);
    Pfeil(false, true, canvas, -5, 5, 0, 0, 5, 15, 0, 0, 1, false, true, 0);
    EXPECT_EQ(ArrowHeadPoints[0], QPoint(50, 50));
    // With bar ends the two points lie level with the end itself, 5 pixels to either side, instead
    // of 14 pixels behind it.
    EXPECT_EQ(ArrowHeadPoints[1], QPoint(50, 45));
    EXPECT_EQ(ArrowHeadPoints[2], QPoint(50, 55));
  }
  for (QPoint p : {QPoint(150, 46), QPoint(150, 54), QPoint(50, 46), QPoint(50, 54)})
    EXPECT_EQ(image.pixel(p), qRgb(0, 0, 0)) << p.x() << "," << p.y();
  EXPECT_FALSE(InkNear(image, 140, 45));  // no barbs behind the ends
}

TEST_F(WorldDrawingTest, HalfWidthBeyondLengthOpensTheHeadToARightAngle) {
  QImage image = WhiteImage();
  Canvas canvas(&image);
  // A half width of 20 cannot fit a side of 10, so it is cut to 10 and no distance along the shaft
  // is left. With both at 0 the head shrinks to the tip.
  Pfeil(false, false, canvas, -5, 5, 0, 0, 20, 10, 0, 0, 1, true, true, 0);
  EXPECT_EQ(ArrowHeadPoints[1], QPoint(150, 40));
  EXPECT_EQ(ArrowHeadPoints[2], QPoint(150, 60));
  Pfeil(false, false, canvas, -5, 5, 0, 0, 0, 0, 0, 0, 1, true, true, 0);
  EXPECT_EQ(ArrowHeadPoints[1], QPoint(150, 50));
}

TEST_F(WorldDrawingTest, Pfeil2LeavesTheScreenOffsetOut) {
  ScreenOffsetY = 5;
  Canvas canvas(nullptr);
  Pfeil(false, false, canvas, -5, 5, 0, 0, 5, 15, 0, 0, 1, false, true, 0);
  EXPECT_EQ(ArrowHeadPoints[0], QPoint(150, 55));
  Pfeil2(false, false, canvas, -5, 5, 0, 0, 5, 15, 0, 0, 1, false, true, 0);
  EXPECT_EQ(ArrowHeadPoints[0], QPoint(150, 50));
  EXPECT_EQ(ArrowHeadPoints[1], QPoint(136, 45));
}

TEST_F(WorldDrawingTest, PixelMovesAreClampedAndRounded) {
  struct Case {
    Extended x, y;
    QPoint expected;
  };
  // These functions take pixels, not world units. Halves go to the even number (2.5 to 2, 3.5 to
  // 4), and the lower limit is -2147483647, mirroring the upper one.
  const Case cases[] = {
      {3000000000.0L, 10, {2147483647, 10}},
      {-3e12L, 2.5L, {-2147483647, 2}},
      {3.5L, std::numeric_limits<Extended>::infinity(), {4, 2147483647}},
  };
  for (const Case& c : cases) {
    MovetoLn(c.x, c.y);
    EXPECT_EQ(GraphCanvas().PenPos(), c.expected);
  }
  LinetoLn(20, 30);
  EXPECT_EQ(GraphCanvas().PenPos(), QPoint(20, 30));
}

TEST_F(WorldDrawingTest, LinesGoToTheSavedLayerWhileADemonstrationRuns) {
  SavedLayer = WhiteImage();
  // DemoActive is evaluated for the calls that follow it, so switching it between two lines sends
  // them to different layers. Each layer is also checked for the absence of the other line.
  DemoActive = 1;
  MovetoLn(10, 10);
  LinetoLn(30, 10);
  DemoActive = 0;
  MovetoLn(10, 20);
  LinetoLn(30, 20);
  EndGraphCanvases();
  EXPECT_EQ(SavedLayer.pixel(20, 10), qRgb(0, 0, 0));
  EXPECT_EQ(SavedLayer.pixel(20, 20), qRgb(255, 255, 255));
  EXPECT_EQ(PaintBoxSurface.pixel(20, 20), qRgb(0, 0, 0));
  EXPECT_EQ(PaintBoxSurface.pixel(20, 10), qRgb(255, 255, 255));
}

TEST_F(WorldDrawingTest, PaintBox2CanvasFollowsTheBoxAndKeepsItsPen) {
  PaintBox2Canvas().Pen.Color = clRed;
  PaintBox2Rect = QRect(45, 5, 100, 80);
  // Moving the box changes the origin but not the pen. Local x = 5 on the line then appears at 45
  // + 5 = 50 on the shared surface.
  Canvas& moved = PaintBox2Canvas();
  EXPECT_EQ(moved.Origin(), QPoint(45, 5));
  EXPECT_EQ(moved.Pen.Color, clRed);
  moved.MoveTo(0, 0);
  moved.LineTo(10, 0);
  EndGraphCanvases();
  EXPECT_EQ(PaintBoxSurface.pixel(50, 5), qRgb(255, 0, 0));
}

TEST_F(WorldDrawingTest, EllipseCoordinatesAreClampedTo16Bits) {
  QImage clamped = WhiteImage(), direct = WhiteImage();
  {
    Canvas a(&clamped), b(&direct);
    EllipseZeichnen(a, -40000, 0, 40000, 100);
    b.Ellipse(-32767, 0, 32767, 100);
  }
  // Two blank images would also be equal, so this makes sure that something was drawn.
  EXPECT_FALSE(AllWhite(clamped));
  EXPECT_EQ(clamped, direct);
}

TEST_F(WorldDrawingTest, RegularPolygonCorners) {
  // Radius 4 world units = 40 pixels around the origin pixel (100, 50).
  DrawRegularPolygonFigure(true, 0, 0, 3, 4);
  EXPECT_EQ(PolygonPoints[0], QPoint(100, 10));           // straight above the centre
  EXPECT_EQ(PolygonPoints[1].y(), PolygonPoints[2].y());  // horizontal bottom edge
  EXPECT_GT(PolygonPoints[1].x(), PolygonPoints[2].x());  // clockwise on the screen

  // A square starts at its upper right corner, 40 * cos 45° = 28 pixels from the centre each way,
  // so that its edges stay level. The fifth point repeats the first and closes the outline.
  DrawRegularPolygonFigure(true, 0, 0, 4, 4);
  const auto& p = PolygonPoints;
  EXPECT_EQ(p[0], QPoint(128, 22));
  EXPECT_EQ(p[0].x(), p[1].x());
  EXPECT_EQ(p[1].y(), p[2].y());
  EXPECT_EQ(p[2].x(), p[3].x());
  EXPECT_EQ(p[3].y(), p[0].y());
  EXPECT_EQ(p[4], p[0]);
}

TEST_F(WorldDrawingTest, PolygonWithFewerThanThreeCornersDrawsNothing) {
  // The count is rounded before it is judged, so 2.4 becomes 2 and is refused while 2.6 becomes 3.
  // A count of 10000 and NaN draw nothing either.
  for (double corners : {2.0, 1.0, 0.0, -5.0, 2.4, 10000.0, std::nan("")}) {
    DrawRegularPolygonFigure(true, 0, 0, corners, 4);
    EndGraphCanvases();
    EXPECT_TRUE(AllWhite(PaintBoxSurface)) << corners;
  }
  DrawRegularPolygonFigure(false, 0, 0, 2.6, 4);  // rounds to 3 corners
  EndGraphCanvases();
  EXPECT_FALSE(AllWhite(PaintBoxSurface));
}

TEST_F(WorldDrawingTest, PolygonCirclesAndSpokes) {
  for (quint8 shown : {0, 1}) {
    PaintBoxSurface = WhiteImage();
    PolygonCirclesShown = shown;
    DrawRegularPolygonFigure(false, 0, 0, 4, 4);
    EndGraphCanvases();
    EXPECT_TRUE(InkNear(PaintBoxSurface, 128, 50));  // right edge of the square
    EXPECT_EQ(InkNear(PaintBoxSurface, 100, 10), shown == 1) << "circumcircle";
    // The incircle has a radius of 28.3 pixels, and (24, -14) from the centre lies about 27.8
    // away. The right edge at column 128 is too far off to be mistaken for it.
    EXPECT_EQ(InkNear(PaintBoxSurface, 124, 36), shown == 1) << "incircle";
    EXPECT_EQ(InkNear(PaintBoxSurface, 114, 50), false) << "no line across the middle";
    EXPECT_EQ(InkNear(PaintBoxSurface, 114, 36), shown == 1) << "spoke to the upper right corner";
    EXPECT_EQ(InkNear(PaintBoxSurface, 86, 64), shown == 1) << "spoke to the lower left corner";
  }
}

TEST_F(WorldDrawingTest, PolygonTakesPensAndFillOfItsTopicWindow) {
  // The style tables are global and restored by hand at the end. The checks are EXPECTs, which
  // carry on after a failure, so the restoring lines still run.
  const TSectionStyle savedStyle = SectionStyles[17];
  const TColor savedFill = FillColours[3];
  QWidget form70;
  RegisterGraphTopicForm(QStringLiteral("TForm70"), [&form70]() -> QWidget* { return &form70; });
  SectionStyles[17].Colours[2] = clBlue;
  SectionStyles[17].Bold[2] = false;
  SectionStyles[17].Styles[2] = PenSolid;
  FillColours[3] = clRed;
  DrawRegularPolygonFigure(true, 0, 0, 4, 4);
  EndGraphCanvases();
  // The centre shows the fill, and row 22 is the square's top edge, which shows the pen of section
  // 17.
  EXPECT_EQ(PaintBoxSurface.pixel(100, 50), qRgb(255, 0, 0));
  EXPECT_EQ(PaintBoxSurface.pixel(110, 22), qRgb(0, 0, 255));
  Canvas& canvas = GraphCanvas();
  EXPECT_EQ(canvas.Pen.Mode, PenMode::Copy);
  EXPECT_EQ(canvas.Brush.Style, GdiBrushStyle::Clear);
  SectionStyles[17] = savedStyle;
  FillColours[3] = savedFill;
}

TEST_F(WorldDrawingTest, PresentLayersCopiesThePictureIntoTheCompositeLayer) {
  PaintBox1Rect = QRect(0, 40, 100, 60);
  CompositeOffsetY = 2;
  CompositeLayer = WhiteImage(220, 120);
  PaintBoxSurface = WhiteImage(100, 60);
  PaintBoxSurface.setPixel(5, 5, qRgb(255, 0, 0));
  PresentLayers();
  EXPECT_EQ(CompositeLayer.pixel(5, 15), qRgb(255, 0, 0));  // row 40 - 2 - 28 = 10 receives row 0
}

TEST_F(WorldDrawingTest, PresentLayersInADemonstrationCombinesTheSavedLayer) {
  DemoActive = 1;
  PaintBox1Rect = QRect(0, 30, 200, 100);
  PaintBox2Rect = QRect(50, 50, 60, 40);
  CompositeOffsetX = 1;
  CompositeOffsetY = 2;
  CompositeLayer = WhiteImage();
  SavedLayer = WhiteImage();
  PaintBoxSurface = WhiteImage(200, 100);
  SavedLayer.setPixel(3, 3, qRgb(0, 0, 0));
  PresentLayers();
  // The saved layer goes in at (49, 20), so its pixel (3, 3) arrives at (52, 23). The result is
  // then shown four rows lower, on row 27.
  EXPECT_EQ(CompositeLayer.pixel(52, 23), qRgb(0, 0, 0));   // at (50 - 1, 50 - 2 - 28)
  EXPECT_EQ(PaintBoxSurface.pixel(52, 27), qRgb(0, 0, 0));  // shown at (0, 4)
}

TEST_F(WorldDrawingTest, PresentLayersOfTheParametricDemonstrationShiftsBy45) {
  QWidget form20;
  RegisterGraphTopicForm(QStringLiteral("TForm20"), [&form20]() -> QWidget* { return &form20; });
  DemoActive = 1;
  GraphBackColor = clWhite;
  PaintBox1Rect = QRect(0, 30, 200, 100);
  CompositeLayer = WhiteImage();
  ObjectLayer = WhiteImage();
  SavedLayer = WhiteImage();
  PaintBoxSurface = QImage(200, 100, kLayerFormat);
  // The surface starts black so that the white pixel checked below proves the background was
  // really painted where no source reaches.
  PaintBoxSurface.fill(Qt::black);
  SavedLayer.setPixel(10, 10, qRgb(0, 0, 0));
  CompositeLayer.setPixel(60, 0, qRgb(0, 0, 255));
  PresentLayers();
  // Columns shift by 45 in both directions: composite column 60 is kept in the content layer at
  // 15, and saved column 10 appears at 55. The surface adds the four rows as well, 10 + 4 = 14,
  // the composite layer does not.
  EXPECT_EQ(ContentLayer.pixel(15, 0), qRgb(0, 0, 255));
  EXPECT_EQ(PaintBoxSurface.pixel(55, 14), qRgb(0, 0, 0));
  EXPECT_EQ(PaintBoxSurface.pixel(10, 50), qRgb(255, 255, 255));  // no source: background
  EXPECT_EQ(CompositeLayer.pixel(55, 10), qRgb(0, 0, 0));
}

}  // namespace
}  // namespace kv
