// The differential equations at their edges: stiff equations, fast growth, right-hand sides without a
// value at the start, and solutions that grow without bound, through the first-order, second-order
// and system solvers. The references are closed forms (or an mpmath quadrature) to 21 digits.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cmath>
#include <vector>

#include "algebra/differential/de_solvers.h"
#include "core/decimal_separator.h"
#include "core/formula/formula.h"

namespace kv {
namespace {

class DEEdgeCasesTest : public ::testing::Test {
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

struct FirstOrderCase {
  const char* formula;
  Extended y0, a, b;
  int n;
  std::vector<Extended> y;  // the reference at every row that is listed
  DEOutcome outcome;
  Extended at;  // where an integration that did not finish ended
};

// y' = -k(y - cos x), y(0) = 0: y = (k² cos x + k sin x - k² e^(-kx))/(k² + 1).
const std::vector<Extended> kStiff1e5 = {
    0.0L, 0.540310720523956724314L, -0.416137743531260355827L, -0.989991085301365750069L,
    -0.653651188823199875039L, 0.283652596192114373463L, 0.960167492399367282047L, 0.753908824133900943619L,
    -0.14549014021159827803L, -0.911126140608711956742L, -0.839076969203653649037L};
const std::vector<Extended> kStiff1e6 = {
    0.0L, 0.995004265110447408659L, 0.980066776509592359409L, 0.955336784644857344197L,
    0.921061383420306330066L, 0.877583041315033737278L, 0.825336179551326356097L, 0.764842831501410821115L,
    0.696707426702559613017L, 0.621610751596952473217L, 0.54030314733858422215L};
// e^(2i), i = 0 … 10.
const std::vector<Extended> kExpEven = {
    1.0L, 7.38905609893065022723L, 54.5981500331442390781L, 403.428793492735122608L,
    2980.95798704172827474L, 22026.465794806716517L, 162754.791419003920808L, 1202604.28416477677775L,
    8886110.52050787263676L, 65659969.1373305111388L, 485165195.409790277969L};

TEST_F(DEEdgeCasesTest, FirstOrderKinds) {
  const FirstOrderCase cases[] = {
      // Stiff: the classical steps explode beyond their stability limit, the solution does not.
      {"-100000*(Y-COS(X))", 0, 0, 10, 10, kStiff1e5, DEOutcome::Done, 0},
      {"-1000000*(Y-COS(X))", 0, 0, 1, 10, kStiff1e6, DEOutcome::Done, 0},
      {"-10000*Y", 1, 0, 100, 10, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, DEOutcome::Done, 0},  // e^(-10000x)
      {"-50*(Y-COS(X))+0*X", 0, 0, 1, 1, {0.0L, 0.556908961979506L}, DEOutcome::Done, 0},
      // Fast growth: the last of the 12 digits of the late rows holds.
      {"Y", 1, 0, 20, 10, kExpEven, DEOutcome::Done, 0},
      {"2*Y", 1, 0, 10, 10, kExpEven, DEOutcome::Done, 0},
      {"Y", 1, 0, 25, 5,
       {1.0L, 148.413159102576603421L, 22026.465794806716517L, 3269017.3724721106393L, 485165195.409790277969L,
        72004899337.3858725242L},
       DEOutcome::Done, 0},
      // No value of the right-hand side at the start point: the list says so.
      {"COS(1/X)", 0, 0, 1, 10, {0.0L}, DEOutcome::Undefined, 0},
      {"1/X", 0, 0, 1, 10, {0.0L}, DEOutcome::Undefined, 0},
      // A start beside the point: y = ∫ cos(1/t) dt from 0.1 (mpmath quadrature).
      {"COS(1/X)", 0, 0.1L, 1, 10,
       {0.0L, 0.0281852863388569792069L, -0.00359849465732335920239L, -0.0907348439617417843839L,
        -0.15746801484898203192L, -0.193535864226235868533L, -0.203664226749722636636L,
        -0.193903082941278574491L, -0.169138994319218766959L, -0.132982306916465849749L,
        -0.0880550650759060821014L},
       DEOutcome::Done, 0},
      // Solutions that reach the edge of the slope's domain: the rows up to it keep their values (a stage
      // that overshot near y = 1 once ended y = sin x "not defined" at 1.5); y = sin x goes on as y = 1
      // beyond π/2, the others end there (mpmath: sin x, ∫ ln(1 - t) dt, ∫ sqrt(1 - t) dt).
      {"SQRT(1-Y^2)", 0, 0, 3, 10,
       {0.0L, 0.295520206661339575105L, 0.564642473395035357201L, 0.783326909627483388461L,
        0.93203908596722634967L, 0.997494986604054430942L, 1, 1, 1, 1, 1},
       DEOutcome::Done, 0},
      {"LN(1-X)", 0, 0, 2, 10,
       {0.0L, -0.021485158948632195387L, -0.0935046257404055900767L, -0.233483707250337973927L,
        -0.47811241751317992508L, -1.0L},
       DEOutcome::Undefined, 1},
      {"SQRT(1-X)", 0, 0, 2, 10,
       {0.0L, 0.189638831466711531433L, 0.356827998970073315852L, 0.498011858124353102293L,
        0.607038187266672274762L, 0.666666666666666666667L},
       DEOutcome::Undefined, 1},
      // Real blow-ups: 1/(1 - x) and tan x.
      {"Y^2", 1, 0, 2, 10, {1.0L, 1.25L, 1.66666666666666666667L, 2.5L, 5.0L}, DEOutcome::Unbounded, 1},
      {"1+Y^2", 0, 0, 2, 10,
       {0.0L, 0.202710035508672483321L, 0.422793218738161761982L, 0.684136808341692317071L,
        1.02963855705036401275L, 1.55740772465490223051L, 2.57215162212631893541L, 5.79788371548288964371L},
       DEOutcome::Unbounded, 1.6L},
  };
  for (const FirstOrderCase& c : cases) {
    std::vector<Extended> xs, ys;
    const DEResult r = SolveFirstOrder(QString::fromLatin1(c.formula), c.a, c.b, c.n, c.y0,
                                       [&](Extended x, std::span<const Extended> z) {
                                         xs.push_back(x);
                                         ys.push_back(z[0]);
                                         return true;
                                       });
    EXPECT_EQ(r.outcome, c.outcome) << c.formula;
    if (c.outcome != DEOutcome::Done) {
      EXPECT_EQ(DERowTexts::Fixed(r.at), DERowTexts::Fixed(c.at)) << c.formula;
    }
    ASSERT_EQ(ys.size(), c.y.size()) << c.formula;
    for (size_t i = 0; i < ys.size(); ++i)
      EXPECT_EQ(DERowTexts::Fixed(ys[i]), DERowTexts::Fixed(c.y[i])) << c.formula << " row " << i;
  }
}

TEST_F(DEEdgeCasesTest, TheLateRowsOfAGrowingSolutionShowTheirDigitsWithoutPaddedZeros) {
  QStringList rows;
  SolveFirstOrder("Y", 0, 20, 10, 1, [&](Extended x, std::span<const Extended> z) {
    rows << DERowTexts::FirstOrderRow(x, z[0]);
    return true;
  });
  ASSERT_EQ(rows.size(), 11);
  EXPECT_EQ(rows[7], " 14.00000\t1202604.28416");    // e^14 = 1202604.28416477…
  EXPECT_EQ(rows[9], " 18.00000\t65659969.1373");    // e^18 = 65659969.1373305…
  EXPECT_EQ(rows[10], " 20.00000\t485165195.410");   // e^20 = 485165195.409790…
}

// Rows 0.0488 apart (2048 rows on 0 … 100 in the window, 82 s before): the classical steps alone needed
// 65536 steps a row and more to stay stable; the stiff steps take a few thousand evaluations of f a row
// (twice: every row is taken by two independent integrations).
TEST_F(DEEdgeCasesTest, AStiffEquationNeedsFewEvaluationsARow) {
  long long evaluations = 0;
  auto f = [&](Extended x, Extended y, Extended& s) {
    ++evaluations;
    s = -1000000 * (y - std::cos(x));
    return SlopeStatus::Ok;
  };
  Extended last = 0;
  int rows = 0;
  const DEResult r = RungeKuttaFirstOrder(0, 10, 205, 0, f, [&](Extended, std::span<const Extended> z) {
    last = z[0];
    ++rows;
    return true;
  });
  EXPECT_EQ(r.outcome, DEOutcome::Done);
  EXPECT_EQ(rows, 206);
  EXPECT_EQ(DERowTexts::Fixed(last), DERowTexts::Fixed(-0.839072073096724269556L));  // the closed form at 10
  EXPECT_LT(evaluations, 2 * 205LL * 10000) << evaluations;
}

TEST_F(DEEdgeCasesTest, ALongRowPollsAndItsPollStopsIt) {
  int polls = 0;
  Extended reached = 0;
  const DEResult r = SolveFirstOrder(
      "-1000000*(Y-COS(X))", 0, 100, 1, 0, [](Extended, std::span<const Extended>) { return true; },
      [&](Extended x) {
        reached = x;
        return ++polls < 3;
      });
  EXPECT_EQ(r.outcome, DEOutcome::Stopped);
  EXPECT_EQ(polls, 3);
  EXPECT_GE(reached, 0);
  EXPECT_LT(reached, 100);
}

struct SecondOrderCase {
  const char* formula;
  Extended y0, dy0, a, b;
  int N;
  std::vector<Extended> y, dy;
  DEOutcome outcome;
  Extended at;
};

TEST_F(DEEdgeCasesTest, SecondOrderKinds) {
  const SecondOrderCase cases[] = {
      // Stiff: y = (1000 e^(-x) - e^(-1000x))/999.
      {"-1001*Y1-1000*Y", 1, 0, 0, 10, 11,
       {1.0L, 0.36824768886030262422L, 0.135470753990603295189L, 0.0498369052731370800594L,
        0.0183339728615957760698L, 0.00674469169077624333998L, 0.0024812334100764348579L,
        0.000912794760314831039042L, 0.000335798426328840679501L, 0.000123533337424103653151L,
        0.0000454453751376224740096L},
       {0.0L, -0.36824768886030262422L, -0.135470753990603295189L, -0.0498369052731370800594L,
        -0.0183339728615957760698L, -0.00674469169077624333998L, -0.0024812334100764348579L,
        -0.000912794760314831039042L, -0.000335798426328840679501L, -0.000123533337424103653151L,
        -0.0000454453751376224740096L},
       DEOutcome::Done, 0},
      // Fast oscillation: y = 10⁶/(10⁶ - 1)·(cos x - cos 1000x).
      {"-1000000*(Y-COS(X))", 0, 0, 0, 1, 11,
       {0.0L, 0.132685425675767507761L, 0.492879395713631434401L, 0.977434085838375800707L,
        1.44635877900420006429L, 1.76143359675544743373L, 1.82436091810350218698L, 1.60394811711334797487L,
        1.1448353674000251485L, 0.555363821431327773641L, -0.0220767924993557730331L},
       {0.0L, -506.465980992386614195L, -873.496840041629684578L, -1000.05236016017101096L,
        -851.309629291114422235L, -468.2516991127794421L, 43.6178494763276361734L, 543.326849002986950032L,
        893.253185359307254451L, 997.020944533287508218L, 826.038895586090249839L},
       DEOutcome::Done, 0},
      // An undamped fast oscillation about a slow course: y = c·cos x - cos(1000x)/999999, c = 10⁶/999999;
      // its y' carries 0.001·sin(1000x), which damped steps would lose.
      {"-1000000*(Y-COS(X))", 1, 0, 0, 10, 11,
       {1.0L, 0.540302283791347218045L, -0.416146885234478520645L, -0.989992510910756482278L,
        -0.653643544560196925609L, 0.283662314457134540854L, 0.960170342909198581949L, 0.75390214623201657505L,
        -0.145500244953985990178L, -0.911130384836519874263L, -0.839071415992500185744L},
       {0.0L, -0.840644945912310416403L, -0.908368295689561247949L, -0.140900958986543390573L,
        0.756119747633798456505L, 0.957937266161637853684L, 0.278988057674381225176L,
        -0.656480369769209689865L, -0.988361391952411348369L, -0.411503450089509688295L,
        0.543716040216521777785L},
       DEOutcome::Done, 0},
      // Sixteen periods a row: y = sin(100x)/100.
      {"-10000*Y", 0, 1, 0, 10, 11,
       {0.0L, -0.00506365641109758793657L, -0.00873297297213994581733L, -0.00999755839901149511218L,
        -0.00850919359639176480629L, -0.00467771805322476126321L, 0.00044182448331873195203L,
        0.00543970523363375638098L, 0.00893969648197021417905L, 0.00997803274421970458319L,
        0.00826879540532002560256L},
       {1.0L, 0.862318872287683934102L, 0.487187675007005910355L, -0.0220966192786839426891L,
        -0.525296338642535977292L, -0.883849273431477962167L, -0.999023478832905786233L,
        -0.839104325880742435268L, -0.448127513217492327555L, 0.0662467022031581141719L,
        0.562379076290702991078L},
       DEOutcome::Done, 0},
      // Fast growth: y = y' = e^x.
      {"Y", 1, 1, 0, 20, 11, kExpEven, kExpEven, DEOutcome::Done, 0},
      // No value at the start point.
      {"COS(1/X)", 0, 0, 0, 1, 11, {0.0L}, {0.0L}, DEOutcome::Undefined, 0},
      // y = 1/(1 - x) solves y'' = 2y³ with y(0) = y'(0) = 1.
      {"2*Y^3", 1, 1, 0, 2, 11, {1.0L, 1.25L, 1.66666666666666666667L, 2.5L, 5.0L},
       {1.0L, 1.5625L, 2.77777777777777777778L, 6.25L, 25.0L}, DEOutcome::Unbounded, 1},
  };
  for (const SecondOrderCase& c : cases) {
    std::vector<Extended> ys, dys;
    const DEResult r = SolveSecondOrder(QString::fromLatin1(c.formula), c.a, c.b, c.N, c.y0, c.dy0,
                                        [&](Extended, std::span<const Extended> z) {
                                          ys.push_back(z[0]);
                                          dys.push_back(z[1]);
                                          return true;
                                        });
    EXPECT_EQ(r.outcome, c.outcome) << c.formula;
    if (c.outcome != DEOutcome::Done) {
      EXPECT_EQ(DERowTexts::Fixed(r.at), DERowTexts::Fixed(c.at)) << c.formula;
    }
    ASSERT_EQ(ys.size(), c.y.size()) << c.formula;
    for (size_t i = 0; i < ys.size(); ++i) {
      EXPECT_EQ(DERowTexts::Fixed(ys[i]), DERowTexts::Fixed(c.y[i])) << c.formula << " row " << i;
      EXPECT_EQ(DERowTexts::Fixed(dys[i]), DERowTexts::Fixed(c.dy[i])) << c.formula << " row " << i;
    }
  }
}

TEST_F(DEEdgeCasesTest, SystemKinds) {
  // A stiff, a growing and a decaying component side by side.
  std::vector<std::vector<Extended>> rows;
  auto collect = [&](Extended, std::span<const Extended> z) {
    rows.push_back({z[0], z[1], z[2]});
    return true;
  };
  DEResult r = SolveSystem({"-100000*(Y1-COS(X))", "10*Y2", "-Y3"}, 0, 2, 3, {0, 1, 1}, collect);
  EXPECT_EQ(r.outcome, DEOutcome::Done);
  ASSERT_EQ(rows.size(), 3u);
  const Extended growth[] = {1.0L, 22026.465794806716517L, 485165195.409790277969L};  // e^(10x)
  const Extended decay[] = {1.0L, 0.367879441171442321596L, 0.135335283236612691894L};  // e^(-x)
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(DERowTexts::Fixed(rows[i][0]), DERowTexts::Fixed(kStiff1e5[i])) << i;
    EXPECT_EQ(DERowTexts::Fixed(rows[i][1]), DERowTexts::Fixed(growth[i])) << i;
    EXPECT_EQ(DERowTexts::Fixed(rows[i][2]), DERowTexts::Fixed(decay[i])) << i;
  }

