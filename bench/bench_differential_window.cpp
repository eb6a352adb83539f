// The first-order differential equation window as the user meets it: the whole Calculate of 9999 steps
// with its 10,000 list rows (offscreen), and one repaint of that solution curve at 1920 x 1080.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QLineEdit>
#include <cstdio>

#include "algebra/differential/de_graph_rows.h"
#include "algebra/differential/de_state.h"
#include "algebra/differential/first_order_window.h"
#include "bench_reference.h"
#include "core/canvas.h"
#include "core/decimal_separator.h"
#include "core/messages.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "platform/mask_edit.h"

namespace {

using namespace kv;

void TypeProblem() {
  Form116->Ed_Formel->setText(QStringLiteral("-0.4*X^2+0.4*Y"));
  Form116->Ed_Start->SetText(QStringLiteral("1"));
  Form116->Ed_Von_Anz->SetText(QStringLiteral("1"));
  Form116->Ed_Bis_Anz->SetText(QStringLiteral("10"));
  Form116->Ed_Anz->SetText(QStringLiteral("9999"));
}

void WholeCalculate(benchmark::State& state) {
  for (auto _ : state) {
    Form116->Btn_Berechnen->click();
    benchmark::DoNotOptimize(SolutionXTexts.size());
  }
  state.counters["rows"] = double(SolutionXTexts.size());
}

void CurveRepaint(benchmark::State& state) {
  Form116->Btn_Berechnen->click();
  // x 1 … 10 across the picture, y -40 … 2 down it.
  QImage layer(1920, 1080, kLayerFormat);
  ScaleX = 9.0 / 1800;
  ScaleY = 42.0 / 1000;
  OriginX = 60 - 1 / ScaleX;
  OriginY = 40 + 2 / ScaleY;
  ScreenOffsetY = 0;
  Canvas canvas(&layer);
  for (auto _ : state) {
    layer.fill(Qt::white);
    PaintDECurves(canvas, 33);
    benchmark::ClobberMemory();
  }
  state.counters["points"] = double(SolutionXTexts.size());
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  qputenv("KALVENOR_HOME", home.path().toUtf8());
  QApplication app(argc, argv);
  ResetSharedState();
  if (!InitProgramDir()) return 1;
  InitGlobalSettings();
  BuildMessageCatalogue();
  DecimalComma = false;
  CreateFormOnce(Form116);
  Form116->show();
  TypeProblem();

  benchmark::RegisterBenchmark("FirstOrderWindow/Calculate9999", WholeCalculate)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("FirstOrderWindow/CurveRepaint1920x1080", CurveRepaint)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  bench::RecordingReporter<> reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::printf("\nGoals: the whole Calculate with its list at most 250 ms, one repaint at most 5 ms.\n");
  // The references: the four slopes of every Runge-Kutta step evaluated bare, and the layer filled with a
  // plain line per solution point.
  const double slopes = bench::BareEvaluationsMilliseconds(QStringLiteral("-0.4*X^2+0.4*Y"), 4 * 9999);
  const double paint = bench::ReferencePaintMilliseconds(QSize(1920, 1080), kLayerFormat, 10000);
  std::printf("bare slopes %.2f ms, reference paint %.2f ms\n", slopes, paint);
  // 250 ms over the slopes' 0.99 ms, 5 ms over the paint's 5.83 ms on 2026-12-19.
  reporter.Goal("FirstOrderWindow/Calculate9999", "calculate_9999_with_list", slopes, 250 / 0.99);
  reporter.Goal("FirstOrderWindow/CurveRepaint1920x1080", "curve_repaint", paint, 5 / 5.83);
  delete Form116.data();
  CloseGlobalSettings();
  return 0;
}
