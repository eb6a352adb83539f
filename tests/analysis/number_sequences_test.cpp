// Number sequences: the marker substitution, the formula checks, the limit and the listing run.
#include <gtest/gtest.h>

#include <stdexcept>

#include "analysis/number_sequences.h"
#include "core/decimal_separator.h"
#include "core/formula/formula.h"
#include "support/qt_print.h"

namespace kv {
namespace {

class NumberSequencesTest : public testing::Test {
 protected:
  void SetUp() override {
    DecimalComma = false;
    RadianMode = 1;
  }

  static SequenceResult Run(const char* formula, bool recursive, int start = 1, int max = 100, Extended startValue = 0,
                            const SequencePoll& poll = {}) {
    SequenceInput in;
    in.term = CheckedSequenceTerm(QString::fromLatin1(formula), recursive);
    EXPECT_FALSE(in.term.isEmpty()) << formula;
    in.recursive = recursive;
    in.start = start;
    in.max = max;
    in.startValue = startValue;
    return RunSequence(in, poll);
  }
};

TEST_F(NumberSequencesTest, TheMarkerIsReplacedWhereverItStandsAndNothingElse) {
  const struct {
    const char* text;
    Extended value;
    const char* expected;
  } cases[] = {
      {"A(X-1)+1", 2, "2+1"},
      {"TAN(A(X-1))+A(X-1)*2", 0.5, "TAN(0.5)+0.5*2"},
      {"ARCTAN(X)", 3, "ARCTAN(X)"},
      {"A(X-1", 3, "A(X-1"},
      {"2*A(X-1)", -1.25, "2*-1.25"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SubstitutePreviousTerm(QString::fromLatin1(c.text), QStringLiteral(" A(X-1) "), c.value), c.expected)
        << c.text;
  EXPECT_TRUE(ContainsMarker(QStringLiteral("TAN(A(K-1))"), kPreviousTermMarker));
  EXPECT_FALSE(ContainsMarker(QStringLiteral("A(K-2)+1"), kPreviousTermMarker));
}

TEST_F(NumberSequencesTest, TheChecksOfBothModes) {
  EXPECT_EQ(CheckedSequenceTerm(QStringLiteral("K/(K+1)"), false), "X/(X+1)");
  EXPECT_TRUE(CheckedSequenceTerm(QStringLiteral("K/(K+"), false).isEmpty());
  EXPECT_TRUE(CheckedSequenceTerm(QStringLiteral("K+Q"), false).isEmpty());
  EXPECT_EQ(CheckedSequenceTerm(QStringLiteral("TAN(A(K-1))+K"), true), "TAN(A(X-1))+X");
  EXPECT_TRUE(CheckedSequenceTerm(QStringLiteral("K+1"), true).isEmpty()) << "no previous term";
  EXPECT_TRUE(CheckedSequenceTerm(QStringLiteral("A(K-1)+"), true).isEmpty());
}

TEST_F(NumberSequencesTest, ExplicitSequencesListTheirTermsAndFindTheirLimits) {
  const SequenceResult first = Run("K/(K+1)", false);
  ASSERT_EQ(first.rows.size(), 100);
  EXPECT_EQ(first.rows.first(), "1\t0.5000\t0.5000");
  EXPECT_EQ(first.rows[1], "2\t0.6667\t1.1667");
  EXPECT_TRUE(first.rows.last().startsWith("100\t0.9901\t"));
  EXPECT_EQ(first.limitText, "1.00");
  EXPECT_TRUE(first.convergent);
  EXPECT_EQ(first.lastIndex, 1000);
  EXPECT_EQ(first.xTexts.size(), 1000);
  EXPECT_NEAR(double(first.previousTerm), 1000.0 / 1001.0, 1e-12) << "the band is centred on a(last)";
  EXPECT_TRUE(first.partialText.isEmpty());

  EXPECT_EQ(Run("-(2*K-1)/(K+1)", false).limitText, "-2.00");
  const SequenceResult growing = Run("K", false);
  EXPECT_EQ(growing.limitText, "divergent");
  EXPECT_FALSE(growing.convergent);
}

TEST_F(NumberSequencesTest, ValuesFrom1E10OnAreListedInExponentForm) {
  const struct {
    Extended value;
    const char* text;
  } cases[] = {
      {9999999999.5L, "9999999999.5000"},
      {-9999999999.25L, "-9999999999.2500"},
      {1E10L, "1E10"},
      {-1E14L, "-1E14"},
      {111111111111110.0L, "1.111111111E14"},
      {-1.2345678901234E20L, "-1.23456789E20"},
      {1E-12L, "1E-12"},  // a small value keeps its significant digits
      {0.00012345L, "0.00012345"},
  };
  for (const auto& c : cases) {
    for (const bool comma : {false, true}) {
      DecimalComma = comma;
      QString text = QString::fromLatin1(c.text);
      if (comma) text.replace(u'.', u',');
      EXPECT_EQ(SequenceRowText(SequenceRow{3, true, comma, c.value, c.value, 0, 0}), "3\t" + text + "\t" + text);
    }
  }
  DecimalComma = false;
  const SequenceResult powers = Run("10^K", false, 1, 15);
  ASSERT_EQ(powers.rows.size(), 15);
  EXPECT_EQ(powers.rows[8], "9\t1000000000.0000\t1111111110.0000");
  EXPECT_EQ(powers.rows[9], "10\t1E10\t1.111111111E10");
  EXPECT_EQ(powers.rows.last(), "15\t1E15\t1.111111111E15");
}

TEST_F(NumberSequencesTest, TheLimitRunReachesAThousandBeyondALongList) {
  EXPECT_EQ(SequenceLimitIndex(999), 1000);
  EXPECT_EQ(SequenceLimitIndex(1000), 2000);
  const SequenceResult r = Run("K/(K+1)", false, 1, 1500);
  EXPECT_EQ(r.lastIndex, 2500);
  EXPECT_EQ(r.xTexts.size(), 2500);
  EXPECT_EQ(r.xTexts.last(), "2500");
  ASSERT_EQ(r.rows.size(), 1500);
  EXPECT_TRUE(r.rows.last().startsWith("1500\t"));
}

TEST_F(NumberSequencesTest, ARecursiveSequenceListsFromTheSecondIndexAndSumsOnlyListedTerms) {
  const SequenceResult r = Run("A(K-1)+1", true, 1, 100, 1);
  ASSERT_EQ(r.rows.size(), 99);
  EXPECT_EQ(r.rows[0], "2\t2.0000\t2.0000");
  EXPECT_EQ(r.rows[1], "3\t3.0000\t5.0000");
  EXPECT_EQ(r.rows.last(), "100\t100.0000\t5049.0000");
  EXPECT_EQ(r.limitText, "divergent");
  EXPECT_EQ(r.xTexts.first(), "2");
  EXPECT_EQ(r.yTexts.first(), "2");
  EXPECT_NEAR(double(r.previousTerm), 100, 1e-12) << "the listing leaves a(max)";

  SequenceInput in;
  in.term = CheckedSequenceTerm(QStringLiteral("A(K-1)/2"), true);
  in.recursive = true;
  in.startValue = 8;
  in.partial = true;
  in.from = 1;
  in.to = 3;
  const SequenceResult halving = RunSequence(in, FormulaSequenceEvaluator(), {});
  EXPECT_EQ(halving.rows[0], "2\t4.0000\t4.0000");
  EXPECT_EQ(halving.partialText, "6.0000") << "a(2) + a(3), nothing for the start index";
  EXPECT_EQ(halving.limitText, "0.00");
}

// A recursive term that has no value leaves the ones after it without one: A(K-1)^2 from 1.5 leaves the
// number range at term 16 (1.5^(2^15) = 1.2E2885 is term 15) and was then computed on from 0, its limit
// "not certain"; the terms after it are not defined and the sequence diverges.
TEST_F(NumberSequencesTest, ARecursiveTermWithoutAValueLeavesTheLaterOnesWithoutOne) {
  const SequenceResult r = Run("A(K-1)^2", true, 1, 30, 1.5);
  ASSERT_EQ(r.rows.size(), 29);
  EXPECT_TRUE(r.rows[13].startsWith("15\t1.20001968E2885")) << r.rows[13].toStdString();
  for (int i = 14; i < 29; ++i) EXPECT_EQ(r.rows[i], QString::number(i + 2) + "\tnot defined");
  EXPECT_EQ(r.limitText, "divergent");
  EXPECT_FALSE(r.xTexts.contains("17"));
}

TEST_F(NumberSequencesTest, AnUndefinedTermIsListedAsNotDefinedAndLeftOutOfTheSums) {
  SequenceInput in;
  in.term = CheckedSequenceTerm(QStringLiteral("1/(K-3)"), false);
  in.max = 5;
  in.partial = true;
  in.from = 1;
  in.to = 5;
  const SequenceResult r = RunSequence(in, {});
  ASSERT_EQ(r.rows.size(), 5);
  EXPECT_EQ(r.rows[2], "3\tnot defined");
  EXPECT_EQ(r.rows[3], "4\t1.0000\t-0.5000");
  EXPECT_EQ(r.partialText, "0.0000");
  EXPECT_FALSE(r.xTexts.contains("3"));

  // -1/5 … -1 + 1 … 1/5 cancel to a rounding of no certain digit, which still reads 0 at four decimals.
  in.term = CheckedSequenceTerm(QStringLiteral("1/(K-6)"), false);
  in.max = in.to = 11;
  const SequenceResult thirds = RunSequence(in, {});
  ASSERT_EQ(thirds.rows.size(), 11);
  EXPECT_EQ(thirds.rows[9], "10\t0.2500\t-0.2000");
  EXPECT_EQ(thirds.rows[10], "11\t0.2000\t0.0000");
  EXPECT_EQ(thirds.partialText, "0.0000");
}

// The partial sum over from … to of the listed terms 1/(K-3), K = 1 … 10 (no term at 3), from exact sums.
TEST_F(NumberSequencesTest, ThePartialSumTakesTheListedTermsOfItsRangeOnly) {
  const struct {
    int from, to;
    const char* text;
  } cases[] = {
      {1, 3, "-1.5000"},       // ends on the term without a value
      {-2, 7, "0.5833"},       // starts before the list
      {2, 4, "0.0000"},        // -1 + 1
      {5, 10, "1.5929"},       // starts inside the list
      {1, 2, "-1.5000"},
      {3, 3, "0.0000"},        // only the term without a value
      {4, 100, "not certain"},  // reaches beyond the listed terms
  };
  for (const auto& c : cases) {
    SequenceInput in;
    in.term = CheckedSequenceTerm(QStringLiteral("1/(K-3)"), false);
    in.max = 10;
    in.partial = true;
    in.from = c.from;
    in.to = c.to;
    EXPECT_EQ(RunSequence(in, {}).partialText, c.text) << c.from << " … " << c.to;
  }
}

TEST_F(NumberSequencesTest, TheEngineRunInBlocksGivesWhatSingleEvaluationsGive) {
  const struct {
    const char* formula;
    bool recursive;
    int start, max;
  } cases[] = {
      {"K/(K+1)", false, 1, 1500},      // blocks beyond the first, a limit run to 2500
      {"LN(K-300)+1/(K-700)", false, -5, 900},  // undefined stretches across block ends, a negative start
      {"SIN(K)/K", false, 0, 10},       // undefined at the start index
      {"A(K-1)/2+1", true, 1, 50},
      {"K", false, 1001, 100},  // a start just beyond the limit run's last index
      // Terms whose steps cannot cancel take one relative bound; the listing the values of the limit run.
      {"1/K^2+0.1*K", false, 1, 1300},
      {"K^3-K", false, -5, 700},
      {"(K+1)/(2*K)", false, 1, 3000},
  };
  for (const auto& c : cases) {
    SequenceInput in;
    in.term = CheckedSequenceTerm(QString::fromLatin1(c.formula), c.recursive);
    in.recursive = c.recursive;
    in.start = c.start;
    in.max = c.max;
    in.startValue = 3;
    in.partial = true;
    in.from = c.start;
    in.to = c.max / 2;
    const SequenceResult single = RunSequence(in, FormulaSequenceEvaluator(), {}, FormulaSequenceErrorBound());
    const SequenceResult blocks = RunSequence(in, {});
    EXPECT_EQ(blocks.rows.Texts(), single.rows.Texts()) << c.formula;
    EXPECT_EQ(blocks.xTexts.Texts(), single.xTexts.Texts()) << c.formula;
    EXPECT_EQ(blocks.yTexts.Texts(), single.yTexts.Texts()) << c.formula;
    EXPECT_EQ(blocks.limitText, single.limitText) << c.formula;
    EXPECT_EQ(blocks.partialText, single.partialText) << c.formula;
    EXPECT_EQ(blocks.previousTerm, single.previousTerm) << c.formula;
    EXPECT_EQ(blocks.convergent, single.convergent) << c.formula;
    EXPECT_EQ(blocks.limitWritten, single.limitWritten) << c.formula;
  }
  const SequenceResult none = Run("K", false, 1001, 100);
  EXPECT_FALSE(none.limitWritten) << "no index to judge the limit at";
  EXPECT_EQ(none.rows.size(), 0);
  EXPECT_EQ(none.xTexts.size(), 0);
}

TEST_F(NumberSequencesTest, AStopOrAFaultEndsTheRun) {
  int polls = 0;
  const SequenceResult stopped = Run("K/(K+1)", false, 1, 100, 0, [&polls] { return ++polls == 20; });
  EXPECT_TRUE(stopped.stopped);
  EXPECT_EQ(stopped.rows, QStringList{"Calculation aborted"});
  EXPECT_FALSE(stopped.limitWritten);
  EXPECT_EQ(stopped.xTexts.size(), 19);

  SequenceInput in;
  in.term = QStringLiteral("X");
  in.max = 10;
  int calls = 0;
  // The limit run takes the indices 1 … 1000 and the samples far beyond; the listing's sixth index faults.
  const SequenceEvaluator faulty = [&calls](const QString&, Extended, Extended x, bool& undefined) -> Extended {
    undefined = false;
    if (x <= 10 && ++calls > 15) throw std::runtime_error("fault");
    return x;
  };
  const SequenceResult faulted = RunSequence(in, faulty, {});
  EXPECT_TRUE(faulted.faulted);
  EXPECT_TRUE(faulted.limitWritten);
  EXPECT_EQ(faulted.rows.size(), 5) << "the rows written before the fault stay";

  // The run takes its indices a block at a time: a stop at the first index of a later block, and a
  // fault inside a later block of the limit run.
  polls = 0;
  const SequenceResult later = Run("K/(K+1)", false, 1, 100, 0, [&polls] { return ++polls == 257; });
  EXPECT_TRUE(later.stopped);
  EXPECT_EQ(later.xTexts.size(), 256);
  EXPECT_EQ(later.previousTerm, Extended(255) / 256) << "the term before the last one taken";
  calls = 0;
  const SequenceEvaluator faultInLimitRun = [&calls](const QString&, Extended, Extended x, bool& undefined) -> Extended {
    undefined = false;
    if (++calls == 300) throw std::runtime_error("fault");
    return x;
  };
  const SequenceResult limitFault = RunSequence(in, faultInLimitRun, {});
  EXPECT_TRUE(limitFault.faulted);
  EXPECT_FALSE(limitFault.limitWritten);
  EXPECT_EQ(limitFault.xTexts.size(), 299);
  EXPECT_EQ(limitFault.previousTerm, 298);
  EXPECT_EQ(limitFault.rows.size(), 10) << "the listing runs after a faulted limit run";
  // A term undefined at the limit run's last index has no limit.
  EXPECT_EQ(Run("1/(K-1000)", false).limitText, "divergent");
}

}  // namespace
}  // namespace kv
