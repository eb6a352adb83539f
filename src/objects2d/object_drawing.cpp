#include "objects2d/object_drawing.h"

#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <algorithm>
#include <cmath>

#include "core/display_settings.h"
#include "core/numeric.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "objects2d/object_state.h"

namespace kv {

namespace {

constexpr Extended kClampLimit = 2147483647.0L;
constexpr Extended kRelPi = 3.14159265358979323846264338327950288L;
constexpr int kClipMargin = 16;  // beyond the layer, so pen widths and markers at its edge stay whole

// Rounded to the nearest pixel, ties to even; within ±2^31 a double holds every pixel exactly.
Extended RoundPixel(Extended v) { return Extended(std::nearbyint(double(v))); }

Extended Clamp(Extended v) {
  if (!(v <= kClampLimit)) v = kClampLimit;  // a value that is no number ends at the upper bound
  if (v < -kClampLimit) v = -kClampLimit;
  return RoundPixel(v);
}

bool FitsInt32(Extended v) { return std::isfinite(v) && std::fabs(v) <= kClampLimit; }

// Liang-Barsky: cuts the segment to the rectangle; false when nothing of it is inside.
bool ClipSegment(const QRectF& rect, Extended& x1, Extended& y1, Extended& x2, Extended& y2) {
  Extended t0 = 0, t1 = 1;
  const Extended dx = x2 - x1, dy = y2 - y1;
  const Extended p[4] = {-dx, dx, -dy, dy};
  const Extended q[4] = {x1 - rect.left(), rect.right() - x1, y1 - rect.top(), rect.bottom() - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const Extended t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
  }
  const Extended ax = x1 + t0 * dx, ay = y1 + t0 * dy;
  const Extended bx = x1 + t1 * dx, by = y1 + t1 * dy;
  x1 = ax;
  y1 = ay;
  x2 = bx;
  y2 = by;
  return true;
}

QRectF LayerRect(const Canvas& canvas) {
  const QImage* image = canvas.Image();
  const QSize size = image ? image->size() : QSize();
  return QRectF(-kClipMargin - canvas.Origin().x(), -kClipMargin - canvas.Origin().y(),
                size.width() + 2 * kClipMargin, size.height() + 2 * kClipMargin);
}

// Sutherland-Hodgman against each edge of the rectangle; the cut polygon fills the same pixels inside.
std::vector<QPointF> ClipPolygon(std::span<const QPointF> points, const QRectF& rect) {
  std::vector<QPointF> current(points.begin(), points.end()), next;
  auto cut = [&](auto inside, auto cross) {
    next.clear();
    for (size_t i = 0; i < current.size(); ++i) {
      const QPointF& a = current[i];
      const QPointF& b = current[(i + 1) % current.size()];
      const bool ia = inside(a), ib = inside(b);
      if (ia) next.push_back(a);
      if (ia != ib) next.push_back(cross(a, b));
    }
    current.swap(next);
  };
  const double l = rect.left(), r = rect.right(), t = rect.top(), btm = rect.bottom();
  auto atX = [](const QPointF& a, const QPointF& b, double x) {
    return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()));
  };
  auto atY = [](const QPointF& a, const QPointF& b, double y) {
    return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y);
  };
  cut([&](const QPointF& p) { return p.x() >= l; }, [&](const QPointF& a, const QPointF& b) { return atX(a, b, l); });
  cut([&](const QPointF& p) { return p.x() <= r; }, [&](const QPointF& a, const QPointF& b) { return atX(a, b, r); });
  cut([&](const QPointF& p) { return p.y() >= t; }, [&](const QPointF& a, const QPointF& b) { return atY(a, b, t); });
  cut([&](const QPointF& p) { return p.y() <= btm; }, [&](const QPointF& a, const QPointF& b) { return atY(a, b, btm); });
  return current;
}

bool AllInside(std::span<const QPointF> points, const QRectF& rect) {
  for (const QPointF& p : points)
    if (!rect.contains(p)) return false;
  return true;
}

