/*
 * Brings the objects of a construction onto a canvas in a fixed order. The grips are synchronised
 * first, so that the drawing uses up-to-date coordinates, and the coordinate texts come last, on
 * top of the objects. The first and last steps loop over kinds in a given order, ask the
 * capability table for a function and skip kinds that have none.
 */
#include "objects2d/object_pass.h"

#include <cmath>

#include "core/number_text.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/world_drawing.h"
#include "objects2d/model/object_state.h"
#include "objects2d/object_drawing.h"

namespace kv {

namespace {

// The upper bound is the smaller of store.high and the last existing index: high 5 with four
// objects stops at 3. The size is cast to a signed type before the subtraction, so an empty store
// gives -1 and no round.
void SyncGrips() {
  for (Kind kind : GripSyncOrder()) {
    const auto& sync = Capabilities(kind).syncGrips;
    if (!sync) continue;
    KindStore& store = Store(kind);
    const qint64 last = std::min<qint64>(store.high, qint64(store.objects.size()) - 1);
    for (qint64 i = 0; i <= last; ++i) sync(store.objects[size_t(i)]);
  }
}

void WriteCoordinateValues(Canvas& canvas) {
  std::vector<CoordinatePoint> points;
  for (Kind kind : CoordinateValueOrder()) {
    const auto& collect = Capabilities(kind).coordinatePoints;
    if (!collect) continue;
    const KindStore& store = Store(kind);
    const qint64 last = std::min<qint64>(store.high, qint64(store.objects.size()) - 1);
    for (qint64 i = 0; i <= last; ++i) {
      const ObjectRecord& r = store.objects[size_t(i)];
      const RecordLayout& layout = r.Layout();
      // Hidden objects never get a text. Visible ones get it when their own flag is set or
      // AllCoordinatesShown is on.
      if (r.ByteAt(layout.hidden) != 0) continue;
      if (r.ByteAt(layout.stateFlags) == 0 && !AllCoordinatesShown) continue;
      points.clear();
      collect(r, points);
      canvas.Font.setBold(true);
      for (const CoordinatePoint& p : points) {
        // Rounded in double: the long double rounding of the library is many times slower.
        const Extended sx = std::nearbyint(double(ObjectPainter::Sx(p.x))) + p.dx;
        const Extended sy = std::nearbyint(double(ObjectPainter::Sy(p.y))) + p.dy;
        // A position no pixel can hold is skipped.
        if (!std::isfinite(sx) || !std::isfinite(sy) || std::fabs(sx) > 32767 || std::fabs(sy) > 32767) continue;
        canvas.TextOut(int(sx), int(sy), p.singleValue ? FixedText(p.value, 3, 12) : CoordinateText(p.x, p.y));
      }
    }
  }
}

}  // namespace

QString CoordinateText(double x, double y) { return TableNumberText(x) + " / " + TableNumberText(y); }

void RunObjectPass(Canvas& canvas) {
  SyncGrips();
  {
    // The collector is shared by both drawing calls and ends with this block, before the brush is
    // changed for the texts.
    LabelCollector labels;
    DrawAllObjects(canvas, labels);
    DrawReferencePoints(canvas, labels);
  }
  canvas.Brush.Style = GdiBrushStyle::Clear;
  WriteCoordinateValues(canvas);
}

void RunObjectPass() {
  EndGraphCanvases();
  Canvas canvas(&ObjectLayer);
  RunObjectPass(canvas);
}

}  // namespace kv
