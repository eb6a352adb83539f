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

// The last numbered line of a list and the lines after it.
struct ListEnd {
  QString number, x, y;
  QStringList after;
};
ListEnd EndOf(const ZeroMethodRun& run) {
  ListEnd end;
  qsizetype i = run.lines.size() - 1;
  while (i >= 0 && !run.lines[i].contains('\t')) --i;
  if (i < 0) return end;
  end.number = run.lines[i].section('\t', 0, 0);
  end.x = run.lines[i].section('\t', 1, 1);
  end.y = run.lines[i].section('\t', 2, 2);
  end.after = run.lines.mid(i + 1);
  return end;
}
int DecimalsOf(const QString& text) { return text.contains('.') ? int(text.size() - text.indexOf('.') - 1) : 0; }

// Where f's values cancel all but a few digits near the zero, the sign a run follows is rounding noise.
// Every method shows its last iterate with only the digits the noise leaves certain, and those are the
// zero's; then its words (Newton wanders and does not converge, the secant stalls), then the stretch where
// the sign is noise, which holds the zero. Zeros from mpmath: (1e6 - 1e-6)/2 and 1 (a triple zero of the
// expanded cube, whose values cancel to 1e-19), and 0.
TEST_F(ZeroMethodsTest, ARunInRoundingNoiseShowsItsLastIterateWithTheCertainDigitsOfTheZero) {
  const QString notConverging = "Iteration method does not converge ", aborted = "Calculation aborted";
  const QString skip = "-";
  const struct {
    const char* f;
    double x1, x2;
    long double zero;
    int leastDecimals;
    std::array<QStringList, kZeroMethodCount> words;  // Newton, bisection, regula falsi, secant, Brent
  } cases[] = {
      {"SQRT(X^2+1)-X-0.000001", 499999, 500001, 499999.9999995L, 1, {{{notConverging}, {}, {}, {aborted}, {}}}},
      {"1E12*(SQRT(X^2+1)-X-0.000001)", 499999, 500001, 499999.9999995L, 1, {{{notConverging}, {}, {}, {aborted}, {}}}},
      // Regula falsi crawls from its fixed end and stops far from the zero (in the next test).
      {"X^3-3*X^2+3*X-1", 0, 3, 1.0L, 5, {{{}, {}, {skip}, {}, {}}}},
      {"X^3-3*X^2+3*X-1", 0.5, 1.2, 1.0L, 5, {{{}, {}, {skip}, {aborted}, {}}}},
      // f = x/6 + x^2/24 + … cancels ever more digits towards its zero 0, where the noise grows as a pole
      // would: no method names a pole (Newton is thrown out of the noise and wanders beside it).
      {"(E^X-1-X)/X^2-0.5", -1, 1.5, 0.0L, 2, {{{skip}, {}, {}, {}, {}}}},
  };
  for (const auto& c : cases)
    for (int m = 0; m < kZeroMethodCount; ++m) {
      if (c.words[std::size_t(m)] == QStringList{skip}) continue;
      SCOPED_TRACE(QString("%1 %2").arg(c.f).arg(m).toStdString());
      const ZeroMethodRun run = RunZeroMethod(ZeroMethod(m), ZeroFormula(c.f), c.x1, c.x2, 100);
      const QString all = run.lines.join('|');
      const ListEnd end = EndOf(run);
      ASSERT_FALSE(end.x.isEmpty()) << all.toStdString();
      const int d = DecimalsOf(end.x);
      EXPECT_GE(d, c.leastDecimals) << all.toStdString();
      EXPECT_LT(d, 6) << all.toStdString();
      EXPECT_LE(std::fabs(end.x.toDouble() - double(c.zero)), 0.5 * std::pow(10.0, -d) * (1 + 1e-12)) << all.toStdString();
      EXPECT_LE(std::fabs(end.y.toDouble()), 0.5 * std::pow(10.0, -DecimalsOf(end.y))) << all.toStdString();
      // The marks on the graph and the saved file take the texts the list shows.
      if (ZeroMethod(m) != ZeroMethod::Bisection) {
        EXPECT_EQ(run.xTexts.last(), end.x);
      }
      ASSERT_EQ(end.after.size(), c.words[std::size_t(m)].size() + 2) << all.toStdString();
      EXPECT_EQ(end.after.mid(0, end.after.size() - 2), c.words[std::size_t(m)]) << all.toStdString();
      EXPECT_EQ(end.after[end.after.size() - 2], "Not certain beyond the digits shown:");
      const QString note = end.after.last();
      const QString prefix = "Sign of f is noise from ";
      ASSERT_TRUE(note.startsWith(prefix)) << note.toStdString();
      const QStringList range = note.mid(prefix.size()).split(" to ");
      ASSERT_EQ(range.size(), 2);
      EXPECT_LE(range[0].toDouble(), double(c.zero));
      EXPECT_GE(range[1].toDouble(), double(c.zero));
      EXPECT_FALSE(all.contains("No zero")) << all.toStdString();
    }
  // A zero clear of the noise says nothing of it, and shows all six decimals.
  for (int m = 0; m < kZeroMethodCount; ++m) {
    const ZeroMethodRun clear = RunZeroMethod(ZeroMethod(m), ZeroFormula("X^3-X-1"), 1, 2, 100);
    EXPECT_FALSE(clear.lines.join('|').contains("Not certain")) << clear.lines.join('|').toStdString();
    EXPECT_EQ(EndOf(clear).x, "1.324718");
  }
}

