// The default Mandelbrot picture (100 iterations, limit 4, resolution 2) at 1920 x 1080, computed column
// by column as the drawing window does: milliseconds of one picture after a warm-up. Goal: under 1500 ms.
#include <chrono>
#include <cstdio>

#include <QImage>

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
  std::printf("default Mandelbrot picture 1920x1080: %.1f ms (goal 1500 ms) [%08x]\n", ms, pixel);
  return 0;
}
