// The line reflection and the stretching in the map slot of every kind: exact points, one angle per
// line, chord ends that swap, signed lengths, derived values, relation blocks and shapes kept.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "objects2d/model/object_geometry.h"
#include "objects2d/model/object_kinds.h"
#include "objects2d/model/object_state.h"
#include "objects2d/transformations/apply_map.h"
#include "objects2d/transformations/map_step.h"

namespace kv {
namespace {

// Sine and cosine of 45°. The chord ends of an upright 90° sector of radius 1 lie this far beside
// and above its centre.
constexpr double kHalfRoot2 = std::numbers::sqrt2 / 2;

// Maps a bare record without stores or selection. The copy keeps the slot from reading values it
// has already overwritten.
MapOutcome MapIt(Kind kind, ObjectRecord& r, const MapStep& step) {
  const ObjectRecord source = r;
  return Capabilities(kind).mapGeometry(r, source, step);
}

// The two points must differ, since LineReflectionStep gives an empty result for equal ones and it
// is dereferenced here.
MapStep Mirror(PlanePoint p1, PlanePoint p2) { return *LineReflectionStep(p1, p2); }
MapStep XAxis() { return Mirror({0, 0}, {1, 0}); }
MapStep Diagonal() { return Mirror({0, 0}, {1, 1}); }

// `i` picks the entry of an array field; a single-valued field is entry 0.
void ExpectPoint(const ObjectRecord& r, Field<double> x, Field<double> y, double ex, double ey, qint64 i = 0) {
  EXPECT_NEAR(r.Get(x, i), ex, 1e-12) << "entry " << i;
  EXPECT_NEAR(r.Get(y, i), ey, 1e-12) << "entry " << i;
}

// Offers two ways to a map. MapIt drives the slot alone on a free record; Add and Run go through
// the global stores and ApplyMapToSelection, which also makes the copies and fills their relation
// blocks.
class MirrorMapsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallObjectKinds();
    ResetObjectState();
  }
  void TearDown() override {
    SelectedKinds.clear();
    SelectedIndices.clear();
  }
  // Returns the record's index for Run. The record counts as an original, and its key joins
  // ObjectList so that the object is listed as well as stored.
  static qint32 Add(Kind kind, const std::function<void(ObjectRecord&)>& fill) {
    const qint32 n = Store(kind).Append();
    ObjectRecord& r = Objects(kind)[size_t(n)];
    r.SetByteAt(r.Layout().isOriginal, 1);
    fill(r);
    ObjectList << ObjectKey(kind, n);
    return n;
  }
  // Replaces the selection, so exactly this object is mapped. Without `keep` the image takes the
  // place of record `n`; with it the image is a new record at High(kind) and `n` remains.
  static void Run(Kind kind, qint32 n, const MapStep& step, bool keep) {
    SelectedKinds = QStringList{KindCode(kind)};
    SelectedIndices = QStringList{QString::number(n)};
    CurrentKind = KindCode(kind);
    CurrentIndex = n;
    NewObjectStyle style;
    ApplyMapToSelection(step, style, keep);
  }
};

TEST_F(MirrorMapsTest, LineReflectionIsExactAndRefusesEqualPoints) {
  // Equal points define no line, so the step has to come back empty.
  EXPECT_FALSE(LineReflectionStep({1, 2}, {1, 2}));
  const struct {
    // Compared with EXPECT_EQ, with no tolerance. At the diagonal the coordinates must simply
    // change places, 10.001 included, and at x = 2e7 the distance 3 must survive beside the large
    // number.
    PlanePoint p1, p2, point, expected;
  } cases[] = {{{0, 0}, {1, 1}, {10, 10.001}, {10.001, 10}},
               {{0, 0}, {0, 1}, {3, 2}, {-3, 2}},
               {{2e7, 0}, {2e7, 1}, {2e7 + 3, 1}, {2e7 - 3, 1}},
               {{0, 0}, {1, 0}, {3, 2}, {3, -2}},
               {{0, 1}, {5, 1}, {1, 2}, {1, 0}}};
  for (const auto& c : cases) EXPECT_EQ(Mirror(c.p1, c.p2).Apply(c.point.x, c.point.y), c.expected) << c.point.x;
  // The step also carries the two points as given, which a copy later records in its relation
  // block.
  const MapStep step = Mirror({1, 2}, {1, 5});
  EXPECT_EQ(step.mirror1, (PlanePoint{1, 2}));
  EXPECT_EQ(step.mirror2, (PlanePoint{1, 5}));
}

