// The formula engine at its limits: very long chains, deep nesting and the longest text compile and
// finish with a value or an error, never a crash; and every way of evaluating a formula (cached,
// compiled anew, the long and precise variants, many points at once) gives the same values.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "core/decimal_separator.h"
#include "core/formula/formula.h"
#include "core/formula/formula_native.h"
#include "support/formula_generator.h"

namespace kv {
namespace {

class FormulaLimits : public ::testing::Test {
 protected:
  void SetUp() override {
    DecimalComma = false;
    RadianMode = 1;
    ClearFormulaCache();
  }
  void TearDown() override { ClearFormulaCache(); }
};

QString Chain(const QString& operand, const QString& op, int terms) {
  QString text;
  text.reserve(qsizetype(terms) * (operand.size() + op.size()));
  text += operand;
  for (int i = 1; i < terms; ++i) text += op + operand;
  return text;
}

bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

// The agreement of the ways of evaluating, with the many-points path in machine code (true) and in
// the portable loops that other machines run (false).
class FormulaAgreement : public FormulaLimits, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    native::MachineCodeEnabled = GetParam();
    // Machine code from the first many-points call on, as a formula asked for many points runs.
    native::MachineCodeAfterPoints = 0;
    FormulaLimits::SetUp();
  }
  void TearDown() override {
    FormulaLimits::TearDown();
    native::MachineCodeEnabled = true;
    native::MachineCodeAfterPoints = 4096;
  }
};
INSTANTIATE_TEST_SUITE_P(MachineCode, FormulaAgreement, ::testing::Bool());

TEST_F(FormulaLimits, LongChainsEndWithTheErrorAtOnce) {
  struct Case {
    const char* operand;
    const char* op;
  };
  const Case cases[] = {{"X", "+"}, {"X", "-"}, {"X", "*"}, {"X", "/"}, {"X", "^"}, {"SIN(X)", "+"}};
  for (const Case& c : cases) {
    for (int terms : {75000, 100000, 400000, 500000}) {
      SCOPED_TRACE(std::string(c.operand) + c.op + std::to_string(terms));
      const QString text = Chain(c.operand, c.op, terms);
      for (auto evaluate : {EvaluateFormula, EvaluateFormulaLong, EvaluateFormulaPrecise}) {
        EXPECT_EQ(evaluate(text, 0, 1), 0);
        EXPECT_TRUE(FormulaError);
      }
    }
  }
}

TEST_F(FormulaLimits, TheLongVariantTakes4999TokensBetweenTwoBrackets) {
  // 2,500 terms joined by "+" are 4,999 tokens; one more term is 5,001.
  const QString fits = Chain("X", "+", 2500);
  EXPECT_EQ(EvaluateFormulaLong(fits, 0, 2), 5000);
  EXPECT_FALSE(FormulaError);
  EXPECT_EQ(EvaluateFormula(fits, 0, 2), 0);
  EXPECT_TRUE(FormulaError);
  EXPECT_EQ(EvaluateFormulaLong(fits + "+X", 0, 2), 0);
  EXPECT_TRUE(FormulaError);
  // Stretches inside brackets count on their own, so a text may hold many of them.
  const QString bracket = "(" + Chain("X", "+", 2500) + ")";
  EXPECT_EQ(EvaluateFormulaLong(Chain(bracket, "+", 100), 0, 1), 250000);
  EXPECT_FALSE(FormulaError);
}

TEST_F(FormulaLimits, DeepNestingIsEvaluatedAndPassesTheCheck) {
  for (int depth : {199, 200, 201, 10000, 400000}) {
    SCOPED_TRACE(depth);
    const QString text = QString(depth, '(') + "X+1" + QString(depth, ')');
    EXPECT_TRUE(FormulaSyntaxOk({"X"}, text));
    EXPECT_EQ(EvaluateFormula(text, 0, 2), 3);
    EXPECT_FALSE(FormulaError);
    // Nested functions and signs too, as deep as the longest text allows.
    const int calls_depth = std::min(depth, 150000);
    QString calls;
    for (int i = 0; i < calls_depth; ++i) calls += "ABS(-";
    calls += "X" + QString(calls_depth, ')');
    EXPECT_EQ(EvaluateFormula(calls, 0, 2), 2);
    EXPECT_FALSE(FormulaError);
  }
}

