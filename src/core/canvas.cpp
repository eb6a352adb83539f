#include "core/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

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
KeptTextsLookup CanvasKeptTexts = nullptr;

namespace {

constexpr int kBucketShift = 6;
constexpr int kMostBuckets = 1024;  // a side; cells beyond share the last row or column

int BucketOf(int v) { return std::clamp(v >> kBucketShift, 0, kMostBuckets - 1); }

// QRect::intersects, inline for the many cells a query looks at.
bool Intersect(const QRect& a, const QRect& b) {
  if (a.isNull() || b.isNull()) return false;
  const auto overlap = [](int a1, int a2, int b1, int b2) {
    const int la = a2 - a1 + 1 < 0 ? a2 : a1, ra = a2 - a1 + 1 < 0 ? a1 : a2;
    const int lb = b2 - b1 + 1 < 0 ? b2 : b1, rb = b2 - b1 + 1 < 0 ? b1 : b2;
    return la <= rb && lb <= ra;
  };
  return overlap(a.left(), a.right(), b.left(), b.right()) && overlap(a.top(), a.bottom(), b.top(), b.bottom());
}

}  // namespace

void KeptTexts::Clear() {
  texts.clear();
  Reindex();
}

void KeptTexts::Append(const KeptText& text) { texts.append(text); }

void KeptTexts::RemoveAt(qsizetype i) {
  texts.removeAt(i);
  stale_ = true;
}

void KeptTexts::RemoveIntersecting(const QRect& rect) {
  std::vector<qsizetype> found;
  Intersecting(rect, found);
  for (auto i = found.rbegin(); i != found.rend(); ++i) RemoveAt(*i);
}

qsizetype KeptTexts::IndexOf(const QRect& cell) {
  if (cell.isValid()) {
    std::vector<qsizetype> found;
    Intersecting(cell, found);
    for (qsizetype i : found)
      if (texts[i].cell == cell) return i;
    return -1;
  }
  for (qsizetype i = 0; i < texts.size(); ++i)  // such a cell does not intersect itself
    if (texts[i].cell == cell) return i;
  return -1;
}

void KeptTexts::Reindex() {
  for (std::vector<qsizetype>& bucket : buckets_) bucket.clear();
  left_ = top_ = 0;
  right_ = bottom_ = -1;
  indexed_ = 0;
  stale_ = false;
}

void KeptTexts::Index(qsizetype i) {
  const QRect& c = texts[i].cell;
  const int x1 = std::min(c.left(), c.right()), x2 = std::max(c.left(), c.right());
  const int y1 = std::min(c.top(), c.bottom()), y2 = std::max(c.top(), c.bottom());
  if (right_ < left_) {
    left_ = x1, top_ = y1, right_ = x2, bottom_ = y2;
  } else {
    left_ = std::min(left_, x1), top_ = std::min(top_, y1), right_ = std::max(right_, x2), bottom_ = std::max(bottom_, y2);
  }
  const int columns = std::max(columns_, BucketOf(x2) + 1), rows = std::max(rows_, BucketOf(y2) + 1);
  if (columns != columns_ || rows != rows_) {
    std::vector<std::vector<qsizetype>> grown(size_t(columns) * size_t(rows));
    for (int y = 0; y < rows_; ++y)
      for (int x = 0; x < columns_; ++x) grown[size_t(y) * columns + x] = std::move(buckets_[size_t(y) * columns_ + x]);
    buckets_ = std::move(grown);
    columns_ = columns, rows_ = rows;
  }
  for (int y = BucketOf(y1); y <= BucketOf(y2); ++y)
    for (int x = BucketOf(x1); x <= BucketOf(x2); ++x) buckets_[size_t(y) * columns_ + x].push_back(i);
}

