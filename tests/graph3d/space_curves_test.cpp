#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "core/canvas.h"
#include "core/decimal_separator.h"
#include "graph3d/caption_painter.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/scene_table.h"
#include "graph3d/segment_store.h"
#include "graph3d/space_curves.h"
#include "graph3d/viewer_model.h"
#include "support/fake_topics.h"
#include "support/scene_texts.h"

namespace kv {
namespace {

using testing_support::FakeTopics;

ParamCurveInput Single(const char* x, const char* y, const char* z, const char* range = "5") {
  ParamCurveInput in;
  in.TermX = x;
  in.TermY = y;
  in.TermZ = z;
  in.RangeText = range;
  return in;
}

ParamCurveInput Family(const char* x, const char* y, const char* z, const char* from, const char* to,
                       const char* step) {
  ParamCurveInput in;
  in.Family = true;
  in.TermX = x;
  in.TermY = y;
  in.TermZ = z;
  in.FamilyFrom = from;
  in.FamilyTo = to;
  in.FamilyStep = step;
  return in;
}

void KRange(const char* from, const char* to) {
  ParamCurveFromText = CurveFamilyFromText = from;
  ParamCurveToText = CurveFamilyToText = to;
}

const SegmentArray& Current() { return ParamCurveSegs[std::size_t(CurveResolution - 1)]; }

// The topic X coordinates of the records (scene z is -k·X).
std::vector<double> TopicX(const SegmentArray& segs) {
  std::vector<double> xs;
  for (std::size_t i = 0; i + 1 < segs.size(); ++i) {
    xs.push_back(-segs[i].Z1 / CurveScale / SceneScale);
    xs.push_back(-segs[i].Z2 / CurveScale / SceneScale);
  }
  return xs;
}

TEST(SpaceCurveTest, HelixRangeStepsAndCaption) {
  DecimalComma = true;
  ShowAxes = 1;
  CurveResolution = 2;
  const CurveParameterRange r = ParamCurveRangeOf("-3,14159", "12,56639", 2);
  ASSERT_TRUE(r.Valid);
  EXPECT_EQ(r.From, -std::numbers::pi_v<Extended>);
  EXPECT_NEAR(double(r.To), 12.57639, 1e-15);
  EXPECT_NEAR(double(r.To - r.From), 15.717982653589793, 1e-14);
  EXPECT_NEAR(double(r.Step), 0.08732212585327663, 1e-16);
  KRange("-3,14159", "12,56639");
  PaintBox box{600, 400};
  const ParamCurveStats st = BuildParamCurves(Single("2*COS(K)", "2*SIN(K)", "K/3"), box);
  EXPECT_EQ(st.Curves, 1);
  EXPECT_TRUE(st.Pieces == 180 || st.Pieces == 181) << st.Pieces;
  EXPECT_EQ(ParamCurveCaption, "3D - Parametric curves   -5,000 <= X, Y, Z <= 5,000    1 unit = 0,250");
  EXPECT_EQ(ParamCurveRange, 5);
  EXPECT_EQ(CubeHalfSize, 5);
  for (int r2 : {0, 2, 3}) EXPECT_TRUE(ParamCurveSegs[std::size_t(r2)].empty());
  // The helix stays inside the cube: every piece is stored whole.
  EXPECT_EQ(st.Segments, st.Pieces);
  EXPECT_EQ(int(Current().size()), st.Segments + 1);
}

TEST(SpaceCurveTest, ASmallRangeKeepsTheDigitsOfItsCaption) {
  DecimalComma = false;
  ShowAxes = 1;
  CurveResolution = 1;
  KRange("0", "1");
  PaintBox box{600, 400};
  for (const auto& [range, caption] :
       {std::pair{"0.001", "3D - Parametric curves   -0.001 <= X, Y, Z <= 0.001    1 unit = 0.00005"},
        std::pair{"0.01", "3D - Parametric curves   -0.010 <= X, Y, Z <= 0.010    1 unit = 0.0005"},
        std::pair{"5", "3D - Parametric curves   -5.000 <= X, Y, Z <= 5.000    1 unit = 0.250"}}) {
    BuildParamCurves(Single("K/10000", "0", "0", range), box);
    EXPECT_EQ(ParamCurveCaption, QString::fromLatin1(caption)) << range;
  }
}

// The curve runs a hundredth beyond the typed end, at most 1 % of the k range: k from 0 to 0.001 is drawn
// to 0.00101 (not 0.011, eleven times the typed length); the pieces end within one step of that.
TEST(SpaceCurveTest, TheCurveEndsJustBeyondTheTypedEndForEveryRange) {
  DecimalComma = false;
  ShowAxes = 1;
  const struct {
    const char *from, *to, *range;
    double end;  // to + min(0.01, 0.01 * (to - from))
  } cases[] = {
      {"0", "0.001", "0.02", 0.00101},
      {"5", "5.0001", "6", 5.000101},
      {"-0.5", "0.5", "1", 0.51},
      {"0", "1", "2", 1.01},
      {"-3.14", "3.14", "5", 3.15},
      {"1000", "1000.5", "2000", 1000.505},
  };
  PaintBox box{600, 400};
  for (int resolution : {1, 4}) {
    CurveResolution = resolution;
    for (const auto& c : cases) {
      const CurveParameterRange r = ParamCurveRangeOf(c.from, c.to, resolution);
      ASSERT_TRUE(r.Valid);
      EXPECT_NEAR(double(r.To), c.end, 1e-12 * std::fabs(c.end)) << c.to;
      KRange(c.from, c.to);
      BuildParamCurves(Single("K", "0", "0", c.range), box);
      const std::vector<double> xs = TopicX(Current());
      ASSERT_FALSE(xs.empty()) << c.to;
      const double from = std::strtod(c.from, nullptr), last = *std::max_element(xs.begin(), xs.end());
      EXPECT_NEAR(*std::min_element(xs.begin(), xs.end()), from, 1e-9 * std::max(1.0, std::fabs(from))) << c.to;
      EXPECT_GE(last, c.end - 1e-9 * std::fabs(c.end)) << c.to;
      EXPECT_LE(last, c.end + 1.5 * double(r.Step)) << c.to << " at resolution " << resolution;
    }
  }
}

TEST(SpaceCurveTest, KTextsCaptionsAndStretch) {
  DecimalComma = false;
  const CurveParameterRange typed = ParamCurveRangeOf("-3.141592", "3.14159", 1);
  EXPECT_NEAR(double(typed.From), -3.141592, 1e-15);
  EXPECT_EQ(typed.To, std::numbers::pi_v<Extended> + 0.01L);
  EXPECT_FALSE(ParamCurveRangeOf("A", "1", 1).Valid);
  CurveResolution = 1;
  KRange("0", "1");
  PaintBox box{600, 400};
  ShowAxes = 0;
  FrameMode = 3;
  ParamCurveInput in = Single("K", "0", "0", "4");
  in.StretchPosition = 50;
  BuildParamCurves(in, box);
  EXPECT_EQ(ParamCurveCaption, "3D - Parametric curves   -2.000 <= X, Y, Z <= 2.000");
  EXPECT_EQ(CoordRange, 2);
  FrameMode = 0;
  BuildParamCurves(in, box);
  EXPECT_EQ(ParamCurveCaption, "3D - Parametric curves  ");
}

TEST(SpaceCurveTest, EmptyRangeOutsideCurveAndCrossings) {
  DecimalComma = false;
  CurveResolution = 1;
  PaintBox box{600, 400};
  KRange("1", "0.99");
  EXPECT_EQ(BuildParamCurves(Single("K", "0", "0"), box).Segments, 0);
  EXPECT_EQ(Current().size(), 1u);
  KRange("-3.14159", "3.14159");
  EXPECT_EQ(BuildParamCurves(Single("10", "K", "0"), box).Segments, 0);
  EXPECT_EQ(Current().size(), 1u);
  // x = 8·sin k leaves the cube of half-size 5 twice and comes back once: a cut piece at each crossing.
  const ParamCurveStats st = BuildParamCurves(Single("8*SIN(K)", "0", "0"), box);
  int cutAtFace = 0;
  for (double x : TopicX(Current()))
    if (std::abs(std::abs(x) - 5) < 1e-9) ++cutAtFace;
  EXPECT_EQ(cutAtFace, 4);
  EXPECT_LT(st.Segments, st.Pieces);
  for (double x : TopicX(Current())) EXPECT_LE(std::abs(x), 5 + 1e-9);
}

TEST(SpaceCurveTest, NegativeRangeIsDrawnInItsCube) {
  DecimalComma = false;
  CurveResolution = 1;
  KRange("-3.14159", "3.14159");
  PaintBox box{600, 400};
  BuildParamCurves(Single("8*SIN(K)", "0", "0", "-5"), box);
  EXPECT_NEAR(CurveScale, 0.4, 1e-15);
  for (double x : TopicX(Current())) EXPECT_LE(std::abs(x), 5 + 1e-9);
}

TEST(SpaceCurveTest, UndefinedPointsBreakTheCurve) {
  DecimalComma = false;
  CurveResolution = 1;
  KRange("-1", "1");
  PaintBox box{600, 400};
  const ParamCurveStats st = BuildParamCurves(Single("SQRT(K)", "K", "0"), box);
  EXPECT_GT(st.Segments, 0);
  for (std::size_t i = 0; i + 1 < Current().size(); ++i) {
    const TSegment3D& s = Current()[i];
    // Scene x is k·Y = k·k: no piece reaches below k = 0.
    EXPECT_GE(s.X1, 0);
    EXPECT_GE(s.X2, 0);
  }
}

// A member with a pole between two points (y = 1/(k - p), p = 0.5 and 1.5, and TAN(K) at ±π/2) breaks
// there: no piece joins the branches across the cube. The same steep pieces without a pole stay (y = 100·k
// through the cube, and its exits).
TEST(SpaceCurveTest, APoleBetweenTwoPointsBreaksTheCurve) {
  DecimalComma = false;
  CurveResolution = 1;
  CurveFamilyRange = 3;
  KRange("-3", "3");
  PaintBox box{600, 400};
  // Scene x is k·Y: the topic y of a record's ends.
  const auto longestRise = [] {
    double most = 0;
    for (std::size_t i = 0; i + 1 < Current().size(); ++i) {
      const TSegment3D& s = Current()[i];
      most = std::max(most, std::fabs(s.X1 - s.X2) / CurveScale / SceneScale);
    }
    return most;
  };
  for (const char* y : {"1/(K-P)", "TAN(K)+P-0.5"}) {
    SCOPED_TRACE(y);
    const ParamCurveStats st = BuildParamCurves(Family("K", y, "0", "0.5", "1.5", "1"), box);
    EXPECT_EQ(st.Curves, 2);
    EXPECT_GT(st.Segments, 50);
    // Beside the pole the curve is steep, but no piece runs across the half of the cube.
    EXPECT_LT(longestRise(), 3.0);
  }
  BuildParamCurves(Family("K", "100*K+P", "0", "0", "0", "1"), box);
  EXPECT_GT(longestRise(), 3.4);  // the piece from k = -0.0618 (y = -6.18) to 0.005, from the face y = -3
}

// A pole between two points that both lie inside the cube (range 100: y = 1/(k - 0.03) is -40 at
// k = 0.005 and 23.9 at 0.0718): no piece joins the branches. A steep curve through the cube keeps its
// pieces (y = 1000·k from -61.8 to 5).
TEST(SpaceCurveTest, APoleBetweenTwoPointsInsideTheCubeBreaksTheCurve) {
  DecimalComma = false;
  CurveResolution = 1;
  KRange("-3", "3");
  PaintBox box{600, 400};
  const auto longestRise = [] {
    double most = 0;
    for (std::size_t i = 0; i + 1 < Current().size(); ++i) {
      const TSegment3D& s = Current()[i];
      most = std::max(most, std::fabs(s.X1 - s.X2) / CurveScale / SceneScale);
    }
    return most;
  };
  const ParamCurveStats pole = BuildParamCurves(Single("K", "1/(K-0.03)", "0", "100"), box);
  EXPECT_GT(pole.Segments, 80);
  EXPECT_LT(longestRise(), 30.0);
  BuildParamCurves(Single("K", "1000*K", "0", "100"), box);
  EXPECT_GT(longestRise(), 66.0);
  EXPECT_LT(longestRise(), 67.0);
}

TEST(SpaceCurveTest, FamilyTerms) {
  DecimalComma = false;
  const ParamCurveTerms seven = PrepareParamCurveTerms(Family("COS(K)", "SIN(K)", "SIN(P+K)", "-3", "3", "1"));
  ASSERT_EQ(seven.Z.size(), 7);
  EXPECT_EQ(seven.Z.first(), "(SIN((-3)+K))");
  EXPECT_EQ(seven.Z[5], "(SIN(2+K))");
  EXPECT_EQ(seven.X[0], "(COS(K))");
  const ParamCurveTerms pi = PrepareParamCurveTerms(Family("P*COS(K*PI)", "0", "0", "1", "2", "1"));
  ASSERT_EQ(pi.X.size(), 2);
  EXPECT_EQ(pi.X[1], "(2*COS(K*(3.14159265358979)))");
  const ParamCurveTerms none = PrepareParamCurveTerms(Family(" COS(K) ", "K", "0", "-3", "3", "1"));
  ASSERT_EQ(none.X.size(), 1);
  EXPECT_EQ(none.X[0], "COS(K)");
  EXPECT_TRUE(PrepareParamCurveTerms(Family("P", "K", "0", "3", "-3", "1")).X.isEmpty());
  // Adding 0.1 three times to -0.3 leaves a residue that counts as 0.
  const ParamCurveTerms residue = PrepareParamCurveTerms(Family("P", "K", "0", "-0.3", "0.05", "0.1"));
  ASSERT_EQ(residue.X.size(), 4);
  EXPECT_EQ(residue.X[3], "(0)");
  // A step that never moves p on (the window refuses it) gives the most members a picture holds.
  EXPECT_EQ(PrepareParamCurveTerms(Family("P", "K", "0", "0", "3", "0")).X.size(), 20);
}

TEST(SpaceCurveTest, FamilyBuildsEveryMemberAndNoneForAnInvertedRange) {
  DecimalComma = false;
  CurveResolution = 2;
  CurveFamilyRange = 3;
  KRange("-3.14159", "3.14159");
  PaintBox box{600, 400};
  const ParamCurveStats st = BuildParamCurves(Family("COS(K)", "SIN(K)", "SIN(P+K)", "-3", "3", "1"), box);
  EXPECT_EQ(st.Curves, 7);
  EXPECT_EQ(st.Segments, st.Pieces);
  EXPECT_EQ(CoordRange, 3);
  const ParamCurveStats empty = BuildParamCurves(Family("P", "K", "0", "3", "-3", "1"), box);
  EXPECT_EQ(empty.Curves, 0);
  EXPECT_EQ(Current().size(), 1u);
}

TEST(SpaceCurveTest, SingleCurveWithParameter) {
  DecimalComma = false;
  CurveResolution = 1;
  KRange("-3.14159", "3.14159");
  ParamCurveInput in = Single("COS(K)", "SIN(K)", "SIN(P+K)");
  in.ParameterMode = true;
  in.ParameterStep = 0.5;
  in.ParameterStart = -5;
  in.ParameterPosition = 14;
  PaintBox box{600, 400};
  BuildParamCurves(in, box);
  EXPECT_EQ(CurveTermZ, "(SIN((2)+K))");
  EXPECT_EQ(CurveTermX, "(COS(K))");
  in.TermZ = "K/3";
  BuildParamCurves(in, box);
  EXPECT_EQ(CurveTermZ, "K/3") << "without a P the plain terms";
  in.ParameterMode = false;
  in.TermZ = "SIN(P+K)";
  EXPECT_EQ(PrepareParamCurveTerms(in).Z.value(0), "SIN(P+K)");
}

TEST(SpaceCurveSceneTest, RowLegendAndMotionArray) {
  InstallGraph3dEngine();
  FakeTopics topics;
  topics.OpenForm("Form118").Check("Form118", "RadioButton2");
  topics.SetText("Form118", "Ed_X", "0").SetText("Form118", "Ed_Y", "4*SIN(K+P)^3").SetText("Form118", "Ed_z", "4*COS(K)^3");
  topics.SetText("Form118", "Ed_Faktor", "5");
  KRange("-3.14159", "3.14159");
  CurveResolution = 2;
  SceneCode = 102;
  PanelBar1Position = 100;
  PanelBar2Position = 0;
  FamilyParamStep = 0.5;
  FamilyParamStart = -5;
  PaintBox box{400, 400};
  BuildScenePicture(box, true);
  EXPECT_GT(ParamCurveSegs[1].size(), 100u);
  EXPECT_EQ(CurveTermY, "(4*SIN(K+(-5))^3)");
  ShowValues = 1;
  const auto seen = testing_support::WatchSceneTexts();
  QImage picture(400, 400, QImage::Format_RGB32);
  Canvas c(&picture);
  DrawLegend(c);
  SceneTextObserver() = {};
  const std::vector<QString> texts = testing_support::TextsOf(*seen);
  for (const char* line : {"X = f(K,P) = 0", "Y = f(K,P) = 4*SIN(K+(-5))^3", "Z = f(K,P) = 4*COS(K)^3"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), QString(line)), texts.end()) << line;
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

TEST(SpaceCurveSceneTest, FamilyWindowIsServedFirst) {
  DecimalComma = false;
  InstallGraph3dEngine();
  testing_support::FakeTopics topics;
  topics.OpenForm("Form221").OpenForm("Form118");
  topics.SetText("Form221", "Ed_X", "COS(K)").SetText("Form221", "Ed_Y", "SIN(K)").SetText("Form221", "Ed_z", "P/2");
  topics.SetText("Form221", "Ed_Von_Norm", "-1").SetText("Form221", "Ed_Bis_Norm", "1").SetText("Form221", "Ed_SW", "0.5");
  CurveFamilyFromText = "-3.14159";
  CurveFamilyToText = "3.14159";
  CurveFamilyRange = 2;
  CurveResolution = 1;
  CurveTermX = "kept";
  SceneCode = 102;
  PanelBar1Position = 50;
  PaintBox box{400, 400};
  BuildScenePicture(box, true);
  // Five members of 90 or 91 pieces, each inside the cube of half-size 2; the bar does not stretch it.
  const std::size_t records = ParamCurveSegs[0].size() - 1;
  EXPECT_GE(records, 450u);
  EXPECT_LE(records, 455u);
  EXPECT_EQ(CoordRange, 2);
  EXPECT_EQ(ParamCurveRange, 2);
  EXPECT_EQ(CurveTermX, "kept");
}

}  // namespace
}  // namespace kv
