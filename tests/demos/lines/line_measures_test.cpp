/*
 * Checks the functions that compute the measures of straight lines and write them as text:
 * polynomial terms, slope and intercept, angle, distances, foot points and the perpendicular form.
 * The tests call these functions directly, without a window, and compare with hand-worked numbers,
 * an independent formula or the complete text. The texts depend on process-wide state, the decimal
 * sign and the coefficient record, so the fixture resets that state around each test.
 * PerpendicularFormTexts returns a list of rows that the later tests read by position, which makes
 * the row order part of what is checked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/parabola_line_window.h"
#include "core/decimal_separator.h"
#include "core/shared_state.h"
#include "demos/lines/line_demos.h"
#include "demos/lines/polynomial_texts.h"

namespace kv {
namespace {

class LineMeasuresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes first, so that the decimal point chosen in the next line is what the test
    // sees.
    ResetSharedState();
    DecimalComma = false;
  }
  void TearDown() override { ResetSharedState(); }
};

TEST_F(LineMeasuresTest, PolynomialTextsDropZerosAndUnitCoefficients) {
  struct Case {
    double a, b, c;
    const char* text;
  };
  // A zero coefficient drops its whole term, and a coefficient of 1 drops the factor, as in X^2. A
  // coefficient of -1 is still written out as -1*X, and three zeros give an empty text.
  const Case cases[] = {{1, 0, -2, "X^2-2"},   {0, 2, 1, "2*X+1"},      {0, 1, 0, "X"},
                        {-1, 1, 0.5, "-1*X^2+X+0.5"}, {0.12345, 0, 0, "0.12345*X^2"}, {0, 0, 0, ""},
                        {0, -1, -0.25, "-1*X-0.25"}};
  for (const Case& c : cases) EXPECT_EQ(PolynomialText(c.a, c.b, c.c), c.text) << c.text;
  DecimalComma = true;
  EXPECT_EQ(PolynomialText(-1, 1, 0.5), "-1*X^2+X+0,5");
}

TEST_F(LineMeasuresTest, PolynomialTextsReadTheirCoefficientRecord) {
  // The record holds two polynomials one after the other: PolynomialText() reads the first three
  // numbers (0, 0.1, 0.9), PolynomialText2() the last three (1, 0, -2).
  DemoParabolaCoeffs = {0, 0.1, 0.9, 1, 0, -2};
  EXPECT_EQ(PolynomialText(), "0.1*X+0.9");
  EXPECT_EQ(PolynomialText2(), "X^2-2");
}

TEST_F(LineMeasuresTest, LineThroughPointsTakesTheNearVerticalSlopeForEqualX) {
  // The arguments run x1, y1, x2, y2: the slope is (4 - 2) / (4 - 0) = 0.5, and the line meets the
  // y axis at 2.
  const StraightLine oblique = LineThroughPoints(0, 2, 4, 4);
  EXPECT_DOUBLE_EQ(oblique.m, 0.5);
  EXPECT_DOUBLE_EQ(oblique.c, 2);
  // With equal x the quotient would divide by zero, so a fixed steep slope stands in for it. The
  // intercept still carries the line through the first point (1, -1): c = -1 - kVerticalSlope · 1.
  const StraightLine vertical = LineThroughPoints(1, -1, 1, 5);
  EXPECT_EQ(vertical.m, kVerticalSlope);
  EXPECT_DOUBLE_EQ(vertical.c, -1 - kVerticalSlope);
}

TEST_F(LineMeasuresTest, IntersectionAngleIsTheAngleOfTheDirectionVectors) {
  // The last pair gives 1 + m1·m2 = -2, an obtuse angle between the direction vectors, so it
  // exercises the folding.
  for (const auto& [m1, m2] : {std::pair{0.1, -0.2}, std::pair{2.0, 0.5}, std::pair{-3.0, 1.0}}) {
    // The angle between (1, m1) and (1, m2), folded into 0 .. 90 degrees.
    const double cosine = std::fabs(1 + m1 * m2) / std::hypot(1, m1) / std::hypot(1, m2);
    EXPECT_NEAR(IntersectionAngle(m1, m2), std::acos(cosine) * 180 / M_PI, 1e-9);
  }
  // arctan 0.1 is 5.711° and arctan 0.2 is 11.310°; the slopes have opposite signs, so the angles
  // add up to 17.021°.
  EXPECT_NEAR(IntersectionAngle(0.1, -0.2), 17.021, 5e-4);
  // Here 1 + m1·m2 is 0, where the tangent formula has no value; the result has to be exactly 90.
  EXPECT_EQ(IntersectionAngle(2, -0.5), 90);
}

TEST_F(LineMeasuresTest, ParallelDistanceIsTheGapProjectedOntoTheNormal) {
  // The intercepts differ by 1, and the distance is that vertical gap divided by √(1 + 0.1²).
  EXPECT_NEAR(ParallelDistance({0.1, 0}, {0.1, 1}, 0), 1 / std::sqrt(1.01), 1e-12);
  EXPECT_NEAR(ParallelDistance({0.1, 1}, {0.1, 1}, 5), 0, 1e-12);
  // Along the normal from (3, 0.3 + 2) on the first line to the second line y = 0.1·x - 4.
  const double d = std::fabs(0.1 * 3 - (0.3 + 2) - 4) / std::hypot(0.1, 1);
  EXPECT_NEAR(ParallelDistance({0.1, 2}, {0.1, -4}, 3), d, 1e-12);
}

TEST_F(LineMeasuresTest, LinePointValuesProjectTheFreePointOntoTheLine) {
  // At x = 4 the line y = 0.5·x + 2 is at 4, which is 5 above the point, so d = 5 / √1.25. The way
  // from (4, -1) to the foot (2, 3) has slope -2, perpendicular to 0.5.
  const LinePoint p = LinePointValues({0.5, 2}, 4, -1, false);
  EXPECT_NEAR(p.d, 5 / std::sqrt(1.25), 1e-12);
  EXPECT_NEAR(p.footX, 2, 1e-12);
  EXPECT_NEAR(p.footY, 3, 1e-12);
  EXPECT_EQ(p.GeneralForm(), "0.500*X-1.000*Y+2.000 = 0");
  EXPECT_EQ(LinePointValues({0, 3}, 0, 0, false).GeneralForm(), "-1.000*Y+3.000 = 0");
  EXPECT_EQ(LinePointValues({0.5, -2}, 0, 0, false).GeneralForm(), "0.500*X-1.000*Y-2.000 = 0");
  EXPECT_EQ(LinePointValues({kVerticalSlope, -kVerticalSlope}, 0, 0, true).GeneralForm(), "");
  EXPECT_NEAR(LinePointValues({0.5, 2}, 2, 3, false).d, 0, 1e-12);
}

TEST_F(LineMeasuresTest, EquationTextWritesTheSignWithTheNumber) {
  EXPECT_EQ(EquationText(-0.75, 6.25), "-0.750*X+6.250");
  // A zero intercept is dropped, and a zero slope leaves the bare number; the caller adds what
  // stands before it.
  EXPECT_EQ(EquationText(1, 0), "1.000*X");
  EXPECT_EQ(EquationText(1, -1), "1.000*X-1.000");
  EXPECT_EQ(EquationText(0, 1), "1.000");
}

TEST_F(LineMeasuresTest, PerpendicularFormOfAnObliqueLine) {
  // The foot point P (3 / 4) fixes everything: p = √(9 + 16) = 5, slope -3/4, intercept 4 + 0.75 ·
  // 3 = 6.25 and zero 6.25 / 0.75 = 8.333.
  const PerpendicularForm f = PerpendicularFormTexts(3, 4);
  ASSERT_TRUE(f.defined);
  EXPECT_EQ(f.rows, QStringList({"Angle beta = 53.130°", "Slope m = -0.750", "Perpend. length p = 5.000",
                                 "Point P (3.000 / 4.000)", "Equation of straight line:", "Y = -0.750*X+6.250",
                                 "Perpendicular form:", "X*COS(53.130°)+Y*SIN(53.130°)-5.000 = 0", "",
                                 "Distance from origin d = 5.000", "Zero point Z (8.333 / 0.000)"}));
}

TEST_F(LineMeasuresTest, PerpendicularFormOnAndNearTheXAxis) {
  struct Case {
    double x, y;
    const char* angle;
    const char* equation;
  };
  // A y of -1e-12 counts as lying on the axis, so the angle reads 0.000° and not a value just
  // below 360°. A foot point on the negative side gives 180°.
  const Case cases[] = {{-2, 0, "Angle beta = 180.000°", "X = -2.000"},
                        {5, -1e-12, "Angle beta = 0.000°", "X = 5.000"},
                        {4, 0, "Angle beta = 0.000°", "X = 4.000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.equation);
    const PerpendicularForm f = PerpendicularFormTexts(c.x, c.y);
    // The rows are read by index below, so a shorter list has to end the test here.
    ASSERT_EQ(f.rows.size(), 11);
    EXPECT_TRUE(f.vertical);
    EXPECT_EQ(f.rows[0], c.angle);
    EXPECT_EQ(f.rows[1], "Slope m = infinitely");
    EXPECT_EQ(f.rows[5], c.equation);
    EXPECT_EQ(f.rows[9], "Distance from origin d = " + QString::number(std::fabs(c.x), 'f', 3));
  }
  const PerpendicularForm upright = PerpendicularFormTexts(0, 3);
  EXPECT_EQ(upright.rows[5], "Y = 3.000");
  EXPECT_EQ(upright.rows.size(), 10);  // a horizontal line has no zero point
  // A foot point in the origin gives the normal no direction, so a single row replaces the whole
  // table.
  EXPECT_EQ(PerpendicularFormTexts(0, 0).rows, QStringList({"No straight line defined"}));
}

// A foot point just off the x axis: the slope -x/y keeps its digits (the arc cosine of x/p gave
// -99999.996, and the intercept 9999999.587 for 10000000.001).
TEST_F(LineMeasuresTest, PerpendicularFormJustOffTheXAxis) {
  // The zero lies at x + y²/x: for (100, 0.001) that is 100.00000001, shown as 100.000.
  const struct {
    double x, y;
    const char* slope;
    const char* zero;
  } cases[] = {{100, 0.001, "Slope m = -100000.000", "Zero point Z (100.000 / 0.000)"},
               {-100, -0.001, "Slope m = -100000.000", "Zero point Z (-100.000 / 0.000)"},
               {5, 0.001, "Slope m = -5000.000", "Zero point Z (5.000 / 0.000)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    const PerpendicularForm f = PerpendicularFormTexts(c.x, c.y);
    ASSERT_EQ(f.rows.size(), 11);
    EXPECT_FALSE(f.vertical);
    EXPECT_EQ(f.rows[1], c.slope);
    EXPECT_EQ(f.rows[10], c.zero);
  }
  // The intercept is y + x²/y = 0.001 + 25 / 0.001 = 25000.001.
  EXPECT_EQ(PerpendicularFormTexts(5, 0.001).rows[5], "Y = -5000.000*X+25000.001");
  // P (0.002 / 0.001): p = √0.000005 = 0.00223607 (not 0.002) in the length, the form and the distance.
  const PerpendicularForm small = PerpendicularFormTexts(0.002, 0.001);
  EXPECT_EQ(small.rows[2], "Perpend. length p = 0.00223607");
  EXPECT_EQ(small.rows[7], "X*COS(26.565°)+Y*SIN(26.565°)-0.00223607 = 0");
  EXPECT_EQ(small.rows[9], "Distance from origin d = 0.00223607");
}

// A foot point 0.001 off an axis, 999 along it: the line is steep or flat, not upright or level
// (mpmath: beta 5.73538E-5°, slope -999000 and -1.001E-6).
TEST_F(LineMeasuresTest, PerpendicularFormNearlyOnAnAxisIsNotUprightOrLevel) {
  const PerpendicularForm steep = PerpendicularFormTexts(999, 0.001);
  EXPECT_FALSE(steep.vertical);
  ASSERT_EQ(steep.rows.size(), 11);
  EXPECT_EQ(steep.rows[0], "Angle beta = 0.0000573531°");
  EXPECT_EQ(steep.rows[1], "Slope m = -999000.000");
  // The intercept 0.001 + 999² / 0.001 = 998001000.001 appears with one decimal instead of three.
  EXPECT_EQ(steep.rows[5], "Y = -999000.000*X+998001000.0");
  EXPECT_EQ(steep.rows[10], "Zero point Z (999.000 / 0.000)");
  const PerpendicularForm flat = PerpendicularFormTexts(0.001, 999);
  // The row with the zero point is absent, as for a level line, although the slope is still
  // written as -1.001E-6.
  ASSERT_EQ(flat.rows.size(), 10);
  EXPECT_EQ(flat.rows[1], "Slope m = -1.001E-6");
  EXPECT_EQ(flat.rows[5], "Y = -1.001E-6*X+999.000");
}

}  // namespace
}  // namespace kv
