// Dragging the grips of ellipses (ELL), rectangles (REC) and triangles (DRE): the centre moves the
// figure, the outer grips change its semi-axes, a side or a vertex. A turned ellipse or rectangle offers
// only its centre. Their release, block moves and object trap points.
#include <algorithm>
#include <array>
#include <cmath>

#include "objects2d/kinds/drag_fields.h"
#include "objects2d/kinds/drag_modules.h"
#include "objects2d/mouse/grip_drag.h"
#include "objects2d/object_drawing.h"

namespace kv {

namespace {

namespace E = dragf::Ellipse;
namespace R = dragf::Rechteck;
namespace T = dragf::Dreieck;

// The unturned axis ends about (cx, cy): left, right, upper, lower.
std::array<QPointF, 4> AxisEndsAbout(double cx, double cy, double a, double b) {
  return {QPointF(cx - a, cy), QPointF(cx + a, cy), QPointF(cx, cy + b), QPointF(cx, cy - b)};
}

// The ends go into one flat list, x before y, in the order AxisEndsAbout gives. End 2, the upper
// one, lands in entries 4 and 5.
void StoreAxisEnds(ObjectRecord& r, const std::array<QPointF, 4>& ends) {
  for (int i = 0; i < 4; ++i) {
    r.Set(E::AxisEnds, ends[size_t(i)].x(), 2 * i);
    r.Set(E::AxisEnds, ends[size_t(i)].y(), 2 * i + 1);
  }
}

// The new centre is read back after PlacePixel, and the grips and axis ends are then laid out
// about it. Read any earlier, the old centre would leave them a mouse step behind.
bool DragEllipseCentre(ObjectRecord& r, const DragMouse& m) {
  PlacePixel(r, E::CentreGripX, E::CentreGripY, E::CentreGripPixel, 0, QPoint(m.x - 45, m.y));
  const double cx = r.Get(E::CentreGripX), cy = r.Get(E::CentreGripY);
  const double a = r.Get(E::SemiAxisX), b = r.Get(E::SemiAxisY), angle = r.Get(E::RotationAngle);
  if (angle == 0) {
    // Unturned grips sit on the axis ends in the order right, upper, left, lower. DragEllipseGrip
    // relies on this: even indices lie on the horizontal axis, and (g + 2) % 4 is the grip across
    // the centre.
    const QPointF grips[4] = {{cx + a, cy}, {cx, cy + b}, {cx - a, cy}, {cx, cy - b}};
    for (int i = 0; i < 4; ++i) PlaceWorld(r, E::GripX, E::GripY, E::GripPixels, i, grips[i].x(), grips[i].y());
  } else {
    // A turned ellipse gets the corners of its unturned box, as world values only; the grip pixels
    // are not written here. DragEllipseGrip refuses any drag while the angle is not zero.
    const QPointF grips[4] = {{cx - a, cy - b}, {cx + a, cy + b}, {cx + a, cy - b}, {cx - a, cy + b}};
    for (int i = 0; i < 4; ++i) {
      r.Set(E::GripX, grips[i].x(), i);
      r.Set(E::GripY, grips[i].y(), i);
    }
  }
  std::array<QPointF, 4> ends = AxisEndsAbout(cx, cy, a, b);
  for (QPointF& end : ends) end = TurnPoint(end.x(), end.y(), cx, cy, angle);
  StoreAxisEnds(r, ends);
  return true;
}

bool DragEllipseGrip(ObjectRecord& r, int g, const DragMouse& m) {
  if (g < 0 || g > 3 || r.Get(E::RotationAngle) != 0) return false;
  QPoint p = ClampedGripPixel(m);
  // A grip slides along its own axis only: upper and lower (odd) keep the centre's x pixel, right
  // and left (even) its y pixel.
  if (g % 2 == 1)
    p.setX(DragPixelX(r.Get(E::CentreGripX)));
  else
    p.setY(DragPixelY(r.Get(E::CentreGripY)));
  PlacePixel(r, E::GripX, E::GripY, E::GripPixels, g, p);
  // The opposite grip moves the other way about the centre grip, along its own axis only.
  const int opposite = (g + 2) % 4;
  QPoint q = PixelAt(r, E::GripPixels, opposite);
  if (g % 2 == 0) {
    // The world value comes from the mouse itself, not from the clamped pixel, and is set after
    // PlacePixel so that it stands. The opposite grip mirrors it: with the centre at x 10 and the
    // mouse at 14, it goes to 2 * 10 - 14 = 6.
    const double mx = MouseWorldX(m.x);
    r.Set(E::GripX, mx, g);
    r.Set(E::GripX, 2 * r.Get(E::CentreGripX) - mx, opposite);
    q.setX(DragPixelX(r.Get(E::GripX, opposite)));
  } else {
    const double my = MouseWorldY(m.y);
    r.Set(E::GripY, my, g);
    r.Set(E::GripY, 2 * r.Get(E::CentreGripY) - my, opposite);
    q.setY(DragPixelY(r.Get(E::GripY, opposite)));
  }
  SetPixelAt(r, E::GripPixels, opposite, q);
  StoreAxisEnds(r, AxisEndsAbout(r.Get(E::CentreX), r.Get(E::CentreY), r.Get(E::SemiAxisX), r.Get(E::SemiAxisY)));
  return false;
}

// The side grip pixels of an unturned rectangle centred at (cx, cy): right, top, left, bottom.
void PlaceSideGrips(ObjectRecord& r, double cx, double cy, double hw, double hh) {
  const QPointF sides[4] = {{cx + hw, cy}, {cx, cy + hh}, {cx - hw, cy}, {cx, cy - hh}};
  for (int i = 0; i < 4; ++i) SetPixelAt(r, R::GripPixels, i, QPoint(DragPixelX(sides[i].x()), DragPixelY(sides[i].y())));
}

bool DragRectangleCentre(ObjectRecord& r, const DragMouse& m) {
  PlacePixel(r, R::CentreGripX, R::CentreGripY, R::CentreGripPixel, 0, QPoint(m.x - 45, m.y));
  const double cx = r.Get(R::CentreGripX), cy = r.Get(R::CentreGripY);
  if (r.Get(R::RotationAngle) == 0) {
    // The half sizes come from RectX1 to RectY2, not from the corners. fabs makes the stored order
    // of the two coordinates irrelevant: x values 7 and 3 give hw = 2, as do 3 and 7.
    const double hw = std::fabs(r.Get(R::RectX1) - r.Get(R::RectX2)) / 2;
    const double hh = std::fabs(r.Get(R::RectY1) - r.Get(R::RectY2)) / 2;
    const QPointF corners[4] = {{cx - hw, cy - hh}, {cx + hw, cy + hh}, {cx + hw, cy - hh}, {cx - hw, cy + hh}};
    for (int i = 0; i < 4; ++i) {
      r.Set(R::CornerX, corners[i].x(), i);
      r.Set(R::CornerY, corners[i].y(), i);
    }
    PlaceSideGrips(r, cx, cy, hw, hh);
  } else {
    // Half sizes do not carry the angle, so each corner of a turned rectangle is the mouse
    // position plus its stored offset, which keeps shape and angle. The side grips are not placed
    // here.
    const double mx = MouseWorldX(m.x), my = MouseWorldY(m.y);
    for (int i = 0; i < 4; ++i) {
      r.Set(R::CornerX, mx + r.Get(R::CornerOffsetX, i), i);
      r.Set(R::CornerY, my + r.Get(R::CornerOffsetY, i), i);
    }
  }
  return true;
}

// The side grip moves the two corners nearest to where that side was, whichever corners the dialog
// made them; the opposite side stays and the centre goes half way between.
bool DragRectangleSide(ObjectRecord& r, int g, const DragMouse& m) {
  if (g < 0 || g > 3 || r.Get(R::RotationAngle) != 0) return false;
  const bool vertical = g % 2 == 0;  // the right and left grips move a vertical side
  const Field<double> coord = vertical ? R::CornerX : R::CornerY;
  // The old pixel must be read before the new one is stored below, since it tells where the side
  // was.
  const QPoint before = PixelAt(r, R::GripPixels, g);
  const double side = vertical ? GripWorldX(before.x()) : GripWorldY(before.y());
  std::array<int, 4> order = {0, 1, 2, 3};
  // Nearest rather than equal, because the side comes from a whole pixel and need not match a
  // corner exactly. With corner x values 0, 4, 4, 0 and the side at 4 the order becomes 1, 2, 0,
  // 3: corners 1 and 2 move, and order[2] names one on the opposite side. Equal distances keep
  // index order.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return std::fabs(r.Get(coord, a) - side) < std::fabs(r.Get(coord, b) - side);
  });
  QPoint p = ClampedGripPixel(m);
  if (vertical)
    p.setY(DragPixelY(r.Get(R::CentreGripY)));
  else
    p.setX(DragPixelX(r.Get(R::CentreGripX)));
  SetPixelAt(r, R::GripPixels, g, p);
  const double to = vertical ? MouseWorldX(m.x) : MouseWorldY(m.y);
  const double other = r.Get(coord, order[2]);
  r.Set(coord, to, order[0]);
  r.Set(coord, to, order[1]);
  const double centre = (to + other) / 2;
  QPoint c = PixelAt(r, R::CentreGripPixel);
  if (vertical) {
    r.Set(R::CentreGripX, centre);
    c.setX(DragPixelX(centre));
    // The top and bottom grips sit half way along their sides, so they follow the centre's x. The
    // opposite side's grip stays where it is.
    for (int i : {1, 3}) {
      QPoint q = PixelAt(r, R::GripPixels, i);
      q.setX(c.x());
      SetPixelAt(r, R::GripPixels, i, q);
    }
  } else {
    r.Set(R::CentreGripY, centre);
    c.setY(DragPixelY(centre));
    for (int i : {0, 2}) {
      QPoint q = PixelAt(r, R::GripPixels, i);
      q.setY(c.y());
      SetPixelAt(r, R::GripPixels, i, q);
    }
  }
  SetPixelAt(r, R::CentreGripPixel, 0, c);
  return false;
}

