/*
 * Draws the semicircle over the diameter AB with the triangle ABC, its angles, its value lines and
 * its altitude. The shared radius and the x of C are the input; the height of C, the side lengths
 * and the angles follow from them in that order. The angles go into the shared DemoAngles in
 * degrees, and the value lines read them from there, while the sectors use local copies in
 * radians. The install function registers the drawing as a step of the shared figure.
 */
#include "demos/thales_demo.h"

#include <QLabel>
#include <QScrollBar>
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
#include "graph2d/view_transform.h"

namespace kv {

namespace {

// In world units, so the sectors keep this size whatever the radius of the semicircle is.
constexpr double kSectorRadius = 2;
constexpr int kValueLinesLeft = 20;

// The bar counts tenths: position 45 gives "r = 4.5". Without the panel, the bar or the label
// nothing is written.
void WriteRadiusLabel(QWidget* panel) {
  if (!panel) return;
  auto* bar = panel->findChild<QScrollBar*>(QStringLiteral("Scr_Radius"));
  auto* label = panel->findChild<QLabel*>(QStringLiteral("Label2"));
  if (bar && label) label->setText("r = " + FixedText(bar->value() / 10.0, 1, 12));
}

}  // namespace

void DrawThalesFigure() {
  Canvas& canvas = DemoCanvas();
  QWidget* panel = PanelForm(kThalesPanel.ClassName());
  const double r = DemoRadius;
  const double x0 = DemoPointX[1];
  // C lies on the circle, so h² = r² - x0². With r = 5 and x0 = 3 that is 2 * 8 = 16 and h = 4. An
  // x0 beyond the radius makes the product negative; the bound 0 then puts C on the axis instead
  // of passing a negative number to sqrt.
  const double h = std::sqrt(std::max((r - x0) * (r + x0), 0.0));
  canvas.Brush.Style = GdiBrushStyle::Clear;
  WriteRadiusLabel(panel);

  // The semicircle over AB, closed by the diameter, and the diameter once more.
  DrawChordFigure(canvas, 0, 0, r, 1, 0, -1, 0);
  canvas.MoveTo(DemoSx(-r), DemoSy(0));
  canvas.LineTo(DemoSx(r), DemoSy(0));

  // For r = 5, x0 = 3, h = 4: a = √20, b = √80 and c = 10, so a² + b² = c² and the angle at C is
  // 90°.
  const double a = std::hypot(x0 - r, h);
  const double b = std::hypot(x0 + r, h);
  const double c = 2 * r;
  DemoAngleValues& angles = DemoAngles();
  // An angle that cannot be computed leaves its stored value as it was. Beta is the remainder to
  // 180, so the three sum to 180 once both calls succeed.
  if (const std::optional<double> alpha = LawOfCosinesAngle(a, b, c)) {
    angles.alpha = *alpha;
    if (const std::optional<double> gamma = LawOfCosinesAngle(c, a, b)) {
      angles.gamma = *gamma;
      angles.beta = 180 - angles.alpha - angles.gamma;
    }
  }
  // From here on alpha and beta are radians, while angles.alpha and angles.beta stay in degrees.
  const double alpha = angles.alpha * M_PI / 180, beta = angles.beta * M_PI / 180;
  // F is the foot of the altitude. With r = 5 and x0 = 3, AF = 8 and FB = 2, which add up to c.
  const double af = std::abs(-r - x0), fb = std::abs(r - x0);

  {
    ValueLines lines(canvas, kValueLinesLeft);
    if (lines.Shown()) {
      const QStringList angleTexts = PartsAndSumTexts({angles.alpha, angles.beta, angles.gamma}, 180);
      const QString angleLines[3] = {"Angle alpha = " + angleTexts.value(0) + "°",
                                     "Angle beta = " + angleTexts.value(1) + "°",
                                     "Angle gamma = " + angleTexts.value(2) + "°"};
      for (int k = 0; k < 3; ++k) lines.At(20 + 20 * k, angleLines[k]);
      const TColor keys[3] = {clBlue, clRed, clGreen};
      canvas.Pen.Color = clBlack;
      canvas.Brush.Style = GdiBrushStyle::Solid;
      for (int k = 0; k < 3; ++k) {
        // Each key stands a little after its line's text, as wide as the font makes it.
        const int left = kValueLinesLeft + canvas.TextWidth(angleLines[k]) + 6;
        canvas.Brush.Color = keys[k];
        canvas.Ellipse(left, 23 + 20 * k, left + 6, 29 + 20 * k);
      }
      canvas.Brush.Style = GdiBrushStyle::Clear;
      lines.At(80, PointValueText("A", -r, 0));
      lines.At(100, PointValueText("B", r, 0));
      lines.At(120, PointValueText("C", x0, h));
      lines.At(140, PointValueText("F", x0, 0));
      const QStringList segments = PartsAndSumTexts({af, fb}, c);
      // With h = 4 the parts are 16 and 4, and a * b / 2 gives their sum 20, since a and b meet at
      // a right angle.
      const QStringList areas = PartsAndSumTexts({af * h / 2, fb * h / 2}, a * b / 2);
      lines.At(160, "Line segm. AB = " + segments.value(2));
      lines.At(180, "Line segm. AC = " + MeasureText(b));
      lines.At(200, "Line segm. BC = " + MeasureText(a));
      lines.At(220, "Radius r = " + TableNumberText(r));
      lines.At(280, "Line segm. AF = " + segments.value(0));
      lines.At(300, "Line segm. FB = " + segments.value(1));
      lines.At(320, "Area ABC = " + areas.value(2) + " SU");
      lines.At(340, "Area AFC = " + areas.value(0) + " SU");
      lines.At(360, "Area FCB = " + areas.value(1) + " SU");
    }
  }

  SemicircleTriangleLabels(canvas, panel, r, x0, h);

  const int cx = DemoSx(x0), axisY = DemoSy(0), cy = DemoSy(h);

  // The angles as sectors; one within about 1.8° of a multiple of 90° would degenerate and is left out.
  const auto drawable = [](double angle) {
    return std::abs(kSectorRadius * std::cos(angle)) < 1.999 && std::abs(kSectorRadius * std::sin(angle)) < 1.999;
  };
  if (drawable(alpha))
    DrawSector(canvas, -r, 0, kSectorRadius, 1, 0, std::cos(alpha), std::sin(alpha), clBlue);
  if (drawable(beta)) DrawSector(canvas, r, 0, kSectorRadius, -std::cos(beta), std::sin(beta), -1, 0, clRed);
  // Needs no such test, as the angle at C stays near 90° and its sides are slanted whenever the
  // other two sectors are drawn. The directions run from C to A and from C to B.
  DrawSector(canvas, x0, h, kSectorRadius, -std::cos(alpha), -std::sin(alpha), std::cos(beta), -std::sin(beta),
             clGreen);

  // The radius from the centre to C, then the altitude from F to C.
  canvas.MoveTo(DemoSx(0), DemoSy(0));
  canvas.LineTo(cx, cy);
  canvas.MoveTo(cx, axisY);
  canvas.LineTo(cx, cy);
}

void InstallThalesDemonstration() {
  RegisterSharedFigureStep(kDemoThalesTheorem, [](QObject*) { DrawThalesFigure(); });
}

}  // namespace kv
