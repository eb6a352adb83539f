/*
 * Drives the scene-drawing calls with hand-made or built segments and checks which passes ran: a
 * registered fill row, the filled surface, the plain line pass and the captions. The inputs are
 * mostly globals, so a test sets camera, phase and fill flags before it draws into a black image.
 * Passes are told apart by counting pixels of a colour or by screen coordinates left untouched,
 * captions by the texts the watcher collects. Where pixels are counted, the canvas sits in an
 * inner block and is gone before the image is read.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <limits>

#include "graph3d/caption_painter.h"
#include "graph3d/fill_dispatch.h"
#include "graph3d/frame_builders.h"
#include "graph3d/object_renderers.h"
#include "graph3d/rotation_paraboloid.h"
#include "graph3d/scene_table.h"
#include "graph3d/segment_store.h"
#include "graph3d/wireframe_renderer.h"
#include "support/fake_topics.h"
#include "support/painter_checks.h"
#include "support/scene_texts.h"

namespace kv {
namespace {

using testing_support::ColourCount;
using testing_support::FakeTopics;

// The fill is needed because a QImage made from a size starts with undefined pixels, which could
// be counted as drawn ones.
QImage DarkPicture() {
  QImage image(600, 400, QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

// The centre is half of 600 x 400. With the eye at 1000, a point with z = -1000 has D + z = 0 and
// cannot be projected.
void Camera() {
  EyeDistance = 1000;
  ScreenCentreX = 300;
  ScreenCentreY = 200;
}

// Vertical strips side by side, so that record i and record i - 2 bound a quadrilateral.
SegmentArray Strips(int count) {
  // One record more than asked for; the loop leaves the last one as constructed.
  SegmentArray segs(std::size_t(count) + 1);
  for (int i = 0; i < count; ++i) segs[std::size_t(i)] = {i * 4.0 - 100, -50, 0, i * 4.0 - 100, 50, 0};
  return segs;
}

// A caption that shows when DrawLegend ran.
std::shared_ptr<std::vector<testing_support::SceneText>> WatchCaption() {
  RegisterSceneCaption(4242, [](Canvas& c) { SceneTextOut(c, 1, 1, "legend"); });
  // The caption hangs on this scene code, so the code must be current when the scene is drawn.
  SceneCode = 4242;
  return testing_support::WatchSceneTexts();
}

TEST(FillDispatch, IntegralWindowFillsThenThePlainPassAndCaptionsFollow) {
  InstallGraph3dEngine();
  Camera();
  FakeTopics topics;
  topics.OpenForm("Form90");
  FillSolids = 1;
  FrameDrawPhase = 1;
  FillColour = clRed;
  const auto texts = WatchCaption();
  SegmentArray segs = Strips(60);
  QImage image = DarkPicture();
  {
    Canvas c(&image);
    // Yellow is neither of the counted colours, so a pen left as it was cannot satisfy the counts.
    c.Pen.Color = clYellow;
    DrawSolidScene(c, clWhite, segs, High(segs));
  }
  EXPECT_GT(ColourCount(image, image.rect(), clRed), 1000) << "filled";
  EXPECT_GT(ColourCount(image, image.rect(), clWhite), 500) << "lines of the plain pass";
  EXPECT_EQ(texts->size(), 1u);
}

TEST(FillDispatch, RowsEndTheCallWithoutCaptionsAndTheFirstMatchWins) {
  InstallGraph3dEngine();
  Camera();
  FillSolids = 1;
  FrameDrawPhase = 1;
  auto drawn = std::make_shared<QStringList>();
  // The row holds its own share of the list, because the test does not take the row out again and
  // it may outlive this scope.
  RegisterFillRow({6, [] { return TopicOpen("Form98"); }, [drawn](Canvas&, TColor, std::span<TSegment3D>, int) {
                     drawn->append("pyramid");
                   }});
  FakeTopics topics;
  topics.OpenForm("Form98").OpenForm("Form318");
  const auto texts = WatchCaption();
  SegmentArray segs = Strips(4);
  QImage image = DarkPicture();
  Canvas c(&image);
  DrawSolidScene(c, clWhite, segs, High(segs));
  EXPECT_EQ(*drawn, QStringList{"pyramid"});
  EXPECT_TRUE(texts->empty());
  // Without a matching row the plain pass and the captions run.
  FakeTopics none;
  DrawSolidScene(c, clWhite, segs, High(segs));
  // The list was empty after the first call, so this one text comes from the second.
  EXPECT_EQ(texts->size(), 1u);
}

TEST(FillDispatch, APassThatMeetsAFaultEndsThereAndTheCaptionsStillRun) {
  Camera();
  const auto texts = WatchCaption();
  SegmentArray segs = Strips(3);
  // Record 1 cannot be projected with an infinite coordinate. The -1 set below marks records the
  // pass never reached, while strip 0 lands near 300 - 100 = 200.
  segs[1].X1 = std::numeric_limits<double>::infinity();
  for (TSegment3D& s : segs) s.ScreenX1 = -1;
  QImage image = DarkPicture();
  {
    Canvas c(&image);
    DrawSceneSegments(c, clWhite, segs, High(segs));
  }
  EXPECT_NE(segs[0].ScreenX1, -1);
  EXPECT_EQ(segs[2].ScreenX1, -1) << "the pass ended at record 1";
  EXPECT_EQ(texts->size(), 1u);
}

TEST(FillDispatch, AWallsPassFaultGoesOnAsWithoutTheWallsPass) {
  PaintBox box{600, 400};
  BuildCoordinateBox(box);
  BackWallSegs[123].Z1 = -1000;  // a corner of the back wall at D + z = 0
  WallAreas = {5, 5, 5};
  FrameMode = 3;
  WallsPass = 1;
  FrameDrawPhase = 0;
  const auto texts = WatchCaption();
  QImage image = DarkPicture();
  {
    Canvas c(&image);
    DrawSolidScene(c, clWhite, BackWallSegs, High(BackWallSegs));
  }
  // One text, not two: the failed walls pass must not add captions of its own.
  EXPECT_EQ(texts->size(), 1u) << "the culled pass ran, with its captions";
  EXPECT_GT(ColourCount(image, image.rect(), clWhite), 100);
}

TEST(FillDispatch, AParaboloidFacetAtTheEyeEndsTheFacetsButNotTheCaptions) {
  PanelBar1Position = 0;
  PanelBar2Position = 150;
  PanelBar3Position = 6;
  PointScale = 2;
  PaintBox box{600, 400};
  BuildRotationParaboloid(box);
  ObjectColour[1] = clYellow;
  ObjectColour[2] = clRed;
  ParaboloidSegs[0].Z1 = -1000;  // a corner of the base cap
  const auto texts = WatchCaption();
  QImage image = DarkPicture();
  {
    Canvas c(&image);
    DrawParaboloidMesh(c, clWhite, ParaboloidSegs, High(ParaboloidSegs));
    // The pen still has ObjectColour[1], not the white passed in.
    EXPECT_EQ(c.Pen.Color, clYellow) << "the closing projection did not run";
  }
  EXPECT_GT(ColourCount(image, image.rect(), clRed), 1000) << "the sides were drawn before the cap";
  EXPECT_EQ(texts->size(), 1u);
}

TEST(FillDispatch, ScaleGuardsEachRecord) {
  SegmentArray segs(3);
  // 1e308 * 10 exceeds the largest double, about 1.8e308. X1 therefore keeps its value, and Y1
  // stays 2 instead of becoming 20.
  segs[0] = {1e308, 2, 3, 4, 5, 6};
  segs[1] = {1, 1, 1, 1, 1, 1};
  ScaleScene(segs, High(segs), 10);
  EXPECT_EQ(segs[0].X1, 1e308) << "the record stops at the coordinate that overflows";
  EXPECT_EQ(segs[0].Y1, 2);
  EXPECT_EQ(segs[1].Z2, 10) << "the next record is scaled";
}

}  // namespace
}  // namespace kv
