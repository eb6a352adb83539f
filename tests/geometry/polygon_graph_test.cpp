// The polygon painter and the polygon legend, drawn on a picture of their own.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <vector>

#include "core/style_sections.h"
#include "geometry/polygon_graph.h"
#include "geometry/polygon_state.h"
#include "graph2d/graph_state.h"
#include "graph2d/legend_painter.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "support/painter_checks.h"
#include "support/shown_text.h"

namespace kv {
namespace {

// All colours differ, so the colour of a pixel tells whether the source, a construction line, a
// certain map or a fill was drawn there.
constexpr TColor kSource = 0x112233, kAux = 0x00A000, kMap1 = 0x0000C0, kMap2 = 0xC000C0;
constexpr TColor kFill19 = 0x80FFFF, kFill20 = 0xFF8080;

// Paints into a picture of known size and scale, so that a test can work out the pixel of a world
// point with At and look at its colour. Styles, fill colours, polygon state and graph state are
// globals shared with other tests; they are set before each test and put back or reset afterwards.
class PolygonPainterTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetPolygonState();
    ResetGraphState();
    saved_ = SectionStyles[22];
    savedFills_ = FillColours;
    SectionStyles[22] = TSectionStyle{};
    // Entry 1 colours the source polygon, entry 2 the construction lines, and map n takes entry n
    // + 2.
    SectionStyles[22].Colours[1] = kSource;
    SectionStyles[22].Colours[2] = kAux;
    SectionStyles[22].Colours[3] = kMap1;
    SectionStyles[22].Colours[4] = kMap2;
    // Entry 19 fills the source polygon and entry 20 the image of the first map.
    FillColours[19] = kFill19;
    FillColours[20] = kFill20;
    ScaleX = ScaleY = 0.05;  // 20 pixels a unit
    OriginX = 200;
    OriginY = 200;
    // 20 units at 20 pixels each fill the 400 pixels of the picture's width. Its height of 420
    // leaves room for the vertical screen offset.
    ViewXL = ViewYU = -10;
    ViewXR = ViewYO = 10;
    EqualScaling = 0;
    image_ = QImage(400, 420, QImage::Format_RGB32);
    image_.fill(Qt::white);
  }
  void TearDown() override {
    SectionStyles[22] = saved_;
    FillColours = savedFills_;
    ResetPolygonState();
    ResetGraphState();
  }

  // Overwrites the first entries and sets the count; entries beyond the count keep their old
  // values.
  static void Vertices(std::initializer_list<PolygonPoint> points) {
    int i = 0;
    for (const PolygonPoint& p : points) {
      PolygonX[std::size_t(i)] = p.x;
      PolygonY[std::size_t(i++)] = p.y;
    }
    PolygonPointCount = quint8(i);
  }
  // Slots count from 1, the arrays from 0. All parameters are written, so a second call for a slot
  // leaves nothing of the first. The map count only grows here: a map stays set for later paints
  // until ResetPolygonState.
  static void Map(int slot, PolygonMapKind kind, const PolygonMapParameters& q) {
    const auto m = std::size_t(slot - 1);
    PolygonMapKinds[m] = quint8(kind);
    PolygonMapX[m] = q.x;
    PolygonMapY[m] = q.y;
    PolygonMapX2[m] = q.x2;
    PolygonMapY2[m] = q.y2;
    PolygonMapAngle[m] = q.angle;
    PolygonMapFactor[m] = q.factor;
    PolygonMapCentreX[m] = q.centreX;
    PolygonMapCentreY[m] = q.centreY;
    PolygonMapCount = quint8(std::max<int>(PolygonMapCount, slot));
  }
  PolygonCalculation Paint(const PolygonDisplay& display) {
    // The canvas is local, so it is gone before the caller reads, copies or refills the picture.
    Canvas canvas(&image_);
    return PaintPolygonTopic(canvas, display);
  }
  // Pixel rows run downwards, so y is subtracted. With an offset of 4, the point (2, 2) lands at x
  // = 2 / 0.05 + 200 = 240 and y = 200 - 40 + 4 = 164. ScreenOffsetY is read at the time of the
  // call.
  static QPoint At(double x, double y) {
    return {int(std::lround(x / ScaleX + OriginX)), int(std::lround(OriginY - y / ScaleY + ScreenOffsetY))};
  }
  bool Near(double x, double y, TColor colour) const { return testing_support::ColourNear(image_, At(x, y), colour); }
  // The 3 by 3 rectangle lets the text start up to one pixel away from the given point in any
  // direction.
  bool Shows(QPoint at, const QString& text, TColor colour, bool bold) const {
    QFont font = GraphFont();
    font.setBold(bold);
    return testing_support::ShowsText(image_, QRect(at - QPoint(1, 1), QSize(3, 3)), text, font, colour, clWhite);
  }

