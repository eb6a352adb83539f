// The space grid builder: the fourteen cells as the viewer and the point list get them.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <QSet>

#include "graph3d/graph3d_state.h"
#include "polyhedra/space_lattices.h"

namespace kv {
namespace space_lattice_test {
namespace {

Point3D Minus(const Point3D& p, const Point3D& q) { return {p.X - q.X, p.Y - q.Y, p.Z - q.Z}; }
double Dot(const Point3D& p, const Point3D& q) { return p.X * q.X + p.Y * q.Y + p.Z * q.Z; }
double Length(const Point3D& p) { return std::sqrt(Dot(p, p)); }
double Degrees(const Point3D& p, const Point3D& q) {
  return std::acos(Dot(p, q) / (Length(p) * Length(q))) * 180 / std::numbers::pi;
}
Point3D PointOf(int k) {
  const TSegment3D& s = LatticeSegs[std::size_t(k)];
  return {s.X1, s.Y1, s.Z1};
}

class SpaceLatticeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LatticeSegs.clear();
    ZoomStepCount = 0;
    AngleStepDivisor = 1;
  }
  void TearDown() override {
    LatticeSegs.clear();
    ScenePaintBox = nullptr;
  }
  PaintBox box{801, 600, clBlack};
};

TEST_F(SpaceLatticeTest, EveryKindListsItsPointsInAnArrayOneLonger) {
  const int counts[kLatticeKindCount] = {14, 14, 9, 8, 10, 8, 10, 8, 14, 9, 8, 9, 8, 8};
  int total = 0;
  for (int kind = 0; kind < kLatticeKindCount; ++kind) {
    LatticeSegs.assign(30, TSegment3D{7, 7, 7, 7, 7, 7, 0, 0, 0, 0});  // whatever a former build left
    BuildLattice(box, kind, true, 100);
    ASSERT_EQ(int(LatticeSegs.size()), counts[kind] + 1) << kind;
    total += counts[kind];
    const TSegment3D& spare = LatticeSegs.back();
    for (double v : {spare.X1, spare.Y1, spare.Z1, spare.X2, spare.Y2, spare.Z2}) EXPECT_EQ(v, 0.0) << kind;
    for (int k = 0; k < counts[kind]; ++k) {
      const TSegment3D& s = LatticeSegs[std::size_t(k)];
      EXPECT_EQ(s.X2, 0.0);
      EXPECT_EQ(s.Y2, 0.0);
      EXPECT_EQ(s.Z2, 0.0);
    }
    if (kind == 0) continue;
    // Corner i = corner 0 + bits of i times the three edges.
    const Point3D c0 = PointOf(0), a = Minus(PointOf(1), c0), b = Minus(PointOf(2), c0), c = Minus(PointOf(4), c0);
    for (int i = 0; i < 8; ++i) {
      const double f[3] = {double(i & 1), double((i >> 1) & 1), double((i >> 2) & 1)};
      const Point3D want{c0.X + f[0] * a.X + f[1] * b.X + f[2] * c.X, c0.Y + f[0] * a.Y + f[1] * b.Y + f[2] * c.Y,
                         c0.Z + f[0] * a.Z + f[1] * b.Z + f[2] * c.Z};
      EXPECT_NEAR(PointOf(i).X, want.X, 0.003 + 1e-12) << kind << " corner " << i;
      EXPECT_NEAR(PointOf(i).Y, want.Y, 0.003 + 1e-12) << kind << " corner " << i;
      EXPECT_NEAR(PointOf(i).Z, want.Z, 0.003 + 1e-12) << kind << " corner " << i;
    }
  }
  EXPECT_EQ(total, 137);
  BuildLattice(box, 14, true, 100);  // no such kind: the array stays as it was
  EXPECT_EQ(LatticeSegs.size(), 9u);
}

TEST_F(SpaceLatticeTest, CellsHaveTheirShapes) {
  const struct {
    int kind;
    double a, b, c, ab, ac, bc;  // edge lengths and the angles between them in degrees
  } rows[] = {{1, 1.067, 1.067, 1.067, 90, 90, 90},    {4, 1.066, 0.447, 0.800, 90, 90, 116.5},
              {6, 1.066, 0.400, 0.800, 90, 90, 90},    {7, 0.800, 0.800, 0.800, 75, 75, 75},
              {10, 1.066, 0.400, 0.800, 90, 90, 90},   {12, 1.334, 0.800, 0.800, 90, 90, 90},
              {13, 1.074, 0.447, 0.800, 96.3, 90, 116.5}};
  for (const auto& row : rows) {
    BuildLattice(box, row.kind, true, 100);
    const Point3D c0 = PointOf(0), a = Minus(PointOf(1), c0), b = Minus(PointOf(2), c0), c = Minus(PointOf(4), c0);
    EXPECT_NEAR(Length(a), row.a, 0.004) << row.kind;
    EXPECT_NEAR(Length(b), row.b, 0.004) << row.kind;
    EXPECT_NEAR(Length(c), row.c, 0.004) << row.kind;
    EXPECT_NEAR(Degrees(a, b), row.ab, 0.4) << row.kind;
    EXPECT_NEAR(Degrees(a, c), row.ac, 0.4) << row.kind;
    EXPECT_NEAR(Degrees(b, c), row.bc, 0.4) << row.kind;
    // The corners' mean lies at the origin for the boxes and the rhombohedron.
    if (row.kind == 6 || row.kind == 7 || row.kind == 10 || row.kind == 12) {
      Point3D sum{0, 0, 0};
      for (int i = 0; i < 8; ++i) sum = {sum.X + PointOf(i).X, sum.Y + PointOf(i).Y, sum.Z + PointOf(i).Z};
      EXPECT_NEAR(Length(sum) / 8, 0.0, 0.002) << row.kind;
    }
  }
  // The prism: side edges of 0.933 between the two hexagons, at right angles to them.
  BuildLattice(box, 0, true, 100);
  const Point3D axis = Minus(PointOf(13), PointOf(6));
  EXPECT_NEAR(Length(axis), 0.933, 0.003);
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(Length(Minus(PointOf(i + 7), PointOf(i))), 0.933, 0.003) << i;
    EXPECT_NEAR(Degrees(Minus(PointOf(i), PointOf(6)), axis), 90, 0.5) << i;
    EXPECT_NEAR(Length(Minus(PointOf(i), PointOf(6))), i % 3 == 0 ? 0.400 : 0.344, 0.003) << i;
  }
}

