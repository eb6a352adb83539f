// The complex system solver of the section pictures, the cut points, and the drawing plans of
// "Pyramid section graphically" and "Conic section graphically".
#include "geometry/sections/section_views.h"

#include <gtest/gtest.h>

#include <QSet>
#include <cmath>
#include <numbers>
#include <string>

#include "core/decimal_separator.h"
#include "geometry/sections/section_solver.h"

namespace kv {
namespace {

// ---- Solver ----------------------------------------------------------------------------------------

SectionComplexSystem SystemOf(int size, std::initializer_list<std::initializer_list<Extended>> rows,
                       std::initializer_list<Extended> right) {
  SectionComplexSystem s;
  s.Size = size;
  s.Clear();
  size_t i = 1;
  for (const auto& row : rows) {
    size_t j = 1;
    for (Extended v : row) s.MatrixRe[i][j++] = v;
    ++i;
  }
  i = 1;
  for (Extended v : right) s.RightRe[i++] = v;
  return s;
}

TEST(ComplexSystemTest, OneUnknownIsDividedOrReportedWhenItsCoefficientIsZero) {
  SectionComplexSystem s = SystemOf(1, {{4}}, {6});
  s.Solve();
  EXPECT_EQ(s.SingularIndex, 0);
  EXPECT_DOUBLE_EQ(double(s.RightRe[1]), 1.5);

  SectionComplexSystem zero = SystemOf(1, {{0}}, {6});
  zero.Solve();
  EXPECT_EQ(zero.SingularIndex, 1);
  EXPECT_EQ(zero.RightRe[1], 6) << "left unsolved";
}

TEST(ComplexSystemTest, SizeZeroOnlyClearsTheIndex) {
  SectionComplexSystem s = SystemOf(2, {{1, 2}, {3, 4}}, {5, 6});
  s.Size = 0;
  s.SingularIndex = 7;
  s.Solve();
  EXPECT_EQ(s.SingularIndex, 0);
  EXPECT_EQ(s.RightRe[1], 5);
  EXPECT_EQ(s.MatrixRe[2][1], 3);
}

TEST(ComplexSystemTest, AnEmptyThirdRowLeavesTheTwoByTwoSolutionAndIndexThree) {
  SectionComplexSystem s = SystemOf(3, {{2, 1}, {1, 3}}, {3, 5});
  s.Solve();
  EXPECT_NEAR(double(s.RightRe[1]), 0.8, 1e-15);
  EXPECT_NEAR(double(s.RightRe[2]), 1.4, 1e-15);
  EXPECT_EQ(s.RightRe[3], 0);
  EXPECT_EQ(s.SingularIndex, 3);
  EXPECT_FALSE(s.Singular(1));
  EXPECT_FALSE(s.Singular(2));
}

TEST(ComplexSystemTest, OfEqualPivotModuliTheEarlierPositionWins) {
  // |2|^2 = |2i|^2: the pivot is unknown 1, which moves to the last position.
  SectionComplexSystem s = SystemOf(2, {{2, 1}, {1, 0}}, {3, 2});
  s.MatrixIm[2][2] = 2;
  s.Solve();
  EXPECT_EQ(s.Order[2], 1);
  EXPECT_EQ(s.Order[1], 2);
  EXPECT_EQ(s.SingularIndex, 0);
}

TEST(ComplexSystemTest, APivotBelowTheThresholdIsRecordedAndStillUsed) {
  for (const auto& [pivot, recorded] : {std::pair{5e-7L, 1}, std::pair{2e-6L, 0}}) {
    SCOPED_TRACE(double(pivot));
    SectionComplexSystem s = SystemOf(2, {{pivot, 0}, {0, 1e-8L}}, {1, 1});
    s.Solve();
    EXPECT_EQ(s.SingularIndex, recorded);
    EXPECT_EQ(s.RightRe[1], 1 / pivot);
  }
}

TEST(ComplexSystemTest, ComplexCoefficientsAreSolved) {
  // (1 + i) x1 = 2i, 2 x2 + x1 = 4.
  SectionComplexSystem s = SystemOf(2, {{1, 0}, {1, 2}}, {0, 4});
  s.MatrixIm[1][1] = 1;
  s.RightIm[1] = 2;
  s.Solve();
  EXPECT_NEAR(double(s.RightRe[1]), 1, 1e-15);
  EXPECT_NEAR(double(s.RightIm[1]), 1, 1e-15);
  EXPECT_NEAR(double(s.RightRe[2]), 1.5, 1e-15);
  EXPECT_NEAR(double(s.RightIm[2]), -0.5, 1e-15);
}

TEST(ComplexArithmeticTest, DivisionByZeroLeavesTheResults) {
  Extended re = 7, im = 8;
  ComplexDiv(1, 2, 0, 0, re, im);
  EXPECT_EQ(re, 7);
  EXPECT_EQ(im, 8);
  ComplexDiv(1, 2, 3, 4, re, im);
  EXPECT_NEAR(double(re), 11.0 / 25, 1e-15);
  EXPECT_NEAR(double(im), 2.0 / 25, 1e-15);
  ComplexMul(1, 2, 3, 4, re, im);
  EXPECT_EQ(re, -5);
  EXPECT_EQ(im, 10);
}

// ---- Cuts ------------------------------------------------------------------------------------------

// The closed-form cut of the line through p and q with the line through a and b.
SectionPoint Intersection(SectionPoint p, SectionPoint q, SectionPoint a, SectionPoint b) {
  const Extended d1x = q.x - p.x, d1y = q.y - p.y, d2x = b.x - a.x, d2y = b.y - a.y;
  const Extended det = d1x * d2y - d1y * d2x;
  const Extended v = ((a.x - p.x) * d2y - (a.y - p.y) * d2x) / det;
  return {p.x + v * d1x, p.y + v * d1y};
}

struct CutCase {
  SectionPoint p0, p1;
};
const CutCase kCutCases[] = {
    {{0.5, 0}, {-3.5, 1}}, {{-1.2, 0}, {-1.4, 1}}, {{0.5, 0}, {-3.5, 3}}, {{2, 0}, {-2, 0.4}}, {{-3.5, 0}, {-3.7, 2}}};

TEST(SectionCutsTest, TheCutsLieOnTheSectionLineAndOnTheirEdges) {
  for (const CutCase& c : kCutCases) {
    SCOPED_TRACE(double(c.p1.y));
    const SectionCuts cuts = CutSectionLine(c.p0, c.p1);
    const struct {
      SectionCut cut;
      SectionPoint a, b;
    } edges[] = {{cuts.R, {-1, 0.5}, {-2, 3}}, {cuts.L, {-3, 0.5}, {-2, 3}}, {cuts.G, {-1, 0.5}, {-3, 0.5}}};
    for (const auto& e : edges) {
      ASSERT_TRUE(e.cut.found);
      const SectionPoint want = Intersection(c.p0, c.p1, e.a, e.b);
      EXPECT_NEAR(double(e.cut.x), double(want.x), 1e-12);
      EXPECT_NEAR(double(e.cut.y), double(want.y), 1e-12);
    }
  }
}

TEST(SectionCutsTest, TheStartPositionsCutAtTheKnownPoints) {
  const SectionCuts cuts = CutSectionLine({0.5, 0}, {-3.5, 1});
  EXPECT_NEAR(double(cuts.R.x), -0.944, 5e-4);
  EXPECT_NEAR(double(cuts.R.y), 0.361, 5e-4);
  EXPECT_NEAR(double(cuts.L.x), -2.864, 5e-4);
  EXPECT_NEAR(double(cuts.L.y), 0.841, 5e-4);
  EXPECT_NEAR(double(cuts.G.x), -1.5, 1e-15);
  EXPECT_EQ(cuts.G.y, 0.5);
}

TEST(SectionCutsTest, ALineParallelToAnEdgeHasNoCutThere) {
  const SectionCuts left = CutSectionLine({-4, 0}, {-3, 2.5});
  EXPECT_FALSE(left.L.found);
  EXPECT_TRUE(std::isnan(left.L.y));
  EXPECT_TRUE(left.R.found);
  const SectionCuts right = CutSectionLine({0.5, 0}, {-0.5, 2.5});
  EXPECT_FALSE(right.R.found);
  EXPECT_TRUE(right.L.found);
  const SectionCuts base = CutSectionLine({0.5, 0}, {-3.5, 0});
  EXPECT_FALSE(base.G.found);
}

TEST(SectionAngleTest, TheAngleComesFromTheLinesDirection) {
  DecimalComma = false;
  const struct {
    SectionPoint p1;
    const char* text;
  } cases[] = {{{-3.5, 1}, "14.04°"},
               {{0.5, 3}, "90.00°"},   // vertical
               {{-2, 3}, "50.19°"},    // through the apex
               {{4.5, 1}, "14.04°"},   // to the right
               {{-0.5, -1}, "45.00°"}, // below
               // steeper than 89.3°: these read 89.99° whatever they were
               {{0.5 - 3 / std::tan(89.4L * std::numbers::pi_v<Extended> / 180), 3}, "89.40°"},
               {{0.5 - 3 / std::tan(89.97L * std::numbers::pi_v<Extended> / 180), 3}, "89.97°"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SectionAngleText(SectionAngle({0.5, 0}, c.p1)), QString::fromUtf8(c.text));
  }
  EXPECT_EQ(ConeAngleText(), QString::fromUtf8("68.20°"));
}

TEST(SectionAngleTest, TheBaseHalfChordIsTheCirclesHalfChord) {
  for (Extended gx : {-3.0L, -2.7L, -2.0L, -1.5L, -1.1L, -1.0L}) {
    SCOPED_TRACE(double(gx));
    EXPECT_NEAR(double(BaseHalfChord(gx)), std::sqrt(double(1 - (gx + 2) * (gx + 2))), 1e-15);
  }
}

// ---- Hyperbola walk ----------------------------------------------------------------------------------

TEST(HyperbolaWalkTest, TheHalfWidthsAreTheConesChordsAtTheirHeights) {
  // Vertex R (L above the apex) and vertex L, leaning either way going down, and vertical.
  const CutCase cases[] = {{{-1.2, 0}, {-1.4, 1}}, {{-2.3, 0}, {-2.5, 1}}, {{-2.5, 0}, {-2.3, 3}},
                           {{-1.7, 0}, {-1.5, 3}}, {{-2.5, 0}, {-2.5, 1}}, {{-1.5, 0}, {-1.5, 1}}};
  for (const CutCase& c : cases) {
    SCOPED_TRACE(double(c.p0.x));
    SCOPED_TRACE(double(c.p1.x));
    const SectionCuts cuts = CutSectionLine(c.p0, c.p1);
    ASSERT_GT(SectionSteepness(c.p0, c.p1), ConeGeneratorSteepness());
    const QList<HyperbolaWalkPoint> walk = HyperbolaWalk(cuts.L.Point(), cuts.G.Point());
    ASSERT_EQ(walk.size(), 50);
    EXPECT_NEAR(double(cuts.L.x + walk.last().d), double(cuts.G.x), 1e-12) << "the walk ends at the base cut";
    int compared = 0;
    for (const HyperbolaWalkPoint& p : walk) {
      const Extended h = cuts.L.y - p.s, x = cuts.L.x + p.d;
      const Extended rho = (3 - h) / 2.5L, square = rho * rho - (x + 2) * (x + 2);
      // Near the vertex a small difference of the radius is a large one of the width.
      if (h < 0.5L || square < 0.09L) continue;
      EXPECT_NEAR(double(p.y), double(std::sqrt(square)), 1e-3 * double(std::sqrt(square)));
      ++compared;
    }
    EXPECT_GT(compared, 10);
  }
}

TEST(HyperbolaWalkTest, AWalkOfNoHeightHasNoPoints) {
  EXPECT_TRUE(HyperbolaWalk({-2.5, 0.5}, {-1.5, 0.5}).isEmpty());
}

// ---- Plans -----------------------------------------------------------------------------------------

class SectionPlanTest : public ::testing::Test {
 protected:
  void SetUp() override { DecimalComma = false; }
  // Unequal scales, so that a mix-up of the two shows.
  const SectionView view_{0.01L, 0.02L, 700, 210};