// The angle belongs to the line and not to the order of its points: upward and downward along the
// y axis both give 90, never -90, and the direction (-1, 1) gives -45.
TEST_F(MirrorMapsTest, OneLineGivesOneAngleForTheSelfRotation) {
  const double c30 = std::cos(std::numbers::pi / 6), s30 = 0.5;
  EXPECT_EQ(MirrorLineAngle({0, 0}, {0, 1}), 90);
  EXPECT_EQ(MirrorLineAngle({0, 1}, {0, 0}), 90);
  EXPECT_EQ(MirrorLineAngle({1, 1}, {0, 0}), 45);
  EXPECT_EQ(MirrorLineAngle({0, 0}, {-1, 1}), -45);
  EXPECT_NEAR(MirrorLineAngle({0, 0}, {c30, s30}), 30, 1e-12);
  EXPECT_NEAR(MirrorLineAngle({c30, s30}, {0, 0}), 30, 1e-12);
  const struct {
    MapStep step;
    // With line angle α the result is 2α - θ - 180: at the x axis 30 gives 0 - 30 - 180 = -210, at
    // the diagonal 90 - 30 - 180 = -120. Results outside the open range (-360, 360) move by one
    // turn: -500 at the diagonal gives 410, hence 50, and 180 at the x axis gives -360, hence 0.
    // Values inside stay as they are, so -210 does not become 150.
    double angle, expected;
  } cases[] = {{XAxis(), 30, -210},
               {Diagonal(), 30, -120},
               {Mirror({2, 0}, {2, 5}), 30, -30},
               {Mirror({2, 5}, {2, 0}), 30, -30},
               {Diagonal(), -500, 50},
               // 2α − θ − 180 below −360 turns once as a rotation's angle does: the same direction within range.
               {XAxis(), 300, -120},
               {Mirror({0, 0}, {1, -1}), 359.5, -269.5},
               {XAxis(), 180, 0}};
  for (const auto& c : cases) EXPECT_EQ(TurnedSelfRotation(c.step, c.angle), c.expected) << c.angle;
  // A negative factor leaves the self-rotation alone in this function; the half turn of the
  // ellipse is tested further down.
  EXPECT_EQ(TurnedSelfRotation(StretchingStep({1, 2}, -3), 30), 30);
}

TEST_F(MirrorMapsTest, StraightObjectsAtTheAxesAndAtTheDiagonal) {
  ObjectRecord point(RecordType::TPunkt);
  point.Set(TPunkt::X, 3.0);
  point.Set(TPunkt::Y, 2.0);
  // The grip was not set beforehand, so the slot must write it from the mapped X and Y. The second
  // reflection starts from the result of the first: (3, -2) becomes (-2, 3).
  MapIt(Kind::PKT, point, XAxis());
  ExpectPoint(point, TPunkt::X, TPunkt::Y, 3, -2);
  ExpectPoint(point, TPunkt::GripX, TPunkt::GripY, 3, -2);
  MapIt(Kind::PKT, point, Diagonal());
  ExpectPoint(point, TPunkt::X, TPunkt::Y, -2, 3);

  ObjectRecord horizontal(RecordType::TGerade);
  horizontal.Set(TGerade::X1, 2.0);  // y = 2
  ASSERT_EQ(MapIt(Kind::GHE, horizontal, XAxis()), MapOutcome::Mapped);
  EXPECT_EQ(horizontal.Get(TGerade::X1), -2);
  const ObjectRecord before = horizontal;
  // At the diagonal a horizontal line would become vertical, which this kind cannot store. The
  // slot has to refuse before it writes, so that the record is left as it was.
  EXPECT_EQ(MapIt(Kind::GHE, horizontal, Diagonal()), MapOutcome::NotRepresentable);
  EXPECT_EQ(horizontal, before);
  ObjectRecord vertical(RecordType::TGerade);
  vertical.Set(TGerade::X1, 3.0);
  ASSERT_EQ(MapIt(Kind::GVE, vertical, XAxis()), MapOutcome::Mapped);
  // A reflection at the x axis changes y alone, so the line x = 3 is its own image.
  EXPECT_EQ(vertical.Get(TGerade::X1), 3);
  for (Kind kind : {Kind::BHO, Kind::BVE}) {
    ObjectRecord range(RecordType::TRange);
    const Field<double> lo = kind == Kind::BHO ? TRange::Y1 : TRange::X1, hi = kind == Kind::BHO ? TRange::Y2 : TRange::X2;
    range.Set(lo, 1.0);
    range.Set(hi, 3.0);
    ASSERT_EQ(MapIt(kind, range, XAxis()), MapOutcome::Mapped);
    // The bounds are mapped one by one and not sorted: 1 and 3 become -1 and -3, so the first
    // bound is now the larger one. The vertical range is untouched by this axis.
    EXPECT_EQ(range.Get(lo), kind == Kind::BHO ? -1 : 1);
    EXPECT_EQ(range.Get(hi), kind == Kind::BHO ? -3 : 3);
  }

  ObjectRecord arrow(RecordType::TPfeil);
  arrow.Set(TPfeil::X1, 3.0);
  arrow.Set(TPfeil::Y1, 2.0);
  arrow.Set(TPfeil::X2, 5.0);
  arrow.Set(TPfeil::Y2, 1.0);
  const double ax[2] = {3, 5}, ay[2] = {2, 1};
  for (int k = 0; k < 2; ++k) {
    arrow.Set(TPfeil::GripX, ax[k], k);
    arrow.Set(TPfeil::GripY, ay[k], k);
  }
  // The diagonal exchanges x and y: start (3, 2) goes to (2, 3) and tip (5, 1) to (1, 5), with the
  // grips alongside.
  MapIt(Kind::STR, arrow, Diagonal());
  ExpectPoint(arrow, TPfeil::X1, TPfeil::Y1, 2, 3);
  ExpectPoint(arrow, TPfeil::X2, TPfeil::Y2, 1, 5);
  ExpectPoint(arrow, TPfeil::GripX, TPfeil::GripY, 2, 3, 0);
  ExpectPoint(arrow, TPfeil::GripX, TPfeil::GripY, 1, 5, 1);

  ObjectRecord text(RecordType::TTextLine);
  text.Set(TTextLine::X, 4.0);
  text.Set(TTextLine::Y, 1.0);
  text.Set(TTextLine::SelfRotationAngle, 20.0);
  text.SetText(TTextLine::Text, "abc");
  MapIt(Kind::TEE, text, Diagonal());
  ExpectPoint(text, TTextLine::X, TTextLine::Y, 1, 4);
  EXPECT_EQ(text.Text(TTextLine::Text), "abc");
  // For a text the reflection moves the anchor and leaves the angle at 20; the formula for circle
  // parts would have given 90 - 20 - 180 = -110.
  EXPECT_EQ(text.Get(TTextLine::SelfRotationAngle), 20);

  // Point i is (i, 2i + 1) and must become (2i + 1, i). The long polygon checks that the map
  // reaches entry 100 and its grip.
  for (double n : {5.0, 101.0}) {
    ObjectRecord poly(RecordType::TPolygon);
    poly.Set(TPolygon::PointCount, qint32(n));
    for (int i = 0; i < int(n); ++i) {
      poly.Set(TPolygon::PointX, double(i), i);
      poly.Set(TPolygon::PointY, double(2 * i + 1), i);
      poly.Set(TPolygon::PointGripX, double(i), i);
      poly.Set(TPolygon::PointGripY, double(2 * i + 1), i);
    }
    MapIt(Kind::PLY, poly, Diagonal());
    for (int i = 0; i < int(n); ++i) {
      ExpectPoint(poly, TPolygon::PointX, TPolygon::PointY, 2 * i + 1, i, i);
      ExpectPoint(poly, TPolygon::PointGripX, TPolygon::PointGripY, 2 * i + 1, i, i);
    }
  }
}

