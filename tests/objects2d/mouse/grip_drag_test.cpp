// Dragging grips of every family with the mouse, the release that ends a drag, and block moves.
#include <gtest/gtest.h>

#include <cmath>

#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "objects2d/kinds/drag_fields.h"
#include "objects2d/model/object_kinds.h"
#include "objects2d/model/object_state.h"
#include "objects2d/mouse/grip_drag.h"
#include "objects2d/mouse/grips.h"
#include "objects2d/mouse/group_move.h"

namespace kv {
namespace {

namespace K = dragf::Kreis;
namespace G = dragf::Gerade;

// A view of -10 .. 10 both ways at 10 pixels a unit on a 200 by 200 curve box.
class GripDragTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallObjectKinds();
    ViewXL = -10;
    ViewXR = 10;
    ViewYU = -10;
    ViewYO = 10;
    ScaleX = ScaleY = 0.1;
    OriginX = 100;
    OriginY = 100;
    ScreenOffsetY = 5;
    PaintBox2Rect = QRect(45, 5, 200, 200);
  }

  // The paint-box position of a world point.
  static int MX(double x) { return int(std::lround(45 + (x + 10) * 10)); }
  // World (1, 1) becomes mouse position (155, 95). The 45 in MX is the left edge of the curve box.
  // Pixels stored in records leave it out but keep the vertical offset, hence the checks against
  // MX(x) - 45 and plain MY(y).
  static int MY(double y) { return int(std::lround(105 - y * 10)); }

  // The reference points into the store's vector, so a later Add of the same kind can invalidate
  // it. No key is added to ObjectList here.
  static ObjectRecord& Add(Kind kind) {
    KindStore& store = Store(kind);
    const qint32 i = store.Append();
    return store.objects[size_t(i)];
  }
  // Sets one grip as held and leaves the others as they were; -1 means not held. A test that
  // changes from the centre to an outer grip must therefore fill the centre array with -1 first,
  // or both would count as held.
  static void Hold(Kind kind, qint32 index, HeldGrip held, int grip = 0) {
    SelectedObjectByKind[size_t(KindIndex(kind))] = index;
    if (held == HeldGrip::Centre) GrabbedCentreByKind[size_t(KindIndex(kind))] = 0;
    if (held == HeldGrip::Outer) GrabbedGrip(kind) = grip;
    if (held == HeldGrip::End) GrabbedEndGripByKind[size_t(KindIndex(kind))] = grip;
  }
  // A circle of `kind` as its dialog leaves it, with its grip pixels refreshed.
  static ObjectRecord& Circle(Kind kind, double cx, double cy, double r) {
    ObjectRecord& o = Add(kind);
    o.Set(K::CentreX, cx);
    o.Set(K::CentreY, cy);
    o.Set(K::Radius, r);
    PlaceWorld(o, K::CentreGripX, K::CentreGripY, K::CentreGripPixel, 0, cx, cy);
    // Grip order is right, top, left, bottom. The drag tests index the grips by it, and opposite
    // grips are two apart.
    const double gx[4] = {cx + r, cx, cx - r, cx}, gy[4] = {cy, cy + r, cy, cy - r};
    for (int i = 0; i < 4; ++i) PlaceWorld(o, K::GripX, K::GripY, K::GripPixels, i, gx[i], gy[i]);
    return o;
  }
};

TEST_F(GripDragTest, WithNoGripHeldNothingMoves) {
  ObjectRecord& circle = Circle(Kind::KRE, 1, 1, 2);
  // A full copy, so a change to any field of the record would show, not just a moved centre.
  const ObjectRecord before = circle;
  EXPECT_FALSE(DragGrip(MX(4), MY(1)));
  EXPECT_EQ(circle, before);
  EXPECT_FALSE(DragMovedObjects());
}

TEST_F(GripDragTest, CircleOuterGripsChangeTheRadiusAndKeepTheCentre) {
  struct Case {
    int grip;
    double toX, toY;
    double radius, right, top, left, bottom;
  };
  // The radius comes from one axis only, with its sign kept for the grips. Centre (1, 1) and the
  // right grip at x -1 give -2: the radius is stored as 2, while the right grip lands on -1 and
  // the left one on 3. For the top grip only y counts, so (6, 3) gives 3 - 1 = 2.
  const Case cases[] = {
      {0, 4, 1, 3, 4, 4, -2, -2},    // right grip to x 4
      {0, -1, 1, 2, -1, -1, 3, 3},   // across the centre: the grips stay mirrored
      {1, 6, 3, 2, 3, 3, -1, -1},    // the top grip dragged sideways keeps its column
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh circle at index 0, since the drag changes the record it works
    // on.
    ResetObjectState();
    Circle(Kind::KRE, 1, 1, 2);
    GrabbedGripByKind.fill(-1);
    Hold(Kind::KRE, 0, HeldGrip::Outer, c.grip);
    EXPECT_TRUE(DragGrip(MX(c.toX), MY(c.toY)));
    const ObjectRecord& o = Objects(Kind::KRE)[0];
    EXPECT_DOUBLE_EQ(o.Get(K::Radius), c.radius) << c.grip;
    EXPECT_NEAR(o.Get(K::GripX, 0), c.right, 1e-9);
    EXPECT_NEAR(o.Get(K::GripY, 1), c.top, 1e-9);
    EXPECT_NEAR(o.Get(K::GripX, 2), c.left, 1e-9);
    EXPECT_NEAR(o.Get(K::GripY, 3), c.bottom, 1e-9);
    EXPECT_EQ(PixelAt(o, K::GripPixels, 1).x(), MX(1) - 45);
    EXPECT_EQ(PixelAt(o, K::GripPixels, 0).y(), MY(1));
  }
}

