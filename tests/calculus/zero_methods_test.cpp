#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "calculus/zero_methods.h"
#include "core/decimal_separator.h"
#include "core/formula/formula.h"

namespace kv {
namespace {

ZeroFunction ZeroFormula(const QString& text) {
  RadianMode = 1;
  return [text](Extended x) {
    BracketCountValid = 0;
    return EvaluateFormulaPrecise(text, 0, x);
  };
}

// An independent bisection in long double down to 1e-15.
long double Bisect(const QString& f, long double a, long double b) {
  const ZeroFunction g = ZeroFormula(f);
  long double fa = g(a);
  while (b - a > 1e-15L) {
    const long double m = (a + b) / 2, fm = g(m);
    if ((fm < 0) == (fa < 0)) {
      a = m;
      fa = fm;
    } else {
      b = m;
    }
  }
  return (a + b) / 2;
}

class ZeroMethodsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    comma_ = DecimalComma;
    DecimalComma = false;
  }
  void TearDown() override { DecimalComma = comma_; }
  bool comma_ = false;
};

// The x of a numbered line: number, ten blanks, x, tab, y.
double LineX(const QString& line) { return line.section('\t', 1, 1).toDouble(); }

// The last iterate: for bisection the line of the last midpoint, which ends its list.
double LastX(const ZeroMethodRun& run, ZeroMethod method) {
  return method == ZeroMethod::Bisection ? LineX(run.lines.last()) : run.xTexts.last().toDouble();
}

TEST_F(ZeroMethodsTest, EachMethodEndsAtTheZeroWithinItsTolerance) {
  const struct {
    const char* f;
    double x1, x2;
    ZeroMethod method;
    double tolerance;
  } cases[] = {
      {"X^2-2", -2, -0.5, ZeroMethod::Brent, 1e-6},         {"X^2-2", -2, -0.5, ZeroMethod::Bisection, 1e-6},
      {"3*SIN(X)-0.3", -1, 1, ZeroMethod::Newton, 1e-6},    {"3*SIN(X)-0.3", -1, 1, ZeroMethod::RegulaFalsi, 1e-6},
      {"2+LN(0.1*X)-1", 0.5, 6, ZeroMethod::Secant, 0.001}, {"2+LN(0.1*X)-1", 0.5, 6, ZeroMethod::Bisection, 1e-6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString("%1 %2").arg(c.f).arg(int(c.method)).toStdString());
    const ZeroMethodRun run = RunZeroMethod(c.method, ZeroFormula(c.f), c.x1, c.x2, 100);
    ASSERT_FALSE(run.xTexts.isEmpty());
    EXPECT_EQ(run.xTexts.size(), run.yTexts.size());
    EXPECT_NEAR(LastX(run, c.method), double(Bisect(c.f, c.x1, c.x2)), c.tolerance + 5e-7);
    EXPECT_FALSE(run.lines.contains("Calculation aborted"));
  }
}

TEST_F(ZeroMethodsTest, BrentEndsAtTheSixDecimalsOfTheClosedFormsAndBisectionNeedsMoreLines) {
  const ZeroMethodRun brent = RunZeroMethod(ZeroMethod::Brent, ZeroFormula("X^2-2"), -2, -0.5L, 100);
  const ZeroMethodRun bisection = RunZeroMethod(ZeroMethod::Bisection, ZeroFormula("X^2-2"), -2, -0.5L, 100);
  EXPECT_EQ(brent.xTexts.last(), "-1.414214");  // six significant digits would read -1.414210
  EXPECT_TRUE(brent.lines.last().startsWith(QString::number(brent.lines.size()) + "\t-1.414214\t"));
  EXPECT_GT(bisection.lines.size(), brent.lines.size() + 5);
  EXPECT_EQ(bisection.lines[0], "1\t-2.000000\t2.000000");
  EXPECT_EQ(bisection.lines[1], "2\t-1.250000\t-0.437500");
  const ZeroMethodRun newton = RunZeroMethod(ZeroMethod::Newton, ZeroFormula("3*SIN(X)-0.3"), -1, 1, 100);
  EXPECT_EQ(newton.xTexts.last(), "0.100167");  // arcsin 0.1
  const ZeroMethodRun secant = RunZeroMethod(ZeroMethod::Brent, ZeroFormula("2+LN(0.1*X)-1"), 0.5L, 6, 100);
  EXPECT_EQ(secant.xTexts.last(), "3.678794");  // 10/e
}

