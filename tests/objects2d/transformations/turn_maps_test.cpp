// The half turn and the rotation about a point in the map slot of every kind: the tables of points,
// grips, derived values and self-rotation angles, the relation block they leave, and shapes kept.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "core/numerics/numeric.h"
#include "objects2d/model/object_geometry.h"
#include "objects2d/model/object_kinds.h"
#include "objects2d/model/object_state.h"
#include "objects2d/transformations/apply_map.h"
#include "objects2d/transformations/map_step.h"

namespace kv {
namespace {

constexpr double kTurnRoot2 = std::numbers::sqrt2;

MapOutcome TurnMap(Kind kind, ObjectRecord& r, const MapStep& step) {
  const ObjectRecord source = r;
  return Capabilities(kind).mapGeometry(r, source, step);
}

void ExpectTurnedPoint(const ObjectRecord& r, Field<double> x, Field<double> y, double ex, double ey, qint64 i = 0) {
  EXPECT_NEAR(r.Get(x, i), ex, 1e-12) << "entry " << i;
  EXPECT_NEAR(r.Get(y, i), ey, 1e-12) << "entry " << i;
}

class TurnMapsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallObjectKinds();
    ResetObjectState();
  }
};

TEST_F(TurnMapsTest, SelfRotationAnglesTakeEachMapsOwnCorrection) {
  const MapStep half = PointReflectionStep({0, 0});
  const struct {
    double angle, expected;
  } halfCases[] = {{180, 0}, {0, 180}, {359, 179}, {360, 180}, {-90, 90}, {90, 270}, {359.5, 179.5}};
  for (const auto& c : halfCases) EXPECT_EQ(TurnedSelfRotation(half, c.angle), c.expected) << c.angle;
  EXPECT_EQ(TurnedSelfRotation(half, TurnedSelfRotation(half, 30)), 30);
  const struct {
    double angle, alpha, expected;
  } turnCases[] = {{300, 100, 40}, {-300, -100, -40}, {30, 360, 30}, {-300, -800, -740}, {10, -90, -80}};
  for (const auto& c : turnCases)
    EXPECT_EQ(TurnedSelfRotation(RotationStep({1, 1}, c.alpha), c.angle), c.expected) << c.angle << " " << c.alpha;
  EXPECT_EQ(TurnedSelfRotation(TranslationStep(1, 2), 33), 33);
}

TEST_F(TurnMapsTest, QuarterTurnsAndFullTurnsAreExact) {
  const struct {
    PlanePoint centre, point;
    double alpha;
    PlanePoint expected;
  } cases[] = {{{0, 0}, {0, 1}, 90, {-1, 0}},  {{0, 0}, {0, -1}, 90, {1, 0}}, {{0, 0}, {1, 0}, 90, {0, 1}},
               {{1, 1}, {2, 1}, 360, {2, 1}},  {{1, 1}, {1, 1}, 90, {1, 1}},  {{2, 1}, {5, 3}, 180, {-1, -1}},
               {{0, 0}, {3, -2}, -90, {-2, -3}}};
  for (const auto& c : cases) {
    EXPECT_EQ(RotationStep(c.centre, c.alpha).Apply(c.point.x, c.point.y), c.expected) << c.point.x << " " << c.alpha;
  }
  EXPECT_EQ(PointReflectionStep({2, 1}).Apply(5, 3), (PlanePoint{-1, -1}));
  EXPECT_EQ(PointReflectionStep({2, 1}).Apply(2, 1), (PlanePoint{2, 1}));
}

