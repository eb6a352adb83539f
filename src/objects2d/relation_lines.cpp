/*
 * Draws how a mapped object came from its source. ReadRelation unpacks the stored map from the
 * record, SourceOf finds the source in the same kind's store, and DrawRelationBlock joins the
 * paired defining points with lines, arcs or rays according to the map's number. World coordinates
 * are turned into screen positions just before each drawing call. DrawDefiningPointRelations runs
 * this whole path for one object and draws nothing if the object, its source or its point function
 * is absent.
 */
#include "objects2d/relation_lines.h"

#include <algorithm>
#include <cmath>

#include "core/display_settings.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "objects2d/model/object_state.h"

namespace kv {

namespace {

using P = ObjectPainter;

double Distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

void LineWithMarkers(ObjectPainter& painter, bool markers, double x1, double y1, double x2, double y2) {
  painter.ClampedMoveTo(P::Sx(x1), P::Sy(y1));
  if (markers) painter.Marker(P::Sx(x1), P::Sy(y1));
  painter.ClampedLineTo(P::Sx(x2), P::Sy(y2));
  if (markers) painter.Marker(P::Sx(x2), P::Sy(y2));
}

}  // namespace

// A record type without a relation block returns the defaults, source -1 and kind 0, and kind 0
// draws nothing in DrawRelationBlock. One without reference points still gets its source and kind,
// with coordinates left at 0.
RelationFields ReadRelation(const ObjectRecord& r) {
  RelationFields f;
  const RecordLayout& layout = r.Layout();
  if (layout.relation < 0) return f;
  f.sourceIndex = r.Get(Field<qint32>{quint32(layout.relation)});
  // The kind byte lies directly behind the four-byte source index.
  f.kind = r.ByteAt(layout.relation + 4);
  if (layout.referencePoints < 0) return f;
  const quint32 o = quint32(layout.referencePoints);
  // The order of these pointers is the order of the doubles in the record, eight bytes apart:
  // mirrorX1 is entry 2 and is read at byte 16. Reordering them would swap coordinates without any
  // error.
  double* targets[12] = {&f.rotationX,   &f.rotationY,   &f.mirrorX1, &f.mirrorY1,    &f.mirrorX2,    &f.mirrorY2,
                         &f.reflectionX, &f.reflectionY, &f.stretchX, &f.stretchY, &f.similarityX, &f.similarityY};
  for (int i = 0; i < 12; ++i) *targets[i] = r.DoubleAt(o + quint32(8 * i));
  return f;
}

ObjectRecord* SourceOf(Kind kind, const ObjectRecord& image) {
  const RelationFields relation = ReadRelation(image);
  KindStore& store = Store(kind);
  if (!store.Used(relation.sourceIndex)) return nullptr;
  return &store.objects[size_t(relation.sourceIndex)];
}

void DrawMirrorLine(ObjectPainter& painter, const RelationFields& f) {
  painter.MirrorPen();
  // A vertical mirror line has no slope, and the division below would be by zero, so it is drawn
  // straight between the two vertical view limits.
  if (f.mirrorX2 == f.mirrorX1) {
    painter.ClampedMoveTo(P::Sx(f.mirrorX1), P::Sy(ViewYO));
    painter.ClampedLineTo(P::Sx(f.mirrorX1), P::Sy(ViewYU));
    return;
  }
  // Slope and intercept of the line through both mirror points: (1, 3) and (3, 7) give m = 2 and
  // intercept -2 * 1 + 3 = 1.
  const Extended m = (Extended(f.mirrorY2) - f.mirrorY1) / (Extended(f.mirrorX2) - f.mirrorX1);
  DrawClippedLine(painter.canvas(), MirrorLineColour, MirrorLineStyle, quint8(MirrorLineWidth), m,
                  -m * f.mirrorX1 + f.mirrorY1, f.mirrorX1, f.mirrorY1);
}

void DrawRelationArc(ObjectPainter& painter, double cx, double cy, double r, double fromX, double fromY, double toX,
                     double toY) {
  const Extended zx = P::Sx(cx), zy = P::Sy(cy);
  // Dividing by the scale turns world lengths into pixels: radius 5 at ScaleX 0.5 is 10 pixels.
  // The axes are scaled separately, so unequal scales make the circle an ellipse on screen.
  const Extended rx = Extended(r) / ScaleX, ry = Extended(r) / ScaleY;
  painter.Arc(zx + rx, zy - ry, zx - rx, zy + ry, P::Sx(fromX), P::Sy(fromY), P::Sx(toX), P::Sy(toY));
}

void DrawRelationBlock(ObjectPainter& painter, const RelationFields& f, std::span<const DefiningPoint> source,
                       std::span<const DefiningPoint> image, RelationStyle style) {
  // Points without a partner in the other list are left out, so neither span is read past its end.
  const size_t n = std::min(source.size(), image.size());
  const bool m = style.markers;
  auto marker = [&](double x, double y) {
    if (m) painter.Marker(P::Sx(x), P::Sy(y));
  };
  switch (f.kind) {
    // The numbers are PlaneMap values as WriteRelation stores them. A line reflection draws its
    // mirror line first, then shares the plain joining lines; AuxPen is selected after the mirror
    // pen for that reason.
    case 4:
      DrawMirrorLine(painter, f);
      [[fallthrough]];
    case 1:
    case 3:
    case 7:
    case 8:
      painter.AuxPen();
      for (size_t k = 0; k < n; ++k) LineWithMarkers(painter, m, source[k].x, source[k].y, image[k].x, image[k].y);
      break;
    case 2:
      painter.AuxPen();
      for (size_t k = 0; k < n; ++k) {
        const DefiningPoint& to = style.rotationToSource ? source[k] : image[k];
        DrawRelationArc(painter, f.rotationX, f.rotationY, Distance(f.rotationX, f.rotationY, to.x, to.y), source[k].x,
                        source[k].y, image[k].x, image[k].y);
        marker(source[k].x, source[k].y);
        marker(image[k].x, image[k].y);
      }
      break;
    case 5:
      painter.AuxPen();
      // Rays run from the stretching centre to every source point first, then to every image
      // point.
      for (size_t k = 0; k < n; ++k) LineWithMarkers(painter, m, f.stretchX, f.stretchY, source[k].x, source[k].y);
      for (size_t k = 0; k < n; ++k) LineWithMarkers(painter, m, f.stretchX, f.stretchY, image[k].x, image[k].y);
      break;
    case 6:
      painter.AuxPen();
      for (size_t k = 0; k < n; ++k) {
        // A similarity is shown in two steps: an arc at the source point's radius, then a line
        // from the turned point to the image. With a source at distance 2 and factor 3, the arc
        // has radius 2 and the line leads out to distance 6.
        DrawRelationArc(painter, f.similarityX, f.similarityY,
                        Distance(f.similarityX, f.similarityY, source[k].x, source[k].y), source[k].x, source[k].y,
                        image[k].x, image[k].y);
        if (style.similarityArcMarkers) {
          marker(source[k].x, source[k].y);
          marker(image[k].x, image[k].y);
        }
        painter.ClampedMoveTo(P::Sx(image[k].turnedX), P::Sy(image[k].turnedY));
        painter.ClampedLineTo(P::Sx(image[k].x), P::Sy(image[k].y));
        // This marker does not depend on similarityArcMarkers; with that off, the image end is
        // still marked but the source end is not.
        marker(image[k].x, image[k].y);
      }
      break;
    default:
      break;
  }
}

void DrawDefiningPointRelations(Kind kind, qint32 index, ObjectPainter& painter) {
  KindStore& store = Store(kind);
  if (!store.Used(index)) return;
  const ObjectRecord& image = store.objects[size_t(index)];
  const ObjectRecord* source = SourceOf(kind, image);
  const auto& points = Capabilities(kind).definingPoints;
  if (!source || !points) return;
  DefiningPoints from, to;
  points(*source, from);
  points(image, to);
  painter.canvas().Brush.Style = GdiBrushStyle::Clear;
  DrawRelationBlock(painter, ReadRelation(image), from, to);
}

}  // namespace kv
