// The frame rows of the section topics: start positions, the cutting line overlay and the legend blocks.
#include "geometry/sections/section_graphs.h"

#include <gtest/gtest.h>

#include <QImage>

#include "core/canvas.h"
#include "core/style_sections.h"
#include "graph2d/graph_state.h"
#include "graph2d/legend_painter.h"
#include "graph2d/start_positions.h"
#include "graph2d/view_transform.h"
#include "graph2d/graph_layers.h"
#include "graph2d/world_drawing.h"
#include "geometry/sections/section_views.h"

namespace kv {
namespace {

// Checks the global state and painted output behind the section topics: start points become
// pixels, pixels become the cutting line overlay, and legend rows become images. The fixture fixes
// scale, origin, marker radius, line styles and fill colours, so expected positions and colours
// can be worked out by hand. Tests choose a topic through its graph flag and pass points through
// the construction point arrays, whose entries count from 1.
constexpr TColor kSlot1 = 0x101080, kSlot2 = 0x20A020, kFill = 0x80E0F0;

class SectionGraphsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Scales are world units per pixel: x = 0.5 lies 0.5 / 0.01 = 50 pixels right of OriginX, at
    // 750.
    ScaleX = 0.01;
    ScaleY = 0.02;
    OriginX = 700;
    OriginY = 210;
    TrapRadius = 8;
    for (int section : {kConeSectionStyle, kPyramidSectionStyle}) {
      TSectionStyle& style = SectionStyles[size_t(section)];
      style.Colours[1] = kSlot1;
      style.Colours[2] = kSlot2;
      style.Styles[1] = style.Styles[2] = PenSolid;
      // Only slot 2 is bold, so the overlay's width as well as its colour shows which slot it was
      // read from.
      style.Bold[1] = false;
      style.Bold[2] = true;
    }
    FillColours[size_t(kConeFillEntry)] = FillColours[size_t(kPyramidFillEntry)] = kFill;
  }
};

TEST_F(SectionGraphsTest, TheStartPositionsArePlacedOnlyInTheSectionTopics) {
  PlaceSectionPoints();
  EXPECT_EQ(ConstructionPointCount, 0);
  PyramidSectionGraph = 1;
  PlaceSectionPoints();
  EXPECT_EQ(ConstructionPointCount, 2);
  EXPECT_EQ(ConstructionPointX[1], 0.5);
  EXPECT_EQ(ConstructionPointY[2], 1);
  EXPECT_EQ(SectionPointPixels[1], QPoint(750, 215));
  EXPECT_EQ(SectionPointPixels[2], QPoint(350, 165));
  // Halves go to the even neighbour.
  ScaleX = 0.0625;
  // The half origin forces ties: 700.5 + 0.5 / 0.0625 = 708.5 gives 708, and 700.5 - 3.5 / 0.0625
  // = 644.5 gives 644. Rounding halves up would give 709 and 645.
  OriginX = 700.5;
  PlaceSectionPoints();
  EXPECT_EQ(SectionPointPixels[1].x(), 708);
  EXPECT_EQ(SectionPointPixels[2].x(), 644);
}

TEST_F(SectionGraphsTest, TheOverlayTakesSlotTwoAndFillsUpMissingPoints) {
  EXPECT_FALSE(CurrentSectionOverlay().shown);
  ConeSectionGraph = 1;
  // Entry 0 is no construction point; it is the fallback when none has been placed.
  SectionPointPixels = {QPoint(1, 2), QPoint(100, 50), QPoint(300, 80)};
  ConstructionPointCount = 2;
  SectionOverlay overlay = CurrentSectionOverlay();
  EXPECT_TRUE(overlay.shown);
  EXPECT_EQ(overlay.colour, kSlot2);
  EXPECT_EQ(overlay.width, 2);
  ASSERT_EQ(overlay.markers.size(), 2);
  // TrapRadius 8 around (300, 80) spans 292 to 308 and 72 to 88, both corners included.
  EXPECT_EQ(overlay.markers[1], QRect(QPoint(292, 72), QPoint(308, 88)));
  EXPECT_EQ(overlay.line, QLine(100, 50, 300, 80));

  ConstructionPointCount = 1;
  overlay = CurrentSectionOverlay();
  EXPECT_EQ(overlay.markers.size(), 1);
  EXPECT_EQ(overlay.line, QLine(100, 50, 100, 50)) << "a line of length 0";

  ConstructionPointCount = 0;
  overlay = CurrentSectionOverlay();
  EXPECT_TRUE(overlay.markers.isEmpty());
  EXPECT_EQ(overlay.line, QLine(1, 2, 1, 2));
  // The overlay call writes the filled-up points back into the shared array, so it is not a pure
  // query.
  EXPECT_EQ(SectionPointPixels[2], QPoint(1, 2));
}

