// Speed of the object scene at 1920 x 1080 on one core: 300 objects of all kinds (about 55,000
// segments) built, redrawn and turned by one motion step with its redraw; and an object file of 12,000
// objects loaded and saved. Goals: build, redraw and motion step <= 16 ms each; load and save <= 50 ms.
// The naive build beside the build gives their ratio.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>

#include "bench_reference.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/scene_table.h"
#include "graph3d/segment_store.h"
#include "objects3d/files/object_files3d.h"
#include "objects3d/model/object_store3d.h"
#include "objects3d/scene/object_scene.h"

namespace {

using namespace kv;

constexpr int kWidth = 1920, kHeight = 1080;

// `count` objects, the kinds in turn (the round ones three times as often), each at its own place with
// its own angles and sizes.
void FillScene(int count) {
  using K = Kind3D;
  constexpr K kinds[] = {K::KUG, K::ZYL, K::HOH, K::KEG, K::KUG, K::ZYL, K::HOH, K::KEG, K::KUG, K::ZYL, K::HOH,
                         K::KEG, K::ELL, K::KRE, K::STR, K::TXT, K::PKT, K::QUA, K::DRE, K::PYR, K::VIE};
  EmptyObjectStore();
  for (int i = 0; i < count; ++i) {
    const Kind3D kind = kinds[size_t(i) % std::size(kinds)];
    const qint32 index = CreateObject3D(kind);
    if (index < 0) continue;
    quint8* r = StoreOf(kind).At(index);
    // Sizes, centres and angles between 0.5 and 3: every 8 bytes before the tail (the colour too).
    const quint32 tail = Layout3D(StoreOf(kind).type).tail;
    const quint32 start = kind == Kind3D::ZYL || kind == Kind3D::HOH ? 1 : 0;
    for (quint32 at = start, k = 0; at + 8 <= tail; at += 8, ++k)
      WriteField(r, Field<double>{at}, 0.5 + (i * 7 + k * 3) % 26 / 10.0);
    WriteField(r, PenWidthField(Layout3D(StoreOf(kind).type).tail), quint8(1));
  }
}

void Prepare() {
  FillScene(300);
  SceneCode = 305;
  FrameMode = 2;
  ShowAxes = FrameVisible = 1;
  PointScale = 1;
  PaintBox box{kWidth, kHeight};
  BuildObjectScene(box);
}

void BM_BuildObjectScene(benchmark::State& state) {
  Prepare();
  PaintBox box{kWidth, kHeight};
  for (auto _ : state) BuildObjectScene(box);
  state.counters["segments"] = double(SolidSegs.size() - 1);
}
BENCHMARK(BM_BuildObjectScene)->Unit(benchmark::kMillisecond);

// The reference: sines for every point, the arrays grown by one element per segment.
void BM_BuildObjectSceneNaive(benchmark::State& state) {
  Prepare();
  PaintBox box{kWidth, kHeight};
  for (auto _ : state) BuildObjectSceneNaive(box);
}
BENCHMARK(BM_BuildObjectSceneNaive)->Unit(benchmark::kMillisecond);

void BM_RedrawObjectScene(benchmark::State& state) {
  Prepare();
  PaintBox box{kWidth, kHeight};
  BuildScenePicture(box, true);
  QImage picture(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) DrawScenePicture(picture);
}
BENCHMARK(BM_RedrawObjectScene)->Unit(benchmark::kMillisecond);

void BM_MotionStepObjectScene(benchmark::State& state) {
  Prepare();
  PaintBox box{kWidth, kHeight};
  BuildScenePicture(box, true);
  QImage picture(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    RotateScene(SolidSegs, High(SolidSegs), 1, 0, 0);
    DrawScenePicture(picture);
  }
}
BENCHMARK(BM_MotionStepObjectScene)->Unit(benchmark::kMillisecond);

QTemporaryDir& Folder() {
  static QTemporaryDir dir;
  return dir;
}

void BM_SaveObjectFile(benchmark::State& state) {
  FillScene(12000);
  const QString path = Folder().filePath(QStringLiteral("big.ddo"));
  for (auto _ : state) benchmark::DoNotOptimize(WriteObjectFile3D(path));
}
BENCHMARK(BM_SaveObjectFile)->Unit(benchmark::kMillisecond);

void BM_LoadObjectFile(benchmark::State& state) {
  FillScene(12000);
  const QString path = Folder().filePath(QStringLiteral("big.ddo"));
  WriteObjectFile3D(path);
  for (auto _ : state) benchmark::DoNotOptimize(LoadObjectFile3D(path));
}
BENCHMARK(BM_LoadObjectFile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InstallGraph3dEngine();
  InstallObjectScene();
  benchmark::Initialize(&argc, argv);
  bench::RecordingReporter<> reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The references: both ends of every segment turned by three angles (the build's arithmetic), the
  // picture filled with a plain line per segment, and the object file's bytes read and split into lines,
  // and written and synced.
  Prepare();
  const int segments = int(SolidSegs.size()) - 1;
  volatile double sink = 0;
  const double turns = bench::MedianMilliseconds(9, [&] {
    double s = 0;
    for (int i = 0; i < 2 * segments; ++i) {
      const double a = i * 0.001, b = i * 0.002, c = i * 0.003;
      s += std::sin(a) * std::cos(b) + std::sin(b) * std::cos(c) + std::sin(c) * std::cos(a);
    }
    sink = s;
  });
  const double paint = bench::ReferencePaintMilliseconds(QSize(kWidth, kHeight), QImage::Format_RGB32, segments);
  FillScene(12000);
  const QString path = Folder().filePath(QStringLiteral("big.ddo"));
  WriteObjectFile3D(path);
  const double read = bench::ReadAndSplitMilliseconds(path), write = bench::WriteAndSyncMilliseconds(path);
  std::printf("\nreferences: %d segments' ends turned %.2f ms, paint of %d plain lines %.2f ms, the file read and "
              "split %.2f ms, written and synced %.2f ms\n",
              segments, turns, segments, paint, read, write);
  // Each goal: its milliseconds over its reference as measured on 2026-12-19.
  reporter.Goal("BM_BuildObjectScene", "build_300_objects", turns, 16 / 5.64);
  reporter.Goal("BM_RedrawObjectScene", "redraw_300_objects", paint, 16 / 28.5);
  reporter.Goal("BM_MotionStepObjectScene", "motion_step_300_objects", paint, 16 / 28.5);
  reporter.Goal("BM_SaveObjectFile", "save_12000_objects", write, 50 / 8.45);
  reporter.Goal("BM_LoadObjectFile", "load_12000_objects", read, 50 / 0.21);
  return 0;
}
