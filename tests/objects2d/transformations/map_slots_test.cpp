// The map slot of every kind, driven with translations: points and grips move together, derived fields
// follow, and the object pass's grip copy finds nothing to change afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "objects2d/model/object_geometry.h"
#include "objects2d/model/object_kinds.h"
#include "objects2d/model/object_state.h"
#include "objects2d/operations/transformation_windows.h"
#include "objects2d/transformations/map_step.h"

namespace kv {
namespace {

// A record of the kind whose every float holds its own exact value, with a few used entries, and with
// its defining fields copied from its grips as the object pass does.
ObjectRecord FilledRecord(Kind kind) {
  // Several kinds can share one record type, as GTE and GHE share TGerade, so the type comes from
  // the kind's row.
  ObjectRecord r(Row(kind).record);
  for (const FieldInfo& f : r.Layout().fields) {
    if (f.type != FieldType::Float64) continue;
    // Values are multiples of 0.5, which a double holds exactly, so a shift by whole numbers adds
    // no rounding. A field at offset 200 gives 200 % 97 = 6, hence 3.0, and its entry 2 holds 5.0.
    for (quint32 i = 0; i < f.count; ++i) r.SetDoubleAt(f.offset + 8 * i, double(f.offset % 97) * 0.5 + i);
  }
  // The loop above skips integer fields, so the counts are set here: five points, or a last index
  // of 3, which means four entries.
  for (std::string_view name : {"PointCount", "LastIndex"})
    if (const FieldInfo* f = FindField(r.Type(), name)) r.Set(Field<qint32>{f->offset}, name == "LastIndex" ? 3 : 5);
  // Overwrites the arbitrary number the loop left in this Float64 field with a usable number of
  // edges.
  if (kind == Kind::VIE) r.Set(TVieleck::EdgeCount, 6.0);
  // A circle part's grips follow from its centre and radius.
  if (kind == Kind::KRA || kind == Kind::KRB || kind == Kind::KRS) {
    const CirclePart part = kind == Kind::KRA ? CirclePart::Sector : kind == Kind::KRS ? CirclePart::Segment : CirclePart::Arc;
    // Centre (1.5, -2), radius 4, central angle 60 and self-rotation 30. It runs after the loop,
    // so that its consistent values replace the filler.
    ApplyCirclePart(r, {part, 1.5, -2, 4, 60, 30, false, 0});
  }
  // Comes last, since it carries the grips over into the defining fields. Without it the later
  // comparison with a synced record would show differences that the map did not cause.
  if (Capabilities(kind).syncGrips) Capabilities(kind).syncGrips(r);
  return r;
}

// The slot reads from an untouched copy while it writes into `r`, so no value is mapped twice when
// one field is derived from another.
MapOutcome Map(Kind kind, ObjectRecord& r, const MapStep& step) {
  const ObjectRecord source = r;
  return Capabilities(kind).mapGeometry(r, source, step);
}

// Collects the points in a fixed order, coordinate values, then defining points, then trap points,
// so that entry i before a map can be compared with entry i after it. A kind without one of these
// slots just adds nothing for it.
std::vector<QPointF> GripPoints(Kind kind, const ObjectRecord& r) {
  std::vector<CoordinatePoint> points;
  if (Capabilities(kind).coordinatePoints) Capabilities(kind).coordinatePoints(r, points);
  std::vector<QPointF> out;
  for (const CoordinatePoint& p : points) out.emplace_back(p.x, p.y);
  DefiningPoints defining;
  if (Capabilities(kind).definingPoints) Capabilities(kind).definingPoints(r, defining);
  for (const DefiningPoint& p : defining) out.emplace_back(p.x, p.y);
  std::vector<QPointF> trap;
  if (Capabilities(kind).trapPoints) Capabilities(kind).trapPoints(r, trap);
  out.insert(out.end(), trap.begin(), trap.end());
  return out;
}

// Works on free-standing records and needs the kinds installed, but no stores, object list or
// selection.
class MapSlotsTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallObjectKinds(); }
};