  static qsizetype First(const SectionPlan& plan, const QString& part) {
    for (qsizetype i = 0; i < plan.steps.size(); ++i)
      if (plan.steps[i].part == part) return i;
    return -1;
  }
  // The pens of a part's steps.
  static QSet<int> PensOf(const SectionPlan& plan, const QString& part) {
    QSet<int> pens;
    for (qsizetype i = 0; i < plan.steps.size(); ++i)
      if (plan.steps[i].part == part) pens << plan.PenAt(i);
    return pens;
  }
  static QSet<QString> Markers(const SectionPlan& plan) {
    QSet<QString> markers;
    for (const SectionStep& s : plan.steps)
      if (s.kind == SectionStepKind::Marker) markers << s.part;
    return markers;
  }
  static bool AllFinite(const SectionPlan& plan) {
    for (const SectionStep& s : plan.steps)
      if (!std::isfinite(s.at.x()) || !std::isfinite(s.at.y())) return false;
    return true;
  }
  // Pixel x of a world x, to compare with unrounded line ends.
  double Px(Extended x) const { return double(view_.PixelX(x)); }
  double Py(Extended y) const { return double(view_.PixelY(y)); }
  static QSet<int> RoundedXs(const QList<SectionStep>& steps) {
    QSet<int> xs;
    for (const SectionStep& s : steps)
      if (s.kind == SectionStepKind::MoveTo || s.kind == SectionStepKind::LineTo) xs << int(std::lround(s.at.x()));
    return xs;
  }
};

TEST_F(SectionPlanTest, TheStartPositionsDrawCaseAAndAnEllipseSegment) {
  const SectionPoint p0{0.5, 0}, p1{-3.5, 1};
  const SectionPlan pyramid = PyramidSectionPlan(p0, p1, view_, true);
  EXPECT_EQ(pyramid.cases, "A");
  EXPECT_EQ(pyramid.typeText, "Trapezoid");
  EXPECT_EQ(pyramid.angleText, QString::fromUtf8("14.04°"));
  EXPECT_EQ(pyramid.coneAngleText, QString::fromUtf8("68.20°"));
  EXPECT_EQ(Markers(pyramid), (QSet<QString>{"marker L", "marker G"}));
  EXPECT_EQ(PensOf(pyramid, "top view section"), QSet<int>{4});
  EXPECT_EQ(PensOf(pyramid, "true shape"), QSet<int>{4});
  EXPECT_EQ(PensOf(pyramid, "construction"), QSet<int>{3});
  // Filled: both views are filled polygons, the diagonals drawn over the top view.
  ASSERT_EQ(pyramid.steps[1].kind, SectionStepKind::FilledPolygon);
  EXPECT_EQ(pyramid.steps[1].part, "front view");
  EXPECT_EQ(pyramid.steps[2].kind, SectionStepKind::FilledPolygon);
  EXPECT_EQ(pyramid.Part("top view").size(), 1 + 4);
  EXPECT_EQ(pyramid.pixelP0, QPoint(750, 215));
  EXPECT_EQ(pyramid.pixelP1, QPoint(350, 165));

  const SectionPlan cone = ConeSectionPlan(p0, p1, view_, true);
  EXPECT_EQ(cone.typeText, "Ellipse segment");
  EXPECT_EQ(cone.cases, "segment");
  EXPECT_EQ(cone.angleText, QString::fromUtf8("14.04°"));
  EXPECT_EQ(cone.coneAngleText, QString::fromUtf8("68.20°"));
  EXPECT_EQ(Markers(cone), (QSet<QString>{"marker L", "marker M", "marker G"}));
  const QList<SectionStep> top = cone.Part("top view section");
  ASSERT_EQ(top.size(), 3);
  EXPECT_EQ(top[0].kind, SectionStepKind::Arc);
  EXPECT_EQ(top[0].from.x(), 550);
  EXPECT_EQ(top[0].to.x(), 550);
  EXPECT_LT(top[0].from.y(), top[0].to.y()) << "from the upper chord end";
  EXPECT_DOUBLE_EQ(top[1].at.x(), Px(-1.5));
  EXPECT_DOUBLE_EQ(top[2].at.x(), Px(-1.5));
  EXPECT_EQ(PensOf(cone, "top view section"), QSet<int>{5});
  EXPECT_EQ(cone.steps[1].part, "front view");
  EXPECT_EQ(cone.Part("top view").front().kind, SectionStepKind::FilledEllipse);
}

TEST_F(SectionPlanTest, ASteepLineThroughTheBaseIsCaseBAndAHyperbolaWithVertexR) {
  const SectionPoint p0{-1.2, 0}, p1{-1.4, 1};
  const SectionCuts cuts = CutSectionLine(p0, p1);
  EXPECT_NEAR(double(cuts.G.x), -1.3, 1e-15);
  EXPECT_NEAR(double(cuts.R.x), -1.6, 1e-15);
  EXPECT_NEAR(double(cuts.R.y), 2, 1e-15);
  EXPECT_NEAR(double(cuts.L.x), -1.867, 5e-4);
  EXPECT_NEAR(double(cuts.L.y), 3.333, 5e-4);

  const SectionPlan pyramid = PyramidSectionPlan(p0, p1, view_, false);
  EXPECT_EQ(pyramid.cases, "B");
  EXPECT_EQ(PensOf(pyramid, "top view section"), QSet<int>{5});
  EXPECT_EQ(Markers(pyramid), (QSet<QString>{"marker R", "marker G"}));
  EXPECT_EQ(pyramid.steps[1].kind, SectionStepKind::MoveTo) << "outline, not filled";

  const SectionPlan cone = ConeSectionPlan(p0, p1, view_, false);
  EXPECT_EQ(cone.typeText, "Hyperbola");
  const QList<SectionStep> top = cone.Part("top view section");
  ASSERT_FALSE(top.isEmpty());
  EXPECT_EQ(top[0].kind, SectionStepKind::MoveTo);
  EXPECT_DOUBLE_EQ(top[0].at.x(), Px(cuts.R.x)) << "the walk starts at the vertex R";
  EXPECT_EQ(PensOf(cone, "true shape"), QSet<int>{6});
  const int centreRow = int(std::nearbyint(Py(-1.5)));
  const QList<SectionStep> shape = cone.Part("true shape");
  const QList<HyperbolaWalkPoint> walk = HyperbolaWalk(cuts.L.Point(), cuts.G.Point());
  int lines = 0, zeroWidth = 0;
  for (const SectionStep& s : shape) {
    if (s.kind != SectionStepKind::LineTo) continue;
    ++lines;
    EXPECT_NE(int(std::nearbyint(s.at.y())), centreRow);
  }
  for (qsizetype k = 1; k < walk.size(); ++k) zeroWidth += walk[k].y == 0;
  EXPECT_GT(zeroWidth, 5);
  EXPECT_LE(lines, 2 * (walk.size() - 1 - zeroWidth));
  EXPECT_GT(lines, 0);
  // The top view joins the zero-width points along the centre line.
  int onCentre = 0;
  for (const SectionStep& s : top) onCentre += s.kind == SectionStepKind::LineTo && s.at.y() == Py(-1.5);
  EXPECT_GE(onCentre, 2 * zeroWidth);
}

TEST_F(SectionPlanTest, ALineCuttingBothEdgesIsCaseCAndAClosedEllipse) {
  const SectionPoint p0{0.5, 0}, p1{-3.5, 3};
  const SectionCuts cuts = CutSectionLine(p0, p1);
  EXPECT_NEAR(double(cuts.G.x), -0.167, 5e-4);
  EXPECT_NEAR(double(cuts.R.x), -1.357, 5e-4);
  EXPECT_NEAR(double(cuts.R.y), 1.393, 5e-4);
  EXPECT_NEAR(double(cuts.L.x), -2.346, 5e-4);
  EXPECT_NEAR(double(cuts.L.y), 2.135, 5e-4);
  const Extended dR = std::hypot(cuts.R.x - p0.x, cuts.R.y), dL = std::hypot(cuts.L.x - p0.x, cuts.L.y);

  const SectionPlan pyramid = PyramidSectionPlan(p0, p1, view_, false);
  EXPECT_EQ(pyramid.cases, "C");
  EXPECT_EQ(RoundedXs(pyramid.Part("true shape")),
            (QSet<int>{int(std::lround(Px(p0.x + dL))), int(std::lround(Px(p0.x + dR)))}))
      << "the near distance is d_R";
  EXPECT_EQ(PensOf(pyramid, "true shape"), QSet<int>{5});

  const SectionPlan cone = ConeSectionPlan(p0, p1, view_, false);
  EXPECT_EQ(cone.typeText, "Ellipse");
  const QList<SectionStep> top = cone.Part("top view section");
  ASSERT_EQ(top.size(), 1);
  ASSERT_EQ(top[0].kind, SectionStepKind::Ellipse);
  const Extended alpha = SectionAngle(p0, p1) * std::numbers::pi_v<Extended> / 180;
  const double a = double(std::cos(alpha) * std::hypot(cuts.R.x - cuts.L.x, cuts.R.y - cuts.L.y) / (2 * view_.scaleY));
  EXPECT_NEAR(top[0].box.right() - top[0].box.left(), 2 * a, 1.01);
  EXPECT_NEAR(top[0].box.bottom() - top[0].box.top(), 2 * a, 1.01) << "a circle of pixel radius a";
  EXPECT_NEAR(top[0].box.center().x(), Px((cuts.R.x + cuts.L.x) / 2), 1.01);
  const QList<SectionStep> shape = cone.Part("true shape");
  ASSERT_EQ(shape.size(), 1);
  EXPECT_EQ(shape[0].box.left(), int(std::nearbyint(Px(p0.x + dR))));
  EXPECT_EQ(shape[0].box.right(), int(std::nearbyint(Px(p0.x + dL))));
}

TEST_F(SectionPlanTest, TheTrueShapeLiesAtTheCutsDistancesFromP0) {
  const SectionPoint p0{0.5, 0}, p1{-3.5, 1};
  const SectionCuts cuts = CutSectionLine(p0, p1);
  const Extended dL = std::hypot(cuts.L.x - p0.x, cuts.L.y - p0.y), dG = std::hypot(cuts.G.x - p0.x, cuts.G.y - p0.y);
  const SectionPlan pyramid = PyramidSectionPlan(p0, p1, view_, false);
  QSet<double> xs;
  for (const SectionStep& s : pyramid.Part("true shape")) xs << s.at.x();
  EXPECT_EQ(xs, (QSet<double>{Px(p0.x + dL), Px(p0.x + dG)}));
  // The rotation arcs start on the x direction at those distances and end on the section line.
  for (const SectionStep& s : pyramid.Part("rotation")) {
    if (s.kind != SectionStepKind::Arc) continue;
    EXPECT_EQ(s.from.y(), int(std::nearbyint(Py(0))));
    EXPECT_TRUE(s.from.x() == int(std::nearbyint(Px(p0.x + dL))) || s.from.x() == int(std::nearbyint(Px(p0.x + dG))));
  }
}

TEST_F(SectionPlanTest, ALineBelowTheBaseShowsNoSection) {
  for (bool pyramid : {true, false}) {
    SCOPED_TRACE(pyramid);
    const SectionPlan plan = pyramid ? PyramidSectionPlan({0.5, 0}, {-3.5, 0.1}, view_, true)
                                     : ConeSectionPlan({0.5, 0}, {-3.5, 0.1}, view_, true);
    EXPECT_EQ(plan.typeText, "No section");
    EXPECT_EQ(plan.angleText, "No section");
    EXPECT_TRUE(plan.coneAngleText.isEmpty()) << "the cone angle keeps its text";
    QSet<QString> parts;
    for (const SectionStep& s : plan.steps)
      if (!s.part.isEmpty()) parts << s.part;
    const QSet<QString> allowed{"front view", "top view", "axis", "base corners", "marker R"};
    EXPECT_TRUE(allowed.contains(parts)) << parts.values().join(", ").toStdString();
  }
}

// A plane parallel to a generator cuts a parabola, drawn from its vertex down to the base as a hyperbola
// is; a line a little steeper cuts a hyperbola, a little flatter an ellipse (the kinds were told apart
// at tan 68.2° = 2.500178, so 2.50009 read "Ellipse" and 2.5 "No section").
TEST_F(SectionPlanTest, ParallelToAGeneratorTheSectionIsAParabola) {
  EXPECT_EQ(ConeGeneratorSteepness(), 2.5L);
  const struct {
    SectionPoint p0, p1;
    const char* type;
    const char* cases;
  } cases[] = {
      {{-2.5, 0}, {-3.5, 2.5}, "Parabola", "parabola"},           // leaning like the right generator: vertex L
      {{-2.2, -0.5}, {-1.2, 2}, "Parabola", "parabola"},          // leaning like the left one: vertex R
      {{-2.5, 0}, {-3.5, 2.50009L}, "Hyperbola", "hyperbola"},
      {{-2.5, 0}, {-3.5, 2.49991L}, "Ellipse segment", "segment"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    SCOPED_TRACE(double(c.p1.y));
    const SectionPlan plan = ConeSectionPlan(c.p0, c.p1, view_, false);
    EXPECT_EQ(plan.typeText, QString::fromLatin1(c.type));
    EXPECT_EQ(plan.cases, QString::fromLatin1(c.cases));
    EXPECT_TRUE(AllFinite(plan));
    EXPECT_TRUE(plan.Has("true shape"));
    EXPECT_TRUE(plan.Has("top view section"));
  }
}

// The parabola's half-widths are the cone's chords at the heights of the section line, for a line
// parallel to the right generator (walked from its vertex L) and one parallel to the left generator
// (walked from its point at the apex's height, (-0.8, 3), down past its vertex R = (-1.4, 1.5)).
TEST(HyperbolaWalkTest, AParabolasHalfWidthsAreTheConesChords) {
  const SectionCuts right = CutSectionLine({-2.5, 0}, {-3.5, 2.5});
  ASSERT_TRUE(right.L.found);
  const SectionCuts left = CutSectionLine({-2.2, -0.5}, {-1.2, 2});
  ASSERT_TRUE(left.G.found);
  const std::pair<SectionPoint, SectionPoint> walks[] = {{right.L.Point(), right.G.Point()},
                                                         {{-0.8L, 3}, left.G.Point()}};
  for (const auto& [start, base] : walks) {
    SCOPED_TRACE(double(start.x));
    const QList<HyperbolaWalkPoint> walk = HyperbolaWalk(start, base);
    ASSERT_EQ(walk.size(), 50);
    int inside = 0;
    for (const HyperbolaWalkPoint& p : walk) {
      const Extended h = start.y - p.s, x = start.x + p.d;
      const Extended rho = (3 - h) / 2.5L, square = rho * rho - (x + 2) * (x + 2);
      EXPECT_NEAR(double(p.y), double(std::sqrt(std::max<Extended>(square, 0))), 1e-9);
      inside += square > 0;
    }
    EXPECT_GT(inside, 10);
  }
}

// A plane through the apex meets the cone in the apex, along a slanted side, or along two generators.
TEST_F(SectionPlanTest, ALineThroughTheApexIsAPointALineOrAPairOfLines) {
  const Extended t = ConeGeneratorSteepness();
  const struct {
    SectionPoint p0, p1;
    const char* type;
    const char* cases;
  } cases[] = {
      {{0.5, 0}, {-2, 3}, "Point", "point"},
      {{-0.5, 0}, {-2, 3}, "Point", "point"},
      {{-0.8L, 0}, {-2, 3}, "Straight line", "line"},                   // the right side
      {{-2 + 3 / t, 0}, {-2, 3}, "Straight line", "line"},              // at the kinds' threshold
      {{0.5, 0}, {-2.004L, 3.01L}, "Point", "point"},                   // within a pixel of the apex
      {{-1.5, 0}, {-2, 3}, "Pair of straight lines", "lines"},
      {{-1.9L, 0}, {-2, 3}, "Pair of straight lines", "lines"},
      {{-2, 0}, {-2, 3}, "Pair of straight lines", "lines"},            // vertical, through the axis
      {{0.5, 0}, {-2, 2.9L}, "Ellipse", "ellipse"},                     // a few pixels below the apex
      {{-1.5, 0}, {-2, 2.9L}, "Hyperbola", "hyperbola"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " from " + std::to_string(double(c.p0.x)));
    const SectionPlan plan = ConeSectionPlan(c.p0, c.p1, view_, false);
    EXPECT_EQ(plan.typeText, c.type);
    EXPECT_EQ(plan.cases, c.cases);
    EXPECT_EQ(plan.angleText, SectionAngleText(SectionAngle(c.p0, c.p1)));
    EXPECT_TRUE(AllFinite(plan));
    if (plan.cases == "point") {
      // A dot in the top view and one in the true shape, no figure stretched along the centre line.
      const QList<SectionStep> top = plan.Part("top view section"), shape = plan.Part("true shape");
      ASSERT_EQ(top.size(), 1);
      EXPECT_EQ(top[0].kind, SectionStepKind::Marker);
      EXPECT_EQ(top[0].box.center(), QPoint(int(std::lround(Px(-2))), int(std::lround(Py(-1.5)))));
      ASSERT_EQ(shape.size(), 1);
      EXPECT_EQ(shape[0].kind, SectionStepKind::Marker);
      EXPECT_EQ(plan.Part("construction").size(), 2) << "the centre line only";
    }
    if (plan.cases == "line") {
      // The side from the apex to the base corner, in the top view and at its true length.
      EXPECT_EQ(RoundedXs(plan.Part("top view section")), (QSet<int>{int(std::lround(Px(-2))), int(std::lround(Px(-1)))}));
      const QList<SectionStep> shape = plan.Part("true shape");
      ASSERT_EQ(shape.size(), 2);
      EXPECT_NEAR(std::fabs(shape[1].at.x() - shape[0].at.x()) * double(view_.scaleX), std::hypot(1.0, 2.5), 1e-3);
    }
    if (plan.cases == "lines") {
      // Two generators from the apex to the ends of the base chord.
      const QList<SectionStep> top = plan.Part("top view section");
      ASSERT_EQ(top.size(), 4);
      const double yG = double(BaseHalfChord(plan.cuts.G.x));
      EXPECT_DOUBLE_EQ(top[1].at.y(), Py(-1.5 + yG));
      EXPECT_DOUBLE_EQ(top[3].at.y(), Py(-1.5 - yG));
      EXPECT_EQ(PensOf(plan, "true shape"), QSet<int>{6});
    }
  }
}

// A line beside the solid meets neither the pyramid nor the cone: no section, whatever its cuts with the
// edge lines beyond the solid.
TEST_F(SectionPlanTest, ALineThatMissesTheSolidShowsNoSection) {
  const struct {
    SectionPoint p0, p1;
    const char* what;
  } cases[] = {
      {{0.5, 3.1L}, {-4, 3.2L}, "just above the apex"},
      {{0.5, 0}, {-2, 3.05L}, "a few pixels above the apex, falling"},
      {{-0.5, 0}, {-2, 4}, "steep, above the apex"},
      {{0.5, 0}, {-0.5, 2.5}, "parallel to the right edge, beside it"},
      {{-0.2L, -1}, {-0.3L, 3}, "steep, right of the base corner"},
  };
  for (bool pyramid : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (pyramid ? " (pyramid)" : " (cone)"));
      const SectionPlan plan =
          pyramid ? PyramidSectionPlan(c.p0, c.p1, view_, true) : ConeSectionPlan(c.p0, c.p1, view_, true);
      EXPECT_EQ(plan.typeText, "No section");
      EXPECT_EQ(plan.angleText, "No section");
      EXPECT_TRUE(plan.cases.isEmpty());
      EXPECT_TRUE(plan.coneAngleText.isEmpty());
      for (const char* part : {"top view section", "true shape", "rotation", "marker L", "marker R", "marker M"})
        EXPECT_FALSE(plan.Has(QString::fromLatin1(part))) << part;
      EXPECT_TRUE(AllFinite(plan));
    }
  }
  // Within a pixel of the apex the line still touches the cone there.
  EXPECT_EQ(ConeSectionPlan({0.5, 0}, {-2.004L, 3.01L}, view_, false).typeText, "Point");
}

// A line through the apex that is no steeper than the sides touches either solid at the apex alone.
TEST_F(SectionPlanTest, ALineTouchingOnlyTheApexIsAPointOfBothSolids) {
  const struct {
    SectionPoint p0, p1;
  } cases[] = {{{0.5, 0}, {-2, 3}}, {{-0.5, 0}, {-2, 3}}, {{-4, 1}, {-2, 3}}, {{0.5, 0}, {-2.004L, 3.01L}}};
  for (bool pyramid : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(double(c.p0.x)) + (pyramid ? " (pyramid)" : " (cone)"));
      const SectionPlan plan =
          pyramid ? PyramidSectionPlan(c.p0, c.p1, view_, false) : ConeSectionPlan(c.p0, c.p1, view_, false);
      EXPECT_EQ(plan.typeText, "Point");
      EXPECT_EQ(plan.cases, "point");
      EXPECT_EQ(plan.angleText, SectionAngleText(SectionAngle(c.p0, c.p1)));
      EXPECT_EQ(plan.coneAngleText, QString::fromUtf8("68.20°"));
      EXPECT_EQ(Markers(plan), (QSet<QString>{"marker apex", "top view section", "true shape"}));
      // A dot in the top view and one in the true shape; of the construction lines the centre line only.
      const QList<SectionStep> top = plan.Part("top view section"), shape = plan.Part("true shape");
      ASSERT_EQ(top.size(), 1);
      EXPECT_EQ(top[0].kind, SectionStepKind::Marker);
      EXPECT_EQ(top[0].box.center(), QPoint(int(std::lround(Px(-2))), int(std::lround(Py(-1.5)))));
      ASSERT_EQ(shape.size(), 1);
      EXPECT_EQ(shape[0].kind, SectionStepKind::Marker);
      EXPECT_EQ(plan.Part("construction").size(), 2);
      EXPECT_TRUE(AllFinite(plan));
    }
  }
}

