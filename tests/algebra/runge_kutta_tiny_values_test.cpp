// Solutions that pass through tiny values and grow again, and long rows: every row given holds the
// reference to the digits it shows, a tiny value keeps digits of its own, and where the steps cannot
// vouch for a row the list ends there instead of showing a false one. References: closed forms, mpmath
// with 30 digits.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <cmath>
#include <vector>

#include "algebra/differential/de_solvers.h"
#include "core/decimal_separator.h"
#include "core/formula/formula.h"
#include "core/number_text.h"

namespace kv {
namespace {

class DETinyValuesTest : public ::testing::Test {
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

struct Rows {
  std::vector<std::vector<Extended>> z;
  DERowSink Sink() {
    return [this](Extended, std::span<const Extended> state) {
      z.emplace_back(state.begin(), state.end());
      return true;
    };
  }
};

// The given rows show the reference's text; where `ownDigits`, a tiny one (below 1E-6) holds it to 1E-9
// of its size.
void ExpectRows(const Rows& rows, size_t component, const std::vector<Extended>& reference, const char* name,
                bool ownDigits = true) {
  ASSERT_LE(rows.z.size(), reference.size()) << name;
  for (size_t i = 0; i < rows.z.size(); ++i) {
    const Extended v = rows.z[i][component], r = reference[i];
    EXPECT_EQ(DERowTexts::Shown(v), DERowTexts::Shown(r)) << name << " row " << i;
    if (ownDigits && r != 0 && std::fabs(r) < 1e-6L) {
      EXPECT_LT(std::fabs(v - r), 1e-9L * std::fabs(r)) << name << " row " << i;
    }
  }
}

struct FirstOrderCase {
  const char* formula;
  Extended y0, a, b;
  int n;
  std::vector<Extended> y;  // the reference at every row
  size_t rows;              // the rows given
  DEOutcome outcome;
  const char* at;  // where the list ends, for an outcome other than Done
};

TEST_F(DETinyValuesTest, FirstOrderRowsHoldOrTheListEnds) {
  const FirstOrderCase cases[] = {
      // e^(100 sin x) in rows of 10/7: each of the rows at 4.29 and 5.71 passes e^-100 and comes back.
      {"100*Y*COS(X)", 1, 0, 10, 7,
       {1.0L, 9.79364524994277889141e+42L, 1540210099716.14981231L, 2.91161901403756845453e-40L,
        4.02093069997432412249e-24L, 8.00541800810940879665e+32L, 5.29069579863827283728e+32L,
        2.36299797896322283962e-24L},
       8, DEOutcome::Done, nullptr},
      // e^(100(cos x - 1)): down to e^-200 at π and back to 1 at 2π (it read 0.00000 there).
      {"-100*Y*SIN(X)", 1, 0, 6.2832L, 2, {1.0L, 1.38389653047116452488e-87L, 0.999999989206051473247L}, 3,
       DEOutcome::Done, nullptr},
      // e^(1000(cos x - 1)) down to e^-2000 and back: the explicit extrapolation follows the decay to its
      // digits within the budget (it read 0.00000 at 2π, where the solution is 1.00000, then ran out of
      // steps at π).
      {"-1000*Y*SIN(X)", 1, 0, 6.2832L, 2, {1.0L, 2.57653594248863994165e-869L, 0.999999892060519975388L}, 3,
       DEOutcome::Done, nullptr},
      // 1/x, and 1/(1 - x) up to its pole at 1.
      {"-Y/X", 1, 1, 1001, 4, {1.0L, 1.0L / 251, 1.0L / 501, 1.0L / 751, 1.0L / 1001}, 5, DEOutcome::Done, nullptr},
      {"Y^2", 1, 0, 2, 5, {1.0L, 1.0L / 0.6L, 1.0L / 0.2L}, 3, DEOutcome::Unbounded, "1.20000"},
  };
  // A tenth of the program's budget of evaluations: the case that runs out of it costs the test little.
  const long long budget = SetDEEvaluationBudget(4000000);
  for (const FirstOrderCase& c : cases) {
    Rows rows;
    const DEResult r = SolveFirstOrder(QString::fromLatin1(c.formula), c.a, c.b, c.n, c.y0, rows.Sink());
    EXPECT_EQ(r.outcome, c.outcome) << c.formula;
    if (c.at) {
      EXPECT_EQ(DERowTexts::Fixed(r.at), QString::fromLatin1(c.at)) << c.formula;
    }
    EXPECT_EQ(rows.z.size(), c.rows) << c.formula;
    ExpectRows(rows, 0, c.y, c.formula, c.outcome == DEOutcome::Done);
  }
  SetDEEvaluationBudget(budget);
}

// y' = cos x in 100 rows of 10 and in 1000 rows of 1: each row takes hundreds or thousands of classical
// steps; the extrapolated steps take it with few enough evaluations that a tenth of the program's budget
// gives every row (they ended at 400 and at 600).
TEST_F(DETinyValuesTest, LongRowsOfAQuadratureAreGivenWithinTheBudget) {
  for (const int n : {100, 1000}) {
    Rows rows;
    const long long budget = SetDEEvaluationBudget(4000000);
    const DEResult r = SolveFirstOrder(QStringLiteral("COS(X)"), 0, 1000, n, 0, rows.Sink());
    SetDEEvaluationBudget(budget);
    EXPECT_EQ(r.outcome, DEOutcome::Done) << n;
    ASSERT_EQ(rows.z.size(), size_t(n + 1));
    for (size_t i = 0; i < rows.z.size(); ++i)
      EXPECT_EQ(DERowTexts::Fixed(rows.z[i][0]), DERowTexts::Fixed(std::sin(1000.0L / n * i))) << n << " " << i;
  }
}

// The rotation y1' = y2, y2' = -y1 from (0, 1) is (sin x, cos x); y'' = -y from y(0) = 0, y'(0) = 1 is sin x.
TEST_F(DETinyValuesTest, RotationsOverManyPeriodsShowTheirDigits) {
  const std::vector<Extended> sine = {
      0.0L,
      -0.544021110889369813405L,
      0.912945250727627654376L,
      -0.988031624092861789988L,
      0.745113160479348786988L,
      -0.262374853703928785914L,
      -0.304810621102216705626L,
      0.773890681557889097787L,
      -0.993888653923375189731L,
      0.893996663600557890518L,
      -0.506365641109758793657L};
  const std::vector<Extended> cosine = {
      1.0L,
      -0.839071529076452452259L,
      0.408082061813391986062L,
      0.154251449887584050719L,
      -0.666938061652261844384L,
      0.964966028492113274069L,
      -0.952412980415156292694L,
      0.633319203086299832332L,
      -0.110387243839047558118L,
      -0.448073616129170152365L,
      0.862318872287683934102L};
  Rows rows;
  DEResult r = SolveSystem({"Y2", "-Y1", ""}, 0, 100, 11, {0, 1, 0}, rows.Sink());
  EXPECT_EQ(r.outcome, DEOutcome::Done);
  ASSERT_EQ(rows.z.size(), 11u);
  ExpectRows(rows, 0, sine, "y1");
  ExpectRows(rows, 1, cosine, "y2");

  rows = {};
  r = SolveSecondOrder(QStringLiteral("-Y"), 0, 100, 11, 0, 1, rows.Sink());
  EXPECT_EQ(r.outcome, DEOutcome::Done);
  ASSERT_EQ(rows.z.size(), 11u);
  ExpectRows(rows, 0, sine, "y");
  ExpectRows(rows, 1, cosine, "y'");
}


// A row's tiny value keeps the significant digits its two integrations share, and reads 0.00000 where they
// share none (mpmath: e^(100(cos x - 1)) at 3.1415 is 1.383897E-87; sin(3.14159265358979) = 3.238E-15 is small
// by cancellation (y' = cos x does not decay): the rows are refined to 1E-13 of the sine's size, so none of
// its digits is certain, however closely the two integrations of the same rounded cosine agree).
TEST_F(DETinyValuesTest, ATinyRowValueShowsOnlyTheDigitsBothIntegrationsShare) {
  const struct {
    const char* formula;
    Extended b;
    int n;
    const char* last;
  } cases[] = {
      {"-100*Y*SIN(X)", 3.1415L, 1, " 3.14150\t1.3839E-87"},
      {"COS(X)", 3.14159265358979L, 1, " 3.14159\t0.00000"},
      {"COS(X)", 3.14159265358979L, 7, " 3.14159\t0.00000"},
  };
  for (const auto& c : cases) {
    QString last;
    const Extended y0 = QString(c.formula) == "COS(X)" ? 0 : 1;
    const DEResult r = SolveFirstOrder(c.formula, 0, c.b, c.n, y0, [&](Extended x, std::span<const Extended> z) {
      EXPECT_EQ(DERowCheck().size(), 1u);
      last = DERowTexts::FirstOrderRow(x, z[0], DERowCheck()[0]);
      return true;
    });
    EXPECT_EQ(r.outcome, DEOutcome::Done) << c.formula;
    EXPECT_EQ(last, QString::fromLatin1(c.last)) << c.formula << " n " << c.n;
  }
  EXPECT_TRUE(DERowCheck().empty());
}

// Below 0.01 the five decimals hold fewer than four significant digits: a row value keeps up to six that
// both integrations share, and rows 0.000001 apart keep their x (mpmath: sin 1E-6 = 9.99999999999833E-7,
// sin 0.000123 = 1.22999999690E-4, sin 0.001 = 9.99999833E-4 (0.00100 to six digits),
// e^-8 = 3.35462627903E-4, e^-9 = 1.23409804087E-4).
TEST_F(DETinyValuesTest, ASmallRowValueKeepsItsSignificantDigits) {
  const struct {
    const char* formula;
    Extended b;
    int n;
    std::vector<std::pair<int, const char*>> rows;
  } cases[] = {
      {"COS(X)", 0.001L, 1000, {{1, " 1E-6\t1E-6"}, {123, " 0.000123\t0.000123"}, {1000, " 0.00100\t0.00100"}}},
      {"-Y", 8, 8, {{8, " 8.00000\t0.000335463"}}},
      {"-2*X*Y", 3, 3, {{3, " 3.00000\t0.00012341"}}},
      {"-Y", 4, 4, {{4, " 4.00000\t0.01832"}}},
  };
  for (const auto& c : cases) {
    QStringList rows;
    const Extended y0 = QString(c.formula) == "COS(X)" ? 0 : 1;
    SolveFirstOrder(c.formula, 0, c.b, c.n, y0, [&](Extended x, std::span<const Extended> z) {
      rows << DERowTexts::FirstOrderRow(x, z[0], DERowCheck()[0]);
      return true;
    });
    ASSERT_EQ(rows.size(), c.n + 1) << c.formula;
    for (const auto& [row, text] : c.rows)
      EXPECT_EQ(rows[row], QString::fromLatin1(text)) << c.formula << " row " << row;
  }
  // The digits two values share, fewer where they differ; none kept without a check.
  const struct {
    Extended v, check;
    const char* shown;
  } values[] = {{1.23456e-4L, 1.23466e-4L, "0.000123"},  {1.2e-4L, NAN, "0.00012"},
                {0.0123456L, 0.0123456L, "0.01235"},      {0.00999999L, 0.00999999L, "0.00999999"},
                {0.00015L, 0.00015L, "0.00015"},          {-5.4321e-3L, -5.4321e-3L, "-0.0054321"}};
  for (const auto& v : values) EXPECT_EQ(DERowTexts::Shown(v.v, v.check), QString::fromLatin1(v.shown)) << double(v.v);
  // The x where a list ends keeps its digits as the rows' x does (not "x = 0" for 1.5E-6).
  EXPECT_EQ(DERowTexts::NotDefinedLine(1.5e-6L), "Not defined at x = 1.5E-6");
  EXPECT_EQ(DERowTexts::UnboundedLine(0.000123L), "The solution grows without bound before x = 0.000123");
  EXPECT_EQ(DERowTexts::UnsettledLine(0.5L), "Not certain to the digits shown at x = 0.5");
  EXPECT_EQ(DERowTexts::NotDefinedLine(3.25L), "Not defined at x = 3.25");
}

// Rows a teacher types that cost the refinements most: values small by cancellation, not by decay (y' = cos x
// ends a row near a zero of the sine; refined against their own sizes, rows far out took hundreds of
// thousands of evaluations, and y' = cos x over 0 ... 99999 in 9999 rows ran out of steps near 35000).
// Within a small budget every row is given and holds the reference (mpmath, 30 digits) to the digits it shows.
TEST_F(DETinyValuesTest, CostlyRowsAreGivenWithinTheBudget) {
  const struct {
    const char* formula;
    Extended y0, a, b;
    int n;
    std::vector<Extended> y;
    long long budget;
  } cases[] = {
      // Rows of 3.14159, each ending within 3E-5 of a zero of the sine.
      {"COS(X)", 0, 0, 31.4159L, 10,
       {0.0L, 0.0000026535897932353484174726299506L, -0.00000530717958645201147948138801315L,
        0.00000796076937963130383056253308441L, -0.0000106143591727545401152525903639L,
        0.0000132679489658030349780884758277L, -0.0000159215387587581030636076301689L,
        0.0000185751285516010590163481614153L, -0.00002122871834431321748084895757L,
        0.0000238823081368758931016498308074L, -0.0000265358979292704005232916458909L},
       100000},
      // Rows 288, 637 and 638 of 0 ... 99999 in 9999 rows, each one row of 99999/9999 from the sine's value.
      {"COS(X)", 0.5490585719422570952985777L, 2880.259225922592259225923L, 2890.260126012601260126013L, 1,
       {0.5490585719422570952985777L, -0.00511526770060513862426377L}, 100000},
      {"COS(X)", -0.5451299758806236742652395L, 6370.573357335733573357336L, 6390.575157515751575157516L, 2,
       {-0.5451299758806236742652395L, 0.0004220151149664719506596727L, 0.5444221877263967775967948L}, 100000},
  };
  for (const auto& c : cases) {
    Rows rows;
    std::vector<QString> shown;
    const long long budget = SetDEEvaluationBudget(c.budget);
    const DEResult r = SolveFirstOrder(QString::fromLatin1(c.formula), c.a, c.b, c.n, c.y0,
                                       [&](Extended x, std::span<const Extended> z) {
                                         shown.push_back(DERowTexts::FirstOrderRow(x, z[0], DERowCheck()[0]));
                                         return rows.Sink()(x, z);
                                       });
    SetDEEvaluationBudget(budget);
    EXPECT_EQ(r.outcome, DEOutcome::Done) << c.formula;
    ASSERT_EQ(rows.z.size(), c.y.size()) << c.formula;
    for (size_t i = 0; i < c.y.size(); ++i) {
      EXPECT_EQ(DERowTexts::Fixed(rows.z[i][0]), DERowTexts::Fixed(c.y[i])) << c.formula << " row " << i;
      // A tiny value shows only digits of the reference, rounded.
      const QString value = shown[i].section(QLatin1Char('\t'), 1);
      if (value != QLatin1String("0.00000") && value.contains(QLatin1Char('E'))) {
        const int digits = int(value.section(QLatin1Char('E'), 0, 0).count(QRegularExpression("[0-9]")));
        EXPECT_EQ(value, ShortText(c.y[i], digits))
            << c.formula << " row " << i;
      }
    }
  }
}

// Stiff and long input that once took many seconds or ran out of steps: each ends with every row, and the
// sampled rows show the reference (mpmath, 21 digits) to their digits; a tiny value shows at least
// `digits` significant digits of it, rounded. e^(-10000x) is below the number range after the first row.
TEST_F(DETinyValuesTest, StiffAndLongInputGivesEveryRow) {
  struct Sample {
    int row;
    std::vector<Extended> z;
  };
  const struct {
    const char* formula;
    int order;
    Extended a, b;
    int n;  // steps (first order) or rows (second order)
    std::vector<Extended> start;
    long long budget;
    int digits;
    std::vector<Sample> samples;
  } cases[] = {
      // The first row's decay to the end of the digits took most of the budget (2 s) with the implicit
      // steps alone; the explicit ones follow it there and hand the rest of the row on.
      {"-10000*Y", 1, 0, 100, 10, {1}, 4000000, 0, {{0, {1.0L}}, {1, {0.0L}}, {5, {0.0L}}, {10, {0.0L}}}},
      {"-10000*Y", 1, 0, 1, 10, {1}, 4000000, 5,
       {{1, {5.07595889754945676529e-435L}}, {5, {3.36969414830891751445e-2172L}},
        {9, {2.23698396348898469278e-3909L}}}},
      // e^(3000(cos x - 1)): down to 1.7E-2606 at π and back to 1 at 2π (it ran out of steps at 2π).
      {"-3000*Y*SIN(X)", 1, 0, 6.2832L, 6, {1}, 40000000, 5,
       {{0, {1.0L}},
        {1, {3.59347050405596645558e-652L}},
        {2, {4.66987575133923188284e-1955L}},
        {3, {1.71044303788114982147e-2606L}},
        {4, {4.85158563602829332094e-1955L}},
        {5, {3.73329569919144828881e-652L}},
        {6, {0.999999676181594878956L}}}},
      // sin x in rows of 10.003: with three tenths of the budget the rows reach 29999 (all of 0 ... 99999 in
      // 9999 rows ran out of steps near 35000 with the whole budget).
      {"COS(X)", 1, 0, 29999, 2999, {0}, 12000000, 0,
       {{0, {0.0L}},
        {500, {0.0848933502715391332646L}},
        {1000, {0.1691737779648663061L}},
        {1500, {0.252232785749279290804L}},
        {2000, {0.333470694839194605984L}},
        {2500, {0.412300974622630585975L}},
        {2999, {0.0681961578417303446368L}}}},
      // A stiff solution near its slow course, (10¹²cos x + 10⁶sin x + e^(-10⁶x))/(10¹² + 1): the implicit
      // steps take it.
      {"-1000000*(Y-COS(X))", 1, 0, 10, 2047, {1}, 40000000, 0,
       {{0, {1.0L}},
        {1, {0.999988072328890158105L}},
        {512, {-0.801873334097391074027L}},
        {1024, {0.286002646103046131553L}},
        {1536, {0.343197201544972993111L}},
        {2047, {-0.839072073096724269556L}}}},
      // y'' = -10⁶y: cos(1000x) over 1592 periods in 2048 rows (it took seconds in the stiff steps).
      {"-1000000*Y", 2, 0, 10, 2048, {1, 0}, 40000000, 0,
       {{0, {1.0L, 0.0L}},
        {256, {0.967214390844073855676L, -253.961261109105261159L}},
        {512, {0.871007355711745719154L, -491.269972923272058948L}},
        {768, {0.717687307106813521612L, -696.365514092829221887L}},
        {1024, {0.517307627407935076103L, -855.799520112960228374L}},
        {1280, {0.283007456337904577247L, -959.117708968585896129L}},
        {1536, {0.0301501415644593327297L, -999.545381142668810312L}},
        {1792, {-0.224684154723642326396L, -974.431644917242184114L}},
        {2047, {-0.95215536825901485124L, 305.614388888252141361L}}}},
  };
  for (const auto& c : cases) {
    std::vector<QString> shown;
    const DERowSink sink = [&](Extended x, std::span<const Extended> z) {
      shown.push_back(c.order == 1 ? DERowTexts::FirstOrderRow(x, z[0], DERowCheck()[0])
                                   : DERowTexts::SecondOrderRow(x, z[0], z[1], true, DERowCheck()));
      return true;
    };
    const long long budget = SetDEEvaluationBudget(c.budget);
    const DEResult r = c.order == 1 ? SolveFirstOrder(QString::fromLatin1(c.formula), c.a, c.b, c.n, c.start[0], sink)
                                    : SolveSecondOrder(QString::fromLatin1(c.formula), c.a, c.b, c.n, c.start[0],
                                                       c.start[1], sink);
    SetDEEvaluationBudget(budget);
    EXPECT_EQ(r.outcome, DEOutcome::Done) << c.formula;
    ASSERT_EQ(shown.size(), size_t(c.order == 1 ? c.n + 1 : c.n)) << c.formula;
    for (const Sample& sample : c.samples) {
      const QStringList columns = shown[size_t(sample.row)].split(QLatin1Char('\t'));
      for (size_t k = 0; k < sample.z.size(); ++k) {
        const QString value = columns[int(k) + 1];
        const Extended reference = sample.z[k];
        if (std::fabs(reference) >= 5e-6L || reference == 0) {
          EXPECT_EQ(value, DERowTexts::Fixed(reference)) << c.formula << " row " << sample.row;
          continue;
        }
        const int digits = int(value.section(QLatin1Char('E'), 0, 0).count(QRegularExpression("[0-9]")));
        EXPECT_GE(value.contains(QLatin1Char('E')) ? digits : 0, c.digits) << c.formula << " row " << sample.row;
        if (value.contains(QLatin1Char('E'))) {
          EXPECT_EQ(value, ShortText(reference, digits)) << c.formula << " row " << sample.row;
        }
      }
    }
  }
}

}  // namespace
}  // namespace kv