void KeptTexts::Intersecting(const QRect& rect, std::vector<qsizetype>& found) {
  found.clear();
  if (stale_ || indexed_ > texts.size()) Reindex();
  for (; indexed_ < texts.size(); ++indexed_) Index(indexed_);
  // Any cell that intersects the rectangle overlaps its span (QRect::intersects takes either corner first).
  const int x1 = std::max(std::min(rect.left(), rect.right()), left_), x2 = std::min(std::max(rect.left(), rect.right()), right_);
  const int y1 = std::max(std::min(rect.top(), rect.bottom()), top_), y2 = std::min(std::max(rect.top(), rect.bottom()), bottom_);
  if (x1 > x2 || y1 > y2 || rect.isNull()) return;
  const int bx1 = BucketOf(x1), bx2 = BucketOf(x2), by1 = BucketOf(y1), by2 = BucketOf(y2);
  if (seen_.size() < size_t(texts.size())) seen_.resize(size_t(texts.size()), 0);
  if (++stamp_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0);
    stamp_ = 1;
  }
  for (int y = by1; y <= by2; ++y)
    for (int x = bx1; x <= bx2; ++x)
      for (qsizetype i : buckets_[size_t(y) * columns_ + x]) {
        if (seen_[size_t(i)] == stamp_) continue;
        seen_[size_t(i)] = stamp_;
        if (Intersect(texts[i].cell, rect)) found.push_back(i);
      }
  if (bx1 != bx2 || by1 != by2) std::sort(found.begin(), found.end());
}

