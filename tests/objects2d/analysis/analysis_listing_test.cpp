// The numerical analysis of objects: the number format, the lines of every kind for the examples of the
// analysis, and the origin chain with the operations between its objects.
#include "objects2d/analysis/analysis_listing.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <functional>

#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "objects2d/analysis/analysis_format.h"
#include "objects2d/analysis/origin_chain.h"
#include "objects2d/model/object_geometry.h"
#include "objects2d/model/object_state.h"
#include "objects2d/transformations/apply_map.h"
#include "objects2d/transformations/map_step.h"

namespace kv {
namespace {

using Fill = std::function<void(ObjectRecord&)>;

// Fixture whose helpers build a record as a dialog or a map would leave it and cut a listing down
// to one object's own lines. DecimalComma is global, so it is reset before and after each test,
// even when a test stops early in comma mode.
class AnalysisListingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DecimalComma = false;
    // The listings depend on this registration: a kind without an analysis block yields an empty
    // list.
    InstallAnalysisBlocks();
  }
  void TearDown() override { DecimalComma = false; }

  // Appends an object made in its dialog, or with `source` one made by the map of `letter`.
  static qint32 Add(Kind kind, const Fill& fill, const QString& letter = "N", qint32 source = -1) {
    // The reference r is taken after Append, because growing the store could move its records.
    // Callers get the index back for the same reason and look the record up again.
    const qint32 i = Store(kind).Append();
    ObjectList << ObjectKey(kind, i);
    ObjectRecord& r = Objects(kind)[size_t(i)];
    // The offsets of the origin fields come from the record's own layout, so one helper serves
    // records of different classes.
    const RecordLayout& layout = r.Layout();
    // A negative source means an original: the byte becomes 1 and the source index is stored as
    // -1. With source 0 the byte is 0 and the chain leads on to object 0.
    r.SetByteAt(layout.isOriginal, source < 0 ? 1 : 0);
    // The field holds two characters, enough for letters such as "DS" or "SX".
    r.SetText(StringField{quint32(layout.originLetter), 2}, letter);
    r.Set(RelationBlock(quint32(layout.relation)).SourceIndex, source);
    // The fill runs last, so an example can override anything set above.
    if (fill) fill(r);
    return i;
  }

  // The lines of one object alone, between its header with the empty line after it and the two empty
  // lines that close it.
  static QStringList ObjectLines(Kind kind, qint32 index, bool detailed) {
    // The third argument is false, which keeps the origin chain and its operation lines out of the
    // result.
    const QStringList all = AnalysisListing(kind, index, false, detailed);
    EXPECT_GE(all.size(), 4);
    // EXPECT_GE does not leave the function, and ASSERT macros need a void function, so this
    // return protects the indexing below.
    if (all.size() < 4) return {};
    EXPECT_EQ(all[1], "");
    EXPECT_EQ(all.mid(all.size() - 2), QStringList({"", ""}));
    // Two lines go at each end: a listing of 5 lines leaves 1, and a listing of 4 leaves none.
    return all.mid(2, all.size() - 4);
  }

  // The same lines with the decimal comma.
  static QStringList WithComma(QStringList lines) {
    // Matches a point between two digits: "4.000/0.000" becomes "4,000/0,000", while the point in
    // "Num. eccentricity" stays.
    static const QRegularExpression point(R"((\d)\.(\d))");
    for (QString& line : lines) line.replace(point, "\\1,\\2");
    return lines;
  }
};

TEST_F(AnalysisListingTest, NumbersHaveThreeDecimalsAndTheLocaleSeparator) {
  const struct {
    Extended value;
    const char* point;
    const char* comma;
  } cases[] = {{2.5, "2.500", "2,500"},
               {-0.12345, "-0.123", "-0,123"},
               {1234567.25, "1234567.250", "1234567,250"},
               {0, "0.000", "0,000"},
               {2e12, "2E12", "2E12"}};
  // Both settings are run on each value. 2e12 is written with an exponent and has no separator, so
  // its two texts agree; -0.12345 is cut to three decimals, -0.123.
  for (const auto& c : cases) {
    DecimalComma = false;
    EXPECT_EQ(TableNumberText(c.value), c.point);
    DecimalComma = true;
    EXPECT_EQ(TableNumberText(c.value), c.comma);
  }
  // The loop ends with the comma switched on, while the point texts below expect the decimal
  // point.
  DecimalComma = false;
  EXPECT_EQ(PointText(1, -2.5), "(1.000/-2.500)");
  // Equal x values must give exactly 90, although the slope would divide by zero.
  EXPECT_EQ(Inclination(1, 2, 1, 7), 90);
  // The two calls swap the end points and give the same -45: the inclination belongs to the line,
  // not to a direction along it.
  EXPECT_NEAR(double(Inclination(0, 0, -3, 3)), -45, 1e-12);
  EXPECT_NEAR(double(Inclination(-3, 3, 0, 0)), -45, 1e-12);
}

// One object with its expected listing. The lines are written with the decimal point, and the test
// derives the comma form from them, so a new row needs one set of texts.
struct KindExample {
  const char* name;
  Kind kind;
  Fill fill;
  bool detailed;
  QStringList lines;
};

