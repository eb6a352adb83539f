#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/decimal_separator.h"
#include "core/formula/formula.h"
#include "core/significant_text.h"

namespace kv {
namespace {

class FormulaBound : public ::testing::Test {
 protected:
  void SetUp() override {
    DecimalComma = false;
    RadianMode = 1;
    BracketCountValid = 0;
    ClearFormulaCache();
  }
  void TearDown() override { RadianMode = 0; }
};

struct BoundCase {
  const char* formula;
  long double x;
  long double exact;  // computed with 40 digits
  int certain;        // the significant digits the bound leaves, at most 15
};

// The bound holds (the exact value lies within it) and leaves as many digits as the cancellation allows:
// ordinary values keep 15, values whose digits cancel keep fewer.
TEST_F(FormulaBound, HoldsAndLeavesTheDigitsCancellationLeaves) {
  const BoundCase cases[] = {
      {"SQRT(1000001)-1000", 0, 4.999998750000624999609375273437e-4L, 12},
      {"(1-COS(0.0001))/0.0001^2", 0, 0.4999999995833333334722222222L, 7},
      {"E^0.000001-1", 0, 1.000000500000166666708333341667e-6L, 10},
      {"1000000.1-1000000", 0, 0.1L, 11},
      {"SQRT(X^2+1)-X", 1e8L, 4.999999999999999875000000321775e-9L, 2},
      {"(1.000001^3-1)/0.000003", 0, 1.000001000000333333333333333L, 12},
      {"LN(1.0000001)", 0, 9.999999500000033333330833333533e-8L, 11},
      {"ARCCOS(0.9999999999)", 0, 1.414213562384880161821729681326e-5L, 9},
      {"TAN(1.5707963)", 0, 37320539.58671654132004064246541L, 11},
      {"2+2", 0, 4, 15},
      {"SQRT(2)", 0, 1.414213562373095048801688724210L, 15},
      {"2^0.5", 0, 1.414213562373095048801688724210L, 15},
      {"PI", 0, 3.141592653589793238462643383280L, 15},
      {"SIN(1)", 0, 0.8414709848078965066525023216303L, 15},
      {"LN(2)", 0, 0.6931471805599453094172321214582L, 15},
      {"1/3", 0, 0.3333333333333333333333333333333L, 15},
      {"10!", 0, 3628800, 15},
      {"X^3-3*X", 2.5L, 8.125L, 15},
      {"(-8)^(1/3)", 0, -2, 15},
      {"(-2)^(0.5*6)", 0, -8, 15},
      {"X-0.5", 0.5L, 0, 15},
  };
  for (const BoundCase& c : cases) {
    SCOPED_TRACE(c.formula);
    const Extended v = EvaluateFormulaLong(c.formula, 0, c.x);
    ASSERT_FALSE(FormulaError);
    const Extended bound = FormulaErrorBound(c.formula, 0, c.x, v);
    EXPECT_FALSE(FormulaError);
    EXPECT_LE(std::fabs(v - c.exact), bound);
    EXPECT_EQ(CertainDigits(v, bound, 15), c.certain) << double(bound);
  }
}

// Every function and operator of the language, at ordinary arguments, in radians and in degrees: the bound
// leaves at least 14 digits (no step is taken for cancellation where there is none).
TEST_F(FormulaBound, OrdinaryValuesOfEveryStepKeepTheirDigits) {
  const char* formulas[] = {"ABS(-2.5)", "SGN(-3)*7", "SQR(1.5)", "LN(5)", "LD(8)", "LG(1000)", "SIN(0.5)", "COS(0.5)",
                            "TAN(0.5)", "COT(0.5)", "SEC(0.5)", "CSC(0.5)", "ARCSIN(0.5)", "ARCCOS(0.5)", "ARCTAN(2)",
                            "SINH(1)", "COSH(1)", "TANH(0.5)", "COTH(2)", "ARSINH(1)", "ARCOSH(2)", "ARTANH(0.5)",
                            "ARCOTH(2)", "5!", "2.5!", "2^10", "2^-3", "3^0.5", "E^2", "X^2.5", "X^-1.5", "10^X",
                            "(-8)^(1/3)", "X/7+K", "-X^2+3*X-1", "SQRT(X)*PI/E"};
  for (const int radians : {1, 0}) {
    RadianMode = std::uint8_t(radians);
    for (const char* f : formulas) {
      SCOPED_TRACE(testing::Message() << f << (radians ? " radians" : " degrees"));
      const Extended v = EvaluateFormulaLong(f, 0.25L, 2);
      ASSERT_FALSE(FormulaError);
      EXPECT_GE(CertainDigits(v, FormulaErrorBound(f, 0.25L, 2, v), 15), 14);
    }
  }
}

// SIN(PI) is the sine of the extended number nearest pi, -5.0166E-20 (0 in exact arithmetic): the rounding
// of pi alone is three times as large, so no digit of the value is certain. In degrees SIN(180) is exactly 0.
TEST_F(FormulaBound, SineOfPiHasNoCertainDigit) {
  const Extended v = EvaluateFormulaLong("SIN(PI)", 0, 0);
  EXPECT_NEAR(double(v), -5.016557612668332e-20, 1e-33);
  const Extended bound = FormulaErrorBound("SIN(PI)", 0, 0, v);
  EXPECT_GE(bound, std::fabs(v));
  EXPECT_EQ(CertainDigits(v, bound, 15), 0);
  EXPECT_EQ(CertainShortText(v, bound), "-5E-20 (not certain)");
  RadianMode = 0;
  EXPECT_EQ(EvaluateFormulaLong("SIN(180)", 0, 0), 0);
  EXPECT_EQ(FormulaErrorBound("SIN(180)", 0, 0, 0), 0);
  EXPECT_EQ(CertainShortText(EvaluateFormulaLong("100*SIN(30)", 0, 0),
                             FormulaErrorBound("100*SIN(30)", 0, 0, EvaluateFormulaLong("100*SIN(30)", 0, 0))),
            "50");
}

// Where the formula is undefined there is no bound; the error flag of the evaluation stays as it was.
TEST_F(FormulaBound, UndefinedFormulaHasNoBound) {
  EXPECT_TRUE(std::isnan(FormulaErrorBound("LN(X)", 0, -1, 0)));
  EXPECT_TRUE(std::isnan(FormulaErrorBound("SQRT(", 0, 0, 0)));
  FormulaError = true;
  (void)FormulaErrorBound("2+2", 0, 0, 4);
  EXPECT_TRUE(FormulaError);
  EXPECT_EQ(FormulaErrorBound("", 0, 0, 0), 0);
}

// An error K carries enters through the formula's derivative; the bounds of many points are those of single
// calls where a step may cancel; exact products and quotients of wide operands add nothing of their own.
TEST_F(FormulaBound, AnErrorOfKAndTheBoundsOfManyPoints) {
  EXPECT_NEAR(double(FormulaErrorBound("3*K", 1, 0, 3, 1e-6L)), 3e-6, 1e-12);
  EXPECT_NEAR(double(FormulaErrorBound("K*K", 2, 0, 4, 1e-6L)), 4e-6, 1e-11);
  EXPECT_EQ(FormulaErrorBound("X*3", 0, 5, 15), 0);
  EXPECT_EQ(FormulaErrorBound("X*X/X", 0, 4294967295.0L, 4294967295.0L), 0);
  const Extended x[] = {0.5L, 3, 1000000, 1e-300L};
  Extended values[4], bounds[4];
  for (int i = 0; i < 4; ++i) values[i] = EvaluateFormula("1000000.1*X-1000000*X/3", x[i], x[i]);
  CurveFormulaErrorBounds("1000000.1*X-1000000*X/3", x, values, bounds);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(bounds[i], FormulaErrorBound("1000000.1*X-1000000*X/3", x[i], x[i], values[i])) << i;
  EXPECT_GT(bounds[2], 0);
}

// A term whose steps cannot cancel (the four operations of positive values, whole numbers that stay exact)
// has one relative bound over a range of K = X, which holds at every point: the exact values (fractions,
// as the nearest extended number and the rest) lie within it, and it leaves all 15 digits. Terms that may
// cancel, fold a constant or take a function keep the bounds of single calls.
TEST_F(FormulaBound, ATermWhoseStepsCannotCancelHasOneRelativeBoundOverARange) {
  const struct {
    const char* formula;
    int k;
    long double nearest, rest;  // the exact value at k is nearest + rest
    bool relative;              // one relative bound over 1 … 1500
  } cases[] = {
      {"K/(K+1)", 2, 0.6666666666666666666847367L, -1.8070036208091740567e-20L, true},
      {"K/(K+1)", 1499, 0.9993333333333333333555956L, -2.2262284608369024378e-20L, true},
      {"1/K^2", 3, 0.1111111111111111111096053L, 1.5058363506743117139e-21L, true},
      {"(K+1)/(2*K)", 7, 0.5714285714285714285636843L, 7.7443012320393173858e-21L, true},
      {"K^2-K", 1000, 999000.0L, 0.0L, true},
      {"0.1*K", 3, 0.300000000000000000010842L, -1.084202172485504434e-20L, true},
      {"(K-0.5)/(K+0.25)", 3, 0.7692307692307692307525507L, 1.6680033422853914369e-20L, true},
      {"K^3/(K+1)^2", 1200, 1198.002497225112849998929L, 3.3759331061446732482e-17L, true},
      {"1/K-1/(K+1)", 1499, 0.0000004447409384033800311353763L, -3.5105971938805447384e-27L, false},
      {"K*(2/3)", 1000, 666.6666666666666666851704L, -1.850371707708594234e-17L, false},
  };
  std::vector<Extended> x(1500), values(x.size()), bounds(x.size());
  std::vector<std::uint8_t> undefined(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = Extended(i + 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    EXPECT_EQ(FormulaRelativeErrorBound(c.formula, 1, 1500, true).has_value(), c.relative);
    ASSERT_TRUE(EvaluateCurveFormulaMany(c.formula, x, values, undefined));
    CurveFormulaErrorBounds(c.formula, x, values, bounds);
    const std::size_t i = std::size_t(c.k - 1);
    EXPECT_LE(std::fabs((values[i] - c.nearest) - c.rest), bounds[i]);
    for (std::size_t j = 0; j < x.size(); j += 97) {
      EXPECT_EQ(CertainDigits(values[j], bounds[j], 15), 15) << j;
      if (!c.relative) {
        EXPECT_EQ(bounds[j], FormulaErrorBound(c.formula, x[j], x[j], values[j])) << j;
      }
    }
  }
  // A range over which a step's divisor or an inexact difference reaches 0, a function, a broken power.
  EXPECT_FALSE(FormulaRelativeErrorBound("1/(K-1000)", 1, 1500, true));
  EXPECT_FALSE(FormulaRelativeErrorBound("1/(K-0.5)", 0, 1500, false));
  EXPECT_FALSE(FormulaRelativeErrorBound("0.1*K-1", 1, 1500, true));
  EXPECT_FALSE(FormulaRelativeErrorBound("SIN(K)", 1, 1500, true));
  EXPECT_FALSE(FormulaRelativeErrorBound("K^0.5", 1, 1500, true));
  EXPECT_FALSE(FormulaRelativeErrorBound("", 1, 1500, true));
  // Whole numbers stay exact below 2^63 only: beyond, the sum rounds.
  EXPECT_EQ(FormulaRelativeErrorBound("K*K-K", 1, 3000000000.0L, true), 0);
  EXPECT_GT(FormulaRelativeErrorBound("K*K+K", 1, 4000000000.0L, true).value_or(0), 0);
}

TEST(CertainShortText, ShowsTheCertainDigitsOrSaysNoneIs) {
  EXPECT_EQ(CertainShortText(0.000499999875000045612694L, 5.42e-17L), "0.000499999875");
  EXPECT_EQ(CertainShortText(2.0L / 3, 0), "0.666666666666667");
  EXPECT_EQ(CertainShortText(2.0L / 3, 1e-7L), "0.666667");
  EXPECT_EQ(CertainShortText(123456.789L, 2), "1.235E5");
  EXPECT_EQ(CertainShortText(1e-19L, 1e-19L), "1E-19 (not certain)");
  EXPECT_EQ(CertainShortText(0, 1e-19L), "0");
  EXPECT_EQ(CertainShortText(0, 0.5L), "0 (not certain)");
  EXPECT_EQ(CertainShortText(0, 0), "0");
  EXPECT_EQ(CertainShortText(1.5L, std::nanl("")), "2 (not certain)");
  EXPECT_EQ(CertainDigits(1, 0, 15), 15);
}

TEST(CertainFixedText, KeepsTheDecimalsTheErrorLeaves) {
  EXPECT_EQ(CertainFixedText(0.500044L, 4e-5L, 6, 10), "0.5000");
  EXPECT_EQ(CertainFixedText(0.500044L, 0, 6, 10), "0.500044");
  EXPECT_EQ(CertainFixedText(0.500044L, 1e-9L, 6, 10), "0.500044");
  EXPECT_EQ(CertainFixedText(499999996961.26L, 2667, 6, 10), "5E11");
  EXPECT_EQ(CertainFixedText(0, 0.5L, 6, 10), "not certain");
  EXPECT_EQ(CertainFixedText(0, 2.7e-20L, 6, 10), "0.000000");
  EXPECT_EQ(CertainFixedText(0, 1e-4L, 6, 10), "0.000");
  EXPECT_EQ(CertainFixedText(0.2L, 0.3L, 6, 10), "not certain");
  EXPECT_EQ(CertainFixedText(0, 0, 6, 10), "0.000000");
}

}  // namespace
}  // namespace kv