TEST_F(GripDragTest, CircleCentreCarriesTheGripsAndTheEquation) {
  ObjectRecord& circle = Circle(Kind::KKO, 0, 0, 2);
  Hold(Kind::KKO, 0, HeldGrip::Centre);
  DragGrip(MX(2), MY(-1));
  // Radius 2 at 10 pixels a unit is 20 pixels. The top grip is subtracted because pixel rows count
  // downwards.
  EXPECT_EQ(PixelAt(circle, K::GripPixels, 0), PixelAt(circle, K::CentreGripPixel) + QPoint(20, 0));
  EXPECT_EQ(PixelAt(circle, K::GripPixels, 1), PixelAt(circle, K::CentreGripPixel) - QPoint(0, 20));
  // Only the radius changes before the second drag to the same spot, so the constant must be
  // worked out anew from it: 9 - 4 - 1 = 4.
  circle.Set(K::Radius, 3.0);
  DragGrip(MX(2), MY(-1));
  EXPECT_DOUBLE_EQ(circle.Get(K::EquationCentreX), 2);
  EXPECT_DOUBLE_EQ(circle.Get(K::EquationCentreY), -1);
  // r² - a² - b², as its dialog shows it: the circle reopens with radius 3.
  EXPECT_NEAR(circle.Get(K::EquationConstant), 4, 1e-12);
  circle.Set(K::CentreX, 2.0);
  circle.Set(K::CentreY, -1.0);
  GrabbedCentreByKind.fill(-1);
  Hold(Kind::KKO, 0, HeldGrip::Outer, 0);
  // From the centre (2, -1) to x 6 is radius 4, so the square is 16 and the constant 16 - 4 - 1 =
  // 11.
  DragGrip(MX(6), MY(-1));
  EXPECT_DOUBLE_EQ(circle.Get(K::EquationRadiusSquared), 16);
  EXPECT_NEAR(circle.Get(K::EquationConstant), 11, 1e-12);
}

TEST_F(GripDragTest, ThreePointCircleScalesItsPointsFromTheAnchors) {
  struct Case {
    double radiusAnchor, toX, factor;
  };
  // Radius 3 and -3 from an anchored radius 2; an anchored radius 0 leaves the points as they are.
  for (const Case& c : {Case{2, 3, 1.5}, Case{2, -3, -1.5}, Case{0, 3, 1}}) {
    ResetObjectState();
    ObjectRecord& o = Circle(Kind::KDP, 0, 0, 2);
    o.Set(K::RadiusAnchor, c.radiusAnchor);
    const double px[3] = {2, 0, -2}, py[3] = {0, 2, 0};
    for (int i = 0; i < 3; ++i) {
      o.Set(K::PointAnchorX, px[i], i);
      o.Set(K::PointAnchorY, py[i], i);
      o.Set(K::CirclePointX, px[i], i);
      o.Set(K::CirclePointY, py[i], i);
    }
    GrabbedGripByKind.fill(-1);
    Hold(Kind::KDP, 0, HeldGrip::Outer, 0);
    DragGrip(MX(c.toX), MY(0));
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(o.Get(K::CirclePointX, i), px[i] * c.factor, 1e-9) << c.radiusAnchor;
      EXPECT_NEAR(o.Get(K::CirclePointY, i), py[i] * c.factor, 1e-9);
      // The anchors must not move during a drag. Each mouse move scales from them, so the factors
      // of successive moves do not multiply up.
      EXPECT_DOUBLE_EQ(o.Get(K::PointAnchorX, i), px[i]);
    }
  }
}

