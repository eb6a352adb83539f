// The calculation of the conic sections with midpoint formula: characteristic values, the analysis
// position and the intersection with a straight line.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "geometry/conics/conic_sections.h"

namespace kv {
namespace {

// Fixture for the calculation tests. Static builders fill a ConicInput, Calc runs it, and T and V
// read single labels from the result. state_ goes into each run and is written by it. googletest
// builds a new fixture object per test, so state starts fresh there, but it carries over between
// the runs inside one test. Several checks below depend on that carry-over, so the order of blocks
// matters.
class ConicSectionsTest : public testing::Test {
 protected:
  // DecimalComma is global and would otherwise keep what an earlier test set. The expected texts
  // below are written with a decimal point.
  void SetUp() override { DecimalComma = false; }


  // An ellipse or hyperbola page with A, B, Z (explicit) or a, b (parametric).
  static ConicInput Conic(int mode, int sheet, double a, double b, double z = 1) {
    // The same two fields serve both kinds of page: a and b hold the divisors A and B on an
    // explicit sheet and the half-axes on a parametric one. With A = 2, B = 3, Z = 10 the
    // half-axes are the roots of 20 and 30; on a parametric sheet 3 and 2 are the half-axes
    // themselves.
    ConicInput in;
    in.mode = mode;
    in.sheet = sheet;
    in.fields.a = a;
    in.fields.b = b;
    in.fields.zahl = z;
    in.fields.p1xText = QStringLiteral("0");
    return in;
  }
  // The value means different things on the two sheets. On the explicit one it is p in y² = 2px,
  // so 1 gives the parameter 2p = 2. On the parametric one it is the factor t in x = K², y = t·K,
  // so 2 gives y² = 4x. Each sheet reads its value from another field, hence the choice below.
  static ConicInput Parabola(int mode, int sheet, double value, int orientation = 1) {
    ConicInput in = Conic(mode, sheet, 0, 0, 0);
    in.orientation = orientation;
    (sheet == kParabolaExplicitSheet ? in.fields.zahl : in.fields.b) = value;
    return in;
  }
  // Sets the analysis position as number and as text together, so both describe the same x0. The
  // argument itself is changed and returned by reference: a second call on the same input replaces
  // the position of the first.
  static ConicInput& At(ConicInput& in, double x0) {
    in.fields.p1x = x0;
    in.fields.p1xText = ShortText(x0, 17);
    return in;
  }
  // Clears twoPoint so that the line comes from m and n; point coordinates left in the input by an
  // earlier Through stay there. Takes a non-const reference, so the caller needs a named
  // ConicInput.
  static ConicInput& WithSlope(ConicInput& in, double m, double n) {
    in.twoPoint = false;
    in.fields.slope = m;
    in.fields.intercept = n;
    return in;
  }
  // Counterpart of WithSlope: sets twoPoint and leaves slope and intercept alone. It writes p1x,
  // the same field that At uses for the analysis position, but leaves p1xText as it was.
  static ConicInput& Through(ConicInput& in, double x1, double y1, double x2, double y2) {
    in.twoPoint = true;
    in.fields.p1x = x1;
    in.fields.p1y = y1;
    in.fields.p2x = x2;
    in.fields.p2y = y2;
    return in;
  }
  // Not static like the other helpers, because the run reads and writes state_. Calling it without
  // using the result still has an effect, and some tests do just that to set up the state.
  ConicResult Calc(const ConicInput& in) { return CalculateConic(in, state_); }
  // A label without a text gives "?", so a comparison with "" proves that the label was emptied
  // and not merely left out.
  static QString T(const ConicResult& r, const char* label) { return r.Text(QString::fromLatin1(label)).value_or("?"); }
  // A label without a recorded visibility counts as hidden here. Where an explicit hide has to be
  // proved, call r.Visible directly and compare the optional with false.
  static bool V(const ConicResult& r, const char* label) {
    return r.Visible(QString::fromLatin1(label)).value_or(false);
  }