TEST_F(MapSlotsTest, EveryKindHasASlotAndItsImageSurvivesTheGripCopy) {
  for (int k = 0; k < kKindCount; ++k) {
    const Kind kind = KindAt(k);
    SCOPED_TRACE(KindCode(kind).toStdString());
    // An ASSERT, because Map calls the slot without looking whether it is set.
    ASSERT_TRUE(Capabilities(kind).mapGeometry);
    ObjectRecord r = FilledRecord(kind);
    ASSERT_EQ(Map(kind, r, TranslationStep(3, -2)), MapOutcome::Mapped);
    // Runs the grip pass on a copy of the image. If the slot moved a defining field but not its
    // grip, or the other way round, the pass would change the copy and the records would differ.
    ObjectRecord synced = r;
    Capabilities(kind).syncGrips(synced);
    EXPECT_EQ(synced, r);
  }
}

// Every point that the grips, the coordinate values, the relation lines and the trap read moves by dx.
TEST_F(MapSlotsTest, ShiftInXMovesEveryPointOfEveryKindByIt) {
  for (int k = 0; k < kKindCount; ++k) {
    const Kind kind = KindAt(k);
    // GHE keeps its y in X1 and BHO is bounded in y, so a shift in x leaves both where they are.
    // BVE takes the shift, but the map puts its y pair at zero, which breaks the test for an
    // unchanged y.
    if (kind == Kind::GHE || kind == Kind::BHO || kind == Kind::BVE) continue;  // tested below
    SCOPED_TRACE(KindCode(kind).toStdString());
    ObjectRecord r = FilledRecord(kind);
    const std::vector<QPointF> before = GripPoints(kind, r);
    Map(kind, r, TranslationStep(3, 0));
    const std::vector<QPointF> after = GripPoints(kind, r);
    ASSERT_EQ(after.size(), before.size());
    // Without points the loop below would pass without testing anything.
    ASSERT_FALSE(after.empty());
    for (size_t i = 0; i < after.size(); ++i) {
      EXPECT_DOUBLE_EQ(after[i].x(), before[i].x() + 3) << i;
      EXPECT_DOUBLE_EQ(after[i].y(), before[i].y()) << i;
    }
  }
}

// The centre goes from (1, 2) to (3, 1). The grips stand at right, top, left and bottom of it at
// distance 4: 3 + 4 = 7, 1 + 4 = 5, 3 - 4 = -1 and 1 - 4 = -3. The fifth grip is the centre
// itself.
TEST_F(MapSlotsTest, CircleMovesCentreAndFiveGripsAndKeepsItsRadius) {
  ObjectRecord r(RecordType::TKreis);
  StoreCircleFigure(r, {1, 2, 4});
  Map(Kind::KRE, r, TranslationStep(2, -1));
  EXPECT_EQ(r.Get(TKreis::CentreX), 3);
  EXPECT_EQ(r.Get(TKreis::CentreY), 1);
  EXPECT_EQ(r.Get(TKreis::Radius), 4);
  EXPECT_EQ(r.Get(TKreis::CentreGripX), 3);
  EXPECT_EQ(r.Get(TKreis::CentreGripY), 1);
  const double gx[4] = {7, 3, -1, 3}, gy[4] = {1, 5, 1, -3};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(r.Get(TKreis::GripX, k), gx[k]) << k;
    EXPECT_EQ(r.Get(TKreis::GripY, k), gy[k]) << k;
  }
}

// A horizontal line has its roles swapped: X1 and GripX hold its y, Y1 and GripY the x at which
// the grip sits. The shift (5, 1) therefore adds 1 to X1, 2 + 1 = 3, while the 5 has no effect and
// the grip stays at -4.5.
TEST_F(MapSlotsTest, HorizontalLineTakesTheShiftInYAndKeepsItsGripX) {
  ObjectRecord r(RecordType::TGerade);
  r.Set(TGerade::X1, 2.0);  // y = 2
  r.Set(TGerade::Y1, -4.5);  // the grip's x
  r.Set(TGerade::GripX, 2.0, 0);
  r.Set(TGerade::GripY, -4.5, 0);
  Map(Kind::GHE, r, TranslationStep(5, 1));
  EXPECT_EQ(r.Get(TGerade::X1), 3);
  EXPECT_EQ(r.Get(TGerade::GripX, 0), 3);
  EXPECT_EQ(r.Get(TGerade::GripY, 0), -4.5);
  EXPECT_EQ(r.Get(TGerade::Y1), -4.5);
}