TEST_F(FormulaLimits, TheLongestTextIsTakenAndALongerOneRefused) {
  // 1,000,000 characters: brackets of brackets of 99 tokens each, padded with blanks.
  const QString inner = "(" + Chain("1", "+", 50) + ")";
  const QString middle = "(" + Chain(inner, "+", 2000) + ")";
  QString text = Chain(middle, "+", 4);
  text += QString(1000000 - text.size(), ' ');
  ASSERT_EQ(text.size(), 1000000);
  EXPECT_EQ(EvaluateFormulaLong(text, 0, 0), 4 * 2000 * 50);
  EXPECT_FALSE(FormulaError);
  EXPECT_EQ(EvaluateFormulaLong(text + " ", 0, 0), 0);
  EXPECT_TRUE(FormulaError);
}

TEST_P(FormulaAgreement, EveryWayOfEvaluatingGivesTheSameValues) {
  testing_support::FormulaGenerator generator(20261217);
  std::vector<Extended> xs(70), many(70), single(70);
  std::vector<std::uint8_t> undefined(70);
  int compared = 0, undefinedPoints = 0;
  for (int f = 0; f < 3000; ++f) {
    const QString text = generator.Next(f % 16 + 1);
    RadianMode = f % 3 != 0;
    const Extended k = generator.NextX();
    for (Extended& x : xs) x = generator.NextX();
    std::vector<std::uint8_t> errors(xs.size());
    for (size_t i = 0; i < xs.size(); ++i) {
      single[i] = EvaluateFormula(text, k, xs[i]);
      errors[i] = FormulaError;
    }
    EvaluateFormulaMany(text, k, xs, many, undefined);
    for (size_t i = 0; i < xs.size(); ++i) {
      ASSERT_EQ(undefined[i], errors[i]) << qPrintable(text) << " at " << double(xs[i]);
      ASSERT_TRUE(SameBits(many[i], single[i])) << qPrintable(text) << " at " << double(xs[i]);
      undefinedPoints += errors[i];
    }
    // A fresh compile, and the other variants, at a few of the points.
    for (size_t i = 0; i < 3; ++i) {
      ClearFormulaCache();
      const Extended fresh = EvaluateFormula(text, k, xs[i]);
      ASSERT_EQ(FormulaError, bool(errors[i])) << qPrintable(text);
      const Extended longer = EvaluateFormulaLong(text, k, xs[i]);
      ASSERT_EQ(FormulaError, bool(errors[i])) << qPrintable(text);
      const Extended precise = EvaluateFormulaPrecise(text, k, xs[i]);
      ASSERT_EQ(FormulaError, bool(errors[i])) << qPrintable(text);
      ASSERT_TRUE(SameBits(fresh, single[i]) && SameBits(longer, single[i]) && SameBits(precise, single[i]))
          << qPrintable(text) << " at " << double(xs[i]);
      ++compared;
    }
  }
  // The generator reaches both defined and undefined points.
  EXPECT_GT(undefinedPoints, 1000);
  EXPECT_GT(compared * 70 / 3 - undefinedPoints, 100000);
}

