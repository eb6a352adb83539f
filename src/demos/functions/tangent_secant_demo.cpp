#include "demos/functions/tangent_secant_demo.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPoint>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/canvas.h"
#include "core/formula/formula.h"
#include "core/number_text.h"
#include "demos/demo_drawing.h"
#include "demos/demonstration_painter.h"
#include "demos/functions/tangent_secant_panel.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/world_drawing.h"
#include "plotting/tangent_normal.h"
#include "plotting/tangent_normal_window.h"

namespace kv {

namespace {

constexpr long double kDegreesPerRadian = 180.0L / 3.14159265358979323846264338327950288L;

std::optional<Extended> GuardedValue(const QString& f, Extended x) {
  FormulaError = false;
  const Extended y = EvaluateFormula(f, 0, x);
  if (FormulaError || !std::isfinite(double(y))) {
    FormulaError = true;
    return std::nullopt;
  }
  return y;
}

bool Checked(const QCheckBox* box) { return box && box->isChecked(); }

void Disc(Canvas& canvas, Extended x, Extended y) {
  canvas.Brush.Color = clGreen;
  canvas.Brush.Style = GdiBrushStyle::Solid;
  canvas.Pen.Color = clBlack;
  const int sx = DemoSx(double(x)), sy = DemoSy(double(y));
  canvas.Ellipse(sx - 3, sy - 3, sx + 3, sy + 3);
  canvas.Brush.Style = GdiBrushStyle::Clear;
}

void Triangle(Canvas& canvas, TColor fill, QPointF a, QPointF b, QPointF c) {
  canvas.Brush.Color = fill;
  canvas.Brush.Style = GdiBrushStyle::Solid;
  canvas.Pen.Color = clBlack;
  const QPoint corners[3] = {{DemoSx(a.x()), DemoSy(a.y())}, {DemoSx(b.x()), DemoSy(b.y())},
                             {DemoSx(c.x()), DemoSy(c.y())}};
  canvas.Polygon(corners);
  canvas.Brush.Style = GdiBrushStyle::Clear;
}

BlockResult DrawTangentSecant() {
  Canvas& canvas = DemoCanvas();
  const TForm252* panel = Form252.data();
  const QString f = Form55 ? Form55->Ed_Formel->text().trimmed() : CurrentFunctionTerm.trimmed();
  CurrentFunctionTerm = f;
  const Extended xP = Extended(panel ? panel->Scr_Punkte->value() : 0) / 1000;
  const Extended xQ = Extended(panel ? panel->Scr_Sekante->value() : 2000) / 1000;

  const std::optional<Extended> yP = GuardedValue(f, xP);
  const std::optional<Extended> yQ = GuardedValue(f, xQ);
  ValueLines lines(canvas);
  lines.At(20, QStringLiteral("f(x) = ") + f);
  lines.At(50, PointValueText(QStringLiteral("P"), double(xP), double(yP.value_or(0))));
  lines.At(70, PointValueText(QStringLiteral("Q"), double(xQ), double(yQ.value_or(0))));

  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  if (!yP || !yQ) {
    if (!yP) lines.At(90, QStringLiteral("x = ") + ResultNumberText(xP) + QStringLiteral("  y = not defined"));
    if (!yQ) lines.At(110, QStringLiteral("x = ") + ResultNumberText(xQ) + QStringLiteral("  y = not defined"));
    return BlockResult::Continue;
  }

  // The secant through P and Q.
  const bool apart = xQ != xP;
  Extended ms = 0, n = 0, secantAngle = 0;
  if (apart) {
    ms = (*yQ - *yP) / (xQ - xP);
    n = *yP - ms * xP;
    secantAngle = std::atan(ms) * kDegreesPerRadian;
    DrawClippedLine(canvas, clGreen, 0, quint8(canvas.Pen.Width), ms, n, xP, *yP);
    if (ms != 0) {
      lines.At(90, QStringLiteral("Slope of secant ms = ") + ResultNumberText(ms));
      lines.At(110, QStringLiteral("Angle of secant = ") + TableNumberText(double(secantAngle)) + QStringLiteral(" °"));
    }
  }
  if (panel && Checked(panel->Chb_Dreieck_Sekante))
    Triangle(canvas, clGreen, QPointF(double(xP), double(*yP)), QPointF(double(xQ), double(*yQ)),
             QPointF(double(xQ), double(*yP)));
  Disc(canvas, xP, *yP);
  Disc(canvas, xQ, *yQ);
  if (panel && Checked(panel->Chb_Hilfslinien)) {
    canvas.Pen.Color = clGray;
    for (auto [x, y] : {std::pair{xP, *yP}, std::pair{xQ, *yQ}}) {
      DemoLine(canvas, double(x), double(y), double(x), 0);
      DemoLine(canvas, double(x), double(y), 0, double(y));
    }
    canvas.Pen.Color = clBlack;
  }
  canvas.FontColor = clBlack;
  LabelAt(canvas, DemoSx(double(xP)), DemoSy(double(*yP)), 8, 0, QStringLiteral("P"));
  LabelAt(canvas, DemoSx(double(xQ)), DemoSy(double(*yQ)), 8, 0, QStringLiteral("Q"));
  if (apart) {
    canvas.FontColor = clGreen;
    lines.At(130, QStringLiteral("Secant: Y = ") + LineEquation(ms, n));
    canvas.FontColor = clBlack;
  }

  // The tangent at P with the slope the tangent window takes; its values go to that window. At a kink
  // there is none, at an infinite slope it is the vertical line X = xP.
  TangentDerivativeValue = TangentSlope = TangentIntercept = NormalSlope = NormalIntercept = 0;
  const SlopeEstimate slope = FormulaSlope(f, xP);
  const bool vertical = slope.kind == SlopeKind::Vertical;
  const bool hasTangent = vertical || (slope.kind == SlopeKind::Defined && std::isfinite(double(slope.slope.value)));
  Extended mt = 0, nt = 0;
  if (slope.kind == SlopeKind::Defined) {
    // The slope is kept to the six decimals the window shows, or to fewer where its error (through
    // cancellation) leaves fewer certain: at a turning point it reads 0.
    const Extended error = slope.slope.error;
    const int decimals = error > 5e-7L ? std::clamp(int(std::floor(-std::log10(2 * error))), 0, 6) : 6;
    const Extended unit = std::pow(Extended(10), Extended(decimals));
    mt = std::nearbyint(slope.slope.value * unit) / unit;
    nt = *yP - mt * xP;
    if (!std::isfinite(double(mt)) || !std::isfinite(double(nt))) mt = nt = 0;
  }
  TangentDerivativeValue = TangentSlope = mt;
  TangentIntercept = nt;
  const QString tangent = vertical ? QStringLiteral("X = ") + ResultNumberText(xP) : QStringLiteral("Y = ") + LineEquation(mt, nt);
  const Extended tangentAngle = vertical ? 90 : std::atan(mt) * kDegreesPerRadian;
  const bool uncertain = slope.kind == SlopeKind::Uncertain;
  const QString slopeText = vertical     ? QStringLiteral("infinite")
                            : hasTangent ? ResultNumberOrSignificantText(mt)
                            : uncertain  ? QStringLiteral("not certain")
                                         : QStringLiteral("not defined");
  const QString angleText =
      hasTangent ? TableNumberText(double(tangentAngle)) + QStringLiteral(" °") : uncertain ? QStringLiteral("not certain") : QStringLiteral("not defined");
  const bool showTangent = panel && Checked(panel->Chb_Tang);
  if (showTangent) {
    if (hasTangent && !vertical && Checked(panel->Chb_Dreieck_Tang))
      Triangle(canvas, clBlue, QPointF(double(xP), double(*yP)), QPointF(double(xP + 1), double(*yP)),
               QPointF(double(xP + 1), double(mt * (xP + 1) + nt)));
    if (vertical) {
      canvas.Pen.Color = clBlue;
      DemoLine(canvas, double(xP), double(ViewYU), double(xP), double(ViewYO));
      canvas.Pen.Color = clBlack;
    } else if (hasTangent) {
      DrawClippedLine(canvas, clBlue, 0, 1, mt, nt, xP, *yP);
    }
    lines.At(150, QStringLiteral("Slope of tangent mt = ") + slopeText);
    lines.At(170, QStringLiteral("Angle of tangent = ") + angleText);
    canvas.FontColor = clBlue;
    lines.At(190, QStringLiteral("Tangent: ") + (hasTangent ? tangent : uncertain ? QStringLiteral("none (slope not certain)") : QStringLiteral("none (kink)")));
    canvas.FontColor = clBlack;
  }
  if (!apart) {
    // Q on P: the secant is the tangent.
    canvas.FontColor = clGreen;
    lines.At(130, QStringLiteral("Secant: ") + (hasTangent ? tangent : QStringLiteral("none (kink)")));
    canvas.FontColor = clBlack;
    lines.At(90, QStringLiteral("Slope of secant ms = ") + slopeText);
    lines.At(110, QStringLiteral("Angle of secant = ") + angleText);
  }
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  return BlockResult::Continue;
}

}  // namespace

QString LineEquation(long double m, long double n) {
  if (m == 0) return ResultNumberText(n);
  const QString slope = ResultNumberText(m) + QStringLiteral("*X");
  if (n > 0) return slope + QStringLiteral("+") + ResultNumberText(n);
  if (n < 0) return slope + ResultNumberText(n);
  return slope;
}

void RegisterTangentSecantDemonstration() {
  RegisterDemonstration(kDemoTangentSecant, [](QObject*) { return DrawTangentSecant(); });
  // The panel's bars and boxes reach the graph window's change redraw through this command.
  RegisterGraphCommand(QStringLiteral("Scr_ZyklBewegungChangeChange"),
                       [](QObject* sender) { Scr_ZyklBewegungChangeChange(sender); });
}

}  // namespace kv
