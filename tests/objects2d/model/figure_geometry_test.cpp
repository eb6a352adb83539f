// The figure and circle part geometry of the object dialogs: turned corners, incentre, axis and chord
// ends, grips and the refused inputs.
#include <gtest/gtest.h>

#include <limits>

#include "objects2d/model/object_geometry.h"

namespace kv {
namespace {

// One input and the corners it must yield: corners 1 and 2 are the typed diagonal and stay put,
// while x3 to y4 are the ends of the other diagonal after the turn.
struct RectangleCase {
  double x1, y1, x2, y2, angle;
  double x3, y3, x4, y4;
};

// Corners 3 and 4 start as (x2, y1) and (x1, y2) and turn counterclockwise about the centre. For
// (0, 0), (4, 2) and 45 the centre is (2, 1), so (4, 0) at offset (2, -1) turns by 90 degrees to
// offset (1, 2), which is (3, 3). Both diagonals keep the same midpoint and length, so the figure
// stays a rectangle.
TEST(FigureGeometryTest, RectangleCornersTurnByTwiceTheAngle) {
  const RectangleCase cases[] = {
      {0, 0, 4, 2, 0, 4, 0, 0, 2},         {0, 0, 4, 2, 45, 3, 3, 1, -1}, {0, 0, 4, 2, 90, 0, 2, 4, 0},
      {0, 0, 4, 2, 180, 4, 0, 0, 2},       {0, 0, 4, 2, 360, 4, 0, 0, 2}, {0, 0, 2, 2, 45, 2, 2, 0, 0},
      {0, 0, 10000, 5, 0, 10000, 0, 0, 5},
  };
  for (const RectangleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x2 << " " << c.y2 << " " << c.angle);
    const RectangleInput in{c.x1, c.y1, c.x2, c.y2, c.angle};
    EXPECT_FALSE(CheckRectangle(in));
    ObjectRecord r(RecordType::TRechteck);
    ApplyRectangle(r, in);
    EXPECT_NEAR(r.Get(TRechteck::X3), c.x3, 1e-4);
    EXPECT_NEAR(r.Get(TRechteck::Y3), c.y3, 1e-4);
    EXPECT_NEAR(r.Get(TRechteck::X4), c.x4, 1e-4);
    EXPECT_NEAR(r.Get(TRechteck::Y4), c.y4, 1e-4);
    // The typed corners and the angle are compared exactly because they are stored as given, the
    // angle undoubled; only computed corners get a tolerance.
    EXPECT_EQ(r.Get(TRechteck::X1), c.x1);
    EXPECT_EQ(r.Get(TRechteck::Y2), c.y2);
    EXPECT_EQ(r.Get(TRechteck::SelfRotationAngle), c.angle);
    // Grips 2 and 3 sit on corners 3 and 4 and must hold the very same double, not a second
    // calculation that rounds differently.
    EXPECT_EQ(r.Get(TRechteck::GripX, 2), r.Get(TRechteck::X3));
    EXPECT_EQ(r.Get(TRechteck::GripY, 3), r.Get(TRechteck::Y4));
  }
}

TEST(FigureGeometryTest, RectangleCentreOffsetsAndTheFlatClamp) {
  ObjectRecord r(RecordType::TRechteck);
  ApplyRectangle(r, {0, 0, 4, 2, 0});
  EXPECT_EQ(r.Get(TRechteck::CentreGripX), 2);
  EXPECT_EQ(r.Get(TRechteck::CentreGripY), 1);
  // Offsets run from the centre to each corner in corner order: (0, 0) less (2, 1) gives (-2, -1),
  // and corner 3 at (4, 0) gives (2, -1).
  const double ox[4] = {-2, 2, 2, -2}, oy[4] = {-1, 1, -1, 1};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(r.Get(TRechteck::CornerOffsetX, k), ox[k], 1e-9);
    EXPECT_NEAR(r.Get(TRechteck::CornerOffsetY, k), oy[k], 1e-9);
  }
  // A flat rectangle keeps its corners: their polar angles lie within 0.0256 degrees of the horizontal,
  // where an arc cosine clamped near ±1 moved them onto it ((10000; 0.4993) and (0; 0.5022) at angle 0).
  const struct {
    RectangleInput in;
    double x3, y3, x4, y4;
  } flat[] = {
      {{0, 0, 10000, 1, 0}, 10000, 0, 0, 1},
      {{0, 0, 100, 0.01L, 0}, 100, 0, 0, 0.01},
      // Turned by twice 45 degrees about (50; 0.005).
      {{0, 0, 100, 0.01L, 45}, 50.005, 50.005, 49.995, -49.995},
  };
  for (const auto& c : flat) {
    SCOPED_TRACE(testing::Message() << double(c.in.x2) << " " << double(c.in.y2) << " " << double(c.in.angle));
    // The record is reused, so each call has to replace the corners of the rectangle before it. In
    // the turned row corner 3 goes from offset (50, -0.005) to (0.005, 50), hence (50.005,
    // 50.005).
    ApplyRectangle(r, c.in);
    EXPECT_NEAR(r.Get(TRechteck::X3), c.x3, 1e-9);
    EXPECT_NEAR(r.Get(TRechteck::Y3), c.y3, 1e-9);
    EXPECT_NEAR(r.Get(TRechteck::X4), c.x4, 1e-9);
    EXPECT_NEAR(r.Get(TRechteck::Y4), c.y4, 1e-9);
  }
}

