/*
 * Computes the measures of a triangle from its three corners and paints the layers ticked on the
 * panel. Each run copies the first three demonstration points into the shared figure corners, has
 * one struct of values computed from them, and draws everything else from that struct. Values stay
 * in world units until a drawing helper turns them into pixels. The canvas's pen, brush and font
 * are shared state, so a step sets what it needs before it draws, and later steps lie on top of
 * earlier ones.
 */
#include "demos/blocks/triangle_demo.h"

#include <QCheckBox>
#include <cmath>

#include "core/canvas.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "demos/blocks/figure_demo_legends.h"
#include "demos/blocks/recovery_values.h"
#include "demos/demo_drawing.h"
#include "demos/demo_points.h"
#include "demos/demo_primitives.h"
#include "demos/demonstration_painter.h"
#include "demos/triangle_panel.h"
#include "geometry/triangle_results.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"

namespace kv {

namespace {

constexpr int kTrianglePenSection = 23;
constexpr int kTriangleFillEntry = 36;

double CornerDistance(FigurePoint p, FigurePoint q) { return std::hypot(q.x - p.x, q.y - p.y); }
FigurePoint SideMidpoint(FigurePoint p, FigurePoint q) { return {(p.x + q.x) / 2, (p.y + q.y) / 2}; }
// The test runs after the narrowing to double, so an Extended value beyond the range of a double
// becomes 0 just as NaN and infinity do.
double FigureFiniteOrZero(Extended v) { return std::isfinite(double(v)) ? double(v) : 0.0; }

// The foot of the perpendicular from p onto the line through q and r; q itself when q and r coincide.
FigurePoint AltitudeFoot(FigurePoint p, FigurePoint q, FigurePoint r) {
  const double dx = r.x - q.x, dy = r.y - q.y, len2 = dx * dx + dy * dy;
  if (len2 == 0) return q;
  // Lines parallel to an axis give the exact foot.
  if (dy == 0) return {p.x, q.y};
  if (dx == 0) return {q.x, p.y};
  // t is the share of the way from q to r: with p (1, 3), q (0, 0) and r (4, 4) it is 16 / 32 =
  // 0.5 and the foot is (2, 2). In an obtuse triangle t may fall below 0 or above 1, which puts
  // the foot on the side's extension.
  const double t = ((p.x - q.x) * dx + (p.y - q.y) * dy) / len2;
  return {q.x + t * dx, q.y + t * dy};
}

// A share of 0 gives `from` and 1 gives `to`.
FigurePoint PointTowards(FigurePoint from, FigurePoint to, double share) {
  return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
}

// Pen k of the triangle's style section: its colour, its pen style, width 2 when bold.
void FigurePen(Canvas& canvas, int section, int entry) {
  const TSectionStyle& style = SectionStyles[size_t(section)];
  canvas.Pen.Color = style.Colours[size_t(entry)];
  // Style numbers above 3 are capped before the cast to GdiPenStyle.
  canvas.Pen.Style = GdiPenStyle(std::min<int>(style.Styles[size_t(entry)], 3));
  canvas.Pen.Width = style.Bold[size_t(entry)] ? 2 : 1;
}

// The line through p in the direction (dx, dy) across the whole view in the given pen.
void LineAcrossView(Canvas& canvas, FigurePoint p, double dx, double dy, TColor colour, int style, int width) {
  if (dx == 0 && dy == 0) return;
  // A vertical line has no slope, so it is drawn directly between the two vertical ends of the
  // view.
  if (dx == 0) {
    canvas.Pen.Color = colour;
    canvas.Pen.Style = GdiPenStyle(std::min(style, 3));
    canvas.Pen.Width = width;
    DemoLine(canvas, p.x, ViewYO, p.x, ViewYU);
    return;
  }
  const double slope = dy / dx;
  // The line is passed as slope and intercept: p (2, 3) with direction (2, 4) gives slope 2 and
  // intercept 3 - 2 * 2 = -1.
  DrawClippedLine(canvas, colour, style, quint8(width), slope, p.y - slope * p.x, p.x, p.y);
}

void SectionLineAcrossView(Canvas& canvas, int entry, FigurePoint p, double dx, double dy) {
  const TSectionStyle& style = SectionStyles[size_t(kTrianglePenSection)];
  LineAcrossView(canvas, p, dx, dy, style.Colours[size_t(entry)], std::min<int>(style.Styles[size_t(entry)], 3),
                 style.Bold[size_t(entry)] ? 2 : 1);
}

// The perpendicular bisector of the side p q.
void PerpendicularBisector(Canvas& canvas, FigurePoint p, FigurePoint q) {
  // The direction is the side turned by 90°: p (0, 0) and q (4, 2) give the midpoint (2, 1) and
  // the direction (-2, 4). Coinciding corners give a zero direction, for which LineAcrossView
  // draws nothing.
  SectionLineAcrossView(canvas, 6, SideMidpoint(p, q), -(q.y - p.y), q.x - p.x);
}

void FigureLine(Canvas& canvas, FigurePoint p, FigurePoint q) { DemoLine(canvas, p.x, p.y, q.x, q.y); }

// A disc marker in `colour` with a black outline, and its bold label at (x + 8, y - 5).
void CentreMarker(Canvas& canvas, FigurePoint p, TColor colour, const QString& label) {
  // The pen is copied here and put back at the end, so a caller's pen survives the marker; the
  // font colour stays black.
  const CanvasPen pen = canvas.Pen;
  canvas.Pen.Color = clBlack;
  canvas.Pen.Style = GdiPenStyle::Solid;
  canvas.Pen.Width = 1;
  PointMarker(canvas, DemoSx(p.x), DemoSy(p.y), colour);
  canvas.FontColor = clBlack;
  LabelAt(canvas, DemoSx(p.x), DemoSy(p.y), 8, -5, label);
  canvas.Pen = pen;
}

void FigureCircle(Canvas& canvas, FigurePoint centre, double radius) {
  const int sx = DemoSx(centre.x), sy = DemoSy(centre.y);
  // Dividing by the scales turns the world radius into pixels per axis, so unequal scales show the
  // circle as an ellipse. The radii are not rounded to int here, because a thin triangle can have
  // a huge circumcircle; ClampedEllipse receives them in full.
  const Extended rx = Extended(radius) / ScaleX, ry = Extended(radius) / ScaleY;
  canvas.Brush.Style = GdiBrushStyle::Clear;
  ClampedEllipse(canvas, sx - rx, sy - ry, sx + rx, sy + ry);
}

// The rounding is left to TableNumberText and its result compared as text, with either decimal
// separator and with a negative zero.
bool HeightRoundsToZero(double v) {
  const QString text = TableNumberText(v);
  return text == "0.000" || text == "0,000" || text == "-0.000" || text == "-0,000";
}

}  // namespace

void WriteFigureCornerTexts(Canvas& canvas, bool letters, bool coordinates, const std::vector<FigurePoint>& corners) {
  canvas.FontColor = clBlack;
  canvas.Brush.Style = GdiBrushStyle::Clear;
  const auto letter = [](size_t k) { return QString(QChar(char16_t(u'A' + k))); };
  // With neither flag set nothing is written.
  if (letters && !coordinates) {
    for (size_t k = 0; k < corners.size(); ++k)
      LabelAt(canvas, DemoSx(corners[k].x), DemoSy(corners[k].y), 15, -5, letter(k));
  } else if (coordinates && !letters) {
    // Demonstration points count from 1 whereas `corners` counts from 0. The second condition
    // keeps k within the point limit even if the count is larger.
    for (size_t k = 1; k <= size_t(DemoPointCount) && k <= size_t(kDemoPointLimit); ++k)
      LabelAt(canvas, DemoSx(DemoPointX[k]), DemoSy(DemoPointY[k]), 15, -5,
              TableNumberText(DemoPointX[k]) + " / " + TableNumberText(DemoPointY[k]));
  } else if (coordinates && letters) {
    for (size_t k = 0; k < corners.size(); ++k)
      LabelAt(canvas, DemoSx(corners[k].x), DemoSy(corners[k].y), 15, -5,
              PointCoordinateLabel(letter(k), corners[k].x, corners[k].y));
  }
}

TriangleFigureValues TriangleFigure(FigurePoint A, FigurePoint B, FigurePoint C) {
  TriangleFigureValues f;
  const TriangleValues t = TriangleSidesAndAngles(A.x, A.y, B.x, B.y, C.x, C.y);
  f.a = double(t.a);
  f.b = double(t.b);
  f.c = double(t.c);
  f.alpha = double(t.alpha);
  f.beta = double(t.beta);
  f.gamma = double(t.gamma);
  const Extended toRad = Extended(M_PI) / 180;
  const Extended a = t.a, b = t.b, c = t.c;
  // Each height is a side times the sine of an angle next to it. For A (0, 0), B (4, 0), C (0, 3)
  // the sides are a = 5, b = 3, c = 4, and the heights are ha = 4 * 0.6 = 2.4, hb = 4 and hc = 3.
  f.ha = FigureFiniteOrZero(c * std::sin(t.beta * toRad));
  f.hb = FigureFiniteOrZero(c * std::sin(t.alpha * toRad));
  f.hc = FigureFiniteOrZero(b * std::sin(t.alpha * toRad));
  f.degenerate = HeightRoundsToZero(f.ha) || HeightRoundsToZero(f.hb) || HeightRoundsToZero(f.hc);

  const Extended s = (a + b + c) / 2;
  // Half the cross product of AB and AC, widened to Extended before subtracting; fabs makes the
  // result independent of the corners' orientation. The example gives 4 * 3 / 2 = 6, hence with s
  // = 6 an inradius of 1 and a circumradius of 60 / 24 = 2.5.
  const Extended area = std::fabs((Extended(B.x) - A.x) * (Extended(C.y) - A.y) - (Extended(C.x) - A.x) * (Extended(B.y) - A.y)) / 2;
  f.area = FigureFiniteOrZero(area);
  // The radii from the area and the half angles: the differences s - a, s - b, s - c of a thin triangle's
  // sides keep none of their digits.
  if (area > 0 && s > 0) {
    f.inradius = FigureFiniteOrZero(area / s);
    f.circumradius = FigureFiniteOrZero(a * b * c / (4 * area));
  }
  // Uses s * tan(angle / 2), which gives 6, 3 and 2 for alpha, gamma and beta of the example.
  const auto exradius = [&](Extended angle) {
    return area > 0 ? FigureFiniteOrZero(s * std::tan(angle / 2 * toRad)) : 0.0;
  };
  f.r1 = exradius(t.alpha);
  // The second excircle belongs to gamma and the third to beta; the excentres below are swapped in
  // the same way, and radius and centre must stay paired.
  f.r2 = exradius(t.gamma);
  f.r3 = exradius(t.beta);

  f.footA = AltitudeFoot(A, B, C);
  f.footB = AltitudeFoot(B, C, A);
  f.footC = AltitudeFoot(C, A, B);
  f.midA = SideMidpoint(B, C);
  f.midB = SideMidpoint(C, A);
  f.midC = SideMidpoint(A, B);
  // An angle bisector divides the opposite side in the ratio of the adjacent sides, so the foot
  // lies b / (b + c) of the way from C to B. In the example that is 3/7, the point (1.714, 1.714).
  // If the sum is 0 the foot stays at the origin.
  if (f.b + f.c != 0) f.bisectorA = PointTowards(C, B, f.b / (f.b + f.c));
  if (f.c + f.a != 0) f.bisectorB = PointTowards(A, C, f.c / (f.c + f.a));
  if (f.a + f.b != 0) f.bisectorC = PointTowards(B, A, f.a / (f.a + f.b));

  // Without a result from CentresOf all five centres keep their default (0, 0).
  if (const auto centres = CentresOf({TrianglePoint{A.x, A.y}, TrianglePoint{B.x, B.y}, TrianglePoint{C.x, C.y}})) {
    f.incentre = {centres->incentre.x, centres->incentre.y};
    f.circumcentre = {centres->circumcentre.x, centres->circumcentre.y};
    f.e1 = {centres->excentres[0].x, centres->excentres[0].y};
    f.e2 = {centres->excentres[2].x, centres->excentres[2].y};
    f.e3 = {centres->excentres[1].x, centres->excentres[1].y};
  }
  return f;
}

void DrawTriangleDemonstration() {
  Canvas& canvas = DemoCanvas();
  const TForm245* panel = Form245.data();
  const auto checked = [panel](const char* box) { return PanelChecked(panel, box); };
  const FigurePoint A{DemoPointX[1], DemoPointY[1]}, B{DemoPointX[2], DemoPointY[2]}, C{DemoPointX[3], DemoPointY[3]};
  for (size_t k = 0; k < 3; ++k) {
    FigureCornerX[k] = DemoPointX[k + 1];
    FigureCornerY[k] = DemoPointY[k + 1];
  }
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.Pen.Width = 1;
  const TriangleFigureValues f = TriangleFigure(A, B, C);

  // The legend comes before the early return for flat triangles, so it appears for them too.
  if (ShowGraphText) PaintFigureLegendOnObjectLayer(canvas);

  const TSectionStyle& style = SectionStyles[size_t(kTrianglePenSection)];
  if (checked("Chb_Fuell")) {
    canvas.Brush.Style = GdiBrushStyle::Solid;
    canvas.Brush.Color = FillColours[kTriangleFillEntry];
  }
  // Entries of the pen section used here: 1 outline, 2 medians, 3 angle bisectors, 4 incircle and
  // circumcircle, 5 altitudes, 6 perpendicular bisectors, 7 excircles.
  FigurePen(canvas, kTrianglePenSection, 1);
  const QPoint corners[] = {{DemoSx(A.x), DemoSy(A.y)}, {DemoSx(B.x), DemoSy(B.y)}, {DemoSx(C.x), DemoSy(C.y)}};
  canvas.Polygon(corners);
  // Cleared before any return, so the fill brush does not reach the later drawing.
  canvas.Brush.Style = GdiBrushStyle::Clear;
  if (f.degenerate) return;

  if (checked("Chb_Hoehen")) {
    FigurePen(canvas, kTrianglePenSection, 5);
    FigureLine(canvas, f.footB, B);
    FigureLine(canvas, f.footA, A);
    FigureLine(canvas, f.footC, C);
  }
  if (checked("Chb_SH")) {
    FigurePen(canvas, kTrianglePenSection, 2);
    FigureLine(canvas, f.midC, C);
    FigureLine(canvas, f.midA, A);
    FigureLine(canvas, f.midB, B);
  }
  // With Chb_HL ticked the short bisector segments are left out; the full-length lines belong to
  // the excircle loop below.
  const bool withLines = checked("Chb_HL");
  if (checked("Chb_WH") && !withLines) {
    FigurePen(canvas, kTrianglePenSection, 3);
    if (f.b + f.c != 0 && f.a != 0) FigureLine(canvas, f.bisectorA, A);
    if (f.a + f.b != 0 && f.c != 0) FigureLine(canvas, f.bisectorC, C);
    if (f.c + f.a != 0 && f.b != 0) FigureLine(canvas, f.bisectorB, B);
  }
  const TColor centreColour = style.Colours[4], excentreColour = style.Colours[7];
  if (checked("Chb_Inkreis")) {
    FigurePen(canvas, kTrianglePenSection, 4);
    FigureCircle(canvas, f.incentre, f.inradius);
    CentreMarker(canvas, f.incentre, centreColour, "C");
  }
  const bool bisectors = checked("Chb_Mittel");
  if (bisectors) {
    PerpendicularBisector(canvas, C, A);
    PerpendicularBisector(canvas, B, C);
  }
  if (checked("Chb_Kreise")) {
    FigurePen(canvas, kTrianglePenSection, 4);
    FigureCircle(canvas, f.circumcentre, f.circumradius);
    CentreMarker(canvas, f.circumcentre, centreColour, "O");
  }
  // This bisector follows the circumcircle block and so runs over the marker O, while the other
  // two lie beneath it.
  if (bisectors) PerpendicularBisector(canvas, A, B);

  const bool excircles = checked("Chb_Ankreise");
  if (excircles) {
    // `inner` is the corner opposite the excircle, whose interior bisector runs through the
    // incentre; `outer` is a corner whose exterior bisector runs through the excentre. Over the
    // three rows each corner appears once in either role, so all six bisectors are drawn.
    struct Excircle {
      FigurePoint inner, outer, centre;
      double radius;
      const char* label;
    };
    const Excircle circles[] = {{A, B, f.e1, f.r1, "MPA1"}, {C, A, f.e2, f.r2, "MPA2"}, {B, C, f.e3, f.r3, "MPA3"}};
    for (const Excircle& e : circles) {
      if (withLines) {
        SectionLineAcrossView(canvas, 3, e.inner, f.incentre.x - e.inner.x, f.incentre.y - e.inner.y);
        LineAcrossView(canvas, e.outer, e.centre.x - e.outer.x, e.centre.y - e.outer.y, clBlack, 0, 1);
      }
      CentreMarker(canvas, e.centre, excentreColour, e.label);
      // Set anew for each circle, because the lines above use pens of their own.
      FigurePen(canvas, kTrianglePenSection, 7);
      FigureCircle(canvas, e.centre, e.radius);
    }
  }

  canvas.FontColor = clBlack;
  canvas.Brush.Style = GdiBrushStyle::Clear;
  WriteFigureCornerTexts(canvas, checked("Chb_Punkte"), checked("Chb_Koord"), {A, B, C});

  if (!checked("Chb_Werte")) return;
  canvas.Pen.Color = clBlack;
  canvas.Pen.Style = GdiPenStyle::Solid;
  canvas.Pen.Width = 1;
  LabelAt(canvas, DemoSx(f.midC.x), DemoSy(f.midC.y), 10, 10, "c");
  LabelAt(canvas, DemoSx(f.midB.x), DemoSy(f.midB.y), 10, 10, "b");
  LabelAt(canvas, DemoSx(f.midA.x), DemoSy(f.midA.y), 10, 10, "a");
  // Read after the last early return, so every path that sets bold also restores it at the end.
  const bool wasBold = canvas.Font.bold();
  canvas.Font.setBold(true);
  LegendRows rows(canvas);
  const auto line = [&rows](int y, const QString& text) { rows.Write(20, y, text); };
  const auto pair = [](FigurePoint p) { return TableNumberText(p.x) + " / " + TableNumberText(p.y); };
  line(10, PointValueText("A", A.x, A.y));
  line(30, PointValueText("B", B.x, B.y));
  line(50, PointValueText("C", C.x, C.y));
  line(70, "Angle BAC = " + MeasureText(f.alpha) + " °");
  line(90, "Angle ABC = " + MeasureText(f.beta) + " °");
  line(110, "Angle ACB = " + MeasureText(f.gamma) + " °");
  line(130, "Height ha = " + MeasureText(f.ha));
  line(150, "Height hb = " + MeasureText(f.hb));
  line(170, "Height hc = " + MeasureText(f.hc));
  // The length of a bisector or median is the distance from its corner to its foot on the opposite
  // side.
  line(190, "Bisector ba = " + MeasureText(CornerDistance(A, f.bisectorA)));
  line(210, "Bisector bb = " + MeasureText(CornerDistance(B, f.bisectorB)));
  line(230, "Bisector bc = " + MeasureText(CornerDistance(C, f.bisectorC)));
  line(250, "Median ma = " + MeasureText(CornerDistance(A, f.midA)));
  line(270, "Median mb = " + MeasureText(CornerDistance(B, f.midB)));
  line(290, "Median mc = " + MeasureText(CornerDistance(C, f.midC)));
  line(310, "Circumradius R = " + MeasureText(f.circumradius));
  line(330, "Circumcentre O (" + pair(f.circumcentre) + ")");
  line(350, "Inradius r = " + MeasureText(f.inradius));
  line(370, "Incentre C (" + pair(f.incentre) + ")");
  line(390, "Area A = " + MeasureText(f.area) + " SU");
  // The excircle values exist in any case but are listed only when the circles are drawn; r2 and
  // r3 share one row.
  if (excircles) {
    line(410, "Excircle r1 = " + MeasureText(f.r1) + "  MPA1 (" + pair(f.e1) + ")");
    line(430, "Excircle r2 = " + MeasureText(f.r2) + "  MPA2 (" + pair(f.e2) + ")" + "    " + "Excircle r3 = " +
                  MeasureText(f.r3) + "  MPA3 (" + pair(f.e3) + ")");
  }
  canvas.Font.setBold(wasBold);
}

void InstallTriangleDemonstration() {
  RegisterDemonstration(kDemoTriangleGraphically, [](QObject*) {
    DrawTriangleDemonstration();
    return BlockResult::EndsPainter;
  });
}

}  // namespace kv
