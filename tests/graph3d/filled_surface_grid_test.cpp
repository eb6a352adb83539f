/*
 * Samples formulas on an N by N grid and checks the heights, the marks of undefined or outside
 * points and the height extent. Indices run from 1; the first one, i, picks y and the second, j,
 * picks x, at -r + 2r * index / N. An explicit formula gives heights, while an implicit one gives
 * a flat region whose marks tell inside from outside.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "graph3d/filled_surface_grid.h"

namespace kv {
namespace {

// With the defaults, neighbouring samples lie 6 / 40 = 0.15 apart.
FilledGrid Grid(const QString& formula, double rx = 3, double ry = 3, bool implicit = false, int n = 40) {
  return ComputeFilledGrid({formula, rx, ry, n, implicit});
}

TEST(FilledSurfaceGrid, ParaboloidGivesItsHighestValueTimesOnePointOhFive) {
  const FilledGrid g = Grid("X^2/2+Y^2/2-1");
  // The highest sample is the corner x = y = 3: 4.5 + 4.5 - 1 = 8, and 8 * 1.05 = 8.4.
  EXPECT_NEAR(double(g.ZExtent), 8.4, 1e-9);
  EXPECT_NEAR(g.Value(40, 40), 8, 1e-9);
}

TEST(FilledSurfaceGrid, SamplesLeaveOutTheLowestValue) {
  const FilledGrid g = Grid("X", 3, 1);
  // Column 1 is -3 + 0.15 = -2.85, so -3 itself is not sampled, while column 40 is exactly 3.
  EXPECT_NEAR(g.Value(5, 1), -2.85, 1e-12);
  EXPECT_NEAR(g.Value(5, 40), 3, 1e-12);
  EXPECT_NEAR(g.Value(5, 2), -2.7, 1e-12);
  EXPECT_NEAR(double(g.ZExtent), 3.15, 1e-12);
  EXPECT_NEAR(FilledGridCoordinate(1, 40, 1), -0.95, 1e-15);
}

TEST(FilledSurfaceGrid, ZeroCoordinateIsEvaluatedNearZero) {
  const FilledGrid g = Grid("SIN(X)/X");
  for (int i = 1; i <= 40; ++i)
    for (int j = 1; j <= 40; ++j) ASSERT_FALSE(g.Marked(i, j)) << i << "," << j;
  // Column 20 is -3 + 20 * 0.15 = 0, where the quotient would be 0 / 0.
  EXPECT_NEAR(g.Value(1, 20), 1, 1e-9);  // x = 0
}

TEST(FilledSurfaceGrid, UndefinedPointsAreMarked) {
  const FilledGrid g = Grid("SQRT(X)");
  for (int j = 1; j <= 40; ++j) {
    const bool negative = FilledGridCoordinate(j, 40, 3) < 0;
    EXPECT_EQ(g.Marked(7, j), negative) << j;
    if (negative) {
      // A marked sample holds 0, which is also a valid height, so the mark must be asked first.
      EXPECT_EQ(g.Value(7, j), 0);
    }
  }
}

TEST(FilledSurfaceGrid, ImplicitFunctionIsAFlatDiscOfItsPositivePart) {
  const FilledGrid g = Grid("1-X^2-Y^2", 3, 3, true);
  // The extent is 1 without the factor 1.05; the function value decides the mark and never becomes
  // a height.
  EXPECT_EQ(double(g.ZExtent), 1);
  int inside = 0;
  for (int i = 1; i <= 40; ++i)
    for (int j = 1; j <= 40; ++j) {
      const double x = FilledGridCoordinate(j, 40, 3), y = FilledGridCoordinate(i, 40, 3);
      EXPECT_EQ(g.Marked(i, j), !(1 - x * x - y * y > 0)) << i << "," << j;
      EXPECT_EQ(g.Value(i, j), 0);
      inside += g.Marked(i, j) ? 0 : 1;
    }
  // The unit disc holds about 3.14 / 0.0225 = 140 samples, so this fails if too much is marked.
  EXPECT_GT(inside, 100);
}

TEST(FilledSurfaceGrid, FormulaUndefinedEverywhereGivesZeroExtent) {
  const FilledGrid g = Grid("SQRT(-1-X^2)");
  // Code that divides by the extent has to expect this 0.
  EXPECT_EQ(double(g.ZExtent), 0);
  EXPECT_TRUE(g.Marked(10, 10));
}

TEST(FilledSurfaceGrid, PiAndZeroRangeAndSizes) {
  const FilledGrid g = Grid("PI", 0, 2, false, 30);
  EXPECT_EQ(g.N, 30);
  // A range of 0 is replaced by 1, while the other range and N stay as given.
  EXPECT_EQ(g.RangeX, 1);
  EXPECT_NEAR(g.Value(3, 3), 3.14159265358979, 1e-12);
}

// An implicit grid where F > 0 at no sample says so, decided on the samples: -X²-Y² is below 0 at every
// sample (0 is taken as 0.00001); -(X-3)² reaches 0 at the last column x = 3 but is nowhere above it.
TEST(FilledSurfaceGrid, AnImplicitRegionWithoutSamplesIsNamed) {
  // The last column is x = 3, so X-3.01 stays below 0 everywhere, whereas X-2.99 reaches 0.01
  // there and has a region.
  const struct {
    const char* formula;
    const char* note;
  } cases[] = {
      {"-1-X^2-Y^2", "f(x, y) >= 0 nowhere in the range"},
      {"-X^2-Y^2", "f(x, y) >= 0 nowhere in the range"},
      {"SQRT(-1-X^2)", "f(x, y) >= 0 nowhere in the range"},
      {"X-3.01", "f(x, y) >= 0 nowhere in the range"},
      {"-(X-3)^2", "f(x, y) > 0 nowhere in the range"},
      {"X-2.99", ""},
      {"X^2+Y^2-1", ""},
      {"1", ""},
  };
  for (const auto& c : cases) {
    const FilledGrid g = Grid(QString::fromLatin1(c.formula), 3, 3, true);
    EXPECT_EQ(FilledRegionNote(g), QString::fromLatin1(c.note)) << c.formula;
    EXPECT_EQ(g.NoRegion, *c.note != 0) << c.formula;
  }
  // An explicit surface has no region to name.
  EXPECT_TRUE(FilledRegionNote(Grid("-1-X^2-Y^2")).isEmpty());
}

}  // namespace
}  // namespace kv