// A sector turned by 300° and reflected at the x axis points the other way round at −120° (its bisector's
// direction 90 + 300 = 390 goes to −390 ≡ −30 = 90 + (−120)), within the (−360, 360) its dialog and files take.
TEST_F(MirrorMapsTest, AReflectedSectorKeepsItsSelfRotationWithinTheRange) {
  for (Kind kind : {Kind::KRA, Kind::KRB, Kind::KRS}) {
    SCOPED_TRACE(KindCode(kind).toStdString());
    const CirclePart part = kind == Kind::KRA ? CirclePart::Sector : kind == Kind::KRB ? CirclePart::Arc : CirclePart::Segment;
    const qint32 n = Add(kind, [&](ObjectRecord& s) { ApplyCirclePart(s, {part, 0, 0, 2, 60, 300, false, 0}); });
    Run(kind, n, XAxis(), false);
    const ObjectRecord& image = Objects(kind)[size_t(n)];
    // The rule gives 0 - 300 - 180 = -480, and one turn more makes -120.
    EXPECT_EQ(image.Get(TKreisAusschnitt::SelfRotationAngle), -120);
    Run(kind, n, XAxis(), false);
    // The second reflection gives 0 + 120 - 180 = -60. That is the same direction as the 300 at
    // the start, so the figure is back even though the number differs.
    EXPECT_EQ(Objects(kind)[size_t(n)].Get(TKreisAusschnitt::SelfRotationAngle), -60);
  }
}

