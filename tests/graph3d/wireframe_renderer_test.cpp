/*
 * Draws the 3D scene into a small off-screen image and checks it by counting pixels, by reading
 * the screen coordinates written back into the segment records, and by watching which scale texts
 * are written. BuildFrame fills the shared arrays BackWallSegs and AxisSegs, RotateScene turns
 * them in place, and DrawSceneSegments or DrawSolidScene projects and paints them. What a draw
 * call does depends on globals such as FrameMode, WallsPass, FrameDrawPhase and ShowScaleText, so
 * they are set before drawing. Scale numbers are queued while the walls are drawn and reach the
 * canvas through WritePendingScaleTexts.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "core/number_text.h"
#include "graph3d/frame_builders.h"
#include "graph3d/segment_store.h"
#include "graph3d/wireframe_renderer.h"
#include "support/painter_checks.h"
#include "platform/fonts.h"
#include "support/scene_texts.h"

namespace kv {
namespace {

using testing_support::ColourCount;
using testing_support::ColourNear;

// The size equals that of the PaintBox in the tests, so projected coordinates are pixel
// coordinates too. QImage leaves its memory uninitialised; without the fill the pixel counts would
// see random colours.
struct Picture {
  QImage image{600, 400, QImage::Format_RGB32};
  Picture() { image.fill(Qt::black); }
};

// Gives a test or a loop pass the unturned scene, since turning and record edits change the shared
// arrays in place.
void BuildFrame(PaintBox& box) {
  BuildCoordinateBox(box);
  BuildCubeFrame(box);
  BuildAxes(box);
}


TEST(WireframeRenderer, AnEndAtTheNearLimitIsNotDrawn) {
  PaintBox box{600, 400};
  BuildCubeFrame(box);
  // With D = 1000, as the corner depth in the filled walls test implies, these depths give D + z =
  // 240 and 241: the limit itself is already too near.
  for (auto [z, drawn] : {std::pair{-760.0, false}, {-759.0, true}}) {
    SegmentArray segs(2);
    // The four 7s mark the screen fields. A skipped segment keeps them, a drawn one gets its
    // projection.
    segs[0] = {-50, 0, z, 50, 0, z, 7, 7, 7, 7};
    Picture p;
    {
      Canvas c(&p.image);
      DrawSceneSegments(c, clWhite, segs, High(segs));
    }
    EXPECT_EQ(ColourCount(p.image, p.image.rect(), clWhite) > 0, drawn) << z;
    EXPECT_EQ(segs[0].ScreenX1 != 7, drawn) << z;
  }
}

TEST(WireframeRenderer, WallOrderTable) {
  struct Row {
    double a1, a2, a3;
    std::array<int, 3> order;
  };
  // The signs of the three areas select the order. Zero goes with the negative areas here: (0, 1,
  // 0) gives 0, 2, 1, the same as (-1, 1, -1).
  for (const Row& r : {Row{1, 1, 1, {0, 1, 2}}, Row{-1, -1, -1, {0, 1, 2}}, Row{1, 1, -1, {2, 0, 1}},
                       Row{1, -1, -1, {1, 2, 0}}, Row{1, -1, 1, {1, 0, 2}}, Row{-1, 1, 1, {0, 1, 2}},
                       Row{-1, 1, -1, {0, 2, 1}}, Row{-1, -1, 1, {0, 1, 2}}, Row{0, 1, 0, {0, 2, 1}}})
    EXPECT_EQ(WallFillOrder(r.a1, r.a2, r.a3), r.order) << r.a1 << r.a2 << r.a3;
}

// Which records of the back walls the culled pass draws after the walls pass of the current view.
std::vector<int> CulledRecords() {
  Picture p;
  Canvas c(&p.image);
  FrameMode = 1;
  WallsPass = 1;
  DrawSolidScene(c, clWhite, BackWallSegs, High(BackWallSegs));
  WallsPass = 0;
  // The marker is written after the walls pass, so coordinates stored by that pass do not count. A
  // record whose ScreenX1 differs after the second call was drawn by the culled pass.
  for (TSegment3D& s : BackWallSegs) s.ScreenX1 = -12345;
  FrameDrawPhase = 0;
  DrawSolidScene(c, clWhite, BackWallSegs, High(BackWallSegs));
  std::vector<int> drawn;
  for (int i = 0; i < int(BackWallSegs.size()); ++i)
    if (BackWallSegs[std::size_t(i)].ScreenX1 != -12345) drawn.push_back(i);
  return drawn;
}

TEST(WireframeRenderer, CulledPassDrawsOnlyTheWallsFacingTheViewer) {
  PaintBox box{600, 400};
  BuildFrame(box);
  // The wall areas are read after CulledRecords() has drawn the view. With all three negative, no
  // record gets through.
  EXPECT_TRUE(CulledRecords().empty());
  EXPECT_LT(WallAreas[0], 0);
  EXPECT_LT(WallAreas[1], 0);
  EXPECT_LT(WallAreas[2], 0);
  // After ninety steps area 0 is positive and 46 records are drawn: 0 to 40 and five single ones.
  for (int i = 0; i < 90; ++i) RotateScene(BackWallSegs, High(BackWallSegs), 0, 1, 0);
  std::vector<int> expected;
  for (int i = 0; i <= 40; ++i) expected.push_back(i);
  for (int i : {60, 123, 124, 125, 127}) expected.push_back(i);
  EXPECT_EQ(CulledRecords(), expected);
  EXPECT_GT(WallAreas[0], 0);
}

TEST(WireframeRenderer, ScaleTextsComeOnlyWithTheWallsPassOfTheSolidRenderer) {
  PaintBox box{600, 400};
  BuildFrame(box);
  const auto texts = testing_support::WatchSceneTexts();
  ShowScaleText = 1;
  CoordRange = 5;
  FrameMode = 1;
  WallsPass = 1;
  Picture p;
  Canvas c(&p.image);
  // The plain renderer queues no numbers even with ShowScaleText and WallsPass on, so the flush
  // writes nothing.
  DrawSceneSegments(c, clWhite, BackWallSegs, High(BackWallSegs));
  WritePendingScaleTexts(c);
  EXPECT_TRUE(texts->empty());
  DrawSolidScene(c, clWhite, BackWallSegs, High(BackWallSegs));
  EXPECT_TRUE(texts->empty()) << "kept back for the finished picture";
  WritePendingScaleTexts(c);
  // Holds the list by reference and therefore searches whatever has been written up to the moment
  // of the call.
  const auto written = [&](int x, int y, const char* text) {
    return std::find(texts->begin(), texts->end(), testing_support::SceneText{x, y, text}) != texts->end();
  };
  const TSegment3D* g = BackWallSegs.data();
  // The top edge first (record 20: -R, record 39: +R), then the depth edge (record 40: -R, 122: +R),
  // then the right edge (record 0: +R at the top of the back wall's right edge).
  // The two texts at the corner move right, off the side wall's edge (by 4, 8 or 12 pixels).
  const auto movedRight = [&](const testing_support::SceneText& t, int x, int y, const char* text) {
    // The strict lower bound rejects a text left at its unshifted place.
    return t.y == y && t.text == text && t.x > x && t.x <= x + 12;
  };
  ASSERT_FALSE(texts->empty());
  EXPECT_TRUE(movedRight(texts->at(0), g[20].ScreenX1 - 10, g[20].ScreenY1 - 18, "-5.00")) << texts->at(0).x;
  EXPECT_TRUE(written(g[39].ScreenX1 + 5, g[39].ScreenY1 - 18, "5.00"));
  EXPECT_TRUE(std::any_of(texts->begin(), texts->end(), [&](const testing_support::SceneText& t) {
    return movedRight(t, g[40].ScreenX2 + 10, g[40].ScreenY2, "-5.00");
  }));
  EXPECT_TRUE(written(g[0].ScreenX2 + 10, g[0].ScreenY2 - 5, "5.00"));
  EXPECT_TRUE(written(g[2].ScreenX2 + 10, g[2].ScreenY2 - 5, "4.00"));
  // A grid line behind the near limit keeps its text at the place of its last projection.
  const QPoint last(BackWallSegs[20].ScreenX1, BackWallSegs[20].ScreenY1);
  // This gives D + z = 100, below the limit, so the end is not projected again. The copy in `last`
  // was taken before the edit and still names the expected place.
  BackWallSegs[20].Z1 = -900;
  texts->clear();
  DrawSolidScene(c, clWhite, BackWallSegs, High(BackWallSegs));
  WritePendingScaleTexts(c);
  ASSERT_FALSE(texts->empty());
  EXPECT_TRUE(movedRight(texts->at(0), last.x() - 10, last.y() - 18, "-5.00")) << texts->at(0).x;
  texts->clear();
  ShowScaleText = 0;
  DrawSolidScene(c, clWhite, BackWallSegs, High(BackWallSegs));
  WritePendingScaleTexts(c);
  EXPECT_TRUE(texts->empty());
  EXPECT_EQ(c.Brush.Style, GdiBrushStyle::Solid);
}

// The scale numbers of an edge stand apart: where neighbours would touch (a short or foreshortened
// edge), the edge shows every second or every fifth value, its first value always among them.
TEST(WireframeRenderer, ScaleTextsOfAnEdgeNeverTouch) {
  PaintBox box{600, 400};
  BuildFrame(box);
  ShowScaleText = 1;
  FrameMode = 1;
  WallsPass = 1;
  for (double range : {5.0, 1.0, 250.0}) {
    SCOPED_TRACE(range);
    CoordRange = range;
    const auto texts = testing_support::WatchSceneTexts();
    Picture p;
    Canvas c(&p.image);
    // The font is set before drawing because the boxes below are measured on the same canvas and
    // must fit the written glyphs.
    c.Font = ProgramFont(QStringLiteral("Arial"), 11);
    DrawSolidScene(c, clWhite, BackWallSegs, High(BackWallSegs));
    WritePendingScaleTexts(c);
    std::vector<QRect> boxes;
    for (const testing_support::SceneText& t : *texts) {
      // Leading blanks do not count as part of the number. If two blanks precede "-5.00", the box
      // starts two blank widths to the right of t.x.
      const QString shown = t.text.trimmed();
      const int lead = c.TextWidth(t.text.left(t.text.indexOf(shown)));
      boxes.emplace_back(t.x + lead, t.y, c.TextWidth(shown), c.TextHeight());
    }
    // Without enough boxes the pairwise check would pass without comparing much.
    ASSERT_GE(boxes.size(), 10u);
    // Widening one box by a pixel on both sides demands a free column: a box over columns 10 to 19
    // collides with one starting at 20, but not with one starting at 21.
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t k = i + 1; k < boxes.size(); ++k)
        EXPECT_FALSE(boxes[i].adjusted(-1, 0, 1, 0).intersects(boxes[k]))
            << texts->at(i).text.toStdString() << " / " << texts->at(k).text.toStdString();
    const std::vector<QString> shown = testing_support::TextsOf(*texts);
    const QString end = FixedText(range, 2, 12).trimmed();
    EXPECT_NE(std::find(shown.begin(), shown.end(), end), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "-" + end), shown.end());
  }
  // The flag is global and would otherwise stay on for later tests.
  ShowScaleText = 0;
}

// The axes' arrow heads and letters (records 120 on) stay readable: no scale number is written over
// them, in the start view and in turned ones, while without the axes the same numbers are written.
TEST(WireframeRenderer, ScaleTextsLeaveTheAxesArrowHeadsAndLettersFree) {
  struct View {
    int stepX, stepY, stepZ, turns;
  };
  for (const View& v : {View{0, 0, 0, 0}, View{0, 1, 0, 12}, View{1, 0, 0, 8}, View{1, 1, 0, 20}}) {
    SCOPED_TRACE(testing::Message() << v.stepX << v.stepY << v.stepZ << " x" << v.turns);
    PaintBox box{600, 400};
    BuildFrame(box);
    // Walls and axes take the same steps, so the numbers are placed against the axes of the same
    // view.
    for (int i = 0; i < v.turns; ++i) {
      RotateScene(BackWallSegs, High(BackWallSegs), v.stepX, v.stepY, v.stepZ);
      RotateScene(AxisSegs, High(AxisSegs), v.stepX, v.stepY, v.stepZ);
    }
    ShowScaleText = 1;
    CoordRange = 1;
    FrameMode = 1;
    // Black wall lines vanish on the black image, so white pixels in these pictures come from the
    // numbers.
    FrameColour = clBlack;
    TextColour = clWhite;
    const auto drawWalls = [&] {
      Picture p;
      Canvas c(&p.image);
      WallsPass = 1;
      DrawSolidScene(c, FrameColour, BackWallSegs, High(BackWallSegs));
      WallsPass = 0;
      WritePendingScaleTexts(c);
      return p.image;
    };
    ShowAxes = 0;
    const QImage withoutAxes = drawWalls();
    ShowAxes = 1;
    const QImage texts = drawWalls();
    // The records from 120 on, copied and drawn alone in white, form a mask of the pixels that
    // must stay free.
    SegmentArray marks(AxisSegs.begin() + 120, AxisSegs.end());
    Picture markPicture;
    {
      Canvas c(&markPicture.image);
      DrawSceneSegments(c, clWhite, marks, High(marks));
    }
    int markPixels = 0, covered = 0, coveredWithoutAxes = 0;
    for (int y = 0; y < markPicture.image.height(); ++y)
      for (int x = 0; x < markPicture.image.width(); ++x) {
        if (markPicture.image.pixel(x, y) == qRgb(0, 0, 0)) continue;
        ++markPixels;
        covered += ColourNear(texts, QPoint(x, y), clWhite, 1);
        coveredWithoutAxes += ColourNear(withoutAxes, QPoint(x, y), clWhite, 1);
      }
    // This bound and the white count at the end keep the zero below from passing on an empty mask
    // or on a picture without numbers.
    EXPECT_GT(markPixels, 100);
    EXPECT_EQ(covered, 0);
    if (v.turns == 0) {
      EXPECT_GT(coveredWithoutAxes, 0) << "the start view's right-edge 0.00 lies on the Y arrow";
    }
    EXPECT_GT(ColourCount(texts, texts.rect(), clWhite), 0);
  }
}

// No line of the walls runs through a scale number: inside each number's box no pixel keeps the plain
// frame colour, in the start view and in turned ones.
TEST(WireframeRenderer, NoWallLineRunsThroughAScaleNumber) {
  for (int turns : {0, 6, 15, 30}) {
    SCOPED_TRACE(turns);
    PaintBox box{600, 400};
    BuildFrame(box);
    for (int i = 0; i < turns; ++i) {
      RotateScene(BackWallSegs, High(BackWallSegs), 0, 1, 0);
      RotateScene(AxisSegs, High(AxisSegs), 0, 1, 0);
    }
    ShowScaleText = 1;
    CoordRange = 5;
    FrameMode = 1;
    FrameColour = clRed;  // smoothed white glyphs on black are greys, never this
    TextColour = clWhite;
    const auto texts = testing_support::WatchSceneTexts();
    Picture p;
    Canvas c(&p.image);
    WallsPass = 1;
    DrawSolidScene(c, FrameColour, BackWallSegs, High(BackWallSegs));
    WallsPass = 0;
    FrameDrawPhase = 1;
    DrawSolidScene(c, FrameColour, BackWallSegs, High(BackWallSegs));
    // The queue is flushed after both passes, so neither can draw a line over a finished number.
    WritePendingScaleTexts(c);
    ASSERT_GE(texts->size(), 10u);
    for (const testing_support::SceneText& t : *texts) {
      const QString shown = t.text.trimmed();
      const int lead = c.TextWidth(t.text.left(t.text.indexOf(shown)));
      // The top and bottom pixel rows of the text box are left out: a height of 14 is checked over
      // 12 rows.
      const QRect glyphs(t.x + lead, t.y + 1, c.TextWidth(shown), c.TextHeight() - 2);
      EXPECT_EQ(ColourCount(p.image, glyphs, clRed), 0) << t.text.toStdString() << " at " << t.x << "," << t.y;
    }
  }
}

TEST(WireframeRenderer, FilledWallsAndTheNearLimitOfTheirCorners) {
  PaintBox box{600, 400};
  BuildFrame(box);
  FrameMode = 3;
  WallsPass = 1;
  FrameFillColour = clGray;
  FrameColour2 = clSilver;
  BackWallSegs[126].Z1 = -840;  // one corner of the left wall at D + z = 160
  const QRect leftWall(125, 185, 10, 30), backWall(305, 145, 10, 10);
  Picture plain;
  {
    Canvas c(&plain.image);
    // The corner at 160 is below the limit of 240. The plain renderer then omits the left wall's
    // fill and still paints the back wall, while the solid renderer fills the left wall all the
    // same.
    DrawSceneSegments(c, clWhite, BackWallSegs, High(BackWallSegs));
  }
  Picture solid;
  {
    Canvas c(&solid.image);
    DrawSolidScene(c, clWhite, BackWallSegs, High(BackWallSegs));
  }
  EXPECT_GT(ColourCount(plain.image, backWall, clGray), 0) << "the back wall is painted";
  EXPECT_EQ(ColourCount(plain.image, leftWall, clGray), 0);
  EXPECT_GT(ColourCount(solid.image, leftWall, clGray), 0);
}

TEST(WireframeRenderer, FrameDrawingNeverFillsAndAxesPassDrawsLines) {
  PaintBox box{600, 400};
  BuildFrame(box);
  FillSolids = 1;
  FrameDrawPhase = 0;
  Picture p;
  {
    Canvas c(&p.image);
    DrawSolidScene(c, clWhite, AxisSegs, High(AxisSegs));
  }
  EXPECT_EQ(ColourCount(p.image, p.image.rect(), clWhite), 0) << "the unturned walls face away";
  // The same picture serves for phase 1, which is valid because phase 0 left no white pixel in it.
  FrameDrawPhase = 1;
  AxisSegsPass = 1;
  {
    Canvas c(&p.image);
    DrawSolidScene(c, clWhite, AxisSegs, High(AxisSegs));
  }
  // (300, 200) is the middle of the image, where the axes must leave a line.
  EXPECT_TRUE(testing_support::ColourNear(p.image, {300, 200}, clWhite));
}

}  // namespace
}  // namespace kv
