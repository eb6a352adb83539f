// Speed of the sequences and series windows' runs: the explicit sequence K/(K+1) listed to 1500 (its limit
// run goes to 2500) and the geometric case a(1) = 2, n = 3, s(n) = 14 (the root scan over -100 … 100),
// each beside the bare formula evaluations of the values the run delivers (one call each: the limit run's
// 2500 and the listing's 1500, which the listing takes over from the limit run), counted in the same run;
// the sequence also beside the same evaluations in one block of the engine.
// Prints the milliseconds and the ratios; the goals are at most 1.3 for the sequence and 1.2 for the root
// scan, against the single calls.
#include <QElapsedTimer>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "analysis/number_sequences.h"
#include "analysis/series_cases.h"
#include "bench_reference.h"
#include "core/decimal_separator.h"
#include "core/formula/formula.h"
#include "core/poll_clock.h"

namespace {

using namespace kv;
using bench::Median;
using bench::Milliseconds;

void Sequence(int runs) {
  SequenceInput in;
  in.term = CheckedSequenceTerm(QStringLiteral("K/(K+1)"), false);
  in.max = 1500;
  in.partial = true;
  in.from = 1;
  in.to = 1500;
  // The limit run's indices 1 … 2500 and the listing's 1 … 1500 (with their error bounds).
  const long long evaluations = SequenceLimitIndex(in.max) + in.max;
  std::vector<double> run, bare, blocks;
  volatile Extended sink = 0;
  for (int r = 0; r < runs; ++r) {
    // The window's poll: pending events at most every 10 ms.
    PollClock clock(10);
    int polls = 0;
    const SequencePoll poll = [&] {
      if (clock.Due()) ++polls;
      return false;
    };
    SequenceResult result;
    ClearFormulaCache();
    run.push_back(Milliseconds([&] { result = RunSequence(in, poll); }));
    sink = result.previousTerm;
    ClearFormulaCache();
    bare.push_back(Milliseconds([&] {
      Extended sum = 0;
      for (long long i = 0; i < evaluations; ++i) {
        const Extended x = Extended(1 + i % 2500);
        sum += EvaluateFormula(in.term, x, x);
      }
      sink = sum;
    }));
    ClearFormulaCache();
    blocks.push_back(Milliseconds([&] {
      std::vector<Extended> x(static_cast<std::size_t>(evaluations)), y(x.size());
      std::vector<std::uint8_t> undefined(x.size());
      for (std::size_t i = 0; i < x.size(); ++i) x[i] = Extended(1 + i % 2500);
      EvaluateCurveFormulaMany(in.term, x, y, undefined);
      sink = y.back();
    }));
  }
  const double s = Median(run), b = Median(bare), k = Median(blocks);
  std::printf("Sequence K/(K+1) to 1500 (limit run to 2500): %lld evaluations; run %.2f ms, bare %.2f ms, "
              "ratio %.2f (goal at most 1.3); the same evaluations in one block %.2f ms, ratio %.2f\n",
              evaluations, s, b, s / b, k, s / k);
  bench::PrintGoal("sequence_k_over_k_plus_1", s, b, 1.3);
}

void RootScan(int runs) {
  SeriesGiven given;
  given.texts[kSeriesA1] = QStringLiteral("2");
  given.values[kSeriesA1] = 2;
  given.texts[kSeriesN] = QStringLiteral("3");
  given.values[kSeriesN] = 3;
  given.texts[kSeriesSn] = QStringLiteral("14");
  given.values[kSeriesSn] = 14;
  const QString term = SeriesRootTerm(kSeriesDQ, given);
  std::vector<double> run, bare;
  long long evaluations = 0;
  volatile Extended sink = 0;
  for (int r = 0; r < runs; ++r) {
    SeriesSolution solution;
    // Both start from a formula not yet compiled, as the window's run does.
    ClearFormulaCache();
    run.push_back(Milliseconds([&] { solution = SolveSeries(SeriesKind::Geometric, given); }));
    sink = solution.values[kSeriesDQ];
    evaluations = LastSeriesScanEvaluations();
    ClearFormulaCache();
    bare.push_back(Milliseconds([&] {
      Extended sum = 0;
      for (long long i = 0; i < evaluations; ++i) {
        BracketCountValid = 0;
        sum += EvaluateFormulaPrecise(term, 0, -99.95L + Extended(i % 2000) * 0.1L);
      }
      sink = sum;
    }));
  }
  const double s = Median(run), b = Median(bare);
  std::printf("Geometric a(1) 2, n 3, s(n) 14 (root scan): %lld evaluations; run %.2f ms, bare %.2f ms, "
              "ratio %.2f (goal at most 1.2)\n",
              evaluations, s, b, s / b);
  bench::PrintGoal("geometric_root_scan", s, b, 1.2);
}

}  // namespace

int main() {
  DecimalComma = false;
  RadianMode = 1;
  Sequence(101);
  RootScan(201);
  return 0;
}
