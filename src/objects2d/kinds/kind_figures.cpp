// Rectangles (TRechteck: REC), triangles (TDreieck: DRE), regular polygons (TVieleck: VIE) and ellipses
// (TEllipse: ELL).
#include <array>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "objects2d/kinds/kind_modules.h"
#include "objects2d/model/object_records.h"
#include "objects2d/model/object_state.h"
#include "objects2d/object_drawing.h"
#include "objects2d/relation_lines.h"

namespace kv {

namespace {

using P = ObjectPainter;
// Paints rectangles, triangles, ellipses and regular polygons and registers their handlers and
// grips. Rectangles, triangles and ellipses draw from points stored in the record or from its
// axes, and leave relation lines to a shared handler. Regular polygons instead compute their
// vertices while painting, through a cache, write them into the record and draw their own relation
// lines from them. Those stored vertices are what the defining points and later images of the
// polygon read, so they are as current as the last paint.
constexpr double kFigurePi = 3.14159265358979323846;

// P1 and P2 are opposite corners, as are P3 and P4. The list keeps the numbering of the record,
// not the order around the outline, so a painter has to reorder it.
void RectanglePoints(const ObjectRecord& r, DefiningPoints& points) {
  const Field<double> xs[4] = {TRechteck::X1, TRechteck::X2, TRechteck::X3, TRechteck::X4};
  const Field<double> ys[4] = {TRechteck::Y1, TRechteck::Y2, TRechteck::Y3, TRechteck::Y4};
  const Field<double> tx[4] = {TRechteck::SimilarityAuxX1, TRechteck::SimilarityAuxX2, TRechteck::SimilarityAuxX3,
                               TRechteck::SimilarityAuxX4};
  const Field<double> ty[4] = {TRechteck::SimilarityAuxY1, TRechteck::SimilarityAuxY2, TRechteck::SimilarityAuxY3,
                               TRechteck::SimilarityAuxY4};
  // Static, so the strings are built on the first call and not for each rectangle in each repaint.
  static const QString suffixes[4] = {"-P1", "-P2", "-P3", "-P4"};
  for (int k = 0; k < 4; ++k) points.push_back({r.Get(xs[k]), r.Get(ys[k]), r.Get(tx[k]), r.Get(ty[k]), suffixes[k]});
}

// Any order of three corners runs round the outline, so this list can be drawn as it stands.
void TrianglePoints(const ObjectRecord& r, DefiningPoints& points) {
  const Field<double> xs[3] = {TDreieck::X1, TDreieck::X2, TDreieck::X3};
  const Field<double> ys[3] = {TDreieck::Y1, TDreieck::Y2, TDreieck::Y3};
  const Field<double> tx[3] = {TDreieck::SimilarityAuxX1, TDreieck::SimilarityAuxX2, TDreieck::SimilarityAuxX3};
  const Field<double> ty[3] = {TDreieck::SimilarityAuxY1, TDreieck::SimilarityAuxY2, TDreieck::SimilarityAuxY3};
  static const QString suffixes[3] = {"-P1", "-P2", "-P3"};
  for (int k = 0; k < 3; ++k) points.push_back({r.Get(xs[k]), r.Get(ys[k]), r.Get(tx[k]), r.Get(ty[k]), suffixes[k]});
}

// The centre takes slot 0, which shifts the auxiliary numbering by one: vertex 1 pairs with
// SimilarityAuxX2, vertex 4 with SimilarityAuxX5.
void EllipsePoints(const ObjectRecord& r, DefiningPoints& points) {
  const Field<double> xs[5] = {TEllipse::CentreX, TEllipse::VertexX1, TEllipse::VertexX2, TEllipse::VertexX3,
                               TEllipse::VertexX4};
  const Field<double> ys[5] = {TEllipse::CentreY, TEllipse::VertexY1, TEllipse::VertexY2, TEllipse::VertexY3,
                               TEllipse::VertexY4};
  const Field<double> tx[5] = {TEllipse::SimilarityAuxX1, TEllipse::SimilarityAuxX2, TEllipse::SimilarityAuxX3,
                               TEllipse::SimilarityAuxX4, TEllipse::SimilarityAuxX5};
  const Field<double> ty[5] = {TEllipse::SimilarityAuxY1, TEllipse::SimilarityAuxY2, TEllipse::SimilarityAuxY3,
                               TEllipse::SimilarityAuxY4, TEllipse::SimilarityAuxY5};
  static const QString suffixes[5] = {"-M", "-P1", "-P2", "-P3", "-P4"};
  for (int k = 0; k < 5; ++k) points.push_back({r.Get(xs[k]), r.Get(ys[k]), r.Get(tx[k]), r.Get(ty[k]), suffixes[k]});
}

// Rectangles and triangles: clamped outline in `order`, the fill, centre lines, relation lines, labels.
void PaintCornerFigures(Kind kind, ObjectPainter& painter) {
  const bool rectangle = kind == Kind::REC;
  Canvas& canvas = painter.canvas();
  DefiningPoints points;
  for (qint32 n : VisibleObjects(kind)) {
    const ObjectRecord& r = Objects(kind)[size_t(n)];
    painter.PenFromRecord(r);
    if (rectangle)
      painter.Brush(r.Get(TRechteck::BrushColor), r.Get(TRechteck::Filled) != 0, r.Get(TRechteck::BrushStyle));
    else
      painter.Brush(r.Get(TDreieck::BrushColor), r.Get(TDreieck::Filled) != 0, r.Get(TDreieck::BrushStyle));
    // The list is reused between objects and the point functions append, so it must be emptied
    // first; the order tables below index from its start.
    points.clear();
    (rectangle ? RectanglePoints : TrianglePoints)(r, points);
    // Visits P1, P3, P2, P4. Taking the corners by number would run along both diagonals and draw
    // a crossed figure.
    static constexpr int kRectangleOrder[4] = {0, 2, 1, 3};
    static constexpr int kTriangleOrder[3] = {0, 1, 2};
    const std::span<const int> order = rectangle ? std::span<const int>(kRectangleOrder) : std::span<const int>(kTriangleOrder);
    painter.ClampedMoveTo(P::Sx(points[size_t(order[0])].x), P::Sy(points[size_t(order[0])].y));
    // Runs one step past the last corner, and the modulo leads back to the first to close the
    // outline: for a triangle k = 3 gives order[0].
    for (size_t k = 1; k <= order.size(); ++k) {
      const DefiningPoint& p = points[size_t(order[k % order.size()])];
      painter.ClampedLineTo(P::Sx(p.x), P::Sy(p.y));
    }
    const bool filled = (rectangle ? r.Get(TRechteck::Filled) : r.Get(TDreieck::Filled)) != 0;
    // The outline above is drawn for every figure; the polygon call is added only for a filled
    // one, with corners rounded to whole pixels.
    if (filled) {
      std::vector<QPointF> fill;
      for (int k : order) {
        const DefiningPoint& p = points[size_t(k)];
        fill.emplace_back(double(NearestPixel(P::Sx(p.x))), double(NearestPixel(P::Sy(p.y))));
      }
      painter.Polygon(fill);
    }
    if (rectangle && r.Get(TRechteck::CentreLines) != 0) {
      const CanvasPen kept = canvas.Pen;
      const GdiBrushStyle keptBrush = canvas.Brush.Style;
      canvas.Pen.Style = GdiPenStyle::DashDot;
      canvas.Pen.Color = clBlack;
      canvas.Pen.Width = 1;
      canvas.Brush.Style = GdiBrushStyle::Clear;
      // Midpoint of the side between two corners. With P1 (0, 0), P3 (4, 0), P2 (4, 2) and P4 (0,
      // 2) the first line runs from (2, 2) to (2, 0) and the second from (4, 1) to (0, 1). Being
      // taken from the corners, the lines also follow a turned rectangle.
      auto mid = [&](int a, int b, bool x) { return x ? (points[size_t(a)].x + points[size_t(b)].x) / 2 : (points[size_t(a)].y + points[size_t(b)].y) / 2; };
      painter.ClampedMoveTo(P::Sx(mid(1, 3, true)), P::Sy(mid(1, 3, false)));
      painter.ClampedLineTo(P::Sx(mid(0, 2, true)), P::Sy(mid(0, 2, false)));
      painter.ClampedMoveTo(P::Sx(mid(1, 2, true)), P::Sy(mid(1, 2, false)));
      painter.ClampedLineTo(P::Sx(mid(0, 3, true)), P::Sy(mid(0, 3, false)));
      // Restores the record's pen and brush for the drawing that follows.
      canvas.Pen.Style = kept.Style;
      canvas.Pen.Color = kept.Color;
      canvas.Pen.Width = kept.Width;
      canvas.Brush.Style = keptBrush;
    }
    painter.RelationLines(kind, n, r);
    if (LabelsVisible)
      for (const DefiningPoint& p : points) painter.LabelPoint(P::Sx(p.x), P::Sy(p.y), ObjectLabel(kind, n, p.suffix));
  }
}

void PaintEllipses(Kind kind, ObjectPainter& painter) {
  DefiningPoints points;
  // Sized once for the 100 outline points and overwritten in place for each ellipse.
  std::vector<QPointF> outline(100);
  for (qint32 n : VisibleObjects(kind)) {
    const ObjectRecord& r = Objects(kind)[size_t(n)];
    painter.PenFromRecord(r);
    painter.Brush(r.Get(TEllipse::BrushColor), r.Get(TEllipse::Filled) != 0, r.Get(TEllipse::BrushStyle));
    const double a = r.Get(TEllipse::HalfAxisA), b = r.Get(TEllipse::HalfAxisB);
    const double angle = r.Get(TEllipse::SelfRotationAngle);
    // Centre and half axes are rounded to pixels before the outline is computed, so all its points
    // derive from whole-pixel measures.
    const double cx = double(NearestPixel(P::Sx(r.Get(TEllipse::CentreX))));
    const double cy = double(NearestPixel(P::Sy(r.Get(TEllipse::CentreY))));
    const double pa = double(NearestPixel(Extended(a) / ScaleX)), pb = double(NearestPixel(Extended(b) / ScaleY));
    const double sa = std::sin(angle * kFigurePi / 180), ca = std::cos(angle * kFigurePi / 180);
    // cos and sin of the 100 steps of the parameter, taken once.
    static const std::array<std::pair<double, double>, 100> steps = [] {
      std::array<std::pair<double, double>, 100> table;
      for (int i = 0; i < 100; ++i) table[size_t(i)] = {std::cos(2 * kFigurePi * i / 100), std::sin(2 * kFigurePi * i / 100)};
      return table;
    }();
    for (int i = 0; i < 100; ++i) {
      const auto [ct, st] = steps[size_t(i)];
      // Starts at the left end of the first axis and turns with the angle; the signs allow for
      // screen y growing downwards. With centre (200, 100), pa = 50, pb = 30 and no turn, step 0
      // gives (150, 100) and step 25 gives (200, 130). At 90 degrees step 0 moves to (200, 150).
      outline[size_t(i)] = QPointF(NearestPixel(cx - pa * ct * ca + pb * st * sa), NearestPixel(cy + pa * ct * sa + pb * st * ca));
    }
    painter.Polygon(outline);
    if (r.Get(TEllipse::CentreLines) != 0)
      painter.TurnedCentreLines(r.Get(TEllipse::CentreX), r.Get(TEllipse::CentreY), a, b, angle);
    painter.RelationLines(kind, n, r);
    if (LabelsVisible) {
      points.clear();
      // Labels stand at the vertices stored in the record, not at points of the outline just
      // computed.
      EllipsePoints(r, points);
      for (const DefiningPoint& p : points) painter.LabelPoint(P::Sx(p.x), P::Sy(p.y), ObjectLabel(kind, n, p.suffix));
    }
  }
}

}  // namespace

namespace {

// A repaint turns the same polygons as the one before: their vertices are kept by the exact values
// that make them.
struct VertexKey {
  // Holding bit patterns makes equality exact: 0.0 and -0.0 are different keys, and a NaN matches
  // itself, which it would not do when compared as a double.
  std::array<quint64, 5> bits;
  bool operator==(const VertexKey&) const = default;
};
struct VertexKeyHash {
  size_t operator()(const VertexKey& k) const {
    size_t h = 0;
    // Multiplying after each word makes the position count, so exchanging two values, such as cx
    // and cy, normally changes the hash.
    for (quint64 v : k.bits) h = (h ^ std::hash<quint64>{}(v)) * 0x9E3779B97F4A7C15ULL;
    return h;
  }
};

// Declared ahead because the cache calls it before its definition.
std::vector<QPointF> TurnedVertices(double angle, double cx, double cy, double count, double radius);

}  // namespace

// Returns a copy, so a later clearing of the cache cannot invalidate what a caller holds. The
// static map has no lock; calls must stay on one thread.
std::vector<QPointF> RegularPolygonVertices(double angle, double cx, double cy, double count, double radius) {
  static std::unordered_map<VertexKey, std::vector<QPointF>, VertexKeyHash> kept;
  VertexKey key{};
  const double values[5] = {angle, cx, cy, count, radius};
  for (size_t i = 0; i < 5; ++i) std::memcpy(&key.bits[i], &values[i], sizeof(double));
  if (const auto found = kept.find(key); found != kept.end()) return found->second;
  // Bounds the memory while a polygon is dragged and each position makes a new key. At 1024
  // entries the whole map is dropped before the new one goes in, which costs only a recomputation.
  if (kept.size() >= 1024) kept.clear();
  return kept.emplace(key, TurnedVertices(angle, cx, cy, count, radius)).first->second;
}

namespace {

std::vector<QPointF> TurnedVertices(double angle, double cx, double cy, double count, double radius) {
  std::vector<QPointF> vertices;
  const double rounded = NearestPixel(count);
  // Written as a negated range so that NaN, for which both comparisons are false, is rejected too.
  // It has to precede the conversion to int; an empty list is the result for a count out of range.
  if (!(rounded >= 1 && rounded <= kRegularPolygonVertexLimit)) return vertices;
  const int n = int(rounded);
  const double step = 360 / count;
  for (int k = 1; k <= n; ++k) {
    // An odd count puts vertex 1 at (cx, cy - radius); an even one starts half a step later, so
    // that a side lies there instead. Three edges give 0, 120 and 240 degrees, four give 45, 135,
    // 225 and 315. The polygon's own turn is applied afterwards, about the centre.
    const double theta = (n % 2 == 1 ? (k - 1) : (k - 0.5)) * step * kFigurePi / 180;
    vertices.push_back(TurnPoint(cx + radius * std::sin(theta), cy - radius * std::cos(theta), cx, cy, angle));
  }
  return vertices;
}

}  // namespace

namespace {

// Image vertex k (from 1) of a reflected polygon joins this source vertex.
int ReflectedPartner(int k, int n) {
  // Reflection reverses the direction of numbering. For n = 5 vertex 1 keeps its number, 2 pairs
  // with 5 and 3 with 4; the formula alone would give 6 for vertex 1. For n = 4 the pairs are 1
  // with 4 and 2 with 3.
  if (n % 2 == 1) return k == 1 ? 1 : n - k + 2;
  return n - k + 1;
}

void PaintRegularPolygons(Kind kind, ObjectPainter& painter) {
  std::vector<ObjectRecord>& objects = Objects(kind);
  std::vector<QPointF> screen;
  for (qint32 n : VisibleObjects(kind)) {
    ObjectRecord& r = objects[size_t(n)];
    const double count = r.Get(TVieleck::EdgeCount);
    // Skips the object altogether, centre lines and label included. A count of 0 or less, in
    // contrast, loses just the polygon.
    if (count > kRegularPolygonVertexLimit) continue;
    painter.PenFromRecord(r);
    painter.Brush(r.Get(TVieleck::BrushColor), r.Get(TVieleck::Filled) != 0, r.Get(TVieleck::BrushStyle));
    const double cx = r.Get(TVieleck::CentreX), cy = r.Get(TVieleck::CentreY), radius = r.Get(TVieleck::Circumradius);
    const double angle = r.Get(TVieleck::SelfRotationAngle);
    if (count > 0) {
      const std::vector<QPointF> vertices = RegularPolygonVertices(angle, cx, cy, count, radius);
      const int vn = int(vertices.size());
      const bool gate = P::RelationGate(kind, n, r);
      // A closed gate leaves the source null, which turns off the relation part of the loop while
      // the vertices are still stored.
      const ObjectRecord* source = gate ? SourceOf(kind, r) : nullptr;
      const RelationFields relation = ReadRelation(r);
      // Clamped before the conversion to int, and 0 without a source, so it can serve as the upper
      // bound for indexes into the source.
      const int sourceCount =
          source ? int(std::clamp(NearestPixel(source->Get(TVieleck::EdgeCount)), 0.0, double(kRegularPolygonVertexLimit))) : 0;
      screen.clear();
      for (int k = 1; k <= vn; ++k) {
        const QPointF& v = vertices[size_t(k - 1)];
        screen.emplace_back(double(NearestPixel(P::Sx(v.x()))), double(NearestPixel(P::Sy(v.y()))));
        // The vertex fields are indexed from 1, while the vector starts at 0. Storing happens
        // whether or not there is a relation to draw.
        r.Set(TVieleck::VertexX, v.x(), k);
        r.Set(TVieleck::VertexY, v.y(), k);
        if (!source) continue;
        const int j = relation.kind == 4 ? ReflectedPartner(k, vn) : k;
        // The source may have fewer edges than the image; vertices without a partner get no line.
        if (j < 1 || j > sourceCount) continue;
        painter.canvas().Brush.Style = GdiBrushStyle::Clear;
        const DefiningPoint from{source->Get(TVieleck::VertexX, j), source->Get(TVieleck::VertexY, j)};
        const DefiningPoint to{v.x(), v.y(), r.Get(TVieleck::SimilarityAuxX, k), r.Get(TVieleck::SimilarityAuxY, k)};
        // Each vertex pair is its own block of one point, so no list of pairs has to be built.
        DrawRelationBlock(painter, relation, std::span(&from, 1), std::span(&to, 1));
      }
      // Set a second time because the relation lines in the loop change pen and brush. Drawing the
      // polygon after the loop also puts it on top of those lines.
      painter.PenFromRecord(r);
      painter.Brush(r.Get(TVieleck::BrushColor), r.Get(TVieleck::Filled) != 0, r.Get(TVieleck::BrushStyle));
      painter.Polygon(screen);
    }
    if (r.Get(TVieleck::CentreLines) != 0) painter.TurnedCentreLines(cx, cy, radius, radius, angle);
    if (LabelsVisible) painter.LabelPoint(P::Sx(cx), P::Sy(cy), ObjectLabel(kind, n, "-M"));
  }
}

}  // namespace

void InstallFigureKinds() {
  Capabilities(Kind::REC).paint = PaintCornerFigures;
  Capabilities(Kind::DRE).paint = PaintCornerFigures;
  Capabilities(Kind::REC).definingPoints = RectanglePoints;
  Capabilities(Kind::DRE).definingPoints = TrianglePoints;
  Capabilities(Kind::ELL).paint = PaintEllipses;
  Capabilities(Kind::ELL).definingPoints = EllipsePoints;
  // VIE is left out, as PaintRegularPolygons draws its relation lines itself.
  for (Kind kind : {Kind::REC, Kind::DRE, Kind::ELL}) Capabilities(kind).relationLines = DrawDefiningPointRelations;
  Capabilities(Kind::VIE).paint = PaintRegularPolygons;
  // Reads the vertices that painting stored instead of computing them, so a polygon not yet
  // painted offers whatever its record holds. The suffix is empty: vertices have no labels of
  // their own.
  Capabilities(Kind::VIE).definingPoints = [](const ObjectRecord& r, DefiningPoints& points) {
    const int n = int(std::clamp(NearestPixel(r.Get(TVieleck::EdgeCount)), 0.0, double(kRegularPolygonVertexLimit)));
    for (int k = 1; k <= n; ++k)
      points.push_back({r.Get(TVieleck::VertexX, k), r.Get(TVieleck::VertexY, k), r.Get(TVieleck::SimilarityAuxX, k),
                        r.Get(TVieleck::SimilarityAuxY, k), QString()});
  };

  // Grip k, from 0, sets corner k + 1; the same index runs through both tables, so their order
  // must match.
  Capabilities(Kind::REC).syncGrips = [](ObjectRecord& r) {
    const Field<double> xs[4] = {TRechteck::X1, TRechteck::X2, TRechteck::X3, TRechteck::X4};
    const Field<double> ys[4] = {TRechteck::Y1, TRechteck::Y2, TRechteck::Y3, TRechteck::Y4};
    for (int k = 0; k < 4; ++k) {
      r.Set(xs[k], r.Get(TRechteck::GripX, k));
      r.Set(ys[k], r.Get(TRechteck::GripY, k));
    }
  };
  Capabilities(Kind::REC).coordinatePoints = [](const ObjectRecord& r, std::vector<CoordinatePoint>& points) {
    const double cx = r.Get(TRechteck::CentreGripX), cy = r.Get(TRechteck::CentreGripY);
    points.push_back({cx, cy, 0, -22});
    for (int k = 0; k < 4; ++k) {
      // A side grip takes one coordinate from its own grip and the other from the centre: x for
      // the even ones, y for the odd ones. This sets it level with the centre instead of at a
      // corner.
      if (k % 2 == 0)
        points.push_back({r.Get(TRechteck::GripX, k), cy, 5, 10});
      else
        points.push_back({cx, r.Get(TRechteck::GripY, k), 15, -5});
    }
  };

  Capabilities(Kind::DRE).syncGrips = [](ObjectRecord& r) {
    const Field<double> xs[3] = {TDreieck::X1, TDreieck::X2, TDreieck::X3};
    const Field<double> ys[3] = {TDreieck::Y1, TDreieck::Y2, TDreieck::Y3};
    for (int k = 0; k < 3; ++k) {
      r.Set(xs[k], r.Get(TDreieck::GripX, k));
      r.Set(ys[k], r.Get(TDreieck::GripY, k));
    }
  };
  Capabilities(Kind::DRE).coordinatePoints = [](const ObjectRecord& r, std::vector<CoordinatePoint>& points) {
    // The centre comes first in the list, followed by the corners in grip order.
    points.push_back({r.Get(TDreieck::CentreGripX), r.Get(TDreieck::CentreGripY), 0, -22});
    for (int k = 0; k < 3; ++k) points.push_back({r.Get(TDreieck::GripX, k), r.Get(TDreieck::GripY, k), 5, 10});
  };

  // Only the centre follows its grip; circumradius and vertices are not changed here, and the next
  // paint stores the vertices for the new centre.
  Capabilities(Kind::VIE).syncGrips = [](ObjectRecord& r) {
    r.Set(TVieleck::CentreX, r.Get(TVieleck::CentreGripX));
    r.Set(TVieleck::CentreY, r.Get(TVieleck::CentreGripY));
  };
  Capabilities(Kind::VIE).coordinatePoints = [](const ObjectRecord& r, std::vector<CoordinatePoint>& points) {
    points.push_back({r.Get(TVieleck::CentreGripX), r.Get(TVieleck::CentreGripY), 0, -22});
    // Four grips whatever the number of edges, in step with the fixed count set in
    // InstallFigureGrips.
    for (int k = 0; k < 4; ++k) points.push_back({r.Get(TVieleck::GripX, k), r.Get(TVieleck::GripY, k), 5, 10});
  };

  Capabilities(Kind::ELL).syncGrips = [](ObjectRecord& r) {
    const double cx = r.Get(TEllipse::CentreGripX), cy = r.Get(TEllipse::CentreGripY);
    // The centre is written before the test for a turn, so a turned ellipse can still be moved.
    r.Set(TEllipse::CentreX, cx);
    r.Set(TEllipse::CentreY, cy);
    // A turned ellipse keeps its stored semi-axes.
    if (r.Get(TEllipse::SelfRotationAngle) != 0) return;
    // Without a turn the axes lie along x and y, so one coordinate of one grip gives each length.
    // The magnitude keeps it positive when a grip is pulled past the centre: cx = 2 and grip x =
    // -3 give 5.
    r.Set(TEllipse::SemiAxisA, std::fabs(r.Get(TEllipse::GripX, 0) - cx));
    r.Set(TEllipse::SemiAxisB, std::fabs(r.Get(TEllipse::GripY, 1) - cy));
  };
  Capabilities(Kind::ELL).coordinatePoints = [](const ObjectRecord& r, std::vector<CoordinatePoint>& points) {
    points.push_back({r.Get(TEllipse::CentreGripX), r.Get(TEllipse::CentreGripY), 15, -5});
    // The vertices follow in the order 4, 3, 1, 2, so a position in this list is not a vertex
    // number.
    points.push_back({r.Get(TEllipse::VertexX4), r.Get(TEllipse::VertexY4), 15, -5});
    points.push_back({r.Get(TEllipse::VertexX3), r.Get(TEllipse::VertexY3), 15, -5});
    points.push_back({r.Get(TEllipse::VertexX1), r.Get(TEllipse::VertexY1), 15, -5});
    points.push_back({r.Get(TEllipse::VertexX2), r.Get(TEllipse::VertexY2), 15, -5});
  };
}

void InstallFigureGrips() {
  {
    GripVocabulary& v = Capabilities(Kind::VIE).grips;
    v.family = GripFamily::WithCentre;
    v.centre = {TVieleck::CentreGripX, TVieleck::CentreGripY,
                PixelArrays(TVieleck::CentreGripScreenX, TVieleck::CentreGripScreenY)};
    v.outer = {TVieleck::GripX, TVieleck::GripY, PixelArrays(TVieleck::GripScreenX, TVieleck::GripScreenY)};
    v.fixedCount = 4;
  }
  {
    // The side grips of a rectangle have pixel positions only: right, at y2, left, at y1.
    GripVocabulary& v = Capabilities(Kind::REC).grips;
    v.family = GripFamily::WithCentre;
    v.centre = {TRechteck::CentreGripX, TRechteck::CentreGripY,
                PixelArrays(TRechteck::CentreGripScreenX, TRechteck::CentreGripScreenY)};
    // Only the pixel handle is set, because the world position of each side grip is derived in
    // refreshExtra.
    v.outer.pixel = PixelArrays(TRechteck::GripScreenX, TRechteck::GripScreenY);
    v.fixedCount = 4;
    v.selfRotation = TRechteck::SelfRotationAngle;
    // Works together with selfRotation: the side positions computed below assume sides parallel to
    // the axes, which a turned rectangle does not have.
    v.turnedOffersCentreOnly = true;
    v.refreshExtra = [](ObjectRecord& r) {
      // P1 and P2 being opposite corners, their x distance is the full width. With P1 (2, 1), P2
      // (8, 5) and the centre at x = 5, h and m are both 3 and the grips stand at (8, 3), (5, 5),
      // (2, 3) and (5, 1).
      const double h = std::fabs(r.Get(TRechteck::X1) - r.Get(TRechteck::X2)) / 2;
      const double m = (r.Get(TRechteck::Y1) + r.Get(TRechteck::Y2)) / 2;
      const double cx = r.Get(TRechteck::CentreGripX);
      const PixelField pixels = PixelArrays(TRechteck::GripScreenX, TRechteck::GripScreenY);
      pixels.Set(r, 0, GripPixelOf(cx + h, m));
      pixels.Set(r, 1, GripPixelOf(cx, r.Get(TRechteck::Y2)));
      pixels.Set(r, 2, GripPixelOf(cx - h, m));
      pixels.Set(r, 3, GripPixelOf(cx, r.Get(TRechteck::Y1)));
    };
  }
  {
    GripVocabulary& v = Capabilities(Kind::ELL).grips;
    v.family = GripFamily::WithCentre;
    v.centre = {TEllipse::CentreGripX, TEllipse::CentreGripY,
                PixelArrays(TEllipse::CentreGripScreenX, TEllipse::CentreGripScreenY)};
    v.outer = {TEllipse::GripX, TEllipse::GripY, PixelArrays(TEllipse::GripScreenX, TEllipse::GripScreenY)};
    v.fixedCount = 4;
    v.selfRotation = TEllipse::SelfRotationAngle;
    // As for the rectangle, outer grips are offered only while the angle is 0.
    v.turnedOffersCentreOnly = true;
  }
  {
    GripVocabulary& v = Capabilities(Kind::DRE).grips;
    v.family = GripFamily::WithCentre;
    v.centre = {TDreieck::CentreGripX, TDreieck::CentreGripY,
                PixelArrays(TDreieck::CentreGripScreenX, TDreieck::CentreGripScreenY), TDreieck::CentreAnchorX,
                TDreieck::CentreAnchorY};
    // The last two entries are the anchor fields for x and y, as in the centre above. The grip
    // count of 3 matches the corners handled by the sync and coordinate handlers.
    v.outer = {TDreieck::GripX, TDreieck::GripY, PixelPairs(197, 3), TDreieck::GripAnchorX, TDreieck::GripAnchorY};
    v.fixedCount = 3;
  }
}

}  // namespace kv
