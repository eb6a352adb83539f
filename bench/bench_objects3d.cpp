// Speed of the self-build table at 1920 x 1080 on one core: a lines file of 20,000 entries opened
// (read, checked whole and put into the table), its scene built and redrawn with frame and axes.
// Goals: open within 3 x reading and splitting the same bytes, build <= 16 ms, redraw <= 16 ms. Also times the window's "Open" of that file,
// which fills its entry list too.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>

#include "bench_reference.h"
#include "core/decimal_separator.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/scene_table.h"
#include "graph3d/topic_query.h"
#include "objects3d/selfbuild/self_build_files.h"
#include "objects3d/selfbuild/self_build_scene.h"
#include "objects3d/selfbuild/self_build_table.h"
#include "objects3d/selfbuild/self_build_window.h"
#include "platform/file_dialogs.h"

namespace {

using namespace kv;

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kEntries = 20000;

// The self-build window as the engine asks it: open, with "Lines" checked.
class LinesWindow final : public TopicQuery {
 public:
  bool Open(const QString& form) const override { return form == QLatin1String("Form3"); }
  bool Checked(const QString&, const QString& control) const override { return control == QLatin1String("Rb_Linien"); }
  QString Text(const QString&, const QString&) const override { return {}; }
  int ItemIndex(const QString&, const QString&) const override { return -1; }
  int Page(const QString&, const QString&) const override { return -1; }
};

QTemporaryDir& Folder() {
  static QTemporaryDir dir;
  return dir;
}

QString FileName() { return Folder().filePath(QStringLiteral("big.sbf")); }

// A spiral of chords, each value with three decimals.
void WriteFile() {
  QFile f(FileName());
  if (!f.open(QIODevice::WriteOnly)) return;
  for (int i = 0; i < kEntries; ++i) {
    const double a = i * 0.01, b = (i + 1) * 0.01;
    const double v[6] = {3 * std::cos(a), 3 * std::sin(a), -3 + 6.0 * i / kEntries,
                         3 * std::cos(b), 3 * std::sin(b), -3 + 6.0 * (i + 1) / kEntries};
    QByteArray line;
    for (double x : v) line += ' ' + QByteArray::number(x, 'f', 3).replace('.', ',');
    f.write(line + " \r\n");
  }
}

void Open() {
  SelfBuildTable table(false);
  if (auto entries = ReadSelfBuildFile(FileName(), false)) table.Fill(std::move(*entries), EntryLineForm::File);
}

void HandOver() {
  HandOverSelfBuildFrame(SelfBuildLargestValue(false), 107);
  CoordRange = RangeInput;
  FrameMode = 3;
  FrameVisible = ShowAxes = ShowScaleText = 1;
  ObjectColour[1] = 0xFFFFFF;
}

void BM_OpenFile(benchmark::State& state) {
  for (auto _ : state) Open();
}
BENCHMARK(BM_OpenFile)->Unit(benchmark::kMillisecond);

// The same through the window's "Open", its entry list included.
void BM_OpenInWindow(benchmark::State& state) {
  SelfBuildPointsMode = 0;
  CreateFormOnce(Form3);
  SetFileDialogHook([](const FileDialogRequest&) { return FileName(); });
  for (auto _ : state) Form3->Item(QStringLiteral("Dateiffnen1"))->trigger();
  SetFileDialogHook({});
  delete Form3.data();
}
BENCHMARK(BM_OpenInWindow)->Unit(benchmark::kMillisecond);

void BM_BuildScene(benchmark::State& state) {
  Open();
  HandOver();
  PaintBox box{kWidth, kHeight};
  for (auto _ : state) BuildScenePicture(box, true);
}
BENCHMARK(BM_BuildScene)->Unit(benchmark::kMillisecond);

void BM_Redraw(benchmark::State& state) {
  Open();
  HandOver();
  PaintBox box{kWidth, kHeight};
  BuildScenePicture(box, true);
  QImage picture(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) DrawScenePicture(picture);
}
BENCHMARK(BM_Redraw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  DecimalComma = true;
  InstallGraph3dEngine();
  InstallSelfBuildScenes();
  static const LinesWindow window;
  SetTopicQuery(&window);
  WriteFile();
  benchmark::Initialize(&argc, argv);
  bench::RecordingReporter<> reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The references: the file's bytes read and split into lines, both ends of every entry projected (the
  // build's arithmetic), and the picture filled with a plain line per entry.
  const double read = bench::ReadAndSplitMilliseconds(FileName());
  volatile double sink = 0;
  const double project = bench::MedianMilliseconds(9, [&] {
    double s = 0;
    for (int i = 0; i < 2 * kEntries; ++i) {
      const double a = i * 0.005, x = 3 * std::cos(a), y = 3 * std::sin(a), z = -3 + 6.0 * i / (2 * kEntries);
      s += 1000 * x / (1000 + z) + 1000 * y / (1000 + z);
    }
    sink = s;
  });
  const double paint = bench::ReferencePaintMilliseconds(QSize(kWidth, kHeight), QImage::Format_RGB32, kEntries);
  std::printf("\nreferences: read and split %.2f ms, %d ends projected %.3f ms, paint of %d plain lines %.2f ms\n",
              read, 2 * kEntries, project, kEntries, paint);
  // The open as a ratio; 16 and 16 ms over the references as measured on 2026-12-19.
  reporter.Goal("BM_OpenFile", "open_20000_lines", read, 3);
  reporter.Goal("BM_BuildScene", "build_20000_lines", project, 16 / 0.85);
  reporter.Goal("BM_Redraw", "redraw_20000_lines", paint, 16 / 10.8);
  return 0;
}
