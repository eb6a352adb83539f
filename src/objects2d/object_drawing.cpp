#include "objects2d/object_drawing.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QStaticText>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>
#ifdef __SSE2__
#include <immintrin.h>
#endif

#include "core/display_settings.h"
#include "core/numerics/numeric.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "objects2d/model/object_state.h"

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

inline QRgb ByteMul(QRgb v, uint a) {
  QRgb t = (v & 0xFF00FF) * a;
  t = ((t + ((t >> 8) & 0xFF00FF) + 0x800080) >> 8) & 0xFF00FF;
  v = ((v >> 8) & 0xFF00FF) * a;
  v = (v + ((v >> 8) & 0xFF00FF) + 0x800080) & 0xFF00FF00;
  return v | t;
}

// The pixel the raster engine leaves where an antialiased glyph of an opaque colour covers `coverage`
// 255ths of a pixel of an RGB32 or premultiplied image; `tinted` is that colour times the coverage. At
// full coverage that is the colour itself, as ByteMul by 255 changes nothing and by 0 gives 0, so no
// pixel needs a branch.
inline QRgb BlendGlyphPixel(QRgb under, QRgb tinted, uint coverage) { return tinted + ByteMul(under, 255 - coverage); }

struct CoveredPixel {
  qint16 dx, dy;
  quint8 coverage;
};

// The covered pixels of one glyph drawn at a position whose whole-pixel part is (0, 0), by the glyph and
// the fractional part of its position: the painter's pixels do not change with a whole-pixel shift.
class GlyphCoverage {
 public:
  const std::vector<CoveredPixel>& Get(const QRawFont& font, quint32 glyph, QPointF fraction) {
    if (font != font_ || masks_.size() > 4096) {
      masks_.clear();
      font_ = font;
    }
    const quint64 key = quint64(glyph) | quint64(std::lround(fraction.x() * 64) & 0xFF) << 32 |
                        quint64(std::lround(fraction.y() * 64) & 0xFF) << 40;
    auto found = masks_.find(key);
    if (found == masks_.end()) found = masks_.insert(key, Render(font, glyph, fraction));
    return found.value();
  }

 private:
  static std::vector<CoveredPixel> Render(const QRawFont& font, quint32 glyph, QPointF fraction) {
    constexpr int kMargin = 4;
    const QRect bounds = font.boundingRect(glyph).toAlignedRect().adjusted(-kMargin, -kMargin, kMargin, kMargin);
    std::vector<CoveredPixel> pixels;
    if (bounds.width() > 512 || bounds.height() > 512) return pixels;
    QImage scratch(bounds.size() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    QGlyphRun one;
    one.setRawFont(font);
    one.setGlyphIndexes({glyph});
    one.setPositions({fraction});
    {
      QPainter painter(&scratch);
      painter.setPen(Qt::black);
      painter.drawGlyphRun(QPointF(-bounds.topLeft()), one);
    }
    // Over transparent pixels the painter's blend leaves the coverage as alpha.
    const int w = scratch.width(), h = scratch.height();
    for (int y = 0; y < h; ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
      for (int x = 0; x < w; ++x)
        if (const uint a = qAlpha(row[x]); a != 0)
          pixels.push_back({qint16(x + bounds.left()), qint16(y + bounds.top()), quint8(a)});
    }
    return pixels;
  }

  QRawFont font_;
  QHash<quint64, std::vector<CoveredPixel>> masks_;
};

// Blends `count` pixels of one row by their coverage, as BlendGlyphPixel does each of them: four at a
// time in 16-bit lanes, where every step of ByteMul is exact (no product of two bytes passes 65407).
#if defined(__SSE2__) && defined(__GNUC__) && defined(__x86_64__)
#define KV_GLYPH_SPANS_AVX2 1
__attribute__((target("avx2"))) inline __m256i ByteMulAvx2(__m256i x, __m256i a) {
  __m256i t = _mm256_mullo_epi16(x, a);
  t = _mm256_add_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), _mm256_set1_epi16(0x80));
  return _mm256_srli_epi16(t, 8);
}