TEST_F(AnalysisListingTest, TheExamplesOfEveryFamilyInBothSeparators) {
  const KindExample examples[] = {
      {"triangle",
       Kind::DRE,
       [](ObjectRecord& r) {
         // A right triangle with sides 4, 3 and 5; P2 stays at the origin because unset fields are
         // zero. An angle lies opposite the side of its letter, so gamma = 90 faces c = 5 and
         // alpha = 53.130 faces a = 4. The area 6 gives hc = 2 * 6 / 5 = 2.4 and the inradius 6 /
         // 6 = 1, the area over half the perimeter.
         r.Set(TDreieck::X1, 4.0);
         r.Set(TDreieck::X3, 4.0);
         r.Set(TDreieck::Y3, 3.0);
       },
       true,
       {"P1 (4.000/0.000)   P2 (0.000/0.000)   P3 (4.000/3.000)", "Angle of inclination  side a = P1-P2 = 0.000 °",
        "Angle of inclination  side b = P1-P3 = 90.000 °", "Angle of inclination  side c = P2-P3 = 36.870 °",
        "Side lengths: a = P1-P2 = 4.000  b = P1-P3 = 3.000  c = P2-P3 = 5.000",
        "Angle: alpha = 53.130 °  beta = 36.870 °  gamma = 90.000 °", "Medians: ma = 3.606  mb = 4.272  mc = 2.500",
        "Bisectors: ba = 3.354  bb = 4.216  bc = 2.424", "Altitudes: ha = 3.000  hb = 4.000  hc = 2.400",
        "Area A = 6.000  Perimeter p = 12.000  Inradius r = 1.000  Circumradius R = 2.500",
        "Incentre (3.000/1.000)   Circumcentre (2.000/1.500)"}},
      {"triangle without details",
       Kind::DRE,
       [](ObjectRecord& r) { r.Set(TDreieck::X1, 4.0); },
       false,
       {"P1 (4.000/0.000)   P2 (0.000/0.000)   P3 (0.000/0.000)"}},
      {"line",
       Kind::GSE,
       [](ObjectRecord& r) {
         // The differences 3 and 4 give the length 5 and the inclination atan(4/3) = 53.130.
         r.Set(TGerade::X1, 1.0);
         r.Set(TGerade::Y1, 1.0);
         r.Set(TGerade::X2, 4.0);
         r.Set(TGerade::Y2, 5.0);
       },
       true,
       {"P1 (1.000/1.000)   P2 (4.000/5.000)", "Length  a = P1-P2 = 5.000", "Angle of inclination alpha = 53.130 °"}},
      {"vertical arrow",
       Kind::PFE,
       [](ObjectRecord& r) {
         // The ends share x = 2, so the inclination takes the vertical case, 90, and the length is
         // the y difference 6 + 1 = 7.
         r.Set(TPfeil::X1, 2.0);
         r.Set(TPfeil::Y1, -1.0);
         r.Set(TPfeil::X2, 2.0);
         r.Set(TPfeil::Y2, 6.0);
       },
       true,
       {"P1 (2.000/-1.000)   P2 (2.000/6.000)", "Length straight line  a = P1-P2 = 7.000",
        "Angle of inclination alpha = 90.000 °"}},
      {"falling arrow",
       Kind::PFE,
       [](ObjectRecord& r) {
         // The arrow points up and to the left, yet its inclination is -45 and not 135, as in the
         // Inclination checks above.
         r.Set(TPfeil::X2, -3.0);
         r.Set(TPfeil::Y2, 3.0);
       },
       true,
       {"P1 (0.000/0.000)   P2 (-3.000/3.000)", "Length straight line  a = P1-P2 = 4.243",
        "Angle of inclination alpha = -45.000 °"}},
      {"line segment",
       Kind::STR,
       [](ObjectRecord& r) { r.Set(TPfeil::Y2, 2.0); },
       true,
       {"A (0.000/0.000)   B (0.000/2.000)", "Length straight line  a = A-B = 2.000",
        "Angle of inclination alpha = 90.000 °"}},
      {"point", Kind::PKT, [](ObjectRecord& r) { r.Set(TPunkt::X, 1.0); }, true, {"P (1.000/0.000)"}},
      {"circle",
       Kind::KRE,
       [](ObjectRecord& r) { r.Set(TKreis::Radius, 1.0); },
       true,
       {"M (0.000/0.000)  Radius r = 1.000", "Circle perimeter p = 6.283  Circle area A = 3.142"}},
      {"circle in vector form",
       Kind::KRV,
       [](ObjectRecord& r) { r.Set(TKreis::Radius, -1.0); },
       true,
       {"M (0.000/0.000)  Radius r = -1.000", "Circle perimeter U = 6.283  Circle area A = 3.142"}},
      {"circle in coordinate form",
       Kind::KKO,
       [](ObjectRecord& r) {
         // The centre is stored twice, once for the circle and once for its equation. The linear
         // terms are minus twice the form centre: -2 * 2 = -4 for X and -2 * -3 = +6 for Y.
         r.Set(TKreis::CentreX, 2.0);
         r.Set(TKreis::CentreY, -3.0);
         r.Set(TKreis::Radius, 5.0);
         r.Set(TKreis::FormCentreX, 2.0);
         r.Set(TKreis::FormCentreY, -3.0);
         // Here 12 equals 25 - 4 - 9, but the listing prints the stored constant: the next example
         // has radius 0 and still shows 4.000 on the right side.
         r.Set(TKreis::FormConstant, 12.0);
       },
       true,
       {"M (2.000/-3.000)  Radius r = 5.000", "Circle perimeter p = 31.416  Circle area A = 78.540",
        "Circle equation   K : X^2 + Y^2 - 4.000*X + 6.000*Y = 12.000"}},
      {"circle in coordinate form about the origin",
       Kind::KKO,
       [](ObjectRecord& r) { r.Set(TKreis::FormConstant, 4.0); },
       true,
       {"M (0.000/0.000)  Radius r = 0.000", "Circle perimeter p = 0.000  Circle area A = 0.000",
        "Circle equation   K : X^2 + Y^2 + 0.000*X + 0.000*Y = 4.000"}},
      {"circle through three points",
       Kind::KDP,
       [](ObjectRecord& r) {
         // The last argument of Set is the array element, counted from 0, so element 2 is printed
         // as P3. Without details the perimeter and area line disappears while the three points
         // stay.
         r.Set(TKreis::Radius, 1.0);
         r.Set(TKreis::PointX, 1.0, 0);
         r.Set(TKreis::PointY, 1.0, 1);
         r.Set(TKreis::PointX, -1.0, 2);
       },
       false,
       {"M (0.000/0.000)  Radius r = 1.000", "P1 (1.000/0.000)   P2 (0.000/1.000)   P3 (-1.000/0.000)"}},
      {"sector",
       Kind::KRA,
       [](ObjectRecord& r) {
         // For radius 2 and 90 degrees the arc is pi = 3.142 and the chord 4 * sin 45 = 2.828. The
         // sector's area is 3.142 as well, and taking off the triangle of area 2 leaves 1.142 for
         // the segment. The chord points are printed from their fields.
         r.Set(TKreisAusschnitt::Radius, 2.0);
         r.Set(TKreisAusschnitt::Angle, 90.0);
         r.Set(TKreisAusschnitt::ChordX1, 2.0);
         r.Set(TKreisAusschnitt::ChordY2, 2.0);
       },
       true,
       {"M (0.000/0.000)  Section angle gamma = 90.000 °  Circle radius r = 2.000  Self-rotation angle alpha = 0.000 °",
        "Chord points: T1 (2.000/0.000)   T2 (0.000/2.000)",
        "Arc length a = 3.142  Chord length c = 2.828  Area circular sector  Aext = 3.142",
        "Circle perimeter p = 12.566  Circle area A = 12.566  Area circle segment Aseg = 1.142"}},
      {"segment",
       Kind::KRS,
       [](ObjectRecord& r) {
         // With 60 degrees the chord equals the radius, 2. The area is 2 * (1.0472 - 0.8660) =
         // 0.362.
         r.Set(TKreisAbschnitt::Radius, 2.0);
         r.Set(TKreisAbschnitt::Angle, 60.0);
         // The height is printed as stored. Radius and angle would give 2 * (1 - cos 30) = 0.268,
         // so 0.250 shows that it is not computed again.
         r.Set(TKreisAbschnitt::SegmentHeight, 0.25);
       },
       true,
       {"M (0.000/0.000)  Section angle gamma = 60.000 °  Height h = 0.250  Circle radius r = 2.000  Self-rotation "
        "angle alpha = 0.000 °",
        "Chord points: T1 (0.000/0.000)   T2 (0.000/0.000)",
        "Arc length a = 2.094  Chord length c = 2.000  Height circular section h = 0.250  Area circle section Aext = "
        "0.362",
        "Circle perimeter p = 12.566  Circle area A = 12.566"}},
      {"arc",
       Kind::KRB,
       [](ObjectRecord& r) {
         // An arc uses the sector's fields, but its listing speaks of edge points and has no
         // sector or segment area. The points stay at zero because they are read from the record
         // and not derived from the angle.
         r.Set(TKreisAusschnitt::Radius, 2.0);
         r.Set(TKreisAusschnitt::Angle, 90.0);
       },
       true,
       {"M (0.000/0.000)  Section angle gamma = 90.000 °  Circle radius r = 2.000  Self-rotation angle alpha = 0.000 °",
        "Edge points: T1 (0.000/0.000)   T2 (0.000/0.000)", "Arc length a = 3.142  Chord length c = 2.828",
        "Circle perimeter p = 12.566  Circle area A = 12.566"}},
      {"ellipse",
       Kind::ELL,
       [](ObjectRecord& r) {
         // From 5 and 3 follow e = sqrt(25 - 9) = 4, eta = 4 / 5 = 0.8, the half-parameter 9 / 5 =
         // 1.8 and the area 15 * pi = 47.124.
         r.Set(TEllipse::SemiAxisA, 5.0);
         r.Set(TEllipse::SemiAxisB, 3.0);
         r.Set(TEllipse::VertexX1, 5.0);
       },
       true,
       {"M (0.000/0.000)  Axis a = 5.000  Axis b = 3.000  Self-rotation angle alpha = 0.000 °",
        "Edge points: P1 (5.000/0.000)   P2 (0.000/0.000)   P3 (0.000/0.000)   P4 (0.000/0.000)",
        "Linear eccentricity e = 4.000  Num. eccentricity eta = 0.800  Half-parameter p = 1.800",
        "Perimeter p = 25.527  Area A = 47.124"}},
      {"ellipse on its minor axis, negative",
       Kind::ELL,
       [](ObjectRecord& r) {
         // The longer axis is now b and the shorter one negative. The derived values must match
         // the example above, so they rest on the magnitudes and on the longer axis, while the
         // first line keeps the sign of -3.
         r.Set(TEllipse::SemiAxisA, -3.0);
         r.Set(TEllipse::SemiAxisB, 5.0);
       },
       true,
       {"M (0.000/0.000)  Axis a = -3.000  Axis b = 5.000  Self-rotation angle alpha = 0.000 °",
        "Edge points: P1 (0.000/0.000)   P2 (0.000/0.000)   P3 (0.000/0.000)   P4 (0.000/0.000)",
        "Linear eccentricity e = 4.000  Num. eccentricity eta = 0.800  Half-parameter p = 1.800",
        "Perimeter p = 25.527  Area A = 47.124"}},
      {"hexagon",
       Kind::VIE,
       [](ObjectRecord& r) {
         // For n = 6 and R = 2 the inradius is 2 * cos 30 = 1.732, the side 4 * sin 30 = 2, the
         // angle sum 4 * 180 = 720 and the number of diagonals 6 * 3 / 2 = 9.
         r.Set(TVieleck::CentreX, 1.0);
         r.Set(TVieleck::CentreY, 1.0);
         // The count is stored as a floating value but printed as the whole number 6.
         r.Set(TVieleck::EdgeCount, 6.0);
         r.Set(TVieleck::Circumradius, 2.0);
       },
       true,
       {"M (1.000/1.000)  Count of edges n = 6  Circumradius R = 2.000  Self-rotation angle alpha = 0.000 °",
        "Inradius r = 1.732  Side length s = 2.000  Interior angle phi = 120.000 °  Sum of angles = 720.000 °",
        "Number of diagonals n = 9  Area A = 10.392  Perimeter p = 12.000"}},
      {"square",
       Kind::VIE,
       [](ObjectRecord& r) {
         // The side is 2 * sin 45 = 1.414 and the area 2; there are 4 * 1 / 2 = 2 diagonals.
         r.Set(TVieleck::EdgeCount, 4.0);
         r.Set(TVieleck::Circumradius, 1.0);
       },
       true,
       {"M (0.000/0.000)  Count of edges n = 4  Circumradius R = 1.000  Self-rotation angle alpha = 0.000 °",
        "Inradius r = 0.707  Side length s = 1.414  Interior angle phi = 90.000 °  Sum of angles = 360.000 °",
        "Number of diagonals n = 2  Area A = 2.000  Perimeter p = 5.657"}},
      {"equilateral triangle",
       Kind::VIE,
       [](ObjectRecord& r) {
         // The smallest count of edges used here: n - 3 is 0, so the number of diagonals must come
         // out as 0.
         r.Set(TVieleck::EdgeCount, 3.0);
         r.Set(TVieleck::Circumradius, 1.0);
       },
       true,
       {"M (0.000/0.000)  Count of edges n = 3  Circumradius R = 1.000  Self-rotation angle alpha = 0.000 °",
        "Inradius r = 0.500  Side length s = 1.732  Interior angle phi = 60.000 °  Sum of angles = 180.000 °",
        "Number of diagonals n = 0  Area A = 1.299  Perimeter p = 5.196"}},
      {"polygon",
       Kind::PLY,
       [](ObjectRecord& r) {
         // A polygon is closed, so three points give three sides, the last one from P2 back to P0.
         // That side has the inclination 36.870 although it runs down to the left.
         r.Set(TPolygon::PointCount, 3);
         r.Set(TPolygon::PointX, 4.0, 1);
         r.Set(TPolygon::PointX, 4.0, 2);
         r.Set(TPolygon::PointY, 3.0, 2);
       },
       true,
       {"P0 (0.000/0.000)  Length line segment  P0 - P1 = 4.000  Angle of inclination beta = 0.000 °",
        "P1 (4.000/0.000)  Length line segment  P1 - P2 = 3.000  Angle of inclination beta = 90.000 °",
        "P2 (4.000/3.000)  Length line segment  P2 - P0 = 5.000  Angle of inclination beta = 36.870 °"}},
      {"polygon without details",
       Kind::PLY,
       [](ObjectRecord& r) {
         // PointCount decides how many points are listed: the third was never set and appears as
         // (0.000/0.000).
         r.Set(TPolygon::PointCount, 3);
         r.Set(TPolygon::PointX, 4.0, 1);
       },
       false,
       {"P0 (0.000/0.000)", "P1 (4.000/0.000)", "P2 (0.000/0.000)"}},
      {"polyline",
       Kind::POL,
       [](ObjectRecord& r) {
         // A polyline stays open and counts from P1, so three points give two lines here. Without
         // details, as in the next example, it lists the points singly.
         r.Set(TPoly::PointCount, 3);
         r.Set(TPoly::PointX, 4.0, 1);
         r.Set(TPoly::PointX, 4.0, 2);
         r.Set(TPoly::PointY, 3.0, 2);
       },
       true,
       {"P1 (0.000/0.000)  P2 (4.000/0.000)  Length line segment  P1 - P2 = 4.000  Angle of inclination beta = 0.000 °",
        "P2 (4.000/0.000)  P3 (4.000/3.000)  Length line segment  P2 - P3 = 3.000  Angle of inclination beta = 90.000 "
        "°"}},
      {"polyline without details",
       Kind::POL,
       [](ObjectRecord& r) { r.Set(TPoly::PointCount, 2); },
       false,
       {"P1 (0.000/0.000)", "P2 (0.000/0.000)"}},
      {"series of lines",
       Kind::LFO,
       [](ObjectRecord& r) {
         // The high index is left at 0, which already means one segment, P0 to P1.
         r.Set(TLinienfolge::StartX, 1.0);
         r.Set(TLinienfolge::StartY, 1.0);
         r.Set(TLinienfolge::EndX, 3.0);
         r.Set(TLinienfolge::EndY, 3.0);
       },
       true,
       {"P0 (1.000/1.000)  P1 (3.000/3.000)  Length line segment  P0 - P1 = 2.828  Angle of inclination beta = 45.000 "
        "°"}},
      {"series of arrows",
       Kind::PFO,
       [](ObjectRecord& r) {
         // SegmentHigh is the last index and not a count, so 1 gives two arrows. The point numbers
         // run on through the arrows: arrow k has the points 2k and 2k + 1, and the end of arrow 1
         // is P3.
         r.Set(TPfeilfolge::SegmentHigh, 1);
         r.Set(TPfeilfolge::EndX, 2.0, 1);
       },
       false,
       {"P0 (0.000/0.000)  P1 (0.000/0.000)", "P2 (0.000/0.000)  P3 (2.000/0.000)"}},
      {"series of points",
       Kind::PUF,
       [](ObjectRecord& r) {
         // PointCount, unlike the high index of the arrows, is a true count: 2 lists P0 and P1.
         r.Set(TPunktFolge::PointCount, 2);
         r.Set(TPunktFolge::PointY, 1.0, 1);
       },
       true,
       {"P0 (0.000/0.000)", "P1 (0.000/1.000)"}},
  };
  for (const KindExample& example : examples) {
    SCOPED_TRACE(example.name);
    // The index comes from Add, so several examples of one kind can share a store without
    // disturbing each other.
    const qint32 index = Add(example.kind, example.fill);
    DecimalComma = false;
    EXPECT_EQ(ObjectLines(example.kind, index, example.detailed), example.lines);
    // The listing is produced again rather than converted, which checks that the whole text
    // follows the setting.
    DecimalComma = true;
    EXPECT_EQ(ObjectLines(example.kind, index, example.detailed), WithComma(example.lines));
    DecimalComma = false;
  }
}

