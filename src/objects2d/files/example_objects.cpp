/*
 * Builds each example as object records in memory and returns the finished file image, without
 * touching the stores the program works on. A builder function starts a Construction, the Make
 * functions append originals with their grips, and the Map functions append a transformed copy of
 * the object of that kind added last. An image must therefore be made before another object of its
 * original's kind is added. The two public functions at the end read one table that pairs file
 * names with builders, and each request builds its file anew.
 */
#include "objects2d/files/example_objects.h"

#include <cmath>
#include <functional>

#include "core/types.h"
#include "objects2d/files/object_files.h"
#include "objects2d/model/object_geometry.h"
#include "objects2d/model/object_state.h"

namespace kv {

namespace {

constexpr double kExamplePi = 3.14159265358979323846;

// A construction built away from the program's own stores.
class Construction {
 public:
  Construction() : stores_(EmptyStores()) {}

  // Appends a record and its key together, so that the key list stays in creation order and
  // matches the stores. The record starts as an original with the origin letter "N" where its type
  // has those fields. The caller fills in the rest through the returned reference and should be
  // done with it before the next Add of the same kind, because Append grows the list that holds
  // the record.
  ObjectRecord& Add(Kind kind, TColor pen, quint8 width = 1) {
    KindStore& store = stores_[size_t(KindIndex(kind))];
    const qint32 i = store.Append();
    keys_ << ObjectKey(kind, i);
    ObjectRecord& r = store.objects[size_t(i)];
    r.Set(Field<qint32>{0}, qint32(pen));
    if (r.Layout().isOriginal >= 0) r.SetByteAt(r.Layout().isOriginal, 1);
    // Byte 5 takes the pen width, except in the two kinds left out here.
    if (kind != Kind::TEE && kind != Kind::TME) r.SetByteAt(5, width);
    const FieldInfo* letter = FindField(r.Type(), "OriginLetter");
    if (letter) r.SetText(StringField{letter->offset, letter->capacity}, QStringLiteral("N"));
    return r;
  }
  // The object of the kind with the highest index, which is the one added last. At least one must
  // exist: without objects there is no valid index to read.
  ObjectRecord& Last(Kind kind) {
    KindStore& store = stores_[size_t(KindIndex(kind))];
    return store.objects[size_t(store.high)];
  }
  qint32 High(Kind kind) const { return stores_[size_t(KindIndex(kind))].high; }

  // Gives the image from the object file writer, or none when the writer refuses a key or an
  // object. The three numbers go into the header as given and are not worked out from the objects.
  std::optional<QByteArray> File(qint32 refPoints, qint32 labels, qint32 auxLines) const {
    return BuildObjectFile({refPoints, labels, auxLines}, stores_, keys_);
  }