// Message 0 stands for an accepted input. The error flag is false for the messages 182, 183, 108
// and 173, which report a value beyond its upper limit.
struct RefusalCase {
  const char* what;
  InputRefusal refusal;
  int message;
  const char* argument;
  bool error;
};

TEST(FigureGeometryTest, RefusedInputsNameTheirMessage) {
  // With the flag set, the height decides and the angle is not consulted: the first input has
  // angle 0 yet is refused for height 6 over radius 5, the second has a valid angle of 40 yet is
  // refused for height 0.
  CirclePartInput segmentByHeight{CirclePart::Segment, 0, 0, 5, 0, 0, true, 6};
  CirclePartInput segmentZeroHeight{CirclePart::Segment, 0, 0, 5, 40, 0, true, 0};
  // Some rows fix the order of the checks. A polygon with radius 0, angle 361 and count 2 reports
  // the angle, and a sector with radius 0 and angle 400 reports the missing figure, not the range.
  // Limits are inclusive: a sector of 180 turned by 360 passes, as do a turn of -30 and a negative
  // polygon radius.
  const RefusalCase cases[] = {
      {"rectangle x", CheckRectangle({1, 1, 1, 5, 0}), 171, "rectangle", true},
      {"rectangle y", CheckRectangle({1, 1, 5, 1, 0}), 171, "rectangle", true},
      {"rectangle zeros", CheckRectangle({0, 0, 0, 0, 0}), 171, "rectangle", true},
      {"rectangle angle", CheckRectangle({0, 0, 4, 2, 360.001L}), 182, "", false},
      {"rectangle -30", CheckRectangle({0, 0, 4, 2, -30}), 0, "", true},
      {"polygon count 2", CheckRegularPolygon({1, 2, 3, 0, "2"}), 102, "", true},
      {"polygon blank", CheckRegularPolygon({1, 2, 3, 0, ""}), 102, "", true},
      {"polygon radius", CheckRegularPolygon({1, 2, 0, 0, "6"}), 166, "", true},
      {"polygon angle first", CheckRegularPolygon({1, 2, 0, 361, "2"}), 182, "", false},
      {"polygon 99", CheckRegularPolygon({1, 2, -2, 0, "99"}), 0, "", true},
      {"ellipse a", CheckEllipse({1, 1, 0, 2, 0}), 170, "ellipse", true},
      {"ellipse b", CheckEllipse({1, 1, 3, 0, 0}), 170, "ellipse", true},
      {"ellipse angle", CheckEllipse({1, 1, 3, 2, 400}), 182, "", false},
      {"sector radius", CheckCirclePart({CirclePart::Sector, 0, 0, 0, 400, 0}), 168, "no circle section", true},
      {"arc angle 0", CheckCirclePart({CirclePart::Arc, 0, 0, 2, 0, 0}), 168, "no circular arc", true},
      {"sector 181", CheckCirclePart({CirclePart::Sector, 0, 0, 2, 181, 0}), 183, "circle section", false},
      {"arc 181", CheckCirclePart({CirclePart::Arc, 0, 0, 2, 181, 0}), 183, "circular arc", false},
      {"sector 180", CheckCirclePart({CirclePart::Sector, 0, 0, 2, 180, 360}), 0, "", true},
      {"self angle", CheckCirclePart({CirclePart::Arc, 0, 0, 2, 60, 360.001L}), 182, "", false},
      {"segment radius", CheckCirclePart({CirclePart::Segment, 0, 0, 0, 40, 0}), 168, "no circle segment", true},
      {"segment height 0", CheckCirclePart(segmentZeroHeight), 168, "no circle segment", true},
      {"segment h > r", CheckCirclePart(segmentByHeight), 108, "", false},
      {"segment 181", CheckCirclePart({CirclePart::Segment, 0, 0, 2, 181, 0}), 173, "", false},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.refusal.message, c.message);
    // An accepted input has no message to fill, so its argument and error flag are left unchecked.
    if (c.message == 0) continue;
    EXPECT_EQ(c.refusal.argument, QString::fromUtf8(c.argument));
    EXPECT_EQ(c.refusal.error, c.error);
  }
}