TEST_F(AnalysisListingTest, StoredCountsBeyondTheArraysListTheArrays) {
  // The count 500 exceeds the array, so the listing must stop at its end: 101 elements, P0 to
  // P100.
  const qint32 points = Add(Kind::PUF, [](ObjectRecord& r) { r.Set(TPunktFolge::PointCount, 500); });
  const QStringList lines = ObjectLines(Kind::PUF, points, true);
  // An assertion that stops the test, because last() needs a list that is not empty.
  ASSERT_EQ(lines.size(), 101);
  EXPECT_EQ(lines.last(), "P100 (0.000/0.000)");
  // A high index of 400 is limited in the same way, to 101 arrows with one line for each.
  const qint32 arrows = Add(Kind::PFO, [](ObjectRecord& r) { r.Set(TPfeilfolge::SegmentHigh, 400); });
  EXPECT_EQ(ObjectLines(Kind::PFO, arrows, true).size(), 101);
  // A negative count lists no point at all; the header and the empty lines still come, as
  // ObjectLines checks.
  const qint32 none = Add(Kind::POL, [](ObjectRecord& r) { r.Set(TPoly::PointCount, -3); });
  EXPECT_TRUE(ObjectLines(Kind::POL, none, false).isEmpty());
}

// Object 7 reflected at a point from 4, which was translated from the original 1.
TEST_F(AnalysisListingTest, TheChainListsTheRootFirstWithTheOperationsBetween) {
  // Eight points with the indices 0 to 7, so that the chain 7, 4, 1 skips over unrelated objects
  // between them.
  for (int k = 0; k < 8; ++k) Add(Kind::PKT, {});
  // Looks the record up on each call instead of keeping a reference.
  auto at = [](int i) -> ObjectRecord& { return Objects(Kind::PKT)[size_t(i)]; };
  // Turns an existing original into a mapped object by changing its three origin marks.
  // Coordinates and map values are set separately below.
  const auto made = [&](int i, const char* letter, qint32 source) {
    ObjectRecord& r = at(i);
    r.SetByteAt(r.Layout().isOriginal, 0);
    r.SetText(TPunkt::OriginLetter, letter);
    r.Set(TPunkt::Relation.SourceIndex, source);
  };
  made(4, "V", 1);
  at(4).Set(TPunkt::X, 2.0);
  at(4).Set(TPunkt::Y, 1.0);
  // The translation is stored with the object it produced, not with its source. The listing prints
  // it before object 4 and does not move the point itself.
  at(4).Set(TPunkt::TranslationX, 2.0);
  at(4).Set(TPunkt::TranslationY, 1.0);
  made(7, "P", 4);
  // Reflecting (2, 1) at (1, -1) gives x = 2 * 1 - 2 = 0, which is the default, and y = 2 * -1 - 1
  // = -3.
  at(7).Set(TPunkt::Y, -3.0);
  at(7).Set(TPunkt::ReferencePoints.ReflectionCentreX, 1.0);
  at(7).Set(TPunkt::ReferencePoints.ReflectionCentreY, -1.0);

  // The walk runs from the object asked for back to its root; the listing then shows this order
  // reversed.
  EXPECT_EQ(OriginChain(Kind::PKT, 7, true), (std::vector<qint32>{7, 4, 1}));
  EXPECT_EQ(AnalysisListing(Kind::PKT, 7, true, true),
            QStringList({"Object: Point No. 1   (P-1)",
                         "",
                         "P (0.000/0.000)",
                         "",
                         "",
                         "Operation:   Translation by dx = 2.000 and dy = 1.000",
                         "",
                         "",
                         "Object: Point No. 4   (P-4)",
                         "",
                         "P (2.000/1.000)",
                         "",
                         "",
                         "Operation:   Point reflection at point P (1.000/-1.000)",
                         "",
                         "",
                         "Object: Point No. 7   (P-7)",
                         "",
                         "P (0.000/-3.000)",
                         "",
                         ""}));
  // Without the auxiliary lines the object stands alone, whatever its origin.
  EXPECT_EQ(AnalysisListing(Kind::PKT, 7, false, true),
            QStringList({"Object: Point No. 7   (P-7)", "", "P (0.000/-3.000)", "", ""}));
  // An original has a chain of one, so switching the chain on adds nothing.
  EXPECT_EQ(AnalysisListing(Kind::PKT, 0, true, true),
            QStringList({"Object: Point No. 0   (P-0)", "", "P (0.000/0.000)", "", ""}));

  // A letter of no map gives no operation line; the empty line after it stays.
  made(2, "N", 0);
  EXPECT_EQ(AnalysisListing(Kind::PKT, 2, true, false),
            QStringList({"Object: Point No. 0   (P-0)", "", "P (0.000/0.000)", "", "", "", "",
                         "Object: Point No. 2   (P-2)", "", "P (0.000/0.000)", "", ""}));
}