// A formula's machine code is built between two of its many-points calls, once they have asked for
// enough points: the calls before, the call that builds it and the calls after give the same values.
TEST_P(FormulaAgreement, TheValuesStayWhenTheMachineCodeIsBuiltBetweenCalls) {
  native::MachineCodeAfterPoints = 100;
  std::vector<Extended> xs(64), values(64);
  std::vector<std::uint8_t> undefined(64);
  for (const char* f : {"X/(X+1)", "SIN(X)*LN(X)", "SQRT(X-20)+E^(-X)", "1E4000*X"}) {
    ClearFormulaCache();
    for (int call = 0; call < 4; ++call) {
      for (size_t i = 0; i < xs.size(); ++i) xs[i] = Extended(call * 64 + int(i)) * 0.37L - 3;
      EvaluateCurveFormulaMany(f, xs, values, undefined);
      for (size_t i = 0; i < xs.size(); ++i) {
        const Extended single = EvaluateFormula(f, xs[i], xs[i]);
        ASSERT_EQ(undefined[i], std::uint8_t(FormulaError)) << f << " call " << call << " at " << double(xs[i]);
        ASSERT_TRUE(SameBits(values[i], single)) << f << " call " << call << " at " << double(xs[i]);
      }
    }
  }
}

// The many-points kernels split their work by the kind of point (whole quarters in degrees, huge
// angles, zero and negative logarithms, an odd count of points); each kind as the single calls.
TEST_P(FormulaAgreement, ManyPointsAgreeAtTheSpecialPointsOfEachFunction) {
  const std::vector<Extended> special = {0, 90, -90, 180, 270, 360, -720, 45, 1e-300L, -1e-20L, 1, -1, 2, 1e10L,
                                         -1e12L, 3e9L, 1e300L, 1e-310L, 0.5L, 1.5707963267948966192L,
                                         // the edges of the kernels' ranges: 2^30 for angles, 700 for
                                         // exponents, 2^-1000 and 2^1000 for logarithms
                                         1073741823.5L, 1073741824.0L, -1073741824.5L, 1073741823.0L, 699.7L,
                                         700, -700.1L, 0x1P-1000L, 0x1.0000000000001P-1000L, 0x1P1000L,
                                         -0x1P1000L, 0x1.FFFFFFFFFFFFFP-1001L};
  std::vector<Extended> xs;
  for (int i = 0; i < 3; ++i) xs.insert(xs.end(), special.begin(), special.end());
  xs.push_back(7);  // an odd count over more than one block
  std::vector<Extended> values(xs.size());
  std::vector<std::uint8_t> undefined(xs.size());
  for (const char* f : {"SIN(X)", "COS(X)", "TAN(X)", "COT(X)", "SEC(X)", "CSC(X)", "LN(X)", "LD(X)", "LG(X)",
                        "SIN(X*X)+COS(2*X)", "LN(ABS(X))*TAN(X/2)", "E^X", "E^(-X)*COS(X)-X/4",
                        "SIN(COS(X))+COS(SIN(X))", "LG(ABS(X)+1)*X-LD(X*X)"}) {
    for (const std::uint8_t mode : {std::uint8_t(0), std::uint8_t(1)}) {
      RadianMode = mode;
      EvaluateFormulaMany(f, 0, xs, values, undefined);
      for (size_t i = 0; i < xs.size(); ++i) {
        const Extended single = EvaluateFormula(f, 0, xs[i]);
        ASSERT_EQ(undefined[i], std::uint8_t(FormulaError)) << f << " at " << double(xs[i]) << " mode " << int(mode);
        ASSERT_TRUE(SameBits(values[i], single)) << f << " at " << double(xs[i]) << " mode " << int(mode);
      }
    }
  }
}

