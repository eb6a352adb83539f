#include "demos/blocks/ellipse_demo.h"

#include <QCheckBox>
#include <cmath>

#include "core/canvas.h"
#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "demos/blocks/recovery_values.h"
#include "demos/demo_drawing.h"
#include "demos/demo_points.h"
#include "demos/demo_primitives.h"
#include "demos/demonstration_painter.h"
#include "demos/ellipse_panel.h"
#include "graph2d/start_positions.h"

namespace kv {

namespace {

// Entries of the four vertices: A on the negative x axis, D on the positive y axis, B on the positive
// x axis, C on the negative y axis.
constexpr size_t kA = 1, kD = 2, kB = 3, kC = 4;

void Place(size_t k, double x, double y) {
  if (DemoPointX[k] == x && DemoPointY[k] == y) return;
  DemoPointX[k] = x;
  DemoPointY[k] = y;
  DemoPointPixels[k] = StartPositionPixel(x, y);
}

// Pulls each vertex back onto its half axis.
void NormaliseVertices() {
  Place(kA, std::min(DemoPointX[kA], 0.0), 0);
  Place(kD, 0, std::max(DemoPointY[kD], 0.0));
  Place(kB, std::max(DemoPointX[kB], 0.0), 0);
  Place(kC, 0, std::min(DemoPointY[kC], 0.0));
}

}  // namespace

EllipseDemoValues EllipseMeasures(double a, double b) {
  EllipseDemoValues v;
  v.a = std::abs(a);
  v.b = std::abs(b);
  v.e = double(ConicEccentricity(v.a, v.b, ConicKind::Ellipse));
  v.fociOnY = v.b > v.a;
  const double longer = std::max(v.a, v.b), shorter = std::min(v.a, v.b);
  if (longer > 0) {
    v.eta = std::min(v.e / longer, 1.0);
    v.p = shorter * shorter / longer;
    v.perimeter = 4 * longer * std::comp_ellint_2(v.eta);
  }
  v.area = M_PI * v.a * v.b;
  return v;
}

QString EccentricityText(double eta) {
  // A nearly round ellipse's small eta keeps its significant digits (0.000632456, not 0.001).
  if (eta > 0 && eta < 0.1) return MeasureText(eta);
  QString text = TableNumberText(eta);
  if (!(eta < 1) || !text.startsWith(QLatin1Char('1'))) return text;
  // An ellipse's eta that three decimals round to 1.000 keeps its decimals up to the first that is not a 9
  // (0.999 in its place would be digits it does not hold).
  const auto allNines = [](const QString& t) {
    const qsizetype point = t.indexOf(QLatin1Char(DecimalSeparator()));
    return point >= 0 && t.mid(point + 1).count(QLatin1Char('9')) == t.size() - point - 1;
  };
  for (int decimals = 4; decimals <= 17; ++decimals) {
    text = FixedText(eta, decimals, 18);
    if (text.startsWith(QLatin1Char('0')) && !allNines(text)) return text;
  }
  return text;
}

void DrawEllipseDemonstration() {
  Canvas& canvas = DemoCanvas();
  const TForm280* panel = Form280.data();
  NormaliseVertices();
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;

  const bool fill = PanelChecked(panel, "Chb_Fuellen"), foci = PanelChecked(panel, "Chb_Brenn"),
             points = PanelChecked(panel, "Chb_Punkte"), coordinates = PanelChecked(panel, "Chb_Koord"),
             axes = PanelChecked(panel, "Chb_Seiten");
  const EllipseDemoValues v = EllipseMeasures((DemoPointX[kB] - DemoPointX[kA]) / 2, (DemoPointY[kD] - DemoPointY[kC]) / 2);
  const double a = v.a, b = v.b;

  if (fill) {
    canvas.Brush.Style = GdiBrushStyle::Solid;
    canvas.Brush.Color = clBlue;
  }
  ClampedEllipse(canvas, DemoSx(-a), DemoSy(-b), DemoSx(a), DemoSy(b));
  canvas.Brush.Style = GdiBrushStyle::Clear;
  const int mx = DemoSx(0), my = DemoSy(0);
  PointMarker(canvas, mx, my, clRed);

  // Taller than wide, the foci lie on the y axis and are joined to B; otherwise to D.
  const double f1x = v.fociOnY ? 0 : -v.e, f1y = v.fociOnY ? -v.e : 0;
  const double f2x = -f1x, f2y = -f1y;
  const size_t joined = v.fociOnY ? kB : kD;
  if (foci) {
    PointMarker(canvas, DemoSx(f1x), DemoSy(f1y), clRed);
    PointMarker(canvas, DemoSx(f2x), DemoSy(f2y), clRed);
    DemoLine(canvas, f1x, f1y, DemoPointX[joined], DemoPointY[joined]);
    DemoLine(canvas, f2x, f2y, DemoPointX[joined], DemoPointY[joined]);
  }

  struct Vertex {
    size_t k;
    const char* letter;
    int dx, dy;
  };
  const Vertex vertices[] = {{kA, "A", -3, 8}, {kD, "D", -3, 8}, {kB, "B", -3, 8}, {kC, "C", 10, -5}};
  if (points && !coordinates) {
    for (const Vertex& p : vertices)
      LabelAt(canvas, DemoSx(DemoPointX[p.k]), DemoSy(DemoPointY[p.k]), p.dx, p.dy, p.letter);
    LabelAt(canvas, mx, my, 10, -5, "M");
  }
  if (foci) {
    LabelAt(canvas, DemoSx(f1x), DemoSy(f1y), 10, -5, "F1");
    LabelAt(canvas, DemoSx(f2x), DemoSy(f2y), 10, -5, "F2");
  }
  if (points && coordinates) {
    for (const Vertex& p : vertices)
      LabelAt(canvas, DemoSx(DemoPointX[p.k]), DemoSy(DemoPointY[p.k]), p.dx, p.dy,
              PointCoordinateLabel(p.letter, DemoPointX[p.k], DemoPointY[p.k]));
    LabelAt(canvas, mx, my, 10, -5, "M (0 / 0)");
  }

  {
    ValueLines lines(canvas);
    if (lines.Shown()) {
      // A flat ellipse's short axis and half parameter keep their significant digits (p = b²/a is no 0.000).
      lines.At(20, "Half axis a = " + MeasureText(a));
      lines.At(40, "Half axis b = " + MeasureText(b));
      lines.At(60, "Lin. eccentricity e = " + MeasureText(v.e));
      lines.At(80, "Num. eccentricity eta = " + EccentricityText(v.eta));
      lines.At(100, "Area A = " + MeasureText(v.area) + " SU");
      lines.At(120, "Half parameter p = " + MeasureText(v.p));
      lines.At(140, "Perimeter p = " + MeasureText(v.perimeter));
      const auto focus = [](double x, double y) { return TableNumberText(x) + " / " + TableNumberText(y); };
      lines.At(160, "Focus F1 (" + focus(f1x, f1y) + ")");
      lines.At(180, "Focus F2 (" + focus(f2x, f2y) + ")");
    }
  }

  if (axes) {
    canvas.Pen.Color = fill ? clBlack : TColor(128);
    DemoLine(canvas, DemoPointX[kA], 0, DemoPointX[kB], 0);
    DemoLine(canvas, 0, DemoPointY[kD], 0, DemoPointY[kC]);
    canvas.Pen.Color = clBlack;
    canvas.FontColor = clMaroon;
    LabelAt(canvas, DemoSx(DemoPointX[kA] / 2), my, 10, -15, "a");
    LabelAt(canvas, mx, DemoSy(DemoPointY[kD] / 2), 10, -15, "b");
    canvas.FontColor = clBlack;
  }
}

void InstallEllipseDemonstration() {
  RegisterDemonstration(kDemoEllipse, [](QObject*) {
    DrawEllipseDemonstration();
    return BlockResult::Continue;
  });
}

}  // namespace kv
