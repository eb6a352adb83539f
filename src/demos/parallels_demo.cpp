#include "demos/parallels_demo.h"

#include <QRadioButton>
#include <QWidget>
#include <cmath>

#include "core/canvas.h"
#include "core/number_text.h"
#include "core/types.h"
#include "core/window_keys.h"
#include "demos/demo_drawing.h"
#include "demos/demo_points.h"
#include "demos/demonstration_painter.h"
#include "demos/interior_angles_demo.h"
#include "graph2d/graph_registries.h"
#include "graph2d/view_transform.h"

namespace kv {

namespace {

constexpr double kHalfBase = 6;
constexpr double kParallelsSectorRadius = 2;
constexpr double kParallelsExtension = 4;

enum class Transversal { AC, BC, Both };

Transversal Selected(const QWidget* panel) {
  const auto checked = [panel](const char* name) {
    const auto* button = panel ? panel->findChild<QRadioButton*>(QLatin1StringView(name)) : nullptr;
    return button && button->isChecked();
  };
  if (checked("RadioButton1")) return Transversal::AC;
  if (checked("RadioButton2")) return Transversal::BC;
  return Transversal::Both;
}

// The sector about (cx, cy) from the angle `from` counterclockwise to `to` (radians).
void Sector(Canvas& canvas, double cx, double cy, double from, double to, TColor colour) {
  DrawSector(canvas, cx, cy, kParallelsSectorRadius, std::cos(from), std::sin(from), std::cos(to), std::sin(to), colour);
}

void Key(Canvas& canvas, int y, TColor colour) {
  canvas.Brush.Style = GdiBrushStyle::Solid;
  canvas.Brush.Color = colour;
  canvas.Rectangle(60, y, 70, y + 10);
  canvas.Brush.Style = GdiBrushStyle::Clear;
}

void DrawParallels() {
  Canvas& canvas = DemoCanvas();
  QWidget* panel = PanelForm(kAnglesParallelsPanel.ClassName());
  const double r = DemoRadius;
  if (DemoPointY[1] != r) DemoPointY[1] = r;
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  const double x0 = DemoPointX[1];
  const double a = std::hypot(x0 - kHalfBase, r), b = std::hypot(x0 + kHalfBase, r), c = 2 * kHalfBase;
  DemoAngleValues& angles = DemoAngles();
  TriangleCornerAngles({-kHalfBase, 0}, {kHalfBase, 0}, {x0, r}, angles);
  const double alpha = angles.alpha * M_PI / 180, phi = M_PI - angles.beta * M_PI / 180;
  const Transversal shown = Selected(panel);
  double first = angles.alpha, second = angles.beta;
  TColor key1 = clRed, key2 = clFuchsia;
  if (shown == Transversal::AC) {
    second = 180 - angles.alpha;
    key2 = clBlue;
  } else if (shown == Transversal::BC) {
    first = angles.beta;
    second = 180 - angles.beta;
    key1 = clFuchsia;
    key2 = clYellow;
  }
  // The two angles at a transversal add up to 180°: a small one keeps its digits, the other its decimals.
  const QStringList angleTexts = PartsAndSumTexts({first, second}, first + second);
  const QList<ValueLine> values = {
      {20, "Line segm. BC = a = " + MeasureText(a)},
      {40, "Line segm. AC = b = " + MeasureText(b)},
      {60, "Line segm. AB = c = " + TableNumberText(c)},
      {100, PointValueText("A", -kHalfBase, 0)},
      {120, PointValueText("B", kHalfBase, 0)},
      {140, PointValueText("C", x0, r)},
      {200, "Angle       " + angleTexts.value(0) + "°"},
      {220, "Angle       " + angleTexts.value(1) + "°"},
      {280, "Area ABC = " + TableNumberText(c * r / 2) + " SU"},
  };
  if (shown != Transversal::BC) {
    for (const QPointF at : {QPointF(-kHalfBase, 0), QPointF((x0 - kHalfBase) / 2, r / 2), QPointF(x0, r)}) {
      Sector(canvas, at.x(), at.y(), 0, alpha, clRed);
      Sector(canvas, at.x(), at.y(), M_PI, M_PI + alpha, clRed);
      if (shown != Transversal::Both) {
        Sector(canvas, at.x(), at.y(), alpha, M_PI, clBlue);
        Sector(canvas, at.x(), at.y(), M_PI + alpha, 2 * M_PI, clBlue);
      }
    }
  }
  if (shown != Transversal::AC) {
    for (const QPointF at : {QPointF(kHalfBase, 0), QPointF((x0 + kHalfBase) / 2, r / 2), QPointF(x0, r)}) {
      if (shown != Transversal::Both) {
        Sector(canvas, at.x(), at.y(), 0, phi, clYellow);
        Sector(canvas, at.x(), at.y(), M_PI, M_PI + phi, clYellow);
      }
      Sector(canvas, at.x(), at.y(), phi, M_PI, clFuchsia);
      Sector(canvas, at.x(), at.y(), M_PI + phi, 2 * M_PI, clFuchsia);
    }
  }
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.MoveTo(DemoSx(-kHalfBase), DemoSy(0));
  canvas.LineTo(DemoSx(x0), DemoSy(r));
  canvas.LineTo(DemoSx(kHalfBase), DemoSy(0));
  const QRect column = ValueLinesArea(canvas, values);
  for (const double y : {r, 4.0, 0.0}) LineBesideValues(canvas, y, column);
  PointMarker(canvas, DemoSx(-kHalfBase), DemoSy(0));
  PointMarker(canvas, DemoSx(kHalfBase), DemoSy(0));

  const QPointF apex(x0, r), left(-kHalfBase, 0), right(kHalfBase, 0);
  const QPointF alongAC = SideDirection(left, apex), alongBC = SideDirection(right, apex);
  for (const auto& [from, direction] : {std::pair{apex, alongAC}, std::pair{apex, alongBC},
                                        std::pair{left, -alongAC}, std::pair{right, -alongBC}}) {
    const QPointF end = from + kParallelsExtension * direction;
    DemoLine(canvas, from.x(), from.y(), end.x(), end.y());
  }
  {
    ValueLines lines(canvas);
    if (lines.Shown()) {
      Key(canvas, 201, key1);
      Key(canvas, 221, key2);
      for (const ValueLine& line : values) lines.At(line.y, line.text);
    }
  }
  const int ax = DemoSx(-kHalfBase), bx = DemoSx(kHalfBase), axisY = DemoSy(0);
  switch (PointLabels(panel)) {
    case PointLabelMode::None: break;
    case PointLabelMode::Letters:
      LabelAt(canvas, DemoSx(x0), DemoSy(r), 20, 5, "C");
      LabelAt(canvas, ax, axisY, -15, -15, "A");
      LabelAt(canvas, bx, axisY, 10, -15, "B");
      break;
    case PointLabelMode::Coordinates:
      LabelAt(canvas, ax, axisY, -15, -15, "A");
      LabelAt(canvas, bx, axisY, 10, -15, "B");
      LabelAt(canvas, DemoSx(x0), DemoSy(r), 20, 5, PointCoordinateLabel("C", x0, r));
      break;
  }
}

}  // namespace

void InstallParallelsDemonstration() {
  RegisterDemonstration(kDemoAnglesAndParallels, [](QObject*) {
    DrawParallels();
    return BlockResult::Continue;
  });
}

}  // namespace kv
