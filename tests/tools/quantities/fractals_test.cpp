#include <gtest/gtest.h>

#include "tools/quantities/fractals.h"

namespace kv {
namespace {

constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;

TEST(FractalsTest, ViewOfBothKinds) {
  const struct {
    int kind, width, height;
    Extended edge, x1, y1, step;
    int rows;
  } cases[] = {
      {kMandelbrotKind, 800, 600, -2, -3.35L, -2, 2.0L / 300, 600},
      {kMandelbrotKind, 800, 600, -1, -1.85L, -1, 1.0L / 300, 600},  // zoom in halves the view
      {kMandelbrotKind, 800, 600, -0.5L, -1.1L, -0.5L, 0.5L / 300, 600},
      {kJuliaKind, 800, 600, -2, 2 * 800.0L / 600, 2, -2.0L / 300, 600},
      {kMandelbrotKind, 10, 5, -2, -3.35L, -2, 1, 4},   // 2.5 rounds to 2
      {kMandelbrotKind, 10, 7, -2, -3.35L, -2, 0.5L, 8},  // 3.5 rounds to 4
      {kMandelbrotKind, 10, 1, -2, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const FractalView v = MakeFractalView(c.kind, c.width, c.height, c.edge);
    EXPECT_NEAR(double(v.x1), double(c.x1), 1e-12) << c.height << " " << double(c.edge);
    EXPECT_NEAR(double(v.y1), double(c.y1), 1e-12);
    EXPECT_NEAR(double(v.step), double(c.step), 1e-12);
    EXPECT_EQ(v.rows, c.rows);
  }
  EXPECT_EQ(MakeFractalView(kMandelbrotKind, 800, 600, 0).step, 0);
}

TEST(FractalsTest, IterationCountsAndLimits) {
  const struct {
    Extended cRe, cIm;
    int iterations;
    double limit;
    int n;
  } cases[] = {
      {0, 0, 100, 4, 100}, {-3.35L, 0, 100, 4, 2}, {1, 0, 100, 4, 3},
      {0, 0, 0, 4, 0},     {-3.35L, 0, 100, 0, 0}, {-3.35L, 0, 100, -1, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(IterateFractal(0, 0, c.cRe, c.cIm, c.iterations, c.limit).n, c.n);
  EXPECT_NEAR(double(IterateFractal(3, 4, 0, 0, 0, 4).r), 5, 1e-12);
}

TEST(FractalsTest, ColourRules) {
  FractalSettings mandel;
  FractalSettings julia;
  julia.kind = kJuliaKind;
  const auto colour = [](FractalSettings s, bool bw, bool body, int n, Extended r) {
    s.blackWhite = bw;
    s.centralBlack = body;
    return FractalColour(s, {n, r});
  };
  const struct {
    const FractalSettings* settings;
    bool blackWhite, centralBlack;
    int n;
    Extended r;
    QRgb expected;
  } cases[] = {
      {&mandel, true, true, 5, 9, kWhite},     {&mandel, true, true, 100, 0.2L, kBlack},
      {&julia, true, true, 0, 9, kBlack},      {&julia, true, true, 1, 9, kWhite},
      {&julia, true, true, 13, 9, kWhite},     {&julia, true, true, 14, 9, kBlack},
      {&mandel, false, true, 2, 9, FractalPalette[2]}, {&mandel, false, true, 13, 9, kWhite},
      {&mandel, false, true, 100, 0.2L, kBlack},      {&julia, false, true, 8, 9, FractalPalette[8]},
      {&mandel, false, false, 100, 0.505L, FractalPalette[7]},  // ring 50
      {&mandel, false, false, 100, 0.145L, qRgb(1, 0, 0)},     // ring 14: index -1
      {&mandel, false, false, 3, 4.5L, FractalPalette[3]},     // beyond the rings
      {&mandel, false, false, 40, 4.5L, qRgb(1, 0, 0)},
      {&julia, false, false, 40, 0.03L, FractalPalette[0]},    // ring 1
      {&julia, false, false, 40, 4.5L, qRgb(7, 0, 0)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(colour(*c.settings, c.blackWhite, c.centralBlack, c.n, c.r), c.expected)
        << c.n << " " << double(c.r);
}

TEST(FractalsTest, RunGrowsColumnByColumn) {
  FractalSettings settings;
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(qRgb(9, 9, 9));
  FractalRun run(settings, image.width(), image.height());
  for (int i = 0; i < 3; ++i) run.NextColumn(image);
  EXPECT_EQ(run.Column(), 3);
  EXPECT_NE(image.pixel(2, 0), qRgb(9, 9, 9));
  EXPECT_EQ(image.pixel(3, 0), qRgb(9, 9, 9));
  run.Finish(image);
  EXPECT_TRUE(run.Done());
  // c = 0 lies at x = -3.35 + 22·(2/15) ≈ -0.42, y = 0: the black body; the left edge escapes at once.
  EXPECT_EQ(image.pixel(22, 15), kBlack);
  EXPECT_EQ(image.pixel(0, 15), FractalPalette[2]);

  settings.blackWhite = true;
  settings.iterations = 0;
  FractalRun none(settings, image.width(), image.height());
  none.Finish(image);
  for (int x = 0; x < image.width(); x += 7)
    for (int y = 0; y < image.height(); y += 5) EXPECT_EQ(image.pixel(x, y), kBlack);
}

}  // namespace
}  // namespace kv