TEST_F(TurnMapsTest, CircleGripsAreSetAroundTheNewCentre) {
  ObjectRecord r(RecordType::TKreis);
  StoreCircleFigure(r, {1, 1, 2});
  ASSERT_EQ(TurnMap(Kind::KRE, r, PointReflectionStep({0, 0})), MapOutcome::Mapped);
  ExpectTurnedPoint(r, TKreis::CentreX, TKreis::CentreY, -1, -1);
  ExpectTurnedPoint(r, TKreis::CentreGripX, TKreis::CentreGripY, -1, -1);
  const double hx[4] = {1, -1, -3, -1}, hy[4] = {-1, 1, -1, -3};
  for (int k = 0; k < 4; ++k) ExpectTurnedPoint(r, TKreis::GripX, TKreis::GripY, hx[k], hy[k], k);
  EXPECT_EQ(r.Get(TKreis::Radius), 2);

  ObjectRecord q(RecordType::TKreis);
  StoreCircleFigure(q, {3, 4, 1});
  ObjectRecord back = q;
  TurnMap(Kind::KRV, q, RotationStep({1, 1}, 90));
  ExpectTurnedPoint(q, TKreis::CentreX, TKreis::CentreY, -2, 3);
  const double qx[4] = {-1, -2, -3, -2}, qy[4] = {3, 4, 3, 2};
  for (int k = 0; k < 4; ++k) ExpectTurnedPoint(q, TKreis::GripX, TKreis::GripY, qx[k], qy[k], k);
  TurnMap(Kind::KRE, back, RotationStep({1, 1}, -90));
  ExpectTurnedPoint(back, TKreis::CentreX, TKreis::CentreY, 4, -1);

  // A circle centred on the rotation point keeps its centre.
  ObjectRecord on(RecordType::TKreis);
  StoreCircleFigure(on, {1, 1, 3});
  TurnMap(Kind::KRE, on, RotationStep({1, 1}, 37));
  ExpectTurnedPoint(on, TKreis::CentreX, TKreis::CentreY, 1, 1);
}

TEST_F(TurnMapsTest, PointAndThreePointCircleKeepTheirSlots) {
  ObjectRecord point(RecordType::TPunkt);
  point.Set(TPunkt::X, 5.0);
  point.Set(TPunkt::Y, 3.0);
  TurnMap(Kind::PKT, point, PointReflectionStep({2, 1}));
  ExpectTurnedPoint(point, TPunkt::X, TPunkt::Y, -1, -1);
  ExpectTurnedPoint(point, TPunkt::GripX, TPunkt::GripY, -1, -1);

  ObjectRecord r(RecordType::TKreis);
  StoreCircleFigure(r, {0, 0, 5});
  const double px[3] = {5, 0, -3}, py[3] = {0, 5, -4};
  for (int k = 0; k < 3; ++k) {
    r.Set(TKreis::PointX, px[k], k);
    r.Set(TKreis::PointY, py[k], k);
    r.Set(TKreis::PointCopyX, px[k], k);
    r.Set(TKreis::PointCopyY, py[k], k);
  }
  r.Set(TKreis::RadiusCopy, 5.0);
  TurnMap(Kind::KDP, r, RotationStep({0, 0}, 90));
  const double ex[3] = {0, -5, 4}, ey[3] = {5, 0, -3};
  for (int k = 0; k < 3; ++k) {
    ExpectTurnedPoint(r, TKreis::PointX, TKreis::PointY, ex[k], ey[k], k);
    ExpectTurnedPoint(r, TKreis::PointCopyX, TKreis::PointCopyY, ex[k], ey[k], k);
  }
  EXPECT_EQ(r.Get(TKreis::Radius), 5);
  EXPECT_EQ(r.Get(TKreis::RadiusCopy), 5);
}

TEST_F(TurnMapsTest, CoordinateCircleKeepsTheSourcesSquaredRadiusAndTheRightHandSide) {
  const struct {
    MapStep step;
    double cx, cy, squared, ex, ey, constant;
  } cases[] = {{PointReflectionStep({0, 0}), 1, 2, 9, -1, -2, 4}, {RotationStep({1, 1}, 90), 2, 3, 4, -1, 2, -1}};
  for (const auto& c : cases) {
    ObjectRecord r(RecordType::TKreis);
    StoreCircleFigure(r, {c.cx, c.cy, std::sqrt(c.squared)});
    r.Set(TKreis::FormCentreX, c.cx);
    r.Set(TKreis::FormCentreY, c.cy);
    r.Set(TKreis::FormRadiusSquared, c.squared);
    ObjectRecord source = r;
    r.Set(TKreis::FormRadiusSquared, 123.0);  // a copy's own value is not used
    Capabilities(Kind::KKO).mapGeometry(r, source, c.step);
    ExpectTurnedPoint(r, TKreis::CentreX, TKreis::CentreY, c.ex, c.ey);
    ExpectTurnedPoint(r, TKreis::FormCentreX, TKreis::FormCentreY, c.ex, c.ey);
    EXPECT_EQ(r.Get(TKreis::FormRadiusSquared), c.squared);
    EXPECT_NEAR(r.Get(TKreis::FormConstant), c.constant, 1e-12);
  }
}