std::vector<QPoint> Pixels(std::span<const QPointF> points) {
  std::vector<QPoint> pixels;
  pixels.reserve(points.size());
  for (const QPointF& p : points) pixels.emplace_back(ObjectPainter::Pixel(p.x()), ObjectPainter::Pixel(p.y()));
  return pixels;
}

struct MarkRow {
  quint8 relationKind;
  int flag;  // index in ReferenceFlags
  int points[2][2];  // offsets in ReferencePoints of x and y; -1 when the row has one point
  int labels[2];
};
constexpr MarkRow kMarkRows[] = {
    {2, 0, {{0, 8}, {-1, -1}}, {0, -1}},
    {3, 1, {{48, 56}, {-1, -1}}, {1, -1}},
    {4, 2, {{16, 24}, {32, 40}}, {2, 3}},
    {5, 3, {{64, 72}, {-1, -1}}, {4, -1}},
    {6, 4, {{80, 88}, {-1, -1}}, {5, -1}},
};

// Laid-out label texts: a repaint writes the same labels as the one before, so their shaping is kept.
class LabelTexts {
 public:
  const QStaticText& Get(const QString& text, const QFont& font) {
    if (font != font_ || texts_.size() > 8192) {
      texts_.clear();
      font_ = font;
    }
    auto found = texts_.find(text);
    if (found == texts_.end()) {
      QStaticText laidOut(text);
      laidOut.setTextFormat(Qt::PlainText);
      laidOut.prepare(QTransform(), font);
      found = texts_.insert(text, laidOut);
    }
    return found.value();
  }

 private:
  QFont font_;
  QHash<QString, QStaticText> texts_;
};

// Each text with the top left of its cell at (x + 4, y - 8), as the canvas writes text, in its font
// and colour without background.
void WriteLabels(Canvas& canvas, const std::vector<PointLabel>& labels) {
  QImage* image = canvas.Image();
  if (!image || image->isNull()) return;
  static LabelTexts texts;
  canvas.End();
  QPainter p(image);
  p.translate(canvas.Origin());
  if (canvas.ClipRect()) p.setClipRect(*canvas.ClipRect());
  p.setFont(canvas.Font);
  p.setPen(ToQColor(canvas.FontColor));
  for (const PointLabel& label : labels) {
    if (label.text.isEmpty()) continue;
    p.drawStaticText(QPoint(label.x + 4, label.y - 8), texts.Get(label.text, canvas.Font));
  }
}

}  // namespace

void LabelCollector::Add(Extended sx, Extended sy, const QString& text) {
  if (!FitsInt32(sx) || !FitsInt32(sy)) return;
  const Extended x = RoundPixel(sx), y = RoundPixel(sy);
  if (!FitsInt32(x) || !FitsInt32(y)) return;
  collected_.push_back({qint32(x), qint32(y), text});
}

std::vector<PointLabel> LabelCollector::Merged() const {
  std::vector<PointLabel> merged;
  QHash<quint64, size_t> at;
  for (const PointLabel& label : collected_) {
    const quint64 key = (quint64(quint32(label.x)) << 32) | quint32(label.y);
    const auto found = at.constFind(key);
    if (found == at.constEnd()) {
      at.insert(key, merged.size());
      merged.push_back(label);
    } else {
      PointLabel& entry = merged[found.value()];
      entry.text += u'/' + label.text;
    }
  }
  return merged;
}

Extended ObjectPainter::Sx(double x) { return Extended(x) / ScaleX + OriginX; }
Extended ObjectPainter::Sy(double y) { return OriginY - Extended(y) / ScaleY + ScreenOffsetY; }

void ObjectPainter::ClampedMoveTo(Extended x, Extended y) {
  penX_ = Clamp(x);
  penY_ = Clamp(y);
}

