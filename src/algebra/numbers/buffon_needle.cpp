#include "algebra/numbers/buffon_needle.h"

#include <QPainter>
#include <cmath>

#include "core/decimal_separator.h"
#include "core/number_text.h"

namespace kv {

NeedleToss TossNeedle(std::mt19937& generator) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  NeedleToss t;
  t.offset = unit(generator) - 0.5;
  double x = 0, y = 0, r = 0;
  do {
    x = (unit(generator) - 0.5) * 2;
    y = unit(generator);
    r = std::sqrt(x * x + y * y);
  } while (r > 1 || r == 0);
  t.sine = y / r;
  t.cosine = x / r;
  t.crosses = 0.5 * t.sine >= std::fabs(t.offset);
  return t;
}

NeedleField::NeedleField(QSize size) : picture_(size, QImage::Format_RGB32) { Reset(16); }

void NeedleField::Reset(int lines) {
  tosses_ = crosses_ = 0;
  picture_.fill(Qt::white);
  spacing_ = std::max(1, picture_.height() / std::max(lines, 1));
  QPainter p(&picture_);
  p.setPen(QPen(Qt::black, 1));
  lineCount_ = 0;
  for (int y = 0; y < picture_.height(); y += spacing_) {
    p.drawLine(0, y, picture_.width(), y);
    ++lineCount_;
  }
  p.setPen(QPen(Qt::red, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(0, 0, picture_.width() - 1, picture_.height() - 1);
}

namespace {

// A one-pixel line with both ends, clipped to the picture (a needle is a few pixels long; the painter's
// set-up per line would cost more than the line).
void DrawNeedleLine(QImage& picture, int x0, int y0, int x1, int y1, QRgb colour) {
  const int width = picture.width(), height = picture.height();
  uchar* bits = picture.bits();
  const qsizetype stride = picture.bytesPerLine();
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    if (x0 >= 0 && x0 < width && y0 >= 0 && y0 < height) reinterpret_cast<QRgb*>(bits + y0 * stride)[x0] = colour;
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

}  // namespace

NeedleToss NeedleField::Toss(std::mt19937& generator, bool draw) {
  const NeedleToss t = TossNeedle(generator);
  ++tosses_;
  if (t.crosses) ++crosses_;
  if (draw) {
    const int cx = std::uniform_int_distribution<int>(0, picture_.width())(generator);
    const int line = std::uniform_int_distribution<int>(0, lineCount_)(generator);
    const int cy = line * spacing_ + int(std::lround(spacing_ * t.offset));
    const double half = spacing_ * 0.5;
    const int hx = int(std::lround(half * t.cosine)), hy = int(std::lround(half * t.sine));
    std::uniform_int_distribution<int> channel(0, 249);
    const int red = channel(generator), green = channel(generator), blue = channel(generator);
    DrawNeedleLine(picture_, cx - hx, cy - hy, cx + hx, cy + hy, qRgb(red, green, blue));
  }
  return t;
}

QString NeedleField::CountsText() const {
  return QStringLiteral("Tosses: %1   Crosses: %2").arg(tosses_).arg(crosses_);
}

QString NeedleField::EstimateText() const {
  if (crosses_ <= 0) return {};
  return FixedText(2.0 * double(tosses_) / double(crosses_), 6);
}

}  // namespace kv
