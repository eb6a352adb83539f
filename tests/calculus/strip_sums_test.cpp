#include <gtest/gtest.h>

#include <cmath>

#include "calculus/integral_quantities.h"
#include "calculus/strip_sums.h"
#include "core/decimal_separator.h"
#include "core/formula/formula.h"
#include "core/number_text.h"

namespace kv {
namespace {

QString Six(long double v) { return FixedText(v, 6, 15); }
QString Four(long double v) { return FixedText(v, 4, 15); }

class StripSumsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldComma_ = DecimalComma;
    DecimalComma = false;
    RadianMode = 1;
  }
  void TearDown() override { DecimalComma = oldComma_; }
  bool oldComma_ = false;
};

TEST_F(StripSumsTest, UpperAndLowerSumsTakeTheBoundsOfEachStrip) {
  const struct {
    const char* f;
    long double a, b;
    int n;
    long double upper, lower;
  } cases[] = {
      {"X^2", 0, 2, 4, 3.75L, 1.75L},
      {"X^2", 0, 2, 50, 2.7472L, 2.5872L},
      {"-X^2", -1, 1, 1, 0, -2},  // the maximum inside the strip, not at its ends
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    const StripSums s = UpperLowerSums(c.f, c.a, c.b, c.n);
    EXPECT_EQ(Six(s.upper), Six(c.upper));
    EXPECT_EQ(Six(s.lower), Six(c.lower));
  }
  const StripSums s = UpperLowerSums("X^2", 0, 2, 4);
  EXPECT_EQ(StripSumListLines(s), QStringList({" Upper sum O: \t3.750000", " Lower sum U: \t1.750000", " ",
                                               " Mean value M: \t2.750000", " ", " Error on interval D = O - U: \t2.000000"}));
  EXPECT_EQ(StripSumResultTexts(s), QStringList({"Upper sum O: 3.750000", "Lower sum U: 1.750000",
                                                 "Mean value M: 2.750000", "Error on interval D = O - U: 2.000000"}));
}

