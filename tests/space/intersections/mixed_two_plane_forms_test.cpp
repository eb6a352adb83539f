#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "core/decimal_separator.h"
#include "graph3d/graph3d_state.h"
#include "space/cube_clipping.h"
#include "space/intersections/normal_coordinate_window.h"
#include "space/intersections/normal_point_direction_window.h"
#include "space/intersections/plane_intersection.h"
#include "space/intersections/point_direction_coordinate_window.h"
#include "space/space_state.h"

namespace kv {
namespace {

Vector3 MVec(Extended x, Extended y, Extended z) { return {x, y, z}; }

// The values by field number: numbers[i] is Ed_<i + 1>.
TwoPlaneValues MValues(const QList<Extended>& numbers) {
  TwoPlaneValues v;
  for (qsizetype i = 0; i < numbers.size(); ++i) v.insert(QStringLiteral("Ed_%1").arg(i + 1), numbers[i]);
  return v;
}

PlaneIntersection MIntersect(const TwoPlanes& p) { return IntersectPlanes(p.normal[0], p.k[0], p.normal[1], p.k[1]); }

enum class Window { NormalPd, NormalCoord, PdCoord };

TwoPlaneRow MixedRowOf(Window w) {
  switch (w) {
    case Window::NormalPd: return NormalPointDirectionTwoPlaneRow();
    case Window::NormalCoord: return NormalCoordinateTwoPlaneRow();
    case Window::PdCoord: return PointDirectionCoordinateTwoPlaneRow();
  }
  return {};
}

int MixedFieldCount(Window w) { return w == Window::NormalPd ? 15 : w == Window::NormalCoord ? 10 : 13; }

// Both planes as the fields define them, computed here from the fields alone: n · p = k.
std::array<std::pair<Vector3, Extended>, 2> MixedTypedPlanes(Window w, const QList<Extended>& f) {
  const auto vec = [&f](int first) { return MVec(f[first - 1], f[first], f[first + 1]); };
  const auto normalForm = [&] {
    const Vector3 n = vec(4);
    return std::pair{n, n[0] * f[0] + n[1] * f[1] + n[2] * f[2]};
  };
  const auto pointDirection = [&](int first) {
    const Vector3 a = vec(first + 3), b = vec(first + 6), r = vec(first);
    const Vector3 n = MVec(a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]);
    return std::pair{n, n[0] * r[0] + n[1] * r[1] + n[2] * r[2]};
  };
  const auto equation = [&](int first) { return std::pair{vec(first), f[first + 2]}; };
  switch (w) {
    case Window::NormalPd: return {normalForm(), pointDirection(7)};
    case Window::NormalCoord: return {normalForm(), equation(7)};
    case Window::PdCoord: return {pointDirection(1), equation(10)};
  }
  return {};
}

class MixedTwoPlaneFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSpaceState();
    DecimalComma = false;
  }
  void TearDown() override { ResetSpaceState(); }
};

TEST_F(MixedTwoPlaneFormsTest, WorkedPairsOfTheThreeWindows) {
  struct Case {
    const char* name;
    Window window;
    QList<Extended> fields;  // Ed_1, Ed_2, …
    Vector3 point, direction;
    const char* angle;
    double cube;
  };
  const Case cases[] = {
      {"n-pd 1", Window::NormalPd, {2, 2, 3, 1, 2, 1, 1, 2, 2, 2, 2, 1, 3, 1, 1}, MVec(-19, 14, 0), MVec(-9, 5, -1),
       "95.522 °", 30},
      {"n-pd 2", Window::NormalPd, {1, 1, 1, -3, -2, -2, 1, 2, 2, 1, -4, 1, 3, 1, 1}, MVec(-2.25, 6.875, 0),
       MVec(-22, 49, -16), "104.984 °", 57},
      {"n-pd, x = 0", Window::NormalPd, {0, 0, 2, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1}, MVec(0, 2, 2), MVec(1, 0, 0),
       "45.000 °", 0},
      {"n-c 1", Window::NormalCoord, {2, 1, 2, 1, 2, 1, 0, 0, -1, 4}, MVec(10, 0, -4), MVec(-2, 1, 0), "114.095 °", 14},
      {"n-c 2", Window::NormalCoord, {-2, 1, 4, 1, 3, 1, -1, 0, -1, 4}, MVec(0, 3, -4), MVec(-3, 0, 3), "115.239 °", 9},
      {"n-c, y = 0", Window::NormalCoord, {0, 0, 2, 0, 0, 1, 1, 1, 1, 5}, MVec(3, 0, 2), MVec(-1, 1, 0), "54.736 °", 0},
      {"n-c, no zero", Window::NormalCoord, {1, 1, 1, 1, 1, 1, 1, -1, 1, 1}, MVec(2, 1, 0), MVec(2, 0, -2), "70.529 °", 0},
      {"n-c, obtuse", Window::NormalCoord, {0, 0, 0, 1, 0, 0, -1, 1, 0, 0}, MVec(0, 0, 0), MVec(0, 0, 1), "135.000 °", 0},
      {"n-c, perpendicular", Window::NormalCoord, {1, 0, 0, 1, 0, 0, 0, 1, 0, 3}, MVec(1, 3, 0), MVec(0, 0, 1),
       "90.000 °", 0},
      {"pd-c 1", Window::PdCoord, {1, 1, 0, 2, 2, -1, 1, -2, 1, 1, -1, 1, 4}, MVec(5, 1, 0), MVec(-9, -6, 3), "104.963 °",
       16},
      {"pd-c 2", Window::PdCoord, {2, 1, 2, 2, 2, -1, 1, -2, 1, 0, -1, 1, 4}, MVec(0, -1, 3), MVec(-9, 0, 0), "108.435 °",
       11},
      {"pd-c, z plane", Window::PdCoord, {0, 0, 2, 1, 0, 0, 0, 1, 0, 1, 1, 1, 5}, MVec(3, 0, 2), MVec(-1, 1, 0),
       "54.736 °", 0},
      {"pd-c, u and v swapped", Window::PdCoord, {0, 0, 2, 0, 1, 0, 1, 0, 0, 1, 1, 1, 5}, MVec(3, 0, 2), MVec(1, -1, 0),
       "125.264 °", 0},
  };
  for (const Case& c : cases) {
    const TwoPlaneRow row = MixedRowOf(c.window);
    const TwoPlaneValues v = MValues(c.fields);
    ASSERT_TRUE(row.planeDefined[0](v) && row.planeDefined[1](v)) << c.name;
    const PlaneIntersection r = MIntersect(row.planes(v));
    ASSERT_FALSE(r.parallel) << c.name;
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(double(r.point[i]), double(c.point[i]), 1e-12) << c.name;
      EXPECT_EQ(r.direction[i], c.direction[i]) << c.name;
    }
    EXPECT_EQ(CutTexts(r)[6], QString::fromUtf8(c.angle)) << c.name;
    if (c.cube != 0) {
      EXPECT_EQ(double(CubeHalfSizeFromLists(row.cubeLists(v, r.point, r.direction))), c.cube) << c.name;
    }
  }
}

