/*
 * Checks how formulas with named constants are scanned, calculated, turned into result texts and
 * accepted for saving. The scan replaces constants by "?" and lists their positions in the name
 * list. The calculation takes names and values as two parallel lists, and its outcome decides
 * which text the user sees and whether a message is due. The decimal separator is a global that
 * several tests switch, so the fixture restores it.
 */
#include "tools/calculators/formula_constants.h"

#include <gtest/gtest.h>

#include "core/decimal_separator.h"
#include "core/formula/formula.h"
#include "tools/calculators/formula_library.h"

namespace kv {
namespace {

// Keeps the global decimal separator of the test run, because a test that changes it would
// otherwise affect those after it.
class FormulaConstantsTest : public ::testing::Test {
 protected:
  void SetUp() override { oldComma_ = DecimalComma; }
  void TearDown() override { DecimalComma = oldComma_; }
  bool oldComma_ = false;
};

TEST_F(FormulaConstantsTest, ScanMarksWholeConstantTokens) {
  // The numbers expected below are positions in this list: A is 0, B 1, EA 2, SIN 3, AX 4.
  const QStringList names = {"A", "B", "EA", "SIN", "AX"};
  // SIN before a bracket is the function, but before "*" it is the constant. The longest name
  // wins, so EA is one token. Scanning stops at an unknown name: in "B*Z+A" the A after Z stays
  // unmarked. The list can be longer than the number of marks: "A2*A" leaves A2 in the text but
  // still enters its A, giving two positions for one "?".
  const struct {
    const char* formula;
    const char* marked;
    QList<int> constants;
  } cases[] = {
      {"A*A", "?*?", {0, 0}},
      {"SIN(A)", "SIN(?)", {0}},
      {"SIN*2", "?*2", {3}},
      {"E*A", "E*?", {0}},
      {"EA", "?", {2}},
      {"PI*B", "PI*?", {1}},
      {"A2*A", "A2*?", {0, 0}},
      {"B*Z+A", "?*Z+A", {1}},
      {"2,5*A", "2,5*?", {0}},
      {"(AX)^2+B", "(?)^2+?", {4, 1}},
      {"3*4+1", "3*4+1", {}},
      {" A ", "?", {0}},
  };
  for (const auto& c : cases) {
    const ConstantScan scan = ScanFormulaConstants(c.formula, names);
    EXPECT_EQ(scan.marked, c.marked) << c.formula;
    EXPECT_EQ(scan.constant, c.constants) << c.formula;
  }
}

TEST_F(FormulaConstantsTest, CalculationsWithConstants) {
  const FormulaLibraryData physics = PhysicsExample(true);
  QStringList names = physics.names;
  QStringList values = physics.values;
  // Names and values belong together by position, so both lists must grow in the same order. POINT
  // holds a point although the comma is set for the cases, and BAD has two commas and is no
  // number.
  names << "A" << "EA" << "SIN" << "SMALL" << "EMPTY" << "POINT" << "BAD";
  values << "5" << "2" << "3" << "0,000001" << "" << "1.5" << "1,2,3";
  const struct {
    const char* formula;
    bool radians;
    FormulaOutcome outcome;
    double value;
  } cases[] = {
      {"F*R*SIN(ALPHA)", false, FormulaOutcome::Value, 892.5},
      {"U/I", false, FormulaOutcome::Value, 60},
      {"A*A", false, FormulaOutcome::Value, 25},
      {"2,5*A", false, FormulaOutcome::Value, 12.5},
      {"SIN*2", false, FormulaOutcome::Value, 6},
      {"EA*A", false, FormulaOutcome::Value, 10},
      {"SMALL*1000000", false, FormulaOutcome::Value, 1},
      {"POINT*2", false, FormulaOutcome::Value, 3},
      {"SIN(PI/2)", true, FormulaOutcome::Value, 1},
      {"3*4+1", false, FormulaOutcome::Value, 13},
      {"A2*A", false, FormulaOutcome::SyntaxError, 0},
      {"B*Z", false, FormulaOutcome::SyntaxError, 0},
      {"X", false, FormulaOutcome::SyntaxError, 0},
      {"EMPTY+1", false, FormulaOutcome::SyntaxError, 0},
      {"BAD+1", false, FormulaOutcome::SyntaxError, 0},
      {"", false, FormulaOutcome::NotCalculable, 0},
      {"A?", false, FormulaOutcome::NotCalculable, 0},
      {"A/0", false, FormulaOutcome::EvaluationError, 0},
  };
  DecimalComma = true;
  for (const auto& c : cases) {
    const FormulaCalculation result = CalculateLibraryFormula(c.formula, names, values, c.radians);
    EXPECT_EQ(result.outcome, c.outcome) << c.formula;
    // Failed outcomes must carry the value 0, so this check runs for them as well.
    EXPECT_NEAR(double(result.value), c.value, 1e-12) << c.formula;
  }
  DecimalComma = false;
  EXPECT_EQ(CalculateLibraryFormula("2.5*A", names, values, false).value, 12.5);
  const FormulaCalculation e = CalculateLibraryFormula("E*A", names, values, false);
  // E is not among the names here, so it means Euler's number: 5 · 2.71828.
  EXPECT_NEAR(double(e.value), 5 * 2.718281828459045, 1e-12);
  const FormulaCalculation degrees = CalculateLibraryFormula("SIN(PI/2)", names, values, false);
  // Without radians the argument is 1.5708°, whose sine is 0.0274 and not 1.
  EXPECT_NEAR(double(degrees.value), 0.027412133592044294, 1e-15);
  // One of the cases calculated in radians. The global angle mode must be back at degrees
  // afterwards.
  EXPECT_EQ(RadianMode, 0);
}

TEST_F(FormulaConstantsTest, AnyNumberOfOccurrences) {
  // 1100 terms of value 2 give 2200. A fixed table for the places where constants occur would have
  // to hold them all.
  QStringList terms(1100, QStringLiteral("A"));
  const FormulaCalculation result = CalculateLibraryFormula(terms.join(u'+'), {"A"}, {"2"}, false);
  EXPECT_EQ(result.outcome, FormulaOutcome::Value);
  EXPECT_EQ(result.value, 2200);
}

TEST_F(FormulaConstantsTest, ResultTexts) {
  DecimalComma = true;
  const FormulaLibraryData physics = PhysicsExample(true);
  const FormulaLibraryData maths = MathematicsExample(true);
  // Starts as true, so the first check for false proves that the call sets it. Each later call
  // overwrites it.
  bool message = true;
  const auto shown = [&](const FormulaLibraryData& lib, const char* formula, const char* name, bool stored) {
    return FormulaResultText(CalculateLibraryFormula(formula, lib.names, lib.values, false), name, stored, &message);
  };
  EXPECT_EQ(shown(physics, "F*R*SIN(ALPHA)", "M", true), "M = 892,5");
  EXPECT_FALSE(message);
  EXPECT_EQ(shown(physics, "U/I", "R", false), "R = 60");
  EXPECT_EQ(shown(maths, "A^2+B^2", "C^2", false), "C^2 = 34");
  EXPECT_EQ(shown(maths, "SQRT((AX)^2+(AY)^2+(AZ)^2)", "|A|", false), "|A| = 50,9901951359278");
  // The leading blank is part of the text. It marks an unknown name or faulty syntax, while a
  // formula that is empty gives the same words without the blank.
  EXPECT_EQ(shown(physics, "B*Z", "Y", false), " Error in formula !");
  EXPECT_TRUE(message);
  EXPECT_EQ(shown(physics, "", "Y", false), "Error in formula !");
  EXPECT_TRUE(message);
  // For a stored formula an unknown constant is named as the cause and raises no message, unlike
  // the unstored one above.
  EXPECT_EQ(shown(physics, "F*B", "Y", true), " Constant not defined");
  EXPECT_FALSE(message);
  EXPECT_EQ(shown(physics, "F/0", "Y", false), "ERROR");
  EXPECT_FALSE(message);
  DecimalComma = false;
  // The library was made with commas in its values, yet it still calculates. Only the separator of
  // the shown result changes.
  EXPECT_EQ(shown(physics, "F*R*SIN(ALPHA)", "M", true), "M = 892.5");
}

TEST_F(FormulaConstantsTest, SavingCheck) {
  const QStringList names = {"A", "B"};
  EXPECT_TRUE(FormulaMayBeSaved("A*B+2", names));
  EXPECT_TRUE(FormulaMayBeSaved("SIN(A)", names));
  EXPECT_FALSE(FormulaMayBeSaved("", names));
  // "?" is the mark the scan puts in place of a constant, so a formula that contains one is
  // refused. C is refused as a name missing from the list.
  EXPECT_FALSE(FormulaMayBeSaved("A*?", names));
  EXPECT_FALSE(FormulaMayBeSaved("A*C", names));
  EXPECT_FALSE(FormulaMayBeSaved("A*(B", names));
}

}  // namespace
}  // namespace kv