TEST_F(TurnMapsTest, HorizontalAndVerticalObjectsFollowTheHalfTurnOnly) {
  ObjectRecord range(RecordType::TRange);
  range.Set(TRange::Y1, 1.0);
  range.Set(TRange::Y2, 3.0);
  range.Set(TRange::X1, 8.0);
  ASSERT_EQ(TurnMap(Kind::BHO, range, PointReflectionStep({5, 0})), MapOutcome::Mapped);
  EXPECT_EQ(range.Get(TRange::Y1), -1);
  EXPECT_EQ(range.Get(TRange::Y2), -3);
  EXPECT_EQ(range.Get(TRange::X1), 0);

  ObjectRecord vertical(RecordType::TGerade);
  vertical.Set(TGerade::X1, 4.0);
  ASSERT_EQ(TurnMap(Kind::GVE, vertical, PointReflectionStep({1, 7})), MapOutcome::Mapped);
  EXPECT_EQ(vertical.Get(TGerade::X1), -2);
  ObjectRecord horizontal(RecordType::TGerade);
  horizontal.Set(TGerade::X1, 4.0);  // y = 4
  horizontal.Set(TGerade::Y1, 3.0);  // the grip's x
  ASSERT_EQ(TurnMap(Kind::GHE, horizontal, PointReflectionStep({1, 7})), MapOutcome::Mapped);
  EXPECT_EQ(horizontal.Get(TGerade::X1), 10);
  EXPECT_EQ(horizontal.Get(TGerade::Y1), -1);
  EXPECT_EQ(horizontal.Get(TGerade::GripY, 0), -1);

  for (Kind kind : {Kind::GHE, Kind::GVE, Kind::BHO, Kind::BVE}) {
    SCOPED_TRACE(KindCode(kind).toStdString());
    for (double alpha : {90.0, 30.0, -45.0}) {
      ObjectRecord r(Row(kind).record);
      const ObjectRecord before = r;
      EXPECT_EQ(TurnMap(kind, r, RotationStep({1, 2}, alpha)), MapOutcome::NotRepresentable);
      EXPECT_EQ(r, before);
    }
    for (double alpha : {180.0, 360.0, -180.0}) {
      ObjectRecord r(Row(kind).record);
      EXPECT_EQ(TurnMap(kind, r, RotationStep({1, 2}, alpha)), MapOutcome::Mapped) << alpha;
    }
  }
}

TEST_F(TurnMapsTest, SlopeFormLineAndTextsMoveTheirPoints) {
  ObjectRecord line(RecordType::TGerade);
  StoreTwoPoints(line, {1, 3, 2, 5});
  TurnMap(Kind::GTE, line, PointReflectionStep({0, 0}));
  EXPECT_EQ(TwoPointsOf(line).x1, -1);
  EXPECT_EQ(TwoPointsOf(line).y2, -5);
  EXPECT_EQ(line.Get(TGerade::Slope), 2);
  EXPECT_EQ(line.Get(TGerade::Intercept), -1);
  ObjectRecord steep(RecordType::TGerade);
  StoreTwoPoints(steep, {1, 0, 1, 5});
  TurnMap(Kind::GTE, steep, PointReflectionStep({3, -2}));
  EXPECT_EQ(steep.Get(TGerade::Slope), 0);
  EXPECT_EQ(steep.Get(TGerade::Intercept), 1e10);

  ObjectRecord text(RecordType::TTextLine);
  text.Set(TTextLine::X, 3.0);
  text.Set(TTextLine::Y, 4.0);
  text.Set(TTextLine::SelfRotationAngle, 15.0);
  text.SetText(TTextLine::Text, "abc");
  ASSERT_EQ(TurnMap(Kind::TEE, text, PointReflectionStep({1, 1})), MapOutcome::Mapped);
  ExpectTurnedPoint(text, TTextLine::X, TTextLine::Y, -1, -2);
  ExpectTurnedPoint(text, TTextLine::GripX, TTextLine::GripY, -1, -2);
  EXPECT_EQ(text.Text(TTextLine::Text), "abc");
  EXPECT_EQ(text.Get(TTextLine::SelfRotationAngle), 15);
  ObjectRecord field(RecordType::TTextField);
  field.Set(TTextField::X, 3.0);
  ASSERT_EQ(TurnMap(Kind::TME, field, RotationStep({0, 0}, 90)), MapOutcome::Mapped);
  ExpectTurnedPoint(field, TTextField::X, TTextField::Y, 0, 3);
}

