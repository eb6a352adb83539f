#include <gtest/gtest.h>

#include "core/decimal_separator.h"
#include "core/formula.h"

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
  static void Check(const QStringList& vars, std::initializer_list<SyntaxCase> cases) {
    for (const SyntaxCase& c : cases)
      EXPECT_EQ(FormulaSyntaxOk(vars, QString::fromLatin1(c.formula)), c.ok) << c.formula;
  }
};

TEST_F(FormulaSyntax, AcceptsTheLanguageWithX) {
  Check({"X"}, {{"", true},        {"X", true},        {"-X", true},         {"+X", true},
                {"(-X)", true},    {"(+2)", true},     {"2*SIN(X)^2", true}, {"PI*X", true},
                {"E^X", true},     {"ABS(-2)", true},  {"2^(-1)", true},     {"SQRT(X)", true},
                {"ARSINH(X)", true}, {".5*X", true},   {"X^(1/3)", true},    {"((X))", true},
                {"SEC(X)+E", true}, {"2.25*X-0.5", true}});
}

TEST_F(FormulaSyntax, EveryFunctionNameNeedsItsBracket) {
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
  Check({"X"}, {{"*X", false},     {"X+", false},      {"X^-1", false},      {"X/-2", false},
                {"--X", false},    {"2X", false},      {"3(X)", false},      {"X(2)", false},
                {"(2)(3)", false}, {"COS(X)COS(X)", false}, {"()", false},  {"(*2)", false},
                {"2E3", false},    {"PIE", false},     {"PI(X)", false},     {"E(X)", false},
                {"ARCCOT(X)", false}, {"ASIN(X)", false}, {"SIN(X", false},  {"SIN(X))", false},
                {"sin(x)", false}, {"X*.5", false},    {"(.5)", false},      {"2^.5", false},
                {"X!", false},     {"Y", false},       {"X)*(X", false},     {"X X", false},
                {"1.2.3", false},  {"1..2", false},    {"X*1.2.3+1", false}, {"2.", false},
                {"\xe9", false}});
}

TEST_F(FormulaSyntax, SeparatorFollowsTheLocale) {
  EXPECT_TRUE(FormulaSyntaxOk({"X"}, "2.5*X"));
  EXPECT_FALSE(FormulaSyntaxOk({"X"}, "2,5*X"));
  DecimalComma = true;
  EXPECT_TRUE(FormulaSyntaxOk({"X"}, "2,5*X"));
  EXPECT_FALSE(FormulaSyntaxOk({"X"}, "2.5*X"));
}

TEST_F(FormulaSyntax, VariableLettersFollowTheCallersList) {
  Check({"x", "Y", "k", "W", "?"}, {{"W*2", true}, {"W(X)", true}, {"2*W", false}, {"(W)", false},
                                   {"?+1", true},  {"K*X", true},  {"Y", true},    {"X*Y-K/?", true}});
  Check({"P"}, {{"2*PI", true}, {"X", false}, {"K", false}});
  Check({}, {{"2+3", true}, {"X", false}});
}

TEST_F(FormulaSyntax, BracketsBalancedCountsOnly) {
  EXPECT_TRUE(BracketsBalanced(""));
  EXPECT_TRUE(BracketsBalanced(")("));
  EXPECT_FALSE(BracketsBalanced("(()"));
}

}  // namespace
}  // namespace kv