TEST_F(GripDragTest, CircleSegmentChordGripSetsChordAngleAndHeight) {
  namespace CP = dragf::CirclePart;
  namespace S = dragf::Abschnitt;
  ObjectRecord& o = Add(Kind::KRS);
  o.Set(CP::Radius, 5.0);
  PlaceWorld(o, S::CentreGripX, S::CentreGripY, S::CentreGripPixel, 0, 0, -5);
  o.Set(CP::CentreY, -5.0);
  PlaceWorld(o, S::GripX, S::GripY, S::GripPixels, 0, 0, 0);
  PlaceWorld(o, S::GripX, S::GripY, S::GripPixels, 1, 0, -2);
  Hold(Kind::KRS, 0, HeldGrip::Outer, 1);
  // Only the height of the mouse counts. From the centre at y -5 to y -1 is 4, so half the chord
  // is sqrt(25 - 16) = 3, the angle is 2 arcsin(3 / 5) and the height left above the chord is 5 -
  // 4 = 1.
  DragGrip(MX(3), MY(-1));
  EXPECT_NEAR(o.Get(CP::ChordX1), -3, 1e-9);
  EXPECT_NEAR(o.Get(CP::ChordX2), 3, 1e-9);
  // 2 arcsin(s / 2r), as the dialog computes the segment angle.
  EXPECT_NEAR(o.Get(CP::ArcAngle), 73.7398, 1e-4);
  EXPECT_NEAR(o.Get(CP::SegmentHeight), 1, 1e-9);
  EXPECT_NEAR(o.Get(S::GripY, 1), -1, 1e-9);
  EXPECT_EQ(PixelAt(o, S::GripPixels, 1).x(), MX(0) - 45);  // on the centre's column
  // Dragged below the centre, the chord grip stays a pixel above it.
  DragGrip(MX(0), MY(-8));
  // One pixel less is one row higher on the screen: the centre lies on row 155, so the grip stops
  // on 154.
  EXPECT_EQ(PixelAt(o, S::GripPixels, 1).y(), MY(-5) - 1);
}

TEST_F(GripDragTest, EllipseCentreAndAxisGrips) {
  namespace E = dragf::Ellipse;
  ObjectRecord& o = Add(Kind::ELL);
  o.Set(E::SemiAxisX, 3.0);
  o.Set(E::SemiAxisY, 2.0);
  Hold(Kind::ELL, 0, HeldGrip::Centre);
  DragGrip(MX(1), MY(1));
  // The semi-axes 3 and 2 around the new centre (1, 1), in the order right, top, left, bottom.
  const double gx[4] = {4, 1, -2, 1}, gy[4] = {1, 3, 1, -1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(o.Get(E::GripX, i), gx[i], 1e-9) << i;
    EXPECT_NEAR(o.Get(E::GripY, i), gy[i], 1e-9) << i;
  }
  // The axis ends about the new centre: left, right, upper, lower.
  const double ex[4] = {-2, 4, 1, 1}, ey[4] = {1, 1, 3, -1};
  for (int i = 0; i < 4; ++i) {
    // AxisEnds holds x and y in turn, so end i sits at 2i and 2i + 1. Its order differs from that
    // of the grips, and the tolerance is wider than for the grip positions.
    EXPECT_NEAR(o.Get(E::AxisEnds, 2 * i), ex[i], 1e-2) << i;
    EXPECT_NEAR(o.Get(E::AxisEnds, 2 * i + 1), ey[i], 1e-2) << i;
  }
  GrabbedCentreByKind.fill(-1);
  Hold(Kind::ELL, 0, HeldGrip::Outer, 0);
  DragGrip(MX(5), MY(1));
  EXPECT_NEAR(o.Get(E::GripX, 0), 5, 1e-9);
  // The opposite grip mirrors the dragged one about the centre: the half axis grows to 5 - 1 = 4,
  // which puts the left end at 1 - 4 = -3.
  EXPECT_NEAR(o.Get(E::GripX, 2), -3, 1e-9);
  // A turned ellipse offers only its centre.
  o.Set(E::RotationAngle, 30.0);
  // Grip 0 is still held here, so it is the rotation angle alone that stops the drag from changing
  // the record.
  const ObjectRecord before = o;
  DragGrip(MX(7), MY(1));
  EXPECT_EQ(o, before);
}