TEST(FigureGeometryTest, TriangleIncentreAndDegenerateTriangles) {
  EXPECT_TRUE(TriangleHasArea({0, 0, 4, 0, 0, 3}));
  ObjectRecord r(RecordType::TDreieck);
  ApplyTriangle(r, {0, 0, 4, 0, 0, 3});
  // The centre grip is the incentre, not the centroid: the 3-4-5 triangle has area 6 and perimeter
  // 12, so the inradius is 2 * 6 / 12 = 1 and the centre lies at (1, 1).
  EXPECT_NEAR(r.Get(TDreieck::CentreGripX), 1, 1e-6);
  EXPECT_NEAR(r.Get(TDreieck::CentreGripY), 1, 1e-6);
  EXPECT_EQ(r.Get(TDreieck::GripX, 1), 4);
  EXPECT_EQ(r.Get(TDreieck::GripY, 2), 3);
  EXPECT_FALSE(TriangleHasArea({0, 0, 1, 1, 2, 2}));
  // Two equal corners leave no area, just as three corners on one line do.
  EXPECT_FALSE(TriangleHasArea({0, 0, 4, 0, 4, 0}));
  EXPECT_FALSE(TriangleHasArea({0, 0, 1, 1, 3, 3}));
  // Decimals on one line that binary fractions put a hair off it, and points a thousandth off a line.
  EXPECT_FALSE(TriangleHasArea({92.661, -49.776, 91.787, -47.923, 93.535, -51.629}));
  EXPECT_FALSE(TriangleHasArea({0.1, 0.2, 0.2, 0.4, 0.3, 0.6}));
  // Near 100000 neighbouring doubles lie about 1.5e-11 apart, so the rounding allowance has to
  // grow with the coordinates.
  EXPECT_FALSE(TriangleHasArea({100000.1, 0.3, 100000.2, 0.6, 100000.3, 0.9}));
  // One thousandth on the last coordinate makes the cross product about -0.00087 instead of zero,
  // which must count as area.
  EXPECT_TRUE(TriangleHasArea({92.661, -49.776, 91.787, -47.923, 93.535, -51.628}));
  // The allowance may not swallow a long, flat triangle: a height of 0.001 over a base of 200000
  // still encloses an area of 100.
  EXPECT_TRUE(TriangleHasArea({0, 0, 100000, 0.001, 200000, 0}));
  // An infinite coordinate must give false instead of letting an infinite or NaN product pass as
  // area.
  EXPECT_FALSE(TriangleHasArea({0, 0, std::numeric_limits<double>::infinity(), 1, 2, 0}));
}

TEST(FigureGeometryTest, RegularPolygonGripsLieOnTheCircumcircle) {
  ObjectRecord r(RecordType::TVieleck);
  ApplyRegularPolygon(r, {1, 2, 3, 30, "6"});
  EXPECT_EQ(r.Get(TVieleck::EdgeCount), 6);
  EXPECT_EQ(r.Get(TVieleck::FillRefY), 2);
  // Grips stand right, above, left and below the centre at the distance of the radius. Neither the
  // angle of 30 nor the edge count moves them, so they compare exactly.
  const double gx[4] = {4, 1, -2, 1}, gy[4] = {2, 5, 2, -1};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(r.Get(TVieleck::GripX, k), gx[k]);
    EXPECT_EQ(r.Get(TVieleck::GripY, k), gy[k]);
  }
  // A negative radius keeps its sign: grip 0 lies at 1 + (-2) = -1, left of the centre, and grip 1
  // at 2 - 2 = 0, below it.
  ApplyRegularPolygon(r, {1, 2, -2, 0, "5"});
  EXPECT_EQ(r.Get(TVieleck::GripX, 0), -1);
  EXPECT_EQ(r.Get(TVieleck::GripY, 1), 0);
}