// A BHO range lies between two y values: 1 and 4 become 2 and 5, and the x values 7 and 8 are
// dropped to 0 instead of being shifted. A BVE range does the same with x and y exchanged: -1 and
// 3 become 1 and 5, and y goes to 0.
TEST_F(MapSlotsTest, RangesMoveTheirBoundsAndPutTheOtherPairAtZero) {
  ObjectRecord h(RecordType::TRange);
  h.Set(TRange::Y1, 1.0);
  h.Set(TRange::Y2, 4.0);
  h.Set(TRange::X1, 7.0);
  h.Set(TRange::X2, 8.0);
  Map(Kind::BHO, h, TranslationStep(2, 1));
  EXPECT_EQ(h.Get(TRange::Y1), 2);
  EXPECT_EQ(h.Get(TRange::Y2), 5);
  for (int k = 0; k < 2; ++k) EXPECT_EQ(h.Get(TRange::GripX, k), 0);
  EXPECT_EQ(h.Get(TRange::X1), 0);
  EXPECT_EQ(h.Get(TRange::GripY, 0), 2);
  EXPECT_EQ(h.Get(TRange::GripY, 1), 5);

  ObjectRecord v(RecordType::TRange);
  v.Set(TRange::X1, -1.0);
  v.Set(TRange::X2, 3.0);
  v.Set(TRange::Y1, 9.0);
  Map(Kind::BVE, v, TranslationStep(2, 1));
  EXPECT_EQ(v.Get(TRange::X1), 1);
  EXPECT_EQ(v.Get(TRange::X2), 5);
  EXPECT_EQ(v.Get(TRange::Y1), 0);
  EXPECT_EQ(v.Get(TRange::GripX, 1), 5);
  EXPECT_EQ(v.Get(TRange::GripY, 1), 0);
}

TEST_F(MapSlotsTest, StraightLineGetsSlopeAndInterceptOfItsNewPoints) {
  struct Case {
    double x1, y1, x2, y2, dx, dy, slope, intercept;
  };
  // The first line moves to (1, 2) and (3, 6), so its slope is 2 and its intercept 2 - 2 * 1 = 0.
  // The second is vertical and is stored with slope 0 and intercept 1e10, which avoids a division
  // by zero. The third moves up to intercept 3 and keeps its slope 0.5.
  const Case cases[] = {{0, 1, 2, 5, 1, 1, 2, 0}, {1, 0, 1, 3, 2, 0, 0, 1e10}, {0, 0, 4, 2, 0, 3, 0.5, 3}};
  for (const Case& c : cases) {
    ObjectRecord r(RecordType::TGerade);
    StoreTwoPoints(r, {c.x1, c.y1, c.x2, c.y2});
    StoreTwoPointGrips(r);
    Map(Kind::GTE, r, TranslationStep(c.dx, c.dy));
    EXPECT_EQ(r.Get(TGerade::X1), c.x1 + c.dx);
    EXPECT_EQ(r.Get(TGerade::Y2), c.y2 + c.dy);
    EXPECT_EQ(r.Get(TGerade::GripX, 1), c.x2 + c.dx);
    EXPECT_DOUBLE_EQ(r.Get(TGerade::Slope), c.slope);
    EXPECT_DOUBLE_EQ(r.Get(TGerade::Intercept), c.intercept);
  }
}

// Corner offsets are measured from the rectangle's centre, so a translation leaves them exactly as
// they were while corners and grips move.
TEST_F(MapSlotsTest, TurnedRectangleKeepsOffsetsAndAngle) {
  ObjectRecord r(RecordType::TRechteck);
  ApplyRectangle(r, {0, 0, 4, 2, 30});
  const ObjectRecord source = r;
  Map(Kind::REC, r, TranslationStep(1.5, -2));
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(r.Get(TRechteck::CornerOffsetX, k), source.Get(TRechteck::CornerOffsetX, k));
    EXPECT_EQ(r.Get(TRechteck::CornerOffsetY, k), source.Get(TRechteck::CornerOffsetY, k));
    EXPECT_DOUBLE_EQ(r.Get(TRechteck::GripX, k), source.Get(TRechteck::GripX, k) + 1.5);
  }
  EXPECT_DOUBLE_EQ(r.Get(TRechteck::X3), source.Get(TRechteck::X3) + 1.5);
  EXPECT_DOUBLE_EQ(r.Get(TRechteck::Y4), source.Get(TRechteck::Y4) - 2);
  EXPECT_EQ(r.Get(TRechteck::SelfRotationAngle), 30);
}

