// Dragging the grips of circle segments (TKreisAbschnitt: KRS), sectors and arcs (TKreisAusschnitt:
// KRA KRB): the centre moves the object, the apex grip the radius, the chord grip the height of the cut.
// Their release, block moves and object trap points.
#include <cmath>

#include "graph2d/view_transform.h"
#include "objects2d/kinds/drag_fields.h"
#include "objects2d/kinds/drag_modules.h"
#include "objects2d/mouse/grip_drag.h"

namespace kv {

namespace {

namespace CP = dragf::CirclePart;

// The fields whose place differs between segments and sectors. Radius, chord ends and angle are
// reached through CP for both, so one pair of drag functions serves all three kinds.
struct PartGripFields {
  Field<double> centreGripX, centreGripY, gripX, gripY;
  PixelField centreGripPixel, gripPixels;
};
constexpr PartGripFields kSegmentGrips{dragf::Abschnitt::CentreGripX, dragf::Abschnitt::CentreGripY,
                                  dragf::Abschnitt::GripX,       dragf::Abschnitt::GripY,
                                  dragf::Abschnitt::CentreGripPixel, dragf::Abschnitt::GripPixels};
constexpr PartGripFields kSectorGrips{dragf::Ausschnitt::CentreGripX, dragf::Ausschnitt::CentreGripY,
                                 dragf::Ausschnitt::GripX,       dragf::Ausschnitt::GripY,
                                 dragf::Ausschnitt::CentreGripPixel, dragf::Ausschnitt::GripPixels};

// Shifts the whole figure by the distance between the mouse and the old centre grip. That distance
// has to be taken before PlacePixel gets the centre grip, or the chord ends and the two outer
// grips would move by a wrong amount.
bool DragPartCentre(const PartGripFields& f, ObjectRecord& r, const DragMouse& m) {
  const double dx = MouseWorldX(m.x) - r.Get(f.centreGripX), dy = MouseWorldY(m.y) - r.Get(f.centreGripY);
  PlacePixel(r, f.centreGripX, f.centreGripY, f.centreGripPixel, 0, QPoint(m.x - 45, m.y));
  for (Field<double> x : {CP::ChordX1, CP::ChordX2}) r.Set(x, r.Get(x) + dx);
  for (Field<double> y : {CP::ChordY1, CP::ChordY2}) r.Set(y, r.Get(y) + dy);
  for (int i = 0; i < 2; ++i)
    PlaceWorld(r, f.gripX, f.gripY, f.gripPixels, i, r.Get(f.gripX, i) + dx, r.Get(f.gripY, i) + dy);
  return true;
}

// Grip 0 is the apex: the chord stays and the radius changes with it. Grip 1 lies on the chord:
// the radius stays and only the height of the cut changes. Both slide on the vertical line through
// the centre grip, whatever the mouse's x is.
bool DragPartGrip(bool segment, const PartGripFields& f, ObjectRecord& r, int g, const DragMouse& m) {
  if (g < 0 || g > 1) return false;
  QPoint p = ClampedGripPixel(m);
  p.setX(DragPixelX(r.Get(f.centreGripX)));
  if (g == 1) {
    // Keeps the chord between centre and apex, one row away from each. Rows grow downwards: with
    // the centre at row 300 and the apex at row 200, a mouse at 320 gives 299 and one at 150 gives
    // 201. When both limits apply, the apex limit is set last and wins.
    if (m.y >= DragRow(r.Get(f.centreGripY)) - 1) p.setY(NearestClamped(DragRow(r.Get(f.centreGripY)) - 1));
    if (m.y <= DragRow(r.Get(f.gripY, 0)) + 1) p.setY(NearestClamped(DragRow(r.Get(f.gripY, 0)) + 1));
  } else if (m.y >= DragRow(r.Get(f.gripY, 1)) - 1) {
    p.setY(NearestClamped(DragRow(r.Get(f.gripY, 1)) - 1));
  }
  SetPixelAt(r, f.gripPixels, g, p);
  // Taken from the limited pixel and not from the mouse, so that the world value matches the grip
  // as placed.
  const double y = GripWorldY(p.y());
  double radius = r.Get(CP::Radius), height = 0;
  if (g == 0) {
    radius = std::fabs(y - r.Get(CP::CentreY));
    r.Set(CP::Radius, radius);
    r.Set(f.gripY, y, 0);
    height = y - r.Get(f.gripY, 1);
  } else {
    height = r.Get(f.gripY, 0) - y;
  }
  // A cut the circle cannot have keeps the chord and angle of the last move.
  double chord = std::fabs(r.Get(CP::ChordX2) - r.Get(CP::ChordX1));
  // Chord length from height and radius. With radius 5 and height 2 the root is that of 20 - 4 =
  // 16, so s = 8, and the angle is 2 * asin(0.8), about 106.26 degrees.
  const double s = 2 * std::sqrt(2 * height * radius - height * height);
  const double angle = 2 * std::asin(s / (2 * radius)) * 180 / 3.14159265358979323846;
  // A height above the diameter makes the root's argument negative and s NaN: radius 5 and height
  // 12 give 120 - 144.
  if (std::isfinite(s) && std::isfinite(angle)) {
    chord = s;
    r.Set(CP::ArcAngle, angle);
  }
  if (segment) r.Set(CP::SegmentHeight, height);
  const double cx = r.Get(f.centreGripX);
  r.Set(CP::ChordX1, cx - chord / 2);
  r.Set(CP::ChordX2, cx + chord / 2);
  if (g == 0) {
    // y - height is the world y of grip 1, so the chord stays in place while the apex moves.
    r.Set(CP::ChordY1, y - height);
    r.Set(CP::ChordY2, y - height);
    QPoint q = PixelAt(r, f.gripPixels, 1);
    q.setY(DragPixelY(r.Get(f.gripY, 1)));
    SetPixelAt(r, f.gripPixels, 1, q);
  } else {
    r.Set(CP::ChordY1, y);
    r.Set(CP::ChordY2, y);
    r.Set(f.gripY, y, 1);
  }
  return false;
}

// The handlers stay in the kind's capabilities after this call, so they capture f by value;
// capturing the reference would tie them to the caller's object.
void InstallPart(Kind kind, const PartGripFields& f, std::vector<MovedField> fields) {
  KindCapabilities& c = Capabilities(kind);
  const bool segment = kind == Kind::KRS;
  c.dragGrip = [f, segment](ObjectRecord& r, HeldGrip held, int g, const DragMouse& m) {
    if (held == HeldGrip::Centre) return DragPartCentre(f, r, m);
    return held == HeldGrip::Outer && DragPartGrip(segment, f, r, g, m);
  };
  // The release only redraws: the drag has set every grip already.
  c.finishGrip = [](ObjectRecord&, HeldGrip, int) {};
  c.trapPoints = GripTrapPoints(f.gripX, f.gripY, 2, f.centreGripX, f.centreGripY);
  GroupMoveRule& move = c.groupMove;
  move.Set(f.centreGripX, f.centreGripY, f.centreGripPixel, std::move(fields));
}

}  // namespace

void InstallCirclePartDragRules() {
  InstallPart(Kind::KRS, kSegmentGrips,
              {MovedX(97, 169), MovedY(105, 177), MovedX(113, 185, 2), MovedY(129, 201, 2), MovedPixels(145, 217),
               MovedPixelArrays(153, 225, 2), MovedX(43, 241), MovedY(51, 249), MovedX(59, 257), MovedY(67, 265)});
  for (Kind kind : {Kind::KRA, Kind::KRB})
    InstallPart(kind, kSectorGrips,
                {MovedX(156, 228), MovedY(164, 236), MovedX(172, 244, 2), MovedY(188, 260, 2), MovedPixels(204, 276),
                 MovedPixelArrays(212, 284, 2), MovedX(43, 300), MovedY(51, 308), MovedX(59, 316), MovedY(67, 324)});
}

}  // namespace kv