  ConicLinesState state_;
};

TEST_F(ConicSectionsTest, CharacteristicValues) {
  // The fourth row negates A, B and Z of the first. The products are unchanged, a² = -2·-0.5 = 1
  // and b² = 0.5, but the half-axes are expected with a negative sign, and so are the values
  // divided by a: 2p = 2·0.5/-1 = -1 and ε = 1.22474/-1. The last row is a circle, where e and ε
  // are 0 and 2p is the diameter 6.
  const struct {
    ConicInput in;
    const char* a;
    const char* b;
    const char* param;
    const char* e;
    const char* eps;
  } cases[] = {
      // X²/2 - Y²/1 = 0.5 is X²/1 - Y²/0.5 = 1. The ellipses have their major axis along y: 2p = 2·a²/b.
      {Conic(0, kHyperbolaExplicitSheet, 2, 1, 0.5), "1", "0.70711", "1", "1.22474", "1.22474"},
      {Conic(0, kEllipseExplicitSheet, 2, 3, 0.1), "0.44721", "0.54772", "0.7303", "0.31623", "0.57735"},
      {Conic(0, kEllipseExplicitSheet, 2, 3, 10), "4.47214", "5.47723", "7.30297", "3.16228", "0.57735"},
      {Conic(0, kHyperbolaExplicitSheet, -2, -1, -0.5), "-1", "-0.70711", "-1", "1.22474", "-1.22474"},
      {Conic(0, kEllipseParametricSheet, 3, 3), "3", "3", "6", "0", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a);
    // The ASSERT leaves the whole test at the first refused row, as the labels of such a run hold
    // no values to compare.
    const ConicResult r = Calc(c.in);
    ASSERT_FALSE(r.rejected);
    EXPECT_EQ(T(r, "Lbl_Halb_a"), c.a);
    EXPECT_EQ(T(r, "Lbl_Halb_b"), c.b);
    EXPECT_EQ(T(r, "Lbl_Param"), c.param);
    EXPECT_EQ(T(r, "Lbl_Exz"), c.e);
    EXPECT_EQ(T(r, "Lbl_Num_Exz"), c.eps);
    EXPECT_TRUE(V(r, "Lbl_Halb_a"));
  }
  // Runs the first row again because the loop ended with a circle; the state checks below need a
  // hyperbola as the latest run. Its asymptotes have the slopes ±b/a = ±0.70711/1.
  const ConicResult h = Calc(Conic(0, kHyperbolaExplicitSheet, 2, 1, 0.5));
  EXPECT_EQ(T(h, "Lbl_Asympt_1"), "Y = 0.70711*X");
  EXPECT_EQ(T(h, "Lbl_Asympt_2"), "Y = -0.70711*X");
  // The state holds the unrounded slope, while the expected number has five decimals, hence the
  // tolerance of 1e-5.
  EXPECT_NEAR(state_.asymptoteSlope1, 0.70711, 1e-5);
  EXPECT_NEAR(state_.asymptoteSlope2, -0.70711, 1e-5);
  EXPECT_DOUBLE_EQ(state_.halfAxisA, 1);
  const ConicResult e = Calc(Conic(0, kEllipseExplicitSheet, 2, 3, 0.1));
  // Asks for the optional itself: for an ellipse no text at all is written to the asymptote label,
  // which is different from an empty one.
  EXPECT_FALSE(e.Text("Lbl_Asympt_1"));
}

// A zero in a divisor, in Z, in a half-axis or in the parabola's value leaves no curve. The rows
// take both modes, and the message number is the same throughout; the argument names the kind of
// conic.
TEST_F(ConicSectionsTest, TheInputCheckRejectsZeros) {
  const struct {
    ConicInput in;
    const char* arg;
  } cases[] = {
      {Conic(0, kHyperbolaExplicitSheet, 0, 1, 0.5), "no hyperbola"},
      {Conic(1, kEllipseExplicitSheet, 2, 3, 0), "no ellipse"},
      {Conic(0, kEllipseParametricSheet, 3, 0), "no ellipse"},
      {Parabola(0, kParabolaExplicitSheet, 0), "no parabola"},
      {Parabola(1, kParabolaParametricSheet, 0), "no parabola"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arg);
    // Plants a point from a supposed earlier run, so that the empty list further down proves that
    // the refusal cleared it.
    state_.pointsX = {QStringLiteral("1")};
    const ConicResult r = Calc(c.in);
    EXPECT_TRUE(r.rejected);
    EXPECT_EQ(r.message, 121);
    EXPECT_EQ(r.messageArg, c.arg);
    EXPECT_EQ(state_.inputRejected, 1);
    EXPECT_TRUE(state_.pointsX.isEmpty());
    EXPECT_FALSE(V(r, "Lbl_Halb_a"));
    // Expects "" and not the "?" of T, so the refused run has to empty the intersection label
    // itself.
    EXPECT_EQ(T(r, "Lbl_Schnittp_1"), "");
  }
  // Accepted again: the flag goes back to 0.
  EXPECT_FALSE(Calc(Conic(0, kHyperbolaExplicitSheet, 2, 1, 0.5)).rejected);
  EXPECT_EQ(state_.inputRejected, 0);
}

TEST_F(ConicSectionsTest, TheEllipseAtAnAnalysisPosition) {
  // Here a² = 2·10 = 20 and b² = 3·10 = 30. At x0 = 1.5 that gives y² = 30·(1 - 2.25/20) = 26.625,
  // so y = ±5.15994. The tangent slope is -b²·x0/(a²·y) = -45/103.1988 = -0.43605, and the normal
  // has the negative reciprocal, 2.29331.
  ConicInput in = Conic(1, kEllipseExplicitSheet, 2, 3, 10);
  const ConicResult r = Calc(At(in, 1.5));
  ASSERT_FALSE(r.rejected);
  EXPECT_EQ(T(r, "Lbl_Punkt1"), "IP1 (1.5/5.15994)");
  EXPECT_EQ(T(r, "Lbl_Punkt2"), "IP2 (1.5/-5.15994)");
  EXPECT_EQ(T(r, "Label36"), "Y = -0.43605*X+5.81402");
  EXPECT_EQ(T(r, "Label37"), "Y = 0.43605*X-5.81402");
  EXPECT_EQ(T(r, "Label38"), "Y = 2.29331*X+1.71998");
  // Lengths of tangent and normal from the point to the x-axis. With the subtangent 20/1.5 - 1.5 =
  // 11.83333 and y² = 26.625 the first is √(140.0278 + 26.625) = 12.90941. With the subnormal
  // 1.5·30/20 = 2.25 the second is √(5.0625 + 26.625) = 5.62917.
  EXPECT_EQ(T(r, "Label40"), "12.90941");
  EXPECT_EQ(T(r, "Label41"), "5.62917");
  EXPECT_EQ(T(r, "Label43"), "11.83333");
  EXPECT_EQ(T(r, "Label42"), "2.25");
  EXPECT_EQ(T(r, "Label44"), "3.96387");
  // The x of the centre of curvature follows from x0³·(a² - b²)/a⁴ = 3.375·(-10)/400 = -0.084375.
  // It is negative because the major axis lies along y.
  EXPECT_EQ(T(r, "Label45"), "Cc (-0.08438/1.52648)");
  // Label46 is the area π·a·b = π·√600 and Label47 the circumference of the ellipse.
  EXPECT_EQ(T(r, "Label46"), "76.95299");
  EXPECT_EQ(T(r, "Label47"), "31.33664");
  for (const char* l : {"Label36", "Label39", "Label45", "Label47", "Lbl_Punkt1", "Lbl_Punkt2", "Lbl_Halb_a"})
    EXPECT_TRUE(V(r, l)) << l;
  // An analysis run shows no intersection with a line, so that label has to stay hidden.
  EXPECT_FALSE(V(r, "Lbl_Schnittp_1"));
  EXPECT_EQ(state_.pointsX.size(), 2);
  EXPECT_EQ(state_.analysisDefined, 1);
  EXPECT_EQ(state_.tangentVertical, 0);
  EXPECT_NEAR(state_.tangentPath[1], 20 / 1.5, 1e-12);  // the tangent meets the x-axis at a²/x0
}

TEST_F(ConicSectionsTest, EdgeCasesOfTheAnalysisPosition) {
  {  // x0 = a on the ellipse: the vertex.
    // At the vertex the two points fall together. The tangent is vertical, so it has no slope form
    // and is written as X = 3, and the normal is the x-axis.
    ConicInput in = Conic(1, kEllipseParametricSheet, 3, 2);
    const ConicResult r = Calc(At(in, 3));
    EXPECT_EQ(T(r, "Label36"), "X = 3");
    EXPECT_EQ(T(r, "Label38"), "Y = 0");
    EXPECT_EQ(T(r, "Label40"), InfinityText());
    EXPECT_EQ(T(r, "Label41"), InfinityText());
    EXPECT_EQ(T(r, "Label42"), "0");
    EXPECT_EQ(T(r, "Label43"), "0");
    // The labels of the second point stay visible and show five hyphens as a placeholder. The
    // co-vertex case below uses six, and the comparison is exact.
    for (const char* l : {"Label37", "Label39", "Lbl_Punkt2"}) {
      EXPECT_EQ(T(r, l), "-----") << l;
      EXPECT_TRUE(V(r, l)) << l;
    }
    EXPECT_EQ(state_.tangentVertical, 1);
    EXPECT_EQ(state_.pointsX.size(), 1);
  }
  {  // x0 = 0 on the ellipse: the co-vertices.
    // Both tangents are level here and the normals share the line x = 0, so there is no second
    // normal to write. The normal's length down to the x-axis is simply y = 2.
    ConicInput in = Conic(1, kEllipseParametricSheet, 3, 2);
    const ConicResult r = Calc(At(in, 0));
    EXPECT_EQ(T(r, "Label36"), "Y = 2");
    EXPECT_EQ(T(r, "Label37"), "Y = -2");
    EXPECT_EQ(T(r, "Label38"), "X = 0");
    for (const char* l : {"Label39", "Label42", "Label43"}) EXPECT_EQ(T(r, l), "------") << l;
    EXPECT_EQ(T(r, "Label40"), InfinityText());
    EXPECT_EQ(T(r, "Label41"), "2");
    // The radius is a²/b = 9/2 = 4.5, so the centre lies at 2 - 4.5 = -2.5, beyond the opposite
    // co-vertex.
    EXPECT_EQ(T(r, "Label44"), "4.5");
    EXPECT_EQ(T(r, "Label45"), "Cc (0/-2.5)");
    EXPECT_TRUE(V(r, "Lbl_Punkt2"));
    EXPECT_EQ(state_.normalVertical, 1);
    EXPECT_EQ(state_.pointsX.size(), 2);
    EXPECT_DOUBLE_EQ(state_.tangentPath[2], 2);
    EXPECT_DOUBLE_EQ(state_.tangentPath[3], -2);
  }
  {  // A hyperbola afterwards: the vertical flags are cleared again.
    // Needs the block above to have run just before: it left normalVertical at 1. Moved elsewhere,
    // the check would have nothing to clear.
    ConicInput in = Conic(1, kHyperbolaParametricSheet, 2, 1);
    Calc(At(in, 3));
    EXPECT_EQ(state_.normalVertical, 0);
    EXPECT_EQ(state_.tangentVertical, 0);
  }
  {  // abs(x0) < a on the hyperbola.
    ConicInput in = Conic(1, kHyperbolaParametricSheet, 2, 1);
    // With x0²/a² = 1/4 the equation asks for y² = 1/4 - 1, which is negative. The message takes
    // the place of the first point, the second label is hidden and not dashed, and the two points
    // of the run at x0 = 3 have to vanish from the state.
    const ConicResult r = Calc(At(in, 1));
    EXPECT_EQ(T(r, "Lbl_Punkt1"), "Function not defined at x = 1");
    EXPECT_FALSE(V(r, "Lbl_Punkt2"));
    EXPECT_FALSE(V(r, "Label46"));
    EXPECT_TRUE(state_.pointsX.isEmpty());
    EXPECT_EQ(state_.analysisDefined, 0);
  }
  {  // The parabola left of its vertex, and at it.
    ConicInput in = Parabola(1, kParabolaExplicitSheet, 1);
    ConicResult r = Calc(At(in, -1));
    EXPECT_EQ(T(r, "Lbl_Punkt1"), "Function not defined at x = -1");
    EXPECT_EQ(state_.analysisDefined, 0);
    // The same input at its vertex: unlike x0 = -1, zero belongs to the curve and gives a single
    // point with a vertical tangent.
    r = Calc(At(in, 0));
    EXPECT_EQ(T(r, "Label36"), "X = 0");
    EXPECT_EQ(T(r, "Lbl_Punkt1"), "IP1 (0/0)");
    EXPECT_EQ(T(r, "Lbl_Punkt2"), "-----");
    EXPECT_EQ(state_.tangentVertical, 1);
    EXPECT_EQ(T(r, "Lbl_Param"), "2");
  }
  {  // Rounding at the vertex: a² = 30 · 0.3 is 9 within rounding.
    // 0.3 has no exact binary form, so x0² and a² cannot be expected to match bit for bit. Without
    // a tolerance the vertex could turn into two points almost on the axis, or into none.
    ConicInput in = Conic(1, kEllipseExplicitSheet, 30, 1, 0.3);
    const ConicResult r = Calc(At(in, 3));
    EXPECT_EQ(T(r, "Label36"), "X = 3");
  }
}

// A single common point is reported in different ways. A sloping or level line that touches an
// ellipse gives "Tangent in P"; a vertical line at the vertex and a level line through a parabola
// that opens sideways give a lone IP1. A hyperbola adds a sentence in the second label: y = 0.5x +
// 1 on x²/4 - y² = 1 loses its x² term, leaving -x - 1 = 1 and the point (-2/0).
TEST_F(ConicSectionsTest, IntersectionsOfTheExamples) {
  const struct {
    // The rows build this in a lambda called on the spot, because WithSlope and Through need a
    // named object. The lambda's deduced return type drops the reference, so the local input is
    // copied out before it dies.
    ConicInput in;
    const char* first;
    const char* second;  // nullptr: hidden
  } cases[] = {
      {[] { ConicInput in = Conic(0, kHyperbolaExplicitSheet, 2, 1, 0.5); return WithSlope(in, -3, 4); }(),
       "IP1 (1.18394/0.44817)", "IP2 (1.63959/-0.91876)"},
      {[] { ConicInput in = Conic(0, kHyperbolaExplicitSheet, 2, 1, 0.5); return WithSlope(in, -3, 2); }(),
       "Straight line does not cut hyperbola", nullptr},
      {[] { ConicInput in = Conic(0, kHyperbolaParametricSheet, 8, 4); return WithSlope(in, 1, 9); }(),
       "IP1 (-15.82971/-6.82971)", "IP2 (-8.17029/0.82971)"},
      {[] { ConicInput in = Conic(0, kEllipseExplicitSheet, 6, 1, 0.2); return Through(in, -3, 1, 2, -1); }(),
       "IP1 (0.49657/-0.39863)", "IP2 (-0.98636/0.19455)"},
      {[] { ConicInput in = Conic(0, kEllipseParametricSheet, 3, 5); return Through(in, 5, 5, 2, 5); }(),
       "Tangent in P (0/5)", nullptr},
      {[] { ConicInput in = Parabola(0, kParabolaExplicitSheet, 1); return Through(in, 1, 1, 0.5, -1); }(),
       "IP1 (1.125/1.5)", "IP2 (0.5/-1)"},
      {[] { ConicInput in = Parabola(0, kParabolaParametricSheet, 2, 2); return WithSlope(in, -1, -2); }(),
       "IP1 (-0.5359/-1.4641)", "IP2 (-7.4641/5.4641)"},
      {[] { ConicInput in = Conic(0, kHyperbolaParametricSheet, 2, 1); return WithSlope(in, 0.5, 1); }(),
       "IP1 (-2/0)", "Straight line lies parallel with asymptote"},
      {[] { ConicInput in = Conic(0, kHyperbolaParametricSheet, 2, 1); return WithSlope(in, 0.5, 0); }(),
       "Straight line is asymptote", nullptr},
      {[] { ConicInput in = Parabola(0, kParabolaExplicitSheet, 1, 3); return WithSlope(in, 0, 2); }(),
       "IP1 (2/2)", "IP2 (-2/2)"},
      {[] { ConicInput in = Parabola(0, kParabolaExplicitSheet, 1, 3); return WithSlope(in, 0, -2); }(),
       "Straight line does not cut parabola", nullptr},
      {[] { ConicInput in = Parabola(0, kParabolaExplicitSheet, 2); return WithSlope(in, 0, 2); }(),
       "IP1 (1/2)", nullptr},
      {[] { ConicInput in = Conic(0, kEllipseParametricSheet, 3, 5); return Through(in, 3, 1, 3, 2); }(),
       "IP1 (3/0)", nullptr},
      {[] { ConicInput in = Conic(0, kEllipseParametricSheet, 3, 5); return Through(in, 4, 1, 4, 2); }(),
       "Straight line does not cut ellipse", nullptr},
      {[] { ConicInput in = Conic(0, kEllipseExplicitSheet, 9, 4, 1); return Through(in, 1.8, 1.6, 3.8, 0.6); }(),
       "Tangent in P (1.8/1.6)", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    const ConicResult r = Calc(c.in);
    ASSERT_FALSE(r.rejected);
    EXPECT_EQ(T(r, "Lbl_Schnittp_1"), c.first);
    EXPECT_TRUE(V(r, "Lbl_Schnittp_1"));
    // The second label may be visible exactly when the row names a text for it, be it a point or a
    // sentence.
    EXPECT_EQ(V(r, "Lbl_Schnittp_2"), c.second != nullptr);
    if (c.second) {
      EXPECT_EQ(T(r, "Lbl_Schnittp_2"), c.second);
    }
  }
}

// Lines through a vertex or a point of contact that leave the conic at once cut it a second time
// 1E-7 or 2E-8 away (exact rationals), and a vertical line 1E-6 inside a² = 1000000.000001 cuts twice:
// none of them is a tangent; the tangent y = x + 5 of x²/16 + y²/9 = 1, typed, touches at (-3.2/1.8).
TEST_F(ConicSectionsTest, LinesThatCutCloseToATangentCutTwice) {
  // In the first row the slope is -0.005/99999 = -5.00005E-8, and the unit circle is met again at
  // x = -2m/(1 + m²) = 1.00001E-7. The last row is the opposite demand: 1.1² and 1.21 differ at
  // most by binary rounding, so x = 1.1 has to count as the vertex.
  const struct {
    ConicInput in;
    const char* first;
    const char* second;  // nullptr: hidden
  } cases[] = {
      {[] { ConicInput in = Conic(0, kEllipseExplicitSheet, 1, 1, 1); return Through(in, 0, 1, 99999, 0.995); }(),
       "IP1 (1.00001E-7/1)", "IP2 (0/1)"},
      {[] { ConicInput in = Conic(0, kEllipseExplicitSheet, 1, 1, 1); return Through(in, 1, 0, 1.001, 99999); }(),
       "IP1 (1/0)", "IP2 (1/-2.00002E-8)"},
      {[] { ConicInput in = Conic(0, kHyperbolaExplicitSheet, 1, 1, 1); return Through(in, 1, 0, 1.001, 99999); }(),
       "IP1 (1/0)", "IP2 (1/2.00002E-8)"},
      {[] { ConicInput in = Conic(0, kEllipseExplicitSheet, 99990.001, 1, 10.001); return Through(in, 1000, 0, 1000, 1); }(),
       "IP1 (1000/3.16244E-6)", "IP2 (1000/-3.16244E-6)"},
      {[] { ConicInput in = Conic(0, kEllipseExplicitSheet, 16, 9, 1); return Through(in, 0, 5, 1, 6); }(),
       "Tangent in P (-3.2/1.8)", nullptr},
      {[] { ConicInput in = Conic(0, kEllipseExplicitSheet, 1.21, 1, 1); return Through(in, 1.1, 0, 1.1, 1); }(),
       "IP1 (1.1/0)", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    const ConicResult r = Calc(c.in);
    ASSERT_FALSE(r.rejected);
    EXPECT_EQ(T(r, "Lbl_Schnittp_1"), c.first);
    EXPECT_EQ(V(r, "Lbl_Schnittp_2"), c.second != nullptr);
    if (c.second) {
      EXPECT_EQ(T(r, "Lbl_Schnittp_2"), c.second);
    }
  }
  // The analysis 1E-6 inside the vertex finds the two points, not the vertex.
  ConicInput in = Conic(1, kEllipseExplicitSheet, 99990.001, 1, 10.001);
  const ConicResult r = Calc(At(in, 1000));
  EXPECT_EQ(T(r, "Lbl_Punkt1"), "IP1 (1000/3.16244E-6)");
  EXPECT_EQ(T(r, "Lbl_Punkt2"), "IP2 (1000/-3.16244E-6)");
  // The same in axis-parallel position about (0.5 / 0): at x0 = 1000.5 the points lie 3.16244E-6 above and
  // below the centre line.
  ConicInput shifted = Conic(1, kEllipseExplicitSheet, 99990.001, 1, 10.001);
  // The position is compared after the centre is taken off, 1000.5 - 0.5 = 1000, while the labels
  // show coordinates with the offset included.
  shifted.axisParallel = true;
  shifted.fields.c = 0.5;
  const ConicResult s = Calc(At(shifted, 1000.5));
  EXPECT_EQ(T(s, "Lbl_Punkt1"), "IP1 (1000.5/3.16244E-6)");
  EXPECT_EQ(T(s, "Lbl_Punkt2"), "IP2 (1000.5/-3.16244E-6)");
}

// Tangents in decimals and the same lines 0.001 off: x²/25 + y²/9 = 1 and y = 0.8x + 5 touch at (-4 / 1.8)
// (n² = a²m² + b²); x²/25 − y²/9 = 1 and y = x + 4 touch at (-6.25 / -2.25) (n² = a²m² − b²).
TEST_F(ConicSectionsTest, ATangentTouchesAndAHairOffCutsTwiceOrNotAtAll) {
  // For the ellipse n² = 25·0.64 + 9 = 25, so the line touches at n = 5, cuts below it and misses
  // above. For the hyperbola n² = 25 - 9 = 16, and the sides are reversed: n = 4.001 cuts twice
  // and n = 3.999 misses.
  const struct {
    int sheet;
    double m, n;
    const char* first;  // the text, or its start for two points
    bool second;
  } cases[] = {
      {kEllipseParametricSheet, 0.8, 5, "Tangent in P (-4/1.8)", false},
      {kEllipseParametricSheet, 0.8, 4.999, "IP1 (", true},
      {kEllipseParametricSheet, 0.8, 5.001, "Straight line does not cut ellipse", false},
      {kHyperbolaParametricSheet, 1, 4, "IP1 (-6.25/-2.25)", true},
      {kHyperbolaParametricSheet, 1, 4.001, "IP1 (", true},
      {kHyperbolaParametricSheet, 1, 3.999, "Straight line does not cut hyperbola", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    ConicInput in = Conic(0, c.sheet, 5, 3);
    const ConicResult r = Calc(WithSlope(in, c.m, c.n));
    ASSERT_FALSE(r.rejected);
    EXPECT_TRUE(T(r, "Lbl_Schnittp_1").startsWith(QString::fromLatin1(c.first))) << T(r, "Lbl_Schnittp_1").toStdString();
    // The hyperbola row with n = 4 expects a visible second label although there is one point,
    // because that label carries the sentence about touching.
    EXPECT_EQ(V(r, "Lbl_Schnittp_2"), c.second);
    // An exact comparison of doubles is enough to pick the row, as n comes unchanged from the
    // literal 4 in the table.
    if (c.sheet == kHyperbolaParametricSheet && c.n == 4) {
      EXPECT_EQ(T(r, "Lbl_Schnittp_2"), "Straight line touches hyperbola");
    }
  }
}

TEST_F(ConicSectionsTest, WhatTheLineLeavesForTheGraph) {
  // One input serves both runs; the second Through replaces the points of the first, and state_
  // carries the earlier line into the vertical case.
  ConicInput in = Conic(0, kEllipseParametricSheet, 3, 5);
  Calc(Through(in, 5, 5, 2, 5));
  EXPECT_EQ(state_.pointsX, QStringList({"0", "0"})) << "a touching point is listed twice";
  EXPECT_EQ(state_.pointsY, QStringList({"5", "5"}));
  EXPECT_DOUBLE_EQ(state_.slope, 0);
  EXPECT_DOUBLE_EQ(state_.intercept, 5);
  EXPECT_EQ(state_.verticalLine, 0);
  // A vertical line keeps the slope and intercept of the line before.
  Calc(Through(in, 3, 1, 3, 2));
  EXPECT_EQ(state_.verticalLine, 1);
  EXPECT_DOUBLE_EQ(state_.intercept, 5);
  // A vertical line at the vertex lists its point once, unlike the level tangent above, which
  // lists it twice. Whoever reads the lists cannot take their length as the number of different
  // points.
  EXPECT_EQ(state_.pointsX, QStringList({"3"}));
}

TEST_F(ConicSectionsTest, RefusedRunsLeaveNoNumbers) {
  {  // Two equal points.
    ConicInput in = Conic(0, kEllipseParametricSheet, 3, 5);
    // Equal points fix neither a slope nor a vertical line, so the line is refused although the
    // ellipse itself is valid.
    const ConicResult r = Calc(Through(in, 1, 1, 1, 1));
    EXPECT_TRUE(r.rejected);
    EXPECT_EQ(r.message, 121);
    EXPECT_EQ(r.messageArg, "no straight line");
    EXPECT_EQ(state_.inputRejected, 1);
  }
  {  // No real half-axis: X²/2 - Y²/-1 = -1 is X²/2 + Y² = -1, a² = -2 and b² = 1.
    ConicInput in = Conic(1, kHyperbolaExplicitSheet, 2, -1, -1);
    // The block above left inputRejected at 1. Without this reset the check at the end of this
    // block would pass even if the run never set the flag.
    state_ = {};
    state_.pointsX = {QStringLiteral("7")};
    const ConicResult r = Calc(At(in, 3));
    EXPECT_TRUE(r.rejected);
    EXPECT_EQ(r.message, 121);
    EXPECT_EQ(r.messageArg, "no hyperbola");
    // Every result label is hidden and emptied; no number is written.
    EXPECT_EQ(r.Visible(QStringLiteral("Lbl_Halb_a")), false);
    EXPECT_EQ(r.Visible(QStringLiteral("Label40")), false);
    for (const ConicLabelWrite& w : r.writes)
      EXPECT_TRUE(w.kind == ConicLabelWrite::Hide || w.text.isEmpty()) << w.label.toStdString();
    // This refusal comes from the sign of a² and leaves the planted point in place, whereas the
    // refusal of zeros in TheInputCheckRejectsZeros empties the list.
    EXPECT_EQ(state_.pointsX, QStringList({"7"}));
    EXPECT_EQ(state_.inputRejected, 1);
  }
}

TEST_F(ConicSectionsTest, DemonstrationInputs) {
  // The typed half-axes are 0, which would normally be refused. The demonstration supplies its own
  // values: a = 3 from the x of point 1, b = 2 from the y of point 0 and the position 1.5 from the
  // x of point 2.
  ConicInput in = Conic(1, kEllipseParametricSheet, 0, 0);
  in.demo.number = 60;
  in.demo.x = {0, 3, 1.5, 0};
  in.demo.y = {2, 0, 0, 0};
  const ConicResult r = Calc(in);
  EXPECT_FALSE(r.rejected);
  EXPECT_EQ(T(r, "Lbl_Halb_a"), "3");
  EXPECT_EQ(T(r, "Lbl_Halb_b"), "2");
  EXPECT_EQ(state_.pointsX.size(), 2);
  EXPECT_NEAR(TextToFloat(state_.pointsX[0]), 1.5, 1e-12);
  // A zero half-axis is not refused while a demonstration runs; the run has no result then.
  in.demo.x = {0, 0, 1.5, 0};
  EXPECT_EQ(Calc(in).message, 121);
  // Demonstration 59 on the parametric parabola: p from the first point, the line through points 1 and 2.
  ConicInput line = Parabola(0, kParabolaParametricSheet, 0);
  line.twoPoint = true;
  // The x of point 0 is the parameter, 2p = 2, so the curve is y² = 2x. Points (1/1) and (0.5/-1)
  // give y = 4x - 3, which meets it at (1.125/1.5) and (0.5/-1).
  line.demo.number = 59;
  line.demo.parabola = true;
  line.demo.x = {2, 1, 0.5, 0};
  line.demo.y = {0, 1, -1, 0};
  const ConicResult l = Calc(line);
  EXPECT_EQ(T(l, "Lbl_Schnittp_1"), "IP1 (1.125/1.5)");
  EXPECT_EQ(T(l, "Lbl_Param"), "2");
  // The slope form takes the scroll bar / 100 through point 1.
  line.twoPoint = false;
  // 400/100 = 4 is the slope of the two-point line above, and through (1/1) it gives the same y =
  // 4x - 3. The second intersection therefore has to be the same point.
  line.demo.slopePosition = 400;
  line.demo.y = {0, 1, -1, 0};
  EXPECT_EQ(T(Calc(line), "Lbl_Schnittp_2"), "IP2 (0.5/-1)");
}

// Terms that are zero disappear: no "+0" for the intercept and no "0*X" for the slope. A negative
// intercept brings its own minus and gets no plus in front.
TEST_F(ConicSectionsTest, LineTexts) {
  EXPECT_EQ(LineEquationText(2, 1), "Y = 2*X+1");
  EXPECT_EQ(LineEquationText(2, 0), "Y = 2*X");
  EXPECT_EQ(LineEquationText(-0.5, -3), "Y = -0.5*X-3");
  EXPECT_EQ(LineEquationText(0, -3), "Y = -3");
  EXPECT_EQ(PointText("Cc (", 0.1234567, -2), "Cc (0.12346/-2)");
  EXPECT_EQ(LineEquationText(-3.16232509508e-7, 0.0316229347183), "Y = -3.16233E-7*X+0.03162");
  // With 1 as third argument an intercept of 2e-20 is dropped as zero, while the small slope in
  // the line before keeps its digits in exponent form.
  EXPECT_EQ(LineEquationText(1.41421356237, 2e-20, 1), "Y = 1.41421*X");
}

// A flat ellipse (b 1E-7·a), a parabola with a tiny parameter, lines of slope 1E-8 or 1E5: every value
// shown keeps four significant digits or more, and a cut beside 0 keeps its own digits, which the root
// formula pm - root, (p - m·n - root)/m² or the binary slope of two far points lost (IP2 (-3.03844E-8/
// -0.00203841) below the parabola X^2 = 2pY). References by mpmath with 40 digits.
TEST_F(ConicSectionsTest, SmallValuesAndCutsBesideZeroKeepTheirDigits) {
  // These inputs are named because At, WithSlope and Through change their argument. The rows take
  // copies in the order written, so the second row with flat already carries the position 1 set by
  // the first; its eccentricity does not depend on it.
  ConicInput flat = Conic(1, kEllipseExplicitSheet, 99999, 0.001);
  ConicInput tiny = Parabola(1, kParabolaExplicitSheet, 0.001);
  ConicInput vertex = Conic(1, kHyperbolaExplicitSheet, 1, 1);
  ConicInput wide = Parabola(0, kParabolaExplicitSheet, 1000);
  ConicInput steep = Parabola(0, kParabolaExplicitSheet, 9999.999, 3);
  ConicInput left = Parabola(0, kParabolaExplicitSheet, 1, 2);
  ConicInput level = Parabola(0, kParabolaExplicitSheet, 1);
  const struct {
    const char* name;
    ConicInput in;
    // Pairs of label and expected text; a row lists just the values at stake. Small values are not
    // all kept: in the steep-line row y = 5.0001E-21 beside x = -1.00001E-8 is written as 0.
    std::vector<std::pair<const char*, const char*>> texts;
  } cases[] = {
      // 2b²/a 6.32458694335E-6; tangent slope -3.16232509508E-7, intercept 0.0316229347183; subnormal
      // 1.0000100001E-8.
      {"flat ellipse at 1", At(flat, 1),
       {{"Lbl_Param", "6.32459E-6"}, {"Label36", "Y = -3.16233E-7*X+0.03162"}, {"Label42", "1.00001E-8"},
        {"Label44", "3162198.60335"}}},
      // ε of the flat ellipse 0.99999999499995 (it read 1, the parabola's); of the hyperbola with the same
      // half-axes 1.00000000500005.
      {"flat ellipse, eccentricity", flat, {{"Lbl_Num_Exz", "0.999999995"}}},
      {"thin hyperbola, eccentricity", Conic(1, kHyperbolaExplicitSheet, 99999, 0.001), {{"Lbl_Num_Exz", "1.000000005"}}},
      // Tangent 0.707106781187·X + 0.000707106781187, normal -1.41421356237·X + 0.00282842712475,
      // t 0.00244948974278, n 0.00173205080757, ρ 0.00519615242271.
      {"parabola p 0.001 at 0.001", At(tiny, 0.001),
       {{"Label36", "Y = 0.70711*X+0.000707107"}, {"Label38", "Y = -1.41421*X+0.00282843"},
        {"Label40", "0.00244949"}, {"Label41", "0.00173205"}, {"Label44", "0.00519615"}}},
      // Subtangent 1.001 - 1/1.001 = 0.001999000999.
      {"hyperbola beside its vertex", At(vertex, 1.001), {{"Label43", "0.001999"}}},
      // (1999999997.9999999995/1999999.9989999999995), (5.000000005E-10/0.0010000000005).
      {"wide parabola, level line", WithSlope(wide, 0.001, 0.001),
       {{"Lbl_Schnittp_1", "IP1 (1999999998/1999999.999)"}, {"Lbl_Schnittp_2", "IP2 (5E-10/0.001)"}}},
      // (1999979800.00200001/199995980020400.0), (-1.0000100001E-8/5.0001E-21).
      {"vertical parabola, steep line", WithSlope(steep, 99999, 0.001),
       {{"Lbl_Schnittp_1", "IP1 (1999979800.002/199995980020400)"}, {"Lbl_Schnittp_2", "IP2 (-1.00001E-8/0)"}}},
      // (-4.999995E-7/0.0009999995), (-2000001.9999995/-2000.0009999995).
      {"parabola opening left", WithSlope(left, 0.001, 0.001),
       {{"Lbl_Schnittp_1", "IP1 (-5E-7/0.001)"}, {"Lbl_Schnittp_2", "IP2 (-2000002/-2000.001)"}}},
      // Through (0/0.001) and (99999/0.002): (19999600001800001.9999995/199997999.998999999999995),
      // (5.00000000005E-7/0.00100000000001).
      {"line through two far points", Through(level, 0, 0.001, 99999, 0.002),
       {{"Lbl_Schnittp_1", "IP1 (19999600001800002/199997999.999)"}, {"Lbl_Schnittp_2", "IP2 (5E-7/0.001)"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ConicResult r = Calc(c.in);
    ASSERT_FALSE(r.rejected);
    for (const auto& [label, text] : c.texts) EXPECT_EQ(T(r, label), text) << label;
  }
}

// ---- Independent checks on random conics ---------------------------------------------------------

// X²/9 - Y²/16 = -1 is Y²/16 - X²/9 = 1: a hyperbola opening along y, vertices (0/±4), foci (0/±5), so
// 2p = 2·a²/b = 4.5 and ε = e/b = 1.25 with a = 3 the half-axis along x. References by sympy.
TEST_F(ConicSectionsTest, AHyperbolaOpeningAlongYIsCalculated) {
  // Touching needs n² = b² - a²m², as in 16 - 9·0.64 = 10.24 = 3.2². A line parallel to an
  // asymptote, y = 4x/3 + 1, leaves (8x/3 + 1)/16 = 1 and so the single point (5.625/8.5). A
  // vertical line meets both branches at any x: at x = 3, y² = 16·2.
  const struct {
    ConicInput in;
    const char* first;
    const char* second;  // nullptr: hidden
  } cases[] = {
      {[] { ConicInput in = Conic(0, kHyperbolaExplicitSheet, 9, 16, -1); return WithSlope(in, 0.5, 5); }(),
       "IP1 (-1.29085/4.35457)", "IP2 (4.56358/7.28179)"},
      {[] { ConicInput in = Conic(0, kHyperbolaExplicitSheet, 9, 16, -1); return WithSlope(in, -2, -3); }(),
       "IP1 (0.5311/-4.0622)", "IP2 (-5.9311/8.8622)"},
      {[] { ConicInput in = Conic(0, kHyperbolaExplicitSheet, 9, 16, -1); return WithSlope(in, 0.8, 3.2); }(),
       "IP1 (2.25/5)", "Straight line touches hyperbola"},
      {[] { ConicInput in = Conic(0, kHyperbolaExplicitSheet, 9, 16, -1); return WithSlope(in, 0, 4); }(),
       "IP1 (0/4)", "Straight line touches hyperbola"},
      {[] { ConicInput in = Conic(0, kHyperbolaExplicitSheet, 9, 16, -1); return WithSlope(in, 0.5, 1); }(),
       "Straight line does not cut hyperbola", nullptr},
      {[] { ConicInput in = Conic(0, kHyperbolaExplicitSheet, 9, 16, -1); return Through(in, 0, 1, 3, 5); }(),
       "IP1 (5.625/8.5)", "Straight line lies parallel with asymptote"},
      {[] { ConicInput in = Conic(0, kHyperbolaExplicitSheet, 9, 16, -1); return Through(in, 0, 0, -3, 4); }(),
       "Straight line is asymptote", nullptr},
      {[] { ConicInput in = Conic(0, kHyperbolaExplicitSheet, 9, 16, -1); return Through(in, 3, 0, 3, 1); }(),
       "IP1 (3/5.65685)", "IP2 (3/-5.65685)"},
      // -X²/9 + Y²/16 = 1 written with negative A and B.
      {[] { ConicInput in = Conic(0, kHyperbolaExplicitSheet, -9, -16, 1); return WithSlope(in, 0.5, 5); }(),
       "IP1 (-1.29085/4.35457)", "IP2 (4.56358/7.28179)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    const ConicResult r = Calc(c.in);
    ASSERT_FALSE(r.rejected);
    EXPECT_EQ(T(r, "Lbl_Schnittp_1"), c.first);
    EXPECT_EQ(V(r, "Lbl_Schnittp_2"), c.second != nullptr);
    if (c.second) {
      EXPECT_EQ(T(r, "Lbl_Schnittp_2"), c.second);
    }
    // The characteristic values are the same in all rows, since A = -9, B = -16, Z = 1 gives the
    // same a² and b² up to a common sign as 9, 16, -1.
    EXPECT_EQ(T(r, "Lbl_Halb_a"), "3");
    EXPECT_EQ(T(r, "Lbl_Halb_b"), "4");
    EXPECT_EQ(T(r, "Lbl_Param"), "4.5");
    EXPECT_EQ(T(r, "Lbl_Exz"), "5");
    EXPECT_EQ(T(r, "Lbl_Num_Exz"), "1.25");
    EXPECT_EQ(T(r, "Lbl_Asympt_1"), "Y = 1.33333*X");
    EXPECT_EQ(T(r, "Lbl_Asympt_2"), "Y = -1.33333*X");
  }
  // The analysis at x = 2.5: tangent, normal and their lengths to the x-axis, the curvature.
  ConicInput in = Conic(1, kHyperbolaExplicitSheet, 9, 16, -1);
  const ConicResult r = Calc(At(in, 2.5));
  ASSERT_FALSE(r.rejected);
  const QList<QPair<const char*, const char*>> texts = {
      {"Lbl_Punkt1", "IP1 (2.5/5.20683)"},     {"Lbl_Punkt2", "IP2 (2.5/-5.20683)"},
      {"Label36", "Y = 0.85358*X+3.07289"},    {"Label37", "Y = -0.85358*X-3.07289"},
      {"Label38", "Y = -1.17154*X+8.13568"},   {"Label39", "Y = 1.17154*X-8.13568"},
      {"Label40", "8.02004"},                  {"Label41", "6.84574"},
      {"Label42", "4.44444"},                  {"Label43", "6.1"},
      {"Label44", "11.27884"},                 {"Label45", "Cc (-4.82253/13.78545)"}};
  for (const auto& [label, text] : texts) EXPECT_EQ(T(r, label), text) << label;
  // The graph draws the two branches above and below: x = a·sinh K, y = ±b·cosh K.
  EXPECT_EQ(state_.opensAlongY, 1);
  ConicGraphInput graph;
  graph.sheet = kHyperbolaExplicitSheet;
  // The graph input takes its half-axes from the state that the analysis just left, so this has to
  // follow that run.
  graph.halfA = state_.halfAxisA;
  graph.halfB = state_.halfAxisB;
  graph.opensAlongY = true;
  // The list holds pairs of x and y terms, one pair per branch. When the curve opens along x, the
  // cosh term stands in the x places instead.
  EXPECT_EQ(ConicGraphTerms(graph),
            QStringList({"3.00000*SINH(K)", "4.00000*COSH(K)", "3.00000*SINH(K)", "4.00000*(-COSH(K))"}));
}

// Adds random numbers to the fixture. The engine is a member, so each test starts again from the
// same seed, whichever tests ran before.
class RandomConics : public ConicSectionsTest {
 protected:
  // The engine's sequence is fixed by the C++ standard, but the distribution and the evaluation
  // order of function arguments are not. A failing case can thus have other numbers with another
  // compiler or library; go by the traced values.
  std::mt19937 rng{20261217};
  double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
  // Relative error with a floor: below a scale of 1 it is the absolute error, so terms near 0 do
  // not blow it up. An error of 2e-8 at scale 100 counts as 2e-10.
  static double Rel(double x, double scale) { return std::fabs(x) / std::max(1.0, scale); }
};

TEST_F(RandomConics, PointsLieOnConicAndLine) {
  for (int i = 0; i < 1000; ++i) {
    // Cycles through the six sheets; 5 and 6 are the parabolas. The orientation moves on once per
    // full cycle, so both parabola sheets meet all four directions. This relies on the numeric
    // order of the sheet constants.
    const int sheet = 1 + i % 6;
    const int orientation = sheet >= 5 ? 1 + (i / 6) % 4 : 1;
    ConicInput in = sheet >= 5 ? Parabola(0, sheet, Uniform(0.2, 5), orientation)
                               : Conic(0, sheet, Uniform(0.5, 9), Uniform(0.5, 9), Uniform(0.2, 3));
    WithSlope(in, Uniform(-3, 3), Uniform(-4, 4));
    const ConicResult r = Calc(in);
    ASSERT_FALSE(r.rejected);
    const ConicValues& c = r.values;
    const double m = double(in.fields.slope), n = double(in.fields.intercept);
    // Lines that miss the conic leave empty lists, and the loop then checks nothing for them
    // beyond the accepted input. A touching point listed twice is just checked twice.
    for (qsizetype k = 0; k < state_.pointsX.size(); ++k) {
      const double x = TextToFloat(state_.pointsX[k]), y = TextToFloat(state_.pointsY[k]);
      SCOPED_TRACE(testing::Message() << "sheet " << sheet << " x " << x << " y " << y);
      // The scale is the sum of the term sizes and not of their difference, since the terms cancel
      // almost completely at a point on the line.
      EXPECT_LT(Rel(y - (m * x + n), std::fabs(y) + std::fabs(m * x) + std::fabs(n)), 1e-9);
      double conic, scale;
      if (c.kind == ConicKind::Parabola) {
        // p carries the sign of the opening, so one formula covers both directions along an axis;
        // c.vertical picks the axis.
        const double p = double(c.p);
        conic = c.vertical ? x * x - 2 * p * y : y * y - 2 * p * x;
        scale = c.vertical ? x * x + std::fabs(2 * p * y) : y * y + std::fabs(2 * p * x);
      } else {
        // The equation as typed: X²/A ∓ Y²/B = Z (a parametric page gives a², b² and 1).
        const double sign = c.kind == ConicKind::Ellipse ? 1 : -1;
        const double A = double(c.A), B = double(c.B), Z = double(c.Z);
        conic = x * x / A + sign * y * y / B - Z;
        scale = x * x / A + y * y / B + Z;
      }
      EXPECT_LT(Rel(conic, scale), 1e-9);
    }
  }
}

TEST_F(RandomConics, TangentsNormalsAndCurvature) {
  for (int i = 0; i < 1000; ++i) {
    const int sheet = 1 + i % 6;
    const bool parabola = sheet >= 5;
    // Uses orientations 1 and 2 alone, the parabolas y² = 2px opening right and left.
    ConicInput in = parabola ? Parabola(1, sheet, Uniform(0.2, 5), 1 + (i / 6) % 2)
                             : Conic(1, sheet, Uniform(0.5, 9), Uniform(0.5, 9), Uniform(0.2, 3));
    // A first run at an arbitrary position, made for its a², p and kind, from which x0 is then
    // chosen. For a hyperbola 0.5 can lie between the branches; the values are needed all the
    // same. c refers into first, so first has to stay alive through the loop body.
    const ConicResult first = Calc(At(in, 0.5));
    const ConicValues& c = first.values;
    // A position where the conic has two points off the axes.
    double x0;
    // Stays off the vertices, where the tangent is vertical and has no slope: at most 0.95·a on an
    // ellipse, at least 1.05·a on a hyperbola, and on the side to which the parabola opens.
    if (c.kind == ConicKind::Ellipse)
      x0 = std::sqrt(double(c.a2)) * Uniform(-0.95, 0.95);
    else if (c.kind == ConicKind::Hyperbola)
      x0 = std::sqrt(double(c.a2)) * Uniform(1.05, 4) * (i % 2 ? 1 : -1);
    else
      x0 = (c.p > 0 ? 1 : -1) * Uniform(0.05, 6);
    // Close to x0 = 0 on an ellipse the tangent is almost level and the normal's slope grows
    // without bound, so the slope checks below would lose their meaning.
    if (std::fabs(x0) < 1e-3) continue;
    const ConicResult r = Calc(At(in, x0));
    ASSERT_FALSE(r.rejected);
    // Must come before the reads of the first two list entries below; indexing a shorter list
    // would be out of range.
    ASSERT_EQ(state_.pointsY.size(), 2);
    const std::array<double, 9>& l = state_.pointLines;
    const double ys[2] = {double(TextToFloat(state_.pointsY[0])), double(TextToFloat(state_.pointsY[1]))};
    for (int k = 0; k < 2; ++k) {
      // Layout of pointLines as read here: slope and intercept of the tangents at 1, 2 for the
      // first point and 3, 4 for the second, then the normals at 5, 6 and 7, 8.
      const double y = ys[k], kt = l[size_t(1 + 2 * k)], dt = l[size_t(2 + 2 * k)];
      const double kn = l[size_t(5 + 2 * k)], dn = l[size_t(6 + 2 * k)];
      EXPECT_LT(Rel(kt * x0 + dt - y, std::fabs(y) + std::fabs(kt * x0)), 1e-9);
      EXPECT_LT(Rel(kn * x0 + dn - y, std::fabs(y) + std::fabs(kn * x0)), 1e-9);
      EXPECT_NEAR(kt * kn, -1, 1e-9);
      if (c.kind != ConicKind::Parabola) {
        const double sign = c.kind == ConicKind::Ellipse ? 1 : -1;
        const double A = double(c.A), B = double(c.B), Z = double(c.Z);
        EXPECT_NEAR(x0 * x0 / A + sign * y * y / B, Z, 1e-9 * (x0 * x0 / A + y * y / B + Z));
      }
    }
    // Eccentricity and curvature by the closed forms, at P1.
    const double y = ys[0];
    double rho;
    if (c.kind == ConicKind::Parabola) {
      const double p = double(c.p);
      rho = std::pow(p * p + y * y, 1.5) / (p * p);
    } else {
      const double a2 = double(c.a2), b2 = double(c.b2);
      // Check by hand with a = 3, b = 2 at (0/2): (81·4)^1.5/(81·16) = 5832/1296 = 4.5, the radius
      // expected for the co-vertex in the edge cases above.
      rho = std::pow(a2 * a2 * y * y + b2 * b2 * x0 * x0, 1.5) / (a2 * a2 * b2 * b2);
      const double a = double(c.halfA), b = double(c.halfB), e = double(c.linearEcc);
      const double expected = c.kind == ConicKind::Ellipse ? std::fabs(a * a - b * b) : a * a + b * b;
      EXPECT_NEAR(e * e, expected, 1e-9 * expected);
      // ε divides by the half-axis on which the foci lie: the longer one of an ellipse, a for
      // these hyperbolas, which open along x. This l hides the outer l inside the block; after it,
      // l is pointLines again.
      const double l = c.kind == ConicKind::Ellipse ? std::max(a, b) : a;
      EXPECT_NEAR(double(c.numericEcc), e / l, 1e-12);
    }
    // The radius is read back from a rounded label, so an absolute 1e-5 is added to the relative
    // part.
    EXPECT_NEAR(TextToFloat(T(r, "Label44")), rho, 1e-5 * std::max(1.0, rho) + 1e-5);
    // The centre of curvature lies on the normal at distance rho.
    const QString cc = T(r, "Label45");
    // Cuts off the four characters "Cc (" and the closing bracket: "Cc (0/-2.5)" has 11
    // characters, and 6 from position 4 leave "0/-2.5".
    const QStringList parts = cc.mid(4, cc.size() - 5).split(u'/');
    ASSERT_EQ(parts.size(), 2) << cc.toStdString();
    const double cx = TextToFloat(parts[0]), cy = TextToFloat(parts[1]);
    // The normal of the first point, to match y = ys[0] and the radius above.
    const double kn = l[5], dn = l[6];
    // The labels round to 5 decimals.
    EXPECT_NEAR(cy - y, kn * (cx - x0), 2e-5 * (1 + std::fabs(kn)) + 1e-9 * std::fabs(dn));
    EXPECT_NEAR(std::hypot(cx - x0, cy - y), rho, 1e-4 * (1 + rho));
  }
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

TEST(ConicGraphTerms, EveryPageInBothModes) {
  // These tests run without the fixture, so they set the global themselves.
  DecimalComma = false;
  // p feeds the explicit parabola and t the parametric one; the rows pass the one their sheet
  // uses. The number p is turned into a coefficient, while t is taken over as typed.
  const auto terms = [](int mode, int sheet, int orientation, double p = 0, const char* t = "") {
    ConicGraphInput in;
    in.mode = mode;
    in.sheet = sheet;
    in.orientation = orientation;
    in.halfA = 2;
    in.halfB = 1.41421356;
    in.p = p;
    in.tText = QString::fromLatin1(t);
    return ConicGraphTerms(in);
  };
  const QStringList hyperbola = {"2.00000*(-COSH(K))", "1.41421*SINH(K)", "2.00000*COSH(K)", "1.41421*SINH(K)"};
  const QStringList ellipse = {"2.00000*COS(K)", "1.41421*SIN(K)"};
  for (int mode : {0, 1}) {
    EXPECT_EQ(terms(mode, kHyperbolaExplicitSheet, 1), hyperbola);
    EXPECT_EQ(terms(mode, kHyperbolaParametricSheet, 1), hyperbola);
    EXPECT_EQ(terms(mode, kEllipseExplicitSheet, 1), ellipse);
    EXPECT_EQ(terms(mode, kEllipseParametricSheet, 1), ellipse);
    // y² = 2px with p = 2 becomes x = K², y = √(2·2)·K. For p = -2 the root uses the size of p and
    // the sign moves to the square.
    EXPECT_EQ(terms(mode, kParabolaExplicitSheet, 1, 2), QStringList({"K^2", "2.00000*K"}));
    EXPECT_EQ(terms(mode, kParabolaExplicitSheet, 1, -2), QStringList({"-K^2", "2.00000*K"}));
    // The typed text enters the formula without its leading blank but with its trailing zero,
    // unlike the computed coefficients with five decimals. On this sheet the minus comes from the
    // orientation.
    EXPECT_EQ(terms(mode, kParabolaParametricSheet, 1, 0, " 1.500"), QStringList({"K^2", "1.500*K"}));
    EXPECT_EQ(terms(mode, kParabolaParametricSheet, 2, 0, " 1.500"), QStringList({"-K^2", "1.500*K"}));
  }
  EXPECT_EQ(terms(0, kParabolaExplicitSheet, 3, 2), QStringList({"2.00000*K", "K^2"}));
  EXPECT_EQ(terms(0, kParabolaExplicitSheet, 3, -2), QStringList({"2.00000*K", "-K^2"}));
  // In mode 1 orientation 3 does not swap the terms as it does in mode 0 two lines above: the
  // parabola stays the one that opens along x.
  EXPECT_EQ(terms(1, kParabolaExplicitSheet, 3, 2), QStringList({"K^2", "2.00000*K"}));
  EXPECT_EQ(terms(0, kParabolaParametricSheet, 3, 0, "2"), QStringList({"2*K", "K^2"}));
  EXPECT_EQ(terms(0, kParabolaParametricSheet, 4, 0, "2"), QStringList({"2*K", "-K^2"}));
  // The factor is linear in K and no root is taken, so a negative t keeps its sign.
  EXPECT_EQ(terms(0, kParabolaParametricSheet, 1, 0, " -9999.999"), QStringList({"K^2", "-9999.999*K"}));
  // Rounded, not cut, and plain decimals with five significant digits of a small value (a formula reads
  // no exponent).
  const struct {
    // The switch shows in the rows: 1.41421356 gets five decimals, 0.00141421356 gets five
    // significant digits instead, 0.0014142. Zero has no significant digit and falls under the
    // first form.
    Extended x;
    const char* text;
  } numbers[] = {{123.456789L, "123.45679"},       {1.41421356L, "1.41421"},           {2, "2.00000"},
                 {0.0001234L, "0.00012340"},       {-0.0001234L, "-0.00012340"},      {123456.789L, "123456.78900"},
                 {-123456.789L, "-123456.78900"},  {0.00141421356L, "0.0014142"},      {0, "0.00000"}};
  for (const auto& n : numbers) EXPECT_EQ(GraphNumberText(n.x), n.text) << double(n.x);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

TEST(ConicGraphTerms, TheAxisParallelWindowJoinsItsOffsets) {
  DecimalComma = false;
  ConicGraphInput in;
  in.axisParallel = true;
  in.mode = 2;
  in.sheet = kHyperbolaExplicitSheet;
  in.halfA = 2;
  in.halfB = 1;
  // Each offset is given as number and as text. The output shows the digits of the text, "-1.000"
  // with three decimals, without its blanks; a positive offset gets a plus sign to join it to the
  // term.
  in.c = -1;
  in.d = 1;
  in.cText = QStringLiteral("   -1.000");
  in.dText = QStringLiteral("    1.000");
  EXPECT_EQ(ConicGraphTerms(in), QStringList({"2.00000*(-COSH(K))-1.000", "1.00000*SINH(K)+1.000",
                                              "2.00000*COSH(K)-1.000", "1.00000*SINH(K)+1.000"}));
  // Zero offsets have to vanish from the terms and not appear as "+0.000".
  in.c = in.d = 0;
  in.cText = in.dText = QStringLiteral("    0.000");
  in.sheet = kEllipseParametricSheet;
  EXPECT_EQ(ConicGraphTerms(in), QStringList({"2.00000*COS(K)", "1.00000*SIN(K)"}));
  in.sheet = kParabolaExplicitSheet;
  in.p = -2;
  in.orientation = 3;  // the explicit parabola of this window opens by the sign of p alone
  // c is still 0, so the x term stays bare and the y term alone gains "+2.5".
  in.d = 2.5;
  in.dText = QStringLiteral(" 2.5");
  EXPECT_EQ(ConicGraphTerms(in), QStringList({"-K^2", "2.00000*K+2.5"}));
}

}  // namespace
}  // namespace kv
