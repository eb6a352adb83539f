#include "objects2d/object_drawing.h"

#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <algorithm>
#include <cmath>

#include "core/display_settings.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "objects2d/object_state.h"

namespace kv {

namespace {

constexpr Extended kClampLimit = 2147483647.0L;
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
  canvas_.MoveTo(int(RoundPixel(x1)), int(RoundPixel(y1)));
  // An uncut end keeps the line's own last pixel rule.
  if (x2 == endX && y2 == endY)
    canvas_.LineTo(int(endX), int(endY));
  else
    canvas_.LineTo(int(RoundPixel(x2)), int(RoundPixel(y2)));
}

void ObjectPainter::DrawPointMarker(Extended x, Extended y) {
  canvas_.Pen.Width = 1;
  canvas_.Pen.Style = GdiPenStyle::Solid;
  if (FitsInt32(x) && FitsInt32(y) && LayerRect(canvas_).contains(QPointF(double(x), double(y))))
    canvas_.Ellipse(int(RoundPixel(x + 3)), int(RoundPixel(y - 3)), int(RoundPixel(x - 3)),
                    int(RoundPixel(y + 3)));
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
    canvas_.Ellipse(int(RoundPixel(sx + 3)), int(RoundPixel(sy - 3)), int(RoundPixel(sx - 3)),
                    int(RoundPixel(sy + 3)));
  canvas_.Brush.Style = GdiBrushStyle::Clear;
  labels_.Add(sx, sy, text);
}

void ObjectPainter::RelationLines(Kind kind, qint32 index, const ObjectRecord& record) {
  const bool newObject = NewObjectsMarked && index > SavedHighIndex[size_t(KindIndex(kind))];
  if (!(AuxLinesVisible || newObject) || record.ByteAt(record.Layout().showAuxLines) == 0) return;
  if (const auto& relation = Capabilities(kind).relationLines) relation(kind, index, *this);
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
            canvas.Ellipse(int(RoundPixel(px + 3)), int(RoundPixel(py - 3)), int(RoundPixel(px - 3)),
                           int(RoundPixel(py + 3)));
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