TEST_F(AnalysisListingTest, TheWalkEndsAtARepeatedOrMissingSource) {
  // Six circles have the indices 0 to 5; index 6 is used below as one past the end.
  for (int k = 0; k < 6; ++k) Add(Kind::KRE, [](ObjectRecord& r) { r.Set(TKreis::Radius, 1.0); });
  auto made = [](int i, qint32 source) {
    ObjectRecord& r = Objects(Kind::KRE)[size_t(i)];
    r.SetByteAt(r.Layout().isOriginal, 0);
    r.SetText(TKreis::OriginLetter, "V");
    r.Set(TKreis::Relation.SourceIndex, source);
  };
  made(1, 1);  // mapped in place: its own source
  made(2, 1);
  made(3, 999);  // a source that no longer exists
  made(4, 5);    // two objects naming each other
  made(5, 4);
  // Object 1 names itself and is listed once. The same rule ends the walk from 2 after 1.
  EXPECT_EQ(OriginChain(Kind::KRE, 1, true), std::vector<qint32>{1});
  EXPECT_EQ(OriginChain(Kind::KRE, 2, true), (std::vector<qint32>{2, 1}));
  // Source 999 is not followed, but the object holding it remains in the result.
  EXPECT_EQ(OriginChain(Kind::KRE, 3, true), std::vector<qint32>{3});
  // 4 leads to 5 and 5 back to 4, where the walk stops because 4 is already in it.
  EXPECT_EQ(OriginChain(Kind::KRE, 4, true), (std::vector<qint32>{4, 5}));
  // An index outside the store gives an empty chain and an empty listing, not a failure.
  EXPECT_TRUE(OriginChain(Kind::KRE, 6, true).empty());
  EXPECT_TRUE(AnalysisListing(Kind::KRE, 6, true, true).isEmpty());
  const QStringList lines = AnalysisListing(Kind::KRE, 2, true, false);
  EXPECT_EQ(lines.first(), "Object: Circle No. 1   (CM-1)");
  // Object 1 also carries the letter "V", but as the first object listed it gets no operation
  // line. The single line belongs to object 2.
  EXPECT_EQ(lines.count("Operation:   Translation by dx = 0.000 and dy = 0.000"), 1);
}

