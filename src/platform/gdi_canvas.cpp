#include "platform/gdi_canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>
#include <algorithm>
#include <array>
#include <type_traits>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <vector>
#include <numbers>

namespace kv {

namespace {

// GDI's own device coordinate range; beyond it neither GDI nor Qt's integer rectangles are sound.
constexpr int kCoordLimit = 1 << 27;

int Limit(int v) { return std::clamp(v, -kCoordLimit, kCoordLimit); }

// The bounding box x1..x2-1 as Qt's rectangle whose stroked outline covers exactly those pixels.
QRect OutlineRect(int x1, int y1, int x2, int y2) {
  x1 = Limit(x1);
  x2 = Limit(x2);
  y1 = Limit(y1);
  y2 = Limit(y2);
  return QRect(std::min(x1, x2), std::min(y1, y2), std::max(std::abs(x2 - x1) - 1, 0),
               std::max(std::abs(y2 - y1) - 1, 0));
}

bool EmptyBox(int x1, int y1, int x2, int y2) { return x1 == x2 || y1 == y2; }

inline QRgb ByteMul(QRgb v, uint a) {
  QRgb t = (v & 0xFF00FF) * a;
  t = ((t + ((t >> 8) & 0xFF00FF) + 0x800080) >> 8) & 0xFF00FF;
  v = ((v >> 8) & 0xFF00FF) * a;
  v = (v + ((v >> 8) & 0xFF00FF) + 0x800080) & 0xFF00FF00;
  return v | t;
}

// The pixel the raster engine leaves where an opaque colour covers `coverage` 255ths of a pixel of an
// RGB32 or premultiplied image.
inline QRgb BlendCoverage(QRgb under, QRgb colour, uint coverage) {
  return ByteMul(colour, coverage) + ByteMul(under, 255 - coverage);
}

// Qt's arc angles run along the ellipse's parameter; GDI gives rays from the centre. The angle is in
// degrees, counter-clockwise on the screen from the positive x axis.
double ParameterAngleOfRay(const QRectF& box, double rx, double ry) {
  const QPointF c = box.center();
  return std::atan2(box.width() / 2 * (c.y() - ry), box.height() / 2 * (rx - c.x())) * 180 / std::numbers::pi;
}

double RayAngle(const QPointF& centre, double rx, double ry) {
  return std::atan2(centre.y() - ry, rx - centre.x()) * 180 / std::numbers::pi;
}

// Where the ray through (rx, ry) leaves the centre of the box meets the ellipse, rounded to a pixel.
QPoint EllipsePointOnRay(const QRectF& box, double rx, double ry) {
  const double t = ParameterAngleOfRay(box, rx, ry) * std::numbers::pi / 180;
  return QPoint(int(std::lround(box.center().x() + box.width() / 2 * std::cos(t))),
                int(std::lround(box.center().y() - box.height() / 2 * std::sin(t))));
}

// Points far outside the box on the rays from `from` degrees counter-clockwise over `sweep` degrees.
void AddFarArc(QPolygonF& polygon, const QRectF& box, double from, double sweep) {
  const double radius = 2 * std::max(box.width(), box.height()) + 4;
  const int steps = std::max(1, int(std::ceil(sweep / 30)));
  for (int i = 0; i <= steps; ++i) {
    const double a = (from + sweep * i / steps) * std::numbers::pi / 180;
    polygon << box.center() + QPointF(radius * std::cos(a), -radius * std::sin(a));
  }
}

bool OnePixelPen(const QPainter& p) {
  const QPen& pen = p.pen();
  return pen.style() != Qt::NoPen && pen.widthF() <= 1 &&
         p.combinedTransform().type() <= QTransform::TxTranslate;
}

// Which pixels of a one-pixel line the pen's dashes cover, counted along the line from its start and
// carried on over the lines of one polyline.
class DashWalk {
 public:
  DashWalk() = default;  // solid
  explicit DashWalk(const QPen& pen) {
    if (pen.style() == Qt::SolidLine) return;
    dashes_ = pen.dashPattern();
    for (qreal d : dashes_) total_ += d;
    if (total_ <= 0 || dashes_.size() < 2) {
      dashes_.clear();
      return;
    }
    position_ = std::fmod(pen.dashOffset(), total_);
    if (position_ < 0) position_ += total_;
    // Whole-pixel patterns (GDI's all are) are walked by a table of their pixels, which gives the same
    // answers as the fractional walk below: every step of that is exact for whole numbers.
    bool whole = total_ <= qreal(kLargestTable) && position_ == std::trunc(position_);
    for (qreal d : dashes_) whole = whole && d >= 0 && d == std::trunc(d);
    if (whole) {
      for (qsizetype i = 0; i < dashes_.size(); ++i)
        for (int k = 0; k < int(dashes_[i]); ++k) inked_[size_t(tableSize_++)] = i % 2 == 0;
      at_ = int(position_);
    }
  }

  bool Solid() const { return dashes_.isEmpty(); }

  void Skip(qint64 pixels) {
    if (dashes_.isEmpty() || pixels <= 0) return;
    if (tableSize_ > 0) {
      at_ = int((at_ + pixels % tableSize_) % tableSize_);
      return;
    }
    position_ = std::fmod(position_ + qreal(pixels), total_);
  }

  bool NextPixelInked() {
    if (dashes_.isEmpty()) return true;
    if (tableSize_ > 0) {
      const bool inked = inked_[size_t(at_)];
      if (++at_ == tableSize_) at_ = 0;
      return inked;
    }
    qreal at = position_;
    position_ = std::fmod(position_ + 1, total_);
    for (qsizetype i = 0; i < dashes_.size(); ++i) {
      if (at < dashes_[i]) return i % 2 == 0;
      at -= dashes_[i];
    }
    return false;
  }