// The same eight pixels at a time on processors with AVX2; returns the count of pixels it blended.
__attribute__((target("avx2"))) int BlendGlyphSpanAvx2(QRgb* target, const quint8* cover, int count, QRgb colour) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i full = _mm256_set1_epi16(255);
  const __m256i colour16 = _mm256_unpacklo_epi8(_mm256_set1_epi32(int(colour)), zero);
  const __m256i spread = _mm256_setr_epi8(0, 0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, 12, 12, 12, 12, 0, 0, 0, 0, 4, 4, 4, 4, 8,
                                          8, 8, 8, 12, 12, 12, 12);
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    qint64 eight;
    std::memcpy(&eight, cover + i, 8);
    if (eight == 0) continue;
    const __m256i c = _mm256_shuffle_epi8(_mm256_cvtepu8_epi32(_mm_cvtsi64_si128(eight)), spread);
    const __m256i cLow = _mm256_unpacklo_epi8(c, zero), cHigh = _mm256_unpackhi_epi8(c, zero);
    const __m256i under = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(target + i));
    const __m256i low = _mm256_add_epi16(ByteMulAvx2(colour16, cLow),
                                         ByteMulAvx2(_mm256_unpacklo_epi8(under, zero), _mm256_sub_epi16(full, cLow)));
    const __m256i high = _mm256_add_epi16(ByteMulAvx2(colour16, cHigh),
                                          ByteMulAvx2(_mm256_unpackhi_epi8(under, zero), _mm256_sub_epi16(full, cHigh)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + i), _mm256_packus_epi16(low, high));
  }
  return i;
}
#endif

void BlendGlyphSpan(QRgb* target, const quint8* cover, int count, QRgb colour, const QRgb* tinted) {
  int i = 0;
#ifdef KV_GLYPH_SPANS_AVX2
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2 && count >= 8) i = BlendGlyphSpanAvx2(target, cover, count, colour);
#endif
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i half = _mm_set1_epi16(0x80);
  const __m128i full = _mm_set1_epi16(255);
  const __m128i colour16 = _mm_unpacklo_epi8(_mm_set1_epi32(int(colour)), zero);
  const auto byteMul = [&](__m128i x, __m128i a) {
    __m128i t = _mm_mullo_epi16(x, a);
    t = _mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), half);
    return _mm_srli_epi16(t, 8);
  };
  for (; i + 4 <= count; i += 4) {
    quint32 four;
    std::memcpy(&four, cover + i, 4);
    if (four == 0) continue;  // no cover leaves the pixels as they are
    __m128i c = _mm_cvtsi32_si128(int(four));
    c = _mm_unpacklo_epi8(c, c);
    c = _mm_unpacklo_epi16(c, c);  // each pixel's coverage in its four bytes
    const __m128i cLow = _mm_unpacklo_epi8(c, zero), cHigh = _mm_unpackhi_epi8(c, zero);
    const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + i));
    const __m128i low = _mm_add_epi16(byteMul(colour16, cLow),
                                      byteMul(_mm_unpacklo_epi8(under, zero), _mm_sub_epi16(full, cLow)));
    const __m128i high = _mm_add_epi16(byteMul(colour16, cHigh),
                                       byteMul(_mm_unpackhi_epi8(under, zero), _mm_sub_epi16(full, cHigh)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), _mm_packus_epi16(low, high));
  }
#else
  (void)colour;
#endif
  for (; i < count; ++i) target[i] = BlendGlyphPixel(target[i], tinted[cover[i]], cover[i]);
}

// A label as the painter lays it down: the covered pixels of each glyph, glyph after glyph, relative to
// the top left of the text. Blending them in that order gives the painter's own pixels; each label is
// checked against the painter's text once, and one that differs is always left to the painter.
// A stretch of a label's row: its place relative to the label's top left and where its coverage begins.
struct GlyphSpan {
  qint16 dy, dx, length;
  qint32 at;
};

// A label's stretches and their coverage, wherever they are kept.
struct GlyphRows {
  const GlyphSpan* spans = nullptr;
  size_t count = 0;
  const quint8* coverage = nullptr;

  void Prefetch() const {
    const auto fetch = [](const void* data, size_t bytes) {
      for (size_t i = 0; i < bytes; i += 64) __builtin_prefetch(static_cast<const char*>(data) + i);
    };
    fetch(spans, count * sizeof(GlyphSpan));
    if (count > 0) fetch(coverage, size_t(spans[count - 1].at + spans[count - 1].length));
  }

