/*
 * Finds points on the current curve, or on its derivative curve, and draws a circle and a label at
 * them. DrawParameterMarks reads the topic window's controls and passes each parameter to
 * CurvePoint, which evaluates the texts in FunctionTerms; MarkPixel then converts the result with
 * ScaleX, ScaleY, OriginX and OriginY, so these must already fit the view being drawn. Failures
 * travel in MarkPoint::evaluable.
 */
#include "graph2d/pi_marks.h"

#include <QStringList>
#include <cmath>
#include <numbers>

#include "core/formula/formula.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "core/window_keys.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "platform/fonts.h"

namespace kv {

namespace {

const QString kForm = kParametricPolarWindow.ClassName();
constexpr int kTermSection = 2;
constexpr Extended kPolarShift = 0.0001L;
// Size 11 of the "Symbol" font, in pixels of a 96-dpi screen.
constexpr int kMarkFontPixels = 15;

// The flag starts true and is only ever cleared, so one failed term spoils the whole point.
struct MarkPoint {
  Extended x = 0;
  Extended y = 0;
  bool evaluable = true;
};

// One term at p; a failed evaluation marks the point as not evaluable.
Extended Term(const QString& text, Extended p, MarkPoint& point) {
  const Extended v = EvaluateFormula(text, p, p);
  // The value is returned even after a failure, so callers have to look at the flag.
  if (FormulaError || !std::isfinite(v)) point.evaluable = false;
  return v;
}

// The point of the function curve (or of its derivative curve) at p, in world units.
MarkPoint CurvePoint(Extended p, bool polar, bool derivative) {
  MarkPoint point;
  const QString r = FunctionTerms.value(0);
  if (polar) {
    point.x = Term(r + QStringLiteral("*COS(X)"), p, point);
    if (!derivative) {
      point.y = Term(r + QStringLiteral("*SIN(X)"), p, point);
    } else {
      const Extended rp = Term(r, p, point);
      const Extended rs = (Term(r, p + kDifferenceStep, point) - rp) / kDifferenceStep;
      // Slope of a polar curve, (r' sin p + r cos p) / (r' cos p - r sin p). For r = 1 at p = π/4,
      // rs is 0 and the slope is -1; x stays that of the function curve.
      point.y = (rs * std::sin(p) + rp * std::cos(p)) / (rs * std::cos(p) - rp * std::sin(p));
    }
  } else {
    const QString xt = FunctionTerms.value(0);
    const QString yt = FunctionTerms.value(1);
    point.x = Term(xt, p, point);
    if (!derivative) {
      point.y = Term(yt, p, point);
    } else {
      // The step cancels in dy / dx, so neither difference is divided by it. For x = p and y = p²
      // at p = 1, dy = 0.010025 and dx = 0.005 give 2.005.
      const Extended dy = Term(yt, p + kDifferenceStep, point) - Term(yt, p, point);
      const Extended dx = Term(xt, p + kDifferenceStep, point) - point.x;
      point.y = dy / dx;
    }
  }
  // Catches quotients with a zero denominator, which no single term reports.
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) point.evaluable = false;
  return point;
}

// The pixel of a mark, rounded and kept inside the canvas's coordinate range.
QPoint MarkPixel(const MarkPoint& point) {
  const Extended X = point.x / ScaleX + OriginX;
  // Pixel rows grow downwards, hence the minus sign. The scales are world units per pixel: x = 1
  // with ScaleX 0.02 and OriginX 300 lands on 350.
  const Extended Y = (-point.y) / ScaleY + OriginY;
  return QPoint(NearestClamped(X, 32767), NearestClamped(Y, 32767));
}

// Sets only the pen colour; the caller clears the brush first so that the circle does not cover
// the curve.
void MarkCircle(Canvas& canvas, QPoint at, TColor colour) {
  canvas.Pen.Color = colour;
  canvas.Ellipse(at.x() - 3, at.y() + 3, at.x() + 3, at.y() - 3);
}

void MarkText(Canvas& canvas, int x, int y, const QString& text, TColor colour) {
  canvas.FontColor = colour;
  canvas.Font = ProgramFont(QStringLiteral("Symbol"), kMarkFontPixels, true);
  canvas.TransparentText = true;
  canvas.TextOut(x, y, text);
}

// A typed parameter: blanks removed, a point or a comma as separator; false for anything else.
bool ParameterValue(const QString& text, Extended& value) {
  QString s = text;
  s.remove(QLatin1Char(' '));
  s.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double v = s.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return false;
  value = v;
  return true;
}

}  // namespace

