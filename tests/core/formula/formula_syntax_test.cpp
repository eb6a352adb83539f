/*
 * Checks which texts FormulaSyntaxOk takes as formulas for a given list of variable letters and
 * decimal separator, and that its length limit agrees with what the evaluators do. Tables of texts
 * with their expected answers run through one counting helper, so a single run reports each wrong
 * text instead of stopping at the first. The separator is the global DecimalComma, which the
 * fixture sets to the point around each test. The length test gives the same text to the check and
 * to the evaluators and reads FormulaError right after each evaluation, because the next one
 * overwrites it.
 */
#include <gtest/gtest.h>

#include "core/decimal_separator.h"
#include "core/formula/formula.h"

namespace kv {
namespace {

struct SyntaxCase {
  const char* formula;
  bool ok;
};

class FormulaSyntax : public ::testing::Test {
 protected:
  void SetUp() override { DecimalComma = false; }
  void TearDown() override { DecimalComma = false; }
  // The number of cases the check answers wrongly; each one is reported with its formula.
  static int Mismatches(const QStringList& vars, std::initializer_list<SyntaxCase> cases) {
    int wrong = 0;
    for (const SyntaxCase& c : cases) {
      // Latin-1 turns each byte into one character, so the byte \xe9 in the rejected cases reaches
      // the check as a single letter and not as broken UTF-8.
      const bool ok = FormulaSyntaxOk(vars, QString::fromLatin1(c.formula));
      if (ok != c.ok) {
        ++wrong;
        ADD_FAILURE() << c.formula << " gives " << ok;
      }
    }
    return wrong;
  }
};

TEST_F(FormulaSyntax, AcceptsTheLanguageWithX) {
  EXPECT_EQ(Mismatches({"X"}, {{"", true},        {"X", true},        {"-X", true},         {"+X", true},
                {"(-X)", true},    {"(+2)", true},     {"2*SIN(X)^2", true}, {"PI*X", true},
                {"E^X", true},     {"ABS(-2)", true},  {"2^(-1)", true},     {"SQRT(X)", true},
                {"ARSINH(X)", true}, {".5*X", true},   {"X^(1/3)", true},    {"((X))", true},
                {"SEC(X)+E", true}, {"2.25*X-0.5", true}}), 0);
}

TEST_F(FormulaSyntax, EveryFunctionNameNeedsItsBracket) {
  // Some names begin with another one, such as SQR and SQRT or SIN and SINH. A match that stopped
  // at the shorter name would leave a T or an H before the bracket and fail here.
  for (const char* name : {"ABS", "SGN", "SQR", "SQRT", "LN", "LD", "LG", "LOG", "SIN", "COS", "TAN", "COT", "SEC",
                           "CSC", "ARCSIN", "ARCCOS", "ARCTAN", "SINH", "COSH", "TANH", "COTH", "ARSINH",
                           "ARCOSH", "ARTANH", "ARCOTH"}) {
    const QString n = QString::fromLatin1(name);
    EXPECT_TRUE(FormulaSyntaxOk({"X"}, n + "(X)")) << name;
    EXPECT_FALSE(FormulaSyntaxOk({"X"}, n + "*X")) << name;
    EXPECT_FALSE(FormulaSyntaxOk({"X"}, n)) << name;
  }
}

TEST_F(FormulaSyntax, RejectsMalformedFormulas) {
  // A sign is refused after an operator but taken after an opening bracket: X^-1 fails where
  // 2^(-1) passes. A number may begin with the separator at the start of the text, as in .5*X, but
  // not in (.5) or X*.5. The check is stricter than the evaluator about 2E3, since EvaluateFormula
  // does read numbers like 1E400.
  EXPECT_EQ(Mismatches({"X"}, {{"*X", false},     {"X+", false},      {"X^-1", false},      {"X/-2", false},
                {"--X", false},    {"2X", false},      {"3(X)", false},      {"X(2)", false},
                {"(2)(3)", false}, {"COS(X)COS(X)", false}, {"()", false},  {"(*2)", false},
                {"2E3", false},    {"PIE", false},     {"PI(X)", false},     {"E(X)", false},
                {"ARCCOT(X)", false}, {"ASIN(X)", false}, {"SIN(X", false},  {"SIN(X))", false},
                {"sin(x)", false}, {"X*.5", false},    {"(.5)", false},      {"2^.5", false},
                {"X!", false},     {"Y", false},       {"X)*(X", false},     {"X X", false},
                {"1.2.3", false},  {"1..2", false},    {"X*1.2.3+1", false}, {"2.", false},
                {"\xe9", false}}), 0);
}

TEST_F(FormulaSyntax, SeparatorFollowsTheLocale) {
  EXPECT_TRUE(FormulaSyntaxOk({"X"}, "2.5*X"));
  EXPECT_FALSE(FormulaSyntaxOk({"X"}, "2,5*X"));
  DecimalComma = true;
  EXPECT_TRUE(FormulaSyntaxOk({"X"}, "2,5*X"));
  EXPECT_FALSE(FormulaSyntaxOk({"X"}, "2.5*X"));
}

TEST_F(FormulaSyntax, VariableLettersFollowTheCallersList) {
  // Lower-case x and k in the list admit X and K in the text. W passes at the start, even straight
  // before a bracket, but not after 2* or inside (W), while ? passes at both ends.
  EXPECT_EQ(Mismatches({"x", "Y", "k", "W", "?"}, {{"W*2", true}, {"W(X)", true}, {"2*W", false}, {"(W)", false},
                                   {"?+1", true},  {"K*X", true},  {"Y", true},    {"X*Y-K/?", true}}), 0);
  // The list replaces the default letters and does not add to them, so X fails here. A listed P
  // must not break the constant PI.
  EXPECT_EQ(Mismatches({"P"}, {{"2*PI", true}, {"X", false}, {"K", false}}), 0);
  EXPECT_EQ(Mismatches({}, {{"2+3", true}, {"X", false}}), 0);
}

// Puts count - 1 plus signs between the terms, so one-token terms give 2 * count - 1 tokens: 99
// for 50 terms, 101 for 51.
QString Joined(const QString& term, int count) {
  QStringList terms;
  for (int i = 0; i < count; ++i) terms << term;
  return terms.join(u'+');
}

TEST_F(FormulaSyntax, RefusesWhatTheEvaluatorCannotHold) {
  // 50 terms joined by "+" are 99 tokens, the capacity of EvaluateFormula; a leading sign is one more.
  const struct {
    const char* name;
    QString formula;
    // Holds for the normal variant; the long one takes every row. Each bracket is counted on its
    // own and is one token outside: 40 brackets of 50 terms make 99 tokens inside each and 79
    // outside, which fits.
    bool tooLong;
  } cases[] = {
      {"49 terms", Joined("K", 49), false},
      {"50 terms", Joined("K", 50), false},
      {"a sign and 50 terms", "-" + Joined("K", 50), true},
      {"51 terms", Joined("K", 51), true},
      {"149 terms", Joined("K", 149), true},
      {"30 products of sines", Joined("SIN(K)*COS(K)", 30), true},
      {"brackets of 50 terms", Joined("(" + Joined("X", 50) + ")", 40), false},
      {"a function of 51 terms", "2*SQRT(" + Joined("2.5", 51) + ")", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormulaSyntaxOk({"X", "K"}, c.formula), !c.tooLong);
    EXPECT_EQ(FormulaTooLong(c.formula), c.tooLong);
    // At 0.5 every row is defined, the square root included, so an error can only come from the
    // length.
    EvaluateFormula(c.formula, 0.5L, 0.5L);
    EXPECT_EQ(FormulaError, c.tooLong) << "the check and the evaluator count alike";
    EXPECT_TRUE(FormulaSyntaxOk({"X", "K"}, c.formula, FormulaVariant::Long));
    EvaluateFormulaLong(c.formula, 0.5L, 0.5L);
    EXPECT_FALSE(FormulaError);
  }
  // The long variant lifts the length limit but not the grammar: a trailing plus is still refused.
  EXPECT_FALSE(FormulaSyntaxOk({"X", "K"}, Joined("K", 149) + "+", FormulaVariant::Long));
}

TEST_F(FormulaSyntax, BracketsBalancedCountsOnly) {
  EXPECT_TRUE(BracketsBalanced(""));
  // Equal numbers are enough and the order is not looked at, whereas FormulaSyntaxOk refuses
  // X)*(X.
  EXPECT_TRUE(BracketsBalanced(")("));
  EXPECT_FALSE(BracketsBalanced("(()"));
}

}  // namespace
}  // namespace kv