TEST_F(SpaceLatticeTest, ExtraPointsAreTheCentresOfTheirFaces) {
  const struct {
    int kind, point;
    int corners[4];  // all eight for a body centre: the first four and their opposites
  } rows[] = {{1, 8, {4, 5, 7, 6}},  {1, 9, {0, 1, 3, 2}},  {1, 10, {2, 3, 7, 6}}, {1, 11, {0, 1, 5, 4}},
              {1, 12, {1, 3, 7, 5}}, {1, 13, {0, 2, 6, 4}}, {8, 8, {4, 5, 7, 6}},  {8, 10, {2, 3, 7, 6}},
              {8, 13, {0, 2, 6, 4}}, {6, 9, {0, 1, 3, 2}},  {4, 8, {4, 5, 7, 6}},  {4, 9, {0, 1, 3, 2}},
              {2, 8, {0, 7, 3, 4}},  {9, 8, {1, 6, 2, 5}},  {11, 8, {0, 7, 2, 5}}};
  for (const auto& row : rows) {
    BuildLattice(box, row.kind, true, 100);
    Point3D mean{0, 0, 0};
    for (int i : row.corners) mean = {mean.X + PointOf(i).X / 4, mean.Y + PointOf(i).Y / 4, mean.Z + PointOf(i).Z / 4};
    EXPECT_LT(Length(Minus(PointOf(row.point), mean)), 0.003) << row.kind << " point " << row.point;
  }
}