// The reflected sector points down with self-rotation -180. Turning the upright sector by that
// angle puts its left chord end on the right, so end 1 must take the image of old end 2; otherwise
// the stored ends would contradict the angle. Reflecting again gives 0 + 180 - 180 = 0 and swaps
// the ends back.
TEST_F(MirrorMapsTest, SectorSwapsItsChordEndsAndComesBackAfterTwoReflections) {
  ObjectRecord r(RecordType::TKreisAusschnitt);
  ApplyCirclePart(r, {CirclePart::Sector, 0, 2, 1, 90, 0, false, 0});
  const ObjectRecord original = r;
  MapIt(Kind::KRA, r, XAxis());
  ExpectPoint(r, TKreisAusschnitt::CentreX, TKreisAusschnitt::CentreY, 0, -2);
  ExpectPoint(r, TKreisAusschnitt::ChordX1, TKreisAusschnitt::ChordY1, kHalfRoot2, -2 - kHalfRoot2);
  ExpectPoint(r, TKreisAusschnitt::ChordX2, TKreisAusschnitt::ChordY2, -kHalfRoot2, -2 - kHalfRoot2);
  EXPECT_EQ(r.Get(TKreisAusschnitt::SelfRotationAngle), -180);
  EXPECT_EQ(r.Get(TKreisAusschnitt::Radius), 1);
  MapIt(Kind::KRA, r, XAxis());
  EXPECT_EQ(r.Get(TKreisAusschnitt::SelfRotationAngle), 0);
  ExpectPoint(r, TKreisAusschnitt::ChordX1, TKreisAusschnitt::ChordY1, original.Get(TKreisAusschnitt::ChordX1),
              original.Get(TKreisAusschnitt::ChordY1));
  ExpectPoint(r, TKreisAusschnitt::ChordX2, TKreisAusschnitt::ChordY2, original.Get(TKreisAusschnitt::ChordX2),
              original.Get(TKreisAusschnitt::ChordY2));

  // In place and as a copy: chord end 1 takes the image of end 2 and the other way round.
  for (bool keep : {false, true}) {
    for (Kind kind : {Kind::KRA, Kind::KRB, Kind::KRS}) {
      SCOPED_TRACE(KindCode(kind).toStdString() + (keep ? " copy" : " in place"));
      const CirclePart part = kind == Kind::KRA ? CirclePart::Sector : kind == Kind::KRB ? CirclePart::Arc : CirclePart::Segment;
      const qint32 n = Add(kind, [&](ObjectRecord& s) { ApplyCirclePart(s, {part, 1, 1, 2, 60, 30, false, 0}); });
      // A copy and not a reference, because mapping in place overwrites this record.
      const ObjectRecord source = Objects(kind)[size_t(n)];
      const MapStep step = Mirror({0, 0}, {1, 3});
      Run(kind, n, step, keep);
      // A kept copy is the newest record of its kind, while in place the image stands at the old
      // index.
      const ObjectRecord& image = Objects(kind)[size_t(keep ? High(kind) : n)];
      namespace A = TKreisAusschnitt;
      // The image of end 2 is expected at end 1, and the one of end 1 at end 2.
      const PlanePoint mb = step.Apply(source.Get(A::ChordX2), source.Get(A::ChordY2));
      const PlanePoint ma = step.Apply(source.Get(A::ChordX1), source.Get(A::ChordY1));
      ExpectPoint(image, A::ChordX1, A::ChordY1, mb.x, mb.y);
      ExpectPoint(image, A::ChordX2, A::ChordY2, ma.x, ma.y);
    }
  }
}

TEST_F(MirrorMapsTest, CirclesTriangleAndCoordinateCircleAtALine) {
  ObjectRecord circle(RecordType::TKreis);
  StoreCircleFigure(circle, {2, 3, 1});
  MapIt(Kind::KRE, circle, XAxis());
  ExpectPoint(circle, TKreis::CentreX, TKreis::CentreY, 2, -3);
  // The grips are placed anew around the reflected centre instead of being reflected themselves.
  // Grip 1 was the top one at (2, 4) and is still the top one at (2, -2), although its mirror
  // image would be (2, -4).
  const double gx[4] = {3, 2, 1, 2}, gy[4] = {-3, -2, -3, -4};
  for (int k = 0; k < 4; ++k) ExpectPoint(circle, TKreis::GripX, TKreis::GripY, gx[k], gy[k], k);

  ObjectRecord form(RecordType::TKreis);
  StoreCircleFigure(form, {1, 2, 2});
  form.Set(TKreis::FormCentreX, 1.0);
  form.Set(TKreis::FormCentreY, 2.0);
  form.Set(TKreis::FormRadiusSquared, 4.0);
  MapIt(Kind::KKO, form, Mirror({0, 1}, {3, 1}));
  ExpectPoint(form, TKreis::FormCentreX, TKreis::FormCentreY, 1, 0);
  EXPECT_EQ(form.Get(TKreis::FormRadiusSquared), 4);
  // The centre (1, 2) goes to (1, 0) at the line y = 1, and the constant is 4 - 1 - 0 = 3. It was
  // not set before, so the slot works it out from centre and radius.
  EXPECT_EQ(form.Get(TKreis::FormConstant), 3);

  ObjectRecord triangle(RecordType::TDreieck);
  ApplyTriangle(triangle, {0, 1, 4, 1, 0, 4});
  MapIt(Kind::DRE, triangle, XAxis());
  ExpectPoint(triangle, TDreieck::X1, TDreieck::Y1, 0, -1);
  ExpectPoint(triangle, TDreieck::X2, TDreieck::Y2, 4, -1);
  ExpectPoint(triangle, TDreieck::X3, TDreieck::Y3, 0, -4);
  // The centre grip is the centre of the incircle and not the centroid. With sides 3, 4 and 5 the
  // inradius is (3 + 4 - 5) / 2 = 1, which puts it at (1, 2) before the reflection; the centroid
  // would have x = 4/3.
  ExpectPoint(triangle, TDreieck::CentreGripX, TDreieck::CentreGripY, 1, -2);
}