TEST_F(AnalysisListingTest, ATranslatedCircleListsTheTangentPointsOfBoth) {
  // The original has its centre line points set as well. They do not appear in its own block; they
  // are shown as U1 and U2 in the block of the circle made from it.
  Add(Kind::KRE, [](ObjectRecord& r) {
    r.Set(TKreis::Radius, 1.0);
    r.Set(TKreis::CentreLineY1, 1.0);
    r.Set(TKreis::CentreLineY2, -1.0);
  });
  Add(
      Kind::KRE,
      [](ObjectRecord& r) {
        r.Set(TKreis::CentreX, 2.0);
        r.Set(TKreis::Radius, 1.0);
        r.Set(TKreis::TranslationX, 2.0);
        // These points are printed as T1 and T2. They are the source's points moved by dx = 2,
        // written out by hand because the listing does not derive them.
        r.Set(TKreis::CentreLineX1, 2.0);
        r.Set(TKreis::CentreLineY1, 1.0);
        r.Set(TKreis::CentreLineX2, 2.0);
        r.Set(TKreis::CentreLineY2, -1.0);
      },
      "V", 0);
  EXPECT_EQ(AnalysisListing(Kind::KRE, 1, true, true),
            QStringList({"Object: Circle No. 0   (CM-0)", "", "M (0.000/0.000)  Radius r = 1.000",
                         "Circle perimeter p = 6.283  Circle area A = 3.142", "", "",
                         "Operation:   Translation by dx = 2.000 and dy = 0.000", "", "",
                         "Object: Circle No. 1   (CM-1)", "", "M (2.000/0.000)  Radius r = 1.000",
                         "Tangential points origin circle U1 (0.000/1.000)   U2 (0.000/-1.000)",
                         "Tangential points circle T1 (2.000/1.000)   T2 (2.000/-1.000)",
                         "Circle perimeter p = 6.283  Circle area A = 3.142", "", ""}));
}