TEST_F(ZeroMethodsTest, EveryMethodRunsUntilTheShownDigitsOfItsLastIterateAreTheZeros) {
  // References from mpmath (30 digits); the flat cubic reads 0.000000 far from its zero.
  const struct {
    const char* f;
    double x1, x2;
    long double zero;
  } cases[] = {
      {"X^3-X-1", 1, 2, 1.32471795724474602596L},
      {"E^X-20000", 9, 11, 9.90348755253612804549L},
      {"(X-1000)^3+(X-1000)-0.5", 999, 1001, 1000.42385379906978327138L},
      {"SIN(1000*X)-0.5", 0, 0.001, 0.00052359877559829887308L},  // π/6000
      {"X^3-0.000000001", 0.0005, 0.5, 0.001L},
  };
  for (const auto& c : cases) {
    for (int m = 0; m < kZeroMethodCount; ++m) {
      SCOPED_TRACE(QString("%1 %2").arg(c.f).arg(m).toStdString());
      const ZeroMethodRun run = RunZeroMethod(ZeroMethod(m), ZeroFormula(c.f), c.x1, c.x2, 100);
      ASSERT_FALSE(run.xTexts.isEmpty());
      // Regula falsi crawls towards the flat zero from its fixed end: it says it stopped unsettled.
      if (ZeroMethod(m) == ZeroMethod::RegulaFalsi && c.zero == 0.001L) {
        EXPECT_EQ(run.lines.last(), "Calculation aborted");
        continue;
      }
      const QString last = ZeroMethod(m) == ZeroMethod::Bisection ? run.lines.last().section('\t', 1, 1) : run.xTexts.last();
      EXPECT_EQ(last, IterateText(c.zero)) << run.lines.join('|').toStdString();
      EXPECT_FALSE(run.lines.contains("Calculation aborted"));
    }
  }
  const ZeroMethodRun secant = RunZeroMethod(ZeroMethod::Secant, ZeroFormula("X^3-X-1"), 1, 2, 100);
  EXPECT_TRUE(secant.lines.last().endsWith("\t1.324718\t0.000000")) << secant.lines.last().toStdString();
}

// Where f's values cancel all but a few digits near the zero, the sign a run follows is rounding noise:
// a method that settles says that its digits are not certain, the others that they do not converge; a zero
// clear of the noise says nothing.
TEST_F(ZeroMethodsTest, AZeroLostInRoundingNoiseIsMarkedNotCertain) {
  for (int m = 0; m < kZeroMethodCount; ++m) {
    SCOPED_TRACE(m);
    const ZeroMethodRun noisy =
        RunZeroMethod(ZeroMethod(m), ZeroFormula("SQRT(X^2+1)-X-0.000001"), 499999, 500001, 100);
    // Newton and the secants find no slope in the noise and say they do not converge.
    const QString all = noisy.lines.join('|');
    EXPECT_TRUE(all.contains("Not certain to the digits shown") || all.contains("does not converge") ||
                noisy.lines.last() == "Calculation aborted")
        << all.toStdString();
    if (ZeroMethod(m) == ZeroMethod::Bisection || ZeroMethod(m) == ZeroMethod::Brent)
      EXPECT_TRUE(all.contains("Not certain to the digits shown")) << all.toStdString();
    const ZeroMethodRun clear = RunZeroMethod(ZeroMethod(m), ZeroFormula("X^3-X-1"), 1, 2, 100);
    EXPECT_FALSE(clear.lines.join('|').contains("Not certain")) << clear.lines.join('|').toStdString();
  }
}

TEST_F(ZeroMethodsTest, EndsWithoutASignChangeOrWhereFIsUndefinedListANoteOnly) {
  const struct {
    const char* f;
    double x1, x2;
    QStringList lines;
  } cases[] = {{"X^2+1", -1, 1, {"No sign change"}},
               {"X-1", 1, 2, {"No sign change"}},
               {"SQRT(X)-0.5", -1, 1, {"Function not defined at x0"}},
               {"LN(1-X)", -1, 2, {"Function not defined at x1"}}};
  for (const auto& c : cases)
    for (int m = 0; m < kZeroMethodCount; ++m) {
      SCOPED_TRACE(QString("%1 %2").arg(c.f).arg(m).toStdString());
      const ZeroMethodRun run = RunZeroMethod(ZeroMethod(m), ZeroFormula(c.f), c.x1, c.x2, 100);
      EXPECT_EQ(run.lines, c.lines);
      EXPECT_TRUE(run.xTexts.isEmpty());
    }
}