TEST_F(MirrorMapsTest, StretchingOfStraightObjectsAndTexts) {
  const MapStep half = StretchingStep({2, 1}, -1);
  // Each coordinate is centre + factor * (value - centre): 2 - (5 - 2) = -1 and 1 - (3 - 1) = -1.
  // The centre itself stays fixed.
  EXPECT_EQ(half.Apply(5, 3), (PlanePoint{-1, -1}));
  EXPECT_EQ(half.Apply(2, 1), (PlanePoint{2, 1}));

  ObjectRecord vertical(RecordType::TGerade);
  vertical.Set(TGerade::X1, 1.0);
  ASSERT_EQ(MapIt(Kind::GVE, vertical, StretchingStep({3, 7}, 2)), MapOutcome::Mapped);
  // The vertical line uses the centre's x: 3 + 2 * (1 - 3) = -1.
  EXPECT_EQ(vertical.Get(TGerade::X1), -1);
  ObjectRecord horizontal(RecordType::TGerade);
  horizontal.Set(TGerade::X1, 1.0);
  ASSERT_EQ(MapIt(Kind::GHE, horizontal, StretchingStep({3, 7}, 2)), MapOutcome::Mapped);
  // X1 holds the y of a horizontal line, so the centre's y counts here: 7 + 2 * (1 - 7) = -5.
  // Taking the centre's x would give -1.
  EXPECT_EQ(horizontal.Get(TGerade::X1), -5);

  ObjectRecord range(RecordType::TRange);
  range.Set(TRange::Y1, 1.0);
  range.Set(TRange::Y2, 2.0);
  MapIt(Kind::BHO, range, StretchingStep({5, 0}, 2));
  EXPECT_EQ(range.Get(TRange::Y1), 2);
  EXPECT_EQ(range.Get(TRange::Y2), 4);
  // The unused pair is set to zero, not mapped; stretching 0 from the centre x = 5 would have
  // given -5.
  EXPECT_EQ(range.Get(TRange::X1), 0);
  EXPECT_EQ(range.Get(TRange::X2), 0);

  ObjectRecord line(RecordType::TGerade);
  // The line is y = 2x + 1. Stretching from the origin keeps its direction, so the slope stays 2
  // and the intercept becomes 3 * 1.
  StoreTwoPoints(line, SlopeFormPoints(2, 1));
  MapIt(Kind::GTE, line, StretchingStep({0, 0}, 3));
  EXPECT_NEAR(line.Get(TGerade::Slope), 2, 1e-12);
  EXPECT_NEAR(line.Get(TGerade::Intercept), 3, 1e-12);

  ObjectRecord text(RecordType::TTextLine);
  text.Set(TTextLine::X, 1.0);
  text.Set(TTextLine::Y, 1.0);
  text.Set(TTextLine::SelfRotationAngle, 45.0);
  text.Set(TTextLine::FontSize, quint8(12));
  // Only the anchor is stretched, to 2 + 2 * (1 - 2) = 0 and 3 + 2 * (1 - 3) = -1. Font size and
  // angle stay as they were.
  MapIt(Kind::TEE, text, StretchingStep({2, 3}, 2));
  ExpectPoint(text, TTextLine::X, TTextLine::Y, 0, -1);
  EXPECT_EQ(text.Get(TTextLine::SelfRotationAngle), 45);
  EXPECT_EQ(text.Get(TTextLine::FontSize), 12);
}

