// The composition of the graph picture: what the mouse step and the panels' change step redraw per
// demonstration, and how the layers come together.
#include <gtest/gtest.h>

#include <QImage>
#include <QRandomGenerator>

#include "core/display_settings.h"
#include "core/shared_state.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/world_drawing.h"

namespace kv {
namespace {

class PictureCompositionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    GraphSteps() = {};
    GraphBackColor = clWhite;
    PaintBox1Rect = QRect(0, 0, 120, 100);
    PaintBox2Rect = QRect(0, 0, 120, 90);
    for (QImage* layer : {&ObjectLayer, &ContentLayer, &SavedLayer, &CompositeLayer})
      SizeLayer(*layer, 200, 150, clWhite);
    SizePaintBoxSurface(QSize(120, 100), clWhite);
    LayerWidth = 200;
    LayerHeight = 150;
    CompositeOffsetY = -28;  // the picture lands at the composite's corner
    GraphSteps().RedrawObjects = [this] {
      ++draws_;
      ObjectLayer.setPixel(10, 10, qRgb(0, 0, 255));
    };
    GraphSteps().DrawPickers = [this] { ++pickers_; };
    GraphSteps().DrawCycloid = [this] { ++curves_; };
    GraphSteps().DrawStarCurve = [this] { ++curves_; };
  }
  void TearDown() override {
    GraphSteps() = {};
    ResetSharedState();
  }
  int draws_ = 0, pickers_ = 0, curves_ = 0;
};

TEST_F(PictureCompositionTest, TheChangeStepRedrawsByDemonstration) {
  const struct {
    int demo;
    int draws, pickers, curves;
  } cases[] = {
      {0, 1, 1, 0},   // composes only
      {22, 2, 1, 1},  // draws and composes, with the cycloid
      {57, 4, 2, 0},  // twice
      {35, 3, 2, 0},  // and composes once more
      {28, 1, 0, 0},  // draws only
      {10, 0, 0, 0},  // nothing
  };
  for (const auto& c : cases) {
    draws_ = pickers_ = curves_ = 0;
    DemoNumber = quint8(c.demo);
    Scr_ZyklBewegungChangeChange(nullptr);
    EXPECT_EQ(draws_, c.draws) << c.demo;
    EXPECT_EQ(pickers_, c.pickers) << c.demo;
    EXPECT_EQ(curves_, c.curves) << c.demo;
  }
  // With nothing redrawn the object layer stays cleared; the content shows.
  ContentLayer.setPixel(20, 20, qRgb(255, 0, 0));
  ObjectLayer.setPixel(10, 10, qRgb(0, 0, 0));
  DemoNumber = 10;
  Scr_ZyklBewegungChangeChange(nullptr);
  EXPECT_EQ(ObjectLayer.pixel(10, 10), qRgb(255, 255, 255));
  EXPECT_EQ(PaintBoxSurface.pixel(20, 24), qRgb(255, 0, 0));
}

TEST_F(PictureCompositionTest, TheMouseStepDrawsObjectsCurvesAndPickersAndShiftsPlots) {
  DemoNumber = 65;
  ContentLayer.setPixel(48, 0, qRgb(255, 0, 0));
  MausOperation(nullptr);
  EXPECT_EQ(draws_ + pickers_ + curves_, 3);
  // The objects over the content, 4 pixels down on the paint box.
  EXPECT_EQ(PaintBoxSurface.pixel(10, 14), qRgb(0, 0, 255));
  EXPECT_EQ(PaintBoxSurface.pixel(48, 4), qRgb(255, 0, 0));
  // Function plots: the content moves 45 pixels left and 4 down against the objects.
  FunctionPlotMode = 1;
  MausOperation(nullptr);
  EXPECT_EQ(PaintBoxSurface.pixel(3, 8), qRgb(255, 0, 0));
  EXPECT_EQ(PaintBoxSurface.pixel(10, 14), qRgb(0, 0, 255));
}

