// The painters of every object kind: figures, relation data and labels as tables, a few pixel checks.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "core/display_settings.h"
#include "core/shared_state.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/scale_frame.h"
#include "graph2d/view_transform.h"
#include "objects2d/kinds/kind_modules.h"
#include "objects2d/model/object_state.h"
#include "objects2d/object_drawing.h"
#include "support/painter_checks.h"

namespace kv {
namespace {

using testing_support::ColourCount;
using testing_support::ColourNear;

constexpr TColor kAux = 0x00FF00;     // lime
constexpr TColor kMirror = 0xFF00FF;  // magenta
// TColor keeps red in the low byte and blue in the third, so 0xFF0000 is blue here, while QImage
// pixels are compared through qRgb with red first.
constexpr TColor kFill = 0xFF0000;    // blue

// World (0, 0) at pixel (200, 150), 0.025 world units per pixel.
class ObjectPaintersTest : public ::testing::Test {
 protected:
  // The numbers belong together: 200 pixels times 0.025 gives the 5 world units on either side,
  // and 150 times 0.025 the 3.75 above and below. Changing the scale or the origin alone would put
  // the view limits out of step with the pixel positions the tests compute.
  void SetUp() override {
    ResetSharedState();
    InstallObjectKinds();
    ScaleX = ScaleY = 0.025;
    OriginX = 200;
    OriginY = 150;
    ScreenOffsetY = 0;
    ViewXL = -5;
    ViewXR = 5;
    ViewYU = -3.75;
    ViewYO = 3.75;
    PaintBox1Rect = QRect(0, 0, 400, 300);
    PaintBox2Rect = QRect(0, 0, 400, 300);
    AuxLineColour = kAux;
    AuxLineStyle = 0;
    AuxLineWidth = 1;
    MirrorLineColour = kMirror;
    MirrorLineStyle = 0;
    MirrorLineWidth = 1;
    ReferencePointsVisible = false;
    RefPointColour = 0x00FFFF;  // yellow
    layer_ = QImage(400, 300, QImage::Format_RGB32);
    layer_.fill(Qt::white);
  }
  void TearDown() override { ResetSharedState(); }

  // Appends a record, enters its key in ObjectList and marks it as an original. Map() must come
  // afterwards, because it clears that mark again.
  static ObjectRecord& Add(Kind kind) {
    const qint32 i = Store(kind).Append();
    ObjectList << ObjectKey(kind, i);
    ObjectRecord& r = Objects(kind)[size_t(i)];
    r.SetByteAt(r.Layout().isOriginal, 1);
    // Pen colour and width go to raw offsets instead of the fields of one record type, so a single
    // helper can serve the different kinds. The red set here is what the outline checks look for.
    r.Set(Field<qint32>{0}, qint32(clRed));
    r.SetByteAt(5, 1);  // pen width
    return r;
  }
  // Marks `r` as the image of object `source` of its store under the map `relation`.
  static void Map(ObjectRecord& r, qint32 source, quint8 relation) {
    // The source index takes the first four bytes of the relation block and the map's code the
    // byte after it. The codes used here are 1 translation, 2 rotation, 4 reflection and 5
    // stretching. The source is an index within the same kind's store, not a position in
    // ObjectList.
    const RecordLayout& layout = r.Layout();
    r.Set(Field<qint32>{quint32(layout.relation)}, source);
    r.SetByteAt(layout.relation + 4, relation);
    r.SetByteAt(layout.showAuxLines, 1);
    r.SetByteAt(layout.isOriginal, 0);
  }
  static void SetRelationPoint(ObjectRecord& r, int slot, double x, double y) {
    // A slot is a pair of doubles, so slot 2 starts 32 bytes into the block with x, and y follows
    // 8 bytes later. The tests put the rotation centre in slot 0, two points of the mirror line in
    // slots 1 and 2, and the stretching centre in slot 4.
    const quint32 o = quint32(r.Layout().referencePoints) + quint32(16 * slot);
    r.SetDoubleAt(o, x);
    r.SetDoubleAt(o + 8, y);
  }
  // Sets only the defining coordinates and leaves the grips at their initial values. That is
  // enough because Draw() calls DrawAllObjects directly, without the object pass that copies grips
  // over these coordinates.
  static ObjectRecord& Circle(double cx, double cy, double radius) {
    ObjectRecord& r = Add(Kind::KRE);
    r.Set(TKreis::CentreX, cx);
    r.Set(TKreis::CentreY, cy);
    r.Set(TKreis::Radius, radius);
    return r;
  }
  // The edge count is a double because the record stores it as one, and the angle is in degrees.
  // Note that the angle comes last here but first in RegularPolygonVertices.
  static ObjectRecord& Vieleck(double cx, double cy, double n, double radius, double angle = 0) {
    ObjectRecord& r = Add(Kind::VIE);
    r.Set(TVieleck::CentreX, cx);
    r.Set(TVieleck::CentreY, cy);
    r.Set(TVieleck::EdgeCount, n);
    r.Set(TVieleck::Circumradius, radius);
    r.Set(TVieleck::SelfRotationAngle, angle);
    return r;
  }
  // Draws on top of whatever layer_ already shows, so a test with several cases has to wipe the
  // image itself. The texts come back in the order the painters handed them over, which the exact
  // list comparisons rely on.
  QStringList Draw() {
    LabelCollector labels;
    {
      // The canvas lives in its own block so that it has let go of layer_ before a test reads
      // pixels from it.
      Canvas canvas(&layer_);
      DrawAllObjects(canvas, labels);
    }
    QStringList texts;
    for (const PointLabel& l : labels.Collected()) texts << l.text;
    return texts;
  }
  // Goes through the painter's own mapping and rounds to the nearest pixel, so expectations follow
  // the scale set in SetUp. World (0, -2) becomes pixel (200, 230), since y grows upwards in the
  // world and downwards in the image.
  static QPoint At(double x, double y) {
    return QPoint(int(std::nearbyint(ObjectPainter::Sx(x))), int(std::nearbyint(ObjectPainter::Sy(y))));
  }
  // The radius is a tolerance in pixels around the mapped point. The default of 1 absorbs rounding
  // of thin lines; tests pass 0 where a neighbouring line could give a false match.
  bool Shows(double x, double y, TColor colour, int radius = 1) const { return ColourNear(layer_, At(x, y), colour, radius); }
  int Count(TColor colour, QRect rect = QRect(0, 0, 400, 300)) const { return ColourCount(layer_, rect, colour); }