TEST_F(MapSlotsTest, CoordinateCircleKeepsItsEquationInLine) {
  ObjectRecord r(RecordType::TKreis);
  // x² + y² - 2x - 4y = 4: centre (1, 2), r² = 9.
  r.Set(TKreis::FormCentreX, 1.0);
  r.Set(TKreis::FormCentreY, 2.0);
  r.Set(TKreis::FormRadiusSquared, 9.0);
  r.Set(TKreis::FormConstant, 4.0);
  StoreCircleFigure(r, {1, 2, 3});
  Map(Kind::KKO, r, TranslationStep(2, -1));
  EXPECT_EQ(r.Get(TKreis::FormCentreX), 3);
  EXPECT_EQ(r.Get(TKreis::FormCentreY), 1);
  EXPECT_EQ(r.Get(TKreis::FormRadiusSquared), 9);
  // The constant is r² - x² - y² of the centre: 9 - 1 - 4 = 4 before, and 9 - 9 - 1 = -1 at the
  // new centre (3, 1). It has to be recomputed with the centre, not shifted.
  EXPECT_EQ(r.Get(TKreis::FormConstant), 9 - 9 - 1);
}

// The three record types are read through the fields of TKreisAusschnitt, so those fields must lie
// at the same offsets in all of them.
TEST_F(MapSlotsTest, CirclePartGripsFollowTheMovedCentre) {
  for (CirclePart part : {CirclePart::Sector, CirclePart::Segment, CirclePart::Arc}) {
    const Kind kind = part == CirclePart::Sector ? Kind::KRA : part == CirclePart::Segment ? Kind::KRS : Kind::KRB;
    ObjectRecord r(Row(kind).record);
    ApplyCirclePart(r, {part, 1, 1, 2, 90, 45, false, 0});
    const ObjectRecord source = r;
    Map(kind, r, TranslationStep(-1, 3));
    EXPECT_EQ(r.Get(TKreisAusschnitt::CentreX), 0);
    EXPECT_EQ(r.Get(TKreisAusschnitt::CentreY), 4);
    EXPECT_DOUBLE_EQ(r.Get(TKreisAusschnitt::ChordX1), source.Get(TKreisAusschnitt::ChordX1) - 1);
    EXPECT_DOUBLE_EQ(r.Get(TKreisAusschnitt::ChordY2), source.Get(TKreisAusschnitt::ChordY2) + 3);
    EXPECT_EQ(r.Get(TKreisAusschnitt::SelfRotationAngle), 45);
    EXPECT_EQ(r.Get(TKreisAusschnitt::Radius), 2);
  }
}

// Sets the map and its matrix but not the other data of a step, such as the mirror points. Tests
// that look at relation data build their steps with functions like SimilarityStep instead.
MapStep StepOf(PlaneMap map) {
  const PlanePoint o{0.5, -1}, q{2, 3};
  MapStep step;
  step.map = map;
  switch (map) {
    case PlaneMap::Translation: step.affine = Translation(1, 2); break;
    case PlaneMap::Rotation: step.affine = Rotation(o, 30); break;
    case PlaneMap::PointReflection: step.affine = PointReflection(o); break;
    // The result is dereferenced without a check, which needs two different points.
    case PlaneMap::LineReflection: step.affine = *LineReflection(o, q); break;
    case PlaneMap::Stretching: step.affine = Stretching(o, -2); break;
    case PlaneMap::Similarity: step.affine = Similarity(o, 30, 2); break;
    case PlaneMap::ShearX: step.affine = ShearX(0.5); break;
    case PlaneMap::ShearY: step.affine = ShearY(0.5); break;
  }
  return step;
}

