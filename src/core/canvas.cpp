#include "core/canvas.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "core/rect_set.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define KV_ROWS_AVX2 1
#endif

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
bool CanvasCellRowsAtOnce = true;
bool CanvasNarrowCells = true;
KeptTextsLookup CanvasKeptTexts = nullptr;

namespace {

constexpr int kBucketShift = 6;
constexpr int kMostBuckets = 1024;  // a side; cells beyond share the last row or column

int BucketOf(int v) { return std::clamp(v >> kBucketShift, 0, kMostBuckets - 1); }

constexpr double kFarBand = 1e18;

using Span = std::pair<int, int>;
// A side of a rectangle from its first and last pixel, as QRect::intersects takes it (either way round).
Span SpanOf(int a1, int a2) { return a2 - a1 + 1 < 0 ? Span(a2, a1) : Span(a1, a2); }

// Whether the segment from a to b passes within `m` of the cell's pixels (each pixel its unit square).
bool SegmentNearCell(QPointF a, QPointF b, const QRect& cell, double m) {
  if (cell.isNull()) return false;
  const double x1 = std::min(cell.left(), cell.right()) - m, x2 = std::max(cell.left(), cell.right()) + 1 + m;
  const double y1 = std::min(cell.top(), cell.bottom()) - m, y2 = std::max(cell.top(), cell.bottom()) + 1 + m;
  // Liang-Barsky: the part of the segment inside the widened box.
  double t0 = 0, t1 = 1;
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  const auto edge = [&](double p, double q) {  // p * t <= q
    if (p == 0) return q >= 0;
    const double t = q / p;
    if (p < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
    return true;
  };
  return edge(-dx, a.x() - x1) && edge(dx, x2 - a.x()) && edge(-dy, a.y() - y1) && edge(dy, y2 - a.y()) && t0 <= t1;
}

}  // namespace

namespace {

quint64 SpareKey(QSize size) { return (quint64(quint32(size.width())) << 32) | quint32(size.height()); }

}  // namespace

void KeptTexts::Clear() {
  constexpr qsizetype kMostSpare = 4096;
  for (KeptText& text : texts)
    if (!text.pixels.isNull() && text.pixels.isDetached() && spareCount_ < kMostSpare) {
      spare_[SpareKey(text.pixels.size())].push_back(std::move(text.pixels));
      ++spareCount_;
    }
  texts.clear();
  pendingCount_ = 0;
  pending_.clear();
  pendingStale_ = false;
  Reindex();
}

QImage KeptTexts::Spare(QSize size) {
  const auto found = spare_.find(SpareKey(size));
  if (found == spare_.end() || found->second.empty()) return QImage();
  QImage pixels = std::move(found->second.back());
  found->second.pop_back();
  --spareCount_;
  return pixels;
}

void KeptTexts::Append(const KeptText& text) {
  texts.append(text);
  if (text.pending) ++pendingCount_, pending_.push_back(texts.size() - 1);
}

void KeptTexts::RemoveAt(qsizetype i) {
  if (texts[i].pending) --pendingCount_;
  if (pendingCount_ > 0) pendingStale_ = true;
  texts.removeAt(i);
  stale_ = true;
}

void KeptTexts::TakeLater(qsizetype i) {
  if (texts[i].pending) return;
  texts[i].pending = true;
  ++pendingCount_;
  pending_.push_back(i);
}

void KeptTexts::SetPixels(qsizetype i, const QImage& pixels) {
  if (texts[i].pending) texts[i].pending = false, --pendingCount_;
  texts[i].pixels = pixels;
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
  for (std::vector<qsizetype>& edge : byRight_) edge.clear();
  for (std::vector<qsizetype>& edge : byLeft_) edge.clear();
  farEdges_.clear();
  left_ = top_ = 0;
  right_ = bottom_ = -1;
  indexed_ = 0;
  stale_ = false;
}

void KeptTexts::Index(qsizetype i) {
  const QRect& c = texts[i].cell;
  if (spans_.size() <= size_t(i)) spans_.resize(size_t(i) + 1);
  const Span across = SpanOf(c.left(), c.right()), down = SpanOf(c.top(), c.bottom());
  spans_[size_t(i)] = {across.first, across.second, down.first, down.second, c.isNull()};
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
  if (x1 < 0 || x2 >= kMostEdge) {
    farEdges_.push_back(i);
    return;
  }
  if (byRight_.size() <= size_t(x2)) byRight_.resize(size_t(x2) + 1), byLeft_.resize(size_t(x2) + 1);
  byRight_[size_t(x2)].push_back(i);
  byLeft_[size_t(x1)].push_back(i);
}

void KeptTexts::Beside(const QRect& cell, int most, std::vector<qsizetype>& found) {
  found.clear();
  IndexAll();
  const int x1 = std::min(cell.left(), cell.right()), x2 = std::max(cell.left(), cell.right());
  const int y1 = std::min(cell.top(), cell.bottom()), y2 = std::max(cell.top(), cell.bottom());
  const auto take = [&](qsizetype i) {
    const CellSpan& c = spans_[size_t(i)];
    if (!c.null && c.y1 <= y2 && y1 <= c.y2) found.push_back(i);
  };
  for (int x = std::max(x1 - 1 - most, 0); x <= std::min(x1 - 2, int(byRight_.size()) - 1); ++x)
    for (qsizetype i : byRight_[size_t(x)]) take(i);
  for (int x = std::max(x2 + 2, 0); x <= std::min(x2 + 1 + most, int(byLeft_.size()) - 1); ++x)
    for (qsizetype i : byLeft_[size_t(x)]) take(i);
  for (qsizetype i : farEdges_) take(i);
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
}

void KeptTexts::IndexAll() {
  if (stale_ || indexed_ > texts.size()) Reindex();
  for (; indexed_ < texts.size(); ++indexed_) Index(indexed_);
}

void KeptTexts::NextStamp() {
  if (seen_.size() < size_t(texts.size())) seen_.resize(size_t(texts.size()), 0);
  if (++stamp_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0);
    stamp_ = 1;
  }
}

template <class Near>
void KeptTexts::LookInRow(int y, int x1, int x2, const Near& near, std::vector<qsizetype>& found) {
  for (int x = x1; x <= x2; ++x)
    for (qsizetype i : buckets_[size_t(y) * columns_ + x]) {
      if (seen_[size_t(i)] == stamp_) continue;
      seen_[size_t(i)] = stamp_;
      if (near(i)) found.push_back(i);
    }
}

void KeptTexts::Intersecting(const QRect& rect, std::vector<qsizetype>& found) {
  found.clear();
  IndexAll();
  // Any cell that intersects the rectangle overlaps its span (QRect::intersects takes either corner first).
  const int x1 = std::max(std::min(rect.left(), rect.right()), left_), x2 = std::min(std::max(rect.left(), rect.right()), right_);
  const int y1 = std::max(std::min(rect.top(), rect.bottom()), top_), y2 = std::min(std::max(rect.top(), rect.bottom()), bottom_);
  if (x1 > x2 || y1 > y2 || rect.isNull()) return;
  const int bx1 = BucketOf(x1), bx2 = BucketOf(x2), by1 = BucketOf(y1), by2 = BucketOf(y2);
  NextStamp();
  // QRect::intersects with the rectangle's sides taken once: each cell's are kept as it was indexed.
  const Span across = SpanOf(rect.left(), rect.right()), down = SpanOf(rect.top(), rect.bottom());
  const auto near = [&](qsizetype i) {
    const CellSpan& c = spans_[size_t(i)];
    return !c.null && c.x1 <= across.second && across.first <= c.x2 && c.y1 <= down.second && down.first <= c.y2;
  };
  for (int y = by1; y <= by2; ++y) LookInRow(y, bx1, bx2, near, found);
  if (bx1 != bx2 || by1 != by2) std::sort(found.begin(), found.end());
}

