/*
 * Draws a regular polygon about the first demonstration point and lists its measures. Each drawing
 * takes a fresh snapshot of the panel, writes the count and radius back to its labels, draws the
 * figure, then labels the points and lists the values. The measures come from a function that
 * touches neither canvas nor panel, so drawing and value rows share only the snapshot. The
 * installer enters the drawing in the demonstration table.
 */
#include "demos/blocks/polygon_demo.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

#include "core/canvas.h"
#include "core/number_text.h"
#include "demos/demo_drawing.h"
#include "demos/demo_panel.h"
#include "demos/demo_points.h"
#include "demos/demo_primitives.h"
#include "demos/demonstration_painter.h"
#include "demos/polygon_panel.h"
#include "graph2d/graph_state.h"

namespace kv {

namespace {

// What the panel asks for; a closed panel counts as its start state.
struct PolygonChoice {
  int corners = 5;
  double radius = 5;
  bool internal = false, fill = false, circles = true;
};

PolygonChoice Choice(const TForm279* panel) {
  PolygonChoice c;
  if (!panel) return c;
  c.corners = panel->Scr_Ecken->value();
  // The scroll bar counts tenths: a position of 50 is a radius of 5.0.
  c.radius = panel->Scr_Radius->value() / 10.0;
  c.internal = panel->RadioButton2->isChecked();
  c.fill = panel->Chb_Fuellen->isChecked();
  c.circles = panel->Chb_Kreise->isChecked();
  return c;
}

}  // namespace

// Works from half the central angle of one side. For n = 5, r = 5 and internal, half is 36°, the
// inradius 4.045, the side 5.878 and the area 59.44. Fewer than 3 corners leave every value 0,
// which also keeps n = 0 from dividing by zero.
PolygonValues PolygonMeasures(int n, double r, bool internal) {
  PolygonValues v;
  if (n < 3) return v;
  const double half = M_PI / n;
  v.circumradius = internal ? r : r / std::cos(half);
  v.inradius = internal ? r * std::cos(half) : r;
  v.side = 2 * v.circumradius * std::sin(half);
  v.area = n * v.side * v.side / (4 * std::tan(half));
  v.perimeter = n * v.side;
  v.interiorAngle = (n - 2) * 180.0 / n;
  v.angleSum = (n - 2) * 180LL;
  // Widened before multiplying, so a large n cannot overflow int. One of n and n - 3 is even, so
  // halving is exact: 5 · 2 / 2 = 5.
  v.diagonals = (long long)n * (n - 3) / 2;
  v.circleArea = M_PI * v.inradius * v.inradius;
  // The radius cancels out, so this depends on n alone: 13.52 for 5 corners. A zero area would
  // give 0 / 0.
  v.error = v.area > 0 ? 100 - v.circleArea / v.area * 100 : 0;
  return v;
}

void DrawPolygonDemonstration() {
  Canvas& canvas = DemoCanvas();
  TForm279* panel = Form279.data();
  const PolygonChoice c = Choice(panel);
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.Pen.Color = clBlack;
  if (panel) {
    panel->Label1->setText(IntegerText(c.corners));
    panel->Label3->setText(FixedLabel(c.radius, 1, 10));
  }

  const double x = DemoPointX[1], y = DemoPointY[1];
  // The polygon stands about its point C, where the grip and the value line put it.
  DrawStarPolygon(canvas, c.fill, c.internal && c.circles, x, y, !c.internal && c.circles, c.internal, c.corners,
                  c.radius);

  const PointLabelMode labels = PointLabels(panel);
  // Points are numbered from 1, and the limit keeps the index inside the arrays.
  for (int k = 1; k <= std::min<int>(DemoPointCount, kDemoPointLimit); ++k) {
    const int sx = DemoSx(DemoPointX[size_t(k)]), sy = DemoSy(DemoPointY[size_t(k)]);
    if (labels == PointLabelMode::Letters) LabelAt(canvas, sx, sy, 15, -5, "C");
    if (labels == PointLabelMode::Coordinates)
      LabelAt(canvas, sx, sy, 15, -5, PointCoordinateLabel("C", DemoPointX[size_t(k)], DemoPointY[size_t(k)]));
  }

  const PolygonValues v = PolygonMeasures(c.corners, c.radius, c.internal);
  ValueLines lines(canvas);
  if (!lines.Shown()) return;
  lines.At(20, "Count of edges n = " + IntegerText(c.corners));
  // Measures below 1 keep their significant digits: the side of 200 corners, the error of 0.0082%.
  lines.At(40, "Inradius r = " + MeasureText(v.inradius));
  lines.At(60, "Circumradius R = " + MeasureText(v.circumradius));
  lines.At(80, "Side s = " + MeasureText(v.side));
  lines.At(100, "Interior angle phi = " + TableNumberText(v.interiorAngle) + " °");
  lines.At(120, "Area A = " + MeasureText(v.area) + " SU");
  lines.At(140, "Sum of angles = " + IntegerText(v.angleSum) + " °");
  lines.At(160, "Number of diagonals = " + IntegerText(v.diagonals));
  lines.At(180, "Perimeter p = " + MeasureText(v.perimeter));
  lines.At(200, "Centre point C (" + TableNumberText(x) + " / " + TableNumberText(y) + ")");
  lines.At(260, "Area of circle Ac = " + MeasureText(v.circleArea) + " SU");
  lines.At(280, "Error = " + MeasureText(v.error) + " %");
}

void InstallPolygonDemonstration() {
  RegisterDemonstration(kDemoPolygons, [](QObject*) {
    DrawPolygonDemonstration();
    return BlockResult::Continue;
  });
}

}  // namespace kv