 private:
  static constexpr int kLargestTable = 64;
  QVector<qreal> dashes_;
  qreal total_ = 0;
  qreal position_ = 0;
  std::array<bool, kLargestTable> inked_{};  // per pixel of a whole-pixel pattern of tableSize_ pixels
  int tableSize_ = 0;
  int at_ = 0;
};

qint64 CeilDiv(qint64 a, qint64 d) { return a >= 0 ? (a + d - 1) / d : -(-a / d); }

// The pixels of a line from `from` towards `to` without its end pixel, by Bresenham's rule with the
// tie-breaking bias that makes a line and its reverse cover the same pixels (as GDI does). Only the
// stretch whose major coordinate lies within `bounds` is walked, so very long lines cost no more than
// short ones.
template <class Put>
void WalkLine(QPoint from, QPoint to, const QRect& bounds, DashWalk& dashes, Put&& put) {
  const qint64 dx = qint64(to.x()) - from.x();
  const qint64 dy = qint64(to.y()) - from.y();
  const bool xMajor = std::abs(dx) > std::abs(dy);
  // A tie (the line passing midway between two pixels) goes one way in half of the octants and the
  // other way in the rest, so that both directions agree.
  const int bias = (dy > 0 ? (dx <= 0 && !xMajor) : (dx < 0 || xMajor)) ? 1 : 0;
  const qint64 major = xMajor ? std::abs(dx) : std::abs(dy);
  const qint64 minor = xMajor ? std::abs(dy) : std::abs(dx);
  const int stepX = dx > 0 ? 1 : -1;
  const int stepY = dy > 0 ? 1 : -1;
  const qint64 majorStart = xMajor ? from.x() : from.y();
  const int majorStep = xMajor ? stepX : stepY;
  const qint64 low = xMajor ? bounds.left() : bounds.top();
  const qint64 high = xMajor ? bounds.right() : bounds.bottom();
  const qint64 first = std::max<qint64>(0, majorStep > 0 ? low - majorStart : majorStart - high);
  const qint64 last = std::min<qint64>(major - 1, majorStep > 0 ? high - majorStart : majorStart - low);
  if (first > last) {
    dashes.Skip(major);
    return;
  }
  dashes.Skip(first);
  // After i pixels the line has taken ceil((2·minor·i - major + bias) / (2·major)) minor steps.
  // From the start (first 0) that is none, which saves the division for all lines inside the bounds.
  const qint64 minorSteps = first == 0 ? 0 : CeilDiv(2 * minor * first - major + bias, 2 * major);
  qint64 err = 2 * minor - major + 2 * minor * first - 2 * minorSteps * major;
  qint64 x = from.x() + (xMajor ? first : minorSteps) * stepX;
  qint64 y = from.y() + (xMajor ? minorSteps : first) * stepY;
  const qint64 up = 2 * minor - 2 * major, along = 2 * minor;
  // One loop per major axis and pen kind, so the common solid line runs without per-pixel tests.
  const auto walk = [&](auto xMajorAxis, auto solid) {
    for (qint64 i = first; i <= last; ++i) {
      if (solid || dashes.NextPixelInked()) put(int(x), int(y));
      const bool minorStep = err + bias > 0;
      err += minorStep ? up : along;
      if constexpr (decltype(xMajorAxis)::value) {
        x += stepX;
        y += minorStep ? stepY : 0;
      } else {
        y += stepY;
        x += minorStep ? stepX : 0;
      }
    }
  };
  using Yes = std::true_type;
  using No = std::false_type;
  if (dashes.Solid()) {
    if (xMajor) walk(Yes{}, Yes{});
    else walk(No{}, Yes{});
  } else {
    if (xMajor) walk(Yes{}, No{});
    else walk(No{}, No{});
  }
  dashes.Skip(major - 1 - last);
}

// The painter's device in its own coordinates, one pixel wider on each side.
QRect LogicalBounds(const QPainter& p) {
  const QPaintDevice* device = p.device();
  if (!device) return {};
  const QRect deviceRect(-1, -1, device->width() + 2, device->height() + 2);
  return p.combinedTransform().inverted().mapRect(deviceRect);
}

// Writes opaque one-pixel points straight into the painter's image where the painter would only copy
// the pen's colour there (plain or source-over mode, a shifted painter, no clip or a rectangular one);
// false when it cannot, and nothing was written.
// Where a one-pixel pen may write straight into the image it paints on: a plain image, an opaque
// solid colour, no transform beyond a whole-pixel shift and at most a rectangular clip.
struct DirectPixels {
  uchar* bits = nullptr;
  qsizetype stride = 0;
  QPoint shift;
  QRect allowed;
  QRgb value = 0;
  void Put(int x, int y) const {
    const int ax = x + shift.x(), ay = y + shift.y();
    if (ax >= allowed.left() && ax <= allowed.right() && ay >= allowed.top() && ay <= allowed.bottom())
      reinterpret_cast<QRgb*>(bits + ay * stride)[ax] = value;
  }
  // Whether every pixel between the two points (their bounding box) may be written.
  bool Inside(QPoint a, QPoint b) const {
    // Not QRect(a, b).normalized(): for reversed points it leaves out both end columns or rows.
    const QRect box = QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                            QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
                          .translated(shift);
    return allowed.contains(box);
  }
};

std::optional<DirectPixels> DirectTarget(QPainter& p) {
  QPaintDevice* device = p.device();
  if (!device || device->devType() != QInternal::Image) return std::nullopt;
  auto* image = static_cast<QImage*>(device);
  const QImage::Format format = image->format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
      format != QImage::Format_ARGB32_Premultiplied) {
    return std::nullopt;
  }
  const QPainter::CompositionMode mode = p.compositionMode();
  if (mode != QPainter::CompositionMode_SourceOver && mode != QPainter::CompositionMode_Source) return std::nullopt;
  if (p.opacity() < 1.0 || p.pen().brush().style() != Qt::SolidPattern) return std::nullopt;
  const QColor colour = p.pen().color();
  if (colour.alpha() != 255) return std::nullopt;
  const QTransform& t = p.combinedTransform();
  if (t.type() > QTransform::TxTranslate) return std::nullopt;
  DirectPixels direct;
  direct.shift = QPoint(qRound(t.dx()), qRound(t.dy()));
  if (QPointF(direct.shift) != QPointF(t.dx(), t.dy())) return std::nullopt;
  direct.allowed = image->rect();
  if (p.hasClipping()) {
    const QRegion clip = p.clipRegion();
    if (clip.rectCount() > 1) return std::nullopt;
    direct.allowed &= clip.boundingRect().translated(direct.shift);
  }
  // The painter draws into these very pixels; taking them must not copy the image away from it.
  direct.bits = const_cast<uchar*>(image->constBits());
  direct.stride = image->bytesPerLine();
  direct.value = colour.rgba();
  return direct;
}

// A solid one-pixel line from `from` towards `to` whose pixels all lie in the image, written at `origin`
// (the painter's (0, 0)): WalkLine's pixels for a line that needs no clipping, with its setup in whole
// numbers of the image's size.
void WalkInsideLine(uchar* origin, qsizetype stride, QRgb value, QPoint from, QPoint to) {
  const int dx = to.x() - from.x(), dy = to.y() - from.y();
  const int adx = std::abs(dx), ady = std::abs(dy);
  const bool xMajor = adx > ady;
  const int bias = (dy > 0 ? (dx <= 0 && !xMajor) : (dx < 0 || xMajor)) ? 1 : 0;
  const int major = xMajor ? adx : ady, minor = xMajor ? ady : adx;
  const qsizetype rows = stride / qsizetype(sizeof(QRgb));
  const qsizetype stepX = dx > 0 ? 1 : -1, stepY = dy > 0 ? rows : -rows;
  const qsizetype alongMajor = xMajor ? stepX : stepY, alongMinor = xMajor ? stepY : stepX;
  QRgb* const pixels = reinterpret_cast<QRgb*>(origin);
  qsizetype at = from.y() * rows + from.x();
  int err = 2 * minor - major;
  const int up = 2 * minor - 2 * major, along = 2 * minor;
  for (int i = 0; i < major; ++i) {
    pixels[at] = value;
    const bool minorStep = err + bias > 0;
    err += minorStep ? up : along;
    at += minorStep ? alongMajor + alongMinor : alongMajor;
  }
}

// Lines through the points (and back to the first when closed), each without its end pixel, with the
// dashes running on from line to line. Wide pens and turned or scaled painters draw with Qt.
void StrokeLines(QPainter& p, const GdiLineSetup& setup, std::span<const QPoint> points, bool closed) {
  if (points.size() < 2 || !setup.draws) return;
  if (!setup.walked) {
    QPolygon polygon;
    for (const QPoint& point : points) polygon << QPoint(Limit(point.x()), Limit(point.y()));
    if (closed) polygon << polygon.front();
    p.drawPolyline(polygon);
    return;
  }
  DashWalk dashes = setup.solid ? DashWalk() : DashWalk(p.pen());
  const QRect& bounds = setup.bounds;
  std::optional<DirectPixels> direct;
  if (setup.bits) direct = DirectPixels{setup.bits, setup.stride, setup.shift, setup.allowed, setup.value};
  QVector<QPoint> pixels;
  const std::size_t count = closed ? points.size() : points.size() - 1;
  const QRect exact = direct ? direct->allowed.translated(-direct->shift) : QRect();
  // A solid pen keeps no dash state between lines: a line inside the image is walked without clipping,
  // and one whose box misses it writes nothing.
  const bool solidDirect = direct && dashes.Solid() && direct->stride % qsizetype(sizeof(QRgb)) == 0;
  uchar* const directOrigin =
      direct ? direct->bits + direct->shift.y() * direct->stride + direct->shift.x() * 4 : nullptr;
  for (std::size_t i = 0; i < count; ++i) {
    const QPoint& a = points[i];
    const QPoint& b = points[(i + 1) % points.size()];
    if (solidDirect) {
      const int left = std::min(a.x(), b.x()), right = std::max(a.x(), b.x());
      const int top = std::min(a.y(), b.y()), bottom = std::max(a.y(), b.y());
      if (left >= exact.left() && right <= exact.right() && top >= exact.top() && bottom <= exact.bottom()) {
        WalkInsideLine(directOrigin, direct->stride, direct->value, a, b);
        continue;
      }
      if (right < exact.left() || left > exact.right() || bottom < exact.top() || top > exact.bottom()) continue;
    }
    const QPoint from(Limit(a.x()), Limit(a.y())), to(Limit(b.x()), Limit(b.y()));
    // A line whose minor coordinate stays inside the image needs no test per pixel: walking only the
    // image's stretch of its major axis keeps every pixel inside (grid lines from edge to edge).
    const bool xMajor = std::abs(qint64(to.x()) - from.x()) > std::abs(qint64(to.y()) - from.y());
    const bool minorInside =
        direct && (xMajor ? std::min(from.y(), to.y()) >= exact.top() && std::max(from.y(), to.y()) <= exact.bottom()
                          : std::min(from.x(), to.x()) >= exact.left() && std::max(from.x(), to.x()) <= exact.right());
    if (minorInside) {
      uchar* const origin = direct->bits + direct->shift.y() * direct->stride + direct->shift.x() * 4;
      const qsizetype stride = direct->stride;
      const QRgb value = direct->value;
      WalkLine(from, to, exact, dashes,
               [origin, stride, value](int x, int y) { reinterpret_cast<QRgb*>(origin + y * stride)[x] = value; });
    } else if (direct && direct->Inside(from, to)) {
      // Row start and colour as locals: the pixel stores cannot change them.
      uchar* const origin = direct->bits + direct->shift.y() * direct->stride + direct->shift.x() * 4;
      const qsizetype stride = direct->stride;
      const QRgb value = direct->value;
      WalkLine(from, to, bounds, dashes,
               [origin, stride, value](int x, int y) { reinterpret_cast<QRgb*>(origin + y * stride)[x] = value; });
    } else if (direct) {
      WalkLine(from, to, bounds, dashes, [&direct](int x, int y) { direct->Put(x, y); });
    } else {
      WalkLine(from, to, bounds, dashes, [&pixels](int x, int y) { pixels << QPoint(x, y); });
    }
  }
  if (!pixels.isEmpty()) p.drawPoints(pixels.constData(), int(pixels.size()));
}

void StrokeLines(QPainter& p, std::span<const QPoint> points, bool closed) {
  if (points.size() < 2 || p.pen().style() == Qt::NoPen) return;
  StrokeLines(p, GdiLineSetupOf(p), points, closed);
}

enum class ArcShape { Open, Pie, Chord };

// An open arc drawn by the painter into a small transparent picture over the arc's box (shifted by whole
// pixels, which leaves the raster engine's pixels alone), then blended into the image by the coverage
// it left there, as the painter blends an opaque pen. Clipping the whole image to the wedge costs many
// times more than the arc itself. False when the painter's state asks for its own path.
// The box of the arc from `start` degrees counter-clockwise over `sweep` degrees: its two ends and the
// ends of the axes it passes, with a margin for the pixels of the curve.
QRect ArcBox(const QRect& outline, double start, double sweep, int margin) {
  const QRectF box(outline);
  const double a = box.width() / 2, b = box.height() / 2;
  if (!(a > 0) || !(b > 0) || sweep >= 360) return outline.adjusted(-margin, -margin, margin, margin);
  const QPointF c = box.center();
  double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
  auto add = [&](double degrees) {
    const double r = degrees * std::numbers::pi / 180, cs = std::cos(r), sn = std::sin(r);
    const double k = 1 / std::sqrt((cs / a) * (cs / a) + (sn / b) * (sn / b));
    const double x = c.x() + k * cs, y = c.y() - k * sn;
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  };
  add(start);
  add(start + sweep);
  for (double axis = std::ceil(start / 90) * 90; axis < start + sweep; axis += 90) add(axis);
  const QRect arc(QPoint(int(std::floor(left)) - margin, int(std::floor(top)) - margin),
                  QPoint(int(std::ceil(right)) + margin, int(std::ceil(bottom)) + margin));
  return arc.intersected(outline.adjusted(-margin, -margin, margin, margin));
}

// The image a painter draws on and its whole-pixel shift, where the arc pictures below may stand in for
// the painter: a plain image, no clip, source-over, an opaque solid one-pixel pen or none.
std::optional<QPoint> ScratchShift(QPainter& p) {
  QPaintDevice* device = p.device();
  if (!device || device->devType() != QInternal::Image || p.hasClipping()) return std::nullopt;
  const QImage::Format format = static_cast<QImage*>(device)->format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) return std::nullopt;
  if (p.compositionMode() != QPainter::CompositionMode_SourceOver || p.opacity() < 1.0) return std::nullopt;
  const QTransform& t = p.combinedTransform();
  if (t.type() > QTransform::TxTranslate || t.dx() != std::trunc(t.dx()) || t.dy() != std::trunc(t.dy()) ||
      std::fabs(t.dx()) > kCoordLimit || std::fabs(t.dy()) > kCoordLimit)
    return std::nullopt;
  const QPen& pen = p.pen();
  // Dashes are left to the painter: its stroker starts them afresh where a line enters the device.
  if (pen.style() != Qt::NoPen && (!pen.isCosmetic() || pen.style() != Qt::SolidLine || pen.widthF() > 1 ||
                                   pen.brush().style() != Qt::SolidPattern || pen.color().alpha() != 255))
    return std::nullopt;
  return QPoint(int(t.dx()), int(t.dy()));
}