QImage SpeckledLayer(int w, int h, quint32 seed) {
  QImage image(w, h, kLayerFormat);
  QRandomGenerator random(seed);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) row[x] = random.generate() | 0xC0C0C0u | 0xFF000000u;
  }
  return image;
}

// The change step composes in one pass and leaves out the mouse step's composition that it replaces; the
// paint box, the saved and the composite layer come out as the steps one after the other leave them.
TEST_F(PictureCompositionTest, TheChangeStepComposesAsItsStepsOneByOne) {
  CreateTextLayers();
  GraphSteps().RedrawObjects = [] { ObjectLayer = SpeckledLayer(200, 150, 3); };
  GraphSteps().PaintLegend = [] { LegendLayer->setPixel(60, 30, qRgb(0, 0x80, 0)); };
  PaintBox1Rect = QRect(0, 0, 180, 130);
  // The curve box inside the composite and the paint box; beyond the paint box's right edge with its top
  // rows above the composite; and on a paint box wider than the composite. With the offset -24 the paint
  // box shows the box 4 rows below its place in the composite, as the graph window lays them out.
  const struct {
    QRect box2;
    int offsetY;
    QSize surface;
  } places[] = {{{5, 10, 150, 110}, -20, {180, 130}}, {{40, 10, 150, 110}, 2, {180, 130}},
                {{60, 30, 150, 110}, -20, {210, 130}}, {{5, 10, 150, 110}, -24, {180, 130}},
                {{40, 10, 150, 110}, -24, {180, 130}}, {{5, 2, 150, 110}, -24, {180, 130}},
                {{60, 30, 150, 110}, -24, {210, 130}}};
  for (const auto& place : places) {
    for (const int demo : {0, 22, 57, 35, 28, 10}) {
      for (const bool plot : {false, true}) {
        for (const bool text : {false, true}) {
          SCOPED_TRACE(testing::Message() << demo << plot << text << " at " << place.box2.x());
          PaintBox2Rect = place.box2;
          CompositeOffsetY = place.offsetY;
          DemoNumber = quint8(demo);
          FunctionPlotMode = plot;
          ShowGraphText = text;
          EndGraphCanvases();
          ContentLayer = SpeckledLayer(200, 150, 1);
          SavedLayer = SpeckledLayer(200, 150, 2);
          CompositeLayer = SpeckledLayer(200, 150, 4);
          PaintBoxSurface = SpeckledLayer(place.surface.width(), place.surface.height(), 5);
          *DemoTextLayer = SpeckledLayer(200, 150, 6);
          const QImage savedBefore = SavedLayer.copy(), compositeBefore = CompositeLayer.copy();
          const QImage surfaceBefore = PaintBoxSurface.copy();
          Scr_ZyklBewegungChangeChange(nullptr);

          const QSize size = PaintBox2Rect.size();
          QImage picture(size, kLayerFormat);
          ClearLayer(picture, clWhite);
          AndLayer(picture, plot ? QPoint(0, 4) : QPoint(), ContentLayer, plot ? QPoint(45, 0) : QPoint(), size);
          AndLayer(picture, QPoint(), ObjectLayer, QPoint(), size);
          if (text) AndLayer(picture, QPoint(), *DemoTextLayer, QPoint(), size);
          if (text) AndLayer(picture, QPoint(), *LegendLayer, QPoint(45, 0), size);
          QImage saved = savedBefore.copy(), composite = compositeBefore.copy(), surface = surfaceBefore.copy();
          if (!plot) CopyLayer(surface, PaintBox2Origin(), picture, QPoint(), size);
          CopyLayer(saved, QPoint(), picture, QPoint(), size);
          CopyLayer(composite, QPoint(place.box2.x(), place.box2.y() - place.offsetY - 28), saved, QPoint(), size);
          CopyLayer(surface, QPoint(0, 4), composite, QPoint(), LayerSize(surface));
          EXPECT_TRUE(SavedLayer == saved);
          EXPECT_TRUE(CompositeLayer == composite);
          EXPECT_TRUE(PaintBoxSurface == surface);
        }
      }
    }
  }
  FreeTextLayers();
}

}  // namespace
}  // namespace kv