  // Blends the stretches with the label's top left at `origin` of an image of `pixelsPerRow` pixels per row.
  void Blend(QRgb* origin, qsizetype pixelsPerRow, QRgb colour, const QRgb* tinted) const {
    for (size_t i = 0; i < count; ++i) {
      const GlyphSpan& span = spans[i];
      BlendGlyphSpan(origin + span.dy * pixelsPerRow + span.dx, coverage + span.at, span.length, colour, tinted);
    }
  }

  // Blends only the pixels inside `inside` (relative to the top left), as the painter leaves a label
  // across the edges of its image or clip. The label's top left is `origin` pixels from `image`, which
  // may lie outside it.
  void BlendInside(QRgb* image, qint64 origin, qsizetype pixelsPerRow, QRgb colour, const QRgb* tinted,
                   const QRect& inside) const {
    for (size_t i = 0; i < count; ++i) {
      const GlyphSpan& span = spans[i];
      if (span.dy < inside.top() || span.dy > inside.bottom()) continue;
      const int from = std::max<int>(span.dx, inside.left()), to = std::min<int>(span.dx + span.length - 1, inside.right());
      if (from > to) continue;
      BlendGlyphSpan(image + (origin + span.dy * pixelsPerRow + from), coverage + span.at + (from - span.dx),
                     to - from + 1, colour, tinted);
    }
  }
};

struct LabelGlyphs {
  std::vector<CoveredPixel> pixels;
  QRect box;  // of the pixels, relative to the top left
  bool exact = false;
  // The first cover of every pixel row by row over the stretch each row covers (a coverage of 0 leaves
  // a pixel as it is), then where glyphs overlap the later covers in their order: each pixel is still
  // blended in the order of its covers, and pixels do not depend on each other.
  std::vector<GlyphSpan> spans;
  std::vector<quint8> spanCoverage;
  GlyphRows rows;  // over spans and spanCoverage, or over the cache's copy of them
  std::vector<CoveredPixel> later;
  // The later covers as offsets in an image of `stride` pixels per row, made for the image last written to.
  qsizetype stride = 0;
  std::vector<qint32> offsets;
  std::vector<quint8> coverage;

  void ForStride(qsizetype pixelsPerRow) {
    if (stride == pixelsPerRow) return;
    stride = pixelsPerRow;
    offsets.resize(later.size());
    coverage.resize(later.size());
    for (size_t i = 0; i < later.size(); ++i) {
      offsets[i] = qint32(later[i].dy * pixelsPerRow + later[i].dx);
      coverage[i] = later[i].coverage;
    }
  }

  void MakeSpans() {
    const int w = box.width(), h = box.height();
    int right = box.right();
    std::vector<quint8> dense(size_t(w) * size_t(h), 0);
    std::vector<bool> covered(dense.size(), false);
    for (const CoveredPixel& c : pixels) {
      const size_t at = size_t(c.dy - box.top()) * size_t(w) + size_t(c.dx - box.left());
      if (covered[at]) {
        later.push_back(c);
        continue;
      }
      covered[at] = true;
      dense[at] = c.coverage;
    }
    // Each row in stretches from a covered pixel to the last before a gap of eight or more, in whole
    // groups of four, the last filled up with coverage 0 (the box takes in those pixels).
    constexpr int kGap = 8;
    for (int y = 0; y < h; ++y) {
      const quint8* row = dense.data() + size_t(y) * size_t(w);
      const auto isCovered = [&](int x) { return bool(covered[size_t(y) * size_t(w) + size_t(x)]); };
      for (int x = 0; x < w;) {
        if (!isCovered(x)) {
          ++x;
          continue;
        }
        const int from = x;
        int to = x;
        for (int gap = 0; x < w && gap < kGap; ++x) {
          if (isCovered(x)) {
            to = x;
            gap = 0;
          } else {
            ++gap;
          }
        }
        x = to + 1;
        const int length = (to - from + 4) / 4 * 4;
        spans.push_back({qint16(y + box.top()), qint16(from + box.left()), qint16(length), qint32(spanCoverage.size())});
        spanCoverage.insert(spanCoverage.end(), row + from, row + to + 1);
        spanCoverage.resize(spanCoverage.size() + size_t(length - (to - from + 1)), 0);
        right = std::max(right, box.left() + from + length - 1);
      }
    }
    box.setRight(right);
  }

