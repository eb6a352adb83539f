// Arithmetic and geometric series: the cases, the root scan, the term formula and the table build.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "analysis/series_cases.h"
#include "core/decimal_separator.h"
#include "core/formula/formula.h"
#include "core/number_text.h"
#include "support/qt_print.h"

namespace kv {
namespace {

// The given quantities as the window reads them: value and blank-free text ("" for an empty field).
SeriesGiven Given(std::initializer_list<std::pair<int, const char*>> fields) {
  SeriesGiven g;
  for (const auto& [q, text] : fields) {
    g.texts[std::size_t(q)] = QString::fromLatin1(text);
    g.values[std::size_t(q)] = *NumberFromText(QString::fromLatin1(text));
  }
  return g;
}

class SeriesCasesTest : public testing::Test {
 protected:
  void SetUp() override {
    DecimalComma = false;
    RadianMode = 1;
  }
  static SeriesTable Table(const QString& formula, int lines, bool partial = true) {
    SeriesTableInput in;
    in.term = QString(formula).replace(QLatin1Char('K'), QLatin1Char('X'));
    in.lines = lines;
    in.partial = partial;
    return BuildSeriesTable(in, FormulaSeriesEvaluator(), {});
  }
};

TEST_F(SeriesCasesTest, TheArithmeticExample) {
  const SeriesSolution s = SolveSeries(SeriesKind::Arithmetic, Given({{kSeriesA1, "-2"}, {kSeriesAn, "3"}, {kSeriesN, "22"}}));
  ASSERT_EQ(s.status, SeriesStatus::Solved);
  EXPECT_EQ(s.computed, (std::array<int, 2>{kSeriesSn, kSeriesDQ}));
  EXPECT_NEAR(double(s.values[kSeriesSn]), 11, 1e-12);
  EXPECT_NEAR(double(s.values[kSeriesDQ]), 5.0 / 21, 1e-15);
  const QString formula = SeriesTermFormula(SeriesKind::Arithmetic, s.values[kSeriesA1], s.values[kSeriesDQ]);
  EXPECT_EQ(formula, "-2.2381+0.2381*K");
  const SeriesTable table = Table(formula, 100);
  ASSERT_EQ(table.rows.size(), 100);
  EXPECT_EQ(table.rows[21], "22\t3.0001\t11.0011") << "the table evaluates the rounded formula";
  EXPECT_EQ(table.partialText, "978.595");
  EXPECT_EQ(table.xTexts.size(), 1000);
  EXPECT_EQ(SeriesTermFormula(SeriesKind::Arithmetic, -2, 3), "-5+3*K");
}

TEST_F(SeriesCasesTest, TheGeometricExample) {
  const SeriesSolution s = SolveSeries(SeriesKind::Geometric, Given({{kSeriesA1, "3"}, {kSeriesAn, "1"}, {kSeriesN, "6"}}));
  ASSERT_EQ(s.status, SeriesStatus::Solved);
  EXPECT_NEAR(double(s.values[kSeriesDQ]), std::pow(1.0 / 3, 0.2), 1e-15);
  EXPECT_NEAR(double(s.values[kSeriesSn]), 11.13898, 1e-5);
  const QString formula = SeriesTermFormula(SeriesKind::Geometric, s.values[kSeriesA1], s.values[kSeriesDQ]);
  EXPECT_EQ(formula, "3*0.80274^(K-1)");
  // The table takes the unrounded quotient: the shown one gives 3*0.80274^5 = 0.99999 for the sixth term.
  const QString values = SeriesValueFormula(SeriesKind::Geometric, s.values[kSeriesA1], s.values[kSeriesDQ]);
  EXPECT_TRUE(values.startsWith("3*0.80274156")) << values.toStdString();
  EXPECT_TRUE(Table(values, 10).rows[5].startsWith("6\t1\t")) << Table(values, 10).rows[5].toStdString();
  // A tiny first term reads back as itself (no exponent form in a formula).
  const QString tiny = SeriesValueFormula(SeriesKind::Geometric, 1.5E-7L, 0.5L);
  EXPECT_EQ(tiny, "(1.5*10^(-7))*0.5^(K-1)");
  EXPECT_NEAR(double(EvaluateFormula(QString(tiny).replace(u'K', u'X'), 0, 3)), 3.75E-8, 1E-22);
  EXPECT_EQ(SeriesTermFormula(SeriesKind::Geometric, 2, -3), "2*(-3)^(K-1)");
}

TEST_F(SeriesCasesTest, TheQuadraticCountCases) {
  const struct {
    SeriesKind kind;
    SeriesGiven given;
    SeriesStatus status;
    double n, other;  // the count and the other computed quantity
    std::optional<double> second;
  } cases[] = {
      {SeriesKind::Arithmetic, Given({{kSeriesA1, "1"}, {kSeriesDQ, "1"}, {kSeriesSn, "10"}}), SeriesStatus::Solved, 4, 4, {}},
      {SeriesKind::Arithmetic, Given({{kSeriesA1, "1"}, {kSeriesDQ, "2"}, {kSeriesSn, "16"}}), SeriesStatus::Solved, 4, 7, {}},
      // -2, -1, 0: three and two terms both sum to -3.
      {SeriesKind::Arithmetic, Given({{kSeriesA1, "-2"}, {kSeriesDQ, "1"}, {kSeriesSn, "-3"}}), SeriesStatus::Solved, 3, 0, 2},
      // The first term from the last: 4 terms ending in 7 with difference 2 sum to 16; the double root
      // counts as a second result.
      {SeriesKind::Arithmetic, Given({{kSeriesAn, "7"}, {kSeriesDQ, "2"}, {kSeriesSn, "16"}}), SeriesStatus::Solved, 4, 1, 4},
      {SeriesKind::Arithmetic, Given({{kSeriesA1, "1"}, {kSeriesDQ, "1"}, {kSeriesSn, "11"}}), SeriesStatus::Refused, 0, 0, {}},
      // With the difference 0 every term is the same: 11 terms of 1 sum to 11, 3 terms of 10 to 30 (the
      // quadratic's division by d gave "No exact result"); 2.5 terms are none.
      {SeriesKind::Arithmetic, Given({{kSeriesA1, "1"}, {kSeriesDQ, "0"}, {kSeriesSn, "11"}}), SeriesStatus::Solved, 11, 1, {}},
      {SeriesKind::Arithmetic, Given({{kSeriesAn, "10"}, {kSeriesDQ, "0"}, {kSeriesSn, "30"}}), SeriesStatus::Solved, 3, 10, {}},
      {SeriesKind::Arithmetic, Given({{kSeriesA1, "2"}, {kSeriesDQ, "0"}, {kSeriesSn, "5"}}), SeriesStatus::Refused, 0, 0, {}},
  };
  for (const auto& c : cases) {
    const SeriesSolution s = SolveSeries(c.kind, c.given);
    SCOPED_TRACE(c.given.texts[kSeriesSn].toStdString() + " " + c.given.texts[kSeriesDQ].toStdString());
    ASSERT_EQ(s.status, c.status);
    EXPECT_TRUE(s.quadratic);
    if (c.status != SeriesStatus::Solved) continue;
    EXPECT_EQ(double(s.values[kSeriesN]), c.n);
    EXPECT_EQ(double(s.values[std::size_t(s.computed[1] == kSeriesN ? s.computed[0] : s.computed[1])]), c.other);
    EXPECT_EQ(s.secondCount.has_value(), c.second.has_value());
    if (c.second) {
      EXPECT_EQ(double(*s.secondCount), *c.second);
    }
  }
}

TEST_F(SeriesCasesTest, RefusalsAndTheCaseCount) {
  const struct {
    SeriesKind kind;
    SeriesGiven given;
    SeriesStatus status;
  } cases[] = {
      {SeriesKind::Arithmetic, Given({{kSeriesA1, "5"}, {kSeriesAn, "5"}, {kSeriesSn, "5"}}), SeriesStatus::Refused},
      {SeriesKind::Arithmetic, Given({{kSeriesA1, "1"}, {kSeriesAn, "2"}, {kSeriesN, "0"}}), SeriesStatus::Refused},
      {SeriesKind::Arithmetic, Given({{kSeriesA1, "1"}, {kSeriesAn, "2"}, {kSeriesSn, "4"}}), SeriesStatus::Refused},
      {SeriesKind::Geometric, Given({{kSeriesA1, "1"}, {kSeriesAn, "4"}, {kSeriesDQ, "1"}}), SeriesStatus::Refused},
      {SeriesKind::Geometric, Given({{kSeriesA1, "1"}, {kSeriesAn, "4"}, {kSeriesN, "3"}, {kSeriesSn, "7"}}),
       SeriesStatus::NoCase},
      {SeriesKind::Geometric, Given({{kSeriesA1, "1"}, {kSeriesAn, "5"}, {kSeriesDQ, "-2"}}), SeriesStatus::Refused},
      {SeriesKind::Geometric, Given({{kSeriesA1, "1"}, {kSeriesAn, "4"}, {kSeriesDQ, "0"}}), SeriesStatus::Refused},
      {SeriesKind::Geometric, Given({{kSeriesA1, "-1"}, {kSeriesAn, "4"}, {kSeriesN, "3"}}), SeriesStatus::Refused},
      {SeriesKind::Geometric, Given({{kSeriesA1, "1"}, {kSeriesN, "101"}, {kSeriesSn, "4"}}), SeriesStatus::CountTooHigh},
      {SeriesKind::Geometric, Given({{kSeriesAn, "1"}, {kSeriesN, "101"}, {kSeriesSn, "4"}}), SeriesStatus::CountTooHigh},
      {SeriesKind::Geometric, Given({{kSeriesA1, "1"}, {kSeriesN, "101"}, {kSeriesDQ, "2"}}), SeriesStatus::Solved},
      {SeriesKind::Arithmetic, Given({{kSeriesA1, "1"}, {kSeriesAn, "2"}}), SeriesStatus::NoCase},
      {SeriesKind::Arithmetic, Given({{kSeriesA1, "1"}, {kSeriesAn, "2"}, {kSeriesN, "2"}, {kSeriesSn, "3"}}),
       SeriesStatus::NoCase},
  };
  for (const auto& c : cases) {
    QStringList texts;
    for (const QString& t : c.given.texts) texts << t;
    EXPECT_EQ(SolveSeries(c.kind, c.given).status, c.status) << texts.join('|').toStdString();
  }
}

// Every quotient and count that solves a case, including q = 1 (where the sum's closed form is 0 / 0),
// both signs of an even root, negative quotients, and counts that binary arithmetic puts a hair beside a
// whole number. References from exact fractions and sympy's real roots: 16 (1 + q + ... + q^4) = 31 has
// q = 0.5 and q = -1.27838663219711; 1 + q + q^2 = 3 has 1 and -2; (1 + q + q^2) / q^2 = 3 has 1 and -0.5.
TEST_F(SeriesCasesTest, EveryQuotientAndCountThatSolvesACaseIsFound) {
  const struct {
    SeriesKind kind;
    SeriesGiven given;
    double first, second;                 // the two computed quantities, in the case's order
    std::vector<double> otherQuotients;  // the quotients besides the one taken
  } cases[] = {
      {SeriesKind::Geometric, Given({{kSeriesA1, "16"}, {kSeriesN, "5"}, {kSeriesSn, "31"}}), 0.5, 1, {-1.27838663219711}},
      {SeriesKind::Geometric, Given({{kSeriesA1, "1"}, {kSeriesN, "3"}, {kSeriesSn, "3"}}), 1, 1, {-2}},
      {SeriesKind::Geometric, Given({{kSeriesAn, "1"}, {kSeriesN, "3"}, {kSeriesSn, "3"}}), 1, 1, {-0.5}},
      {SeriesKind::Geometric, Given({{kSeriesA1, "1"}, {kSeriesN, "3"}, {kSeriesDQ, "1"}}), 3, 1, {}},   // s(n), a(n)
      {SeriesKind::Geometric, Given({{kSeriesAn, "2"}, {kSeriesN, "3"}, {kSeriesDQ, "1"}}), 2, 6, {}},   // a(1), s(n)
      {SeriesKind::Geometric, Given({{kSeriesSn, "8"}, {kSeriesN, "4"}, {kSeriesDQ, "1"}}), 2, 2, {}},   // a(1), a(n)
      {SeriesKind::Geometric, Given({{kSeriesA1, "2"}, {kSeriesSn, "8"}, {kSeriesDQ, "1"}}), 4, 2, {}},  // n, a(n)
      {SeriesKind::Geometric, Given({{kSeriesAn, "2"}, {kSeriesSn, "8"}, {kSeriesDQ, "1"}}), 2, 4, {}},  // a(1), n
      {SeriesKind::Geometric, Given({{kSeriesA1, "2"}, {kSeriesAn, "2"}, {kSeriesSn, "8"}}), 1, 4, {}},  // q, n
      {SeriesKind::Geometric, Given({{kSeriesA1, "1"}, {kSeriesN, "3"}, {kSeriesAn, "4"}}), 2, 7, {-2}},
      {SeriesKind::Geometric, Given({{kSeriesA1, "1"}, {kSeriesN, "4"}, {kSeriesAn, "-8"}}), -2, -5, {}},
      {SeriesKind::Geometric, Given({{kSeriesA1, "1.5"}, {kSeriesSn, "6"}, {kSeriesDQ, "3"}}), 2, 4.5, {}},
      {SeriesKind::Geometric, Given({{kSeriesA1, "1"}, {kSeriesSn, "-5"}, {kSeriesDQ, "-2"}}), 4, -8, {}},
      {SeriesKind::Geometric, Given({{kSeriesA1, "1"}, {kSeriesAn, "-8"}, {kSeriesDQ, "-2"}}), 4, -5, {}},
      {SeriesKind::Geometric, Given({{kSeriesAn, "-8"}, {kSeriesSn, "-5"}, {kSeriesDQ, "-2"}}), 1, 4, {}},  // a(1), n
      {SeriesKind::Geometric, Given({{kSeriesAn, "8"}, {kSeriesSn, "15"}, {kSeriesDQ, "2"}}), 1, 4, {}},
      {SeriesKind::Geometric, Given({{kSeriesA1, "1"}, {kSeriesAn, "0.001"}, {kSeriesDQ, "0.1"}}), 4, 1.111, {}},
      {SeriesKind::Arithmetic, Given({{kSeriesA1, "0.1"}, {kSeriesAn, "0.3"}, {kSeriesSn, "0.6"}}), 3, 0.1, {}},
  };
  for (const auto& c : cases) {
    QStringList texts;
    for (const QString& t : c.given.texts) texts << t;
    SCOPED_TRACE(texts.join('|').toStdString());
    const SeriesSolution s = SolveSeries(c.kind, c.given);
    ASSERT_EQ(s.status, SeriesStatus::Solved);
    EXPECT_NEAR(double(s.values[std::size_t(s.computed[0])]), c.first, 1e-9);
    EXPECT_NEAR(double(s.values[std::size_t(s.computed[1])]), c.second, 1e-9);
    ASSERT_EQ(s.otherQuotients.size(), c.otherQuotients.size());
    for (std::size_t k = 0; k < c.otherQuotients.size(); ++k) EXPECT_NEAR(double(s.otherQuotients[k]), c.otherQuotients[k], 1e-9);
  }
}

TEST_F(SeriesCasesTest, TheRootScanTakesTheSecondRoot) {
  const SeriesGiven given = Given({{kSeriesA1, "2"}, {kSeriesN, "3"}, {kSeriesSn, "14"}});
  EXPECT_EQ(SeriesRootTerm(kSeriesDQ, given), "2*((X^3-1)/(X-1))-14");
  const SeriesSolution s = SolveSeries(SeriesKind::Geometric, given);
  ASSERT_EQ(s.status, SeriesStatus::Solved);
  ASSERT_EQ(s.roots.size(), 2);
  EXPECT_NEAR(NumberFromText(s.roots[0]).value_or(0), -3, 1e-9);
  EXPECT_NEAR(NumberFromText(s.roots[1]).value_or(0), 2, 1e-9);
  EXPECT_NEAR(double(s.values[kSeriesDQ]), 2, 1e-9);
  EXPECT_NEAR(double(s.values[kSeriesAn]), 8, 1e-8);
  EXPECT_GT(LastSeriesScanEvaluations(), 2000);

  // The first term from the last one, and the count from a(n), s(n) and q.
  const SeriesSolution first = SolveSeries(SeriesKind::Geometric, Given({{kSeriesAn, "8"}, {kSeriesN, "3"}, {kSeriesSn, "14"}}));
  ASSERT_EQ(first.status, SeriesStatus::Solved);
  EXPECT_NEAR(double(first.values[kSeriesA1]), 2, 1e-8);
  const SeriesGiven byCount = Given({{kSeriesAn, "8"}, {kSeriesSn, "15"}, {kSeriesDQ, "2"}});
  EXPECT_EQ(SeriesRootTerm(kSeriesN, byCount), "15/((2^X-1)/(2-1))*(2^(X-1))-8");
  const SeriesSolution count = SolveSeries(SeriesKind::Geometric, byCount);
  ASSERT_EQ(count.status, SeriesStatus::Solved);
  EXPECT_NEAR(double(count.values[kSeriesN]), 4, 1e-8);
  EXPECT_NEAR(double(count.values[kSeriesA1]), 1, 1e-8);
  // No root: 1 + q + q² = -5 has none.
  EXPECT_EQ(SolveSeries(SeriesKind::Geometric, Given({{kSeriesA1, "1"}, {kSeriesN, "3"}, {kSeriesSn, "-5"}})).status,
            SeriesStatus::Refused);
}

TEST_F(SeriesCasesTest, AQuotientWhereTheObjectiveIsSteepIsFound) {
  // a(1)·(q^n - 1)/(q - 1) = s(n) with exact sums (Python fractions); at q the objective climbs by
  // thousands or billions per unit, which is a steep zero, not a pole.
  const struct {
    const char *a1, *n, *sn;
    double q;
  } cases[] = {
      {"3", "10", "3069", 2},
      {"1", "20", "1743392200", 3},
      {"2", "5", "26.375", 1.5},
      {"0.001", "10", "1.023", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sn);
    const SeriesSolution s = SolveSeries(SeriesKind::Geometric, Given({{kSeriesA1, c.a1}, {kSeriesN, c.n}, {kSeriesSn, c.sn}}));
    ASSERT_EQ(s.status, SeriesStatus::Solved);
    EXPECT_NEAR(double(s.values[kSeriesDQ]), c.q, 1e-9);
  }
  // A pole of an objective changes its sign too, but is no root.
  EXPECT_TRUE(ScanSeriesFormulaRoots(QStringLiteral("1/(X-0.05)")).isEmpty());
}

TEST_F(SeriesCasesTest, TheFormulaScanFindsWhatTheScanOfItsObjectiveFinds) {
  // The formula scan takes the ends of the subintervals as one block of the engine.
  for (const char* term : {"2*((X^3-1)/(X-1))-14", "LN(X)-1", "1/(X-0.05)", "SQRT(X-50)-2", "SIN(X)"}) {
    const QString t = QString::fromLatin1(term);
    const QStringList block = ScanSeriesFormulaRoots(t);
    const long long blockCount = LastSeriesScanEvaluations();
    EXPECT_EQ(block, ScanSeriesRoots(FormulaSeriesObjective(t))) << term;
    EXPECT_EQ(blockCount, LastSeriesScanEvaluations()) << term;
  }
  EXPECT_EQ(ScanSeriesFormulaRoots(QStringLiteral("SIN(X)")).size(), 63) << "every multiple of pi in [-100, 100]";
}

TEST_F(SeriesCasesTest, PowersFollowTheRunTimeLibrary) {
  EXPECT_EQ(double(SeriesPower(-2, 3)), -8);
  EXPECT_EQ(double(SeriesPower(2, -2)), 0.25);
  EXPECT_EQ(double(SeriesPower(0, 0)), 1);
  EXPECT_TRUE(std::isnan(double(SeriesPower(-8, 1.0 / 3))));
  EXPECT_NEAR(double(SeriesPower(8, 1.0 / 3)), 2, 1e-15);
}

TEST_F(SeriesCasesTest, TheTableSkipsUndefinedAndEndsAtHugeTerms) {
  const SeriesTable undefined = Table(QStringLiteral("1/(K-2)"), 4);
  ASSERT_EQ(undefined.rows.size(), 4);
  EXPECT_EQ(undefined.rows[0], "1\t-1\t-1");
  EXPECT_EQ(undefined.rows[1], "2\tNot defined");
  EXPECT_EQ(undefined.rows[2], "3\t1\t0");
  EXPECT_FALSE(undefined.xTexts.contains("2"));

  const SeriesTable huge = Table(QStringLiteral("10^K"), 20);
  ASSERT_EQ(huge.rows.size(), 10);
  EXPECT_EQ(huge.rows.last(), "10\tNot defined\tNot defined");
  EXPECT_EQ(huge.xTexts.size(), 4) << "only terms below 100000 become points";
  EXPECT_FALSE(Table(QStringLiteral("K"), 3, false).partialShown);
}

TEST_F(SeriesCasesTest, AStopOrAFaultEndsTheBuild) {
  SeriesTableInput in;
  in.term = QStringLiteral("X");
  in.lines = 10;
  int polls = 0;
  const SeriesTable stopped = BuildSeriesTable(in, FormulaSeriesEvaluator(), [&polls] { return ++polls == 5; });
  EXPECT_TRUE(stopped.stopped);
  EXPECT_EQ(stopped.rows, QStringList{"Calculation aborted"});
  EXPECT_TRUE(stopped.partialText.isEmpty());

  const SeriesEvaluator faulty = [](const QString&, Extended k, bool& undefined) -> Extended {
    undefined = false;
    if (k == 7) throw std::runtime_error("fault");
    return k;
  };
  const SeriesTable faulted = BuildSeriesTable(in, faulty, {});
  EXPECT_TRUE(faulted.faulted);
  EXPECT_EQ(faulted.xTexts.size(), 6);
  EXPECT_EQ(faulted.rows.size(), 6);
}

}  // namespace
}  // namespace kv