void KeptTexts::NearPath(std::span<const QPointF> path, bool closed, int margin, std::vector<qsizetype>& found) {
  found.clear();
  if (path.empty()) return;
  IndexAll();
  if (right_ < left_) return;
  const double m = std::max(margin, 0);
  const double w = m + 1;  // a point within m of a cell is within w of one of its pixels' top left corners
  const auto segment = [&](QPointF a, QPointF b) {
    // The rows of buckets the segment's band of `w` reaches, and in each the columns its part there reaches.
    const double low = std::max(std::min(a.y(), b.y()) - w, double(top_)), high = std::min(std::max(a.y(), b.y()) + w, double(bottom_));
    if (low > high || std::min(a.x(), b.x()) - w > right_ || std::max(a.x(), b.x()) + w < left_) return;
    NextStamp();  // a text not near one segment may be near the next
    const auto near = [&](qsizetype i) { return SegmentNearCell(a, b, texts[i].cell, m); };
    for (int y = BucketOf(int(std::floor(low))), last = BucketOf(int(std::floor(high))); y <= last; ++y) {
      // The segment's part that may be near a cell of this row: within w of its rows (any at the first and last row).
      const double y0 = y == 0 ? -kFarBand : double(y << kBucketShift) - w;
      const double y1 = y == kMostBuckets - 1 ? kFarBand : double((y + 1) << kBucketShift) + w;
      double t0 = 0, t1 = 1;
      if (a.y() == b.y()) {
        if (a.y() < y0 || a.y() > y1) continue;
      } else {
        double ta = (y0 - a.y()) / (b.y() - a.y()), tb = (y1 - a.y()) / (b.y() - a.y());
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta), t1 = std::min(t1, tb);
        if (t0 > t1) continue;
      }
      const double xa = a.x() + t0 * (b.x() - a.x()), xb = a.x() + t1 * (b.x() - a.x());
      const double from = std::max(std::min(xa, xb) - w, double(left_)), to = std::min(std::max(xa, xb) + w, double(right_));
      if (from > to) continue;
      LookInRow(std::min(y, rows_ - 1), BucketOf(int(std::floor(from))), std::min(BucketOf(int(std::floor(to))), columns_ - 1),
                near, found);
    }
  };
  if (path.size() == 1) segment(path[0], path[0]);
  for (size_t i = 1; i < path.size(); ++i) segment(path[i - 1], path[i]);
  if (closed && path.size() > 2) segment(path.back(), path.front());
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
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
  const qsizetype toStride = pixels.bytesPerLine(), fromStride = image.bytesPerLine();
  const uchar* const from = image.constBits() + device.top() * fromStride + qsizetype(device.left()) * 4;
  for (int y = 0; y < device.height(); ++y) std::memcpy(to + y * toStride, from + y * fromStride, bytes);
}

}  // namespace

void KeptTexts::TakePending(const QImage& image) {
  if (pendingCount_ == 0) {
    pending_.clear();
    return;
  }
  if (pendingStale_) {
    pending_.clear();
    for (qsizetype i = 0; i < texts.size(); ++i)
      if (texts[i].pending) pending_.push_back(i);
  }
  for (qsizetype i : pending_) {
    KeptText& text = texts[i];
    if (!text.pending) continue;
    GrabCell(image, text.cell, text.pixels);
    text.pending = false;
  }
  pending_.clear();
  pendingCount_ = 0;
  pendingStale_ = false;
}

namespace {

// Rows of bits, bit x of a row at word x / 64: the pixels of a small area that have some property.
class BitRows {
 public:
  void Reset(int width, int height) {
    words_ = (width + 63) / 64, height_ = height;
    bits_.assign(size_t(words_) * size_t(height), 0);
  }
  int Words() const { return words_; }
  quint64* Row(int y) { return bits_.data() + size_t(y) * size_t(words_); }
  const quint64* Row(int y) const { return bits_.data() + size_t(y) * size_t(words_); }
  bool At(int x, int y) const { return (Row(y)[x >> 6] >> (x & 63)) & 1; }
  void Set(int x, int y) { Row(y)[x >> 6] |= quint64(1) << (x & 63); }
  void SetSpan(int y, int x1, int x2, bool on) {  // x1 ... x2
    for (int x = x1; x <= x2;) {
      const int bit = x & 63, n = std::min(64 - bit, x2 - x + 1);
      const quint64 mask = (n == 64 ? ~quint64(0) : ((quint64(1) << n) - 1)) << bit;
      quint64& word = Row(y)[x >> 6];
      word = on ? word | mask : word & ~mask;
      x += n;
    }
  }

 private:
  int words_ = 0, height_ = 0;
  std::vector<quint64> bits_;
};

// The word functions below run a few times per row of each cell a picture clears.
#if defined(__GNUC__)
#define KV_INLINE_SCAN [[gnu::always_inline]] inline
#else
#define KV_INLINE_SCAN inline
#endif

// Bit i: whether a[i] and b[i] are equal, for i < n (at most 64).
KV_INLINE_SCAN quint64 EqualBits(const QRgb* a, const QRgb* b, int n) {
  quint64 bits = 0;
  int i = 0;
#if defined(__SSE2__)
  for (; i + 4 <= n; i += 4) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    bits |= quint64(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(x, y)))) << i;
  }
#endif
  for (; i < n; ++i) bits |= quint64(a[i] == b[i]) << i;
  return bits;
}

// Bit i: whether p[i] | orMask is `value`, for i < n (at most 64).
KV_INLINE_SCAN quint64 MatchBits(const QRgb* p, int n, QRgb orMask, QRgb value) {
  quint64 bits = 0;
  int i = 0;
#if defined(__SSE2__)
  const __m128i mask = _mm_set1_epi32(int(orMask)), wanted = _mm_set1_epi32(int(value));
  for (; i + 4 <= n; i += 4) {
    const __m128i x = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), mask);
    bits |= quint64(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(x, wanted)))) << i;
  }
#endif
  for (; i < n; ++i) bits |= quint64((p[i] | orMask) == value) << i;
  return bits;
}

// One row's bits: whether each pixel is the colour of the next one (the last: no) and of the one below (none: none).
void RowEqualBits(const QRgb* row, const QRgb* below, int w, quint64* toRight, quint64* toBelow) {
  for (int i = 0, x0 = 0; x0 < w; ++i, x0 += 64) {
    const int n = std::min(64, w - x0), pairs = x0 + n < w ? n : n - 1;
    toRight[i] = EqualBits(row + x0 + 1, row + x0, pairs);
    if (below) toBelow[i] = EqualBits(below + x0, row + x0, n);
  }
}

#if defined(KV_ROWS_AVX2)
__attribute__((target("avx2"))) quint64 EqualBitsAvx2(const QRgb* a, const QRgb* b, int n) {
  quint64 bits = 0;
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i));
    const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i));
    bits |= quint64(uint(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(x, y))))) << i;
  }
  for (; i < n; ++i) bits |= quint64(a[i] == b[i]) << i;
  return bits;
}

__attribute__((target("avx2"))) void RowEqualBitsAvx2(const QRgb* row, const QRgb* below, int w, quint64* toRight,
                                                        quint64* toBelow) {
  for (int i = 0, x0 = 0; x0 < w; ++i, x0 += 64) {
    const int n = std::min(64, w - x0), pairs = x0 + n < w ? n : n - 1;
    toRight[i] = EqualBitsAvx2(row + x0 + 1, row + x0, pairs);
    if (below) toBelow[i] = EqualBitsAvx2(below + x0, row + x0, n);
  }
}
#endif

