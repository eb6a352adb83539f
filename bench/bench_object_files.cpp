// Speed of the object files and of the object layer: saving and loading a construction of 100 regular
// polygons and 200 series of lines (about 21 MB), opening "Operations with objects" and "Property
// analysis" on it (snapshot and undo copies) and cancelling them, one repaint of 20 rows of the property
// analysis list, and one object pass of 500 labelled lines at 1920 x 1080. Prints the milliseconds of each.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "bench_reference.h"
#include "core/window_helpers.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "objects2d/analysis/property_analysis_window.h"
#include "objects2d/files/object_files.h"
#include "objects2d/model/object_state.h"
#include "objects2d/object_modules.h"
#include "objects2d/object_pass.h"
#include "objects2d/operations/object_operations_window.h"

namespace {

using namespace kv;

QString FilePath() {
  static QTemporaryDir dir;
  return QDir(dir.path()).filePath("bench.obo");
}

void FillLargeConstruction() {
  ClearObjectStores();
  for (int i = 0; i < 100; ++i) {
    const qint32 n = Store(Kind::VIE).Append();
    Objects(Kind::VIE)[size_t(n)].Set(TVieleck::EdgeCount, 6.0);
    Objects(Kind::VIE)[size_t(n)].Set(TVieleck::Radius, 1.0 + i);
    ObjectList << ObjectKey(Kind::VIE, n);
  }
  for (int i = 0; i < 200; ++i) {
    const qint32 n = Store(Kind::LFO).Append();
    ObjectRecord& r = Objects(Kind::LFO)[size_t(n)];
    r.Set(TLinienfolge::LastIndex, 100);
    for (int k = 0; k <= 100; ++k) r.Set(TLinienfolge::EndX, double(k), k);
    ObjectList << ObjectKey(Kind::LFO, n);
  }
}

// 500 lines (GSE) with their labels across a 1920 x 1080 layer.
void FillLines() {
  ClearObjectStores();
  LabelsVisible = 1;
  for (int i = 0; i < 500; ++i) {
    const qint32 n = Store(Kind::GSE).Append();
    ObjectRecord& r = Objects(Kind::GSE)[size_t(n)];
    const double y = -5 + i * 0.02;
    r.Set(TGerade::PenWidth, quint8(1));
    r.Set(TGerade::GripX, -9.0, 0);
    r.Set(TGerade::GripY, y, 0);
    r.Set(TGerade::GripX, 9.0, 1);
    r.Set(TGerade::GripY, -y, 1);
    r.Set(TGerade::IsOriginal, quint8(1));
    ObjectList << ObjectKey(Kind::GSE, n);
  }
  ScaleX = 20.0 / 1920;
  ScaleY = 10.0 / 1080;
  OriginX = 960;
  OriginY = 540;
  ViewXL = -10;
  ViewXR = 10;
  ViewYU = -5;
  ViewYO = 5;
  PaintBox1Rect = PaintBox2Rect = QRect(0, 0, 1920, 1080);
  ObjectLayer = QImage(1920, 1080, QImage::Format_RGB32);
}

void BM_SaveObjectFile(benchmark::State& state) {
  FillLargeConstruction();
  for (auto _ : state) benchmark::DoNotOptimize(SaveObjectFile(FilePath()));
}
BENCHMARK(BM_SaveObjectFile)->Unit(benchmark::kMillisecond);

void BM_LoadObjectFile(benchmark::State& state) {
  FillLargeConstruction();
  SaveObjectFile(FilePath());
  for (auto _ : state) benchmark::DoNotOptimize(LoadObjectFile(FilePath()));
}
BENCHMARK(BM_LoadObjectFile)->Unit(benchmark::kMillisecond);

// The pass as a composition runs it: on the layer cleared, so that the labels of the last pass are gone.
void ClearedObjectPass() {
  ClearLayer(ObjectLayer, 0xFFFFFF);
  RunObjectPass();
}

void BM_ObjectPass(benchmark::State& state) {
  FillLines();
  for (auto _ : state) ClearedObjectPass();
}
BENCHMARK(BM_ObjectPass)->Unit(benchmark::kMillisecond);

// Opens "Operations with objects" as its command does; the cancel restores the snapshot and closes it.
void OpenOperations() {
  PropertiesMode = 1;
  CreateFormOnce(Form168);
}
void CancelOperations() { Form168->Btn_AbbruchClick(); }
void DropOperations() {
  delete Form168.data();
  PropertiesMode = 0;
}

void BM_OpenAndCancelOperations(benchmark::State& state) {
  FillLargeConstruction();
  for (auto _ : state) {
    OpenOperations();
    CancelOperations();
    state.PauseTiming();
    DropOperations();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenAndCancelOperations)->Unit(benchmark::kMillisecond);

// Opens "Property analysis" with the auxiliary lines shown; the cancel restores the snapshot.
void OpenAnalysis() {
  AuxLinesVisible = 1;
  CreateFormOnce(Form176);
}
void CancelAnalysis() { Form176->Btn_AbbruchClick(); }
void DropAnalysis() { delete Form176.data(); }

void BM_OpenAndCancelPropertyAnalysis(benchmark::State& state) {
  FillLargeConstruction();
  for (auto _ : state) {
    OpenAnalysis();
    CancelAnalysis();
    state.PauseTiming();
    DropAnalysis();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenAndCancelPropertyAnalysis)->Unit(benchmark::kMillisecond);

// The analysis list made 20 rows high, and its picture.
struct AnalysisRows {
  AnalysisRows() {
    FillLargeConstruction();
    OpenAnalysis();
    Form176->Lb_Objekte->resize(737, 20 * 20 + 2 * Form176->Lb_Objekte->frameWidth());
    image = QImage(Form176->Lb_Objekte->size(), QImage::Format_ARGB32_Premultiplied);
    Paint();
  }
  ~AnalysisRows() { DropAnalysis(); }
  void Paint() { Form176->Lb_Objekte->render(&image); }
  QImage image;
};

void BM_PropertyAnalysisRows(benchmark::State& state) {
  AnalysisRows rows;
  for (auto _ : state) rows.Paint();
}
BENCHMARK(BM_PropertyAnalysisRows)->Unit(benchmark::kMillisecond);

template <class Run>
double Milliseconds(int times, Run run) {
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < times; ++i) run();
  return double(timer.nsecsElapsed()) / 1e6 / times;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InstallObjectModules();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();

  FillLargeConstruction();
  const double save = Milliseconds(5, [] { SaveObjectFile(FilePath()); });
  const double megabytes = double(QFileInfo(FilePath()).size()) / 1e6;
  const double load = Milliseconds(5, [] { LoadObjectFile(FilePath()); });
  double open = 0, cancel = 0;
  for (int i = 0; i < 5; ++i) {
    open += Milliseconds(1, OpenOperations) / 5;
    cancel += Milliseconds(1, CancelOperations) / 5;
    DropOperations();
  }
  double openAnalysis = 0, cancelAnalysis = 0;
  for (int i = 0; i < 5; ++i) {
    openAnalysis += Milliseconds(1, OpenAnalysis) / 5;
    cancelAnalysis += Milliseconds(1, CancelAnalysis) / 5;
    DropAnalysis();
  }
  double rowsPaint = 0;
  {
    AnalysisRows rows;
    // A paint of 3 ms: the median, as for its reference, so that a preempted run does not count.
    rowsPaint = bench::MedianMilliseconds(21, [&rows] { rows.Paint(); });
  }
  FillLines();
  // The pass and its reference (the layer filled, with a plain line per line) in turns, median of each.
  const bench::Medians passTimes =
      bench::InterleavedMedians(17, ClearedObjectPass, bench::ReferencePaint(ObjectLayer.size(), ObjectLayer.format(), 500));
  const double pass = passTimes.figure;
  std::printf("\nobject file of 100 regular polygons and 200 series of lines (%.1f MB):\n", megabytes);
  std::printf("  save %.1f ms, load %.1f ms (goal: under 300 ms each)\n", save, load);
  std::printf("operations with objects on it: open %.1f ms, cancel %.1f ms (goal: under 50 ms each)\n", open,
              cancel);
  std::printf("property analysis on it: open %.1f ms, cancel %.1f ms (goal: under 50 ms each)\n", openAnalysis,
              cancelAnalysis);
  std::printf("repaint of 20 rows of the property analysis list: %.2f ms (goal: under 5 ms)\n", rowsPaint);
  std::printf("object pass of 500 labelled lines at 1920 x 1080: %.2f ms (goal: under 5 ms)\n", pass);
  // The references: the file's bytes read and split into lines, and written and synced; the same bytes
  // copied twice in memory (the snapshot and the undo copy); the list's picture and the layer filled with
  // a plain line per row and per line.
  const double read = bench::ReadAndSplitMilliseconds(FilePath(), 5), write = bench::WriteAndSyncMilliseconds(FilePath(), 5);
  QByteArray bytes;
  if (QFile file(FilePath()); file.open(QIODevice::ReadOnly)) bytes = file.readAll();
  // Into buffers touched beforehand: fresh pages of 21 MB cost from 7 to 40 ms, as the machine's memory goes.
  QByteArray snapshot(bytes.size(), '\0'), undo(bytes.size(), '\0');
  volatile char sink = 0;
  const double copies = bench::MedianMilliseconds(5, [&] {
    std::memcpy(snapshot.data(), bytes.constData(), std::size_t(bytes.size()));
    std::memcpy(undo.data(), bytes.constData(), std::size_t(bytes.size()));
    sink = char(snapshot.back() + undo.front());
  });
  const double rowsReference = bench::ReferencePaintMilliseconds(QSize(737, 402), QImage::Format_ARGB32_Premultiplied, 20, 21);
  const double passReference = passTimes.reference;
  std::printf("references: read and split %.1f ms, written and synced %.1f ms, two copies %.1f ms, list paint %.2f ms, "
              "layer paint %.2f ms\n",
              read, write, copies, rowsReference, passReference);
  // Each goal: its milliseconds over its reference as measured on 2026-12-19.
  bench::PrintGoal("save_21mb", save, write, 300 / 54.2);
  bench::PrintGoal("load_21mb", load, read, 300 / 22.3);
  bench::PrintGoal("operations_open", open, copies, 50 / 6.93);
  bench::PrintGoal("operations_cancel", cancel, copies, 50 / 6.93);
  bench::PrintGoal("property_analysis_open", openAnalysis, copies, 50 / 6.93);
  bench::PrintGoal("property_analysis_cancel", cancelAnalysis, copies, 50 / 6.93);
  bench::PrintGoal("analysis_rows_paint", rowsPaint, rowsReference, 5 / 0.064);
  bench::PrintGoal("object_pass_500_lines", pass, passReference, 5 / 0.71);
  // The layer after the pass, to compare the output of two builds byte for byte.
  if (const QByteArray path = qgetenv("KV_BENCH_PICTURE"); !path.isEmpty()) {
    FillLines();
    ClearedObjectPass();
    ObjectLayer.save(QString::fromLocal8Bit(path));
  }
  return 0;
}