  QImage layer_;
};

// Input and expected corners of one polygon about the origin. An empty list means that the edge
// count has to be refused.
struct VertexCase {
  double n, radius, angle;
  std::vector<QPointF> vertices;
};

// With an odd count, corner k lies at -90 + angle + 360 * k / n degrees. For the triangle of
// radius 2, corner 1 is at 30 degrees, which gives (1.732, 1). The square begins half a step
// further on, at -45 degrees, so that it rests on an edge. Counts of 0 and 101 yield no corners.
TEST_F(ObjectPaintersTest, RegularPolygonVerticesStartBelowTheCentreAndRunCounterClockwise) {
  const double r3 = std::sqrt(3.0);
  const VertexCase cases[] = {
      {3, 2, 0, {{0, -2}, {r3, 1}, {-r3, 1}}},
      {3, 2, 90, {{2, 0}, {-1, r3}, {-1, -r3}}},
      {4, std::sqrt(2.0), 0, {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}}},
      {101, 1, 0, {}},
      {0, 1, 0, {}},
  };
  for (int again = 0; again < 2; ++again)  // the second time from the kept vertices
  for (const VertexCase& c : cases) {
    const std::vector<QPointF> got = RegularPolygonVertices(c.angle, 0, 0, c.n, c.radius);
    // Has to stop the test on a mismatch, because the loop below indexes both lists with the same
    // k.
    ASSERT_EQ(got.size(), c.vertices.size()) << c.n;
    for (size_t k = 0; k < got.size(); ++k) {
      EXPECT_NEAR(got[k].x(), c.vertices[k].x(), 1e-6) << c.n << " " << c.angle << " " << k;
      EXPECT_NEAR(got[k].y(), c.vertices[k].y(), 1e-6) << c.n << " " << c.angle << " " << k;
    }
  }
}

// Three polygons cover the edge counts: a normal one, 0, which still gets its centre label and
// centre lines, and 150, which gets neither a label nor an outline.
TEST_F(ObjectPaintersTest, RegularPolygonWritesItsVertexTableAndDrawsNothingBeyondIt) {
  LabelsVisible = 1;
  Vieleck(0, 0, 3, 2);
  Vieleck(3, 2.5, 0, 1).Set(TVieleck::CentreLines, quint8(1));
  Vieleck(-2, -2, 150, 1);
  EXPECT_EQ(Draw(), (QStringList{"PG-0-M", "PG-1-M"}));
  const ObjectRecord& triangle = Objects(Kind::VIE)[0];
  // The table in the record counts from 1, unlike the vector of RegularPolygonVertices: entry 1 is
  // the lowest corner (0, -2) and entry 2 is (1.732, 1).
  EXPECT_NEAR(triangle.Get(TVieleck::VertexX, 2), std::sqrt(3.0), 1e-6);
  EXPECT_NEAR(triangle.Get(TVieleck::VertexY, 1), -2, 1e-9);
  EXPECT_TRUE(Shows(0, -2, clRed));
  // No edges around PG-1, only its centre lines; PG-2 leaves no trace.
  EXPECT_EQ(Count(clRed, QRect(At(2, 3.5), At(4, 1.5))), 0);
  EXPECT_GT(Count(clBlack, QRect(At(2, 3.5), At(4, 1.5))), 20);
  // The area stops at x = -0.8 on purpose. The left edge of the triangle passes x = -0.69 at
  // height -0.8, only about four pixels away, and a wider area would count its red pixels.
  EXPECT_EQ(Count(clRed, QRect(At(-3.2, -0.8), At(-0.8, -3.2))), 0);
}

// A reflection reverses the sense of rotation, so corner 1 pairs with corner 1, but corner 2 of
// the image belongs to corner 5 of the source. Both lie at x = -0.951, at heights -1.191 and
// 1.191, which makes their connecting line vertical.
TEST_F(ObjectPaintersTest, ReflectedPentagonJoinsVerticesInReversedOrder) {
  AuxLinesVisible = 1;
  Vieleck(0, 1.5, 5, 1);
  ObjectRecord& image = Vieleck(0, -1.5, 5, 1, 180);
  Map(image, 0, 4);
  SetRelationPoint(image, 1, -1, 0);  // the mirror line y = 0
  SetRelationPoint(image, 2, 1, 0);
  Draw();
  const std::vector<QPointF> source = RegularPolygonVertices(0, 0, 1.5, 5, 1);
  const std::vector<QPointF> mapped = RegularPolygonVertices(180, 0, -1.5, 5, 1);
  EXPECT_NEAR(source[4].x(), mapped[1].x(), 1e-6);
  EXPECT_TRUE(Shows(0, 0, kMirror));
  // Image vertex 2 to source vertex 5, a vertical line; never to source vertex 2.
  EXPECT_TRUE(Shows(source[4].x(), 0.6, kAux));
  // A quarter of the way along the wrong connection, at about (0.476, 0.596). The midpoint would
  // not do, because it is (0, 0) and lies on the mirror line. The check below uses radius 0 to
  // stay clear of the neighbouring correct lines.
  const QPointF wrong = (source[1] * 3 + mapped[1]) / 4;
  EXPECT_FALSE(Shows(wrong.x(), wrong.y(), kAux, 0));
}

// Half axes of 2 and 1 world units become 80 and 40 pixels about the centre (200, 150). The first
// Draw() runs without labels, since the label dot of P1 would cover the red outline pixel at (120,
// 150).
TEST_F(ObjectPaintersTest, EllipseReachesItsRoundedHalfAxesAndLabelsItsFivePoints) {
  ObjectRecord& e = Add(Kind::ELL);
  e.Set(TEllipse::HalfAxisA, 2.0);
  e.Set(TEllipse::HalfAxisB, 1.0);
  e.Set(TEllipse::VertexX1, -2.0);
  e.Set(TEllipse::VertexX2, 2.0);
  e.Set(TEllipse::VertexY3, 1.0);
  e.Set(TEllipse::VertexY4, -1.0);
  EXPECT_TRUE(Draw().isEmpty());
  // 80 pixels to each side (the left end is point 0 of the outline, where P1 lies), 40 up and down.
  EXPECT_EQ(layer_.pixel(120, 150), qRgb(255, 0, 0));
  EXPECT_EQ(layer_.pixel(200, 110), qRgb(255, 0, 0));
  // The two areas end at column 117 and begin at column 282, which leaves a margin of one or two
  // pixels outside the ends at 120 and 280.
  EXPECT_EQ(Count(clRed, QRect(0, 0, 118, 300)), 0);
  EXPECT_EQ(Count(clRed, QRect(282, 0, 118, 300)), 0);
  LabelsVisible = 1;
  EXPECT_EQ(Draw(), (QStringList{"E-0-M", "E-0-P1", "E-0-P2", "E-0-P3", "E-0-P4"}));
  // The dot appears although SetUp switched ReferencePointsVisible off: showing labels is enough
  // to mark the labelled points.
  EXPECT_TRUE(ColourNear(layer_, QPoint(120, 150), RefPointColour, 0));
}

// One circle part with its opening angle in degrees, and which halves must show the brush colour.
struct PartCase {
  Kind kind;
  double angle;
  bool above, below;  // brush pixels above and below the centre
};

// The arc runs counter-clockwise from T2 to T1. At 180 degrees these are (2, 0) and (-2, 0), so
// only the upper half is covered. At 0 and 360 degrees the ends coincide and the part counts as a
// whole circle. At 359.9 they are still less than a fifth of a pixel apart, which must give the
// same result.
TEST_F(ObjectPaintersTest, CirclePartsRunFromT2ToT1AndTheFullCircleTest) {
  const double r = 2;
  const PartCase cases[] = {
      {Kind::KRA, 0, true, true},   {Kind::KRA, 360, true, true}, {Kind::KRA, 180, true, false},
      {Kind::KRA, 359.9, true, true}, {Kind::KRS, 180, true, false}, {Kind::KRB, 180, false, false},
      {Kind::KRB, 0, false, false},
  };
  for (const PartCase& c : cases) {
    // Without the reset and the wipe, the part of the preceding case would still be drawn and its
    // brush pixels counted.
    ResetObjectState();
    layer_.fill(Qt::white);
    ObjectRecord& part = Add(c.kind);
    const double half = c.angle / 2 * 3.14159265358979323846 / 180;
    const bool segment = c.kind == Kind::KRS;
    // Sector and arc share the fields of TKreisAusschnitt, while the segment has a record type of
    // its own, hence the choice before each write.
    const Field<double> radius = segment ? TKreisAbschnitt::Radius : TKreisAusschnitt::Radius;
    part.Set(radius, r);
    part.Set(segment ? TKreisAbschnitt::Angle : TKreisAusschnitt::Angle, c.angle);
    // T1 and T2 lie symmetrically about the upward direction, half the angle to the left and to
    // the right. For 180 degrees the half is 90, so the sine gives the full radius and the cosine
    // practically 0.
    part.Set(segment ? TKreisAbschnitt::ArcX1 : TKreisAusschnitt::ArcX1, -r * std::sin(half));
    part.Set(segment ? TKreisAbschnitt::ArcY1 : TKreisAusschnitt::ArcY1, r * std::cos(half));
    part.Set(segment ? TKreisAbschnitt::ArcX2 : TKreisAusschnitt::ArcX2, r * std::sin(half));
    part.Set(segment ? TKreisAbschnitt::ArcY2 : TKreisAusschnitt::ArcY2, r * std::cos(half));
    part.Set(segment ? TKreisAbschnitt::BrushColor : TKreisAusschnitt::BrushColor, qint32(kFill));
    part.Set(segment ? TKreisAbschnitt::Filled : TKreisAusschnitt::Filled, quint8(1));
    Draw();
    // The area covers rows 90 to 144 and its counterpart rows 155 to 209. The gap around row 150
    // keeps a straight edge through the centre out of both counts. Of the 6600 pixels in an area,
    // 1000 are enough to tell a filled half from stray ones.
    EXPECT_EQ(Count(kFill, QRect(140, 90, 120, 55)) > 1000, c.above) << KindCode(c.kind).toStdString() << c.angle;
    EXPECT_EQ(Count(kFill, QRect(140, 155, 120, 55)) > 1000, c.below) << KindCode(c.kind).toStdString() << c.angle;
    // An arc, whole or not, is an outline.
    if (c.kind == Kind::KRB) {
      EXPECT_TRUE(Shows(0, r, clRed));
    }
  }
}

TEST_F(ObjectPaintersTest, RectangleOutlineAndFilledStarWithItsMiddleUnfilled) {
  // Corners 1 and 2 are opposite each other: (0, 0) and (4, 2), with corner 3 at (4, 0) and corner
  // 4 at (0, 2). The outline must therefore run 1-3-2-4. Joining them in numeric order would draw
  // both diagonals and leave the midpoints (2, 0) and (2, 2) bare.
  ObjectRecord& rect = Add(Kind::REC);
  rect.Set(TRechteck::X2, 4.0);
  rect.Set(TRechteck::Y2, 2.0);
  rect.Set(TRechteck::X3, 4.0);
  rect.Set(TRechteck::Y4, 2.0);
  rect.Set(TRechteck::BrushColor, qint32(kFill));
  ObjectRecord& star = Add(Kind::PLY);
  // Takes every second corner of a regular pentagon, at 90, 234, 18, 162 and 306 degrees, so that
  // the edges cross. The middle is then enclosed twice, and the odd-even rule leaves it empty.
  const int order[5] = {0, 2, 4, 1, 3};
  for (int k = 0; k < 5; ++k) {
    const double a = (90 + 72 * order[k]) * 3.14159265358979323846 / 180;
    star.Set(TPolygon::VertexX, -2.5 + 2 * std::cos(a), k);
    star.Set(TPolygon::VertexY, 2 * std::sin(a), k);
  }
  star.Set(TPolygon::VertexCount, 5);
  star.Set(TPolygon::Filled, quint8(1));
  star.Set(TPolygon::BrushColor, qint32(kFill));
  Draw();
  for (const QPointF p : {QPointF(2, 0), QPointF(4, 1), QPointF(2, 2), QPointF(0, 1)}) EXPECT_TRUE(Shows(p.x(), p.y(), clRed));
  EXPECT_EQ(Count(kFill, QRect(At(0.5, 1.5), At(3.5, 0.5))), 0);  // no fill without Fill
  EXPECT_TRUE(Shows(-2.5, 1.7, kFill, 0));                        // a point of the star
  EXPECT_FALSE(Shows(-2.5, 0, kFill, 3));                         // its middle pentagon
}

TEST_F(ObjectPaintersTest, LabelsOfTheListKinds) {
  LabelsVisible = 1;
  // Fills the first n entries of a coordinate list, counted from 0, and stores n as the count. The
  // parameter dy shifts the whole list vertically.
  auto points = [](Kind kind, Field<double> x, Field<double> y, Field<qint32> count, int n, double dy = 0) {
    ObjectRecord& r = Add(kind);
    for (int k = 0; k < n; ++k) {
      r.Set(x, 0.5 * k, k);
      r.Set(y, 0.25 * k + dy, k);
    }
    r.Set(count, n);
  };
  for (int i = 0; i < 3; ++i) points(Kind::PLY, TPolygon::VertexX, TPolygon::VertexY, TPolygon::VertexCount, 3);
  // Shifted down by 2 so that its second point, (0.5, -1.75), stands apart from the other lists.
  // The last check of this test looks for label dots around just that point.
  points(Kind::PUF, TPunktFolge::PointX, TPunktFolge::PointY, TPunktFolge::PointCount, 2, -2);
  points(Kind::POL, TPoly::PointX, TPoly::PointY, TPoly::PointCount, 3);
  ObjectRecord& lines = Add(Kind::LFO);
  lines.Set(TLinienfolge::EndX, 2.0, 0);
  lines.Set(TLinienfolge::StartX, 3.0, 1);
  // This is the highest index, not a count: 1 means segments 0 and 1, which give four labels, a
  // start and an end for each.
  lines.Set(TLinienfolge::SegmentHigh, 1);
  ObjectRecord& arrows = Add(Kind::PFO);
  arrows.Set(TPfeilfolge::EndX, 1.0, 0);
  // Segment 1 stays at zeros and ends the series, although SegmentHigh below says 2. Only P0 and
  // P1 of segment 0 may therefore be labelled.
  arrows.Set(TPfeilfolge::StartX, 2.0, 2);  // behind the end mark: never drawn
  arrows.Set(TPfeilfolge::SegmentHigh, 2);
  const QStringList labels = Draw();
  for (const char* label : {"PO-2-P0", "PO-2-P1", "PO-2-P2", "PS-0-P0", "PS-0-P1", "PL-0-P1", "PL-0-P2", "PL-0-P3",
                            "SL-0-P0", "SL-0-P1", "SL-0-P2", "SL-0-P3", "SA-0-P0", "SA-0-P1"})
    EXPECT_TRUE(labels.contains(QLatin1StringView(label))) << label;
  EXPECT_FALSE(labels.contains(QStringLiteral("SA-0-P2")));
  EXPECT_FALSE(labels.contains(QStringLiteral("PL-0-P0")));
  // The point series draws no label dots.
  EXPECT_EQ(Count(RefPointColour, QRect(At(0.4, -1.65), At(0.6, -1.85))), 0);
}

// The lists hold sample points that must show the auxiliary or the mirror colour. An empty mirror
// list is also a claim: no pixel of that colour may appear anywhere.
struct SegmentRelationCase {
  quint8 relation;
  QPointF p1, p2;  // the image's points
  QPointF centre;  // rotation or stretching centre
  std::vector<QPointF> aux, mirror;
};

TEST_F(ObjectPaintersTest, RelationLinesOfALineShowEachMap) {
  const SegmentRelationCase cases[] = {
      {1, {-2, -1}, {-1, -1}, {}, {{-2, 0}, {-1, 0}}, {}},
      {2, {2, -1}, {1, -1}, {0, 0}, {{-1.0148, -1.9924}}, {}},
      {5, {-1, -0.5}, {-0.5, -0.5}, {0, -2}, {{-0.5, -1.25}, {-0.25, -1.25}}, {}},
      {4, {-2, -1}, {-1, -1}, {}, {{-2, 0.5}, {-1, 0.5}}, {{3, 0}, {-4, 0}}},
  };
  for (const SegmentRelationCase& c : cases) {
    ResetObjectState();
    layer_.fill(Qt::white);
    AuxLinesVisible = 1;
    auto segment = [](QPointF a, QPointF b) -> ObjectRecord& {
      ObjectRecord& r = Add(Kind::GSE);
      r.Set(TGerade::X1, a.x());
      r.Set(TGerade::Y1, a.y());
      r.Set(TGerade::X2, b.x());
      r.Set(TGerade::Y2, b.y());
      return r;
    };
    segment({-2, 1}, {-1, 1});
    ObjectRecord& image = segment(c.p1, c.p2);
    Map(image, 0, c.relation);
    // The rotation reads its centre from slot 0 and the stretching from slot 4. The mirror points
    // below are set in all cases, so the final count also shows that only the reflection draws
    // them.
    SetRelationPoint(image, c.relation == 2 ? 0 : 4, c.centre.x(), c.centre.y());
    SetRelationPoint(image, 1, -1, 0);
    SetRelationPoint(image, 2, 1, 0);
    Draw();
    for (const QPointF& p : c.aux) EXPECT_TRUE(Shows(p.x(), p.y(), kAux)) << int(c.relation) << " " << p.x();
    for (const QPointF& p : c.mirror) EXPECT_TRUE(Shows(p.x(), p.y(), kMirror)) << int(c.relation) << " " << p.x();
    EXPECT_EQ(Count(kMirror) > 0, !c.mirror.empty()) << int(c.relation);
  }
}

// The function sets what the map in question needs on the image, and the flag tells whether
// auxiliary lines are expected between the circles.
struct CircleCase {
  const char* name;
  quint8 relation;
  std::function<void(ObjectRecord& image)> set;
  QPointF t1, t2;  // the image's relation points
  bool lines;
};

// Drawing also writes the relation points back into the record. For a shift along x they are the
// top and bottom of the image, for a horizontal mirror line its right and left ends. A stretching
// centre inside the circle, here 0.5 from the centre with radius 1, allows no tangents, so the
// points fall back to top and bottom without lines.
TEST_F(ObjectPaintersTest, CircleRelationFiguresStoreTheirPoints) {
  AuxLinesVisible = 1;
  const CircleCase cases[] = {
      {"translation along x", 1, [](ObjectRecord& o) { o.Set(TKreis::TranslationX, 3.0); }, {3, 1}, {3, -1}, true},
      {"horizontal mirror", 4,
       [](ObjectRecord& o) {
         SetRelationPoint(o, 1, -1, 0);
         SetRelationPoint(o, 2, 1, 0);
       },
       {4, 0}, {2, 0}, true},
      {"stretch from inside", 5,
       [](ObjectRecord& o) {
         o.Set(TKreis::StretchFactor, 2.0);
         SetRelationPoint(o, 4, 3.5, 0);
       },
       {3, 1}, {3, -1}, false},
  };
  for (const CircleCase& c : cases) {
    ResetObjectState();
    layer_.fill(Qt::white);
    AuxLinesVisible = 1;
    Circle(0, 0, 1).Set(TKreis::Hidden, quint8(1));  // a hidden source still anchors its image
    ObjectRecord& image = Circle(3, 0, 1);
    Map(image, 0, c.relation);
    c.set(image);
    Draw();
    const ObjectRecord& o = Objects(Kind::KRE)[1];
    EXPECT_NEAR(o.Get(TKreis::CentreLineX1), c.t1.x(), 1e-9) << c.name;
    EXPECT_NEAR(o.Get(TKreis::CentreLineY1), c.t1.y(), 1e-9) << c.name;
    EXPECT_NEAR(o.Get(TKreis::CentreLineX2), c.t2.x(), 1e-9) << c.name;
    EXPECT_NEAR(o.Get(TKreis::CentreLineY2), c.t2.y(), 1e-9) << c.name;
    EXPECT_EQ(Count(kAux) > 0, c.lines) << c.name;
  }
  // The translation also wrote the source's top and bottom points.
  ResetObjectState();
  AuxLinesVisible = 1;
  Circle(0, 0, 1);
  Map(Circle(0, 3, 1), 0, 1);
  Objects(Kind::KRE)[1].Set(TKreis::TranslationY, 3.0);
  Objects(Kind::KRE)[1].Set(TKreis::TranslationX, 0.0);
  Draw();
  // The first point lies a quarter turn counter-clockwise from the direction of the shift. For a
  // shift along y that is the left end of the source, (-1, 0).
  EXPECT_NEAR(Objects(Kind::KRE)[0].Get(TKreis::CentreLineX1), -1, 1e-9);
  EXPECT_NEAR(Objects(Kind::KRE)[0].Get(TKreis::CentreLineY1), 0, 1e-9);
}

// The image names itself as its source. The rotation is 90 degrees, so an ordinary arc from (1, 0)
// would end at (0, 1). The samples at (-1, 0) and (0, -1) are reached only by a full circle.
TEST_F(ObjectPaintersTest, CircleMappedOntoItselfDrawsFullRotationArcs) {
  AuxLinesVisible = 1;
  ObjectRecord& c = Circle(1, 0, 0.5);
  Map(c, 0, 2);
  c.Set(TKreis::RotationAngle, 90.0);
  Draw();
  // The centre's arc about the origin runs all round.
  for (const QPointF p : {QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) EXPECT_TRUE(Shows(p.x(), p.y(), kAux)) << p.x();
}

// Index 7 lies beyond the store and -3 below it. Both objects must still be drawn and labelled,
// but without a line to a source.
TEST_F(ObjectPaintersTest, ImageWithoutASourceGetsNoRelationFigure) {
  AuxLinesVisible = 1;
  LabelsVisible = 1;
  ObjectRecord& c = Circle(1, 0, 0.5);
  Map(c, 7, 1);
  ObjectRecord& point = Add(Kind::PKT);
  Map(point, -3, 1);
  EXPECT_EQ(Draw(), (QStringList{"CM-0-M", "CM-0-T1", "CM-0-T2", "P-0"}));
  EXPECT_EQ(Count(kAux), 0);
}

TEST_F(ObjectPaintersTest, PointsTextsAndTextFields) {
  ObjectRecord& point = Add(Kind::PKT);
  point.Set(TPunkt::PointSize, 4.0);
  point.Set(TPunkt::Filled, quint8(1));
  point.Set(TPunkt::BrushStyle, quint8(1));  // clear, yet a filled point is a disc
  point.Set(TPunkt::BrushColor, qint32(kFill));
  auto text = [](double y, double angle) {
    ObjectRecord& t = Add(Kind::TEE);
    t.SetText(TTextLine::FontName, QStringLiteral("Arial"));
    t.Set(TTextLine::FontSize, quint8(20));
    t.SetText(TTextLine::Text, QStringLiteral("HHH"));
    t.Set(TTextLine::TextX, -4.0);
    t.Set(TTextLine::TextY, y);
    t.Set(TTextLine::SelfRotationAngle, angle);
    t.Set(TTextLine::FontColor, qint32(clBlack));
  };
  text(3, 0);
  text(1.5, 0.3);  // the turned path: 20 pixels high, not 20 points
  // The text field starts at pixel row 30. Its 21 lines need more than 210 pixels as soon as a
  // line is over ten pixels high, so the frame's bottom edge has to cut some of them off.
  FrameBottomY = 240;
  ObjectRecord& field = Add(Kind::TME);
  field.SetText(TTextField::FontName, QStringLiteral("Arial"));
  field.Set(TTextField::FontSize, quint8(10));
  field.Set(TTextField::TextX, 1.0);
  field.Set(TTextField::TextY, 3.0);
  field.Set(TTextField::FontColor, qint32(clBlack));
  for (int line = 0; line <= 20; ++line) field.SetText(TTextField::Lines, QStringLiteral("WWW"), line);
  Draw();
  EXPECT_TRUE(Shows(0, 0, kFill, 0));
  // Height between the first and the last row with a purely black pixel. An area without ink gives
  // -1 - 1000 = -1001, so missing text fails the lower bound below instead of passing as small.
  auto inkHeight = [&](QRect rect) {
    int top = 1000, bottom = -1;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      for (int x = rect.left(); x <= rect.right(); ++x)
        if (layer_.pixel(x, y) == qRgb(0, 0, 0)) top = std::min(top, y), bottom = std::max(bottom, y);
    return bottom - top;
  };
  const int plain = inkHeight(QRect(At(-4, 3.4), At(-2, 1.8)));
  const int turned = inkHeight(QRect(At(-4, 1.9), At(-2, 0.3)));
  EXPECT_GT(plain, turned);
  EXPECT_GT(turned, 8);
  // Lines from row 240 on are cut.
  EXPECT_GT(Count(clBlack, QRect(At(1, 3).x(), 200, 80, 35)), 10);
  EXPECT_EQ(Count(clBlack, QRect(At(1, 3).x(), 250, 80, 50)), 0);
}

// Bringing to front swaps the chosen record with the last of its kind and swaps their keys in
// ObjectList as well. The second list position then reads PKT-3, which now holds the point with x
// = 1, so a position still names the same object. Labels have to move along with the record.
TEST_F(ObjectPaintersTest, BringingInFrontAndSettingBehindExchangeRecordsAndKeys) {
  for (int i = 0; i < 2; ++i) Add(Kind::PKT).Set(TPunkt::X, double(i));
  Circle(0, 0, 1);
  for (int i = 2; i < 4; ++i) Add(Kind::PKT).Set(TPunkt::X, double(i));
  Objects(Kind::PKT)[1].Labels()[0] = QStringLiteral("Z");
  ASSERT_EQ(ObjectList, (QStringList{"PKT-0", "PKT-1", "KRE-0", "PKT-2", "PKT-3"}));
  FrontKind = 3;
  SelectedObjectByKind[size_t(KindIndex(Kind::PKT))] = 1;
  BringObjectToFront();
  EXPECT_EQ(ObjectList, (QStringList{"PKT-0", "PKT-3", "KRE-0", "PKT-2", "PKT-1"}));
  EXPECT_EQ(FrontKind, 3);
  EXPECT_EQ(Objects(Kind::PKT)[3].Get(TPunkt::X), 1.0);
  EXPECT_EQ(Objects(Kind::PKT)[3].Labels()[0], QStringLiteral("Z"));
  EXPECT_EQ(Objects(Kind::PKT)[1].Get(TPunkt::X), 3.0);
  EXPECT_EQ(ObjectsChanged, 1);

  ObjectsChanged = 0;
  // Sets the order byte directly, one byte after the start of the state flags, to show that
  // ResetObjectOrder clears the records as well as FrontKind.
  Objects(Kind::PKT)[2].Data()[TPunkt::StateFlags.offset + 1] = 1;
  ResetObjectOrder();
  EXPECT_EQ(FrontKind, 0);
  EXPECT_EQ(Objects(Kind::PKT)[2].Get(TPunkt::StateFlags.OrderByte1), 0);
  BackKind = 3;
  // Sending to back is the mirror image: record 2 changes places with record 0, and their two keys
  // change places in the list.
  SelectedObjectByKind[size_t(KindIndex(Kind::PKT))] = 2;
  SendObjectToBack();
  EXPECT_EQ(ObjectList, (QStringList{"PKT-2", "PKT-3", "KRE-0", "PKT-0", "PKT-1"}));
  EXPECT_EQ(BackKind, 3);
  // Already last, or an index outside the store: nothing changes.
  ObjectsChanged = 0;
  FrontKind = 3;
  SelectedObjectByKind[size_t(KindIndex(Kind::PKT))] = 3;
  BringObjectToFront();
  SelectedObjectByKind[size_t(KindIndex(Kind::PKT))] = 9;
  BringObjectToFront();
  EXPECT_EQ(ObjectsChanged, 0);
  EXPECT_EQ(ObjectList, (QStringList{"PKT-2", "PKT-3", "KRE-0", "PKT-0", "PKT-1"}));
}

}  // namespace
}  // namespace kv
