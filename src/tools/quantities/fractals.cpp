#include "tools/quantities/fractals.h"

#include <cmath>

namespace kv {

const std::array<QRgb, 14> FractalPalette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(0, 0, 128),   qRgb(128, 0, 128),
    qRgb(0, 128, 128),   qRgb(128, 128, 128), qRgb(192, 192, 192), qRgb(255, 0, 0), qRgb(0, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

FractalView MakeFractalView(int kind, int width, int height, Extended viewEdge) {
  FractalView view;
  const Extended e = std::nearbyint(Extended(height) / 2);
  if (e <= 0 || width <= 0) return view;
  const Extended z = viewEdge;
  view.rows = int(2 * e);
  if (kind == kJuliaKind) {
    view.step = z / e;
    view.y1 = -z;
    view.x1 = -z * width / height;
  } else {
    view.step = -z / e;
    view.y1 = z;
    view.x1 = std::fabs(z) >= 1 ? z - std::fabs(z / 2) - 0.35L : z + z / 2 - 0.35L;
  }
  return view;
}

FractalPixel IterateFractal(Extended re, Extended im, Extended cRe, Extended cIm, int iterations, double limit) {
  FractalPixel pixel;
  // |z| < limit is tested on the squares; a limit of 0 or below lets no pixel iterate.
  const Extended limit2 = Extended(limit) * limit;
  Extended re2 = re * re;
  Extended im2 = im * im;
  if (limit > 0) {
    int n = 0;
    while (n < iterations && re2 + im2 < limit2) {
      ++n;
      im = 2 * re * im + cIm;
      re = re2 - im2 + cRe;
      re2 = re * re;
      im2 = im * im;
    }
    pixel.n = n;
  }
  pixel.r = std::sqrt(re2 + im2);
  return pixel;
}

QRgb FractalColour(const FractalSettings& settings, const FractalPixel& pixel) {
  const int n = pixel.n;
  const bool julia = settings.kind == kJuliaKind;
  if (settings.blackWhite) {
    if (julia) return n >= 1 && n <= 13 ? FractalPalette[13] : FractalPalette[0];
    return n < settings.iterations ? FractalPalette[13] : FractalPalette[0];
  }
  if (settings.centralBlack) return n <= 13 ? FractalPalette[std::size_t(n)] : FractalPalette[0];
  // Rings of the final modulus: ring k runs from k·width to (k + 1)·width, the bounds summed up as they go.
  const int rings = julia ? 50 : 100;
  const Extended width = julia ? 0.02L : 0.01L;
  int m = n;
  Extended lower = 0;
  for (int k = 1; k <= rings; ++k) {
    lower += width;
    if (lower <= pixel.r && pixel.r < lower + width) {
      m = k % 14 - 1;
      break;
    }
  }
  if (m >= 0 && m <= 13) return FractalPalette[std::size_t(m)];
  return julia ? qRgb(7, 0, 0) : qRgb(1, 0, 0);
}

FractalRun::FractalRun(const FractalSettings& settings, int width, int height)
    : settings_(settings), width_(width), x_(0) {
  view_ = MakeFractalView(settings.kind, width, height, settings.viewEdge);
  x_ = view_.x1;
  if (view_.rows == 0) column_ = width_;
}

void FractalRun::NextColumn(QImage& image) {
  if (Done()) return;
  const int X = column_;
  const bool julia = settings_.kind == kJuliaKind;
  const int shown = std::min(view_.rows, image.height());
  const bool inside = X < image.width();
  Extended y = view_.y1;
  for (int Y = 0; Y < shown; ++Y) {
    const FractalPixel pixel = julia ? IterateFractal(x_, y, settings_.juliaRe, settings_.juliaIm,
                                                      settings_.iterations, settings_.limit)
                                     : IterateFractal(0, 0, x_, y, settings_.iterations, settings_.limit);
    if (inside) image.setPixel(X, Y, FractalColour(settings_, pixel));
    y += view_.step;
  }
  x_ += view_.step;
  ++column_;
}

void FractalRun::Finish(QImage& image) {
  while (!Done()) NextColumn(image);
}

}  // namespace kv
