// The builders of second-order surfaces (scene 110).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "graph3d/graph3d_state.h"
#include "graph3d/quadric_surfaces.h"

namespace kv {
namespace {

class QuadricSurfaceTest : public testing::Test {
 protected:
  void SetUp() override {
    ShowAxes = 0;
    FrameMode = 3;
    QuadricKind = 0;
    QuadricCoefX1 = QuadricCoefY1 = QuadricCoefZ1 = QuadricRight1 = 0;
    QuadricCoefX2 = QuadricCoefY2 = QuadricCoefZ2 = QuadricRight2 = 0;
  }
  static void FirstForm(int kind, double a, double b, double c, double d) {
    QuadricKind = quint8(kind);
    QuadricCoefX1 = a;
    QuadricCoefY1 = b;
    QuadricCoefZ1 = c;
    QuadricRight1 = d;
  }
  static void SecondForm(int kind, double a, double b, double c, double d) {
    QuadricKind = quint8(kind);
    QuadricCoefX2 = a;
    QuadricCoefY2 = b;
    QuadricCoefZ2 = c;
    QuadricRight2 = d;
  }
  static int Build(QuadricMember member, const char* range = "2", int stretch = 100) {
    QuadricInput in;
    in.RangeText = QString::fromLatin1(range);
    in.StretchPosition = stretch;
    PaintBox box{400, 400};
    return BuildQuadricSurface(member, in, box);
  }
  // The records in scene units before the SceneScale of the frame.
  static double Unscaled(double v) { return v / SceneScale; }
};

TEST_F(QuadricSurfaceTest, EllipsoidSheetsReachZeroAtTheRim) {
  FirstForm(1, 1, 1, 1, 1);
  const int records = Build(QuadricMember::Coarse);
  EXPECT_EQ(QuadricSegs.size(), std::size_t(records) + 1);
  EXPECT_GT(records, 0);
  EXPECT_LE(records, 2 * 924);
  int upper = 0, lower = 0, toZero = 0;
  for (int i = 0; i < records; ++i) {
    const TSegment3D& s = QuadricSegs[std::size_t(i)];
    // Heights stay within the unit sphere (scene height = h·k with k = 1 for the range 2).
    EXPECT_LE(std::abs(Unscaled(s.Y1)), 1.0 + 1e-9);
    EXPECT_LE(std::abs(Unscaled(s.Y2)), 1.0 + 1e-9);
    if (s.Y1 > 0 || s.Y2 > 0) ++upper;
    if (s.Y1 < 0 || s.Y2 < 0) ++lower;
    if ((s.Y1 == 0) != (s.Y2 == 0)) ++toZero;
    // Both ends outside the unit circle: nothing is drawn there.
    const double r1 = std::hypot(Unscaled(s.X1), Unscaled(s.Z1)), r2 = std::hypot(Unscaled(s.X2), Unscaled(s.Z2));
    EXPECT_FALSE(r1 > 1 && r2 > 1);
  }
  EXPECT_EQ(upper, lower);
  EXPECT_GT(toZero, 0);
  EXPECT_DOUBLE_EQ(CubeScale, 1);
  EXPECT_DOUBLE_EQ(PointScale, 1);
  EXPECT_DOUBLE_EQ(QuadricRange, 2);
  EXPECT_EQ(QuadricCaption, "3D - Second order surfaces   -2.000 <= X, Y, Z <= 2.000");
}

TEST_F(QuadricSurfaceTest, ParaboloidIsCutAtTheCubeFaces) {
  SecondForm(2, 1, 1, 1, 2);  // h = 2 - x^2 - y^2, from 2 down to -6 over the range 2
  const int records = Build(QuadricMember::Coarse);
  ASSERT_GT(records, 0);
  EXPECT_LE(records, 924);
  double lowest = 0;
  for (int i = 0; i < records; ++i) {
    const TSegment3D& s = QuadricSegs[std::size_t(i)];
    lowest = std::min({lowest, Unscaled(s.Y1), Unscaled(s.Y2)});
    EXPECT_GE(Unscaled(s.Y1), -2 - 1e-9);
    EXPECT_LE(Unscaled(s.Y1), 2 + 1e-9);
  }
  // Pieces end on the bottom plane h = -s (scene height -2).
  EXPECT_NEAR(lowest, -2, 1e-9);
}

// Every range keeps 21 of the coarse grid's 22 lines inside the cube, the last at most 2.5 % of the side
// beyond it (21 thousandths at a usual range): h = -x²-y² stays inside the cube for these ranges.
TEST_F(QuadricSurfaceTest, EveryRangeKeepsItsGridInsideTheCube) {
  const struct {
    const char* range;
    double last;  // s + 21 * min(0.001, 0.025 * 2s / 21)
  } cases[] = {{"0.001", 0.00105}, {"0.01", 0.0105}, {"0.2", 0.21}, {"0.45", 0.471}};
  for (const auto& c : cases) {
    SecondForm(2, 1, 1, 1, 0);
    const int records = Build(QuadricMember::Coarse, c.range);
    const double s = std::strtod(c.range, nullptr);
    ASSERT_EQ(records, 924) << c.range;
    std::vector<double> lines;
    for (int i = 0; i < records; ++i)
      for (double v : {QuadricSegs[std::size_t(i)].X1, QuadricSegs[std::size_t(i)].X2}) lines.push_back(Unscaled(v) / PointScale);
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end(), [s](double a, double b) { return b - a < 1e-6 * s; }), lines.end());
    ASSERT_EQ(lines.size(), 22u) << c.range;
    EXPECT_NEAR(lines.front(), -s, 1e-9 * s) << c.range;
    EXPECT_NEAR(lines.back(), c.last, 1e-6 * s) << c.range;
    EXPECT_LT(lines[20], s) << c.range;
  }
}