  // The later covers, after the stretches.
  void BlendLater(QRgb* origin, qsizetype pixelsPerRow, const QRgb* tinted) {
    if (later.empty()) return;
    ForStride(pixelsPerRow);
    const qint32* const at = offsets.data();
    const quint8* const cover = coverage.data();
    const size_t count = offsets.size();
    for (size_t i = 0; i < count; ++i) {
      QRgb& pixel = origin[at[i]];
      pixel = BlendGlyphPixel(pixel, tinted[cover[i]], cover[i]);
    }
  }

  void BlendLaterInside(QRgb* image, qint64 origin, qsizetype pixelsPerRow, const QRgb* tinted,
                        const QRect& inside) const {
    for (const CoveredPixel& c : later) {
      if (!inside.contains(c.dx, c.dy)) continue;
      QRgb& pixel = image[origin + c.dy * pixelsPerRow + c.dx];
      pixel = BlendGlyphPixel(pixel, tinted[c.coverage], c.coverage);
    }
  }

  void Blend(QRgb* origin, qsizetype pixelsPerRow, QRgb colour, const QRgb* tinted) {
    rows.Blend(origin, pixelsPerRow, colour, tinted);
    BlendLater(origin, pixelsPerRow, tinted);
  }
};

LabelGlyphs LayOutGlyphs(const QString& text, const QFont& font, const QStaticText& laidOut) {
  static GlyphCoverage coverage;
  LabelGlyphs glyphs;
  for (const QChar c : text)
    if (c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph || c.unicode() < 0x20)
      return glyphs;
  // The layout QStaticText makes of plain text: one line, leading included.
  QTextLayout layout(text, font);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (!line.isValid()) return glyphs;
  line.setLeadingIncluded(true);
  line.setLineWidth(1 << 22);
  line.setPosition(QPointF(0, 0));
  if (layout.createLine().isValid()) return glyphs;
  layout.endLayout();
  int left = 0, top = 0, right = 0, bottom = 0;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    const QRawFont raw = run.rawFont();
    for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i) {
      const QPointF p = positions[i];
      const QPoint whole(int(std::floor(p.x())), int(std::floor(p.y())));
      if (std::abs(whole.x()) > 8192 || std::abs(whole.y()) > 8192) return glyphs;
      for (const CoveredPixel& c : coverage.Get(raw, indexes[i], p - QPointF(whole))) {
        const int dx = c.dx + whole.x(), dy = c.dy + whole.y();
        glyphs.pixels.push_back({qint16(dx), qint16(dy), c.coverage});
        left = std::min(left, dx), top = std::min(top, dy);
        right = std::max(right, dx), bottom = std::max(bottom, dy);
      }
    }
  }
  if (glyphs.pixels.empty()) return glyphs;
  glyphs.box = QRect(QPoint(left, top), QPoint(right, bottom));
  glyphs.MakeSpans();
  glyphs.rows = {glyphs.spans.data(), glyphs.spans.size(), glyphs.spanCoverage.data()};
  std::vector<CoveredPixel>().swap(glyphs.pixels);  // all in the spans and the later covers now
  // The check: the painter's text and the blended glyphs over two grounds in two colours.
  const QPoint origin = -glyphs.box.topLeft() + QPoint(4, 4);
  const QSize checkSize = glyphs.box.size() + QSize(8, 8);
  for (const auto& [ground, colour] : {std::pair<QRgb, QRgb>{0xFFFFFFFF, 0xFF000000}, {0xFF5A7F3C, 0xFF2E6BD1}}) {
    QImage painted(checkSize, QImage::Format_RGB32), blended(checkSize, QImage::Format_RGB32);
    painted.fill(ground);
    blended.fill(ground);
    {
      QPainter painter(&painted);
      painter.setFont(font);
      painter.setPen(QColor::fromRgb(colour));
      painter.drawStaticText(origin, laidOut);
    }
    std::array<QRgb, 256> tinted;
    for (uint a = 0; a < 256; ++a) tinted[a] = ByteMul(colour, a);
    glyphs.Blend(reinterpret_cast<QRgb*>(blended.bits()) + origin.y() * (blended.bytesPerLine() / 4) + origin.x(),
                 blended.bytesPerLine() / 4, colour, tinted.data());
    if (painted != blended) return glyphs;
  }
  glyphs.exact = true;
  return glyphs;
}