 private:
  KindStores stores_;
  QStringList keys_;
};

// ---- The kinds, each with its grips where the object pass reads them --------------------------------

void MakePoint(Construction& c, double x, double y, TColor pen, TColor fill) {
  ObjectRecord& r = c.Add(Kind::PKT, pen);
  r.Set(TPunkt::X, x);
  r.Set(TPunkt::Y, y);
  r.Set(TPunkt::GripX, x);
  r.Set(TPunkt::GripY, y);
  r.Set(TPunkt::PointSize, 3.0);
  r.Set(TPunkt::BrushColor, qint32(fill));
  r.Set(TPunkt::Filled, quint8(1));
}

void MakeCircle(Construction& c, double cx, double cy, double radius, TColor pen, bool centreLines = false) {
  ObjectRecord& r = c.Add(Kind::KRE, pen, 2);
  r.Set(TKreis::CentreX, cx);
  r.Set(TKreis::CentreY, cy);
  r.Set(TKreis::Radius, radius);
  r.Set(TKreis::CentreGripX, cx);
  r.Set(TKreis::CentreGripY, cy);
  // The grips run anticlockwise from the right: for centre (-3, -5) and radius 1 they are (-2,
  // -5), (-3, -4), (-4, -5) and (-3, -6).
  const double gx[4] = {cx + radius, cx, cx - radius, cx}, gy[4] = {cy, cy + radius, cy, cy - radius};
  for (int k = 0; k < 4; ++k) {
    r.Set(TKreis::GripX, gx[k], k);
    r.Set(TKreis::GripY, gy[k], k);
  }
  r.Set(TKreis::BrushColor, qint32(clBlue));
  r.Set(TKreis::BrushStyle, quint8(1));
  r.Set(TKreis::CentreLines, quint8(centreLines ? 1 : 0));
}

void MakeTriangle(Construction& c, const double (&x)[3], const double (&y)[3], TColor pen, TColor fill, bool filled) {
  ObjectRecord& r = c.Add(Kind::DRE, pen, 2);
  ApplyTriangle(r, TriangleInput{x[0], y[0], x[1], y[1], x[2], y[2]});
  r.Set(TDreieck::BrushColor, qint32(fill));
  r.Set(TDreieck::Filled, quint8(filled ? 1 : 0));
}

void MakeSegment(Construction& c, double x1, double y1, double x2, double y2, TColor pen) {
  ObjectRecord& r = c.Add(Kind::GSE, pen, 2);
  r.Set(TGerade::X1, x1);
  r.Set(TGerade::Y1, y1);
  r.Set(TGerade::X2, x2);
  r.Set(TGerade::Y2, y2);
  r.Set(TGerade::GripX, x1, 0);
  r.Set(TGerade::GripY, y1, 0);
  r.Set(TGerade::GripX, x2, 1);
  r.Set(TGerade::GripY, y2, 1);
}

void MakeText(Construction& c, double x, double y, const QString& text, TColor colour, quint8 size) {
  ObjectRecord& r = c.Add(Kind::TEE, colour);
  r.SetText(TTextLine::FontName, QStringLiteral("Arial"));
  r.Set(TTextLine::FontSize, size);
  r.SetText(TTextLine::Text, text);
  r.Set(TTextLine::X, x);
  r.Set(TTextLine::Y, y);
  r.Set(TTextLine::GripX, x);
  r.Set(TTextLine::GripY, y);
}

void MakeRectangle(Construction& c, double x1, double y1, double x2, double y2, TColor pen, TColor fill) {
  ObjectRecord& r = c.Add(Kind::REC, pen, 2);
  // Corners 1 and 2 lie opposite each other, 3 and 4 are the other two. For (-4.5, 0) and (-1.5,
  // 2.5) the order is (-4.5, 0), (-1.5, 2.5), (-1.5, 0), (-4.5, 2.5), with the centre grip at (-3,
  // 1.25).
  const double xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y2, y1, y2};
  const Field<double> fx[4] = {TRechteck::X1, TRechteck::X2, TRechteck::X3, TRechteck::X4};
  const Field<double> fy[4] = {TRechteck::Y1, TRechteck::Y2, TRechteck::Y3, TRechteck::Y4};
  for (int k = 0; k < 4; ++k) {
    r.Set(fx[k], xs[k]);
    r.Set(fy[k], ys[k]);
    r.Set(TRechteck::GripX, xs[k], k);
    r.Set(TRechteck::GripY, ys[k], k);
  }
  r.Set(TRechteck::CentreGripX, (x1 + x2) / 2);
  r.Set(TRechteck::CentreGripY, (y1 + y2) / 2);
  r.Set(TRechteck::BrushColor, qint32(fill));
  r.Set(TRechteck::BrushStyle, quint8(4));
  r.Set(TRechteck::Filled, quint8(1));
  r.Set(TRechteck::CentreLines, quint8(1));
}

void MakeEllipse(Construction& c, double cx, double cy, double a, double b, TColor pen) {
  ObjectRecord& r = c.Add(Kind::ELL, pen, 2);
  r.Set(TEllipse::CentreX, cx);
  r.Set(TEllipse::CentreY, cy);
  r.Set(TEllipse::HalfAxisA, a);
  r.Set(TEllipse::HalfAxisB, b);
  r.Set(TEllipse::CentreGripX, cx);
  r.Set(TEllipse::CentreGripY, cy);
  const double gx[4] = {cx + a, cx, cx - a, cx}, gy[4] = {cy, cy + b, cy, cy - b};
  for (int k = 0; k < 4; ++k) {
    r.Set(TEllipse::GripX, gx[k], k);
    r.Set(TEllipse::GripY, gy[k], k);
  }
  // The vertices have an order of their own, left, right, top, bottom, while the grips run right,
  // top, left, bottom. For centre (2, 1.2) and half axis a = 1.6, vertex 1 is (0.4, 1.2) but grip
  // 0 is (3.6, 1.2).
  const double vx[4] = {cx - a, cx + a, cx, cx}, vy[4] = {cy, cy, cy + b, cy - b};
  const Field<double> fx[4] = {TEllipse::VertexX1, TEllipse::VertexX2, TEllipse::VertexX3, TEllipse::VertexX4};
  const Field<double> fy[4] = {TEllipse::VertexY1, TEllipse::VertexY2, TEllipse::VertexY3, TEllipse::VertexY4};
  for (int k = 0; k < 4; ++k) {
    r.Set(fx[k], vx[k]);
    r.Set(fy[k], vy[k]);
  }
  r.Set(TEllipse::CentreLines, quint8(1));
}

void MakeRegularPolygon(Construction& c, double cx, double cy, double n, double radius, TColor pen, TColor fill) {
  ObjectRecord& r = c.Add(Kind::VIE, pen, 2);
  r.Set(TVieleck::CentreX, cx);
  r.Set(TVieleck::CentreY, cy);
  r.Set(TVieleck::CentreGripX, cx);
  r.Set(TVieleck::CentreGripY, cy);
  // The edge count is stored as a double, unlike the counts of the point lists, which are qint32.
  r.Set(TVieleck::EdgeCount, n);
  r.Set(TVieleck::Circumradius, radius);
  r.Set(TVieleck::BrushColor, qint32(fill));
  r.Set(TVieleck::Filled, quint8(1));
  const double gx[4] = {cx + radius, cx, cx - radius, cx}, gy[4] = {cy, cy + radius, cy, cy - radius};
  for (int k = 0; k < 4; ++k) {
    r.Set(TVieleck::GripX, gx[k], k);
    r.Set(TVieleck::GripY, gy[k], k);
  }
}

void MakeSector(Construction& c, Kind kind, double cx, double cy, double radius, double angle, TColor pen, TColor fill) {
  ObjectRecord& r = c.Add(kind, pen, 2);
  CirclePartInput in;
  in.part = kind == Kind::KRS ? CirclePart::Segment : kind == Kind::KRB ? CirclePart::Arc : CirclePart::Sector;
  in.cx = cx;
  in.cy = cy;
  in.radius = radius;
  in.angle = angle;
  ApplyCirclePart(r, in);
  // Both circle part records keep brush colour and fill at the same offsets.
  r.Set(TKreisAusschnitt::BrushColor, qint32(fill));
  r.Set(TKreisAusschnitt::Filled, quint8(kind == Kind::KRB ? 0 : 1));
}

void MakePolygon(Construction& c, const std::vector<std::pair<double, double>>& points, TColor pen, TColor fill) {
  ObjectRecord& r = c.Add(Kind::PLY, pen, 2);
  // Each vertex is stored twice, as itself and as its grip. The list must stay within the 101
  // points that the object file reader accepts, and the count set after the loop must equal the
  // number of vertices written.
  for (size_t k = 0; k < points.size(); ++k) {
    r.Set(TPolygon::VertexX, points[k].first, qint64(k));
    r.Set(TPolygon::VertexY, points[k].second, qint64(k));
    r.Set(TPolygon::PointGripX, points[k].first, qint64(k));
    r.Set(TPolygon::PointGripY, points[k].second, qint64(k));
  }
  r.Set(TPolygon::VertexCount, qint32(points.size()));
  r.Set(TPolygon::BrushColor, qint32(fill));
  r.Set(TPolygon::Filled, quint8(1));
}

void MakePolyline(Construction& c, const std::vector<std::pair<double, double>>& points, TColor pen) {
  ObjectRecord& r = c.Add(Kind::POL, pen, 2);
  for (size_t k = 0; k < points.size(); ++k) {
    r.Set(TPoly::PointX, points[k].first, qint64(k));
    r.Set(TPoly::PointY, points[k].second, qint64(k));
    r.Set(TPoly::PointGripX, points[k].first, qint64(k));
    r.Set(TPoly::PointGripY, points[k].second, qint64(k));
  }
  r.Set(TPoly::PointCount, qint32(points.size()));
}

void MakePointSeries(Construction& c, const std::vector<std::pair<double, double>>& points, TColor pen, TColor fill) {
  ObjectRecord& r = c.Add(Kind::PUF, pen);
  for (size_t k = 0; k < points.size(); ++k) {
    r.Set(TPunktFolge::PointX, points[k].first, qint64(k));
    r.Set(TPunktFolge::PointY, points[k].second, qint64(k));
    r.Set(TPunktFolge::PointGripX, points[k].first, qint64(k));
    r.Set(TPunktFolge::PointGripY, points[k].second, qint64(k));
  }
  r.Set(TPunktFolge::PointCount, qint32(points.size()));
  r.Set(TPunktFolge::Diameter, 3.0);
  r.Set(TPunktFolge::BrushColor, qint32(fill));
  r.Set(TPunktFolge::Filled, quint8(1));
}

struct ExampleArrow {
  double x1, y1, x2, y2;
};

void MakeArrowSeries(Construction& c, const std::vector<ExampleArrow>& arrows, TColor pen, TColor fill) {
  ObjectRecord& r = c.Add(Kind::PFO, pen, 2);
  for (size_t k = 0; k < arrows.size(); ++k) {
    const qint64 i = qint64(k);
    r.Set(TPfeilfolge::StartX, arrows[k].x1, i);
    r.Set(TPfeilfolge::StartY, arrows[k].y1, i);
    r.Set(TPfeilfolge::EndX, arrows[k].x2, i);
    r.Set(TPfeilfolge::EndY, arrows[k].y2, i);
    r.Set(TPfeilfolge::StartGripX, arrows[k].x1, i);
    r.Set(TPfeilfolge::StartGripY, arrows[k].y1, i);
    r.Set(TPfeilfolge::EndGripX, arrows[k].x2, i);
    r.Set(TPfeilfolge::EndGripY, arrows[k].y2, i);
  }
  // This field takes the last index and not the count: 20 arrows give 19, and an empty list would
  // give -1.
  r.Set(TPfeilfolge::SegmentHigh, qint32(arrows.size()) - 1);
  r.Set(TPfeilfolge::BrushColor, qint32(fill));
  r.Set(TPfeilfolge::Filled, quint8(1));
}

// ---- Maps: the image of the last object of a kind, with its relation fields ----------------------

using PointMap = std::function<std::pair<double, double>(double, double)>;

// Turns a copied record into the image of the object at index `source` of the same kind. The
// examples pass 4 for the reflection, 1 for the translation and 2 for the rotation. It must run
// after the copy, which brings along the original's flag 1 and letter "N"; here they become 0 and
// "A".
void SetRelation(ObjectRecord& r, qint32 source, quint8 relation) {
  const RecordLayout& layout = r.Layout();
  r.Set(Field<qint32>{quint32(layout.relation)}, source);
  r.SetByteAt(layout.relation + 4, relation);
  r.SetByteAt(layout.showAuxLines, 1);
  r.SetByteAt(layout.isOriginal, 0);
  if (layout.originLetter >= 0) r.SetText(StringField{quint32(layout.originLetter), 2}, QStringLiteral("A"));
}

void SetReferencePoint(ObjectRecord& r, int slot, double x, double y) {
  // Each reference point takes 16 bytes, two doubles: slot 2 starts 32 bytes after slot 0 and has
  // its y at 40.
  const quint32 o = quint32(r.Layout().referencePoints) + quint32(16 * slot);
  r.SetDoubleAt(o, x);
  r.SetDoubleAt(o + 8, y);
}

// Every named world coordinate pair of a record moved by the map.
void MapFields(ObjectRecord& r, const PointMap& map, std::initializer_list<std::pair<Field<double>, Field<double>>> pairs) {
  for (const auto& [fx, fy] : pairs) {
    // A pair may be two arrays, such as the four grips of a circle. The count of the x field
    // drives the loop, so both fields must have the same length.
    for (quint32 i = 0; i < fx.count; ++i) {
      // Both old values are read before either is written, since a new coordinate can depend on x
      // and y.
      const auto [x, y] = map(r.Get(fx, i), r.Get(fy, i));
      r.Set(fx, x, i);
      r.Set(fy, y, i);
    }
  }
}

void MapTriangle(Construction& c, const PointMap& map, quint8 relation) {
  // The original is copied before Add: afterwards Last would return the new record, and growing
  // the list could move the old one. Its index is taken here for the same reason, so the first
  // triangle gives source 0 and its image gets index 1.
  const ObjectRecord source = c.Last(Kind::DRE);
  const qint32 sourceIndex = c.High(Kind::DRE);
  ObjectRecord& r = c.Add(Kind::DRE, clRed, 2);
  // The copy overwrites all that Add has set, pen colour and width included, so the red pen is set
  // again below.
  r = source;
  MapFields(r, map,
            {{TDreieck::X1, TDreieck::Y1}, {TDreieck::X2, TDreieck::Y2}, {TDreieck::X3, TDreieck::Y3},
             {TDreieck::GripX, TDreieck::GripY}, {TDreieck::CentreGripX, TDreieck::CentreGripY}});
  r.Set(TDreieck::PenColor, qint32(clRed));
  r.Set(TDreieck::BrushColor, qint32(0x8080FF));
  SetRelation(r, sourceIndex, relation);
}

void MapCircle(Construction& c, const PointMap& map, quint8 relation) {
  // Only the centre and the grips are moved while the radius is kept, so the map has to preserve
  // lengths, as reflection, translation and rotation do.
  const ObjectRecord source = c.Last(Kind::KRE);
  const qint32 sourceIndex = c.High(Kind::KRE);
  ObjectRecord& r = c.Add(Kind::KRE, clRed, 2);
  r = source;
  MapFields(r, map, {{TKreis::CentreX, TKreis::CentreY}, {TKreis::CentreGripX, TKreis::CentreGripY},
                     {TKreis::GripX, TKreis::GripY}});
  r.Set(TKreis::PenColor, qint32(clRed));
  SetRelation(r, sourceIndex, relation);
}

void MapPoint(Construction& c, const PointMap& map, quint8 relation) {
  const ObjectRecord source = c.Last(Kind::PKT);
  const qint32 sourceIndex = c.High(Kind::PKT);
  ObjectRecord& r = c.Add(Kind::PKT, clRed);
  r = source;
  MapFields(r, map, {{TPunkt::X, TPunkt::Y}, {TPunkt::GripX, TPunkt::GripY}});
  r.Set(TPunkt::BrushColor, qint32(clRed));
  SetRelation(r, sourceIndex, relation);
}

void MapSegment(Construction& c, const PointMap& map, quint8 relation) {
  const ObjectRecord source = c.Last(Kind::GSE);
  const qint32 sourceIndex = c.High(Kind::GSE);
  ObjectRecord& r = c.Add(Kind::GSE, clRed, 2);
  r = source;
  MapFields(r, map, {{TGerade::X1, TGerade::Y1}, {TGerade::X2, TGerade::Y2}, {TGerade::GripX, TGerade::GripY}});
  r.Set(TGerade::PenColor, qint32(clRed));
  SetRelation(r, sourceIndex, relation);
}

void MapPolygon(Construction& c, const PointMap& map, quint8 relation) {
  const ObjectRecord source = c.Last(Kind::PLY);
  const qint32 sourceIndex = c.High(Kind::PLY);
  ObjectRecord& r = c.Add(Kind::PLY, clRed, 2);
  r = source;
  MapFields(r, map, {{TPolygon::VertexX, TPolygon::VertexY}, {TPolygon::PointGripX, TPolygon::PointGripY}});
  r.Set(TPolygon::PenColor, qint32(clRed));
  r.Set(TPolygon::BrushColor, qint32(0x80FFFF));
  SetRelation(r, sourceIndex, relation);
}

// ---- The examples ------------------------------------------------------------------------------------

struct ExampleXy {
  double x, y;
};

// A triangle with its circumcircle and incircle.
std::optional<QByteArray> Example1() {
  Construction c;
  const double x[3] = {-3, 3, 0.8}, y[3] = {-2, -2, 2.5};
  MakeTriangle(c, x, y, clBlack, 0xC0FFC0, true);
  // d is four times the signed area of the triangle, here 54, and must not be 0, which three
  // points on one line would give. The circumcentre comes out at (0, -0.679), and its distance to
  // the first corner gives the radius 3.278.
  const double d = 2 * (x[0] * (y[1] - y[2]) + x[1] * (y[2] - y[0]) + x[2] * (y[0] - y[1]));
  auto sq = [&](int k) { return x[k] * x[k] + y[k] * y[k]; };
  const double ux = (sq(0) * (y[1] - y[2]) + sq(1) * (y[2] - y[0]) + sq(2) * (y[0] - y[1])) / d;
  const double uy = (sq(0) * (x[2] - x[1]) + sq(1) * (x[0] - x[2]) + sq(2) * (x[1] - x[0])) / d;
  MakeCircle(c, ux, uy, std::hypot(x[0] - ux, y[0] - uy), clBlue);
  const double a = std::hypot(x[1] - x[2], y[1] - y[2]), b = std::hypot(x[0] - x[2], y[0] - y[2]),
               e = std::hypot(x[0] - x[1], y[0] - y[1]);
  // The incentre is the mean of the corners, each weighted with the side opposite to it: a, b and
  // e are about 5.009, 5.890 and 6, which gives (0.440, -0.402).
  const double ix = (a * x[0] + b * x[1] + e * x[2]) / (a + b + e), iy = (a * y[0] + b * y[1] + e * y[2]) / (a + b + e);
  const double s = (a + b + e) / 2;
  // Heron's formula gives the area 13.5. Divided by half the perimeter, about 8.449, it gives the
  // inradius 1.598, which is also the height of the incentre above the base at y = -2.
  const double area = std::sqrt(s * (s - a) * (s - b) * (s - e));
  MakeCircle(c, ix, iy, area / s, clRed);
  return c.File(0, 1, 0);
}

// The plane figures: rectangle, ellipse, regular hexagon, sector, segment and arc.
std::optional<QByteArray> Example2() {
  Construction c;
  MakeRectangle(c, -4.5, 0, -1.5, 2.5, clNavy, clBlue);
  MakeEllipse(c, 2, 1.2, 1.6, 1, clMaroon);
  MakeRegularPolygon(c, -3, -3, 6, 1.6, clGreen, 0x80FF80);
  MakeSector(c, Kind::KRA, 1, -3.5, 1.8, 120, clPurple, 0xFF80FF);
  MakeSector(c, Kind::KRS, 3, -4.5, 0.9, 150, clOlive, 0x80FFFF);
  MakeSector(c, Kind::KRB, -0.5, -5.5, 0.6, 180, clBlack, clWhite);
  return c.File(0, 0, 0);
}

// Lines and lists: a star polygon, a polyline, a series of points and a text.
std::optional<QByteArray> Example3() {
  Construction c;
  std::vector<std::pair<double, double>> star;
  // Taking the corners of a regular pentagon two apart makes the edges cross into a star: the
  // angles are 90, 234, 378, 162 and 306 degrees, each 144 further on in the circle. The order 0,
  // 1, 2, 3, 4 would give a plain pentagon.
  for (int k : {0, 2, 4, 1, 3}) {
    const double a = (90 + 72 * k) * kExamplePi / 180;
    star.emplace_back(-2.5 + 2 * std::cos(a), 0.5 + 2 * std::sin(a));
  }
  MakePolygon(c, star, clNavy, 0xFFC080);
  std::vector<std::pair<double, double>> zigzag, dots;
  for (int k = 0; k < 7; ++k) zigzag.emplace_back(0.5 + 0.5 * k, k % 2 == 0 ? -1 : 1.5);
  MakePolyline(c, zigzag, clGreen);
  // std::sin takes k as radians, so the nine points stay between y = -4.5 and -3.5 while x runs
  // from -4 to 3.2.
  for (int k = 0; k < 9; ++k) dots.emplace_back(-4 + 0.9 * k, -4 + 0.5 * std::sin(k));
  MakePointSeries(c, dots, clBlack, clYellow);
  MakeText(c, -4.5, -5.5, QStringLiteral("Polygon, polyline and a series of points"), clBlack, 10);
  return c.File(0, 0, 0);
}

// Arrows from the tops and bottoms of the curve 2*SIN(X) to those of 2*SIN(X+2), two units further left.
std::optional<QByteArray> Example4() {
  Construction c;
  std::vector<ExampleArrow> arrows;
  for (int k = -5; k <= 4; ++k) {
    for (const double y : {2.0, -2.0}) {
      // The tops lie at pi/2 and the bottoms at 3*pi/2, plus whole periods: k = 0 gives 1.571 and
      // 4.712. Ten periods with two arrows each make 20 arrows, starting between x = -29.85 and
      // 29.85.
      const double x = (y > 0 ? kExamplePi / 2 : 3 * kExamplePi / 2) + 2 * kExamplePi * k;
      arrows.push_back({x, y, x - 2, y});
    }
  }
  MakeArrowSeries(c, arrows, clBlue, clBlue);
  MakeText(c, -12, 3.5, QStringLiteral("2*SIN(X+2) is 2*SIN(X) moved 2 to the left"), clBlue, 10);
  return c.File(0, 0, 0);
}

// A triangle, a circle and a segment reflected at the line through (-1, -4) and (1, 2).
std::optional<QByteArray> ExampleReflection() {
  Construction c;
  const ExampleXy m1{-1, -4}, m2{1, 2};
  // Drops the perpendicular from the point onto the line and goes the same distance beyond its
  // foot. For (-4, -1) the direction is (2, 6), t is 12 / 40 = 0.3, the foot is (-0.4, -2.2) and
  // the image (3.2, -3.4). The two points of the line must differ, or the division is by 0.
  const PointMap reflect = [=](double px, double py) {
    const double dx = m2.x - m1.x, dy = m2.y - m1.y;
    const double t = ((px - m1.x) * dx + (py - m1.y) * dy) / (dx * dx + dy * dy);
    const double fx = m1.x + t * dx, fy = m1.y + t * dy;
    return std::pair{2 * fx - px, 2 * fy - py};
  };
  const double x[3] = {-4, -1.5, -3.5}, y[3] = {-1, 0, 2};
  MakeTriangle(c, x, y, clBlack, 0xC0FFC0, true);
  MapTriangle(c, reflect, 4);
  MakeCircle(c, -3, -4.5, 0.8, clBlack);
  MapCircle(c, reflect, 4);
  MakeSegment(c, -2.5, 2.5, -0.5, 2.8, clBlack);
  MapSegment(c, reflect, 4);
  // By now the last object of each of these kinds is the image, so the points of the mirror line
  // go into the images and not into the originals.
  for (Kind kind : {Kind::DRE, Kind::KRE, Kind::GSE}) {
    ObjectRecord& r = c.Last(kind);
    SetReferencePoint(r, 1, m1.x, m1.y);
    SetReferencePoint(r, 2, m2.x, m2.y);
  }
  // The triangle's image marks the two points of the mirror line.
  ObjectRecord& image = c.Last(Kind::DRE);
  image.SetByteAt(image.Layout().referenceFlags + 2, 1);
  image.Labels()[2] = QStringLiteral("S1");
  image.Labels()[3] = QStringLiteral("S2");
  return c.File(1, 0, 1);
}

// A triangle, a circle and a point moved by the vector (5, 1).
std::optional<QByteArray> ExampleTranslation() {
  Construction c;
  const PointMap move = [](double px, double py) { return std::pair{px + 5, py + 1}; };
  const double x[3] = {-4.5, -2, -3}, y[3] = {-2, -1.5, 1};
  MakeTriangle(c, x, y, clBlack, 0xC0FFC0, true);
  MapTriangle(c, move, 1);
  MakeCircle(c, -3, -5, 1, clBlack);
  MapCircle(c, move, 1);
  // The circle's image also keeps the vector in its record; these two values must be changed
  // together with those in `move`.
  ObjectRecord& circle = c.Last(Kind::KRE);
  circle.Set(TKreis::TranslationX, 5.0);
  circle.Set(TKreis::TranslationY, 1.0);
  MakePoint(c, -4, -3.5, clBlack, clBlack);
  MapPoint(c, move, 1);
  return c.File(0, 0, 1);
}

// A quadrilateral and a point turned by 100 degrees about (0.5, -2).
std::optional<QByteArray> ExampleRotation() {
  Construction c;
  const ExampleXy z{0.5, -2};
  const double w = 100 * kExamplePi / 180;
  // Turns anticlockwise about z: for the point (3, -5), dx is 2.5 and dy is -3, which gives about
  // (3.02, 0.98). The sine and cosine need radians, while the record below takes the angle as 100
  // degrees.
  const PointMap turn = [=](double px, double py) {
    const double dx = px - z.x, dy = py - z.y;
    return std::pair{z.x + dx * std::cos(w) - dy * std::sin(w), z.y + dx * std::sin(w) + dy * std::cos(w)};
  };
  MakePolygon(c, {{2, -2.5}, {4.5, -2}, {4, 0}, {2.5, 0.5}}, clBlack, 0xC0FFC0);
  MapPolygon(c, turn, 2);
  MakePoint(c, 3, -5, clBlack, clBlack);
  MapPoint(c, turn, 2);
  for (Kind kind : {Kind::PLY, Kind::PKT}) {
    ObjectRecord& r = c.Last(kind);
    SetReferencePoint(r, 0, z.x, z.y);
    const FieldInfo* angle = FindField(r.Type(), "RotationAngle");
    if (angle) r.SetDoubleAt(angle->offset, 100.0);
  }
  c.Last(Kind::PLY).SetByteAt(c.Last(Kind::PLY).Layout().referenceFlags, 1);
  c.Last(Kind::PLY).Labels()[0] = QStringLiteral("Z");
  return c.File(1, 0, 1);
}

struct ExampleRow {
  const char* name;
  std::optional<QByteArray> (*build)();
};
// The name list and the lookup both run over this table, so a new example needs just one more row.
// The example blocks rely on the names "Example1.obo" to "Example3.obo".
constexpr ExampleRow kExamples[] = {
    {"Example1.obo", Example1},           {"Example2.obo", Example2},
    {"Example3.obo", Example3},           {"Example4.obo", Example4},
    {"Example1.obm", ExampleReflection},  {"Example2.obm", ExampleTranslation},
    {"Example3.obm", ExampleRotation},
};

}  // namespace

QStringList ExampleObjectFileNames() {
  QStringList names;
  for (const ExampleRow& row : kExamples) names << QLatin1StringView(row.name);
  return names;
}

std::optional<QByteArray> ExampleObjectFile(const QString& name) {
  for (const ExampleRow& row : kExamples)
    if (name == QLatin1StringView(row.name)) return row.build();
  return std::nullopt;
}

}  // namespace kv