TEST_F(QuadricSurfaceTest, RangeZeroStretchAndFineMember) {
  FirstForm(1, 1, 1, 1, 1);
  const int patch = Build(QuadricMember::Coarse, "0");
  EXPECT_DOUBLE_EQ(CubeScale, 2);
  for (int i = 0; i < patch; ++i) {
    const TSegment3D& s = QuadricSegs[std::size_t(i)];
    for (double v : {s.X1, s.Z1, s.X2, s.Z2}) {
      EXPECT_GE(Unscaled(v) / 2, -1e-12);
      EXPECT_LE(Unscaled(v) / 2, 0.021 + 1e-12);
    }
  }
  Build(QuadricMember::Coarse, "2", 50);
  EXPECT_DOUBLE_EQ(CoordRange, 1);
  EXPECT_EQ(QuadricCaption, "3D - Second order surfaces   -1.000 <= X, Y, Z <= 1.000");
  const int fine = Build(QuadricMember::Fine);
  EXPECT_LE(fine, 2 * 3444);
  EXPECT_EQ(QuadricFineSegs.size(), std::size_t(fine) + 1);
  EXPECT_EQ(QuadricCaption, "3D - Second order surfaces   -2.000 <= X, Y, Z <= 2.000");
  FrameMode = 0;
  Build(QuadricMember::Fine);
  EXPECT_EQ(QuadricCaption, "3D - Second order surfaces  ");
  ShowAxes = 1;
  Build(QuadricMember::Fine);
  EXPECT_EQ(QuadricCaption, "3D - Second order surfaces   -2.000 <= X, Y, Z <= 2.000    1 unit = 0.100");
}

// A small range keeps the significant digits of its unit: 1 unit = 0.000 read as no unit at all.
TEST_F(QuadricSurfaceTest, ASmallRangeKeepsTheDigitsOfItsCaption) {
  FrameMode = 1;
  ShowAxes = 1;
  const struct {
    const char* range;
    int stretch;
    const char* caption;
  } cases[] = {
      {"0.001", 100, "3D - Second order surfaces   -0.001 <= X, Y, Z <= 0.001    1 unit = 0.00005"},
      {"0.01", 100, "3D - Second order surfaces   -0.010 <= X, Y, Z <= 0.010    1 unit = 0.0005"},
      {"0.001", 50, "3D - Second order surfaces   -0.0005 <= X, Y, Z <= 0.0005    1 unit = 0.000025"},
      {"0.123", 100, "3D - Second order surfaces   -0.123 <= X, Y, Z <= 0.123    1 unit = 0.00615"},
      {"2", 100, "3D - Second order surfaces   -2.000 <= X, Y, Z <= 2.000    1 unit = 0.100"},
  };
  for (const auto& c : cases) {
    Build(QuadricMember::Coarse, c.range, c.stretch);
    EXPECT_EQ(QuadricCaption, QString::fromLatin1(c.caption)) << c.range << " at " << c.stretch;
  }
}

TEST_F(QuadricSurfaceTest, HeightsByKindWithTheirGuard) {
  FirstForm(3, -1, 0, 1, 1);  // hyperbolic cylinder: h = ±sqrt(1 + x^2), defined for every x
  EXPECT_DOUBLE_EQ(QuadricHeight(3, 2, 5, 1), std::sqrt(5.0));
  EXPECT_DOUBLE_EQ(QuadricHeight(3, 2, 5, -1), -std::sqrt(5.0));
  // Kind 1 divides by the missing Y coefficient: 0.
  EXPECT_EQ(QuadricHeight(1, 1, 1, 1), 0);
  SecondForm(5, -2, 0, 1, -1);
  EXPECT_DOUBLE_EQ(QuadricHeight(5, 2, 7, 1), 1);
  EXPECT_EQ(QuadricHeight(9, 1, 1, 1), 0);
  FirstForm(1, 1e-300, 1, 1, 1);
  EXPECT_EQ(QuadricHeight(1, 1e10, 0, 1), 0);
  // The cylinder leaves the cube at ±s on both sheets.
  FirstForm(3, -1, 0, 1, 1);
  const int records = Build(QuadricMember::Coarse);
  bool top = false, bottom = false;
  for (int i = 0; i < records; ++i) {
    const TSegment3D& s = QuadricSegs[std::size_t(i)];
    top = top || std::abs(Unscaled(s.Y1) - 2) < 1e-9;
    bottom = bottom || std::abs(Unscaled(s.Y1) + 2) < 1e-9;
  }
  EXPECT_TRUE(top);
  EXPECT_TRUE(bottom);
}

TEST_F(QuadricSurfaceTest, EquationOfTheLegend) {
  QuadricCoefX1 = 4;
  QuadricCoefY1 = 9;
  QuadricCoefZ1 = 1;
  EXPECT_EQ(QuadricEquationText(true, "   4.000", "9", "1", "1"), "(X^2/4)+ (Y^2/9)+ (Z^2/1) = 1");
  QuadricCoefY1 = 0;
  EXPECT_EQ(QuadricEquationText(true, "4", "", "1", "1"), "(X^2/4)+ (Z^2/1) = 1");
  QuadricCoefX1 = 0;
  EXPECT_EQ(QuadricEquationText(true, "", "", "1", "1"), "");
  QuadricCoefX2 = 1;
  QuadricCoefY2 = 2;
  QuadricCoefZ2 = -1;
  EXPECT_EQ(QuadricEquationText(false, "1", "2", "-1", "-2"), "(X^2/1)+ (Y^2/2)+ (Z/-1) = -2");
}

}  // namespace
}  // namespace kv
