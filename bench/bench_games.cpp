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
#include <utility>
#include <vector>

#include "bench_reference.h"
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

// The bare arithmetic of the solitaire search: as many jumps tried on a 7 x 7 bit board (two holes tested,
// three changed and changed back when the jump is free), over the moves of every hole in four directions.
double BareTriedJumps() {
  volatile quint64 sink = 0;
  return kv::bench::MedianMilliseconds(5, [&] {
    struct Move {
      quint64 from, over, to;
    };
    std::vector<Move> moves;
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 7; ++x)
        for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
          if (x + 2 * dx >= 0 && x + 2 * dx < 7 && y + 2 * dy >= 0 && y + 2 * dy < 7)
            moves.push_back({1ull << (y * 7 + x), 1ull << ((y + dy) * 7 + x + dx), 1ull << ((y + 2 * dy) * 7 + x + 2 * dx)});
    quint64 board = 0x1FFFFFFFFFFFFull & ~(1ull << 24), made = 0;
    for (quint64 i = 0; i < kJumps; ++i) {
      const Move& m = moves[i % moves.size()];
      if ((board & m.from) && (board & m.over) && !(board & m.to)) {
        board ^= m.from | m.over | m.to;
        ++made;
        board ^= m.from | m.over | m.to;
      }
      board = (board << 1 | board >> 48) & 0x1FFFFFFFFFFFFull;
    }
    sink = made + board;
  });
}

// The bare arithmetic of the Min-Max walk: the cell values of every path summed, 616,227 paths of 15 cells.
double BarePathSums() {
  volatile long long sink = 0;
  return kv::bench::MedianMilliseconds(5, [&] {
    int values[15 * 15];
    for (int i = 0; i < 15 * 15; ++i) values[i] = 1 + (i * 7) % 24;
    long long best = 0;
    for (long long path = 0; path < 616227; ++path) {
      long long sum = 0, row = path % 15;
      for (int column = 0; column < 15; ++column) {
        row = (row + (path >> column) % 3 + 14) % 15;
        sum += values[row * 15 + column];
      }
      best = std::max(best, sum);
    }
    sink = best;
  });
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);  // the search lets events run at its progress points
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("\nSolitaire search: %.1f million tried jumps per second (goal: at least 10)\n",
              g_jumpsPerSecond / 1e6);
  std::printf("Min-Max paths, grid 15 (616,227 paths): %.3f s (goal: under 0.5 s)\n", g_minMaxSeconds);
  // The goals as milliseconds: the fixed jumps at 10 million per second, and 500 ms for the paths.
  const double jumps = BareTriedJumps(), paths = BarePathSums();
  std::printf("bare tried jumps %.2f ms, bare path sums %.2f ms\n", jumps, paths);
  // 10 million jumps per second over 5.54 ms, 500 ms over 28.8 ms, on 2026-12-19.
  if (g_jumpsPerSecond > 0)
    kv::bench::PrintGoal("solitaire_jumps", double(kJumps) / g_jumpsPerSecond * 1e3, jumps,
                         double(kJumps) / 1e7 * 1e3 / 5.54);
  if (g_minMaxSeconds > 0) kv::bench::PrintGoal("min_max_grid_15", g_minMaxSeconds * 1e3, paths, 500 / 28.8);
  return 0;
}