// The glyphs of each label text. Entries stay where they are until the cache is cleared, and the labels
// of the last repaint are kept with their glyphs: a repaint writes the same label strings in the same
// order, and a string sharing the kept one's characters is the same text, found without a lookup.
// A label text's glyphs with the figures a repaint reads of every label first, kept beside the string.
struct KeptGlyphs {
  QString text;
  LabelGlyphs* glyphs = nullptr;
  QRect box;
  bool exact = false;
  GlyphRows rows;
  bool hasLater = false;
};

class LabelGlyphCache {
 public:
  const KeptGlyphs& Get(size_t at, const QString& text, const QFont& font, LabelTexts& texts) {
    if (font != font_ || glyphs_.size() > 8192) {
      last_.clear();
      glyphs_.clear();
      blocks_.clear();
      used_ = kBlock;
      font_ = font;
    }
    if (at < last_.size() && last_[at].text.constData() == text.constData() && last_[at].text.size() == text.size())
      return last_[at];
    auto found = glyphs_.find(text);
    if (found == glyphs_.end()) {
      found = glyphs_.emplace(text, LayOutGlyphs(text, font, texts.Get(text, font))).first;
      Pack(found->second);
    }
    if (at >= last_.size()) last_.resize(at + 1);
    const LabelGlyphs& g = found->second;
    last_[at] = {text, &found->second, g.box, g.exact, g.rows, !g.later.empty()};
    return last_[at];
  }
  // Labels past the count of this repaint are not kept for the next.
  void EndRepaint(size_t count) {
    if (last_.size() > count) last_.resize(count);
  }

 private:
  struct TextHash {
    size_t operator()(const QString& text) const { return qHash(text); }
  };
  // The stretches and coverage of the labels one after another in large blocks, in the order the
  // labels first come: a repaint reads them nearly in that order.
  void Pack(LabelGlyphs& g) {
    const size_t spanBytes = g.spans.size() * sizeof(GlyphSpan), bytes = spanBytes + g.spanCoverage.size();
    if (bytes == 0 || bytes > kBlock / 4) return;
    if (used_ + bytes > kBlock) {
      blocks_.push_back(std::make_unique<std::byte[]>(kBlock));
      used_ = 0;
    }
    std::byte* at = blocks_.back().get() + used_;
    std::memcpy(at, g.spans.data(), spanBytes);
    std::memcpy(at + spanBytes, g.spanCoverage.data(), g.spanCoverage.size());
    used_ += (bytes + alignof(GlyphSpan) - 1) / alignof(GlyphSpan) * alignof(GlyphSpan);
    g.rows = {reinterpret_cast<const GlyphSpan*>(at), g.spans.size(), reinterpret_cast<const quint8*>(at + spanBytes)};
    std::vector<GlyphSpan>().swap(g.spans);
    std::vector<quint8>().swap(g.spanCoverage);
  }

  static constexpr size_t kBlock = size_t(1) << 20;
  QFont font_;
  std::unordered_map<QString, LabelGlyphs, TextHash> glyphs_;
  std::vector<KeptGlyphs> last_;
  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  size_t used_ = kBlock;
};

// Each text with the top left of its cell at (x + 4, y - 8), as the canvas writes text, in its font
// and colour without background. Labels whose glyphs match the painter's are blended straight into the
// image as far as they lie inside it and the clip; the others are written by the painter, in the same
// order.
// A label whose text would start this far from the layer lies on no picture.
bool FarOff(const PointLabel& label) {
  return std::abs(qint64(label.x) + 4) >= (1 << 24) || std::abs(qint64(label.y) - 8) >= (1 << 24);
}

