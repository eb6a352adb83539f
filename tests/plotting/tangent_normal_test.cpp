#include "plotting/tangent_normal.h"

#include <gtest/gtest.h>

#include "core/decimal_separator.h"
#include "core/formula.h"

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

TEST(TangentCalculation, FlatTangentsHaveNoNormal) {
  struct Case {
    const char* formula;
    Extended x0;
    const char* equation;
  };
  for (const Case& c : {Case{"X^2", 0, "Y = 0.000000*X"}, Case{"5", 3, "Y = 5.000000"}}) {
    const TangentCalculation r = CalculateTangent(c.formula, c.x0, "0");
    ASSERT_EQ(r.outcome, TangentOutcome::Calculated) << c.formula;
    EXPECT_EQ(r.tangentEquation, c.equation);
    EXPECT_FALSE(r.normalDefined);
    EXPECT_EQ(r.resultLines.size(), 4);
    EXPECT_FALSE(r.memoLines.join('|').contains("normal"));
  }
  EXPECT_EQ(CalculateTangent("5", 3, "3").normalSlope, kVerticalNormalSlope);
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

TEST(TangentCalculation, UndefinedAtOrBesideTheAnalysisPosition) {
  for (const char* f : {"LN(X)", "SQRT(-X)"}) {
    const TangentCalculation r = CalculateTangent(f, 0, "0");
    EXPECT_EQ(r.outcome, TangentOutcome::NotDefined) << f;
    EXPECT_EQ(r.memoLines, QStringList{" Function not defined at this x-value "});
    EXPECT_TRUE(r.resultLines.isEmpty());
    EXPECT_TRUE(r.tangentTerm.isEmpty());
  }
}

}  // namespace
}  // namespace kv
