#include "graph3d/segment_store.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/fast_math.h"
#include "core/shared_state.h"
#include "graph3d/raster.h"

namespace kv {

void AddSegment(SegmentArray& Segs, double X1, double Y1, double Z1, double X2, double Y2, double Z2) {
  if (SegmentCursor < 0) return;
  if (std::size_t(SegmentCursor) + 1 >= Segs.size()) Segs.resize(std::size_t(SegmentCursor) + 2);
  TSegment3D& s = Segs[std::size_t(SegmentCursor)];
  s.X1 = X1, s.Y1 = Y1, s.Z1 = Z1, s.X2 = X2, s.Y2 = Y2, s.Z2 = Z2;
  ++SegmentCursor;
}

void AddSegment(std::span<TSegment3D> Segs, double X1, double Y1, double Z1, double X2, double Y2, double Z2) {
  if (SegmentCursor < 0 || std::size_t(SegmentCursor) >= Segs.size()) return;
  TSegment3D& s = Segs[std::size_t(SegmentCursor)];
  s.X1 = X1, s.Y1 = Y1, s.Z1 = Z1, s.X2 = X2, s.Y2 = Y2, s.Z2 = Z2;
  ++SegmentCursor;
}

namespace {

// Whether a zoom-in call is taken, after the count has been moved.
bool ZoomBookkeeping(double& Factor) {
  if (Factor > 1 && !(ZoomStepCount > 500)) ZoomStepCount += 1;
  if (Factor < 1) ZoomStepCount -= 1;
  if (Factor > 1 && ZoomStepCount >= 500) {
    ZoomStepCount = 500;
    Factor = 1;
    return false;
  }
  return true;
}

void ScaleRecords(std::span<TSegment3D> Segs, int High, double Factor) {
  if (Factor == 1) return;
  const int n = WalkCount(Segs, High);
  for (int i = 0; i < n; ++i) {
    TSegment3D& s = Segs[std::size_t(i)];
    const double p[6] = {s.X1 * Factor, s.Y1 * Factor, s.Z1 * Factor, s.X2 * Factor, s.Y2 * Factor, s.Z2 * Factor};
    if (std::isfinite(p[0] + p[1] + p[2] + p[3] + p[4] + p[5])) {
      s.X1 = p[0], s.Y1 = p[1], s.Z1 = p[2], s.X2 = p[3], s.Y2 = p[4], s.Z2 = p[5];
      continue;
    }
    double* v[6] = {&s.X1, &s.Y1, &s.Z1, &s.X2, &s.Y2, &s.Z2};
    for (double* c : v) {
      const double product = *c * Factor;
      if (!std::isfinite(product)) break;
      *c = product;
    }
  }
}

void TranslateRecords(std::span<TSegment3D> Segs, int High, double Dx, double Dy, double Dz) {
  const int n = WalkCount(Segs, High);
  for (int i = 0; i < n; ++i) {
    TSegment3D& s = Segs[std::size_t(i)];
    s.X1 += Dx, s.X2 += Dx;
    s.Y1 += Dy, s.Y2 += Dy;
    s.Z1 += Dz, s.Z2 += Dz;
  }
}

bool TableStep(qint32 step, double& c, double& sn) {
  if (step == 0 || !AngleTable::Holds(step)) return false;
  c = CosTable[step];
  sn = SinTable[step];
  return true;
}

}  // namespace

void ScaleScene(std::span<TSegment3D> Segs, int High, double Factor) {
  if (ZoomBookkeeping(Factor)) ScaleRecords(Segs, High, Factor);
}

void TranslateScene(std::span<TSegment3D> Segs, int High, qint32 Dx, qint32 Dy, qint32 Dz) {
  TranslationTotalX += Dx;
  TranslationTotalY += Dy;
  TranslationTotalZ += Dz;
  if (TranslationTotalZ >= 2500 || TranslationTotalZ <= -2500) {
    TranslationTotalZ -= Dz;
    Dz = 0;
  }
  TranslateRecords(Segs, High, Dx, Dy, Dz);
}

void RotateScene(std::span<TSegment3D> Segs, int High, qint32 StepX, qint32 StepY, qint32 StepZ) {
  double cz = 1, sz = 0, cx = 1, sx = 0, cy = 1, sy = 0;
  const bool turnZ = TableStep(StepZ, cz, sz);
  const bool turnX = TableStep(StepX, cx, sx);
  const bool turnY = TableStep(StepY, cy, sy);
  if (!turnZ && !turnX && !turnY) return;
  const int n = WalkCount(Segs, High);
  const auto turn = [&](double& x, double& y, double& z) {
    if (turnZ) {
      const double x1 = x * cz - y * sz;
      y = x * sz + y * cz;
      x = x1;
    }
    if (turnX) {
      const double y1 = y * cx - z * sx;
      z = y * sx + z * cx;
      y = y1;
    }
    if (turnY) {
      const double z1 = z * cy - x * sy;
      x = z * sy + x * cy;
      z = z1;
    }
  };
  for (int i = 0; i < n; ++i) {
    TSegment3D& s = Segs[std::size_t(i)];
    turn(s.X1, s.Y1, s.Z1);
    turn(s.X2, s.Y2, s.Z2);
  }
}

void FillAngleTables() {
  const int t = std::clamp(int(AngleStepDivisor), 1, 50);
  const Extended pi = std::numbers::pi_v<Extended>;
  for (int k = -t; k <= t; ++k) {
    const Extended a = ((Extended(k) * pi / 180) * 2) / t;
    SinTable[k] = double(std::sin(a));
    CosTable[k] = double(std::cos(a));
  }
}

void ScalePicture(std::span<const std::span<TSegment3D>> Arrays, std::span<const int> Highs, double Factor) {
  const std::size_t count = std::min(Arrays.size(), Highs.size());
  bool taken = true;
  if (Factor > 1) {
    // The calls of one step are taken exactly when the last of them would be.
    const Extended after = ZoomStepCount + Extended(count);
    taken = after < 500;
    if (!taken) {
      ZoomStepCount = 500;
      return;
    }
  }
  for (std::size_t i = 0; i < count; ++i) ScaleScene(Arrays[i], Highs[i], Factor);
}

void TranslatePicture(std::span<const std::span<TSegment3D>> Arrays, std::span<const int> Highs, qint32 Dx,
                      qint32 Dy, qint32 Dz) {
  const std::size_t count = std::min(Arrays.size(), Highs.size());
  const double after = TranslationTotalZ + double(Dz) * double(count);
  if (after >= 2500 || after <= -2500) Dz = 0;
  for (std::size_t i = 0; i < count; ++i) TranslateScene(Arrays[i], Highs[i], Dx, Dy, Dz);
}

void RotatePicture(std::span<const std::span<TSegment3D>> Arrays, std::span<const int> Highs, qint32 StepX,
                   qint32 StepY, qint32 StepZ) {
  const std::size_t count = std::min(Arrays.size(), Highs.size());
  for (std::size_t i = 0; i < count; ++i) RotateScene(Arrays[i], Highs[i], StepX, StepY, StepZ);
}

namespace {

constexpr Extended kIntLimit = 2147483647.0L;

// Halves to even without the library's switch of the control word, which costs more than the rest.
bool ScreenCoordinate(Extended v, qint32 centre, qint32& out) {
  if (!(v > -4e18L && v < 4e18L)) return false;
  const Extended r = fastmath::detail::NearestWhole(v) + centre;
  if (r > kIntLimit || r < -kIntLimit - 1) return false;
  out = qint32(fastmath::detail::WholeToInt(r));
  return true;
}

}  // namespace

bool ProjectPoint(double x, double y, double z, qint32& ScreenX, qint32& ScreenY) {
  const Extended d = EyeDistance;
  const Extended depth = d + z;
  if (depth == 0 || !std::isfinite(depth)) return false;
  qint32 sx, sy;
  if (!ScreenCoordinate(Extended(x) * d / depth, ScreenCentreX, sx)) return false;
  if (!ScreenCoordinate(-Extended(y) * d / depth, ScreenCentreY, sy)) return false;
  ScreenX = sx;
  ScreenY = sy;
  return true;
}

bool ProjectSegment(TSegment3D& s) {
  qint32 x1, y1, x2, y2;
  if (!ProjectPoint(s.X1, s.Y1, s.Z1, x1, y1) || !ProjectPoint(s.X2, s.Y2, s.Z2, x2, y2)) return false;
  s.ScreenX1 = x1, s.ScreenY1 = y1, s.ScreenX2 = x2, s.ScreenY2 = y2;
  return true;
}

qint32 ClampedCoordinate(Extended v) {
  if (std::isnan(v)) return 0;
  v = std::clamp(v, -kIntLimit, kIntLimit);
  return qint32(fastmath::detail::WholeToInt(fastmath::detail::NearestWhole(v)));
}

void SceneMoveToClamped(Canvas& c, Extended X, Extended Y) { c.MoveTo(ClampedCoordinate(X), ClampedCoordinate(Y)); }

namespace {

// The part of the line inside the rectangle, by Liang and Barsky; false when nothing of it is inside.
bool ClipLine(double& x0, double& y0, double& x1, double& y1, double left, double top, double right,
              double bottom) {
  double t0 = 0, t1 = 1;
  const double dx = x1 - x0, dy = y1 - y0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - left, right - x0, y0 - top, bottom - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0) {
      if (r > t1) return false;
      if (r > t0) t0 = r;
    } else {
      if (r < t0) return false;
      if (r < t1) t1 = r;
    }
  }
  const double ax = x0 + t0 * dx, ay = y0 + t0 * dy;
  x1 = x0 + t1 * dx, y1 = y0 + t1 * dy;
  x0 = ax, y0 = ay;
  return true;
}

