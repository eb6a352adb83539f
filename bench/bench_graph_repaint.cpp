// Speed of one full repaint of the parametric graph painter at 1920 x 1080: grid, ticks and tick values,
// axes, one curve of 2,880 steps and the composition of the layers, as "Functions in parametric and
// polar form" draws it with "Very fine" steps. Prints the milliseconds per repaint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPointer>
#include <QRadioButton>
#include <QWidget>
#include <cstdio>
#include <numbers>

#include "bench_reference.h"
#include "core/display_settings.h"
#include "core/formula/formula.h"
#include "core/style_sections.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/parametric_painter.h"
#include "graph2d/view_transform.h"
#include "platform/screen_info.h"

namespace {

using namespace kv;

QPointer<QWidget> topicWindow;

// The window "Functions in parametric and polar form" as far as the painter reads it.
void OpenFunctionsWindow() {
  topicWindow = new QWidget;
  for (const char* name : {"Rb_Param", "Chb_Funktion", "Rb_Sehrfein"}) {
    auto* box = new QCheckBox(topicWindow);
    box->setObjectName(name);
    box->setChecked(true);
  }
  RegisterGraphTopicForm("TForm20", topicWindow);
}

// The graph window's drawing area on a 1920 x 1080 screen.
void SetUpScene() {
  SetScreenInfoSource([] {
    ScreenInfo info;
    info.width = 1920;
    info.height = 1080;
    return info;
  });
  GraphBackColor = 16777215;
  GraphGridPenColor = 12632256;
  GraphGridPenStyle = 2;
  GraphFontColor = 0;
  GraphFontSize = 8;
  GraphFontName = "DejaVu Sans";
  AxisNameX = "x";
  AxisNameY = "y";
  ActiveSection = 2;
  TSectionStyle& style = SectionStyles[2];
  style.KoordZeig = style.KoordSkal = style.KoordBeschr = style.RasterZeig = true;
  style.KoordCol = 0;
  style.Colours[1] = 255;
  style.Bold[1] = false;
  ShowScaleValues = 1;
  RadianMode = 1;

  ParametricTerms = 1;
  TopicGraphMode = 1;
  FunctionPlotMode = 0;
  FunctionTerms = {"6*SIN(3*K)", "4*COS(5*K)"};
  SlotNumbers = {"0"};
  ParamRangeFrom = -std::numbers::pi;
  ParamRangeTo = std::numbers::pi;

  DrawWidth = 1920 - 17 - 67;
  DrawHeight = 1080 - 59 - 40 - 20;
  SetView({-10, 10, -5, 5});
  ViewYOCopy = 5;
  ComputeScales();
  LayerWidth = 1920;
  LayerHeight = 1080 - 59;
  SizeLayersForScreen(LayerWidth, LayerHeight, GraphBackColor);
  CompositeOffsetX = 0;
  CompositeOffsetY = 20;
  PaintBox1Rect = QRect(0, CompositeOffsetY + 24, 1920 - 17, 1080 - 59);
  SizePaintBoxSurface(PaintBox1Rect.size(), GraphBackColor);
  SetEscapePoll([] { return false; });
  OpenFunctionsWindow();
}

void BM_ParametricRepaint(benchmark::State& state) {
  for (auto _ : state) PaintParametricGraph();
}
BENCHMARK(BM_ParametricRepaint)->Unit(benchmark::kMillisecond);

// The layer operations a repaint is made of, each over the whole drawing area.
void BM_ClearLayer(benchmark::State& state) {
  for (auto _ : state) ClearLayer(AuxLayer, GraphBackColor);
}
BENCHMARK(BM_ClearLayer)->Unit(benchmark::kMillisecond);

void BM_CopyLayer(benchmark::State& state) {
  for (auto _ : state)
    CopyLayer(ContentLayer, QPoint(0, 0), CompositeLayer, QPoint(0, 0), CompositeLayer.size());
}
BENCHMARK(BM_CopyLayer)->Unit(benchmark::kMillisecond);

void BM_AndLayer(benchmark::State& state) {
  for (auto _ : state)
    AndLayer(ContentLayer, QPoint(0, 0), CompositeLayer, QPoint(0, 0), CompositeLayer.size());
}
BENCHMARK(BM_AndLayer)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetUpScene();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();

  constexpr int kRepaints = 100;
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < kRepaints; ++i) PaintParametricGraph();
  const double repaint = double(timer.nsecsElapsed()) / 1e6 / kRepaints;
  std::printf("\nparametric repaint at 1920 x 1080 (2,880 steps): %.2f ms per repaint (goal: under 10 ms)\n", repaint);
  // The reference: one plain pass of the screen's layer with a line per step.
  const double reference =
      bench::ReferencePaintMilliseconds(QSize(LayerWidth, LayerHeight), PaintBoxSurface.format(), 2880);
  std::printf("reference paint of 2,880 plain lines: %.2f ms, ratio %.2f\n", reference, repaint / reference);
  // 10 ms over the reference's 1.44 ms on 2026-12-19.
  bench::PrintGoal("parametric_repaint_2880", repaint, reference, 10 / 1.44);
  if (const QByteArray dump = qgetenv("KV_BENCH_PICTURE"); !dump.isEmpty())
    PaintBoxSurface.save(QString(dump));
  delete topicWindow.data();
  return 0;
}
