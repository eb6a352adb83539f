/*
 * Checks how lines, planes, vectors and point marks are turned into segment records and how those
 * records are drawn. Builder tests set global scene state and faked form inputs, build, and read
 * LineSegs or PointMarkSegs, where zero records stand for parts that are not shown. Renderer tests
 * feed segments in directly and look at pixel colours, screen coordinates and written texts; the
 * last one chains build, rotation and drawing. Tests in this group that watch texts clear the
 * global observer before they end.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "graph3d/frame_builders.h"
#include "graph3d/line_plane_builders.h"
#include "graph3d/line_plane_renderers.h"
#include "graph3d/segment_store.h"
#include "support/fake_topics.h"
#include "support/painter_checks.h"
#include "support/scene_texts.h"

namespace kv {
namespace {

using testing_support::ColourCount;
using testing_support::FakeTopics;

// Black is not among the counted colours, so a count of 0 means that nothing of that colour was
// drawn.
QImage LinePicture() {
  QImage image(600, 400, QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

// With this camera a point at z = 0 lands at 300 + x and 200 - y, which the pixel areas and
// expected coordinates below rely on.
void LineCamera() {
  EyeDistance = 1000;
  ScreenCentreX = 300;
  ScreenCentreY = 200;
}

// Looks at the scene coordinates alone; the screen coordinates may hold anything.
bool ZeroRecord(const TSegment3D& s) {
  return s.X1 == 0 && s.Y1 == 0 && s.Z1 == 0 && s.X2 == 0 && s.Y2 == 0 && s.Z2 == 0;
}

// Supplies a 600 x 400 box and one complete line. A test passes the line in the slot of BuildLine
// that its scene reads.
class LineBuilders : public ::testing::Test {
 protected:
  void SetUp() override {
    box_.Width = 600;
    box_.Height = 400;
  }
  PaintBox box_;
  // Start and end of x, y and z of the line through (-1, -1, 3) and (-4, 3, 4), clipped to a cube
  // of half size 7: it enters at (3.5, -7, 1.5) and leaves at (-7, 7, 5).
  CubeLineStore complete_{{3.5, -7}, {-7, 7}, {1.5, 5}, true, true};
};

TEST_F(LineBuilders, TheVectorDisplayOfThePointDirectionLine) {
  FakeTopics topics;
  topics.OpenForm("Form44").Check("Form44", "Chb_Vektoren");
  SceneCode = 5;
  CubeHalfSize = 7;
  // Maps the half size 7 to 2, the half edge of the cube before the factor 80.
  CubeScale = 2.0 / 7;
  LineEndPoints = {-1, -1, 3, -4, 3, 4};
  BuildLine(box_, {&complete_, nullptr, nullptr, nullptr});
  ASSERT_EQ(LineSegs.size(), 20u);
  const double k = CubeScale * 80;
  EXPECT_DOUBLE_EQ(LineSegs[0].X1, -7 * k) << "record 0: the clipped line, topic y to the right";
  EXPECT_DOUBLE_EQ(LineSegs[0].Z1, -3.5 * k);
  // The array keeps its 20 records, although this display fills just records 0 to 14.
  for (int i = 15; i <= 19; ++i) EXPECT_TRUE(ZeroRecord(LineSegs[std::size_t(i)])) << i;
  for (int i = 1; i <= 14; ++i) EXPECT_FALSE(ZeroRecord(LineSegs[std::size_t(i)])) << i;
  // The longest of |P1|, |P1 - P2| and |P2| sizes every head, the one of P1 → M too.
  EXPECT_DOUBLE_EQ(LongestVectorLength, std::sqrt(41.0));
  const double m = 3.5, length = std::sqrt(26.0) / 2;  // M.z and |M - P1|
  // A head is a tenth of the longest length, 0.640, and the shaft to M is 2.550 long. The base
  // therefore lies at t = 0.749 of the shaft, at height 3 + 0.749 * 0.5 = 3.374.
  const double t = 1 - 0.1 * std::sqrt(41.0) / length;
  const double baseZ = 3 + t * (m - 3);
  EXPECT_NEAR(LineSegs[12].Y1, baseZ * k, 1e-9) << "the barbs lie at the base's height";
  // M is the midpoint (-2.5, 1, 3.5). Its y becomes scene x and its negated x, 2.5, becomes scene
  // z.
  EXPECT_NEAR(LineSegs[12].X2, 1 * k, 1e-9) << "the tip is M";
  EXPECT_NEAR(LineSegs[11].Z2, 2.5 * k, 1e-9);
}

TEST_F(LineBuilders, ZeroVectorsGiveZeroHeads) {
  FakeTopics topics;
  topics.OpenForm("Form46").Check("Form46", "Chb_Vektoren");
  SceneCode = 9;
  CubeScale = 1;
  // P1 is the origin, so its vector has length 0 and no direction for a head, while P2 still gets
  // one.
  LineEndPoints = {0, 0, 0, 1, 1, 1};
  BuildLine(box_, {nullptr, &complete_, nullptr, nullptr});
  ASSERT_EQ(LineSegs.size(), 20u);
  for (int i = 8; i <= 10; ++i) EXPECT_TRUE(ZeroRecord(LineSegs[std::size_t(i)])) << "origin → P1 has no length";
  for (int i = 16; i <= 18; ++i) EXPECT_FALSE(ZeroRecord(LineSegs[std::size_t(i)]));
  // A division by the zero length would show up here as infinity or NaN.
  for (const TSegment3D& s : LineSegs) EXPECT_TRUE(std::isfinite(s.X1) && std::isfinite(s.Z2));
}

TEST_F(LineBuilders, ThePerpendicularOfThePointScenes) {
  FakeTopics topics;
  topics.OpenForm("Form44").OpenForm("Form45").Check("Form45", "Chb_Hilfslinien");
  topics.SetText("Form44", "Ed_1", "0").SetText("Form44", "Ed_2", "0").SetText("Form44", "Ed_3", "0");
  topics.SetText("Form44", "Ed_4", "1").SetText("Form44", "Ed_5", "0").SetText("Form44", "Ed_6", "0");
  // The point is (2, 0, 0), on the line through the origin along x. The expected foot lies at 2
  // although the text has a leading blank.
  topics.SetText("Form45", "Ed_1", " 2").SetText("Form45", "Ed_2", "0").SetText("Form45", "Ed_3", "0");
  SceneCode = 6;
  CubeScale = 1;
  ScenePoint = {2, 0, 0};
  BuildLine(box_, {&complete_, nullptr, nullptr, nullptr});
  ASSERT_EQ(LineSegs.size(), 3u);
  // Topic x = 2 becomes scene z = -2 * 80 = -160. Foot and point coincide, so both ends of the
  // record are equal.
  EXPECT_DOUBLE_EQ(LineSegs[1].Z1, -160) << "the foot F = P for a point on the line";
  EXPECT_DOUBLE_EQ(LineSegs[1].Z2, -160);
  // Clears the one nonzero component of the direction, so the foot can no longer be found by
  // dividing by its squared length.
  topics.SetText("Form44", "Ed_4", "0");
  BuildLine(box_, {&complete_, nullptr, nullptr, nullptr});
  EXPECT_TRUE(ZeroRecord(LineSegs[1])) << "a zero direction: a point record at the origin";
}

TEST_F(LineBuilders, TwoPlaneScenesWithoutALineAndTheMarks) {
  FakeTopics topics;
  SceneCode = 31;
  PlanesIntersect = 0;
  BuildLine(box_, {&complete_, nullptr, nullptr, nullptr});
  ASSERT_EQ(LineSegs.size(), 2u);
  // The line store is complete, yet record 0 stays zero because the planes are flagged as not
  // intersecting.
  EXPECT_TRUE(ZeroRecord(LineSegs[0]));
  topics.OpenForm("Form101");
  PerpendicularPoint = {1, 0, 0};
  // The two scales differ so that the result shows which one was used: 0.5 gives -1 * 0.5 * 80 =
  // -40, whereas 2 would give -160.
  PointScale = 0.5;
  CubeScale = 2;
  LinesIntersect = 1;
  IntersectionPoint = {5, 5, 5};
  BuildPointMark(box_);
  EXPECT_DOUBLE_EQ(PointMarkSegs[0].Z1, -40) << "the perpendicular point with PointScale";
  // The intersection point is set and flagged, but it is not marked in this state.
  EXPECT_TRUE(ZeroRecord(PointMarkSegs[1]));
}

class LineRenderers : public ::testing::Test {
 protected:
  void SetUp() override { LineCamera(); }
};

TEST_F(LineRenderers, OneVectorFillsOnlyTheResultantsHead) {
  SegmentArray segs(12);
  // One vector takes records 0 to 3 and the resultant records 4 to 7; the remaining four must be
  // left alone.
  for (int i = 0; i < 12; ++i) segs[std::size_t(i)] = {-100.0 + 10 * i, -50, 0, -90.0 + 10 * i, 50, 0};
  QImage image = LinePicture();
  {
    Canvas c(&image);
    DrawVectorArrows(c, clWhite, segs, High(segs), 1);
  }
  EXPECT_GT(ColourCount(image, image.rect(), clRed), 0);
  EXPECT_EQ(ColourCount(image, image.rect(), clYellow), 0);
  // If it were projected, record 8 with x = -20 would land at 280.
  EXPECT_EQ(segs[8].ScreenX1, 0) << "records after 7 are not processed";
}

TEST_F(LineRenderers, TheResultantIsRedFromEndToEnd) {
  // Group 0 (a vector) lies left of the centre, the resultant's group right of it.
  SegmentArray segs(8);
  for (int i = 0; i < 8; ++i) {
    // The vector covers x from -150 to -115 and the resultant from 110 to 145, so the image halves
    // separate them.
    const double x = i < 4 ? -150.0 + 10 * i : 110.0 + 10 * (i - 4);
    segs[std::size_t(i)] = {x, -50, 0, x + 5, 50, 0};
  }
  QImage image = LinePicture();
  {
    Canvas c(&image);
    DrawVectorArrows(c, clWhite, segs, High(segs), 1);
  }
  const QRect left(0, 0, image.width() / 2, image.height());
  const QRect right(image.width() / 2, 0, image.width() - image.width() / 2, image.height());
  // Finds the resultant's half by its red pixels, so the checks below do not depend on which side
  // it is drawn.
  const bool resultantRight = ColourCount(image, right, clRed) > ColourCount(image, left, clRed);
  const QRect vector = resultantRight ? left : right, resultant = resultantRight ? right : left;
  EXPECT_GT(ColourCount(image, vector, clWhite), 50);
  EXPECT_EQ(ColourCount(image, vector, clRed), 0);
  EXPECT_EQ(ColourCount(image, resultant, clWhite), 0) << "the resultant's shaft is red too";
  EXPECT_GT(ColourCount(image, resultant, clRed), 50);
}

TEST_F(LineRenderers, BoxDiagonalsOnlyWhenAsked) {
  FakeTopics topics;
  topics.OpenForm("Form98");
  SceneCode = 301;
  SegmentArray segs(15);
  // The single nonzero record, at y = 100, falls on picture row 200 - 100 = 100, inside the band
  // of rows 80 to 119.
  segs[13] = {-200, 100, 0, 200, 100, 0};
  QImage image = LinePicture();
  {
    Canvas c(&image);
    DrawTrianglePyramid(c, clYellow, segs, High(segs));
  }
  EXPECT_EQ(ColourCount(image, QRect(0, 80, 600, 40), clWhite), 0);
  topics.Check("Form98", "Chb_Diag");
  {
    Canvas c(&image);
    DrawTrianglePyramid(c, clYellow, segs, High(segs));
  }
  // The band held no white before, so the same picture can be used again and these pixels come
  // from the second draw.
  EXPECT_GT(ColourCount(image, QRect(0, 80, 600, 40), clWhite), 100);
}

TEST_F(LineRenderers, PyramidFacesAreFilledAlways) {
  FakeTopics topics;
  topics.OpenForm("Form98").Check("Form98", "Chb_Fuellen");
  SceneCode = 4;
  FillColour = clAqua;
  FillLineColour = clWhite;
  SegmentArray segs(5);
  // The first ends give three corners around the origin and a fourth at z = -50. The base alone
  // covers about 200 * 200 / 2 = 20000 pixels, so 5000 can't be reached by outlines.
  segs[0] = {-100, -100, 0, 0, 0, 0};
  segs[1] = {100, -100, 0, 0, 0, 0};
  segs[2] = {0, 100, 0, 0, 0, 0};
  segs[3] = {0, 0, -50, 0, 0, 0};
  QImage image = LinePicture();
  {
    Canvas c(&image);
    DrawTrianglePyramid(c, clYellow, segs, High(segs));
  }
  EXPECT_GT(ColourCount(image, image.rect(), clAqua), 5000);
}

TEST_F(LineRenderers, AHatchedPlaneWithACornerTooNearIsNotHatched) {
  PlaneGrid = 1;
  PlaneCornerCase = {0, 0, 1};
  SegmentArray segs(5);
  segs[0] = {-100, -100, 0, 100, -100, 0};
  segs[1] = {100, -100, 0, 100, 100, 0};
  segs[2] = {100, 100, 0, -100, 100, 0};
  segs[3] = {-100, 100, 0, -100, -100, 0};
  QImage image = LinePicture();
  {
    Canvas c(&image);
    DrawLinesAndPlanes(c, 5, clYellow, segs, High(segs));
  }
  // The outline runs along columns 200 and 400 and rows 100 and 300. The counted area lies inside
  // it, so edge lines do not pass for hatching.
  const int hatched = ColourCount(image, QRect(220, 120, 160, 160), clYellow);
  EXPECT_GT(hatched, 200);
  // This leaves 1000 - 900 = 100 between the corner and the eye, which is too near.
  segs[2].Z1 = -900;
  // A new picture is needed, or the hatching of the first draw would be counted again.
  image = LinePicture();
  {
    Canvas c(&image);
    DrawLinesAndPlanes(c, 5, clYellow, segs, High(segs));
  }
  EXPECT_EQ(ColourCount(image, QRect(220, 120, 160, 160), clYellow), 0);
}

TEST_F(LineRenderers, EachPlaneIsHatchedByItsOwnTriangleFlag) {
  PlaneGrid = 1;
  SegmentArray segs(5);
  segs[0] = {-100, -100, 0, 100, -100, 0};
  segs[1] = {100, -100, 0, 100, 100, 0};
  segs[2] = {100, 100, 0, -100, 100, 0};
  segs[3] = {-100, 100, 0, -100, -100, 0};
  // The second plane is a triangle, the first a quadrilateral: the quadrilateral's corner (-100, 100)
  // is hatched only when its four corners make the polygon.
  PlaneCornerCase = {0, 1, 2};
  const auto hatchedNearCorner = [&](int kind) {
    QImage image = LinePicture();
    {
      Canvas c(&image);
      DrawLinesAndPlanes(c, kind, clYellow, segs, High(segs));
    }
    // The square spans about x = -95 to -66 and y = -25 to -54. There y is above x throughout,
    // beyond the diagonal of the triangle from the first three corners, so hatching here needs the
    // fourth corner.
    return ColourCount(image, QRect(205, 225, 30, 30), clYellow);
  };
  // Kind 3 draws the first plane and kind 4 the second, from the same segments; just the corner
  // flag differs.
  EXPECT_GT(hatchedNearCorner(3), 0);
  EXPECT_EQ(hatchedNearCorner(4), 0);
}

TEST_F(LineRenderers, NamesAreWrittenAlsoAfterAFailedNearTest) {
  PlaneGrid = 0;
  ObjectColour[1] = clWhite;
  SegmentArray segs(2);
  // Both ends are too near the eye, so the record is not projected and keeps the screen position
  // set below. A projected start would lie at column 300 instead.
  segs[0] = {0, 0, -900, 10, 10, -900};
  segs[0].ScreenX1 = 40;
  segs[0].ScreenY1 = 50;
  const auto texts = testing_support::WatchSceneTexts();
  QImage image = LinePicture();
  {
    Canvas c(&image);
    DrawLinesAndPlanes(c, 1, clYellow, segs, High(segs));
  }
  ASSERT_EQ(texts->size(), 1u);
  EXPECT_EQ((*texts)[0], (testing_support::SceneText{40, 50, "s1"}));
  SceneTextObserver() = {};
}

TEST_F(LineRenderers, PointMarksKeepAnEndBehindTheEyeAndTheirNames) {
  FixedSegments<3> segs{};
  // The first end lies 200 behind the eye and keeps its preset screen position. The second end is
  // projected on its own, to 300 + 100 = 400.
  segs[0] = {0, 0, -1200, 100, 0, 0};
  segs[0].ScreenX1 = 33;
  segs[0].ScreenY1 = 44;
  segs[1] = {-100, 0, 0, -100, 0, 0};
  auto texts = testing_support::WatchSceneTexts();
  QImage image = LinePicture();
  {
    Canvas c(&image);
    DrawPointMarks(c, 2, clYellow, segs, 2);
  }
  EXPECT_EQ(segs[0].ScreenX1, 33);
  EXPECT_EQ(segs[0].ScreenX2, 400);
  EXPECT_EQ(testing_support::TextsOf(*texts), (std::vector<QString>{"P 1", "P 2"}));
  // The watcher appends, so the names of the first draw must go before the second one is checked.
  texts->clear();
  LinesIntersect = 1;
  {
    Canvas c(&image);
    DrawPointMarks(c, 2, clYellow, segs, 2);
  }
  EXPECT_TRUE(texts->empty());
  // The flag is global and would suppress the names in later draws too.
  LinesIntersect = 0;
  SceneTextObserver() = {};
}

TEST_F(LineRenderers, AuxiliaryBoxesOfOnePointWriteNoName) {
  SegmentArray segs(14);
  // Two records more than the twelve used for one point, to show where the call stops.
  for (int i = 0; i < 14; ++i) segs[std::size_t(i)] = {-50.0 + 5 * i, 0, 0, -45.0 + 5 * i, 20, 0};
  const QString x[] = {"1"}, y[] = {"2"}, z[] = {"3"};
  const auto texts = testing_support::WatchSceneTexts();
  QImage image = LinePicture();
  {
    Canvas c(&image);
    DrawVectorAuxLines(c, clRed, segs, High(segs), x, y, z);
    // The pen has to be solid again after the call, or later lines on this canvas would take over
    // another style.
    EXPECT_EQ(c.Pen.Style, GdiPenStyle::Solid);
  }
  EXPECT_TRUE(texts->empty());
  // Projected, record 12 with x = 10 would land at 310.
  EXPECT_EQ(segs[12].ScreenX1, 0) << "records 0 to 11 only";
  EXPECT_GT(ColourCount(image, image.rect(), clWhite), 0);
  SceneTextObserver() = {};
}

TEST_F(LineRenderers, TheVectorDisplayOfALineIsDrawnWithItsNamedHeads) {
  FakeTopics topics;
  topics.OpenForm("Form44").Check("Form44", "Chb_Vektoren");
  PaintBox box{600, 400};
  SceneCode = 5;
  CubeScale = 2.0 / 7;
  LineEndPoints = {-1, -1, 3, -4, 3, 4};
  // The same clipped line as in the builder tests, again in the first slot.
  const CubeLineStore line{{3.5, -7}, {-7, 7}, {1.5, 5}, true, true};
  BuildLine(box, {&line, nullptr, nullptr, nullptr});
  // A view from above and aside, so that the vectors do not lie along the line of sight.
  RotateScene(LineSegs, High(LineSegs), 10, 10, 0);
  const auto texts = testing_support::WatchSceneTexts();
  QImage image = LinePicture();
  {
    Canvas c(&image);
    DrawLinesAndPlanes(c, 0, clRed, LineSegs, High(LineSegs));
  }
  const std::vector<QString> seen = testing_support::TextsOf(*texts);
  // The order matters: an arrow mark follows the name it belongs to.
  EXPECT_EQ(seen, (std::vector<QString>{"r1", ArrowMark(), "a", ArrowMark()}));
  EXPECT_GT(ColourCount(image, image.rect(), clSilver), 0);
  EXPECT_GT(ColourCount(image, image.rect(), clYellow), 0);
  EXPECT_EQ(ColourCount(image, image.rect(), clRed), 0) << "the plain line gives way to the vectors";
  SceneTextObserver() = {};
}

}  // namespace
}  // namespace kv