// Under every map a kind takes, its defining points are the images of its source's, and the object
// pass's grip copy finds nothing to change.
TEST_F(MapSlotsTest, EveryMapAKindTakesMovesItsDefiningPointsAndKeepsGripsInLine) {
  for (int k = 0; k < kKindCount; ++k) {
    const Kind kind = KindAt(k);
    // PlaneMap values count from 1 up to kPlaneMapCount.
    for (int m = 1; m <= kPlaneMapCount; ++m) {
      SCOPED_TRACE(KindCode(kind).toStdString() + " " + std::to_string(m));
      const MapStep step = StepOf(PlaneMap(m));
      const ObjectRecord source = FilledRecord(kind);
      ObjectRecord r = source;
      // A kind may refuse a map; that side is tested in EveryRefusedMapIsAbsentFromTheAllowedMaps.
      if (Map(kind, r, step) != MapOutcome::Mapped) continue;
      ObjectRecord synced = r;
      Capabilities(kind).syncGrips(synced);
      EXPECT_EQ(synced, r);
      if (!Capabilities(kind).definingPoints) continue;
      // A sheared ellipse's vertices are the ends of its new axes, not the images of the old ones.
      if (kind == Kind::ELL && !step.affine.traits.uniform) continue;
      DefiningPoints before, after;
      Capabilities(kind).definingPoints(source, before);
      Capabilities(kind).definingPoints(r, after);
      ASSERT_EQ(after.size(), before.size());
      for (const DefiningPoint& p : before) {
        const PlanePoint image = step.Apply(p.x, p.y);
        // Looks for the image among all points instead of at the same index, because a line
        // reflection swaps the chord ends of circle parts.
        const bool found = std::any_of(after.begin(), after.end(), [&](const DefiningPoint& a) {
          return std::fabs(a.x - image.x) < 1e-9 && std::fabs(a.y - image.y) < 1e-9;
        });
        EXPECT_TRUE(found) << p.x << " " << p.y;
      }
    }
  }
}

// Under a similarity every point a kind with a relation block reports carries its source point turned
// about the centre, not yet stretched.
TEST_F(MapSlotsTest, ASimilarityRecordsTheTurnedSourcePoints) {
  const MapStep step = SimilarityStep({0.5, -1}, 30, 2);
  // Same centre and angle as the step but without its factor. A source point (1.5, -1) is recorded
  // as turned to about (1.366, -0.5), while its image under the whole step lies at about (2.232,
  // 0).
  const AffineMap turn = Rotation({0.5, -1}, 30);
  for (int k = 0; k < kKindCount; ++k) {
    const Kind kind = KindAt(k);
    if (!Capabilities(kind).relationStep || !Capabilities(kind).definingPoints) continue;
    SCOPED_TRACE(KindCode(kind).toStdString());
    const ObjectRecord source = FilledRecord(kind);
    ObjectRecord r = source;
    ASSERT_EQ(Map(kind, r, step), MapOutcome::Mapped);
    DefiningPoints before, after;
    Capabilities(kind).definingPoints(source, before);
    Capabilities(kind).definingPoints(r, after);
    ASSERT_EQ(after.size(), before.size());
    // Compares index by index: a similarity does not reverse the orientation, so no points change
    // places.
    for (size_t i = 0; i < before.size(); ++i) {
      const PlanePoint turned = turn.Apply({before[i].x, before[i].y});
      EXPECT_NEAR(after[i].turnedX, turned.x, 1e-9) << i;
      EXPECT_NEAR(after[i].turnedY, turned.y, 1e-9) << i;
    }
  }
}

// No window offers a map that a kind's slot refuses.
TEST_F(MapSlotsTest, EveryRefusedMapIsAbsentFromTheAllowedMaps) {
  for (int k = 0; k < kKindCount; ++k) {
    const Kind kind = KindAt(k);
    for (int m = 1; m <= kPlaneMapCount; ++m) {
      const MapStep step = StepOf(PlaneMap(m));
      // Made anew for each map, because Map overwrites the record.
      ObjectRecord r = FilledRecord(kind);
      // Tested in one direction: a refused map must not be offered, but a map that the slot
      // accepts may still be missing from the allowed ones.
      if (Map(kind, r, step) == MapOutcome::NotRepresentable) {
        EXPECT_FALSE(MapAllowed(AllowedMaps(kind), step.map)) << KindCode(kind).toStdString() << " " << m;
      }
    }
  }
}

}  // namespace
}  // namespace kv
