// One repaint of a 3D bar chart with 100 series of 100 points at the chart windows' 545 x 385 pixels:
// milliseconds per repaint, the mean of 20 after a warm-up. Goal: under 50 ms.
#include <chrono>
#include <cstdio>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "bench_reference.h"
#include "tools/diagrams/chart_view.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  kv::ChartModel model;
  for (int k = 0; k < 100; ++k) {
    kv::ChartSeries s;
    s.name = QStringLiteral("Serie%1").arg(k + 1);
    s.colour = kv::AutomaticChartColour(k);
    for (int p = 0; p < 100; ++p) s.points.push_back({double((k * 37 + p * 11) % 50 + 1), QStringLiteral("P%1").arg(p), s.colour});
    model.series.push_back(std::move(s));
  }
  QImage image(545, 385, QImage::Format_RGB32);
  const auto repaint = [&] {
    QPainter painter(&image);
    kv::PaintChart(painter, model, image.size());
  };
  repaint();
  constexpr int runs = 20;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) repaint();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / runs;
  // The reference: the chart's canvas filled, with four plain lines per bar.
  const double reference = kv::bench::ReferencePaintMilliseconds(image.size(), image.format(), 4 * 100 * 100);
  std::printf("3D bar chart, 100 series of 100 points, 545x385: %.2f ms per repaint (goal 50 ms), reference paint "
              "%.2f ms, ratio %.2f\n",
              ms, reference, ms / reference);
  // 50 ms over the reference's 16.7 ms on 2026-12-19.
  kv::bench::PrintGoal("bar_chart_100x100", ms, reference, 50 / 16.7);
  return 0;
}