TEST_F(GripDragTest, RectangleSideGripMovesTheSideItHolds) {
  namespace R = dragf::Rechteck;
  struct Case {
    const char* what;
    double x1, y1, x2, y2;  // the corners as typed
    int grip;
    double toX, toY;
    double minX, maxX, minY, maxY, centreX, centreY;
  };
  // The side opposite the held one stays put and the centre moves to the new middle: pulling the
  // right side from 2 to 4 gives -2 to 4 and centre x 1. In the last row y1 is the upper edge, so
  // grip 3, which sits at y1, is the top side.
  const Case cases[] = {
      {"right side to x 4", -2, -1, 2, 1, 0, 4, 0, -2, 4, -1, 1, 1, 0},
      {"left side to x -4", -2, -1, 2, 1, 2, -4, 0, -4, 2, -1, 1, -1, 0},
      {"typed from the top right, top side up", 2, 1, -2, -1, 3, 0, 3, -2, 2, -1, 3, 0, 1},
  };
  for (const Case& c : cases) {
    ResetObjectState();
    ObjectRecord& o = Add(Kind::REC);
    o.Set(R::RectX1, c.x1);
    o.Set(R::RectY1, c.y1);
    o.Set(R::RectX2, c.x2);
    o.Set(R::RectY2, c.y2);
    // Corners 0 and 1 are the two typed ones, lying diagonally opposite; 2 and 3 complete the
    // rectangle.
    const double cornersX[4] = {c.x1, c.x2, c.x2, c.x1}, cornersY[4] = {c.y1, c.y2, c.y1, c.y2};
    for (int i = 0; i < 4; ++i) {
      o.Set(R::CornerX, cornersX[i], i);
      o.Set(R::CornerY, cornersY[i], i);
    }
    PlaceWorld(o, R::CentreGripX, R::CentreGripY, R::CentreGripPixel, 0, 0, 0);
    // The side grips as the refresh places them: right, at y2, left, at y1.
    const double h = std::fabs(c.x1 - c.x2) / 2, m = (c.y1 + c.y2) / 2;
    const QPointF sides[4] = {{h, m}, {0, c.y2}, {-h, m}, {0, c.y1}};
    for (int i = 0; i < 4; ++i) SetPixelAt(o, R::GripPixels, i, QPoint(DragPixelX(sides[i].x()), DragPixelY(sides[i].y())));
    GrabbedGripByKind.fill(-1);
    Hold(Kind::REC, 0, HeldGrip::Outer, c.grip);
    DragGrip(MX(c.toX), MY(c.toY));
    // Compares the extent of the four corners, because which corner is lowest or leftmost depends
    // on how the rectangle was typed.
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (int i = 0; i < 4; ++i) {
      minX = std::min(minX, o.Get(R::CornerX, i));
      maxX = std::max(maxX, o.Get(R::CornerX, i));
      minY = std::min(minY, o.Get(R::CornerY, i));
      maxY = std::max(maxY, o.Get(R::CornerY, i));
    }
    EXPECT_DOUBLE_EQ(minX, c.minX) << c.what;
    EXPECT_DOUBLE_EQ(maxX, c.maxX) << c.what;
    EXPECT_DOUBLE_EQ(minY, c.minY) << c.what;
    EXPECT_DOUBLE_EQ(maxY, c.maxY) << c.what;
    EXPECT_DOUBLE_EQ(o.Get(R::CentreGripX), c.centreX) << c.what;
    EXPECT_DOUBLE_EQ(o.Get(R::CentreGripY), c.centreY) << c.what;
  }
}

TEST_F(GripDragTest, TriangleIncentreAndSides) {
  // Each side is named after the vertex opposite to it: A joins the second and third points. In
  // this 3-4-5 triangle the inner circle has radius (3 + 4 - 5) / 2 = 1 and touches both axes, so
  // its centre is (1, 1).
  BisectorFootPoint(0, 0, 4, 0, 0, 3);
  EXPECT_DOUBLE_EQ(TriangleSideA, 5);
  EXPECT_DOUBLE_EQ(TriangleSideB, 3);
  EXPECT_DOUBLE_EQ(TriangleSideC, 4);
  EXPECT_NEAR(double(DragIncentreX), 1, 1e-12);
  EXPECT_NEAR(double(DragIncentreY), 1, 1e-12);
  // Three points on one line have no incentre: the last one stays, the sides are written.
  BisectorFootPoint(0, 0, 1, 1, 2, 2);
  EXPECT_NEAR(double(DragIncentreX), 1, 1e-12);
  EXPECT_NEAR(TriangleSideC, std::sqrt(2.0), 1e-12);

  // A vertex drag puts the centre grip on the incentre of the triangle as the last move left it.
  namespace T = dragf::Dreieck;
  ObjectRecord& o = Add(Kind::DRE);
  const double vx[3] = {0, 4, 0}, vy[3] = {0, 0, 3};
  const Field<double> xs[3] = {T::VertexX1, T::VertexX2, T::VertexX3}, ys[3] = {T::VertexY1, T::VertexY2, T::VertexY3};
  for (int i = 0; i < 3; ++i) {
    o.Set(xs[i], vx[i]);
    o.Set(ys[i], vy[i]);
    PlaceWorld(o, T::GripX, T::GripY, T::GripPixels, i, vx[i], vy[i]);
  }
  Hold(Kind::DRE, 0, HeldGrip::Outer, 1);
  DragGrip(MX(6), MY(0));
  EXPECT_NEAR(o.Get(T::GripX, 1), 6, 1e-9);
  // Still 1, the incentre of the triangle before this move. The one for the new vertex (6, 0)
  // would lie near 1.15, so the centre grip trails the vertex by one move.
  EXPECT_NEAR(o.Get(T::CentreGripX), 1, 1e-9);
  EXPECT_NEAR(o.Get(T::CentreAnchorY), 1, 1e-9);
  EXPECT_NEAR(o.Get(T::GripAnchorX, 1), 6, 1e-9);
  // The centre then moves the vertices from their anchors.
  GrabbedGripByKind.fill(-1);
  Hold(Kind::DRE, 0, HeldGrip::Centre);
  // From the centre anchor (1, 1) to (2, 3) is a shift of (1, 2), which takes the second vertex
  // from x 6 to 7 and the third from y 3 to 5.
  DragGrip(MX(2), MY(3));
  EXPECT_NEAR(o.Get(T::GripX, 1), 7, 1e-9);
  EXPECT_NEAR(o.Get(T::GripY, 2), 5, 1e-9);
}