// The sides follow the stretchings of the chain from the first rectangle listed.
TEST_F(AnalysisListingTest, RectangleSidesCarryAlongTheChain) {
  // P1 and P2 are opposite corners, P3 and P4 the other two. The sides 4 and 2 give the diagonal
  // sqrt(20) = 4.472, the area 8 and the perimeter 12.
  Add(Kind::REC, [](ObjectRecord& r) {
    r.Set(TRechteck::X2, 4.0);
    r.Set(TRechteck::Y2, 2.0);
    r.Set(TRechteck::X3, 4.0);
    r.Set(TRechteck::Y4, 2.0);
  });
  Add(
      Kind::REC,
      [](ObjectRecord& r) {
        // These corners deliberately do not fit the map: they span 1 by 1, while the sides must be
        // printed as 4 * 2 = 8 and 2 * 2 = 4. This shows that in a chain the sides come from the
        // first rectangle and the factor.
        r.Set(TRechteck::X1, 1.0);
        r.Set(TRechteck::Y1, 1.0);
        r.Set(TRechteck::X2, 2.0);
        r.Set(TRechteck::Y2, 2.0);
        r.Set(TRechteck::StretchFactor, 2.0);
      },
      "S", 0);
  EXPECT_EQ(AnalysisListing(Kind::REC, 1, true, true),
            QStringList({"Object: Rectangle No. 0   (R-0)",
                         "",
                         "Relation points P1 (0.000/0.000)   P2 (4.000/2.000)",
                         "P1 (0.000/0.000)   P2 (4.000/2.000)   P3 (4.000/0.000)   P4 (0.000/2.000)",
                         "Self rotation angle alpha = 0.000 °",
                         "Sides   a = 4.000  b = 2.000",
                         "Diagonal length  e = 4.472",
                         "Area A = 8.000  Perimeter p = 12.000",
                         "",
                         "",
                         "Operation:   Stretching at point P (0.000/0.000)  Stretch factor: 2.000",
                         "",
                         "",
                         "Object: Rectangle No. 1   (R-1)",
                         "",
                         "Relation points P1 (1.000/1.000)   P2 (2.000/2.000)",
                         "P1 (1.000/1.000)   P2 (2.000/2.000)   P3 (0.000/0.000)   P4 (0.000/0.000)",
                         "Self rotation angle alpha = 0.000 °",
                         "Sides   a = 8.000  b = 4.000",
                         "Diagonal length  e = 8.944",
                         "Area A = 32.000  Perimeter p = 24.000",
                         "",
                         ""}));
  // Listed alone, a stretched rectangle's corners already hold its stretch; a negative factor stretches
  // the sides by its magnitude.
  Add(
      Kind::REC,
      [](ObjectRecord& r) {
        r.Set(TRechteck::X2, 8.0);
        r.Set(TRechteck::Y2, 4.0);
        r.Set(TRechteck::SimilarityFactor, -2.0);
      },
      "DS", 0);
  // Here the sides are read from the corners, 8 by 4; applying the factor as well would give 16 by
  // 8.
  EXPECT_TRUE(ObjectLines(Kind::REC, 2, true).contains("Sides   a = 8.000  b = 4.000"));
  EXPECT_EQ(AnalysisListing(Kind::REC, 2, true, true).mid(18),
            QStringList({"Sides   a = 8.000  b = 4.000", "Diagonal length  e = 8.944",
                         "Area A = 32.000  Perimeter p = 24.000", "", ""}));
}

// A rectangle turned or reflected by a map and listed alone (the auxiliary lines hidden) has the sides of
// the rectangle it was made from, as its chain's listing gives them: the differences of its turned
// corners gave a = 2.464 and b = 3.732 for the turn by 30 degrees.
TEST_F(AnalysisListingTest, ATurnedRectangleListedAloneKeepsItsSides) {
  // The fixture installs the analysis blocks alone, while this test also applies real maps to a
  // selection and so needs the object kinds.
  InstallObjectKinds();
  const qint32 root = Add(Kind::REC, [](ObjectRecord& r) { ApplyRectangle(r, {0, 0, 4, 2, 0}); });
  // A map to apply and the sides line expected after it.
  struct Case {
    const char* what;
    MapStep step;
    const char* sides;
  };
  // The order matters, since each map works on the result of the one before. The turn and the
  // reflection keep 4 and 2, and the factor -1.5 then gives 6 and 3. The reflection line has the
  // slope 0.001 and its points lie far out, near x = 100000. Its step is dereferenced, which
  // requires two distinct points.
  const Case cases[] = {
      {"turned by 30 degrees", RotationStep({0, 0}, 30), "Sides   a = 4.000  b = 2.000"},
      {"reflected at a tilted line", *LineReflectionStep({100000, 1}, {100001, 1.001}),
       "Sides   a = 4.000  b = 2.000"},
      {"stretched by -1.5", StretchingStep({1, 1}, -1.5), "Sides   a = 6.000  b = 3.000"},
  };
  qint32 source = root;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The selection is global and held as text: the code of the kind and the index at the same
    // position of the second list.
    SelectedKinds = QStringList{"REC"};
    SelectedIndices = QStringList{QString::number(source)};
    NewObjectStyle style;
    const ApplyOutcome outcome = ApplyMapToSelection(c.step, style, true);
    ASSERT_EQ(outcome.mapped, 1) << outcome.skipped << " " << outcome.beyondFields;
    // The new rectangle is the last of its kind, and it becomes the source of the next case.
    source = High(Kind::REC);
    const QStringList alone = ObjectLines(Kind::REC, source, true);
    EXPECT_TRUE(alone.contains(c.sides)) << alone.join('\n').toStdString();
    const QStringList chain = AnalysisListing(Kind::REC, source, true, true);
    // The listing ends with the sides, the diagonal, the area and two empty lines, so the sides
    // line is the fifth from the end.
    EXPECT_EQ(chain.mid(chain.size() - 5, 1), QStringList{c.sides});
  }
}

