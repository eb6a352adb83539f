#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cmath>
#include <vector>

#include "algebra/differential/de_solvers.h"
#include "algebra/differential/de_state.h"
#include "core/decimal_separator.h"
#include "core/formula/formula.h"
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
  EXPECT_EQ(rows[20], " 10.00000\t-477.96910");  // the closed form

  rows.clear();
  SolveFirstOrder("SIN(X*2+0.2*Y)", -1, 5, 50, 2, sink);
  ASSERT_EQ(rows.size(), 51);
  EXPECT_EQ(rows[1], " -0.88000\t1.88061");
  EXPECT_EQ(rows[50], " 5.00000\t1.97891");
}

TEST_F(DESolversTest, EveryRowMeetsTheSolutionToTheShownDigits) {
  // Closed forms evaluated with mpmath (30 digits), one row interval of the table per entry.
  const struct {
    const char* f;
    Extended a, b, y0;
    int n;
    std::vector<long double> y;
    DEOutcome outcome;
  } cases[] = {
      {"Y^2", 0, 1, 1, 10, {1, 1 / 0.9L, 1.25L, 1 / 0.7L, 1 / 0.6L, 2, 2.5L, 1 / 0.3L, 5, 10}, DEOutcome::Unbounded},
      {"-50*(Y-COS(X))", 0, 1, 0, 10,
       {0, 0.989866939835942L, 0.983601124077749L, 0.960862242459528L, 0.928477967600864L, 0.886816346110125L,
        0.836293946798766L, 0.777415574799322L, 0.710769523355814L, 0.6370216977841L, 0.556908961979506L},
       DEOutcome::Done},
      {"COS(X)", 1000, 1001, 0.826879540532003L, 10,
       {0.826879540532003L, 0.878892811649311L, 0.922124476315957L, 0.956142578029079L, 0.980607219161251L,
        0.995273957105214L, 0.99999624666361L, 0.994726904280155L, 0.979518579482131L, 0.954523228823715L,
        0.919990597586322L},
       DEOutcome::Done},
      {"-1000*Y", 0, 0.01L, 1, 10,
       {1, 0.367879441171442L, 0.135335283236613L, 0.0497870683678639L, 0.0183156388887342L, 0.00673794699908547L,
        0.00247875217666636L, 0.000911881965554516L, 0.000335462627902512L, 0.00012340980408668L, 4.53999297624849e-5L},
       DEOutcome::Done},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    QStringList rows;
    const DEResult r = SolveFirstOrder(c.f, c.a, c.b, c.n, c.y0, [&](Extended, std::span<const Extended> z) {
      rows << DERowTexts::Shown(z[0]);
      return true;
    });
    EXPECT_EQ(r.outcome, c.outcome);
    QStringList expected;
    for (long double y : c.y) expected << DERowTexts::Shown(y);
    EXPECT_EQ(rows, expected);
  }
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
  r = SolveFirstOrder("Y^2", 0, 2, 10, 1, sink);  // 1/(1 - x) grows without bound before x = 1
  EXPECT_EQ(r.outcome, DEOutcome::Unbounded);
  ASSERT_EQ(rows.size(), 5);
  EXPECT_EQ(rows[4], " 0.80000\t5.00000");
  EXPECT_EQ(DERowTexts::UnboundedLine(r.at), "The solution grows without bound before x = 1");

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