// Deep stacks (values kept in memory below the two top ones), formulas with and without the kernel
// functions (the two ways the many-points path runs) and arguments beyond the double range, tiny,
// undefined, infinite and next to poles: every point as its single call, for K fixed and for curves.
TEST_P(FormulaAgreement, ManyPointsAgreeForDeepStacksAndExtremeArguments) {
  constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();
  const std::vector<Extended> special = {0, -0.0L, 1, -1, 2, -2, 3, 0.5L, 1e-300L, -1e300L, 1e400L, -1e400L,
                                         1e-1500L, 1e-4940L, 1e4000L, 710, -745, 1.5707963267948966192L,
                                         3.1415926535897932385L, 90, 180, -270, kInfinity, -kInfinity,
                                         std::numeric_limits<Extended>::quiet_NaN(),
                                         // next to the poles of the tangent, huge angles, double denormals
                                         1.5707963267948966L, -4.7123889803846898577L, 89.999999999L, 1e9L,
                                         -1e10L, 1e-310L, -1e-310L, 0.75L,
                                         // odd powers that underflow keep the sign of their base
                                         -1e-2000L, -1e-1300L, 1e-2000L};
  std::vector<Extended> xs;
  for (int i = 0; i < 3; ++i) xs.insert(xs.end(), special.begin(), special.end());
  xs.push_back(1.0000000000000000001L);  // an odd count over more than one block
  std::vector<Extended> values(xs.size());
  std::vector<std::uint8_t> undefined(xs.size());
  int defined = 0, undefinedPoints = 0;
  for (const char* f : {"(X+1)*((X+2)*((X+3)*((X+4)*(X+5))))", "1/((X-1)*((X+2)*(X-3)))",
                        "(X+1)*((X+2)*((X+3)*((X+4)*((X+5)*((X+6)*((X+7)*(X+8)))))))",
                        "SIN(X)*(COS(X)*(E^X*(LN(X)+(TAN(X)-(SIN(2*X)*(X+1))))))",
                        // every register taken when a kernel's reduction or value needs one more
                        "(X+1)*((X+2)*((X+3)*((X+4)*((X+5)*((X+6)*LN(X))))))",
                        "(X+1)*((X+2)*((X+3)*((X+4)*((X+5)*(X+6+TAN(X))))))",
                        "(X+1)*((X+2)*((X+3)*((X+4)*((X+5)*(2*LN(X+1))))))",
                        "(X+1)-((X+2)-((X+3)-((X+4)-((X+5)-LG(X)/TAN(X)))))",
                        "(X*(X*(X*X)))/(X*(X*X))-X", "X*X*X*X*X*X*X*X*X*X", "(K-X)*((K+X)*(K*X-(X+K)))",
                        "(X^2+1)^(X/3)-(2^X+(X*(X+1))^0.5)", "E^X/(X!+(1+X))", "ABS(X)^(1/3)-(SGN(X)*(X^(-2)+1))",
                        "SIN(X)+(COS(X)*(LN(ABS(X)+1)-(X^2+K)))", "TAN(X)*(COT(X)+(SEC(X)*CSC(X)))",
                        "SQRT(X)*(LN(X)+(1/X+(LG(X)*LD(X))))", "SIN(X*(X+(X*(X+1))))/(COS(X)-(X-1))",
                        "X*SIN(X)+COS(2*X)*(X+K)-SIN(K*X)", "E^(X/2)-E^(-X)*COS(X)",
                        "SGN(X)+ARCTAN(X)", "SGN(X)*2-ARCTAN(X)/3",
                        // whole powers, a zero base and an underflow among them
                        "X^3", "X^5", "X^7*K", "(X*K)^3", "(X-K)^9+X^2", "X^4-X^6", "X^(-3)", "(X*2)^(7/2)",
                        // logarithms and tangents two points at a time
                        "LN(X)-LG(-X)*(LD(X*X)+X)", "LN(X*1E-4000)+LG(X/1E-20)-LD(X^2+1)", "LN(X^2+1)",
                        "LG(ABS(X)+1)*X", "TAN(X/4)", "TAN(X)+COT(X/2)*(SEC(X)-CSC(X*3))",
                        "TAN(X*1E20)-(TAN(X+PI/2)+SEC(X*4))*X",
                        // constants of two doubles, and constants beyond the double range
                        "(X+0.1)*(X-PI)/(K-1/3)+E^(X*0.7)", "X*1E400-(X+1E-4000)/(K-1E-320)+SIN(X*1E-330)"}) {
    for (const std::uint8_t mode : {std::uint8_t(0), std::uint8_t(1)}) {
      RadianMode = mode;
      for (const Extended k : {Extended(2), Extended(1e400L)}) {
        EvaluateFormulaMany(f, k, xs, values, undefined);
        for (size_t i = 0; i < xs.size(); ++i) {
          const Extended single = EvaluateFormula(f, k, xs[i]);
          ASSERT_EQ(undefined[i], std::uint8_t(FormulaError)) << f << " at " << double(xs[i]) << " mode " << int(mode);
          ASSERT_TRUE(SameBits(values[i], single)) << f << " at " << double(xs[i]) << " mode " << int(mode);
          (FormulaError ? undefinedPoints : defined) += 1;
        }
      }
      EvaluateCurveFormulaMany(f, xs, values, undefined);
      for (size_t i = 0; i < xs.size(); ++i) {
        const Extended single = EvaluateFormula(f, xs[i], xs[i]);
        ASSERT_EQ(undefined[i], std::uint8_t(FormulaError)) << f << " at " << double(xs[i]) << " mode " << int(mode);
        ASSERT_TRUE(SameBits(values[i], single)) << f << " at " << double(xs[i]) << " mode " << int(mode);
      }
    }
  }
  EXPECT_GT(defined, 1000);
  EXPECT_GT(undefinedPoints, 1000);
  // The deep stacks give the values of the same steps in the same order.
  const Extended x = 0.3L, k = 2;
  EXPECT_EQ(EvaluateFormula("(X+1)*((X+2)*((X+3)*((X+4)*(X+5))))", k, x),
            (x + 1) * ((x + 2) * ((x + 3) * ((x + 4) * (x + 5)))));
  EXPECT_EQ(EvaluateFormula("1/((X-1)*((X+2)*(X-3)))", k, x), 1 / ((x - 1) * ((x + 2) * (x - 3))));
  EXPECT_EQ(EvaluateFormula("(K-X)*((K+X)*(K*X-(X+K)))", k, x), (k - x) * ((k + x) * (k * x - (x + k))));
  EXPECT_EQ(EvaluateFormula("X^3-X^4", k, x), x * (x * x) - (x * x) * (x * x));
  // Constants keep all their extended digits, within the double range and beyond it.
  EXPECT_EQ(EvaluateFormula("(X+0.1)*(X-PI)/(K-0.3)", k, x), (x + 0.1L) * (x - 3.1415926535897932384626L) / (k - 0.3L));
  EXPECT_EQ(EvaluateFormula("X*1E400-(X+1E-4000)/(K-1E-320)", k, x), x * 1e400L - (x + 1e-4000L) / (k - 1e-320L));
}

