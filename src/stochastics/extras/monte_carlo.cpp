#include "stochastics/extras/monte_carlo.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/number_text.h"

namespace kv {

QImage EmptyMonteCarloPicture() {
  QImage picture(kMonteCarloPictureSize, kMonteCarloPictureSize, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setPen(QPen(Qt::black, 2));
  painter.drawRect(0, 0, kMonteCarloPictureSize, kMonteCarloPictureSize);
  return picture;
}

std::int64_t ThrowPoints(std::mt19937_64& generator, std::int64_t count, QImage* picture, std::int64_t first) {
  static constexpr int kSigns[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  const QRgb red = qRgb(255, 0, 0);
  const QRgb blue = qRgb(0, 0, 255);
  constexpr int kLast = kMonteCarloPictureSize - 1;
  // The picture's rows written directly where its format and size allow, else through setPixel.
  const bool direct = picture && picture->width() >= kMonteCarloPictureSize &&
                      picture->height() >= kMonteCarloPictureSize &&
                      (picture->format() == QImage::Format_RGB32 || picture->format() == QImage::Format_ARGB32);
  uchar* const bits = direct ? picture->bits() : nullptr;
  const qsizetype stride = direct ? picture->bytesPerLine() : 0;
  // 100 ± 100·x is never negative, and below 1 a multiple of 2^-46: adding 0.5 and truncating rounds as lround.
  const auto pixel = [](double v) { return std::min(int(v + 0.5), int(kLast)); };
  std::int64_t hits = 0;
  for (std::int64_t i = first; i < first + count; ++i) {
    const double x = UniformUnit(generator);
    const double y = UniformUnit(generator);
    const bool inside = x * x + y * y <= 1.0;
    if (inside) ++hits;
    if (!picture || ((i / 4) % 2) == 0) continue;
    const int* sign = kSigns[i % 4];
    const int px = pixel(100.0 + 100.0 * sign[0] * x);
    const int py = pixel(100.0 + 100.0 * sign[1] * y);
    if (direct) {
      reinterpret_cast<QRgb*>(bits + py * stride)[px] = inside ? red : blue;
    } else {
      picture->setPixel(px, py, inside ? red : blue);
    }
  }
  return hits;
}

QString DeviationText(double estimate) {
  const double deviation = 100.0 - 100.0 * std::numbers::pi / estimate;
  // A close estimate keeps four significant digits of its deviation, which six decimals would cut.
  return SignificantTextOr(FixedText(deviation, 6, 12), deviation, 6) + QStringLiteral(" %");
}

namespace {

// numerator / tries with six decimals, from the whole numbers: the ratio is often an exact tie at the
// seventh decimal (60001 of 80000 is 0.7500125), which its binary value would round either way; a tie is
// rounded up, as every number text does.
QString SixDecimals(std::int64_t numerator, std::int64_t tries) {
  const __int128 scaled = __int128(numerator) * 1000000;
  std::int64_t millionths = std::int64_t(scaled / tries);
  if (2 * (scaled % tries) >= tries) ++millionths;
  return FixedText(Extended(millionths) / 1000000, 6, 12);
}

}  // namespace

MonteCarloTexts MonteCarloResultTexts(std::int64_t tries, std::int64_t hits) {
  if (tries <= 0) return {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
  const double estimate = 4.0 * double(hits) / double(tries);
  return {SixDecimals(hits, tries), SixDecimals(4 * hits, tries), DeviationText(estimate)};
}

}  // namespace kv
