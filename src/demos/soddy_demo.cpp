#include "demos/soddy_demo.h"

#include <QWidget>
#include <cmath>

#include "core/canvas.h"
#include "core/number_text.h"
#include "core/types.h"
#include "core/window_keys.h"
#include "demos/demo_drawing.h"
#include "demos/demo_points.h"
#include "demos/demonstration_painter.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"

namespace kv {

namespace {

void CircleAbout(Canvas& canvas, double x, double y, double r) {
  const int sx = DemoSx(x), sy = DemoSy(y);
  const int rx = int(std::lround(r / ScaleX)), ry = int(std::lround(r / ScaleY));
  canvas.Ellipse(sx - rx, sy - ry, sx + rx, sy + ry);
}

void DrawSoddyCircles() {
  Canvas& canvas = DemoCanvas();
  QWidget* panel = PanelForm(kSoddyCirclesPanel.ClassName());
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  const double x1 = DemoPointX[1], y1 = DemoPointY[1], x2 = DemoPointX[2], y2 = DemoPointY[2];
  const double x3 = DemoPointX[3], y3 = DemoPointY[3];
  const double d12 = std::hypot(x2 - x1, y2 - y1), d13 = std::hypot(x3 - x1, y3 - y1);
  const double d23 = std::hypot(x3 - x2, y3 - y2);
  const SoddyRadii radii = SoddyCircleRadiiOf({x1, y1}, {x2, y2}, {x3, y3});

  const bool fill = PanelChecked(panel, "Chb_Fuellen");
  const struct {
    double x, y, r;
    TColor colour;
  } circles[] = {{x1, y1, radii.r1, clRed}, {x2, y2, radii.r2, clYellow}, {x3, y3, radii.r3, clBlue}};
  for (const auto& circle : circles) {
    canvas.Brush.Style = fill ? GdiBrushStyle::Solid : GdiBrushStyle::Clear;
    canvas.Brush.Color = circle.colour;
    CircleAbout(canvas, circle.x, circle.y, circle.r);
  }
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.MoveTo(DemoSx(x1), DemoSy(y1));
  canvas.LineTo(DemoSx(x2), DemoSy(y2));
  canvas.LineTo(DemoSx(x3), DemoSy(y3));
  canvas.LineTo(DemoSx(x1), DemoSy(y1));

  // A side of length 0 leaves no angle to measure: the angles read 0 rather than an earlier figure's.
  DemoAngleValues& angles = DemoAngles();
  if (d12 == 0 || d13 == 0 || d23 == 0 || !TriangleCornerAngles({x1, y1}, {x2, y2}, {x3, y3}, angles)) angles = {};
  {
    ValueLines lines(canvas);
    if (lines.Shown()) {
      lines.At(20, "Radius Circle 1 r1 = " + MeasureText(radii.r1));
      lines.At(40, "Radius Circle 2 r2 = " + MeasureText(radii.r2));
      lines.At(60, "Radius Circle 3 r3 = " + MeasureText(radii.r3));
      lines.At(80, "Point P1 (" + TableNumberText(x1) + " / " + TableNumberText(y1) + ")");
      lines.At(100, "Point P2 (" + TableNumberText(x2) + " / " + TableNumberText(y2) + ")");
      lines.At(120, "Point P3 (" + TableNumberText(x3) + " / " + TableNumberText(y3) + ")");
      lines.At(140, "Angle P3-P1-P2 = " + MeasureText(angles.alpha) + "°");
      lines.At(160, "Angle P1-P3-P2 = " + MeasureText(angles.gamma) + "°");
      lines.At(180, "Angle P1-P2-P3 = " + MeasureText(angles.beta) + "°");
      lines.At(260, "Line segm. P1-P2 = " + MeasureText(d12));
      lines.At(280, "Line segm. P1-P3 = " + MeasureText(d13));
      lines.At(300, "Line segm. P2-P3 = " + MeasureText(d23));
      // The cross product: three points on a line have no area, where the sine of 180° leaves 1E-16.
      const double area = std::fabs((x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1)) / 2;
      lines.At(320, "Area triangle = " + MeasureText(area) + " SU");
      lines.At(340, "Area circle 1 = " + MeasureText(M_PI * radii.r1 * radii.r1) + " SU");
      lines.At(360, "Area circle 2 = " + MeasureText(M_PI * radii.r2 * radii.r2) + " SU");
      lines.At(380, "Area circle 3 = " + MeasureText(M_PI * radii.r3 * radii.r3) + " SU");
    }
  }
  const PointLabelMode mode = PointLabels(panel);
  if (mode == PointLabelMode::None) return;
  for (int i = 1; i <= std::min<int>(DemoPointCount, kDemoPointLimit); ++i) {
    const QString name = "P" + IntegerText(i);
    LabelAt(canvas, DemoSx(DemoPointX[i]), DemoSy(DemoPointY[i]), 15, -5,
            mode == PointLabelMode::Letters ? name : PointCoordinateLabel(name, DemoPointX[i], DemoPointY[i]));
  }
}

}  // namespace

SoddyRadii SoddyCircleRadii(double d12, double d13, double d23) {
  return {(d12 + d13 - d23) / 2, (d12 + d23 - d13) / 2, (d13 + d23 - d12) / 2};
}

namespace {

struct Corner {
  Extended ux, uy, vx, vy, u, v, w, dot, cross;
};

// The vectors from `at` to the two other corners, their lengths, the opposite side w, dot and cross product.
Corner CornerOf(QPointF at, QPointF p, QPointF q) {
  Corner c;
  c.ux = Extended(p.x()) - at.x();
  c.uy = Extended(p.y()) - at.y();
  c.vx = Extended(q.x()) - at.x();
  c.vy = Extended(q.y()) - at.y();
  c.u = std::hypot(c.ux, c.uy);
  c.v = std::hypot(c.vx, c.vy);
  c.w = std::hypot(Extended(q.x()) - p.x(), Extended(q.y()) - p.y());
  c.dot = c.ux * c.vx + c.uy * c.vy;
  c.cross = c.ux * c.vy - c.uy * c.vx;
  return c;
}

// The radius about `at`, (u + v - w) / 2, without the difference: (uv + u·v) / (u + v + w) at an angle
// up to 90°, cross² / ((uv - u·v)(u + v + w)) beyond it, where u + v - w cancels (a corner on the
// opposite side gives 0, one close to it its small radius).
double TouchingRadius(QPointF at, QPointF p, QPointF q) {
  const Corner c = CornerOf(at, p, q);
  const Extended sum = c.u + c.v + c.w;
  if (sum == 0 || !std::isfinite(sum)) return double((c.u + c.v - c.w) / 2);
  if (c.dot >= 0) return double((c.u * c.v + c.dot) / sum);
  return double(c.cross * c.cross / ((c.u * c.v - c.dot) * sum));
}

}  // namespace

SoddyRadii SoddyCircleRadiiOf(QPointF p1, QPointF p2, QPointF p3) {
  return {TouchingRadius(p1, p2, p3), TouchingRadius(p2, p3, p1), TouchingRadius(p3, p1, p2)};
}

void InstallSoddyDemonstration() {
  RegisterDemonstration(kDemoSoddyCircles, [](QObject*) {
    DrawSoddyCircles();
    return BlockResult::Continue;
  });
}

}  // namespace kv
