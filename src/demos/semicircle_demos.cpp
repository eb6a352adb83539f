/*
 * Draws the arbelos, the twin circles and the lunes on the semicircle over AB, and computes the
 * radii, centres and areas they show. Each drawing copies the shared radius and the position of C
 * into one set of lengths and then paints in layers, where a later fill cuts away part of an
 * earlier one. The order of the fills therefore shapes the figure. Outlines, markers and value
 * lines come after the fills. The two geometry functions depend only on their arguments and can be
 * used without a canvas.
 */
#include "demos/semicircle_demos.h"

#include <QLabel>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <numbers>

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

struct Semicircle {
  // F divides AB into d1 = AF and d2 = FB, the diameters of the small semicircles with radii r1
  // and r2; a = BC and b = AC. For r = 5 and x0 = 3: h = 4, d1 = 8, d2 = 2, r1 = 4 and r2 = 1.
  double r, x0, h, a, b, d1, d2, r1, r2;
};

Semicircle CurrentFigure() {
  Semicircle s{};
  s.r = DemoRadius;
  s.x0 = DemoPointX[1];
  // By the altitude theorem h² = d1 * d2, here 2 * 8 = 16. A product below 0, from x0 outside the
  // circle, counts as 0 instead of giving NaN.
  s.h = std::sqrt(std::max((s.r - s.x0) * (s.r + s.x0), 0.0));
  s.a = std::hypot(s.x0 - s.r, s.h);
  s.b = std::hypot(s.x0 + s.r, s.h);
  s.d1 = s.x0 + s.r;
  s.d2 = s.r - s.x0;
  s.r1 = s.d1 / 2;
  s.r2 = s.d2 / 2;
  return s;
}

// The factor chooses what the label shows for the same bar: position 50 gives 5 as a radius with
// factor 1 and 10 as the segment AB with factor 2.
void WriteLabel2(QWidget* panel, const char* prefix, int factor) {
  if (!panel) return;
  auto* bar = panel->findChild<QScrollBar*>(QStringLiteral("Scr_Radius"));
  auto* label = panel->findChild<QLabel*>(QStringLiteral("Label2"));
  if (bar && label) label->setText(QLatin1StringView(prefix) + FixedText(bar->value() * factor / 10.0, 1, 12));
}

// The upper half of the circle about (cx, 0), closed by its diameter, in the current pen and brush.
void SemicircleFigure(Canvas& canvas, double cx, double r) {
  // The arc runs counterclockwise from the right end of the diameter to the left end; with the two
  // end points swapped it would be the lower half.
  canvas.Chord(DemoSx(cx - r), DemoSy(r), DemoSx(cx + r), DemoSy(-r), DemoSx(cx + r), DemoSy(0), DemoSx(cx - r),
               DemoSy(0));
}

void Circle(Canvas& canvas, double cx, double cy, double r) {
  // The first corner is the top left one, so it takes cy + r: figure coordinates grow upwards.
  canvas.Ellipse(DemoSx(cx - r), DemoSy(cy + r), DemoSx(cx + r), DemoSy(cy - r));
}

void Markers(Canvas& canvas, const Semicircle& s) {
  PointMarker(canvas, DemoSx(s.x0), DemoSy(s.h));
  PointMarker(canvas, DemoSx(-s.r), DemoSy(0));
  PointMarker(canvas, DemoSx(s.r), DemoSy(0));
}

void PointLabelsOf(Canvas& canvas, const QWidget* panel, const Semicircle& s) {
  SemicircleTriangleLabels(canvas, panel, s.r, s.x0, s.h);
}

QString Centre(const char* name, double x, double y) {
  return ComputedPointCoordinateLabel(QLatin1StringView(name), x, y);
}

