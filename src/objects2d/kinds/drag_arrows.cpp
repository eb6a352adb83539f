// Dragging the grips of line segments, arrows and double arrows (TPfeil: STR PFE PFD), their release,
// block moves and object trap points.
#include "objects2d/mouse/grip_drag.h"
#include "objects2d/kinds/drag_fields.h"
#include "objects2d/kinds/drag_modules.h"

namespace kv {

void InstallArrowDragRules() {
  namespace A = dragf::Pfeil;
  for (Kind kind : {Kind::STR, Kind::PFE, Kind::PFD}) {
    KindCapabilities& c = Capabilities(kind);
    c.dragGrip = [](ObjectRecord& r, HeldGrip held, int g, const DragMouse& m) {
      if (held != HeldGrip::Outer || g < 0 || g > 1) return false;
      PlaceHeldGrip(r, A::GripX, A::GripY, A::GripPixels, g, m);
      return true;
    };
    c.finishGrip = [](ObjectRecord& r, HeldGrip held, int g) {
      if (held == HeldGrip::Outer) StoreFromPixel(r, A::GripX, A::GripY, A::GripPixels, g);
    };
    c.trapPoints = [](const ObjectRecord& r, std::vector<QPointF>& points) {
      AppendPoints(r, A::GripX, A::GripY, 0, 2, points);
    };
    GroupMoveRule& move = c.groupMove;
    move.Set(A::GripX, A::GripY, A::GripPixels, {MovedX(46, 94, 2), MovedY(62, 110, 2), MovedPixelArrays(78, 126, 2)});
  }
}

}  // namespace kv
