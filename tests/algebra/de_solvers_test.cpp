#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cmath>

#include "algebra/differential/de_solvers.h"
#include "algebra/differential/de_state.h"
#include "core/decimal_separator.h"
#include "core/formula.h"
#include "core/shared_state.h"

namespace kv {
namespace {

class DESolversTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldComma_ = DecimalComma;
    oldRadian_ = RadianMode;
    DecimalComma = false;
    RadianMode = 1;
  }
  void TearDown() override {
    DecimalComma = oldComma_;
    RadianMode = oldRadian_;
  }
  bool oldComma_ = false;
  std::uint8_t oldRadian_ = 1;
};

TEST_F(DESolversTest, PreparedFormulas) {
  EXPECT_EQ(PrepareDEFormula(" 0.2*Y1-SIN(Y/2)"), "0.2*U-SIN(Y/2)");
  EXPECT_EQ(PrepareDEFormula("Y1+Y2*Y3"), "U+V*W");
  EXPECT_EQ(PrepareDEFormula("  "), "0");
}

TEST_F(DESolversTest, FirstOrderFromItsFormula) {
  QStringList rows;
  auto sink = [&](Extended x, std::span<const Extended> z) {
    rows << DERowTexts::FirstOrderRow(x, z[0]);
    return true;
  };
  EXPECT_EQ(SolveFirstOrder("-0.4*X^2+0.4*Y", 1, 10, 20, 1, sink).outcome, DEOutcome::Done);
  ASSERT_EQ(rows.size(), 21);
  EXPECT_EQ(rows[1], " 1.45000\t0.90120");
  EXPECT_EQ(rows[20], " 10.00000\t-477.95618");

  rows.clear();
  SolveFirstOrder("SIN(X*2+0.2*Y)", -1, 5, 50, 2, sink);
  ASSERT_EQ(rows.size(), 51);
  EXPECT_EQ(rows[1], " -0.88000\t1.88061");
  EXPECT_EQ(rows[50], " 5.00000\t1.97891");
}

TEST_F(DESolversTest, UndefinedSlopeAndBlowUp) {
  QStringList rows;
  auto sink = [&](Extended x, std::span<const Extended> z) {
    rows << DERowTexts::FirstOrderRow(x, z[0]);
    return true;
  };
  DEResult r = SolveFirstOrder("LN(-1-X^2)", 0, 1, 10, 3, sink);
  EXPECT_EQ(r.outcome, DEOutcome::Undefined);
  EXPECT_EQ(rows.size(), 1);
  EXPECT_EQ(DERowTexts::NotDefinedLine(r.at), "Not defined at x = 0");

  rows.clear();
  r = SolveFirstOrder("Y^2", 0, 2, 10, 1, sink);
  EXPECT_EQ(r.outcome, DEOutcome::Overflow);
  EXPECT_EQ(rows[5], " 1.00000\t41.01626");
  EXPECT_TRUE(rows.last().endsWith(" infinitely +"));

  // 1/X at 0.00005 is 20000, not an undefined point.
  Extended last = 0;
  SolveFirstOrder("1/X", 0.00005L, 0.00005L, 1, 0, [&](Extended, std::span<const Extended> z) {
    last = z[0];
    return true;
  });
  EXPECT_EQ(last, 0);
  Extended slope = 0;
  const Extended at[] = {0.00005L, 0};
  EXPECT_EQ(LetterFormula("1/X", "XY").Evaluate(at, slope), LetterStatus::Ok);
  EXPECT_NEAR(static_cast<double>(slope), 20000, 1E-9);
}

TEST_F(DESolversTest, SecondOrderAndSystemFromFormulas) {
  QStringList rows;
  auto second = [&](Extended x, std::span<const Extended> z) {
    rows << DERowTexts::SecondOrderRow(x, z[0], z[1], true);
    return true;
  };
  SolveSecondOrder(" 0.2*Y1-SIN(Y/2)", 1, 10, 20, 1, 2, second);
  ASSERT_EQ(rows.size(), 20);
  EXPECT_EQ(rows[1], " 1.47368\t1.92356\t1.87042");
  EXPECT_EQ(rows[19], " 10.00000\t-10.10202\t-4.69384");
  rows.clear();
  SolveSecondOrder("Y1*COS(Y-Y1)", 1, 2, 20, 1, 3, second);
  EXPECT_EQ(rows[19], " 2.00000\t4.59392\t5.05757");

  rows.clear();
  auto system = [&](Extended x, std::span<const Extended> z) {
    rows << DERowTexts::SystemRow(x, z, 3);
    return true;
  };
  SolveSystem({"-2*Y1", "Y2", "-Y3"}, 1, 4, 7, {1, 1, 1}, system);
  ASSERT_EQ(rows.size(), 7);
  EXPECT_EQ(rows[6], "4.00000\t0.00248\t20.08554\t0.04979");
  rows.clear();
  SolveSystem({"SIN(-2*Y1)", "COS(Y2)", "COS(-Y3*X)"}, -1, 4, 30, {1, -2, -1}, system);
  EXPECT_EQ(rows[1], "-0.82759\t0.83442\t-2.07760\t-0.88878");
  rows.clear();
  SolveSystem({"Y2", "-Y1", ""}, 0, 1, 3, {0, 1, 7}, system);
  ASSERT_EQ(rows.size(), 3);
  EXPECT_TRUE(rows[2].endsWith("\t7.00000"));  // an empty equation keeps its start value
}

TEST_F(DESolversTest, HandOverStateResets) {
  SolutionXTexts << "1";
  SystemY3Texts << "2";
  FirstOrderDEGraph = 1;
  SystemEquationCount = 3;
  ResetSharedState();
  EXPECT_TRUE(SolutionXTexts.isEmpty());
  EXPECT_TRUE(SystemY3Texts.isEmpty());
  EXPECT_EQ(FirstOrderDEGraph, 0);
  EXPECT_EQ(SystemEquationCount, 0);
}

}  // namespace
}  // namespace kv