void DrawArbelos() {
  Canvas& canvas = DemoCanvas();
  QWidget* panel = PanelForm(kArbelosPanel.ClassName());
  const double r = DemoRadius;
  // Keeps C off A and B, where h and one small semicircle shrink to 0. The shared value itself is
  // changed, and this must happen before CurrentFigure reads it. With r = 5, a position of 5
  // becomes 4.999.
  if (DemoPointX[1] <= -r) DemoPointX[1] = -r + 0.001;
  if (DemoPointX[1] >= r) DemoPointX[1] = r - 0.001;
  const Semicircle s = CurrentFigure();
  canvas.Brush.Style = GdiBrushStyle::Solid;
  canvas.Brush.Color = clBlue;
  WriteLabel2(panel, "r = ", 1);
  // The large semicircle is filled blue first, and the two white ones then cut their areas out of
  // it, which leaves the arbelos.
  SemicircleFigure(canvas, 0, r);
  canvas.Brush.Style = GdiBrushStyle::Clear;
  DemoLine(canvas, -r, 0, r, 0);
  canvas.Brush.Style = GdiBrushStyle::Solid;
  canvas.Brush.Color = clWhite;
  SemicircleFigure(canvas, (s.x0 + r) / 2, s.r2);
  SemicircleFigure(canvas, (s.x0 - r) / 2, s.r1);
  canvas.Brush.Color = clRed;
  canvas.Brush.Style = GdiBrushStyle::BDiagonal;
  // This circle has the altitude FC as its diameter, so it touches the axis at F and passes
  // through C.
  Circle(canvas, s.x0, s.h / 2, s.h / 2);
  canvas.Brush.Style = GdiBrushStyle::Clear;
  Markers(canvas, s);
  DemoLine(canvas, s.x0, 0, s.x0, s.h);
  DemoLine(canvas, -r, 0, s.x0, s.h);
  DemoLine(canvas, r, 0, s.x0, s.h);
  DemoPointPixels[1].setX(DemoSx(s.x0));  // the grip stays on the clamped point
  {
    ValueLines lines(canvas);
    if (lines.Shown()) {
      // The parts go in as AF, FB and the sum comes last, so the indices 0, 1 and 2 mean AF, FB
      // and AB.
      const QStringList segments = PartsAndSumTexts({s.d1, s.d2}, 2 * r);
      lines.At(20, "Line segm. AB = " + segments.value(2));
      lines.At(40, "Line segm. FB = " + segments.value(1));
      lines.At(60, "Line segm. AF = " + segments.value(0));
      lines.At(80, "Line segm. FC = " + MeasureText(s.h));
      // The arbelos has the area of the circle on FC. In the example 12.5π - 8π - 0.5π = 4π, and π
      // * 4 * 4 / 4 gives the same.
      lines.At(100, "Surface area (blue) A = " + MeasureText(M_PI * s.h * s.h / 4) + " SU");
      lines.At(130, "Line segm. AC = " + MeasureText(s.b));
      lines.At(150, "Line segm. BC = " + MeasureText(s.a));
      lines.At(180, "Left semicircle:");
      lines.At(200, "Radius r = " + MeasureText(s.r1));
      lines.At(220, Centre("MP1", (s.x0 - r) / 2, 0));
      lines.At(280, "Right semicircle:");
      lines.At(300, "Radius r = " + MeasureText(s.r2));
      lines.At(320, Centre("MP2", (s.x0 + r) / 2, 0));
      lines.At(360, "Hatched circle:");
      lines.At(380, Centre("MP3", s.x0, s.h / 2));
      lines.At(400, "Radius r = " + MeasureText(s.h / 2));
    }
  }
  PointLabelsOf(canvas, panel, s);
}

