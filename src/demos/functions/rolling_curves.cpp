#include "demos/functions/rolling_curves.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>
#include <cmath>

#include "core/canvas.h"
#include "core/display_settings.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "demos/demo_drawing.h"
#include "demos/demonstration_painter.h"
#include "demos/functions/cycloid_panel.h"
#include "demos/functions/function_demos.h"
#include "demos/functions/hypocycloid_panel.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/parametric_painter.h"

namespace kv {

namespace {

constexpr double kRollPi = 3.1415926535897932385;
constexpr int kCycloidSection = 74;
constexpr int kHypocycloidSection = 75;

QString RollFixed(double v, int decimals) { return FixedText(v, decimals, 12); }
// `scale` is the size of the terms the coordinates are sums of: below its rounding a coordinate reads 0.
QString RollPointText(const char* name, QPointF p, double scale) {
  return QString::fromLatin1(name) + " (" + DemoValueText(p.x(), 3, scale) + " / " + DemoValueText(p.y(), 3, scale) +
         ")";
}

// The red 6-pixel marker, with a black pen unless told otherwise.
void RollDot(Canvas& canvas, QPointF p, TColor pen = clBlack) {
  canvas.Pen.Color = pen;
  canvas.Pen.Width = 1;
  canvas.Pen.Style = GdiPenStyle::Solid;
  canvas.Brush.Style = GdiBrushStyle::Solid;
  canvas.Brush.Color = clRed;
  const int x = DemoSx(p.x()), y = DemoSy(p.y());
  canvas.Ellipse(x - 3, y - 3, x + 3, y + 3);
}

void RollCircle(Canvas& canvas, QPointF m, double radius) {
  canvas.Ellipse(DemoSx(m.x() - radius), DemoSy(m.y() + radius), DemoSx(m.x() + radius), DemoSy(m.y() - radius));
}

void RollFill(Canvas& canvas, bool fill, int fillIndex) {
  canvas.Brush.Style = fill ? GdiBrushStyle::Solid : GdiBrushStyle::Clear;
  canvas.Brush.Color = FillColours[size_t(fillIndex)];
}

struct RollingSetup {
  RollingCurve kind;
  double R = 0, r = 0, c = 0;
  int position = -360, minimum = -360;
  bool fill = true, circles = true, markP = true, markM = true;
};

void RollTrace(Canvas& canvas, const RollingSetup& s) {
  const double degree = kRollPi / 180;
  for (int i = s.minimum + 1; i <= s.position; ++i) {
    const double t = i * degree;
    const QPointF from = CyclePoint(s.kind, s.R, s.r, s.c, t - degree).P;
    const QPointF to = CyclePoint(s.kind, s.R, s.r, s.c, t).P;
    DemoLine(canvas, from.x(), from.y(), to.x(), to.y());
  }
}

void DrawRolling(const RollingSetup& s) {
  Canvas& canvas = DemoCanvas();
  const bool cycloid = s.kind == RollingCurve::Cycloid;
  const int section = cycloid ? kCycloidSection : kHypocycloidSection;
  const int rollingSlot = cycloid ? 1 : 2, traceSlot = cycloid ? 2 : 3;
  const double t = s.position * kRollPi / 180;
  SectionPen(canvas, section, 1);
  if (cycloid) {
    ParamRangeInPi = 360 / (2 * kRollPi * s.r);
  } else {
    RollFill(canvas, s.fill, 39);
    if (s.circles) {
      RollCircle(canvas, {0, 0}, s.R);
      RollDot(canvas, {0, 0}, SectionStyles[size_t(section)].Colours[1]);
    }
    canvas.Brush.Style = GdiBrushStyle::Clear;
  }
  const RollingPoints at = CyclePoint(s.kind, s.R, s.r, s.c, t);
  RollFill(canvas, s.fill, cycloid ? 38 : 40);
  SectionPen(canvas, section, rollingSlot);
  if (s.circles) {
    RollCircle(canvas, at.M, s.r);
    canvas.MoveTo(DemoSx(at.M.x()), DemoSy(at.M.y()));
    RollDot(canvas, at.M);
  }
  canvas.Brush.Style = GdiBrushStyle::Clear;
  if (s.circles) {
    if (cycloid) {
      SectionPen(canvas, section, traceSlot);
      DemoLine(canvas, at.M.x(), at.M.y(), at.P.x(), at.P.y());
      RollDot(canvas, at.P);
    } else {
      RollDot(canvas, at.P);
      SectionPen(canvas, section, traceSlot);
      DemoLine(canvas, at.M.x(), at.M.y(), at.P.x(), at.P.y());
    }
  }
  canvas.Brush.Style = GdiBrushStyle::Clear;
  SectionPen(canvas, section, traceSlot);
  RollTrace(canvas, s);
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  canvas.Pen.Style = GdiPenStyle::Solid;
  const double terms = cycloid ? s.r * std::fabs(t) + s.r + std::fabs(s.c) : std::fabs(s.R - s.r) + std::fabs(s.c);
  const auto pointLabels = [&] {
    const QPoint p(DemoSx(at.P.x()), DemoSy(at.P.y())), m(DemoSx(at.M.x()), DemoSy(at.M.y()));
    const QString pText = RollPointText("P", at.P, terms), mText = RollPointText("MP", at.M, terms);
    // Where the two labels would cover each other (P and its centre on one line at the start), the
    // centre's label goes below that of P.
    int mDy = 0;
    if (s.markP && s.markM) {
      QFont bold = canvas.Font;
      bold.setBold(true);
      const QFontMetrics metrics(bold);
      const QRect pBox(p, QSize(metrics.horizontalAdvance(pText), metrics.height()));
      if (pBox.intersects(QRect(m, QSize(metrics.horizontalAdvance(mText), metrics.height()))))
        mDy = pBox.bottom() + 1 - m.y();
    }
    // On the filled disc a black label would not read: it stands on a cell of the background, beside its dot.
    const bool onFill = s.fill && s.circles;
    const int dx = onFill ? 4 : 0;
    canvas.TransparentText = !onFill;
    canvas.Brush.Color = GraphBackColor;
    if (s.markP) LabelAt(canvas, p.x(), p.y(), dx, 0, pText);
    if (s.markM) LabelAt(canvas, m.x(), m.y(), dx, mDy, mText);
    canvas.TransparentText = true;
  };
  if (ShowGraphText) {
    ValueLines lines(canvas);
    const QString T = DemoValueText(t, 3);
    lines.At(10, "Rolled angle t = " + T);
    if (cycloid) {
      // A negative c in brackets, so that the formulae read "-(-0.700)*SIN", never "--0.700*SIN".
      const QString r3 = RollFixed(s.r, 3), c3 = s.c < 0 ? "(" + RollFixed(s.c, 3) + ")" : RollFixed(s.c, 3);
      lines.At(30, "Radius r = " + RollFixed(s.r, 1));
      lines.At(50, "Translation c = " + RollFixed(s.c, 1));
      lines.At(70, "x = " + r3 + "*" + "(" + T + ")-" + c3 + "*SIN(" + T + ")");
      lines.At(90, "y = " + r3 + "-" + c3 + "*COS(" + T + ")");
      pointLabels();
      // Under the formulae, above the circle, which starts at the left edge.
      lines.At(110, RollPointText("P", at.P, terms));
      lines.At(130, "MP (" + DemoValueText(at.M.x(), 3, terms) + " / " + RollFixed(s.r, 3) + ")");
    } else {
      const QString R1 = RollFixed(s.R, 1), r1 = RollFixed(s.r, 1), c1 = RollFixed(s.c, 1);
      lines.At(30, "Radius R = " + R1);
      lines.At(50, "Radius r = " + r1);
      lines.At(70, "Translation c = " + c1);
      lines.At(90, "x = (" + R1 + "-" + r1 + ")*COS(" + T + ")+" + "(" + c1 + ")*");
      lines.At(110, "    COS((" + R1 + "-" + r1 + ")/" + r1 + "*(" + T + "))");
      lines.At(130, "y = (" + R1 + "-" + r1 + ")*SIN(" + T + ")-" + "(" + c1 + ")*");
      lines.At(150, "    SIN((" + R1 + "-" + r1 + ")/" + r1 + "*(" + T + "))");
      lines.At(170, RollPointText("P", at.P, terms));
      lines.At(190, RollPointText("MP", at.M, terms));
      pointLabels();
    }
  }
  canvas.End();
}

bool RollChecked(const QCheckBox* box) { return !box || box->isChecked(); }

}  // namespace

RollingPoints CyclePoint(RollingCurve kind, double R, double r, double c, double t) {
  if (kind == RollingCurve::Cycloid) return {{r * t, r}, {r * t - c * std::sin(t), r - c * std::cos(t)}};
  const double d = R - r;
  const double turn = r != 0 ? d / r * t : 0;
  return {{d * std::cos(t), d * std::sin(t)},
          {d * std::cos(t) + c * std::cos(turn), d * std::sin(t) - c * std::sin(turn)}};
}

void DrawCycloid() {
  TForm266* panel = Form266;
  RollingSetup s{RollingCurve::Cycloid};
  s.r = (panel ? panel->Scr_Zykl_Radius->value() : 30) / 10.0;
  s.c = ((panel ? panel->Scr_Verschieb->value() : 0) + 30) / 10.0;
  if (panel) {
    s.position = panel->Scr_ZyklBewegung->value();
    s.minimum = panel->Scr_ZyklBewegung->minimum();
    s.fill = RollChecked(panel->Chb_Fuellen);
    s.circles = RollChecked(panel->Chb_Kreiszeigen);
    s.markP = RollChecked(panel->Chb_Punkte);
    s.markM = RollChecked(panel->Chb_MP);
    panel->Label1->setText(RollFixed(s.r, 1));
    panel->Label111->setText(RollFixed(s.c, 1));
    panel->Label2->setText(DemoValueText(s.position * kRollPi / 180, 3));
  }
  DrawRolling(s);
}

void DrawHypocycloid() {
  TForm267* panel = Form267;
  RollingSetup s{RollingCurve::Hypocycloid};
  s.R = (panel ? panel->Scr_Zykl_Radius->value() : 60) / 10.0;
  s.r = (panel ? panel->Scr_Rad_innen->value() : 20) / 10.0;
  s.c = ((panel ? panel->Scr_Verschieb->value() : 0) + 20) / 10.0;
  if (panel) {
    s.position = panel->Scr_ZyklBewegung->value();
    s.minimum = panel->Scr_ZyklBewegung->minimum();
    s.fill = RollChecked(panel->Chb_Fuellen);
    s.circles = RollChecked(panel->Chb_Kreiszeigen);
    s.markP = RollChecked(panel->Chb_Punkte);
    s.markM = RollChecked(panel->Chb_MP);
    panel->Label1->setText(RollFixed(s.R, 1));
    panel->Label3->setText(RollFixed(s.r, 1));
    panel->Label111->setText(RollFixed(s.c, 1));
    panel->Label2->setText(DemoValueText(s.position * kRollPi / 180, 3));
  }
  DrawRolling(s);
}

void RegisterRollingCurves() {
  GraphSteps().DrawCycloid = DrawCycloid;
  GraphSteps().DrawHypocycloid = DrawHypocycloid;
  RegisterDemonstrationFigure(kDemoCycloid);
  RegisterDemonstrationFigure(kDemoHypocycloid);
}

}  // namespace kv