// Pixels of the arc pictures, kept transparent between arcs: each clears the pixels it reads.
std::vector<QRgb>& ScratchPixels(size_t count) {
  static std::vector<QRgb> pixels;
  if (pixels.size() < count) pixels.resize(count, 0);
  return pixels;
}

// What an arc, pie or chord left in its picture: the pixels by their place in the picture's area, with
// the coverage of an open arc or the colour of a filled shape's pixel. A repaint draws the same figures
// as the one before, and the painter's pixels for the same box, rays, pens and place are the same, so
// the pictures are kept by all of those.
struct ArcPictureKey {
  int shape;
  int left, top, width, height;  // the outline
  int x3, y3, x4, y4;
  int shiftX, shiftY, imageWidth, imageHeight;
  QRgb pen, brush;  // the open arc's picture is in black whatever its pen's colour
  int penKind;      // 0 none, else 1 + width, with the cap and join styles
  bool hasBrush;
  bool operator==(const ArcPictureKey&) const = default;
};

struct ArcPictureKeyHash {
  size_t operator()(const ArcPictureKey& k) const {
    size_t h = 0;
    for (quint64 v : {quint64(k.shape), quint64(quint32(k.left)) << 32 | quint32(k.top),
                      quint64(quint32(k.width)) << 32 | quint32(k.height), quint64(quint32(k.x3)) << 32 | quint32(k.y3),
                      quint64(quint32(k.x4)) << 32 | quint32(k.y4), quint64(quint32(k.shiftX)) << 32 | quint32(k.shiftY),
                      quint64(quint32(k.imageWidth)) << 32 | quint32(k.imageHeight), quint64(k.pen) << 32 | k.brush,
                      quint64(quint32(k.penKind)) << 1 | quint64(k.hasBrush)})
      h = (h ^ std::hash<quint64>{}(v)) * 0x9E3779B97F4A7C15ULL;
    return h;
  }
};