TEST_F(TurnMapsTest, SectorTurnsItsChordEndsAndSetsItsGripsUpright) {
  ObjectRecord r(RecordType::TKreisAusschnitt);
  ApplyCirclePart(r, {CirclePart::Sector, 1, 1, 2, 90, 0, false, 0});
  ExpectTurnedPoint(r, TKreisAusschnitt::ChordX1, TKreisAusschnitt::ChordY1, 1 - kTurnRoot2, 1 + kTurnRoot2);
  ExpectTurnedPoint(r, TKreisAusschnitt::ChordX2, TKreisAusschnitt::ChordY2, 1 + kTurnRoot2, 1 + kTurnRoot2);
  TurnMap(Kind::KRA, r, RotationStep({0, 0}, 90));
  ExpectTurnedPoint(r, TKreisAusschnitt::CentreX, TKreisAusschnitt::CentreY, -1, 1);
  ExpectTurnedPoint(r, TKreisAusschnitt::ChordX1, TKreisAusschnitt::ChordY1, -1 - kTurnRoot2, 1 - kTurnRoot2);
  ExpectTurnedPoint(r, TKreisAusschnitt::ChordX2, TKreisAusschnitt::ChordY2, -1 - kTurnRoot2, 1 + kTurnRoot2);
  EXPECT_EQ(r.Get(TKreisAusschnitt::SelfRotationAngle), 90);
  ExpectTurnedPoint(r, TKreisAusschnitt::CentreGripX, TKreisAusschnitt::CentreGripY, -1, 1);
  ExpectTurnedPoint(r, TKreisAusschnitt::GripX, TKreisAusschnitt::GripY, -1, 3, 0);
  ExpectTurnedPoint(r, TKreisAusschnitt::GripX, TKreisAusschnitt::GripY, -1, 1 + kTurnRoot2, 1);
  TurnMap(Kind::KRA, r, PointReflectionStep({0, 0}));
  EXPECT_EQ(r.Get(TKreisAusschnitt::SelfRotationAngle), 270);
}

TEST_F(TurnMapsTest, EllipseAnglesFollowTheRotation) {
  const struct {
    double angle, alpha, expected;
  } cases[] = {{300, 100, 40}, {-300, -100, -40}, {30, 360, 30}, {-300, -800, -740}};
  for (const auto& c : cases) {
    ObjectRecord r(RecordType::TEllipse);
    r.Set(TEllipse::SelfRotationAngle, c.angle);
    TurnMap(Kind::ELL, r, RotationStep({0, 0}, c.alpha));
    EXPECT_EQ(r.Get(TEllipse::SelfRotationAngle), c.expected) << c.angle << " " << c.alpha;
  }
}

