#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "core/numerics/numeric.h"
#include "graph3d/graph3d_state.h"
#include "space/cube_clipping.h"
#include "space/space_state.h"
#include "space/vector_algebra.h"

namespace kv {
namespace {

using Corner = std::array<double, 3>;

// The four corners of a section, each coordinate within 1e-12 of the wanted one.
testing::AssertionResult CornersAre(const PlaneCorners& c, const std::array<Corner, 4>& want) {
  for (std::size_t i = 0; i < 4; ++i)
    for (std::size_t k = 0; k < 3; ++k)
      if (std::fabs(double(c[i][k]) - want[i][k]) > 1e-12)
        return testing::AssertionFailure() << "corner " << i + 1 << ", coordinate " << k + 1 << ": "
                                           << double(c[i][k]) << " instead of " << want[i][k];
  return testing::AssertionSuccess();
}

struct SectionCase {
  const char* name;
  Vector3 n, r1;
  double R;
  std::array<Corner, 4> corners;
};

TEST(PlaneSection, TableOfSections) {
  const double R = 3;
  const SectionCase cases[] = {
      {"2x - y + 12z = 73",
       {2, -1, 12},
       {12, -1, 4},
       18,
       {{{18, 18, 55.0 / 12}, {18, -18, 19.0 / 12}, {-18, -18, 91.0 / 12}, {-18, 18, 127.0 / 12}}}},
      {"z = 1", {0, 0, 1}, {0, 0, 1}, R, {{{R, R, 1}, {-R, R, 1}, {-R, -R, 1}, {R, -R, 1}}}},
      {"z = 3, a face", {0, 0, 1}, {0, 0, 3}, R, {{{R, R, 3}, {-R, R, 3}, {-R, -R, 3}, {R, -R, 3}}}},
      {"z = 4 misses the cube", {0, 0, 1}, {0, 0, 4}, R, {}},
      {"x + y + z = 7.5, a triangle", {1, 1, 1}, {2.5, 2.5, 2.5}, R,
       {{{3, 1.5, 3}, {1.5, 3, 3}, {3, 3, 1.5}, {0, 0, 0}}}},
      {"x + y + z = 0, four hexagon corners", {1, 1, 1}, {0, 0, 0}, R,
       {{{0, 3, -3}, {-3, 0, 3}, {0, -3, 3}, {3, -3, 0}}}},
      {"x = y through a cube diagonal", {1, -1, 0}, {0, 0, 0}, R,
       {{{R, R, R}, {R, R, -R}, {-R, -R, -R}, {-R, -R, R}}}},
  };
  for (const SectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(CornersAre(PlaneSectionCorners(c.n, c.r1, c.R), c.corners));
  }
}

TEST(PlaneSection, DiagonalPlaneHasFourCornersAtEveryCubeSize) {
  for (double R : {1.0, 6.0, 1e6}) {
    const PlaneCorners c = PlaneSectionCorners({1, -1, 0}, {0, 0, 0}, R);
    for (const Vector3& p : c) EXPECT_FALSE(p[0] == 0 && p[1] == 0 && p[2] == 0) << R;
  }
}

TEST(PlaneSection, ClipWritesCornersAndScales) {
  CubeHalfSize = 18;
  ClipPlaneToCube({2, 12}, {-1, -1}, {12, 4});
  EXPECT_EQ(RangeInput, 18);
  EXPECT_DOUBLE_EQ(CubeScale, 2.0 / 18);
  EXPECT_DOUBLE_EQ(PointScale, CubeScale);
  EXPECT_DOUBLE_EQ(PlaneCornerX[1], 18);
  EXPECT_DOUBLE_EQ(PlaneCornerY[1], -18);
  EXPECT_DOUBLE_EQ(PlaneCornerZ[1], 19.0 / 12);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(PlaneCornerMissing(i));
  CubeHalfSize = 3;
  ClipPlaneToCube({0, 0}, {0, 0}, {1, 5});
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(PlaneCornerMissing(i));
}

Extended AngleSum(const PlaneCorners& o) {
  Extended sum = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const Vector3 u = Minus(o[i], o[(i + 3) % 4]), v = Minus(o[i], o[(i + 1) % 4]);
    sum += SafeArcCos(Dot(u, v) / (Length(u) * Length(v))) * 180 / std::numbers::pi_v<long double>;
  }
  return sum;
}

// Random planes through a point inside the cube: every corner lies on the plane and on the cube's
// surface, and four corners join without crossing (a plane cutting off a cube corner gives three).
TEST(PlaneSection, RandomPlanesGiveCornersOnPlaneAndSurface) {
  std::mt19937 rng(92);
  std::uniform_real_distribution<double> unit(-1, 1);
  int quadrilaterals = 0;
  for (int trial = 0; trial < 1000; ++trial) {
    const double R = 1 + 20 * std::fabs(unit(rng));
    const Vector3 n{unit(rng), unit(rng), unit(rng)}, r1{0.9 * R * unit(rng), 0.9 * R * unit(rng), 0.9 * R * unit(rng)};
    const PlaneCorners c = PlaneSectionCorners(n, r1, R);
    bool full = true;
    for (const Vector3& p : c) {
      if (p[0] == 0 && p[1] == 0 && p[2] == 0) {
        full = false;
        continue;
      }
      EXPECT_LE(std::fabs(double(Dot(n, Minus(p, r1)))), 1e-9 * double(Length(n)) * R);
      const double m = std::max({std::fabs(double(p[0])), std::fabs(double(p[1])), std::fabs(double(p[2]))});
      EXPECT_NEAR(m, R, 1e-9 * R);
    }
    if (!full) continue;
    ++quadrilaterals;
    EXPECT_NEAR(double(AngleSum(c)), 360, 0.01) << "trial " << trial;
  }
  EXPECT_GT(quadrilaterals, 900);
}

// Planes that nearly hold a cube edge: the section has a corner whose angle is within a few hundredths of a
// degree of 180 (mpmath: 179.99999000028, 179.98379430658, 179.97569146038 for e = 1.2341e-7, 2e-4,
// 3e-4). The corners still join without crossing: an angle sum of 360 degrees, the order of the exact corners
// (1-e, 1, 1), (1, 0, 1), (1, -1, 1-e), (-1, 0, -1) for x + e*y - z = 0, times R. A clamped arc cosine
// took such an angle as 179.99999, found the sum 0.016 degrees too large and crossed the first two corners.
TEST(PlaneSection, ANearlyStraightCornerKeepsTheCornersInOrder) {
  const struct {
    long double e;
    double angle;
  } cases[] = {{1.2341e-7L, 179.99999000028}, {2e-4L, 179.98379430658}, {3e-4L, 179.97569146038}};
  for (const auto& c : cases)
    for (double R : {1.0, 3.0}) {
      SCOPED_TRACE(testing::Message() << double(c.e) << " R " << R);
      const double e = double(c.e);
      const PlaneCorners o = PlaneSectionCorners({1, c.e, -1}, {0, 0, 0}, R);
      EXPECT_TRUE(CornersAre(o, {{{R * (1 - e), R, R}, {R, 0, R}, {R, -R, R * (1 - e)}, {-R, 0, -R}}}));
      const PlaneCorners turned = PlaneSectionCorners({1, -1, c.e}, {0, 0, 0}, R);
      EXPECT_TRUE(CornersAre(turned, {{{R * (1 - e), R, R}, {R, R, 0}, {R, R * (1 - e), -R}, {-R, -R, 0}}}));
      // The angle at the second corner, from the corners found.
      const Vector3 u = Minus(o[0], o[1]), v = Minus(o[2], o[1]);
      const double angle = double(std::atan2(Length(Cross(u, v)), Dot(u, v))) * 180 / std::numbers::pi;
      EXPECT_NEAR(angle, c.angle, 1e-7);
    }
}

TEST(VectorProduct, ParallelAndZeroGiveZero) {
  struct Case {
    std::array<Extended, 6> uv;
    bool parallel;
  };
  const Case cases[] = {
      {{1, 0, 0, 2, 0, 0}, true},
      {{0, 0, 0, 1, 2, 3}, true},
      {{1, 2, 3, 0, 0, 0}, true},
      {{0.3, 0.6, 0.9, 0.6, 1.2, 1.8}, true},
      {{-3, -7, 4, 3, -6, 2}, false},
      {{1e-200, 0, 0, 0, 1e-200, 0}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Vektorprodukt(c.uv) == 0, c.parallel);
    EXPECT_EQ(NearlyParallel({c.uv[0], c.uv[1], c.uv[2]}, {c.uv[3], c.uv[4], c.uv[5]}), c.parallel);
  }
  EXPECT_DOUBLE_EQ(double(Vektorprodukt({-3, -7, 4, 3, -6, 2})), std::sqrt(100.0 + 324 + 1521));
}

}  // namespace
}  // namespace kv