// A thin triangle keeps its small angles and its area (references from mpmath): P1 (0/0), P2 (100/0),
// P3 (50/0.01) has the angles 179.97708, 0.01146 and 0.01146 and the area 0.5.
TEST_F(AnalysisListingTest, AThinTriangleKeepsItsSmallAnglesAndArea) {
  // The cosine of 0.01146 degrees differs from 1 by only about 2e-8, so an arc cosine of the side
  // ratios would lose digits here. The altitudes follow from the area: 2 * 0.5 / 100 = 0.010 on
  // side a and 2 * 0.5 / 50 = 0.020 on the others.
  const qint32 index = Add(Kind::DRE, [](ObjectRecord& r) {
    r.Set(TDreieck::X1, 0.0);
    r.Set(TDreieck::X2, 100.0);
    r.Set(TDreieck::X3, 50.0);
    r.Set(TDreieck::Y3, 0.01);
  });
  const QStringList lines = ObjectLines(Kind::DRE, index, true);
  EXPECT_TRUE(lines.contains("Angle: alpha = 179.977 °  beta = 0.011 °  gamma = 0.011 °")) << lines.join('\n').toStdString();
  EXPECT_TRUE(lines.contains("Altitudes: ha = 0.010  hb = 0.020  hc = 0.020")) << lines.join('\n').toStdString();
  EXPECT_TRUE(lines.join('\n').contains("Area A = 0.500  Perimeter p = 200.000")) << lines.join('\n').toStdString();
}

// A failing division used to end the whole listing; now only the lines without a value are left out.
TEST_F(AnalysisListingTest, AFlatTriangleLosesOnlyTheLinesWithoutAValue) {
  // The points 0, 2 and 5 lie on the x axis, which gives the sides 2, 5 and 3 and the area 0.
  Add(Kind::DRE, [](ObjectRecord& r) {
    r.Set(TDreieck::X2, 2.0);
    r.Set(TDreieck::X3, 5.0);
  });
  // A proper triangle made from the flat one, so that the listing has to go on after the failing
  // block.
  Add(
      Kind::DRE,
      [](ObjectRecord& r) {
        r.Set(TDreieck::X1, 4.0);
        r.Set(TDreieck::X3, 4.0);
        r.Set(TDreieck::Y3, 3.0);
      },
      "V", 0);
  const QStringList lines = AnalysisListing(Kind::DRE, 1, true, true);
  const qsizetype second = lines.indexOf("Object: Triangle No. 1   (T-1)");
  // Stops when the header is missing, where indexOf gives -1, or when nothing stands before it;
  // the split below needs a valid position.
  ASSERT_GT(second, 0);
  const QStringList flat = lines.mid(0, second), proper = lines.mid(second);
  EXPECT_TRUE(flat.contains("Side lengths: a = P1-P2 = 2.000  b = P1-P3 = 5.000  c = P2-P3 = 3.000"));
  // P2 lies between the other two points, so beta, opposite the longest side b, is 180 and the
  // other two angles are 0.
  EXPECT_TRUE(flat.contains("Angle: alpha = 0.000 °  beta = 180.000 °  gamma = 0.000 °"));
  EXPECT_TRUE(flat.contains("Altitudes: ha = 0.000  hb = 0.000  hc = 0.000"));
  // The circumradius divides by the area. It shares a line with the area, and the circumcentre
  // shares one with the incentre, so these two lines go as a whole.
  for (const char* gone : {"Area A", "Incentre"}) EXPECT_FALSE(flat.join('\n').contains(gone)) << gone;
  EXPECT_TRUE(flat.contains("Operation:   Translation by dx = 0.000 and dy = 0.000"));
  EXPECT_TRUE(proper.contains("Area A = 6.000  Perimeter p = 12.000  Inradius r = 1.000  Circumradius R = 2.500"));
  EXPECT_TRUE(proper.contains("Incentre (3.000/1.000)   Circumcentre (2.000/1.500)"));
}

// An object's kind and origin letter with the operation line they must produce.
struct OperationCase {
  const char* name;
  Kind kind;
  const char* letter;
  const char* line;  // null: none
};