TEST_F(MixedTwoPlaneFormsTest, NormalsAndTheClippedCoordinatePlane) {
  const TwoPlanes pd = NormalPointDirectionTwoPlaneRow().planes(MValues({2, 2, 3, 1, 2, 1, 1, 2, 2, 2, 2, 1, 3, 1, 1}));
  EXPECT_EQ(pd.normal[1], MVec(1, 1, -4));
  EXPECT_EQ(pd.k, (std::array<Extended, 2>{9, -5}));
  const TwoPlanes nc = NormalCoordinateTwoPlaneRow().planes(MValues({2, 1, 2, 1, 2, 1, 0, 0, -1, 4}));
  EXPECT_EQ(nc.k[0], 6);
  EXPECT_EQ(nc.clipNormal[1], MVec(0, 0, 1));
  EXPECT_EQ(nc.clipPoint[1], MVec(0, 0, -4));
  // P1 goes to the first corner set, P2 to the second, in this window too.
  const TwoPlanes pc = PointDirectionCoordinateTwoPlaneRow().planes(MValues({1, 1, 0, 2, 2, -1, 1, -2, 1, 1, -1, 1, 4}));
  EXPECT_EQ(pc.normal[0], MVec(0, -3, -6));
  EXPECT_EQ(pc.clipNormal[0], MVec(0, -3, -6));
  EXPECT_EQ(pc.clipPoint[0], MVec(1, 1, 0));
  EXPECT_EQ(pc.clipNormal[1], MVec(1, -1, 1));
  EXPECT_EQ(pc.clipPoint[1], MVec(4, 0, 0));
}

TEST_F(MixedTwoPlaneFormsTest, ParallelAndUndefinedPlanes) {
  struct Case {
    Window window;
    QList<Extended> fields;
  };
  const Case parallel[] = {
      // m = (0, 0, 1) against n = (0, 0, 1): the cell that fixes no coordinate.
      {Window::NormalPd, {0, 0, 2, 0, 0, 1, 0, 0, 5, 1, 0, 0, 0, 1, 0}},
      // m = (1, 1, 0), a multiple of n: a singular cell.
      {Window::NormalPd, {1, 2, 3, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, -1, 0}},
      {Window::NormalCoord, {0, 0, 0, 0, 0, 1, 0, 0, -2, 7}},
      {Window::NormalCoord, {0, 0, 0, 0, 1, 2, 0, 2, 4, 7}},
      {Window::NormalCoord, {0, 0, 0, 1, 2, 3, 2, 4, 6, 7}},
      {Window::PdCoord, {1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 3, 1}},
  };
  for (const Case& c : parallel) EXPECT_TRUE(MIntersect(MixedRowOf(c.window).planes(MValues(c.fields))).parallel);

  struct Undefined {
    Window window;
    QList<Extended> fields;
    std::array<bool, 2> defined;
  };
  const Undefined undefined[] = {
      {Window::NormalPd, {1, 1, 1, 0, 0, 0, 1, 2, 2, 2, 2, 1, 3, 1, 1}, {false, true}},
      {Window::NormalPd, {1, 1, 1, 1, 2, 1, 1, 2, 2, 1, 1, 1, 2, 2, 2}, {true, false}},
      {Window::NormalCoord, {1, 1, 1, 0, 0, 0, 0, 0, 0, 4}, {false, false}},
      {Window::NormalCoord, {1, 1, 1, 0, 0, 0, 1, 1, 1, 4}, {false, true}},
      {Window::PdCoord, {1, 1, 1, 1, 2, 3, 2, 4, 6, 1, 1, 1, 4}, {false, true}},
      {Window::PdCoord, {1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 4}, {true, false}},
  };
  for (const Undefined& u : undefined) {
    const TwoPlaneRow row = MixedRowOf(u.window);
    const TwoPlaneValues v = MValues(u.fields);
    EXPECT_EQ((std::array<bool, 2>{row.planeDefined[0](v), row.planeDefined[1](v)}), u.defined);
  }
  EXPECT_EQ(NormalCoordinateTwoPlaneRow().checkOrder, (std::array<std::size_t, 2>{1, 0})) << "P2 is tested first";
}