struct ClipBox {
  double left, top, right, bottom;
};

ClipBox PictureBox(const Canvas& c) {
  const QImage* image = c.Image();
  const double w = image ? image->width() : 0, h = image ? image->height() : 0;
  const QPoint o = c.Origin();
  return {-o.x() - 2.0, -o.y() - 2.0, w - o.x() + 2.0, h - o.y() + 2.0};
}

bool Inside(const ClipBox& b, double x, double y) {
  return x >= b.left && x <= b.right && y >= b.top && y <= b.bottom;
}

}  // namespace

void SceneLineToClamped(Canvas& c, Extended X, Extended Y) {
  const qint32 x = ClampedCoordinate(X), y = ClampedCoordinate(Y);
  const QPoint from = c.PenPos();
  const ClipBox box = PictureBox(c);
  const bool direct = DirectLines(c);
  if (Inside(box, from.x(), from.y()) && Inside(box, x, y)) {
    if (!direct) {
      c.LineTo(x, y);
      return;
    }
    DirectLine(c, from.x(), from.y(), x, y);
    c.MoveTo(x, y);
    return;
  }
  double x0 = from.x(), y0 = from.y(), x1 = x, y1 = y;
  if (ClipLine(x0, y0, x1, y1, box.left, box.top, box.right, box.bottom)) {
    const int ax = int(std::nearbyint(x0)), ay = int(std::nearbyint(y0));
    const int bx = int(std::nearbyint(x1)), by = int(std::nearbyint(y1));
    if (direct) {
      DirectLine(c, ax, ay, bx, by);
    } else {
      c.MoveTo(ax, ay);
      c.LineTo(bx, by);
    }
  }
  c.MoveTo(x, y);
}