void DrawTwinCircles() {
  Canvas& canvas = DemoCanvas();
  QWidget* panel = PanelForm(kArchimedesCirclesPanel.ClassName());
  const Semicircle s = CurrentFigure();
  const double r = s.r;
  canvas.Brush.Style = GdiBrushStyle::Clear;
  WriteLabel2(panel, "AB = ", 2);
  // Only an outline here, as the brush is still clear; the small semicircles and the twins are the
  // filled shapes.
  SemicircleFigure(canvas, 0, r);
  canvas.Brush.Style = GdiBrushStyle::Solid;
  canvas.Brush.Color = clBlue;
  SemicircleFigure(canvas, (s.x0 + r) / 2, s.r2);
  SemicircleFigure(canvas, (s.x0 - r) / 2, s.r1);
  const TwinCircles twins = TwinCircleCentres(r, s.x0);
  canvas.Brush.Color = clLime;
  Circle(canvas, twins.left.x(), twins.left.y(), twins.radius);
  Circle(canvas, twins.right.x(), twins.right.y(), twins.radius);
  canvas.Brush.Style = GdiBrushStyle::Clear;
  Markers(canvas, s);
  DemoLine(canvas, s.x0, 0, s.x0, s.h);
  if (PanelChecked(panel, "Chb_MP")) {
    const struct {
      QPointF at;
      const char* name;
    } centres[] = {{twins.left, "MP3"}, {twins.right, "MP4"}, {{(s.x0 + r) / 2, 0}, "MP2"}, {{(s.x0 - r) / 2, 0}, "MP1"}};
    for (const auto& centre : centres) {
      const int sx = DemoSx(centre.at.x()), sy = DemoSy(centre.at.y());
      PointMarker(canvas, sx, sy, clYellow);
      LabelAt(canvas, sx, sy, 0, 0, centre.name);
    }
  }
  {
    ValueLines lines(canvas);
    if (lines.Shown()) {
      lines.At(20, "Centre semicircle AF " + Centre("MP1", (s.x0 - r) / 2, 0));
      lines.At(40, "Centre semicircle FB " + Centre("MP2", (s.x0 + r) / 2, 0));
      // The perimeters of the small semicircles add up to that of the large one.
      const QStringList perimeters = PartsAndSumTexts({M_PI * s.r1, M_PI * s.r2}, M_PI * r);
      lines.At(80, "Radius semicircle AF r = " + MeasureText(s.r1));
      lines.At(100, "Radius semicircle FB r = " + MeasureText(s.r2));
      lines.At(140, "Area semicircle AF A = " + MeasureText(M_PI * s.r1 * s.r1 / 2) + " SU");
      lines.At(160, "Area semicircle FB A = " + MeasureText(M_PI * s.r2 * s.r2 / 2) + " SU");
      lines.At(180, "Area semicircle AB A = " + MeasureText(M_PI * r * r / 2) + " SU");
      // These lengths count the arcs without the diameters: 4π + π = 5π in the example.
      lines.At(255, "Perimeter semicircle AF p = " + perimeters.value(0));
      lines.At(275, "Perimeter semicircle FB p = " + perimeters.value(1));
      lines.At(295, "Perimeter semicircle AB p = " + perimeters.value(2));
      lines.At(330, "Centre point " + Centre("MP3", twins.left.x(), twins.left.y()));
      lines.At(350, "Centre point " + Centre("MP4", twins.right.x(), twins.right.y()));
      lines.At(385, "Radius C1 and C2 r = " + MeasureText(twins.radius));
      lines.At(405, "Line segm. FC = " + MeasureText(s.h));
    }
  }
  PointLabelsOf(canvas, panel, s);
}

