// Speed of the games' searches: the solitaire search in tried jumps per second, and the walk over every
// Min-Max path of the largest field.
//
// The solitaire search runs on "Solitaire" with a goal it cannot reach, so it goes on through a fixed
// number of jumps (it stops at the progress call after them). The Min-Max walk runs over the 15 x 15
// field (616,227 paths). At the end the figures are printed beside their goals.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdio>

#include "tools/games/min_max_paths.h"
#include "tools/games/peg_board.h"

namespace {

constexpr quint64 kJumps = 16ull * kv::kPegProgressPeriod;  // about 2.1 million

double g_jumpsPerSecond = 0;
double g_minMaxSeconds = 0;

void BM_SolitaireSearch(benchmark::State& state) {
  double best = 0;
  for (auto _ : state) {
    kv::PegBoard board;
    board.LoadPattern(6);
    board.TargetPegCount = 0;
    board.StopSearch = false;
    board.OnProgress = [&board] {
      if (board.TriedJumps() >= kJumps) board.StopSearch = true;
    };
    const auto start = std::chrono::steady_clock::now();
    board.Solve();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(board.TriedJumps());
    best = std::max(best, double(board.TriedJumps()) / seconds);
  }
  g_jumpsPerSecond = best;
  state.counters["jumps/s"] = best;
}
BENCHMARK(BM_SolitaireSearch)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MinMaxGrid15(benchmark::State& state) {
  int value = 0;
  const kv::MinMaxField field = kv::MakeMinMaxField(15, [&value] { return 1 + (value++ * 7) % 24; });
  double best = 1e9;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    kv::MinMaxWalk walk(field);
    walk.Run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(walk.TriedPaths());
    if (walk.TriedPaths() != 616227) state.SkipWithError("wrong path count");
    best = std::min(best, seconds);
  }
  g_minMaxSeconds = best;
}
BENCHMARK(BM_MinMaxGrid15)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);  // the search lets events run at its progress points
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("\nSolitaire search: %.1f million tried jumps per second (goal: at least 10)\n",
              g_jumpsPerSecond / 1e6);
  std::printf("Min-Max paths, grid 15 (616,227 paths): %.3f s (goal: under 0.5 s)\n", g_minMaxSeconds);
  return 0;
}