TEST_F(GripDragTest, PolylineCentreAndPointGrips) {
  const dragf::PointListFields& f = dragf::kPoly;
  ObjectRecord& o = Add(Kind::POL);
  // The count has to be set because a new record is zero-filled and would have no points to move.
  o.Set(f.count, 3);
  const double px[3] = {0, 2, 2}, py[3] = {0, 0, 1};
  for (int i = 0; i < 3; ++i) {
    PlaceWorld(o, f.gripX, f.gripY, f.gripPixels, i, px[i], py[i]);
    o.Set(f.gripAnchorX, px[i], i);
    o.Set(f.gripAnchorY, py[i], i);
  }
  Hold(Kind::POL, 0, HeldGrip::Centre);
  // The centre anchor is still zero from the new record, so the mouse position itself is the
  // shift: each point moves by (5, 5).
  DragGrip(MX(5), MY(5));
  const double ex[3] = {5, 7, 7}, ey[3] = {5, 5, 6};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(o.Get(f.gripX, i), ex[i], 1e-9);
    EXPECT_NEAR(o.Get(f.gripY, i), ey[i], 1e-9);
  }
  // A point dragged past the curve box: the grip stays at the border, its anchor follows the mouse.
  GrabbedCentreByKind.fill(-1);
  Hold(Kind::POL, 0, HeldGrip::Outer, 2);
  DragGrip(MX(12), MY(6));
  EXPECT_EQ(PixelAt(o, f.gripPixels, 2).x(), 200);
  EXPECT_NEAR(o.Get(f.gripX, 2), 10, 1e-9);
  // The anchor takes the full way of the mouse, 12 - 7 = 5, on top of its old value 2. The grip
  // itself stops at 10, the world x of pixel 200.
  EXPECT_NEAR(o.Get(f.gripAnchorX, 2), 2 + 12 - 7, 1e-9);
}

TEST_F(GripDragTest, LineGripsAreHeldInsideTheCurveBox) {
  struct Case {
    Kind kind;
    int x, y;
    QPoint pixel;
    double gripX, gripY;  // GripX[0], GripY[0] afterwards
  };
  // Mouse x 30 lies left of the box edge at 45 and is held at pixel 0, world -10. Row 3 is held at
  // 5, world 10, and row 196 ends on 200, world -9.5, as the box reaches from row 5 over 200 rows.
  const Case cases[] = {
      {Kind::GSE, 30, MY(2), {0, MY(2)}, -10, 2},
      {Kind::GSE, MX(1), 3, {MX(1) - 45, 5}, 1, 10},
      {Kind::GSE, MX(1), 200 - 4, {MX(1) - 45, 200}, 1, -9.5},
      {Kind::GHE, MX(3), MY(2), {MX(3) - 45, MY(2)}, 2, 3},  // the height first, then the grip's x
      {Kind::GVE, MX(3), MY(2), {MX(3) - 45, MY(2)}, 3, 2},
  };
  for (const Case& c : cases) {
    ResetObjectState();
    ObjectRecord& o = Add(c.kind);
    GrabbedGripByKind.fill(-1);
    Hold(c.kind, 0, HeldGrip::Outer, 0);
    DragGrip(c.x, c.y);
    EXPECT_EQ(PixelAt(o, G::GripPixels, 0), c.pixel) << int(c.kind);
    EXPECT_NEAR(o.Get(G::GripX, 0), c.gripX, 1e-9) << int(c.kind);
    EXPECT_NEAR(o.Get(G::GripY, 0), c.gripY, 1e-9) << int(c.kind);
  }
}

TEST_F(GripDragTest, StraightLineFollowsItsGrips) {
  ObjectRecord& o = Add(Kind::GTE);
  PlaceWorld(o, G::GripX, G::GripY, G::GripPixels, 0, 0, 1);
  PlaceWorld(o, G::GripX, G::GripY, G::GripPixels, 1, 2, 5);
  Hold(Kind::GTE, 0, HeldGrip::Outer, 1);
  DragGrip(MX(2), MY(3));
  // Slope and intercept follow from both grips: (3 - 1) / (2 - 0) = 1 through (0, 1).
  EXPECT_DOUBLE_EQ(o.Get(G::Slope), 1);
  EXPECT_DOUBLE_EQ(o.Get(G::Intercept), 1);
  // Both grips at x 0: slope 1000 through the mouse.
  DragGrip(MX(0), MY(4));
  // A vertical line has no finite slope, so a fixed steep one stands for it, and the intercept is
  // chosen to pass through the mouse: 4 - 1000 * 0 = 4.
  EXPECT_DOUBLE_EQ(o.Get(G::Slope), 1000);
  EXPECT_NEAR(o.Get(G::Intercept), 4, 1e-9);
}

