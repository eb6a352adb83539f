// Polylines (TPoly: POL), polygons (TPolygon: PLY), point series (TPunktFolge: PUF), line series
// (TLinienfolge: LFO) and arrow series (TPfeilfolge: PFO).
#include <cmath>

#include "graph2d/graph_state.h"
#include "graph2d/world_drawing.h"
#include "objects2d/kinds/kind_modules.h"
#include "objects2d/model/object_records.h"
#include "objects2d/model/object_state.h"
#include "objects2d/object_drawing.h"
#include "objects2d/relation_lines.h"

namespace kv {

namespace {

// The number of slots in each list, with indices 0 to 100. It is also the step between the blocks
// of the similarity's field and the size handed to PixelPairs, so it cannot be changed on its own.
constexpr qint32 kEntries = 101;

// A point list: its count field, the points and their grips.
struct PointList {
  Kind kind;
  // A number of points, unlike the last index in SegmentList. PointCountOf clamps it before it is
  // used as a loop bound.
  Field<qint32> count;
  Field<double> x, y, gripX, gripY;
};
// The first entry doubles as the fallback of PointListOf, so its place matters.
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
  // An index, not a count: 4 means five segments and -1 means none.
  Field<qint32> last;
  Field<double> startX, startY, endX, endY, startGripX, startGripY, endGripX, endGripY;
};
// SegmentListOf picks by position, so LFO must stay first and PFO second.
constexpr SegmentList kSegmentLists[] = {
    {Kind::LFO, TLinienfolge::LastIndex, TLinienfolge::StartX, TLinienfolge::StartY, TLinienfolge::EndX,
     TLinienfolge::EndY, TLinienfolge::StartGripX, TLinienfolge::StartGripY, TLinienfolge::EndGripX,
     TLinienfolge::EndGripY},
    {Kind::PFO, TPfeilfolge::LastIndex, TPfeilfolge::StartX, TPfeilfolge::StartY, TPfeilfolge::EndX,
     TPfeilfolge::EndY, TPfeilfolge::StartGripX, TPfeilfolge::StartGripY, TPfeilfolge::EndGripX,
     TPfeilfolge::EndGripY},
};

using P = ObjectPainter;

// The similarity's turned points of a list kind: x of entry k at k, y at 101 + k (then the ends at 202
// and 303 for the segment kinds).
constexpr Field<double> TurnedOf(Kind kind) {
  // PFO has no case of its own and is served by the default. Any other kind would get its field
  // too, so this is meant to be called with list kinds only.
  switch (kind) {
    case Kind::POL: return TPoly::SimilarityAux;
    case Kind::PLY: return TPolygon::SimilarityAux;
    case Kind::PUF: return TPunktFolge::SimilarityAux;
    case Kind::LFO: return TLinienfolge::SimilarityAux;
    default: return TPfeilfolge::SimilarityAux;
  }
}

const PointList& PointListOf(Kind kind) {
  for (const PointList& list : kPointLists)
    if (list.kind == kind) return list;
  // Reached only for a kind without a point list, which then gets the POL fields.
  return kPointLists[0];
}

const SegmentList& SegmentListOf(Kind kind) {
  return kind == Kind::LFO ? kSegmentLists[0] : kSegmentLists[1];
}

// Reads one entry together with its turned position. For k = 2 the turned x is in slot 2 and the
// turned y in slot 103. The index is not checked, so callers keep k below PointCountOf.
DefiningPoint ListPoint(Kind kind, const ObjectRecord& r, qint32 k) {
  const PointList& list = PointListOf(kind);
  const Field<double> turned = TurnedOf(kind);
  return {r.Get(list.x, k), r.Get(list.y, k), r.Get(turned, k), r.Get(turned, kEntries + k)};
}

// The segment's start and end.
std::array<DefiningPoint, 2> SegmentPoints(Kind kind, const ObjectRecord& r, qint32 k) {
  // The similarity's field holds four blocks of 101 values. Segment 2 finds its turned start in
  // slots 2 and 103 and its turned end in 204 and 305.
  const SegmentList& list = SegmentListOf(kind);
  const Field<double> turned = TurnedOf(kind);
  return {DefiningPoint{r.Get(list.startX, k), r.Get(list.startY, k), r.Get(turned, k), r.Get(turned, kEntries + k)},
          DefiningPoint{r.Get(list.endX, k), r.Get(list.endY, k), r.Get(turned, 2 * kEntries + k),
                        r.Get(turned, 3 * kEntries + k)}};
}

// A stored count outside the table cannot lead past it: 150 becomes 101 and -3 becomes 0.
qint32 PointCountOf(Kind kind, const ObjectRecord& r) { return UsedEntries(r.Get(PointListOf(kind).count), kEntries); }
qint32 SegmentCountOf(Kind kind, const ObjectRecord& r) {
  // Widening before the addition keeps the largest qint32 from overflowing; it ends up as 101. A
  // last index of -1 gives 0 segments.
  return UsedEntries(qint64(r.Get(SegmentListOf(kind).last)) + 1, kEntries);
}

// The relation lines of point k of a list object; points the source lacks are joined to nothing.
void PointRelation(ObjectPainter& painter, Kind kind, const ObjectRecord& r, const ObjectRecord* source,
                   const RelationFields& relation, qint32 k, RelationStyle style) {
  // A missing source ends here too, so painters can pass the null pointer they hold when the gate
  // is closed. A source with 3 points gives relation lines for points 0 to 2 only.
  if (!source || k >= PointCountOf(kind, *source)) return;
  // The canvas keeps this clear brush after the call, so a painter that fills shapes has to set
  // its own brush again.
  painter.canvas().Brush.Style = GdiBrushStyle::Clear;
  const DefiningPoint from = ListPoint(kind, *source, k), to = ListPoint(kind, r, k);
  DrawRelationBlock(painter, relation, std::span(&from, 1), std::span(&to, 1), style);
}

void PenOf(ObjectPainter& painter, const ObjectRecord& r) { painter.PenFromRecord(r); }

void PaintPolygons(Kind kind, ObjectPainter& painter) {
  // One buffer serves all objects. It is cleared for each of them, otherwise the corners of the
  // object before would join the next shape.
  std::vector<QPointF> screen;
  for (qint32 n : VisibleObjects(kind)) {
    const ObjectRecord& r = Objects(kind)[size_t(n)];
    const qint32 count = PointCountOf(kind, r);
    // An object without points is skipped before its relation is read or any drawing is done.
    if (count <= 0) continue;
    const bool gate = P::RelationGate(kind, n, r);
    const ObjectRecord* source = gate ? SourceOf(kind, r) : nullptr;
    const RelationFields relation = ReadRelation(r);
    screen.clear();
    for (qint32 k = 0; k < count; ++k) {
      const DefiningPoint p = ListPoint(kind, r, k);
      const Extended sx = P::Sx(p.x), sy = P::Sy(p.y);
      // The outline uses whole pixels, while the label below gets the unrounded position.
      screen.emplace_back(double(NearestPixel(sx)), double(NearestPixel(sy)));
      // Relation lines and labels are drawn while the corners are collected, so the polygon comes
      // last and its filling lies over them.
      PointRelation(painter, kind, r, source, relation, k, {true, true});
      if (LabelsVisible) painter.LabelPoint(sx, sy, ObjectPointLabel(kind, n, k));
    }
    // Pen and brush are set only now, because the relation lines drawn in the loop use the same
    // canvas and leave its brush clear.
    PenOf(painter, r);
    painter.Brush(r.Get(TPolygon::BrushColor), r.Get(TPolygon::Filled) != 0, r.Get(TPolygon::BrushStyle));
    painter.Polygon(screen);
  }
}

void PaintPolylines(Kind kind, ObjectPainter& painter) {
  std::vector<QPointF> screen;
  for (qint32 n : VisibleObjects(kind)) {
    const ObjectRecord& r = Objects(kind)[size_t(n)];
    const qint32 count = PointCountOf(kind, r);
    if (count <= 0) continue;
    const bool gate = P::RelationGate(kind, n, r);
    const ObjectRecord* source = gate ? SourceOf(kind, r) : nullptr;
    const RelationFields relation = ReadRelation(r);
    screen.clear();
    for (qint32 k = 0; k < count; ++k) {
      // Set again for each point, since the relation lines and label of the point before may have
      // changed the pen.
      PenOf(painter, r);
      const DefiningPoint p = ListPoint(kind, r, k);
      const Extended sx = P::Sx(p.x), sy = P::Sy(p.y);
      screen.emplace_back(double(NearestPixel(sx)), double(NearestPixel(sy)));
      painter.canvas().Brush.Style = GdiBrushStyle::Clear;
      PointRelation(painter, kind, r, source, relation, k, {true, true});
      // Points of a polyline are numbered from 1, those of polygons and point series from 0. The
      // suffixes set in InstallSeriesKinds follow the same rule.
      if (LabelsVisible)
        painter.LabelPoint(sx, sy, ObjectPointLabel(kind, n, k + 1));
    }
    // The line itself is drawn after all its points, so the record's pen has to be restored once
    // more after the last relation line and label.
    PenOf(painter, r);
    painter.canvas().Brush.Style = GdiBrushStyle::Clear;
    painter.Polyline(screen);
  }
}

void PaintPointSeries(Kind kind, ObjectPainter& painter) {
  for (qint32 n : VisibleObjects(kind)) {
    const ObjectRecord& r = Objects(kind)[size_t(n)];
    // No early exit is needed for an empty series: with a count of 0 the loop below does not run
    // and nothing is drawn.
    const qint32 count = PointCountOf(kind, r);
    const bool gate = P::RelationGate(kind, n, r);
    const ObjectRecord* source = gate ? SourceOf(kind, r) : nullptr;
    const RelationFields relation = ReadRelation(r);
    // Despite its name the value is used as a radius in pixels: 4 gives a disc 8 pixels across.
    const double d = r.Get(TPunktFolge::Diameter);
    for (qint32 k = 0; k < count; ++k) {
      PenOf(painter, r);
      // This has to stay inside the loop. PointRelation leaves the brush clear, and without a new
      // one the discs after the first relation would lose their filling.
      painter.Brush(r.Get(TPunktFolge::BrushColor), r.Get(TPunktFolge::Filled) != 0, 0);
      const DefiningPoint p = ListPoint(kind, r, k);
      const Extended sx = P::Sx(p.x), sy = P::Sy(p.y);
      painter.Ellipse(sx + d, sy - d, sx - d, sy + d);
      PointRelation(painter, kind, r, source, relation, k, {false, true});
      if (LabelsVisible) painter.LabelAt(sx, sy, ObjectPointLabel(kind, n, k));
    }
  }
}

// Draws LFO and PFO alike, segment by segment; the kinds differ only in how a segment is drawn and
// in the end mark that arrows can have.
void PaintSegmentSeries(Kind kind, ObjectPainter& painter) {
  const bool arrows = kind == Kind::PFO;
  Canvas& canvas = painter.canvas();
  for (qint32 n : VisibleObjects(kind)) {
    const ObjectRecord& r = Objects(kind)[size_t(n)];
    const qint32 count = SegmentCountOf(kind, r);
    const bool gate = P::RelationGate(kind, n, r);
    const ObjectRecord* source = gate ? SourceOf(kind, r) : nullptr;
    // Stays 0 without a source, so the test in the loop fails for every segment.
    const qint32 sourceCount = source ? SegmentCountOf(kind, *source) : 0;
    const RelationFields relation = ReadRelation(r);
    PenOf(painter, r);
    canvas.Brush.Style = GdiBrushStyle::Clear;
    for (qint32 k = 0; k < count; ++k) {
      const std::array<DefiningPoint, 2> ends = SegmentPoints(kind, r, k);
      // Old files end a series of arrows with one of four zeros.
      if (arrows && ends[0].x == 0 && ends[1].x == 0 && ends[0].y == 0 && ends[1].y == 0) break;
      // Repeated for each segment, because the arrow, relation lines and labels of the one before
      // share this canvas.
      PenOf(painter, r);
      if (arrows) {
        const bool filled = r.Get(TPfeilfolge::Filled) != 0;
        // The coordinates go in as both x values, then both y values, not point by point. An
        // unfilled arrow passes clRed in place of the record's brush colour.
        Pfeil(false, false, canvas, ends[0].x, ends[1].x, ends[0].y, ends[1].y, 5, 15,
              filled ? r.Get(TPfeilfolge::BrushColor) : clRed, r.Get(TPfeilfolge::PenColor),
              r.Get(TPfeilfolge::PenWidth), filled, true, r.Get(TPfeilfolge::PenStyle));
      } else {
        painter.ClampedMoveTo(P::Sx(ends[0].x), P::Sy(ends[0].y));
        painter.ClampedLineTo(P::Sx(ends[1].x), P::Sy(ends[1].y));
        canvas.Brush.Style = GdiBrushStyle::Clear;
      }
      // Segments are joined to the source by index. Those beyond the source's last one are drawn
      // without relation lines.
      if (source && k < sourceCount) {
        canvas.Brush.Style = GdiBrushStyle::Clear;
        const std::array<DefiningPoint, 2> from = SegmentPoints(kind, *source, k);
        DrawRelationBlock(painter, relation, from, ends);
      }
      if (LabelsVisible) {
        // Each segment takes two numbers, 2k for its start and 2k + 1 for its end, so segment 3 is
        // labelled with 6 and 7.
        painter.LabelPoint(P::Sx(ends[0].x), P::Sy(ends[0].y), ObjectPointLabel(kind, n, 2 * k));
        painter.LabelPoint(P::Sx(ends[1].x), P::Sy(ends[1].y), ObjectPointLabel(kind, n, 2 * k + 1));
      }
    }
  }
}

}  // namespace

