/*
 * Pins down how values are put into a formula text in place of names, and how zero terms and uses
 * of a name are recognised. All of this works on characters without evaluating anything, so a
 * value goes in with brackets around it to keep its sign and the precedence.
 */
#include <gtest/gtest.h>

#include "core/decimal_separator.h"
#include "core/formula/formula_text.h"

namespace kv {
namespace {

TEST(FormulaText, SubstituteVariableOnceReplacesTheFirstStandAloneLetter) {
  EXPECT_EQ(SubstituteVariableOnce("X", "X^2+X", "3"), "(3)^2+X");
  EXPECT_EQ(SubstituteVariableOnce("X", "AX+1", "3"), "AX+1");
  // A value with a negative exponent is written as 0, which would turn 1/X into a division by
  // zero; SubstituteVariableNonZero puts 0.00001 instead.
  EXPECT_EQ(SubstituteVariableOnce("X", "X^2+X", "1.5E-12"), "(0)^2+X");
  EXPECT_EQ(SubstituteVariableOnce("X", "2*(X)", "-1"), "2*((-1))");
  EXPECT_EQ(SubstituteVariableOnce("XY", "XY+1", "3"), "XY+1");
  EXPECT_EQ(SubstituteVariableOnce("X", "", "3"), "");
}

TEST(FormulaText, SubstituteVariableNonZeroNeverPutsZero) {
  DecimalComma = false;
  EXPECT_EQ(SubstituteVariableNonZero("X", "1/X", "0"), "1/(0.00001)");
  EXPECT_EQ(SubstituteVariableNonZero("X", "1/X", "2E-9"), "1/(0.00001)");
  DecimalComma = true;
  EXPECT_EQ(SubstituteVariableNonZero("X", "1/X", "0"), "1/(0,00001)");
  // There is no fixture here to restore the global, so the test puts the point back itself.
  DecimalComma = false;
  EXPECT_EQ(SubstituteVariableNonZero("X", "1/X", "5"), "1/(5)");
}

TEST(FormulaText, SubstituteAllReplacesEveryOccurrence) {
  EXPECT_EQ(SubstituteAllOneLetter("Y", "Y*Y+2*Y", "-2"), "(-2)*(-2)+2*(-2)");
  // The tiny value becomes a bare 0 here, not the (0) of SubstituteVariableOnce.
  EXPECT_EQ(SubstituteAllOneLetter("Y", "Y*Y+2*Y", "1E-7"), "0*0+2*0");
  EXPECT_EQ(SubstituteAllTwoLetter("PI", "SIN(PI*X)+COS(2*PI*X)", "3.14159265358979"),
            "SIN((3.14159265358979)*X)+COS(2*(3.14159265358979)*X)");
  // A value holding the name is not replaced again.
  EXPECT_EQ(SubstituteAllOneLetter("Y", "Y+Y", "Y"), "(Y)+(Y)");
  EXPECT_EQ(SubstituteAllTwoLetter("P", "P+1", "2"), "P+1");
}

TEST(FormulaText, DropZeroTermAndZeroOperand) {
  EXPECT_EQ(DropZeroTerm("+0*X^3"), "");
  EXPECT_EQ(DropZeroTerm("-0*X^15"), "");
  EXPECT_EQ(DropZeroTerm("0*X+"), "");
  EXPECT_EQ(DropZeroTerm("-0"), "");
  EXPECT_EQ(DropZeroTerm("0"), "0");
  // X^15 above is still dropped with its zero factor, X^16 is kept.
  EXPECT_EQ(DropZeroTerm("0*X^16"), "0*X^16");
  EXPECT_EQ(DropZeroTerm("+2*X^3"), "+2*X^3");
  for (const char* t : {"5*0", "(0", "0", "2+0", "3^0"}) EXPECT_TRUE(EndsWithZeroOperand(t)) << t;
  // The zero has to be a whole operand: the last digit of 10 or 0.0 does not count.
  for (const char* t : {"10", "0.0", "", "5"}) EXPECT_FALSE(EndsWithZeroOperand(t)) << t;
}

TEST(FormulaText, FormulaUsesNameAsAWholeOperand) {
  for (const char* f : {"A", "2*A+1", "(A)", "B+A", "AB+A"}) EXPECT_TRUE(FormulaUsesName("A", f)) << f;
  // A letter beside the name makes it another name, and a bracket after it makes it a call, not an
  // operand.
  for (const char* f : {"AB+1", "BA", "A(2)", ""}) EXPECT_FALSE(FormulaUsesName("A", f)) << f;
}

}  // namespace
}  // namespace kv