// A run that stops without settling (the step limit, a crawl, a divergence, a slope of 0) shows where it
// got to, though that iterate's value read as the last listed one's, then the word that says why.
// Iterates from mpmath, running the same steps (Newton with the program's centred quotient): regula
// falsi's 99th iterate 9.89951e-5 (f -9.99999e-7), -0.9690725 (f -0.6205652), 0.9976381 (f -0.0233694),
// 0.2540201 (f -9.72083e-5); Newton on ARCTAN from -1.5 reaches 1575.3169508 on its 6th step, where the
// slope 4.03e-7 is small because the steps grew, not because f' is 0 there.
TEST_F(ZeroMethodsTest, AnUnsettledRunShowsItsLastIterateBeforeItsWord) {
  const QString notConverging = "Iteration method does not converge ", aborted = "Calculation aborted";
  const QString derivativeZero = QString::fromUtf8("Derivation f\u00b4(x)= 0");
  const struct {
    const char* f;
    double x1, x2;
    ZeroMethod method;
    const char* last;
    QStringList after;
  } cases[] = {
      {"X^3-0.000001", 0, 1, ZeroMethod::RegulaFalsi, "2\t0.000099\t-0.000001", {aborted}},
      {"E^X-1", -1, 10, ZeroMethod::RegulaFalsi, "100\t-0.969073\t-0.620565", {aborted}},
      {"X^10-1", 0, 1.5, ZeroMethod::RegulaFalsi, "91\t0.997638\t-0.023369", {aborted}},
      {"(X-0.3)^3", 0, 1, ZeroMethod::RegulaFalsi, "100\t0.254020\t-0.000097", {aborted}},
      {"ARCTAN(X)", -1.5, 1, ZeroMethod::Newton, "6\t1575.316951\t1.570162", {notConverging}},
      // f'(0) = 0: the tangent at the start meets no axis.
      {"X^3-0.000001", 0, 1, ZeroMethod::Newton, "1\t0.000000\t-0.000001", {aborted, derivativeZero}},
      // The secant through two points of equal value: it stops where it is (f = -1 is no jump).
      {"X^10-1", 0, 1.5, ZeroMethod::Secant, "3\t0.051573\t-1.000000", {aborted}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString("%1 %2").arg(c.f).arg(int(c.method)).toStdString());
    const ZeroMethodRun run = RunZeroMethod(c.method, ZeroFormula(c.f), c.x1, c.x2, 100);
    const ListEnd end = EndOf(run);
    EXPECT_EQ(end.number + '\t' + end.x + '\t' + end.y, c.last) << run.lines.join('|').toStdString();
    EXPECT_EQ(end.after, c.after) << run.lines.join('|').toStdString();
    EXPECT_EQ(run.xTexts.last(), end.x);
    EXPECT_EQ(run.xTexts.size(), run.yTexts.size());
  }
  // Zeros that the same functions give other methods, to their six decimals: 0.01, 0, 1, 0.3, 0.
  const struct {
    const char* f;
    double x1, x2;
    ZeroMethod method;
    const char* zero;
  } found[] = {
      {"X^3-0.000001", 0, 1, ZeroMethod::Bisection, "0.010000"}, {"X^3-0.000001", 0, 1, ZeroMethod::Brent, "0.010000"},
      {"E^X-1", -1, 10, ZeroMethod::Newton, "0.000000"},         {"X^10-1", 0, 1.5, ZeroMethod::Brent, "1.000000"},
      {"(X-0.3)^3", 0, 1, ZeroMethod::Secant, "0.300000"},       {"ARCTAN(X)", -1.5, 1, ZeroMethod::RegulaFalsi, "0.000000"},
  };
  for (const auto& c : found) {
    SCOPED_TRACE(QString("%1 %2").arg(c.f).arg(int(c.method)).toStdString());
    const ZeroMethodRun run = RunZeroMethod(c.method, ZeroFormula(c.f), c.x1, c.x2, 100);
    EXPECT_EQ(EndOf(run).x, c.zero) << run.lines.join('|').toStdString();
    EXPECT_TRUE(EndOf(run).after.isEmpty()) << run.lines.join('|').toStdString();
  }
}