TEST_F(MirrorMapsTest, StretchingKeepsTheSignOfRadiiAndHeights) {
  ObjectRecord circle(RecordType::TKreis);
  StoreCircleFigure(circle, {1, 1, 1});
  MapIt(Kind::KRE, circle, StretchingStep({0, 0}, -2));
  ExpectPoint(circle, TKreis::CentreX, TKreis::CentreY, -2, -2);
  // The radius takes the factor with its sign, -2 * 1. The grips still come from centre plus or
  // minus radius, so grip 0, once at the right, now stands at the left: -2 + (-2) = -4. That is
  // also the image of the old grip at x = 2.
  EXPECT_EQ(circle.Get(TKreis::Radius), -2);
  const double gx[4] = {-4, -2, 0, -2}, gy[4] = {-2, -4, -2, 0};
  for (int k = 0; k < 4; ++k) ExpectPoint(circle, TKreis::GripX, TKreis::GripY, gx[k], gy[k], k);

  ObjectRecord form(RecordType::TKreis);
  StoreCircleFigure(form, {2, 3, 2});
  form.Set(TKreis::FormCentreX, 2.0);
  form.Set(TKreis::FormCentreY, 3.0);
  form.Set(TKreis::FormRadiusSquared, 4.0);
  MapIt(Kind::KKO, form, StretchingStep({0, 0}, 2));
  ExpectPoint(form, TKreis::CentreX, TKreis::CentreY, 4, 6);
  EXPECT_EQ(form.Get(TKreis::Radius), 4);
  // The squared radius grows with the square of the factor, 4 * 4 = 16, and the constant follows
  // from the new centre (4, 6): 16 - 16 - 36 = -36.
  EXPECT_EQ(form.Get(TKreis::FormRadiusSquared), 16);
  EXPECT_EQ(form.Get(TKreis::FormConstant), -36);

  ObjectRecord three(RecordType::TKreis);
  StoreCircleFigure(three, {1, 2, 3});
  three.Set(TKreis::RadiusCopy, 3.0);
  // The points (0, 1), (1, 2) and (2, 3) lie on one line, so no circle passes through them. The
  // expected radius 6 and centre (2, 4) therefore require that the slot stretches the stored
  // values and their copies instead of recomputing the circle from its points.
  for (int i = 0; i < 3; ++i) {
    three.Set(TKreis::PointX, double(i), i);
    three.Set(TKreis::PointY, double(i + 1), i);
    three.Set(TKreis::PointCopyX, double(i), i);
    three.Set(TKreis::PointCopyY, double(i + 1), i);
  }
  three.Set(TKreis::CentreCopyX, 1.0);
  three.Set(TKreis::CentreCopyY, 2.0);
  MapIt(Kind::KDP, three, StretchingStep({0, 0}, 2));
  EXPECT_EQ(three.Get(TKreis::Radius), 6);
  EXPECT_EQ(three.Get(TKreis::RadiusCopy), 6);
  ExpectPoint(three, TKreis::CentreCopyX, TKreis::CentreCopyY, 2, 4);
  ExpectPoint(three, TKreis::CentreGripX, TKreis::CentreGripY, 2, 4);
  for (int i = 0; i < 3; ++i) {
    ExpectPoint(three, TKreis::PointX, TKreis::PointY, 2 * i, 2 * i + 2, i);
    ExpectPoint(three, TKreis::PointCopyX, TKreis::PointCopyY, 2 * i, 2 * i + 2, i);
  }

  ObjectRecord sector(RecordType::TKreisAusschnitt);
  ApplyCirclePart(sector, {CirclePart::Sector, 1, 1, 1, 90, 30, false, 0});
  MapIt(Kind::KRA, sector, StretchingStep({0, 0}, 3));
  EXPECT_EQ(sector.Get(TKreisAusschnitt::Radius), 3);
  EXPECT_EQ(sector.Get(TKreisAusschnitt::SelfRotationAngle), 30);

  ObjectRecord segment(RecordType::TKreisAbschnitt);
  // This segment is given by its height 0.5 instead of an angle, and the height is stretched along
  // with the radius.
  ApplyCirclePart(segment, {CirclePart::Segment, 1, 1, 2, 0, 0, true, 0.5});
  MapIt(Kind::KRS, segment, StretchingStep({0, 0}, 2));
  EXPECT_NEAR(segment.Get(TKreisAbschnitt::SegmentHeight), 1, 1e-12);
  // Grip 1 is the middle of the chord, above the centre by radius minus height: 2 + 4 - 1 = 5.
  ExpectPoint(segment, TKreisAbschnitt::GripX, TKreisAbschnitt::GripY, 2, 2 + 4 - 1, 1);

  ObjectRecord polygon(RecordType::TVieleck);
  ApplyRegularPolygon(polygon, {1, 0, 2, 0, "5"});
  MapIt(Kind::VIE, polygon, StretchingStep({0, 0}, -1));
  ExpectPoint(polygon, TVieleck::CentreX, TVieleck::CentreY, -1, 0);
  ExpectPoint(polygon, TVieleck::FillRefX, TVieleck::FillRefY, -1, 0);
  EXPECT_EQ(polygon.Get(TVieleck::Radius), -2);
  // The grips are centre plus or minus the signed radius, as for the circle: with centre -1 and
  // radius -2 the first one stands at x = -3.
  const double vx[4] = {-3, -1, 1, -1}, vy[4] = {0, -2, 0, 2};
  for (int k = 0; k < 4; ++k) ExpectPoint(polygon, TVieleck::GripX, TVieleck::GripY, vx[k], vy[k], k);
}

TEST_F(MirrorMapsTest, StretchedFiguresKeepTheirDerivedValues) {
  ObjectRecord rectangle(RecordType::TRechteck);
  ApplyRectangle(rectangle, {0, 0, 4, 2, 0});
  MapIt(Kind::REC, rectangle, StretchingStep({0, 0}, -1));
  ExpectPoint(rectangle, TRechteck::X2, TRechteck::Y2, -4, -2);
  ExpectPoint(rectangle, TRechteck::CentreGripX, TRechteck::CentreGripY, -2, -1);
  // The x offsets were -2, 2, 2, -2 around the old centre and change sign with the factor -1. The
  // corners keep their numbers and are not sorted again.
  const double ox[4] = {2, -2, -2, 2};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(rectangle.Get(TRechteck::CornerOffsetX, k), ox[k], 1e-12) << k;

  ObjectRecord triangle(RecordType::TDreieck);
  ApplyTriangle(triangle, {0, 0, 4, 0, 0, 3});
  MapIt(Kind::DRE, triangle, StretchingStep({0, 0}, 2));
  ExpectPoint(triangle, TDreieck::X2, TDreieck::Y2, 8, 0);
  ExpectPoint(triangle, TDreieck::X3, TDreieck::Y3, 0, 6);
  // Centre of the incircle again: the sides become 6, 8 and 10, the inradius 2.
  ExpectPoint(triangle, TDreieck::CentreGripX, TDreieck::CentreGripY, 2, 2);

  // A negative factor keeps the ellipse's semi-axes positive and turns it by a half turn instead.
  ObjectRecord ellipse(RecordType::TEllipse);
  ApplyEllipse(ellipse, {0, 0, 3, 2, 0});
  const ObjectRecord source = ellipse;
  const MapStep step = StretchingStep({0, 0}, -0.5);
  MapIt(Kind::ELL, ellipse, step);
  EXPECT_EQ(ellipse.Get(TEllipse::SemiAxisA), 1.5);
  EXPECT_EQ(ellipse.Get(TEllipse::SemiAxisB), 1);
  EXPECT_EQ(ellipse.Get(TEllipse::SelfRotationAngle), 180);
  const PlanePoint v1 = step.Apply(source.Get(TEllipse::VertexX1), source.Get(TEllipse::VertexY1));
  ExpectPoint(ellipse, TEllipse::VertexX1, TEllipse::VertexY1, v1.x, v1.y);
  // Works out the axis ends from the expected centre, semi-axes and angle, so the stored vertices
  // are held against the figure's own numbers and not just against the mapped old ones.
  const std::array<GeometryPoint, 4> ends = EllipseAxisEnds({0, 0, 1.5, 1, 180});
  ExpectPoint(ellipse, TEllipse::VertexX1, TEllipse::VertexY1, double(ends[0].x), double(ends[0].y));
  ExpectPoint(ellipse, TEllipse::VertexX3, TEllipse::VertexY3, double(ends[2].x), double(ends[2].y));
  ObjectRecord turned(RecordType::TEllipse);
  ApplyEllipse(turned, {0, 0, 3, 2, 270});
  MapIt(Kind::ELL, turned, step);
  // 270 + 180 = 450 is brought back into the range as 90.
  EXPECT_EQ(turned.Get(TEllipse::SelfRotationAngle), 90);
}

