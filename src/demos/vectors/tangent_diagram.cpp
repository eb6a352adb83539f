// The unit circle with the radius at the panel's angle, the tangent segment it cuts off, and the tangent
// (and cotangent) curves over 0° to 360° drawn up to that angle.
#include <QScrollBar>
#include <array>
#include <cmath>
#include <numbers>

#include "core/number_text.h"
#include "demos/vectors/vector_diagrams.h"
#include "graph2d/world_drawing.h"

namespace kv {

namespace {

// Screen points of the curves per whole degree, kept from the view in force when the angle was last 0°.
std::array<double, 361> TangentCurveX{}, TangentCurveY{}, CotangentCurveX{}, CotangentCurveY{};

double TangentWorldHeight(double storedY) { return ViewYO - (storedY - 5) * ScaleY; }

// Joins the stored points `from` .. `to`, leaving out the step across a pole.
void WalkTangentCurve(PanelFigure& f, const std::array<double, 361>& xs, const std::array<double, 361>& ys, int from,
                      int to, bool cotangent) {
  for (int i = from; i < to; ++i) {
    f.canvas.MoveTo(Px(xs[size_t(i)]), Px(ys[size_t(i)]));
    const double w0 = TangentWorldHeight(ys[size_t(i)]), w1 = TangentWorldHeight(ys[size_t(i + 1)]);
    const bool jump = cotangent ? (w0 < 0 && w1 > 0) : (w0 > 0 && w1 < 0);
    if (jump)
      f.canvas.MoveTo(Px(xs[size_t(i + 1)]), Px(ys[size_t(i + 1)]));
    else
      f.canvas.LineTo(Px(xs[size_t(i + 1)]), Px(ys[size_t(i + 1)]));
  }
}

void FillTangentTables() {
  const double xT = FigX(-3.5), cy = FigY(0);
  const double pole = std::lround(100 / ScaleY);
  for (int i = 1; i <= 359; ++i) {
    const double a = i * std::numbers::pi / 180;
    TangentCurveX[size_t(i)] = std::lround(xT + 0.02 * i / ScaleX);
    TangentCurveY[size_t(i)] = (i == 90 || i == 270) ? pole : double(std::lround(cy - 1.5 * std::tan(a) / ScaleY));
    if (i >= 2) {
      CotangentCurveX[size_t(i)] = TangentCurveX[size_t(i)];
      CotangentCurveY[size_t(i)] = i == 180 ? pole : double(std::lround(cy - 1.5 / std::tan(a) / ScaleY));
    }
  }
}

void SetTangentFont(Canvas& c, const char* family, int points, bool bold, TColor colour) {
  c.Font = PanelFont(family, points, bold);
  c.FontColor = colour;
}

}  // namespace

void ResetTangentTables() {
  TangentCurveX = TangentCurveY = CotangentCurveX = CotangentCurveY = {};
  FillTangentTables();
}

void DrawTangentDiagram(PanelFigure& f, QWidget* panel) {
  Canvas& c = f.canvas;
  QScrollBar* angleBar = PanelBar(panel, "Scr_Tangens");
  const int P = angleBar ? angleBar->value() : 0;
  const bool cotangent = PanelChecked(panel, "Chb_Cotan");
  const bool radian = PanelChecked(panel, "Rb_Bogen");
  const double alpha = P * std::numbers::pi / 180;
  const double t = 1.5 * std::tan(alpha);
  const double cx = FigX(-5), cy = FigY(0), r = 1.5 / ScaleX, xT = FigX(-3.5);
  const double xP = xT + 0.02 * P / ScaleX;
  const double ty = cy - t / ScaleY;  // the tangent value on the tangent line
  const int top = 0;                  // the top of the picture ends the vertical radius

  // 1, 2
  f.Pen(kDiagramBlack, 1);
  c.Brush.Color = kDiagramWhite;
  c.Brush.Style = GdiBrushStyle::Clear;
  SetPanelLabel(panel, "Lbl_Winkel_Tagnes", IntegerText(P) + QStringLiteral(" °"));
  f.Line(cx, cy, cx + r, cy);
  // 3: the extended radius and the tangent segment
  f.Pen(kDiagramBlue, 1);
  if (P == 90) {
    f.Line(cx, cy, cx, top);
  } else if (P == 270) {
    f.Line(cx, cy + 50, cx, top);
  } else {
    if (P < 90 || P > 270)
      f.Line(cx, cy, xT, ty);
    else
      f.Line(cx + 50 * std::cos(alpha), cy - 50 * std::sin(alpha), xT, ty);
    f.Pen(kDiagramBlue, 2);
    f.Line(xT, cy, xT, ty);
  }
  // 4, 5: angle axis and value axis
  f.Pen(kDiagramBlack, 1);
  f.Line(xT, cy, FigX(3.7), cy);
  Pfeil(false, false, c, -3.5, -3.5, -4.2, 4.2, 5, 15, kDiagramBlack, kDiagramBlack, 2, true, true, 0);
  // 6: the value axis's name
  c.TransparentText = true;
  const int nameY = Px(FigY(4)) - 7;
  if (!cotangent) {
    SetTangentFont(c, "MS Sans Serif", 8, true, kDiagramGreen);
    f.Text(Px(xT) - 48, nameY, QStringLiteral("tan"));
  } else {
    SetTangentFont(c, "MS Sans Serif", 8, true, kDiagramGreen);
    f.Text(Px(xT) - 88, nameY, QStringLiteral("tan"));
    SetTangentFont(c, "MS Sans Serif", 8, true, kDiagramBlack);
    f.Text(Px(xT) - 52, nameY, QStringLiteral("/"));
    SetTangentFont(c, "MS Sans Serif", 8, true, kDiagramRed);
    f.Text(Px(xT) - 44, nameY, QStringLiteral("cot"));
  }
  const int greekY = Px(FigY(4)) - 11;
  if (!cotangent) {
    SetTangentFont(c, "Symbol", 11, false, kDiagramGreen);
    f.Text(Px(xT) - 25, greekY, QStringLiteral("α"));
  } else {
    SetTangentFont(c, "Symbol", 11, false, kDiagramRed);
    f.Text(Px(xT) - 21, greekY, QStringLiteral("α"));
    SetTangentFont(c, "Symbol", 11, false, kDiagramGreen);
    f.Text(Px(xT) - 65, greekY, QStringLiteral("α"));
  }
  // 7 to 9 on an opaque white background
  SetTangentFont(c, "Arial", 8, false, kDiagramBlack);
  f.Pen(kDiagramBlack, 1);
  c.TransparentText = false;
  c.Brush.Style = GdiBrushStyle::Solid;
  c.Brush.Color = kDiagramWhite;
  f.Text(Px(FigX(-6)), Px(FigY(2)) - 7, QStringLiteral("Unit circle r = 1"));
  const struct {
    double y;
    const char* text;
  } values[] = {{1.5, "1"}, {3, "2"}, {-1.5, "-1"}, {-3, "-2"}};
  for (const auto& v : values) {
    const int y = Px(FigY(v.y));
    f.Line(xT - 10, y, xT + 10, y);
    f.Text(Px(xT) - 25, y - 7, QString::fromLatin1(v.text));
  }
  const int labelY = Px(FigY(-0.3)) + 3;
  const double labelX[] = {-1.7, 0.1, 1.9, 3.7};
  const char* const degreeTexts[] = {"90°", "180°", "270°", "360°"};
  const char* const radianTexts[] = {"π/2", "π", "3π/2", "2π"};
  for (int i = 0; i < 4; ++i) {
    const double x = xT + 1.8 * (i + 1) / ScaleX;
    f.Line(x, cy - 10, x, cy + 10);
  }
  if (!radian) {
    for (int i = 0; i < 4; ++i) f.Text(Px(FigX(labelX[i])) - 5, labelY, QString::fromUtf8(degreeTexts[i]));
  } else {
    SetTangentFont(c, "Symbol", 11, false, kDiagramBlack);
    c.TransparentText = true;
    for (int i = 0; i < 4; ++i) f.Text(Px(FigX(labelX[i])) - 15, labelY, QString::fromUtf8(radianTexts[i]));
  }
  // 10: the angle axis's name
  SetTangentFont(c, "Symbol", 11, false, kDiagramBlack);
  c.TransparentText = true;
  f.Text(Px(FigX(4.3)) - 5, Px(FigY(-0.3)) - 4, QStringLiteral("α"));
  SetTangentFont(c, "Arial", 8, false, kDiagramBlack);
  c.Brush.Style = GdiBrushStyle::Clear;
  // 11 to 13: the angle, the value carried across, the ordinate
  f.Pen(kDiagramBlue, 2);
  f.Line(xT, cy, xP, cy);
  if (P != 90 && P != 180 && P != 270 && P != 360) {
    f.Pen(kDiagramBlack, 1, GdiPenStyle::Dash);
    f.Line(xP, ty, xT, ty);
  }
  if (P != 90 && P != 270) {
    f.Pen(kDiagramBlue, 2);
    f.Line(xP, cy, xP, ty);
  }
  // 14: the curves so far
  if (P > 1) {
    f.Pen(kDiagramGreen, 2);
    WalkTangentCurve(f, TangentCurveX, TangentCurveY, 0, P - 1, false);
    if (cotangent) {
      f.Pen(kDiagramRed, 2);
      WalkTangentCurve(f, CotangentCurveX, CotangentCurveY, 2, P - 1, true);
    }
  }
  // 15, 16: the current point, and the whole tables at 0°
  TangentCurveX[size_t(P)] = std::lround(xP);
  TangentCurveY[size_t(P)] = (P == 90 || P == 270) ? double(std::lround(100 / ScaleY)) : double(std::lround(ty));
  if (P == 0) FillTangentTables();
  // 17: the whole period, thin, each curve in the colour of its name in the heading
  f.Pen(kDiagramGreen, 1);
  WalkTangentCurve(f, TangentCurveX, TangentCurveY, 0, 359, false);
  if (cotangent) {
    f.Pen(kDiagramRed, 1);
    WalkTangentCurve(f, CotangentCurveX, CotangentCurveY, 2, 359, true);
  }
  f.Pen(kDiagramBlack, 1);
  // 18, 19: the circle and the angle mark
  c.Brush.Style = GdiBrushStyle::Clear;
  c.Ellipse(Px(cx - r), Px(cy - 1.5 / ScaleY), Px(cx + r), Px(cy + 1.5 / ScaleY));
  const int icx = Px(cx), icy = Px(cy);
  if (P < 360) {
    c.Arc(icx - 50, icy - 50, icx + 50, icy + 50, icx + 50, icy, Px(cx + r * std::cos(alpha)),
          Px(cy - r * std::sin(alpha)));
  } else {
    c.Ellipse(icx - 50, icy - 50, icx + 50, icy + 50);
    f.Line(cx, cy, cx + r * std::cos(alpha), cy - r * std::sin(alpha));
  }
  // 20, 21: the horizontal axis and the circle's vertical axis
  Pfeil(false, false, c, -6.7, 4.4, 0, 0, 5, 15, kDiagramBlack, kDiagramBlack, 1, true, true, 0);
  f.Pen(kDiagramBlack, 1);
  f.Line(cx, FigY(1.7), cx, FigY(-1.7));
  // 22: the values
  SetTangentFont(c, "Arial", 8, false, kDiagramBlack);
  c.TransparentText = true;
  const QString angle = radian ? FormatResultNumber(true, alpha) : IntegerText(P) + QStringLiteral(" °");
  const QString tanText = (P == 90 || P == 270) ? QStringLiteral("TAN(") + angle + QStringLiteral(") not defined")
                                                : QStringLiteral("TAN(") + angle + QStringLiteral(") = ") +
                                                      FormatResultNumber(true, std::tan(alpha));
  f.Text(Px(FigX(-6.8)), Px(FigY(-3.2)) - 5, tanText);
  if (cotangent) {
    const QString cotText =
        (P == 0 || P == 180 || P == 360)
            ? QStringLiteral("COT(") + angle + QStringLiteral(") not defined")
            : QStringLiteral("COT(") + angle + QStringLiteral(") = ") + FormatResultNumber(true, 1 / std::tan(alpha));
    f.Text(Px(FigX(-6.8)), Px(FigY(-3.6)) - 5, cotText);
  }
}

}  // namespace kv