TEST_F(StripSumsTest, KinksAndOscillationsTakeTheBoundsOfEachStrip) {
  // Ten strips; references by mpmath (30 digits): each strip's bounds from its ends and a golden-section
  // refinement of the best of 4000 points; a kink is a bound inside a strip (ABS(X-0.3) at 0.3).
  const struct {
    const char* f;
    long double a, b;
    long double upper, lower;
  } cases[] = {
      {"ABS(X-0.3)", -2, 2, 4.88L, 3.32L},
      {"ABS(X^2-1)", -2, 2, 5.472L, 2.56L},
      {"ABS(X)+X", -1, 2, 4.62L, 3.42L},
      {"ABS(SIN(X))", 0, 7, 5.5901591432L, 2.5989983198L},
      {"SIN(1/X)", -1, 1, 0.83078739459L, -0.83078739459L},
      {"X*SIN(1/X)", -1, 1, 1.0262667464L, 0.47472113785L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    const StripSums s = UpperLowerSums(c.f, c.a, c.b, 10);
    EXPECT_EQ(Six(s.upper), Six(c.upper));
    EXPECT_EQ(Six(s.lower), Six(c.lower));
  }
  // The reference of the integration methods keeps its 10 digits beside a kink.
  const AreaIntegral kink = MethodsReference("ABS(X-0.3)", -2, 2, 4.09L);
  EXPECT_EQ(FixedText(kink.oriented, 10, 18), "4.0900000000");
  EXPECT_EQ(kink.state, IntegralState::Settled);
}

TEST_F(StripSumsTest, UndefinedPointsAreLeftOutAndUnboundedStripsSaySo) {
  // References in 20 digits (mpmath): an undefined point counts neither as 0 nor as a bound; the bounds
  // beside it are the function's limits (SIN(X)/X tends to 1 at 0).
  const long double sinc = std::sin(0.5L) / 0.5L;
  const struct {
    const char* f;
    long double a, b;
    int n;
    QString upper, lower;
    QList<int> undefined, unbounded;
  } cases[] = {
      {"1/SQRT(X)", 0, 1, 4, "U", Six((3 + std::sqrt(2.0L) + 2 / std::sqrt(3.0L)) / 4), {1}, {1}},
      {"LN(X)", 0, 1, 4, Six(0.25L * std::log(0.25L * 0.5L * 0.75L)), "U", {1}, {1}},
      {"1/(X-0.3)", 0, 1, 4, "U", "U", {}, {2}},
      {"1/(X-1000.37)", 999, 1001, 4, "U", "U", {}, {3}},
      {"1/(X-0.00137)", 0, 0.01L, 4, "U", "U", {}, {1}},
      {"1/X^2", -1, 1, 3, "U", Six(2.0L / 3 * 11), {}, {2}},
      {"SIN(X)/X", -1, 1, 4, Six(sinc + 1), Six(std::sin(1.0L) + sinc), {2, 3}, {}},
      {"X^2", 0, 2, 4, Six(3.75L), Six(1.75L), {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    const StripSums s = UpperLowerSums(c.f, c.a, c.b, c.n);
    EXPECT_EQ(s.upperUnbounded ? "U" : Six(s.upper), c.upper);
    EXPECT_EQ(s.lowerUnbounded ? "U" : Six(s.lower), c.lower);
    EXPECT_EQ(s.undefinedStrips, c.undefined);
    EXPECT_EQ(s.unboundedStrips, c.unbounded);
  }
  const StripSums both = UpperLowerSums("1/(X-0.3)", 0, 1, 4);
  EXPECT_EQ(StripSumResultTexts(both), QStringList({"Upper sum O: UNBOUNDED (infinite)", "Lower sum U: UNBOUNDED (infinite)",
                                                    "Mean value M: UNDEFINED",
                                                    "Error on interval D = O - U: UNBOUNDED (infinite)"}));
  // The rectangle tables read an unbounded sum as "Overflow".
  EXPECT_EQ(TableValueText(TableMethodValue(TableMethod::UpperRectangles, "1/SQRT(X)", 0, 1, 4)), "Overflow");
  EXPECT_EQ(TableValueText(TableMethodValue(TableMethod::LowerRectangles, "1/SQRT(X)", 0, 1, 4)), "1.392229");
}

TEST_F(StripSumsTest, TheIntegrationMethodsReferenceCarriesTheDigitsOfTheRelativeErrors) {
  // The errors show 5 decimals in percent: the reference is right to 1e-8 of itself.
  const struct {
    const char* f;
    long double a, b, want;
  } cases[] = {
      {"1/SQRT(X)", 0, 1, 2},
      {"(COS(X)-(X/10)^2)/3+3", 0, 20, std::sin(20.0L) / 3 - 80.0L / 9 + 60},
      {"X^2/1000", 0, 0.3L, 0.000009L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    const SimpsonResult check = SimpsonIntegral(c.f, c.a, c.b, 5000, 4);
    EXPECT_EQ(Four(check.value), Four(c.want));
    const AreaIntegral reference = MethodsReference(c.f, c.a, c.b, check.value);
    EXPECT_NEAR(double(reference.oriented / c.want), 1, 1e-8);
  }
}

TEST_F(StripSumsTest, TheSumsEncloseTheIntegralAndCloseInAsTheStripsGrow) {
  const long double area = 2 * (std::sin(5.0L) - 5 * std::cos(5.0L));
  const StripSums fifty = UpperLowerSums("SIN(X)*X", -5, 5, 50);
  const StripSums hundred = UpperLowerSums("SIN(X)*X", -5, 5, 100);
  for (const StripSums& s : {fifty, hundred}) {
    EXPECT_GE(s.upper, area);
    EXPECT_LE(s.lower, area);
  }
  EXPECT_LT(hundred.Difference(), fifty.Difference());
  const SimpsonResult simpson = SimpsonIntegral("SIN(X)*X", -5, 5, 250, 3);
  EXPECT_EQ(OrientedAreaLine(simpson.value), " Oriented content of the area: \t" + FixedText(area, 3, 15));
  EXPECT_EQ(FixedText(area, 3, 15), "-4.754");
}

TEST_F(StripSumsTest, EveryStripBoundHoldsTheFunctionOnItsSubGrid) {
  const auto strips = StripBounds("SIN(X)*X", -5, 5, 37);
  ASSERT_EQ(strips.size(), 37u);
  const long double w = 10.0L / 37;
  for (std::size_t j = 0; j < strips.size(); ++j) {
    for (int k = 0; k <= 200; ++k) {
      const long double x = -5 + j * w + k * w / 200;
      const long double y = std::sin(x) * x;
      EXPECT_GE(strips[j].upper, y - 1e-12L) << j;
      EXPECT_LE(strips[j].lower, y + 1e-12L) << j;
    }
  }
  EXPECT_FALSE(StripBounds("SQRT(X)", -1, 1, 2)[0].leftDefined);
  EXPECT_TRUE(StripBounds("SQRT(X)", -1, 1, 2)[1].leftDefined);
}

TEST_F(StripSumsTest, TheThreeRulesKeepTheStepCountAndGiveTheirErrors) {
  const auto m = PageOneMethods("(COS(X)-(X/10)^2)/3+3", 0, 20, 10);
  ASSERT_TRUE(m);
  const long double integral = std::sin(20.0L) / 3 - 80.0L / 9 + 60;
  EXPECT_EQ(Four(m->simpson), "51.4645");
  EXPECT_EQ(Four(m->rectangle), "52.7927");
  EXPECT_EQ(Four(m->trapezoid), "51.2621");
  const QStringList lines = MethodResultLines(*m, integral);
  EXPECT_EQ(lines, QStringList({" ", " Simpson method: \t51.4645\t(Rel. error = 0.09543 %)", " ",
                                " Rectangular method: \t52.7927\t(Rel. error = 2.67873 %)", " ",
                                " Trapezoidal method: \t51.2621\t(Rel. error = 0.29828 %)"}));
  EXPECT_EQ(CheckRunLines("0", "20", 10, integral),
            QStringList({" Interval limit from x1 = 0 to x2 = 20\tStep count: 10", "", " Integral: \t51.4154"}));
  const auto squares = PageOneMethods("X^2/100", 0, 20, 10);
  ASSERT_TRUE(squares);
  EXPECT_EQ(Four(squares->simpson), Four(80.0L / 3));
  EXPECT_EQ(Four(squares->rectangle), "22.8000");
  EXPECT_EQ(Four(squares->trapezoid), "26.8000");
}

// A small integral and small sums keep four significant digits at least, never a false 0.0000 (exact:
// 0.000001*X^2 over 0 .. 2 is 2.666667E-6; 10 steps: rectangles 2.28E-6, trapezoid 2.68E-6); a sum that
// cancels to rounding noise stays 0.0000.
TEST_F(StripSumsTest, SmallSumsKeepTheirSignificantDigits) {
  const auto m = PageOneMethods("0.000001*X^2", 0, 2, 10);
  ASSERT_TRUE(m);
  const long double integral = 8.0e-6L / 3;
  EXPECT_EQ(MethodResultLines(*m, integral),
            QStringList({" ", " Simpson method: \t2.66667E-6\t(Rel. error = 0 %)", " ",
                         " Rectangular method: \t2.28E-6\t(Rel. error = 14.5 %)", " ",
                         " Trapezoidal method: \t2.68E-6\t(Rel. error = 0.5 %)"}));
  EXPECT_EQ(CheckRunLines("0", "2", 10, integral)[2], " Integral: \t2.667E-6");
  // Page II's tables: Simpson with 2 steps is exact for X^2, the trapezoid 3E-6 exactly (the integral is 2.666667E-6).
  EXPECT_EQ(MethodTableFor(TableMethod::Simpson, "0.000001*X^2", 0, 2).lines[0], "2\t2.66667E-6");
  EXPECT_EQ(MethodTableFor(TableMethod::Trapezoid, "0.000001*X^2", 0, 2).lines[0], "2\t0.000003");
  EXPECT_EQ(MethodTableFor(TableMethod::Simpson, "SIN(X)", -1, 1).lines[0], "2\t0.000000");
  const auto odd = PageOneMethods("SIN(X)", -1, 1, 10);
  ASSERT_TRUE(odd);
  EXPECT_EQ(MethodResultLines(*odd, 0, IntegralState::Divergent)[1], " Simpson method: \t0.0000");
}

TEST_F(StripSumsTest, TheTablesRunFromTwoToTwoThousandSteps) {
  const QString f = "COS(X)-X^2";
  const MethodTable upper = MethodTableFor(TableMethod::UpperRectangles, f, 0, 2);
  const MethodTable lower = MethodTableFor(TableMethod::LowerRectangles, f, 0, 2);
  const MethodTable simpson = MethodTableFor(TableMethod::Simpson, f, 0, 2);
  const MethodTable trapezoid = MethodTableFor(TableMethod::Trapezoid, f, 0, 2);
  ASSERT_EQ(upper.lines.size(), 10);
  EXPECT_EQ(upper.lines[0], "2\t" + Six(std::cos(1.0L)));
  EXPECT_EQ(lower.lines[0], "2\t" + Six(std::cos(1.0L) - 1 + std::cos(2.0L) - 4));
  EXPECT_EQ(lower.lines[0], "2\t-4.875845");
  EXPECT_EQ(simpson.lines[0], "2\t-1.751646");
  EXPECT_EQ(simpson.lines[9], "2000\t" + Six(std::sin(2.0L) - 8.0L / 3));
  EXPECT_EQ(trapezoid.lines[0], "2\t" + Six(0.5L + std::cos(1.0L) - 1 + (std::cos(2.0L) - 4) / 2));
  EXPECT_EQ(simpson.stepTexts, QStringList({"2   ", "4   ", "10  ", "20  ", "50  ", "100 ", "200 ", "500 ", "1000",
                                            "2000"}));
  EXPECT_EQ(TableValueText(1e7L), "Overflow");
  for (int i = 0; i < 10; ++i) EXPECT_GE(upper.valueTexts[i].toDouble(), lower.valueTexts[i].toDouble());
}

TEST_F(StripSumsTest, TheRelativeErrorIsTheDistanceFromTheReference) {
  EXPECT_DOUBLE_EQ(double(RelativeError(110, 100)), 10.0);
  EXPECT_DOUBLE_EQ(double(RelativeError(90, 100)), 10.0);
  EXPECT_DOUBLE_EQ(double(RelativeError(-90, -100)), 10.0);
}

}  // namespace
}  // namespace kv