TEST_F(GripDragTest, ReleaseStoresTheGripAndMarksTheConstructionChanged) {
  ObjectsChanged = 0;
  ObjectRecord& o = Circle(Kind::KRE, 1, 1, 2);
  Hold(Kind::KRE, 0, HeldGrip::Centre);
  EXPECT_TRUE(FinishGripDrag(Qt::LeftButton, MX(3), MY(3)));
  EXPECT_EQ(ObjectsChanged, 0);  // a click that moved nothing
  // The release above let go of the grip, so it must be taken again before a drag can move
  // anything.
  Hold(Kind::KRE, 0, HeldGrip::Centre);
  DragGrip(MX(3), MY(3));
  EXPECT_TRUE(FinishGripDrag(Qt::LeftButton, MX(3), MY(3)));
  EXPECT_EQ(GrabbedCentreByKind[size_t(KindIndex(Kind::KRE))], -1);
  EXPECT_NEAR(o.Get(K::CentreGripX), 3, 1e-9);
  EXPECT_EQ(ObjectsChanged, 1);
  // A horizontal line keeps its height in GripX and its grip's x in GripY through the release.
  ObjectRecord& line = Add(Kind::GHE);
  Hold(Kind::GHE, 0, HeldGrip::Outer, 0);
  DragGrip(MX(3), MY(2));
  FinishGripDrag(Qt::LeftButton, MX(3), MY(2));
  EXPECT_NEAR(line.Get(G::GripX, 0), 2, 1e-9);
  EXPECT_NEAR(line.Get(G::GripY, 0), 3, 1e-9);
  // Nothing held: a right release is not taken.
  EXPECT_FALSE(FinishGripDrag(Qt::RightButton, 0, 0));
}

TEST_F(GripDragTest, ReleaseStepsComeFirst) {
  int vector = 0, measure = 0;
  // Both steps count their calls and return true, which tells the release that the click has been
  // dealt with.
  Release().vectorPoints = [&](Qt::MouseButton, int, int) { return ++vector > 0; };
  Release().measuringClick = [&](int, int) { return ++measure > 0; };
  Circle(Kind::KRE, 1, 1, 2);
  Hold(Kind::KRE, 0, HeldGrip::Centre);
  MeasuringActive = 1;
  EXPECT_TRUE(FinishGripDrag(Qt::LeftButton, 0, 0));
  EXPECT_EQ(measure, 1);
  DemoNumber = 73;
  // Measuring is still active here, yet the vector step takes the right click, so the order
  // between the two steps matters as well.
  EXPECT_TRUE(FinishGripDrag(Qt::RightButton, 0, 0));
  EXPECT_EQ(vector, 1);
  EXPECT_EQ(GrabbedCentreByKind[size_t(KindIndex(Kind::KRE))], 0);  // still held
}

// ---- Block moves --------------------------------------------------------------------------------------

void JoinBlock(ObjectRecord& r, const char* block) {
  // The offset comes from the record's own layout, which lets one helper serve all kinds used
  // here. The membership flag is one byte and the block name follows directly after it.
  const qint32 at = r.Layout().blockMembership;
  r.SetByteAt(at, 1);
  r.SetText(StringField{quint32(at + 1), 100}, QString::fromLatin1(block));
}

