// The analysis of two quadratic functions: cases, values, report lines and result lists.
#include "analysis/parabola_analysis.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/decimal_separator.h"
#include "core/number_text.h"

namespace kv {
namespace {

// The fixture keeps the process-wide DecimalComma from leaking between tests, since
// EquationTextsAsTyped switches it. The tests pass six coefficients, a, b and c of function 1 and
// then those of function 2, to AnalyseParabolas along with the two equation texts. They then
// compare the report lines, the short text lists and the raw values of one result.
class ParabolaAnalysisTest : public testing::Test {
 protected:
  void SetUp() override {
    keptComma_ = DecimalComma;
    // The expected texts are written with a point, so this has to be in force before a number is
    // formatted.
    DecimalComma = false;
  }
  void TearDown() override { DecimalComma = keptComma_; }

 private:
  bool keptComma_ = false;
};

// Matches a whole line, so blanks count: report lines inside a part begin with one blank, and the
// congruent lines also end with one.
bool Has(const QStringList& lines, const QString& line) { return lines.contains(line); }

// Counts by prefix. Callers include the bracket, so that " Intersection point: IP(" does not also
// count the IP1 and IP2 lines.
int CountStarting(const QStringList& lines, const QString& start) {
  int n = 0;
  for (const QString& l : lines) n += l.startsWith(start) ? 1 : 0;
  return n;
}

TEST_F(ParabolaAnalysisTest, SmallZerosAndPointsKeepTheirDigits) {
  // mpmath: X^2 - 1000X + 0.001 has the zeros 999.999999 (1000 to five decimals) and 1.000000001E-6, the vertex (500 / -249999.999);
  // it meets Y = 0.000001 at 9.99000000998E-7 and 999.999999001.
  const ParabolaAnalysis r = AnalyseParabolas({1, -1000, 0.001L, 0, 0, 0.000001L}, "X^2-1000*X+0.001", "0.000001");
  // The large zero is rounded to five decimals and reads 1000, while the small one keeps
  // significant digits; five decimals alone would turn 1E-6 into 0.
  EXPECT_TRUE(r.report.contains(" Zeros: Z1(1000 / 0) , Z2(1E-6 / 0)")) << r.report.join('|').toStdString();
  EXPECT_TRUE(r.report.contains(" Vertex point: V(500 / -249999.999)"));
  EXPECT_TRUE(r.report.contains(" Intersection point with y-axis: IP(0 / 1E-6)"));
  // Close to 0 the square hardly counts, so the point lies near (0.001 - 0.000001) / 1000 =
  // 9.99E-7.
  EXPECT_TRUE(r.IntersectionTexts.contains("Intersection point: IP2(9.99E-7 / 1E-6)")) << r.IntersectionTexts.join('|').toStdString();
  // X^2 - X: the zero 0 is no rounding to be shown with digits.
  const ParabolaAnalysis exact = AnalyseParabolas({1, -1, 0, 0, 0, 1}, "X^2-X", "1");
  // With c = 0 one zero is exactly 0 and has to print as a plain 0, not as a tiny remainder.
  EXPECT_TRUE(exact.report.contains(" Zeros: Z1(1 / 0) , Z2(0 / 0)")) << exact.report.join('|').toStdString();
}

TEST_F(ParabolaAnalysisTest, SecondExampleReportsBothParabolasAndTheirTwoPoints) {
  // The points solve 0.8*X^2 + 3*X + 2 = 0, that is X = -1.875 ± 1.00778. The root with the plus
  // sign comes first, as with the zeros.
  const ParabolaAnalysis r = AnalyseParabolas({1, 4, 0, 0.2L, 1, -2}, "X^2+4*X", "0.2*X^2+X-2");
  EXPECT_EQ(r.kind, ParabolaCase::A);
  // D is taken after dividing by a, as (p/2)^2 - q. Function 1 has p = 4 and q = 0, so D = 4 and
  // not b^2 - 4ac = 16; function 2 has p = 5 and q = -10, so D = 6.25 + 10 = 16.25.
  const QStringList expected = {
      "FUNCTION ANALYSIS - FUNCTION 1",
      "",
      " Type: Parabola",
      " Equation: Y = X^2+4*X",
      " Vertex point: V(-2 / -4)",
      " Discriminant: D= 4",
      " Zeros: Z1(0 / 0) , Z2(-4 / 0)",
      " Intersection point with y-axis: IP(0 / 0)",
      " Opened upwards",
      "",
      "",
      "FUNCTION ANALYSIS - FUNCTION 2",
      "",
      " Type: Parabola",
      " Equation: Y = 0.2*X^2+X-2",
      " Vertex point: V(-2.5 / -3.25)",
      " Discriminant: D= 16.25",
      " Zeros: Z1(1.53113 / 0) , Z2(-6.53113 / 0)",
      " Intersection point with y-axis: IP(0 / -2)",
      " Opened upwards",
      "",
      "",
      "INTERSECTION POINTS OF BOTH FUNCTIONS",
      "",
      " Intersection point: IP1(-0.86722 / -2.7168)",
      " Intersection point: IP2(-2.88278 / -3.2207)",
  };
  // Comparing the whole list also pins the order of the parts and the two empty lines between
  // them.
  EXPECT_EQ(r.report, expected);
  // The short lists hold the values without the leading blank, and leave out the type, the
  // equation and the opening direction.
  EXPECT_EQ(r.Function1Texts, QStringList({"Vertex point: V(-2 / -4)", "Discriminant: D= 4",
                                           "Zeros: Z1(0 / 0) , Z2(-4 / 0)",
                                           "Intersection point with y-axis: IP(0 / 0)"}));
  EXPECT_EQ(r.IntersectionTexts, QStringList({"Intersection point: IP1(-0.86722 / -2.7168)",
                                              "Intersection point: IP2(-2.88278 / -3.2207)"}));
  // The zeros of both functions share one list, function 1 first: 0, -4, 1.53113, -6.53113.
  ASSERT_EQ(r.ZeroXValues.size(), 4);
  EXPECT_EQ(r.ZeroXValues[0], "0");
  EXPECT_EQ(r.ZeroXValues[1], "-4");
  // The value lists carry more digits than the report, which shows 1.53113 here.
  EXPECT_NEAR(r.ZeroXValues[2].toDouble(), 1.531128874, 1e-9);
  ASSERT_EQ(r.IntersectionXValues.size(), 2);
  ASSERT_EQ(r.IntersectionYValues.size(), 2);
  EXPECT_NEAR(r.IntersectionXValues[1].toDouble(), -2.882782219, 1e-9);
  EXPECT_TRUE(r.ReserveValues.isEmpty());
}

TEST_F(ParabolaAnalysisTest, FirstExampleIsALineAndAParabola) {
  const ParabolaAnalysis r = AnalyseParabolas({0, -0.4L, 1, -0.4L, 1, 3}, "-0.4*X+1", "-0.4*X^2+X+3");
  EXPECT_EQ(r.kind, ParabolaCase::B);
  EXPECT_EQ(r.report[0], "FUNCTION ANALYSIS - FUNCTION 1");
  EXPECT_TRUE(Has(r.report, " Type: Straight line"));
  // The zero of the line is -c/b = 1 / 0.4. Beside a parabola it is labelled Z1; between two lines
  // the label is Z.
  EXPECT_TRUE(Has(r.report, " Zero: Z1(2.5 / 0)"));
  EXPECT_TRUE(Has(r.report, "FUNCTION ANALYSIS - FUNCTION 2"));
  EXPECT_TRUE(Has(r.report, " Discriminant: D= 9.0625"));
  EXPECT_TRUE(Has(r.report, " Zeros: Z1(4.2604 / 0) , Z2(-1.7604 / 0)"));
  EXPECT_TRUE(Has(r.report, " Opened downwards"));
  EXPECT_TRUE(Has(r.report, " Intersection point: IP1(4.58945 / -0.83578)"));
  EXPECT_TRUE(Has(r.report, " Intersection point: IP2(-1.08945 / 1.43578)"));
  EXPECT_EQ(r.Function1Texts, QStringList({"Zero: Z1(2.5 / 0)", "Intersection point with y-axis: IP(0 / 1)"}));
  // One zero comes from the line and two from the parabola.
  EXPECT_EQ(r.ZeroXValues.size(), 3);
}

TEST_F(ParabolaAnalysisTest, AnUndefinedSecondFunctionHasNoIntersectionPart) {
  struct Case {
    ParabolaCoefficients c;
    ParabolaCase kind;
  };
  // Three zero coefficients make a function undefined. The first function then decides the case: a
  // line gives D, a parabola C.
  const Case cases[] = {{{0, -1, 4, 0, 0, 0}, ParabolaCase::D}, {{0.5L, 2, -2, 0, 0, 0}, ParabolaCase::C}};
  for (const Case& c : cases) {
    const ParabolaAnalysis r = AnalyseParabolas(c.c, "t1", "");
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.undefinedFunction, 2);
    // Without an intersection part the report ends with the part of function 2.
    EXPECT_EQ(r.report.last(), " Function not defined");
    EXPECT_FALSE(Has(r.report, "INTERSECTION POINTS OF BOTH FUNCTIONS"));
    EXPECT_TRUE(r.IntersectionTexts.isEmpty());
    EXPECT_TRUE(r.Function2Texts.isEmpty());
  }
  const ParabolaAnalysis first = AnalyseParabolas({0, 0, 0, 0, 2, 1}, "", "2*X+1");
  EXPECT_EQ(first.undefinedFunction, 1);
  // Index 2, because the heading and an empty line come first.
  EXPECT_EQ(first.report[2], " Function not defined");
  EXPECT_EQ(first.report.last(), " Intersection point with y-axis: IP(0 / 1)");
  EXPECT_TRUE(first.Function1Texts.isEmpty());
  EXPECT_EQ(UndefinedFunction({0, 0, 0, 1, 0, 0}), 1);
  // With both functions undefined the result is 0 as well, so 0 alone does not show that both are
  // defined.
  EXPECT_EQ(UndefinedFunction({0, 0, 0, 0, 0, 0}), 0);
}

TEST_F(ParabolaAnalysisTest, TwoParabolasShareTwoOneOrNoPoints) {
  struct Case {
    ParabolaCoefficients c;
    // Expected number of lines of each kind; ip stands for the point without a number, ip1 and ip2
    // for the numbered ones.
    int ip, ip1, ip2, none;
    bool congruent;
  };
  // The difference of the two functions decides. In the third case the squares cancel and 3*X + 3
  // = 0 leaves the single point (-1 / 2), labelled IP. In the fourth 2*X^2 = 0 has a double root,
  // listed once as IP1. In the fifth 2*X^2 + 2 = 0 has no solution.
  const Case cases[] = {
      {{1, 2, 3, 1, 2, 3}, 0, 0, 0, 0, true},     // identical
      {{1, 2, 3, 1, 2, 5}, 0, 0, 0, 1, false},    // same a and b
      {{1, 2, 3, 1, -1, 0}, 1, 0, 0, 0, false},   // same a, other b
      {{1, 0, 0, -1, 0, 0}, 0, 1, 0, 0, false},   // touching at the origin
      {{1, 0, 1, -1, 0, -1}, 0, 0, 0, 1, false},  // apart
  };
  for (const Case& c : cases) {
    const ParabolaAnalysis r = AnalyseParabolas(c.c, "f1", "f2");
    SCOPED_TRACE(r.report.join('|').toStdString());
    EXPECT_EQ(CountStarting(r.report, " Intersection point: IP("), c.ip);
    EXPECT_EQ(CountStarting(r.report, " Intersection point: IP1("), c.ip1);
    EXPECT_EQ(CountStarting(r.report, " Intersection point: IP2("), c.ip2);
    EXPECT_EQ(CountStarting(r.report, " No intersection points"), c.none);
    EXPECT_EQ(Has(r.report, " Parabolas are congruent "), c.congruent);
    // Identical parabolas get the congruent line and no intersection heading at all.
    EXPECT_EQ(Has(r.report, "INTERSECTION POINTS OF BOTH FUNCTIONS"), !c.congruent);
    // The value lists hold one entry for each reported point, and x and y stay paired by index.
    EXPECT_EQ(r.IntersectionXValues.size(), c.ip + c.ip1 + c.ip2);
    EXPECT_EQ(r.IntersectionYValues.size(), r.IntersectionXValues.size());
  }
  const ParabolaAnalysis one = AnalyseParabolas({1, 2, 3, 1, -1, 0}, "f1", "f2");
  EXPECT_EQ(one.IntersectionTexts, QStringList({"Intersection point: IP(-1 / 2)"}));
}

TEST_F(ParabolaAnalysisTest, ADoubleZeroIsListedTwiceAndNoZerosNone) {
  // Function 1 is (X - 1)^2 with D = 1 - 1 = 0; function 2 is X^2 + 1 with D = 0 - 1.
  const ParabolaAnalysis r = AnalyseParabolas({1, -2, 1, 1, 0, 1}, "f1", "f2");
  EXPECT_TRUE(Has(r.report, " Zeros: Z1(1 / 0) , Z2(1 / 0)"));
  EXPECT_TRUE(Has(r.report, " No zeros"));
  EXPECT_TRUE(Has(r.report, " Discriminant: D= -1"));
  // The double zero takes two entries, and function 2 adds none.
  EXPECT_EQ(r.ZeroXValues, QStringList({"1", "1"}));
  // One line fewer than the four of a parabola that has zeros.
  EXPECT_EQ(r.Function2Texts.size(), 3);
  // In case B the parabola without zeros says so in the singular.
  EXPECT_TRUE(Has(AnalyseParabolas({0, 1, 0, 1, 0, 1}, "f1", "f2").report, " No zero"));
}

// Coefficients as the window reads them: the 64-bit float nearest the typed decimal.
Extended Typed(const char* text) { return Extended(*NumberFromText(QString::fromLatin1(text))); }

// Tangents y = b·X + c to a·X² at x0 (b = 2·a·x0, c = −a·x0², exact in decimals), and the same line a
// hair (1E-9) higher (two points x0 ± √(1E-9/a)) and lower (none). References from exact fractions and
// mpmath at 40 digits.
struct TangentCase {
  // The coefficients stay texts so that Typed gives them the rounding of a typed field; touch is
  // the expected point with its label.
  const char *a, *b, *c, *cAbove, *cBelow, *touch;
  // xRight and xLeft belong to cAbove. For a = 0.1 the distance is √(1E-9/0.1) = 1E-4, hence
  // 5.0001 and 4.9999.
  double x0, xRight, xLeft;
};
// None of these a values is exact in binary, so the rounded coefficients need not give a
// discriminant of exactly 0, although the decimals do. Row four: b = 2·0.9·1.5 = 2.7 and c =
// -0.9·2.25 = -2.025.
const TangentCase kTangents[] = {
    {"0.1", "1", "-2.5", "-2.499999999", "-2.500000001", "IP1(5 / 2.5)", 5, 5.0001, 4.9999},
    {"0.3", "1.8", "-2.7", "-2.699999999", "-2.700000001", "IP1(3 / 2.7)", 3, 3.00005773503, 2.99994226497},
    {"0.7", "2.8", "-2.8", "-2.799999999", "-2.800000001", "IP1(2 / 2.8)", 2, 2.00003779645, 1.99996220355},
    {"0.9", "2.7", "-2.025", "-2.024999999", "-2.025000001", "IP1(1.5 / 2.025)", 1.5, 1.50003333333,
     1.49996666667},
    {"1.3", "-5.2", "-5.2", "-5.199999999", "-5.200000001", "IP1(-2 / 5.2)", -2, -1.99997226499, -2.00002773501},
    {"2.1", "2.94", "-1.029", "-1.028999999", "-1.029000001", "IP1(0.7 / 1.029)", 0.7, 0.700021821789,
     0.699978178211},
};

TEST_F(ParabolaAnalysisTest, ATangentTouchesItsParabolaAtOnePointAndAHairOffCutsTwiceOrNotAtAll) {
  for (const TangentCase& t : kTangents) {
    SCOPED_TRACE(t.a);
    const auto run = [&t](const char* c) {
      return AnalyseParabolas({Typed(t.a), 0, 0, 0, Typed(t.b), Typed(c)}, "f1", "f2");
    };
    const ParabolaAnalysis touch = run(t.c);
    // Comparing the whole list rules out a second point from a discriminant that rounds to
    // slightly above 0.
    EXPECT_EQ(touch.IntersectionTexts, QStringList({QStringLiteral("Intersection point: ") + t.touch}));
    const ParabolaAnalysis above = run(t.cAbove);
    ASSERT_EQ(above.IntersectionXValues.size(), 2);
    // The tolerance of 1E-9 is far below the offset of the points, at least 2E-5, so a result that
    // collapsed to x0 would fail.
    EXPECT_NEAR(double(above.IntersectionX1), t.xRight, 1e-9);
    EXPECT_NEAR(double(above.IntersectionX2), t.xLeft, 1e-9);
    const ParabolaAnalysis below = run(t.cBelow);
    EXPECT_TRUE(below.IntersectionTexts.isEmpty());
    EXPECT_TRUE(Has(below.report, " No intersection points"));
  }
}

TEST_F(ParabolaAnalysisTest, ASquareOfADecimalHasOneDoubleZeroAndAHairOffTwoOrNone) {
  // a·X² − b·X + a·x0² = a·(X − x0)²; its constant a hair lower gives the zeros x0 ± √(1E-9/a).
  for (const TangentCase& t : kTangents) {
    SCOPED_TRACE(t.a);
    // Dropping the minus sign of c leaves a·x0², for example "2.5" from "-2.5".
    const QString c = QString::fromLatin1(t.c).mid(1);
    const auto run = [&t](const QString& constant) {
      // Function 2 is just Y = X, there so that both functions are defined.
      return AnalyseParabolas({Typed(t.a), -Typed(t.b), Extended(*NumberFromText(constant)), 0, 1, 0}, "f1", "f2");
    };
    const ParabolaAnalysis twice = run(c);
    const QString x0 = ResultNumberText(t.x0);
    EXPECT_TRUE(Has(twice.report, " Discriminant: D= 0"));
    EXPECT_TRUE(Has(twice.report, " Zeros: Z1(" + x0 + " / 0) , Z2(" + x0 + " / 0)"));
    EXPECT_TRUE(Has(twice.report, " Vertex point: V(" + x0 + " / 0)"));
    EXPECT_FALSE(Has(twice.report, " No zeros"));
    // Without its sign the lower constant is the larger one, 2.500000001, which lifts the parabola
    // off the axis.
    const ParabolaAnalysis none = run(QString::fromLatin1(t.cBelow).mid(1));
    EXPECT_TRUE(Has(none.report, " No zeros"));
    const ParabolaAnalysis two = run(QString::fromLatin1(t.cAbove).mid(1));
    // The flags have to hold before the two zeros below mean anything.
    ASSERT_TRUE(two.ZeroValid1A && two.ZeroValid1B);
    EXPECT_NEAR(double(two.Function1Zero1), t.xRight, 1e-9);
    EXPECT_NEAR(double(two.Function1Zero2), t.xLeft, 1e-9);
  }
}

TEST_F(ParabolaAnalysisTest, TwoStraightLines) {
  struct Case {
    ParabolaCoefficients c;
    const char* part;
  };
  // Equal slopes give parallel or congruent lines depending on c; otherwise 2*X + 1 = -X + 4 gives
  // the point (1 / 3).
  const Case cases[] = {
      {{0, 2, 1, 0, 2, 3}, " Straight lines are parallel"},
      {{0, 2, 1, 0, 2, 1}, " Straight lines are congruent "},
      {{0, 2, 1, 0, -1, 4}, " Intersection point: IP(1 / 3)"},
  };
  for (const Case& c : cases) {
    const ParabolaAnalysis r = AnalyseParabolas(c.c, "f1", "f2");
    EXPECT_EQ(r.report[0], "FUNCTION ANALYSIS - FUNCTION 1");
    EXPECT_EQ(r.report.last(), c.part);
    EXPECT_TRUE(Has(r.report, "FUNCTION ANALYSIS - FUNCTION 2"));
  }
  const ParabolaAnalysis r = AnalyseParabolas({0, 2, 1, 0, -1, 4}, "f1", "f2");
  EXPECT_TRUE(Has(r.report, " Zero: Z(-0.5 / 0)"));
  EXPECT_TRUE(Has(r.report, " Zero: N(4 / 0)"));
  EXPECT_EQ(r.Function2Texts[0], "Zero: Z(4 / 0)");
  const ParabolaAnalysis flat = AnalyseParabolas({0, 0, 1, 0, 0, 3}, "1", "3");
  // Both constants have slope 0, so neither has a zero to divide out. Next to a parabola the line
  // is worded differently, as the last check shows.
  EXPECT_EQ(CountStarting(flat.report, " Straight line has none zero"), 2);
  EXPECT_TRUE(flat.ZeroXValues.isEmpty());
  EXPECT_TRUE(Has(AnalyseParabolas({0, 0, 1, 1, 0, 0}, "1", "X^2").report, " Line has none zero"));
}

TEST_F(ParabolaAnalysisTest, ExtremeCoefficientsGiveFiniteTextsOnly) {
  // Squaring 1E300 gives 1E600, beyond the range of a double, and quotients such as 1E300 / 1E-300
  // are just as large.
  const ParabolaCoefficients cases[] = {{1e-300L, 1e300L, 1, 1e300L, -1e300L, 1e-300L},
                                        {-1e-300L, 1e300L, -1e300L, 1e-300L, 1e300L, 1e300L},
                                        {0, 1e-300L, 1e300L, 0, -1e-300L, -1e300L}};
  for (const ParabolaCoefficients& c : cases) {
    const ParabolaAnalysis r = AnalyseParabolas(c, "f1", "f2");
    for (const QStringList* list : {&r.report, &r.Function1Texts, &r.Function2Texts, &r.IntersectionTexts,
                                    &r.IntersectionXValues, &r.IntersectionYValues, &r.ZeroXValues})
      for (const QString& line : *list) {
        EXPECT_FALSE(line.contains("NAN")) << line.toStdString();
        EXPECT_FALSE(line.contains("INF")) << line.toStdString();
      }
    // A text such as 1E600 contains no INF yet converts to an infinite double, so the values are
    // converted as well.
    for (const QStringList* list : {&r.IntersectionXValues, &r.IntersectionYValues, &r.ZeroXValues})
      for (const QString& v : *list) EXPECT_TRUE(std::isfinite(v.toDouble())) << v.toStdString();
  }
}

TEST_F(ParabolaAnalysisTest, CoefficientsFromTheThreeForms) {
  using Q = QuadraticForm;
  struct Case {
    Q form;
    const char *a, *b, *c;
    std::array<Extended, 3> expected;
  };
  // The normal and vertex forms fix a at 1 and never read its field, hence "junk". The vertex form
  // (X+d)^2+e is multiplied out: d = 2 and e = -3 give b = 2d = 4 and c = d^2 + e = 1.
  const Case cases[] = {
      {Q::General, "  1.000", " 4.000", "0.000", {1, 4, 0}},
      {Q::Normal, "junk", "3.000", "-1.000", {1, 3, -1}},
      {Q::Vertex, "junk", "2.000", "-3.000", {1, 4, 1}},
  };
  for (const Case& c : cases) {
    const auto k = QuadraticCoefficients(c.form, c.a, c.b, c.c);
    ASSERT_TRUE(k.has_value()) << c.b;
    EXPECT_EQ(*k, c.expected);
  }
  QString bad;
  EXPECT_FALSE(QuadraticCoefficients(Q::General, "1.000", " - ", "0", &bad).has_value());
  // The refused text is handed back without its blanks.
  EXPECT_EQ(bad, "-");
  EXPECT_FALSE(QuadraticCoefficients(Q::Vertex, "1.000", "2.000", "1-2", &bad).has_value());
  EXPECT_EQ(bad, "1-2");
}

TEST_F(ParabolaAnalysisTest, EquationTextsAsTyped) {
  using Q = QuadraticForm;
  struct Case {
    bool comma;
    Q form;
    const char *a, *b, *c, *text;
  };
  // Terms with a zero coefficient drop out, and a factor of 1 is not written, but -1 is. The
  // vertex form keeps its bracket even for d = 0, as (X+0)^2, while a general form of zeros only
  // gives an empty text.
  const Case cases[] = {
      {false, Q::General, "1.000", "0.000", "-2.000", "X^2-2"},
      {false, Q::General, "0.000", "0.000", "5.000", "5"},
      {false, Q::General, "0.000", "1.000", "0.000", "X"},
      {true, Q::General, "0,500", "1,000", "0,000", "0,5*X^2+X"},
      {false, Q::General, "0.000", "2.000", "3.000", "2*X+3"},
      {false, Q::General, "-1.000", "-1.000", "0.000", "-1*X^2-1*X"},
      {false, Q::General, "0.000", "0.000", "0.000", ""},
      {false, Q::Normal, "7.000", "0.000", "0.000", "X^2"},
      {true, Q::Vertex, "0,000", "-1,500", "2,000", "(X-1,5)^2+2"},
      {false, Q::Vertex, "0.000", "0.000", "0.000", "(X+0)^2"},
      {false, Q::Vertex, "0.000", "2.000", "-3.000", "(X+2)^2-3"},
  };
  for (const Case& c : cases) {
    // The separator has to match the typed texts of the case; TearDown puts the former one back.
    DecimalComma = c.comma;
    EXPECT_EQ(QuadraticEquationText(c.form, c.a, c.b, c.c), c.text) << c.text;
  }
}

}  // namespace
}  // namespace kv
