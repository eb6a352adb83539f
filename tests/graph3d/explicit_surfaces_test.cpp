#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/canvas.h"
#include "core/settings.h"
#include "graph3d/caption_painter.h"
#include "graph3d/explicit_surfaces.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/scene_table.h"
#include "graph3d/segment_store.h"
#include "graph3d/topic_presets.h"
#include "graph3d/viewer_model.h"
#include "support/fake_topics.h"
#include "support/scene_texts.h"

namespace kv {
namespace {

using testing_support::FakeTopics;

// The hand-over of a Graph command with the default segment box.
void HandOver(double range) {
  SurfaceRange = range;
  CoordRange = range;
  SegmentFromX = SegmentFromY = -2;
  SegmentToX = SegmentToY = 2;
  SegmentFromZ = -1;
  SegmentToZ = 1;
}

ExplicitSurfaceInput Input(const QString& formula, const QString& range = "5", int bar = 100) {
  ExplicitSurfaceInput in;
  in.Formula = formula;
  in.RangeText = range;
  in.StretchPosition = bar;
  return in;
}

// Records written, without the spare one.
int Written(const SegmentArray& segs) { return int(segs.size()) - 1; }

// The records back in topic units (the builder scaled them by PointScale and SceneScale).
double Unscaled(double v) { return v / PointScale / SceneScale; }

// A pole between two grid rows: no line joins the branches, though both ends lie inside the cube (1/X
// at the rows -0.228 and 0.249, heights -4.38 and 4.01); an oscillation or a steep slope inside the cube
// keeps every segment.
TEST(ExplicitSurfaceTest, NoSegmentBridgesAPoleBetweenTwoGridLines) {
  PaintBox box{600, 400};
  const struct {
    const char* formula;
    const char* range;
    int bridges;  // row segments from below the pole's row value to above it
    int written;  // -1: not counted
  } cases[] = {
      {"1/X", "5", 0, -1},
      {"1/X^2", "50", 0, -1},
      {"1/(X-0.1)+Y", "5", 0, -1},
      {"1/(X-0.24)", "5", 0, -1},
      {"SIN(10*X)", "5", 22, 924},
      {"4*SIN(10*X*Y)", "5", 22, 924},
      {"X*Y/10", "5", 22, 924},
  };
  for (const auto& c : cases) {
    HandOver(5);
    ShowAxes = 0;
    BuildSurfaceCoarse(Input(QString::fromLatin1(c.formula), QString::fromLatin1(c.range)), box);
    const QString formula = QString::fromLatin1(c.formula);
    const double pole = formula.contains(QStringLiteral("0.1"))    ? 0.1
                        : formula.contains(QStringLiteral("0.24")) ? 0.24
                                                                   : 0;
    int bridges = 0;
    for (int r = 0; r < Written(SurfaceCoarseSegs); ++r) {
      const TSegment3D& s = SurfaceCoarseSegs[std::size_t(r)];
      const double u1 = Unscaled(s.X1), u2 = Unscaled(s.X2);
      if ((u1 < pole && u2 > pole) || (u2 < pole && u1 > pole)) ++bridges;
    }
    EXPECT_EQ(bridges, c.bridges) << c.formula;
    if (pole == 0.24) {
      // Left of the pole f is below 0: no segment climbs there from -2.14 at x = -0.228 to the top.
      for (int r = 0; r < Written(SurfaceCoarseSegs); ++r) {
        const TSegment3D& s = SurfaceCoarseSegs[std::size_t(r)];
        if (Unscaled(s.X1) < pole && Unscaled(s.X2) < pole) {
          EXPECT_LT(std::max(s.Y1, s.Y2), 0) << r;
        }
      }
    }
    if (c.written >= 0) {
      EXPECT_EQ(Written(SurfaceCoarseSegs), c.written) << c.formula;
    }
  }
}

TEST(ExplicitSurfaceTest, ASmallRangeKeepsTheDigitsOfItsCaption) {
  PaintBox box{600, 400};
  const struct {
    const char* range;
    int bar;
    const char* caption;
  } cases[] = {
      {"0.001", 100, "3D-Surfaces in explicit form   -0.001 <= X, Y, Z <= 0.001    1 unit = 0.00005"},
      {"0.001", 50, "3D-Surfaces in explicit form   -0.0005 <= X, Y, Z <= 0.0005    1 unit = 0.000025"},
      {"0.01", 100, "3D-Surfaces in explicit form   -0.010 <= X, Y, Z <= 0.010    1 unit = 0.0005"},
  };
  for (const auto& c : cases) {
    HandOver(5);
    ShowAxes = 1;
    BuildSurfaceCoarse(Input("X*Y", QString::fromLatin1(c.range), c.bar), box);
    EXPECT_EQ(SurfaceCaption, QString::fromLatin1(c.caption)) << c.range << " at " << c.bar;
  }
}

TEST(ExplicitSurfaceTest, CoarseGridStepsRangeAndCaption) {
  PaintBox box{600, 400};
  struct Case {
    int bar;
    double last;  // the last grid line
    const char* caption;
  } cases[] = {
      {100, 5.021, "3D-Surfaces in explicit form   -5.000 <= X, Y, Z <= 5.000    1 unit = 0.250"},
      {200, 10.021, "3D-Surfaces in explicit form   -10.000 <= X, Y, Z <= 10.000    1 unit = 0.500"},
  };
  for (const Case& c : cases) {
    HandOver(5);
    ShowAxes = 1;
    BuildSurfaceCoarse(Input("0", "5", c.bar), box);
    EXPECT_EQ(QString::fromLatin1(c.caption), SurfaceCaption);
    const double r = 5.0 * c.bar / 100;
    EXPECT_DOUBLE_EQ(r, CoordRange);
    EXPECT_DOUBLE_EQ(r, SurfaceRange);
    // Height 0 everywhere: the whole grid, 2·21·22 segments.
    ASSERT_EQ(924, Written(SurfaceCoarseSegs));
    const TSegment3D& first = SurfaceCoarseSegs[0];  // A(0,0) to B(0,1)
    EXPECT_NEAR(-r, Unscaled(first.X1), 1e-9);
    EXPECT_NEAR(-r, Unscaled(first.Z1), 1e-9);
    const double step = 2 * r / 21 + 0.001;
    EXPECT_NEAR(step, Unscaled(first.Z2) - Unscaled(first.Z1), 1e-9);
    if (c.bar == 100) {
      EXPECT_NEAR(0.4771905, step, 5e-8);
    }
    double highest = -1e9;
    for (int i = 0; i < Written(SurfaceCoarseSegs); ++i)
      highest = std::max({highest, Unscaled(SurfaceCoarseSegs[size_t(i)].X2), Unscaled(SurfaceCoarseSegs[size_t(i)].Z2)});
    EXPECT_NEAR(c.last, highest, 1e-3);
  }
}

// Every range keeps 21 of the coarse grid's 22 lines inside the cube and the last at most 2.5 % of the
// side beyond it (21 thousandths at a usual range), not one or two lines inside at a range of 0.001.
TEST(ExplicitSurfaceTest, EveryRangeKeepsItsGridInsideTheCube) {
  PaintBox box{600, 400};
  const struct {
    const char* range;
    double last;  // the last grid line: r + 21 * min(0.001, 0.025 * 2r / 21)
  } cases[] = {
      {"0.0001", 0.000105}, {"0.001", 0.00105}, {"0.01", 0.0105}, {"0.2", 0.21}, {"5", 5.021}, {"5000", 5000.021},
  };
  for (const auto& c : cases) {
    HandOver(5);
    ShowAxes = 1;
    BuildSurfaceCoarse(Input("0", QString::fromLatin1(c.range)), box);
    const double r = std::strtod(c.range, nullptr);
    ASSERT_EQ(924, Written(SurfaceCoarseSegs)) << c.range;
    std::vector<double> lines;
    for (int i = 0; i < Written(SurfaceCoarseSegs); ++i)
      for (double u : {Unscaled(SurfaceCoarseSegs[size_t(i)].X1), Unscaled(SurfaceCoarseSegs[size_t(i)].X2)})
        lines.push_back(u);
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end(), [r](double a, double b) { return b - a < 1e-6 * r; }),
                lines.end());
    ASSERT_EQ(lines.size(), 22u) << c.range;
    EXPECT_NEAR(lines.front(), -r, 1e-9 * r) << c.range;
    EXPECT_NEAR(lines.back(), c.last, 1e-6 * r) << c.range;
    EXPECT_LT(lines[20], r) << c.range;
  }
}

