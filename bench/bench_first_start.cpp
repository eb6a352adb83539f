// Time of the program's first start (an empty program folder, filled from the installed data) against a
// later start (every file in place), each the whole program started offscreen until the main window's
// first paint (KALVENOR_QUIT_AFTER_PAINT=1). Starts of the two kinds alternate; the medians and their
// ratio are printed at the end.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench_reference.h"

namespace {

// Milliseconds from the start of the program to its end, or a negative value when it failed.
double StartOnce(const QString& home, const QString& runtime) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("KALVENOR_HOME", home);
  environment.insert("KALVENOR_QUIT_AFTER_PAINT", "1");
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("XDG_RUNTIME_DIR", runtime);
  program.setProcessEnvironment(environment);
  program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  program.setStandardOutputFile(QProcess::nullDevice());
  QElapsedTimer timer;
  timer.start();
  program.start(QStringLiteral(KV_PROGRAM), {});
  if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit) return -1;
  return double(timer.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::vector<double> g_first, g_later;

void BM_FirstAndLaterStart(benchmark::State& state) {
  QTemporaryDir runtime;
  QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QTemporaryDir filled;
  if (StartOnce(filled.path(), runtime.path()) < 0) {
    state.SkipWithError("the program did not start");
    return;
  }
  for (auto _ : state) {
    QTemporaryDir fresh;
    const double first = StartOnce(fresh.path(), runtime.path());
    const double later = StartOnce(filled.path(), runtime.path());
    if (first < 0 || later < 0) {
      state.SkipWithError("the program did not start");
      return;
    }
    g_first.push_back(first);
    g_later.push_back(later);
  }
  state.counters["first_ms"] = Median(g_first);
  state.counters["later_ms"] = Median(g_later);
}
BENCHMARK(BM_FirstAndLaterStart)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const double first = Median(g_first), later = Median(g_later);
  std::printf("\nFirst start (fills the program folder): %.1f ms; later start: %.1f ms (medians of %zu)\n", first,
              later, g_first.size());
  std::printf("Ratio first / later start: %.2f (goal: at most 2)\n", later > 0 ? first / later : 0.0);
  if (first > 0) kv::bench::PrintGoal("first_start", first, later, 2.0);
  return 0;
}