void WriteLabels(Canvas& canvas, const std::vector<PointLabel>& labels) {
  QImage* image = canvas.Image();
  if (!image || image->isNull()) return;
  static LabelTexts texts;
  static LabelGlyphCache glyphCache;
  canvas.End();
  // Each label stands on its own cell, as a text the canvas writes does.
  const QFontMetrics metrics(canvas.Font);
  // The widths of the labels, kept from one repaint to the next while the font stays.
  static QFont widthsFont;
  static QHash<QString, int> widths;
  // The last repaint's strings with their widths by place: the same strings come in the same order, and
  // a string sharing the kept one's characters is the same text, found without a lookup.
  static std::vector<std::pair<QString, int>> lastWidths;
  if (widthsFont != canvas.Font || widths.size() > 100000) {
    widths.clear();
    lastWidths.clear();
    widthsFont = canvas.Font;
  }
  if (lastWidths.size() < labels.size()) lastWidths.resize(labels.size());
  std::vector<QRect> cells(labels.size());
  for (size_t k = 0; k < labels.size(); ++k) {
    const QString& text = labels[k].text;
    if (text.isEmpty() || FarOff(labels[k])) continue;
    std::pair<QString, int>& last = lastWidths[k];
    if (last.first.constData() != text.constData() || last.first.size() != text.size()) {
      auto width = widths.find(text);
      if (width == widths.end()) width = widths.insert(text, metrics.horizontalAdvance(text));
      last = {text, *width};
    }
    cells[k] = QRect(labels[k].x + 4, labels[k].y - 8, last.second, metrics.height());
  }
  if (lastWidths.size() > labels.size()) lastWidths.resize(labels.size());
  // The rows of the cells a few labels ahead are fetched from memory while a cell is cleared: the layer is
  // far larger than the caches.
  constexpr size_t kCellsAhead = 3;
  constexpr int kCellMargin = 3;  // the neighbours a cell's clearing looks at
  const QRect inLayer = image->rect().translated(-canvas.Origin());
  const bool fetchAhead = image->depth() == 32 && image->devicePixelRatio() == 1;
  const qsizetype rowBytes = image->bytesPerLine();
  for (size_t k = 0; k < labels.size(); ++k) {
    if (const size_t a = k + kCellsAhead; fetchAhead && a < labels.size() && !cells[a].isEmpty()) {
      const QRect ahead = cells[a].adjusted(-kCellMargin, -kCellMargin, kCellMargin, kCellMargin).intersected(inLayer);
      // The cache lines of each row, from its first pixel's to its last's.
      const uintptr_t pixels = reinterpret_cast<uintptr_t>(image->constBits());
      for (int y = ahead.top(); y <= ahead.bottom(); ++y) {
        const uintptr_t row = pixels + uintptr_t((qsizetype(y) + canvas.Origin().y()) * rowBytes);
        const uintptr_t last = row + uintptr_t(qsizetype(ahead.right() + canvas.Origin().x()) * 4);
        for (uintptr_t line = (row + uintptr_t(qsizetype(ahead.left() + canvas.Origin().x()) * 4)) & ~uintptr_t(63);
             line <= last; line += 64)
          __builtin_prefetch(reinterpret_cast<const void*>(line));
      }
    }
    if (!cells[k].isEmpty()) canvas.ClearCellForText(cells[k]);
  }
  const QImage::Format format = image->format();
  const bool direct = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
  QRect allowed = image->rect().translated(-canvas.Origin());
  if (canvas.ClipRect()) allowed &= *canvas.ClipRect();
  const QRgb colour = ToQColor(canvas.FontColor).rgb();
  std::array<QRgb, 256> tinted;
  for (uint a = 0; a < 256; ++a) tinted[a] = ByteMul(colour, a);
  uchar* const bits = direct ? image->bits() : nullptr;
  const qsizetype stride = image->bytesPerLine();
  std::optional<QPainter> painter;
  // The glyphs of every label first, so that the rows of the labels ahead and their glyphs are fetched
  // from memory while a label is blended: the layer and the glyphs of thousands of labels are far
  // larger than the caches.
  struct Blended {
    LabelGlyphs* glyphs = nullptr;  // read only for the later covers
    GlyphRows rows;
    bool hasLater = false;
    QRect box;
    qint64 origin = 0;  // of the label's top left, in pixels from the image's first
    std::optional<QRect> inside;  // for a label across the edges: the part inside, relative to its top left
  };
  QRgb* const first = reinterpret_cast<QRgb*>(bits);
  std::vector<Blended> blended(labels.size());
  size_t looked = 0;
  for (size_t k = 0; k < labels.size(); ++k) {
    const PointLabel& label = labels[k];
    if (label.text.isEmpty()) continue;
    if (!direct || FarOff(label)) continue;
    const QPoint at(label.x + 4, label.y - 8);
    const KeptGlyphs& kept = glyphCache.Get(looked++, label.text, canvas.Font, texts);
    if (!kept.exact) continue;
    const qint64 origin = (qint64(at.y()) + canvas.Origin().y()) * (stride / 4) + at.x() + canvas.Origin().x();
    // A label wholly outside leaves nothing, as the painter's would.
    blended[k] = {kept.glyphs, kept.rows, kept.hasLater, kept.box, origin,
                  allowed.contains(kept.box.translated(at)) ? std::nullopt
                                                            : std::optional<QRect>(allowed.translated(-at) & kept.box)};
  }
  const qsizetype rowPixels = stride / 4;
  constexpr size_t kRowsAhead = 8, kGlyphsAhead = 4;
  for (size_t k = 0; k < labels.size(); ++k) {
    const PointLabel& label = labels[k];
    if (label.text.isEmpty()) continue;
    if (k + kRowsAhead < labels.size() && blended[k + kRowsAhead].glyphs && !blended[k + kRowsAhead].inside) {
      const Blended& ahead = blended[k + kRowsAhead];
      for (int y = ahead.box.top(); y <= ahead.box.bottom(); ++y)
        for (int x = ahead.box.left(); x <= ahead.box.right() + 15; x += 16)
          __builtin_prefetch(first + (ahead.origin + y * rowPixels + x), 1);
    }
    if (k + kGlyphsAhead < labels.size() && blended[k + kGlyphsAhead].glyphs) blended[k + kGlyphsAhead].rows.Prefetch();
    if (const Blended& b = blended[k]; b.glyphs) {
      if (b.inside) {
        b.rows.BlendInside(first, b.origin, rowPixels, colour, tinted.data(), *b.inside);
        if (b.hasLater) b.glyphs->BlendLaterInside(first, b.origin, rowPixels, tinted.data(), *b.inside);
      } else {
        b.rows.Blend(first + b.origin, rowPixels, colour, tinted.data());
        if (b.hasLater) b.glyphs->BlendLater(first + b.origin, rowPixels, tinted.data());
      }
      continue;
    }
    if (FarOff(label)) continue;
    if (!painter) {
      painter.emplace(image);
      painter->translate(canvas.Origin());
      if (canvas.ClipRect()) painter->setClipRect(*canvas.ClipRect());
      painter->setFont(canvas.Font);
      painter->setPen(ToQColor(canvas.FontColor));
    }
    painter->drawStaticText(QPoint(label.x + 4, label.y - 8), texts.Get(label.text, canvas.Font));
  }
  painter.reset();
  glyphCache.EndRepaint(looked);
  std::erase_if(cells, [](const QRect& cell) { return cell.isEmpty(); });
  canvas.NoteWrittenTexts(cells);
}

}  // namespace