TEST_F(GripDragTest, BlockMoveCarriesTheMembersOfTheBlockAndTheFreeMarkedObjects) {
  struct Member {
    Kind kind;
    const char* block;  // nullptr: in no block
    bool marked;
    bool moves;
  };
  // Block names match without regard to case, but a trailing blank makes another name. Marking
  // takes a free point along, and also the POL of block B, but not a circle of block B. The four
  // kinds of horizontal and vertical lines stay behind even as members of A.
  const Member members[] = {
      {Kind::KRE, "A", false, true},   // the dragged circle
      {Kind::PKT, "a", false, true},   {Kind::PKT, "A ", false, false}, {Kind::PKT, "B", false, false},
      {Kind::PKT, nullptr, true, true}, {Kind::PKT, nullptr, false, false},
      {Kind::POL, "B", true, true},    {Kind::KRE, "B", true, false},   {Kind::GHE, "A", false, false},
      {Kind::GVE, "A", false, false},  {Kind::BHO, "A", false, false},  {Kind::BVE, "A", false, false},
  };
  std::vector<std::pair<Kind, qint32>> placed;
  for (const Member& m : members) {
    // The index the next append will give. Kind and index are kept instead of a reference, since
    // later appends to the same store may move its records.
    const qint32 index = High(m.kind) + 1;
    ObjectRecord& r = m.kind == Kind::KRE ? Circle(Kind::KRE, 1, 1, 1) : Add(m.kind);
    if (m.kind == Kind::PKT) PlaceWorld(r, dragf::Punkt::GripX, dragf::Punkt::GripY, dragf::Punkt::GripPixels, 0, 2, 2);
    if (m.kind == Kind::POL) {
      r.Set(dragf::kPoly.count, 1);
      PlaceWorld(r, dragf::kPoly.gripX, dragf::kPoly.gripY, dragf::kPoly.gripPixels, 0, 2, 2);
    }
    if (m.kind == Kind::GHE || m.kind == Kind::GVE) PlaceWorld(r, G::GripX, G::GripY, G::GripPixels, 0, 2, 2);
    if (m.kind == Kind::BHO || m.kind == Kind::BVE)
      PlaceWorld(r, dragf::Pfeil::GripX, dragf::Pfeil::GripY, dragf::Pfeil::GripPixels, 0, 2, 2);
    if (m.block) JoinBlock(r, m.block);
    if (m.marked) SetMarked(r, true);
    placed.emplace_back(m.kind, index);
  }
  Hold(Kind::KRE, 0, HeldGrip::Centre);
  ObjectRecord& dragged = Objects(Kind::KRE)[0];
  // The move starts from the grip's present pixel and world position (1, 1); the distance of each
  // later mouse move is measured from there.
  StartGroupMove(PixelAt(dragged, K::CentreGripPixel).x(), PixelAt(dragged, K::CentreGripPixel).y(), "A", 1, 1);
  DragGrip(MX(4), MY(3));  // by (3, 2)
  for (size_t i = 0; i < std::size(members); ++i) {
    const Member& m = members[i];
    const ObjectRecord& r = Objects(placed[i].first)[size_t(placed[i].second)];
    double x = 0;
    QPoint pixel;
    switch (m.kind) {
      case Kind::KRE: x = r.Get(K::CentreGripX), pixel = PixelAt(r, K::CentreGripPixel); break;
      case Kind::PKT: x = r.Get(dragf::Punkt::GripX), pixel = PixelAt(r, dragf::Punkt::GripPixels); break;
      case Kind::POL: x = r.Get(dragf::kPoly.gripX, 0), pixel = PixelAt(r, dragf::kPoly.gripPixels); break;
      case Kind::BHO:
      case Kind::BVE: x = r.Get(dragf::Pfeil::GripX, 0), pixel = PixelAt(r, dragf::Pfeil::GripPixels); break;
      default: x = r.Get(G::GripX, 0), pixel = PixelAt(r, G::GripPixels); break;
    }
    const double start = m.kind == Kind::KRE ? 1 : 2;
    // Circles start at x 1 and the other members at 2, so those that move end at 4 and 5. The
    // pixel is checked too, because world position and pixel are stored separately and must move
    // together.
    EXPECT_DOUBLE_EQ(x, m.moves ? start + 3 : start) << i;
    EXPECT_EQ(pixel.x(), MX(m.moves ? start + 3 : start) - 45) << i;
  }
}

TEST_F(GripDragTest, HoldingTheSecondGripOfALineInABlockMovesNothing) {
  ObjectRecord& line = Add(Kind::STR);
  namespace A = dragf::Pfeil;
  PlaceWorld(line, A::GripX, A::GripY, A::GripPixels, 0, 0, 0);
  PlaceWorld(line, A::GripX, A::GripY, A::GripPixels, 1, 2, 2);
  JoinBlock(line, "A");
  ObjectRecord& other = Circle(Kind::KRE, 5, 5, 1);
  JoinBlock(other, "A");
  const ObjectRecord lineBefore = line, otherBefore = other;
  // The group move refers to the first grip of the line, while the second one is held below. That
  // mismatch must keep both the line and the other member in place.
  StartGroupMove(PixelAt(line, A::GripPixels).x(), PixelAt(line, A::GripPixels).y(), "A", 0, 0);
  Hold(Kind::STR, 0, HeldGrip::Outer, 1);
  DragGrip(MX(4), MY(4));
  EXPECT_EQ(line.Get(A::GripX, 1), 2);
  EXPECT_EQ(PixelAt(line, A::GripPixels, 1), PixelAt(lineBefore, A::GripPixels, 1));
  EXPECT_EQ(other.Get(K::CentreGripX), otherBefore.Get(K::CentreGripX));
}

