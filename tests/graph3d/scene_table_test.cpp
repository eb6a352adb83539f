#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <functional>
#include <memory>

#include "core/canvas_helpers.h"
#include "graph3d/frame_builders.h"
#include "graph3d/rotation_paraboloid.h"
#include "graph3d/scene_table.h"
#include "graph3d/segment_store.h"
#include "graph3d/viewer_model.h"
#include "graph3d/wireframe_renderer.h"
#include "support/painter_checks.h"
#include "support/scene_texts.h"

namespace kv {
namespace {

using testing_support::ColourCount;

// The display values of the rotation paraboloid's window as the main window hands them over.
void OpenRotationParaboloid(int height, int width, int rings) {
  InstallGraph3dEngine();
  HandOverRotationParaboloid();
  FrameMode = 3;
  FrameVisible = 1;
  ShowAxes = 1;
  ShowScaleText = 1;
  BackgroundColour = {0, 0x200000, 0x400000};
  FrameColour = clSilver;
  FrameColour2 = clSilver;
  FrameFillColour = clGray;
  AxisColour = clAqua;
  TextColour = clWhite;
  ObjectColour = {0, clYellow, clRed, clLime, clBlue, clFuchsia, clTeal};
  PanelBar1Position = height;
  PanelBar2Position = width;
  PanelBar3Position = rings;
}

using testing_support::SceneText;

// The white texts at the left edge: the cylinder block.
std::shared_ptr<std::vector<SceneText>> WatchCylinderBlock() {
  auto seen = std::make_shared<std::vector<SceneText>>();
  SceneTextObserver() = [seen](int x, int y, const QString& text, TColor colour) {
    if (colour == clWhite && x == 20) seen->push_back({x, y, text});
  };
  return seen;
}

QImage Redraw(PaintBox& box) {
  BuildScenePicture(box, true);
  QImage image(box.Width, box.Height, QImage::Format_RGB32);
  DrawScenePicture(image);
  return image;
}

TEST(SceneTable, RotationParaboloidAsTheViewerOpensIt) {
  OpenRotationParaboloid(kParaboloidBarStart[0], kParaboloidBarStart[1], kParaboloidBarStart[2]);
  const auto block = WatchCylinderBlock();
  PaintBox box{640, 480};
  const QImage image = Redraw(box);
  EXPECT_EQ(ParaboloidSegs.size(), 290u);
  EXPECT_GT(ColourCount(image, image.rect(), clGray), 20000) << "filled walls";
  EXPECT_GT(ColourCount(image, image.rect(), clRed), 5000) << "filled facets";
  EXPECT_GT(ColourCount(image, image.rect(), clAqua), 200) << "axes";
  // The paraboloid of base radius 0.75 and height 2 (mpmath): π·0.75²·2/2 = 1.76715; the five cylinders
  // drawn, each 1/3 high under the ring above it, 1.47262; the base 1.5 wide.
  const std::vector<SceneText> expected = {{20, 20, "Count of cylinders: 5"},
                                         {20, 40, "Sum of cylinder volumes: 1.473 VU"},
                                         {20, 60, "Volume of rotational solid: 1.767 VU"},
                                         {20, 80, "Height of one cylinder h = 0.333333"},
                                         {20, 100, "Width: 1.500"}};
  // The paraboloid mesh writes the block once; the frame's passes write no captions of their own.
  ASSERT_GE(block->size(), 5u);
  EXPECT_EQ(std::vector<SceneText>(block->end() - 5, block->end()), expected);
  EXPECT_GT(ColourCount(image, QRect(20, 20, 200, 95), clWhite), 100) << "the block is on the picture";
}

TEST(SceneTable, RotationParaboloidWithOtherBars) {
  OpenRotationParaboloid(100, 100, 20);
  const auto block = WatchCylinderBlock();
  PaintBox box{640, 480};
  Redraw(box);
  ASSERT_GE(block->size(), 5u);
  const std::vector<SceneText> last(block->end() - 5, block->end());
  // Radius 0.5, height 0.5 (mpmath): the solid 0.196350, the 19 cylinders 0.186532, each 0.025 high.
  EXPECT_EQ(last[0].text, "Count of cylinders: 19");
  EXPECT_EQ(last[1].text, "Sum of cylinder volumes: 0.186532 VU");
  EXPECT_EQ(last[2].text, "Volume of rotational solid: 0.19635 VU");
  EXPECT_EQ(last[3].text, "Height of one cylinder h = 0.025");
  EXPECT_EQ(last[4].text, "Width: 1.000");
  // The narrowest dome keeps the digits of its volumes (mpmath: 9.72027E-6 and 9.81748E-6).
  OpenRotationParaboloid(200, 1, 101);
  Redraw(box);
  const std::vector<SceneText> narrow(block->end() - 5, block->end());
  EXPECT_EQ(narrow[1].text, "Sum of cylinder volumes: 9.72027E-6 VU");
  EXPECT_EQ(narrow[2].text, "Volume of rotational solid: 9.81748E-6 VU");
  EXPECT_EQ(narrow[3].text, "Height of one cylinder h = 0.00247525");
  EXPECT_EQ(narrow[4].text, "Width: 0.010");
}

TEST(SceneTable, UnknownCodeDrawsFrameAndAxesOnly) {
  OpenRotationParaboloid(kParaboloidBarStart[0], kParaboloidBarStart[1], kParaboloidBarStart[2]);
  SceneCode = 999;
  PaintBox box{640, 480};
  const QImage picture = Redraw(box);
  EXPECT_TRUE(ParaboloidSegs.empty());

  BuildCoordinateBox(box);
  BuildCubeFrame(box);
  BuildAxes(box);
  QImage expected(640, 480, QImage::Format_RGB32);
  GradientFill(expected, BackgroundColour[1], BackgroundColour[2]);
  {
    Canvas c(&expected);
    PrepareSceneCanvas(c);
    WallsPass = 1;
    DrawSceneSegments(c, FrameColour, BackWallSegs, High(BackWallSegs));
    WallsPass = 0;
    DrawSceneSegments(c, AxisColour, AxisSegs, High(AxisSegs));
    WritePendingScaleTexts(c);  // the scale numbers over the finished picture
  }
  EXPECT_EQ(picture, expected);
}

// A scene that runs lines over the whole picture leaves the scale numbers of the walls readable: they
// are written last, each on its own cell of the background, where the scene's lines stop; also in
// the motion cycle's picture.
TEST(SceneTable, ScaleNumbersStandOverTheScene) {
  OpenRotationParaboloid(kParaboloidBarStart[0], kParaboloidBarStart[1], kParaboloidBarStart[2]);
  constexpr int kCovering = 997;
  SceneRow row;
  row.Draw = [](Canvas& c) {
    c.Pen.Color = clRed;
    for (int y = 0; y < 480; y += 2) {
      c.MoveTo(0, y);
      c.LineTo(640, y);
    }
  };
  row.GeneralCycle = row.Draw;
  RegisterSceneRow(kCovering, row);
  SceneCode = kCovering;
  PaintBox box{640, 480};
  QImage measure(1, 1, QImage::Format_RGB32);
  Canvas font(&measure);
  PrepareSceneCanvas(font);
  const auto check = [&](const QImage& picture, const std::vector<SceneText>& texts) {
    ASSERT_GE(texts.size(), 10u);
    int light = 0;  // the smoothed white glyphs
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) light += qGreen(picture.pixel(x, y)) > 160;
    EXPECT_GT(light, 200);
    for (const SceneText& t : texts) {
      const QString shown = t.text.trimmed();
      const int lead = font.TextWidth(t.text.left(t.text.indexOf(shown)));
      const QRect glyphs(t.x + lead, t.y, font.TextWidth(shown), font.TextHeight());
      EXPECT_EQ(ColourCount(picture, glyphs, clRed), 0) << t.text.toStdString();
    }
  };
  auto texts = testing_support::WatchSceneTexts(clWhite);
  check(Redraw(box), *texts);
  texts = testing_support::WatchSceneTexts(clWhite);
  QImage cycle(640, 480, QImage::Format_RGB32);
  DrawCyclePicture(cycle, false);
  check(cycle, *texts);
  RegisterSceneRow(kCovering, {});
}

// A text of the scene keeps its place: the scale number it would be covered by is left out.
TEST(SceneTable, AScaleNumberGivesWayToATextOfTheScene) {
  OpenRotationParaboloid(kParaboloidBarStart[0], kParaboloidBarStart[1], kParaboloidBarStart[2]);
  constexpr int kLabelled = 996;
  PaintBox box{640, 480};
  RegisterSceneRow(kLabelled, {});
  SceneCode = kLabelled;
  auto numbers = testing_support::WatchSceneTexts(clWhite);
  Redraw(box);
  ASSERT_GE(numbers->size(), 10u);
  const SceneText first = numbers->front();
  SceneRow row;
  row.Draw = [first](Canvas& c) {
    c.FontColor = clBlack;
    SceneTextOut(c, first.x - 4, first.y + 2, QStringLiteral("Cuboid, pyramid and sphere"));
  };
  RegisterSceneRow(kLabelled, row);
  numbers = testing_support::WatchSceneTexts(clWhite);
  const QImage picture = Redraw(box);
  EXPECT_EQ(std::count(numbers->begin(), numbers->end(), first), 0);
  EXPECT_GE(numbers->size(), 9u);
  RegisterSceneRow(kLabelled, {});
}

// Every text of a picture and every axis letter stands on its own cell: the lines the scene drew through
// it, before the text or after it, are taken out there, a fill under it stays; in the picture of a redraw
// and in the motion cycle's.
TEST(SceneTable, EveryTextAndAxisLetterStandsOnItsOwnCell) {
  constexpr TColor kHatch = clRed, kFill = clTeal, kLabel = clYellow;
  const QString label = QStringLiteral("P1 (2.000/0.000/1.000)");
  constexpr QPoint kLabelAt(120, 300);
  const auto hatch = [](Canvas& c) {
    c.Pen.Color = kHatch;
    for (int x = -480; x < 640; x += 6) {
      c.MoveTo(x, 0);
      c.LineTo(x + 480, 480);
    }
  };
  const auto labelled = [&](Canvas& c) {
    c.FontColor = kLabel;
    SceneTextOut(c, kLabelAt.x(), kLabelAt.y(), label);
  };
  const auto filled = [](Canvas& c) {
    c.Brush.Style = GdiBrushStyle::Solid;
    c.Brush.Color = kFill;
    c.Pen.Color = kFill;
    c.Rectangle(100, 280, 320, 340);
  };
  struct Case {
    const char* name;
    std::function<void(Canvas&)> draw;
    bool cycle;
    bool overFill;
  };
  const Case cases[] = {
      {"a label, then a hatch over it", [&](Canvas& c) { labelled(c), hatch(c); }, false, false},
      {"a hatch, then a label on it", [&](Canvas& c) { hatch(c), labelled(c); }, false, false},
      {"a label on a fill, then a hatch", [&](Canvas& c) { filled(c), labelled(c), hatch(c); }, false, true},
      {"the motion cycle: a label, then a hatch", [&](Canvas& c) { labelled(c), hatch(c); }, true, false},
  };
  constexpr int kCase = 995;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    OpenRotationParaboloid(kParaboloidBarStart[0], kParaboloidBarStart[1], kParaboloidBarStart[2]);
    AxisColour = clLime;
    SceneRow row;
    row.Draw = k.draw;
    row.GeneralCycle = k.draw;
    RegisterSceneRow(kCase, row);
    SceneCode = kCase;
    PaintBox box{640, 480};
    BuildScenePicture(box, true);
    const std::vector<QRect> letters = [] {
      std::vector<QRect> boxes;
      for (const QRect& b : AxisMarkBoxes()) boxes.push_back(b);
      return boxes;
    }();
    const auto texts = testing_support::WatchSceneTexts();
    QImage picture(640, 480, QImage::Format_RGB32);
    if (k.cycle)
      DrawCyclePicture(picture, false);
    else
      DrawScenePicture(picture);
    QImage measure(1, 1, QImage::Format_RGB32);
    Canvas font(&measure);
    PrepareSceneCanvas(font);
    ASSERT_GE(texts->size(), 10u) << "the scale numbers and the label";
    bool labelSeen = false;
    for (const testing_support::SceneText& t : *texts) {
      const QString shown = t.text.trimmed();
      const int lead = font.TextWidth(t.text.left(t.text.indexOf(shown)));
      const QRect glyphs(t.x + lead, t.y, font.TextWidth(shown), font.TextHeight());
      EXPECT_EQ(ColourCount(picture, glyphs, kHatch), 0) << t.text.toStdString();
      if (t.text != label) continue;
      labelSeen = true;
      int yellowish = 0;  // the smoothed letters
      for (int y = glyphs.top(); y <= glyphs.bottom(); ++y)
        for (int x = glyphs.left(); x <= glyphs.right(); ++x) {
          const QRgb p = picture.pixel(x, y);
          yellowish += qRed(p) > 150 && qGreen(p) > 150 && qBlue(p) < 100;
        }
      EXPECT_GT(yellowish, 20) << "the label is written";
      if (k.overFill) {
        EXPECT_GT(ColourCount(picture, glyphs, kFill), glyphs.width() * glyphs.height() / 2) << "the fill stays";
      }
    }
    EXPECT_TRUE(labelSeen);
    // The letters of the axes beyond their arrow heads (the depth axis' ones fall on the origin edge-on).
    int letterBoxes = 0;
    for (std::size_t i = 12; i < letters.size(); ++i) {
      const QRect& b = letters[i];
      if (b.width() < 8 || b.height() < 8 || !picture.rect().contains(b)) continue;
      ++letterBoxes;
      EXPECT_EQ(ColourCount(picture, b.adjusted(2, 2, -2, -2), kHatch), 0) << "letter stroke " << i;
      EXPECT_GT(ColourCount(picture, b, clLime), 0) << "letter stroke " << i;
    }
    EXPECT_GE(letterBoxes, 4);
  }
  RegisterSceneRow(kCase, {});
}

