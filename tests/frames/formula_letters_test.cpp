/*
 * Checks which formula lines a letter test lets through, and the separate rule for synthesis
 * examples. The text of a test lists letters that bar a line; its flag, when true, bars a lone P
 * as well.
 */
#include "frames/formula_letters.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(FormulaLetters, TheCallersTestsPickTheirLines) {
  const FormulaLetterTest explicitField{true, "KWY"};
  const FormulaLetterTest parametricField{true, "WXY"};
  const FormulaLetterTest familyField{false, "KWY"};
  struct Case {
    const char* line;
    bool explicitShown, parametricShown, familyShown;
  };
  // PI does not count as P: 2*PI*X passes the explicit test, while P*X passes only the family
  // test, whose flag is false. SIN(PI) holds no barred letter and passes all three.
  for (const Case& c : {Case{"COS(K)", false, true, false}, Case{"SIN(X)", true, false, true},
                        Case{"2*PI*X", true, false, true}, Case{"P*X", false, false, true},
                        Case{"P*SIN(X)", false, false, true}, Case{"W^2", false, false, false},
                        Case{"SIN(PI)", true, true, true}, Case{"P", false, false, true}}) {
    EXPECT_EQ(PassesLetterTest(explicitField, c.line), c.explicitShown) << c.line;
    EXPECT_EQ(PassesLetterTest(parametricField, c.line), c.parametricShown) << c.line;
    EXPECT_EQ(PassesLetterTest(familyField, c.line), c.familyShown) << c.line;
  }
}

TEST(FormulaLetters, SynthesisTakesFormulasWithoutItsOtherLetters) {
  EXPECT_TRUE(SynthesisExampleLine("2*PI"));
  EXPECT_TRUE(SynthesisExampleLine("SIN(K*X)/K"));  // a formula of none of P, Y and W alone
  EXPECT_FALSE(SynthesisExampleLine("P*2"));
  EXPECT_FALSE(SynthesisExampleLine("W+1"));
  EXPECT_FALSE(SynthesisExampleLine("Y*2"));
}

}  // namespace
}  // namespace kv