QString PiMarkText(int divisions, int k) {
  // Each table holds divisions + 1 labels with fractions reduced: k = 8 of 12 is 2*π/3.
  static const QStringList twelfths = {"0",      "π/12",  "π/6",   "π/4",   "π/3",     "5*π/12", "π/2",
                                       "7*π/12", "2*π/3", "3*π/4", "5*π/6", "11*π/12", "π"};
  static const QStringList sixths = {"0", "π/6", "π/3", "π/2", "2*π/3", "5*π/6", "π"};
  static const QStringList quarters = {"0", "π/4", "π/2", "3*π/4", "π"};
  const QStringList* table = nullptr;
  if (divisions == 12) table = &twelfths;
  if (divisions == 6) table = &sixths;
  if (divisions == 4) table = &quarters;
  if (!table || k < 0 || k >= table->size()) return {};
  return table->at(k);
}

QString SingleMarkText(Extended p) { return UnpaddedFixedText(p, 5, 10); }

void DrawParameterMarks(Canvas& curveCanvas) {
  if (!TopicFormExists(kForm)) return;
  const bool polar = TopicChecked(kForm, QStringLiteral("Rb_Polar"));
  const bool derivative = CurveIsDerivative == 1;
  // Style elements count from 1: curve 0 uses element 1, and anything from 23 up uses element 24.
  const int element = std::min<int>(CurveIsDerivative, 23) + 1;
  const TColor colour = SectionStyles[kTermSection].Colours[element];

  if (TopicChecked(kForm, QStringLiteral("Chb_Beschrift"))) {
    curveCanvas.Brush.Style = GdiBrushStyle::Clear;
    int divisions = 0;
    if (TopicChecked(kForm, QStringLiteral("Rb_1"))) {
      divisions = 12;
    } else if (TopicChecked(kForm, QStringLiteral("Rb_2"))) {
      divisions = 6;
    } else if (TopicChecked(kForm, QStringLiteral("Rb_3"))) {
      divisions = 4;
    }
    // The divisor 1 only avoids dividing by zero; without a chosen division the loop does not run.
    const Extended step = std::numbers::pi_v<Extended> / (divisions > 0 ? divisions : 1);
    Extended p = 0;
    for (int k = 0; k <= divisions && divisions > 0; ++k) {
      if (k > 0) p += step;
      // Moves the first mark off p = 0, where a constant r would give a zero denominator. The
      // shift stays in p, so mark k lies (k + 1) × 0.0001 past its multiple.
      if (polar && derivative) p += kPolarShift;
      const MarkPoint point = CurvePoint(p, polar, derivative);
      const QPoint at = MarkPixel(point);
      if (point.evaluable) MarkCircle(curveCanvas, at, colour);
      MarkText(curveCanvas, at.x() + 8, at.y() - 8, PiMarkText(divisions, k), colour);
    }
  }

  if (TopicChecked(kForm, QStringLiteral("Chb_Einzel"))) {
    curveCanvas.Brush.Style = GdiBrushStyle::Clear;
    Extended p = 0;
    if (!ParameterValue(TopicText(kForm, QStringLiteral("Ed_Einzel")), p)) return;
    const MarkPoint point = CurvePoint(p, polar, derivative);
    // A typed 0 gets no shift: on the derivative of a polar curve with constant r the slope is
    // infinite there, and no mark appears.
    if (!point.evaluable) return;
    const QPoint at = MarkPixel(point);
    MarkCircle(curveCanvas, at, colour);
    // Placed 8 pixels below the point, not above, so it stays apart from a π label at the same
    // point.
    MarkText(curveCanvas, at.x() + 8, at.y() + 8, SingleMarkText(p), colour);
  }
}

}  // namespace kv
