// Demonstrations 27 (parabola and straight line), 28 and 29 (sine, cosine and logarithm parameters),
// 57 (bell-shaped curve), 58 (polynomial through points), 63 and 64 (logistic equation).
#include "demos/functions/function_blocks.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

#include "analysis/parabola_line_window.h"
#include "core/canvas.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "demos/blocks/recovery_values.h"
#include "demos/demo_column_walk.h"
#include "demos/demo_drawing.h"
#include "demos/demo_points.h"
#include "demos/demonstration_painter.h"
#include "demos/functions/bell_curve_panel.h"
#include "demos/functions/function_demos.h"
#include "demos/functions/logarithm_panel.h"
#include "demos/functions/logistic_cobweb_panel.h"
#include "demos/functions/logistic_sequence_panel.h"
#include "demos/functions/parabola_line_panel.h"
#include "demos/functions/polynomial_points_panel.h"
#include "demos/functions/sine_cosine_panel.h"
#include "demos/lines/polynomial_texts.h"
#include "graph2d/graph_state.h"
#include "graph2d/world_drawing.h"

namespace kv {

namespace {

constexpr int kParabolaLineSection = 79;
constexpr int kSineSection = 80;
constexpr int kLogarithmSection = 81;
constexpr int kBellSection = 109;
constexpr int kPolynomialSection = 110;

double BlockPx(int k) { return DemoPointX[size_t(k)]; }
double BlockPy(int k) { return DemoPointY[size_t(k)]; }

const TSectionStyle& FnStyle(int section) { return SectionStyles[size_t(section)]; }

void FnStorePixels(int count) {
  for (int k = 1; k <= count; ++k) DemoPointPixels[size_t(k)] = QPoint(DemoSx(BlockPx(k)), DemoSy(BlockPy(k)));
}

void FnDisc(Canvas& canvas, double x, double y, TColor colour) {
  canvas.Pen.Color = clBlack;
  PointMarker(canvas, DemoSx(x), DemoSy(y), colour);
}

// "P1" … or "P1 (x / y)" at (dx, dy) from each of the first `count` points, by the panel's boxes.
void FnPointNames(Canvas& canvas, const QWidget* panel, int count, int dx, int dy) {
  const PointLabelMode mode = PointLabels(panel);
  if (mode == PointLabelMode::None) return;
  for (int k = 1; k <= count; ++k) {
    const QString name = "P" + IntegerText(k);
    LabelAt(canvas, DemoSx(BlockPx(k)), DemoSy(BlockPy(k)), dx, dy,
            mode == PointLabelMode::Coordinates ? PointCoordinateLabel(name, BlockPx(k), BlockPy(k)) : name);
  }
}

// ---- 27: parabola and straight line ------------------------------------------------------------------

enum class ParabolaLineMode { Parabolas, ParabolaLine, Lines, ParabolaLine2P, Lines2P };

ParabolaLineMode ParabolaLineModeOf(const TForm295* panel) {
  if (!panel) return ParabolaLineMode::Parabolas;
  if (panel->Rb_Par_Ger->isChecked()) return ParabolaLineMode::ParabolaLine;
  if (panel->Rb_Geraden->isChecked()) return ParabolaLineMode::Lines;
  if (panel->Rb_Par_Ger_2P->isChecked()) return ParabolaLineMode::ParabolaLine2P;
  if (panel->Rb_Gerade_2P->isChecked()) return ParabolaLineMode::Lines2P;
  return ParabolaLineMode::Parabolas;
}

bool IsParabolaLineMode(ParabolaLineMode mode) {
  return mode == ParabolaLineMode::Parabolas || mode == ParabolaLineMode::ParabolaLine ||
         mode == ParabolaLineMode::ParabolaLine2P;
}

bool FnEqualXTexts(int a, int b) { return TableNumberText(BlockPx(a)) == TableNumberText(BlockPx(b)); }

QuadraticCoeffs FnLineThrough(int k, double m) { return {0, m, BlockPy(k) - m * BlockPx(k)}; }
QuadraticCoeffs FnLineThrough(int a, int b) {
  const double m = BlockPx(b) == BlockPx(a) ? 10000 : (BlockPy(b) - BlockPy(a)) / (BlockPx(b) - BlockPx(a));
  return FnLineThrough(a, m);
}

void FnFunctionPen(Canvas& canvas, int slot) {
  const TSectionStyle& style = FnStyle(kParabolaLineSection);
  canvas.Pen.Color = style.Colours[size_t(slot)];
  canvas.Pen.Style = GdiPenStyle(std::min<int>(style.Styles[size_t(slot)], 3));
  canvas.Pen.Width = 2;
}

void ParabolaTexts(Canvas& canvas, ParabolaLineMode mode, double s1, double s2) {
  ValueLines lines(canvas);
  if (!lines.Shown()) return;
  if ((mode == ParabolaLineMode::Lines2P && FnEqualXTexts(1, 2)) || FnEqualXTexts(3, 4)) return;
  const bool skip2 = mode == ParabolaLineMode::ParabolaLine2P && FnEqualXTexts(2, 3);
  FnFunctionPen(canvas, 1);
  canvas.MoveTo(5, 25);
  canvas.LineTo(15, 25);
  canvas.FontColor = canvas.Pen.Color;
  lines.At(20, "f1(x) = " + PolynomialText());
  int L = 0;
  for (const QString& text : Function1Texts) {
    ++L;
    lines.At(20 + 20 * L, text);
  }
  if (IsParabolaLineMode(mode) && s1 != 0) {
    const double area = ParabolaArea(DemoParabolaCoeffs[0], DemoParabolaCoeffs[1], DemoParabolaCoeffs[2],
                                     double(Function1Zero1), double(Function1Zero2));
    lines.At(20 + 20 * L, (mode == ParabolaLineMode::Parabolas ? QStringLiteral("Area between x-axis and parabola 1 I1 = ")
                                                           : QStringLiteral("Area between x-axis and parabola 1 I = ")) +
                              DemoValueText(area, 3) + " SU");
    ++L;
  }
  L += 2;
  if (!skip2) {
    FnFunctionPen(canvas, 2);
    canvas.MoveTo(5, 20 * L + 13);
    canvas.LineTo(15, 20 * L + 13);
    canvas.FontColor = canvas.Pen.Color;
    lines.At(20 * L + 8, "f2(x) = " + PolynomialText2());
  }
  for (int i = 0; i < Function2Texts.size(); ++i) {
    if (i > 0) ++L;
    if (!skip2) lines.At(20 * L + 28, Function2Texts[i]);
  }
  if (mode == ParabolaLineMode::Parabolas && s2 != 0) {
    const double area = ParabolaArea(DemoParabolaCoeffs[3], DemoParabolaCoeffs[4], DemoParabolaCoeffs[5],
                                     double(Function2Zero1), double(Function2Zero2));
    lines.At(20 * L + 28, "Area between x-axis and parabola 2 I2 = " + DemoValueText(area, 3) + " SU");
  }
  ++L;
  for (const QString& text : IntersectionTexts) {
    canvas.FontColor = clBlack;
    ++L;
    if (!skip2) lines.At(20 * L + 40, text);
  }
  canvas.FontColor = clBlack;
}

void ParabolaMarks(Canvas& canvas) {
  for (const QString& entry : ZeroXValues) {
    const std::optional<double> x = NumberFromText(entry);
    if (!x) continue;
    FnDisc(canvas, *x, 0, clGreen);
    canvas.FontColor = clGreen;
    LabelAt(canvas, DemoSx(*x), DemoSy(0), 0, 0, QStringLiteral("Z"));
    canvas.FontColor = clBlack;
  }
  if (IntersectionXValues.isEmpty() || IntersectionXValues.size() != IntersectionYValues.size()) return;
  for (int i = 0; i < IntersectionXValues.size(); ++i) {
    const std::optional<double> x = NumberFromText(IntersectionXValues[i]);
    const std::optional<double> y = NumberFromText(IntersectionYValues[i]);
    if (!x || !y || std::fabs(*y) >= 1000000) continue;
    FnDisc(canvas, *x, *y, clRed);
    canvas.FontColor = clRed;
    LabelAt(canvas, DemoSx(*x), DemoSy(*y), 0, 0,
            IntersectionXValues.size() > 1 ? "IP " + IntegerText(i + 1) : QStringLiteral("IP"));
    canvas.FontColor = clBlack;
  }
}

void WalkVertexParabola(Canvas& canvas, int slot, double s, int k) {
  const TSectionStyle& style = FnStyle(kParabolaLineSection);
  canvas.Pen.Color = style.Colours[size_t(slot)];
  canvas.Pen.Style = GdiPenStyle(std::min<int>(style.Styles[size_t(slot)], 3));
  canvas.Pen.Width = style.Bold[size_t(slot)] ? 2 : 1;
  const double x0 = BlockPx(k), y0 = BlockPy(k);
  DemoWalkFunction f;
  f.compute = [s, x0, y0](Extended x, Extended& y) {
    y = s * (x - x0) * (x - x0) + y0;
    return true;
  };
  DemoColumnWalk(canvas, f, DemoWalkVariant::Base);
}

BlockResult DrawParabolaLine() {
  Canvas& canvas = DemoCanvas();
  try {
    TForm295* panel = Form295;
    const ParabolaLineMode mode = ParabolaLineModeOf(panel);
    DemoPointCount = mode == ParabolaLineMode::ParabolaLine2P ? 3 : mode == ParabolaLineMode::Lines2P ? 4 : 2;
    const double s1 = (panel ? panel->Scr_Parab_Streck->value() : 10) / 100.0;
    const double s2 = (panel ? panel->Scr_Parab_Streck2->value() : -20) / 100.0;
    if (panel) {
      panel->Label1->setText(ShortText(s1));
      panel->Label3->setText(ShortText(s2));
    }
    if (Form80) {
      Form80->Rb_1->setChecked(true);
      Form80->Rb_4->setChecked(true);
    }
    QuadraticCoeffs f1, f2;
    switch (mode) {
      case ParabolaLineMode::Lines: f1 = FnLineThrough(1, s1); break;
      case ParabolaLineMode::Lines2P: f1 = FnLineThrough(1, 2); break;
      default: f1 = ParabolaFromVertex(s1, {BlockPx(1), BlockPy(1)}); break;
    }
    int secondPoint = 2;
    switch (mode) {
      case ParabolaLineMode::Parabolas: f2 = ParabolaFromVertex(s2, {BlockPx(2), BlockPy(2)}); break;
      case ParabolaLineMode::ParabolaLine:
      case ParabolaLineMode::Lines: f2 = FnLineThrough(2, s2); break;
      case ParabolaLineMode::ParabolaLine2P: f2 = FnLineThrough(2, 3); break;
      case ParabolaLineMode::Lines2P:
        f2 = FnLineThrough(3, 4);
        secondPoint = 3;
        break;
    }
    DemoParabolaCoeffs = {f1.A, f1.B, f1.C, f2.A, f2.B, f2.C};
    if (Form80) Form80->Btn_BerechnenClick();
    ParabolaTexts(canvas, mode, s1, s2);
    const TSectionStyle& style = FnStyle(kParabolaLineSection);
    const auto width = [&style](int slot) { return quint8(style.Bold[size_t(slot)] ? 2 : 1); };
    if (mode == ParabolaLineMode::Lines || mode == ParabolaLineMode::Lines2P)
      DrawClippedLine(canvas, style.Colours[1], style.Styles[1], width(1), f1.B, f1.C, BlockPx(1), BlockPy(1));
    if (mode != ParabolaLineMode::Parabolas)
      DrawClippedLine(canvas, style.Colours[2], style.Styles[2], width(2), f2.B, f2.C, BlockPx(secondPoint),
                      BlockPy(secondPoint));
    FnStorePixels(4);
    if (IsParabolaLineMode(mode)) WalkVertexParabola(canvas, 1, s1, 1);
    if (mode == ParabolaLineMode::Parabolas) WalkVertexParabola(canvas, 2, s2, 2);
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;
    canvas.Pen.Style = GdiPenStyle::Solid;
    if (PanelChecked(panel, "Chb_Bez") || !panel) ParabolaMarks(canvas);
    FnPointNames(canvas, panel, DemoPointCount, 15, -5);
  } catch (...) {
    // What was drawn until the failure stays.
  }
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  return BlockResult::Continue;
}

// ---- 28: sine and cosine parameters ------------------------------------------------------------------

BlockResult DrawSineParameters() {
  Canvas& canvas = DemoCanvas();
  TForm271* panel = Form271;
  const double a = (panel ? panel->Scr_Param_a->value() : 200) / 100.0;
  const double b = (panel ? panel->Scr_Param_b->value() : 200) / 100.0;
  const double c = (panel ? panel->Scr_Param_c->value() : 0) / 100.0;
  const double d = (panel ? panel->Scr_Param_d->value() : 0) / 100.0;
  if (panel) {
    panel->Label1->setText("a = " + TwoDecimalNumberText(a));
    panel->Label2->setText("b = " + TwoDecimalNumberText(b));
    panel->Label3->setText("c = " + TwoDecimalNumberText(c));
    panel->Label4->setText("d = " + TwoDecimalNumberText(d));
  }
  const bool both = panel && panel->Rb_Beide->isChecked();
  const bool cosineOnly = panel && panel->Rb_CoSinus->isChecked();
  const TSectionStyle& style = FnStyle(kSineSection);
  for (int pass = 0; pass < (both ? 2 : 1); ++pass) {
    const bool cosine = both ? pass == 1 : cosineOnly;
    if (both) {
      SectionPen(canvas, kSineSection, pass + 1);
    } else {
      SectionPen(canvas, kSineSection, 1);
      canvas.Pen.Color = style.Colours[cosine ? 2 : 1];
    }
    DemoWalkFunction f;
    f.compute = [=](Extended x, Extended& y) {
      y = a * (cosine ? std::cos(b * double(x) + c) : std::sin(b * double(x) + c)) + d;
      return true;
    };
    DemoColumnWalk(canvas, f, DemoWalkVariant::Base);
  }
  {
    ValueLines lines(canvas);
    const auto group = [&](bool cosine, int top, bool titled) {
      canvas.FontColor = style.Colours[cosine ? 2 : 1];
      int y = top;
      if (titled) {
        lines.At(y, cosine ? QStringLiteral("Cosine:") : QStringLiteral("Sine:"));
        y += 20;
      }
      for (const QString& text : SineTexts(a, b, c, d, cosine)) {
        lines.At(y, text);
        y += 20;
      }
    };
    if (both) {
      group(false, 20, true);
      group(true, 300, true);
    } else {
      group(cosineOnly, 20, false);
    }
    canvas.FontColor = clBlack;
  }
  return BlockResult::Continue;
}

// ---- 29: logarithm parameters ------------------------------------------------------------------------

BlockResult DrawLogarithm() {
  Canvas& canvas = DemoCanvas();
  TForm272* panel = Form272;
  const double base = (panel ? panel->Scr_Param_Log_a->value() : 20) / 100.0;
  const double a = (panel ? panel->Scr_Param_Log_b->value() : 10) / 100.0;
  const double b = (panel ? panel->Scr_Param_Log_c->value() : 10) / 100.0;
  if (panel) {
    panel->Label127->setText(TwoDecimalNumberText(base));
    panel->Label128->setText(TwoDecimalNumberText(a));
    panel->Label129->setText(TwoDecimalNumberText(b));
  }
  SectionPen(canvas, kLogarithmSection, 1);
  DemoWalkFunction f;
  f.compute = [=](Extended x, Extended& y) {
    const std::optional<Extended> v = LogarithmColumn(base, a, b, x);
    if (!v) return false;
    y = *v;
    return true;
  };
  DemoColumnWalk(canvas, f, DemoWalkVariant::GapAware);
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  {
    ValueLines lines(canvas);
    if (lines.Shown()) {
      const QStringList texts = LogTexts(base, a, b);
      if (texts.size() == 1) {
        lines.At(20, texts[0]);
      } else {
        lines.At(20, texts[0]);
        const int baseX = 20 + canvas.TextWidth(texts[0]) + 1;
        ChartText(canvas, baseX, 20 + canvas.TextHeight() / 3, texts[1]);
        ChartText(canvas, baseX + canvas.TextWidth(texts[1]) + 1, 20, texts[2]);
        lines.At(50, texts[3]);
      }
    }
  }
  return BlockResult::Continue;
}

// ---- 57: bell-shaped curve ---------------------------------------------------------------------------

BlockResult DrawBellCurve() {
  Canvas& canvas = DemoCanvas();
  TForm306* panel = Form306;
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  const double a = (panel ? panel->Scr_A->value() : 1) / 10.0;
  const double b = (panel ? panel->Scr_B->value() : 60) / 10.0;
  if (panel) {
    panel->Label1->setText(FixedText(a, 1, 12));
    panel->Label2->setText(FixedText(b, 1, 12));
  }
  const bool points = PanelChecked(panel, "Chb_Punkte");
  const std::optional<BellValues> marks = BellPoints(a, b);
  if (points && marks) {
    FnDisc(canvas, marks->xi, marks->yi, clRed);
    FnDisc(canvas, -marks->xi, marks->yi, clRed);
    FnDisc(canvas, 0, b, clRed);
    LabelAt(canvas, DemoSx(marks->xi), DemoSy(marks->yi), 10, -15, marks->ip2);
    LabelAt(canvas, DemoSx(-marks->xi), DemoSy(marks->yi), 10, 0, marks->ip1);
    LabelAt(canvas, DemoSx(0), DemoSy(b), 10, -15, marks->extremum);
  }
  const int slot = std::clamp(SlotNumbers.value(0).toInt(), 0, 23) + 1;
  SectionPen(canvas, kBellSection, slot);
  Extended last = 0;
  DemoWalkFunction f;
  f.compute = [a, b, &last](Extended x, Extended& y) {
    // The true curve over the whole view: far out the exponential goes to 0 by itself.
    const Extended t = Extended(a) * x;
    y = a == 0 ? Extended(b) : Extended(b) * std::exp(-t * t);
    last = y;
    return true;
  };
  DemoColumnWalk(canvas, f, DemoWalkVariant::Clipped);
  {
    ValueLines lines(canvas);
    if (a != 0) {
      lines.At(20, QStringLiteral("Bell-shaped curve"));
      lines.At(40, "f(x) = " + TableNumberText(b) + "*e^(-(" + TableNumberText(a) + "*x)^2)");
    } else {
      lines.At(20, "y = " + TableNumberText(double(last)));
    }
    if (points && marks) {
      lines.At(80, marks->extremum);
      lines.At(100, marks->ip1);
      lines.At(120, marks->ip2);
    }
  }
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  return BlockResult::Continue;
}

// ---- 58: polynomial through points -------------------------------------------------------------------

BlockResult DrawPolynomialThroughPoints() {
  Canvas& canvas = DemoCanvas();
  TForm307* panel = Form307;
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  const int n = std::clamp<int>(DemoPointCount, 2, 6);
  std::vector<QPointF> points;
  for (int k = 1; k <= n; ++k) points.emplace_back(BlockPx(k), BlockPy(k));
  const std::optional<std::vector<double>> c = InterpolatingPolynomial(points);
  if (c) {
    SectionPen(canvas, kPolynomialSection, 1);
    DemoWalkFunction f;
    const std::vector<double> coefficients = *c;
    f.compute = [coefficients](Extended x, Extended& y) {
      Extended sum = 0;
      for (double k : coefficients) sum = sum * x + k;
      y = sum;
      return true;
    };
    DemoColumnWalk(canvas, f, DemoWalkVariant::Clipped);
  }
  FnStorePixels(n);
  {
    ValueLines lines(canvas);
    if (c) {
      lines.At(20, "f(x) = " + PolynomialTerms(*c));
      for (int k = 1; k <= n; ++k)
        lines.At(40 + 20 * k, PointCoordinateLabel("P" + IntegerText(k), BlockPx(k), BlockPy(k)));
    } else {
      lines.At(20, QStringLiteral("No function is defined"));
      lines.At(40, QStringLiteral("2 functional arguments have the same values"));
    }
    FnPointNames(canvas, panel ? static_cast<const QWidget*>(panel) : nullptr, n, 10, -15);
  }
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  canvas.Brush.Style = GdiBrushStyle::Clear;
  return BlockResult::Continue;
}

// ---- 63 and 64: logistic equation --------------------------------------------------------------------

BlockResult DrawCobweb() {
  Canvas& canvas = DemoCanvas();
  TForm312* panel = Form312;
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  const int n = panel ? panel->Scr_Param_R->value() : 20;
  if (panel) panel->Label1->setText(FixedText(n, 0, 12));
  canvas.Brush.Style = GdiBrushStyle::Clear;
  const double p = BlockPy(1);
  DemoLine(canvas, 0, 0, 5, 20);
  canvas.Pen.Color = clBlue;
  for (const QLineF& s : CobwebSegments(p, n)) DemoLine(canvas, s.x1(), s.y1(), s.x2(), s.y2());
  canvas.Pen.Color = clBlack;
  DemoWalkFunction f;
  f.compute = [p](Extended x, Extended& y) {
    y = 4 * p * x * (1 - x);
    return true;
  };
  DemoColumnWalk(canvas, f, DemoWalkVariant::Base);
  canvas.Pen.Color = clBlack;
  FnDisc(canvas, 0, 0, clRed);
  FnDisc(canvas, 1, 0, clRed);
  LabelAt(canvas, DemoSx(0), DemoSy(0), -15, -12, QStringLiteral("A"));
  LabelAt(canvas, DemoSx(1), DemoSy(0), 10, -12, QStringLiteral("B"));
  {
    ValueLines lines(canvas);
    lines.At(20, QStringLiteral("Logistic equation x(n+1) = p*x(n)*(1-x(n))"));
    lines.At(40, "Iteration steps n = " + FixedText(n, 0, 12));
    lines.At(60, "p = " + TableNumberText(p));
  }
  if (PanelChecked(panel, "Chb_Punkte"))
    for (int k = 1; k <= DemoPointCount; ++k)
      LabelAt(canvas, DemoSx(BlockPx(k)), DemoSy(BlockPy(k)), 15, -15,
              PointCoordinateLabel("P", BlockPx(k), BlockPy(k) / 4));  // the height the y axis reads
  FnStorePixels(DemoPointCount);
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clBlack;
  return BlockResult::Continue;
}

BlockResult DrawLogisticSequence() {
  Canvas& canvas = DemoCanvas();
  TForm313* panel = Form313;
  const double p = (panel ? panel->Scr_Param_R->value() : 310) / 100.0;
  const double x0 = (panel ? panel->Scr_Startwert->value() : 5) / 100.0;
  if (panel) {
    panel->Label1->setText(TwoDecimalNumberText(p));
    panel->Label3->setText(TwoDecimalNumberText(x0));
  }
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  const LogisticValues values = LogisticSequence(p, x0);
  canvas.MoveTo(DemoSx(0), DemoSy(x0));
  for (size_t k = 1; k < values.size(); ++k) canvas.LineTo(DemoSx(double(k)), DemoSy(double(values[k])));
  {
    ValueLines lines(canvas);
    lines.At(20, QStringLiteral("Curve of the logistic equation x(n+1) = p*x(n)*(1-x(n))"));
    lines.At(40, "Parameter p = " + TwoDecimalNumberText(p));
    lines.At(60, "Initial value x0 = " + TwoDecimalNumberText(x0));
  }
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clBlack;
  return BlockResult::Continue;
}

}  // namespace

void RegisterFunctionBlocks() {
  RegisterDemonstration(kDemoParabolaLine, [](QObject*) { return DrawParabolaLine(); });
  RegisterDemonstration(kDemoSineCosineParameters, [](QObject*) { return DrawSineParameters(); });
  RegisterDemonstration(kDemoLogarithmicFunction, [](QObject*) { return DrawLogarithm(); });
  RegisterDemonstration(kDemoBellCurve, [](QObject*) { return DrawBellCurve(); });
  RegisterDemonstration(kDemoPolynomialsII, [](QObject*) { return DrawPolynomialThroughPoints(); });
  RegisterDemonstration(kDemoLogisticI, [](QObject*) { return DrawCobweb(); });
  RegisterDemonstration(kDemoLogisticII, [](QObject*) { return DrawLogisticSequence(); });
}

}  // namespace kv