TEST_F(TurnMapsTest, RectangleTakesItsCentreAndOffsetsFromCornersOneAndTwo) {
  ObjectRecord r(RecordType::TRechteck);
  const double xs[4] = {0, 4, 4, 0}, ys[4] = {0, 2, 0, 2};
  const Field<double> fx[4] = {TRechteck::X1, TRechteck::X2, TRechteck::X3, TRechteck::X4};
  const Field<double> fy[4] = {TRechteck::Y1, TRechteck::Y2, TRechteck::Y3, TRechteck::Y4};
  for (int k = 0; k < 4; ++k) {
    r.Set(fx[k], xs[k]);
    r.Set(fy[k], ys[k]);
    r.Set(TRechteck::GripX, xs[k], k);
    r.Set(TRechteck::GripY, ys[k], k);
  }
  ObjectRecord turned = r;
  TurnMap(Kind::REC, r, PointReflectionStep({1, 1}));
  ExpectTurnedPoint(r, TRechteck::X1, TRechteck::Y1, 2, 2);
  ExpectTurnedPoint(r, TRechteck::X2, TRechteck::Y2, -2, 0);
  ExpectTurnedPoint(r, TRechteck::CentreGripX, TRechteck::CentreGripY, 0, 1);
  ExpectTurnedPoint(r, TRechteck::CornerOffsetX, TRechteck::CornerOffsetY, 2, 1, 0);
  ExpectTurnedPoint(r, TRechteck::CornerOffsetX, TRechteck::CornerOffsetY, -2, -1, 1);
  EXPECT_EQ(r.Get(TRechteck::SelfRotationAngle), 180);

  const double cx[4] = {1, 3, 3, 1}, cy[4] = {2, 4, 2, 4};
  for (int k = 0; k < 4; ++k) {
    turned.Set(fx[k], cx[k]);
    turned.Set(fy[k], cy[k]);
    turned.Set(TRechteck::GripX, cx[k], k);
    turned.Set(TRechteck::GripY, cy[k], k);
  }
  TurnMap(Kind::REC, turned, RotationStep({0, 0}, 180));
  ExpectTurnedPoint(turned, TRechteck::CentreGripX, TRechteck::CentreGripY, -2, -3);
  const double ox[4] = {1, -1, -1, 1}, oy[4] = {1, -1, 1, -1};
  for (int k = 0; k < 4; ++k) {
    ExpectTurnedPoint(turned, fx[k], fy[k], -cx[k], -cy[k]);
    ExpectTurnedPoint(turned, TRechteck::GripX, TRechteck::GripY, -cx[k], -cy[k], k);
    ExpectTurnedPoint(turned, TRechteck::CornerOffsetX, TRechteck::CornerOffsetY, ox[k], oy[k], k);
  }
}

TEST_F(TurnMapsTest, TriangleFindsItsIncentreWithoutTheSharedCentres) {
  ObjectRecord r(RecordType::TDreieck);
  ApplyTriangle(r, {1, 1, 5, 1, 1, 4});
  IncentreX = 7;
  IncentreY = 8;
  CircumcentreX = 9;
  TurnMap(Kind::DRE, r, RotationStep({0, 0}, 90));
  ExpectTurnedPoint(r, TDreieck::X1, TDreieck::Y1, -1, 1);
  ExpectTurnedPoint(r, TDreieck::X2, TDreieck::Y2, -1, 5);
  ExpectTurnedPoint(r, TDreieck::X3, TDreieck::Y3, -4, 1);
  ExpectTurnedPoint(r, TDreieck::CentreGripX, TDreieck::CentreGripY, -2, 2);
  EXPECT_EQ(double(IncentreX), 7);
  EXPECT_EQ(double(IncentreY), 8);
  EXPECT_EQ(double(CircumcentreX), 9);
  // Under a shear the grip goes to the incentre of the image, not to the image of the incentre.
  ObjectRecord sheared(RecordType::TDreieck);
  ApplyTriangle(sheared, {0, 0, 4, 0, 0, 3});
  MapStep shear;
  shear.map = PlaneMap::ShearX;
  shear.affine = ShearX(1);
  TurnMap(Kind::DRE, sheared, shear);  // (0, 0), (4, 0), (3, 3)
  const double a = std::hypot(1.0, 3.0), b = std::hypot(3.0, 3.0), c = 4;
  EXPECT_NEAR(sheared.Get(TDreieck::CentreGripX), (b * 4 + c * 3) / (a + b + c), 1e-12);
  EXPECT_NEAR(sheared.Get(TDreieck::CentreGripY), (c * 3) / (a + b + c), 1e-12);
}