void DrawLunes() {
  Canvas& canvas = DemoCanvas();
  QWidget* panel = PanelForm(kHippocratesLunePanel.ClassName());
  const Semicircle s = CurrentFigure();
  const double r = s.r, x0 = s.x0, h = s.h;
  WriteLabel2(panel, "AB = ", 2);
  // The middles of AC and BC are the centres of the circles that have the legs as diameters; ra
  // and rb are half the legs.
  const double acX = (x0 - r) / 2, acY = h / 2, bcX = (x0 + r) / 2, bcY = h / 2;
  DemoLine(canvas, 0, 0, acX, acY);
  DemoLine(canvas, 0, 0, bcX, bcY);
  canvas.Brush.Style = GdiBrushStyle::Solid;
  canvas.Brush.Color = clYellow;
  const double ra = s.b / 2, rb = s.a / 2;
  // From C counterclockwise to A is the half outside the triangle; the next chord does the same
  // from B to C.
  canvas.Chord(DemoSx(acX - ra), DemoSy(acY + ra), DemoSx(acX + ra), DemoSy(acY - ra), DemoSx(x0), DemoSy(h),
               DemoSx(-r), DemoSy(0));
  canvas.Chord(DemoSx(bcX - rb), DemoSy(bcY + rb), DemoSx(bcX + rb), DemoSy(bcY - rb), DemoSx(r), DemoSy(0),
               DemoSx(x0), DemoSy(h));
  canvas.Brush.Color = clWhite;
  // The white semicircle covers what the two halves share with the large circle, so that just the
  // lunes stay yellow. The triangle has to be painted after it.
  SemicircleFigure(canvas, 0, r);
  canvas.Brush.Color = clBlue;
  const QPoint triangle[3] = {{DemoSx(-r), DemoSy(0)}, {DemoSx(x0), DemoSy(h)}, {DemoSx(r), DemoSy(0)}};
  canvas.Polygon(triangle);
  canvas.Brush.Style = GdiBrushStyle::Clear;
  DemoLine(canvas, x0, 0, x0, h);
  Markers(canvas, s);
  DemoAngleValues& angles = DemoAngles();
  // Writes into the shared angles, so the angle lines below and other readers see this triangle.
  TriangleCornerAngles({-r, 0}, {r, 0}, {x0, h}, angles);
  const Lunes lunes = LuneAreas(r, x0);
  {
    ValueLines lines(canvas);
    if (lines.Shown()) {
      const QStringList lunesTexts = PartsAndSumTexts({lunes.onAC, lunes.onBC}, lunes.triangle);
      const QStringList angleTexts = PartsAndSumTexts({angles.alpha, angles.beta, angles.gamma}, 180);
      const QStringList segments = PartsAndSumTexts({s.d1, s.d2}, 2 * r);
      const QStringList halves = PartsAndSumTexts({s.d1 * h / 2, s.d2 * h / 2}, lunes.triangle);
      lines.At(20, "Area triangle = " + lunesTexts.value(2) + " SU");
      lines.At(40, "Area lune AC = " + lunesTexts.value(0) + " SU");
      lines.At(60, "Area lune BC = " + lunesTexts.value(1) + " SU");
      lines.At(80, "Radius circle AC = " + MeasureText(s.b / 2));
      lines.At(100, "Radius circle BC = " + MeasureText(s.a / 2));
      lines.At(120, "Angle alpha = " + angleTexts.value(0) + "°");
      lines.At(140, "Angle beta = " + angleTexts.value(1) + "°");
      lines.At(160, "Angle gamma = " + angleTexts.value(2) + "°");
      lines.At(180, PointValueText("A", -r, 0));
      lines.At(200, PointValueText("B", r, 0));
      lines.At(220, ComputedPointValueText("C", x0, h));
      lines.At(265, PointValueText("F", x0, 0));
      lines.At(285, "Line segm. AB = " + segments.value(2));
      lines.At(305, "Line segm. AC = " + MeasureText(s.b));
      lines.At(325, "Line segm. BC = " + MeasureText(s.a));
      lines.At(345, "Line segm. AF = " + segments.value(0));
      lines.At(365, "Line segm. FB = " + segments.value(1));
      lines.At(385, "Area AFC = " + halves.value(0) + " SU");
      lines.At(405, "Area FCB = " + halves.value(1) + " SU");
    }
  }
  PointLabelsOf(canvas, panel, s);
}

}  // namespace