// Records of every area kind, an arrow and a point as their dialogs make them, after one grip pass (the
// dialogs' turned grips may differ from the stored lengths in the last bit).
std::vector<std::pair<Kind, ObjectRecord>> SampleFigures() {
  std::vector<std::pair<Kind, ObjectRecord>> out;
  // The grip pass runs after `fill`, so the records already agree with their grips when they are
  // mapped and a later difference comes from the map.
  auto add = [&](Kind kind, const std::function<void(ObjectRecord&)>& fill) {
    ObjectRecord r(Row(kind).record);
    fill(r);
    if (Capabilities(kind).syncGrips) Capabilities(kind).syncGrips(r);
    out.emplace_back(kind, r);
  };
  for (Kind kind : {Kind::KRE, Kind::KRV}) add(kind, [](ObjectRecord& r) { StoreCircleFigure(r, {1, 2, 3}); });
  add(Kind::KRA, [](ObjectRecord& r) { ApplyCirclePart(r, {CirclePart::Sector, 1, 2, 3, 70, 20, false, 0}); });
  add(Kind::KRB, [](ObjectRecord& r) { ApplyCirclePart(r, {CirclePart::Arc, 1, 2, 3, 70, 20, false, 0}); });
  add(Kind::KRS, [](ObjectRecord& r) { ApplyCirclePart(r, {CirclePart::Segment, 1, 2, 3, 70, 20, false, 0}); });
  add(Kind::ELL, [](ObjectRecord& r) { ApplyEllipse(r, {1, 2, 3, 1, 0}); });
  add(Kind::REC, [](ObjectRecord& r) { ApplyRectangle(r, {1, 2, 5, 4, 0}); });
  add(Kind::DRE, [](ObjectRecord& r) { ApplyTriangle(r, {0, 0, 4, 1, 1, 3}); });
  add(Kind::VIE, [](ObjectRecord& r) { ApplyRegularPolygon(r, {1, 2, 2, 0, "6"}); });
  add(Kind::STR, [](ObjectRecord& r) {
    r.Set(TPfeil::X1, 1.0);
    r.Set(TPfeil::X2, 4.0);
    r.Set(TPfeil::Y2, 3.0);
    r.Set(TPfeil::GripX, 1.0, 0);
    r.Set(TPfeil::GripX, 4.0, 1);
    r.Set(TPfeil::GripY, 3.0, 1);
  });
  add(Kind::PKT, [](ObjectRecord& r) {
    r.Set(TPunkt::X, 2.0);
    r.Set(TPunkt::GripX, 2.0);
  });
  return out;
}