TEST(ParaboloidBuilder, RecordLayout) {
  OpenRotationParaboloid(kParaboloidBarStart[0], kParaboloidBarStart[1], kParaboloidBarStart[2]);
  PaintBox box{600, 400};
  BuildRotationParaboloid(box);
  const double k = 2 * 80;  // PointScale, then SceneScale
  const auto& s = ParaboloidSegs;
  ASSERT_EQ(s.size(), 290u);
  // Ring 1 at height -1 with radius 0.75: chord 0 from the angle -180°, spoke 0 to the base centre.
  EXPECT_NEAR(s[0].X1, -0.75 * k, 1e-9);
  EXPECT_NEAR(s[0].Y1, -k, 1e-9);
  EXPECT_NEAR(s[0].Z2, std::sin(-165 * std::numbers::pi / 180) * 0.75 * k, 1e-9);
  EXPECT_NEAR(s[1].X2, 0, 1e-12);
  EXPECT_NEAR(s[1].Y2, -k, 1e-9);
  // Ring 2: the vertical side down to ring 1, then the chord at height -2/3.
  EXPECT_NEAR(s[48].Y1, -2.0 / 3 * k, 1e-9);
  EXPECT_NEAR(s[48].Y2, -k, 1e-9);
  EXPECT_NEAR(s[49].Y2, -2.0 / 3 * k, 1e-9);
  // Ring 3 at height -1/3 and the top ring at 2/3 on the paraboloid r² = 0.75²·(1 - (h + 1)/2).
  EXPECT_NEAR(std::hypot(s[48 * 2 + 1].X1, s[48 * 2 + 1].Z1), 0.75 * std::sqrt(4.0 / 6) * k, 1e-9);
  EXPECT_NEAR(std::hypot(s[48 * 5 + 1].X1, s[48 * 5 + 1].Z1), 0.75 * std::sqrt(1.0 / 6) * k, 1e-9);
  EXPECT_NEAR(s[288].Y1, 2.0 / 3 * k, 1e-9);
  EXPECT_EQ(s[288].X1, 0);
  EXPECT_EQ(s[289].Y1, 0) << "the last record stays zero";
  EXPECT_TRUE(SolidSegs.empty());
}

