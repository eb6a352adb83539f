// Polylines (TPoly: POL), polygons (TPolygon: PLY), point series (TPunktFolge: PUF), line series
// (TLinienfolge: LFO) and arrow series (TPfeilfolge: PFO).
#include "objects2d/kinds/kind_modules.h"
#include "objects2d/object_records.h"

namespace kv {

namespace {

constexpr qint32 kEntries = 101;

// A point list: its count field, the points and their grips.
struct PointList {
  Kind kind;
  Field<qint32> count;
  Field<double> x, y, gripX, gripY;
};
constexpr PointList kPointLists[] = {
    {Kind::POL, TPoly::PointCount, TPoly::PointX, TPoly::PointY, TPoly::PointGripX, TPoly::PointGripY},
    {Kind::PLY, TPolygon::PointCount, TPolygon::PointX, TPolygon::PointY, TPolygon::PointGripX,
     TPolygon::PointGripY},
    {Kind::PUF, TPunktFolge::PointCount, TPunktFolge::PointX, TPunktFolge::PointY, TPunktFolge::PointGripX,
     TPunktFolge::PointGripY},
};

// A segment list: its last index field, the segment ends and their grips.
struct SegmentList {
  Kind kind;
  Field<qint32> last;
  Field<double> startX, startY, endX, endY, startGripX, startGripY, endGripX, endGripY;
};
constexpr SegmentList kSegmentLists[] = {
    {Kind::LFO, TLinienfolge::LastIndex, TLinienfolge::StartX, TLinienfolge::StartY, TLinienfolge::EndX,
     TLinienfolge::EndY, TLinienfolge::StartGripX, TLinienfolge::StartGripY, TLinienfolge::EndGripX,
     TLinienfolge::EndGripY},
    {Kind::PFO, TPfeilfolge::LastIndex, TPfeilfolge::StartX, TPfeilfolge::StartY, TPfeilfolge::EndX,
     TPfeilfolge::EndY, TPfeilfolge::StartGripX, TPfeilfolge::StartGripY, TPfeilfolge::EndGripX,
     TPfeilfolge::EndGripY},
};

}  // namespace

void InstallSeriesKinds() {
  for (const PointList& list : kPointLists) {
    Capabilities(list.kind).syncGrips = [list](ObjectRecord& r) {
      const qint32 n = UsedEntries(r.Get(list.count), kEntries);
      for (qint32 i = 0; i < n; ++i) {
        r.Set(list.x, r.Get(list.gripX, i), i);
        r.Set(list.y, r.Get(list.gripY, i), i);
      }
    };
    Capabilities(list.kind).coordinatePoints = [list](const ObjectRecord& r, std::vector<CoordinatePoint>& points) {
      const qint32 n = UsedEntries(r.Get(list.count), kEntries);
      for (qint32 i = 0; i < n; ++i) points.push_back({r.Get(list.gripX, i), r.Get(list.gripY, i), 10, 0});
    };
  }
  for (const SegmentList& list : kSegmentLists) {
    Capabilities(list.kind).syncGrips = [list](ObjectRecord& r) {
      const qint32 n = UsedEntries(qint64(r.Get(list.last)) + 1, kEntries);
      for (qint32 i = 0; i < n; ++i) {
        r.Set(list.startX, r.Get(list.startGripX, i), i);
        r.Set(list.startY, r.Get(list.startGripY, i), i);
        r.Set(list.endX, r.Get(list.endGripX, i), i);
        r.Set(list.endY, r.Get(list.endGripY, i), i);
      }
    };
    Capabilities(list.kind).coordinatePoints = [list](const ObjectRecord& r, std::vector<CoordinatePoint>& points) {
      const qint32 n = UsedEntries(qint64(r.Get(list.last)) + 1, kEntries);
      for (qint32 i = 0; i < n; ++i) {
        points.push_back({r.Get(list.startGripX, i), r.Get(list.startGripY, i), 10, 0});
        points.push_back({r.Get(list.endGripX, i), r.Get(list.endGripY, i), 10, 0});
      }
    };
  }
}

}  // namespace kv