struct ArcPicture {
  QRect area;  // in the image
  std::vector<qint32> offsets;  // y * area width + x
  std::vector<QRgb> values;
  bool opaque = true;
};

class ArcPictures {
 public:
  const ArcPicture* Find(const ArcPictureKey& key) const {
    const auto found = pictures_.find(key);
    return found == pictures_.end() ? nullptr : &found->second;
  }
  const ArcPicture& Keep(const ArcPictureKey& key, ArcPicture picture) {
    if (pictures_.size() >= 4096 || pixels_ + picture.offsets.size() > (size_t(1) << 20)) {
      pictures_.clear();
      pixels_ = 0;
    }
    pixels_ += picture.offsets.size();
    return pictures_.insert_or_assign(key, std::move(picture)).first->second;
  }

 private:
  std::unordered_map<ArcPictureKey, ArcPicture, ArcPictureKeyHash> pictures_;
  size_t pixels_ = 0;
};

ArcPictures& KeptArcPictures() {
  static ArcPictures pictures;
  return pictures;
}

int PenKind(const QPen& pen) {
  if (pen.style() == Qt::NoPen) return 0;
  return 1 + int(pen.widthF() * 4) * 64 + int(pen.capStyle()) / 16 * 8 + int(pen.joinStyle()) / 64;
}

// The shape's figure and what it needs for its picture, given to the routines below.
struct ArcFigure {
  ArcShape shape;
  QRect outline;
  int x3, y3, x4, y4;
  double start, sweep;
  QPoint first, last;  // where the rays meet the ellipse
};

// The arc and its filling are the ellipse's own pixels inside the wedge or beyond the chord.
QPainterPath WedgeOf(const ArcFigure& f) {
  const QRectF box(f.outline);
  QPolygonF region;
  if (f.shape == ArcShape::Chord) {
    region << QPointF(f.first);
    AddFarArc(region, box, f.start, f.sweep);
    region << QPointF(f.last);
  } else {
    region << box.center();
    AddFarArc(region, box, f.start, f.sweep);
  }
  QPainterPath clip;
  clip.addPolygon(region);
  clip.closeSubpath();
  clip.setFillRule(Qt::WindingFill);
  return clip;
}