TEST(ExplicitSurfaceTest, CaptionsWithoutAxes) {
  PaintBox box{600, 400};
  HandOver(5);
  FrameMode = 3;
  BuildSurfaceCoarse(Input("0"), box);
  EXPECT_EQ("3D-Surfaces in explicit form  -5.000 <= X, Y, Z <= 5.000", SurfaceCaption);
  FrameMode = 0;
  BuildSecondSurfaceCoarse(Input("0"), box);
  EXPECT_EQ("3D-Surfaces in explicit form ", SurfaceCaption);
}

TEST(ExplicitSurfaceTest, SlabClipping) {
  PaintBox box{600, 400};
  struct Case {
    const char* formula;
    int written;
  } cases[] = {
      {"6", 0},              // wholly above the slab
      {"5", 924},            // every node on the top bound: in the slab
      {"5+(Y+5)*100", 21},   // only the first column lies on the bound, all else above
      {"5-(Y+5)*0.001", 924},  // from the bound to inside: whole
  };
  for (const Case& c : cases) {
    HandOver(5);
    BuildSurfaceCoarse(Input(c.formula), box);
    EXPECT_EQ(c.written, Written(SurfaceCoarseSegs)) << c.formula;
  }
}

TEST(ExplicitSurfaceTest, PoleLeavesNoJoiningLine) {
  PaintBox box{600, 400};
  HandOver(1);
  BuildSurfaceCoarse(Input("1/X", "1"), box);
  ASSERT_GT(Written(SurfaceCoarseSegs), 0);
  for (int i = 0; i < Written(SurfaceCoarseSegs); ++i) {
    const TSegment3D& s = SurfaceCoarseSegs[size_t(i)];
    EXPECT_FALSE(s.X1 < 0 && s.X2 > 0) << i;
    EXPECT_FALSE(s.X1 > 0 && s.X2 < 0) << i;
    EXPECT_LE(std::abs(Unscaled(s.Y1)), 1.0 + 1e-9);
    EXPECT_LE(std::abs(Unscaled(s.Y2)), 1.0 + 1e-9);
  }
}

