#include "demos/functions/family_demos.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>
#include <numbers>
#include <optional>

#include "core/canvas.h"
#include "core/formula/formula.h"
#include "core/formula/formula_text.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "demos/demo_column_walk.h"
#include "demos/demo_drawing.h"
#include "demos/demo_points.h"
#include "demos/demonstration_painter.h"
#include "demos/functions/function_demos.h"
#include "demos/functions/function_parameters_panel.h"
#include "demos/functions/piecewise_functions_panel.h"
#include "graph2d/content_painter.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/parametric_painter.h"
#include "graph2d/term_walk.h"
#include "graph2d/view_transform.h"
#include "platform/mask_edit.h"
#include "plotting/curve_families_window.h"

namespace kv {

namespace {

constexpr int kFamilySection = 4;
constexpr int kMarkerSection = 0;
constexpr double kPi = std::numbers::pi;

std::optional<Extended> Guarded(const QString& f, Extended x) {
  FormulaError = false;
  const Extended y = EvaluateFormula(f, x, x);
  if (FormulaError || !std::isfinite(double(y))) return std::nullopt;
  return y;
}

int SlotOf(int line) {
  bool ok = false;
  const int s = SlotNumbers.value(line).trimmed().toInt(&ok);
  return ok ? std::clamp(s, 0, 23) : 0;
}

QString PiReplaced(const QString& f) { return SubstituteAllTwoLetter(QStringLiteral("PI"), f, ShortText(kPi)); }

// The curve (x(t), y(t)) for t from −π in steps of π/100 while t < `end`, a segment left out where
// one of its ends is undefined.
void ParameterCurve(Canvas& canvas, const QString& tx, const QString& ty, double end) {
  const double step = kPi / 100;
  for (double t = -kPi; t < end; t += step) {
    const auto x1 = Guarded(tx, t), y1 = Guarded(ty, t), x2 = Guarded(tx, t + step), y2 = Guarded(ty, t + step);
    if (!x1 || !y1 || !x2 || !y2) continue;
    canvas.MoveTo(DemoSx(double(*x1)), DemoSy(double(*y1)));
    canvas.LineTo(DemoSx(double(*x2)), DemoSy(double(*y2)));
  }
}

QString PiRangeText(const QChar letter) {
  return FixedText(-kPi, 5, 15) + QStringLiteral(" <= ") + letter + QStringLiteral(" <= ") + FixedText(kPi, 5, 15);
}

BlockResult DrawCurveFamily() {
  Canvas& canvas = DemoCanvas();
  SectionPen(canvas, kFamilySection, SlotOf(0) + 1);
  canvas.Brush.Style = GdiBrushStyle::Clear;
  TForm319* panel = Form319.data();
  TForm25* window = Form25.data();
  if (!window) return BlockResult::Continue;
  const Extended p = FamilyParameter(panel ? panel->ScrollBar1->value() : 0, CurveFamilyStep, CurveFamilyStart);
  const QString pText = FormatResultNumber(true, p);
  if (panel) panel->Label1->setText(TableNumberText(double(p)));

  QStringList texts;  // from row 60 on, by form
  if (window->Rb_Param->isChecked()) {
    FunctionTerms.clear();
    FamilyXTerms.clear();
    FamilyYTerms.clear();
    ParametricTerms = 1;
    QString tx = PiReplaced(u'(' + window->Ed_X->text().trimmed() + u')');
    QString ty = PiReplaced(u'(' + window->Ed_Y->text().trimmed() + u')');
    if (tx.contains(u'P') || ty.contains(u'P')) {
      tx = SubstituteParameter(tx, ShortText(p));
      ty = SubstituteParameter(ty, ShortText(p));
    }
    FunctionTerms << tx;
    FamilyXTerms << tx;
    FamilyYTerms << ty;
    ParameterCurve(canvas, tx, ty, kPi);
    texts << PiRangeText(u'k') << QString() << QStringLiteral("x = f(k) = ") + tx << QStringLiteral("y = f(k) = ") + ty;
  } else if (window->Rb_Polar->isChecked()) {
    FunctionTerms.clear();
    ParametricTerms = 1;
    const QString r = SubstituteParameter(u'(' + window->Ed_Polar->text().trimmed() + u')', pText);
    FunctionTerms << r;
    ParameterCurve(canvas, r + QStringLiteral("*COS(X)"), r + QStringLiteral("*SIN(X)"), 3.1414926535897933);
    texts << PiRangeText(u'w') << QString() << QStringLiteral("r = f(w) = ") + r;
  } else {
    const QString f = SubstituteParameter(window->Ed_Formel->text().trimmed(), pText);
    FunctionTerms = QStringList{f};
    BracketCountValid = 0;
    FormulaError = false;
    DemoColumnWalk(canvas, DemoWalkFunction{f, {}}, DemoWalkVariant::Formula);
    texts << QStringLiteral("f(x) = ") + f;
  }

  {
    ValueLines lines(canvas);
    const QString from = panel ? TrimDecimals(panel->Ed_Von->text().trimmed()) : QString();
    const QString to = panel ? TrimDecimals(panel->Ed_Bis->text().trimmed()) : QString();
    lines.At(20, QStringLiteral("Parameter range: ") + from + QStringLiteral(" <= p <= ") + to);
    lines.At(40, QStringLiteral("p = ") + (panel ? panel->Label1->text() : TableNumberText(double(p))));
    for (int i = 0; i < texts.size(); ++i)
      if (!texts[i].isEmpty()) lines.At(60 + 20 * i, texts[i]);
  }
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  canvas.Pen.Style = GdiPenStyle::Solid;
  canvas.Brush.Style = GdiBrushStyle::Clear;
  return BlockResult::Continue;
}

BlockResult DrawCoordinateValues() {
  Canvas& canvas = DemoCanvas();
  const double x = DemoPointX[1];
  const int count = int(FunctionTerms.size());
  for (int i = 0; i < count; ++i) {
    BracketCountValid = 0;
    FormulaError = false;
    Extended y = EvaluateFormula(FunctionTerms[i], 0, x);
    const bool failed = FormulaError || !std::isfinite(double(y));
    if (failed) y = 0;
    if (y < ViewYU || y > ViewYO) continue;
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;
    if (failed) {
      ValueLines(canvas).At(40, QStringLiteral("Function not defined"));
      continue;
    }
    DemoLine(canvas, x, 0, x, double(y));
    DemoLine(canvas, x, double(y), 0, double(y));
    const int sx = DemoSx(x), sy = DemoSy(double(y));
    canvas.Brush.Color =
        count == 1 ? clRed : SectionStyles[size_t(kMarkerSection)].Colours[size_t(SlotOf(i) + 1)];
    canvas.Brush.Style = GdiBrushStyle::Solid;
    canvas.Ellipse(sx - 4, sy - 4, sx + 4, sy + 4);
    canvas.Brush.Style = GdiBrushStyle::Clear;
    if (ShowGraphText) {
      const bool bold = canvas.Font.bold();
      canvas.Font.setBold(true);
      ChartText(canvas, sx + 10, sy - 5, QStringLiteral("(") + TableNumberText(x) + QStringLiteral(" / ") + TableNumberText(double(y)) + u')');
      canvas.Font.setBold(bold);
    }
  }
  canvas.Pen.Color = clBlack;
  canvas.Brush.Style = GdiBrushStyle::Clear;
  return BlockResult::Continue;
}


// ---- 71: piecewise functions ------------------------------------------------------------------------------

constexpr int kPieceSection = 3;
constexpr int kPieceLimit = 5;

BlockResult DrawPiecewise() {
  Canvas& canvas = DemoCanvas();
  TForm322* panel = Form322.data();
  const int count = int(FunctionTerms.size());
  for (int k = 0; k < std::min(count, kPieceLimit); ++k) {
    PieceFromTexts[size_t(k)] = ShortText(DemoPointX[size_t(2 * k + 1)]);
    PieceToTexts[size_t(k)] = ShortText(DemoPointX[size_t(2 * k + 2)]);
  }
  const auto end = [](const QString& text) { return NumberFromText(text).value_or(0); };
  if (panel && panel->Chb_Bereich->isChecked()) {
    for (int k = 0; k < std::min(count, kPieceLimit); ++k) {
      SectionPen(canvas, kPieceSection, SlotOf(k) + 1);
      canvas.Pen.Style = GdiPenStyle::Solid;
      canvas.Pen.Width = 1;
      for (const QString& text : {PieceFromTexts[size_t(k)], PieceToTexts[size_t(k)]}) {
        const int sx = DemoSx(end(text));
        canvas.MoveTo(sx, ScreenOffsetY);
        canvas.LineTo(sx, PaintBox2Rect.height());
      }
    }
  }
  const Extended p = FamilyParameter(panel ? panel->ScrollBar1->value() : 0, PiecewiseParamStep, PiecewiseParamStart);
  QStringList pieces;
  for (int k = 0; k < count; ++k) {
    SectionPen(canvas, kPieceSection, SlotOf(k) + 1);
    const QString f = SubstituteParameter(FunctionTerms[k], FormatResultNumber(true, p));
    if (panel) panel->Label1->setText(TableNumberText(double(p)));
    pieces << f;
    if (k >= kPieceLimit) continue;  // a piece without ends of its own is not walked
    FormulaError = false;
    DemoColumnWalk(canvas, DemoWalkFunction{f, {}}, DemoWalkVariant::Interval, end(PieceFromTexts[size_t(k)]),
                   end(PieceToTexts[size_t(k)]));
  }
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  canvas.Pen.Style = GdiPenStyle::Solid;
  canvas.FontColor = clBlack;
  const PointLabelMode labels = PointLabels(panel);
  if (labels != PointLabelMode::None) {
    for (int k = 1; k <= DemoPointCount; ++k) {
      QString text = QStringLiteral("B") + IntegerText(k);
      if (labels == PointLabelMode::Coordinates) text += QStringLiteral("  ") + TableNumberText(DemoPointX[size_t(k)]);
      LabelAt(canvas, DemoSx(DemoPointX[size_t(k)]), DemoSy(DemoPointY[size_t(k)]), 15, 15 * (k - 1) - 5, text);
    }
  }
  if (ShowGraphText) {
    const bool bold = canvas.Font.bold();
    canvas.Font.setBold(true);
    for (int i = 0; i < SlotNumbers.size(); ++i) {
      SectionPen(canvas, kPieceSection, SlotOf(i) + 1);
      canvas.FontColor = canvas.Pen.Color;
      canvas.MoveTo(20, 15 * i + 18);
      canvas.LineTo(40, 15 * i + 18);
      ChartText(canvas, 50, 15 * i + 12,
                QStringLiteral("f") + IntegerText(i + 1) + QStringLiteral("(x) = ") + pieces.value(i));
    }
    canvas.Font.setBold(bold);
  }
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  canvas.Pen.Style = GdiPenStyle::Solid;
  canvas.FontColor = clBlack;
  canvas.Brush.Style = GdiBrushStyle::Clear;
  return BlockResult::Continue;
}

}  // namespace

std::array<QString, 5> PieceFromTexts, PieceToTexts;

QString SubstituteParameter(const QString& formula, const QString& pText) {
  QString s = PiReplaced(formula);
  const QString replacement = u'(' + pText + u')';
  for (qsizetype at = s.indexOf(u'P'); at >= 0; at = s.indexOf(u'P', at + replacement.size()))
    s.replace(at, 1, replacement);
  return s;
}

Extended FamilyParameter(int position, double step, double start) {
  const Extended p = Extended(position) * step + start;
  return ShortText(p).contains(u'E') ? 0 : p;
}

void RegisterFamilyDemonstrations() {
  RegisterDemonstration(kDemoFunctionParameters, [](QObject*) { return DrawCurveFamily(); });
  RegisterDemonstration(kDemoFunctions, [](QObject*) { return DrawCoordinateValues(); });
  RegisterDemonstration(kDemoPiecewiseFunctions, [](QObject*) { return DrawPiecewise(); });
  // While the family demonstration runs it draws the curve itself: the handed-over term (still holding
  // the letter P) draws nothing in the content walk.
  AddCurveSource({QStringLiteral("demonstration 67"),
                  [](const PaintCall& call) { return DemoNumber == kDemoFunctionParameters && call.term == 0; },
                  [](PaintCall&, TermState& state) {
                    state.y = 0;
                    state.undefined = true;
                    return true;
                  },
                  [](const PaintCall&, Extended, Extended&) { return false; }});
}

}  // namespace kv
