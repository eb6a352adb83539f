// kv-make-solitaire-texture: renders the wood texture of the solitaire board (data/Examples/Solitaire.bmp).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

// Fills a 300 by 300 image pixel by pixel with a wavy ring pattern in brown tones and saves it as
// a BMP under the path given as the only argument. A wrong argument count or a failed save returns
// 1. The fixed seed repeats the same grain on each run of a build.
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: kv-make-solitaire-texture <output.bmp>\n");
    return 1;
  }
  constexpr int kSize = 300;
  QImage image(kSize, kSize, QImage::Format_RGB32);
  std::mt19937 random(34);
  std::uniform_real_distribution<double> jitter(-1.0, 1.0);
  // Grain: rings around a far centre, bent by a few slow waves, with fine noise.
  const double phase1 = jitter(random) * 3, phase2 = jitter(random) * 3;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const double bend = 6 * std::sin(y / 37.0 + phase1) + 3 * std::sin(y / 11.0 + phase2);
      const double ring = std::sin((x + bend) / 5.5 + 0.8 * std::sin(y / 53.0));
      const double noise = jitter(random) * 0.08;
      // With ring in -1 to 1 and noise within 0.08, t stays between 0.17 and 0.93. Red then runs
      // from about 161 to 215, so the clamps only matter if these factors grow.
      const double t = 0.55 + 0.3 * ring + noise;
      const int r = int(std::clamp(150 + 70 * t, 0.0, 255.0));
      const int g = int(std::clamp(95 + 55 * t, 0.0, 255.0));
      const int b = int(std::clamp(45 + 30 * t, 0.0, 255.0));
      image.setPixel(x, y, qRgb(r, g, b));
    }
  if (!image.save(QString::fromLocal8Bit(argv[1]), "BMP")) {
    std::fprintf(stderr, "kv-make-solitaire-texture: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
