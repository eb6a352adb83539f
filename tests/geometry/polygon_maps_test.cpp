// The polygon measures and the chained maps, checked against closed forms and the shoelace sum.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/decimal_separator.h"
#include "geometry/polygon_maps.h"

namespace kv {
namespace {

using Kind = PolygonMapKind;

// Runs one point through a map as a figure with a single vertex. The `at(0)` throws when the map
// returns no points, so a missing image fails the test instead of being read past the end.
PolygonPoint Image(Kind kind, const PolygonMapParameters& q, PolygonPoint p) {
  return ApplyPolygonMap(kind, q, std::vector<PolygonPoint>{p}).points.at(0);
}

class PolygonMapsTest : public testing::Test {
 protected:
  // DecimalComma is global, and the texts expected below are written with a point.
  void SetUp() override { DecimalComma = false; }
};

// The first two figures are one square in opposite directions, so only the sign of the area
// differs. In the crossed figure the shoelace terms 0, -16, 16 and 0 cancel, while the perimeter
// is two sides of 4 and two diagonals of 4 * sqrt(2). The mean is that of the corners, so it stays
// at (2 ; 2) even where the area is 0.
TEST_F(PolygonMapsTest, MeasuresOfSquaresAndACrossedFigure) {
  const struct {
    PolygonFigure f;
    double perimeter, area;
  } cases[] = {
      {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 16, 16},
      {{{0, 0}, {0, 4}, {4, 4}, {4, 0}}, 16, -16},
      {{{0, 0}, {4, 4}, {4, 0}, {0, 4}}, 8 + 8 * std::sqrt(2.0), 0},
  };
  for (const auto& c : cases) {
    const PolygonMeasureValues m = PolygonMeasures(c.f);
    EXPECT_NEAR(m.perimeter, c.perimeter, 1e-12);
    EXPECT_NEAR(m.area, c.area, 1e-12);
    EXPECT_DOUBLE_EQ(m.mean.x, 2);
    EXPECT_DOUBLE_EQ(m.mean.y, 2);
  }
}

// A point reflection goes by centreX and centreY, not by x and y: (4 ; 4) about (1 ; 2) gives
// (2*1-4 ; 2*2-4) = (-2 ; 0), although x and y hold 9. A shear adds the factor times the other
// coordinate, so with factor 2 the point (1 ; 3) becomes (1+2*3 ; 3) along x and (1 ; 3+2*1) along
// y.
TEST_F(PolygonMapsTest, TheImagesAsTheWindowShowsThem) {
  PolygonMapParameters rotation{.angle = 90};
  PolygonMapParameters xAxis{.x = 0, .y = 0, .x2 = 1, .y2 = 0};
  PolygonMapParameters vertical{.x = 1, .y = 0, .x2 = 1, .y2 = 5};
  PolygonMapParameters diagonal{.x = 0, .y = 0, .x2 = 1, .y2 = 1};
  const struct {
    Kind kind;
    PolygonMapParameters q;
    PolygonPoint p;
    const char* shown;
  } cases[] = {
      {Kind::Rotation, rotation, {1, 0}, "(0.000 ; 1.000)"},
      {Kind::Rotation, {.x = 3, .y = -2, .angle = 0}, {7.25, 1.5}, "(7.250 ; 1.500)"},
      {Kind::Rotation, {.x = 3, .y = -2, .angle = 123}, {3, -2}, "(3.000 ; -2.000)"},
      {Kind::LineReflection, xAxis, {2, 3}, "(2.000 ; -3.000)"},
      {Kind::LineReflection, vertical, {3, 2}, "(-1.000 ; 2.000)"},
      {Kind::LineReflection, vertical, {1, 7}, "(1.000 ; 7.000)"},
      {Kind::LineReflection, diagonal, {20, 20.01}, "(20.010 ; 20.000)"},
      {Kind::Rotation, rotation, {1000, 0.1}, "(-0.100 ; 1000.000)"},
      {Kind::Translation, {.x = 1, .y = -2}, {1, 1}, "(2.000 ; -1.000)"},
      {Kind::PointReflection, {.x = 9, .y = 9, .centreX = 1, .centreY = 2}, {4, 4}, "(-2.000 ; 0.000)"},
      {Kind::Stretching, {.x = 1, .y = 1, .factor = 0.5}, {5, 3}, "(3.000 ; 2.000)"},
      {Kind::ShearX, {.factor = 2}, {1, 3}, "(7.000 ; 3.000)"},
      {Kind::ShearY, {.factor = 2}, {1, 3}, "(1.000 ; 5.000)"},
      {Kind::Similarity, {.x = 0, .y = 0, .angle = 90, .factor = 2}, {1, 0}, "(0.000 ; 2.000)"},
      // Small corners keep four significant digits; typed digits beyond two decimals stay.
      {Kind::Translation, {.x = 0, .y = 0}, {0.001, 0.002}, "(0.001 ; 0.002)"},
      {Kind::Stretching, {.x = 0, .y = 0, .factor = 0.001}, {1.5, 2}, "(0.0015 ; 0.002)"},
      {Kind::Translation, {.x = 0, .y = 0}, {1.005, -1.234}, "(1.005 ; -1.234)"},
      {Kind::Rotation, {.x = 99999, .y = 99999, .angle = 90}, {99999.001, 99999}, "(99999.000 ; 99999.001)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PolygonPointText(Image(c.kind, c.q, c.p)), c.shown) << int(c.kind) << " " << c.shown;
  // The texts above are rounded and would hide a tiny drift, so the turned centre and the turn by
  // 0 are compared as points too.
  EXPECT_EQ(Image(Kind::Rotation, {.x = 3, .y = -2, .angle = 123}, {3, -2}), (PolygonPoint{3, -2}));
  EXPECT_EQ(Image(Kind::Rotation, {.angle = 0}, {7.25, 1.5}), (PolygonPoint{7.25, 1.5}));
}

TEST_F(PolygonMapsTest, MapsActOnTheImageOfTheMapBefore) {
  const std::vector<PolygonMapStep> steps = {{Kind::Translation, {.x = 1, .y = 0}},
                                             {Kind::PointReflection, {.centreX = 0, .centreY = 0}}};
  // The translation takes (1 ; 1) to (2 ; 1), which is the source of the second step; the
  // reflection about the origin then gives (-2 ; -1).
  const std::vector<PolygonMapImage> images = ComposeMaps(steps, PolygonFigure{{1, 1}});
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[1].source, (PolygonFigure{{2, 1}}));
  EXPECT_EQ(PolygonPointText(images[1].points[0]), "(-2.000 ; -1.000)");
  // A step without a kind ends the chain.
  const std::vector<PolygonMapStep> broken = {{Kind::Translation, {.x = 1}}, {Kind::None, {}}, {Kind::ShearX, {.factor = 1}}};
  EXPECT_EQ(ComposeMaps(broken, PolygonFigure{{1, 1}}).size(), 1u);
}

// A similarity turns first and stretches afterwards about the same centre, so at angle 0 the
// intermediate figure `rotated` must equal the input. The corner (4 ; 2.5), for example, ends at
// (1+2*3 ; -2+2*4.5) = (7 ; 7) in both maps.
TEST_F(PolygonMapsTest, SimilarityWithoutTurnIsStretching) {
  const PolygonFigure f = {{-3, 1}, {4, 2.5}, {0.5, -7}};
  const PolygonMapImage similar = ApplyPolygonMap(Kind::Similarity, {.x = 1, .y = -2, .angle = 0, .factor = 2}, f);
  const PolygonMapImage stretched = ApplyPolygonMap(Kind::Stretching, {.x = 1, .y = -2, .factor = 2}, f);
  EXPECT_EQ(similar.points, stretched.points);
  EXPECT_EQ(similar.rotated, f);
  EXPECT_EQ(similar.centre, (PolygonPoint{1, -2}));
}

TEST_F(PolygonMapsTest, ReflectionKeepsTheFootAndTheDistance) {
  std::mt19937 random(61);
  std::uniform_real_distribution<double> value(-1000, 1000);
  for (int i = 0; i < 10000; ++i) {
    const PolygonPoint a{value(random), value(random)}, b{value(random), value(random)}, p{value(random), value(random)};
    const PolygonPoint q = Image(Kind::LineReflection, {.x = a.x, .y = a.y, .x2 = b.x, .y2 = b.y}, p);
    const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    // `foot` is the position along the line measured from a, `side` the signed distance from it. A
    // reflection keeps the first and negates the second: about the x-axis (2 ; 3) has foot 2 and
    // side 3, its image (2 ; -3) has foot 2 and side -3.
    const auto foot = [&](PolygonPoint r) { return ((r.x - a.x) * dx + (r.y - a.y) * dy) / length; };
    const auto side = [&](PolygonPoint r) { return ((r.y - a.y) * dx - (r.x - a.x) * dy) / length; };
    ASSERT_NEAR(foot(q), foot(p), 1e-9) << i;
    ASSERT_NEAR(side(q), -side(p), 1e-9) << i;
  }
}

TEST_F(PolygonMapsTest, WhatTheDrawingNeeds) {
  const PolygonFigure f = {{1, 0}, {0, 2}};
  const PolygonMapImage turn = ApplyPolygonMap(Kind::Rotation, {.x = 0, .y = 0, .angle = 90}, f);
  // The radii are the distances of the corners from the centre, in corner order: 1 for (1 ; 0) and
  // 2 for (0 ; 2).
  EXPECT_EQ(turn.radii, (std::vector<double>{1, 2}));
  EXPECT_EQ(turn.rotated, turn.points);
  const PolygonMapImage mirror = ApplyPolygonMap(Kind::LineReflection, {.x = 1, .y = 1, .x2 = 3, .y2 = 1}, f);
  EXPECT_TRUE(mirror.mirrorLine);
  EXPECT_EQ(mirror.lineTo, (PolygonPoint{3, 1}));
  // Two equal points make no line: nothing moves.
  const PolygonMapImage none = ApplyPolygonMap(Kind::LineReflection, {.x = 1, .y = 1, .x2 = 1, .y2 = 1}, f);
  EXPECT_FALSE(none.mirrorLine);
  EXPECT_EQ(none.points, f);
}

}  // namespace
}  // namespace kv
