#include "graph2d/graph_layers.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

namespace kv {
namespace {

QImage Noise(int w, int h, quint32 seed) {
  QImage image(w, h, kLayerFormat);
  QRandomGenerator random(seed);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) row[x] = random.generate() | 0xFF000000u;
  }
  return image;
}

// Large layers are passed in bands on several threads; every pixel must come out as one pass would
// leave it, at the edges of the bands and of the clipped rectangle too.
TEST(GraphLayersTest, LargePassesMatchThePixelRule) {
  const QImage source = Noise(1100, 800, 7);
  const QImage before = Noise(1100, 800, 11);
  const QPoint to(-3, 5), from(9, 0);
  const QSize size(1200, 790);  // clipped by both images

  QImage anded = before.copy();
  AndLayer(anded, to, source, from, size);
  QImage copied = before.copy();
  CopyLayer(copied, to, source, from, size);
  int wrong = 0;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      const QPoint s = QPoint(x, y) - to + from;
      const bool inside = x >= 0 && y >= to.y() && s.x() < source.width() && s.y() < source.height() &&
                          s.x() - from.x() < size.width() && s.y() - from.y() < size.height();
      const QRgb old = before.pixel(x, y);
      const QRgb in = inside ? source.pixel(s) : 0;
      wrong += anded.pixel(x, y) != (inside ? (old & in) | 0xFF000000u : old);
      wrong += copied.pixel(x, y) != (inside ? in : old);
    }
  }
  EXPECT_EQ(wrong, 0);

  ClearLayer(anded, 0x00FF00);
  EXPECT_EQ(anded.pixel(0, 0), qRgb(0, 255, 0));
  EXPECT_EQ(anded.pixel(1099, 799), qRgb(0, 255, 0));
  EXPECT_EQ(anded.pixel(550, 400), qRgb(0, 255, 0));
}

}  // namespace
}  // namespace kv
