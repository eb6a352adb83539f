// The number laboratory and number analysis: Pythagorean triples up to 32767 (with the ratio to the
// scan of all pairs), the digits of pi, a group of a million drawn needles and the divisors of two
// seven-digit numbers.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>

#include "algebra/numbers/buffon_needle.h"
#include "algebra/numbers/number_analysis.h"
#include "algebra/numbers/number_experiments.h"
#include "bench_reference.h"

namespace {

void PythagoreanTriples32767(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(kv::PythagoreanTriples(3, 32767));
}
BENCHMARK(PythagoreanTriples32767)->Unit(benchmark::kMillisecond);

void PythagoreanScan2000(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(kv::PythagoreanTriplesByScan(3, 2000));
}
BENCHMARK(PythagoreanScan2000)->Unit(benchmark::kMillisecond);

// The scan of all pairs once, with the generated triples timed beside it: "ratio" is how many times
// longer the scan takes.
void PythagoreanScanAllPairs(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(kv::PythagoreanTriples(3, 32767));
    const auto t1 = Clock::now();
    benchmark::DoNotOptimize(kv::PythagoreanTriplesByScan(3, 32767));
    const auto t2 = Clock::now();
    state.counters["ratio"] = std::chrono::duration<double>(t2 - t1).count() /
                              std::max(1e-9, std::chrono::duration<double>(t1 - t0).count());
  }
}
BENCHMARK(PythagoreanScanAllPairs)->Iterations(1)->Unit(benchmark::kMillisecond);

void PiDigits10000(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(kv::PiDigitRows(10000));
}
BENCHMARK(PiDigits10000)->Unit(benchmark::kMillisecond);

void BuffonMillionDrawnNeedles(benchmark::State& state) {
  std::mt19937 generator(12345u);
  kv::NeedleField field;
  for (auto _ : state) {
    field.Reset(16);
    for (int i = 0; i < 1000000; ++i) field.Toss(generator, true);
  }
  benchmark::DoNotOptimize(field.Crosses());
}
BENCHMARK(BuffonMillionDrawnNeedles)->Unit(benchmark::kMillisecond);

void NumberPair9999998And9999999(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(kv::AnalyseNumberPair(9999998, 9999999));
}
BENCHMARK(NumberPair9999998And9999999)->Unit(benchmark::kMicrosecond);

// The bare draws of a million drawn needles: offset, direction and place, without the field or the picture.
double BareNeedleDraws() {
  std::mt19937 generator(12345u);
  volatile double sink = 0;
  return kv::bench::MedianMilliseconds(5, [&] {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> column(0, 1920), line(0, 16), channel(0, 249);
    double sum = 0;
    for (int i = 0; i < 1000000; ++i) {
      const double offset = unit(generator) - 0.5;
      double x = 0, y = 0, r = 0;
      do {
        x = (unit(generator) - 0.5) * 2;
        y = unit(generator);
        r = std::sqrt(x * x + y * y);
      } while (r > 1 || r == 0);
      sum += (0.5 * y / r >= std::fabs(offset)) + column(generator) + line(generator) + channel(generator) +
             channel(generator) + channel(generator);
    }
    sink = sum;
  });
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  kv::bench::RecordingReporter<> reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // 250 ms over the bare draws' 117.2 ms on 2026-12-19.
  reporter.Goal("BuffonMillionDrawnNeedles", "buffon_1000000_drawn", BareNeedleDraws(), 250 / 117.2);
  return 0;
}