ArcPictureKey KeyOf(const ArcFigure& f, const QPoint& shift, const QImage& image, const QPen& pen, const QBrush& brush,
                    bool withColours) {
  const bool hasPen = pen.style() != Qt::NoPen, hasBrush = f.shape != ArcShape::Open && brush.style() != Qt::NoBrush;
  return {int(f.shape),   f.outline.left(),  f.outline.top(),    f.outline.width(), f.outline.height(), f.x3,
          f.y3,           f.x4,              f.y4,               shift.x(),         shift.y(),          image.width(),
          image.height(), withColours && hasPen ? pen.color().rgba() : 0,
          withColours && hasBrush ? brush.color().rgba() : 0,    PenKind(pen),      hasBrush};
}

// A pie or chord drawn like the open arc into a picture of its own box, then copied into the image,
// where every pixel the painter left there is opaque (a solid brush or none); false, with nothing
// drawn, otherwise.
bool DrawFilledArcByCopy(QPainter& p, const ArcFigure& f) {
  const std::optional<QPoint> at = ScratchShift(p);
  if (!at) return false;
  const QBrush& brush = p.brush();
  if (brush.style() != Qt::NoBrush && (brush.style() != Qt::SolidPattern || brush.color().alpha() != 255 ||
                                       !brush.transform().isIdentity()))
    return false;
  auto* image = static_cast<QImage*>(p.device());
  const ArcPictureKey key = KeyOf(f, *at, *image, p.pen(), brush, true);
  const ArcPicture* picture = KeptArcPictures().Find(key);
  if (!picture) {
    constexpr int kMargin = 3;
    const QRect& outline = f.outline;
    const QPoint centre(int(std::lround(QRectF(outline).center().x())),
                        int(std::lround(QRectF(outline).center().y())));
    const QRect area = ArcBox(outline, f.start, f.sweep, kMargin)
                           .united(QRect(centre, QSize(1, 1)).adjusted(-kMargin, -kMargin, kMargin, kMargin))
                           .translated(*at)
                           .intersected(image->rect());
    if (area.isEmpty()) return true;
    if (qint64(area.width()) * area.height() > (qint64(1) << 20)) return false;
    const size_t width = size_t(area.width()), pixelCount = width * size_t(area.height());
    std::vector<QRgb>& pixels = ScratchPixels(pixelCount);
    {
      QImage scratch(reinterpret_cast<uchar*>(pixels.data()), area.width(), area.height(), qsizetype(width) * 4,
                     QImage::Format_ARGB32_Premultiplied);
      QPainter painter(&scratch);
      painter.setRenderHint(QPainter::Antialiasing, false);
      painter.translate(*at - area.topLeft());
      painter.setPen(p.pen());
      painter.setBrush(brush);
      painter.setClipPath(WedgeOf(f));
      painter.drawEllipse(outline);
    }
    ArcPicture made;
    made.area = area;
    for (size_t i = 0; i < pixelCount; ++i) {
      if (pixels[i] == 0) continue;
      made.opaque = made.opaque && qAlpha(pixels[i]) == 255;
      made.offsets.push_back(qint32(i));
      made.values.push_back(pixels[i]);
      pixels[i] = 0;
    }
    if (!made.opaque) {
      made.offsets.clear();
      made.values.clear();
    }
    picture = &KeptArcPictures().Keep(key, std::move(made));
  }
  if (!picture->opaque) return false;
  uchar* const bits = const_cast<uchar*>(image->constBits());  // the painter's own pixels, not a copy
  const qsizetype stride = image->bytesPerLine();
  const int width = picture->area.width();
  for (size_t i = 0; i < picture->offsets.size(); ++i) {
    const int y = picture->offsets[i] / width, x = picture->offsets[i] % width;
    reinterpret_cast<QRgb*>(bits + (picture->area.top() + y) * stride)[picture->area.left() + x] = picture->values[i];
  }
  return true;
}

bool DrawArcByCoverage(QPainter& p, const ArcFigure& f) {
  const std::optional<QPoint> at = ScratchShift(p);
  if (!at) return false;
  auto* image = static_cast<QImage*>(p.device());
  const QPen pen = p.pen();
  if (pen.style() == Qt::NoPen) return true;
  const QPoint shift = *at;
  const ArcPictureKey key = KeyOf(f, shift, *image, pen, Qt::NoBrush, false);
  const ArcPicture* picture = KeptArcPictures().Find(key);
  if (!picture) {
    const QRect& outline = f.outline;
    constexpr int kMargin = 3;
    const QRect area = ArcBox(outline, f.start, f.sweep, kMargin).translated(shift).intersected(image->rect());
    if (area.isEmpty()) return true;
    if (qint64(area.width()) * area.height() > (qint64(1) << 22)) return false;
    std::vector<QRgb>& scratchPixels = ScratchPixels(size_t(area.width()) * size_t(area.height()));
    QImage scratch(reinterpret_cast<uchar*>(scratchPixels.data()), area.width(), area.height(),
                   qsizetype(area.width()) * 4, QImage::Format_ARGB32_Premultiplied);
    {
      QPainter painter(&scratch);
      painter.setRenderHint(QPainter::Antialiasing, false);
      painter.translate(shift - area.topLeft());
      QPen black = pen;
      black.setColor(Qt::black);
      painter.setPen(black);
      painter.setBrush(Qt::NoBrush);
      painter.setClipPath(WedgeOf(f));
      painter.drawEllipse(outline);
    }
    // Over transparent pixels the painter's blend leaves its coverage as alpha.
    ArcPicture made;
    made.area = area;
    auto take = [&](int y, int from, int to) {
      from = std::max(from, 0);
      to = std::min(to, area.width() - 1);
      QRgb* source = scratchPixels.data() + size_t(y) * size_t(area.width());
      for (int x = from; x <= to; ++x) {
        const uint a = qAlpha(source[x]);
        if (a == 0) continue;
        source[x] = 0;
        made.offsets.push_back(qint32(y * area.width() + x));
        made.values.push_back(a);
      }
    };
    // The curve's pixels lie within a pixel of the ellipse, so each row is read only in a band about it.
    const QRectF box(outline);
    const double ra = box.width() / 2, rb = box.height() / 2;
    const double cx = box.center().x() + shift.x() - area.left(), cy = box.center().y() + shift.y() - area.top();
    constexpr double kBand = 3;
    for (int y = 0; y < area.height(); ++y) {
      if (ra < 4 * kBand || rb < 4 * kBand) {
        take(y, 0, area.width() - 1);
        continue;
      }
      const double low = y + 0.5 - cy - kBand, high = y + 0.5 - cy + kBand;
      const double nearest = low <= 0 && high >= 0 ? 0 : std::min(std::fabs(low), std::fabs(high));
      if (nearest > rb) continue;
      const double farthest = std::min(std::max(std::fabs(low), std::fabs(high)), rb);
      const double outer = ra * std::sqrt(1 - (nearest / rb) * (nearest / rb));
      const double inner = ra * std::sqrt(std::max(0.0, 1 - (farthest / rb) * (farthest / rb)));
      const int leftFrom = int(std::floor(cx - outer - kBand)), leftTo = int(std::ceil(cx - inner + kBand));
      const int rightFrom = int(std::floor(cx + inner - kBand)), rightTo = int(std::ceil(cx + outer + kBand));
      if (leftTo >= rightFrom) {
        take(y, leftFrom, rightTo);
      } else {
        take(y, leftFrom, leftTo);
        take(y, rightFrom, rightTo);
      }
    }
    picture = &KeptArcPictures().Keep(key, std::move(made));
  }
  const QRgb colour = pen.color().rgba();
  uchar* const bits = const_cast<uchar*>(image->constBits());  // the painter's own pixels, not a copy
  const qsizetype stride = image->bytesPerLine();
  const int width = picture->area.width();
  for (size_t i = 0; i < picture->offsets.size(); ++i) {
    const int y = picture->offsets[i] / width, x = picture->offsets[i] % width;
    QRgb& target = reinterpret_cast<QRgb*>(bits + (picture->area.top() + y) * stride)[picture->area.left() + x];
    const uint a = picture->values[i];
    target = a == 255 ? colour : BlendCoverage(target, colour, a);
  }
  return true;
}

