// Speed of one full repaint of the graph window's content: layers cleared, grid, scale ticks, scale values
// and axes, eight typical functions walked over the curve box, and the layers composed, at the sizes the
// graph window has on a 1920 x 1080 screen, with the plot step 3 and 1.
//
// At the end a table gives the milliseconds per repaint with eight functions, of the frame alone, and per
// function ((eight functions − frame) / 8).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench_reference.h"
#include "core/display_settings.h"
#include "core/formula/formula.h"
#include "core/style_sections.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_axes.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/scale_frame.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "graph_scene.h"

namespace {

using namespace kv;

const QStringList kTerms = {"SIN(X)",       "X^2/4-2",      "E^(-X^2)*3",   "1/X",
                            "SQRT(ABS(X))", "COS(2*X)+X/3", "LN(ABS(X)+1)", "X^3/20"};

// "Mathematical functions I" on a 1920 x 1080 screen: the window's drawing size, layers and boxes; axes,
// grid, ticks and scale values shown.
void SetUpScene() {
  SetUpGraphScene(0);
  for (int slot = 1; slot <= 8; ++slot) SectionStyles[0].Colours[size_t(slot)] = TColor(0x100000 * slot + 0x40 * slot);
  static QWidget* form1 = new QWidget;  // the pens come from the window's style slots; kept to the end
  RegisterGraphTopicForm("TForm1", [] { return form1; });
}

void HandOver(int count) {
  FunctionTerms = kTerms.mid(0, count);
  SlotNumbers.clear();
  for (int i = 0; i < count; ++i) SlotNumbers << QString::number(i);
  FunctionTermsHandedOver = 1;
}

void Repaint(benchmark::State& state) {
  StepWidth = quint8(state.range(0));
  HandOver(int(state.range(1)));
  for (auto _ : state) {
    PaintContent();
    benchmark::DoNotOptimize(ContentLayer.constBits());
  }
  state.counters["functions"] = double(state.range(1));
}

// Median milliseconds of `runs` repaints.
double MedianMs(int step, int terms, int runs) {
  StepWidth = quint8(step);
  HandOver(terms);
  PaintContent();  // compiles the terms
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    PaintContent();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetUpScene();
  for (const QString& term : kTerms) {
    if (!FormulaSyntaxOk({"X"}, term)) std::printf("not a formula: %s\n", qPrintable(term));
  }

  benchmark::RegisterBenchmark("ContentRepaint/step:3/functions:8", Repaint)
      ->Args({3, 8})
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("ContentRepaint/step:1/functions:8", Repaint)
      ->Args({1, 8})
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("ContentRepaint/step:1/functions:0", Repaint)
      ->Args({1, 0})
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  std::printf("\nFull repaint at %d x %d pixels (curve box %d x %d), median of 50:\n", LayerWidth,
              LayerHeight, DrawWidth, DrawHeight);
  std::printf("%-10s %16s %12s %16s %14s %7s\n", "PlotStep", "8 functions ms", "frame ms", "per function ms",
              "reference ms", "ratio");
  for (int step : {3, 1}) {
    const double all = MedianMs(step, 8, 50);
    const double frame = MedianMs(step, 0, 50);
    // The reference: one plain pass of the screen's layer with a line per function and column step.
    const double reference = bench::ReferencePaintMilliseconds(QSize(LayerWidth, LayerHeight), PaintBoxSurface.format(),
                                                               8 * DrawWidth / step, 50);
    std::printf("%-10d %16.3f %12.3f %16.3f %14.3f %7.2f\n", step, all, frame, (all - frame) / 8, reference,
                all / reference);
  }
  // What one pass over a whole layer costs: the frame makes about sixteen of them.
  auto layerMs = [](const std::function<void()>& op) {
    std::vector<double> ms;
    for (int i = 0; i < 50; ++i) {
      const auto start = std::chrono::steady_clock::now();
      op();
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
  };
  EndGraphCanvases();
  std::printf("one layer pass: fill %.3f ms, copy %.3f ms, and %.3f ms\n",
              layerMs([] { ClearLayer(AuxLayer, 0xFFFFFF); }),
              layerMs([] { CopyLayer(AuxLayer, {}, CompositeLayer, {}, CompositeLayer.size()); }),
              layerMs([] { AndLayer(AuxLayer, {}, CompositeLayer, {}, CompositeLayer.size()); }));
  std::printf("parts of the frame: scale frame with axes %.3f ms, composition of the layers %.3f ms\n",
              layerMs([] { PaintScaleFrame(); }), layerMs([] { Scr_ZyklBewegungChangeChange(nullptr); }));
  if (const QByteArray out = qgetenv("KV_BENCH_PICTURE"); !out.isEmpty()) {
    StepWidth = 1;
    HandOver(8);
    PaintContent();
    PaintBoxSurface.save(QString::fromLocal8Bit(out));
  }
  return 0;
}
