// The default Mandelbrot picture (100 iterations, limit 4, resolution 2) at 1920 x 1080, computed column
// by column as the drawing window does: milliseconds of one picture after a warm-up. Goal: under 1500 ms.
#include <chrono>
#include <cstdio>

#include <QImage>

#include "bench_reference.h"
#include "tools/quantities/fractals.h"

int main() {
  const auto picture = [] {
    QImage image(1920, 1080, QImage::Format_RGB32);
    kv::FractalRun run(kv::FractalSettings{}, image.width(), image.height());
    while (!run.Done()) run.NextColumn(image);
    return image.pixel(960, 540);
  };
  picture();
  const auto start = std::chrono::steady_clock::now();
  const unsigned pixel = picture();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // The reference: the bare iteration z := z² + c at the same points, without colours or columns.
  const kv::FractalSettings settings;
  const kv::FractalView view = kv::MakeFractalView(settings.kind, 1920, 1080, settings.viewEdge);
  volatile long long sink = 0;
  const double reference = kv::bench::MedianMilliseconds(1, [&] {
    long long total = 0;
    kv::Extended x = view.x1;
    for (int X = 0; X < 1920; ++X, x += view.step) {
      kv::Extended y = view.y1;
      for (int Y = 0; Y < std::min(view.rows, 1080); ++Y, y += view.step) {
        kv::Extended re = 0, im = 0;
        int n = 0;
        while (n < settings.iterations && re * re + im * im < settings.limit * settings.limit) {
          const kv::Extended t = re * re - im * im + x;
          im = 2 * re * im + y;
          re = t;
          ++n;
        }
        total += n;
      }
    }
    sink = total;
  });
  std::printf("default Mandelbrot picture 1920x1080: %.1f ms (goal 1500 ms) [%08x], bare iterations %.1f ms, "
              "ratio %.2f\n",
              ms, pixel, reference, ms / reference);
  // 1500 ms over the bare iterations' 179.2 ms on 2026-12-19.
  kv::bench::PrintGoal("mandelbrot_1920x1080", ms, reference, 1500 / 179.2);
  return 0;
}
