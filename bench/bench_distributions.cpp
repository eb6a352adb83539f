// The distribution pictures as the graph window draws them at 1920 × 1080: the risk curve of a test
// with 999 samples, the Poisson diagram's 1001 bars with labels and contour, and the law of great
// numbers with 50 events and 500 trials more per column; each beside the plain way it replaces.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <random>

#include "bench_reference.h"
#include "core/canvas.h"
#include "core/numerics/numeric.h"
#include "graph2d/content_painter.h"
#include "graph2d/view_transform.h"
#include "stochastics/distributions/discrete_distributions.h"
#include "stochastics/distributions/distribution_bars.h"
#include "stochastics/distributions/great_numbers.h"
#include "stochastics/distributions/risk_curve.h"

namespace {

using namespace kv;

QImage& Picture() {
  static QImage image(1920, 1080, QImage::Format_RGB32);
  return image;
}

// p from 0 to 1 over 1920 columns, the error from -100 to 100 %.
void RiskView() {
  ScaleX = 1.0 / 1920;
  ViewXL = 0;
  OriginX = 0;
  ScaleY = 200.0 / 1080;
  OriginY = 540;
  OriginTopY = 100;
  ScreenOffsetY = 0;
  DrawWidth = 1920;
}

const RiskCurveInput kRisk{999, TestKind::Both, 470, 530, 0.5};

void BM_RiskCurve_n999(benchmark::State& state) {
  RiskView();
  for (auto _ : state) {
    Picture().fill(Qt::white);
    Canvas canvas(&Picture());
    benchmark::DoNotOptimize(PaintRiskCurve(canvas, kRisk, {}));
  }
}
BENCHMARK(BM_RiskCurve_n999)->Unit(benchmark::kMillisecond);

// The same sums term by term with Binomial(), as the curve would be without its recurrence.
void BM_RiskSums_Binomial(benchmark::State& state) {
  for (auto _ : state) {
    Extended total = 0;
    for (int c = 0; c <= 1920; ++c) {
      const Extended p = Extended(c) / 1920;
      for (int j = kRisk.from; j <= kRisk.to; ++j)
        total += Binomial(999, j) * std::pow(p, j) * std::pow(1 - p, 999 - j);
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_RiskSums_Binomial)->Unit(benchmark::kMillisecond);

void BM_PoissonDiagram_1001Bars(benchmark::State& state) {
  ScaleX = 40.0 / 1920;
  OriginX = 960;
  ScaleY = 2.0 / 1080;
  OriginY = 540;
  ScreenOffsetY = 0;
  BarDiagram d;
  d.values = GraphListTexts(PoissonTerms(12.5L, 1000).probabilities);
  d.labels = d.contour = true;
  d.fill = 255;
  d.section = 35;
  for (auto _ : state) {
    Picture().fill(Qt::white);
    Canvas canvas(&Picture());
    PaintDistributionBars(canvas, d);
  }
}
BENCHMARK(BM_PoissonDiagram_1001Bars)->Unit(benchmark::kMillisecond);

void GreatNumbersView() {
  DrawWidth = 500;
  ScaleY = 2.0 / 1080;
  OriginTopY = 1;
  ScreenOffsetY = 0;
}

void BM_GreatNumbers_m50_r500(benchmark::State& state) {
  GreatNumbersView();
  std::uint64_t seed = 1;
  for (auto _ : state) {
    Picture().fill(Qt::white);
    Canvas canvas(&Picture());
    benchmark::DoNotOptimize(PaintGreatNumbers(canvas, 50, 500, seed++, {}));
  }
}
BENCHMARK(BM_GreatNumbers_m50_r500)->Unit(benchmark::kMillisecond);

// The same counts by t·r single draws per column (about 63 million for 501 columns).
void BM_GreatNumbers_SingleDraws(benchmark::State& state) {
  std::mt19937_64 generator(1);
  std::uniform_int_distribution<int> event(0, 49);
  for (auto _ : state) {
    std::int64_t counts[50] = {};
    for (std::int64_t t = 1; t <= 501; ++t) {
      std::fill(std::begin(counts), std::end(counts), 0);
      for (std::int64_t i = 0; i < t * 500; ++i) ++counts[event(generator)];
    }
    benchmark::DoNotOptimize(counts);
  }
}
BENCHMARK(BM_GreatNumbers_SingleDraws)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  bench::RecordingReporter<> reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The references: the picture filled with a plain line per column, four per bar, one per column.
  const QSize size = Picture().size();
  const QImage::Format format = Picture().format();
  // 30 ms over 1.38 ms, 10 ms over 2.33 ms, 10 ms over 0.47 ms on 2026-12-19.
  reporter.Goal("BM_RiskCurve_n999", "risk_curve_n999", bench::ReferencePaintMilliseconds(size, format, 1920),
                30 / 1.38);
  reporter.Goal("BM_PoissonDiagram_1001Bars", "poisson_1001_bars", bench::ReferencePaintMilliseconds(size, format, 4 * 1001),
                10 / 2.33);
  reporter.Goal("BM_GreatNumbers_m50_r500", "great_numbers_m50_r500",
                bench::ReferencePaintMilliseconds(size, format, 501), 10 / 0.47);
  return 0;
}