TEST_F(TurnMapsTest, SequencesMapEveryUsedEntry) {
  for (double n : {5.0, 99.0}) {
    ObjectRecord r(RecordType::TVieleck);
    r.Set(TVieleck::EdgeCount, n);
    for (int i = 0; i <= 100; ++i) r.Set(TVieleck::VertexX, double(i + 1), i);
    TurnMap(Kind::VIE, r, PointReflectionStep({0, 0}));
    for (int i = 0; i <= 100; ++i) EXPECT_EQ(r.Get(TVieleck::VertexX, i), i <= int(n) ? -(i + 1) : i + 1) << i;
  }
  ObjectRecord points(RecordType::TPunktFolge);
  points.Set(TPunktFolge::PointCount, 3);
  for (int i = 0; i < 5; ++i) {
    points.Set(TPunktFolge::PointX, 1.0, i);
    points.Set(TPunktFolge::PointGripX, 1.0, i);
  }
  TurnMap(Kind::PUF, points, RotationStep({0, 0}, 90));
  EXPECT_EQ(points.Get(TPunktFolge::PointCount), 3);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(points.Get(TPunktFolge::PointY, i), i < 3 ? 1 : 0) << i;
    EXPECT_EQ(points.Get(TPunktFolge::PointGripY, i), i < 3 ? 1 : 0) << i;
  }
  ObjectRecord lines(RecordType::TLinienfolge);
  lines.Set(TLinienfolge::SegmentHigh, 1);
  for (int i = 0; i < 3; ++i) {
    lines.Set(TLinienfolge::StartX, 1.0, i);
    lines.Set(TLinienfolge::EndX, 2.0, i);
  }
  TurnMap(Kind::LFO, lines, RotationStep({0, 0}, 90));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(lines.Get(TLinienfolge::StartY, i), i < 2 ? 1 : 0) << i;
    EXPECT_EQ(lines.Get(TLinienfolge::EndY, i), i < 2 ? 2 : 0) << i;
  }
}

// A record whose every float holds its own value, its grips in line as the object pass leaves them.
ObjectRecord TurnFilledRecord(Kind kind) {
  ObjectRecord r(Row(kind).record);
  for (const FieldInfo& f : r.Layout().fields) {
    if (f.type != FieldType::Float64) continue;
    for (quint32 i = 0; i < f.count; ++i) r.SetDoubleAt(f.offset + 8 * i, double(f.offset % 89) * 0.25 + i);
  }
  for (std::string_view name : {"PointCount", "LastIndex"})
    if (const FieldInfo* f = FindField(r.Type(), name)) r.Set(Field<qint32>{f->offset}, name == "LastIndex" ? 3 : 5);
  if (kind == Kind::VIE) r.Set(TVieleck::EdgeCount, 6.0);
  if (kind == Kind::KRA || kind == Kind::KRB || kind == Kind::KRS) {
    const CirclePart part = kind == Kind::KRA ? CirclePart::Sector : kind == Kind::KRS ? CirclePart::Segment : CirclePart::Arc;
    ApplyCirclePart(r, {part, 1.5, -2, 4, 60, 30, false, 0});
  }
  if (Capabilities(kind).syncGrips) Capabilities(kind).syncGrips(r);
  return r;
}

TEST_F(TurnMapsTest, EveryImageKeepsItsGripsInLineAndItsDistances) {
  const MapStep steps[] = {PointReflectionStep({0.5, -1}), RotationStep({0.5, -1}, 30), RotationStep({2, 3}, 90),
                           RotationStep({-1, 0}, -135)};
  for (int k = 0; k < kKindCount; ++k) {
    const Kind kind = KindAt(k);
    for (const MapStep& step : steps) {
      SCOPED_TRACE(KindCode(kind).toStdString() + " " + std::to_string(step.angle));
      const ObjectRecord source = TurnFilledRecord(kind);
      ObjectRecord r = source;
      if (TurnMap(kind, r, step) != MapOutcome::Mapped) continue;
      ObjectRecord synced = r;
      Capabilities(kind).syncGrips(synced);
      EXPECT_EQ(synced, r);
      if (!Capabilities(kind).definingPoints) continue;
      DefiningPoints before, after;
      Capabilities(kind).definingPoints(source, before);
      Capabilities(kind).definingPoints(r, after);
      ASSERT_EQ(after.size(), before.size());
      for (size_t i = 0; i < before.size(); ++i)
        for (size_t j = i + 1; j < before.size(); ++j)
          EXPECT_NEAR(std::hypot(after[i].x - after[j].x, after[i].y - after[j].y),
                      std::hypot(before[i].x - before[j].x, before[i].y - before[j].y), 1e-9)
              << i << " " << j;
    }
  }
}

