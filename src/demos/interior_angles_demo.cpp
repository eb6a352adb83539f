#include "demos/interior_angles_demo.h"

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

constexpr double kAnglesSectorRadius = 2;
constexpr double kAnglesExtension = 4;

void Angles(double r, double x0, double y0) { TriangleCornerAngles({-r, 0}, {r, 0}, {x0, y0}, DemoAngles()); }

void DrawInteriorAngles() {
  Canvas& canvas = DemoCanvas();
  QWidget* panel = PanelForm(kInteriorAnglesPanel.ClassName());
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  if (panel) {
    auto* bar = panel->findChild<QScrollBar*>(QStringLiteral("Scr_Radius"));
    auto* label = panel->findChild<QLabel*>(QStringLiteral("Label2"));
    if (bar && label) label->setText("AB = " + FixedText(bar->value() * 2 / 10.0, 1, 12));
  }
  const double r = DemoRadius;
  const double w40 = (ViewXR - ViewXL) / 40;
  if (DemoPointY[1] <= w40) DemoPointY[1] = w40;
  const double x0 = DemoPointX[1], y0 = DemoPointY[1];
  DemoPointPixels[1].setY(DemoSy(y0));
  Angles(r, x0, y0);
  const DemoAngleValues& angles = DemoAngles();
  const double alpha = angles.alpha * M_PI / 180, beta = angles.beta * M_PI / 180;
  // The rows and the sum show the same values, and those add up to the 180° the sum line states.
  // (C far out or close to AB: an angle of 0.0005° keeps its digits, the others as many decimals).
  const QStringList shown = PartsAndSumTexts({angles.alpha, angles.beta, angles.gamma}, 180);
  const QString alphaText = shown.value(0), betaText = shown.value(1), gammaText = shown.value(2);
  const QList<ValueLine> values = {
      {20, "Angle alpha = " + alphaText + "°"},
      {40, "Angle beta = " + betaText + "°"},
      {60, "Angle gamma = " + gammaText + "°"},
      {90, "Angle sum: "},
      {110, "  " + alphaText + "° + " + gammaText + "° + " + betaText + "°"},
      {130, " = 180°"},
      {170, PointValueText("A", -r, 0)},
      {190, PointValueText("B", r, 0)},
      {210, PointValueText("C", x0, y0)},
      {260, "Line segm. BC = a = " + TableNumberText(std::hypot(x0 - r, y0))},
      {280, "Line segm. AC = b = " + TableNumberText(std::hypot(x0 + r, y0))},
      {300, "Line segm. AB = c = " + TableNumberText(2 * r)},
      {340, "Area ABC = " + TableNumberText(r * y0) + " SU"},
  };

  if (y0 >= 0) {
    canvas.MoveTo(DemoSx(-r), DemoSy(0));
    canvas.LineTo(DemoSx(x0), DemoSy(y0));
    canvas.LineTo(DemoSx(r), DemoSy(0));
    LineBesideValues(canvas, y0, ValueLinesArea(canvas, values));
    const QPointF c(x0, y0);
    for (const QPointF base : {QPointF(-r, 0), QPointF(r, 0)}) {
      const QPointF end = c + kAnglesExtension * SideDirection(base, c);
      DemoLine(canvas, x0, y0, end.x(), end.y());
    }
    const double ca = std::cos(alpha), sa = std::sin(alpha), cb = std::cos(beta), sb = std::sin(beta);
    DrawSector(canvas, -r, 0, kAnglesSectorRadius, 1, 0, ca, sa, clBlue);
    DrawSector(canvas, r, 0, kAnglesSectorRadius, -cb, sb, -1, 0, clRed);
    DrawSector(canvas, x0, y0, kAnglesSectorRadius, -ca, -sa, cb, -sb, clYellow);
    DrawSector(canvas, x0, y0, kAnglesSectorRadius, ca, sa, -cb, sb, clYellow);
    DrawSector(canvas, x0, y0, kAnglesSectorRadius, 1, 0, ca, sa, clBlue);
    DrawSector(canvas, x0, y0, kAnglesSectorRadius, -cb, sb, -1, 0, clRed);
  }
  PointMarker(canvas, DemoSx(-r), DemoSy(0));
  PointMarker(canvas, DemoSx(r), DemoSy(0));
  {
    ValueLines lines(canvas);
    for (const ValueLine& line : values) lines.At(line.y, line.text);
  }
  const int ax = DemoSx(-r), bx = DemoSx(r), axisY = DemoSy(0);
  switch (PointLabels(panel)) {
    case PointLabelMode::None: break;
    case PointLabelMode::Letters:
      LabelAt(canvas, DemoSx(x0), DemoSy(y0), 20, 5, "C");
      LabelAt(canvas, ax, axisY, -15, -15, "A");
      LabelAt(canvas, bx, axisY, 10, -15, "B");
      break;
    case PointLabelMode::Coordinates:
      LabelAt(canvas, ax, axisY, -15, -15, "A");
      LabelAt(canvas, bx, axisY, 10, -15, "B");
      LabelAt(canvas, DemoSx(x0), DemoSy(y0), 20, 5, PointCoordinateLabel("C", x0, y0));
      break;
  }
}

}  // namespace

QPointF SideDirection(QPointF base, QPointF apex) {
  const double dx = apex.x() - base.x();
  const double m = dx == 0 ? 10000 : (apex.y() - base.y()) / dx;
  const double theta = std::atan(m);
  const QPointF along(std::cos(theta), std::sin(theta));
  return theta > 0 ? along : -along;
}

void InstallInteriorAnglesDemonstration() {
  RegisterDemonstration(kDemoInteriorAngles, [](QObject*) {
    DrawInteriorAngles();
    return BlockResult::Continue;
  });
}

}  // namespace kv
