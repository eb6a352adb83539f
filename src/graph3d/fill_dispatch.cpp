#include "graph3d/fill_dispatch.h"

#include <algorithm>
#include <vector>

#include "core/shared_state.h"
#include "core/window_keys.h"
#include "graph3d/segment_store.h"
#include "graph3d/topic_query.h"

namespace kv {

namespace {

std::vector<FillRow>& FillRows() {
  static std::vector<FillRow> rows;
  [[maybe_unused]] static const bool enrolled = EnrolTable(rows);
  return rows;
}

QPoint First(const TSegment3D& s) { return {s.ScreenX1, s.ScreenY1}; }
QPoint Second(const TSegment3D& s) { return {s.ScreenX2, s.ScreenY2}; }

}  // namespace

void RegisterFillRow(FillRow Row) {
  auto& rows = FillRows();
  const auto at = std::upper_bound(rows.begin(), rows.end(), Row.Order,
                                   [](int order, const FillRow& row) { return order < row.Order; });
  rows.insert(at, std::move(Row));
}

bool RunFillDispatch(Canvas& c, TColor Colour, std::span<TSegment3D> Segs, int High) {
  for (const FillRow& row : std::vector<FillRow>(FillRows())) {
    if (!row.Applies || !row.Applies()) continue;
    if (row.Draw) row.Draw(c, Colour, Segs, High);
    if (!row.Continues) return true;
  }
  return false;
}

void FillSurfaceOfRevolution(Canvas& c, std::span<TSegment3D> Segs, int High) {
  c.Brush.Style = GdiBrushStyle::Solid;
  c.Brush.Color = FillColour;
  const int n = WalkCount(Segs, High);
  for (int i = 0; i < n; ++i) {
    if (!ProjectSegment(Segs[std::size_t(i)])) return;
    if (i <= 24 || i > High - 3 || i % 2 != 0) continue;
    const TSegment3D& s = Segs[std::size_t(i)];
    const TSegment3D& back = Segs[std::size_t(i - 2)];
    if (i % 24 == 0 && i % 48 != 0) {
      const QPoint q[4] = {First(back), Second(back), Second(Segs[std::size_t(i - 1)]),
                           First(Segs[std::size_t(i - 48)])};
      if (q[0].y() == q[1].y() && q[1].y() == q[3].y()) continue;
      DrawScreenPolygon(c, q);
    } else {
      const QPoint q[4] = {Second(s), First(s), First(back), Second(back)};
      DrawScreenPolygon(c, q);
    }
  }
}

void InstallIntegralFillRow() {
  RegisterFillRow({1, [] { return TopicOpen(kIntegrals3dWindow.objectName); },
                   [](Canvas& c, TColor, std::span<TSegment3D> segs, int high) { FillSurfaceOfRevolution(c, segs, high); },
                   true});
}

}  // namespace kv