bool DragTriangleVertex(ObjectRecord& r, int g, const DragMouse& m) {
  if (g < 0 || g > 2) return false;
  PlaceHeldGrip(r, T::GripX, T::GripY, T::GripPixels, g, m);
  const Extended oldX = r.Get(T::CentreGripX), oldY = r.Get(T::CentreGripY);
  // BisectorFootPoint takes only the vertices; its result is read back from the shared
  // DragIncentreX and DragIncentreY. They are loaded with the old centre first, so a coordinate
  // the call leaves alone keeps its old value.
  DragIncentreX = oldX;
  DragIncentreY = oldY;
  BisectorFootPoint(r.Get(T::VertexX1), r.Get(T::VertexY1), r.Get(T::VertexX2), r.Get(T::VertexY2),
                    r.Get(T::VertexX3), r.Get(T::VertexY3));
  const double ix = double(DragIncentreX), iy = double(DragIncentreY);
  PlaceWorld(r, T::CentreGripX, T::CentreGripY, T::CentreGripPixel, 0, ix, iy);
  // The anchors must follow the new shape, because DragTriangleCentre rebuilds every vertex from
  // them; stale ones would bring back the old vertices.
  r.Set(T::CentreAnchorX, ix);
  r.Set(T::CentreAnchorY, iy);
  for (int i = 0; i < 3; ++i) {
    r.Set(T::GripAnchorX, r.Get(T::GripX, i), i);
    r.Set(T::GripAnchorY, r.Get(T::GripY, i), i);
  }
  return false;
}