// Poles, undefined points and jumps inside the start interval: no method ends with a zero there. Each
// run ends with its note where it met f undefined, where it settled at a pole or a jump, or where it
// did not converge; a run that reaches a true zero (TAN's 0 and pi outside the interval, 0.9) ends
// there. Locations from mpmath: pi/2 = 1.5707963268, 3*pi/2 = 4.7123889804, pi = 3.1415926536.
TEST_F(ZeroMethodsTest, AtPolesUndefinedPointsAndJumpsTheMethodsSayWhatTheyMet) {
  const QString notConverging = "Iteration method does not converge ", aborted = "Calculation aborted";
  const QString derivativeZero = QString::fromUtf8("Derivation f\u00b4(x)= 0");
  const auto undefinedAt = [](const char* x) { return QString("Function not defined at x = ") + x; };
  const auto poleAt = [](const char* x) { return QString("No zero: f has a pole at x = ") + x; };
  const auto jumpAt = [](const char* x) { return QString("No zero: f jumps at x = ") + x; };
  const auto zeroAt = [](const char* x) { return QString("zero ") + x; };  // the last listed x, no note
  const struct {
    const char* f;
    double x1, x2;
    std::array<QString, kZeroMethodCount> last;  // Newton, bisection, regula falsi, secant, Brent
  } cases[] = {
      {"1/X", -0.5, 1, {notConverging, poleAt("0.000000"), undefinedAt("0.000000"), aborted, undefinedAt("0.000000")}},
      {"TAN(X)", 1, 2, {zeroAt("0.000000"), poleAt("1.570796"), poleAt("1.570796"), zeroAt("3.141593"), poleAt("1.570796")}},
      // Regula falsi stops beside a pole it cannot pass and names it after "Calculation aborted".
      {"TAN(X)", 4, 5, {zeroAt("3.141593"), poleAt("4.712389"), poleAt("4.712389"), zeroAt("3.141593"), poleAt("4.712389")}},
      {"1/(X-0.3)+X-0.3", 0, 1, {notConverging, poleAt("0.300000"), poleAt("0.300000"), aborted, poleAt("0.300000")}},
      {"1/(X-1)", 0, 2.5, {notConverging, poleAt("1.000000"), poleAt("1.000000"), aborted, undefinedAt("1.000000")}},
      // A run that crawls towards a true zero (X^3 - 0.000001 from 0: 0.01) names no pole.
      {"X^3-0.000001", 0, 1, {QString(), zeroAt("0.010000"), aborted, QString(), zeroAt("0.010000")}},
      {"X/ABS(X)", -1, 1,
       {derivativeZero, undefinedAt("0.000000"), undefinedAt("0.000000"), undefinedAt("0.000000"), undefinedAt("0.000000")}},
      {"(X-0.9)/SQRT(ABS(X)-0.5)", -1, 2,
       {notConverging, undefinedAt("0.500000"), zeroAt("0.900000"), zeroAt("0.900000"), zeroAt("0.900000")}},
      {"SGN(X-0.3)", 0, 1, {derivativeZero, jumpAt("0.300000"), jumpAt("0.300000"), aborted, jumpAt("0.300000")}},
      // Newton's second step leaves the domain of LN (any x < 0); 1/LN(X) has its pole at 1.
      {"1/LN(X)", 0.5, 2, {undefinedAt("-*"), poleAt("1.000000"), poleAt("1.000000"), aborted, poleAt("1.000000")}},
      // From the edge of the domain Newton takes the one-sided quotient: the zero 1.1^2 - 1 = 0.21.
      {"SQRT(X+1)-1.1", -1, 1, {zeroAt("0.210000"), zeroAt("0.210000"), zeroAt("0.210000"), zeroAt("0.210000"), zeroAt("0.210000")}},
      // True zeros beside which f falls steeply or slowly get no note: 0, 0.3 and atan(100000) = 1.5707863268.
      {"SGN(X)*ABS(X)^0.1", -1, 2, {derivativeZero, zeroAt("0.000000"), zeroAt("0.000000"), aborted, zeroAt("0.000000")}},
      {"1E9*(X-0.3)", 0, 1, {zeroAt("0.300000"), zeroAt("0.300000"), zeroAt("0.300000"), zeroAt("0.300000"), zeroAt("0.300000")}},
      {"TAN(X)-100000", 1.5, 1.57079, {QString(), zeroAt("1.570786"), QString(), QString(), zeroAt("1.570786")}},
  };
  for (const auto& c : cases)
    for (int m = 0; m < kZeroMethodCount; ++m) {
      const QString& expected = c.last[std::size_t(m)];
      if (expected.isEmpty()) continue;
      SCOPED_TRACE(QString("%1 %2").arg(c.f).arg(m).toStdString());
      const ZeroMethodRun run = RunZeroMethod(ZeroMethod(m), ZeroFormula(c.f), c.x1, c.x2, 100);
      ASSERT_FALSE(run.lines.isEmpty());
      const QString& last = run.lines.last();
      if (expected.startsWith("zero ")) {
        EXPECT_TRUE(last.contains('\t')) << last.toStdString();
        EXPECT_EQ(LastX(run, ZeroMethod(m)), expected.mid(5).toDouble()) << run.lines.join('|').toStdString();
      } else if (expected.endsWith('*')) {
        EXPECT_TRUE(last.startsWith(expected.chopped(1))) << run.lines.join('|').toStdString();
      } else {
        EXPECT_EQ(last, expected) << run.lines.join('|').toStdString();
      }
      // No line lists an iterate where f is undefined.
      for (const QString& y : run.yTexts) EXPECT_FALSE(y.contains("nan", Qt::CaseInsensitive));
    }
}