void ObjectPainter::ClampedLineTo(Extended x, Extended y) {
  Extended x1 = penX_, y1 = penY_, x2 = Clamp(x), y2 = Clamp(y);
  penX_ = x2;
  penY_ = y2;
  const Extended endX = x2, endY = y2;
  if (!ClipSegment(LayerRect(canvas_), x1, y1, x2, y2)) return;
  canvas_.MoveTo(int(NearestPixel(x1)), int(NearestPixel(y1)));
  // An uncut end keeps the line's own last pixel rule.
  if (x2 == endX && y2 == endY)
    canvas_.LineTo(int(endX), int(endY));
  else
    canvas_.LineTo(int(NearestPixel(x2)), int(NearestPixel(y2)));
}

void ObjectPainter::DrawPointMarker(Extended x, Extended y) {
  canvas_.Pen.Width = 1;
  canvas_.Pen.Style = GdiPenStyle::Solid;
  if (FitsInt32(x) && FitsInt32(y) && LayerRect(canvas_).contains(QPointF(double(x), double(y))))
    canvas_.Ellipse(int(NearestPixel(x + 3)), int(NearestPixel(y - 3)), int(NearestPixel(x - 3)),
                    int(NearestPixel(y + 3)));
  canvas_.Pen.Width = AuxLineWidth;
  canvas_.Pen.Style = GdiPenStyle(std::min<int>(AuxLineStyle, 3));
}

void ObjectPainter::PenFromRecord(const ObjectRecord& record) {
  canvas_.Pen.Mode = PenMode::Copy;
  canvas_.Pen.Color = record.Get(Field<qint32>{0});
  const quint8 style = record.Data()[4];
  canvas_.Pen.Style = style <= 3 ? GdiPenStyle(style) : GdiPenStyle::Solid;
  canvas_.Pen.Width = record.Data()[5];
}

void ObjectPainter::LabelPoint(Extended sx, Extended sy, const QString& text) {
  canvas_.Brush.Style = GdiBrushStyle::Solid;
  canvas_.Pen.Style = GdiPenStyle::Solid;
  canvas_.Pen.Color = clBlack;
  canvas_.Brush.Color = RefPointColour;
  if (FitsInt32(sx) && FitsInt32(sy) && LayerRect(canvas_).contains(QPointF(double(sx), double(sy))))
    canvas_.Ellipse(int(NearestPixel(sx + 3)), int(NearestPixel(sy - 3)), int(NearestPixel(sx - 3)),
                    int(NearestPixel(sy + 3)));
  canvas_.Brush.Style = GdiBrushStyle::Clear;
  labels_.Add(sx, sy, text);
}

void ObjectPainter::RelationLines(Kind kind, qint32 index, const ObjectRecord& record) {
  if (!RelationGate(kind, index, record)) return;
  if (const auto& relation = Capabilities(kind).relationLines) relation(kind, index, *this);
}

bool ObjectPainter::RelationGate(Kind kind, qint32 index, const ObjectRecord& record) {
  const bool newObject = NewObjectsMarked && index > SavedHighIndex[size_t(KindIndex(kind))];
  return (AuxLinesVisible || newObject) && record.ByteAt(record.Layout().showAuxLines) != 0;
}

int ObjectPainter::Pixel(Extended v) { return int(Clamp(v)); }

namespace {
bool BoxOutside(const Canvas& canvas, Extended x1, Extended y1, Extended x2, Extended y2) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return true;
  const QRectF layer = LayerRect(canvas);
  return std::max(x1, x2) < layer.left() || std::min(x1, x2) > layer.right() || std::max(y1, y2) < layer.top() ||
         std::min(y1, y2) > layer.bottom();
}
}  // namespace

void ObjectPainter::Ellipse(Extended x1, Extended y1, Extended x2, Extended y2) {
  if (BoxOutside(canvas_, x1, y1, x2, y2)) return;
  canvas_.Ellipse(Pixel(x1), Pixel(y1), Pixel(x2), Pixel(y2));
}

void ObjectPainter::Arc(Extended x1, Extended y1, Extended x2, Extended y2, Extended x3, Extended y3, Extended x4,
                        Extended y4) {
  if (BoxOutside(canvas_, x1, y1, x2, y2)) return;
  canvas_.Arc(Pixel(x1), Pixel(y1), Pixel(x2), Pixel(y2), Pixel(x3), Pixel(y3), Pixel(x4), Pixel(y4));
}