// Random pairs of each window, every component 0 now and then: the point lies on both typed planes,
// the direction is n1 × n2, the angle is that of the normals, and each clipped plane's corners lie on
// its own plane.
TEST_F(MixedTwoPlaneFormsTest, RandomPairsOfEachWindow) {
  std::mt19937_64 random(99);
  std::uniform_int_distribution<int> small(-9, 9), pick(0, 2);
  std::uniform_real_distribution<double> real(-20, 20);
  const auto number = [&]() -> Extended {
    switch (pick(random)) {
      case 0: return 0;
      case 1: return Extended(small(random));
      default: return real(random);
    }
  };
  for (const Window window : {Window::NormalPd, Window::NormalCoord, Window::PdCoord}) {
    const TwoPlaneRow row = MixedRowOf(window);
    int met = 0, tried = 0;
    for (int round = 0; round < 1000; ++round) {
      QList<Extended> fields;
      for (int i = 0; i < MixedFieldCount(window); ++i) fields << number();
      const TwoPlaneValues v = MValues(fields);
      if (!row.planeDefined[0](v) || !row.planeDefined[1](v)) continue;
      ++tried;
      const auto typed = MixedTypedPlanes(window, fields);
      const Vector3 &n1 = typed[0].first, &n2 = typed[1].first;
      const TwoPlanes planes = row.planes(v);
      const PlaneIntersection r = MIntersect(planes);
      const Vector3 d = Cross(n1, n2);
      for (std::size_t c = 0; c < 3; ++c)
        EXPECT_NEAR(double(r.direction[c]), double(d[c]), 1e-12 * double(Length(n1) * Length(n2))) << round;
      const double q = double(Dot(n1, n2) / (Length(n1) * Length(n2)));
      if (std::fabs(q) < 0.999999) {
        EXPECT_NEAR(double(r.angle), std::acos(q) * 180 / std::numbers::pi, 1e-6) << round;
      }
      Vector3 p{}, dir{};
      if (!r.parallel) {
        ++met;
        p = r.point, dir = r.direction;
        for (const auto& [n, k] : typed) {
          const Extended scale = Length(n) * Length(r.point) + std::fabs(k);
          EXPECT_LE(std::fabs(Dot(n, r.point) - k), 1e-9 * scale) << round;
        }
      }
      CubeHalfSize = double(CubeHalfSizeFromLists(row.cubeLists(v, p, dir)));
      const auto pair = [&planes](std::size_t i, std::size_t c) -> std::array<double, 2> {
        return {double(planes.clipNormal[i][c]), double(planes.clipPoint[i][c])};
      };
      ClipPlaneToCube(pair(0, 0), pair(0, 1), pair(0, 2));
      ClipSecondPlaneToCube(pair(1, 0), pair(1, 1), pair(1, 2));
      for (std::size_t i = 0; i < 2; ++i) {
        const auto& x = i == 0 ? PlaneCornerX : SecondPlaneCornerX;
        const auto& y = i == 0 ? PlaneCornerY : SecondPlaneCornerY;
        const auto& z = i == 0 ? PlaneCornerZ : SecondPlaneCornerZ;
        const auto& [n, k] = typed[i];
        int found = 0;
        for (std::size_t c = 0; c < 4; ++c) {
          const Vector3 corner = MVec(x[c], y[c], z[c]);
          if (corner == Vector3{}) continue;
          ++found;
          const Extended scale = Length(n) * (Length(corner) + Length(planes.clipPoint[i])) + std::fabs(k);
          EXPECT_LE(std::fabs(Dot(n, corner) - k), 1e-9 * scale) << round << " plane " << i;
        }
        EXPECT_GE(found, 3) << round << " plane " << i;
      }
    }
    EXPECT_GT(tried, 500);
    EXPECT_GT(met, tried * 8 / 10);
  }
}

}  // namespace
}  // namespace kv
