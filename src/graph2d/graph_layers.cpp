#include "graph2d/graph_layers.h"

#include <QColor>
#include <QPainter>
#include <QRegion>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <type_traits>
#include <vector>

#include "core/canvas.h"
#include "core/rect_set.h"
#include "core/shared_state.h"
#include "graph2d/demonstration_table.h"
#include "platform/screen_info.h"

namespace kv {

QImage CompositeLayer;
QImage ContentLayer;
QImage ObjectLayer;
QImage SavedLayer;
QImage AuxLayer;
QImage PaintBoxSurface;
QRect PaintBox1Rect;
QRect PaintBox2Rect;
std::unique_ptr<QImage> DemoTextLayer;
std::unique_ptr<QImage> LegendLayer;

namespace {

// Runs rows(first, end) over bands of `count` rows, on up to four threads for large layers: the passes
// are bound by memory, which one core does not saturate. Bands never share a row.
void ForRowBands(int count, qsizetype pixels, const std::function<void(int, int)>& rows) {
  constexpr qsizetype kParallelPixels = 512 * 1024;
  const int threads = pixels < kParallelPixels ? 1 : std::min(4, QThread::idealThreadCount());
  if (threads <= 1 || count < threads) {
    rows(0, count);
    return;
  }
  static QThreadPool* const pool = [] {  // a pool of its own: nothing else can hold its threads
    auto* p = new QThreadPool;
    p->setMaxThreadCount(3);
    p->setExpiryTimeout(-1);
    return p;
  }();
  const int band = (count + threads - 1) / threads;
  QSemaphore done;
  for (int t = 1; t < threads; ++t) {
    const int first = t * band;
    const int end = std::min(count, first + band);
    pool->start([&rows, &done, first, end] {
      if (first < end) rows(first, end);
      done.release();
    });
  }
  rows(0, std::min(count, band));
  done.acquire(threads - 1);
}

// Four pixels at once; the compiler gives each operation one vector instruction.
using PixelVector = QRgb __attribute__((vector_size(16)));
constexpr int kVectorPixels = 4;

inline PixelVector LoadPixels(const QRgb* p) {
  PixelVector v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline void StorePixels(QRgb* p, PixelVector v) { std::memcpy(p, &v, sizeof v); }

void FillRow(QRgb* row, int width, QRgb value) {
  if ((value & 0xFF) * 0x01010101u == value) {
    std::memset(row, int(value & 0xFF), size_t(width) * sizeof(QRgb));
    return;
  }
  const PixelVector v = {value, value, value, value};
  int x = 0;
  for (; x + kVectorPixels <= width; x += kVectorPixels) StorePixels(row + x, v);
  for (; x < width; ++x) row[x] = value;
}

// Layers known to hold one value in every pixel, by the image's cache key: every access that can write
// (bits(), scanLine(), a painter's begin) gives the image a new key, so a write since the clear shows.
struct UniformLayer {
  qint64 key = 0;
  QRgb value = 0;
};
std::array<UniformLayer, 16> uniformLayers;
size_t nextUniformSlot = 0;

std::optional<QRgb> UniformValue(const QImage& layer) {
  if (layer.isNull() || layer.paintingActive() || layer.format() != kLayerFormat) return std::nullopt;
  const qint64 key = layer.cacheKey();
  for (const UniformLayer& known : uniformLayers)
    if (known.key == key) return known.value;
  return std::nullopt;
}

bool PlainLayer(const QImage& image) {
  return !image.isNull() && image.format() == kLayerFormat && image.devicePixelRatio() == 1;
}

void NoteUniform(const QImage& layer, QRgb value) {
  if (layer.paintingActive()) return;  // the painter may still write without a new key
  uniformLayers[nextUniformSlot] = {layer.cacheKey(), value};
  nextUniformSlot = (nextUniformSlot + 1) % uniformLayers.size();
}

}  // namespace

namespace {

// The pixels a layer gave up when it came to share another's (CopyLayerThenAnd), kept for the next clear
// of a layer that shares its pixels: that clear then needs neither a copy nor new memory.
QImage spareLayer;

// Gives `layer` pixels of its own, of unknown values, for a pass that rewrites every one of them.
void OwnForRewrite(QImage& layer) {
  if (layer.isDetached()) return;
  const double ratio = layer.devicePixelRatio();
  if (spareLayer.size() == layer.size() && spareLayer.format() == layer.format() && spareLayer.isDetached()) {
    layer = std::exchange(spareLayer, QImage());
  } else {
    layer = QImage(layer.size(), layer.format());
  }
  layer.setDevicePixelRatio(ratio);
}

}  // namespace

namespace {

struct TextCells {
  const QImage* layer;
  QList<QRect> cells;
  RectSet known;  // the same cells, to find one fast
  QList<QImage> pixels;  // CompositeLayer's: each cell as the composition left it
  QList<qint64> sourceKeys;  // of the text layers that gave those pixels
  KeptTexts kept;  // the text layers': each text's own cell, kept clear of the layer's lines
};
// The three text layers, and SavedLayer and CompositeLayer, which keep the cells of the picture composed
// into them.
std::array<TextCells, 5>& TextCellLists() {
  static std::array<TextCells, 5> lists{};
  return lists;
}

TextCells* TextCellListOf(const QImage& layer) {
  const QImage* layers[] = {&ObjectLayer, DemoTextLayer.get(), LegendLayer.get(), &SavedLayer, &CompositeLayer};
  for (size_t i = 0; i < std::size(layers); ++i) {
    if (layers[i] != &layer) continue;
    TextCells& list = TextCellLists()[i];
    if (list.layer != &layer) list = {&layer, {}};
    return &list;
  }
  return nullptr;
}

void ForgetCells(TextCells& list) {
  list.cells.clear();
  list.known.Clear();  // keeps its room: a picture drawn again notes about as many cells
  list.pixels.clear();
  list.sourceKeys.clear();
  list.kept.Clear();
}

// The kept texts a write over `written` leaves stale.
void ForgetKeptIn(TextCells& list, const QRect& written) {
  list.kept.RemoveIntersecting(written);
}

void AddTextCell(TextCells& list, const QRect& cell) {
  // A text written again and again at one place (a label while dragging) keeps one cell.
  if (!list.known.Insert(cell)) return;
  list.cells.append(cell);
  // A cell the composition did not leave has no pixels to restore: none is restored until the next one.
  list.pixels.clear();
  list.sourceKeys.clear();
}

// The cells under `written` forgotten, with the composition's pixels of each.
void RemoveCellsIn(TextCells& list, const QRect& written) {
  ForgetKeptIn(list, written);
  const bool withPixels = list.pixels.size() == list.cells.size();
  for (qsizetype i = list.cells.size(); i-- > 0;) {
    if (!list.cells[i].intersects(written)) continue;
    list.known.Remove(list.cells[i]);
    list.cells.removeAt(i);
    if (withPixels) list.pixels.removeAt(i);
  }
}

bool IsTextLayer(const QImage& image) {
  return &image == &ObjectLayer || &image == DemoTextLayer.get() || &image == LegendLayer.get();
}

// PaintBoxSurface's texts, kept while a SurfaceTextsKept lives.
KeptTexts surfaceKept;
bool surfaceKeeps = false;

KeptTexts* KeptTextsOf(const QImage& image) {
  if (&image == &PaintBoxSurface) return surfaceKeeps ? &surfaceKept : nullptr;
  if (!IsTextLayer(image)) return nullptr;
  TextCells* list = TextCellListOf(image);
  return list ? &list->kept : nullptr;
}

void NoteTextCell(const QImage& image, const QRect& cell) {
  if (&image == &SavedLayer) return;  // a running demonstration's canvas is not cleared between its frames
  TextCells* list = TextCellListOf(image);
  if (!list) return;
  // A margin above and below the cell, so the ends of ticks stop short of the letters too.
  constexpr int kMargin = 3;
  AddTextCell(*list, cell.adjusted(0, -kMargin, 0, kMargin));
  // Texts set side by side as the pieces of one line (a formula's terms, fractions and exponents) are one
  // line: the gap between two pieces less than half a line apart is a cell of its own.
  // Only the texts beside the cell on its rows, less than half its height from it, can be such a piece.
  thread_local std::vector<qsizetype> beside;
  list->kept.Beside(cell, cell.height() / 2, beside);
  for (qsizetype i : beside) {
    const QRect& o = list->kept.texts[i].cell;
    if (o == cell || o.bottom() < cell.top() || o.top() > cell.bottom()) continue;
    const QRect& left = o.right() < cell.left() ? o : cell;
    const QRect& right = &left == &o ? cell : o;
    const int gap = right.left() - left.right() - 1;
    if (gap <= 0 || gap > std::min(o.height(), cell.height()) / 2) continue;
    AddTextCell(*list, QRect(QPoint(left.right() + 1, std::min(o.top(), cell.top()) - kMargin),
                             QPoint(right.left() - 1, std::max(o.bottom(), cell.bottom()) + kMargin)));
  }
}

// The cells of `source` taken from `sourceOrigin` (`size`) and placed at `destOrigin` of `dest`; a copy
// replaces the cells of `dest` it writes over.
void CarryTextCells(QImage& dest, QPoint destOrigin, const QImage& source, QPoint sourceOrigin, QSize size, bool copy) {
  TextCells* list = TextCellListOf(dest);
  if (!list) return;
  const QRect written = QRect(destOrigin, size).intersected(QRect(QPoint(0, 0), LayerSize(dest)));
  if (copy) RemoveCellsIn(*list, written);
  else ForgetKeptIn(*list, written);
  if (const TextCells* from = TextCellListOf(source); from && from != list)
    for (const QRect& cell : from->cells)
      AddTextCell(*list, cell.translated(destOrigin - sourceOrigin).intersected(written));
}

[[maybe_unused]] const bool textCellsWatched = [] {
  CanvasTextCellObserver = NoteTextCell;
  CanvasKeptTexts = KeptTextsOf;
  return true;
}();

}  // namespace

const QList<QRect>* TextCellsOf(const QImage& layer) {
  const TextCells* list = TextCellListOf(layer);
  return list && !list->cells.isEmpty() ? &list->cells : nullptr;
}

SurfaceTextsKept::SurfaceTextsKept(TColor background) : outer_(!surfaceKeeps) {
  if (!outer_) return;
  surfaceKeeps = true;
  surfaceKept = {};
  surfaceKept.background = background;
  surfaceKept.key = PaintBoxSurface.cacheKey();
}

SurfaceTextsKept::~SurfaceTextsKept() {
  if (!outer_) return;
  surfaceKeeps = false;
  surfaceKept = {};
}

void ForgetTextCells() {
  for (TextCells& list : TextCellLists()) ForgetCells(list);
}

void ClearLayer(QImage& layer, TColor colour) {
  if (TextCells* list = TextCellListOf(layer)) {
    ForgetCells(*list);
    list->kept.background = colour;
  }
  if (&layer == &PaintBoxSurface) {
    surfaceKept.Clear();
    surfaceKept.background = colour;
  }
  if (layer.isNull()) return;
  const QRgb value = ToQColor(colour).rgb();
  if (layer.format() != kLayerFormat) {
    layer.fill(value);
    return;
  }
  if (UniformValue(layer) == value) return;  // nothing was written since it was cleared to this colour
  OwnForRewrite(layer);
  uchar* const bits = layer.bits();
  const qsizetype stride = layer.bytesPerLine();
  const int width = layer.width();
  ForRowBands(layer.height(), qsizetype(width) * layer.height(), [=](int first, int end) {
    for (int y = first; y < end; ++y) FillRow(reinterpret_cast<QRgb*>(bits + y * stride), width, value);
  });
  NoteUniform(layer, value);
}

double LayerPixelRatio() { return std::clamp(CurrentScreen().devicePixelRatio, 1.0, 4.0); }

namespace {

// The first device pixel of logical pixel v: its edge v × ratio rounded, halves up, as the painter fills.
int DevicePixel(int v, double ratio) { return ratio == 1 ? v : int(std::floor(v * ratio + 0.5)); }

}  // namespace

QSize LayerSize(const QImage& layer) {
  const double ratio = layer.devicePixelRatio();
  if (ratio == 1) return layer.size();
  auto logical = [ratio](int pixels) { return int(std::ceil((pixels - 0.5) / ratio - 1e-9)); };
  return QSize(logical(layer.width()), logical(layer.height()));
}

namespace {

// SizeLayer without the clear.
void ShapeLayer(QImage& layer, int width, int height) {
  const double ratio = LayerPixelRatio();
  const QSize pixels(DevicePixel(std::max(width, 0), ratio), DevicePixel(std::max(height, 0), ratio));
  if (layer.size() != pixels || layer.format() != kLayerFormat || layer.devicePixelRatio() != ratio) {
    layer = (pixels.width() > 0 && pixels.height() > 0) ? QImage(pixels, kLayerFormat) : QImage();
    layer.setDevicePixelRatio(ratio);
  }
}

}  // namespace

void SizeLayer(QImage& layer, int width, int height, TColor colour) {
  ShapeLayer(layer, width, height);
  ClearLayer(layer, colour);
}

namespace {

// Clips the transfer to images of both sizes; false when nothing is left.
bool ClipToSizes(QSize destSize, QPoint& d, QSize sourceSize, QPoint& s, QSize& size) {
  int w = size.width();
  int h = size.height();
  auto clipStart = [](int& dv, int& sv, int& extent) {
    int shift = std::max({0, -dv, -sv});
    dv += shift;
    sv += shift;
    extent -= shift;
  };
  int dx = d.x(), dy = d.y(), sx = s.x(), sy = s.y();
  clipStart(dx, sx, w);
  clipStart(dy, sy, h);
  w = std::min({w, destSize.width() - dx, sourceSize.width() - sx});
  h = std::min({h, destSize.height() - dy, sourceSize.height() - sy});
  if (w <= 0 || h <= 0) return false;
  d = QPoint(dx, dy);
  s = QPoint(sx, sy);
  size = QSize(w, h);
  return true;
}

// Clips the transfer to both images; false when nothing is left.
bool ClipTransfer(const QImage& dest, QPoint& d, const QImage& source, QPoint& s, QSize& size) {
  return !dest.isNull() && !source.isNull() && ClipToSizes(dest.size(), d, source.size(), s, size);
}

// `image` at the pixel ratio `ratio`, scaled to keep its logical size.
QImage AtPixelRatio(const QImage& image, double ratio) {
  const QSize logical = LayerSize(image);
  QImage scaled = image.scaled(DevicePixel(logical.width(), ratio), DevicePixel(logical.height(), ratio),
                               Qt::IgnoreAspectRatio, Qt::FastTransformation);
  scaled.setDevicePixelRatio(ratio);
  return scaled;
}

template <class Op>
void Transfer(QImage& dest, QPoint destOrigin, const QImage& source, QPoint sourceOrigin, QSize size, Op op) {
  if (dest.format() != kLayerFormat && !dest.isNull()) dest = dest.convertToFormat(kLayerFormat);
  QImage src = source.format() == kLayerFormat ? source : source.convertToFormat(kLayerFormat);
  // Origins and size are logical pixels; both images are addressed in the destination's device pixels.
  const double ratio = dest.isNull() ? 1 : dest.devicePixelRatio();
  if (!src.isNull() && src.devicePixelRatio() != ratio) src = AtPixelRatio(src, ratio);
  if (ratio != 1) {
    auto device = [ratio](QPoint p) { return QPoint(DevicePixel(p.x(), ratio), DevicePixel(p.y(), ratio)); };
    const QPoint end = device(destOrigin + QPoint(size.width(), size.height()));
    destOrigin = device(destOrigin);
    sourceOrigin = device(sourceOrigin);
    size = QSize(end.x() - destOrigin.x(), end.y() - destOrigin.y());
  }
  if (!ClipTransfer(dest, destOrigin, src, sourceOrigin, size)) return;
  // Over a layer of one value the old pixels need not be read.
  const std::optional<QRgb> uniform = UniformValue(dest);
  uchar* const destBits = dest.bits();  // detaches once, not per row
  const uchar* const srcBits = src.constBits();
  const qsizetype destStride = dest.bytesPerLine();
  const qsizetype srcStride = src.bytesPerLine();
  const int w = size.width();
  auto rows = [&](int first, int end, auto old) {
    for (int y = first; y < end; ++y) {
      QRgb* __restrict out =
          reinterpret_cast<QRgb*>(destBits + (destOrigin.y() + y) * destStride) + destOrigin.x();
      const QRgb* __restrict in =
          reinterpret_cast<const QRgb*>(srcBits + (sourceOrigin.y() + y) * srcStride) + sourceOrigin.x();
      int x = 0;
      for (; x + kVectorPixels <= w; x += kVectorPixels)
        StorePixels(out + x, op(old(out + x, LoadPixels), LoadPixels(in + x)));
      for (; x < w; ++x) out[x] = op(old(out + x, [](const QRgb* p) { return *p; }), in[x]);
    }
  };
  // `src` shares the source's pixels, so dest.bits() above made dest a copy of its own when both are
  // one image: the rows never overlap.
  ForRowBands(size.height(), qsizetype(w) * size.height(), [&](int first, int end) {
    if (uniform) {
      const QRgb value = *uniform;
      rows(first, end, [value](const QRgb*, auto load) {
        using Type = decltype(load(nullptr));
        if constexpr (std::is_same_v<Type, QRgb>) {
          return value;
        } else {
          return PixelVector{value, value, value, value};
        }
      });
    } else {
      rows(first, end, [](const QRgb* p, auto load) { return load(p); });
    }
  });
}

}  // namespace

namespace {
void CopyPixels(QImage& dest, QPoint destOrigin, const QImage& source, QPoint sourceOrigin, QSize size);
}  // namespace

void AndLayer(QImage& dest, QPoint destOrigin, const QImage& source, QPoint sourceOrigin, QSize size) {
  Transfer(dest, destOrigin, source, sourceOrigin, size, [](auto d, auto s) { return (d & s) | 0xFF000000u; });
  if (const QList<QRect>* cells = TextCellsOf(source)) {
    const QRect taken(sourceOrigin, size);
    for (const QRect& cell : *cells) {
      const QRect part = cell.intersected(taken);
      if (!part.isEmpty()) CopyPixels(dest, destOrigin + part.topLeft() - sourceOrigin, source, part.topLeft(), part.size());
    }
  }
  CarryTextCells(dest, destOrigin, source, sourceOrigin, size, false);
}

namespace {

void CopyPixels(QImage& dest, QPoint destOrigin, const QImage& source, QPoint sourceOrigin, QSize size) {
  // A source of one value is a fill, and none at all over a layer that holds that value throughout.
  if (const std::optional<QRgb> value = UniformValue(source); value && PlainLayer(dest) && PlainLayer(source)) {
    const QRgb pixel = *value | 0xFF000000u;
    if (!ClipTransfer(dest, destOrigin, source, sourceOrigin, size) || UniformValue(dest) == pixel) return;
    uchar* const bits = dest.bits();
    const qsizetype stride = dest.bytesPerLine();
    const int w = size.width();
    ForRowBands(size.height(), qsizetype(w) * size.height(), [&](int first, int end) {
      for (int y = first; y < end; ++y)
        FillRow(reinterpret_cast<QRgb*>(bits + (destOrigin.y() + y) * stride) + destOrigin.x(), w, pixel);
    });
    return;
  }
  Transfer(dest, destOrigin, source, sourceOrigin, size, [](auto, auto s) { return s | 0xFF000000u; });
}

}  // namespace

void CopyLayer(QImage& dest, QPoint destOrigin, const QImage& source, QPoint sourceOrigin, QSize size) {
  CopyPixels(dest, destOrigin, source, sourceOrigin, size);
  CarryTextCells(dest, destOrigin, source, sourceOrigin, size, true);
}

namespace {

// Whether every pixel of the plain layer outside `inside` is opaque.
bool OpaqueOutside(const QImage& layer, const QRect& inside) {
  const uchar* const bits = layer.constBits();
  const qsizetype stride = layer.bytesPerLine();
  QRgb alpha = 0xFF000000u;
  auto run = [&](int y, int from, int to) {
    const QRgb* row = reinterpret_cast<const QRgb*>(bits + y * stride);
    for (int x = from; x < to; ++x) alpha &= row[x];
  };
  for (int y = 0; y < layer.height(); ++y) {
    if (y < inside.top() || y > inside.bottom()) {
      run(y, 0, layer.width());
    } else {
      run(y, 0, std::max(inside.left(), 0));
      run(y, std::min(inside.right() + 1, layer.width()), layer.width());
    }
  }
  return (alpha & 0xFF000000u) == 0xFF000000u;
}

// The last CopyLayerThenAnd over a white target left the target holding the destination's pixels made
// opaque, and the destination's rectangle `copied` holding the source's pixels `sourceShift` away (which
// were opaque when `sourceOpaque`); the keys of the three after it.
struct MirrorNote {
  const QImage* dest = nullptr;
  const QImage* target = nullptr;
  const QImage* source = nullptr;
  qint64 destKey = 0, targetKey = 0, sourceKey = 0;
  QSize destSize;
  QRect copied;
  QPoint sourceShift;
  bool sourceOpaque = false;
};
MirrorNote lastMirror;

// Whether a white picture ANDed with `source` alone (a picture pixel p taking the source's p + taken),
// copied into `target` over `written` (p landing on p + placed), gives the target the pixels it holds:
// the source holds the destination's pixels, which lie there or were copied from the target there. The
// destination counts as unwritten for a copy into the copy's source only when `destUnchanged`.
bool CopyGivesBack(const QImage& source, QPoint taken, const QImage& target, QPoint placed, const QRect& written,
                   bool destUnchanged) {
  const MirrorNote& m = lastMirror;
  if (m.target != &source || m.targetKey != source.cacheKey() || source.size() != m.destSize) return false;
  if (&target == m.dest) return m.destKey == target.cacheKey() && placed == taken && m.copied.contains(written);
  return destUnchanged && &target == m.source && m.sourceOpaque && m.sourceKey == target.cacheKey() &&
         placed == taken + m.sourceShift && m.copied.translated(m.sourceShift).contains(written);
}

// Whether `image` is the destination of the last CopyLayerThenAnd over a white target, unwritten since.
bool MirrorDestUnchanged(const QImage& image) {
  return lastMirror.dest == &image && lastMirror.destKey == image.cacheKey();
}

}  // namespace

void CopyLayerThenAnd(QImage& dest, QPoint destOrigin, const QImage& source, QPoint sourceOrigin, QSize size,
                      QImage& andTarget, std::optional<TColor> clearTargetFirst) {
  lastMirror = {};
  QPoint to = destOrigin, from = sourceOrigin;
  QSize clipped = size;
  const bool plain = PlainLayer(dest) && PlainLayer(source) && PlainLayer(andTarget) && andTarget.size() == dest.size() &&
                     &andTarget != &dest && &andTarget != &source;
  // A text cell of the destination beside the copy goes into the target as it is, not ANDed: that pass does so.
  const QList<QRect>* destCells = TextCellsOf(dest);
  const auto besideCopy = [&] {
    return destCells && std::ranges::any_of(*destCells, [&](const QRect& cell) { return !cell.intersects(QRect(to, clipped)); });
  };
  if (!plain || !ClipTransfer(dest, to, source, from, clipped) || besideCopy()) {
    if (clearTargetFirst) ClearLayer(andTarget, *clearTargetFirst);
    CopyLayer(dest, destOrigin, source, sourceOrigin, size);
    AndLayer(andTarget, QPoint(0, 0), dest, QPoint(0, 0), dest.size());
    return;
  }
  // Over a target of one value its old pixels need not be read.
  const std::optional<QRgb> uniform =
      clearTargetFirst ? std::optional<QRgb>(ToQColor(*clearTargetFirst).rgb()) : UniformValue(andTarget);
  // Over a white target, with the destination opaque beside the copy as well, the target comes out as the
  // destination's very pixels: it shares them instead of being written.
  const bool share = uniform == 0xFFFFFFFFu && !dest.paintingActive() && !andTarget.paintingActive() &&
                     OpaqueOutside(dest, QRect(to, clipped));
  uchar* const destBits = dest.bits();
  uchar* const targetBits = share ? nullptr : andTarget.bits();
  const uchar* const srcBits = source.constBits();
  const qsizetype destStride = dest.bytesPerLine(), targetStride = andTarget.bytesPerLine();
  const qsizetype srcStride = source.bytesPerLine();
  const int width = dest.width(), w = clipped.width();
  std::atomic<QRgb> sourceAlpha = 0xFF000000u;  // the source's copied pixels, ANDed
  ForRowBands(dest.height(), qsizetype(width) * dest.height(), [&](int first, int end) {
    PixelVector alphas = {0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u};
    QRgb alpha = 0xFF000000u;
    for (int y = first; y < end; ++y) {
      QRgb* const row = reinterpret_cast<QRgb*>(destBits + y * destStride);
      if (y >= to.y() && y < to.y() + clipped.height()) {
        const QRgb* in = reinterpret_cast<const QRgb*>(srcBits + (from.y() + y - to.y()) * srcStride) + from.x();
        QRgb* out = row + to.x();
        int x = 0;
        for (; x + kVectorPixels <= w; x += kVectorPixels) {
          const PixelVector v = LoadPixels(in + x);
          alphas &= v;
          StorePixels(out + x, v | 0xFF000000u);
        }
        for (; x < w; ++x) {
          alpha &= in[x];
          out[x] = in[x] | 0xFF000000u;
        }
      }
      if (share) continue;
      QRgb* const target = reinterpret_cast<QRgb*>(targetBits + y * targetStride);
      int x = 0;
      if (uniform) {
        const QRgb value = *uniform;
        const PixelVector values = {value, value, value, value};
        for (; x + kVectorPixels <= width; x += kVectorPixels)
          StorePixels(target + x, (values & LoadPixels(row + x)) | 0xFF000000u);
        for (; x < width; ++x) target[x] = (value & row[x]) | 0xFF000000u;
      } else {
        for (; x + kVectorPixels <= width; x += kVectorPixels)
          StorePixels(target + x, (LoadPixels(target + x) & LoadPixels(row + x)) | 0xFF000000u);
        for (; x < width; ++x) target[x] = (target[x] & row[x]) | 0xFF000000u;
      }
    }
    sourceAlpha.fetch_and(alpha & alphas[0] & alphas[1] & alphas[2] & alphas[3]);
  });
  if (share) {
    spareLayer = std::move(andTarget);
    andTarget = dest;
  }
  CarryTextCells(dest, destOrigin, source, sourceOrigin, size, true);
  CarryTextCells(andTarget, QPoint(0, 0), dest, QPoint(0, 0), LayerSize(dest), false);
  if (uniform == 0xFFFFFFFFu && !dest.paintingActive() && !andTarget.paintingActive() && !source.paintingActive())
    lastMirror = {&dest,           &andTarget,           &source,          dest.cacheKey(),
                  andTarget.cacheKey(), source.cacheKey(), dest.size(),     QRect(to, clipped),
                  from - to,       (sourceAlpha.load() & 0xFF000000u) == 0xFF000000u};
}

void ClearLayerOutside(QImage& layer, TColor colour, const QRect& keep) {
  const QSize logical = LayerSize(layer);
  const QRect inside = keep.intersected(QRect(QPoint(0, 0), logical));
  if (layer.isNull()) return;
  if (inside.isEmpty()) {
    ClearLayer(layer, colour);
    return;
  }
  if (!PlainLayer(layer)) {
    QPainter painter(&layer);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& part : QRegion(QRect(QPoint(0, 0), logical)).subtracted(QRegion(inside)))
      painter.fillRect(part, ToQColor(colour));
    return;
  }
  const QRgb value = ToQColor(colour).rgb();
  uchar* const bits = layer.bits();
  const qsizetype stride = layer.bytesPerLine();
  const int width = layer.width();
  for (int y = 0; y < layer.height(); ++y) {
    QRgb* const row = reinterpret_cast<QRgb*>(bits + y * stride);
    if (y < inside.top() || y > inside.bottom()) {
      FillRow(row, width, value);
    } else {
      FillRow(row, inside.left(), value);
      FillRow(row + inside.right() + 1, width - inside.right() - 1, value);
    }
  }
}

void ClearAndCopyLayer(QImage& dest, TColor colour, QPoint destOrigin, const QImage& source, QPoint sourceOrigin,
                       QSize size) {
  QPoint to = destOrigin, from = sourceOrigin;
  QSize clipped = size;
  if (dest.format() != kLayerFormat || source.format() != kLayerFormat || dest.devicePixelRatio() != 1 ||
      source.devicePixelRatio() != 1 || !ClipTransfer(dest, to, source, from, clipped)) {
    ClearLayer(dest, colour);
    CopyLayer(dest, destOrigin, source, sourceOrigin, size);
    return;
  }
  const QRgb value = ToQColor(colour).rgb();
  uchar* const destBits = dest.bits();  // first: parts dest from a source sharing its pixels
  const uchar* const srcBits = source.constBits();
  const qsizetype destStride = dest.bytesPerLine(), srcStride = source.bytesPerLine();
  const int width = dest.width(), w = clipped.width();
  ForRowBands(dest.height(), qsizetype(width) * dest.height(), [&](int first, int end) {
    for (int y = first; y < end; ++y) {
      QRgb* const row = reinterpret_cast<QRgb*>(destBits + y * destStride);
      if (y < to.y() || y >= to.y() + clipped.height()) {
        FillRow(row, width, value);
        continue;
      }
      FillRow(row, to.x(), value);
      const QRgb* in = reinterpret_cast<const QRgb*>(srcBits + (from.y() + y - to.y()) * srcStride) + from.x();
      QRgb* out = row + to.x();
      int x = 0;
      for (; x + kVectorPixels <= w; x += kVectorPixels) StorePixels(out + x, LoadPixels(in + x) | 0xFF000000u);
      for (; x < w; ++x) out[x] = in[x] | 0xFF000000u;
      FillRow(row + to.x() + w, width - to.x() - w, value);
    }
  });
}

namespace {

// The keys of CompositeLayer and AuxLayer after the last pass that left AuxLayer as
// ClearAndCopyLayer(AuxLayer, background, to, CompositeLayer, (0, 0), size) leaves it.
struct AuxCopy {
  qint64 composite = 0, aux = 0;
  TColor background = 0;
  QPoint to;
  QSize size;
};
AuxCopy lastAuxCopy;

void NoteAuxCopy(TColor background, QPoint to, QSize size) {
  if (CompositeLayer.paintingActive() || AuxLayer.paintingActive()) {
    lastAuxCopy = {};
    return;
  }
  lastAuxCopy = {CompositeLayer.cacheKey(), AuxLayer.cacheKey(), background, to, size};
}

}  // namespace

namespace {
void RestoreCompositeTextCells();
}  // namespace

void ShowCompositeOnSurfaceWithAux(int top, TColor auxBackground, QPoint auxTo, QSize auxSize) {
  RestoreCompositeTextCells();
  QPoint to = auxTo, from(0, 0);
  QSize clipped = auxSize;
  const QSize surface = PaintBoxSurface.size(), composite = CompositeLayer.size();
  const QRect shown(0, 0, std::min(surface.width(), composite.width()), std::min(surface.height() - top, composite.height()));
  const bool plain = PlainLayer(CompositeLayer) && PlainLayer(AuxLayer) && PlainLayer(PaintBoxSurface) && top >= 0;
  if (!plain || !ClipTransfer(AuxLayer, to, CompositeLayer, from, clipped) || shown.isEmpty() ||
      !QRect(from, clipped).contains(shown)) {
    ShowCompositeOnSurface(top);
    ClearAndCopyLayer(AuxLayer, auxBackground, auxTo, CompositeLayer, QPoint(0, 0), auxSize);
    NoteAuxCopy(auxBackground, auxTo, auxSize);
    return;
  }
  // One pass over the composite's rows for both copies: each Aux row as ClearAndCopyLayer writes it, and
  // the shown composite rows onto the surface as ShowCompositeOnSurface does.
  const QRgb value = ToQColor(auxBackground).rgb();
  uchar* const auxBits = AuxLayer.bits();
  uchar* const surfaceBits = PaintBoxSurface.bits();
  const uchar* const compositeBits = std::as_const(CompositeLayer).constBits();
  const qsizetype auxStride = AuxLayer.bytesPerLine(), surfaceStride = PaintBoxSurface.bytesPerLine();
  const qsizetype compositeStride = CompositeLayer.bytesPerLine();
  const int width = AuxLayer.width(), w = clipped.width();
  auto copyRow = [](QRgb* __restrict out, const QRgb* __restrict in, int n) {
    int x = 0;
    for (; x + kVectorPixels <= n; x += kVectorPixels) StorePixels(out + x, LoadPixels(in + x) | 0xFF000000u);
    for (; x < n; ++x) out[x] = in[x] | 0xFF000000u;
  };
  ForRowBands(AuxLayer.height(), qsizetype(width) * AuxLayer.height(), [&](int first, int end) {
    for (int y = first; y < end; ++y) {
      QRgb* const row = reinterpret_cast<QRgb*>(auxBits + y * auxStride);
      if (y < to.y() || y >= to.y() + clipped.height()) {
        FillRow(row, width, value);
        continue;
      }
      const int source = from.y() + y - to.y();
      const QRgb* const in = reinterpret_cast<const QRgb*>(compositeBits + source * compositeStride);
      FillRow(row, to.x(), value);
      copyRow(row + to.x(), in + from.x(), w);
      FillRow(row + to.x() + w, width - to.x() - w, value);
      if (source >= shown.top() && source <= shown.bottom())
        copyRow(reinterpret_cast<QRgb*>(surfaceBits + (source + top) * surfaceStride), in, shown.width());
    }
  });
  NoteAuxCopy(auxBackground, auxTo, auxSize);
}

bool AuxHoldsCompositeCopy(TColor background, QPoint to, QSize size) {
  return lastAuxCopy.composite != 0 && lastAuxCopy.composite == CompositeLayer.cacheKey() &&
         lastAuxCopy.aux == AuxLayer.cacheKey() && lastAuxCopy.background == background && lastAuxCopy.to == to &&
         lastAuxCopy.size == size;
}

QPoint PaintBox2Origin() { return PaintBox2Rect.topLeft() - PaintBox1Rect.topLeft(); }

void SizePaintBoxSurface(QSize size, TColor background) {
  const int w = std::max(size.width(), 0);
  const int h = std::max(size.height(), 0);
  if (LayerSize(PaintBoxSurface) == QSize(w, h) && PaintBoxSurface.format() == kLayerFormat &&
      PaintBoxSurface.devicePixelRatio() == LayerPixelRatio())
    return;
  QImage surface;
  SizeLayer(surface, w, h, background);
  if (!PaintBoxSurface.isNull()) {
    CopyLayer(surface, QPoint(0, 0), PaintBoxSurface, QPoint(0, 0), LayerSize(PaintBoxSurface));
  }
  PaintBoxSurface = surface;
}

namespace {
// The frame drawn into CompositeLayer since its last composition (axes, grid) goes under the texts again.
void RestoreCompositeTextCells() {
  const QImage* const textLayers[] = {&ObjectLayer, DemoTextLayer.get(), LegendLayer.get()};
  RestoreTextCells(CompositeLayer, textLayers);
}
}  // namespace

void ShowCompositeOnSurface(int top) {
  RestoreCompositeTextCells();
  CopyLayer(PaintBoxSurface, QPoint(0, top), CompositeLayer, QPoint(0, 0), LayerSize(PaintBoxSurface));
}

void ShowCompositeOnSurfaceExcept(int top, const QRect& done) {
  RestoreCompositeTextCells();
  const QRect shown(QPoint(0, 0), LayerSize(PaintBoxSurface));
  const QRect skip = done.intersected(shown);
  if (skip.isEmpty()) {
    ShowCompositeOnSurface(top);
    return;
  }
  // The bands above and below the part left out, and the strips beside it.
  const QRect parts[] = {QRect(QPoint(0, 0), QPoint(shown.right(), skip.top() - 1)),
                         QRect(QPoint(0, skip.bottom() + 1), shown.bottomRight()),
                         QRect(QPoint(0, skip.top()), QPoint(skip.left() - 1, skip.bottom())),
                         QRect(QPoint(skip.right() + 1, skip.top()), QPoint(shown.right(), skip.bottom()))};
  for (const QRect& part : parts)
    if (!part.isEmpty())
      CopyLayer(PaintBoxSurface, part.topLeft() + QPoint(0, top), CompositeLayer, part.topLeft(), part.size());
}

void CreateTextLayers() {
  ForgetTextCells();
  DemoTextLayer = std::make_unique<QImage>();
  LegendLayer = std::make_unique<QImage>();
}

void FreeTextLayers() {
  // The window's picture goes with it: no cell of it is restored into the next window's layers.
  ForgetTextCells();
  DemoTextLayer.reset();
  LegendLayer.reset();
}

void SizeLayersForScreen(int layerWidth, int layerHeight, TColor background) {
  SizeLayer(CompositeLayer, layerWidth - 1, layerHeight, background);
  SizeLayer(ObjectLayer, layerWidth - 1, layerHeight, background);
  SizeLayer(ContentLayer, layerWidth - 1, layerHeight, background);
  SizeLayer(AuxLayer, layerWidth, layerHeight, background);
  if (DemoTextLayer) SizeLayer(*DemoTextLayer, layerWidth, layerHeight, background);
  SizeLayer(SavedLayer, layerWidth - 1, layerHeight, background);
}

bool KeepsSavedLayer(int demoNumber) {
  if (demoNumber == kNoDemonstration) return true;
  const DemonstrationRecord* record = FindDemonstration(demoNumber);
  return record && record->keepsSavedLayer;
}


namespace {

// One AND into the picture or one copy out of it, clipped to both images.
struct PictureStep {
  const uchar* source = nullptr;
  uchar* dest = nullptr;
  qsizetype sourceStride = 0, destStride = 0;
  QPoint to, from;
  QSize size;
  bool replace = false;
  const QList<QRect>* textCells = nullptr;  // of the source, copied instead of ANDed
};

// The composition of ComposeLayers in one pass over the picture's rows: each row is cleared, ANDed with
// its sources and copied on before the next, which leaves every pixel as the steps one after the other
// would, since no step reads what another writes. Without a picture image each row is built in a buffer
// of its own and only copied on.
void ComposeRows(QSize size, QImage* picture, QRgb background, std::span<const PictureLayer> sources,
                 std::span<const PictureLayer> targets) {
  std::array<PictureStep, 4> ands, copies;
  std::array<const QImage*, 4> andImages{};
  size_t andCount = 0, copyCount = 0;
  bool anyReplace = false;
  for (const PictureLayer& source : sources) {
    // Every pixel the picture gets is opaque, so a white source changes none.
    if (!source.replace && UniformValue(*source.image) == 0xFFFFFFFFu) continue;
    PictureStep step;
    step.to = source.to;
    step.from = source.from;
    step.size = source.size.value_or(size);
    step.replace = source.replace;
    step.textCells = source.replace ? nullptr : TextCellsOf(*source.image);
    anyReplace = anyReplace || source.replace;
    if (!ClipToSizes(size, step.to, source.image->size(), step.from, step.size)) continue;
    step.sourceStride = source.image->bytesPerLine();
    andImages[andCount] = source.image;
    ands[andCount++] = step;
  }
  // The destinations before the sources' pixels: bits() parts a destination from any source that shares them.
  uchar* const bits = picture ? picture->bits() : nullptr;
  const qsizetype stride = picture ? picture->bytesPerLine() : 0;
  bool destLeftOut = false;  // a copy into the mirrored destination was left out, so it is known unwritten
  for (const PictureLayer& target : targets) {
    PictureStep step;
    step.to = target.to;
    step.from = target.from;
    step.size = target.size.value_or(size);
    if (!ClipToSizes(target.image->size(), step.to, size, step.from, step.size)) continue;
    // A white picture ANDed with one source that holds the target's own pixels, placed where the copy puts
    // them back, gives the target what it holds: its copy is left out.
    if (background == 0xFFFFFFFFu && andCount == 1 && !anyReplace &&
        CopyGivesBack(*andImages[0], ands[0].from - ands[0].to, *target.image, step.to - step.from,
                      QRect(step.to, step.size), destLeftOut)) {
      destLeftOut = destLeftOut || MirrorDestUnchanged(*target.image);
      continue;
    }
    step.dest = target.image->bits();
    step.destStride = target.image->bytesPerLine();
    copies[copyCount++] = step;
  }
  for (size_t i = 0; i < andCount; ++i) ands[i].source = std::as_const(*andImages[i]).constBits();
  const int width = size.width();
  ForRowBands(size.height(), qsizetype(width) * size.height(), [&](int first, int end) {
    std::vector<QRgb> buffer(bits ? 0 : size_t(width));
    for (int y = first; y < end; ++y) {
      QRgb* const row = bits ? reinterpret_cast<QRgb*>(bits + y * stride) : buffer.data();
      FillRow(row, width, background);
      for (size_t i = 0; i < andCount; ++i) {
        const PictureStep& s = ands[i];
        if (y < s.to.y() || y >= s.to.y() + s.size.height()) continue;
        QRgb* __restrict out = row + s.to.x();
        const QRgb* __restrict in =
            reinterpret_cast<const QRgb*>(s.source + (s.from.y() + y - s.to.y()) * s.sourceStride) + s.from.x();
        const int w = s.size.width();
        int x = 0;
        if (s.replace) {
          for (; x + kVectorPixels <= w; x += kVectorPixels) StorePixels(out + x, LoadPixels(in + x) | 0xFF000000u);
          for (; x < w; ++x) out[x] = in[x] | 0xFF000000u;
          continue;
        }
        for (; x + kVectorPixels <= w; x += kVectorPixels)
          StorePixels(out + x, (LoadPixels(out + x) & LoadPixels(in + x)) | 0xFF000000u);
        for (; x < w; ++x) out[x] = (out[x] & in[x]) | 0xFF000000u;
        if (!s.textCells) continue;
        const int sourceRow = s.from.y() + y - s.to.y();
        for (const QRect& cell : *s.textCells) {
          if (sourceRow < cell.top() || sourceRow > cell.bottom()) continue;
          const int left = std::max(cell.left() - s.from.x(), 0), right = std::min(cell.right() - s.from.x() + 1, w);
          for (int c = left; c < right; ++c) out[c] = in[c] | 0xFF000000u;
        }
      }
      for (size_t i = 0; i < copyCount; ++i) {
        const PictureStep& s = copies[i];
        if (y < s.from.y() || y >= s.from.y() + s.size.height()) continue;
        // The picture's pixels are opaque already.
        std::memcpy(reinterpret_cast<QRgb*>(s.dest + (s.to.y() + y - s.from.y()) * s.destStride) + s.to.x(),
                    row + s.from.x(), size_t(s.size.width()) * sizeof(QRgb));
      }
    }
  });
}

}  // namespace

namespace {

// The text cells of the sources, as the picture holds them, given to the targets that keep cells.
void CarryPictureTextCells(QSize size, std::span<const PictureLayer> sources, std::span<const PictureLayer> targets) {
  for (const PictureLayer& target : targets) {
    TextCells* list = TextCellListOf(*target.image);
    if (!list) continue;
    const QRect written = QRect(target.to, target.size.value_or(size)).intersected(QRect(QPoint(0, 0), LayerSize(*target.image)));
    RemoveCellsIn(*list, written);
    for (const PictureLayer& source : sources) {
      const TextCells* from = TextCellListOf(*source.image);
      if (source.replace || !from || from == list) continue;
      const QRect placed = QRect(source.to, source.size.value_or(size)).intersected(QRect(QPoint(0, 0), size));
      for (const QRect& cell : from->cells) {
        const QRect inPicture = cell.translated(source.to - source.from).intersected(placed);
        AddTextCell(*list, inPicture.translated(target.to - target.from).intersected(written));
      }
    }
    list->pixels.clear();
    list->sourceKeys.clear();
    if (target.image != &CompositeLayer) continue;
    for (const QRect& cell : list->cells) list->pixels.append(LayerSize(CompositeLayer) == QSize() ? QImage() : CompositeLayer.copy(QRect(cell.topLeft() * CompositeLayer.devicePixelRatio(), cell.size() * CompositeLayer.devicePixelRatio())));
    for (const PictureLayer& source : sources) list->sourceKeys.append(source.image->cacheKey());
  }
}

}  // namespace

void RestoreTextCells(QImage& layer, std::span<const QImage* const> sources) {
  TextCells* list = TextCellListOf(layer);
  if (!list || list->pixels.size() != list->cells.size()) return;
  // The text layers drawn anew since the composition: their texts may stand elsewhere now.
  for (const QImage* source : sources)
    if (source && TextCellListOf(*source) && !TextCellListOf(*source)->cells.isEmpty() &&
        !list->sourceKeys.contains(source->cacheKey()))
      return;
  for (qsizetype i = 0; i < list->cells.size(); ++i) {
    QImage cell = list->pixels[i];
    cell.setDevicePixelRatio(layer.devicePixelRatio());
    CopyPixels(layer, list->cells[i].topLeft(), cell, QPoint(0, 0), list->cells[i].size());
  }
}

namespace {

}  // namespace

void ComposePicture(QSize size, TColor background, std::span<const PictureLayer> sources,
                    std::span<const PictureLayer> targets, QImage* picture) {
  static QImage scratch;  // the picture of the step-by-step path when the caller keeps none
  QImage& image = picture ? *picture : scratch;
  bool plain = true;
  for (const PictureLayer& layer : sources) plain = plain && PlainLayer(*layer.image);
  for (const PictureLayer& layer : targets) plain = plain && PlainLayer(*layer.image);
  if (picture) {
    ShapeLayer(*picture, size.width(), size.height());
    plain = plain && PlainLayer(*picture);
  } else {
    plain = plain && LayerPixelRatio() == 1;
  }
  if (plain) {
    if (size.width() > 0 && size.height() > 0) ComposeRows(size, picture, ToQColor(background).rgb(), sources, targets);
    CarryPictureTextCells(size, sources, targets);
    return;
  }
  SizeLayer(image, size.width(), size.height(), background);
  const QSize logical = LayerSize(image);
  for (const PictureLayer& layer : sources) {
    if (layer.replace) {
      CopyLayer(image, layer.to, *layer.image, layer.from, layer.size.value_or(logical));
    } else {
      AndLayer(image, layer.to, *layer.image, layer.from, layer.size.value_or(logical));
    }
  }
  for (const PictureLayer& layer : targets)
    CopyLayer(*layer.image, layer.to, image, layer.from, layer.size.value_or(logical));
  CarryPictureTextCells(size, sources, targets);
}

QImage ComposeLayers(const CompositionInput& input, const std::function<void()>& redrawObjects,
                     const std::function<void()>& paintLegend) {
  static QImage picture;  // kept between compositions, so its memory is not taken anew each time
  const QSize layerSize = input.textLayers;
  if (DemoTextLayer) SizeLayer(*DemoTextLayer, layerSize.width(), layerSize.height(), input.background);
  if (LegendLayer) SizeLayer(*LegendLayer, layerSize.width(), layerSize.height(), input.background);
  ClearLayer(ObjectLayer, input.background);
  if (redrawObjects) redrawObjects();
  // A layer left as cleared to white changes nothing under AND.
  const bool objectsBlank = !redrawObjects && (input.background & 0xFFFFFF) == 0xFFFFFF;
  const bool withLegend = input.withLegend && LegendLayer;
  // The legend draws into its own layer only, so it may come before the picture is composed.
  if (withLegend && paintLegend) paintLegend();

  std::array<PictureLayer, 3> sources;
  size_t sourceCount = 0;
  if (input.functionPlotShift) {
    sources[sourceCount++] = {&ContentLayer, QPoint(0, 4), QPoint(45, 0)};
  } else {
    sources[sourceCount++] = {&ContentLayer, QPoint(0, 0), QPoint(0, 0)};
  }
  if (!objectsBlank) sources[sourceCount++] = {&ObjectLayer, QPoint(0, 0), QPoint(0, 0)};
  if (withLegend) sources[sourceCount++] = {LegendLayer.get(), QPoint(0, 0), QPoint(45, 0)};
  std::array<PictureLayer, 2> targets;
  size_t targetCount = 0;
  if (input.keepSaved) targets[targetCount++] = {&SavedLayer, QPoint(0, 0), QPoint(0, 0)};
  targets[targetCount++] = {&CompositeLayer, input.compositeOrigin, QPoint(0, 0)};
  const std::span<const PictureLayer> sourceSpan(sources.data(), sourceCount);
  const std::span<const PictureLayer> targetSpan(targets.data(), targetCount);

  if (input.composeLater) return QImage();
  ComposePicture(input.curveBox, input.background, sourceSpan, targetSpan, input.returnPicture ? &picture : nullptr);
  return input.returnPicture ? picture : QImage();
}

namespace {

[[maybe_unused]] const bool layerNotesReset = RegisterStateReset([] {
  ForgetTextCells();
  lastAuxCopy = {};
  lastMirror = {};
});

}  // namespace

}  // namespace kv