TEST(ExplicitSurfaceTest, CutAtTheTopEndsOnTheBound) {
  PaintBox box{600, 400};
  HandOver(5);
  BuildSurfaceCoarse(Input("X*3"), box);
  bool cut = false;
  for (int i = 0; i < Written(SurfaceCoarseSegs); ++i) {
    const TSegment3D& s = SurfaceCoarseSegs[size_t(i)];
    if (std::abs(Unscaled(s.Y1) - 5) < 1e-9) cut = true;
    EXPECT_LE(Unscaled(s.Y1), 5 + 1e-9);
  }
  EXPECT_TRUE(cut);
}

TEST(ExplicitSurfaceTest, FineInSegmentModeAndRangeZeroWriteNothing) {
  PaintBox box{600, 400};
  HandOver(5);
  ExplicitSurfaceInput in = Input("X^2");
  in.SegmentMode = true;
  BuildSurfaceFine(in, box);
  EXPECT_EQ(1u, SurfaceFineSegs.size());
  HandOver(5);
  BuildSurfaceMedium(Input("X^2", "0"), box);
  EXPECT_EQ(1u, SurfaceMediumSegs.size());
}

TEST(ExplicitSurfaceTest, SegmentModeStaysInsideTheBox) {
  PaintBox box{600, 400};
  HandOver(5);
  ExplicitSurfaceInput in = Input("X^2+Y^2-1");
  in.SegmentMode = true;
  BuildSurfaceCoarse(in, box);
  EXPECT_DOUBLE_EQ(5, CubeHalfSize);
  ASSERT_GT(Written(SurfaceCoarseSegs), 0);
  for (int i = 0; i < Written(SurfaceCoarseSegs); ++i) {
    const TSegment3D& s = SurfaceCoarseSegs[size_t(i)];
    for (double h : {Unscaled(s.Y1), Unscaled(s.Y2)}) {
      EXPECT_GE(h, -1 - 1e-9);
      EXPECT_LE(h, 1 + 1e-9);
    }
    EXPECT_GE(Unscaled(s.X1), -2 - 1e-9);
    EXPECT_LE(Unscaled(s.X1), 2 + 21 * 0.001 + 1e-9);
  }
}