void DrawArcShape(QPainter& p, ArcShape shape, int x1, int y1, int x2, int y2, int x3, int y3, int x4,
                  int y4) {
  if (EmptyBox(x1, y1, x2, y2)) return;
  GdiPrepare(p);
  const QRect outline = OutlineRect(x1, y1, x2, y2);
  const QRectF box(outline);
  const double start = RayAngle(box.center(), x3, y3);
  double sweep = RayAngle(box.center(), x4, y4) - start;
  while (sweep <= 1e-9) sweep += 360;
  while (sweep > 360) sweep -= 360;
  const QPoint first = EllipsePointOnRay(box, x3, y3);
  const QPoint last = EllipsePointOnRay(box, x4, y4);
  const QPoint centre(int(std::lround(box.center().x())), int(std::lround(box.center().y())));

  const ArcFigure figure{shape, outline, x3, y3, x4, y4, start, sweep, first, last};
  if (shape == ArcShape::Open && DrawArcByCoverage(p, figure)) return;
  if (shape == ArcShape::Open || !DrawFilledArcByCopy(p, figure)) {
    p.save();
    p.setClipPath(WedgeOf(figure), p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    if (shape == ArcShape::Open) p.setBrush(Qt::NoBrush);
    p.drawEllipse(outline);
    p.restore();
  }
  if (shape == ArcShape::Pie) {
    const QPoint lines[] = {last, centre, first};
    StrokeLines(p, lines, false);
  } else if (shape == ArcShape::Chord) {
    const QPoint line[] = {last, first};
    StrokeLines(p, line, false);
  }
}

QVector<qreal> CosmeticDashes(GdiPenStyle style) {
  switch (style) {
    case GdiPenStyle::Dash:
      return {18, 6};
    case GdiPenStyle::Dot:
      return {3, 3};
    case GdiPenStyle::DashDot:
      return {9, 6, 3, 6};
    case GdiPenStyle::DashDotDot:
      return {9, 3, 3, 3, 3, 3};
    default:
      return {};
  }
}

}  // namespace

