// Time until the print preview of a long listing shows its first page: the prime numbers from 1 to
// 9,999,999 (664,579 rows, print mode 22) against the preview of a listing of one page (the primes up
// to 100) in the same run. The ratio of the two, the pages the long preview holds and the memory it
// takes at its peak (beyond what the process held before it opened) are printed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <cstdio>

#include "bench_reference.h"
#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "platform/mask_edit.h"
#include "reports/report_preview_window.h"
#include "reports/table_reports.h"
#include "tools/numbers/number_logic_commands.h"
#include "tools/numbers/prime_numbers_window.h"

namespace {

using namespace kv;

void ListPrimes(const char* to) {
  Form109->SelectKind(PrimeKind::Primes);
  Form109->Ed_Von->SetText(QStringLiteral("1"));
  Form109->Ed_Bis->SetText(QString::fromLatin1(to));
  Form109->Btn_Berechnen->click();
}

struct PreviewFigures {
  double milliseconds = 0;
  int pages = 0;
  int held = 0;
  int rows = 0;
  double megabytes = 0;
};

// A line of /proc/self/status in kB ("VmRSS", "VmHWM").
double StatusKilobytes(const char* name) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(name)) return line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toDouble();
  return 0;
}

// From now on VmHWM is the peak from here.
void ResetPeakMemory() {
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

// Opens the preview of the listing and measures until its first page is drawn.
PreviewFigures OpenPreview() {
  PreviewFigures figures;
  const ReportPreviewHook old = SetReportPreviewHook([&](Report& report) {
    ResetPeakMemory();
    const double before = StatusKilobytes("VmRSS");
    QElapsedTimer timer;
    timer.start();
    ReportPreviewWindow preview(report);
    figures.milliseconds = double(timer.nsecsElapsed()) / 1e6;
    figures.pages = preview.PageCount();
    benchmark::DoNotOptimize(preview.ShownPage().constBits());
    // Paging to the end and back as a user does.
    preview.ShowPage(preview.PageCount() - 1);
    preview.ShowPage(preview.PageCount() / 2);
    figures.held = preview.HeldPageCount();
    figures.megabytes = (StatusKilobytes("VmHWM") - before) / 1024;
  });
  Form109->Item(QStringLiteral("Ausdrucken1"))->trigger();
  SetReportPreviewHook(old);
  delete Form21.data();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  figures.rows = int(Form109->ResultLines().size());
  return figures;
}

PreviewFigures g_long, g_onePage;

void BM_OnePagePreview(benchmark::State& state) {
  ListPrimes("100");
  for (auto _ : state) g_onePage = OpenPreview();
  state.counters["pages"] = g_onePage.pages;
}
BENCHMARK(BM_OnePagePreview)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LongListingPreview(benchmark::State& state) {
  ListPrimes("9999999");
  for (auto _ : state) g_long = OpenPreview();
  state.counters["rows"] = g_long.rows;
  state.counters["pages"] = g_long.pages;
  state.counters["held"] = g_long.held;
}
BENCHMARK(BM_LongListingPreview)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  RegisterNumberLogicCommands();
  CreateFormOnce(Form109);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("\nPreview of %d rows (%d pages), time to the first page: %.1f ms\n", g_long.rows, g_long.pages,
              g_long.milliseconds);
  std::printf("Pages it holds: %d; its memory at the peak, paging to the last page and back included: %.1f MB "
              "(goal: a few tens of MB)\n",
              g_long.held, g_long.megabytes);
  std::printf("Preview of one page: %.1f ms\n", g_onePage.milliseconds);
  std::printf("Ratio long listing / one page: %.1f (goal: the first page within a second)\n",
              g_onePage.milliseconds > 0 ? g_long.milliseconds / g_onePage.milliseconds : 0.0);
  // The first page within a second, over the 1.4 ms of the one-page preview on 2026-12-19.
  if (g_long.milliseconds > 0)
    kv::bench::PrintGoal("long_listing_first_page", g_long.milliseconds, g_onePage.milliseconds, 1000 / 1.4);
  delete Form109.data();
  return 0;
}
