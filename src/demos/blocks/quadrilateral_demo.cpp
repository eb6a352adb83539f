/*
 * Measures and draws the quadrilateral through demonstration points 1 to 4. The measuring takes
 * the lengths first, then the unsigned corner angles, and then settles the shape: a crossed
 * outline is split at its crossing, any other is measured by signed cross products that also
 * reveal a reflex corner. The drawing copies the points to the shared corner arrays, measures, and
 * paints the outline, diagonals and texts in that order. Pen, brush and font belong to the shared
 * canvas, so each step sets what it needs and the bold font is put back.
 */
#include "demos/blocks/quadrilateral_demo.h"

#include <QCheckBox>
#include <cmath>

#include "core/canvas.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "demos/blocks/figure_demo_legends.h"
#include "demos/demo_drawing.h"
#include "demos/demo_points.h"
#include "demos/demonstration_painter.h"
#include "demos/quadrilateral_panel.h"
#include "graph2d/graph_state.h"

namespace kv {

namespace {

// Selects the row of SectionStyles: entry 1 draws the outline, entry 2 the diagonals and the
// colour of their letters.
constexpr int kQuadrilateralPenSection = 24;
constexpr int kQuadrilateralFillEntry = 37;

// Twice the signed area of the triangle o, p, q: positive when q lies left of the way from o to p
// with y pointing up. (0, 0), (4, 0), (0, 3) gives 12.
double QuadCross(FigurePoint o, FigurePoint p, FigurePoint q) {
  return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
}

// Where the segments p1 p2 and q1 q2 cross inside both (not at an end), or nothing.
std::optional<FigurePoint> SidesCrossing(FigurePoint p1, FigurePoint p2, FigurePoint q1, FigurePoint q2) {
  const double d1 = QuadCross(q1, q2, p1), d2 = QuadCross(q1, q2, p2);
  const double d3 = QuadCross(p1, p2, q1), d4 = QuadCross(p1, p2, q2);
  // Each segment's ends must lie strictly on opposite sides of the other line. A zero, as for a
  // touching end or parallel overlap, or a NaN fails the test. Passing it also means d1 - d2 is
  // not 0 below.
  if (!((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) || !((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return std::nullopt;
  // The share of the way from p1 to p2. For (0, 0)-(2, 2) and (2, 0)-(0, 2), d1 = 4 and d2 = -4,
  // so t = 0.5 and the crossing is (1, 1).
  const double t = d1 / (d1 - d2);
  return FigurePoint{p1.x + t * (p2.x - p1.x), p1.y + t * (p2.y - p1.y)};
}

double QuadTriangleArea(FigurePoint p, FigurePoint q, FigurePoint r) { return std::abs(QuadCross(p, q, r)) / 2; }

void QuadrilateralPen(Canvas& canvas, int entry) {
  const TSectionStyle& style = SectionStyles[size_t(kQuadrilateralPenSection)];
  canvas.Pen.Color = style.Colours[size_t(entry)];
  // Style numbers above 3 are drawn as 3.
  canvas.Pen.Style = GdiPenStyle(std::min<int>(style.Styles[size_t(entry)], 3));
  canvas.Pen.Width = style.Bold[size_t(entry)] ? 2 : 1;
}

}  // namespace

QuadrilateralFigureValues QuadrilateralFigure(FigurePoint A, FigurePoint B, FigurePoint C, FigurePoint D) {
  QuadrilateralFigureValues q;
  const auto length = [](FigurePoint p, FigurePoint r) { return std::hypot(r.x - p.x, r.y - p.y); };
  q.d = length(A, B);
  q.a = length(B, C);
  q.b = length(C, D);
  q.c = length(D, A);
  q.e = length(A, C);
  q.f = length(B, D);
  // The negated comparison rejects NaN as well as 0. The diagonals are tested too, so A = C ends
  // here although all four sides may have a length.
  for (double side : {q.a, q.b, q.c, q.d, q.e, q.f})
    if (!(side > 0) || !std::isfinite(side)) return q;  // coinciding corners: angles and area stay 0

  // From the coordinates: the law of cosines of the rounded sides loses a corner near 0° or 180°.
  const auto angle = [](FigurePoint at, FigurePoint p, FigurePoint r) {
    return CornerAngle({at.x, at.y}, {p.x, p.y}, {r.x, r.y});
  };
  const auto alpha = angle(A, B, D), beta = angle(B, A, C), gamma = angle(C, B, D), delta = angle(D, C, A);
  // Nothing is stored until all four angles exist, so a failure cannot leave a partly filled set.
  if (!alpha || !beta || !gamma || !delta) return q;
  q.alpha = *alpha;
  q.beta = *beta;
  q.gamma = *gamma;
  q.delta = *delta;

  // Only opposite sides can cross inside, since neighbours share a corner.
  const std::optional<FigurePoint> bcda = SidesCrossing(B, C, D, A), abcd = SidesCrossing(A, B, C, D);
  if (bcda || abcd) {
    q.crossed = true;
    // Added as unsigned triangles because the two halves turn in opposite directions. For A (0,
    // 0), B (2, 0), C (0, 2), D (2, 2) each has area 1, giving 2, where the signed sum would
    // cancel to 0.
    q.area = bcda ? QuadTriangleArea(A, B, *bcda) + QuadTriangleArea(C, D, *bcda)
                  : QuadTriangleArea(B, C, *abcd) + QuadTriangleArea(D, A, *abcd);
    return q;
  }
  // Split along AC with signs kept, so a triangle outside a concave outline is subtracted. The
  // sign also gives the orientation that the corner test needs.
  const double twiceArea = QuadCross(A, B, C) + QuadCross(A, C, D);
  q.area = std::abs(twiceArea) / 2;
  // A corner that turns against the orientation of the outline is reflex.
  const FigurePoint corners[] = {A, B, C, D};
  // Same order as corners, so index k means one corner in both.
  double* angles[] = {&q.alpha, &q.beta, &q.gamma, &q.delta};
  for (size_t k = 0; k < 4; ++k) {
    // Adding 3 modulo 4 steps back one corner without a negative index at k = 0.
    const double turn = QuadCross(corners[(k + 3) % 4], corners[k], corners[(k + 1) % 4]);
    // For A (0, 0), B (4, 0), C (1, 1), D (0, 4), twiceArea is 8 and the turn at C is -8, so its
    // 126.87° becomes 233.13° and the four angles sum to 360°. A straight corner has turn 0 and
    // stays as it is.
    if (turn * twiceArea < 0) {
      *angles[k] = 360 - *angles[k];
      q.concave = true;
    }
  }
  return q;
}

void DrawQuadrilateralDemonstration() {
  Canvas& canvas = DemoCanvas();
  const TForm246* panel = Form246.data();
  const auto checked = [panel](const char* box) { return PanelChecked(panel, box); };
  const FigurePoint A{DemoPointX[1], DemoPointY[1]}, B{DemoPointX[2], DemoPointY[2]}, C{DemoPointX[3], DemoPointY[3]},
      D{DemoPointX[4], DemoPointY[4]};
  // The shared corner arrays count from 0, the demonstration points from 1.
  for (size_t k = 0; k < 4; ++k) {
    FigureCornerX[k] = DemoPointX[k + 1];
    FigureCornerY[k] = DemoPointY[k + 1];
  }
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.Pen.Width = 1;
  const QuadrilateralFigureValues q = QuadrilateralFigure(A, B, C, D);

  if (ShowGraphText) PaintFigureLegendOnObjectLayer(canvas);

  if (checked("Chb_Fuell")) {
    canvas.Brush.Style = GdiBrushStyle::Solid;
    canvas.Brush.Color = FillColours[kQuadrilateralFillEntry];
  }
  QuadrilateralPen(canvas, 1);
  const QPoint corners[] = {{DemoSx(A.x), DemoSy(A.y)},
                            {DemoSx(B.x), DemoSy(B.y)},
                            {DemoSx(C.x), DemoSy(C.y)},
                            {DemoSx(D.x), DemoSy(D.y)}};
  canvas.Polygon(corners);
  QuadrilateralPen(canvas, 2);
  // Cleared whether or not the fill was on, so the fill brush ends with the polygon.
  canvas.Brush.Style = GdiBrushStyle::Clear;
  if (checked("Chb_Diag")) {
    DemoLine(canvas, A.x, A.y, C.x, C.y);
    DemoLine(canvas, B.x, B.y, D.x, D.y);
  }
  canvas.Pen.Color = clBlack;
  canvas.Pen.Style = GdiPenStyle::Solid;
  canvas.Pen.Width = 1;
  WriteFigureCornerTexts(canvas, checked("Chb_Punkte"), checked("Chb_Koord"), {A, B, C, D});

  if (checked("Chb_Werte")) {
    const auto mid = [&canvas](FigurePoint p, FigurePoint r, const char* letter) {
      LabelAt(canvas, DemoSx((p.x + r.x) / 2), DemoSy((p.y + r.y) / 2), 10, 10, letter);
    };
    mid(A, B, "d");
    mid(B, C, "a");
    mid(C, D, "b");
    mid(D, A, "c");
    // The letters of the diagonals take the colour of their lines, then the font returns to black
    // for the value column.
    canvas.FontColor = SectionStyles[size_t(kQuadrilateralPenSection)].Colours[2];
    mid(B, D, "f");
    mid(A, C, "e");
    canvas.FontColor = clBlack;
    const bool wasBold = canvas.Font.bold();
    canvas.Font.setBold(true);
    const auto line = [&canvas](int y, const QString& text) { ChartText(canvas, 20, y, text); };
    line(20, PointValueText("A", A.x, A.y));
    line(40, PointValueText("B", B.x, B.y));
    line(60, PointValueText("C", C.x, C.y));
    line(80, PointValueText("D", D.x, D.y));
    line(100, "Side a = " + MeasureText(q.a));
    line(120, "Side b = " + MeasureText(q.b));
    line(140, "Side c = " + MeasureText(q.c));
    line(160, "Side d = " + MeasureText(q.d));
    // The four angle rows add up to the sum row.
    const QStringList angles = PartsAndSumTexts({q.alpha, q.beta, q.gamma, q.delta}, q.alpha + q.beta + q.gamma + q.delta);
    line(180, "Angle BAD = " + angles.value(0) + " °");
    line(200, "Angle ABC = " + angles.value(1) + " °");
    line(220, "Angle BCD = " + angles.value(2) + " °");
    line(240, "Angle ADC = " + angles.value(3) + " °");
    line(260, "Diagonal e = " + MeasureText(q.e));
    line(280, "Diagonal f = " + MeasureText(q.f));
    // About 360 for a simple outline, convex or concave; a crossed one gives less, 180 for the
    // symmetric bow tie.
    line(300, "Sum of interior angles = " + angles.value(4) + " °");
    line(320, "Area A = " + MeasureText(q.area) + " SU");
    canvas.Font.setBold(wasBold);
  }
  canvas.Pen.Color = clBlack;
  canvas.Pen.Style = GdiPenStyle::Solid;
  canvas.Pen.Width = 1;
}

void InstallQuadrilateralDemonstration() {
  RegisterDemonstration(kDemoQuadrilateralGraphically, [](QObject*) {
    DrawQuadrilateralDemonstration();
    return BlockResult::Continue;
  });
}

}  // namespace kv