void ObjectPainter::Pie(Extended x1, Extended y1, Extended x2, Extended y2, Extended x3, Extended y3, Extended x4,
                        Extended y4) {
  if (BoxOutside(canvas_, x1, y1, x2, y2)) return;
  canvas_.Pie(Pixel(x1), Pixel(y1), Pixel(x2), Pixel(y2), Pixel(x3), Pixel(y3), Pixel(x4), Pixel(y4));
}

void ObjectPainter::Chord(Extended x1, Extended y1, Extended x2, Extended y2, Extended x3, Extended y3,
                          Extended x4, Extended y4) {
  if (BoxOutside(canvas_, x1, y1, x2, y2)) return;
  canvas_.Chord(Pixel(x1), Pixel(y1), Pixel(x2), Pixel(y2), Pixel(x3), Pixel(y3), Pixel(x4), Pixel(y4));
}

void ObjectPainter::Polygon(std::span<const QPointF> points) {
  if (points.size() < 2) return;
  const QRectF layer = LayerRect(canvas_);
  for (const QPointF& p : points)
    if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return;
  if (AllInside(points, layer)) {
    canvas_.Polygon(Pixels(points));
    return;
  }
  const std::vector<QPointF> cut = ClipPolygon(points, layer);
  if (cut.size() >= 2) canvas_.Polygon(Pixels(cut));
}

void ObjectPainter::Polyline(std::span<const QPointF> points) {
  if (points.size() < 2) return;
  if (AllInside(points, LayerRect(canvas_))) {
    canvas_.Polyline(Pixels(points));
    return;
  }
  ClampedMoveTo(points[0].x(), points[0].y());
  for (size_t i = 1; i < points.size(); ++i) ClampedLineTo(points[i].x(), points[i].y());
}

void ObjectPainter::Marker(Extended x, Extended y) {
  if (ReferencePointsVisible) DrawPointMarker(x, y);
}

void ObjectPainter::AuxPen() {
  canvas_.Pen.Width = AuxLineWidth;
  canvas_.Pen.Style = GdiPenStyle(std::min<int>(AuxLineStyle, 3));
  canvas_.Pen.Color = AuxLineColour;
}

void ObjectPainter::MirrorPen() {
  canvas_.Pen.Width = MirrorLineWidth;
  canvas_.Pen.Style = GdiPenStyle(std::min<int>(MirrorLineStyle, 3));
  canvas_.Pen.Color = MirrorLineColour;
}

void ObjectPainter::TurnedCentreLines(double cx, double cy, double a, double b, double angle) {
  const CanvasPen kept = canvas_.Pen;
  const GdiBrushStyle keptBrush = canvas_.Brush.Style;
  canvas_.Pen.Style = GdiPenStyle::DashDot;
  canvas_.Pen.Color = clBlack;
  canvas_.Pen.Width = 1;
  canvas_.Brush.Style = GdiBrushStyle::Clear;
  const QPointF ends[4] = {TurnPoint(cx - 1.1 * a, cy, cx, cy, angle), TurnPoint(cx + 1.1 * a, cy, cx, cy, angle),
                           TurnPoint(cx, cy - 1.1 * b, cx, cy, angle), TurnPoint(cx, cy + 1.1 * b, cx, cy, angle)};
  for (int k = 0; k < 4; k += 2) {
    ClampedMoveTo(Sx(ends[k].x()), Sy(ends[k].y()));
    ClampedLineTo(Sx(ends[k + 1].x()), Sy(ends[k + 1].y()));
  }
  canvas_.Pen.Style = kept.Style;
  canvas_.Pen.Color = kept.Color;
  canvas_.Pen.Width = kept.Width;
  canvas_.Brush.Style = keptBrush;
}

void ObjectPainter::Brush(TColor colour, bool filled, quint8 style) {
  canvas_.Brush.Color = colour;
  canvas_.Brush.Style = !filled ? GdiBrushStyle::Clear : style <= 7 ? GdiBrushStyle(style) : GdiBrushStyle::Solid;
}

