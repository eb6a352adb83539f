// Dragging the grips of the straight lines (TGerade: GSE GPE GTE GHE GVE), their release, block moves
// and object trap points.
#include "objects2d/mouse/grip_drag.h"
#include "objects2d/kinds/drag_fields.h"
#include "objects2d/kinds/drag_modules.h"

namespace kv {

namespace {

namespace G = dragf::Gerade;

// The straight line through the two grips; with equal x nearly vertical through (x, y).
void LineThroughGrips(ObjectRecord& r, double x, double y) {
  const double x0 = r.Get(G::GripX, 0), y0 = r.Get(G::GripY, 0), x1 = r.Get(G::GripX, 1), y1 = r.Get(G::GripY, 1);
  // Grips (1, 2) and (3, 6) give slope 2 and intercept 2 - 2 * 1 = 0. The parameters x and y play
  // no part in this branch.
  if (x1 != x0) {
    r.Set(G::Slope, (y1 - y0) / (x1 - x0));
    r.Set(G::Intercept, y0 - r.Get(G::Slope) * x0);
  } else {
    // Equal x would divide by zero, so a fixed steep slope stands in, with the intercept chosen to
    // pass through (x, y). For (2, 5) it is 5 - 2000 = -1995.
    r.Set(G::Slope, 1000.0);
    r.Set(G::Intercept, y - 1000.0 * x);
  }
}

bool DragLineGrip(Kind kind, ObjectRecord& r, HeldGrip held, int g, const DragMouse& mouse) {
  const bool oneGrip = kind == Kind::GHE || kind == Kind::GVE;
  if (held != HeldGrip::Outer || g < 0 || g > (oneGrip ? 0 : 1)) return false;
  const QPoint p = ClampedGripPixel(mouse);
  SetPixelAt(r, G::GripPixels, g, p);
  // GHE keeps its grip with the axes exchanged: world x in GripY, world y in GripX. Its release
  // and trap points below follow the same exchange, so all three must change together.
  if (kind == Kind::GHE) {
    r.Set(G::GripY, GripWorldX(p.x()), 0);
    r.Set(G::GripX, GripWorldY(p.y()), 0);
    return false;
  }
  r.Set(G::GripX, GripWorldX(p.x()), g);
  r.Set(G::GripY, GripWorldY(p.y()), g);
  if (kind == Kind::GTE) {
    // Both grips are refreshed from their pixels first, so that the slope is computed from two
    // points of the same precision.
    for (int i = 0; i < 2; ++i) StoreFromPixel(r, G::GripX, G::GripY, G::GripPixels, i);
    LineThroughGrips(r, MouseWorldX(mouse.x), MouseWorldY(mouse.y));
  }
  return !oneGrip;
}

}  // namespace

void InstallLineDragRules() {
  for (Kind kind : {Kind::GSE, Kind::GPE, Kind::GTE, Kind::GHE, Kind::GVE}) {
    KindCapabilities& c = Capabilities(kind);
    const bool oneGrip = kind == Kind::GHE || kind == Kind::GVE;
    c.dragGrip = [kind](ObjectRecord& r, HeldGrip held, int g, const DragMouse& m) {
      return DragLineGrip(kind, r, held, g, m);
    };
    c.finishGrip = [kind](ObjectRecord& r, HeldGrip held, int g) {
      if (held != HeldGrip::Outer) return;
      if (kind != Kind::GHE) return StoreFromPixel(r, G::GripX, G::GripY, G::GripPixels, g);
      const QPoint p = PixelAt(r, G::GripPixels, 0);
      r.Set(G::GripY, GripWorldX(p.x()), 0);
      r.Set(G::GripX, GripWorldY(p.y()), 0);
    };
    c.trapPoints = [kind, oneGrip](const ObjectRecord& r, std::vector<QPointF>& points) {
      if (kind == Kind::GHE)
        points.emplace_back(r.Get(G::GripY, 0), r.Get(G::GripX, 0));
      else
        AppendPoints(r, G::GripX, G::GripY, 0, oneGrip ? 1 : 2, points);
    };
    // GHE and GVE leave the loop here and get no block-move rule.
    if (oneGrip) continue;
    GroupMoveRule& move = c.groupMove;
    move.Set(G::GripX, G::GripY, G::GripPixels,
             {MovedX(128, 176, 2), MovedY(144, 192, 2), MovedPixelArrays(160, 208, 2)});
    // Slope and intercept depend on the grips, so a moved GTE has them computed afresh. The first
    // grip serves as the point for the vertical case.
    if (kind == Kind::GTE)
      move.after = [](ObjectRecord& r) { LineThroughGrips(r, r.Get(G::GripX, 0), r.Get(G::GripY, 0)); };
  }
}

}  // namespace kv
