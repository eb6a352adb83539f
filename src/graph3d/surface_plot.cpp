#include "graph3d/surface_plot.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "core/number_text.h"
#include "graph3d/segment_store.h"

namespace kv {

namespace surface_plot_detail {

double Wrapped(double angle) {
  double a = std::fmod(angle, 360.0);
  if (a < 0) a += 360.0;
  return a;
}

QColor Blend(TColor low, TColor high, double t) {
  const QColor a = ToQColor(low), b = ToQColor(high);
  const auto mix = [t](int p, int q) { return int(std::lround(p + (q - p) * t)); };
  return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

// The view of the normalised box: turned by the z angle, tilted by the x angle, in mild perspective.
struct Camera {
  double ca, sa, cx, sx;
  double scale, centreX, centreY;
  static constexpr double kDistance = 7.0;

  Camera(const SurfacePlotSettings& s, int width, int height) {
    const double az = s.ViewAngleZ * std::numbers::pi / 180, ax = s.ViewAngleX * std::numbers::pi / 180;
    ca = std::cos(az), sa = std::sin(az), cx = std::cos(ax), sx = std::sin(ax);
    scale = std::min(width, height) * 0.24 * s.Magnification;
    centreX = s.CentX;
    centreY = s.CentY;
  }
  // Screen position and depth (larger is nearer to the viewer) of a normalised point.
  QPointF Project(double x, double y, double z, double& depth) const {
    const double u = x * ca - y * sa, v = x * sa + y * ca;
    const double up = v * cx + z * sx;
    depth = -v * sx + z * cx;
    const double f = kDistance / (kDistance - depth);
    return {centreX + u * scale * f, centreY - up * scale * f};
  }
  QPointF Project(double x, double y, double z) const {
    double d;
    return Project(x, y, z, d);
  }
};

}  // namespace surface_plot_detail

using namespace surface_plot_detail;

SurfacePlot::SurfacePlot(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::PointingHandCursor);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfacePlot::Change(const std::function<void(SurfacePlotSettings&)>& Edit) {
  Edit(s_);
  s_.ViewAngleX = Wrapped(s_.ViewAngleX);
  s_.ViewAngleZ = Wrapped(s_.ViewAngleZ);
  s_.Magnification = std::clamp(s_.Magnification, kMinMagnification, kMaxMagnification);
  Repaint();
}

void SurfacePlot::SetRangeLow(Axis A, double V) {
  double* r = ranges_[int(A)];
  r[0] = V == r[1] ? V - 1 : V;
  Repaint();
}

void SurfacePlot::SetRangeHigh(Axis A, double V) {
  double* r = ranges_[int(A)];
  r[1] = V == r[0] ? V + 1 : V;
  Repaint();
}

void SurfacePlot::SetGridSize(int Columns, int Rows) {
  columns_ = std::max(Columns, 0);
  rows_ = std::max(Rows, 0);
  matrix_.assign(std::size_t(columns_) * std::size_t(rows_), 0.0);
  Repaint();
}

void SurfacePlot::SetElem(int Column, int Row, double Value) {
  if (Column < 1 || Row < 1 || Column > columns_ || Row > rows_) return;
  matrix_[std::size_t(Row - 1) * std::size_t(columns_) + std::size_t(Column - 1)] = Value;
  dirty_ = true;
}

double SurfacePlot::Elem(int Column, int Row) const {
  if (Column < 1 || Row < 1 || Column > columns_ || Row > rows_) return 0;
  return matrix_[std::size_t(Row - 1) * std::size_t(columns_) + std::size_t(Column - 1)];
}

void SurfacePlot::SuspendRepaint() { ++suspended_; }

void SurfacePlot::ResumeRepaint() {
  if (suspended_ > 0) --suspended_;
  Repaint();
}

void SurfacePlot::ResetView() {
  Change([this](SurfacePlotSettings& s) {
    s.CentX = width() / 2;
    s.CentY = height() / 2;
    s.ScaleFactX = s.ScaleFactY = s.ScaleFactZ = 1;
    s.ViewAngleX = 66;
    s.ViewAngleZ = 135;
    s.Magnification = 1;
  });
}

void SurfacePlot::Repaint() {
  dirty_ = true;
  if (suspended_ > 0) return;
  update();
}

QImage SurfacePlot::Picture() {
  if (dirty_ || picture_.size() != size()) {
    picture_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    Render(picture_);
    dirty_ = false;
  }
  return picture_;
}

void SurfacePlot::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, Picture());
}

