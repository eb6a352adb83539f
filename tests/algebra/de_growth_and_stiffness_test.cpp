// Solutions the steps could show wrongly: growth or oscillation far faster than a row (the linearly
// implicit steps would damp it), values beyond 1E20 (shown as " infinitely +" while the rows go on),
// a solution that comes back from huge or tiny values, and input too hard to finish. The references
// are closed forms (mpmath, 21 digits).
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "algebra/differential/de_solvers.h"
#include "core/decimal_separator.h"
#include "core/formula/formula.h"

namespace kv {
namespace {

class DEGrowthAndStiffnessTest : public ::testing::Test {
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

struct GrowthRows {
  std::vector<Extended> x;
  std::vector<std::vector<Extended>> z;
  DERowSink Sink() {
    return [this](Extended at, std::span<const Extended> state) {
      x.push_back(at);
      z.emplace_back(state.begin(), state.end());
      return true;
    };
  }
};

// Each listed row holds the reference to the shown digits, and the shown text is the reference's.
void ExpectGrowthRows(const GrowthRows& rows, int component, const std::vector<Extended>& reference, const char* name) {
  ASSERT_EQ(rows.z.size(), reference.size()) << name;
  for (size_t i = 0; i < reference.size(); ++i) {
    EXPECT_EQ(DERowTexts::Fixed(rows.z[i][size_t(component)]), DERowTexts::Fixed(reference[i])) << name << " row " << i;
    EXPECT_EQ(DERowTexts::Shown(rows.z[i][size_t(component)]), DERowTexts::Shown(reference[i])) << name << " row " << i;
  }
}

struct GrowthCase {
  const char* formula;
  Extended y0, a, b;
  int n;
  std::vector<Extended> y;
  DEOutcome outcome;
  Extended at;
};

TEST_F(DEGrowthAndStiffnessTest, FirstOrder) {
  const GrowthCase cases[] = {
      // e^(10⁹x): the implicit steps would show it decaying; it leaves the number range before x = 0.1.
      {"1000000000*Y", 1, 0, 1, 10, {1.0L}, DEOutcome::OutOfRange, 0.1L},
      // e^(10²⁴x): steps short enough to follow it are below what x can resolve.
      {"1000000000000000000000000*Y", 1, 0, 1, 10, {1.0L}, DEOutcome::Unresolved, 0.1L},
      // e^(-10⁹x) decays as the steps show.
      {"-1000000000*Y", 1, 0, 1, 10, {1.0L, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, DEOutcome::Done, 0},
      // e^x and e^(x²/2) pass 1E20 (the last rows " infinitely +") and are finite.
      {"Y", 1, 0, 50, 10,
       {1.0L, 148.413159102576603421L, 22026.465794806716517L, 3269017.3724721106393L, 485165195.409790277969L,
        72004899337.3858725242L, 10686474581524.462147L, 1586013452313430.72813L, 235385266837019985.408L,
        34934271057485095348.0L, 5184705528587072464090.0L},
       DEOutcome::Done, 0},
      {"X*Y", 1, 0, 10, 10,
       {1.0L, 1.64872127070012814685L, 7.38905609893065022723L, 90.0171313005218135501L, 2980.95798704172827474L,
        268337.286520874456956L, 65659969.1373305111388L, 43673179097.6464145304L, 78962960182680.695161L,
        388084696243620324.023L, 5184705528587072464090.0L},
       DEOutcome::Done, 0},
      // 10¹⁰e^(-x): a solution that has been large keeps the digits of its small later values.
      {"-Y", 1e10L, 0, 20, 10,
       {10000000000.0L, 1353352832.36612691894L, 183156388.887341802937L, 24787521.7666635842305L,
        3354626.27902511838821L, 453999.297624848515356L, 61442.1235332820975868L, 8315.28719103567884064L,
        1125.35174719259114514L, 152.299797447126284361L, 20.6115362243855782797L},
       DEOutcome::Done, 0},
      // e^(100 sin x): up to 2E43, down to 4E-43 and up again by e^100: the tiny values keep their own
      // digits, so every row holds.
      {"100*Y*COS(X)", 1, 0, 10, 20,
       {1.0L, 662501078992832702038.6L, 3.504455409186065031812e+36L, 2.092458439763599596827e+43L,
        3.092327537679476953972e+39L, 9.802006264040201013932e+25L, 1345129.44226116450924L,
        5.830126620698417990489e-16L, 1.356704419459560021766e-33L, 3.518895747280147754479e-43L,
        2.261767165644714803688e-42L, 2.28440438140951228185e-31L, 7.330592824024947283688e-13L,
        2200606428.80144462198L, 3.408516893334527168341e+28L, 5.455334611381580512078e+40L,
        9.274333597520331613386e+42L, 4.762716032369437229824e+34L, 790821381914558068.7937L,
        0.0005447889716969162416085L, 2.362997978963222839619e-24L},
       DEOutcome::Done, 0},
      // y' = -10⁶(y - cos 1000x): its steps would take minutes; the calculation stops and says so (with the
      // program's budget after the row 0.1 = 0.861811644834929340379, with the test's before 0.1).
      {"-1000000*(Y-COS(1000*X))", 0, 0, 10, 100, {0.0L}, DEOutcome::TooMany, 0.1L},
  };
  for (const GrowthCase& c : cases) {
    GrowthRows rows;
    // A smaller budget of evaluations: the equation that runs out of it ends as it does with the
    // program's, at a cost a test can take.
    const long long budget = SetDEEvaluationBudget(c.outcome == DEOutcome::TooMany ? 4000000 : 40000000);
    const DEResult r = SolveFirstOrder(QString::fromLatin1(c.formula), c.a, c.b, c.n, c.y0, rows.Sink());
    SetDEEvaluationBudget(budget);
    EXPECT_EQ(r.outcome, c.outcome) << c.formula;
    if (c.outcome != DEOutcome::Done) {
      EXPECT_EQ(DERowTexts::Fixed(r.at), DERowTexts::Fixed(c.at)) << c.formula;
    }
    ExpectGrowthRows(rows, 0, c.y, c.formula);
  }
}

TEST_F(DEGrowthAndStiffnessTest, SecondOrderAndSystems) {
  // y'' = -10⁹y: cos(31622.8x), 5033 periods a row, undamped: the explicit extrapolation follows it to the
  // digits (the implicit steps would damp it; the list once ended "not certain" after the first row).
  GrowthRows rows;
  DEResult r = SolveSecondOrder("-1000000000*Y", 0, 1, 11, 1, 0, rows.Sink());
  EXPECT_EQ(r.outcome, DEOutcome::Done);
  ExpectGrowthRows(rows, 0,
                   {1.0L, -0.261575649227562460237L, -0.863156359462358404998L, 0.713137019450093811411L,
                    0.490077801760624152072L, -0.96952185778519764241L, 0.0171288170203269581642L,
                    0.960560894920013350378L, -0.519647496442948749503L, -0.688706632416929803634L,
                    0.879945265446522004758L},
                   "-1000000000*Y");
  ExpectGrowthRows(rows, 1,
                   {0.0L, -30521.7656719132027757L, 15967.5013424044503496L, 22168.3466115503643556L,
                    -27564.9006568402922433L, -7747.73304113783967055L, 31618.137257395226848L,
                    -8793.33651980083555883L, -27017.8918393085504397L, 22927.7817170552270186L,
                    15023.1930633354348566L},
                   "-1000000000*Y, y'");

  rows = {};
  r = SolveSystem({"1000000000*Y1", "", ""}, 0, 1, 11, {1, 0, 0}, rows.Sink());
  EXPECT_EQ(r.outcome, DEOutcome::OutOfRange);
  EXPECT_EQ(DERowTexts::Fixed(r.at), "0.10000");
  ExpectGrowthRows(rows, 0, {1.0L}, "1000000000*Y1");

  // e^x, e^(x²/2) (beyond 1E20 at x = 10), e^(-x).
  rows = {};
  r = SolveSystem({"Y1", "X*Y2", "-Y3"}, 0, 10, 3, {1, 1, 1}, rows.Sink());
  EXPECT_EQ(r.outcome, DEOutcome::Done);
  ExpectGrowthRows(rows, 0, {1.0L, 148.413159102576603421L, 22026.465794806716517L}, "Y1");
  ExpectGrowthRows(rows, 1, {1.0L, 268337.286520874456956L, 5184705528587072464090.0L}, "X*Y2");
  ExpectGrowthRows(rows, 2, {1.0L, 0.00673794699908546709664L, 0.0000453999297624848515356L}, "-Y3");
  EXPECT_EQ(DERowTexts::SystemRow(rows.x[2], rows.z[2], 3),
            QStringLiteral("10.00000\t22026.46579\t infinitely +\t0.00005"));
}

TEST_F(DEGrowthAndStiffnessTest, TheClosingLines) {
  EXPECT_EQ(DERowTexts::OutOfRangeLine(0.1L), "The solution leaves the number range before x = 0.1");
  EXPECT_EQ(DERowTexts::TooManyLine(0.3L), "Too many steps: the calculation stops before x = 0.3");
  EXPECT_EQ(DERowTexts::UnresolvedLine(2), "The solution changes too fast for the steps before x = 2");
}

}  // namespace
}  // namespace kv
