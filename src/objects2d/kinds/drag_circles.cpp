// Dragging the grips of the circles (TKreis: KRE KRV KKO KDP) and of the regular polygon (TVieleck: VIE)
// on its circumcircle: the centre moves the object, an outer grip the radius. Their release, block moves
// and object trap points.
#include <cmath>

#include "graph2d/view_transform.h"
#include "objects2d/kinds/drag_fields.h"
#include "objects2d/kinds/drag_modules.h"
#include "objects2d/mouse/grip_drag.h"

namespace kv {

namespace {

// The fields the centre and radius rules share between TKreis and TVieleck.
struct RoundFields {
  Field<double> centreX, centreY, radius, centreGripX, centreGripY, gripX, gripY;
  PixelField centreGripPixel, gripPixels;
};
constexpr RoundFields kCircle{dragf::Kreis::CentreX,     dragf::Kreis::CentreY,     dragf::Kreis::Radius,
                              dragf::Kreis::CentreGripX, dragf::Kreis::CentreGripY, dragf::Kreis::GripX,
                              dragf::Kreis::GripY,       dragf::Kreis::CentreGripPixel, dragf::Kreis::GripPixels};
constexpr RoundFields kRegularPolygon{
    dragf::Vieleck::CentreX,     dragf::Vieleck::CentreY, dragf::Vieleck::Radius,
    dragf::Vieleck::CentreGripX, dragf::Vieleck::CentreGripY, dragf::Vieleck::GripX,
    dragf::Vieleck::GripY,       dragf::Vieleck::CentreGripPixel, dragf::Vieleck::GripPixels};

namespace K = dragf::Kreis;

// The constant c of the circle written as x² + y² - 2ax - 2by = c. Centre (1, 2) and radius 3 give
// 9 - 1 - 4 = 4. The centre is read from the record, so a new one must be stored before the call.
void StoreEquationConstant(ObjectRecord& r, double radius) {
  const double a = r.Get(K::EquationCentreX), b = r.Get(K::EquationCentreY);
  r.Set(K::EquationConstant, radius * radius - a * a - b * b);
}

// Moves the centre and rebuilds all four outer grips around it from the unchanged radius. For KDP
// the three circle points move along, and the anchors are renewed that DragRoundGrip later scales
// from.
bool DragRoundCentre(Kind kind, const RoundFields& f, ObjectRecord& r, const DragMouse& m) {
  if (kind == Kind::KDP) r.Set(K::RadiusAnchor, std::fabs(r.Get(K::Radius)));
  const QPoint p(m.x - 45, m.y);
  PlacePixel(r, f.centreGripX, f.centreGripY, f.centreGripPixel, 0, p);
  const double cx = r.Get(f.centreGripX), cy = r.Get(f.centreGripY), radius = r.Get(f.radius);
  if (kind == Kind::KKO) {
    r.Set(K::EquationCentreX, cx);
    r.Set(K::EquationCentreY, cy);
    StoreEquationConstant(r, radius);
  }
  // The radius in pixels, separately for each axis because the two scales can differ: radius 2 at
  // a ScaleX of 0.01 is 200 pixels across.
  const int dx = NearestClamped(Extended(radius) / ScaleX), dy = NearestClamped(Extended(radius) / ScaleY);
  // Grip order is right, top, left, bottom. DragRoundGrip relies on it: even grips change x, odd
  // ones y. Rows grow downwards, so the top grip subtracts dy.
  const struct {
    double x, y;
    QPoint pixel;
  } grips[4] = {{cx + radius, cy, p + QPoint(dx, 0)},
                {cx, cy + radius, p - QPoint(0, dy)},
                {cx - radius, cy, p - QPoint(dx, 0)},
                {cx, cy - radius, p + QPoint(0, dy)}};
  for (int i = 0; i < 4; ++i) {
    r.Set(f.gripX, grips[i].x, i);
    r.Set(f.gripY, grips[i].y, i);
    SetPixelAt(r, f.gripPixels, i, grips[i].pixel);
  }
  if (kind == Kind::KDP) {
    // The shift since the last move, as the centre anchor is advanced below. With the anchor at x
    // = 1 and the centre at 3 the points move by 2; a next move to 4 adds only 1.
    const double ddx = cx - r.Get(K::CentreAnchorX), ddy = cy - r.Get(K::CentreAnchorY);
    for (int i = 0; i < 3; ++i) {
      r.Set(K::CirclePointX, r.Get(K::CirclePointX, i) + ddx, i);
      r.Set(K::CirclePointY, r.Get(K::CirclePointY, i) + ddy, i);
      r.Set(K::PointAnchorX, r.Get(K::CirclePointX, i), i);
      r.Set(K::PointAnchorY, r.Get(K::CirclePointY, i), i);
    }
    r.Set(K::CentreAnchorX, cx);
    r.Set(K::CentreAnchorY, cy);
  }
  return true;
}

bool DragRoundGrip(Kind kind, const RoundFields& f, ObjectRecord& r, int g, const DragMouse& m) {
  if (g < 0 || g > 3) return false;
  QPoint p = ClampedGripPixel(m);
  // An outer grip moves along its own axis only; the other coordinate is pinned to the centre
  // grip.
  if (g % 2 == 1)
    p.setX(DragPixelX(r.Get(f.centreGripX)));
  else
    p.setY(DragPixelY(r.Get(f.centreGripY)));
  PlacePixel(r, f.gripX, f.gripY, f.gripPixels, g, p);
  const double cx = r.Get(f.centreX), cy = r.Get(f.centreY);
  // The sign is kept for now: with the centre at x = 4, grip 0 dragged to x = 1 gives -3. The
  // opposite grip then goes to 4 + 3 = 7, so the two change sides when the mouse crosses the
  // centre.
  const double radius = g == 0 ? r.Get(f.gripX, 0) - cx
                        : g == 2 ? cx - r.Get(f.gripX, 2)
                        : g == 1 ? r.Get(f.gripY, 1) - cy
                                 : cy - r.Get(f.gripY, 3);
  r.Set(f.radius, radius);
  // The anchor radius is the divisor below, so at zero the three points are left alone.
  if (kind == Kind::KDP && r.Get(K::RadiusAnchor) != 0) {
    ScaleCentreX = r.Get(K::CentreGripX);
    ScaleCentreY = r.Get(K::CentreGripY);
    // The factor refers to the anchor radius, and the points are computed from their anchors, not
    // from their last position. Anchor radius 2 and radius 3 give 1.5, however many moves led
    // there, so rounding does not add up. The centre and factor are shared variables and must be
    // set before the ScaleAboutCentre calls, which are passed only the point.
    ScaleFactor = radius / r.Get(K::RadiusAnchor);
    for (int i = 0; i < 3; ++i) {
      const double ax = r.Get(K::PointAnchorX, i), ay = r.Get(K::PointAnchorY, i);
      r.Set(K::CirclePointX, ScaleAboutCentreX(ax, ay), i);
      r.Set(K::CirclePointY, ScaleAboutCentreY(ax, ay), i);
    }
  }
  const double gx = r.Get(f.centreGripX), gy = r.Get(f.centreGripY);
  for (int i = 0; i < 4; ++i) {
    // The dragged grip already has its place; recomputing it is left out. The other three change
    // in one coordinate only, the one along their axis.
    if (i == g) continue;
    QPoint q = PixelAt(r, f.gripPixels, i);
    switch (i) {
      case 0: r.Set(f.gripX, gx + radius, 0), q.setX(DragPixelX(cx + radius)); break;
      case 2: r.Set(f.gripX, gx - radius, 2), q.setX(DragPixelX(cx - radius)); break;
      case 1: r.Set(f.gripY, gy + radius, 1), q.setY(DragPixelY(cy + radius)); break;
      default: r.Set(f.gripY, gy - radius, 3), q.setY(DragPixelY(cy - radius)); break;
    }
    SetPixelAt(r, f.gripPixels, i, q);
  }
  // The sign was needed only for placing the grips and points; the record ends up with a size that
  // is never negative.
  const double size = std::fabs(radius);
  r.Set(f.radius, size);
  if (kind == Kind::KKO) {
    // A radius drag leaves the centre alone, so only the squared radius and the constant of the
    // equation have to follow.
    r.Set(K::EquationRadiusSquared, size * size);
    StoreEquationConstant(r, size);
  }
  return false;
}

void InstallRound(Kind kind, const RoundFields& f, std::vector<MovedField> fields) {
  KindCapabilities& c = Capabilities(kind);
  c.dragGrip = [kind, f](ObjectRecord& r, HeldGrip held, int g, const DragMouse& m) {
    if (held == HeldGrip::Centre) return DragRoundCentre(kind, f, r, m);
    return held == HeldGrip::Outer && DragRoundGrip(kind, f, r, g, m);
  };
  // On release only the grip that was held is stored from its pixel: the centre grip or outer grip
  // g. The others keep what the drag gave them.
  c.finishGrip = [f](ObjectRecord& r, HeldGrip held, int g) {
    if (held == HeldGrip::Centre) StoreFromPixel(r, f.centreGripX, f.centreGripY, f.centreGripPixel, 0);
    if (held == HeldGrip::Outer) StoreFromPixel(r, f.gripX, f.gripY, f.gripPixels, g);
  };
  c.trapPoints = GripTrapPoints(f.gripX, f.gripY, 4, f.centreGripX, f.centreGripY);
  GroupMoveRule& move = c.groupMove;
  move.Set(f.centreGripX, f.centreGripY, f.centreGripPixel, std::move(fields));
}

}  // namespace

void InstallCircleDragRules() {
  const std::vector<MovedField> circle = {MovedX(109, 349), MovedY(117, 357), MovedX(125, 365, 4),
                                          MovedY(157, 397, 4), MovedPixels(189, 429), MovedPixelArrays(197, 437, 4)};
  // InstallRound takes its list by value and moves from that copy, so circle is still whole for
  // the next kind and for threePoints.
  for (Kind kind : {Kind::KRE, Kind::KRV, Kind::KKO}) InstallRound(kind, kCircle, circle);
  // KDP moves everything the other circles move and, in addition, its own further fields, among
  // them three groups of three. A field added to circle therefore reaches all four kinds, but not
  // VIE, which has its own list.
  std::vector<MovedField> threePoints = circle;
  threePoints.insert(threePoints.end(), {MovedX(93, 333), MovedY(101, 341), MovedX(481, 277, 3), MovedY(505, 301, 3),
                                         MovedX(37, 229, 3), MovedY(61, 253, 3)});
  InstallRound(Kind::KDP, kCircle, threePoints);
  InstallRound(Kind::VIE, kRegularPolygon,
               {MovedX(1685, 1805), MovedY(1693, 1813), MovedX(1701, 1821, 4), MovedY(1733, 1853, 4),
                MovedPixels(1765, 1885), MovedPixelArrays(1773, 1893, 4)});
}

}  // namespace kv