// Word j of the row moved by `by` bits towards bit 0 (by > 0: bit x takes bit x + by) or away from it (by < 0).
KV_INLINE_SCAN quint64 ShiftedWord(const quint64* row, int words, int j, int by) {
  const auto word = [&](int i) { return i >= 0 && i < words ? row[i] : quint64(0); };
  if (by == 0) return word(j);
  if (by > 0) return (word(j) >> by) | (word(j + 1) << (64 - by));
  return (word(j) << -by) | (word(j - 1) >> (64 + by));
}

// Into `known`: the pixels of some k x k block whose top left corner `corners` holds.
void GrowBlocks(const BitRows& corners, int k, int height, BitRows& known) {
  const int words = corners.Words();
  for (int y = 0; y < height; ++y) {
    quint64* const out = known.Row(y);
    quint64 before = 0;  // the corners' column of the word before
    for (int i = 0; i < words; ++i) {
      quint64 column = 0;  // the corners at most k - 1 rows up
      for (int j = 0; j < k && y - j >= 0; ++j) column |= corners.Row(y - j)[i];
      quint64 grown = column;
      for (int by = 1; by < k; ++by) grown |= (column << by) | (before >> (64 - by));
      out[i] |= grown;
      before = column;
    }
  }
}


#if defined(KV_ROWS_AVX2)
// The path of narrow cells, for processors with AVX2 (the others take the general one).
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

// Bits i ... i + 7: whether a[j] and b[j] are equal; with orMask: whether a[j] | orMask is value.
[[gnu::always_inline]] inline quint64 EqualBlockAvx2(const QRgb* a, const QRgb* b, int i) {
  const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i));
  const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i));
  return quint64(uint(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(x, y))))) << i;
}
[[gnu::always_inline]] inline quint64 MatchBlockAvx2(const QRgb* p, int i, QRgb orMask, QRgb value) {
  const __m256i x = _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i)), _mm256_set1_epi32(int(orMask)));
  return quint64(uint(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(x, _mm256_set1_epi32(int(value))))))) << i;
}

// As EqualBits and MatchBits: the last pixels that do not fill a vector are compared in one overlapping the ones before.
[[gnu::always_inline]] inline quint64 EqualBitsWide(const QRgb* a, const QRgb* b, int n) {
  if (n < 8) return EqualBits(a, b, n);
  quint64 bits = 0;
  int i = 0;
  for (; i + 8 <= n; i += 8) bits |= EqualBlockAvx2(a, b, i);
  if (i < n) bits |= EqualBlockAvx2(a, b, n - 8);
  return bits;
}
[[gnu::always_inline]] inline quint64 MatchBitsWide(const QRgb* p, int n, QRgb orMask, QRgb value) {
  if (n < 8) return MatchBits(p, n, orMask, value);
  quint64 bits = 0;
  int i = 0;
  for (; i + 8 <= n; i += 8) bits |= MatchBlockAvx2(p, i, orMask, value);
  if (i < n) bits |= MatchBlockAvx2(p, n - 8, orMask, value);
  return bits;
}

[[gnu::always_inline]] inline __m256i Load8(const QRgb* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }

// Bits 0 ... 31 of four comparisons of 8 pixels each, in pixel order: the packs work within each half of
// a vector, the permutation puts the halves back.
[[gnu::always_inline]] inline quint32 GroupBits(__m256i a, __m256i b, __m256i c, __m256i d) {
  const __m256i packed = _mm256_packs_epi16(_mm256_packs_epi32(a, b), _mm256_packs_epi32(c, d));
  return quint32(_mm256_movemask_epi8(_mm256_permutevar8x32_epi32(packed, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7))));
}

// Bits 0 ... 31: whether row[j + 1] equals row[j] (`right`) and next[j] equals row[j] (`down`), for j < 32;
// `all` is ANDed with the row's pixels.
[[gnu::always_inline]] inline void EqualGroupAvx2(const QRgb* row, const QRgb* next, quint32* right, quint32* down, __m256i* all) {
  const __m256i p0 = Load8(row), p1 = Load8(row + 8), p2 = Load8(row + 16), p3 = Load8(row + 24);
  *all = _mm256_and_si256(*all, _mm256_and_si256(_mm256_and_si256(p0, p1), _mm256_and_si256(p2, p3)));
  *right = GroupBits(_mm256_cmpeq_epi32(Load8(row + 1), p0), _mm256_cmpeq_epi32(Load8(row + 9), p1),
                     _mm256_cmpeq_epi32(Load8(row + 17), p2), _mm256_cmpeq_epi32(Load8(row + 25), p3));
  *down = GroupBits(_mm256_cmpeq_epi32(Load8(next), p0), _mm256_cmpeq_epi32(Load8(next + 8), p1),
                    _mm256_cmpeq_epi32(Load8(next + 16), p2), _mm256_cmpeq_epi32(Load8(next + 24), p3));
}

// The colour of the four sides `colours` (left, right, above, below) with the most votes among those
// `on` (1; the others 0), the first of them on a tie; without branches, as which side wins is a matter of chance.
[[gnu::always_inline]] inline QRgb Vote(__m128i colours, __m128i on) {
  const __m128i valid = _mm_sub_epi32(_mm_setzero_si128(), on);  // all bits set for the sides that vote
  // Minus the votes of each side's colour: the sides of its colour, itself too.
  __m128i minus = valid;
  const auto add = [&](__m128i c, __m128i v) { minus = _mm_add_epi32(minus, _mm_and_si128(_mm_cmpeq_epi32(colours, c), v)); };
  add(_mm_shuffle_epi32(colours, 0x39), _mm_shuffle_epi32(valid, 0x39));
  add(_mm_shuffle_epi32(colours, 0x4E), _mm_shuffle_epi32(valid, 0x4E));
  add(_mm_shuffle_epi32(colours, 0x93), _mm_shuffle_epi32(valid, 0x93));
  // Votes times four and the side's place from the last: the largest key is the first side with the most votes.
  const __m128i votes = _mm_and_si128(_mm_sub_epi32(_mm_setzero_si128(), minus), valid);
  __m128i key = _mm_or_si128(_mm_slli_epi32(votes, 2), _mm_setr_epi32(3, 2, 1, 0));
  key = _mm_max_epi32(key, _mm_shuffle_epi32(key, 0x4E));
  key = _mm_max_epi32(key, _mm_shuffle_epi32(key, 0xB1));
  alignas(16) QRgb sides[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(sides), colours);
  return sides[3 - (_mm_cvtsi128_si32(key) & 3)];
}

// The rows a narrow cell's area may have.
constexpr int kNarrowRows = 64;