void InstallSeriesKinds() {
  Capabilities(Kind::PLY).paint = PaintPolygons;
  Capabilities(Kind::POL).paint = PaintPolylines;
  Capabilities(Kind::PUF).paint = PaintPointSeries;
  Capabilities(Kind::LFO).paint = PaintSegmentSeries;
  Capabilities(Kind::PFO).paint = PaintSegmentSeries;
  for (Kind kind : {Kind::PLY, Kind::POL, Kind::PUF})
    Capabilities(kind).definingPoints = [kind](const ObjectRecord& r, DefiningPoints& points) {
      // The lambda keeps its own copy of kind, because it is called long after the loop variable
      // is gone.
      const qint32 count = PointCountOf(kind, r);
      // Polylines count from 1, as in PaintPolylines. The first point of a POL is -P1, that of a
      // PLY or PUF is -P0.
      const int first = kind == Kind::POL ? 1 : 0;
      for (qint32 k = 0; k < count; ++k) {
        points.push_back(ListPoint(kind, r, k));
        // ListPoint leaves the suffix empty, so it is added to the entry just stored.
        points.back().suffix = QStringLiteral("-P") + QString::number(k + first);
      }
    };
  for (Kind kind : {Kind::LFO, Kind::PFO})
    Capabilities(kind).definingPoints = [kind](const ObjectRecord& r, DefiningPoints& points) {
      const qint32 count = SegmentCountOf(kind, r);
      for (qint32 k = 0; k < count; ++k) {
        const std::array<DefiningPoint, 2> ends = SegmentPoints(kind, r, k);
        for (int e = 0; e < 2; ++e) {
          points.push_back(ends[size_t(e)]);
          // Gives the same numbers as the labels in PaintSegmentSeries: segment 1 yields -P2 and
          // -P3.
          points.back().suffix = QStringLiteral("-P") + QString::number(2 * k + e);
        }
      }
    };
  for (const PointList& list : kPointLists) {
    // The field table entry is captured by value, so the slot needs no lookup by kind when it
    // runs.
    Capabilities(list.kind).syncGrips = [list](ObjectRecord& r) {
      const qint32 n = UsedEntries(r.Get(list.count), kEntries);
      for (qint32 i = 0; i < n; ++i) {
        // Set takes the value first and the index last. Entries from n upwards keep their old
        // points.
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
      // The same widening and clamping as in SegmentCountOf, written out because the lambda holds
      // the list and not the kind.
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
        // Start and end are added in turn, so segment i sits at 2i and 2i + 1 of what is added
        // here, in step with the label numbers.
        points.push_back({r.Get(list.startGripX, i), r.Get(list.startGripY, i), 10, 0});
        points.push_back({r.Get(list.endGripX, i), r.Get(list.endGripY, i), 10, 0});
      }
    };
  }
}