TEST(ExplicitSurfaceTest, BoxHasTwelveEdgesInSeventeenRecords) {
  PaintBox box{600, 400};
  HandOver(5);
  BuildSurfaceCoarse(Input("0"), box);
  BuildSurfaceBox(box);
  ASSERT_EQ(17u, SurfaceBoxSegs.size());
  for (int i = 0; i < 12; ++i) {
    const TSegment3D& s = SurfaceBoxSegs[size_t(i)];
    EXPECT_TRUE(s.X1 != s.X2 || s.Y1 != s.Y2 || s.Z1 != s.Z2) << i;
  }
  for (int i = 12; i < 17; ++i) {
    const TSegment3D& s = SurfaceBoxSegs[size_t(i)];
    EXPECT_EQ(0, s.X1);
    EXPECT_EQ(0, s.Y2);
  }
  // Record 0 runs from (a, hi, c) to (b, hi, c): the segment's y bounds along scene x.
  EXPECT_NEAR(-2, Unscaled(SurfaceBoxSegs[0].X1), 1e-9);
  EXPECT_NEAR(2, Unscaled(SurfaceBoxSegs[0].X2), 1e-9);
  EXPECT_NEAR(1, Unscaled(SurfaceBoxSegs[0].Y1), 1e-9);
}

TEST(ExplicitSurfaceTest, ParameterTerm) {
  FamilyParamStep = 0.5;
  FamilyParamStart = -5;
  EXPECT_EQ("((-4)*COS(X)-Y^2)", PrepareSurfaceTerm("P*COS(X)-Y^2", true, 2));
  EXPECT_EQ("X^2", PrepareSurfaceTerm(" X^2 ", false, 2));
  FamilyParamStart = 0.000001;
  FamilyParamStep = 0;
  EXPECT_EQ("((0)*X)", PrepareSurfaceTerm("P*X", true, 3));
  FamilyParamStart = 0;
  EXPECT_EQ("((3.14159265358979)*X)", PrepareSurfaceTerm("PI*X", true, 0));
}

TEST(ExplicitSurfaceTest, HeightsEqualTextSubstitution) {
  PaintBox box{600, 400};
  HandOver(5);
  BuildSurfaceCoarse(Input("X^2/20-Y/3"), box);
  const TSegment3D& s = SurfaceCoarseSegs[0];
  const double u = Unscaled(s.X1), v = Unscaled(s.Z1);
  EXPECT_NEAR(u * u / 20 - v / 3, Unscaled(s.Y1), 1e-9);
}

// ---- The scene row ---------------------------------------------------------------------------------

void OpenWindow(FakeTopics& topics, const QString& first, const QString& second = {}) {
  topics.OpenForm("Form110")
      .SetText("Form110", "Ed_Formel", first)
      .SetText("Form110", "Ed_Formel2", second)
      .SetText("Form110", "Ed_1", "5")
      .Check("Form110", "Chb_Seg");
}

TEST(ExplicitSurfaceSceneTest, TwoSurfacesTakeCaptionTermAndBoxFromTheFirst) {
  InstallGraph3dEngine();
  FakeTopics topics;
  OpenWindow(topics, "X/10", "Y/10-1");
  topics.Check("Form110", "Chb_1");
  HandOver(5);
  SceneCode = 101;
  SurfaceResolution = 1;
  TwoSurfaces = 1;
  PanelBar1Position = 100;
  PaintBox box{600, 400};
  BuildScenePicture(box, false);
  EXPECT_EQ("X/10", SurfaceFunctionTerm);
  EXPECT_EQ("3D-Surfaces in explicit form  ", SurfaceCaption);
  EXPECT_GT(SecondSurfaceCoarseSegs.size(), 1u);
  EXPECT_GT(SurfaceCoarseSegs.size(), 1u);
  EXPECT_EQ(17u, SurfaceBoxSegs.size());
}

