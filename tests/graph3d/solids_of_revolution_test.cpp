// The solids of revolution of scene 100: the ring layout of both builders, their bounds and caption,
// and the scene's row as the viewer runs it.
#include "graph3d/solids_of_revolution.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <numbers>

#include "core/formula/formula.h"
#include "graph3d/caption_painter.h"
#include "graph3d/scene_table.h"
#include "graph3d/segment_store.h"
#include "graph3d/viewer_model.h"
#include "support/fake_topics.h"
#include "support/painter_checks.h"
#include "support/scene_texts.h"

namespace kv {
namespace {

using testing_support::ColourCount;
using testing_support::FakeTopics;

RotationSolidInput ExplicitSolid(const QString& f1, int resolution = 2) {
  RotationSolidInput in;
  in.Resolution = resolution;
  in.Range = 3;
  in.XFrom = -3;
  in.XTo = 3;
  in.YFrom = -3;
  in.YTo = 3;
  in.Term1 = f1;
  return in;
}

bool IsZeroRecord(const TSegment3D& s) {
  return s.X1 == 0 && s.Y1 == 0 && s.Z1 == 0 && s.X2 == 0 && s.Y2 == 0 && s.Z2 == 0;
}

// Ring k (from 1): its chord j and the meridian j that joins it to ring k - 1.
const TSegment3D& RingChord(const SegmentArray& segs, int k, int j) {
  return segs[std::size_t(k == 1 ? j : 24 + 48 * (k - 2) + 2 * j + 1)];
}
const TSegment3D& RingMeridian(const SegmentArray& segs, int k, int j) {
  return segs[std::size_t(24 + 48 * (k - 2) + 2 * j)];
}

bool RingIsZero(const SegmentArray& segs, int k) {
  for (int j = 0; j < 24; ++j)
    if (!IsZeroRecord(RingChord(segs, k, j))) return false;
  return true;
}
bool MeridiansAreZero(const SegmentArray& segs, int k) {
  for (int j = 0; j < 24; ++j)
    if (!IsZeroRecord(RingMeridian(segs, k, j))) return false;
  return true;
}

TEST(SolidsOfRevolution, RecordsFilledPerResolutionAndForm) {
  struct Case {
    int form, resolution, filled, length;
  };
  const Case cases[] = {{1, 1, 600, 660},  {1, 2, 1176, 1200}, {1, 3, 1752, 1780}, {1, 4, 2904, 2980},
                        {2, 1, 648, 660},  {2, 2, 1032, 1200}, {2, 3, 1512, 1780}, {2, 4, 2568, 2980},
                        {3, 1, 648, 660},  {3, 4, 2568, 2980}};
  for (const Case& c : cases) {
    RotationSolidInput in = ExplicitSolid("1", c.resolution);
    in.Form = c.form;
    in.Range = 4;
    in.Term1 = c.form == 2 ? "X/2" : "1";
    in.Term2 = "1";
    SegmentArray segs;
    EXPECT_EQ(FillRotationSolid(in, false, segs), c.filled) << c.form << "/" << c.resolution;
    ASSERT_EQ(int(segs.size()), c.length);
    for (int i = c.filled; i < c.length; ++i) ASSERT_TRUE(IsZeroRecord(segs[std::size_t(i)])) << i;
    EXPECT_FALSE(IsZeroRecord(segs[std::size_t(c.filled - 1)])) << c.form << "/" << c.resolution;
  }
}

TEST(SolidsOfRevolution, RingRadiiAreTheFunctionsAbsoluteValuesAtTheNodes) {
  for (const QString& f : {QStringLiteral("1+X*X/8"), QStringLiteral("-1-X*X/8")}) {
    const RotationSolidInput in = ExplicitSolid(f, 1);
    SegmentArray segs;
    FillRotationSolid(in, false, segs);
    EXPECT_DOUBLE_EQ(CurveScale, 2.0 / 3);
    for (int k = 1; k <= 13; ++k) {
      const double x = -3 + (k - 1) * 0.5;
      const double radius = 1 + x * x / 8;
      for (int j = 0; j < 24; ++j) {
        const TSegment3D& s = RingChord(segs, k, j);
        EXPECT_NEAR(s.X1 / CurveScaleY, x, 1e-12);
        EXPECT_NEAR(std::hypot(s.Y1, s.Z1) / CurveScale, radius, 1e-12) << f.toStdString() << " ring " << k;
        if (k > 1) {
          EXPECT_NEAR(RingMeridian(segs, k, j).X2, s.X1, 1e-12);
        }
      }
    }
  }
}

TEST(SolidsOfRevolution, AboutTheYAxisTheRadiusIsXAndTheHeightTheFunction) {
  RotationSolidInput in = ExplicitSolid("X*X/4");
  in.AboutY = true;
  in.Interval = true;
  in.YFrom = 1;
  in.YTo = 3;
  SegmentArray segs;
  EXPECT_EQ(FillRotationSolid(in, false, segs), 1176);
  EXPECT_EQ(IntegralXFrom, 1);
  EXPECT_EQ(IntegralXTo, 3);
  for (int k = 1; k <= 25; ++k) {
    const double x = 1 + (k - 1) * 2.0 / 24;
    const TSegment3D& s = RingChord(segs, k, 6);
    EXPECT_NEAR(std::hypot(s.X1, s.Z1) / CurveScale, x, 1e-12) << k;
    EXPECT_NEAR(s.Y1 / CurveScaleY, x * x / 4, 1e-12) << k;
  }
}

TEST(SolidsOfRevolution, UndefinedRingsAndRingsBeyondTheCubeBecomeZeroRecords) {
  // SQRT(X+1) is undefined for x < -1: rings 1 to 8 (x = -3 .. -1.25) and the meridians into ring 9.
  SegmentArray segs;
  FillRotationSolid(ExplicitSolid("SQRT(X+1)"), false, segs);
  for (int k = 1; k <= 8; ++k) EXPECT_TRUE(RingIsZero(segs, k)) << k;
  EXPECT_FALSE(RingIsZero(segs, 9));
  EXPECT_TRUE(MeridiansAreZero(segs, 9));
  EXPECT_FALSE(MeridiansAreZero(segs, 10));

  // X+2 leaves the cube (B = 3) after x = 1: its first angle already fails, both meridian sets go.
  FillRotationSolid(ExplicitSolid("X+2"), false, segs);
  EXPECT_FALSE(RingIsZero(segs, 17)) << "x = 1, radius 3 on the bound";
  EXPECT_TRUE(RingIsZero(segs, 18));
  EXPECT_TRUE(MeridiansAreZero(segs, 18));
  EXPECT_TRUE(MeridiansAreZero(segs, 19));
  EXPECT_EQ(FillRotationSolid(ExplicitSolid("X+2"), false, segs), 1176) << "every record keeps its place";
}

TEST(SolidsOfRevolution, TheDisplayIntervalAboutTheXAxisClipsRingsAndLeavesTheCaption) {
  RotationSolidInput in = ExplicitSolid("1");
  in.Interval = true;
  in.XFrom = -1;
  in.XTo = 1;
  SegmentArray segs;
  FillRotationSolid(in, false, segs);
  // The rings still run over ±3 in steps of 0.25; those outside [-1, 1] are zero records.
  for (int k = 1; k <= 25; ++k) {
    const double x = -3 + (k - 1) * 0.25;
    EXPECT_EQ(RingIsZero(segs, k), std::fabs(x) > 1) << x;
  }
  FrameMode = 1;
  EXPECT_EQ(RotationSolidCaption(1, false),
            "3D-Integrals - Rotation around x-axis - Function in explicit form   -3.000 <= X, Y, Z <= 3.000");
}

TEST(SolidsOfRevolution, ParametricWithoutTheFirstFunctionKeepsRadiusZero) {
  RotationSolidInput in = ExplicitSolid("X");
  in.Form = 2;
  in.Range = 4;
  in.Term2 = "2";
  in.First = false;
  SegmentArray segs;
  FillRotationSolid(in, false, segs);
  for (int k = 1; k <= 22; ++k)
    EXPECT_EQ(std::hypot(RingChord(segs, k, 3).Y1, RingChord(segs, k, 3).Z1), 0) << k;
  in.First = true;
  FillRotationSolid(in, false, segs);
  EXPECT_NEAR(std::hypot(RingChord(segs, 1, 3).Y1, RingChord(segs, 1, 3).Z1) / CurveScale, 2, 1e-12);
  // The first ring of the second pass starts at k = 0 and joins the last ring of the first pass.
  EXPECT_NEAR(RingChord(segs, 12, 0).X1, 0, 1e-12);
  EXPECT_NEAR(RingMeridian(segs, 12, 0).X1 / CurveScaleY, -std::numbers::pi + 10 * 0.3, 1e-9);
  EXPECT_EQ(IntegralParamTo, std::numbers::pi);
}

TEST(SolidsOfRevolution, ScaleStateFromRangeBarShrinkAndStretch) {
  struct Case {
    double range;
    int bar;
    bool shrink;
    double stretchX, stretchY;
    double coordRange, scale, scaleY, limit;
  };
  const double r2 = std::sqrt(2.0);
  const Case cases[] = {
      {3, 100, false, 1, 1, 3, 2.0 / 3, 2.0 / 3, 3},
      {3, 200, false, 2, 0.5, 6, 1.0 / 6, 2.0 / 3, 3},
      {0, 100, false, 1, 1, 0, 2, 2, 0},
      {2, 50, true, 1, 4, 1, 2 / r2, 0.5 / r2, 1},
  };
  for (const Case& c : cases) {
    RotationSolidInput in = ExplicitSolid("1");
    in.Range = c.range;
    in.RangeBar = c.bar;
    in.Shrink = c.shrink;
    in.StretchX = c.stretchX;
    in.StretchY = c.stretchY;
    SegmentArray segs;
    FillRotationSolid(in, false, segs);
    EXPECT_DOUBLE_EQ(CoordRange, c.coordRange);
    EXPECT_DOUBLE_EQ(CoordRangeY, c.coordRange);
    EXPECT_NEAR(CurveScale, c.scale, 1e-12);
    EXPECT_NEAR(CurveScaleY, c.scaleY, 1e-12);
    EXPECT_NEAR(IntegralXLimit, c.limit, 1e-12);
    EXPECT_EQ(IntegralXFrom, -c.coordRange);
  }
}

TEST(SolidsOfRevolution, ARangeThatIsNoNumberBuildsNothing) {
  RotationSolidInput in = ExplicitSolid("1");
  in.Range.reset();
  SegmentArray segs;
  EXPECT_EQ(FillRotationSolid(in, false, segs), 0);
  EXPECT_EQ(segs.size(), 1200u);
  in = ExplicitSolid("1");
  in.Interval = true;
  in.XTo.reset();
  EXPECT_EQ(FillRotationSolid(in, false, segs), 0);
}

TEST(SolidsOfRevolution, TheSecondBuilderDrawsF2ByTheExplicitProcedure) {
  RotationSolidInput in = ExplicitSolid("1");
  in.Term2 = "2";
  in.First = false;
  in.Both = true;
  SegmentArray first, second;
  FillRotationSolid(in, false, first);
  FillRotationSolid(in, true, second);
  EXPECT_NEAR(std::hypot(RingChord(first, 4, 2).Y1, RingChord(first, 4, 2).Z1) / CurveScale, 1, 1e-12);
  EXPECT_NEAR(std::hypot(RingChord(second, 4, 2).Y1, RingChord(second, 4, 2).Z1) / CurveScale, 2, 1e-12);
  in.Form = 2;
  EXPECT_EQ(FillRotationSolid(in, true, second), 1176) << "explicit whatever the form";
}

TEST(SolidsOfRevolution, CaptionsByFormAxisAndDisplay) {
  struct Case {
    int form;
    bool aboutY;
    quint8 axes, frame;
    const char* caption;
  };
  const Case cases[] = {
      {1, false, 1, 3,
       "3D-Integrals - Rotation around x-axis - Function in explicit form   -3.000 <= X, Y, Z <= 3.000    1 unit = "
       "0.150"},
      {1, true, 0, 0, "3D-Integrals - Rotation around y-axis - Function in explicit form  "},
      {2, false, 0, 2,
       "3D-Integrals - Rotation around x-axis - Function in parametric form    -3.000 <= X, Y, Z <= 3.000"},
      {2, true, 1, 0,
       "3D-Integrals - Rotation around y-axis - Function in parametric form      -3.000 <= X, Y, Z <= 3.000    1 "
       "scale = 0.150"},
      {2, true, 0, 0, "3D-Integrals - Rotation around y-axis - Function in parametric form   "},
      {3, false, 0, 0, "3D-Integrals - Rotation around x-axis - Function in polar form    "},
      {3, true, 0, 1, "3D-Integrals - Rotation around y-axis - Function in polar form    -3.000 <= X, Y, Z <= 3.000"},
  };
  CoordRange = 3;
  for (const Case& c : cases) {
    ShowAxes = c.axes;
    FrameMode = c.frame;
    EXPECT_EQ(RotationSolidCaption(c.form, c.aboutY), c.caption);
  }
}

// ---- The scene row -----------------------------------------------------------------------------------

class SceneHundred : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallGraph3dEngine();
    topics_.OpenForm("Form90")
        .Check("Form90", "Rb_1")
        .SetText("Form90", "Ed_Y_Von_Rot_X", "3")
        .SetText("Form90", "Ed_X_Von", "-3")
        .SetText("Form90", "Ed_X_Bis", "3")
        .SetText("Form90", "Ed_Oben", "1+SIN(X)/2")
        .SetText("Form90", "Ed_Unten", "2");
    SceneCode = kSolidsOfRevolutionScene;
    IntegralFunctionForm = 1;
    IntegralResolution = 2;
    IntegralTerm1 = "1+SIN(X)/2";
    IntegralTerm2 = "2";
    PanelBar3Position = 100;
    BackgroundColour = {0, 0x200000, 0x200000};
    ObjectColour = {0, clYellow, clRed, clLime, clBlue, clFuchsia, clTeal};
    FillColour = clGreen;
    FillLineColour = clWhite;
    AxisColour = clAqua;
    AngleStepDivisor = 1;
  }
  QImage Redraw(bool first = false, bool startView = false) {
    BuildScenePicture(box_, true);
    QImage image(box_.Width, box_.Height, QImage::Format_RGB32);
    DrawScenePicture(image, first, startView);
    return image;
  }
  int Count(const QImage& image, TColor colour) { return ColourCount(image, image.rect(), colour); }

