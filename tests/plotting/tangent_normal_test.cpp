#include "plotting/tangent_normal.h"

#include <gtest/gtest.h>

#include "core/decimal_separator.h"
#include "core/formula/formula.h"

namespace kv {
namespace {

QString Separated(const char* text) { return QString::fromUtf8(text).replace('.', DecimalSeparatorChar()); }

TEST(TangentCalculation, SineAtOneGivesTheTangentAndTheNormalInEitherSeparator) {
  for (const bool comma : {false, true}) {
    DecimalComma = comma;
    const TangentCalculation r = CalculateTangent("SIN(X)", 1, "1");
    ASSERT_EQ(r.outcome, TangentOutcome::Calculated);
    const QStringList memo = {" Values at analysed pos. X = 1:",
                              " ",
                              " ",
                              Separated(" Function value f(x0) = 0.841471"),
                              Separated(" Function value of the 1st derivative f\u00b4(x0) = 0.540302"),
                              " ",
                              Separated(" Slope angle of the tangent: 28.382 \u00b0"),
                              Separated(" Equation of the tangent: Y = 0.540302*X+0.301169"),
                              " ",
                              Separated(" Slope angle of the normal: -61.618 \u00b0"),
                              Separated(" Equation of the normal: Y = -1.850816*X+2.692287")};
    EXPECT_EQ(r.memoLines, memo) << comma;
    ASSERT_EQ(r.resultLines.size(), 6);
    EXPECT_EQ(r.resultLines[3], Separated("Equation of the tangent: Y = 0.540302*X+0.301169"));
    EXPECT_TRUE(r.normalDefined);
    EXPECT_EQ(r.tangentTerm, Separated("0.540302*X+0.301169"));
    EXPECT_EQ(r.normalTerm, Separated("-1.850816*X+2.692287"));
    EXPECT_NEAR(double(r.derivative), 0.540302, 1e-6);
    EXPECT_NEAR(double(r.normalSlope * r.tangentSlope), -1.0, 1e-15);
  }
  DecimalComma = false;
}

TEST(TangentCalculation, AFlatTangentHasTheVerticalNormalXEqualsX0) {
  // The slopes (sympy): 0 for X^2 at 0 and 5 at 3, -sin π = 0 for COS(X) at π, shown as 0 to its six
  // decimals; x²/20000 at 0.4 has the slope 0.00004 and the normal y = -25000x + 10000.000008.
  DecimalComma = false;
  struct Case {
    const char* formula;
    Extended x0;
    const char* equation;
    const char* normal;
    const char* angle;
  };
  for (const Case& c : {Case{"X^2", 0, "Y = 0.000000", "X = 0.000000", "90.000"},
                        Case{"5", 3, "Y = 5.000000", "X = 3.000000", "90.000"},
                        Case{"COS(X)", 3.14159265358979323846L, "Y = -1.000000", "X = 3.141593", "90.000"},
                        Case{"X^2/20000", 0.4L, "Y = 0.000040*X-0.000008", "Y = -25000.000000*X+10000.000008", "-89.998"}}) {
    SCOPED_TRACE(c.formula);
    const TangentCalculation r = CalculateTangent(c.formula, c.x0, "0");
    ASSERT_EQ(r.outcome, TangentOutcome::Calculated);
    EXPECT_EQ(r.tangentEquation, c.equation);
    EXPECT_TRUE(r.normalDefined);
    EXPECT_EQ(r.normalEquation, c.normal);
    EXPECT_EQ(r.resultLines.size(), 6);
    EXPECT_TRUE(r.memoLines.contains(QString(" Equation of the normal: ") + c.normal)) << r.memoLines.join('|').toStdString();
    EXPECT_TRUE(r.memoLines.contains(QString(" Slope angle of the normal: ") + c.angle + QString::fromUtf8(" \u00b0")));
    EXPECT_TRUE(FormulaSyntaxOk({"X"}, r.normalTerm)) << r.normalTerm.toStdString();
  }
  EXPECT_EQ(CalculateTangent("5", 3, "3").normalSlope, kVerticalNormalSlope);
}

TEST(TangentCalculation, ASmallNormalSlopeKeepsItsDigits) {
  // E^X at 20: the normal's slope is -1/e^20 = -2.06115362E-9 (mpmath); it read 0.000000.
  DecimalComma = false;
  const TangentCalculation r = CalculateTangent("E^X", 20, "20");
  ASSERT_EQ(r.outcome, TangentOutcome::Calculated);
  EXPECT_FALSE(r.verticalNormal);
  EXPECT_TRUE(r.normalEquation.startsWith("Y = -0.00000000206115")) << r.normalEquation.toStdString();
  EXPECT_TRUE(FormulaSyntaxOk({"X"}, r.normalTerm)) << r.normalTerm.toStdString();
}

TEST(TangentCalculation, TermsStayFormulasWhenTheInterceptRoundsToZero) {
  // The tangents' intercepts are tiny numbers of either sign, written as 0.000000.
  for (const char* f : {"X-0.0000000001", "X+0.0000000001", "-X-0.00000000001"}) {
    const TangentCalculation r = CalculateTangent(f, 0, "0");
    ASSERT_EQ(r.outcome, TangentOutcome::Calculated) << f;
    EXPECT_TRUE(FormulaSyntaxOk({"X"}, r.tangentTerm)) << f << ": " << r.tangentTerm.toStdString();
    EXPECT_TRUE(FormulaSyntaxOk({"X"}, r.normalTerm)) << f << ": " << r.normalTerm.toStdString();
  }
}

TEST(TangentCalculation, TheSlopeAndTheValueCarryTheirSixDecimals) {
  DecimalComma = false;
  // References from mpmath (30 digits).
  const struct {
    const char* f;
    Extended x0;
    const char *value, *derivative, *tangent;
  } cases[] = {
      {"1/X", 0.001L, "1000.000000", "-1000000.000000", "Y = -1000000.000000*X+2000.000000"},
      {"SIN(100*X)", 0.01L, "0.841471", "54.030231", "Y = 54.030231*X+0.301169"},
      {"X^4", 10, "10000.000000", "4000.000000", "Y = 4000.000000*X-30000.000000"},
      {"E^X", 10, "22026.465795", "22026.465795", "Y = 22026.465795*X-198238.192153"},
      {"SIN(X)", 1000, "0.826880", "0.562379", "Y = 0.562379*X-561.552197"},
      {"SQRT(X)", 0.001L, "0.031623", "15.811388", "Y = 15.811388*X+0.015811"},
      {"1000000*(X-0.3)", 0.3L, "0.000000", "1000000.000000", "Y = 1000000.000000*X-300000.000000"},
      {"SQRT(X)^2*3", 0, "0.000000", "3.000000", "Y = 3.000000*X"},  // defined on the right only
      // A slope that six decimals would show as 0 keeps its certain digits in more decimals, never with an
      // exponent (the terms are graph formulas): -4.99999625E-7 (mpmath).
      {"SQRT(X^2+1)-X", 1000, "0.000500", "-0.0000005", "Y = -0.0000005*X+0.001000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    const TangentCalculation r = CalculateTangent(c.f, c.x0, "1");
    ASSERT_EQ(r.outcome, TangentOutcome::Calculated);
    EXPECT_EQ(r.memoLines.value(3), QString(" Function value f(x0) = ") + c.value);
    EXPECT_EQ(r.memoLines.value(4), QString::fromUtf8(" Function value of the 1st derivative f\u00b4(x0) = ") + c.derivative);
    EXPECT_EQ(r.tangentEquation, c.tangent);
  }
}

// Functions that cancel digits carry rounding noise far above their last digit: the slope shows only the
// decimals the noise leaves, and those are right (references from mpmath at 40 digits).
TEST(TangentCalculation, ASlopeThroughCancellationShowsOnlyItsRightDecimals) {
  DecimalComma = false;
  const struct {
    const char* f;
    Extended x0;
    long double slope;
  } cases[] = {
      {"(1-COS(X))/X^2", 0.004L, -0.00033333297777793L},
      {"(1-COS(X))/X^2", 0.002L, -0.000166666622222227L},
      {"1000000*(1-COS(X))/X^2", 0.004L, -333.33297777793L},
      {"(E^X-1-X)/X^2", 0.004L, 0.16700040035581L},
      {"(E^X-1-X)/X^2", 0.002L, 0.166833433377794L},
      {"SQRT(X^2+1)-X", 1000, -4.99999625000312e-7L},
  };
  const QString lead = QString::fromUtf8(" Function value of the 1st derivative f\u00b4(x0) = ");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    const TangentCalculation r = CalculateTangent(c.f, c.x0, "1");
    ASSERT_EQ(r.outcome, TangentOutcome::Calculated);
    const QString line = r.memoLines.value(4);
    ASSERT_TRUE(line.startsWith(lead)) << line.toStdString();
    const QString shown = line.mid(lead.size()).trimmed();
    const qsizetype point = shown.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(shown.size() - point - 1);
    EXPECT_LE(std::fabs(shown.toDouble() - double(c.slope)), 0.5 * std::pow(10.0, -decimals) * 1.0001)
        << shown.toStdString();
  }
}

// At a zero of a factor the error bound of f(x0) is that factor's rounding alone, while the quotients carry
// the other factor's error (here the cosine's, through its cancellation) times the step: the slope shows only
// the decimals that error leaves, and those are right (mpmath, 40 digits). Ordinary slopes keep theirs.
TEST(TangentCalculation, AtAZeroOfAFactorTheSlopeShowsOnlyItsRightDecimals) {
  DecimalComma = false;
  const struct {
    const char* f;
    Extended x0;
    long double slope;
    const char* exactly;  // the text where it is fixed
  } cases[] = {
      {"(X-0.001)*(1-COS(X/1000))/(X/1000)^2", 0.001L, 0.4999999999999583333L, nullptr},
      {"(X-0.0010001)*(1-COS(X/1000))/(X/1000)^2", 0.001L, 0.4999999999999583417L, nullptr},
      {"(0.001-X)*(1-COS(X/1000))/(X/1000)^2*5", 0.001L, -2.499999999999791667L, nullptr},
      {"(X-0.002)*(E^(X/1000)-1-X/1000)/(X/1000)^2", 0.002L, 0.5000003333335000001L, nullptr},
      {"(1-COS(X/1000))/(X/1000)^2*(X-0.001)^2", 0.001L, 0, nullptr},
      {"(X-100000)*(SQRT(X^2+1)-X)", 100000, 4.999999999875e-6L, nullptr},
      {"X^2", 3, 6, "6.000000"},
      {"SIN(X)", 1, 0.5403023058681397174L, "0.540302"},
      {"E^X", 20, 485165195.40979027797L, "485165195.4098"},
  };
  const QString lead = QString::fromUtf8(" Function value of the 1st derivative f\u00b4(x0) = ");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    const TangentCalculation r = CalculateTangent(c.f, c.x0, "1");
    ASSERT_EQ(r.outcome, TangentOutcome::Calculated);
    const QString line = r.memoLines.value(4);
    ASSERT_TRUE(line.startsWith(lead)) << line.toStdString();
    const QString shown = line.mid(lead.size()).trimmed();
    if (c.exactly) {
      EXPECT_EQ(shown, c.exactly);
    }
    const qsizetype point = shown.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(shown.size() - point - 1);
    EXPECT_GE(decimals, 2) << shown.toStdString();
    EXPECT_LE(std::fabs(shown.toDouble() - double(c.slope)), 0.5 * std::pow(10.0, -decimals) * 1.0001)
        << shown.toStdString();
  }
}

// Beside a term that cancels, the slope keeps the digits its longer steps leave, and the lines carry them;
// where not even one is left it is not certain (mpmath, 40 digits).
TEST(TangentCalculation, BesideACancellingTermTheSlopeKeepsTheDigitsItHas) {
  DecimalComma = false;
  TangentCalculation r = CalculateTangent("(1-COS(X/1000))/(X/1000)^2+X", 0.001L, "0.001");
  ASSERT_EQ(r.outcome, TangentOutcome::Calculated);
  EXPECT_EQ(r.memoLines.value(4), QString::fromUtf8(" Function value of the 1st derivative f\u00b4(x0) = 1.0"));
  EXPECT_EQ(r.tangentEquation, "Y = 1.0*X+0.500");  // 0.99999999991667·X + 0.50000000000004
  EXPECT_EQ(r.normalEquation, "Y = -1.0*X+0.502");  // -1.0000000000833·X + 0.50200000000004
  // The angles keep the decimals the slope's error leaves them: 44.9999999976° and -45.0000000024°.
  EXPECT_TRUE(r.memoLines.contains(QString::fromUtf8(" Slope angle of the tangent: 45 \u00b0"))) << r.memoLines.join('|').toStdString();
  EXPECT_TRUE(r.memoLines.contains(QString::fromUtf8(" Slope angle of the normal: -45 \u00b0")));
  // At a zero of a factor: 26.5650511771° and -63.4349488229° (the slope 0.49999999999996).
  r = CalculateTangent("(X-0.001)*(1-COS(X/1000))/(X/1000)^2", 0.001L, "0.001");
  EXPECT_TRUE(r.memoLines.contains(QString::fromUtf8(" Slope angle of the tangent: 26.6 \u00b0"))) << r.memoLines.join('|').toStdString();
  EXPECT_TRUE(r.memoLines.contains(QString::fromUtf8(" Slope angle of the normal: -63.4 \u00b0")));
  r = CalculateTangent("(1-COS(X/1000))/(X/1000)^2", 0.001L, "0.001");
  EXPECT_EQ(r.outcome, TangentOutcome::SlopeNotDefined);
  EXPECT_EQ(r.memoLines.value(4), QString::fromUtf8(" Function value of the 1st derivative f\u00b4(x0) = not certain"));
}

// One-sided slopes from sympy's one-sided limits of the difference quotient: a centred quotient alone
// takes their mean (0 for ABS(X), 1 for ABS(X)+X) and a tangent that is none.
TEST(TangentCalculation, AtAKinkTheSlopeIsNotDefinedAndBothSidesAreShown) {
  DecimalComma = false;
  const QString notDefined = QString::fromUtf8(" The 1st derivative f\u00b4(x0) is not defined here");
  const struct {
    const char* f;
    Extended x0;
    const char *value, *sides;
  } cases[] = {
      {"ABS(X)", 0, "0.000000", " Slope on the left: -1.000000, on the right: 1.000000"},
      {"ABS(X)+X", 0, "0.000000", " Slope on the left: 0.000000, on the right: 2.000000"},
      {"ABS(X-0.3)", 0.3L, "0.000000", " Slope on the left: -1.000000, on the right: 1.000000"},
      {"ABS(X^2-1)", 1, "0.000000", " Slope on the left: -2.000000, on the right: 2.000000"},
      {"ABS(X^2-1)", -1, "0.000000", " Slope on the left: -2.000000, on the right: 2.000000"},
      {"(X+X^2+ABS(X-X^2))/2", 1, "1.000000", " Slope on the left: 1.000000, on the right: 2.000000"},  // max(x, x²)
      {"X*SGN(X)+1", 0, "1.000000", " Slope on the left: -1.000000, on the right: 1.000000"},
      {"SQRT(ABS(X))", 0, "0.000000", nullptr},  // a cusp: the sides grow without bound, with opposite signs
      {"SGN(X)", 0, "0.000000", nullptr},        // a jump
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    const TangentCalculation r = CalculateTangent(c.f, c.x0, "1");
    EXPECT_EQ(r.outcome, TangentOutcome::SlopeNotDefined);
    EXPECT_EQ(r.memoLines.value(3), QString(" Function value f(x0) = ") + c.value);
    EXPECT_EQ(r.memoLines.value(4), notDefined);
    EXPECT_EQ(r.memoLines.value(5), c.sides ? QString(c.sides) : QString(" "));
    EXPECT_TRUE(r.tangentTerm.isEmpty());
    EXPECT_TRUE(r.normalTerm.isEmpty());
    EXPECT_FALSE(r.verticalTangent);
  }
}

// Slopes from mpmath (40 digits) one step of the window's field beside a kink.
TEST(TangentCalculation, BesideAKinkTheSlopeIsThatOfItsSide) {
  DecimalComma = false;
  const struct {
    const char* f;
    Extended x0;
    const char* derivative;
  } cases[] = {
      {"ABS(X)", 0.001L, "1.000000"},          {"ABS(X)", -0.001L, "-1.000000"},
      {"ABS(X)+X", -0.001L, "0.000000"},       {"ABS(X-0.3)", 0.301L, "1.000000"},
      {"ABS(X-0.3)", 0.299L, "-1.000000"},     {"ABS(X^2-1)", 1.001L, "2.002000"},
      {"ABS(X^2-1)", 0.999L, "-1.998000"},     {"ABS(SIN(X))", 3.142L, "1.000000"},   // 0.99999992
      {"ABS(SIN(X))", 3.141L, "-1.000000"},    // -0.99999982
      {"ABS(X^3)", 0, "0.000000"},             // no kink: both sides are flat
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    SCOPED_TRACE(double(c.x0));
    const TangentCalculation r = CalculateTangent(c.f, c.x0, "1");
    ASSERT_EQ(r.outcome, TangentOutcome::Calculated);
    EXPECT_EQ(r.memoLines.value(4), QString::fromUtf8(" Function value of the 1st derivative f\u00b4(x0) = ") + c.derivative);
  }
}

// f is defined and continuous at x0 and its slope grows without bound (sympy: +oo from both sides, or
// from the one side where f is defined): the tangent is the vertical line X = x0, the normal Y = f(x0).
TEST(TangentCalculation, AnInfiniteSlopeGivesAVerticalTangent) {
  DecimalComma = false;
  const struct {
    const char* f;
    Extended x0;
    const char *text, *value, *tangent, *normal;
  } cases[] = {
      {"SQRT(X)", 0, "0", "0.000000", "X = 0.000000", "Y = 0.000000"},
      {"SQRT(-X)", 0, "0", "0.000000", "X = 0.000000", "Y = 0.000000"},
      {"X^(1/3)", 0, "0", "0.000000", "X = 0.000000", "Y = 0.000000"},
      {"(X-1)^(1/3)", 1, "1", "0.000000", "X = 1.000000", "Y = 0.000000"},
      {"2-(X+0.5)^(1/5)", -0.5L, "-0.5", "2.000000", "X = -0.500000", "Y = 2.000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    const TangentCalculation r = CalculateTangent(c.f, c.x0, c.text);
    ASSERT_EQ(r.outcome, TangentOutcome::Calculated);
    EXPECT_TRUE(r.verticalTangent);
    EXPECT_TRUE(r.normalDefined);
    EXPECT_EQ(r.tangentEquation, c.tangent);
    EXPECT_EQ(r.normalEquation, c.normal);
    EXPECT_EQ(r.memoLines, QStringList({QString(" Values at analysed pos. X = ") + c.text + ":", " ", " ",
                                        QString(" Function value f(x0) = ") + c.value,
                                        QString::fromUtf8(" The 1st derivative f\u00b4(x0) is infinite: the tangent is vertical"),
                                        " ", QString::fromUtf8(" Slope angle of the tangent: 90.000 \u00b0"),
                                        QString(" Equation of the tangent: ") + c.tangent, " ",
                                        QString::fromUtf8(" Slope angle of the normal: 0.000 \u00b0"),
                                        QString(" Equation of the normal: ") + c.normal}));
  }
}

TEST(TangentCalculation, UndefinedAtOrBesideTheAnalysisPosition) {
  for (const char* f : {"LN(X)", "1/X", "SQRT(-X-0.001)"}) {
    const TangentCalculation r = CalculateTangent(f, 0, "0");
    EXPECT_EQ(r.outcome, TangentOutcome::NotDefined) << f;
    EXPECT_EQ(r.memoLines, QStringList{" Function not defined at this x-value "});
    EXPECT_TRUE(r.resultLines.isEmpty());
    EXPECT_TRUE(r.tangentTerm.isEmpty());
  }
}

}  // namespace
}  // namespace kv