bool DrawScreenPolygon(Canvas& c, std::span<const QPoint> Corners) {
  if (Corners.size() < 2) return false;
  const ClipBox box = PictureBox(c);
  bool inside = true;
  for (const QPoint& p : Corners) inside = inside && Inside(box, p.x(), p.y());
  if (inside) {
    if (DirectFill(c))
      DirectPolygon(c, Corners);
    else
      c.Polygon(Corners);
    return true;
  }
  // Sutherland-Hodgman against the picture's box; the edges along the box lie outside the picture.
  std::array<QPointF, 64> bufferA{}, bufferB{};
  if (Corners.size() > 16) return false;
  std::size_t n = Corners.size();
  for (std::size_t i = 0; i < n; ++i) bufferA[i] = QPointF(Corners[i]);
  QPointF* in = bufferA.data();
  QPointF* out = bufferB.data();
  for (int edge = 0; edge < 4 && n > 0; ++edge) {
    const auto inner = [&](const QPointF& p) {
      switch (edge) {
        case 0: return p.x() >= box.left;
        case 1: return p.x() <= box.right;
        case 2: return p.y() >= box.top;
        default: return p.y() <= box.bottom;
      }
    };
    const auto cut = [&](const QPointF& a, const QPointF& b) {
      const double limit = edge == 0 ? box.left : edge == 1 ? box.right : edge == 2 ? box.top : box.bottom;
      const double t = edge < 2 ? (limit - a.x()) / (b.x() - a.x()) : (limit - a.y()) / (b.y() - a.y());
      return a + (b - a) * t;
    };
    std::size_t m = 0;
    for (std::size_t i = 0; i < n && m + 2 <= bufferA.size(); ++i) {
      const QPointF& a = in[i];
      const QPointF& b = in[(i + 1) % n];
      const bool ia = inner(a), ib = inner(b);
      if (ia) out[m++] = a;
      if (ia != ib) out[m++] = cut(a, b);
    }
    std::swap(in, out);
    n = m;
  }
  if (n < 3) return false;
  std::array<QPoint, 64> clipped{};
  for (std::size_t i = 0; i < n; ++i)
    clipped[i] = QPoint(int(std::nearbyint(in[i].x())), int(std::nearbyint(in[i].y())));
  if (DirectFill(c))
    DirectPolygon(c, std::span<const QPoint>(clipped.data(), n));
  else
    c.Polygon(std::span<const QPoint>(clipped.data(), n));
  return true;
}