TEST_F(SectionGraphsTest, TheLegendRowsNameTheLinesOfBothTopics) {
  using K = SectionLegendRow::Key;
  const struct {
    bool pyramid, filled;
    K firstKey;
    QStringList texts;
  } cases[] = {
      {false, true, K::Triangle, {"Cone", "Auxiliary lines", "Ellipse", "Ellipse segment", "Hyperbola / Parabola"}},
      {false, false, K::Line, {"Cone", "Auxiliary lines", "Ellipse", "Ellipse segment", "Hyperbola / Parabola"}},
      {true, true, K::Square, {"Pyramid", "Auxiliary lines", "Section(Trapezoid)", "Section(Trapezoid)"}},
      {true, false, K::Line, {"Pyramid", "Auxiliary lines", "Section(Trapezoid)", "Section(Trapezoid)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.texts.front().toStdString() + (c.filled ? " filled" : ""));
    const QList<SectionLegendRow> rows = SectionLegendRows(c.pyramid, c.filled);
    QStringList texts;
    QList<int> slotList;
    for (const SectionLegendRow& r : rows) {
      texts << r.text;
      slotList << r.slot;
    }
    EXPECT_EQ(texts, c.texts);
    // The cone has five rows and the pyramid four, so the first four are compared for both. The
    // two pyramid section rows share a text and differ only in slot.
    EXPECT_EQ(slotList.mid(0, 4), (QList<int>{1, 3, 4, 5}));
    EXPECT_EQ(rows[0].key, c.firstKey);
    EXPECT_EQ(rows[0].blackText, c.filled);

    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      Canvas canvas(&image);
      PaintSectionLegend(canvas, c.pyramid, c.filled);
    }
    const QPoint inside = c.pyramid ? QPoint(80, 20) : QPoint(80, 21);
    // Comparing two truth values also checks the unfilled case, where this pixel must not have the
    // fill colour.
    EXPECT_EQ(image.pixel(inside) == ToQColor(kFill).rgb(), c.filled);
    EXPECT_EQ(image.pixel(60, LegendKeyY(0)) == ToQColor(kSlot1).rgb(), !c.filled) << "the line key of row 0";
  }
}

// The legend's section rows name the shape the pyramid section has, as the panel's type label does.
TEST_F(SectionGraphsTest, ThePyramidLegendNamesTheShapeOfTheSectionDrawn) {
  SizeLayersForScreen(900, 500, clWhite);
  PyramidSectionGraph = 1;
  // PaintSectionLegend receives no shape, so the shape can reach it only through shared state set
  // before the call.
  const auto legendFor = [](SectionPoint p0, SectionPoint p1) {
    ConstructionPointCount = 2;
    ConstructionPointX[1] = p0.x;
    ConstructionPointY[1] = p0.y;
    ConstructionPointX[2] = p1.x;
    ConstructionPointY[2] = p1.y;
    // ASSERT_TRUE would not compile here, since its bare return does not fit a lambda that returns
    // an image.
    EXPECT_TRUE(PaintSectionTopic());
    EndGraphCanvases();
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    Canvas canvas(&image);
    PaintSectionLegend(canvas, true, false);
    // The canvas is still alive at the return, so painting on the image is ended explicitly first.
    canvas.End();
    return image;
  };
  // Covers the text of rows 2 and 3, from 8 pixels above the first key's centre to 8 below the
  // second's.
  const QRect textRows(100, LegendKeyY(2) - 8, 100, LegendKeyY(3) - LegendKeyY(2) + 16);
  const QImage trapezoid = legendFor({0.5, 0}, {-3.5, 1});  // the start positions
  // This line rises 3 over 0.5, a steepness of 6 against 2.5 for the faces.
  const QImage triangle = legendFor({-1.5, 0}, {-2, 3});    // steeper than the faces, through the apex
  EXPECT_NE(triangle.copy(textRows), trapezoid.copy(textRows)) << "the rows name another shape";
  const QRect above(0, 0, 200, textRows.top());
  EXPECT_EQ(triangle.copy(above), trapezoid.copy(above)) << "the pyramid and auxiliary lines rows stay";
  // Drawing the first line again shows that nothing of the triangle sticks in the shared state.
  EXPECT_EQ(legendFor({0.5, 0}, {-3.5, 1}), trapezoid) << "a trapezoid again";
  // SetUp does not touch the flag or the point count, so they are cleared here.
  PyramidSectionGraph = 0;
  ConstructionPointCount = 0;
  ResetGraphCanvases();
}

}  // namespace
}  // namespace kv