QPen MakeGdiPen(const QColor& colour, int width, GdiPenStyle style) {
  if (style == GdiPenStyle::Null) return QPen(Qt::NoPen);
  QPen pen(colour);
  if (width <= 1) {
    pen.setWidth(1);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    const QVector<qreal> dashes = CosmeticDashes(style);
    if (!dashes.isEmpty()) pen.setDashPattern(dashes);
  } else {
    pen.setWidth(width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  }
  return pen;
}

QBrush MakeGdiBrush(const QColor& colour, GdiBrushStyle style) {
  switch (style) {
    case GdiBrushStyle::Solid:
      return QBrush(colour, Qt::SolidPattern);
    case GdiBrushStyle::Clear:
      return QBrush(Qt::NoBrush);
    case GdiBrushStyle::Horizontal:
      return QBrush(colour, Qt::HorPattern);
    case GdiBrushStyle::Vertical:
      return QBrush(colour, Qt::VerPattern);
    case GdiBrushStyle::FDiagonal:
      return QBrush(colour, Qt::FDiagPattern);
    case GdiBrushStyle::BDiagonal:
      return QBrush(colour, Qt::BDiagPattern);
    case GdiBrushStyle::Cross:
      return QBrush(colour, Qt::CrossPattern);
    case GdiBrushStyle::DiagCross:
      return QBrush(colour, Qt::DiagCrossPattern);
  }
  return QBrush(colour);
}

void GdiPrepare(QPainter& p) {
  if (p.testRenderHint(QPainter::Antialiasing)) p.setRenderHint(QPainter::Antialiasing, false);
}

void GdiRectangle(QPainter& p, int x1, int y1, int x2, int y2) {
  if (EmptyBox(x1, y1, x2, y2)) return;
  GdiPrepare(p);
  p.drawRect(OutlineRect(x1, y1, x2, y2));
}

void GdiFillRect(QPainter& p, int x1, int y1, int x2, int y2, const QBrush& brush) {
  if (EmptyBox(x1, y1, x2, y2)) return;
  GdiPrepare(p);
  const QRect r = OutlineRect(x1, y1, x2, y2);
  p.fillRect(QRect(r.x(), r.y(), r.width() + 1, r.height() + 1), brush);
}

namespace {

// Ellipses of one-pixel pens (point markers and label dots, thousands per picture, and the circles) are
// drawn once into a sprite per size and colours and then copied. For whole-pixel boxes the raster
// engine lays these down by whole-pixel steps from the box, so its pixels do not change with a
// whole-pixel shift; a sprite that holds only opaque and fully transparent pixels is then copied exactly.
struct EllipseSpriteKey {
  int w, h;
  QRgb pen, brush;
  bool hasPen, hasBrush;
  qreal penWidth;
  bool cosmetic;
  bool operator==(const EllipseSpriteKey&) const = default;
};

constexpr int kSpriteMargin = 2;
constexpr int kLargestSmallSprite = 24;  // larger ones that are not opaque or clear are left to the painter
constexpr int kLargestSprite = 1024;

// A sprite's opaque pixels as runs along its rows, relative to the sprite's top left.
struct EllipseSprite {
  EllipseSpriteKey key;
  QImage image;  // kept for small sprites with partly covered pixels only
  struct Run {
    int y, x, length;
    size_t first;  // in pixels
  };
  std::vector<Run> runs;
  std::vector<QRgb> pixels;
  QSize size;
  bool opaqueOrClear = true;
};

EllipseSprite MakeEllipseSprite(const EllipseSpriteKey& key, const QPen& pen, const QBrush& brush) {
  EllipseSprite made{key, QImage(key.w + 2 * kSpriteMargin + 1, key.h + 2 * kSpriteMargin + 1,
                                 QImage::Format_ARGB32_Premultiplied), {}, {}, {}, true};
  made.size = made.image.size();
  made.image.fill(Qt::transparent);
  QPainter painter(&made.image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(pen);
  painter.setBrush(brush);
  painter.drawEllipse(QRect(kSpriteMargin, kSpriteMargin, key.w, key.h));
  painter.end();
  for (int y = 0; y < made.image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(made.image.constScanLine(y));
    for (int x = 0; x < made.image.width();) {
      const uint a = qAlpha(row[x]);
      if (a != 0 && a != 255) made.opaqueOrClear = false;
      if (a != 255) {
        ++x;
        continue;
      }
      const int from = x;
      while (x < made.image.width() && qAlpha(row[x]) == 255) ++x;
      made.runs.push_back({y, from, x - from, made.pixels.size()});
      made.pixels.insert(made.pixels.end(), row + from, row + x);
    }
  }
  if (made.opaqueOrClear || key.w > kLargestSmallSprite || key.h > kLargestSmallSprite) made.image = QImage();
  return made;
}

class EllipseSprites {
 public:
  const EllipseSprite* Find(const EllipseSpriteKey& key) {
    if (last_ < sprites_.size() && sprites_[last_].key == key) return &sprites_[last_];
    for (size_t i = 0; i < sprites_.size(); ++i)
      if (sprites_[i].key == key) return &sprites_[last_ = i];
    return nullptr;
  }
  const EllipseSprite& Make(const EllipseSpriteKey& key, const QPen& pen, const QBrush& brush) {
    size_t kept = 0;
    for (const EllipseSprite& sprite : sprites_) kept += sprite.pixels.size();
    if (sprites_.size() >= 64 || kept > (size_t(1) << 20)) sprites_.clear();
    sprites_.push_back(MakeEllipseSprite(key, pen, brush));
    return sprites_[last_ = sprites_.size() - 1];
  }

 private:
  std::vector<EllipseSprite> sprites_;
  size_t last_ = 0;
};

// Large ellipses get a sprite from their second drawing on: one drawn once (a circle while its radius is
// dragged) costs no more than the painter's own.
bool SeenBefore(const EllipseSpriteKey& key) {
  static std::array<EllipseSpriteKey, 64> seen{};
  static size_t next = 0;
  for (const EllipseSpriteKey& k : seen)
    if (k == key) return true;
  seen[next] = key;
  next = (next + 1) % seen.size();
  return false;
}

// DrawEllipseSprite's part that reads only the painter's state.
GdiEllipseSetup EllipseSetupOf(QPainter& p) {
  GdiEllipseSetup setup;
  QPaintDevice* device = p.device();
  if (!device || device->devType() != QInternal::Image) return setup;
  auto* image = static_cast<QImage*>(device);
  const QImage::Format format = image->format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
      format != QImage::Format_ARGB32_Premultiplied)
    return setup;
  if (p.compositionMode() != QPainter::CompositionMode_SourceOver || p.opacity() < 1.0) return setup;
  const QTransform& t = p.viewTransformEnabled() ? p.combinedTransform() : p.worldTransform();
  if (t.type() > QTransform::TxTranslate || t.dx() != std::trunc(t.dx()) || t.dy() != std::trunc(t.dy()) ||
      std::fabs(t.dx()) > kCoordLimit || std::fabs(t.dy()) > kCoordLimit)
    return setup;
  const QPoint shift(int(t.dx()), int(t.dy()));
  QRect allowed = image->rect();
  if (p.hasClipping()) {
    const QRegion clip = p.clipRegion();
    if (clip.rectCount() != 1) return setup;
    allowed &= clip.boundingRect().translated(shift);
  }
  const QPen& pen = p.pen();
  const QBrush& brush = p.brush();
  const bool hasPen = pen.style() != Qt::NoPen;
  const bool hasBrush = brush.style() != Qt::NoBrush;
  if (hasPen && (pen.style() != Qt::SolidLine || pen.widthF() > 1 || pen.brush().style() != Qt::SolidPattern ||
                 pen.color().alpha() != 255))
    return setup;
  if (hasBrush && (brush.style() != Qt::SolidPattern || brush.color().alpha() != 255 || !brush.transform().isIdentity()))
    return setup;
  setup.sprites = true;
  setup.shift = shift;
  setup.allowed = allowed;
  setup.bits = const_cast<uchar*>(image->constBits());  // the painter's own pixels, not a copy
  setup.stride = image->bytesPerLine();
  setup.pen = hasPen ? pen.color().rgba() : 0;
  setup.brush = hasBrush ? brush.color().rgba() : 0;
  setup.hasPen = hasPen;
  setup.hasBrush = hasBrush;
  setup.penWidth = hasPen ? pen.widthF() : 0;
  setup.cosmetic = hasPen && pen.isCosmetic();
  return setup;
}

bool DrawEllipseSprite(QPainter& p, const GdiEllipseSetup& setup, const QRect& outline) {
  if (outline.width() > kLargestSprite || outline.height() > kLargestSprite) return false;
  if (!setup.sprites) return false;
  const EllipseSpriteKey key{outline.width(), outline.height(), setup.pen,      setup.brush,
                             setup.hasPen,    setup.hasBrush,   setup.penWidth, setup.cosmetic};
  static EllipseSprites sprites;
  const EllipseSprite* found = sprites.Find(key);
  if (!found) {
    if ((key.w > kLargestSmallSprite || key.h > kLargestSmallSprite) && !SeenBefore(key)) return false;
    found = &sprites.Make(key, p.pen(), p.brush());
  }
  const EllipseSprite& sprite = *found;
  const QPoint at = outline.topLeft() - QPoint(kSpriteMargin, kSpriteMargin);
  if (!sprite.opaqueOrClear) {
    if (sprite.image.isNull()) return false;
    p.drawImage(at, sprite.image);
    return true;
  }
  // The opaque pixels are copied straight into the image, as far as they lie inside it and the clip:
  // over the rest of the sprite the painter changes nothing.
  const QPoint corner = at + setup.shift;
  uchar* const bits = setup.bits;
  const qsizetype stride = setup.stride;
  const QRect& allowed = setup.allowed;
  const bool inside = allowed.contains(QRect(corner, sprite.size));
  for (const EllipseSprite::Run& run : sprite.runs) {
    const int y = corner.y() + run.y;
    int from = corner.x() + run.x, to = from + run.length;  // to excluded
    const QRgb* source = sprite.pixels.data() + run.first;
    if (!inside) {
      if (y < allowed.top() || y > allowed.bottom()) continue;
      const int left = std::max(from, allowed.left()), right = std::min(to, allowed.right() + 1);
      if (left >= right) continue;
      source += left - from;
      from = left;
      to = right;
    }
    QRgb* target = reinterpret_cast<QRgb*>(bits + y * stride) + from;
    for (int x = from; x < to; ++x) *target++ = *source++;
  }
  return true;
}

}  // namespace

GdiEllipseSetup GdiEllipseSetupOf(QPainter& p) { return EllipseSetupOf(p); }

void GdiEllipse(QPainter& p, int x1, int y1, int x2, int y2) {
  if (EmptyBox(x1, y1, x2, y2)) return;
  GdiEllipse(p, EllipseSetupOf(p), x1, y1, x2, y2);
}

void GdiEllipse(QPainter& p, const GdiEllipseSetup& setup, int x1, int y1, int x2, int y2) {
  if (EmptyBox(x1, y1, x2, y2)) return;
  GdiPrepare(p);
  const QRect outline = OutlineRect(x1, y1, x2, y2);
  if (DrawEllipseSprite(p, setup, outline)) return;
  p.drawEllipse(outline);
}

void GdiArc(QPainter& p, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  DrawArcShape(p, ArcShape::Open, x1, y1, x2, y2, x3, y3, x4, y4);
}

void GdiPie(QPainter& p, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  DrawArcShape(p, ArcShape::Pie, x1, y1, x2, y2, x3, y3, x4, y4);
}

void GdiChord(QPainter& p, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  DrawArcShape(p, ArcShape::Chord, x1, y1, x2, y2, x3, y3, x4, y4);
}

void GdiPolygon(QPainter& p, std::span<const QPoint> points) {
  if (points.size() < 2 || points.size() > std::size_t(INT_MAX)) return;
  GdiPrepare(p);
  if (p.brush().style() != Qt::NoBrush) {
    QPolygon polygon;
    for (const QPoint& point : points) polygon << QPoint(Limit(point.x()), Limit(point.y()));
    const QPen pen = p.pen();
    p.setPen(Qt::NoPen);
    p.drawPolygon(polygon, Qt::OddEvenFill);
    p.setPen(pen);
  }
  StrokeLines(p, points, true);
}

void GdiPolyline(QPainter& p, std::span<const QPoint> points) {
  GdiPrepare(p);
  StrokeLines(p, points, false);
}

void GdiLine(QPainter& p, int x1, int y1, int x2, int y2) {
  const QPoint line[] = {{x1, y1}, {x2, y2}};
  GdiPolyline(p, line);
}

GdiLineSetup GdiLineSetupOf(QPainter& p) {
  GdiLineSetup setup;
  setup.draws = p.pen().style() != Qt::NoPen;
  setup.walked = setup.draws && OnePixelPen(p);
  if (!setup.walked) return setup;
  setup.solid = DashWalk(p.pen()).Solid();
  setup.bounds = LogicalBounds(p);
  if (const std::optional<DirectPixels> direct = DirectTarget(p)) {
    setup.bits = direct->bits;
    setup.stride = direct->stride;
    setup.shift = direct->shift;
    setup.allowed = direct->allowed;
    setup.value = direct->value;
  }
  return setup;
}

void GdiPolyline(QPainter& p, const GdiLineSetup& setup, std::span<const QPoint> points) {
  GdiPrepare(p);
  StrokeLines(p, setup, points, false);
}

void GdiLine(QPainter& p, const GdiLineSetup& setup, int x1, int y1, int x2, int y2) {
  const QPoint line[] = {{x1, y1}, {x2, y2}};
  GdiPolyline(p, setup, line);
}

QRect GdiTextOut(QPainter& p, int x, int y, const QString& text, GdiBackground mode,
                 const QColor& background) {
  const QFontMetrics metrics = p.fontMetrics();
  // Far off the page the cell ends at the edge of the int range and nothing is drawn.
  const auto at = [](int from, int distance) {
    return int(std::clamp<qint64>(qint64(from) + distance, INT_MIN, INT_MAX));
  };
  const QRect cell(QPoint(x, y),
                   QPoint(at(x, metrics.horizontalAdvance(text) - 1), at(y, metrics.height() - 1)));
  if (text.isEmpty() || Limit(x) != x || Limit(y) != y) return cell;
  if (mode == GdiBackground::Opaque) p.fillRect(cell, background);
  p.drawText(QPoint(x, y + metrics.ascent()), text);
  return cell;
}

int GdiTextWidth(const QPainter& p, const QString& text) { return p.fontMetrics().horizontalAdvance(text); }

int GdiTextHeight(const QPainter& p) { return p.fontMetrics().height(); }

void GdiPenCursor::LineTo(int x, int y) {
  GdiLine(painter_, position_.x(), position_.y(), x, y);
  position_ = QPoint(x, y);
}

}  // namespace kv