void SceneTextOut(Canvas& c, int X, int Y, const QString& Text) {
  if (!NearPicture(X, Y)) return;
  const QRect cell = c.TextOut(X, Y, Text);
  std::vector<QRect>& cells = SceneTextCells();
  if (cells.size() < 4096 && !cell.isEmpty()) {
    cells.push_back(cell);
    SceneTextRecords().push_back({QPoint(X, Y), Text, c.Font, c.FontColor, c.TransparentText, c.Brush.Color, cell});
  }
  if (const auto& observer = SceneTextObserver()) observer(X, Y, Text, c.FontColor);
}

std::vector<QRect>& SceneTextCells() {
  static std::vector<QRect> cells;
  [[maybe_unused]] static const bool enrolled = EnrolTable(cells);
  return cells;
}

std::vector<SceneTextRecord>& SceneTextRecords() {
  static std::vector<SceneTextRecord> records;
  [[maybe_unused]] static const bool enrolled = EnrolTable(records);
  return records;
}

std::function<void(int, int, const QString&, TColor)>& SceneTextObserver() {
  static std::function<void(int, int, const QString&, TColor)> observer;
  [[maybe_unused]] static const bool enrolled = EnrolTable(observer);
  return observer;
}

qint32 HalfRounded(int Size) { return qint32(std::nearbyint(double(Size) / 2)); }

bool LineCrossesBox(const QLineF& line, const QRectF& box) {
  if (box.contains(line.p1()) || box.contains(line.p2())) return true;
  const QLineF edges[4] = {{box.topLeft(), box.topRight()},
                           {box.topRight(), box.bottomRight()},
                           {box.bottomRight(), box.bottomLeft()},
                           {box.bottomLeft(), box.topLeft()}};
  return std::any_of(std::begin(edges), std::end(edges),
                     [&line](const QLineF& e) { return line.intersects(e) == QLineF::BoundedIntersection; });
}

}  // namespace kv