// Both circles have the radius d1 * d2 / (4r), for r = 5 and x0 = 3 that is 16 / 20 = 0.8. Each
// touches the altitude, so the centres lie 0.8 to either side of x0, at 2.2 and 3.8.
TwinCircles TwinCircleCentres(double r, double x0) {
  TwinCircles twins;
  const double d1 = x0 + r, d2 = r - x0;
  // Avoids the division by 0; the result is then radius 0 with both centres at the origin.
  if (r <= 0) return twins;
  twins.radius = d1 * d2 / (4 * r);
  // The height follows from touching the left semicircle: (r1 + 0.8)² - (r1 - 0.8)² = 4 * r1 * 0.8
  // = 2 * d1 * 0.8 = 12.8. The right centre uses d2 / 2 in the same way and gets 3.2.
  twins.left = QPointF(x0 - twins.radius, std::sqrt(std::max(2 * d1 * twins.radius, 0.0)));
  twins.right = QPointF(x0 + twins.radius, std::sqrt(std::max(4 * (d2 / 2) * twins.radius, 0.0)));
  return twins;
}

namespace {

// θ - sin θ, by its series where the difference cancels.
Extended ArcLessSine(Extended theta) {
  // From 0.5 on the two values differ enough for a plain subtraction.
  if (std::fabs(theta) >= 0.5L) return theta - std::sin(theta);
  const Extended square = theta * theta;
  Extended term = theta * square / 6, sum = 0;
  // Sums θ³/3! - θ⁵/5! + ... and gets each term from the one before by -θ² / (k(k + 1)), first
  // with 4 * 5. It ends when a term no longer matters to the sum; θ = 0 skips the loop and gives
  // 0.
  for (int k = 4; term != 0 && std::fabs(term) > std::fabs(sum) * 1e-21L; k += 2) {
    sum += term;
    term *= -square / (Extended(k) * (k + 1));
  }
  return sum;
}

}  // namespace

Lunes LuneAreas(double r, double x0) {
  Lunes lunes;
  const double h = std::sqrt(std::max((r - x0) * (r + x0), 0.0));
  const double a = std::hypot(x0 - r, h), b = std::hypot(x0 + r, h);
  lunes.triangle = a * b / 2;
  // The triangle is already set, while both lunes stay 0.
  if (r <= 0) return lunes;
  // The lune on the shorter leg directly, from the central angle of its chord (taken by the arc tangent:
  // the arc sine of b / 2R loses it near 180°); the other is the rest of the triangle.
  const Extended pi = std::numbers::pi_v<Extended>, R = r;
  // C left of the centre makes AC the shorter leg. At x0 = 0 the legs are equal, and BC is taken.
  const bool onAC = x0 < 0;
  const Extended leg = onAC ? b : a;
  // The angle at the circle's centre between C and the near end of AB; it stays within 90 degrees,
  // as the shorter leg is chosen.
  const Extended theta = std::atan2(Extended(h), onAC ? -Extended(x0) : Extended(x0));
  // The half circle on the leg minus the segment that the large circle cuts off behind it. For r =
  // 5 and x0 = 3: 20π / 8 - 12.5 * (0.9273 - 0.8) is about 6.26 on BC, which leaves 13.74 of the
  // triangle's 20 for AC.
  const Extended lune = pi * leg * leg / 8 - R * R / 2 * ArcLessSine(theta);
  (onAC ? lunes.onAC : lunes.onBC) = double(lune);
  (onAC ? lunes.onBC : lunes.onAC) = double(Extended(lunes.triangle) - lune);
  return lunes;
}

void InstallSemicircleDemonstrations() {
  for (const int number : {kDemoArbelosTheorem, kDemoArchimedeanCircles, kDemoLuneOfHippocrates}) {
    // The number is captured by value, because the callback runs after the loop variable is gone.
    RegisterDemonstration(number, [number](QObject*) {
      if (number == kDemoArbelosTheorem) DrawArbelos();
      else if (number == kDemoArchimedeanCircles) DrawTwinCircles();
      else DrawLunes();
      return BlockResult::Continue;
    });
  }
}

}  // namespace kv