  FakeTopics topics_;
  PaintBox box_{640, 480};
};

TEST_F(SceneHundred, OneFunctionFilledF2AloneAndBoth) {
  FillSolids = 1;
  QImage image = Redraw();
  EXPECT_GT(Count(image, clGreen), 5000) << "filled in FillColour";
  EXPECT_GT(Count(image, clWhite), 300) << "its lines in FillLineColour";
  EXPECT_EQ(Count(image, clYellow), 0);

  FillSolids = 0;
  IntegralSecondFunction = 1;
  topics_.Check("Form90", "Rb_1", false).Check("Form90", "Rb_2");
  image = Redraw();
  EXPECT_GT(Count(image, clRed), 300) << "f2 alone in object colour 2";
  EXPECT_EQ(Count(image, clGreen), 0);
  EXPECT_EQ(Count(image, clYellow), 0);

  IntegralBothFunctions = 1;
  topics_.Check("Form90", "Rb_2", false).Check("Form90", "Rb_3");
  image = Redraw();
  EXPECT_GT(Count(image, clYellow), 300) << "f1 as a wire frame";
  EXPECT_GT(Count(image, clRed), 300) << "f2 as a wire frame";
  EXPECT_EQ(Count(image, clGreen), 0);
  EXPECT_EQ(SecondRotationSolidSegs[1].size(), 1200u);
}

