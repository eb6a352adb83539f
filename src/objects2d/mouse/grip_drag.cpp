/*
 * Moves held grips of 2D objects with the mouse and ends the drag on release. On a mouse move
 * DragGrip walks the grab slots in DragOrder, hands filled ones to their kind's drag rule, and
 * lets the object's block follow when that rule returns true. On release FinishGripDrag tries its
 * cases in turn; the last one runs FinishHeldGrips, which lets each kind store its grip and then
 * empties the slot. Both halves share the grab slots and dragMoved, and InstallGripDragSteps makes
 * them callable through GripDrag().
 */
#include "objects2d/mouse/grip_drag.h"

#include <cmath>

#include "core/shared_state.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "objects2d/model/object_state.h"
#include "objects2d/mouse/grip_drag_slots.h"
#include "objects2d/mouse/group_move.h"
#include "objects2d/mouse/object_trap.h"

namespace kv {

Extended DragIncentreX = 0, DragIncentreY = 0;
double ScaleCentreX = 0, ScaleCentreY = 0, ScaleFactor = 0;

namespace {

// Set by DragGrip once a rule has run, even if the grip stayed on the same pixel. A click that
// never drags leaves it false, so FinishHeldGrips does not raise ObjectsChanged.
bool dragMoved = false;

// The variable exists only so that its initialiser registers the reset.
[[maybe_unused]] const bool dragStateReset = RegisterStateReset([] {
  DragIncentreX = DragIncentreY = 0;
  ScaleCentreX = ScaleCentreY = ScaleFactor = 0;
  dragMoved = false;
});

// The picture after a finished grip: the objects redrawn and the composite brought up to date.
void RefreshAfterGrip() {
  if (!Form2) return;
  MausOperation(Form2->Pb_PaintBox2);
  PresentLayers();
}

}  // namespace

qint32& GrabbedGrip(Kind kind) { return GrabbedGripByKind[size_t(KindIndex(kind))]; }

// Centre and factor must be set beforehand; with the initial factor 0 every x lands on the centre.
// With centre 10 and factor 2, x = 7 gives 10 - 6 = 4 and x = 13 gives 10 + 6 = 16.
double ScaleAboutCentreX(double x, double /*y*/) {
  const double d = ScaleCentreX - x;
  return ScaleCentreX > x ? ScaleCentreX - std::fabs(d) * ScaleFactor : ScaleCentreX + std::fabs(d) * ScaleFactor;
}

double ScaleAboutCentreY(double /*x*/, double y) {
  const double d = ScaleCentreY - y;
  return ScaleCentreY > y ? ScaleCentreY - std::fabs(d) * ScaleFactor : ScaleCentreY + std::fabs(d) * ScaleFactor;
}

// Example: P1 (0,0), P2 (4,0), P3 (0,3) gives a = 5, b = 3, c = 4. The bisector from P1 meets the
// opposite side at (12/7, 12/7), the one from P3 at (1.5, 0); the lines y = x and y = 3 - 2x cross
// at (1, 1).
void BisectorFootPoint(Extended x1, Extended y1, Extended x2, Extended y2, Extended x3, Extended y3) {
  const Extended a = std::hypot(x3 - x2, y3 - y2), b = std::hypot(x3 - x1, y3 - y1), c = std::hypot(x2 - x1, y2 - y1);
  TriangleSideA = double(a);
  TriangleSideB = double(b);
  TriangleSideC = double(c);
  // A bisector divides the opposite side in the ratio of the adjacent sides, so this point lies b
  // / (b + c) of the way from P3 to P2.
  const Extended dx = x3 + (x2 - x3) * b / (b + c), dy = y3 + (y2 - y3) * b / (b + c);
  const Extended ex = x2 + (x1 - x2) * a / (a + b), ey = y2 + (y1 - y2) * a / (a + b);
  // A vertical bisector has no finite slope, so 1e10 stands in for it.
  const Extended m1 = dx == x1 ? 1e10L : (dy - y1) / (dx - x1);
  const Extended q1 = y1 - m1 * x1;
  const Extended m2 = ex == x3 ? 1e10L : (ey - y3) / (ex - x3);
  const Extended q2 = y3 - m2 * x3;
  const Extended ix = (q2 - q1) / (m1 - m2);
  const Extended iy = m1 * ix + q1;
  // Equal slopes or coincident points can make the divisions yield infinity or NaN. The incentre
  // then keeps its old value, but the side lengths are already overwritten.
  if (!std::isfinite(ix) || !std::isfinite(iy)) return;
  DragIncentreX = ix;
  DragIncentreY = iy;
}

double GripWorldX(double px) { return ViewXL + px * ScaleX; }
double GripWorldY(double py) { return ViewYO - (py - 5) * ScaleY; }
int DragPixelX(double x) { return NearestClamped(Extended(x) / ScaleX + OriginX); }
int DragPixelY(double y) { return NearestClamped(DragRow(y)); }
double DragRow(double y) { return OriginY - y / ScaleY + ScreenOffsetY; }

// In a box 400 wide, mouse x = 30 gives column 0, 245 gives 200 and 450 gives 400. A y of 3
// becomes row 5, which GripWorldY maps to exactly ViewYO.
QPoint ClampedGripPixel(const DragMouse& m) {
  QPoint p(m.x - 45, m.y);
  if (m.x < 45) p.setX(0);
  if (m.y < 5) p.setY(5);
  if (m.x > m.boxWidth + 45) p.setX(m.boxWidth);
  if (m.y > m.boxHeight - 5) p.setY(m.boxHeight);
  return p;
}

// The world value is kept as given and only the pixel is rounded, the reverse of PlacePixel.
void PlaceWorld(ObjectRecord& r, Field<double> fx, Field<double> fy, const PixelField& pixel, qint64 i, double x, double y) {
  r.Set(fx, x, i);
  r.Set(fy, y, i);
  SetPixelAt(r, pixel, i, QPoint(DragPixelX(x), DragPixelY(y)));
}

void PlacePixel(ObjectRecord& r, Field<double> fx, Field<double> fy, const PixelField& pixel, qint64 i, QPoint p) {
  SetPixelAt(r, pixel, i, p);
  r.Set(fx, GripWorldX(p.x()), i);
  r.Set(fy, GripWorldY(p.y()), i);
}

QPoint PlaceHeldGrip(ObjectRecord& r, Field<double> fx, Field<double> fy, const PixelField& pixel, qint64 grip,
                     const DragMouse& mouse) {
  const QPoint p = ClampedGripPixel(mouse);
  PlacePixel(r, fx, fy, pixel, grip, p);
  return p;
}

void StoreFromPixel(ObjectRecord& r, Field<double> fx, Field<double> fy, const PixelField& pixel, qint64 i) {
  const QPoint p = PixelAt(r, pixel, i);
  r.Set(fx, GripWorldX(p.x()), i);
  r.Set(fy, GripWorldY(p.y()), i);
}

void AppendPoints(const ObjectRecord& r, Field<double> fx, Field<double> fy, qint64 i0, qint64 i1,
                  std::vector<QPointF>& points) {
  for (qint64 i = i0; i < i1; ++i) points.emplace_back(r.Get(fx, i), r.Get(fy, i));
}

std::function<void(const ObjectRecord&, std::vector<QPointF>&)> GripTrapPoints(Field<double> gx, Field<double> gy,
                                                                               int count, Field<double> cx,
                                                                               Field<double> cy) {
  // Captured by value because the returned function outlives the parameters. The default cx has
  // count 0, so no centre point is appended.
  return [=](const ObjectRecord& r, std::vector<QPointF>& points) {
    AppendPoints(r, gx, gy, 0, count, points);
    if (cx.count > 0) AppendPoints(r, cx, cy, 0, 1, points);
  };
}

// Parsed once, on the first call. DragGrip and FinishHeldGrips both walk this list, so a kind
// absent from it is neither dragged nor finished by them.
const KindOrder& DragOrder() {
  static const KindOrder order = ParseKindOrder(
      "KRE KDP KKO KRV VIE REC KRS KRA KRB ELL DRE GSE STR GPE GTE GHE GVE BHO BVE PFE PFD LFO PFO POL PLY PUF "
      "PKT TEE TME");
  return order;
}

bool DragGrip(int x, int y) {
  const DragMouse mouse{x, y, PaintBox2Rect.width(), PaintBox2Rect.height()};
  bool processed = false;
  for (Kind kind : DragOrder()) {
    const size_t k = size_t(KindIndex(kind));
    struct Slot {
      HeldGrip held;
      qint32 value;
    };
    // The triangle takes its vertex grip before its centre.
    const Slot centre{HeldGrip::Centre, GrabbedCentreByKind[k]}, outer{HeldGrip::Outer, GrabbedGripByKind[k]};
    // The slot values are copied before a rule of this kind runs, so a rule that changes a grab
    // slot does not alter this pass.
    const Slot order[3] = {kind == Kind::DRE ? outer : centre, kind == Kind::DRE ? centre : outer,
                           {HeldGrip::End, GrabbedEndGripByKind[k]}};
    for (const Slot& slot : order) {
      // Zero is a valid grip number; only a negative value means empty.
      if (slot.value < 0) continue;
      const KindCapabilities& caps = Capabilities(kind);
      if (!caps.dragGrip || !Store(kind).Used(SelectedObjectByKind[k])) continue;
      ObjectRecord& r = Objects(kind)[size_t(SelectedObjectByKind[k])];
      const int grip = slot.held == HeldGrip::Centre ? 0 : slot.value;
      const bool blockFollows = caps.dragGrip(r, slot.held, grip, mouse);
      processed = true;
      dragMoved = true;
      const GroupMoveRule& rule = caps.groupMove;
      // Tested after the drag rule has run, so the block receives the reference pixel and world
      // position as the rule left them.
      if (blockFollows && rule.TakesPart() && (IsInBlock(r) || IsMarked(r))) {
        const QPoint p = PixelAt(r, rule.referencePixel);
        MoveGroup(p.x(), p.y(), BlockNameOf(r), r.Get(rule.referenceX), r.Get(rule.referenceY));
      }
    }
  }
  return processed;
}

bool DragMovedObjects() { return dragMoved; }

ReleaseSteps& Release() {
  static ReleaseSteps steps;
  static const bool enrolled = EnrolTable(steps);
  (void)enrolled;
  return steps;
}

bool FinishHeldGrips() {
  bool finished = false;
  for (Kind kind : DragOrder()) {
    const size_t k = size_t(KindIndex(kind));
    for (HeldGrip held : {HeldGrip::Centre, HeldGrip::Outer, HeldGrip::End}) {
      qint32& slot = held == HeldGrip::Centre ? GrabbedCentreByKind[k]
                     : held == HeldGrip::Outer ? GrabbedGripByKind[k]
                                               : GrabbedEndGripByKind[k];
      if (slot < 0) continue;
      const KindCapabilities& caps = Capabilities(kind);
      if (caps.finishGrip && Store(kind).Used(SelectedObjectByKind[k]))
        caps.finishGrip(Objects(kind)[size_t(SelectedObjectByKind[k])], held, held == HeldGrip::Centre ? 0 : slot);
      // Redraws while the slot is still set; it is cleared only afterwards, even when no
      // finishGrip ran.
      RefreshAfterGrip();
      finished = true;
      slot = -1;
      EndRubberBand();
    }
  }
  if (finished && dragMoved) ObjectsChanged = 1;
  if (finished) dragMoved = false;
  return finished;
}

namespace {

// The cases of a release in the order they are tried; the first that takes it ends the release.
struct ReleaseCase {
  bool (*take)(Qt::MouseButton button, int x, int y);
};
constexpr ReleaseCase kReleaseCases[] = {
    {[](Qt::MouseButton button, int x, int y) {
      // Calling an empty std::function throws, so the step is tested first.
      return CurrentDemonstrationIs(kDemoVectorAddition) && Release().vectorPoints && Release().vectorPoints(button, x, y);
    }},
    {[](Qt::MouseButton button, int x, int y) {
      return button == Qt::LeftButton && MeasuringActive && Release().measuringClick && Release().measuringClick(x, y);
    }},
    {[](Qt::MouseButton button, int, int) {
      const bool finished = button == Qt::LeftButton && FinishHeldGrips();
      // Runs for any button, whether or not a grip was finished, but only when neither earlier
      // case took the release. It does not affect the result.
      TrapRelease();
      return finished;
    }},
};

}  // namespace

bool FinishGripDrag(Qt::MouseButton button, int x, int y) {
  for (const ReleaseCase& c : kReleaseCases)
    if (c.take(button, x, y)) return true;
  return false;
}

}  // namespace kv

namespace kv {

void InstallGripDragSteps() {
  GripDrag().DragGrip = [](int x, int y) { return DragGrip(x, y); };
  GripDrag().StartGroupMove = [](qint32 px, qint32 py, const QString& name, double wx, double wy) {
    StartGroupMove(px, py, name, wx, wy);
  };
  // The button arrives as a plain int and is cast back here.
  GripDrag().FinishGripDrag = [](int button, int x, int y) {
    return FinishGripDrag(Qt::MouseButton(button), x, y);
  };
}

}  // namespace kv