TEST_F(AnalysisListingTest, OperationLinesFollowTheLetterAndTheKindsFields) {
  const OperationCase cases[] = {
      {"translation", Kind::DRE, "V", "Operation:   Translation by dx = 1.000 and dy = 2.000"},
      {"rotation", Kind::DRE, "D",
       "Operation:   Rotation about point P (3.000/4.000)  Rotation angle alpha = 5.000 °"},
      {"point reflection", Kind::DRE, "P", "Operation:   Point reflection at point P (9.000/10.000)"},
      {"line reflection", Kind::DRE, "G",
       "Operation:   Line reflection at line through P1 (-1.000/-2.000)   and  P2 (-3.000/-4.000)"},
      {"stretching", Kind::DRE, "S", "Operation:   Stretching at point P (11.000/12.000)  Stretch factor: 6.000"},
      {"similarity", Kind::DRE, "DS",
       "Operation:   Similarity transformation at point P (13.000/14.000)  Stretch factor: 7.000  Rotation angle "
       "alpha = 8.000 °"},
      {"shearing along x", Kind::DRE, "SX", "Operation:   Shearing at x-axes  Shearing factor: 0.500"},
      {"shearing along y", Kind::DRE, "SY", "Operation:   Shearing at y-axes  Shearing factor: 0.250"},
      {"shearing of a line along y", Kind::GSE, "SY", "Operation:   Shearing at y-axes  Shearing factor: 0.250"},
      {"dialog", Kind::DRE, "N", nullptr},
      {"no map", Kind::DRE, "Q", nullptr},
      {"similarity of a line segment", Kind::STR, "DS",
       "Operation:   Similarity transformation at point P (13.000/14.000)  Stretch factor: 7.000  Rotation angle "
       "alpha= 8.000 °"},
      {"similarity of a circle", Kind::KRE, "DS",
       "Operation:   Similarity transformation at point P (13.000/14.000)  Stretch factor: 7.000  Rotation angle "
       "alpha = 8.000 °"},
      {"similarity of a sector", Kind::KRA, "DS",
       "Operation:   Similarity transformation at point P (13.000/14.000)  Stretch factor: 7.000  Rotation angle "
       "alpha = 5.000 °"},
      {"similarity of an ellipse", Kind::ELL, "DS",
       "Operation:   Similarity transformation at point P (13.000/14.000)  Stretch factor: 7.000  Rotation angle "
       "alpha = 5.000 °"},
      {"similarity of a regular polygon", Kind::VIE, "DS",
       "Operation:   Similarity transformation at point P (13.000/14.000)  Stretch factor: 7.000  Rotation angle "
       "alpha = 5.000 °"},
  };
  for (const OperationCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Source 0 marks the record as made by a map. OperationLine is then given this record alone
    // and reads nothing from the source.
    const qint32 i = Add(Kind(c.kind), {}, c.letter, 0);
    ObjectRecord& r = Objects(c.kind)[size_t(i)];
    // Sets a field by name when the record's type has it and passes over it otherwise, so one list
    // of values serves different kinds. The values differ from each other, which makes the printed
    // number show the field it came from: the sector, the ellipse and the regular polygon print 5,
    // the rotation angle, where the triangle prints 8.
    const auto set = [&r](const char* name, double value) {
      const FieldInfo* f = FindField(r.Type(), name);
      if (f) r.SetDoubleAt(f->offset, value);
    };
    set("TranslationX", 1);
    set("TranslationY", 2);
    set("RotationAngle", 5);
    set("StretchFactor", 6);
    set("SimilarityFactor", 7);
    set("SimilarityAngle", 8);
    set("ShearFactor", 0.5);
    set("ShearFactorY", 0.25);
    const ReferencePointsBlock points(quint32(r.Layout().referencePoints));
    // Twelve neighbouring doubles, 8 bytes apart, forming six points: the rotation centre (3, 4),
    // two points of the reflection line, then the centres of reflection (9, 10), stretching (11,
    // 12) and similarity (13, 14).
    const double values[] = {3, 4, -1, -2, -3, -4, 9, 10, 11, 12, 13, 14};
    for (int k = 0; k < 12; ++k) r.SetDoubleAt(points.offset + quint32(8 * k), values[k]);
    const std::optional<QString> line = OperationLine(c.kind, r);
    // A null line means that no operation may be reported. In the other branch the optional is
    // dereferenced for the message, which is evaluated only when the expectation fails and a value
    // therefore exists.
    if (c.line)
      EXPECT_EQ(line.value_or("(none)"), c.line);
    else
      EXPECT_FALSE(line) << line->toStdString();
  }
  // A value that is not finite leaves the line out.
  const qint32 broken = Add(Kind::DRE, {}, "V", 0);
  // Only dx is NaN while dy stays 0; one value that is not finite is enough to drop the line.
  Objects(Kind::DRE)[size_t(broken)].Set(TDreieck::TranslationX, std::nan(""));
  EXPECT_FALSE(OperationLine(Kind::DRE, Objects(Kind::DRE)[size_t(broken)]));
}

TEST_F(AnalysisListingTest, EveryKindHasItsHeaderOrNoBlock) {
  const struct {
    Kind kind;
    const char* header;
  } headers[] = {{Kind::DRE, "Triangle No. 0   (T-0)"},
                 {Kind::REC, "Rectangle No. 0   (R-0)"},
                 {Kind::GSE, "Line No. 0   (L-0)"},
                 {Kind::STR, "Line segment No. 0   (S-0)"},
                 {Kind::PFE, "Arrow No. 0   (AR-0)"},
                 {Kind::PFD, "Double arrow No. 0   (DA-0)"},
                 {Kind::PKT, "Point No. 0   (P-0)"},
                 {Kind::KRA, "Circular section No. 0   (CS-0)"},
                 {Kind::KRS, "Circle segment No. 0   (CG-0)"},
                 {Kind::KRB, "Circle arc No. 0   (CA-0)"},
                 {Kind::ELL, "Ellipse No. 0   (E-0)"},
                 {Kind::KRE, "Circle No. 0   (CM-0)"},
                 {Kind::KRV, "Circle (vect.) No. 0   (CV-0)"},
                 {Kind::KKO, "Circle (coord.) No. 0   (CC-0)"},
                 {Kind::KDP, "Circle (3 Pt.) No. 0   (CP-0)"},
                 {Kind::VIE, "Polygon No. 0   (PG-0)"},
                 {Kind::PLY, "Polygon No. 0   (PO-0)"},
                 {Kind::POL, "Polyline No. 0   (PL-0)"},
                 {Kind::LFO, "Series of lines No. 0   (SL-0)"},
                 {Kind::PFO, "Series of arrows No. 0   (SA-0)"},
                 {Kind::PUF, "Series of points No. 0   (PS-0)"}};
  // The code in brackets tells apart kinds that share a name: both VIE and PLY are called Polygon,
  // with PG and PO. The headers count from No. 0, so each kind needs its first object here.
  for (const auto& h : headers) {
    SCOPED_TRACE(h.header);
    Add(h.kind, {});
    // value(0) returns an empty string for an empty list, so a kind without a listing fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(AnalysisListing(h.kind, 0, true, false).value(0), QString("Object: ") + h.header);
  }
  // These kinds have no analysis block. An object is appended first, so the empty listing is due
  // to the kind and not to a missing index.
  for (Kind kind : {Kind::TEE, Kind::TME, Kind::GPE, Kind::GTE, Kind::GHE, Kind::GVE, Kind::BHO, Kind::BVE}) {
    SCOPED_TRACE(KindCode(kind).toStdString());
    const qint32 i = Store(kind).Append();
    EXPECT_FALSE(Capabilities(kind).analysis.Listed());
    EXPECT_TRUE(AnalysisListing(kind, i, true, true).isEmpty());
  }
}

}  // namespace
}  // namespace kv
