/*
 * Draws three theorem figures on the right triangle over a semicircle, with A = (-r, 0), B = (r,
 * 0) and C above its foot F at x0. Each drawing takes the radius and the position of C from the
 * shared demo values, refreshes the panel's label and paints its filled squares or rectangles.
 * Letters, value lines and point labels follow, because a later fill would cover them. The shared
 * angles have to be updated before the angle lines are written. The install function at the end
 * ties the three drawings to their demonstration numbers.
 */
#include "demos/right_triangle_demos.h"

#include <QLabel>
#include <QPoint>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "core/canvas.h"
#include "core/number_text.h"
#include "core/types.h"
#include "core/window_keys.h"
#include "demos/demo_drawing.h"
#include "demos/demo_points.h"
#include "demos/demonstration_painter.h"
#include "graph2d/graph_registries.h"

namespace kv {

namespace {

// The figure's values for the clamped X0 of the shared figure.
struct RightTriangle {
  // C is (x0, h) and F is (x0, 0); a = BC, b = AC, c = AB, p = FB and q = AF. With r = 5 and x0 =
  // 3 this gives h = 4, a = √20, b = √80, c = 10, p = 2 and q = 8, the numbers of the examples
  // below.
  double r, x0, h, a, b, c, p, q;
};

// Takes one copy of the shared values, so that all parts of a drawing work from the same triangle.
RightTriangle CurrentTriangle() {
  RightTriangle t{};
  t.r = DemoRadius;
  t.x0 = DemoPointX[1];
  // The circle equation in factored form: (5 - 3) * (5 + 3) = 16 gives h = 4. The lower bound 0
  // keeps the root from becoming NaN when x0 lies outside -r to r.
  t.h = std::sqrt(std::max((t.r - t.x0) * (t.r + t.x0), 0.0));
  t.a = std::hypot(t.x0 - t.r, t.h);
  t.b = std::hypot(t.x0 + t.r, t.h);
  t.c = 2 * t.r;
  t.p = std::abs(t.r - t.x0);
  t.q = std::abs(-t.r - t.x0);
  return t;
}

// The corners go in as A, B, C, so alpha belongs to A, beta to B and gamma to C. The result lands
// in the shared DemoAngles, from which AngleLines reads it.
void UpdateAngles(const RightTriangle& t) { TriangleCornerAngles({-t.r, 0}, {t.r, 0}, {t.x0, t.h}, DemoAngles()); }

// "AB = " and c from the panel's bar.
void WriteSegmentLabel(QWidget* panel) {
  // Without a panel there is no label to write, and the figure is drawn all the same.
  if (!panel) return;
  auto* bar = panel->findChild<QScrollBar*>(QStringLiteral("Scr_Radius"));
  auto* label = panel->findChild<QLabel*>(QStringLiteral("Label2"));
  // The bar counts tenths of the radius and AB is the diameter: position 33 gives 33 * 2 / 10.0 =
  // 6.6. An integer division would drop the tenths.
  if (bar && label) label->setText("AB = " + FixedText(bar->value() * 2 / 10.0, 1, 12));
}

// A value text at an arbitrary x (the raised exponents and the parts of one line).
void TextAt(Canvas& canvas, int x, int y, const QString& text) {
  ValueLines line(canvas, x);
  line.At(y, text);
}

// A line such as "a² = 30.000" from x = 20 on: each piece stands after the one before in the bold value font, a
// raised exponent ("^2") 4 pixels higher, a pixel after its letter and a blank before the next piece. Returns the
// line's right end.
int Powers(Canvas& canvas, int y, std::initializer_list<QString> pieces) {
  // The widths below must be measured in the same bold font that draws the pieces; the caller's
  // setting is put back at the end.
  const bool bold = canvas.Font.bold();
  canvas.Font.setBold(true);
  int x = 20;
  for (const QString& piece : pieces) {
    const bool raised = piece.startsWith(u'^');
    const QString text = raised ? piece.mid(1) : piece;
    if (raised) ++x;
    TextAt(canvas, x, raised ? y - 4 : y, text);
    // The next piece starts at the measured end of this one; only an exponent adds the width of a
    // blank, so a letter and its exponent stay together.
    x += canvas.TextWidth(text) + (raised ? canvas.TextWidth(QStringLiteral(" ")) : 0);
  }
  canvas.Font.setBold(bold);
  return x;
}

void FillPolygon(Canvas& canvas, TColor colour, std::initializer_list<std::array<double, 2>> corners) {
  // Room for four corners, which is the limit for a caller's list.
  QPoint points[4];
  int n = 0;
  for (const auto& corner : corners) points[n++] = QPoint(DemoSx(corner[0]), DemoSy(corner[1]));
  canvas.Pen.Width = 1;
  canvas.Brush.Style = GdiBrushStyle::Solid;
  canvas.Brush.Color = colour;
  canvas.Polygon(std::span<const QPoint>(points, n));
  // Leaves the brush clear, so that outlines and texts drawn next do not fill their background.
  canvas.Brush.Style = GdiBrushStyle::Clear;
}

// The column of the colour keys beside value lines: its place in the figure, or further right where
// a line of the current font would run under the keys.
int KeyColumn(Canvas& canvas, int x, std::initializer_list<std::pair<int, QString>> cells) {
  // Starts from the figure's own column x and only moves right: a text from 20 that is 180 wide
  // ends at 200 and, with the gap of 6, pushes a column of 185 to 206.
  for (const auto& [left, text] : cells) x = std::max(x, left + canvas.TextWidth(text) + 6);
  return x;
}

// A square of 10 pixels in the colour of the area that the value line beside it describes.
void FillKey(Canvas& canvas, int x1, int y1, TColor colour) {
  canvas.Brush.Style = GdiBrushStyle::Solid;
  canvas.Brush.Color = colour;
  canvas.Rectangle(x1, y1, x1 + 10, y1 + 10);
  canvas.Brush.Style = GdiBrushStyle::Clear;
}

void Markers(Canvas& canvas, const RightTriangle& t) {
  PointMarker(canvas, DemoSx(t.x0), DemoSy(t.h));
  PointMarker(canvas, DemoSx(-t.r), DemoSy(0));
  PointMarker(canvas, DemoSx(t.r), DemoSy(0));
}

// The square erected outwards on BC (BC turned by -90 degrees).
void SquareOnBC(Canvas& canvas, const RightTriangle& t) {
  // BC is (x0 - r, h); turned by -90 degrees it becomes (h, r - x0). In the example that is (4,
  // 2), and the corners are (5, 0), (9, 2), (7, 6) and (3, 4).
  const double mx = t.h, my = t.r - t.x0;
  FillPolygon(canvas, clRed, {{t.r, 0}, {t.r + mx, my}, {t.x0 + mx, t.h + my}, {t.x0, t.h}});
}

void PointLines(ValueLines& lines, const RightTriangle& t) {
  lines.At(160, PointValueText("A", -t.r, 0));
  lines.At(180, PointValueText("B", t.r, 0));
  lines.At(200, ComputedPointValueText("C", t.x0, t.h));
  lines.At(220, PointValueText("F", t.x0, 0));
}

void AreaLines(ValueLines& lines, const RightTriangle& t, int y) {
  // The two parts come first and their sum last, so index 2 is the whole triangle: 16 + 4 = 20 in
  // the example.
  const QStringList areas = PartsAndSumTexts({t.q * t.h / 2, t.p * t.h / 2}, t.a * t.b / 2);
  lines.At(y, "Area ABC = " + areas.value(2) + " SU");
  lines.At(y + 20, "Area AFC = " + areas.value(0) + " SU");
  lines.At(y + 40, "Area FCB = " + areas.value(1) + " SU");
}

// Needs UpdateAngles to have run for the same triangle, as it prints whatever the shared angles
// hold.
void AngleLines(ValueLines& lines, int y) {
  const DemoAngleValues& angles = DemoAngles();
  const QStringList texts = PartsAndSumTexts({angles.alpha, angles.beta, angles.gamma}, 180);
  lines.At(y, "Angle CAB = " + texts.value(0) + "°");
  lines.At(y + 20, "Angle ABC = " + texts.value(1) + "°");
  lines.At(y + 40, "Angle ACB = " + texts.value(2) + "°");
}

// The texts of q, p and c = q + p.
QStringList SegmentTexts(const RightTriangle& t) { return PartsAndSumTexts({t.q, t.p}, t.c); }

// `cDy` and `fDy`: the offsets of the coordinate labels of C and F.
void PointLabelsOf(Canvas& canvas, const QWidget* panel, const RightTriangle& t, int cDy, int fDy) {
  SemicircleTriangleLabels(canvas, panel, t.r, t.x0, t.h, cDy, fDy);
}

// The offsets dx and dy are pixels, added after the conversion from figure coordinates. Colour and
// weight are the caller's; an installed text observer receives the same position and letter.
void MaroonLetter(Canvas& canvas, double x, double y, int dx, int dy, const QString& letter) {
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.TextOut(DemoSx(x) + dx, DemoSy(y) + dy, letter);
  if (DemoTextObserver()) DemoTextObserver()(DemoSx(x) + dx, DemoSy(y) + dy, letter);
}

void DrawPythagoras() {
  Canvas& canvas = DemoCanvas();
  QWidget* panel = PanelForm(kPythagorasPanel.ClassName());
  WriteSegmentLabel(panel);
  const RightTriangle t = CurrentTriangle();
  const double r = t.r, x0 = t.x0, h = t.h;
  // The square on AB hangs below the axis with side 2r, clear of the triangle above it.
  FillPolygon(canvas, clYellow, {{-r, 0}, {-r, -2 * r}, {r, -2 * r}, {r, 0}});
  // AC is (x0 + r, h), so the turned vector is (-h, x0 + r), or (-4, 8) in the example; it points
  // away from the triangle.
  const double nx = -h, ny = x0 + r;  // AC turned by +90 degrees
  FillPolygon(canvas, clBlue, {{-r, 0}, {-r + nx, ny}, {x0 + nx, h + ny}, {x0, h}});
  SquareOnBC(canvas, t);
  Markers(canvas, t);
  UpdateAngles(t);
  DrawSideLetters(canvas, panel, r, x0, h);
  {
    ValueLines lines(canvas);
    if (lines.Shown()) {
      const QStringList squares = PartsAndSumTexts({t.a * t.a, t.b * t.b}, t.c * t.c);
      const QStringList segments = SegmentTexts(t);
      lines.At(20, "Line segm. BC = a = " + MeasureText(t.a));
      lines.At(40, "Line segm. AC = b = " + MeasureText(t.b));
      lines.At(60, "Line segm. AB = c = " + segments.value(2));
      // Each call draws its line and returns where it ends, so the key column can only be chosen
      // afterwards.
      const int ends[] = {Powers(canvas, 80, {"a", "^2", "= " + squares.value(0)}),
                          Powers(canvas, 100, {"b", "^2", "= " + squares.value(1)}),
                          Powers(canvas, 120, {"c", "^2", "= a", "^2", "+ b", "^2", "= " + squares.value(2)})};
      const int keys = std::max({170, ends[0] + 6, ends[1] + 6, ends[2] + 6});
      FillKey(canvas, keys, 81, clRed);
      FillKey(canvas, keys, 101, clBlue);
      FillKey(canvas, keys, 121, clYellow);
      PointLines(lines, t);
      AngleLines(lines, 260);
      lines.At(320, "Line segm. AF = q = " + segments.value(0));
      lines.At(340, "Line segm. FB = p = " + segments.value(1));
      AreaLines(lines, t, 360);
    }
  }
  PointLabelsOf(canvas, panel, t, -10, 10);
}

void DrawHeightFormula() {
  Canvas& canvas = DemoCanvas();
  QWidget* panel = PanelForm(kHeightFormulaPanel.ClassName());
  WriteSegmentLabel(panel);
  const RightTriangle t = CurrentTriangle();
  const double r = t.r, x0 = t.x0, h = t.h, p = t.p;
  // FB turned down about F.
  canvas.Brush.Style = GdiBrushStyle::Clear;
  // A quarter circle about F with radius p, from straight below F to B; it shows that the
  // rectangle's height equals FB.
  canvas.Arc(DemoSx(x0 - p), DemoSy(p), DemoSx(x0 + p), DemoSy(-p), DemoSx(x0), DemoSy(-p), DemoSx(x0 + p),
             DemoSy(0));
  // The rectangle has the sides q and p, the square below has the side h: 8 * 2 = 16 = 4 * 4.
  FillPolygon(canvas, clYellow, {{x0, 0}, {x0, -p}, {-r, -p}, {-r, 0}});
  FillPolygon(canvas, clBlue, {{x0, 0}, {x0, h}, {x0 + h, h}, {x0 + h, 0}});
  UpdateAngles(t);
  DrawSideLetters(canvas, panel, r, x0, h);
  {
    ValueLines lines(canvas);
    if (lines.Shown()) {
      const QStringList segments = SegmentTexts(t);
      // One text serves both area lines, so rounding cannot make the equal areas look different.
      const QString square = MeasureText(t.p * t.q);
      lines.At(20, "Height CF = h = " + MeasureText(h));
      lines.At(40, "Hypotenuse segm. AF = q = " + segments.value(0));
      lines.At(60, "Hypotenuse segm. FB = p = " + segments.value(1));
      lines.At(80, "A = h^2 = p*q ");
      lines.At(100, "Height square A = " + square);
      lines.At(120, "Rectangle area A = " + square);
      const int keys = KeyColumn(canvas, 185, {{20, "Height square A = " + square}, {20, "Rectangle area A = " + square}});
      FillKey(canvas, keys, 101, clBlue);
      FillKey(canvas, keys, 121, clYellow);
      PointLines(lines, t);
      AngleLines(lines, 270);
      AreaLines(lines, t, 360);
    }
  }
  PointLabelsOf(canvas, panel, t, -15, 15);
  // The altitude and the legs once more over the filled figures.
  const int ax = DemoSx(-r), bx = DemoSx(r), cx = DemoSx(x0), axisY = DemoSy(0), cy = DemoSy(h);
  canvas.MoveTo(cx, axisY);
  canvas.LineTo(cx, cy);
  canvas.MoveTo(ax, axisY);
  canvas.LineTo(cx, cy);
  canvas.MoveTo(bx, axisY);
  canvas.LineTo(cx, cy);
}

void DrawEuclid() {
  Canvas& canvas = DemoCanvas();
  QWidget* panel = PanelForm(kEuclidPanel.ClassName());
  WriteSegmentLabel(panel);
  const RightTriangle t = CurrentTriangle();
  const double r = t.r, x0 = t.x0, h = t.h, c = t.c;
  canvas.MoveTo(DemoSx(-r), DemoSy(0));
  canvas.LineTo(DemoSx(r), DemoSy(0));
  // The rectangle under FB is p wide and 2r = c deep: 2 * 10 = 20, the same as a² on BC.
  FillPolygon(canvas, clBlue, {{r, 0}, {x0, 0}, {x0, -2 * r}, {r, -2 * r}});
  // BA turned down about B onto the rectangle's side.
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.Arc(DemoSx(r - c), DemoSy(c), DemoSx(r + c), DemoSy(-c), DemoSx(-r), DemoSy(0), DemoSx(r), DemoSy(-c));
  SquareOnBC(canvas, t);
  Markers(canvas, t);
  UpdateAngles(t);
  DrawSideLetters(canvas, panel, r, x0, h);
  // DrawSideLetters has already put colour and weight back, so both are set again for the extra
  // letter at the middle of the rectangle's right side.
  if (PanelChecked(panel, "Chb_Seiten")) {
    const bool bold = canvas.Font.bold();
    canvas.Font.setBold(true);
    canvas.FontColor = clMaroon;
    MaroonLetter(canvas, r, -r, 8, -8, "c");
    canvas.FontColor = clBlack;
    canvas.Font.setBold(bold);
  }
  {
    ValueLines lines(canvas);
    if (lines.Shown()) {
      const QStringList segments = SegmentTexts(t);
      const QString rectangle = MeasureText(c * t.p);
      lines.At(20, "Cathetus BC = a = " + MeasureText(t.a));
      lines.At(40, "Hypotenuse AB = c = " + segments.value(2));
      lines.At(60, "Hypotenuse segm. AF = q = " + segments.value(0));
      lines.At(80, "Hypotenuse segm. FB = p = " + segments.value(1));
      const int end = Powers(canvas, 100, {"a", "^2", "= c*p = " + rectangle});
      lines.At(120, "Rectangle area A = " + rectangle + " SU");
      // The line with the raised exponent is bold and has its own gaps, so its returned end is
      // used; the plain line is measured by KeyColumn.
      const int keys = std::max(end + 6, KeyColumn(canvas, 215, {{20, "Rectangle area A = " + rectangle + " SU"}}));
      FillKey(canvas, keys, 101, clRed);
      FillKey(canvas, keys, 121, clBlue);
      PointLines(lines, t);
      AngleLines(lines, 250);
      lines.At(310, "Line segm. BC = a = " + MeasureText(t.a));
      lines.At(330, "Line segm. AC = b = " + MeasureText(t.b));
      lines.At(350, "Line segm. AB = c = " + segments.value(2));
      AreaLines(lines, t, 370);
    }
  }
  PointLabelsOf(canvas, panel, t, -10, 15);
}

}  // namespace

// The font's weight is restored to what it was, but the colour is left black whatever it was
// before.
void DrawSideLetters(Canvas& canvas, const QWidget* panel, double r, double x0, double h) {
  if (!PanelChecked(panel, "Chb_Seiten")) return;
  const bool bold = canvas.Font.bold();
  canvas.Font.setBold(true);
  canvas.FontColor = clMaroon;
  MaroonLetter(canvas, (x0 + r) / 2, h / 2, 10, -8, "a");
  MaroonLetter(canvas, (x0 - r) / 2, h / 2, -15, -8, "b");
  MaroonLetter(canvas, x0, h / 2, -10, -8, "h");
  MaroonLetter(canvas, (x0 - r) / 2, 0, -5, 2, "q");
  MaroonLetter(canvas, (x0 + r) / 2, 0, -5, 2, "p");
  canvas.FontColor = clBlack;
  canvas.Font.setBold(bold);
}

void InstallRightTriangleDemonstrations() {
  RegisterDemonstration(kDemoPythagorasTheorem, [](QObject*) {
    DrawPythagoras();
    return BlockResult::Continue;
  });
  // The height formula is registered as a step of the shared figure, and its callback returns no
  // BlockResult, unlike the two others.
  RegisterSharedFigureStep(kDemoHeightFormula, [](QObject*) { DrawHeightFormula(); });
  RegisterDemonstration(kDemoEuclidTheorem, [](QObject*) {
    DrawEuclid();
    return BlockResult::Continue;
  });
}

}  // namespace kv