namespace {

// The device pixels of a logical rectangle: its edges times the ratio, halves up.
QRect DeviceRect(const QRect& r, double ratio) {
  if (ratio == 1) return r;
  const auto at = [ratio](int v) { return int(std::floor(v * ratio + 0.5)); };
  return QRect(QPoint(at(r.left()), at(r.top())), QPoint(at(r.right() + 1) - 1, at(r.bottom() + 1) - 1));
}

QImage CellPixels(const QImage& image, const QRect& cell) {
  QImage pixels = image.copy(DeviceRect(cell, image.devicePixelRatio()));
  pixels.setDevicePixelRatio(image.devicePixelRatio());
  return pixels;
}

// pixels := CellPixels(image, cell), into the pixels' own memory where it fits.
void GrabCell(const QImage& image, const QRect& cell, QImage& pixels) {
  const QRect device = DeviceRect(cell, image.devicePixelRatio());
  if (image.depth() != 32 || pixels.isNull() || !pixels.isDetached() || pixels.size() != device.size() ||
      pixels.format() != image.format() || pixels.devicePixelRatio() != image.devicePixelRatio() ||
      !image.rect().contains(device)) {
    pixels = CellPixels(image, cell);
    return;
  }
  const size_t bytes = size_t(device.width()) * 4;
  uchar* const to = pixels.bits();
  for (int y = 0; y < device.height(); ++y)
    std::memcpy(to + qsizetype(y) * pixels.bytesPerLine(), image.constScanLine(device.top() + y) + size_t(device.left()) * 4, bytes);
}

// Takes the thin lines (narrower than `k` device pixels: strokes of the usual pens, dashes, dots, other
// texts' letters) out of the image's device rectangle `cell` but for the rectangles `keep`: each of their pixels takes
// the colour of the fill or background around it, found from the neighbours outward; pixels of figures at
// least k pixels across in both directions (a filled circle, a point's disc) stay as they are.
void ClearThinLines(QImage& image, const QRect& cell, std::span<const QRect> keep, int k, QRgb background) {
  if (image.depth() != 32) return;
  const QRect area = cell.adjusted(-k, -k, k, k).intersected(image.rect());
  const int w = area.width(), h = area.height();
  if (w <= 0 || h <= 0) return;
  uchar* const bits = const_cast<uchar*>(std::as_const(image).constBits());  // the painter's own pixels
  const qsizetype stride = image.bytesPerLine();
  const auto at = [&](int x, int y) -> QRgb& {
    return reinterpret_cast<QRgb*>(bits + (area.top() + y) * stride)[area.left() + x];
  };
  std::vector<char> target(size_t(w) * h, 0);
  const QRect cleared = cell.intersected(area).translated(-area.topLeft());
  for (int y = cleared.top(); y <= cleared.bottom(); ++y)
    std::fill_n(target.begin() + qsizetype(y) * w + cleared.left(), cleared.width(), char(1));
  for (const QRect& kept : keep) {
    const QRect r = kept.intersected(cleared.translated(area.topLeft())).translated(-area.topLeft());
    for (int y = r.top(); y <= r.bottom(); ++y) std::fill_n(target.begin() + qsizetype(y) * w + r.left(), r.width(), char(0));
  }
  bool any = false;
  for (int y = cleared.top(); y <= cleared.bottom() && !any; ++y)
    for (int x = cleared.left(); x <= cleared.right(); ++x)
      if (target[size_t(y) * w + x] && (at(x, y) | 0xFF000000u) != (background | 0xFF000000u)) {
        any = true;
        break;
      }
  if (!any) return;
  // A pixel is part of a figure when some k x k block of one colour holds it.
  std::vector<int> run(size_t(w) * h);  // how many pixels from here rightwards share this one's colour
  for (int y = 0; y < h; ++y)
    for (int x = w; x-- > 0;)
      run[size_t(y) * w + x] = x + 1 < w && at(x + 1, y) == at(x, y) ? run[size_t(y) * w + x + 1] + 1 : 1;
  std::vector<char> known(size_t(w) * h, 0);
  for (int y = 0; y + k <= h; ++y)
    for (int x = 0; x + k <= w; ++x) {
      bool block = true;
      for (int row = y; row < y + k && block; ++row) block = run[size_t(row) * w + x] >= k && at(x, row) == at(x, y);
      if (!block) continue;
      for (int row = y; row < y + k; ++row) std::fill_n(known.begin() + qsizetype(row) * w + x, k, char(1));
    }
  std::vector<QRgb> colour(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) colour[size_t(y) * w + x] = at(x, y);
  // The line pixels of the cell take the colour most of their known neighbours have, a ring at a time.
  std::vector<size_t> open;
  for (size_t i = 0; i < target.size(); ++i)
    if (target[i] && !known[i]) open.push_back(i);
  while (!open.empty()) {
    std::vector<std::pair<size_t, QRgb>> settled;
    std::vector<size_t> still;
    for (size_t i : open) {
      const int x = int(i % size_t(w)), y = int(i / size_t(w));
      QRgb seen[4];
      int count = 0;
      const auto look = [&](int nx, int ny) {
        if (nx < 0 || ny < 0 || nx >= w || ny >= h || !known[size_t(ny) * w + nx]) return;
        seen[count++] = colour[size_t(ny) * w + nx];
      };
      look(x - 1, y), look(x + 1, y), look(x, y - 1), look(x, y + 1);
      if (count == 0) {
        still.push_back(i);
        continue;
      }
      QRgb best = seen[0];
      int bestVotes = 0;
      for (int a = 0; a < count; ++a) {
        const int votes = int(std::count(seen, seen + count, seen[a]));
        if (votes > bestVotes) bestVotes = votes, best = seen[a];
      }
      settled.push_back({i, best});
    }
    if (settled.empty()) {
      for (size_t i : still) colour[i] = background | 0xFF000000u, known[i] = 1;
      break;
    }
    for (const auto& [i, c] : settled) colour[i] = c, known[i] = 1;
    open = std::move(still);
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (target[size_t(y) * w + x]) at(x, y) = colour[size_t(y) * w + x] | 0xFF000000u;
}

QRect Spanned(int x1, int y1, int x2, int y2) {
  // Far off the image the exact span does not matter; the clamp keeps the rectangle's arithmetic in range.
  static constexpr int kFar = 1 << 28;
  const auto c = [](int v) { return std::clamp(v, -kFar, kFar); };
  return QRect(QPoint(std::min(c(x1), c(x2)), std::min(c(y1), c(y2))), QPoint(std::max(c(x1), c(x2)), std::max(c(y1), c(y2))));
}

QRect Spanned(std::span<const QPoint> points) {
  if (points.empty()) return {};
  QRect box = Spanned(points[0].x(), points[0].y(), points[0].x(), points[0].y());
  for (const QPoint& p : points) box |= Spanned(p.x(), p.y(), p.x(), p.y());
  return box;
}

}  // namespace

Canvas::Canvas(QImage* image, QPoint origin) : image_(image), origin_(origin) {}

Canvas::~Canvas() { End(); }

void Canvas::End() {
  const bool painted = painter_.has_value();
  painter_.reset();
  if (KeptTexts* kept = painted ? Kept() : nullptr) kept->key = image_->cacheKey();
  applied_.valid = false;
  ForgetLines();
}

void Canvas::ForgetLines() {
  for (MadePen& entry : pens_) entry.lines.reset();
  ellipsesKept_ = 0;
}

KeptTexts* Canvas::Kept() const {
  return CanvasKeptTexts && image_ && !image_->isNull() ? CanvasKeptTexts(*image_) : nullptr;
}

QRect Canvas::InImage(const QRect& canvasRect) const {
  QRect r = clip_ ? canvasRect.intersected(*clip_) : canvasRect;
  const QSize logical = (QSizeF(image_->size()) / image_->devicePixelRatio()).toSize();
  return r.translated(origin_).intersected(QRect(QPoint(0, 0), logical));
}

QRect Canvas::PenReach(QRect box) const {
  const int pad = std::max(Pen.Width, 1) + 1;
  return box.adjusted(-pad, -pad, pad, pad);
}

int Canvas::CloseGapAbove(KeptTexts& kept, QRect& cell) {
  constexpr int kRowGap = 3;  // rows written at a pitch a little above the font's height
  if (cell.isEmpty()) return 0;
  std::vector<qsizetype> found;
  kept.Intersecting(QRect(cell.left(), cell.top() - kRowGap, cell.width(), kRowGap), found);
  int top = cell.top();
  for (qsizetype i : found) {
    const QRect& above = kept.texts[i].cell;
    if (above.bottom() < cell.top()) top = top == cell.top() ? above.bottom() + 1 : std::max(top, above.bottom() + 1);
  }
  const int closed = cell.top() - top;
  cell.setTop(top);
  return closed;
}

void Canvas::ClearTextBackground(KeptTexts& kept, const QRect& cell) {
  const double ratio = image_->devicePixelRatio();
  std::vector<qsizetype> found;
  kept.Intersecting(cell, found);
  std::vector<QRect> keep;  // an earlier text's letters stay
  keep.reserve(found.size());
  for (qsizetype i : found) keep.push_back(DeviceRect(kept.texts[i].cell, ratio));
  ClearThinLines(*image_, DeviceRect(cell, ratio), keep, 3 * std::max(1, int(std::lround(ratio))),
                 ToQColor(kept.background).rgb());
}

void Canvas::KeepText(KeptTexts& kept, const QRect& cell, std::vector<char>& grab) {
  bool known = false;
  std::vector<qsizetype> found;
  kept.Intersecting(cell, found);
  for (qsizetype i : found) {
    grab[size_t(i)] = 1;  // an overlapping text's letters become part of it
    known = known || kept.texts[i].cell == cell;
  }
  if (!known) {
    kept.Append({cell, QImage()});
    grab.push_back(1);
  }
}

void Canvas::KeepText(KeptTexts& kept, const QRect& cell) {
  std::vector<char> grab(size_t(kept.texts.size()), 0);
  KeepText(kept, cell, grab);
  for (size_t i = 0; i < grab.size(); ++i)
    if (grab[i]) GrabCell(*image_, kept.texts[qsizetype(i)].cell, kept.texts[qsizetype(i)].pixels);
}

void Canvas::TakeBackTexts(const QRect& reach) {
  KeptTexts* kept = Kept();
  if (!kept || kept->texts.isEmpty() || !painter_) return;
  const QRect area = InImage(reach);
  if (area.isEmpty()) return;
  std::vector<qsizetype> found;
  kept->Intersecting(area, found);
  // Where the painter would copy the pixels as they are, they are copied straight into the image.
  const QImage::Format format = image_->format();
  const bool direct = image_->devicePixelRatio() == 1 &&
                      (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied) &&
                      painter_->opacity() == 1 && painter_->worldTransform() == QTransform::fromTranslate(origin_.x(), origin_.y());
  uchar* const bits = direct ? const_cast<uchar*>(std::as_const(*image_).constBits()) : nullptr;  // the painter's own pixels
  bool saved = false;
  for (qsizetype i : found) {
    const KeptText& text = kept->texts[i];
    const QRect part = text.cell.intersected(area);
    if (part.isEmpty()) continue;
    const QRect from = part.translated(-text.cell.topLeft());
    if (direct && text.pixels.format() == format && text.pixels.devicePixelRatio() == 1 && text.pixels.rect().contains(from)) {
      for (int y = 0; y < part.height(); ++y)
        std::memcpy(bits + qsizetype(part.top() + y) * image_->bytesPerLine() + qsizetype(part.left()) * 4,
                    text.pixels.constScanLine(from.top() + y) + qsizetype(from.left()) * 4, size_t(part.width()) * 4);
      continue;
    }
    if (!saved) {
      painter_->save();
      painter_->setCompositionMode(QPainter::CompositionMode_Source);
      saved = true;
    }
    painter_->drawImage(QRectF(part.translated(-origin_)), text.pixels,
                        QRectF(DeviceRect(part.translated(-text.cell.topLeft()), text.pixels.devicePixelRatio())));
  }
  if (saved) painter_->restore();
}

void Canvas::CoverTexts(const QRect& area, bool wholeArea) {
  KeptTexts* kept = Kept();
  if (!kept || kept->texts.isEmpty()) return;
  const QRect covered = InImage(area);
  std::vector<qsizetype> found;
  kept->Intersecting(covered, found);
  for (auto at = found.rbegin(); at != found.rend(); ++at) {
    const qsizetype i = *at;
    KeptText& text = kept->texts[i];
    if (wholeArea && covered.contains(text.cell)) {
      kept->RemoveAt(i);
    } else {
      GrabCell(*image_, text.cell, text.pixels);
    }
  }
}

void Canvas::FigureDrawn(const QRect& box, bool rectangle) {
  if (Brush.Style == GdiBrushStyle::Clear) {
    TakeBackTexts(PenReach(box));
  } else {
    CoverTexts(PenReach(box), rectangle);
  }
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
    if (KeptTexts* kept = Kept(); kept && kept->key != image_->cacheKey()) kept->Clear();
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
  if (QPainter* p = Prepared(true, false)) {
    GdiLine(*p, LineSetup(*p), position_.x(), position_.y(), x, y);
    TakeBackTexts(PenReach(Spanned(position_.x(), position_.y(), x, y)));
  }
  position_ = QPoint(x, y);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  QPainter* p = Prepared(true, true);
  if (!p) return;
  GdiRectangle(*p, x1, y1, x2, y2);
  const QRect box = Spanned(x1, y1, x2 - (x2 > x1 ? 1 : -1), y2 - (y2 > y1 ? 1 : -1));
  FigureDrawn(box, true);
}

void Canvas::FillRect(const QRect& rect) {
  if (QPainter* p = Prepared(false, true)) {
    GdiFillRect(*p, rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height(),
                p->brush());
    CoverTexts(rect.normalized(), true);
  }
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (QPainter* p = Prepared(true, true)) {
    GdiEllipse(*p, EllipseSetup(*p), x1, y1, x2, y2);
    FigureDrawn(Spanned(x1, y1, x2, y2), false);
  }
}

void Canvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (QPainter* p = Prepared(true, false)) {
    GdiArc(*p, x1, y1, x2, y2, x3, y3, x4, y4);
    TakeBackTexts(PenReach(Spanned(x1, y1, x2, y2)));
  }
}

void Canvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (QPainter* p = Prepared(true, true)) {
    GdiPie(*p, x1, y1, x2, y2, x3, y3, x4, y4);
    FigureDrawn(Spanned(x1, y1, x2, y2), false);
  }
}

void Canvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (QPainter* p = Prepared(true, true)) {
    GdiChord(*p, x1, y1, x2, y2, x3, y3, x4, y4);
    FigureDrawn(Spanned(x1, y1, x2, y2), false);
  }
}

void Canvas::Polygon(std::span<const QPoint> points) {
  if (QPainter* p = Prepared(true, true)) {
    GdiPolygon(*p, points);
    FigureDrawn(Spanned(points), false);
  }
}

void Canvas::Polyline(std::span<const QPoint> points) {
  if (QPainter* p = Prepared(true, false)) {
    GdiPolyline(*p, LineSetup(*p), points);
    TakeBackTexts(PenReach(Spanned(points)));
  }
  if (!points.empty()) position_ = points.back();
}

void Canvas::SetPixel(int x, int y, TColor colour) {
  QPainter* p = Prepared(false, false);
  if (!p) return;
  p->setCompositionMode(QPainter::CompositionMode_Source);
  p->setPen(ToQColor(colour));
  p->drawPoint(x, y);
  Forget();
  TakeBackTexts(QRect(x, y, 1, 1));
}