// Unlike the rectangle, the ellipse turns by the angle itself. At 30 degrees the end at offset
// (-3, 0) moves to (-2.598, -1.5), which is (-1.598, -0.5) about the centre (1, 1).
TEST(FigureGeometryTest, EllipseAxisEndsTurnWithTheEllipse) {
  struct Case {
    double angle;
    double p[4][2];
  } cases[] = {
      {0, {{-2, 1}, {4, 1}, {1, 3}, {1, -1}}},
      {90, {{1, -2}, {1, 4}, {-1, 1}, {3, 1}}},
      {30, {{1 - 2.5980762, -0.5}, {1 + 2.5980762, 2.5}, {0, 2.7320508}, {2, -0.7320508}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    ObjectRecord r(RecordType::TEllipse);
    ApplyEllipse(r, {1, 1, 3, 2, c.angle});
    const Field<double> xs[4] = {TEllipse::VertexX1, TEllipse::VertexX2, TEllipse::VertexX3, TEllipse::VertexX4};
    const Field<double> ys[4] = {TEllipse::VertexY1, TEllipse::VertexY2, TEllipse::VertexY3, TEllipse::VertexY4};
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(r.Get(xs[k]), c.p[k][0], 2e-6);
      EXPECT_NEAR(r.Get(ys[k]), c.p[k][1], 2e-6);
    }
    // Vertices come as left, right, top, bottom before the turn, but grips run counterclockwise
    // from the right, so grip 0 takes the second vertex.
    const int order[4] = {1, 2, 0, 3};  // grips P2, P3, P1, P4
    for (int g = 0; g < 4; ++g) EXPECT_EQ(r.Get(TEllipse::GripX, g), r.Get(xs[order[g]]));
    EXPECT_EQ(r.Get(TEllipse::ReferencePoints.RotationCentreX), 1);
  }
}

TEST(FigureGeometryTest, CirclePartEndsAndGrips) {
  ObjectRecord r(RecordType::TKreisAusschnitt);
  // An unturned part opens symmetrically about the upward axis: 60 degrees puts the ends 30
  // degrees to each side, at x = -+2 sin 30 = -+1 and y = 2 cos 30 = 1.732.
  ApplyCirclePart(r, {CirclePart::Sector, 0, 0, 2, 60, 0});
  EXPECT_NEAR(r.Get(TKreisAusschnitt::ArcX1), -1, 1e-6);
  EXPECT_NEAR(r.Get(TKreisAusschnitt::ArcY1), 1.732051, 1e-6);
  EXPECT_NEAR(r.Get(TKreisAusschnitt::ArcX2), 1, 1e-6);
  EXPECT_EQ(r.Get(TKreisAusschnitt::GripY, 0), 2);
  EXPECT_NEAR(r.Get(TKreisAusschnitt::GripY, 1), 1.732051, 1e-6);
  // The part's own turn counts once and counterclockwise: the first end moves from 120 to 210
  // degrees, the second from 60 to 150.
  ApplyCirclePart(r, {CirclePart::Sector, 0, 0, 2, 60, 90});
  EXPECT_NEAR(r.Get(TKreisAusschnitt::ArcX1), -1.732051, 1e-6);
  EXPECT_NEAR(r.Get(TKreisAusschnitt::ArcY1), -1, 1e-6);
  EXPECT_NEAR(r.Get(TKreisAusschnitt::ArcY2), 1, 1e-6);

  // The angle follows from the height as 2 acos((r - h) / r): radius 5 and height 1 give 2
  // acos(0.8) = 73.74 degrees, and height equal to the radius gives the half circle.
  const struct { double r, h, angle; } heights[] = {{5, 5, 180}, {5, 1, 73.739795}, {2, 0.5, 82.819244}};
  for (const auto& c : heights) {
    SCOPED_TRACE(c.h);
    EXPECT_NEAR(double(SegmentAngleFromHeight(c.r, c.h)), c.angle, 1e-6);
    ObjectRecord s(RecordType::TKreisAbschnitt);
    // The angle goes in as 0 and must come out derived from the height, while the height itself
    // survives to 1e-9. Grip 1 lies level with the chord, at 1 + 5 - 1 = 5 for the second row.
    ApplyCirclePart(s, {CirclePart::Segment, 1, 1, c.r, 0, 0, true, c.h});
    EXPECT_NEAR(s.Get(TKreisAbschnitt::Angle), c.angle, 1e-6);
    EXPECT_NEAR(s.Get(TKreisAbschnitt::Height), c.h, 1e-9);
    EXPECT_NEAR(s.Get(TKreisAbschnitt::GripY, 1), 1 + c.r - c.h, 1e-9);
  }
}

}  // namespace
}  // namespace kv
