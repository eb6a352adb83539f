// The analysis blocks of polygons, polylines and the series of lines, arrows and points.
#include "objects2d/analysis/analysis_format.h"
#include "objects2d/analysis/analysis_listing.h"
#include "objects2d/kinds/kind_modules.h"

namespace kv {

namespace {

QString PointName(int number) { return "P" + QString::number(number); }

// The point arrays of a polygon, polyline or series of points and the count of their used entries.
struct SeriesPoints {
  Field<double> x, y;
  Field<qint32> count;
};
SeriesPoints PointsOf(RecordType type) {
  switch (type) {
    case RecordType::TPolygon:
      return {TPolygon::PointX, TPolygon::PointY, TPolygon::PointCount};
    case RecordType::TPoly:
      return {TPoly::PointX, TPoly::PointY, TPoly::PointCount};
    default:
      return {TPunktFolge::PointX, TPunktFolge::PointY, TPunktFolge::PointCount};
  }
}
int UsedPoints(const ObjectRecord& r, const SeriesPoints& p) { return UsedEntries(r.Get(p.count), qint32(p.x.count)); }
AnalysisPoint PointAt(const ObjectRecord& r, const SeriesPoints& p, int i) { return At(r.Get(p.x, i), r.Get(p.y, i)); }

// "  Length line segment  P1 - P2 = 5.000  Angle of inclination beta = 53.130 °"
void AddSegmentValues(AnalysisLine& line, int from, int to, AnalysisPoint a, AnalysisPoint b) {
  line << "  Length line segment  " << PointName(from) << " - " << PointName(to) << " = "
       << SegmentLength(a.x, a.y, b.x, b.y) << "  Angle of inclination beta = " << Inclination(a.x, a.y, b.x, b.y)
       << " °";
}

// Points named from `first` on: P0, P1, ... for polygons and series of points, P1, P2, ... for polylines.
AnalysisLineWriter PointLines(int first) {
  return [first](const AnalysisObject& o, AnalysisLines& out) {
    const SeriesPoints p = PointsOf(o.record.Type());
    const int n = UsedPoints(o.record, p);
    for (int i = 0; i < n; ++i) out.Add(AnalysisLine() << PointName(first + i) << " " << PointAt(o.record, p, i));
  };
}

void PolygonSides(const AnalysisObject& o, AnalysisLines& out) {
  const SeriesPoints p = PointsOf(o.record.Type());
  const int n = UsedPoints(o.record, p);
  for (int i = 0; i < n; ++i) {
    const int j = i + 1 < n ? i + 1 : 0;
    const AnalysisPoint a = PointAt(o.record, p, i), b = PointAt(o.record, p, j);
    AnalysisLine line;
    line << PointName(i) << " " << a;
    AddSegmentValues(line, i, j, a, b);
    out.Add(line);
  }
}

void PolylineSegments(const AnalysisObject& o, AnalysisLines& out) {
  const SeriesPoints p = PointsOf(o.record.Type());
  const int n = UsedPoints(o.record, p);
  for (int i = 1; i < n; ++i) {
    const AnalysisPoint a = PointAt(o.record, p, i - 1), b = PointAt(o.record, p, i);
    AnalysisLine line;
    line << PointName(i) << " " << a << "  " << PointName(i + 1) << " " << b;
    AddSegmentValues(line, i, i + 1, a, b);
    out.Add(line);
  }
}

// The segments of a series of lines or arrows, each with its values when `detailed`.
AnalysisLineWriter SeriesSegments(bool detailed) {
  return [detailed](const AnalysisObject& o, AnalysisLines& out) {
    const ObjectRecord& r = o.record;
    const bool lines = r.Type() == RecordType::TLinienfolge;
    const Field<double> sx = lines ? TLinienfolge::StartX : TPfeilfolge::StartX;
    const Field<double> sy = lines ? TLinienfolge::StartY : TPfeilfolge::StartY;
    const Field<double> ex = lines ? TLinienfolge::EndX : TPfeilfolge::EndX;
    const Field<double> ey = lines ? TLinienfolge::EndY : TPfeilfolge::EndY;
    const qint32 last = lines ? r.Get(TLinienfolge::SegmentHigh) : r.Get(TPfeilfolge::SegmentHigh);
    const int n = UsedEntries(qint64(last) + 1, qint32(sx.count));
    for (int k = 0; k < n; ++k) {
      const AnalysisPoint a = At(r.Get(sx, k), r.Get(sy, k)), b = At(r.Get(ex, k), r.Get(ey, k));
      AnalysisLine line;
      line << PointName(2 * k) << " " << a << "  " << PointName(2 * k + 1) << " " << b;
      if (detailed) AddSegmentValues(line, 2 * k, 2 * k + 1, a, b);
      out.Add(line);
    }
  };
}

}  // namespace

void InstallSeriesAnalysis() {
  SetAnalysisBlock(Kind::PLY, "Polygon", "PO", PointLines(0), PolygonSides).detailsReplaceCoordinates = true;
  SetAnalysisBlock(Kind::POL, "Polyline", "PL", PointLines(1), PolylineSegments).detailsReplaceCoordinates = true;
  SetAnalysisBlock(Kind::LFO, "Series of lines", "SL", SeriesSegments(false), SeriesSegments(true))
      .detailsReplaceCoordinates = true;
  SetAnalysisBlock(Kind::PFO, "Series of arrows", "SA", SeriesSegments(false), SeriesSegments(true))
      .detailsReplaceCoordinates = true;
  SetAnalysisBlock(Kind::PUF, "Series of points", "PS", PointLines(0));
}

}  // namespace kv