TEST_F(GripDragTest, StraightLineMemberKeepsItsSlope) {
  ObjectRecord& circle = Circle(Kind::KRE, 0, 0, 1);
  JoinBlock(circle, "A");
  Add(Kind::GTE);
  // Both lines are appended before any reference is taken, as the second append could move the
  // first record.
  Add(Kind::GTE);
  ObjectRecord& line = Objects(Kind::GTE)[0];
  PlaceWorld(line, G::GripX, G::GripY, G::GripPixels, 0, 1, 1);
  PlaceWorld(line, G::GripX, G::GripY, G::GripPixels, 1, 3, 5);
  line.Set(G::Slope, 2.0);
  JoinBlock(line, "A");
  ObjectRecord& steep = Objects(Kind::GTE)[1];
  PlaceWorld(steep, G::GripX, G::GripY, G::GripPixels, 0, 1, 1);
  PlaceWorld(steep, G::GripX, G::GripY, G::GripPixels, 1, 1, 5);
  JoinBlock(steep, "A");
  StartGroupMove(PixelAt(circle, K::CentreGripPixel).x(), PixelAt(circle, K::CentreGripPixel).y(), "A", 0, 0);
  // Ten pixels to the right are one unit. The line then runs through (2, 1), and with slope 2 the
  // intercept becomes 1 - 2 * 2 = -3.
  MoveGroup(PixelAt(circle, K::CentreGripPixel).x() + 10, PixelAt(circle, K::CentreGripPixel).y(), "A", 1, 0);
  EXPECT_DOUBLE_EQ(line.Get(G::Slope), 2);
  EXPECT_DOUBLE_EQ(line.Get(G::Intercept), -3);
  // Both grips share one x, so this member gets the slope for vertical lines; at its new x 2 the
  // intercept is 1 - 2000 = -1999.
  EXPECT_DOUBLE_EQ(steep.Get(G::Slope), 1000);
  EXPECT_DOUBLE_EQ(steep.Get(G::Intercept), 1 - 1000 * 2);
  EXPECT_EQ(PixelAt(line, G::GripPixels, 1).x(), DragPixelX(3) + 10);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The drag keeps each grip where the grip vocabulary (refresh, hit test, pickers) looks for it.
TEST_F(GripDragTest, DragFieldsAgreeWithTheGripVocabulary) {
  // Kinds whose finishGrip writes the outer grip's world position back from its pixel. For a kind
  // not named here the value must stay as it was.
  const QString storesOuter = "KRE KDP KKO KRV VIE DRE GSE GPE GTE GHE GVE STR PFE PFD BHO BVE PKT TEE TME POL PLY PUF LFO PFO";
  const QString storesCentre = "KRE KDP KKO KRV VIE DRE REC ELL";
  for (int k = 0; k < kKindCount; ++k) {
    const Kind kind = KindAt(k);
    const QString code = KindCode(kind);
    const KindCapabilities& caps = Capabilities(kind);
    const GripVocabulary& v = caps.grips;
    const GroupMoveRule& rule = caps.groupMove;
    if (v.family == GripFamily::Plain || v.family == GripFamily::None) {
      EXPECT_FALSE(rule.TakesPart()) << code.toStdString();
    } else {
      // A block move refers to the centre where a kind has one and to the first outer grip
      // otherwise. Comparing the offsets catches a field table that points elsewhere in the
      // record.
      const GripRow& row = v.HasCentre() ? v.centre : v.outer;
      EXPECT_EQ(rule.referenceX.offset, row.x.offset) << code.toStdString();
      EXPECT_EQ(rule.referenceY.offset, row.y.offset) << code.toStdString();
      EXPECT_EQ(rule.referencePixel.x.offset, row.pixel.x.offset) << code.toStdString();
      EXPECT_EQ(rule.referencePixel.y.offset, row.pixel.y.offset) << code.toStdString();
    }
    ResetObjectState();
    ObjectRecord& r = Add(kind);
    // Kinds with a variable number of points need a count first, or OuterCount could give no grips
    // to test.
    if (v.countField.count > 0) r.Set(v.countField, v.countRule == GripCount::LastSegment ? 2 : 3);
    const int n = v.OuterCount(r);
    // Whole units, and the halves used for the centre, fall on whole pixels at 10 pixels a unit,
    // so going to pixels and back loses nothing.
    for (int i = 0; i < n; ++i) v.SetOuterWorld(r, i, QPointF(i + 1, -(i + 1)));
    if (v.HasCentre()) {
      r.Set(v.centre.x, 2.5);
      r.Set(v.centre.y, 1.5);
    }
    RefreshGrips(kind, r);
    for (int i = 0; i < n && v.outer.HasWorld(); ++i) {
      // Overwrites the world position after the refresh, leaving the pixel alone. If finishGrip
      // reads the same pixel that the refresh wrote, the old position returns; a kind that does
      // not store keeps 9.
      v.SetOuterWorld(r, i, QPointF(9, 9));
      caps.finishGrip(r, HeldGrip::Outer, i);
      const QPointF expected = storesOuter.contains(code) ? QPointF(i + 1, -(i + 1)) : QPointF(9, 9);
      EXPECT_NEAR(v.OuterWorld(r, i).x(), expected.x(), 1e-9) << code.toStdString() << " grip " << i;
      EXPECT_NEAR(v.OuterWorld(r, i).y(), expected.y(), 1e-9) << code.toStdString() << " grip " << i;
    }
    if (v.HasCentre()) {
      // The same trial for the centre: 2.5 comes back from the pixel where the kind stores it,
      // otherwise 9 remains.
      r.Set(v.centre.x, 9.0);
      caps.finishGrip(r, HeldGrip::Centre, 0);
      EXPECT_NEAR(r.Get(v.centre.x), storesCentre.contains(code) ? 2.5 : 9, 1e-9) << code.toStdString();
    }
  }
}

}  // namespace
}  // namespace kv
