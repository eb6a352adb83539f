// The curve analysis of polynomials, the Newton interpolation and the polynomial from conditions.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/condition_polynomial.h"
#include "analysis/curve_analysis.h"
#include "analysis/newton_interpolation.h"
#include "core/decimal_separator.h"
#include "core/formula/formula.h"
#include "core/number_text.h"
#include "core/numerics/root_search.h"
#include "support/qt_print.h"

namespace kv {
namespace {

// Fixture for curve analysis, root search, interpolation and condition polynomials. Its helpers
// build one input per call and keep nothing between tests. The shared DecimalComma flag is the one
// outside state it sets.
class CurveAnalysisTest : public testing::Test {
 protected:
  // DecimalComma lives outside the fixture, so another test may have left it set. The expected
  // texts below are written with a decimal point, hence the reset before each test.
  void SetUp() override { DecimalComma = false; }

  // Coefficients run from the highest power down to the constant: c[0] belongs to x^5 and c[5] is
  // the constant, so {0, 0, 0, 1, -2, 1} is x² − 2x + 1. Input fields not set here keep their
  // defaults.
  static CurveAnalysisResult Analyse(CurveAnalysisMember member, Coefficients6 c, Extended from, Extended to,
                                     int fineness = 0) {
    CurveAnalysisInput input;
    input.member = member;
    input.numerator = c;
    input.from = from;
    input.to = to;
    input.fineness = fineness;
    return AnalyseCurve(input);
  }
  static constexpr auto kNewton = CurveAnalysisMember::Interpolation;
  static constexpr auto kPolynomial = CurveAnalysisMember::Polynomial;
  // The right end of the n-th subinterval the scan searches, accumulated as the scan does.
  static Extended SubintervalEnd(Extended from, Extended h, int n) {
    // Repeated addition rounds at each step, so from + (n + 1)·h could differ in the last bits and
    // the zero would miss the boundary. n counts from 0: from = -5, h = 0.1, n = 30 gives 31
    // additions and ends near -1.9.
    Extended q = from;
    for (int i = 0; i < n; ++i) q = q + h;
    return q + h;
  }
};

TEST_F(CurveAnalysisTest, AZeroOnASubintervalEndOrInTheFirstStepIsListed) {
  const Extended end = SubintervalEnd(-5, 0.1L, 30);
  // Three positions are tried with both members: exactly on a boundary between two subintervals
  // (-1.9), inside the first step from -5 to -4.9 (-4.95), and on the left end of the range itself
  // (-5).
  for (CurveAnalysisMember member : {kNewton, kPolynomial}) {
    EXPECT_EQ(Analyse(member, {0, 0, 0, 0, 1, -end}, -5, 5).zeros, QStringList{"   ( -1.90000 / 0 )"});
    EXPECT_EQ(Analyse(member, {0, 0, 0, 0, 1, 4.95L}, -5, 5).zeros, QStringList{"   ( -4.95000 / 0 )"});
    EXPECT_EQ(Analyse(member, {0, 0, 0, 0, 1, 5}, -5, 5).zeros, QStringList{"   ( -5 / 0 )"});
  }
}

TEST_F(CurveAnalysisTest, AZeroJustBeyondTheUpperEndCanBeListed) {
  // The zero 0.97 lies 0.02 to the right of the upper end 0.95 and is still expected in the list,
  // so the upper end is no strict cut-off for zeros.
  const CurveAnalysisResult r = Analyse(kNewton, {0, 0, 0, 0, 1, -0.97L}, 0, 0.95L);
  EXPECT_EQ(r.zeros, QStringList{"   ( 0.97000 / 0 )"});
  EXPECT_EQ(r.points.zerosY, QStringList{"0"});
  EXPECT_NEAR(NumberFromText(r.points.zerosX.value(0)).value_or(0), 0.97, 1e-9);
}

TEST_F(CurveAnalysisTest, ASmallZeroIsListedWithItsDigits) {
  // x − 0.000001: FormatFixed5 would show the zero as 0, which is none.
  const CurveAnalysisResult r = Analyse(kNewton, {0, 0, 0, 0, 1, -1e-6L}, -1, 1);
  EXPECT_EQ(r.zeros, QStringList{"   ( 1E-6 / 0 )"});
}

TEST_F(CurveAnalysisTest, ATouchingZeroIsAZeroAndAnExtremum) {
  // The curve touches the axis at 1 without a change of sign, so a search for sign changes alone
  // would miss this zero. The second derivative is constantly 2, which is why no inflection point
  // is expected.
  const CurveAnalysisResult r = Analyse(kNewton, {0, 0, 0, 1, -2, 1}, -5, 5);  // (x - 1)^2
  EXPECT_EQ(r.zeros, QStringList{"   ( 1 / 0 )"});
  EXPECT_EQ(r.points.zerosX.size(), 1);
  // (x + 2)(x - 1.2345)^2: the simple zero first, the double one after it, in the order of x.
  const Extended a = 1.2345L;
  // Multiplying out (x + 2)(x² − 2ax + a²) gives x³ + (2 − 2a)x² + (a² − 4a)x + 2a², the last four
  // coefficients here. The checks on extrema further down go back to r, the parabola.
  const CurveAnalysisResult d = Analyse(kPolynomial, {0, 0, 1, 2 - 2 * a, a * a - 4 * a, 2 * a * a}, -5, 5);
  EXPECT_EQ(d.zeros, (QStringList{"   ( -2 / 0 )", "   ( 1.23450 / 0 )"}));
  EXPECT_EQ(d.points.zerosX.size(), 2);
  EXPECT_EQ(r.extrema, QStringList{"   Min  ( 1 / 0 )"});
  EXPECT_EQ(r.points.minimaX.size(), 1);
  EXPECT_EQ(r.inflection, QStringList{"No inflection points were found "});
}

TEST_F(CurveAnalysisTest, CloseAndMultipleZerosAndTheExtremaBetweenThemAreListed) {
  // Expanded coefficients of polynomials with close and multiple roots; references (sympy):
  // (x-1)(x-0.99): zeros 0.99, 1, minimum (0.995 / -0.000025); (x-1)^2(x-1.01): zeros 1, 1.01,
  // maximum (1 / 0), minimum (1.0066667 / -1.4815e-7), inflection point (1.0033333 / -7.407e-8);
  // (x-2)^4: zero and minimum 2; x^2 - 1e-8: zeros ±0.0001, minimum (0 / -1e-8).
  const Extended s2 = std::sqrt(2.0L);
  // Multiple roots need care with the derivatives. For (x − √2)³ the first derivative touches zero
  // without changing sign, so there is an inflection point but no extremum. For (x − 2)^4 the
  // second derivative does the same, so there is a minimum but no inflection point.
  const struct {
    Coefficients6 c;
    int fineness;
    QStringList zeros, extrema, inflection;
  } cases[] = {
      // The minimum between two close zeros lies at -0.005² = -0.000025, which five decimals would cut to
      // one digit: the values keep their significant digits, so none reads 0.
      {{0, 0, 0, 1, -1.99L, 0.99L}, 1, {"   ( 0.99000 / 0 )", "   ( 1 / 0 )"}, {"   Min  ( 0.99500 / -0.000025 )"},
       {"No inflection points were found "}},
      {{0, 0, 0, 1, -2.01L, 1.01L}, 1, {"   ( 1 / 0 )", "   ( 1.01000 / 0 )"}, {"   Min  ( 1.00500 / -0.000025 )"},
       {"No inflection points were found "}},
      {{0, 0, 1, -3.01L, 3.02L, -1.01L}, 1, {"   ( 1 / 0 )", "   ( 1.01000 / 0 )"},
       {"   Max  ( 1 / 0 )", "   Min  ( 1.00667 / -1.48148E-7 )"}, {"   ( 1.00333 / -7.40741E-8 )"}},
      {{0, 1, -8, 24, -32, 16}, 3, {"   ( 2 / 0 )"}, {"   Min  ( 2 / 0 )"}, {"No inflection points were found "}},
      {{0, 0, 1, -3 * s2, 6, -2 * s2}, 1, {"   ( 1.41421 / 0 )"}, {"No extrema were found "}, {"   ( 1.41421 / 0 )"}},
      // X^3 - 0.000003*X (sympy): zeros 0, ±0.00173205; maximum (-0.001 / 2E-9), minimum (0.001 / -2E-9),
      // inflection point (0 / 0).
      {{0, 0, 1, 0, -0.000003L, 0}, 1, {"   ( -0.00173 / 0 )", "   ( 0 / 0 )", "   ( 0.00173 / 0 )"},
       {"   Max  ( -0.00100 / 2E-9 )", "   Min  ( 0.00100 / -2E-9 )"}, {"   ( 0 / 0 )"}},
      {{0, 0, 0, 1, 0, -1e-8L}, 3, {"   ( -0.00010 / 0 )", "   ( 0.00010 / 0 )"}, {"   Min  ( 0 / -1E-8 )"},
       {"No inflection points were found "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.zeros.join(',').toStdString()));
    const CurveAnalysisResult r = Analyse(kNewton, c.c, -10, 10, c.fineness);
    EXPECT_EQ(r.zeros, c.zeros);
    EXPECT_EQ(r.extrema, c.extrema);
    EXPECT_EQ(r.inflection, c.inflection);
  }
}

TEST_F(CurveAnalysisTest, ASteepPolynomialHasItsZerosAndInflectionPointLikeAnyOther) {
  // A polynomial has no poles: a slope of 20000 or 30000 is no reason to call a root one.
  const Coefficients6 steep{0, 0, 0, 0, 20000, -6000};  // 20000·(x − 0.3)
  // The other zeros at ±√30000, about ±173.2, and the extrema at ±100 lie outside -5 to 5. Within
  // the range only the point at 0 may appear, as zero and as inflection point.
  const Coefficients6 cubic{0, 0, 1, 0, -30000, 0};     // x³ − 30000·x: zero and inflection point at 0
  for (CurveAnalysisMember member : {kNewton, kPolynomial}) {
    SCOPED_TRACE(int(member));
    const CurveAnalysisResult r = Analyse(member, steep, -5, 5);
    EXPECT_EQ(r.zeros, QStringList{"   ( 0.30000 / 0 )"});
    EXPECT_EQ(r.points.zerosX.size(), 1);
    const CurveAnalysisResult c = Analyse(member, cubic, -5, 5);
    EXPECT_EQ(c.zeros, QStringList{"   ( 0 / 0 )"});
    EXPECT_EQ(c.inflection, QStringList{"   ( 0 / 0 )"});
  }
}

TEST_F(CurveAnalysisTest, TheDerivativesComeFromTheCoefficientsSoThePointsSitWhereTheyAre) {
  // References from sympy: the interpolation polynomial through (-1, 2), (0, -1), (2, 5), (3, -4) is
  // -3/2 x^3 + 7/2 x^2 + 2x - 1, with its inflection point at 7/9.
  const Extended xs[] = {-1, 0, 2, 3}, ys[] = {2, -1, 5, -4};
  // The solved coefficients go straight into the first case below, so this also checks that
  // interpolation and analysis agree on the coefficient order. The assertion ends the test before
  // an unsolved result could be analysed.
  const NewtonInterpolation p = InterpolateNewton(xs, ys);
  ASSERT_EQ(p.outcome, InterpolationOutcome::Solved);
  // Builds an expected line from a reference value with FormatFixed5, so rounding to five decimals
  // matches the list. A fault in that formatter could hide on both sides of the comparison, which
  // is why the last check of this test compares with a literal text.
  const auto point = [](long double x, long double y) { return "   ( " + FormatFixed5(x) + " / " + FormatFixed5(y) + " )"; };
  const struct {
    const char* name;
    CurveAnalysisMember member;
    Coefficients6 c;
    Extended from, to;
    QStringList zeros, extrema, inflection;
  } cases[] = {
      {"Newton's example", kNewton, p.coefficients, -5, 5,
       {point(-0.7320508075688772935L, 0), point(1.0L / 3, 0), point(2.7320508075688772935L, 0)},
       {"   Min  ( " + FormatFixed5(-0.2466160508103208122L) + " / " + FormatFixed5(-1.2578653451436025570L) + " )",
        "   Max  ( " + FormatFixed5(1.8021716063658763678L) + " / " + FormatFixed5(5.1920217237444256023L) + " )"},
       {point(7.0L / 9, 1.9670781893004115226L)}},
      // (x - 1000)^3 - 3(x - 1000), expanded: zeros 1000 and 1000 ± √3, extrema at 999 and 1001.
      {"near x = 1000", kPolynomial, {0, 0, 1, -3000, 2999997, -999997000}, 995, 1005,
       {point(1000 - 1.7320508075688772935L, 0), point(1000, 0), point(1000 + 1.7320508075688772935L, 0)},
       {"   Max  ( 999 / 2 )", "   Min  ( 1001 / -2 )"},
       {point(1000, 0)}},
      // (x - 0.001)^3 - (x - 0.001): the inflection point at 0.001.
      {"near x = 0.001", kNewton, {0, 0, 1, -0.003L, -0.999997L, 0.000999999L}, -2, 2,
       {point(-0.999L, 0), point(0.001L, 0), point(1.001L, 0)},
       {"   Max  ( " + FormatFixed5(0.001L - 0.57735026918962576451L) + " / " + FormatFixed5(0.38490017945975050967L) + " )",
        "   Min  ( " + FormatFixed5(0.001L + 0.57735026918962576451L) + " / " + FormatFixed5(-0.38490017945975050967L) + " )"},
       {point(0.001L, 0)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Near x = 1000 the expanded terms reach about 3E9 and cancel to values between -2 and 2 at
    // the extrema, so small errors in the evaluation would shift the points visibly.
    const CurveAnalysisResult r = Analyse(c.member, c.c, c.from, c.to, 3);
    EXPECT_EQ(r.zeros, c.zeros);
    EXPECT_EQ(r.extrema, c.extrema);
    EXPECT_EQ(r.inflection, c.inflection);
  }
  EXPECT_EQ(point(7.0L / 9, 1.9670781893004115226L), "   ( 0.77778 / 1.96708 )");
}

TEST_F(CurveAnalysisTest, TheNoneLinesOfEachMember) {
  struct Case {
    const char* name;
    CurveAnalysisMember member;
    Coefficients6 c;
    Extended from, to;
    QStringList zeros, extrema, inflection;
  };
  // The members differ in one place: with no extremum, interpolation writes a "No extrema" line
  // while the polynomial leaves the list empty. The reversed range 5 to -5 uses x³ − x, which has
  // zeros at -1, 0 and 1, yet none is reported. The trailing blank belongs to the expected texts.
  const Case cases[] = {
      {"degree 1, interpolation", kNewton, {0, 0, 0, 0, 2, 1}, -5, 5, {"   ( -0.50000 / 0 )"},
       {"No extrema were found "}, {"No inflection points were found "}},
      {"degree 1, polynomial", kPolynomial, {0, 0, 0, 0, 2, 1}, -5, 5, {"   ( -0.50000 / 0 )"}, {},
       {"No inflection points were found "}},
      {"x1 > x2, interpolation", kNewton, {0, 0, 1, 0, -1, 0}, 5, -5, {"No zeros were found "},
       {"No extrema were found "}, {"No inflection points were found "}},
      {"x1 > x2, polynomial", kPolynomial, {0, 0, 1, 0, -1, 0}, 5, -5, {"No zeros were found "}, {},
       {"No inflection points were found "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CurveAnalysisResult r = Analyse(c.member, c.c, c.from, c.to);
    EXPECT_EQ(r.zeros, c.zeros);
    EXPECT_EQ(r.extrema, c.extrema);
    EXPECT_EQ(r.inflection, c.inflection);
  }
}

TEST_F(CurveAnalysisTest, ACubicGetsItsZerosExtremaAndInflectionPointOnce) {
  // x^3 − x: zeros −1, 0, 1; extrema at ±1/√3; inflection point at 0.
  const CurveAnalysisResult r = Analyse(kNewton, {0, 0, 1, 0, -1, 0}, -5, 5, 3);
  EXPECT_EQ(r.zeros, (QStringList{"   ( -1 / 0 )", "   ( 0 / 0 )", "   ( 1 / 0 )"}));
  EXPECT_EQ(r.extrema, (QStringList{"   Max  ( -0.57735 / 0.38490 )", "   Min  ( 0.57735 / -0.38490 )"}));
  EXPECT_EQ(r.inflection, QStringList{"   ( 0 / 0 )"});
  EXPECT_EQ(r.points.maximaX.size(), 1);
  EXPECT_EQ(r.points.minimaX.size(), 1);
  EXPECT_EQ(r.points.inflectionX.size(), 1);
}

TEST_F(CurveAnalysisTest, TheStopQuestionEndsTheRunWithWhatWasFound) {
  CurveAnalysisInput input;
  input.numerator = {0, 0, 1, 0, -1, 0};
  input.from = -999999;
  input.to = 999999;
  input.fineness = 3;
  int asked = 0;
  // Answers true at the third question. The input is filled by hand because Analyse takes no stop
  // callback.
  input.stop = [&] { return ++asked == 3; };
  const CurveAnalysisResult r = AnalyseCurve(input);
  EXPECT_TRUE(r.stopped);
  // The question comes once per kAnalysisPollInterval subintervals, so the third answer ends the
  // run after exactly three such blocks. The range starts at -999999, far left of the zeros -1, 0
  // and 1, so nothing has been found by then.
  EXPECT_EQ(r.subintervals, 3 * kAnalysisPollInterval);
  EXPECT_TRUE(r.zeros.isEmpty());  // no "None" line
  EXPECT_TRUE(r.inflection.isEmpty());
}

TEST_F(CurveAnalysisTest, TheBestValueVariantOfBrentEndsOnTheBestPointWithoutAFinalEvaluation) {
  int evaluations = 0;
  const RootFunction f = [&](Extended x) {
    ++evaluations;
    return x - 0.25L;
  };
  RootSearchOptions options;
  options.convergeOnBestValue = true;
  options.evaluateRoot = false;
  // The values at both ends, -0.25 at 0 and 0.75 at 1, are passed in rather than computed by the
  // search. As f is linear, a secant step from them lands on 0.25, well inside the 1e-12 checked
  // below.
  const RootSearchResult r = FindRootBrentFromEnds(f, 0, -0.25L, false, 1, 0.75L, false, 1e-10L, 50, {}, options);
  EXPECT_EQ(r.status, kRootFound);
  EXPECT_NEAR(double(r.root), 0.25, 1e-12);
  // One call of f per iteration: neither the given end values nor the final root costs another
  // evaluation. With evaluateRoot left on, this equality need not hold.
  EXPECT_EQ(evaluations, r.iterations);
  // An end value already below 1e-20: found without an iteration.
  const RootSearchResult atEnd = FindRootBrentFromEnds(f, 0, -0.25L, false, 0.25L, 0, false, 1e-10L, 50, {}, options);
  EXPECT_EQ(atEnd.status, kRootFound);
  EXPECT_EQ(atEnd.iterations, 0);
}

// ---- Newton interpolation ---------------------------------------------------------------------------

NewtonInterpolation Interpolate(std::initializer_list<Extended> xs, std::initializer_list<Extended> ys) {
  // The spans only view the arrays behind the initializer lists, which last until the end of the
  // caller's full expression. That is enough because the result is returned by value.
  return InterpolateNewton(std::span<const Extended>(xs.begin(), xs.size()),
                           std::span<const Extended>(ys.begin(), ys.size()));
}

TEST_F(CurveAnalysisTest, TheExamplesOfTheInterpolationWindow) {
  const NewtonInterpolation two = Interpolate({-5, 2, 1}, {-2, 3, 4});
  ASSERT_EQ(two.outcome, InterpolationOutcome::Solved);
  // Terms are listed from the highest power down and each carries its own sign, so they can be
  // joined without separators. The exact values are -2/7, -1/7 and 31/7; at x = 2 they give (-8 -
  // 2 + 31)/7 = 3.
  EXPECT_EQ(two.terms, (QStringList{"-0.28571*X^2", "-0.14286*X", "+4.42857"}));
  const NewtonInterpolation one = Interpolate({-1, 2, 4, -0.6L}, {-1, 3, 2, -0.5L});
  ASSERT_EQ(one.outcome, InterpolationOutcome::Solved);
  EXPECT_EQ(one.terms, (QStringList{"-0.08668*X^3", "+0.06672*X^2", "+1.52664*X", "+0.37324"}));
  // Four pairs give degree 3, so the slots of x^5 and x^4 stay zero: the coefficients are aligned
  // to the constant at index 5.
  EXPECT_EQ(one.coefficients[0], 0);
  EXPECT_EQ(one.coefficients[1], 0);
}

TEST_F(CurveAnalysisTest, AZeroTermIsDroppedFromThePolynomialText) {
  const NewtonInterpolation r = Interpolate({0, 1, 2}, {1, 3, 5});
  ASSERT_EQ(r.outcome, InterpolationOutcome::Solved);
  // The pairs lie on 2x + 1, so the X^2 coefficient is 0. functionText keeps that term, shownTerms
  // holds an empty text in its place so positions still match the powers, and polynomialText
  // leaves it out.
  EXPECT_EQ(r.functionText, "0*X^2+2*X+1");
  EXPECT_EQ(r.shownTerms, (QStringList{"", "+2*X", "+1"}));
  EXPECT_EQ(r.polynomialText, "+2*X+1");
  const QStringList lines = WrapTermsIntoLines(r.shownTerms, [](const QString& t) { return int(t.size()); }, 100);
  EXPECT_EQ(lines, QStringList{"+2*X+1"});
}

TEST_F(CurveAnalysisTest, EqualAbscissasAndTwoPairsOnTheAxisAreRefused) {
  // The equal abscissas are not neighbours: the first differences divide by 1 and -1, and only the
  // second difference would divide by 1 − 1 = 0. Comparing adjacent entries alone would not catch
  // this.
  EXPECT_EQ(Interpolate({1, 2, 1}, {0, 3, 4}).outcome, InterpolationOutcome::MathError);
  EXPECT_EQ(Interpolate({1, 1}, {2, 2}).outcome, InterpolationOutcome::MathError);
  EXPECT_EQ(Interpolate({1, 2}, {0, 0}).outcome, InterpolationOutcome::NoResult);
  // 1e3000 needs a long double with a wider exponent range than double. Expanding the polynomial
  // involves products such as 1e3000 · −1e3000, which exceed even the 80-bit format, and the
  // expected outcome is MathError.
  EXPECT_EQ(Interpolate({1e3000L, -1e3000L, 0}, {1, 2, 3}).outcome, InterpolationOutcome::MathError);
}

TEST_F(CurveAnalysisTest, TermsWrapAtTheWidthAndALineHoldsAtLeastOneTerm) {
  const auto width = [](const QString& t) { return int(t.size()); };
  // A line may fill the width exactly: "aaaa" and "bb" make 6 and stay together, while "cccccc"
  // would exceed it and starts a new line. A term wider than the limit, as in the next check, is
  // kept whole.
  EXPECT_EQ(WrapTermsIntoLines({"aaaa", "bb", "cccccc", "d"}, width, 6), (QStringList{"aaaabb", "cccccc", "d"}));
  EXPECT_EQ(WrapTermsIntoLines({"aaaaaaaaaa"}, width, 3), QStringList{"aaaaaaaaaa"});
  EXPECT_TRUE(WrapTermsIntoLines({}, width, 3).isEmpty());
}

// ---- Polynomial from conditions ---------------------------------------------------------------------

using T = ConditionType;

TEST_F(CurveAnalysisTest, TheExamplesOfThePolynomialWindow) {
  // Order 3 has four unknowns, so the first four rows count. The arrays always hold six; the last
  // two rows repeat the point (0, 0) and would make the system singular if they were used.
  const ConditionPolynomial one = BuildConditionPolynomial(3, {T::Value, T::Value, T::Value, T::Value, T::Value, T::Value},
                                                           {3, 4, 1, 0, 0, 0}, {1, 4, 2, 0, 0, 0});
  ASSERT_FALSE(one.singular);
  QStringList texts;
  // Here index 0 is the coefficient of the highest power of the chosen order, and unused slots
  // follow at the end. The interpolation coefficients are aligned the other way, so the two arrays
  // must not be exchanged unless the order is 5.
  for (int i = 0; i < 4; ++i) texts << FormatResultNumber(true, one.coefficients[std::size_t(i)]);
  EXPECT_EQ(texts, (QStringList{"0.5", "-2.83333", "4.33333", "0"}));
  EXPECT_EQ(ConditionEquationText(3, one.coefficients), "0.5*X^3-2.83333*X^2+4.33333*X+0");

  const ConditionPolynomial two =
      BuildConditionPolynomial(4, {T::SecondDerivative, T::FirstDerivative, T::Value, T::Value, T::FirstDerivative, T::Value},
                               {-4, -1, 3, -1, 1, 0}, {-3, 0, 3, 2, 1, 0});
  ASSERT_FALSE(two.singular);
  // Exact fractions for the five conditions in use. The fifth asks for slope 1 at x = 1: 4a + 3b +
  // 2c + d = (-128 - 255 + 696 + 823)/1136 = 1.
  const double expected[] = {-2.0 / 71, -85.0 / 1136, 87.0 / 284, 823.0 / 1136, 1347.0 / 568};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(double(two.coefficients[std::size_t(i)]), expected[i], 1e-12) << i;
  EXPECT_EQ(two.coefficients[5], 0);
}

// X² − 3X + 5 and X³ − 3X + 5 from conditions at 1E-6 and 1E5 times the usual points, with coefficient rows
// beside values of 1E15: the exact solve gives the coefficients exactly; two values at one point stay singular.
TEST_F(CurveAnalysisTest, ScaledConditionsGiveTheExactCoefficients) {
  struct Case {
    int order;
    std::array<T, 6> types;
    std::array<double, 6> x, y;
    std::array<Extended, 6> coefficients;
  };
  // At x = 1E-6 the square adds only 1E-12 to a value near 5, so ordinary rounding would spoil the
  // coefficients. At 2E5 the cubic gives 8E15 − 6E5 + 5 = 7999999999400005, still an integer that
  // double holds exactly.
  const Case cases[] = {
      {2, {T::Coefficient, T::Value, T::Value}, {1, 1e5, 2e5}, {1, 9999700005, 39999400005}, {1, -3, 5}},
      {2, {T::Coefficient, T::Value, T::Value}, {1, 1e-6, 2e-6}, {1, 4.999997000001, 4.999994000004}, {1, -3, 5}},
      {2, {T::Value, T::FirstDerivative, T::Value}, {1e5, 1e5, 2e5}, {9999700005, 199997, 39999400005}, {1, -3, 5}},
      {2, {T::Value, T::FirstDerivative, T::SecondDerivative}, {1e-6, 1e-6, 1e-6}, {4.999997000001, -2.999998, 2}, {1, -3, 5}},
      {3, {T::Coefficient, T::Coefficient, T::Value, T::Value}, {1, 1, 1e5, 2e5}, {1, 0, 999999999700005, 7999999999400005},
       {1, 0, -3, 5}},
  };
  for (const Case& c : cases) {
    const ConditionPolynomial r = BuildConditionPolynomial(c.order, c.types, c.x, c.y);
    ASSERT_FALSE(r.singular) << c.x[1];
    // Compared without a tolerance and over all six slots, so those beyond the order must be
    // exactly zero too.
    EXPECT_EQ(r.coefficients, c.coefficients) << c.x[1];
  }
  EXPECT_TRUE(BuildConditionPolynomial(2, {T::Value, T::Value, T::Value}, {1e5, 1e5, 2e5}, {1, 2, 3}).singular);
}

TEST_F(CurveAnalysisTest, ASecondDerivativeAtOrderOneIsSingular) {
  // Only the first two rows count at order 1. The second derivative of a straight line is 0
  // everywhere, so the second row has no unknown left and cannot be solved for 2. A singular
  // result carries all-zero coefficients.
  const ConditionPolynomial r = BuildConditionPolynomial(1, {T::Value, T::SecondDerivative, T::Value, T::Value, T::Value, T::Value},
                                                         {1, 2, 0, 0, 0, 0}, {1, 2, 0, 0, 0, 0});
  EXPECT_TRUE(r.singular);
  EXPECT_EQ(r.coefficients, (std::array<Extended, 6>{}));
}

TEST_F(CurveAnalysisTest, ACoefficientConditionFixesItsCoefficient) {
  // The second argument is the row, counted from 1, and the power is order + 1 − row: 5 + 1 − 6 =
  // 0 and 3 + 1 − 1 = 3.
  EXPECT_EQ(CoefficientLabelText(5, 6), "a(0.0)");
  EXPECT_EQ(CoefficientLabelText(3, 1), "a(3.0)");
  EXPECT_EQ(CoefficientLabelText(3, 2), "a(2.0)");
  // Order 5: five values of x^5 − x … and the constant fixed at 7 by row 6.
  std::array<double, 6> x{-2, -1, 1, 2, 3, 1}, y{};
  // Fills the five value rows, for example 32 − 2 + 7 = 37 at x = 2. The sixth row is no point on
  // the curve: its y is the coefficient itself, and its position in the list decides which
  // coefficient it fixes.
  for (int i = 0; i < 5; ++i) y[std::size_t(i)] = std::pow(x[std::size_t(i)], 5) - x[std::size_t(i)] + 7;
  y[5] = 7;
  const ConditionPolynomial r =
      BuildConditionPolynomial(5, {T::Value, T::Value, T::Value, T::Value, T::Value, T::Coefficient}, x, y);
  ASSERT_FALSE(r.singular);
  EXPECT_NEAR(double(r.coefficients[5]), 7, 1e-9);
  EXPECT_NEAR(double(r.coefficients[0]), 1, 1e-9);
  EXPECT_NEAR(double(r.coefficients[4]), -1, 1e-9);
  // The equation text keeps factors 1 and 0, unlike the shortened interpolation text, and ignores
  // the slots after order + 1 coefficients.
  EXPECT_EQ(ConditionEquationText(2, {1, 0, -4, 0, 0, 0}), "1*X^2+0*X-4");
}

}  // namespace
}  // namespace kv
