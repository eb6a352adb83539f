// Dragging the grips of polylines (POL), polygons (PLY), series of points (PUF), of lines (LFO) and of
// arrows (PFO): the centre moves the whole object with its first point under the mouse, a point or
// segment-end grip moves that point alone. Their release, block moves and object trap points.
#include "objects2d/mouse/grip_drag.h"
#include "objects2d/kinds/drag_fields.h"
#include "objects2d/kinds/drag_modules.h"
#include "objects2d/kinds/kind_modules.h"

namespace kv {

namespace {

constexpr qint32 kListEntries = 101;

// The stored count goes through UsedEntries together with the list capacity. The loops and index
// checks below use this result, not the raw field.
qint32 PointsOf(const dragf::PointListFields& f, const ObjectRecord& r) {
  return UsedEntries(r.Get(f.count), kListEntries);
}
qint32 SegmentsOf(const dragf::SegmentListFields& f, const ObjectRecord& r) {
  // The record holds the last index, so 4 means five segments. Widening to 64 bits before adding 1
  // keeps the largest qint32 from overflowing.
  return UsedEntries(qint64(r.Get(f.last)) + 1, kListEntries);
}

// A point grip: its anchor moves by the whole mouse offset, the grip itself stays inside the curve box.
void DragListPoint(ObjectRecord& r, Field<double> x, Field<double> y, const PixelField& pixel, Field<double> anchorX,
                   Field<double> anchorY, int g, const DragMouse& m) {
  // The offset must be taken before PlaceHeldGrip overwrites the grip position it is measured
  // from.
  const double dx = MouseWorldX(m.x) - r.Get(x, g), dy = MouseWorldY(m.y) - r.Get(y, g);
  PlaceHeldGrip(r, x, y, pixel, g, m);
  r.Set(anchorX, r.Get(anchorX, g) + dx, g);
  r.Set(anchorY, r.Get(anchorY, g) + dy, g);
}

void InstallPointList(Kind kind, const dragf::PointListFields& f, std::vector<MovedField> fields, bool markedAcross) {
  KindCapabilities& c = Capabilities(kind);
  c.dragGrip = [f](ObjectRecord& r, HeldGrip held, int g, const DragMouse& m) {
    const qint32 n = PointsOf(f, r);
    if (held == HeldGrip::Centre) {
      PlacePixel(r, f.centreGripX, f.centreGripY, f.centreGripPixel, 0, QPoint(m.x - 45, m.y));
      // The shift is measured from the first point's anchor, which puts that point under the mouse
      // while the others keep their distances. Anchors at x 2 and 5 with the mouse at 10 give a
      // shift of 8 and points at 10 and 13. The anchors themselves are not changed, so each mouse
      // move starts from the same shape.
      const double dx = MouseWorldX(m.x) - r.Get(f.gripAnchorX, 0), dy = MouseWorldY(m.y) - r.Get(f.gripAnchorY, 0);
      for (qint32 i = 0; i < n; ++i)
        PlaceWorld(r, f.gripX, f.gripY, f.gripPixels, i, r.Get(f.gripAnchorX, i) + dx, r.Get(f.gripAnchorY, i) + dy);
      return true;
    }
    if (held == HeldGrip::Outer && g >= 0 && g < n)
      DragListPoint(r, f.gripX, f.gripY, f.gripPixels, f.gripAnchorX, f.gripAnchorY, g, m);
    return false;
  };
  c.finishGrip = [f](ObjectRecord& r, HeldGrip held, int g) {
    if (held == HeldGrip::Outer && g >= 0 && g < PointsOf(f, r)) StoreFromPixel(r, f.gripX, f.gripY, f.gripPixels, g);
  };
  c.trapPoints = [f](const ObjectRecord& r, std::vector<QPointF>& points) {
    AppendPoints(r, f.gripX, f.gripY, 0, PointsOf(f, r), points);
  };
  GroupMoveRule& move = c.groupMove;
  move.Set(f.centreGripX, f.centreGripY, f.centreGripPixel, std::move(fields));
  move.itemCount = f.count;
  move.markedAcrossBlocks = markedAcross;
}

void InstallSegmentList(Kind kind, const dragf::SegmentListFields& f, std::vector<MovedField> fields) {
  KindCapabilities& c = Capabilities(kind);
  c.dragGrip = [f](ObjectRecord& r, HeldGrip held, int g, const DragMouse& m) {
    const qint32 n = SegmentsOf(f, r);
    if (held == HeldGrip::Centre) {
      PlacePixel(r, f.centreGripX, f.centreGripY, f.centreGripPixel, 0, QPoint(m.x - 45, m.y));
      // The first start anchor sets the shift for start and end grips alike, so every segment
      // keeps its length and direction.
      const double dx = MouseWorldX(m.x) - r.Get(f.gripAnchorX, 0), dy = MouseWorldY(m.y) - r.Get(f.gripAnchorY, 0);
      for (qint32 i = 0; i < n; ++i) {
        PlaceWorld(r, f.gripX, f.gripY, f.gripPixels, i, r.Get(f.gripAnchorX, i) + dx, r.Get(f.gripAnchorY, i) + dy);
        PlaceWorld(r, f.endGripX, f.endGripY, f.endGripPixels, i, r.Get(f.endGripAnchorX, i) + dx,
                   r.Get(f.endGripAnchorY, i) + dy);
      }
      return true;
    }
    // One range check serves both grip types, since Outer and End each use the segment index:
    // Outer is the start of segment g, End its end.
    if (g < 0 || g >= n) return false;
    if (held == HeldGrip::Outer) DragListPoint(r, f.gripX, f.gripY, f.gripPixels, f.gripAnchorX, f.gripAnchorY, g, m);
    if (held == HeldGrip::End)
      DragListPoint(r, f.endGripX, f.endGripY, f.endGripPixels, f.endGripAnchorX, f.endGripAnchorY, g, m);
    return false;
  };
  c.finishGrip = [f](ObjectRecord& r, HeldGrip held, int g) {
    if (held == HeldGrip::Outer && g >= 0 && g < SegmentsOf(f, r)) StoreFromPixel(r, f.gripX, f.gripY, f.gripPixels, g);
  };
  c.trapPoints = [f](const ObjectRecord& r, std::vector<QPointF>& points) {
    const qint32 n = SegmentsOf(f, r);
    // All starts come first, then all ends, not alternating. Three segments add six points, with
    // the end of the first one fourth.
    AppendPoints(r, f.gripX, f.gripY, 0, n, points);
    AppendPoints(r, f.endGripX, f.endGripY, 0, n, points);
  };
  GroupMoveRule& move = c.groupMove;
  move.Set(f.centreGripX, f.centreGripY, f.centreGripPixel, std::move(fields));
  move.itemCount = f.last;
  // f.last is an index, not a count as in InstallPointList, and this flag tells the block move so.
  // Without it the two meanings of itemCount could not be told apart.
  move.countIsLast = true;
  move.markedAcrossBlocks = true;
}

}  // namespace

void InstallSeriesDragRules() {
  constexpr quint32 n = kListEntries;
  // Each list of 101 doubles takes 808 bytes, hence the steps 1738, 2546, 3354, 4162. The pixel
  // pairs at 4970 take 808 as well and end at 5778, where the companions begin, each 4080 bytes
  // after its field.
  InstallPointList(Kind::POL, dragf::kPoly,
                   {MovedX(1698, 5778), MovedY(1706, 5786), MovedX(1714, 5794), MovedY(1722, 5802),
                    MovedPixels(1730, 5810), MovedX(1738, 5818, n, true), MovedY(2546, 6626, n, true),
                    MovedX(3354, 7434, n, true), MovedY(4162, 8242, n, true), MovedPixels(4970, 9050, n, true)},
                   true);
  // PLY breaks the even spacing: the companion of the centre pixel at 1665 comes after the four
  // coordinate lists, at 8169 + 808 = 8977. The point lists therefore lie only 4072 bytes before
  // their companions, while the other fields apart from that pixel keep 4080. Do not derive these
  // numbers from one fixed distance.
  InstallPointList(Kind::PLY, dragf::kPolygon,
                   {MovedX(1633, 5713), MovedY(1641, 5721), MovedX(1649, 5729), MovedY(1657, 5737),
                    MovedX(1673, 5745, n, true), MovedY(2481, 6553, n, true), MovedX(3289, 7361, n, true),
                    MovedY(4097, 8169, n, true), MovedPixels(1665, 8977), MovedPixels(4905, 8985, n, true)},
                   false);
  InstallPointList(Kind::PUF, dragf::kPunktFolge,
                   {MovedX(1637, 5717), MovedY(1645, 5725), MovedX(1653, 5733), MovedY(1661, 5741),
                    MovedPixels(1669, 5749), MovedX(1677, 5757, n, true), MovedY(2485, 6565, n, true),
                    MovedX(3293, 7373, n, true), MovedY(4101, 8181, n, true), MovedPixels(4909, 8989, n, true)},
                   true);
  // Ten lists of 808 bytes follow the centre fields, so the companions start at 3350 + 8080 =
  // 11430, each 8120 bytes after its field.
  InstallSegmentList(Kind::LFO, dragf::kLinienfolge,
                     {MovedX(3310, 11430), MovedY(3318, 11438), MovedX(3326, 11446), MovedY(3334, 11454),
                      MovedPixels(3342, 11462), MovedX(3350, 11470, n, true), MovedY(4158, 12278, n, true),
                      MovedX(4966, 13086, n, true), MovedY(5774, 13894, n, true), MovedX(6582, 14702, n, true),
                      MovedY(7390, 15510, n, true), MovedX(8198, 16318, n, true), MovedY(9006, 17126, n, true),
                      MovedPixels(9814, 17934, n, true), MovedPixels(10622, 18742, n, true)});
  // The same arrangement as LFO with every offset 58 lower, companions included: 3310 becomes 3252
  // and 11430 becomes 11372.
  InstallSegmentList(Kind::PFO, dragf::kPfeilfolge,
                     {MovedX(3252, 11372), MovedY(3260, 11380), MovedX(3268, 11388), MovedY(3276, 11396),
                      MovedPixels(3284, 11404), MovedX(3292, 11412, n, true), MovedY(4100, 12220, n, true),
                      MovedX(4908, 13028, n, true), MovedY(5716, 13836, n, true), MovedX(6524, 14644, n, true),
                      MovedY(7332, 15452, n, true), MovedX(8140, 16260, n, true), MovedY(8948, 17068, n, true),
                      MovedPixels(9756, 17876, n, true), MovedPixels(10564, 18684, n, true)});
}

// Runs each family installer declared in drag_modules.h once; a new family needs its call added to
// this list.
void InstallDragRules() {
  InstallLineDragRules();
  InstallArrowDragRules();
  InstallCircleDragRules();
  InstallCirclePartDragRules();
  InstallFigureDragRules();
  InstallSeriesDragRules();
  InstallPointTextDragRules();
}

}  // namespace kv