// The step limit of the secant cuts its list with "Calculation aborted"; the last iterate follows, as
// the bisection's last midpoint does, with the number its line had.
TEST_F(ZeroMethodsTest, TheSecantCutByItsLimitShowsItsLastIterateAfterCalculationAborted) {
  const ZeroMethodRun run = RunZeroMethod(ZeroMethod::Secant, ZeroFormula("1/(X-0.3)+X-0.3"), 0, 1, 10);
  ASSERT_EQ(run.lines.size(), 12) << run.lines.join('|').toStdString();
  EXPECT_EQ(run.lines[10], "Calculation aborted");
  EXPECT_TRUE(run.lines[11].startsWith("11\t")) << run.lines[11].toStdString();
  EXPECT_EQ(run.xTexts.size(), 11);
  EXPECT_EQ(run.xTexts.last(), run.lines[11].section('\t', 1, 1));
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
  // Stopped by the step limit: the last iterate follows "Calculation aborted".
  const QString abortedThenLast = "aborted, then the last iterate";
  const struct {
    const char* f;
    double x1, x2;
    std::array<QString, kZeroMethodCount> last;  // Newton, bisection, regula falsi, secant, Brent
  } cases[] = {
      {"1/X", -0.5, 1, {notConverging, poleAt("0.000000"), undefinedAt("0.000000"), aborted, undefinedAt("0.000000")}},
      {"TAN(X)", 1, 2, {zeroAt("0.000000"), poleAt("1.570796"), poleAt("1.570796"), zeroAt("3.141593"), poleAt("1.570796")}},
      // Regula falsi stops beside a pole it cannot pass and names it after "Calculation aborted".
      {"TAN(X)", 4, 5, {zeroAt("3.141593"), poleAt("4.712389"), poleAt("4.712389"), zeroAt("3.141593"), poleAt("4.712389")}},
      {"1/(X-0.3)+X-0.3", 0, 1, {notConverging, poleAt("0.300000"), poleAt("0.300000"), abortedThenLast, poleAt("0.300000")}},
      {"1/(X-1)", 0, 2.5, {notConverging, poleAt("1.000000"), poleAt("1.000000"), aborted, undefinedAt("1.000000")}},
      // A run that crawls towards a true zero (X^3 - 0.000001 from 0: 0.01) names no pole.
      {"X^3-0.000001", 0, 1, {QString(), zeroAt("0.010000"), aborted, QString(), zeroAt("0.010000")}},
      {"X/ABS(X)", -1, 1,
       {derivativeZero, undefinedAt("0.000000"), undefinedAt("0.000000"), undefinedAt("0.000000"), undefinedAt("0.000000")}},
      {"(X-0.9)/SQRT(ABS(X)-0.5)", -1, 2,
       {notConverging, undefinedAt("0.500000"), zeroAt("0.900000"), zeroAt("0.900000"), zeroAt("0.900000")}},
      {"SGN(X-0.3)", 0, 1, {derivativeZero, jumpAt("0.300000"), jumpAt("0.300000"), aborted, jumpAt("0.300000")}},
      // Newton's second step leaves the domain of LN (any x < 0); 1/LN(X) has its pole at 1.
      {"1/LN(X)", 0.5, 2, {undefinedAt("-*"), poleAt("1.000000"), poleAt("1.000000"), abortedThenLast, poleAt("1.000000")}},
      // From the edge of the domain Newton takes the one-sided quotient: the zero 1.1^2 - 1 = 0.21.
      {"SQRT(X+1)-1.1", -1, 1, {zeroAt("0.210000"), zeroAt("0.210000"), zeroAt("0.210000"), zeroAt("0.210000"), zeroAt("0.210000")}},
      // True zeros beside which f falls steeply or slowly get no note: 0, 0.3 and atan(100000) = 1.5707863268.
      // Newton's steps on |x|^0.1 take x to -9x: it runs away (the slope is small only far out).
      {"SGN(X)*ABS(X)^0.1", -1, 2, {notConverging, zeroAt("0.000000"), zeroAt("0.000000"), abortedThenLast, zeroAt("0.000000")}},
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
      if (expected == abortedThenLast) {
        ASSERT_GE(run.lines.size(), 2);
        EXPECT_EQ(run.lines[run.lines.size() - 2], aborted) << run.lines.join('|').toStdString();
        EXPECT_EQ(last.section('\t', 1, 1), run.xTexts.last()) << last.toStdString();
      } else if (expected.startsWith("zero ")) {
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