QRect Canvas::TextOut(int x, int y, const QString& text) {
  QPainter* p = Prepared(false, false);
  if (!p) return {};
  p->setFont(Font);
  p->setPen(ToQColor(FontColor));
  KeptTexts* kept = text.isEmpty() ? nullptr : Kept();
  QRect keptCell;
  int closedGap = 0;
  if (kept) {
    const QFontMetrics metrics(Font);
    keptCell = InImage(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()));
    closedGap = CloseGapAbove(*kept, keptCell);
    // An opaque text fills its cell itself; an XORed one is taken away again by its second drawing.
    if (!keptCell.isEmpty() && TransparentText && Pen.Mode == PenMode::Copy) ClearTextBackground(*kept, keptCell);
  }
  const QRect cell = GdiTextOut(*p, x, y, text,
                                TransparentText ? GdiBackground::Transparent : GdiBackground::Opaque,
                                ToQColor(Brush.Color));
  Forget();
  if (kept && !keptCell.isEmpty()) KeepText(*kept, keptCell);
  if (CanvasTextCellObserver) {
    const QRect below = cell.adjusted(0, -closedGap, 0, 0);
    const QRect shown = clip_ ? below.intersected(*clip_) : below;
    if (!shown.isEmpty()) CanvasTextCellObserver(*image_, shown.translated(origin_));
  }
  return cell;
}