TEST(ExplicitSurfaceSceneTest, BoxDrawnInWhiteOnlyWithFrame) {
  InstallGraph3dEngine();
  for (bool frame : {false, true}) {
    FakeTopics topics;
    OpenWindow(topics, "0");
    topics.Check("Form110", "Chb_Seg", frame).Check("Form110", "Chb_1");
    HandOver(5);
    SceneCode = 101;
    SurfaceResolution = 2;
    PanelBar1Position = 100;
    ObjectColour[1] = clRed;
    BackgroundColour = {0, 0, 0};
    SurfaceBoxSegs.clear();
    PaintBox box{300, 300};
    BuildScenePicture(box, true);
    QImage picture(300, 300, QImage::Format_RGB32);
    DrawScenePicture(picture);
    bool white = false;
    for (int y = 0; y < picture.height() && !white; ++y)
      for (int x = 0; x < picture.width(); ++x)
        if (picture.pixel(x, y) == qRgb(255, 255, 255)) {
          white = true;
          break;
        }
    EXPECT_EQ(frame, white);
    MotionArrays arrays;
    SceneRowOf(101).SurfaceMotion(arrays);
    EXPECT_EQ(frame ? 2u : 1u, arrays.Arrays.size());
  }
}

TEST(ExplicitSurfaceSceneTest, StartViewZoomsThenTurns) {
  InstallGraph3dEngine();
  FakeTopics topics;
  OpenWindow(topics, "X/5");
  HandOver(5);
  SceneCode = 101;
  SurfaceResolution = 1;
  PanelBar1Position = 100;
  PaintBox box{600, 400};
  BuildScenePicture(box, true);
  const SegmentArray before = SurfaceCoarseSegs;
  ZoomStepCount = 0;
  SceneRowOf(101).FirstPicture(false);
  EXPECT_EQ(0, ZoomStepCount);
  SceneRowOf(101).FirstPicture(true);
  EXPECT_EQ(56, ZoomStepCount);
  EXPECT_NE(before[0].X1, SurfaceCoarseSegs[0].X1);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

TEST(ExplicitSurfaceSceneTest, LegendOfTheFamilyShowsThePreparedTerm) {
  InstallGraph3dEngine();
  FakeTopics topics;
  OpenWindow(topics, "P*COS(X)-Y^2");
  topics.Check("Form110", "RadioButton2");
  HandOver(5);
  SceneCode = 101;
  SurfaceResolution = 2;
  PanelBar1Position = 100;
  PanelBar2Position = 2;
  FamilyParamStep = 0.5;
  FamilyParamStart = -5;
  ShowValues = 1;
  PaintBox box{400, 400};
  BuildScenePicture(box, true);
  const auto seen = testing_support::WatchSceneTexts();
  QImage picture(400, 400, QImage::Format_RGB32);
  Canvas c(&picture);
  DrawLegend(c);
  SceneTextObserver() = {};
  bool found = false;
  for (const auto& t : *seen) found = found || t.text == "Z = f(P,X,Y) = (-4)*COS(X)-Y^2";
  EXPECT_TRUE(found);
}

TEST(SurfaceDisplayTest, HandOverTakesDefaultsForMissingKeys) {
  HighColour = true;
  Example3DActive = 0;
  PresetGraphRequest = 0;
  const DisplaySection flaech{"Flaech", true, 16776960, 8421376, 8388608, 0, 3};
  HandOverDisplaySettings(flaech, 0, 0);
  EXPECT_EQ(FrameFillColour, TColor(8421376));
  EXPECT_EQ(ObjectColour[2], TColor(16777215));
  EXPECT_EQ(BackgroundColour[1], TColor(16744448));
  EXPECT_EQ(ShowAxes, 1);
  EXPECT_EQ(FrameMode, 3);
  EXPECT_EQ(FrameVisible, 1);
  // An example on show: the fixed example colours and frame.
  Example3DActive = 1;
  HandOverDisplaySettings(flaech, 0, 1);
  EXPECT_EQ(ObjectColour[2], TColor(16776960));
  EXPECT_EQ(ShowAxes, 0);
  EXPECT_EQ(ShowScaleText, 1);
  // A layout preset owns the values.
  ObjectColour[2] = 1;
  HandOverDisplaySettings(flaech, 3, 0);
  EXPECT_EQ(ObjectColour[2], TColor(1));
}

}  // namespace
}  // namespace kv
