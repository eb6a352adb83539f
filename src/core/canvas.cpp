#include "core/canvas.h"

namespace kv {

namespace {

QPainter::CompositionMode CompositionFor(PenMode mode) {
  switch (mode) {
    case PenMode::NotXor:
      return QPainter::RasterOp_NotSourceXorDestination;
    case PenMode::Xor:
      return QPainter::RasterOp_SourceXorDestination;
    case PenMode::Not:
      return QPainter::RasterOp_NotDestination;
    case PenMode::Merge:
      return QPainter::RasterOp_SourceOrDestination;
    case PenMode::Mask:
      return QPainter::RasterOp_SourceAndDestination;
    case PenMode::Copy:
      break;
  }
  return QPainter::CompositionMode_SourceOver;
}

}  // namespace

CanvasTextCellWatch CanvasTextCellObserver = nullptr;

Canvas::Canvas(QImage* image, QPoint origin) : image_(image), origin_(origin) {}

Canvas::~Canvas() { End(); }

void Canvas::End() {
  painter_.reset();
  applied_.valid = false;
  ForgetLines();
}

void Canvas::ForgetLines() {
  for (MadePen& entry : pens_) entry.lines.reset();
  ellipsesKept_ = 0;
}

void Canvas::SetClipRect(std::optional<QRect> rect) {
  clip_ = rect;
  ForgetLines();
  if (!painter_) return;
  if (clip_) {
    painter_->setClipRect(*clip_);
  } else {
    painter_->setClipping(false);
  }
}

namespace {

bool SamePen(const CanvasPen& a, const CanvasPen& b) {
  return a.Color == b.Color && a.Style == b.Style && a.Width == b.Width && a.Mode == b.Mode;
}

}  // namespace

Canvas::MadePen& Canvas::PenEntry() {
  for (int i = 0; i < pensKept_; ++i) {
    if (SamePen(pens_[size_t(i)].pen, Pen)) return pens_[size_t(i)];
  }
  int at = nextPen_;
  if (pensKept_ < kKept) {
    at = pensKept_++;
  } else {
    nextPen_ = (nextPen_ + 1) % kKept;
    ellipsesKept_ = 0;
  }
  MadePen& entry = pens_[size_t(at)];
  entry.pen = Pen;
  entry.made = MakeGdiPen(ToQColor(Pen.Color), Pen.Width, Pen.Style);
  entry.lines.reset();
  return entry;
}

const QBrush& Canvas::BrushEntry() {
  for (int i = 0; i < brushesKept_; ++i) {
    const CanvasBrush& kept = brushes_[size_t(i)].brush;
    if (kept.Color == Brush.Color && kept.Style == Brush.Style) {
      heldBrush_ = i;
      return brushes_[size_t(i)].made;
    }
  }
  int at = nextBrush_;
  if (brushesKept_ < kKept) {
    at = brushesKept_++;
  } else {
    nextBrush_ = (nextBrush_ + 1) % kKept;
    ellipsesKept_ = 0;
  }
  brushes_[size_t(at)] = {Brush, MakeGdiBrush(ToQColor(Brush.Color), Brush.Style)};
  heldBrush_ = at;
  return brushes_[size_t(at)].made;
}

const GdiEllipseSetup& Canvas::EllipseSetup(QPainter& p) {
  for (int i = 0; i < ellipsesKept_; ++i) {
    KeptEllipse& kept = ellipses_[size_t(i)];
    if (kept.pen != heldPen_ || kept.brush != heldBrush_) continue;
    if (kept.setup.sprites && kept.setup.bits != image_->constBits()) kept.setup = GdiEllipseSetupOf(p);
    return kept.setup;
  }
  int at = nextEllipse_;
  if (ellipsesKept_ < kKept) {
    at = ellipsesKept_++;
  } else {
    nextEllipse_ = (nextEllipse_ + 1) % kKept;
  }
  ellipses_[size_t(at)] = {heldPen_, heldBrush_, GdiEllipseSetupOf(p)};
  return ellipses_[size_t(at)].setup;
}

QPainter* Canvas::Prepared(bool withPen, bool withBrush) {
  if (!image_ || image_->isNull()) return nullptr;
  if (!painter_) {
    painter_.emplace(image_);
    painter_->translate(origin_);
    GdiPrepare(*painter_);
    if (clip_) painter_->setClipRect(*clip_);
    applied_.valid = false;
    ForgetLines();
  }
  QPainter& p = *painter_;
  const bool penSame = applied_.valid && applied_.withPen == withPen && SamePen(applied_.pen, Pen);
  const bool brushSame = applied_.valid && applied_.withBrush == withBrush &&
                         applied_.brush.Color == Brush.Color && applied_.brush.Style == Brush.Style;
  if (!penSame) {
    p.setCompositionMode(CompositionFor(Pen.Mode));
    heldPen_ = -1;
    if (withPen) {
      MadePen& entry = PenEntry();
      p.setPen(entry.made);
      heldPen_ = int(&entry - pens_.data());
    } else {
      p.setPen(QPen(Qt::NoPen));
    }
  }
  if (!brushSame) {
    heldBrush_ = -1;
    p.setBrush(withBrush ? BrushEntry() : QBrush(Qt::NoBrush));
  }
  applied_ = {true, withPen, withBrush, Pen, Brush};
  return &p;
}

void Canvas::Forget() { applied_.valid = false; }

const GdiLineSetup& Canvas::LineSetup(QPainter& p) {
  std::optional<GdiLineSetup>& lines = pens_[size_t(heldPen_)].lines;
  if (!lines || (lines->bits && lines->bits != image_->constBits())) lines = GdiLineSetupOf(p);
  return *lines;
}

void Canvas::LineTo(int x, int y) {
  if (QPainter* p = Prepared(true, false)) GdiLine(*p, LineSetup(*p), position_.x(), position_.y(), x, y);
  position_ = QPoint(x, y);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (QPainter* p = Prepared(true, true)) GdiRectangle(*p, x1, y1, x2, y2);
}

void Canvas::FillRect(const QRect& rect) {
  if (QPainter* p = Prepared(false, true)) {
    GdiFillRect(*p, rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height(),
                p->brush());
  }
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (QPainter* p = Prepared(true, true)) GdiEllipse(*p, EllipseSetup(*p), x1, y1, x2, y2);
}

void Canvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (QPainter* p = Prepared(true, false)) GdiArc(*p, x1, y1, x2, y2, x3, y3, x4, y4);
}

void Canvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (QPainter* p = Prepared(true, true)) GdiPie(*p, x1, y1, x2, y2, x3, y3, x4, y4);
}

void Canvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (QPainter* p = Prepared(true, true)) GdiChord(*p, x1, y1, x2, y2, x3, y3, x4, y4);
}

void Canvas::Polygon(std::span<const QPoint> points) {
  if (QPainter* p = Prepared(true, true)) GdiPolygon(*p, points);
}

void Canvas::Polyline(std::span<const QPoint> points) {
  if (QPainter* p = Prepared(true, false)) GdiPolyline(*p, LineSetup(*p), points);
  if (!points.empty()) position_ = points.back();
}

void Canvas::SetPixel(int x, int y, TColor colour) {
  QPainter* p = Prepared(false, false);
  if (!p) return;
  p->setCompositionMode(QPainter::CompositionMode_Source);
  p->setPen(ToQColor(colour));
  p->drawPoint(x, y);
  Forget();
}

QRect Canvas::TextOut(int x, int y, const QString& text) {
  QPainter* p = Prepared(false, false);
  if (!p) return {};
  p->setFont(Font);
  p->setPen(ToQColor(FontColor));
  const QRect cell = GdiTextOut(*p, x, y, text,
                                TransparentText ? GdiBackground::Transparent : GdiBackground::Opaque,
                                ToQColor(Brush.Color));
  Forget();
  if (CanvasTextCellObserver) {
    const QRect shown = clip_ ? cell.intersected(*clip_) : cell;
    if (!shown.isEmpty()) CanvasTextCellObserver(*image_, shown.translated(origin_));
  }
  return cell;
}

int Canvas::TextWidth(const QString& text) { return QFontMetrics(Font).horizontalAdvance(text); }

int Canvas::TextHeight() { return QFontMetrics(Font).height(); }

void Canvas::Draw(int x, int y, const QImage& source, QPoint sourceOrigin, QSize size) {
  QPainter* p = Prepared(false, false);
  if (!p || source.isNull()) return;
  p->setCompositionMode(QPainter::CompositionMode_Source);
  p->drawImage(QPoint(x, y), source, QRect(sourceOrigin, size));
  Forget();
}

}  // namespace kv
