// Demonstrations 20, 30, 31 and 32: the perpendicular, slope intersection, point slope and two point
// forms of a straight line's equation.
#include <QLabel>
#include <QScrollBar>
#include <cmath>

#include "core/canvas.h"
#include "core/number_text.h"
#include "demos/demo_drawing.h"
#include "demos/demo_points.h"
#include "demos/demonstration_painter.h"
#include "demos/lines/line_blocks.h"
#include "demos/lines/line_demos.h"
#include "demos/lines/perpendicular_form_panel.h"
#include "demos/lines/point_slope_form_panel.h"
#include "demos/lines/slope_intercept_form_panel.h"
#include "demos/lines/two_point_form_panel.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/fonts.h"

namespace kv {

namespace {

double FormPx(int k) { return DemoPointX[size_t(k)]; }
double FormPy(int k) { return DemoPointY[size_t(k)]; }

void FormVerticalLine(Canvas& canvas, double x) { DemoLine(canvas, x, ViewYO, x, ViewYU); }

double FormOriginDistance(double m, double c) { return std::fabs(c / std::sqrt(m * m + 1)); }

// A value at three decimals, a small one with its significant digits.
QString FormValueText(double v) { return SmallLineValueText(TableNumberText(v), v); }

BlockResult DrawPerpendicularForm() {
  Canvas& canvas = DemoCanvas();
  const TForm264* panel = Form264;
  const double x = FormPx(1), y = FormPy(1);
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  DemoLine(canvas, 0, 0, x, y);
  const PerpendicularForm form = PerpendicularFormTexts(x, y);
  if (form.defined) {
    if (form.beta != 0)
      DrawClippedLine(canvas, clBlack, 0, 1, form.m, form.c, x, y);
    else
      FormVerticalLine(canvas, x);
    if (PanelChecked(panel, "Chb_Koord"))
      DrawSector(canvas, 0, 0, 2, 1, 0, std::cos(form.beta), std::sin(form.beta), clRed);
  }
  if (PanelChecked(panel, "Chb_Punkte")) {
    LabelAt(canvas, DemoSx(x), DemoSy(y), 15, -5, TableNumberText(x) + " / " + TableNumberText(y));
    canvas.FontColor = clMaroon;
    LabelAt(canvas, DemoSx(x / 2), DemoSy(y / 2), 15, -5, QStringLiteral("p"));
    canvas.FontColor = clBlack;
  }
  ValueLines lines(canvas);
  for (int k = 0; k < form.rows.size(); ++k)
    if (!form.rows[k].isEmpty()) lines.At(20 * (k + 1), form.rows[k]);
  return BlockResult::Continue;
}

// The slope of the line through A and B as a written fraction at (20, 80).
void FormSlopeFraction(Canvas& canvas, double m) {
  const double ax = FormPx(1), ay = FormPy(1), bx = FormPx(2), by = FormPy(2);
  canvas.FontColor = clBlack;
  // The fraction is laid out for a narrow plain font; the bold value font would run its parts together.
  const QFont valueFont = canvas.Font;
  canvas.Font = ProgramFont(QStringLiteral("Arial"), 11);
  ChartText(canvas, 20, 80, QStringLiteral("Slope: m = tan"));
  ChartText(canvas, 120, 80, QStringLiteral("α"));
  ChartText(canvas, 132, 80, QStringLiteral("="));
  canvas.MoveTo(143, 85);
  canvas.LineTo(184, 85);
  ChartText(canvas, 148, 68, QStringLiteral("y2 - y1"));
  ChartText(canvas, 148, 90, QStringLiteral("x2 - x1"));
  ChartText(canvas, 187, 80, QStringLiteral("="));
  canvas.MoveTo(196, 85);
  canvas.LineTo(285, 85);
  ChartText(canvas, 198, 68, CoordinateNumberText(by));
  ChartText(canvas, 241, 68, "- (" + CoordinateNumberText(ay) + ")");
  ChartText(canvas, 198, 90, CoordinateNumberText(bx));
  ChartText(canvas, 241, 90, "- (" + CoordinateNumberText(ax) + ")");
  ChartText(canvas, 290, 80, QStringLiteral("="));
  ChartText(canvas, 300, 80, SmallLineValueText(CoordinateNumberText(m), m));
  canvas.Font = valueFont;
}

// "+" before a term unless the value is below -1e-4 (its own minus then).
QString FormTermSign(double v) { return v < -1e-4 ? QString() : QStringLiteral("+"); }

BlockResult DrawTwoPointLine(int number) {
  Canvas& canvas = DemoCanvas();
  const QWidget* panel = number == kDemoSlopeInterceptForm ? static_cast<QWidget*>(Form273.data())
                                                       : static_cast<QWidget*>(Form275.data());
  const double ax = FormPx(1), ay = FormPy(1), bx = FormPx(2), by = FormPy(2);
  if (std::fabs(ax - bx) < 0.001 && std::fabs(ay - by) < 0.001) {
    ValueLines lines(canvas);
    lines.At(20, PointValueText("A", ax, ay));
    lines.At(50, PointValueText("B", bx, by));
    lines.At(80, QStringLiteral("No straight line defined"));
    return BlockResult::EndsPainter;
  }
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.Pen.Width = 1;
  double m = 0, c = 0;
  QString equation;
  if (ax != bx) {
    const StraightLine line = LineThroughPoints(ax, ay, bx, by);
    m = line.m;
    c = line.c;
    equation = "Y = " + EquationText(m, c);
    DrawClippedLine(canvas, clBlack, 0, 1, m, c, ax, ay);
  } else {
    canvas.Pen.Color = clBlack;
    FormVerticalLine(canvas, ax);
  }
  // Points 0.001 apart in x span a steep line (slope 5000), not a vertical one.
  const bool vertical = ax == bx;
  if (number == kDemoSlopeInterceptForm) {
    Pfeil(true, false, canvas, 0, ax, -2, -2, 5, 15, clBlue, clBlack, 1, true, true, 0);
    canvas.Pen.Color = clBlack;
    canvas.Pen.Style = GdiPenStyle::Solid;
    canvas.MoveTo(DemoSx(ax), DemoSy(-2) + 10);
    canvas.LineTo(DemoSx(ax), DemoSy(0));
    canvas.MoveTo(DemoSx(0), DemoSy(-2) + 10);
    canvas.LineTo(DemoSx(0), DemoSy(0));
    Pfeil(true, false, canvas, 2, 2, 0, by, 5, 15, clBlue, clBlack, 1, true, true, 0);
    canvas.Pen.Color = clBlack;
    canvas.Pen.Style = GdiPenStyle::Solid;
    DemoLine(canvas, bx, by, bx + 2, by);
    DemoLine(canvas, 0, 0, 2, 0);
  } else {
    canvas.Pen.Color = clGreen;
    DemoLine(canvas, ax, 0, ax, ay);
    DemoLine(canvas, bx, 0, bx, by);
    canvas.Pen.Color = clBlack;
  }
  canvas.Pen.Width = 1;
  {
    ValueLines lines(canvas);
    if (lines.Shown()) {
      lines.At(20, PointValueText("A", ax, ay));
      lines.At(50, PointValueText("B", bx, by));
      if (vertical)
        lines.At(80, QStringLiteral("Slope: infinitely"));
      else
        FormSlopeFraction(canvas, m);
      if (number == kDemoSlopeInterceptForm) {
        lines.At(110, vertical ? QStringLiteral("Equation: X = 0") : "Equation: " + equation);
        lines.At(140, "X-axis intercept a = " + TableNumberText(ax));
        lines.At(170, "Y-axis intercept b = " + TableNumberText(by));
        // A vertical line stands at the distance |A.x| from the origin.
        lines.At(260, "Distance from origin d = " + FormValueText(vertical ? std::fabs(ax) : FormOriginDistance(m, c)));
        if (std::fabs(ax) > 0.001 && std::fabs(by) > 0.001) {
          const QFont valueFont = canvas.Font;
          canvas.Font = ProgramFont(QStringLiteral("Arial"), 11);
          canvas.MoveTo(20, 210);
          canvas.LineTo(60, 210);
          canvas.MoveTo(80, 210);
          canvas.LineTo(130, 210);
          ChartText(canvas, 39, 195, QStringLiteral("x"));
          ChartText(canvas, 24, 212, TableNumberText(ax));
          ChartText(canvas, 67, 204, QStringLiteral("+"));
          ChartText(canvas, 99, 195, QStringLiteral("y"));
          ChartText(canvas, 84, 212, TableNumberText(by));
          ChartText(canvas, 135, 204, QStringLiteral("= 1"));
          canvas.Font = valueFont;
        }
      } else if (vertical) {
        lines.At(140, "Equation: X = " + TableNumberText(ax));
        lines.At(180, "Distance from origin  d = " + TableNumberText(std::fabs(ax)));
      } else {
        lines.At(110, "Intercept b = -m*x+y = " + FormValueText(-m) + "*(" + TableNumberText(ax) + ")" +
                          FormTermSign(ay) + TableNumberText(ay) +
                          " = " + FormValueText(c));
        lines.At(140, "Equation: " + equation);
        lines.At(180, "Distance from origin d = " + FormValueText(FormOriginDistance(m, c)));
        if (m != 0) lines.At(200, "Zero point Z (" + TableNumberText(-c / m) + " / " + TableNumberText(0) + ")");
      }
    }
  }
  const int sax = DemoSx(ax), say = DemoSy(ay), sbx = DemoSx(bx), sby = DemoSy(by);
  switch (PointLabels(panel)) {
    case PointLabelMode::None: break;
    case PointLabelMode::Letters:
      LabelAt(canvas, sax, say, -3, 10, QStringLiteral("A"));
      LabelAt(canvas, sbx, sby, -3, 8, QStringLiteral("B"));
      break;
    case PointLabelMode::Coordinates:
      LabelAt(canvas, sax, say, -3, 10, PointCoordinateLabel("A", ax, ay));
      if (number == kDemoSlopeInterceptForm && by < 0)
        LabelAt(canvas, sbx, sby, 15, 6, PointCoordinateLabel("B", bx, by));
      else
        LabelAt(canvas, sbx, sby, 15, -15, PointCoordinateLabel("B", bx, by));
      if (number == kDemoSlopeInterceptForm) {
        LabelAt(canvas, DemoSx(ax / 2) - 20, DemoSy(-2) + 8, 0, 0, "a=" + TableNumberText(ax));
        LabelAt(canvas, DemoSx(2) + 10, DemoSy(by / 2) - 5, 0, 0, "b=" + TableNumberText(by));
      }
      break;
  }
  return BlockResult::Continue;
}

BlockResult DrawPointSlopeForm() {
  Canvas& canvas = DemoCanvas();
  TForm274* panel = Form274;
  const double ax = FormPx(1), ay = FormPy(1);
  const double m = (panel ? panel->Scr_Steigung->value() : 100) / 100.0;
  if (panel) panel->Label1->setText(FixedText(m, 2, 10));
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.Pen.Width = 1;
  const double c = InterceptThroughPoint(ax, ay, m);
  const QString equation = EquationText(m, c);
  DrawClippedLine(canvas, clBlack, 0, 1, m, c, ax, ay);
  canvas.Pen.Color = clBlack;
  canvas.MoveTo(DemoSx(ax), DemoSy(ay));
  canvas.LineTo(DemoSx(ax + 1), DemoSy(ay));
  canvas.LineTo(DemoSx(ax + 1), DemoSy(ay + m));
  canvas.Pen.Color = clGreen;
  DemoLine(canvas, ax, 0, ax, ay);
  canvas.Pen.Color = clBlack;
  {
    ValueLines lines(canvas);
    if (lines.Shown()) {
      lines.At(20, PointValueText("A", ax, ay));
      lines.At(40, "Slope m = " + TableNumberText(m));
      lines.At(60, "Intercept b = -m*x+y = " + FormValueText(-m) + "*" + TableNumberText(ax) + FormTermSign(ay) + TableNumberText(ay) +
                       " = " + FormValueText(c));
      lines.At(80, QStringLiteral("Equation:"));
      lines.At(100, "Y = m*x+b = " + equation);
      lines.At(140, "Distance from origin d = " + FormValueText(FormOriginDistance(m, c)));
      if (m != 0) lines.At(160, "Zero point Z (" + TableNumberText(-c / m) + " / " + TableNumberText(0) + ")");
    }
  }
  const int sx = DemoSx(ax), sy = DemoSy(ay);
  switch (PointLabels(panel)) {
    case PointLabelMode::None: break;
    case PointLabelMode::Letters:
      LabelAt(canvas, sx, sy, -20, -7, QStringLiteral("A"));
      LabelAt(canvas, sx, sy, 12, 2, QStringLiteral("1"));
      LabelAt(canvas, DemoSx(ax + 1) + 5, DemoSy(ay + m / 2) - 5, 0, 0, "m = " + TableNumberText(m));
      break;
    case PointLabelMode::Coordinates: LabelAt(canvas, sx, sy, -3, 10, PointCoordinateLabel("A", ax, ay)); break;
  }
  return BlockResult::Continue;
}

}  // namespace

void RegisterLineFormBlocks() {
  RegisterDemonstration(kDemoPerpendicularForm, [](QObject*) { return DrawPerpendicularForm(); });
  RegisterDemonstration(kDemoSlopeInterceptForm, [](QObject*) { return DrawTwoPointLine(kDemoSlopeInterceptForm); });
  RegisterDemonstration(kDemoPointSlopeForm, [](QObject*) { return DrawPointSlopeForm(); });
  RegisterDemonstration(kDemoTwoPointForm, [](QObject*) { return DrawTwoPointLine(kDemoTwoPointForm); });
}

}  // namespace kv