TEST_F(TurnMapsTest, RelationBlocksNameTheMapAndOnlyTheRelatedKindsGetOne) {
  auto add = [](Kind kind) {
    const qint32 n = Store(kind).Append();
    ObjectRecord& r = Objects(kind)[size_t(n)];
    r.SetByteAt(r.Layout().isOriginal, 1);
    ObjectList << ObjectKey(kind, n);
    return n;
  };
  auto run = [](Kind kind, qint32 n, const MapStep& step) {
    SelectedKinds = QStringList{KindCode(kind)};
    SelectedIndices = QStringList{QString::number(n)};
    CurrentKind = KindCode(kind);
    CurrentIndex = n;
    NewObjectStyle style;
    ApplyMapToSelection(step, style, true);
  };
  auto letter = [](const ObjectRecord& r) { return r.Text(StringField{FindField(r.Type(), "OriginLetter")->offset, 2}); };
  const qint32 c = add(Kind::KRE);
  run(Kind::KRE, c, RotationStep({1, 2}, 360));
  const ObjectRecord& circle = Objects(Kind::KRE)[1];
  EXPECT_EQ(circle.Get(TKreis::Relation.RelationKind), 2);
  EXPECT_EQ(circle.Get(TKreis::Relation.SourceIndex), c);
  EXPECT_EQ(letter(circle), "D");
  EXPECT_EQ(circle.Get(TKreis::ReferenceFlags.RotationPointShown), 0);
  EXPECT_EQ(circle.Get(TKreis::ReferencePoints.RotationCentreX), 1);
  EXPECT_EQ(circle.Get(TKreis::ReferencePoints.RotationCentreY), 2);
  EXPECT_EQ(circle.Get(TKreis::RotationAngle), 0);
  EXPECT_TRUE(circle.Labels()[0].isEmpty());
  const qint32 e = add(Kind::ELL);
  run(Kind::ELL, e, RotationStep({0, 0}, 360));
  EXPECT_EQ(Objects(Kind::ELL)[1].Get(TEllipse::RotationAngle), 360);
  run(Kind::ELL, e, RotationStep({0, 0}, -90));
  EXPECT_EQ(Objects(Kind::ELL)[2].Get(TEllipse::RotationAngle), -90);

  const qint32 p = add(Kind::PKT);
  run(Kind::PKT, p, PointReflectionStep({3, 4}));
  const ObjectRecord& point = Objects(Kind::PKT)[1];
  EXPECT_EQ(point.Get(TPunkt::Relation.RelationKind), 3);
  EXPECT_EQ(letter(point), "P");
  EXPECT_EQ(point.Get(TPunkt::ReferencePoints.ReflectionCentreX), 3);
  EXPECT_EQ(point.Get(TPunkt::ReferencePoints.ReflectionCentreY), 4);
  EXPECT_EQ(point.Get(TPunkt::ReferenceFlags.ReflectionPointShown), 0);
  EXPECT_EQ(point.ByteAt(point.Layout().isOriginal), 0);
  EXPECT_EQ(point.ByteAt(point.Layout().showAuxLines), 1);

  for (Kind kind : {Kind::TEE, Kind::BHO, Kind::GHE}) {
    SCOPED_TRACE(KindCode(kind).toStdString());
    const qint32 n = add(kind);
    const ObjectRecord source = Objects(kind)[size_t(n)];
    run(kind, n, PointReflectionStep({1, 1}));
    ASSERT_EQ(High(kind), n + 1);
    const ObjectRecord& image = Objects(kind)[size_t(n + 1)];
    if (image.Layout().isOriginal >= 0) {
      EXPECT_EQ(image.ByteAt(image.Layout().isOriginal), 1);
    }
    if (image.Layout().relation >= 0) {
      const RelationBlock relation(quint32(image.Layout().relation));
      EXPECT_EQ(image.Get(relation.RelationKind), source.Get(relation.RelationKind));
    }
  }
  SelectedKinds.clear();
  SelectedIndices.clear();
}

}  // namespace
}  // namespace kv