  TSectionStyle saved_;
  std::array<TColor, kFillColourCount> savedFills_{};
  QImage image_;
};

TEST_F(PolygonPainterTest, WithoutMapsOnlyThePolygonIsDrawn) {
  Vertices({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
  const PolygonDisplay display{.numbering = true};
  const PolygonCalculation c = Paint(display);
  EXPECT_EQ(ScreenOffsetY, 4);
  EXPECT_TRUE(c.images.empty());
  // Four sides of 4 give 16, the area is 4 * 4, and the mean of the four vertices is (2, 2).
  EXPECT_EQ(c.perimeterText, "16 LU");
  EXPECT_EQ(c.areaText, "16 SU");
  EXPECT_EQ(c.meanText, "M (2 ; 2)");
  EXPECT_TRUE(Near(2, 0, kSource));
  EXPECT_TRUE(Near(4, 2, kSource));
  // No "0" at the vertex mean: the inside stays white.
  const QPoint mean = At(2, 2);
  // The square of 20 by 20 pixels starts two pixels left of and above the mean and lies well
  // inside the polygon, so all its 400 pixels must be white.
  EXPECT_EQ(testing_support::ColourCount(image_, QRect(mean - QPoint(2, 2), QSize(20, 20)), clWhite), 400);
  for (const QString& line : MapCoordinateLines) EXPECT_TRUE(line.isEmpty());
}

// The rays start at (0, 0). Vertex (6, 6) goes to (3, 3) with factor 0.5, so its ray ends at the
// source vertex; with factor 2 it goes to (12, 12), so the ray runs on through (9, 9). The point
// (4.5, 4.5) lies on the ray in both rounds.
TEST_F(PolygonPainterTest, StretchingLinesRunToTheFartherVertex) {
  Vertices({{2, 2}, {6, 2}, {6, 6}, {2, 6}});
  PolygonAuxLines = 1;
  for (const double factor : {0.5, 2.0}) {
    SCOPED_TRACE(factor);
    image_.fill(Qt::white);
    Map(1, PolygonMapKind::Stretching, {.x = 0, .y = 0, .factor = factor});
    Paint({});
    EXPECT_TRUE(Near(4.5, 4.5, kAux)) << "inside the source, on the ray";
    EXPECT_EQ(Near(9, 9, kAux), factor > 1) << "beyond the source vertex";
  }
  // Without PolygonAuxLines no construction line is drawn.
  PolygonAuxLines = 0;
  image_.fill(Qt::white);
  // The map with factor 2 is still set from the last round, which did draw a line through (9, 9),
  // so the switch alone accounts for its absence.
  Paint({});
  EXPECT_FALSE(Near(9, 9, kAux));
}

// A slanting mirror line that leaves the view at an edge: its label's ink keeps two pixels from the line.
TEST_F(PolygonPainterTest, ASlantingMirrorLinesLabelStaysClearOfTheLine) {
  Vertices({{-8, -8}, {-6, -8}, {-7, -6}});
  PolygonAuxLines = 1;
  // The slopes are 1/2, -1/2, 2 and -2. The flat lines leave the view at its left and right edges,
  // the steep ones at the top and bottom.
  const struct {
    PolygonPoint from, to;
  } lines[] = {{{0, 1.5}, {2, 2.5}}, {{0, 1.5}, {2, 0.5}}, {{0, -2}, {2, 2}}, {{0, 2}, {2, -2}}};
  for (const auto& line : lines) {
    SCOPED_TRACE(line.to.y);
    Map(1, PolygonMapKind::LineReflection, {.x = line.from.x, .y = line.from.y, .x2 = line.to.x, .y2 = line.to.y});
    image_.fill(Qt::white);
    Paint({.mirrorLines = true});
    const QImage labelled = image_;
    image_.fill(Qt::white);
    Paint({});  // the same figure without the line and its label
    const QImage plain = image_;
    image_ = labelled;
    // Taking only pixels that differ from the plain picture keeps out whatever both paints share,
    // such as the polygon and its image.
    std::vector<QPoint> navy;  // the line's and the label's pixels
    for (int y = 0; y < image_.height(); ++y)
      for (int x = 0; x < image_.width(); ++x)
        if (labelled.pixel(x, y) != plain.pixel(x, y) && testing_support::ColourNear(labelled, QPoint(x, y), clNavy))
          navy.push_back({x, y});
    ASSERT_FALSE(navy.empty());
    // Pixels more than 1.5 pixels off the straight line through the two given points are the label's.
    const QPointF p = At(line.from.x, line.from.y), q = At(line.to.x, line.to.y);
    int nearLine = 0, labelInk = 0;
    for (const QPoint& point : navy) {
      // The distance in pixels from the line through p and q: the cross product divided by the
      // length. For the first line p is (200, 174) and q is (240, 154), so the pixel (220, 160)
      // gives |-400 + 560| / 44.7, about 3.6, which is just far enough away.
      const double d = std::fabs((q.y() - p.y()) * (point.x() - p.x()) - (q.x() - p.x()) * (point.y() - p.y())) /
                       std::hypot(q.x() - p.x(), q.y() - p.y());
      if (d > 1.5) {
        ++labelInk;  // a navy pixel off the line is the label's
        nearLine += d < 3.5;
      }
    }
    // Without this check a label that is not drawn at all would pass the next one.
    EXPECT_GT(labelInk, 10) << "the label is drawn";
    EXPECT_EQ(nearLine, 0) << "label ink within two pixels of the line";
  }
}

TEST_F(PolygonPainterTest, AHorizontalMirrorLineReachesBothEdgesWithItsLabel) {
  Vertices({{-8, -8}, {-6, -8}, {-7, -6}});
  PolygonAuxLines = 1;
  Map(1, PolygonMapKind::LineReflection, {.x = 0, .y = 1, .x2 = 5, .y2 = 1});
  Paint({.mirrorLines = true});
  // The map is given by the points at x = 0 and x = 5, but the line must be extended to both ends
  // of the view.
  EXPECT_TRUE(Near(-9.9, 1, clNavy));
  EXPECT_TRUE(Near(9.8, 1, clNavy));
  EXPECT_TRUE(Near(0, 1, clNavy));
  // The label starts 20 pixels before the right edge and 5 pixels below the line's own row.
  const QPoint label(At(10, 0).x() - 20, int(std::lround(OriginY - 1 / ScaleY + 5 + ScreenOffsetY)));
  EXPECT_TRUE(Shows(label, "s 1", clNavy, false));
  // The image lies reflected in y = 1.
  EXPECT_TRUE(Near(-7, 8, kMap1));
}

// The point to be marked is (3, -5) for each kind. A point reflection takes it from centreX and
// centreY, the other kinds from x and y. A translation has no fixed point, so its case expects no
// marker even when marking is on.
TEST_F(PolygonPainterTest, ReferencePointsAreMarkedOnlyWhenAsked) {
  Vertices({{-8, -8}, {-6, -8}, {-7, -6}});
  const struct {
    PolygonMapKind kind;
    PolygonMapParameters q;
    const char* marker;
  } cases[] = {{PolygonMapKind::PointReflection, {.centreX = 3, .centreY = -5}, "IP"},
               {PolygonMapKind::Stretching, {.x = 3, .y = -5, .factor = 1.5}, "S"},
               {PolygonMapKind::Rotation, {.x = 3, .y = -5, .angle = 30}, "D"},
               {PolygonMapKind::Similarity, {.x = 3, .y = -5, .angle = 30, .factor = 0.5}, "DS"},
               {PolygonMapKind::Translation, {.x = 3, .y = -5}, nullptr}};
  for (const auto& c : cases) {
    for (const bool marked : {false, true}) {
      image_.fill(Qt::white);
      Map(1, c.kind, c.q);
      Paint({.referencePoints = marked});
      // The marker's text starts 7 pixels to the right of the point and 7 above it.
      const QPoint at = At(3, -5) + QPoint(7, -7);
      for (const char* text : {"IP", "S", "D", "DS"})
        // "DS" begins with the "D" of the rotation: where "DS" stands, so does a "D".
        EXPECT_EQ(Shows(at, text, clBlack, true), marked && c.marker && QString(c.marker).startsWith(text))
            << text << " for kind " << int(c.kind) << (marked ? " marked" : "");
    }
  }
}

TEST_F(PolygonPainterTest, TheContourPassOutlinesCoveredEdgesInDashedBlack) {
  Vertices({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
  Map(1, PolygonMapKind::Translation, {.x = 2, .y = 0});
  // The source's right edge x = 4 lies inside the image, whose fill covers it.
  const QRect edge(At(4, 3.5).x(), At(4, 3.5).y(), 1, At(4, 0.5).y() - At(4, 3.5).y());
  // First the state without contours: the image spans x = 2 to 6 and its fill hides the source
  // edge, so no black may be found there.
  Paint({.fill = true});
  EXPECT_EQ(testing_support::ColourCount(image_, edge, clBlack), 0);
  image_.fill(Qt::white);
  Paint({.contours = true});
  const int black = testing_support::ColourCount(image_, edge, clBlack);
  // The strip is one pixel wide and 60 high, from y = 3.5 to 0.5, which leaves out the corners.
  // More than 15 black pixels show that the edge is drawn, fewer than 60 that it has gaps.
  EXPECT_GT(black, edge.height() / 4);
  EXPECT_LT(black, edge.height()) << "dashed";
  // Both fills appear although only contours was asked for. The point (5, 2) lies in the image
  // alone, (1, 2) in the source alone.
  EXPECT_TRUE(Near(5, 2, kFill20));
  EXPECT_TRUE(Near(1, 2, kFill19));
}

// Map 2 works on the image made by map 1, not on the source: (4, 0) moves to (5, 0) and is then
// reflected to (-5, 0). Zeros are written without a minus sign.
TEST_F(PolygonPainterTest, ChainedImagesGiveOneTextPerVertex) {
  Vertices({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {2, 6}});
  Map(1, PolygonMapKind::Translation, {.x = 1, .y = 0});
  Map(2, PolygonMapKind::PointReflection, {.centreX = 0, .centreY = 0});
  // The second paint must give the same texts; lines added to those of the first would show up
  // here.
  for (int paint = 0; paint < 2; ++paint) {
    const PolygonCalculation c = Paint({});
    ASSERT_EQ(c.mapLines.size(), 2);
    EXPECT_EQ(c.mapLines[1], "  (-1.000 ; 0.000)  (-5.000 ; 0.000)  (-5.000 ; -4.000)  (-1.000 ; -4.000)  (-3.000 ; -6.000)");
    // Each map has three lines of up to four vertices, so map 2 starts at index 3. Its fifth
    // vertex goes to index 4, and index 5 stays empty.
    EXPECT_EQ(MapCoordinateLines[3], "  (-1.000 ; 0.000)  (-5.000 ; 0.000)  (-5.000 ; -4.000)  (-1.000 ; -4.000)");
    EXPECT_EQ(MapCoordinateLines[4], "  (-3.000 ; -6.000)");
    EXPECT_EQ(MapCoordinateLines[5], "");
    EXPECT_EQ(MapCoordinateLines[0].count('('), 4);
  }
  EXPECT_TRUE(Near(-3, 0, kMap2));
}

// ---- Legend ---------------------------------------------------------------------------------------

class PolygonLegendTest : public PolygonPainterTest {
 protected:
  // x is a pixel column, while the row number is turned into a height by LegendTextY. As in Shows,
  // one pixel of shift is allowed.
  bool ShowsLegend(int x, int row, const QString& text, TColor colour) const {
    return testing_support::ShowsText(image_, QRect(x - 1, LegendTextY(row) - 1, 3, 3), text, font_, colour, clWhite);
  }
  void PaintLegend(const PolygonLegendInput& in) {
    Canvas canvas(&image_);
    // The check in ShowsLegend draws on the same font_, so both must use one font for the texts to
    // match.
    canvas.Font = font_;
    PaintPolygonLegend(canvas, in);
  }
  QFont font_{QStringLiteral("DejaVu Sans"), 8};
};

TEST_F(PolygonLegendTest, UnfilledRowsNameTheSourceAndTheMapsByCount) {
  PolygonLegendInput in;
  in.mapCount = 2;
  // Set against the count on purpose: maps 1 and 2 are named though not ticked, and map 3 is left
  // out though ticked.
  in.active = {false, false, true, true};
  PaintLegend(in);
  EXPECT_TRUE(ShowsLegend(100, 0, "Original polygon", kSource));
  EXPECT_TRUE(ShowsLegend(100, 1, "Map 1", kMap1));
  EXPECT_TRUE(ShowsLegend(100, 2, "Map 2", kMap2));
  EXPECT_FALSE(ShowsLegend(100, 3, "Map 3", SectionStyles[22].Colours[5]));
}

TEST_F(PolygonLegendTest, FilledRowsWithValuesDescribeEachTickedMap) {
  PolygonLegendInput in;
  in.filled = true;
  in.values = true;
  in.mapCount = 1;
  in.active = {true, false, false, false};
  in.kinds = {3, -1, -1, -1};
  // The padded texts appear in the legend without spaces and trailing zeros, so "     0.500" reads
  // 0.5. Stretching uses the first three fields, and the fourth does not show.
  in.fields[0] = {"     1.000", "     2.000", "     0.500", "     0.000"};
  PaintLegend(in);
  EXPECT_TRUE(ShowsLegend(70, 0, "Origin", kFill19));
  EXPECT_TRUE(ShowsLegend(70, 1, "Map 1", kFill20));
  EXPECT_TRUE(ShowsLegend(70, 2, "Stretching with x = 1 y = 2 Factor: 0.5", kFill20));
  EXPECT_EQ(image_.pixel(55, 15 * 1 + 19), ToQColor(kFill20).rgb()) << "the square key";
}

// The kind decides what a field means: the third is a factor for stretching, an angle for rotation
// and similarity, and a coordinate of the second point for a line reflection. Shearing takes its
// factor from the first field.
TEST_F(PolygonLegendTest, DescriptionsOfEveryKind) {
  const std::array<QString, 4> f = {" 1.500", "-2.000", " 30.000", " 2.000"};
  const char* expected[] = {
      "Translation by x = 1.5 y = -2",
      "Point reflection at P(1.5/-2)",
      "Line reflection at line through P1(1.5/-2) and P2(30/2)",
      "Stretching with x = 1.5 y = -2 Factor: 30",
      "Rotation about P(1.5/-2) Angle: 30\u00b0",
      "Similarity transformation at P(1.5/-2) Angle: 30\u00b0 Factor: 2",
      "Shearing at x-axis Factor: 1.5",
      "Shearing at y-axis Factor: 1.5",
  };
  for (int kind = 0; kind < 8; ++kind) EXPECT_EQ(PolygonLegendDescription(kind, f), QString::fromUtf8(expected[kind]));
  EXPECT_EQ(PolygonLegendDescription(-1, f), "");
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// Unlike the legend, the sheet only trims the spaces of a field: "-2.000 " stays "-2.000". The
// name of the map comes from the text of the combo box, and the kind chooses the wording after it.
TEST(PolygonSheet, DescriptionsOfEveryKind) {
  PolygonSheetFields s;
  const QString degree = QString::fromUtf8("\u00b0");
  const char* rows2[] = {"Translation", "Point reflection", "Line reflection", "Stretching", "Rotation",
                         "Similarity transformation", "Shearing x-axis", "Shearing y-axis"};
  const QString expected[] = {
      "2. Translation: by x = 1.5 , by y = -2.000",
      "2. Point reflection at Point: P (1.5/-2.000)",
      "2. Line reflection with line through points: P1 (1.5/-2.000)   P2 (30/2)",
      "2. Stretching: at x = 1.5 , at y = -2.000 , Factor: 30",
      "2. Rotation about point: P (1.5/-2.000)",
      "2. Similarity transformation about point: P (1.5/-2.000) , Angle: 30" + degree + " , Factor: 2",
      "2. Shearing x-axis , Factor: 1.5",
      "2. Shearing y-axis , Factor: 1.5",
  };
  // Map number 2 is kept at index 1, so the slot and the number printed in front differ by one.
  s.fields[1] = {" 1.5", "-2.000 ", "30", "2"};
  for (int kind = 0; kind < 8; ++kind) {
    // Has to be set in each round, because the previous one ended with the map not ticked.
    s.active[1] = true;
    s.kinds[1] = kind;
    s.comboTexts[1] = QString::fromLatin1(rows2[kind]);
    EXPECT_EQ(PolygonSheetDescription(2, s), expected[kind]);
    s.active[1] = false;
    EXPECT_EQ(PolygonSheetDescription(2, s), "") << "not ticked";
  }
  // Ticked again, so that the empty result below is due to the absent kind and not to the tick.
  s.active[1] = true;
  s.comboTexts[1].clear();
  s.kinds[1] = -1;
  EXPECT_EQ(PolygonSheetDescription(2, s), "") << "no kind";
}

}  // namespace
}  // namespace kv
