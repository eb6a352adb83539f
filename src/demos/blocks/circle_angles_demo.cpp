#include "demos/blocks/circle_angles_demo.h"

#include <QLabel>
#include <QPointF>
#include <QScrollBar>
#include <QSignalBlocker>
#include <cmath>
#include <optional>

#include "core/canvas.h"
#include "core/display_settings.h"
#include "core/number_text.h"
#include "core/shared_state.h"
#include "demos/circle_angles_panel.h"
#include "demos/demo_drawing.h"
#include "demos/demonstration_painter.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"

namespace kv {

namespace {

constexpr double kSectorRadius = 2;

CircleAngleValues& Values() {
  static CircleAngleValues values;
  return values;
}
[[maybe_unused]] const bool valuesResetRegistered = RegisterStateReset([] { Values() = {}; });

QPointF OnCircle(double degrees, double r) {
  const double t = degrees * M_PI / 180;
  return {r * std::cos(t), r * std::sin(t)};
}

double Distance(QPointF p, QPointF q) { return std::hypot(p.x() - q.x(), p.y() - q.y()); }

// The angle in degrees between the rays `u` and `v` from the atan2 of their cross and dot products; empty for
// a ray of length 0.
std::optional<double> AngleBetween(QPointF u, QPointF v) {
  if ((u.x() == 0 && u.y() == 0) || (v.x() == 0 && v.y() == 0)) return std::nullopt;
  const double degrees = std::atan2(std::fabs(u.x() * v.y() - u.y() * v.x()), u.x() * v.x() + u.y() * v.y()) * 180 / M_PI;
  return std::isfinite(degrees) ? std::optional<double>(degrees) : std::nullopt;
}

// The angle at `vertex` of the triangle vertex, p, q.
std::optional<double> AngleAt(QPointF vertex, QPointF p, QPointF q) { return AngleBetween(p - vertex, q - vertex); }

void Disc(Canvas& canvas, QPoint at, TColor colour) {
  canvas.Brush.Style = GdiBrushStyle::Solid;
  canvas.Brush.Color = colour;
  canvas.Ellipse(at.x() - 4, at.y() - 4, at.x() + 4, at.y() + 4);
  canvas.Brush.Style = GdiBrushStyle::Clear;
}

// Keeps B < A < C < D on the bars: each range ends one degree short of its neighbours.
void KeepBarOrder(TForm287& panel) {
  const int a = panel.Scr_A->value(), b = panel.Scr_B->value(), c = panel.Scr_C->value(),
            d = panel.Scr_d->value();
  const QSignalBlocker blockA(panel.Scr_A), blockB(panel.Scr_B), blockC(panel.Scr_C), blockD(panel.Scr_d);
  panel.Scr_B->setMaximum(a - 1);
  panel.Scr_A->setRange(b + 1, c - 1);
  panel.Scr_C->setRange(a + 1, d - 1);
  panel.Scr_d->setMinimum(c + 1);
}

}  // namespace

const CircleAngleValues& CircleAngles() { return Values(); }

void ComputeCircleAngles(double a, double b, double c, double d, double r) {
  const QPointF M(0, 0), A = OnCircle(a, r), B = OnCircle(b, r), C = OnCircle(c, r), D = OnCircle(d, r);
  CircleAngleValues& v = Values();
  // D at 360° and B at 0° are one point (their distance is the rounding of 2π): the chord BD is then the
  // tangent at B, drawn the way D came, and ABD its limit, half the arc AD (the sides' lengths gave 90°).
  const QPointF bd = Distance(B, D) <= 1e-9 * r ? QPointF(std::sin(b * M_PI / 180), -std::cos(b * M_PI / 180)) : D - B;
  if (const auto abd = AngleBetween(A - B, bd)) v.abd = *abd;
  if (const auto amd = AngleAt(M, A, D)) v.amd = *amd;
  if (const auto acd = AngleAt(C, A, D)) v.acd = *acd;
}

void DrawCircleAnglesDemonstration() {
  TForm287* panel = Form287.data();
  if (!panel) return;
  Canvas& canvas = DemoCanvas();
  const double r = panel->Scr_Rad_Winkelkreis->value() / 10.0;
  panel->Label4->setText(IntegerText(panel->Scr_A->value()) + "°");
  panel->Label5->setText(IntegerText(panel->Scr_B->value()) + "°");
  panel->Label6->setText(IntegerText(panel->Scr_C->value()) + "°");
  panel->Label7->setText(IntegerText(panel->Scr_d->value()) + "°");
  panel->Label8->setText(FixedText(r, 1, 12));

  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.Pen.Width = 1;
  canvas.Ellipse(DemoSx(-r), DemoSy(r), DemoSx(r), DemoSy(-r));

  const double a = panel->Scr_A->value(), b = panel->Scr_B->value(), c = panel->Scr_C->value(),
               d = panel->Scr_d->value();
  KeepBarOrder(*panel);

  const QPointF M(0, 0), A = OnCircle(a, r), B = OnCircle(b, r), C = OnCircle(c, r), D = OnCircle(d, r);
  const auto screen = [](QPointF p) { return QPoint(DemoSx(p.x()), DemoSy(p.y())); };
  const QPoint sm = screen(M), sa = screen(A), sb = screen(B), sc = screen(C), sd = screen(D);
  for (const QPoint p : {sm, sa, sb, sc, sd}) Disc(canvas, p, clYellow);

  ComputeCircleAngles(a, b, c, d, r);
  const CircleAngleValues& v = Values();
  // The tangent at A; at 0° and 180° it is vertical and has no slope.
  const double ma = Distance(M, A);
  double theta = std::asin(A.y() / ma);
  if (A.x() < 0) theta = M_PI - theta;
  const double sine = std::sin(theta);
  if (std::abs(sine) < 1e-9) {
    canvas.Pen.Color = clBlack;
    canvas.Pen.Style = GdiPenStyle::Solid;
    canvas.Pen.Width = 1;
    DemoLine(canvas, A.x(), ViewYO, A.x(), ViewYU);
  } else {
    DrawClippedLine(canvas, clBlack, 0, 1, -std::cos(theta) / sine, r / sine, A.x(), A.y());
  }

  {
    ValueLines lines(canvas);
    if (lines.Shown()) {
      // The tangent, drawn before, stops at the texts' box instead of running through the angles.
      const QRect area = ValueLinesArea(canvas, {{20, "Chord tangent angle at A = 000.000 °"}, {170, "Radius r = 0.000"}});
      canvas.Brush.Style = GdiBrushStyle::Solid;
      canvas.Brush.Color = GraphBackColor;
      canvas.FillRect(area.adjusted(-2, -3, 2, 3));
      canvas.Brush.Style = GdiBrushStyle::Clear;
      lines.At(20, "Periphery angle ABD = " + TableNumberText(v.abd) + " °");
      lines.At(80, "Central angle AMD = " + TableNumberText(v.amd) + " °");
      lines.At(50, "Periphery angle ACD = " + TableNumberText(v.acd) + " °");
      lines.At(110, "Chord tangent angle at A = " + TableNumberText(v.tangent()) + " °");
      lines.At(140, "Base angle ADM / DAM = " + TableNumberText(v.base()) + " °");
      const TColor keys[] = {clGreen, clPurple, clRed, clBlue};
      for (int k = 0; k < 4; ++k) {
        canvas.Brush.Style = GdiBrushStyle::Solid;
        canvas.Brush.Color = keys[k];
        canvas.Ellipse(6, 22 + 30 * k, 14, 30 + 30 * k);
      }
      canvas.Brush.Style = GdiBrushStyle::Clear;
      lines.At(170, "Radius r = " + TableNumberText(Distance(M, A)));
    }
  }

  const auto sector = [&](QPointF vertex, QPointF from, QPointF to, TColor colour) {
    DrawSector(canvas, vertex.x(), vertex.y(), kSectorRadius, (from.x() - vertex.x()) / Distance(vertex, from),
               (from.y() - vertex.y()) / Distance(vertex, from), (to.x() - vertex.x()) / Distance(vertex, to),
               (to.y() - vertex.y()) / Distance(vertex, to), colour);
  };
  sector(B, A, D, clGreen);
  sector(C, D, A, clPurple);
  sector(M, A, D, clRed);
  const double first = theta + M_PI / 2, second = first + v.tangent() * M_PI / 180;
  DrawSector(canvas, A.x(), A.y(), kSectorRadius, std::cos(first), std::sin(first), std::cos(second),
             std::sin(second), clBlue);
  canvas.Brush.Style = GdiBrushStyle::Clear;

  canvas.Pen.Color = clBlack;
  const auto line = [&](QPoint p, QPoint q) {
    canvas.MoveTo(p.x(), p.y());
    canvas.LineTo(q.x(), q.y());
  };
  line(sm, sd);
  line(sd, sb);
  line(sm, sb);
  line(sm, sc);
  canvas.Pen.Color = clGreen;
  line(sa, sd);
  canvas.Pen.Color = clBlack;
  line(sa, sc);
  line(sc, sd);
  line(sm, sa);
  line(sa, sb);

  LabelAt(canvas, sm.x(), sm.y(), 10, 0, "M");
  LabelAt(canvas, sa.x(), sa.y(), -10, 0, "A");
  LabelAt(canvas, sb.x(), sb.y(), 10, 0, "B");
  LabelAt(canvas, sc.x(), sc.y(), 10, 0, "C");
  LabelAt(canvas, sd.x(), sd.y(), 10, 0, "D");
  for (const QPoint p : {sm, sa, sb, sc, sd}) Disc(canvas, p, clYellow);
}

void InstallCircleAnglesDemonstration() {
  RegisterDemonstration(kDemoAnglesInCircle, [](QObject*) {
    DrawCircleAnglesDemonstration();
    return BlockResult::Continue;
  });
}

}  // namespace kv