QPointF TurnPoint(double px, double py, double cx, double cy, double angle) {
  double d = std::hypot(px - cx, py - cy);
  if (d == 0) d = 1e-9;
  double phi = double(SafeArcCos(Extended(px - cx) / d)) * 180 / double(kRelPi);
  if (py <= cy) phi = -phi;
  const double psi = (phi + angle) * double(kRelPi) / 180;
  return QPointF(cx + d * std::cos(psi), cy + d * std::sin(psi));
}

QString ObjectLabel(Kind kind, qint32 index, const char* suffix) {
  const std::string_view prefix = Row(kind).labelPrefix;
  return QString::fromLatin1(prefix.data(), qsizetype(prefix.size())) + u'-' + QString::number(index) +
         QLatin1StringView(suffix);
}

std::vector<qint32> VisibleObjects(Kind kind) {
  const KindStore& store = Store(kind);
  std::vector<qint32> visible;
  const qint32 last = qint32(std::min<qint64>(store.high, qint64(store.objects.size()) - 1));
  for (qint32 i = 0; i <= last; ++i)
    if (store.objects[size_t(i)].ByteAt(store.objects[size_t(i)].Layout().hidden) != 1) visible.push_back(i);
  return visible;
}

void DrawAllObjects(Canvas& canvas, LabelCollector& labels) {
  if (ParametricTerms) ScreenOffsetY = 0;
  ObjectPainter painter(canvas, labels);
  for (Kind kind : DrawingOrder(FrontKind, BackKind))
    if (const auto& paint = Capabilities(kind).paint) paint(kind, painter);
}

void DrawReferencePoints(Canvas& canvas, LabelCollector& labels) {
  for (Kind kind : ReferencePointOrder()) {
    const KindStore& store = Store(kind);
    const bool blackDisc = kind == Kind::VIE;
    for (qint32 index : VisibleObjects(kind)) {
      const ObjectRecord& r = store.objects[size_t(index)];
      const RecordLayout& layout = r.Layout();
      if (layout.relation < 0 || layout.referenceFlags < 0 || layout.referencePoints < 0) continue;
      const quint8 relation = r.ByteAt(layout.relation + 4);
      for (const MarkRow& row : kMarkRows) {
        if (row.relationKind != relation || r.ByteAt(layout.referenceFlags + row.flag) == 0) continue;
        for (int p = 0; p < 2 && row.points[p][0] >= 0; ++p) {
          const Extended px = ObjectPainter::Sx(r.DoubleAt(quint32(layout.referencePoints + row.points[p][0])));
          const Extended py = ObjectPainter::Sy(r.DoubleAt(quint32(layout.referencePoints + row.points[p][1])));
          canvas.Brush.Style = GdiBrushStyle::Solid;
          if (blackDisc) {
            canvas.Brush.Color = clBlack;
          } else {
            canvas.Pen.Style = GdiPenStyle::Solid;
            canvas.Pen.Color = clBlack;
            canvas.Brush.Color = clRed;
          }
          if (FitsInt32(px) && FitsInt32(py) && LayerRect(canvas).contains(QPointF(double(px), double(py))))
            canvas.Ellipse(int(NearestPixel(px + 3)), int(NearestPixel(py - 3)), int(NearestPixel(px - 3)),
                           int(NearestPixel(py + 3)));
          canvas.Brush.Style = GdiBrushStyle::Clear;
          labels.Add(px, py, r.Labels()[size_t(row.labels[p])]);
        }
      }
    }
  }
  const std::vector<PointLabel> merged = labels.Merged();
  if (merged.empty()) return;
  QFont font = canvas.Font;
  font.setFamily(QStringLiteral("MS Sans Serif"));
  font.setPointSize(8);
  font.setBold(true);
  canvas.Font = font;
  canvas.TransparentText = true;
  canvas.FontColor = clBlack;
  WriteLabels(canvas, merged);
  // The font is never left bold.
  font.setBold(false);
  canvas.Font = font;
}

}  // namespace kv