TEST_F(SceneHundred, AMotionStepMovesTheTwoArraysOfTheResolutionOnly) {
  IntegralResolution = 3;
  IntegralBothFunctions = 1;
  topics_.Check("Form90", "Rb_1", false).Check("Form90", "Rb_3");
  Redraw();
  RotationSolidSegs[1] = SecondRotationSolidSegs[1] = SegmentArray(10, TSegment3D{1, 2, 3, 4, 5, 6});
  ParaboloidSegs = SegmentArray(10, TSegment3D{1, 2, 3, 4, 5, 6});
  const SegmentArray first = RotationSolidSegs[2], second = SecondRotationSolidSegs[2];
  const SegmentArray otherFirst = RotationSolidSegs[1], otherSecond = SecondRotationSolidSegs[1];
  const SegmentArray paraboloid = ParaboloidSegs;
  const SegmentArray walls = BackWallSegs;
  MotionCode = 3;
  PrepareCycle(1);
  ASSERT_TRUE(SurfaceBranch());
  EXPECT_TRUE(ApplyMotionStep(true));
  EXPECT_NE(RotationSolidSegs[2][30].X1, first[30].X1);
  EXPECT_NE(SecondRotationSolidSegs[2][30].X1, second[30].X1);
  const auto same = [](const SegmentArray& a, const SegmentArray& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TSegment3D& p, const TSegment3D& q) {
      return p.X1 == q.X1 && p.Y1 == q.Y1 && p.Z1 == q.Z1;
    });
  };
  EXPECT_FALSE(same(BackWallSegs, walls)) << "the frame arrays move with them";
  EXPECT_TRUE(same(RotationSolidSegs[1], otherFirst));
  EXPECT_TRUE(same(SecondRotationSolidSegs[1], otherSecond));
  EXPECT_TRUE(same(ParaboloidSegs, paraboloid));
  // A relative rotation turns the solids and leaves the axes.
  MotionCode = 0;
  ObjectMotionCode = 5;
  const TSegment3D axisNow = AxisSegs[3];
  const double before = RotationSolidSegs[2][30].X1;
  EXPECT_TRUE(ApplyMotionStep(true));
  EXPECT_NE(RotationSolidSegs[2][30].X1, before);
  EXPECT_EQ(AxisSegs[3].X1, axisNow.X1);
}