// ClearThinLines for an area of at most W words a row and kNarrowRows rows, settling a row of bits at a
// time: the same steps on rows of bits held on the stack, a row's steps one after the other, and the
// colours handed on through the image itself (a ring reads only the pixels known or settled before it).
template <int W, int k>
KV_INLINE_SCAN void ClearNarrowCell(uchar* bits, qsizetype stride, int imageWidth, const QRect& area, const QRect& cleared,
                                    std::span<const QRect> keep, QRgb opaque) {
  using Row = std::array<quint64, W>;
  const int w = area.width(), h = area.height();
  const auto pixels = [&](int y) { return reinterpret_cast<QRgb*>(bits + (area.top() + y) * stride) + area.left(); };
  const auto inRow = [&](int i) { return std::min(64, w - i * 64); };
  const quint64 lastBits = w % 64 == 0 ? ~quint64(0) : (quint64(1) << (w % 64)) - 1;
  const auto maskOf = [&](int i) { return i + 1 < W ? ~quint64(0) : lastBits; };
  const auto shifted = [](const Row& row, int j, int by) {  // as ShiftedWord
    const auto word = [&](int i) { return i >= 0 && i < W ? row[size_t(i)] : quint64(0); };
    if (by == 0) return word(j);
    if (by > 0) return (word(j) >> by) | (word(j + 1) << (64 - by));
    return (word(j) << -by) | (word(j - 1) >> (64 + by));
  };
  const int top = cleared.top(), bottom = cleared.bottom();
  const auto span = [](int x1, int x2, int i) {  // the bits x1 ... x2 of word i
    const int a = std::max(x1 - i * 64, 0), b = std::min(x2 - i * 64, 63);
    if (a > b) return quint64(0);
    return (b - a == 63 ? ~quint64(0) : ((quint64(1) << (b - a + 1)) - 1)) << a;
  };
  Row target[kNarrowRows];
  for (int y = top; y <= bottom; ++y)
    for (int i = 0; i < W; ++i) target[y][size_t(i)] = span(cleared.left(), cleared.right(), i);
  for (const QRect& kept : keep) {
    const QRect r = kept.translated(-area.topLeft()).intersected(cleared);
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int i = 0; i < W; ++i) target[y][size_t(i)] &= ~span(r.left(), r.right(), i);
  }
  bool any = false;
  for (int y = top; y <= bottom && !any; ++y)
    for (int i = 0; i < W && !any; ++i)
      any = (target[y][size_t(i)] & ~MatchBitsWide(pixels(y) + i * 64, inRow(i), 0xFF000000u, opaque)) != 0;
  if (!any) return;
  // Each row's pixels compared with the next row's and among themselves, and its runs of k pixels of one colour.
  // Where the image holds every pixel of the area's words and one past them, the rows are compared in groups
  // of 32 pixels, the bits past the area's pixels left out.
  Row down[kNarrowRows], across[kNarrowRows];
  const bool wholeWords = area.left() + 64 * W + 1 <= imageWidth;
  const auto lowBits = [](int n) { return n >= 64 ? ~quint64(0) : (quint64(1) << n) - 1; };
  // The pixels compared, and some past the area, ANDed: where all are opaque, so is every colour the cell
  // hands on, and no alpha needs mending.
  __m256i allPixels = _mm256_set1_epi32(-1);
  for (int y = 0; y < h; ++y) {
    const QRgb* const row = pixels(y);
    const bool last = y + 1 == h;
    const QRgb* const next = last ? row : pixels(y + 1);
    Row right;
    for (int i = 0; i < W; ++i) {
      const int n = inRow(i), pairs = i + 1 < W ? n : n - 1;
      if (wholeWords) {
        quint64 r = 0, d = 0;
        for (int o = 0; o < n; o += 32) {
          quint32 r32, d32;
          EqualGroupAvx2(row + i * 64 + o, next + i * 64 + o, &r32, &d32, &allPixels);
          r |= quint64(r32) << o, d |= quint64(d32) << o;
        }
        right[size_t(i)] = r & lowBits(pairs);
        down[y][size_t(i)] = last ? 0 : d & lowBits(n);
      } else {
        allPixels = _mm256_setzero_si256();
        right[size_t(i)] = EqualBitsWide(row + i * 64 + 1, row + i * 64, pairs);
        down[y][size_t(i)] = last ? 0 : EqualBitsWide(next + i * 64, row + i * 64, n);
      }
    }
    for (int i = 0; i < W; ++i) {
      quint64 word = maskOf(i);
      for (int by = 0; by + 1 < k; ++by) word &= shifted(right, i, by);
      across[y][size_t(i)] = word;
    }
  }
  // The corners of k x k blocks of one colour, and the pixels of such blocks on the rows the cell looks at.
  const int firstRow = std::max(0, top - 1), lastRow = std::min(h - 1, bottom + 1);
  // The corners' rows k - 1 down: rows of none above the area's first.
  Row cornersBelow[kNarrowRows + k - 1], known[kNarrowRows];
  Row* const corners = cornersBelow + (k - 1);
  for (int y = firstRow - k + 1; y <= lastRow; ++y)
    for (int i = 0; i < W; ++i) {
      quint64 word = 0;
      if (y >= 0 && y + k <= h) {
        word = ~quint64(0);
        for (int j = 0; j < k; ++j) word &= across[y + j][size_t(i)];
        for (int j = 0; j + 1 < k; ++j) word &= down[y + j][size_t(i)];
      }
      corners[y][size_t(i)] = word;
    }
  for (int y = firstRow; y <= lastRow; ++y) {
    quint64 before = 0;
    for (int i = 0; i < W; ++i) {
      quint64 column = 0;
      for (int j = 0; j < k; ++j) column |= corners[y - j][size_t(i)];
      quint64 grown = column;
      for (int by = 1; by < k; ++by) grown |= (column << by) | (before >> (64 - by));
      known[y][size_t(i)] = grown & maskOf(i);
      before = column;
    }
  }
  // The line pixels; the two rows beside the cell's on each side hold none.
  Row open[kNarrowRows];
  for (int y = std::max(0, top - 2); y <= std::min(h - 1, bottom + 2); ++y)
    for (int i = 0; i < W; ++i) open[y][size_t(i)] = y >= top && y <= bottom ? target[y][size_t(i)] & ~known[y][size_t(i)] : 0;
  const auto beside = [&](const Row* rows, int y, int i) {
    quint64 word = shifted(rows[y], i, 1) | shifted(rows[y], i, -1);
    if (y > 0) word |= rows[y - 1][size_t(i)];
    if (y + 1 < h) word |= rows[y + 1][size_t(i)];
    return word;
  };
  // Every pixel's own alpha made opaque.
  const __m256i alpha = _mm256_set1_epi32(int(0xFF000000u));
  const bool opaqueAlready = _mm256_testc_si256(allPixels, alpha);
  const auto opaqueAlpha = [&](int y) {
    if (opaqueAlready) return;
    QRgb* const row = pixels(y);
    for (int i = 0; i < W; ++i)
      for (quint64 word = target[y][size_t(i)] & ~MatchBitsWide(row + i * 64, inRow(i), 0x00FFFFFFu, 0xFFFFFFFFu); word;
           word &= word - 1)
        row[i * 64 + std::countr_zero(word)] |= 0xFF000000u;
  };
  // No line pixels: only the alpha may need mending.
  quint64 anyOpen = 0;
  for (int y = top; y <= bottom; ++y)
    for (int i = 0; i < W; ++i) anyOpen |= open[y][size_t(i)];
  if (!anyOpen) {
    for (int y = top; y <= bottom; ++y) opaqueAlpha(y);
    return;
  }
  bool oneColour = true, anyBeside = false;
  QRgb only = 0;
  for (int y = firstRow; y <= lastRow && oneColour; ++y)
    for (int i = 0; i < W && oneColour; ++i)
      for (quint64 word = known[y][size_t(i)] & beside(open, y, i); word; word &= word - 1) {
        const QRgb c = pixels(y)[i * 64 + std::countr_zero(word)];
        if (!anyBeside) {
          only = c, anyBeside = true;
        } else if (c != only) {
          oneColour = false;
          break;
        }
      }
  if (oneColour) {
    // The line pixels joined to one beside a known pixel take its colour, the others the background.
    Row reached[kNarrowRows];
    for (int y = firstRow; y <= lastRow; ++y)
      for (int i = 0; i < W; ++i) reached[y][size_t(i)] = y >= top && y <= bottom ? open[y][size_t(i)] & beside(known, y, i) : 0;
    // Downwards, then upwards, and again while a sweep reaches more.
    for (bool grown = anyBeside, up = false; grown; up = !up) {
      grown = false;
      for (int n = 0; n <= bottom - top; ++n) {
        const int y = up ? bottom - n : top + n;
        for (int i = 0; i < W; ++i) {
          const quint64 word = (reached[y][size_t(i)] | beside(reached, y, i)) & open[y][size_t(i)];
          if (word != reached[y][size_t(i)]) reached[y][size_t(i)] = word, grown = true;
        }
      }
    }
    for (int y = top; y <= bottom; ++y) {
      opaqueAlpha(y);
      QRgb* const row = pixels(y);
      for (int i = 0; i < W; ++i) {
        for (quint64 word = open[y][size_t(i)] & reached[y][size_t(i)]; word; word &= word - 1)
          row[i * 64 + std::countr_zero(word)] = only | 0xFF000000u;
        for (quint64 word = open[y][size_t(i)] & ~reached[y][size_t(i)]; word; word &= word - 1)
          row[i * 64 + std::countr_zero(word)] = opaque;
      }
    }
    return;
  }
  // Ring by ring: each ring's pixels vote on the colours of the known pixels and the rings before beside them.
  Row ringA[kNarrowRows], ringB[kNarrowRows], queued[kNarrowRows], settled[kNarrowRows];
  Row* front = ringA;
  Row* after = ringB;
  bool more = false;
  int lo = bottom + 1, hi = top - 1;  // the rows the ring holds pixels in
  for (int y = firstRow; y <= lastRow; ++y)
    for (int i = 0; i < W; ++i) {
      const quint64 word = y >= top && y <= bottom ? open[y][size_t(i)] & beside(known, y, i) : 0;
      front[y][size_t(i)] = queued[y][size_t(i)] = word;
      after[y][size_t(i)] = settled[y][size_t(i)] = 0;
      if (word) more = true, lo = std::min(lo, y), hi = std::max(hi, y);
    }
  const auto has = [&](int x, int y) { return (known[y][size_t(x >> 6)] >> (x & 63)) & 1; };  // known or settled
  int afterLo = 0, afterHi = -1;  // the rows `after` may hold pixels in
  while (more) {
    for (int y = lo; y <= hi; ++y) {
      // A ring's pixel is neither known nor settled: a side beyond the area looks at the pixel itself, which
      // has no vote.
      QRgb* const row = pixels(y);
      const int upRow = y > 0 ? y - 1 : y, downRow = y + 1 < h ? y + 1 : y;
      const QRgb* const up = pixels(upRow);
      const QRgb* const down = pixels(downRow);
      for (int i = 0; i < W; ++i)
        for (quint64 word = front[y][size_t(i)]; word; word &= word - 1) {
          const int x = i * 64 + std::countr_zero(word);
          const int left = x > 0 ? x - 1 : x, right = x + 1 < w ? x + 1 : x;
          row[x] = Vote(_mm_setr_epi32(int(row[left]), int(row[right]), int(up[x]), int(down[x])),
                        _mm_setr_epi32(int(has(left, y)), int(has(right, y)), int(has(x, upRow)), int(has(x, downRow))));
        }
    }
    // The next ring lies on the rows of this one and the rows beside; `after` still holds the ring before.
    more = false;
    for (int y = afterLo; y <= afterHi; ++y) after[y] = Row{};
    const int from = std::max(top, lo - 1), to = std::min(bottom, hi + 1);
    int nextLo = bottom + 1, nextHi = top - 1;
    for (int y = from; y <= to; ++y)
      for (int i = 0; i < W; ++i) {
        const quint64 word = beside(front, y, i) & open[y][size_t(i)] & ~queued[y][size_t(i)];
        after[y][size_t(i)] = word;
        if (word) more = true, nextLo = std::min(nextLo, y), nextHi = std::max(nextHi, y);
      }
    for (int y = from; y <= to; ++y)
      for (int i = 0; i < W; ++i) {
        settled[y][size_t(i)] |= front[y][size_t(i)];
        known[y][size_t(i)] |= front[y][size_t(i)];
        queued[y][size_t(i)] |= after[y][size_t(i)];
      }
    std::swap(front, after);
    afterLo = lo, afterHi = hi, lo = nextLo, hi = nextHi;
  }
  // Line pixels no known pixel reaches take the background.
  for (int y = top; y <= bottom; ++y) {
    opaqueAlpha(y);
    QRgb* const row = pixels(y);
    for (int i = 0; i < W; ++i)
      for (quint64 word = open[y][size_t(i)] & ~settled[y][size_t(i)]; word; word &= word - 1)
        row[i * 64 + std::countr_zero(word)] = opaque;
  }
}