// A line through the apex as steep as a face or steeper cuts the pyramid in a triangle: a full-depth
// side on the base and the apex, drawn once.
TEST_F(SectionPlanTest, ASteepLineThroughTheApexCutsThePyramidInATriangle) {
  const struct {
    SectionPoint p0, p1;
    Extended gx;
  } cases[] = {
      {{-1.5, 0}, {-2, 3}, -1.5 - 0.5 / 6},  // steeper than the faces
      {{-2, 0}, {-2, 3}, -2},                // vertical, through the axis
      {{-0.8L, 0}, {-2, 3}, -1},             // along the right face
      {{-3.2L, 0}, {-2, 3}, -3},             // along the left face
      {{-1.5, 0}, {-2.004L, 3.01L}, -1.5 - 0.5 / 6},  // within a pixel of the apex
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(double(c.p0.x));
    const SectionPlan plan = PyramidSectionPlan(c.p0, c.p1, view_, false);
    EXPECT_EQ(plan.typeText, "Triangle");
    EXPECT_EQ(plan.cases, "triangle");
    EXPECT_EQ(plan.angleText, SectionAngleText(SectionAngle(c.p0, c.p1)));
    EXPECT_EQ(plan.coneAngleText, QString::fromUtf8("68.20°"));
    EXPECT_EQ(Markers(plan), (QSet<QString>{"marker apex", "marker G"}));
    EXPECT_TRUE(AllFinite(plan));
    EXPECT_EQ(PensOf(plan, "top view section"), QSet<int>{4});
    EXPECT_EQ(PensOf(plan, "true shape"), QSet<int>{4});
    // The top view: the base side across the full depth at G's x, closed to the apex on the axis.
    const QList<SectionStep> top = plan.Part("top view section");
    ASSERT_EQ(top.size(), 4);
    EXPECT_NEAR(top[0].at.x(), Px(c.gx), 1.01);
    EXPECT_DOUBLE_EQ(top[0].at.y(), Py(-0.5));
    EXPECT_DOUBLE_EQ(top[1].at.y(), Py(-2.5));
    EXPECT_DOUBLE_EQ(top[2].at.x(), Px(-2));
    EXPECT_DOUBLE_EQ(top[2].at.y(), Py(-1.5));
    EXPECT_EQ(top[3].at, top[0].at);
    // The true shape: the same triangle at the distances of G and the apex from P0.
    const QList<SectionStep> shape = plan.Part("true shape");
    ASSERT_EQ(shape.size(), 4);
    const Extended dApex = std::hypot(-2 - c.p0.x, 3 - c.p0.y);
    EXPECT_NEAR(shape[2].at.x(), Px(c.p0.x + dApex), 1e-6);
    EXPECT_DOUBLE_EQ(shape[2].at.y(), Py(-1.5));
    EXPECT_DOUBLE_EQ(shape[0].at.x(), shape[1].at.x());
    EXPECT_NEAR(shape[1].at.y() - shape[0].at.y(), 2 / double(view_.scaleY), 1e-6) << "the full depth";
  }
  // Just off the apex the steep line leaves through an edge below it: a trapezoid again.
  EXPECT_EQ(PyramidSectionPlan({-1.5, 0}, {-2, 2.9L}, view_, false).typeText, "Trapezoid");
}

