#include "graph2d/graph_layers.h"

#include <QColor>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <functional>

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

}  // namespace

void ClearLayer(QImage& layer, TColor colour) {
  if (layer.isNull()) return;
  const QRgb value = ToQColor(colour).rgb();
  if (layer.format() != kLayerFormat) {
    layer.fill(value);
    return;
  }
  uchar* const bits = layer.bits();
  const qsizetype stride = layer.bytesPerLine();
  const int width = layer.width();
  ForRowBands(layer.height(), qsizetype(width) * layer.height(), [=](int first, int end) {
    for (int y = first; y < end; ++y) std::fill_n(reinterpret_cast<QRgb*>(bits + y * stride), width, value);
  });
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

void SizeLayer(QImage& layer, int width, int height, TColor colour) {
  const double ratio = LayerPixelRatio();
  const QSize pixels(DevicePixel(std::max(width, 0), ratio), DevicePixel(std::max(height, 0), ratio));
  if (layer.size() != pixels || layer.format() != kLayerFormat || layer.devicePixelRatio() != ratio) {
    layer = (pixels.width() > 0 && pixels.height() > 0) ? QImage(pixels, kLayerFormat) : QImage();
    layer.setDevicePixelRatio(ratio);
  }
  ClearLayer(layer, colour);
}

namespace {

// Clips the transfer to both images; false when nothing is left.
bool ClipTransfer(const QImage& dest, QPoint& d, const QImage& source, QPoint& s, QSize& size) {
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
  w = std::min({w, dest.width() - dx, source.width() - sx});
  h = std::min({h, dest.height() - dy, source.height() - sy});
  if (w <= 0 || h <= 0 || dest.isNull() || source.isNull()) return false;
  d = QPoint(dx, dy);
  s = QPoint(sx, sy);
  size = QSize(w, h);
  return true;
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
  uchar* const destBits = dest.bits();  // detaches once, not per row
  const uchar* const srcBits = src.constBits();
  const qsizetype destStride = dest.bytesPerLine();
  const qsizetype srcStride = src.bytesPerLine();
  const int w = size.width();
  // `src` shares the source's pixels, so dest.bits() above made dest a copy of its own when both are
  // one image: the rows never overlap.
  ForRowBands(size.height(), qsizetype(w) * size.height(), [&](int first, int end) {
    for (int y = first; y < end; ++y) {
      QRgb* __restrict out =
          reinterpret_cast<QRgb*>(destBits + (destOrigin.y() + y) * destStride) + destOrigin.x();
      const QRgb* __restrict in =
          reinterpret_cast<const QRgb*>(srcBits + (sourceOrigin.y() + y) * srcStride) + sourceOrigin.x();
      for (int x = 0; x < w; ++x) out[x] = op(out[x], in[x]);
    }
  });
}

}  // namespace

void AndLayer(QImage& dest, QPoint destOrigin, const QImage& source, QPoint sourceOrigin, QSize size) {
  Transfer(dest, destOrigin, source, sourceOrigin, size,
           [](QRgb d, QRgb s) { return (d & s) | 0xFF000000u; });
}

void CopyLayer(QImage& dest, QPoint destOrigin, const QImage& source, QPoint sourceOrigin, QSize size) {
  Transfer(dest, destOrigin, source, sourceOrigin, size, [](QRgb, QRgb s) { return s | 0xFF000000u; });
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

void ShowCompositeOnSurface(int top) {
  CopyLayer(PaintBoxSurface, QPoint(0, top), CompositeLayer, QPoint(0, 0), LayerSize(PaintBoxSurface));
}

void CreateTextLayers() {
  DemoTextLayer = std::make_unique<QImage>();
  LegendLayer = std::make_unique<QImage>();
}

void FreeTextLayers() {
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
  static constexpr int kKeep[] = {0, 22, 23, 24, 28, 29, 38, 39, 40, 41, 44, 45, 46, 49, 67, 68, 71, 72};
  return std::find(std::begin(kKeep), std::end(kKeep), demoNumber) != std::end(kKeep);
}

QImage ComposeLayers(const CompositionInput& input, const std::function<void()>& redrawObjects,
                     const std::function<void()>& paintLegend) {
  static QImage picture;  // kept between compositions, so its memory is not taken anew each time
  SizeLayer(picture, input.curveBox.width(), input.curveBox.height(), input.background);
  const QSize layerSize = input.textLayers;
  if (DemoTextLayer) SizeLayer(*DemoTextLayer, layerSize.width(), layerSize.height(), input.background);
  if (LegendLayer) SizeLayer(*LegendLayer, layerSize.width(), layerSize.height(), input.background);
  ClearLayer(ObjectLayer, input.background);
  if (redrawObjects) redrawObjects();
  const QSize size = LayerSize(picture);
  if (input.functionPlotShift) {
    AndLayer(picture, QPoint(0, 4), ContentLayer, QPoint(45, 0), size);
  } else {
    AndLayer(picture, QPoint(0, 0), ContentLayer, QPoint(0, 0), size);
  }
  // A layer left as cleared to white changes nothing under AND.
  const bool objectsBlank = !redrawObjects && (input.background & 0xFFFFFF) == 0xFFFFFF;
  if (!objectsBlank) AndLayer(picture, QPoint(0, 0), ObjectLayer, QPoint(0, 0), size);
  if (input.withLegend && LegendLayer) {
    if (paintLegend) paintLegend();
    AndLayer(picture, QPoint(0, 0), *LegendLayer, QPoint(45, 0), size);
  }
  if (input.keepSaved) CopyLayer(SavedLayer, QPoint(0, 0), picture, QPoint(0, 0), size);
  CopyLayer(CompositeLayer, input.compositeOrigin, picture, QPoint(0, 0), size);
  return picture;
}

}  // namespace kv
