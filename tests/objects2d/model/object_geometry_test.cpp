// What the object dialogs compute: circles from their equation and from three points, slope-form
// points, text angles and stored text lines.
#include <gtest/gtest.h>

#include <cmath>

#include "objects2d/model/object_geometry.h"

namespace kv {
namespace {

// The coefficients belong to x² + y² + ax + by = c, so the centre is (-a/2, -b/2) and the squared
// radius c + a²/4 + b²/4. For -4, 6, 3 that is (2, -3) and 3 + 4 + 9 = 16, radius 4. A radius of
// zero is refused like a negative square.
TEST(ObjectGeometry, CircleFromCoordinateForm) {
  struct Case {
    double a, b, c;
    bool defined;
    double x, y, r;
  };
  for (const Case& c : {Case{0, 0, 25, true, 0, 0, 5}, Case{-4, 6, 3, true, 2, -3, 4}, Case{0, 0, -1, false, 0, 0, 0},
                        Case{0, 0, 0, false, 0, 0, 0}}) {
    const auto circle = CircleFromCoordinateForm(c.a, c.b, c.c);
    ASSERT_EQ(circle.has_value(), c.defined) << c.a << " " << c.b << " " << c.c;
    // Rows without a circle end here; their zeros are fillers and are compared with nothing.
    if (!circle) continue;
    EXPECT_DOUBLE_EQ(circle->centreX, c.x);
    EXPECT_DOUBLE_EQ(circle->centreY, c.y);
    EXPECT_DOUBLE_EQ(circle->radius, c.r);
  }
}

TEST(ObjectGeometry, CircleThroughThreePoints) {
  struct Case {
    double ax, ay, bx, by, cx, cy;
    bool defined;
    double x, y, r;
  };
  // The rows take the chords AC and BC through each axis-parallel position, where a slope or its
  // reciprocal would divide by zero. In the fourth row all points lie √10 from (2, 5).
  const Case cases[] = {
      {0, 0, 4, 0, 0, 4, true, 2, 2, std::sqrt(8.0)},   // AC vertical, BC neither
      {0, 5, 5, 0, -5, 0, true, 0, 0, 5},               // BC horizontal
      {4, 0, 0, 4, 0, 0, true, 2, 2, std::sqrt(8.0)},   // AC horizontal, BC vertical
      {1, 2, 5, 4, 3, 8, true, 2, 5, std::sqrt(10.0)},  // neither chord axis-parallel
      {1, 1, 2, 2, 3, 3, false, 0, 0, 0},               // collinear
      {1, 1, 1, 1, 3, 0, false, 0, 0, 0},               // two equal points
      {0, 0, 0, 2, 0, 5, false, 0, 0, 0},               // both chords vertical
      {2, 3, 5, 7, 2, 3, false, 0, 0, 0},               // A = C
  };
  for (const Case& c : cases) {
    const auto circle = CircleThroughPoints(c.ax, c.ay, c.bx, c.by, c.cx, c.cy);
    ASSERT_EQ(circle.has_value(), c.defined) << c.ax << " " << c.ay << " " << c.bx << " " << c.by;
    if (!circle) continue;
    EXPECT_NEAR(circle->centreX, c.x, 1e-9);
    EXPECT_NEAR(circle->centreY, c.y, 1e-9);
    EXPECT_NEAR(circle->radius, c.r, 1e-9);
  }
}

// Points nearly on one line, and two points close together far from the third, against mpmath on the
// stored doubles (relative 1e-15); points on one line as typed, though not as binary fractions, have no
// circle.
TEST(ObjectGeometry, CircleThroughThreePointsKeepsItsDigitsNearALine) {
  struct Case {
    double ax, ay, bx, by, cx, cy;
    bool defined;
    double x, y, r;
  };
  // For (0, 0), (1, h), (2, 0) the centre height is (h² - 1) / (2h), about -500000 for h = 1e-6,
  // so a small rounding error in h is hugely magnified. In the first row without a circle the
  // third point is the exact decimal midpoint of the other two.
  const Case cases[] = {
      {0, 0, 1, 1e-6, 2, 0, true, 1, -499999.99999950002, 500000.00000050002},
      {0, 0, 1, 1e-9, 2, 0, true, 1, -499999999.99999997, 499999999.99999997},
      {1.5, 2.5, 30.5, 2.501, 80.5, 2.5, true, 41, -724997.49950007985, 725000.00057611433},
      {13046.288, 37542.729, 13046.295, 37542.721, 76341.706, -26886.321, true, 602454.69699425278, 553275.07967345523,
       783187.16161866709},
      {100000.1, 100000.2, 100001.3, 100000.7, 100000.4, 100002.9, true, 100000.24126213593, 100001.55097087378,
       1.3583362223171411},
      {16.06, 35.101, 6.198, 31.797, 11.129, 33.449, false, 0, 0, 0},
      {0.1, 0.2, 0.2, 0.4, 0.3, 0.6, false, 0, 0, 0},
      {100000.1, 0.3, 100000.2, 0.6, 100000.3, 0.9, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ax << " " << c.ay << " " << c.bx << " " << c.by << " " << c.cx << " " << c.cy);
    const auto circle = CircleThroughPoints(c.ax, c.ay, c.bx, c.by, c.cx, c.cy);
    ASSERT_EQ(circle.has_value(), c.defined);
    if (!circle) continue;
    // The tolerance scales with the radius, not the coordinate. For the circle of radius 1.358
    // near 100000 it is far below the spacing of doubles there, so the centre has to match
    // exactly.
    EXPECT_NEAR(circle->centreX, c.x, 1e-15 * c.r);
    EXPECT_NEAR(circle->centreY, c.y, 1e-15 * c.r);
    EXPECT_NEAR(circle->radius, c.r, 1e-15 * c.r);
  }
}

TEST(ObjectGeometry, SlopeFormPointsAndTextRules) {
  // The two points are taken at x = 1 and x = 2: slope -2 with intercept 1 gives y = -1 and y =
  // -3.
  const LinePoints flat = SlopeFormPoints(0, 4);
  EXPECT_EQ(flat.x1, 1);
  EXPECT_EQ(flat.y1, 4);
  EXPECT_EQ(flat.x2, 2);
  EXPECT_EQ(flat.y2, 4);
  const LinePoints falling = SlopeFormPoints(-2, 1);
  EXPECT_EQ(falling.y1, -1);
  EXPECT_EQ(falling.y2, -3);

  // From 360 on, 360 is subtracted once and no more, so 725 is stored as 365; smaller and negative
  // angles stay as typed.
  for (auto [angle, stored] : {std::pair{360.0, 0.0}, {725.0, 365.0}, {-30.0, -30.0}, {400.0, 40.0}, {359.0, 359.0}})
    EXPECT_EQ(StoredTextAngle(angle), stored) << angle;

  // A single line loses its outer blanks and is cut to 100 characters.
  EXPECT_EQ(StoredTextLine("  ab  "), "ab");
  EXPECT_EQ(StoredTextLine(QString(150, u'x')), QString(100, u'x'));
  QStringList thirty;
  for (int i = 0; i < 30; ++i) thirty << QString::number(i);
  // A text field keeps the first 21 lines, 0 to 20 here, and unlike a single line leaves their
  // outer blanks alone.
  const QStringList kept = StoredTextFieldLines(thirty);
  EXPECT_EQ(kept.size(), 21);
  EXPECT_EQ(kept.last(), "20");
  EXPECT_EQ(StoredTextFieldLines({" a "}).first(), " a ");
  // Text in the 22nd line does not count, since that line would never be stored, and lines of
  // blanks count as empty.
  QStringList only22(21, "  ");
  only22 << "late";
  EXPECT_TRUE(TextFieldLinesEmpty(only22));
  EXPECT_FALSE(TextFieldLinesEmpty({"", " x"}));
}

}  // namespace
}  // namespace kv
