/*
 * Turns the grip layout in each kind's vocabulary into pixel positions, hit tests, grab state and
 * pickers. RefreshGrips writes the pixels from the world positions through the current scale and
 * origin; the hit test and the pickers read those stored pixels, so both lag behind a moved object
 * or a changed view until a refresh has run. A hit clears the whole grab state and then sets one
 * slot, which HeldKind and SelectedGroupName read back. Where the family allows it, the hit also
 * starts the block move through the GripDrag table.
 */
#include "objects2d/mouse/grips.h"

#include <cmath>
#include <cstdlib>

#include "core/display_settings.h"
#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "demos/demo_points.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "objects2d/kinds/kind_modules.h"
#include "objects2d/model/object_state.h"
#include "objects2d/mouse/grip_drag_slots.h"

namespace kv {

namespace {

// Upper limit for a grip count read from a record, so that a count too large cannot lead the loops
// past the grip arrays.
constexpr qint32 kGripEntries = 101;

size_t Slot(Kind kind) { return size_t(KindIndex(kind)); }

void RefreshRow(const GripRow& row, ObjectRecord& r, int count, bool swapped) {
  // A row with pixel positions only has nothing to derive them from, so its pixels stay as they
  // are.
  if (!row.HasWorld()) return;
  for (int i = 0; i < count; ++i) {
    const double x = r.Get(row.x, i), y = r.Get(row.y, i);
    // A swapped row holds y in its x field, so the two are crossed here to give the true pixel;
    // the anchors below take the stored values uncrossed.
    row.pixel.Set(r, i, swapped ? GripPixelOf(y, x) : GripPixelOf(x, y));
    if (row.HasAnchors()) {
      r.Set(row.anchorX, x, i);
      r.Set(row.anchorY, y, i);
    }
  }
}

// Records the hit on grip `grip` (or the centre or an end grip) of object `index`.
void TakeGrip(Kind kind, qint32 index, std::array<qint32, 29>* slots29, int grip) {
  // Clearing first keeps at most one grip held over the three arrays and drops a held
  // demonstration point.
  ClearGripSelection();
  // A null array stands for the outer grips.
  if (slots29)
    (*slots29)[Slot(kind)] = grip;
  else
    GrabbedGripByKind[Slot(kind)] = grip;
  SelectedObjectByKind[Slot(kind)] = index;
}

void StartGroupMoveFrom(const ObjectRecord& r, const GripRow& row, int grip) {
  // Calling an empty std::function throws, so an unfilled step has to be skipped here.
  if (!GripDrag().StartGroupMove) return;
  // The reference is the grip's stored pixel, not the mouse position, so the few pixels by which
  // the press missed the grip do not enter the block offsets.
  const QPoint p = row.pixel.Get(r, grip);
  GripDrag().StartGroupMove(p.x(), p.y(), BlockNameOf(r), r.Get(row.x, grip), r.Get(row.y, grip));
}

// The hit test of one object; true when one of its grips was taken.
bool HitObject(Kind kind, qint32 index, const ObjectRecord& r, int x, int y) {
  const GripVocabulary& v = Capabilities(kind).grips;
  const int n = v.OuterCount(r);
  switch (v.family) {
    case GripFamily::None: return false;
    case GripFamily::WithCentre: {
      // The centre is tested before the outer grips and so wins where they overlap.
      if (GripHit(x, y, v.centre.pixel.Get(r, 0))) {
        TakeGrip(kind, index, &GrabbedCentreByKind, 0);
        StartGroupMoveFrom(r, v.centre, 0);
        return true;
      }
      // An object in a block or marked can only be moved as a whole, so its outer grips are passed
      // over. Returning false lets the search go on with the next object.
      if (IsInBlock(r) || IsMarked(r) || (v.turnedOffersCentreOnly && v.Turned(r))) return false;
      for (int i = 0; i < n; ++i) {
        if (!GripHit(x, y, v.outer.pixel.Get(r, i))) continue;
        TakeGrip(kind, index, nullptr, i);
        return true;
      }
      // Segment starts were tested first, so where a start and an end share a pixel the start is
      // taken.
      if (!v.HasEnds()) return false;
      for (int i = 0; i < n; ++i) {
        if (!GripHit(x, y, v.ends.pixel.Get(r, i))) continue;
        TakeGrip(kind, index, &GrabbedEndGripByKind, i);
        return true;
      }
      return false;
    }
    case GripFamily::TwoPoint:
    case GripFamily::Plain:
    case GripFamily::Single:
      // No block or mark is checked here: these families offer every counted grip in either state.
      for (int i = 0; i < n; ++i) {
        if (!GripHit(x, y, v.outer.pixel.Get(r, i))) continue;
        TakeGrip(kind, index, nullptr, i);
        // Either grip of a two-point kind moves its block from grip 0.
        if (v.family != GripFamily::Plain) StartGroupMoveFrom(r, v.outer, 0);
        return true;
      }
      return false;
  }
  return false;
}

// The rectangle (x1, y1)-(x2, y2) as the canvas draws it with a solid one-pixel pen: the outline on its
// outer pixels, the inside with the brush. A picture holds thousands, so on a plain layer the pixels are
// written directly.
void PickerSquare(Canvas& canvas, int x1, int y1, int x2, int y2) {
  // x2 and y2 are exclusive. A picker at x 50 with TrapRadius 4 runs from x1 = 46 to x2 = 54 and
  // covers the 8 pixels 46 to 53.
  const int w = x2 - x1, h = y2 - y1;
  if (w <= 0 || h <= 0) return;
  const bool filled = canvas.Brush.Style == GdiBrushStyle::Solid;
  QImage* image = canvas.Image();
  // Direct writing needs 32-bit opaque pixels, one image pixel per canvas unit and no clipping;
  // any other layer takes the FillRect way below.
  if (image && image->format() == QImage::Format_RGB32 && image->devicePixelRatio() == 1 && !canvas.ClipRect()) {
    canvas.End();
    const QRgb pen = ToQColor(canvas.Pen.Color).rgb(), brush = ToQColor(canvas.Brush.Color).rgb();
    const QPoint o = canvas.Origin();
    // Clipping to the image keeps the row pointers in range. The edge tests below use the
    // unclipped corners, so a square cut off by the border gets no false edge there.
    const QRect box = QRect(x1 + o.x(), y1 + o.y(), w, h).intersected(image->rect());
    for (int y = box.top(); y <= box.bottom(); ++y) {
      QRgb* row = reinterpret_cast<QRgb*>(image->scanLine(y));
      const bool edgeRow = y == y1 + o.y() || y == y2 - 1 + o.y();
      for (int x = box.left(); x <= box.right(); ++x) {
        if (edgeRow || x == x1 + o.x() || x == x2 - 1 + o.x())
          row[x] = pen;
        else if (filled)
          row[x] = brush;
      }
    }
    return;
  }
  const CanvasBrush brush = canvas.Brush;
  // Up to two pixels wide or high, a square is all outline and has no inside to fill.
  if (filled && w > 2 && h > 2) canvas.FillRect(QRect(x1 + 1, y1 + 1, w - 2, h - 2));
  // FillRect paints with the brush, so the brush takes the pen colour for the four edges and is
  // put back afterwards.
  canvas.Brush = {canvas.Pen.Color, GdiBrushStyle::Solid};
  canvas.FillRect(QRect(x1, y1, w, 1));
  canvas.FillRect(QRect(x1, y2 - 1, w, 1));
  canvas.FillRect(QRect(x1, y1, 1, h));
  canvas.FillRect(QRect(x2 - 1, y1, 1, h));
  canvas.Brush = brush;
}

void Picker(Canvas& canvas, QPoint p, TColor brush, TColor colour) {
  // DrawGripPicker sets the brush style but not its colour, so the colour has to be in place
  // before the call.
  canvas.Brush.Color = brush;
  DrawGripPicker(canvas, p, colour);
}

void PickersOf(Kind kind, const ObjectRecord& r, Canvas& canvas) {
  const GripVocabulary& v = Capabilities(kind).grips;
  const bool free = !IsInBlock(r) && !IsMarked(r);
  const int n = v.OuterCount(r);
  auto outer = [&] {
    // While the object is turned, its outer pickers are left out even if the hit test still offers
    // those grips.
    if (!free || v.Turned(r)) return;
    for (int i = 0; i < n; ++i) {
      Picker(canvas, v.outer.pixel.Get(r, i), clSilver, clBlack);
      if (v.HasEnds()) Picker(canvas, v.ends.pixel.Get(r, i), clSilver, clBlack);
    }
  };
  // For an object both in a block and marked, purple is drawn last and covers the green.
  auto centre = [&](QPoint p) {
    if (free) Picker(canvas, p, clYellow, clRed);
    if (IsInBlock(r)) Picker(canvas, p, clGreen, clGreen);
    if (IsMarked(r)) Picker(canvas, p, clPurple, clPurple);
  };
  switch (v.family) {
    case GripFamily::None: return;
    case GripFamily::WithCentre:
      // Pickers drawn later lie on top, so this order decides whether the centre or an outer grip
      // stays visible where they overlap.
      if (v.outerPickersFirst) outer();
      centre(v.centre.pixel.Get(r, 0));
      if (!v.outerPickersFirst) outer();
      return;
    case GripFamily::Single: centre(v.outer.pixel.Get(r, 0)); return;
    case GripFamily::TwoPoint:
      if (free) {
        for (int i = 0; i < n; ++i) Picker(canvas, v.outer.pixel.Get(r, i), clSilver, clBlack);
        return;
      }
      // In a block or marked, only grip 0 is shown, the reference from which HitObject starts the
      // move.
      if (IsInBlock(r)) Picker(canvas, v.outer.pixel.Get(r, 0), clGreen, clGreen);
      if (IsMarked(r)) Picker(canvas, v.outer.pixel.Get(r, 0), clPurple, clPurple);
      return;
    case GripFamily::Plain:
      for (int i = 0; i < n; ++i) Picker(canvas, v.outer.pixel.Get(r, i), clSilver, clBlack);
      return;
  }
}

bool ObjectPickersShown() {
  if (!ShowMousePickers || ConstructionWithAuxLines || ParametricTerms) return false;
  if (TopicFormExists(kParametricPolarWindow.ClassName())) return false;
  const bool conicWindow =
      TopicFormExists(kMidpointConicWindow.ClassName()) || TopicFormExists(kAxisParallelConicWindow.ClassName());
  // With a conic window open, the object pickers appear only while a demonstration runs.
  return !(conicWindow && !DemonstrationRunning());
}

}  // namespace

// ---- Vocabulary -------------------------------------------------------------------------------------

int GripVocabulary::OuterCount(const ObjectRecord& r) const {
  switch (countRule) {
    case GripCount::Fixed: return fixedCount;
    case GripCount::PointCount: return UsedEntries(r.Get(countField), kGripEntries);
    // The field holds the last index, so 4 means the five segments 0 to 4. Widening before the
    // addition keeps the largest qint32 from overflowing.
    case GripCount::LastSegment: return UsedEntries(qint64(r.Get(countField)) + 1, kGripEntries);
  }
  return 0;
}

QPointF GripVocabulary::OuterWorld(const ObjectRecord& r, int i) const {
  const double x = r.Get(outer.x, i), y = r.Get(outer.y, i);
  return swapped ? QPointF(y, x) : QPointF(x, y);
}

// The inverse of OuterWorld. It changes the world position only; the pixel follows at the next
// RefreshGrips.
void GripVocabulary::SetOuterWorld(ObjectRecord& r, int i, QPointF p) const {
  r.Set(outer.x, swapped ? p.y() : p.x(), i);
  r.Set(outer.y, swapped ? p.x() : p.y(), i);
}

QPoint GripPixelOf(double x, double y) {
  // With ScaleX = ScaleY = 0.02, OriginX = 300 and OriginY = 200, the point (2, 1) gives 100 + 300
  // = 400 and 200 - 50 + 5 = 155.
  return {NearestClamped(Extended(x) / ScaleX + OriginX), NearestClamped(OriginY - Extended(y) / ScaleY + 5)};
}

// ---- Record flags -----------------------------------------------------------------------------------

bool IsHidden(const ObjectRecord& r) { return r.ByteAt(r.Layout().hidden) != 0; }

bool IsMarked(const ObjectRecord& r) {
  // A negative offset means that the layout has no state flags; such an object is never marked,
  // and SetMarked leaves it untouched.
  const qint32 flags = r.Layout().stateFlags;
  return flags >= 0 && r.ByteAt(flags + 3) != 0;
}

void SetMarked(ObjectRecord& r, bool marked) {
  const qint32 flags = r.Layout().stateFlags;
  if (flags >= 0) r.SetByteAt(flags + 3, marked ? 1 : 0);
}

// ---- Refresh ----------------------------------------------------------------------------------------

void RefreshGrips(Kind kind, ObjectRecord& r) {
  const GripVocabulary& v = Capabilities(kind).grips;
  if (v.family == GripFamily::None) return;
  if (v.HasCentre()) RefreshRow(v.centre, r, 1, false);
  const int n = v.OuterCount(r);
  RefreshRow(v.outer, r, n, v.swapped);
  if (v.HasEnds()) RefreshRow(v.ends, r, n, false);
  // Runs last, so it can build on the rows just written.
  if (v.refreshExtra) v.refreshExtra(r);
}

void RefreshAllGrips() {
  if (ConstructionWithAuxLines) return;
  for (Kind kind : GripOrder()) {
    KindStore& store = Store(kind);
    for (qint32 i = 0; store.Used(i); ++i) RefreshGrips(kind, store.objects[size_t(i)]);
  }
}

// ---- Grab state -------------------------------------------------------------------------------------

void ClearGripSelection() {
  // Free slots hold -1 because grip 0 is a valid grip; demonstration points count from 1, so 0 is
  // free there.
  GrabbedCentreByKind.fill(-1);
  GrabbedGripByKind.fill(-1);
  GrabbedEndGripByKind.fill(-1);
  GrabbedDemoPoint = 0;
}

std::optional<Kind> HeldKind() {
  // A held demonstration point belongs to no kind and gives no result here.
  for (int k = 0; k < kKindCount; ++k) {
    const size_t s = size_t(k);
    if (GrabbedCentreByKind[s] != -1 || GrabbedGripByKind[s] != -1 || GrabbedEndGripByKind[s] != -1)
      return KindAt(k);
  }
  return std::nullopt;
}

bool SelectedGroupName() {
  SelectedBlockName.clear();
  const std::optional<Kind> kind = HeldKind();
  if (!kind) return false;
  const qint32 index = SelectedObjectByKind[Slot(*kind)];
  // The selected index outlives the grab and may point past the objects in use, so it is checked
  // before the record is read.
  if (!Store(*kind).Used(index)) return false;
  const ObjectRecord& r = Objects(*kind)[size_t(index)];
  // The name is stored even if the object is in no block; only the return value tells the two
  // apart.
  SelectedBlockName = BlockNameOf(r);
  return IsInBlock(r);
}

// ---- Hit test ---------------------------------------------------------------------------------------

bool GripHit(int x, int y, QPoint p) {
  // With TrapRadius 4, a grip at x 100 is hit from paint-box x 142 to 148: 141 and 149 lie exactly
  // 4 away and miss.
  return std::abs(x - kMouseOffsetX - p.x()) < TrapRadius && std::abs(y - p.y()) < TrapRadius;
}

bool HitTestGrips(int x, int y) {
  // Entry 0 of the pixel array is not used, since GrabbedDemoPoint = 0 means that no point is
  // held. The second bound holds if the count exceeds the limit.
  for (int i = 1; i <= DemoPointCount && i <= kDemoPointLimit; ++i) {
    if (!GripHit(x, y, DemoPointPixels[size_t(i)])) continue;
    ClearGripSelection();
    GrabbedDemoPoint = quint8(i);
    return true;
  }
  for (Kind kind : GripOrder()) {
    const KindStore& store = Store(kind);
    for (qint32 i = 0; store.Used(i); ++i) {
      const ObjectRecord& r = store.objects[size_t(i)];
      if (IsHidden(r)) continue;  // a hidden object has no grips to take
      if (HitObject(kind, i, r, x, y)) return true;
    }
  }
  return false;
}

// ---- Pickers ----------------------------------------------------------------------------------------

void DrawDemoPointMarker(Canvas& canvas, QPoint p) {
  // Pen and brush are set before the early return, so the canvas is left in this state even when
  // no marker is drawn.
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clBlack;
  canvas.Pen.Style = GdiPenStyle::Solid;
  canvas.Brush.Style = GdiBrushStyle::Clear;
  if (!AllPickersShown) return;
  canvas.Rectangle(p.x() - TrapRadius, p.y() - TrapRadius, p.x() + TrapRadius, p.y() + TrapRadius);
}

void DrawGripPicker(Canvas& canvas, QPoint p, TColor colour) {
  canvas.Pen.Style = GdiPenStyle::Solid;
  if (!AllPickersShown || ConeSectionGraph || PyramidSectionGraph) return;
  canvas.Pen.Width = 1;
  // Filled pickers get a black edge and show their state by the brush colour; unfilled ones show
  // it by the edge.
  canvas.Pen.Color = PickersFilled ? clBlack : colour;
  canvas.Brush.Style = PickersFilled ? GdiBrushStyle::Solid : GdiBrushStyle::Clear;
  const int x1 = p.x() - TrapRadius, y1 = p.y() - TrapRadius, x2 = p.x() + TrapRadius, y2 = p.y() + TrapRadius;
  // A grip beside a label leaves its letters whole, as the lines of the construction do.
  canvas.KeepingTexts(QRect(QPoint(x1, y1), QPoint(x2, y2)), [&] {
    // Both shapes may be switched on; the circle then lies over the square.
    if (PickerRectangle) PickerSquare(canvas, x1, y1, x2, y2);
    if (PickerCircle) canvas.Ellipse(x1, y1, x2, y2);
  });
}

void DrawObjectPickers(Canvas& canvas) {
  // PickerOrder sets what lies on top, independently of GripOrder, which sets what a press takes
  // first.
  for (Kind kind : PickerOrder()) {
    const KindStore& store = Store(kind);
    for (qint32 i = 0; store.Used(i); ++i) {
      const ObjectRecord& r = store.objects[size_t(i)];
      if (!IsHidden(r)) PickersOf(kind, r, canvas);
    }
  }
}

void DrawPickers(Canvas& canvas) {
  const bool parallelStretching =
      CurrentDemonstrationIs(kDemoMotions) && TopicChecked(kPlaneMotionsPanel.ClassName(), QStringLiteral("Rb_Parallelstreckung"));
  // During this motion the marker of point 1 is left out.
  for (int i = parallelStretching ? 2 : 1; i <= DemoPointCount && i <= kDemoPointLimit; ++i)
    DrawDemoPointMarker(canvas, DemoPointPixels[size_t(i)]);
  if (ObjectPickersShown()) DrawObjectPickers(canvas);
  // The pickers leave their own colours and styles on the canvas; later drawing starts again from
  // the background brush and a thin black pen.
  canvas.Brush.Color = GraphBackColor;
  canvas.Brush.Style = GdiBrushStyle::Solid;
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clBlack;
}

void DrawPickers() {
  Canvas canvas(&ObjectLayer);
  DrawPickers(canvas);
}

}  // namespace kv