TEST_F(SceneHundred, TheRelativeRotationStartViewTurnsTheSolid) {
  Redraw();
  SegmentArray expected = RotationSolidSegs[1];
  for (int i = 0; i < 11; ++i) RotateScene(expected, High(expected), 0, 1, 0);
  for (int i = 0; i < 11; ++i) RotateScene(expected, High(expected), 0, 0, -1);
  const TSegment3D axis = AxisSegs[3];
  Redraw(true, true);
  for (std::size_t i : {0u, 100u, 500u, 1175u}) {
    EXPECT_DOUBLE_EQ(RotationSolidSegs[1][i].X1, expected[i].X1) << i;
    EXPECT_DOUBLE_EQ(RotationSolidSegs[1][i].Z2, expected[i].Z2) << i;
  }
  EXPECT_EQ(AxisSegs[3].X1, axis.X1);
  // A first picture without the request keeps the solid as built.
  Redraw();
  const SegmentArray built = RotationSolidSegs[1];
  Redraw(true, false);
  EXPECT_EQ(RotationSolidSegs[1][100].X1, built[100].X1);
}

TEST_F(SceneHundred, TheCyclePictureDrawsTheSolidsAsTheRedrawDoes) {
  FillSolids = 1;
  Redraw();
  QImage picture(640, 480, QImage::Format_RGB32);
  DrawCyclePicture(picture, true);
  EXPECT_GT(Count(picture, clGreen), 5000);
  FillSolids = 0;
  IntegralBothFunctions = 1;
  topics_.Check("Form90", "Rb_1", false).Check("Form90", "Rb_3");
  Redraw();
  DrawCyclePicture(picture, true);
  EXPECT_GT(Count(picture, clYellow), 300);
  EXPECT_GT(Count(picture, clRed), 300);
}