bool DragTriangleCentre(ObjectRecord& r, const DragMouse& m) {
  const double mx = MouseWorldX(m.x), my = MouseWorldY(m.y);
  SetPixelAt(r, T::CentreGripPixel, 0, QPoint(m.x - 45, m.y));
  r.Set(T::CentreGripX, mx);
  r.Set(T::CentreGripY, my);
  // The shift is measured from the anchors, which stay fixed here, so repeated mouse moves do not
  // add up. Centre anchor (10, 10), vertex anchor (12, 15) and mouse (13, 9) give a shift of (3,
  // -1) and the vertex (15, 14).
  const double dx = mx - r.Get(T::CentreAnchorX), dy = my - r.Get(T::CentreAnchorY);
  for (int i = 0; i < 3; ++i)
    PlaceWorld(r, T::GripX, T::GripY, T::GripPixels, i, r.Get(T::GripAnchorX, i) + dx, r.Get(T::GripAnchorY, i) + dy);
  return true;
}

}  // namespace

void InstallFigureDragRules() {
  KindCapabilities& ellipse = Capabilities(Kind::ELL);
  ellipse.dragGrip = [](ObjectRecord& r, HeldGrip held, int g, const DragMouse& m) {
    if (held == HeldGrip::Centre) return DragEllipseCentre(r, m);
    return held == HeldGrip::Outer && DragEllipseGrip(r, g, m);
  };
  ellipse.finishGrip = [](ObjectRecord& r, HeldGrip held, int) {
    if (held == HeldGrip::Centre) StoreFromPixel(r, E::CentreGripX, E::CentreGripY, E::CentreGripPixel, 0);
  };
  ellipse.trapPoints = GripTrapPoints(E::GripX, E::GripY, 4, E::CentreGripX, E::CentreGripY);
  // Each entry gives a field's byte offset, then its block-offset companion's, then the number of
  // entries if above one. The companions here lie 120 bytes on, as in 69 + 120 = 189. These are
  // plain numbers, so a changed record layout must be carried over by hand.
  ellipse.groupMove.Set(E::CentreGripX, E::CentreGripY, E::CentreGripPixel,
                        {MovedX(53, 173), MovedY(61, 181), MovedX(69, 189, 4), MovedY(101, 221, 4),
                         MovedPixels(133, 253), MovedPixelArrays(141, 261, 4)});

  KindCapabilities& rectangle = Capabilities(Kind::REC);
  rectangle.dragGrip = [](ObjectRecord& r, HeldGrip held, int g, const DragMouse& m) {
    if (held == HeldGrip::Centre) return DragRectangleCentre(r, m);
    return held == HeldGrip::Outer && DragRectangleSide(r, g, m);
  };
  rectangle.finishGrip = [](ObjectRecord& r, HeldGrip held, int) {
    if (held == HeldGrip::Centre) StoreFromPixel(r, R::CentreGripX, R::CentreGripY, R::CentreGripPixel, 0);
  };
  rectangle.trapPoints = [](const ObjectRecord& r, std::vector<QPointF>& points) {
    AppendPoints(r, R::CornerX, R::CornerY, 0, 4, points);
  };
  rectangle.groupMove.Set(R::CentreGripX, R::CentreGripY, R::CentreGripPixel,
                          {MovedX(77, 261), MovedY(85, 269), MovedX(157, 341, 4), MovedY(189, 373, 4),
                           MovedPixels(221, 405), MovedPixelArrays(229, 413, 4)});

  KindCapabilities& triangle = Capabilities(Kind::DRE);
  triangle.dragGrip = [](ObjectRecord& r, HeldGrip held, int g, const DragMouse& m) {
    if (held == HeldGrip::Centre) return DragTriangleCentre(r, m);
    return held == HeldGrip::Outer && DragTriangleVertex(r, g, m);
  };
  triangle.finishGrip = [](ObjectRecord& r, HeldGrip held, int g) {
    if (held == HeldGrip::Centre) StoreFromPixel(r, T::CentreGripX, T::CentreGripY, T::CentreGripPixel, 0);
    if (held == HeldGrip::Outer) StoreFromPixel(r, T::GripX, T::GripY, T::GripPixels, g);
  };
  triangle.trapPoints = GripTrapPoints(T::GripX, T::GripY, 3, T::CentreGripX, T::CentreGripY);
  // The companions lie 160 bytes after their fields. The three grips need MovedPixels, not
  // MovedPixelArrays, because GripPixels is Px(197, 3), with X and Y side by side for each grip.
  triangle.groupMove.Set(
      T::CentreGripX, T::CentreGripY, T::CentreGripPixel,
      {MovedX(125, 285), MovedY(133, 293), MovedX(61, 221), MovedY(69, 229), MovedX(141, 301, 3), MovedY(165, 325, 3),
       MovedX(77, 237, 3), MovedY(101, 261, 3), MovedPixels(189, 349), MovedPixels(197, 357, 3)});
}

}  // namespace kv
