// Dragging points, texts and text fields (PKT TEE TME) and the ranges (TRange: BHO BVE): their one or
// two independent grips, the release, block moves and object trap points.
#include "objects2d/mouse/grip_drag.h"
#include "objects2d/kinds/drag_fields.h"
#include "objects2d/kinds/drag_modules.h"

namespace kv {

namespace {

struct OneGrip {
  Kind kind;
  Field<double> x, y;
  PixelField pixel;
  quint32 offsetX, offsetY, offsetPixel;  // the block offsets
};
constexpr OneGrip kOneGrips[] = {
    {Kind::PKT, dragf::Punkt::GripX, dragf::Punkt::GripY, dragf::Punkt::GripPixels, 61, 69, 77},
    {Kind::TEE, dragf::TextLine::GripX, dragf::TextLine::GripY, dragf::TextLine::GripPixels, 201, 209, 217},
    {Kind::TME, dragf::TextField::GripX, dragf::TextField::GripY, dragf::TextField::GripPixels, 2213, 2221, 2229},
};

}  // namespace

void InstallPointTextDragRules() {
  for (const OneGrip& f : kOneGrips) {
    KindCapabilities& c = Capabilities(f.kind);
    c.dragGrip = [f](ObjectRecord& r, HeldGrip held, int g, const DragMouse& m) {
      if (held != HeldGrip::Outer || g != 0) return false;
      PlaceHeldGrip(r, f.x, f.y, f.pixel, 0, m);
      return true;
    };
    c.finishGrip = [f](ObjectRecord& r, HeldGrip held, int g) {
      if (held == HeldGrip::Outer && g == 0) StoreFromPixel(r, f.x, f.y, f.pixel, 0);
    };
    c.trapPoints = [f](const ObjectRecord& r, std::vector<QPointF>& points) { AppendPoints(r, f.x, f.y, 0, 1, points); };
    GroupMoveRule& move = c.groupMove;
    move.Set(
        f.x, f.y, f.pixel,
        {MovedX(f.x.offset, f.offsetX), MovedY(f.y.offset, f.offsetY), MovedPixels(f.pixel.x.offset, f.offsetPixel)});
  }
  // The ranges keep their grips where the arrows do; they never take part in a block move.
  namespace A = dragf::Pfeil;
  for (Kind kind : {Kind::BHO, Kind::BVE}) {
    KindCapabilities& c = Capabilities(kind);
    c.dragGrip = [](ObjectRecord& r, HeldGrip held, int g, const DragMouse& m) {
      if (held == HeldGrip::Outer && g >= 0 && g <= 1) PlaceHeldGrip(r, A::GripX, A::GripY, A::GripPixels, g, m);
      return false;
    };
    c.finishGrip = [](ObjectRecord& r, HeldGrip held, int g) {
      if (held == HeldGrip::Outer) StoreFromPixel(r, A::GripX, A::GripY, A::GripPixels, g);
    };
    c.trapPoints = [](const ObjectRecord& r, std::vector<QPointF>& points) {
      AppendPoints(r, A::GripX, A::GripY, 0, 2, points);
    };
  }
}

}  // namespace kv