void SurfacePlot::mousePressEvent(QMouseEvent* Event) {
  lastMouse_ = Event->position().toPoint();
  QWidget::mousePressEvent(Event);
}

void SurfacePlot::mouseMoveEvent(QMouseEvent* Event) {
  const QPoint at = Event->position().toPoint();
  const QPoint d = at - lastMouse_;
  lastMouse_ = at;
  if (Event->buttons() & Qt::LeftButton) {
    switch (s_.MouseAction) {
      case PlotMouseAction::maRotate:
        Change([d](SurfacePlotSettings& s) {
          s.ViewAngleZ -= d.x() * 0.5;
          s.ViewAngleX -= d.y() * 0.5;
        });
        break;
      case PlotMouseAction::maRotXOnly: Change([d](SurfacePlotSettings& s) { s.ViewAngleX -= d.y() * 0.5; }); break;
      case PlotMouseAction::maRotZOnly: Change([d](SurfacePlotSettings& s) { s.ViewAngleZ -= d.x() * 0.5; }); break;
      case PlotMouseAction::maPan:
        Change([d](SurfacePlotSettings& s) {
          s.CentX += d.x();
          s.CentY += d.y();
        });
        break;
      case PlotMouseAction::maZoom:
        Change([d](SurfacePlotSettings& s) { s.Magnification *= std::exp(-d.y() * 0.01); });
        break;
      case PlotMouseAction::maNone: break;
    }
  }
  if (OnMouseMoveOverPlot) OnMouseMoveOverPlot();
  QWidget::mouseMoveEvent(Event);
}

