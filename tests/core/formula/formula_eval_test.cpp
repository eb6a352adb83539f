/*
 * Evaluates formula texts for given K and X and compares the value and the error flag with what is
 * expected. The evaluator communicates through globals: DecimalComma and RadianMode steer how a
 * text is read and computed, and FormulaError tells how the latest evaluation ended. A test
 * therefore has to set the modes before a call and look at the flag before the next one. Most
 * value checks go through WrongValues, which runs a table of cases; the rest cover errors, token
 * limits, brackets and the reuse of compiled forms.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "core/decimal_separator.h"
#include "core/formula/formula.h"

namespace kv {
namespace {

// Gives each test the same start: point as separator, radians, no valid bracket count and an empty
// cache, so that no form compiled by an earlier test is reused. TearDown sets the separator and
// angle mode to fixed values, point and degrees, instead of restoring what was there before.
class FormulaEval : public ::testing::Test {
 protected:
  void SetUp() override {
    DecimalComma = false;
    RadianMode = 1;
    BracketCountValid = 0;
    ClearFormulaCache();
  }
  void TearDown() override {
    DecimalComma = false;
    RadianMode = 0;
  }
};

// The value of K is not part of a case; WrongValues takes one K for the whole table.
struct ValueCase {
  const char* formula;
  long double x;
  long double expected;
};

// Arithmetic keeps extended precision throughout (18 significant digits); the transcendental
// functions are exact to 15 digits and better.
constexpr long double kArithmetic = 1e-18L;
constexpr long double kTranscendental = 5e-16L;

// The number of cases whose value is wrong or reported as an error; each is reported on its own.
int WrongValues(std::initializer_list<ValueCase> cases, long double k = 0, long double relative = kArithmetic) {
  int wrong = 0;
  for (const ValueCase& c : cases) {
    const long double v = EvaluateFormula(QString::fromLatin1(c.formula), k, c.x);
    // The tolerance is relative above 1 and absolute below it: at 1e-18 an expected 1e18 may be
    // off by about 1, an expected 0.25 by 1e-18.
    const long double tolerance = relative * std::max(1.0L, std::fabs(c.expected));
    // Negating the comparison makes a NaN count as wrong, since every ordered comparison with NaN
    // is false.
    if (FormulaError || !(std::fabs(v - c.expected) <= tolerance)) {
      ++wrong;
      ADD_FAILURE() << c.formula << " at x = " << double(c.x) << " gives " << double(v)
                    << (FormulaError ? " with an error" : "") << ", expected " << double(c.expected);
    }
  }
  return wrong;
}

TEST_F(FormulaEval, PrecedenceSignsAndAssociativity) {
  // Powers group from the left: 2^3^2 is 8^2 = 64, not 2^9. A leading minus applies after the
  // power, so -X^2 at 3 is -9, but a sign behind an operator belongs to its operand: 2*-3^2 is 2*9
  // = 18. The closing 2 is K, which makes X-K at 5 equal 3.
  EXPECT_EQ(WrongValues({{"2+3*4", 0, 14},    {"2*3^2", 0, 18},    {"2^3^2", 0, 64},       {"-X^2", 3, -9},
                {"8/2^2*3", 0, 6},   {"10/4/5", 0, 0.5},  {"-2*3", 0, -6},        {"-2*3+4", 0, -2},
                {"(-2)^2", 0, 4},    {"(-2)^3", 0, -8},   {"2*3^2^2", 0, 162},    {"8/2^2^1", 0, 2},
                {"X-K", 5, 3},       {"+X", 4, 4},        {"2^(-1)", 0, 0.5},     {"((((2))))", 0, 2},
                {"3-2-1", 0, 0},     {"2*-3", 0, -6},     {"2^-2", 0, 0.25},      {"X--3", 1, 4},
                {"2*-3^2", 0, 18},   {"2^-X", 1, 0.5},    {"X+-K", 5, 3}},
               2), 0);
}

TEST_F(FormulaEval, FunctionsAndConstantsAtFullPrecision) {
  const long double pi = 3.14159265358979323846264338327950288L;
  const long double e = 2.71828182845904523536028747135266250L;
  // Some odd operands are read as X: 1.2.3, Y, W and ? all take the value of x. The factorial of a
  // fraction multiplies down while the factor is above 1, so 2.5! is 2.5*1.5 = 3.75.
  EXPECT_EQ(WrongValues({{"PI", 0, pi},                   {"E", 0, e},
                {"TAN(0)", 0, 0},                {"SGN(-5)", 0, -1},
                {"SGN(0)", 0, 0},                {"SEC(0)", 0, 1},
                {"ABS(-2.5)", 0, 2.5},           {"SQR(X)", 3, 9},
                {"SQRT(2)", 0, std::sqrt(2.0L)}, {"(0.00000000001)*10^12", 0, 10},
                {"(10^6)^3", 0, 1e18L},          {"(10^13)+1", 0, 1e13L + 1},
                {"0^0", 0, 1},                   {"(2+3)!", 0, 120},
                {"5!", 0, 120},                  {"2.5!", 0, 3.75},
                {"1.2.3", 7, 7},                 {"Y+W", 2, 4},
                {"?", 6, 6},                     {"2.5E-6*X", 2, 5e-6L},
                {"X^(-2)", 4, 0.0625L},          {"2^10", 0, 1024}}), 0);
  // A negative base with exponent 1/3 gives the real root, -2 for -8. ARSINH(-1E10) guards against
  // cancellation: in ln(x+sqrt(x^2+1)) the 1 is lost beside 1e20 in extended precision, which
  // would leave ln(0).
  EXPECT_EQ(WrongValues({{"LN(E)", 0, 1},                     {"LD(8)", 0, 3},
                {"LG(1000)", 0, 3},                  {"LOG(0.01)", 0, -2},
                {"SIN(PI/6)", 0, 0.5},               {"COS(PI/3)", 0, 0.5},
                {"TAN(PI/4)", 0, 1},                 {"COT(PI/4)", 0, 1},
                {"CSC(PI/2)", 0, 1},                 {"ARCTAN(1)", 0, pi / 4},
                {"ARCSIN(1)", 0, pi / 2},            {"ARCCOS(0)", 0, pi / 2},
                {"SINH(1)", 0, std::sinh(1.0L)},     {"COSH(1)", 0, std::cosh(1.0L)},
                {"TANH(1)", 0, std::tanh(1.0L)},     {"COTH(1)", 0, 1 / std::tanh(1.0L)},
                {"ARSINH(1)", 0, std::asinh(1.0L)},  {"ARCOSH(2)", 0, std::acosh(2.0L)},
                {"ARTANH(0.5)", 0, std::atanh(0.5L)}, {"ARCOTH(2)", 0, std::atanh(0.5L)},
                {"E^X", 2, e * e},                   {"(-8)^(1/3)", 0, -2},
                {"(-8)^(-1/3)", 0, -0.5},            {"SIN(X)^2+COS(X)^2", 0.7L, 1},
                {"X^1.5", 4, 8},                     {"ARSINH(-1E10)", 0, std::asinh(-1e10L)}},
               0, kTranscendental), 0);
}

TEST_F(FormulaEval, DegreeMode) {
  RadianMode = 0;
  // No looser tolerance is passed, so even the trigonometric values are held to the arithmetic
  // one. SIN(390) also checks reduction by a full turn, to SIN(30) = 0.5.
  EXPECT_EQ(WrongValues({{"SIN(90)", 0, 1},   {"ARCSIN(1)", 0, 90}, {"COS(180)", 0, -1}, {"SIN(180)", 0, 0},
                {"SIN(-270)", 0, 1}, {"SIN(30)", 0, 0.5L}, {"ARCTAN(1)", 0, 45}, {"COT(90)", 0, 0},
                {"SIN(390)", 0, 0.5L}}), 0);
  // Hyperbolic functions take no angle, so the value must be identical in both modes.
  const long double sinh1 = EvaluateFormula("SINH(1)", 0, 0);
  RadianMode = 1;
  EXPECT_EQ(EvaluateFormula("SINH(1)", 0, 0), sinh1);
}

TEST_F(FormulaEval, DomainErrorsSetTheFlagAndGiveZero) {
  RadianMode = 0;
  // The poles are tested in degrees because 90 is exact there, while a rounded PI/2 in radians
  // misses the pole and gives a huge finite tangent.
  for (const char* f : {"TAN(90)", "SEC(270)", "CSC(180)", "COT(0)"}) {
    EXPECT_EQ(EvaluateFormula(f, 0, 0), 0) << f;
    EXPECT_TRUE(FormulaError) << f;
  }
  RadianMode = 1;
  // Overflow is an error as well: 10^5000 exceeds the extended range, and 1/(10^5000) fails
  // through its divisor although the quotient itself would be close to 0. With X = 0 the last two
  // raise -1 to 0.4 and 2/3, which are refused, unlike the exponent 1/3.
  for (const char* f : {"SQRT(-1)", "LN(0)", "LD(-2)", "LOG(0)", "ARCSIN(2)", "ARCCOS(-1.5)", "ARCOSH(0.5)",
                        "ARTANH(1)", "ARTANH(-1)", "ARCOTH(0.5)", "ARCOTH(-1)", "COT(0)", "CSC(0)", "COTH(0)", "1/0",
                        "1/X", "(-8)^(1/2)", "(-8)^1.5", "0^(-1)", "0^(-0.5)", "10^5000", "1/(10^5000)",
                        "1755!", "E^20000", "(X-1)^0.4", "(X-1)^(2/3)"}) {
    // A valid formula first clears the flag, so an error left by the preceding formula cannot pass
    // for one of this formula.
    EvaluateFormula("1", 0, 0);
    ASSERT_FALSE(FormulaError);
    EXPECT_EQ(EvaluateFormula(f, 0, 0), 0) << f;
    EXPECT_TRUE(FormulaError) << f;
  }
}

TEST_F(FormulaEval, ErrorFlagReflectsTheLastEvaluationOnly) {
  EvaluateFormula("1/X", 0, 0);
  EXPECT_TRUE(FormulaError);
  EXPECT_EQ(EvaluateFormula("1/X", 0, 4), 0.25L);
  EXPECT_FALSE(FormulaError);
  // An empty text counts as a valid formula with value 0, and it too must leave the flag clear.
  EXPECT_EQ(EvaluateFormula("", 0, 4), 0);
  EXPECT_FALSE(FormulaError);
}

TEST_F(FormulaEval, TextsThatAreNoFormulaAreErrors) {
  // Texts that fail the syntax check for reasons the evaluator cannot read past.
  for (const char* f : {"X!", "PI!", "5!!", "2,5*2", "X+", "*X", "()", "SIN(X", "SIN(X))", "X)", "(2)(3)", "2 3",
                        "sin(x)", "FOO(2)", "2X(3)", "\xe9", "X^", "(", ")"}) {
    // The Latin-1 conversion matters for the byte E9, which is no valid UTF-8 on its own.
    EXPECT_EQ(EvaluateFormula(QString::fromLatin1(f), 0, 1), 0) << f;
    EXPECT_TRUE(FormulaError) << f;
  }
}

TEST_F(FormulaEval, SeparatorFollowsTheLocale) {
  DecimalComma = true;
  EXPECT_EQ(EvaluateFormula("2,5*2", 0, 0), 5);
  EXPECT_FALSE(FormulaError);
  EXPECT_EQ(EvaluateFormula("2.5*2", 0, 0), 0);
  EXPECT_TRUE(FormulaError);
  // The same text has just failed under the comma, so an outcome remembered without regard to the
  // separator would show up here.
  DecimalComma = false;
  EXPECT_EQ(EvaluateFormula("2.5*2", 0, 0), 5);
  EXPECT_FALSE(FormulaError);
}

TEST_F(FormulaEval, TokenLimitsOfTheVariants) {
  // 50 terms joined by "+" give 99 tokens; one more term is 101.
  QString fits = "1";
  for (int i = 1; i < 50; ++i) fits += "+1";
  QString over = fits + "+1";
  EXPECT_EQ(EvaluateFormula(fits, 0, 0), 50);
  EXPECT_FALSE(FormulaError);
  EXPECT_EQ(EvaluateFormula(over, 0, 0), 0);
  EXPECT_TRUE(FormulaError);
  // The long variant accepts the 101 tokens that EvaluateFormula refuses; the sum below takes it
  // to 2001 terms and 2000 signs, 4001 tokens.
  EXPECT_EQ(EvaluateFormulaLong(over, 0, 0), 51);
  EXPECT_FALSE(FormulaError);
  // Brackets hold their own tokens.
  EXPECT_EQ(EvaluateFormula("(" + fits + ")+(" + fits + ")", 0, 0), 100);
  EXPECT_FALSE(FormulaError);

  QString longSum = "X";
  for (int i = 0; i < 2000; ++i) longSum += "+X";
  EXPECT_EQ(EvaluateFormulaLong(longSum, 0, 1), 2001);
  EXPECT_FALSE(FormulaError);
  // The precise variant refuses the 101 tokens just as EvaluateFormula does.
  EXPECT_EQ(EvaluateFormulaPrecise(over, 0, 0), 0);
  EXPECT_TRUE(FormulaError);
}

TEST_F(FormulaEval, VariantsGiveTheSameValues) {
  for (const char* f : {"(0.00000000001)*10^12", "(-8)^(1/3)", "SIN(X)/X", "E^(-X^2/2)/SQRT(2*PI)"}) {
    const long double a = EvaluateFormula(f, 0, 0.3L);
    // Equality is exact: the variants may differ in the length they accept, not in a single bit of
    // these results.
    EXPECT_EQ(EvaluateFormulaLong(f, 0, 0.3L), a) << f;
    EXPECT_EQ(EvaluateFormulaPrecise(f, 0, 0.3L), a) << f;
  }
}

TEST_F(FormulaEval, FusedStepsAgreeWithThePlainOnes) {
  // Each pair computes the same thing, the first through a fused step, the second without.
  const std::pair<const char*, const char*> pairs[] = {
      {"X^3", "(X+0)^3"},          {"X^0", "(X+0)^0"},          {"X^(-2)", "(X+0)^(-2)"},
      {"2*X", "X*2"},              {"SIN(X)", "SIN(X+0)"},      {"LN(X)", "LN(X+0)"},
      {"X^1.5", "X*SQRT(X)"},      {"X^(-2.5)", "1/(X^2*SQRT(X))"}, {"X^0.5", "SQRT(X)"}};
  for (const auto& [fused, plain] : pairs) {
    // The negative values and zero make some pairs fail, such as LN(X), and then both forms must
    // report the error.
    for (long double x : {-2.0L, -0.5L, 0.0L, 0.3L, 1.0L, 7.25L}) {
      const long double a = EvaluateFormula(fused, 0, x);
      // The flag has to be saved here because the second evaluation overwrites it.
      const bool errorA = FormulaError;
      const long double b = EvaluateFormula(plain, 0, x);
      EXPECT_EQ(errorA, FormulaError) << fused << " at " << double(x);
      EXPECT_LE(std::fabs(a - b), 5e-16L * std::max(1.0L, std::fabs(b))) << fused << " at " << double(x);
    }
  }
}

TEST_F(FormulaEval, DeepNestingIsEvaluated) {
  // Nesting depth is separate from the token limit: 5000 pairs around one number must pass in the
  // variant that refuses 101 tokens on one level.
  const QString deep = QString(5000, '(') + "1" + QString(5000, ')');
  EXPECT_EQ(EvaluateFormula(deep, 0, 0), 1);
  EXPECT_FALSE(FormulaError);
  const QString nested = QString(100, '(') + "X" + QString(100, ')');
  EXPECT_EQ(EvaluateFormula(nested, 0, 3), 3);
  EXPECT_FALSE(FormulaError);
}

TEST_F(FormulaEval, BracketCountIsKeptForItsReaders) {
  BracketCountValid = 0;
  EvaluateFormula("SIN(X)+(X*(2))", 0, 1);
  // The text has three pairs of brackets, and the count stored for it is one higher.
  EXPECT_EQ(BracketCount, 4);
  // A stale count no longer leaves brackets unevaluated.
  BracketCountValid = 1;
  BracketCount = 1;
  EXPECT_EQ(EvaluateFormula("((2+3)*(4))", 0, 0), 20);
  // While BracketCountValid is set, an evaluation must leave the count alone, although this text
  // has three pairs itself.
  EXPECT_EQ(BracketCount, 1);
}

TEST_F(FormulaEval, CompiledFormsFollowTheTextAndTheAngleMode) {
  // Many texts in turn: the cache must never mix them up.
  for (int round = 0; round < 3; ++round)
    for (int i = 0; i < 100; ++i) EXPECT_EQ(EvaluateFormula(QString("X+%1").arg(i), 0, 1), 1 + i);
  // One text is evaluated in both angle modes, so a form compiled for degrees must not answer for
  // radians: 1 in the first case, about 0.894 in the second.
  QString f = "SIN(90)";
  RadianMode = 0;
  EXPECT_EQ(EvaluateFormula(f, 0, 0), 1);
  RadianMode = 1;
  EXPECT_NEAR(double(EvaluateFormula(f, 0, 0)), std::sin(90.0), 1e-15);
  // A text changed in place is a new text.
  QString g = "X*2";
  EXPECT_EQ(EvaluateFormula(g, 0, 3), 6);
  // The same QString object now reads X*5. A cache that recognised the object instead of its
  // characters would still return 6.
  g[2] = '5';
  EXPECT_EQ(EvaluateFormula(g, 0, 3), 15);
}

}  // namespace
}  // namespace kv