// The names say which points a cell has besides its corners: "Face centered" one on each of the six
// faces, "B-Face-centered" one on each of two opposite faces, "Body centered" one in the middle. The
// orthorhombic cell with two face centres was listed as "Face centered" as the one with six.
TEST_F(SpaceLatticeTest, EachNameSaysWhichCentresItsCellHas) {
  QSet<QString> names;
  for (int kind = 0; kind < kLatticeKindCount; ++kind) {
    const QString name = LatticeName(kind);
    SCOPED_TRACE(name.toStdString());
    EXPECT_FALSE(names.contains(name));
    names << name;
    if (kind == 0) continue;  // the hexagonal prism: twelve corners and the centres of its hexagons
    const int extra = int(LatticeCellOf(kind).points.size()) - 8;
    if (name.startsWith(QLatin1String("Face centered")))
      EXPECT_EQ(extra, 6);
    else if (name.startsWith(QLatin1String("B-Face-centered")))
      EXPECT_EQ(extra, 2);
    else if (name.startsWith(QLatin1String("Body centered")))
      EXPECT_EQ(extra, 1);
    else
      EXPECT_EQ(extra, 0);
  }
}

TEST_F(SpaceLatticeTest, SceneModeStretchesAndScalesListingModeKeepsTheTable) {
  BuildLattice(box, 0, false, 100);
  EXPECT_NEAR(PointOf(0).X, -21.24, 1e-9);
  EXPECT_NEAR(PointOf(0).Y, 12.24, 1e-9);
  EXPECT_NEAR(PointOf(0).Z, -69.6, 1e-9);
  EXPECT_EQ(ZoomStepCount, 1);
  EXPECT_EQ(ScreenCentreX, 400);
  EXPECT_EQ(ScreenCentreY, 300);
  EXPECT_EQ(ScenePaintBox, &box);
  EXPECT_EQ(box.PenColour, clLime);
  EXPECT_NEAR(SinTable[1], std::sin(2 * std::numbers::pi / 180), 1e-15);

  BuildLattice(box, 2, false, 100);
  ASSERT_EQ(LatticeSegs.size(), 10u);
  EXPECT_EQ(Length(PointOf(8)), 0.0);

  PaintBox list{41, 33, clBlack};
  BuildLattice(list, 1, true, 100);
  EXPECT_EQ(PointOf(0).X, -0.436);
  EXPECT_EQ(PointOf(0).Y, -0.364);
  EXPECT_EQ(PointOf(0).Z, -0.729);
  EXPECT_EQ(ScreenCentreX, 20);  // 20.5 to the even neighbour
  EXPECT_EQ(ScreenCentreY, 16);
  EXPECT_EQ(ScenePaintBox, &list);

  for (int kind = 0; kind < kLatticeKindCount; ++kind) {
    BuildLattice(box, kind, false, 0);
    for (const TSegment3D& s : LatticeSegs) EXPECT_EQ(Length({s.X1, s.Y1, s.Z1}), 0.0) << kind;
    BuildLattice(box, kind, false, 100);
    const SegmentArray at100 = LatticeSegs;
    BuildLattice(box, kind, false, 200);
    for (std::size_t k = 0; k < at100.size(); ++k) EXPECT_NEAR(LatticeSegs[k].Z1, 2 * at100[k].Z1, 1e-9) << kind;
  }
}

TEST_F(SpaceLatticeTest, RelatedKindsDifferOnlyWhereTheTableSays) {
  BuildLattice(box, 1, true, 100);
  const SegmentArray faceCentred = LatticeSegs;
  BuildLattice(box, 3, true, 100);
  for (int i = 0; i < 8; ++i) {
    const TSegment3D& s = LatticeSegs[std::size_t(i)];
    const TSegment3D& f = faceCentred[std::size_t(i)];
    EXPECT_EQ(s.X1, f.X1) << i;
    EXPECT_EQ(s.Y1, i == 7 ? 0.363 : f.Y1) << i;
    EXPECT_EQ(s.Z1, i < 2 ? -0.726 : f.Z1) << i;
  }
  BuildLattice(box, 12, true, 100);
  const SegmentArray primitive = LatticeSegs;
  BuildLattice(box, 11, true, 100);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(LatticeSegs[std::size_t(i)].X1, i == 7 ? 0.461 : primitive[std::size_t(i)].X1);
}

}  // namespace
}  // namespace space_lattice_test
}  // namespace kv