void SurfacePlot::Render(QImage& Target) {
  ++renderCount_;
  Target.fill(ToQColor(s_.ColorBakGnd));
  QPainter p(&Target);
  const Camera cam(s_, Target.width(), Target.height());
  const double hx = s_.ScaleFactX, hy = s_.ScaleFactY, hz = s_.ScaleFactZ;
  const auto normal = [this](int axis, double v) {
    const double lo = ranges_[axis][0], hi = ranges_[axis][1];
    return 2 * (v - lo) / (hi - lo) - 1;
  };

  // The box's corners, index bit 0 x, bit 1 y, bit 2 z (set = high side).
  std::array<QPointF, 8> corner;
  std::array<double, 8> cornerDepth;
  for (int k = 0; k < 8; ++k)
    corner[std::size_t(k)] = cam.Project(k & 1 ? hx : -hx, k & 2 ? hy : -hy, k & 4 ? hz : -hz, cornerDepth[std::size_t(k)]);
  const int nearest = int(std::max_element(cornerDepth.begin(), cornerDepth.end()) - cornerDepth.begin());
  // A face is at the back when it does not hold the nearest corner.
  struct Face {
    int axis, side;  // the axis the face is normal to and its side (0 low, 1 high)
  };
  std::vector<Face> backFaces;
  for (int axis = 0; axis < 3; ++axis) {
    const int nearSide = (nearest >> axis) & 1;
    backFaces.push_back({axis, 1 - nearSide});
  }
  const auto faceCorners = [&corner](const Face& f) {
    std::array<int, 4> idx{};
    const int a = (f.axis + 1) % 3, b = (f.axis + 2) % 3;
    const int base = f.side << f.axis;
    idx[0] = base;
    idx[1] = base | (1 << a);
    idx[2] = base | (1 << a) | (1 << b);
    idx[3] = base | (1 << b);
    QPolygonF poly;
    for (int i : idx) poly << corner[std::size_t(i)];
    return poly;
  };
  if (s_.BoxStyle == BoundBoxStyle::bbFaces) {
    p.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < backFaces.size(); ++i) {
      p.setBrush(Blend(s_.ColorCubeFaceLow, s_.ColorCubeFaceHigh, double(i) / 2));
      p.drawPolygon(faceCorners(backFaces[i]));
    }
  }
  if (s_.BoxStyle != BoundBoxStyle::bbNone) {
    p.setBrush(Qt::NoBrush);
    p.setPen(ToQColor(s_.ColorCubeFrame));
    for (const Face& f : backFaces) p.drawPolygon(faceCorners(f));
  }

  // The axes along three edges of the box's bottom and back, with ticks and labels, drawn before the
  // cells so that the surface hides them where it passes in front.
  const bool visible[3] = {s_.VisibleXCoords, s_.VisibleYCoords, s_.VisibleZCoords};
  const TColor colours[3] = {s_.ColorXCoords, s_.ColorYCoords, s_.ColorZCoords};
  const int decimals[3] = {s_.DecPlaceX, s_.DecPlaceY, s_.DecPlaceZ};
  const int ticks[3] = {s_.MinTickX, s_.MinTickY, s_.MinTickZ};
  const double half[3] = {hx, hy, hz};
  // Each axis runs through the box corner opposite the nearest one in the two other directions.
  const int far = 7 - nearest;
  QFont font = p.font();
  font.setPixelSize(11);
  p.setFont(font);
  const QFontMetricsF metrics(font);
  std::vector<QRectF> labelBoxes;
  // The lines of the frame and the axes, which no label may cross.
  std::vector<QLineF> lines;
  if (s_.BoxStyle != BoundBoxStyle::bbNone) {
    for (const Face& f : backFaces) {
      const QPolygonF poly = faceCorners(f);
      for (int i = 0; i < poly.size(); ++i) lines.emplace_back(poly[i], poly[(i + 1) % poly.size()]);
    }
    for (int axis = 0; axis < 3; ++axis)
      lines.emplace_back(corner[std::size_t(nearest)], corner[std::size_t(nearest ^ (1 << axis))]);
  }
  std::array<std::array<double, 3>, 3> axisStart{}, axisEnd{};
  for (int axis = 0; axis < 3; ++axis) {
    double base[3];
    for (int k = 0; k < 3; ++k) base[k] = (far >> k) & 1 ? half[k] : -half[k];
    if (axis == 2) base[0] = ((nearest >> 0) & 1) ? half[0] : -half[0];  // the upright at a side edge
    auto& a = axisStart[std::size_t(axis)];
    auto& b = axisEnd[std::size_t(axis)];
    for (int k = 0; k < 3; ++k) a[std::size_t(k)] = b[std::size_t(k)] = base[k];
    a[std::size_t(axis)] = -half[axis];
    b[std::size_t(axis)] = half[axis];
    if (visible[axis]) lines.emplace_back(cam.Project(a[0], a[1], a[2]), cam.Project(b[0], b[1], b[2]));
  }
  const auto free = [&labelBoxes, &lines](const QRectF& box) {
    const QRectF margin = box.adjusted(-2, -2, 2, 2);
    return std::none_of(labelBoxes.begin(), labelBoxes.end(), [&box](const QRectF& b) { return b.intersects(box); }) &&
           std::none_of(lines.begin(), lines.end(), [&margin](const QLineF& l) { return LineCrossesBox(l, margin); });
  };
  for (int axis = 0; axis < 3; ++axis) {
    if (!visible[axis]) continue;
    const auto& a = axisStart[std::size_t(axis)];
    const auto& b = axisEnd[std::size_t(axis)];
    p.setPen(ToQColor(colours[axis]));
    p.drawLine(cam.Project(a[0], a[1], a[2]), cam.Project(b[0], b[1], b[2]));
    const int count = std::max(ticks[axis], 1) + 1;
    for (int t = 0; t <= count; ++t) {
      double at[3] = {a[0], a[1], a[2]};
      at[axis] = -half[axis] + 2 * half[axis] * t / count;
      const QPointF q = cam.Project(at[0], at[1], at[2]);
      p.drawLine(q, q + QPointF(0, 4));
      const double value = ranges_[axis][0] + (ranges_[axis][1] - ranges_[axis][0]) * t / count;
      const QString text = FixedText(value, std::max(decimals[axis], 0));
      // Right below the tick, or left of it where a line runs through that place; where two axes meet
      // at a corner a line or two lower; left out when every place is taken.
      const QRectF shape = metrics.boundingRect(text);
      std::optional<QPointF> place;
      for (int line = 0; line < 3 && !place; ++line)
        for (const double dx : {3.0, -3.0 - shape.right()}) {
          const QPointF candidate = q + QPointF(dx, 15 + line * metrics.height());
          if (free(shape.translated(candidate))) {
            place = candidate;
            break;
          }
        }
      if (!place) continue;
      const QPointF written = *place;
      const QRectF box = shape.translated(written);
      labelBoxes.push_back(box);
      p.drawText(written, text);
      if (const auto& observer = SceneTextObserver())
        observer(int(written.x()), int(written.y()), text, colours[axis]);
    }
  }
  // The cells, each grid point projected once, drawn from the back to the front.
  const int nc = columns_, nr = rows_;
  if (nc >= 2 && nr >= 2) {
    std::vector<QPointF> pts(std::size_t(nc) * std::size_t(nr));
    std::vector<double> depth(pts.size());
    for (int r = 1; r <= nr; ++r) {
      const double y = normal(1, ranges_[1][0] + (ranges_[1][1] - ranges_[1][0]) * (r - 1) / (nr - 1)) * hy;
      for (int c = 1; c <= nc; ++c) {
        const std::size_t at = std::size_t(r - 1) * std::size_t(nc) + std::size_t(c - 1);
        const double x = normal(0, ranges_[0][0] + (ranges_[0][1] - ranges_[0][0]) * (c - 1) / (nc - 1)) * hx;
        const double z = normal(2, matrix_[at]) * hz;
        pts[at] = cam.Project(x, y, z, depth[at]);
      }
    }
    struct Cell {
      float depth;
      int index;
    };
    std::vector<Cell> cells;
    cells.reserve(std::size_t(nc - 1) * std::size_t(nr - 1));
    for (int r = 1; r < nr; ++r)
      for (int c = 1; c < nc; ++c) {
        const std::size_t a = std::size_t(r - 1) * std::size_t(nc) + std::size_t(c - 1);
        const double d = depth[a] + depth[a + 1] + depth[a + std::size_t(nc)] + depth[a + std::size_t(nc) + 1];
        cells.push_back({float(d), int(a)});
      }
    std::sort(cells.begin(), cells.end(), [](const Cell& l, const Cell& r) { return l.depth < r.depth; });
    const double lo = s_.ColorScaleLow, hi = s_.ColorScaleHigh;
    const QPen mesh(ToQColor(s_.ColorMesh));
    for (const Cell& cell : cells) {
      const std::size_t a = std::size_t(cell.index);
      const std::size_t q[4] = {a, a + 1, a + std::size_t(nc) + 1, a + std::size_t(nc)};
      double v;
      if (s_.ColorCodeAvg)
        v = (matrix_[q[0]] + matrix_[q[1]] + matrix_[q[2]] + matrix_[q[3]]) / 4;
      else
        v = std::max({matrix_[q[0]], matrix_[q[1]], matrix_[q[2]], matrix_[q[3]]});
      const double t = hi == lo ? 0 : std::clamp((v - lo) / (hi - lo), 0.0, 1.0);
      QColor colour = Blend(s_.ColorLow, s_.ColorHigh, t);
      if (OnBeforeRenderPolygon) {
        bool handled = false;
        OnBeforeRenderPolygon(int(a % std::size_t(nc)) + 1, int(a / std::size_t(nc)) + 1, handled, colour);
        if (handled) continue;
      }
      const QPointF poly[4] = {pts[q[0]], pts[q[1]], pts[q[2]], pts[q[3]]};
      p.setBrush(colour);
      p.setPen(s_.MeshVisible ? mesh : QPen(colour));
      p.drawConvexPolygon(poly, 4);
    }
  }

  // The front edges of the frame.
  if (s_.BoxStyle != BoundBoxStyle::bbNone) {
    p.setPen(ToQColor(s_.ColorCubeHidLin));
    for (int axis = 0; axis < 3; ++axis) p.drawLine(corner[std::size_t(nearest)], corner[std::size_t(nearest ^ (1 << axis))]);
  }

  if (OnDataRendered) OnDataRendered(p);
}

}  // namespace kv
