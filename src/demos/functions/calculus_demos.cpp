// Demonstrations 43 (integration methods) and 44 (upper and lower sums). Both run after the object
// pass; the function curve itself is the content painter's.
#include "demos/functions/calculus_demos.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "calculus/integration_methods_window.h"
#include "calculus/strip_sums.h"
#include "calculus/upper_lower_sums_window.h"
#include "core/canvas.h"
#include "core/formula/formula.h"
#include "core/numerics/linear_system.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "demos/demo_drawing.h"
#include "demos/demonstration_painter.h"
#include "demos/functions/function_demos.h"
#include "demos/functions/integration_methods_panel.h"
#include "demos/functions/upper_lower_sums_panel.h"
#include "graph2d/graph_caption.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"

namespace kv {

namespace {

constexpr Extended kRowLimit = 10000;
constexpr int kSumsStyleSection = 13;

// f(x) with K = 0; empty where it is not defined.
std::optional<Extended> ValueAt(const QString& formula, Extended x) {
  FormulaError = false;
  const Extended y = EvaluateFormula(formula, 0, x);
  if (FormulaError || !std::isfinite(double(y))) return std::nullopt;
  return y;
}

Extended StripWidth(Extended a, Extended b, int n) { return std::fabs(a - b) / std::max(n, 1); }

// The screen column and row of a world value without rounding; rows clamped to ±10000.
Extended Column(Extended x) { return x / ScaleX + OriginX; }
Extended Row(Extended y) {
  const Extended row = OriginY - y / ScaleY + ScreenOffsetY;
  if (std::isnan(double(row))) return 0;
  return std::clamp(row, -kRowLimit, kRowLimit);
}
int Px(Extended v) { return int(std::lround(double(std::clamp(v, Extended(-1000000), Extended(1000000))))); }

std::optional<Extended> RangeField(const QString& windowClass, const char* name) {
  const auto* edit = TopicControl<QLineEdit>(windowClass, QString::fromLatin1(name));
  if (!edit) return std::nullopt;
  const std::optional<double> v = NumberFromText(StripBlanks(edit->text()));
  if (!v) return std::nullopt;
  return Extended(*v);
}

QString RangeText(const QString& windowClass) {
  return QStringLiteral("Integration range: ") + TrimDecimals(TopicText(windowClass, QStringLiteral("Ed_Darst_Von")).trimmed()) +
         QStringLiteral(" <= x <= ") + TrimDecimals(TopicText(windowClass, QStringLiteral("Ed_Darst_Bis")).trimmed());
}

// A filled key square with its top left at (11, top) in `colour`; the brush is clear afterwards.
void KeySquare(Canvas& canvas, int top, TColor colour) {
  canvas.Brush.Color = colour;
  canvas.Brush.Style = GdiBrushStyle::Solid;
  canvas.Pen.Color = colour;
  canvas.Rectangle(11, top, 19, top + 8);
  canvas.Brush.Style = GdiBrushStyle::Clear;
}

// ---- 43: integration methods ---------------------------------------------------------------------------

enum class Method { Rectangle, Trapezoid, Simpson };

Method MethodOf(const TForm294* panel) {
  if (panel && panel->Rb_Trapez->isChecked()) return Method::Trapezoid;
  if (panel && panel->Rb_Simpson->isChecked()) return Method::Simpson;
  return Method::Rectangle;
}

void DrawSimpson(Canvas& canvas, const QString& f, Extended a, Extended b, int n, TColor fill) {
  const int axis = Px(OriginY + ScreenOffsetY);
  bool firstPair = true;
  for (const SimpsonPair& pair : SimpsonPairs(f, a, b, n)) {
    const int from = Px(Column(pair.x0)), to = Px(Column(pair.x2));
    for (int px = from; px <= to; ++px) {
      const double x = (px - OriginX) * ScaleX;
      const int py = Px(Row(Extended(pair.A * x * x + pair.B * x + pair.C)));
      if (px == from) {
        if (firstPair) {
          canvas.MoveTo(px, py);
          continue;
        }
        // The pairs are parted by a line down to the axis.
        canvas.Pen.Color = clBlack;
        canvas.MoveTo(px, py);
        canvas.LineTo(px, axis);
        canvas.MoveTo(px, py);
        continue;
      }
      canvas.Pen.Color = clBlack;
      canvas.LineTo(px, py);
      canvas.Pen.Color = fill;
      canvas.MoveTo(px, py + 1);
      canvas.LineTo(px, axis);
      canvas.MoveTo(px, py);
    }
    firstPair = false;
  }
  canvas.Pen.Color = clBlack;
}

BlockResult DrawIntegrationMethods() {
  Canvas& canvas = DemoCanvas();
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  TForm294* panel = Form294.data();
  const int n = panel ? panel->Scr_Stellen->value() : 10;
  if (panel) panel->Label1->setText(IntegerText(n));
  const Method method = MethodOf(panel);
  const TColor fill = FillColours[size_t(kMethodsFillColour)];
  const QString windowClass = kIntegrationMethodsWindow.ClassName();

  if (TopicFormExists(windowClass) && TopicPageActive(windowClass, QStringLiteral("TabSheet1"))) {
    const std::optional<Extended> a = RangeField(windowClass, "Ed_Darst_Von");
    const std::optional<Extended> b = RangeField(windowClass, "Ed_Darst_Bis");
    const QString f = CurrentFunctionTerm;
    if (a && b && !f.trimmed().isEmpty()) {
      const Extended h = StripWidth(*a, *b, n);
      const int axis = Px(OriginY + ScreenOffsetY);
      if (!TopicChecked(windowClass, QStringLiteral("Chb_Kontrolle"))) {
        canvas.Brush.Color = fill;
        canvas.Brush.Style = GdiBrushStyle::Solid;
        UpperSumTotal = LowerSumTotal = 0;
        if (method == Method::Simpson) {
          DrawSimpson(canvas, f, *a, *b, n, fill);
        } else {
          for (int i = 0; i < n; ++i) {
            const std::optional<Extended> y0 = ValueAt(f, *a + i * h);
            if (!y0) continue;
            const int x0 = Px(Column(*a + i * h)), x1 = Px(Column(*a + (i + 1) * h));
            if (method == Method::Rectangle) {
              canvas.Rectangle(x0, axis, x1, Px(Row(*y0)));
              continue;
            }
            const Extended y1 = ValueAt(f, *a + (i + 1) * h).value_or(0);
            const QPoint corners[4] = {{x0, axis}, {x0, Px(Row(*y0))}, {x1, Px(Row(y1))}, {x1, axis}};
            canvas.Polygon(corners);
          }
        }
        canvas.Brush.Style = GdiBrushStyle::Clear;
      }
      if (method == Method::Simpson) {
        canvas.Pen.Color = clBlack;
        for (const StripNode& node : SimpsonNodes(f, *a, *b, n)) {
          const int x = Px(Column(node.x));
          canvas.MoveTo(x, axis);
          canvas.LineTo(x, Px(Row(node.y)));
        }
      }
    }
  }

  {
    ValueLines lines(canvas, 30);
    if (lines.Shown()) {
      canvas.FontColor = fill;
      KeySquare(canvas, 22, fill);
      lines.At(20, method == Method::Rectangle ? QStringLiteral("Rectangle method")
                   : method == Method::Simpson ? QStringLiteral("Simpson method")
                                               : QStringLiteral("Trapezoid method"));
      canvas.FontColor = clBlack;
      lines.At(40, QStringLiteral("f(x) = ") + TopicText(windowClass, QStringLiteral("Ed_Oben")).trimmed());
      lines.At(60, RangeText(windowClass));
      lines.At(80, QStringLiteral("Step count: ") + IntegerText(n));
    }
  }
  canvas.Brush.Style = GdiBrushStyle::Clear;
  SectionPen(canvas, kMethodsSection, 1);
  canvas.FontColor = canvas.Pen.Color;
  return BlockResult::Continue;
}

// ---- 44: upper and lower sums --------------------------------------------------------------------------

enum class Sums { Upper, Lower, Both };

Sums SumsOf(const TForm293* panel) {
  if (panel) {
    if (panel->Rb_Untersumme->isChecked()) return Sums::Lower;
    if (panel->Rb_Beidesummen->isChecked()) return Sums::Both;
    return Sums::Upper;
  }
  if (TopicChecked(kUpperLowerSumsWindow.ClassName(), QStringLiteral("Rb_Unten"))) return Sums::Lower;
  if (TopicChecked(kUpperLowerSumsWindow.ClassName(), QStringLiteral("Rb_Beide"))) return Sums::Both;
  return Sums::Upper;
}

// Colour slot + 1 of section 13 for the slot named by line `line` of SlotNumbers.
TColor SumsFill(int line) {
  bool ok = false;
  const int s = SlotNumbers.value(line).trimmed().toInt(&ok);
  const TSectionStyle& style = SectionStyles[size_t(kSumsStyleSection)];
  if (!ok || s < 0 || s > 23) return style.Colours[1];
  return style.Colours[size_t(s) + 1];
}

BlockResult DrawUpperLowerSums() {
  Canvas& canvas = DemoCanvas();
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  const TColor fill1 = SumsFill(1), fill2 = SumsFill(2);
  UpperSumTotal = LowerSumTotal = 0;
  TForm293* panel = Form293.data();
  const int n = panel ? panel->Scr_Summen->value() : std::max<int>(SumsStripCount, 1);
  if (panel) panel->Label1->setText(IntegerText(n));
  const Sums mode = SumsOf(panel);
  const QString windowClass = kUpperLowerSumsWindow.ClassName();

  const std::optional<Extended> a = RangeField(windowClass, "Ed_Darst_Von");
  const std::optional<Extended> b = RangeField(windowClass, "Ed_Darst_Bis");
  const QString f = CurrentFunctionTerm;
  if (a && b && !f.trimmed().isEmpty()) {
    const Extended h = StripWidth(*a, *b, n);
    const std::vector<StripBound> strips = StripBounds(f, *a, *b, n);
    const std::uint8_t keptOffset = ScreenOffsetY;
    const auto rectangle = [&canvas](TColor colour, int x0, int x1, int axis, Extended value) {
      if (value == 0) return;
      canvas.Brush.Color = colour;
      canvas.Brush.Style = GdiBrushStyle::Solid;
      canvas.Rectangle(x0, axis, x1, Px(Row(value)));
    };
    Extended previous = ValueAt(f, *a - h).value_or(0);
    for (int i = 0; i < n && i < int(strips.size()); ++i) {
      // Strips below the axis are drawn one pixel higher than those above it.
      const bool below = previous < 0;
      ScreenOffsetY = EqualScaling ? (below ? 5 : 6) : (below ? 4 : 5);
      const StripBound& s = strips[size_t(i)];
      previous = s.left;
      if (!s.leftDefined) continue;
      const int x0 = Px(Column(*a + i * h)), x1 = Px(Column(*a + (i + 1) * h));
      const int axis = Px(OriginY + ScreenOffsetY);
      StripRectangles(s, mode == Sums::Upper, mode == Sums::Lower, UpperSumTotal, LowerSumTotal,
                      [&](bool second, Extended height) { rectangle(second ? fill2 : fill1, x0, x1, axis, height); });
    }
    ScreenOffsetY = keptOffset;
  }
  canvas.Brush.Style = GdiBrushStyle::Clear;

  ValueLines lines(canvas, 30);
  if (!lines.Shown()) return BlockResult::Continue;
  const TSectionStyle& style = SectionStyles[size_t(kSumsStyleSection)];
  int y = 20;
  const auto key = [&](bool upper) {
    const TColor colour = style.Colours[upper ? 2 : 3];
    canvas.FontColor = colour;
    KeySquare(canvas, y + 2, colour);
    lines.At(y, upper ? QStringLiteral("Upper sums") : QStringLiteral("Lower sums"));
    y += 20;
  };
  if (mode != Sums::Lower) key(true);
  if (mode != Sums::Upper) key(false);
  canvas.FontColor = clBlack;
  lines.At(y, QStringLiteral("f(x) = ") + TopicText(windowClass, QStringLiteral("Ed_Oben")).trimmed());
  lines.At(y + 20, RangeText(windowClass));
  lines.At(y + 40, QStringLiteral("Step count: ") + IntegerText(n));
  y += 60;
  for (const QString& line : SumsResultLines) {
    lines.At(y, line);
    y += 20;
  }
  return BlockResult::Continue;
}

}  // namespace

std::vector<std::optional<Extended>> StripRectangles(const QString& formula, Extended a, Extended b, int n) {
  std::vector<std::optional<Extended>> heights;
  const Extended h = StripWidth(a, b, n);
  for (int i = 0; i < n; ++i) heights.push_back(ValueAt(formula, a + i * h));
  return heights;
}

std::vector<SimpsonPair> SimpsonPairs(const QString& formula, Extended a, Extended b, int n) {
  std::vector<SimpsonPair> pairs;
  const Extended h = StripWidth(a, b, n);
  for (int i = 2; i <= n; i += 2) {
    LinearMatrix m{};
    LinearVector rhs{}, solution{};
    bool defined = true;
    // The parabola is fitted in u = x − (middle node), whose powers stay of one size far from 0 (at 1E5 with
    // narrow strips the powers of x made the system look singular), and then written in x.
    const Extended middle = a + (i - 1) * h;
    for (int k = 0; k < 3; ++k) {
      const Extended x = a + (i - 2 + k) * h;
      const std::optional<Extended> y = ValueAt(formula, x);
      if (!y) {
        defined = false;
        break;
      }
      const Extended u = x - middle;
      m[size_t(k + 1)][1] = double(u * u);
      m[size_t(k + 1)][2] = double(u);
      m[size_t(k + 1)][3] = 1;
      rhs[size_t(k + 1)] = double(*y);
    }
    if (!defined) continue;
    SolveLinearSystem(3, m, rhs, solution);
    if (LinearSystemFailed) continue;
    const Extended A = solution[1], Bu = solution[2], Cu = solution[3];
    pairs.push_back({a + (i - 2) * h, a + i * h, double(A), double(Bu - 2 * A * middle),
                     double(Cu - Bu * middle + A * middle * middle)});
  }
  return pairs;
}

std::vector<StripNode> SimpsonNodes(const QString& formula, Extended a, Extended b, int n) {
  std::vector<StripNode> nodes;
  const Extended h = StripWidth(a, b, n);
  for (int i = 0; i <= n; ++i) {
    const Extended x = a + i * h;
    if (const std::optional<Extended> y = ValueAt(formula, x)) nodes.push_back({x, *y});
  }
  return nodes;
}

void RegisterCalculusDemonstrations() {
  RegisterDemonstration(kDemoIntegrationMethods, [](QObject*) { return DrawIntegrationMethods(); });
  RegisterDemonstration(kDemoUpperLowerSums, [](QObject*) { return DrawUpperLowerSums(); });
}

}  // namespace kv