TEST_F(MirrorMapsTest, ImagesAreUnchangedByTheGripPassAndKeepOrScaleTheirDistances) {
  const MapStep steps[] = {Mirror({0, 1}, {2, 4}), XAxis(), StretchingStep({1, -1}, 2.5), StretchingStep({0, 0}, -0.5)};
  for (const MapStep& step : steps) {
    // A distance has no sign, so a factor of -0.5 halves it. A line reflection keeps distances,
    // whatever its step holds as factor.
    const double factor = step.map == PlaneMap::Stretching ? std::fabs(step.factor) : 1;
    for (auto [kind, source] : SampleFigures()) {
      SCOPED_TRACE(KindCode(kind).toStdString() + " factor " + std::to_string(step.factor));
      ObjectRecord image = source;
      ASSERT_EQ(MapIt(kind, image, step), MapOutcome::Mapped);
      ObjectRecord synced = image;
      // Records are compared as a whole and without a tolerance, so the slot must store the very
      // same numbers in grips and defining fields.
      if (Capabilities(kind).syncGrips) Capabilities(kind).syncGrips(synced);
      EXPECT_EQ(synced, image);
      // The distances between the defining points: the centre and chord ends of a circle part, the
      // vertices of a figure.
      std::vector<std::pair<Field<double>, Field<double>>> pts;
      // The chord ends swap under a reflection, but this does not disturb the comparison: both lie
      // at radius distance from the centre, and the chord has the same length either way.
      if (kind == Kind::KRA || kind == Kind::KRB || kind == Kind::KRS)
        pts = {{TKreisAusschnitt::CentreX, TKreisAusschnitt::CentreY}, {TKreisAusschnitt::ChordX1, TKreisAusschnitt::ChordY1},
               {TKreisAusschnitt::ChordX2, TKreisAusschnitt::ChordY2}};
      if (kind == Kind::DRE) pts = {{TDreieck::X1, TDreieck::Y1}, {TDreieck::X2, TDreieck::Y2}, {TDreieck::X3, TDreieck::Y3}};
      if (kind == Kind::REC) pts = {{TRechteck::X1, TRechteck::Y1}, {TRechteck::X2, TRechteck::Y2}, {TRechteck::X3, TRechteck::Y3}};
      if (kind == Kind::ELL)
        pts = {{TEllipse::VertexX1, TEllipse::VertexY1}, {TEllipse::VertexX2, TEllipse::VertexY2}, {TEllipse::VertexX3, TEllipse::VertexY3}};
      // Three points make three pairs, which fix a figure's size and shape whatever its position.
      for (size_t i = 0; i < pts.size(); ++i)
        for (size_t j = i + 1; j < pts.size(); ++j) {
          auto dist = [&](const ObjectRecord& r) {
            return std::hypot(r.Get(pts[i].first) - r.Get(pts[j].first), r.Get(pts[i].second) - r.Get(pts[j].second));
          };
          EXPECT_NEAR(dist(image), factor * dist(source), 1e-9) << i << " " << j;
        }
    }
  }
}

TEST_F(MirrorMapsTest, RelationBlocksOfLineReflectionAndStretching) {
  auto letter = [](const ObjectRecord& r) { return r.Text(StringField{FindField(r.Type(), "OriginLetter")->offset, 2}); };
  const qint32 c = Add(Kind::KRE, [](ObjectRecord& r) { StoreCircleFigure(r, {1, 1, 1}); });
  // The mirror line x = 1 runs through the circle's centre, so the copy covers its source exactly
  // and still has to carry its relation.
  Run(Kind::KRE, c, Mirror({1, 2}, {1, 5}), true);
  // Read to the end before the next Run adds another record to this store.
  const ObjectRecord& mirrored = Objects(Kind::KRE)[size_t(High(Kind::KRE))];
  EXPECT_EQ(mirrored.Get(TKreis::Relation.RelationKind), 4);
  EXPECT_EQ(letter(mirrored), "G");
  EXPECT_EQ(mirrored.Get(TKreis::ReferencePoints.MirrorX1), 1);
  EXPECT_EQ(mirrored.Get(TKreis::ReferencePoints.MirrorY1), 2);
  EXPECT_EQ(mirrored.Get(TKreis::ReferencePoints.MirrorX2), 1);
  EXPECT_EQ(mirrored.Get(TKreis::ReferencePoints.MirrorY2), 5);
  EXPECT_EQ(mirrored.Get(TKreis::ReferenceFlags.MirrorLineShown), 0);

  // Factor 1 gives an image equal to the source, and even so a copy with its factor and centre
  // must be recorded. The source is again record `c`, not the mirrored copy.
  Run(Kind::KRE, c, StretchingStep({3, 4}, 1), true);
  const ObjectRecord& stretched = Objects(Kind::KRE)[size_t(High(Kind::KRE))];
  // The two copies went to c + 1 and c + 2, so the mirrored one was not overwritten.
  EXPECT_EQ(High(Kind::KRE), c + 2);
  EXPECT_EQ(stretched.Get(TKreis::Relation.RelationKind), 5);
  EXPECT_EQ(letter(stretched), "S");
  EXPECT_EQ(stretched.DoubleAt(FindField(stretched.Type(), "StretchFactor")->offset), 1);
  EXPECT_EQ(stretched.Get(TKreis::ReferencePoints.StretchCentreX), 3);
  EXPECT_EQ(stretched.Get(TKreis::ReferencePoints.StretchCentreY), 4);
  ExpectPoint(stretched, TKreis::CentreX, TKreis::CentreY, 1, 1);

  // The eight kinds without a relation step get none, also as copies.
  for (Kind kind : {Kind::GPE, Kind::GTE, Kind::GHE, Kind::GVE, Kind::TEE, Kind::TME, Kind::BHO, Kind::BVE}) {
    SCOPED_TRACE(KindCode(kind).toStdString());
    const qint32 n = Add(kind, [](ObjectRecord&) {});
    const ObjectRecord source = Objects(kind)[size_t(n)];
    Run(kind, n, StretchingStep({1, 1}, 2), true);
    ASSERT_EQ(High(kind), n + 1);
    const ObjectRecord& image = Objects(kind)[size_t(n + 1)];
    // A negative offset means that the record type has no relation block. Where there is one, the
    // copy must keep the relation kind of its source instead of the 5 of a stretching.
    if (image.Layout().relation >= 0) {
      const RelationBlock relation(quint32(image.Layout().relation));
      EXPECT_EQ(image.Get(relation.RelationKind), source.Get(relation.RelationKind));
    }
  }
}

}  // namespace
}  // namespace kv