void LabelCollector::Add(Extended sx, Extended sy, const QString& text) {
  if (!FitsInt32(sx) || !FitsInt32(sy)) return;
  // RoundPixel and FitsInt32 in double, which holds their values exactly.
  const double x = std::nearbyint(double(sx)), y = std::nearbyint(double(sy));
  if (!(std::fabs(x) <= 2147483647.0) || !(std::fabs(y) <= 2147483647.0)) return;
  collected_.push_back({qint32(x), qint32(y), text});
}

std::vector<PointLabel> LabelCollector::Merged() const {
  std::vector<PointLabel> merged;
  merged.reserve(collected_.size());
  // Positions to their entry in `merged`, by open addressing over a table at least twice their count.
  size_t size = 16;
  while (size < 2 * collected_.size()) size *= 2;
  struct Slot {
    quint64 key;
    qint64 entry;  // -1 for a free slot
  };
  std::vector<Slot> table(size, Slot{0, -1});
  for (const PointLabel& label : collected_) {
    const quint64 key = (quint64(quint32(label.x)) << 32) | quint32(label.y);
    size_t i = size_t((key * 0x9E3779B97F4A7C15ULL) >> 32) & (size - 1);
    while (table[i].entry >= 0 && table[i].key != key) i = (i + 1) & (size - 1);
    if (table[i].entry < 0) {
      table[i] = {key, qint64(merged.size())};
      merged.push_back(label);
    } else {
      PointLabel& entry = merged[size_t(table[i].entry)];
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
    canvas_.LineTo(int(double(endX)), int(double(endY)));  // whole numbers: exact through double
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
  const double phi = std::atan2(py - cy, px - cx) * 180 / double(kRelPi);
  const double psi = (phi + angle) * double(kRelPi) / 180;
  return QPointF(cx + d * std::cos(psi), cy + d * std::sin(psi));
}

namespace {

// Label texts come out the same at every repaint; kept, they cost no allocation per point.
struct LabelKey {
  int kind;
  qint32 index, point;  // point -1: the suffix instead
  std::array<char, 8> suffix;
  bool operator==(const LabelKey&) const = default;
};
size_t qHash(const LabelKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.kind, key.index, key.point,
                    QByteArrayView(key.suffix.data(), qsizetype(std::strlen(key.suffix.data()))));
}

QString MakeLabel(Kind kind, qint32 index, qint32 point, QLatin1StringView suffix) {
  const std::string_view prefix = Row(kind).labelPrefix;
  QString text = QString::fromLatin1(prefix.data(), qsizetype(prefix.size())) + u'-' + QString::number(index);
  return point < 0 ? text + suffix : text + QStringLiteral("-P") + QString::number(point);
}

QString KeptLabel(Kind kind, qint32 index, qint32 point, const char* suffix) {
  LabelKey key{int(kind), index, point, {}};
  const size_t length = std::strlen(suffix);
  if (length >= key.suffix.size()) return MakeLabel(kind, index, point, QLatin1StringView(suffix));
  std::memcpy(key.suffix.data(), suffix, length);
  static QHash<LabelKey, QString> kept;
  if (const auto found = kept.constFind(key); found != kept.constEnd()) return found.value();
  if (kept.size() > 65536) kept.clear();
  return kept.insert(key, MakeLabel(kind, index, point, QLatin1StringView(suffix))).value();
}

}  // namespace

QString ObjectLabel(Kind kind, qint32 index, const char* suffix) { return KeptLabel(kind, index, -1, suffix); }

QString ObjectLabel(Kind kind, qint32 index, const QString& suffix) {
  std::array<char, 8> latin{};
  if (suffix.size() >= qsizetype(latin.size())) return ObjectLabel(kind, index) + suffix;
  for (qsizetype i = 0; i < suffix.size(); ++i) {
    const char16_t c = suffix[i].unicode();
    if (c == 0 || c > 0x7F) return ObjectLabel(kind, index) + suffix;
    latin[size_t(i)] = char(c);
  }
  return KeptLabel(kind, index, -1, latin.data());
}

QString ObjectPointLabel(Kind kind, qint32 index, qint32 point) {
  if (point < 0) return ObjectLabel(kind, index) + QStringLiteral("-P") + QString::number(point);
  // Series and polygon points are labelled by the thousand: their texts by kind, object and point.
  static std::array<std::vector<std::vector<QString>>, kKindCount> kept;
  const int kindAt = KindIndex(kind);
  if (kindAt < 0 || kindAt >= kKindCount || index < 0 || index >= (1 << 16) || point >= (1 << 10))
    return KeptLabel(kind, index, point, "");
  std::vector<std::vector<QString>>& objects = kept[size_t(kindAt)];
  if (size_t(index) >= objects.size()) objects.resize(size_t(index) + 1);
  std::vector<QString>& points = objects[size_t(index)];
  if (size_t(point) >= points.size()) points.resize(size_t(point) + 1);
  QString& text = points[size_t(point)];
  if (text.isNull()) text = MakeLabel(kind, index, point, {});
  return text;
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