// A vertical section plane is parallel to the cone's axis: a hyperbola, whose top view is the chord at
// the line's x; through the axis it is the pair of generators.
TEST_F(SectionPlanTest, AVerticalLineCutsTheConeInAHyperbola) {
  const struct {
    Extended x;
    const char* vertex;
  } cases[] = {{-2.5, "marker L"}, {-1.5, "marker R"}, {-2.9L, "marker L"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(double(c.x));
    const SectionPoint p0{c.x, 0}, p1{c.x, 2};
    const SectionCuts cuts = CutSectionLine(p0, p1);
    const SectionPlan plan = ConeSectionPlan(p0, p1, view_, false);
    EXPECT_EQ(plan.typeText, "Hyperbola");
    EXPECT_EQ(plan.cases, "hyperbola");
    EXPECT_EQ(plan.angleText, QString::fromUtf8("90.00°"));
    EXPECT_EQ(Markers(plan), (QSet<QString>{c.vertex, "marker G"}));
    EXPECT_TRUE(AllFinite(plan));
    const double yG = double(BaseHalfChord(c.x));
    const QList<SectionStep> top = plan.Part("top view section");
    ASSERT_GT(top.size(), 50);
    for (const SectionStep& s : top) {
      EXPECT_NEAR(s.at.x(), Px(c.x), 1e-6);
      EXPECT_LE(std::fabs(s.at.y() - Py(-1.5)), yG / double(view_.scaleY) + 1e-6);
    }
    // The true shape from the vertex down to the base, at the distances of the cuts from P0.
    const SectionPoint vertex = c.vertex == std::string("marker L") ? cuts.L.Point() : cuts.R.Point();
    const QList<SectionStep> shape = plan.Part("true shape");
    ASSERT_GT(shape.size(), 20);
    double lowest = 1e300, highest = -1e300;
    for (const SectionStep& s : shape) {
      lowest = std::min(lowest, s.at.x());
      highest = std::max(highest, s.at.x());
    }
    // The walk's pixels start from P0's rounded pixel.
    EXPECT_NEAR(lowest, Px(c.x + 0.5L), 0.51) << "the base cut, 0.5 above P0";
    EXPECT_NEAR(highest, Px(c.x + vertex.y), 0.51);
  }
  EXPECT_EQ(ConeSectionPlan({-2, 0}, {-2, 2}, view_, false).typeText, "Pair of straight lines");
}

TEST_F(SectionPlanTest, DegenerateLinesDrawWithoutFailing) {
  const struct {
    SectionPoint p0, p1;
    const char* angle;
    const char* type;  // of the pyramid
  } cases[] = {
      {{-1.5, 0}, {-1.5, 2}, "90.00°", "Trapezoid"},      // vertical
      {{0.5, 0}, {-2, 3}, "50.19°", "Point"},             // through the apex: L = R
      {{-4, 0}, {-3, 2.5}, "No section", "No section"},  // parallel to the left edge
      {{0.5, 0}, {-0.5, 2.5}, "No section", "No section"},  // parallel to the right edge, beside it
      {{-1.5, 0}, {-2.5, 2.5}, "68.20°", "Trapezoid"},     // parallel to the right edge, through the base
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle);
    const SectionPlan pyramid = PyramidSectionPlan(c.p0, c.p1, view_, false);
    EXPECT_EQ(pyramid.angleText, QString::fromUtf8(c.angle));
    EXPECT_EQ(pyramid.typeText, c.type);
    EXPECT_TRUE(AllFinite(pyramid));
    const SectionPlan cone = ConeSectionPlan(c.p0, c.p1, view_, false);
    EXPECT_EQ(cone.angleText, QString::fromUtf8(c.angle));
    EXPECT_TRUE(AllFinite(cone));
  }
  EXPECT_EQ(ConeSectionPlan({-1.5, 0}, {-1.5, 2}, view_, false).typeText, "Hyperbola") << "vertical";
  // Nothing is drawn from the missing cut R of a line parallel to the right edge.
  const SectionPlan parallel = PyramidSectionPlan({0.5, 0}, {-0.5, 2.5}, view_, false);
  EXPECT_FALSE(parallel.cuts.R.found);
  EXPECT_FALSE(parallel.Has("marker R"));
}

}  // namespace
}  // namespace kv
