/*
 * Draws small hand-made scenes into an in-memory picture and judges the renderers by the pixels,
 * the texts and the canvas state they leave. The camera, the object colours and some segment
 * arrays are globals, so a test sets the ones it relies on before it draws. The draw calls project
 * the records and write screen positions back into them, and several checks then use those
 * positions to find the pixel to probe. Pixels are read only after the canvas has ended, by
 * leaving its block or by calling End.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>
#include <memory>

#include "graph3d/frame_builders.h"
#include "graph3d/object_renderers.h"
#include "graph3d/rotation_paraboloid.h"
#include "graph3d/segment_store.h"
#include "support/fake_topics.h"
#include "support/image_checks.h"
#include "support/painter_checks.h"
#include "support/scene_texts.h"

namespace kv {
namespace {

using testing_support::ColourCount;
using testing_support::ColourNear;
using testing_support::FakeTopics;

// The black ground differs from the colours the tests look for, so a colour count above zero
// proves that something was drawn.
QImage BlackPicture() {
  QImage image(600, 400, QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

// With this camera a point at depth 0 lands at column 300 + x and row 200 - y: scene (100, 50, 0)
// goes to pixel (400, 150). The pixel positions in the checks rest on this.
void CentreCamera() {
  EyeDistance = 1000;
  ScreenCentreX = 300;
  ScreenCentreY = 200;
}

TEST(ObjectRenderers, ObjectPointsLinesAndTexts) {
  CentreCamera();
  // Three objects and a last record that has no entry in ObjectAttrs. Attributes pair with records
  // by index.
  SolidSegs.assign(4, {});
  SolidSegs[0] = {100, 0, 0, 100, 0, 0};
  SolidSegs[1] = {-100, 50, 0, 100, 50, 0};
  SolidSegs[2] = {0, -100, 0, 0, -100, 0};
  // A point nearer than the limit keeps its last screen position for its disc.
  SolidSegs[0].Z1 = -900;
  SolidSegs[0].ScreenX1 = 50;
  SolidSegs[0].ScreenY1 = 60;
  ObjectAttrs = {{clRed, 0}, {clYellow, 1}, {clAqua, 2, "Peak", "DejaVu Sans", 10, 1}};
  const auto texts = testing_support::WatchSceneTexts();
  QImage image = BlackPicture();
  {
    Canvas c(&image);
    DrawObjectSegments(c, clWhite, SolidSegs, High(SolidSegs));
  }
  EXPECT_EQ(SolidSegs[0].ScreenX1, 50);
  EXPECT_TRUE(ColourNear(image, {50, 60}, clRed, 3)) << "outlined in its colour";
  // The line at y = 50 crosses the middle column at row 200 - 50 = 150.
  EXPECT_TRUE(ColourNear(image, {300, 150}, clYellow));
  EXPECT_EQ(testing_support::TextsOf(*texts), std::vector<QString>{"Peak"});
  // The text is anchored at y = -100, which is pixel (300, 300), so its glyphs are sought a little
  // to the right of that.
  EXPECT_GT(ColourCount(image, QRect(310, 290, 60, 30), clAqua), 0);
}

TEST(ObjectRenderers, SegmentListLeavesThePenAtWidthOne) {
  QImage image = BlackPicture();
  Canvas c(&image);
  // A single record makes High 0, the case with nothing to draw; the pen width must come out as 1
  // here too.
  SegmentArray empty(1);
  DrawSegmentList(c, clWhite, empty, 0);
  EXPECT_EQ(c.Pen.Width, 1);
  CentreCamera();
  SegmentArray edge(2);
  edge[0] = {-100, 0, 0, 100, 0, 0};
  DrawSegmentList(c, clWhite, edge, High(edge));
  c.End();
  EXPECT_EQ(c.Pen.Width, 1);
  EXPECT_GE(testing_support::CountInColumn(image, 300, qRgb(255, 255, 255)), 2) << "drawn two pixels wide";
}

TEST(ObjectRenderers, LatticeFaceTable) {
  struct Row {
    int kind;
    std::size_t faces;
    std::vector<int> first, last;
  };
  // Kinds 1 and 8, 2 and 11, 3 and 13, 4 and 6 expect the same values. Comparing the first and
  // last face as well as the count catches a table that was shifted or cut short. Faces have three
  // or four corners, given as record indices.
  for (const Row& r : {Row{0, 18, {6, 1, 0}, {12, 5, 0, 7}}, Row{1, 17, {7, 3, 2, 6}, {7, 3, 6}},
                       Row{8, 17, {7, 3, 2, 6}, {7, 3, 6}}, Row{2, 10, {5, 4, 0, 1}, {8, 6, 4}},
                       Row{11, 10, {5, 4, 0, 1}, {8, 6, 4}}, Row{3, 4, {3, 1, 0, 2}, {5, 4, 0, 1}},
                       Row{13, 4, {3, 1, 0, 2}, {5, 4, 0, 1}}, Row{4, 8, {1, 0, 2, 3}, {5, 6, 4}},
                       Row{6, 8, {1, 0, 2, 3}, {5, 6, 4}}}) {
    const auto faces = LatticeFaces(r.kind);
    ASSERT_EQ(faces.size(), r.faces) << r.kind;
    EXPECT_EQ(std::vector<int>(faces.front().begin(), faces.front().end()), r.first) << r.kind;
    EXPECT_EQ(std::vector<int>(faces.back().begin(), faces.back().end()), r.last) << r.kind;
  }
  EXPECT_TRUE(LatticeFaces(14).empty());
  EXPECT_TRUE(LatticeFaces(-1).empty());
}

// Both ends of a record coincide, so it stands for a point. z runs fastest: x = 1, y = -1, z = 1
// is record 4 + 0 + 1 = 5. Records 0 to 7 are the corners, record 8 stays at the origin as the
// body centre, and record 9 is the spare at the end.
SegmentArray LatticeCube() {
  SegmentArray segs(10);
  int i = 0;
  for (int x : {-1, 1})
    for (int y : {-1, 1})
      for (int z : {-1, 1}) segs[std::size_t(i++)] = {x * 80.0, y * 80.0, z * 80.0, x * 80.0, y * 80.0, z * 80.0};
  return segs;
}

TEST(ObjectRenderers, LatticePointsAreWhiteDiscsNumberedWhenMarked) {
  CentreCamera();
  ObjectColour[1] = clYellow;
  FakeTopics topics;
  topics.OpenForm("Form318");
  for (bool mark : {false, true}) {
    topics.Check("Form318", "Chb_Text", mark);
    SelectedSolidIndex = 3;
    SegmentArray segs = LatticeCube();
    // A new watch for each pass keeps the texts of one pass out of the count of the other.
    const auto texts = testing_support::WatchSceneTexts();
    QImage image = BlackPicture();
    {
      Canvas c(&image);
      DrawLattice(c, clRed, segs, High(segs));
    }
    EXPECT_TRUE(ColourNear(image, {segs[0].ScreenX1, segs[0].ScreenY1}, clWhite, 0));
    EXPECT_GT(ColourCount(image, image.rect(), clYellow), 0) << "faces in object colour 1";
    // The colour passed in must not show: discs are white and faces take their colour from
    // ObjectColour.
    EXPECT_EQ(ColourCount(image, image.rect(), clRed), 0);
    EXPECT_EQ(texts->size(), mark ? 9 : 0) << "records 0 to 8 carry numbers";
    if (mark) {
      EXPECT_EQ(texts->at(8).text, "8");
    }
  }
  SelectedSolidIndex = 20;
  SegmentArray segs = LatticeCube();
  QImage image = BlackPicture();
  {
    Canvas c(&image);
    DrawLattice(c, clRed, segs, High(segs));
  }
  EXPECT_EQ(ColourCount(image, image.rect(), clYellow), 0) << "no faces for an unknown kind";
  EXPECT_GT(ColourCount(image, image.rect(), clWhite), 0);
}

TEST(ObjectRenderers, FacingFaceFollowsTheSignedArea) {
  CentreCamera();
  // With y upwards this square has signed area +10000 and the next one, the same corners in
  // reverse order, -10000. The flat triangle has area 0 and is drawn for neither sense.
  const Point3D anticlockwise[] = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
  const Point3D clockwise[] = {{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}};
  const Point3D flat[] = {{0, 0, 0}, {50, 0, 0}, {100, 0, 0}};
  // The first corner has z = -EyeDistance, level with the eye, so it has no projection and the
  // call must return false.
  const Point3D atTheEye[] = {{0, 0, -1000}, {50, 0, 0}, {100, 0, 0}};
  struct Row {
    std::span<const Point3D> corners;
    FaceSense sense;
    // These are separate results: a face turned away is not drawn but still returns true, and only
    // the corner at the eye gives false.
    bool drawn, ok;
  };
  for (const Row& r : {Row{anticlockwise, FaceSense::Positive, true, true},
                       Row{anticlockwise, FaceSense::Negative, false, true},
                       Row{clockwise, FaceSense::Negative, true, true}, Row{flat, FaceSense::Positive, false, true},
                       Row{flat, FaceSense::Negative, false, true}, Row{atTheEye, FaceSense::Positive, false, false}}) {
    QImage image = BlackPicture();
    bool ok;
    {
      Canvas c(&image);
      c.Pen.Color = clRed;
      ok = DrawFacingFace(c, r.corners, r.sense, clYellow);
    }
    EXPECT_EQ(ok, r.ok);
    // Pixel (350, 150) is scene point (50, 50), the middle of the square, well away from the red
    // outline.
    EXPECT_EQ(ColourNear(image, {350, 150}, clYellow, 0), r.drawn);
  }
}

// The builder takes its sizes from these globals, so they are set before the call.
void BuildParaboloid(int height, int width, int rings) {
  PanelBar1Position = height;
  PanelBar2Position = width;
  PanelBar3Position = rings;
  PointScale = 2;
  AngleStepDivisor = 1;
  PaintBox box{600, 400};
  BuildRotationParaboloid(box);
}

TEST(ObjectRenderers, ParaboloidFacetsAndCaps) {
  ObjectColour[1] = clYellow;
  ObjectColour[2] = clRed;
  for (int rings : {2, 6}) {
    BuildParaboloid(0, 150, rings);
    // Tip the solid towards the viewer so the base cap, the sides and the top cap all show.
    FillAngleTables();
    // The turns add up, as each call works on the records left by the one before.
    for (int i = 0; i < 10; ++i) RotateScene(ParaboloidSegs, High(ParaboloidSegs), -1, 0, 0);
    QImage image = BlackPicture();
    {
      Canvas c(&image);
      // Starting from Solid lets the check for Clear below prove that the mesh call itself changed
      // the brush.
      c.Brush.Style = GdiBrushStyle::Solid;
      DrawParaboloidMesh(c, clWhite, ParaboloidSegs, High(ParaboloidSegs));
      EXPECT_EQ(c.Pen.Color, clWhite) << "the closing projection leaves the pen white";
      EXPECT_EQ(c.Brush.Style, GdiBrushStyle::Clear);
    }
    // The apex record follows 48 records per ring: index 96 for 2 rings, 288 for 6. It lies on the
    // axis, and tipping about x keeps it in column 300.
    const TSegment3D& apex = ParaboloidSegs[std::size_t(48 * rings)];
    EXPECT_EQ(apex.ScreenX1, 300);
    EXPECT_GT(ColourCount(image, image.rect(), clRed), 2000) << rings;
    EXPECT_GT(ColourCount(image, image.rect(), clYellow), 100) << rings;
    // The probe sits three pixels off the apex, to look at the cap's fill and not at the lines
    // that meet there.
    EXPECT_TRUE(ColourNear(image, {apex.ScreenX1 + 3, apex.ScreenY1 + 3}, clRed, 2)) << "the top cap, " << rings;
  }
}

}  // namespace
}  // namespace kv