void ClearNarrowCell(uchar* bits, qsizetype stride, int imageWidth, const QRect& area, const QRect& cleared,
                     std::span<const QRect> keep, int k, QRgb opaque) {
  const bool one = area.width() <= 64;
  if (k == 3) {
    if (one) ClearNarrowCell<1, 3>(bits, stride, imageWidth, area, cleared, keep, opaque);
    else ClearNarrowCell<2, 3>(bits, stride, imageWidth, area, cleared, keep, opaque);
  } else {
    if (one) ClearNarrowCell<1, 6>(bits, stride, imageWidth, area, cleared, keep, opaque);
    else ClearNarrowCell<2, 6>(bits, stride, imageWidth, area, cleared, keep, opaque);
  }
}

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
#endif

// Takes the thin lines (narrower than `k` device pixels: strokes of the usual pens, dashes, dots, other
// texts' letters) out of the image's device rectangle `cell` but for the rectangles `keep`: each of their pixels takes
// the colour of the fill or background around it, found from the neighbours outward; pixels of figures at
// least k pixels across in both directions (a filled circle, a point's disc) stay as they are.
void ClearThinLines(QImage& image, const QRect& cell, std::span<const QRect> keep, int k, QRgb background) {
  if (image.depth() != 32) return;
  const QRect area = cell.adjusted(-k, -k, k, k).intersected(image.rect());
  uchar* const bits = const_cast<uchar*>(std::as_const(image).constBits());  // the painter's own pixels
  const qsizetype stride = image.bytesPerLine();
  const QRgb opaque = background | 0xFF000000u;
  const QRect cleared = cell.intersected(area).translated(-area.topLeft());
  if (cleared.isEmpty()) return;
  const int w = area.width(), h = area.height();
#if defined(KV_ROWS_AVX2)
  static const bool avx2Narrow = __builtin_cpu_supports("avx2");
  if (avx2Narrow && CanvasNarrowCells && CanvasCellRowsAtOnce && w <= 128 && h <= kNarrowRows && (k == 3 || k == 6)) {
    ClearNarrowCell(bits, stride, image.width(), area, cleared, keep, k, opaque);
    return;
  }
#endif
  const auto at = [&](int x, int y) -> QRgb& {
    return reinterpret_cast<QRgb*>(bits + (area.top() + y) * stride)[area.left() + x];
  };
  // Scratch memory kept between calls: a picture clears thousands of cells. The pixels of the area are
  // handled as rows of bits, so that a cell costs about a word per row and step.
  thread_local BitRows target, right, down, known, corners, open, settled, queued;
  thread_local std::vector<QRgb> colour;
  thread_local std::vector<QPoint> ring, next;
  thread_local std::vector<std::pair<QPoint, QRgb>> now;
  thread_local BitRows front, after;  // a ring and the next, as rows of bits
  target.Reset(w, h);
  for (int y = cleared.top(); y <= cleared.bottom(); ++y) target.SetSpan(y, cleared.left(), cleared.right(), true);
  for (const QRect& kept : keep) {
    const QRect r = kept.translated(-area.topLeft()).intersected(cleared);
    for (int y = r.top(); y <= r.bottom(); ++y) target.SetSpan(y, r.left(), r.right(), false);
  }
  const int words = target.Words();
  const auto inRow = [&](int i) { return std::min(64, w - i * 64); };
  bool any = false;
  for (int y = cleared.top(); y <= cleared.bottom() && !any; ++y)
    for (int i = 0; i < words && !any; ++i)
      any = (target.Row(y)[i] & ~MatchBits(&at(i * 64, y), inRow(i), 0xFF000000u, opaque)) != 0;
  if (!any) return;
  // A pixel is part of a figure when some k x k block of one colour holds it: the block's rows are each of one
  // colour, and its first column too.
  right.Reset(w, h);  // the same colour as the pixel to the right
  down.Reset(w, h);  // and as the one below
#if defined(KV_ROWS_AVX2)
  static const bool avx2 = __builtin_cpu_supports("avx2");
  const auto rowBits = avx2 ? RowEqualBitsAvx2 : RowEqualBits;
#else
  const auto rowBits = RowEqualBits;
#endif
  for (int y = 0; y < h; ++y) rowBits(&at(0, y), y + 1 < h ? &at(0, y + 1) : nullptr, w, right.Row(y), down.Row(y));
  corners.Reset(w, h);
  thread_local std::vector<quint64> across;  // the corners of k pixels of one colour in a row
  across.resize(size_t(words) * size_t(h));
  for (int y = 0; y < h; ++y)
    for (int i = 0; i < words; ++i) {
      quint64 word = i + 1 < words || w % 64 == 0 ? ~quint64(0) : (quint64(1) << (w % 64)) - 1;
      for (int by = 0; by + 1 < k; ++by) word &= ShiftedWord(right.Row(y), words, i, by);
      across[size_t(y) * words + i] = word;
    }
  for (int y = 0; y + k <= h; ++y)
    for (int i = 0; i < words; ++i) {
      quint64 word = ~quint64(0);
      for (int j = 0; j < k; ++j) word &= across[size_t(y + j) * words + i];
      for (int j = 0; j + 1 < k; ++j) word &= down.Row(y + j)[i];
      corners.Row(y)[i] = word;
    }
  known.Reset(w, h);
  GrowBlocks(corners, k, h, known);
  // The line pixels of the cell take the colour most of their known neighbours have, a ring at a time: the
  // first ring touches a known pixel, each next one the ring before.
  open.Reset(w, h);
  for (int y = cleared.top(); y <= cleared.bottom(); ++y)
    for (int i = 0; i < words; ++i) open.Row(y)[i] = target.Row(y)[i] & ~known.Row(y)[i];
  // Every pixel's own alpha made opaque, and the line pixels in `settled` given their colour.
  const auto write = [&](int y, const auto& colourOf) {
    QRgb* row = &at(0, y);
    for (int i = 0; i < words; ++i)
      for (quint64 word = target.Row(y)[i] & ~MatchBits(row + i * 64, inRow(i), 0x00FFFFFFu, 0xFFFFFFFFu); word; word &= word - 1)
        row[i * 64 + std::countr_zero(word)] |= 0xFF000000u;
    for (int i = 0; i < words; ++i)
      for (quint64 word = settled.Row(y)[i]; word; word &= word - 1) {
        const int x = i * 64 + std::countr_zero(word);
        row[x] = colourOf(x) | 0xFF000000u;
      }
  };
  // The rings read only the known pixels beside line pixels and the colours they hand on. When those known
  // pixels are all of one colour, every line pixel a ring reaches takes it: the rings are then found a
  // row of bits at a time, as the line pixels joined to one beside a known pixel.
  const quint64 lastBits = w % 64 == 0 ? ~quint64(0) : (quint64(1) << (w % 64)) - 1;
  for (int y = 0; y < h; ++y) known.Row(y)[words - 1] &= lastBits;  // the blocks grown past the area's edge
  const int firstRow = std::max(0, cleared.top() - 1), lastRow = std::min(h - 1, cleared.bottom() + 1);
  const auto beside = [&](const BitRows& rows, int y, int i) {  // the pixels with one of `rows` to their side, above or below
    quint64 word = ShiftedWord(rows.Row(y), words, i, 1) | ShiftedWord(rows.Row(y), words, i, -1);
    if (y > 0) word |= rows.Row(y - 1)[i];
    if (y + 1 < h) word |= rows.Row(y + 1)[i];
    return word;
  };
  bool oneColour = CanvasCellRowsAtOnce, anyBeside = false;
  QRgb only = 0;
  for (int y = firstRow; y <= lastRow && oneColour; ++y)
    for (int i = 0; i < words && oneColour; ++i)
      for (quint64 word = known.Row(y)[i] & beside(open, y, i); word; word &= word - 1) {
        const QRgb c = at(i * 64 + std::countr_zero(word), y);
        if (!anyBeside) {
          only = c, anyBeside = true;
        } else if (c != only) {
          oneColour = false;
          break;
        }
      }
  settled.Reset(w, h);
  queued.Reset(w, h);
  if (oneColour) {
    BitRows& reached = queued;
    for (int y = cleared.top(); y <= cleared.bottom(); ++y)
      for (int i = 0; i < words; ++i) reached.Row(y)[i] = open.Row(y)[i] & beside(known, y, i);
    for (bool grown = anyBeside; grown;) {
      grown = false;
      for (int y = cleared.top(); y <= cleared.bottom(); ++y)
        for (int i = 0; i < words; ++i) {
          const quint64 word = (reached.Row(y)[i] | beside(reached, y, i)) & open.Row(y)[i];
          if (word != reached.Row(y)[i]) reached.Row(y)[i] = word, grown = true;
        }
    }
    // Line pixels no known pixel reaches take the background.
    for (int y = cleared.top(); y <= cleared.bottom(); ++y) {
      for (int i = 0; i < words; ++i) settled.Row(y)[i] = open.Row(y)[i];
      write(y, [&](int x) { return reached.At(x, y) ? only : opaque; });
    }
    return;
  }
  if (colour.size() < size_t(w) * h) colour.resize(size_t(w) * h);
  if (CanvasCellRowsAtOnce) {
    // Each ring as rows of bits; its pixels vote in turn on the colours of the known pixels and the rings before.
    QRgb* const colours = colour.data();
    for (int y = firstRow; y <= lastRow; ++y) std::memcpy(colours + size_t(y) * w, &at(0, y), size_t(w) * sizeof(QRgb));
    BitRows& have = known;  // the known pixels and, ring by ring, the settled ones
    front.Reset(w, h);
    after.Reset(w, h);
    bool more = false;
    int lo = cleared.bottom() + 1, hi = cleared.top() - 1;  // the rows the ring holds pixels in
    for (int y = cleared.top(); y <= cleared.bottom(); ++y)
      for (int i = 0; i < words; ++i) {
        front.Row(y)[i] = queued.Row(y)[i] = open.Row(y)[i] & beside(known, y, i);
        if (front.Row(y)[i]) more = true, lo = std::min(lo, y), hi = std::max(hi, y);
      }
    // The rows as plain pointers, held in registers through the votes.
    const quint64* const haveBits = have.Row(0);
    const auto has = [=](int x, int y) { return (haveBits[size_t(y) * words + size_t(x >> 6)] >> (x & 63)) & 1; };
    int afterLo = 0, afterHi = -1;  // the rows `after` may hold pixels in
    while (more) {
      // A ring's pixels read only the known and settled pixels beside them, none of the ring's own: each
      // takes its colour at once.
      const quint64* const frontBits = front.Row(0);  // the rings change places below
      for (int y = lo; y <= hi; ++y)
        for (int i = 0; i < words; ++i)
          for (quint64 word = frontBits[size_t(y) * words + i]; word; word &= word - 1) {
            const int x = i * 64 + std::countr_zero(word);
            QRgb* const c = colours + size_t(y) * w + x;
            QRgb seen[4] = {};
            int count = 0;
            if (x > 0 && has(x - 1, y)) seen[count++] = c[-1];
            if (x + 1 < w && has(x + 1, y)) seen[count++] = c[1];
            if (y > 0 && has(x, y - 1)) seen[count++] = c[-w];
            if (y + 1 < h && has(x, y + 1)) seen[count++] = c[w];
            QRgb best = seen[0];
            // The first colour with the most votes; when all agree, that is the first.
            bool agree = true;
            for (int a = 1; a < count; ++a) agree = agree && seen[a] == seen[0];
            if (!agree) {
              int bestVotes = 0;
              for (int a = 0; a < count; ++a) {
                const int n = int(std::count(seen, seen + count, seen[a]));
                if (n > bestVotes) bestVotes = n, best = seen[a];
              }
            }
            *c = best;
          }
      // The next ring lies on the rows of this one and the rows beside; `after` still holds the ring before.
      more = false;
      for (int y = afterLo; y <= afterHi; ++y) std::fill(after.Row(y), after.Row(y) + words, 0);
      const int from = std::max(cleared.top(), lo - 1), to = std::min(cleared.bottom(), hi + 1);
      int nextLo = cleared.bottom() + 1, nextHi = cleared.top() - 1;
      for (int y = from; y <= to; ++y)
        for (int i = 0; i < words; ++i) {
          const quint64 word = beside(front, y, i) & open.Row(y)[i] & ~queued.Row(y)[i];
          after.Row(y)[i] = word;
          if (word) more = true, nextLo = std::min(nextLo, y), nextHi = std::max(nextHi, y);
        }
      for (int y = from; y <= to; ++y)
        for (int i = 0; i < words; ++i) {
          settled.Row(y)[i] |= front.Row(y)[i];
          have.Row(y)[i] |= front.Row(y)[i];
          queued.Row(y)[i] |= after.Row(y)[i];
        }
      std::swap(front, after);
      afterLo = lo, afterHi = hi, lo = nextLo, hi = nextHi;
    }
  } else {
  // The bits and colours as plain pointers, held in registers through the rings.
  const quint64* const knownBits = known.Row(0);
  const quint64* const openBits = open.Row(0);
  quint64* const settledBits = settled.Row(0);
  quint64* const queuedBits = queued.Row(0);
  QRgb* const colours = colour.data();
  const auto bit = [words](const quint64* b, int x, int y) { return (b[size_t(y) * words + size_t(x >> 6)] >> (x & 63)) & 1; };
  const auto mark = [words](quint64* b, int x, int y) { b[size_t(y) * words + size_t(x >> 6)] |= quint64(1) << (x & 63); };
  const auto knownAt = [=](int x, int y) {
    return x >= 0 && y >= 0 && x < w && y < h && (bit(knownBits, x, y) || bit(settledBits, x, y));
  };
  const auto openAt = [=](int x, int y) {
    return x >= 0 && y >= 0 && x < w && y < h && bit(openBits, x, y) && !bit(settledBits, x, y) && !bit(queuedBits, x, y);
  };
  ring.clear();
  for (int y = cleared.top(); y <= cleared.bottom(); ++y)
    for (int i = 0; i < words; ++i)
      for (quint64 word = open.Row(y)[i]; word; word &= word - 1) {
        const int x = i * 64 + std::countr_zero(word);
        if (knownAt(x - 1, y) || knownAt(x + 1, y) || knownAt(x, y - 1) || knownAt(x, y + 1)) {
          ring.emplace_back(x, y);
          mark(queuedBits, x, y);
        }
      }
  while (!ring.empty()) {
    now.clear();
    for (const QPoint& p : ring) {
      const int x = p.x(), y = p.y();
      QRgb seen[4];
      int count = 0;
      const auto look = [&](int nx, int ny) {
        if (!knownAt(nx, ny)) return;
        seen[count++] = bit(settledBits, nx, ny) ? colours[size_t(ny) * w + nx] : at(nx, ny);
      };
      look(x - 1, y), look(x + 1, y), look(x, y - 1), look(x, y + 1);
      QRgb best = seen[0];
      int bestVotes = 0;
      for (int a = 0; a < count; ++a) {
        const int votes = int(std::count(seen, seen + count, seen[a]));
        if (votes > bestVotes) bestVotes = votes, best = seen[a];
      }
      now.push_back({p, best});
    }
    for (const auto& [p, c] : now) {
      colours[size_t(p.y()) * w + p.x()] = c;
      mark(settledBits, p.x(), p.y());
    }
    next.clear();
    for (const QPoint& p : ring) {
      const QPoint around[4] = {{p.x() - 1, p.y()}, {p.x() + 1, p.y()}, {p.x(), p.y() - 1}, {p.x(), p.y() + 1}};
      for (const QPoint& q : around)
        if (openAt(q.x(), q.y())) {
          mark(queuedBits, q.x(), q.y());
          next.push_back(q);
        }
    }
    std::swap(ring, next);
  }
  }
  // Line pixels no known pixel reaches take the background.
  for (int y = cleared.top(); y <= cleared.bottom(); ++y)
    for (int i = 0; i < words; ++i)
      for (quint64 word = open.Row(y)[i] & ~settled.Row(y)[i]; word; word &= word - 1) {
        const int x = i * 64 + std::countr_zero(word);
        colour[size_t(y) * w + x] = opaque;
        settled.Set(x, y);
      }
  for (int y = cleared.top(); y <= cleared.bottom(); ++y) write(y, [&](int x) { return colour[size_t(y) * w + x]; });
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

int Canvas::PenPad() const { return std::max(Pen.Width, 1) + 1; }

QRect Canvas::PenReach(QRect box) const {
  const int pad = PenPad();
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
  thread_local std::vector<qsizetype> found;  // kept between calls: a picture clears thousands of cells
  kept.Intersecting(cell, found);
  thread_local std::vector<QRect> keep;  // an earlier text's letters stay
  keep.clear();
  for (qsizetype i : found) keep.push_back(DeviceRect(kept.texts[i].cell, ratio));
  ClearThinLines(*image_, DeviceRect(cell, ratio), keep, 3 * std::max(1, int(std::lround(ratio))),
                 ToQColor(kept.background).rgb());
}

void Canvas::KeepText(KeptTexts& kept, const QRect& cell) {
  // The texts to take anew are the ones the cell meets, and the text itself when it is new.
  std::vector<qsizetype> found;
  kept.Intersecting(cell, found);
  bool known = false;
  for (qsizetype i : found) known = known || kept.texts[i].cell == cell;
  if (!known) {
    kept.Append({cell, kept.Spare(DeviceRect(cell, image_->devicePixelRatio()).size())});
    found.push_back(kept.texts.size() - 1);
  }
  for (qsizetype i : found) GrabCell(*image_, kept.texts[i].cell, kept.texts[i].pixels);
}

void Canvas::TakeBackTexts(const QRect& reach) {
  KeptTexts* kept = Kept();
  if (!kept || kept->texts.isEmpty() || !painter_) return;
  const QRect area = InImage(reach);
  if (area.isEmpty()) return;
  std::vector<qsizetype> found;
  kept->Intersecting(area, found);
  TakeBack(*kept, area, found);
}

void Canvas::TakeBackTexts(std::span<const QPoint> path, bool closed) {
  KeptTexts* kept = Kept();
  if (!kept || kept->texts.isEmpty() || !painter_ || path.empty()) return;
  const QRect area = InImage(PenReach(Spanned(path)));
  if (area.isEmpty()) return;
  std::vector<QPointF> inImage;
  inImage.reserve(path.size());
  for (const QPoint& p : path) inImage.emplace_back(double(p.x()) + origin_.x(), double(p.y()) + origin_.y());
  std::vector<qsizetype> found;
  kept->NearPath(inImage, closed, PenPad(), found);
  TakeBack(*kept, area, found);
}

void Canvas::TakeBackTextsOfEllipse(int x1, int y1, int x2, int y2) {
  KeptTexts* kept = Kept();
  if (!kept || kept->texts.isEmpty() || !painter_) return;
  const QRect area = InImage(PenReach(Spanned(x1, y1, x2, y2)));
  if (area.isEmpty()) return;
  std::vector<qsizetype> found;
  kept->Intersecting(area, found);
  // The curve's pixels lie within the pen's reach of the true ellipse; f, the ellipse's own norm (1 on the
  // curve), changes by at most a distance over the shorter half axis, so a cell where f stays beyond 1 by
  // more than the reach's share on either side holds none of them.
  const double cx = (double(x1) + x2) / 2 + origin_.x(), cy = (double(y1) + y2) / 2 + origin_.y();
  const double a = std::abs(double(x2) - x1) / 2, b = std::abs(double(y2) - y1) / 2;
  const double reach = PenPad();
  if (std::min(a, b) > reach) {
    const double share = reach / std::min(a, b);
    const auto norm = [&](double x, double y) { return std::hypot((x - cx) / a, (y - cy) / b); };
    std::erase_if(found, [&](qsizetype i) {
      const QRect& c = kept->texts[i].cell;
      const double l = std::min(c.left(), c.right()), r = std::max(c.left(), c.right()) + 1;
      const double t = std::min(c.top(), c.bottom()), u = std::max(c.top(), c.bottom()) + 1;
      const double nearest = norm(std::clamp(cx, l, r), std::clamp(cy, t, u));
      const double farthest = std::max({norm(l, t), norm(r, t), norm(l, u), norm(r, u)});
      return nearest > 1 + share || farthest < 1 - share;
    });
  }
  TakeBack(*kept, area, found);
}

void Canvas::TakeBack(KeptTexts& kept, const QRect& area, const std::vector<qsizetype>& found) {
  // Where the painter would copy the pixels as they are, they are copied straight into the image.
  const QImage::Format format = image_->format();
  const bool direct = image_->devicePixelRatio() == 1 &&
                      (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied) &&
                      painter_->opacity() == 1 && painter_->worldTransform() == QTransform::fromTranslate(origin_.x(), origin_.y());
  uchar* const bits = direct ? const_cast<uchar*>(std::as_const(*image_).constBits()) : nullptr;  // the painter's own pixels
  bool saved = false;
  for (qsizetype i : found) {
    const KeptText& text = kept.texts[i];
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
    if (KeptTexts* kept = Kept()) {
      if (kept->key != image_->cacheKey()) kept->Clear();
      kept->TakePending(*image_);  // before anything is drawn
    }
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
    const QPoint ends[] = {position_, QPoint(x, y)};
    TakeBackTexts(ends, false);
  }
  position_ = QPoint(x, y);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  QPainter* p = Prepared(true, true);
  if (!p) return;
  GdiRectangle(*p, x1, y1, x2, y2);
  const QRect box = Spanned(x1, y1, x2 - (x2 > x1 ? 1 : -1), y2 - (y2 > y1 ? 1 : -1));
  if (Brush.Style == GdiBrushStyle::Clear) {
    const QPoint corners[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    TakeBackTexts(corners, true);
  } else {
    CoverTexts(PenReach(box), true);
  }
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
    if (Brush.Style == GdiBrushStyle::Clear) {
      TakeBackTextsOfEllipse(x1, y1, x2, y2);
    } else {
      CoverTexts(PenReach(Spanned(x1, y1, x2, y2)), false);
    }
  }
}

void Canvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (QPainter* p = Prepared(true, false)) {
    GdiArc(*p, x1, y1, x2, y2, x3, y3, x4, y4);
    TakeBackTextsOfEllipse(x1, y1, x2, y2);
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
    if (Brush.Style == GdiBrushStyle::Clear) {
      TakeBackTexts(points, true);
    } else {
      CoverTexts(PenReach(Spanned(points)), false);
    }
  }
}

