/*
 * Checks the solvers for circle sectors and segments, which take two known values and return the
 * remaining ones with a message number, 0 when solved. Both solvers get a reference case with
 * literal results, are fed pairs of its values to recover the same figure, and are then given
 * input they must refuse. Two helpers recompute the geometry from the returned radius and angle,
 * so the fields are also held against one another. Angles are in degrees throughout.
 */
#include "geometry/circle_parts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kv {
namespace {

constexpr double kSectorPi = std::numbers::pi;

// Checks a sector against its defining relations.
void ExpectSectorRelations(const SectorResult& s) {
  const double alpha = s.angle * kSectorPi / 180;
  EXPECT_NEAR(s.arc, s.radius * alpha, 1e-9);
  EXPECT_NEAR(s.area, s.radius * s.arc / 2, 1e-9);
  EXPECT_NEAR(s.chord, 2 * s.radius * std::sin(alpha / 2), 1e-9);
  EXPECT_NEAR(s.circleArea, kSectorPi * s.radius * s.radius, 1e-9);
  // The segment is the sector less the triangle between the two radii and the chord. For radius 6
  // and area 30 that is 30 - 17.917 = 12.083; beyond 180 degrees the sine turns negative and the
  // triangle is added instead.
  EXPECT_NEAR(s.segmentArea, s.area - s.radius * s.radius * std::sin(alpha) / 2, 1e-9);
}

TEST(SolveSector, RadiusAndAreaAndEveryOtherPairOfItsValues) {
  const SectorResult s = SolveSector({.radius = 6, .area = 30});
  ASSERT_EQ(s.message, 0);
  EXPECT_NEAR(s.angle, 95.49297, 5e-6);
  EXPECT_NEAR(s.arc, 10, 1e-12);
  EXPECT_NEAR(s.chord, 8.88212, 5e-6);
  EXPECT_NEAR(s.circleArea, 113.09734, 5e-6);
  EXPECT_NEAR(s.segmentArea, 12.08266, 5e-6);
  // The perimeter is that of the whole circle, not the outline of the sector, so it depends on the
  // radius alone.
  EXPECT_NEAR(s.perimeter, 2 * kSectorPi * 6, 1e-12);
  ExpectSectorRelations(s);

  const double values[5] = {s.radius, s.area, s.perimeter, s.angle, s.arc};
  int pairs = 0;
  for (int i = 0; i < 5; ++i)
    for (int j = i + 1; j < 5; ++j) {
      // Radius and perimeter fix the same quantity and leave the angle open, so this pair cannot
      // give the sector back.
      if (i == 0 && (j == 1 || j == 2)) continue;  // the pair typed, and radius with perimeter
      SectorValues given;
      // Must keep the order of values above, since one index picks both the number and the member
      // it goes into. Members not picked stay empty, which is how the solver sees exactly two
      // given values.
      std::optional<double>* targets[5] = {&given.radius, &given.area, &given.perimeter, &given.angle, &given.arc};
      *targets[i] = values[i];
      *targets[j] = values[j];
      const SectorResult again = SolveSector(given);
      SCOPED_TRACE(testing::Message() << "pair " << i << "/" << j);
      ASSERT_EQ(again.message, 0);
      EXPECT_NEAR(again.radius, 6, 1e-9);
      EXPECT_NEAR(again.area, 30, 1e-9);
      EXPECT_NEAR(again.angle, s.angle, 1e-9);
      EXPECT_NEAR(again.chord, s.chord, 1e-9);
      EXPECT_NEAR(again.segmentArea, s.segmentArea, 1e-9);
      ExpectSectorRelations(again);
      ++pairs;
    }
  // Five values form ten pairs, less the two skipped; the count shows that the skip drops no
  // others.
  EXPECT_EQ(pairs, 8);
}

TEST(SolveSector, Refusals) {
  // A radius of 6 would need a perimeter of 37.699, so 30 contradicts it.
  EXPECT_EQ(SolveSector({.radius = 6, .perimeter = 30}).message, 98);
  const SectorResult big = SolveSector({.radius = 1, .area = 4});
  EXPECT_EQ(big.message, 101);
  // The angle is reported even on refusal: 2 * 4 / 1² = 8 rad, which is 458.366 degrees and more
  // than a full turn.
  EXPECT_NEAR(big.computedAngle, 458.366, 5e-4);
  EXPECT_EQ(SolveSector({.radius = 6}).message, 95);
  // A full circle is still a sector.
  EXPECT_EQ(SolveSector({.radius = 1, .angle = 360}).message, 0);
}

void ExpectSegmentRelations(const SegmentResult& s) {
  const double alpha = s.angle * kSectorPi / 180;
  EXPECT_NEAR(s.arc, s.radius * alpha, 1e-9);
  EXPECT_NEAR(s.height, s.radius * (1 - std::cos(alpha / 2)), 1e-9);
  EXPECT_NEAR(s.area, s.radius * s.radius / 2 * (alpha - std::sin(alpha)), 1e-9);
  EXPECT_NEAR(s.chord, 2 * s.radius * std::sin(alpha / 2), 1e-9);
}

TEST(SolveSegment, RadiusAndAngleAndThePairsThatGiveItBack) {
  const SegmentResult s = SolveSegment({.radius = 6, .angle = 125});
  ASSERT_EQ(s.message, 0);
  EXPECT_NEAR(s.chord, 10.64413, 5e-6);
  EXPECT_NEAR(s.arc, 13.08997, 5e-6);
  EXPECT_NEAR(s.circleArea, 113.09734, 5e-6);
  EXPECT_NEAR(s.perimeter, 37.69911, 5e-6);
  EXPECT_NEAR(s.sectorArea, 39.26991, 5e-6);
  EXPECT_NEAR(s.height, 3.2295, 5e-5);
  EXPECT_NEAR(s.area, 24.52517, 5e-6);
  ExpectSegmentRelations(s);
  // Designated initializers must follow the declaration order of the members; those left out stay
  // empty.
  const SegmentValues pairs[] = {{.area = s.area, .height = s.height},
                                 {.area = s.area, .angle = 125},
                                 {.radius = 6, .height = s.height},
                                 {.height = s.height, .angle = 125}};
  for (const SegmentValues& given : pairs) {
    const SegmentResult again = SolveSegment(given);
    ASSERT_EQ(again.message, 0);
    EXPECT_NEAR(again.radius, 6, 1e-9);
    EXPECT_NEAR(again.angle, 125, 1e-9);
    ExpectSegmentRelations(again);
  }
}

TEST(SolveSegment, AreaAndHeightAreSolvedExactly) {
  const SegmentResult known = SolveSegment({.area = 24.52517, .height = 3.2295});
  ASSERT_EQ(known.message, 0);
  // The typed values are rounded: the angle comes back as 124.99941.
  EXPECT_NEAR(known.radius, 6, 5e-4);
  EXPECT_NEAR(known.angle, 125, 1e-3);
  const SegmentResult typed = SolveSegment({.area = 24.525, .height = 3.23});
  ASSERT_EQ(typed.message, 0);
  EXPECT_NEAR(typed.radius, 5.998, 5e-4);
  EXPECT_NEAR(typed.angle, 125.036, 5e-4);
  ExpectSegmentRelations(typed);
  // The half disc is the largest area for its height.
  const SegmentResult half = SolveSegment({.area = kSectorPi / 2 * 4, .height = 2});
  ASSERT_EQ(half.message, 0);
  EXPECT_NEAR(half.angle, 180, 1e-6);
  EXPECT_NEAR(half.radius, 2, 1e-6);
}

TEST(SolveSegment, AreaAndRadiusAreSolvedForTheAngle) {
  // References: mpmath findroot of r²/2·(α − sin α) = A.
  const struct {
    // The first two columns are given, the last two expected. In the first row α - sin α is about
    // 2e-9 while α is about 2.3e-3, so a plain subtraction would lose some six digits.
    double radius, area, angle, height;
  } cases[] = {
      {1000, 0.001, 0.131174601152799954, 0.000655185391479017087},
      {6, 24.525, 124.999653339361804, 3.22949222037253738},
      {3, 9 * 3.14159265358979324 / 2, 180, 3},
      {0.001, 1e-9, 13.1289439417435639, 6.55615502736498541e-6},
  };
  for (const auto& c : cases) {
    const SegmentResult s = SolveSegment({.radius = c.radius, .area = c.area});
    ASSERT_EQ(s.message, 0) << c.area;
    // The tolerance is relative because the expected values span many orders of magnitude; a fixed
    // 1e-9 would hardly test a height of 6.6e-6.
    EXPECT_NEAR(s.angle, c.angle, std::fabs(c.angle) * 1e-12) << c.area;
    EXPECT_NEAR(s.height, c.height, c.height * 1e-11) << c.area;
    ExpectSegmentRelations(s);
  }
}

TEST(SolveSegment, Refusals) {
  const struct {
    SegmentValues given;
    int message;
  } cases[] = {
      {{.radius = 3, .height = 3}, 108},
      {{.radius = 3, .height = 4}, 108},
      {{.radius = 3, .angle = 181}, 173},
      {{.area = 10, .angle = 181}, 173},
      {{.radius = 3, .area = 14.2}, 173},
      {{.area = 10, .height = 3}, 173},
      {{.height = 3}, 95},
  };
  // A segment ends at the half disc. For radius 3 its area is 14.137, so 14.2 is too much; at
  // height 3 the same 14.137 is the least, and area 10 would need an angle above 180.
  for (const auto& c : cases) EXPECT_EQ(SolveSegment(c.given).message, c.message) << c.message;
  // Exactly 180 degrees is accepted when given as an angle, although the same half disc given as
  // height equal to radius is refused with 108.
  EXPECT_EQ(SolveSegment({.radius = 3, .angle = 180}).message, 0);
}

}  // namespace
}  // namespace kv