void InstallSeriesGrips() {
  // Centre grip (on point 0), its anchor, its pixel; the point grips, their anchors and pixel pairs.
  struct Layout {
    Kind kind;
    Field<double> cx, cy, ax, ay;
    Field<qint32> px, py;
    Field<double> gx, gy, gax, gay;
    // A plain number rather than a field, passed on to PixelPairs together with kEntries.
    quint32 pixels;
    Field<qint32> count;
  };
  const Layout points[] = {
      {Kind::POL, TPoly::CentreGripX, TPoly::CentreGripY, TPoly::GripCopyX, TPoly::GripCopyY, TPoly::GripScreenX,
       TPoly::GripScreenY, TPoly::PointGripX, TPoly::PointGripY, TPoly::GripAnchorX, TPoly::GripAnchorY, 4970,
       TPoly::PointCount},
      {Kind::PLY, TPolygon::CentreGripX, TPolygon::CentreGripY, TPolygon::GripCopyX, TPolygon::GripCopyY,
       TPolygon::GripScreenX, TPolygon::GripScreenY, TPolygon::PointGripX, TPolygon::PointGripY,
       TPolygon::GripAnchorX, TPolygon::GripAnchorY, 4905, TPolygon::PointCount},
      {Kind::PUF, TPunktFolge::CentreGripX, TPunktFolge::CentreGripY, TPunktFolge::GripCopyX,
       TPunktFolge::GripCopyY, TPunktFolge::GripScreenX, TPunktFolge::GripScreenY, TPunktFolge::PointGripX,
       TPunktFolge::PointGripY, TPunktFolge::GripAnchorX, TPunktFolge::GripAnchorY, 4909,
       TPunktFolge::PointCount},
  };
  for (const Layout& l : points) {
    GripVocabulary& v = Capabilities(l.kind).grips;
    v.family = GripFamily::WithCentre;
    // The vocabulary wants position, pixels, then anchor, while Layout lists the anchor before the
    // pixels. The initialiser goes by order, so keep to it when adding a kind.
    v.centre = {l.cx, l.cy, PixelArrays(l.px, l.py), l.ax, l.ay};
    v.outer = {l.gx, l.gy, PixelPairs(l.pixels, kEntries), l.gax, l.gay};
    // The rule tells how countField is to be read. Here it is a number of points; the segment
    // kinds below store a last index and need the other rule.
    v.countRule = GripCount::PointCount;
    v.countField = l.count;
    v.outerPickersFirst = true;
  }
  struct SegmentLayout {
    Kind kind;
    Field<double> cx, cy, ax, ay;
    Field<qint32> px, py;
    // Start grips with their anchors, then end grips with theirs. All eight have the same type, so
    // a swapped pair in the table would compile without complaint.
    Field<double> sx, sy, sax, say, ex, ey, eax, eay;
    quint32 startPixels, endPixels;
    Field<qint32> last;
  };
  const SegmentLayout segments[] = {
      {Kind::LFO, TLinienfolge::CentreGripX, TLinienfolge::CentreGripY, TLinienfolge::GripCopyX,
       TLinienfolge::GripCopyY, TLinienfolge::GripScreenX, TLinienfolge::GripScreenY, TLinienfolge::StartGripX,
       TLinienfolge::StartGripY, TLinienfolge::StartGripAnchorX, TLinienfolge::StartGripAnchorY,
       TLinienfolge::EndGripX, TLinienfolge::EndGripY, TLinienfolge::EndGripAnchorX, TLinienfolge::EndGripAnchorY,
       9814, 10622, TLinienfolge::LastIndex},
      {Kind::PFO, TPfeilfolge::CentreGripX, TPfeilfolge::CentreGripY, TPfeilfolge::GripCopyX,
       TPfeilfolge::GripCopyY, TPfeilfolge::GripScreenX, TPfeilfolge::GripScreenY, TPfeilfolge::StartGripX,
       TPfeilfolge::StartGripY, TPfeilfolge::StartGripAnchorX, TPfeilfolge::StartGripAnchorY,
       TPfeilfolge::EndGripX, TPfeilfolge::EndGripY, TPfeilfolge::EndGripAnchorX, TPfeilfolge::EndGripAnchorY, 9756,
       10564, TPfeilfolge::LastIndex},
  };
  for (const SegmentLayout& l : segments) {
    GripVocabulary& v = Capabilities(l.kind).grips;
    v.family = GripFamily::WithCentre;
    v.centre = {l.cx, l.cy, PixelArrays(l.px, l.py), l.ax, l.ay};
    v.outer = {l.sx, l.sy, PixelPairs(l.startPixels, kEntries), l.sax, l.say};
    // Segments need a second grip set: outer holds the starts and ends the other ends, both with
    // room for kEntries pairs.
    v.ends = {l.ex, l.ey, PixelPairs(l.endPixels, kEntries), l.eax, l.eay};
    // With this rule a stored 4 stands for five segments, as in SegmentCountOf.
    v.countRule = GripCount::LastSegment;
    v.countField = l.last;
    v.outerPickersFirst = true;
  }
}

}  // namespace kv