void Canvas::ClearCellForText(const QRect& cell) {
  KeptTexts* kept = Kept();
  if (!kept || cell.isEmpty()) return;
  if (!painter_) {
    if (kept->key != image_->cacheKey()) kept->Clear();
    image_->bits();  // pixels of its own before they are written without a painter
    kept->key = image_->cacheKey();
  }
  const QRect inImage = InImage(cell);
  if (!inImage.isEmpty()) ClearTextBackground(*kept, inImage);
}

void Canvas::NoteWrittenText(const QRect& cell) { NoteWrittenTexts(std::span<const QRect>(&cell, 1)); }

void Canvas::NoteWrittenTexts(std::span<const QRect> cells) {
  KeptTexts* kept = Kept();
  // The pixels of each text are taken once, after the last cell: the image does not change between them.
  std::vector<char> grab(kept ? size_t(kept->texts.size()) : 0, 0);
  for (const QRect& cell : cells) {
    const QRect shown = clip_ ? cell.intersected(*clip_) : cell;
    if (shown.isEmpty()) continue;
    if (kept) {
      const QRect inImage = InImage(cell);
      if (!inImage.isEmpty()) KeepText(*kept, inImage, grab);
      if (!painter_) kept->key = image_->cacheKey();
    }
    if (CanvasTextCellObserver) CanvasTextCellObserver(*image_, shown.translated(origin_));
  }
  for (size_t i = 0; i < grab.size(); ++i)
    if (grab[i]) GrabCell(*image_, kept->texts[qsizetype(i)].cell, kept->texts[qsizetype(i)].pixels);
}

void Canvas::KeepingTexts(const QRect& area, const std::function<void()>& draw) {
  KeptTexts* kept = Kept();
  QList<KeptText> held;
  if (kept) {
    std::vector<qsizetype> found;
    kept->Intersecting(InImage(area), found);
    for (qsizetype i : found) held.append(kept->texts[i]);
  }
  draw();
  if (held.isEmpty()) return;
  if (!painter_) kept->key = image_->cacheKey();  // the pixels written since are `draw`'s own
  for (const KeptText& text : held) {
    if (const qsizetype same = kept->IndexOf(text.cell); same >= 0) {
      kept->texts[same].pixels = text.pixels;
    } else {
      kept->Append(text);
    }
  }
  if (Prepared(false, false)) TakeBackTexts(area);
}

int Canvas::TextWidth(const QString& text) { return QFontMetrics(Font).horizontalAdvance(text); }

int Canvas::TextHeight() { return QFontMetrics(Font).height(); }

void Canvas::Draw(int x, int y, const QImage& source, QPoint sourceOrigin, QSize size) {
  QPainter* p = Prepared(false, false);
  if (!p || source.isNull()) return;
  p->setCompositionMode(QPainter::CompositionMode_Source);
  p->drawImage(QPoint(x, y), source, QRect(sourceOrigin, size));
  Forget();
  CoverTexts(QRect(QPoint(x, y), size), true);
}

}  // namespace kv