TEST(ParaboloidBuilder, BarEdgeCases) {
  struct Row {
    int height, width, rings;
    std::size_t length;
    double volumeSum, solid;
    int count;
  };
  // mpmath: the paraboloid's volume by quad, the sum over the cylinders drawn (each under the ring above
  // it, as high as the rings' spacing); the counted cylinders are the summed ones.
  for (const Row& r : {Row{24, 150, 6, 290, 1.47262155637, 1.76714586764, 5},
                       Row{25, 150, 6, 290, 1.47262155637, 1.76714586764, 5}, Row{100, 0, 6, 290, 0, 0, 5},
                       Row{0, 150, 2, 98, 0.883572933822, 1.76714586764, 1},
                       Row{200, 200, 101, 4850, 0.388810971979, 0.392699081699, 100},
                       Row{200, 1, 101, 4850, 9.72027429947e-6, 9.81747704247e-6, 100}}) {
    OpenRotationParaboloid(r.height, r.width, r.rings);
    PaintBox box{600, 400};
    BuildRotationParaboloid(box);
    EXPECT_EQ(ParaboloidSegs.size(), r.length);
    EXPECT_NEAR(CylinderVolumeSum, r.volumeSum, 1e-11) << r.height << " " << r.width << " " << r.rings;
    EXPECT_NEAR(RotationSolidVolume, r.solid, 1e-11);
    EXPECT_EQ(CylinderCount, r.count);
  }
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

TEST(SceneTable, MainAxesAcrossThePicture) {
  const auto texts = testing_support::WatchSceneTexts(clRed);
  QImage image(201, 101, QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    Canvas c(&image);
    DrawMainAxes(c, image.width(), image.height());
  }
  const QRgb red = ToQColor(clRed).rgb();
  EXPECT_EQ(image.pixel(50, 50), red) << "the horizontal axis at the rounded half height";
  EXPECT_EQ(image.pixel(100, 80), red) << "the vertical axis at the rounded half width";
  EXPECT_EQ(image.pixel(60, 60), qRgb(0, 0, 0));
  const std::vector<testing_support::SceneText> expected = {
      {10, 25, "-Y"}, {176, 25, "Y"}, {110, 76, "-Z"}, {110, 10, "Z"}};
  EXPECT_EQ(*texts, expected);
}

}  // namespace
}  // namespace kv