void Canvas::Polyline(std::span<const QPoint> points) {
  if (QPainter* p = Prepared(true, false)) {
    GdiPolyline(*p, LineSetup(*p), points);
    TakeBackTexts(points, false);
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
  if (!painter_ && kept->key != image_->cacheKey()) kept->Clear();
  kept->TakePending(*image_);  // the caller writes into the image next
  if (!painter_) {
    image_->bits();  // pixels of its own before they are written without a painter
    kept->key = image_->cacheKey();
  }
  const QRect inImage = InImage(cell);
  if (!inImage.isEmpty()) ClearTextBackground(*kept, inImage);
}

void Canvas::NoteWrittenText(const QRect& cell) { NoteWrittenTexts(std::span<const QRect>(&cell, 1)); }

void Canvas::NoteWrittenTexts(std::span<const QRect> cells) {
  KeptTexts* kept = Kept();
  if (kept) kept->TakePending(*image_);
  // The pixels of each text are taken once, after the last cell: the image does not change between them.
  // Every new cell is taken, and each earlier text one of them meets; a cell noted twice is kept once.
  // Without a painter they are taken when the next canvas call needs them (see KeptText::pending); a
  // painter of this canvas may draw next without that call.
  const bool later = !painter_;
  const qsizetype earlier = kept ? kept->texts.size() : 0;
  std::vector<char> grab(size_t(earlier), 0);
  std::vector<char> fresh(cells.size(), 0);  // not the cell of an earlier text
  std::vector<QRect> inImage(cells.size());
  if (kept) {
    std::vector<qsizetype> found;
    for (size_t c = 0; c < cells.size(); ++c) {
      const QRect shown = clip_ ? cells[c].intersected(*clip_) : cells[c];
      if (shown.isEmpty()) continue;
      inImage[c] = InImage(cells[c]);
      if (inImage[c].isEmpty()) continue;
      kept->Intersecting(inImage[c], found);
      bool known = false;
      for (qsizetype i : found) {
        grab[size_t(i)] = 1;
        known = known || kept->texts[i].cell == inImage[c];
      }
      fresh[c] = !known;
    }
  }
  thread_local RectSet added;  // keeps its room from one batch to the next
  added.Clear();
  for (size_t c = 0; c < cells.size(); ++c) {
    const QRect& cell = cells[c];
    const QRect shown = clip_ ? cell.intersected(*clip_) : cell;
    if (shown.isEmpty()) continue;
    if (kept) {
      if (fresh[c] && added.Insert(inImage[c]))
        kept->Append({inImage[c], kept->Spare(DeviceRect(inImage[c], image_->devicePixelRatio()).size()), later});
      if (!painter_) kept->key = image_->cacheKey();
    }
    if (CanvasTextCellObserver) CanvasTextCellObserver(*image_, shown.translated(origin_));
  }
  for (size_t i = 0; i < grab.size(); ++i) {
    if (!grab[i]) continue;
    if (later) kept->TakeLater(qsizetype(i));
    else GrabCell(*image_, kept->texts[qsizetype(i)].cell, kept->texts[qsizetype(i)].pixels);
  }
  for (qsizetype i = earlier; kept && !later && i < kept->texts.size(); ++i)
    GrabCell(*image_, kept->texts[i].cell, kept->texts[i].pixels);
}

void Canvas::KeepingTexts(const QRect& area, const std::function<void()>& draw) {
  KeptTexts* kept = Kept();
  QList<KeptText> held;
  if (kept) {
    kept->TakePending(*image_);
    std::vector<qsizetype> found;
    kept->Intersecting(InImage(area), found);
    for (qsizetype i : found) held.append(kept->texts[i]);
  }
  draw();
  if (held.isEmpty()) return;
  if (!painter_) kept->key = image_->cacheKey();  // the pixels written since are `draw`'s own
  for (const KeptText& text : held) {
    if (const qsizetype same = kept->IndexOf(text.cell); same >= 0) {
      kept->SetPixels(same, text.pixels);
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