TEST_F(ZeroMethodsTest, NewtonStopsAtAFlatStartWithALargeValue) {
  const ZeroMethodRun flat = RunZeroMethod(ZeroMethod::Newton, ZeroFormula("X^2-1"), 0, 2, 100);
  EXPECT_EQ(flat.lines, QStringList({"1\t0.000000\t-1.000000", "Calculation aborted",
                                     QString::fromUtf8("Derivation f\u00b4(x)= 0")}));
  // A start value whose value reads zero is not the zero yet: the run goes on until x has settled,
  // and lists that x though its value reads as the start's did.
  const ZeroMethodRun zero = RunZeroMethod(ZeroMethod::Newton, ZeroFormula("X^3"), -0.001L, 1, 100);
  EXPECT_EQ(zero.lines, QStringList({"1\t-0.001000\t0.000000", "2\t0.000000\t0.000000"}));
}

TEST_F(ZeroMethodsTest, TheCopyLimitCutsALongListWithCalculationAborted) {
  const ZeroMethodRun run = RunZeroMethod(ZeroMethod::Bisection, ZeroFormula("X^2-2"), -2, -0.5L, 5);
  ASSERT_EQ(run.lines.size(), 8);
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(run.lines[i].startsWith(QString::number(i + 1) + "\t"));
  EXPECT_EQ(run.lines[6], "Calculation aborted");
  // The last midpoint, numbered after all work lines.
  EXPECT_NEAR(LineX(run.lines[7]), -std::sqrt(2.0), 1e-6);
  EXPECT_GT(run.lines[7].section('\t', 0, 0).toInt(), 8);
  const ZeroMethodRun newton = RunZeroMethod(ZeroMethod::Newton, ZeroFormula("X^3-X-1"), 1, 2, 2);
  EXPECT_EQ(newton.lines.last(), "Iteration method does not converge ");
  // Brent stopped by the step limit says so too, instead of ending on an iterate as if at the zero.
  const ZeroMethodRun brent = RunZeroMethod(ZeroMethod::Brent, ZeroFormula("X^3-X-1"), 1, 2, 2);
  ASSERT_FALSE(brent.lines.isEmpty());
  EXPECT_EQ(brent.lines.last(), "Calculation aborted");
}

TEST_F(ZeroMethodsTest, TextsFollowTheDecimalComma) {
  DecimalComma = true;
  EXPECT_EQ(IterateText(-std::sqrt(2.0L)), "-1,414214");
  EXPECT_TRUE(ReadsZero("0,000000"));
  EXPECT_TRUE(ReadsZero("-0,000000"));
  EXPECT_FALSE(ReadsZero("0.000000"));
  DecimalComma = false;
  EXPECT_TRUE(ReadsZero("-0.000000"));
  EXPECT_FALSE(ReadsZero("0.000001"));
}

}  // namespace
}  // namespace kv
