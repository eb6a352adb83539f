// Escape-time pictures of the Mandelbrot set and of Julia sets: the view of the paint box, the
// iteration of one pixel, the colour rules with their palette, and a run that computes one column at a time.
#pragma once

#include <QImage>
#include <QRgb>
#include <array>

#include "core/types.h"

namespace kv {

inline constexpr int kMandelbrotKind = 1;
inline constexpr int kJuliaKind = 2;

// The 14 colours of the colour pictures, black to white.
extern const std::array<QRgb, 14> FractalPalette;

struct FractalSettings {
  int kind = kMandelbrotKind;
  int iterations = 100;
  double limit = 4;       // compared with the modulus of z
  double viewEdge = -2;   // Z; minus the resolution when the window opens
  Extended juliaRe = -0.8L;  // c of a Julia set
  Extended juliaIm = 1.3L;
  bool blackWhite = false;   // "Display black / white"
  bool centralBlack = true;  // "Central body black"
};

// Where the run starts and how it steps: column X (1-based) has x = x1 + (X - 1)·step, row Y has
// y = y1 + (Y - 1)·step, both reached by repeated addition; `rows` is 2·e with e = H / 2 rounded half to even.
struct FractalView {
  Extended x1 = 0;
  Extended y1 = 0;
  Extended step = 0;
  int rows = 0;
};
FractalView MakeFractalView(int kind, int width, int height, Extended viewEdge);

struct FractalPixel {
  int n = 0;       // iterations done
  Extended r = 0;  // final modulus of z
};
// Iterates z := z² + c while n < iterations and |z| < limit.
FractalPixel IterateFractal(Extended zRe, Extended zIm, Extended cRe, Extended cIm, int iterations, double limit);

// The colour of a pixel after its iteration.
QRgb FractalColour(const FractalSettings& settings, const FractalPixel& pixel);

// One picture, computed column by column onto an image the size of the paint box.
class FractalRun {
 public:
  FractalRun(const FractalSettings& settings, int width, int height);
  bool Done() const { return column_ >= width_; }
  int Column() const { return column_; }  // the next column, from 0
  // Computes the next column and sets its pixels of `image` (rows beyond the image are not shown).
  void NextColumn(QImage& image);
  // All remaining columns.
  void Finish(QImage& image);

 private:
  FractalSettings settings_;
  FractalView view_;
  int width_;
  int column_ = 0;
  Extended x_;
};

}  // namespace kv