TEST_F(FormulaLimits, ManyPointsReportUndefinedPointsAndTheError) {
  const std::vector<Extended> xs = {-1, 0, 1, 4};
  std::vector<Extended> values(4);
  std::vector<std::uint8_t> undefined(4);
  EXPECT_FALSE(EvaluateFormulaMany("SQRT(X)/X", 0, xs, values, undefined));
  EXPECT_TRUE(FormulaError);
  EXPECT_EQ(undefined, (std::vector<std::uint8_t>{1, 1, 0, 0}));
  EXPECT_EQ(values, (std::vector<Extended>{0, 0, 1, 0.5L}));
  EXPECT_TRUE(EvaluateFormulaMany("X*K", 3, xs, values, undefined));
  EXPECT_FALSE(FormulaError);
  EXPECT_EQ(values, (std::vector<Extended>{-3, 0, 3, 12}));
  // No formula and an empty text, as the single calls.
  EXPECT_FALSE(EvaluateFormulaMany("X+", 0, xs, values, undefined));
  EXPECT_EQ(undefined, (std::vector<std::uint8_t>(4, 1)));
  EXPECT_TRUE(EvaluateFormulaMany("", 0, xs, values, undefined));
  EXPECT_EQ(values, (std::vector<Extended>(4, 0)));
}

}  // namespace
}  // namespace kv