TEST_F(SceneHundred, TheValueLinesOfTheIntegralWindow) {
  QImage image(640, 480, QImage::Format_RGB32);
  Canvas c(&image);
  PrepareSceneCanvas(c);
  ShowValues = 1;
  // Where a line of the legend's font (10 points, bold) is centred.
  const auto centred = [&c](const QString& text) {
    SetFontPoints(c.Font, 10);
    c.Font.setBold(true);
    return int(std::nearbyint(320 - c.TextWidth(text) / 2.0));
  };
  const int m = 240;
  const QString f = "f(X) = 1+SIN(X)/2", g = "f(Y) = 2", f1 = "f1(X) = 1+SIN(X)/2", x = "X = f(K) = 1+SIN(X)/2",
                r = "r = f(W) = 1+SIN(X)/2";
  struct Case {
    quint8 form;
    const char* button;
  };
  const Case cases[] = {{1, "Rb_1"}, {1, "Rb_2"}, {1, "Rb_3"}, {2, ""}, {3, ""}};
  for (const Case& k : cases) {
    IntegralFunctionForm = k.form;
    FakeTopics topics;
    topics.OpenForm("Form90").SetText("Form90", "Ed_Oben", " 1+SIN(X)/2 ").SetText("Form90", "Ed_Unten", "2");
    const QString b = QString::fromLatin1(k.button);
    if (!b.isEmpty()) topics.Check("Form90", b);
    const auto all = testing_support::WatchSceneTexts();
    DrawLegend(c);
    std::vector<testing_support::SceneText> expected;
    if (b == "Rb_1") expected = {{centred(f), m + 220, f}};
    if (b == "Rb_2") expected = {{centred(g), m + 220, g}};
    if (b == "Rb_3") expected = {{centred(f1), m + 210, f1}, {centred(f1), m + 230, "f2(X) = 2"}};
    if (k.form == 2) expected = {{centred(x), m + 210, x}, {centred(x), m + 230, "Y = f(K) = 2"}};
    if (k.form == 3) expected = {{centred(r), m + 220, r}};
    EXPECT_EQ(*all, expected) << int(k.form) << b.toStdString();
  }
  // The second function's lines are in object colour 2, the first one's in colour 1.
  IntegralFunctionForm = 1;
  FakeTopics topics;
  topics.OpenForm("Form90").SetText("Form90", "Ed_Oben", "1").SetText("Form90", "Ed_Unten", "2").Check("Form90", "Rb_3");
  const auto red = testing_support::WatchSceneTexts(clRed);
  DrawLegend(c);
  EXPECT_EQ(testing_support::TextsOf(*red), std::vector<QString>{"f2(X) = 2"});
  const auto yellow = testing_support::WatchSceneTexts(clYellow);
  DrawLegend(c);
  EXPECT_EQ(testing_support::TextsOf(*yellow), std::vector<QString>{"f1(X) = 1"});
  // Without ShowValues nothing is written.
  ShowValues = 0;
  const auto none = testing_support::WatchSceneTexts();
  DrawLegend(c);
  EXPECT_TRUE(none->empty());
}

}  // namespace
}  // namespace kv
