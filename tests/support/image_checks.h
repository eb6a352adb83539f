// Pixel comparisons that the picture tests share.
#pragma once

#include <QImage>
#include <QRgb>
#include <cstdlib>

namespace kv::testing_support {

inline const QRgb kBlackRgb = qRgb(0, 0, 0);
inline const QRgb kRedRgb = qRgb(255, 0, 0);
inline const QRgb kBlueRgb = qRgb(0, 0, 255);

// How many pixels differ in colour (alpha ignored); -1 when the sizes differ.
inline int DifferentPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  int n = 0;
  for (int r = 0; r < x.height(); ++r)
    for (int c = 0; c < x.width(); ++c) n += (x.pixel(c, r) & 0xFFFFFF) != (y.pixel(c, r) & 0xFFFFFF);
  return n;
}

// The mean difference of one colour channel over the picture (0 to 255).
inline double MeanChannelError(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  for (int r = 0; r < x.height(); ++r) {
    for (int c = 0; c < x.width(); ++c) {
      const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  }
  return sum / (3.0 * x.width() * x.height());
}

// How many pixels of column x, or of row y, have the colour.
inline int CountInColumn(const QImage& image, int x, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) n += image.pixel(x, y) == colour;
  return n;
}
inline int CountInRow(const QImage& image, int y, QRgb colour) {
  int n = 0;
  for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
  return n;
}

}  // namespace kv::testing_support