  rows.clear();
  r = SolveSystem({"Y1^2", "COS(X)", ""}, 0, 2, 11, {1, 0, 0}, collect);
  EXPECT_EQ(r.outcome, DEOutcome::Unbounded);
  EXPECT_EQ(DERowTexts::UnboundedLine(r.at), "The solution grows without bound before x = 1");
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(DERowTexts::Fixed(rows[4][0]), "5.00000");
  EXPECT_EQ(DERowTexts::Fixed(rows[4][1]), DERowTexts::Fixed(0.7173560908995227616L));  // sin 0.8

  rows.clear();
  r = SolveSystem({"SQRT(X-1)", "", ""}, 0, 2, 11, {0, 0, 0}, collect);
  EXPECT_EQ(r.outcome, DEOutcome::Undefined);
  EXPECT_EQ(rows.size(), 1u);
}

TEST_F(DEEdgeCasesTest, RowTextsKeepTwelveDigitsWithoutPaddedZeros) {
  const struct {
    Extended v;
    const char* text;
  } cases[] = {{485165195.409790277969L, "485165195.410"},
               {-485165195.409790277969L, "-485165195.410"},
               {1202604.28416477677775L, "1202604.28416"},
               {12026042.8416477677775L, "12026042.8416"},
               {72004899337.3858725242L, "72004899337.4"},
               {99999999.99999999L, "100000000.000"},
               {9999999.999999L, "10000000.0000"},
               {0.5L, "0.50000"},
               {-0.000001L, "0.00000"}};
  for (const auto& c : cases) EXPECT_EQ(DERowTexts::Fixed(c.v), c.text);
}

}  // namespace
}  // namespace kv
