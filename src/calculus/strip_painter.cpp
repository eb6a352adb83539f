/*
 * Paints the strips of numerical integration below the function curve's term and hands that curve
 * its pen. InstallStripPainter registers one painter section, whose condition and run look at
 * which topic window exists and whether a demonstration is running. The drawing functions keep no
 * settings of their own: at each paint they read limits, strip count and choices from the window's
 * controls, evaluate the current term and convert the values to pixels through the graph's scale
 * and origin. DrawStripSums also refills the global sum totals and moves ScreenOffsetY, which
 * StripRow reads at the time of the call.
 */
#include "calculus/strip_painter.h"

#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "calculus/integral_quantities.h"
#include "calculus/strip_sums.h"
#include "core/install_once.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "graph2d/content_painter.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_caption.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/parametric_painter.h"
#include "graph2d/term_walk.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"

namespace kv {

namespace {

constexpr Extended kStripRowLimit = 10000;
constexpr Extended kStripColumnLimit = 1000000;
constexpr int kStripSumsSection = 13;
constexpr int kStripMethodsSection = 49;
constexpr int kStripMethodsFill = 35;
constexpr TColor kStripAnalysingBlue = 16711680;

// The clamp comes before the rounding, so an infinite value ends at the limit instead of
// overflowing the int. NaN would pass through the clamp, which is why StripRow replaces it
// beforehand.
int StripPixel(Extended v, Extended limit) { return int(std::lround(std::clamp(v, -limit, limit))); }

Extended StripColumn(Extended x) { return x / ScaleX + OriginX; }
// Rows grow downwards, so y is subtracted: with OriginY 200, ScaleY 0.1 and no offset, y = 5 gives
// row 150. The result depends on ScreenOffsetY, which has to be set before the call. NaN becomes
// row 0.
Extended StripRow(Extended y) {
  const Extended row = OriginY - y / ScaleY + ScreenOffsetY;
  if (std::isnan(row)) return 0;
  return std::clamp(row, -kStripRowLimit, kStripRowLimit);
}

// A missing control and an unreadable text both give no value, and the callers then draw no
// strips.
std::optional<Extended> StripFieldNumber(const QString& windowClass, const QString& name) {
  const auto* edit = TopicControl<QLineEdit>(windowClass, name);
  if (!edit) return std::nullopt;
  const std::optional<double> v = NumberFromText(StripBlanks(edit->text()));
  if (!v) return std::nullopt;
  return Extended(*v);
}

// The undefined flag is dropped, since the caller needs no more than the sign of the value, to
// place the first strip.
Extended StripValueAt(Extended x) {
  Extended y = 0;
  std::uint8_t undefined = 0;
  StandardFormulaValues()(CurrentFunctionTerm, std::span<const Extended>(&x, 1), std::span<Extended>(&y, 1),
                          std::span<std::uint8_t>(&undefined, 1));
  return y;
}

// The slot's number s picks entry s + 1, so "3" gives Colours[4]. Text that is no number, or one
// outside 0 to 23, falls back to entry 1, the same as for 0.
TColor StripSumsColour(int slotIndex) {
  bool ok = false;
  const int s = SlotNumbers.value(slotIndex).trimmed().toInt(&ok);
  if (!ok || s < 0 || s > 23) return SectionStyles[kStripSumsSection].Colours[1];
  return SectionStyles[kStripSumsSection].Colours[std::size_t(s) + 1];
}

// ---- Upper and lower sums --------------------------------------------------------------------------------

void DrawStripSums() {
  // Cleared before the early returns, so that a paint without usable input leaves totals of 0 and
  // not those of the paint before.
  UpperSumTotal = LowerSumTotal = 0;
  const std::optional<Extended> a = StripFieldNumber(kUpperLowerSumsWindow.ClassName(), QStringLiteral("Ed_Darst_Von"));
  const std::optional<Extended> b = StripFieldNumber(kUpperLowerSumsWindow.ClassName(), QStringLiteral("Ed_Darst_Bis"));
  if (!a || !b || CurrentFunctionTerm.trimmed().isEmpty()) return;
  int n = 50;
  if (const auto* count = TopicControl<QLineEdit>(kUpperLowerSumsWindow.ClassName(), QStringLiteral("Ed_Anzahl"))) {
    bool ok = false;
    const int typed = StripBlanks(count->text()).toInt(&ok);
    // An unreadable count or one below 1 keeps the 50, so the division by n below never meets 0.
    if (ok && typed >= 1) n = typed;
  }
  const bool upper = TopicChecked(kUpperLowerSumsWindow.ClassName(), QStringLiteral("Rb_Oben"));
  const bool lower = TopicChecked(kUpperLowerSumsWindow.ClassName(), QStringLiteral("Rb_Unten"));
  const bool both = TopicChecked(kUpperLowerSumsWindow.ClassName(), QStringLiteral("Rb_Beide"));
  if (!upper && !lower && !both) return;

  // The same width and starting point as in StripBounds, so that column j on the screen belongs to
  // strips[j]: from 0 to 2 with n = 4, h is 0.5 and strip 1 covers 0.5 to 1.
  const Extended h = std::fabs(*a - *b) / n;
  const std::vector<StripBound> strips = StripBounds(CurrentFunctionTerm, *a, *b, n);
  Canvas& c = GraphCanvas();
  const CanvasPen kept = c.Pen;
  c.Pen = SlotPen(kStripSumsSection, SlotNumbers.value(0));
  const TColor colourA = StripSumsColour(1), colourB = StripSumsColour(2);
  c.Brush.Style = GdiBrushStyle::BDiagonal;
  const auto rectangle = [&c](TColor colour, Extended x0, Extended x1, Extended axis, Extended value) {
    // The row of value 0 is the axis itself, so there is no area to hatch.
    if (value == 0) return;
    c.Brush.Color = colour;
    c.Brush.Style = GdiBrushStyle::BDiagonal;
    c.Rectangle(StripPixel(x0, kStripColumnLimit), StripPixel(axis, kStripRowLimit), StripPixel(x1, kStripColumnLimit), StripPixel(StripRow(value), kStripRowLimit));
  };
  // The first strip has no predecessor in the loop; the value one strip width left of the start
  // stands in for it.
  Extended previous = StripValueAt(*a - h);
  for (int j = 0; j < n; ++j) {
    // The offset follows the sign at the left end of the strip before, not of this one. It must be
    // set ahead of axis and StripRow, which both include it, so that foot and top of a rectangle
    // shift together.
    const bool above = previous >= 0;
    ScreenOffsetY = EqualScaling ? (above ? 6 : 5) : (above ? 5 : 4);
    const StripBound& s = strips[std::size_t(j)];
    // Taken over before the skip below, so the next strip gets its predecessor's value even if
    // this one is not drawn. A skipped strip does not reach StripRectangles and so is missing from
    // the totals too.
    previous = s.left;
    if (!s.leftDefined) continue;
    const Extended x0 = StripColumn(*a + j * h), x1 = StripColumn(*a + (j + 1) * h);
    const Extended axis = OriginY + ScreenOffsetY;
    StripRectangles(s, upper, lower, UpperSumTotal, LowerSumTotal, [&](bool second, Extended height) {
      rectangle(second ? colourB : colourA, x0, x1, axis, height);
    });
  }
  c.Brush.Style = GdiBrushStyle::Clear;
  c.Pen = kept;
}

// ---- Integration methods ---------------------------------------------------------------------------------

bool MethodsFirstPage() { return TopicPageActive(kIntegrationMethodsWindow.ClassName(), QStringLiteral("TabSheet1")); }

// DrawMethodFigures calls this on every way out, so the canvas is left with the curve's pen and
// font colour whichever figure was drawn.
void MethodsCurvePen(Canvas& c) {
  c.Pen = SlotPen(kStripMethodsSection, QStringLiteral("0"));
  c.FontColor = c.Pen.Color;
}

void DrawMethodFigures() {
  Canvas& c = GraphCanvas();
  const std::optional<Extended> a = StripFieldNumber(kIntegrationMethodsWindow.ClassName(), QStringLiteral("Ed_Darst_Von"));
  const std::optional<Extended> b = StripFieldNumber(kIntegrationMethodsWindow.ClassName(), QStringLiteral("Ed_Darst_Bis"));
  const auto* bar = TopicControl<QScrollBar>(kIntegrationMethodsWindow.ClassName(), QStringLiteral("Scr_Stellen"));
  if (!a || !b || !bar || CurrentFunctionTerm.trimmed().isEmpty()) {
    MethodsCurvePen(c);
    return;
  }
  // At least one strip, which keeps h finite.
  const int n = std::max(bar->value(), 1);
  const bool simpson = TopicChecked(kIntegrationMethodsWindow.ClassName(), QStringLiteral("Rb_Simpson"));
  const bool trapezoid = TopicChecked(kIntegrationMethodsWindow.ClassName(), QStringLiteral("Rb_Trapez"));
  const bool rectangles = TopicChecked(kIntegrationMethodsWindow.ClassName(), QStringLiteral("Rb_Rechteck"));
  const bool analysing = TopicChecked(kIntegrationMethodsWindow.ClassName(), QStringLiteral("Chb_Kontrolle"));

  const Extended h = std::fabs(*a - *b) / n;
  std::vector<Extended> xs(std::size_t(n) + 1), ys(xs.size());
  std::vector<std::uint8_t> undefined(xs.size());
  // n strips have n + 1 nodes: from 0 to 2 with n = 4 these are 0, 0.5, 1, 1.5 and 2. They are
  // evaluated in one call, and points[j] keeps the index of xs[j].
  for (int j = 0; j <= n; ++j) xs[std::size_t(j)] = *a + j * h;
  StandardFormulaValues()(CurrentFunctionTerm, xs, ys, undefined);
  std::vector<ScreenPoint> points(xs.size());
  for (std::size_t j = 0; j < xs.size(); ++j) points[j] = {StripColumn(xs[j]), StripRow(ys[j])};
  const Extended axis = OriginY + ScreenOffsetY;

  // Analysing shows the two limits as dashed lines in place of the filled figures; the Simpson
  // ordinates further down are drawn in both cases.
  if (analysing) {
    c.Pen.Color = kStripAnalysingBlue;
    c.Pen.Style = GdiPenStyle::Dash;
    c.Pen.Width = 1;
    c.Pen.Mode = PenMode::Copy;
    const int height = Form2 && Form2->Pb_PaintBox2 ? Form2->Pb_PaintBox2->height() : PaintBox2Rect.height();
    for (Extended x : {*a, *b}) {
      const Extended column = std::nearbyint(x / ScaleX + OriginX);
      MovetoLn(column, 5);
      LinetoLn(column, height);
    }
    // The ordinates below use the pen that is set at that point: the curve's after this branch,
    // black after the parabolas.
    MethodsCurvePen(c);
  } else {
    const TColor fill = FillColours[kStripMethodsFill];
    c.Brush.Color = fill;
    c.Brush.Style = GdiBrushStyle::Solid;
    c.Pen.Color = clBlack;
    c.Pen.Style = GdiPenStyle::Solid;
    c.Pen.Width = 1;
    c.Pen.Mode = PenMode::Copy;
    if (rectangles || trapezoid) {
      for (int j = 0; j < n; ++j) {
        // The left node decides whether the strip is drawn, and its value is also the height of
        // the rectangle.
        if (undefined[std::size_t(j)]) continue;
        const ScreenPoint& p0 = points[std::size_t(j)];
        const ScreenPoint& p1 = points[std::size_t(j) + 1];
        if (rectangles) {
          c.Rectangle(StripPixel(p0.x, kStripColumnLimit), StripPixel(axis, kStripRowLimit), StripPixel(p1.x, kStripColumnLimit),
                      StripPixel(p0.y, kStripRowLimit));
        } else {
          // The corners run round the figure from the left foot over both node values to the right
          // foot, which gives the slanted top.
          const QPoint corners[4] = {{StripPixel(p0.x, kStripColumnLimit), StripPixel(axis, kStripRowLimit)},
                                     {StripPixel(p0.x, kStripColumnLimit), StripPixel(p0.y, kStripRowLimit)},
                                     {StripPixel(p1.x, kStripColumnLimit), StripPixel(p1.y, kStripRowLimit)},
                                     {StripPixel(p1.x, kStripColumnLimit), StripPixel(axis, kStripRowLimit)}};
          c.Polygon(corners);
        }
      }
    } else if (simpson) {
      // Two pens take turns in each column: black for the outline of the parabola, the fill colour
      // for the area between it and the axis.
      const CanvasPen black = c.Pen;
      CanvasPen fillPen = black;
      fillPen.Color = fill;
      // Kept across columns and parabolas: where ParabolaRow gives no result, the last good row is
      // used again.
      Extended row = 0;
      // Each parabola spans two strips and three nodes, so with n = 4 j takes the values 2 and 4.
      for (int j = 2; j <= n; j += 2) {
        const ScreenPoint &p0 = points[std::size_t(j) - 2], &p1 = points[std::size_t(j) - 1], &p2 = points[std::size_t(j)];
        bool firstColumn = true;
        // Moves on by whole pixels from the unrounded first node: nodes at 100.4 and 103 give the
        // columns 100.4, 101.4 and 102.4.
        for (Extended column = p0.x; column <= p2.x; column += 1) {
          Extended r = row;
          if (ParabolaRow(p0, p1, p2, column, r)) row = r;
          if (j == 2 && firstColumn) {
            // The very first column has no point to connect from and just sets the pen position.
            MovetoLn(column, row);
          } else {
            c.Pen = black;
            LinetoLn(column, row);
            c.Pen = fillPen;
            // The filling starts one row lower, which spares the outline's pixel where the curve
            // runs above the axis. The move back to the curve afterwards is needed because the
            // next column's outline continues from the current position.
            MovetoLn(column, row + 1);
            LinetoLn(column, axis);
            MovetoLn(column, row);
            c.Pen = black;
            // The first column of each later parabola gets a black line down to the axis, which
            // separates it from the one before.
            if (firstColumn) {
              LinetoLn(column, axis);
              MovetoLn(column, row);
            }
          }
          firstColumn = false;
        }
      }
    }
    c.Brush.Style = GdiBrushStyle::Clear;
  }
  if (simpson) {
    for (const ScreenPoint& p : points) {
      MovetoLn(std::nearbyint(p.x), std::nearbyint(axis));
      LinetoLn(std::nearbyint(p.x), std::nearbyint(p.y));
    }
  }
  MethodsCurvePen(c);
}

}  // namespace

// Writes row on success only. For rows 0, 1, 4 at columns 0, 1, 2 the determinants are d = -2, da
// = -2, db = dc = 0, so r = c² and column 1.5 gives 2.25.
bool ParabolaRow(const ScreenPoint& p0, const ScreenPoint& p1, const ScreenPoint& p2, Extended c, Extended& row) {
  // r = A c² + B c + C through the three points (Cramer's rule).
  const Extended d = p0.x * p0.x * (p1.x - p2.x) - p0.x * (p1.x * p1.x - p2.x * p2.x) + (p1.x * p1.x * p2.x - p2.x * p2.x * p1.x);
  // The determinant is 0 when two of the points share a column; no single parabola passes through
  // them then.
  if (d == 0 || !std::isfinite(d)) return false;
  const Extended da = p0.y * (p1.x - p2.x) - p0.x * (p1.y - p2.y) + (p1.y * p2.x - p2.y * p1.x);
  const Extended db = p0.x * p0.x * (p1.y - p2.y) - p0.y * (p1.x * p1.x - p2.x * p2.x) +
                      (p1.x * p1.x * p2.y - p2.x * p2.x * p1.y);
  const Extended dc = p0.x * p0.x * (p1.x * p2.y - p2.x * p1.y) - p0.x * (p1.x * p1.x * p2.y - p2.x * p2.x * p1.y) +
                      p0.y * (p1.x * p1.x * p2.x - p2.x * p2.x * p1.x);
  const Extended r = (da * c * c + db * c + dc) / d;
  if (!std::isfinite(r)) return false;
  row = std::clamp(r, -kStripRowLimit, kStripRowLimit);
  return true;
}

void InstallStripPainter() {
  // A second installation would add the section twice and wrap the StartTerm hook around itself.
  if (!FirstRowsInstall(QStringLiteral("strip painter"))) return;
  PainterSection section;
  section.order = 14;
  section.name = QStringLiteral("integration strips");
  section.condition = [](const PaintCall& call) {
    // The strips belong to the picture and not to a single term, so they are painted in the first
    // pass of the first term only.
    if (call.term != 0 || call.pass != 0) return false;
    const bool sums = !DemonstrationRunning() && TopicFormExists(kUpperLowerSumsWindow.ClassName());
    const bool methods = (!DemonstrationRunning() || CurrentDemonstrationIs(kDemoIntegrationMethods)) && TopicFormExists(kIntegrationMethodsWindow.ClassName()) &&
                         MethodsFirstPage();
    return sums || methods;
  };
  section.run = [](PaintCall&) {
    // The condition holds if either window qualifies, so each is tested again here. With both
    // open, the method figures are painted over the sums.
    if (!DemonstrationRunning() && TopicFormExists(kUpperLowerSumsWindow.ClassName())) DrawStripSums();
    if (!TopicFormExists(kIntegrationMethodsWindow.ClassName()) || !MethodsFirstPage()) return;
    // During its own demonstration the section sets the curve's pen but draws no figures.
    if (CurrentDemonstrationIs(kDemoIntegrationMethods)) MethodsCurvePen(GraphCanvas());
    if (!DemonstrationRunning()) DrawMethodFigures();
  };
  AddPainterSection(section);

  // The function curve of "Integration methods" takes the pen its section leaves.
  TermWalkSteps& hooks = TermWalkHooks();
  // The hook installed before is captured by value and runs first, so the pen chosen here replaces
  // one that it may have set.
  hooks.StartTerm = [previous = hooks.StartTerm](PaintCall& call) {
    if (previous) previous(call);
    if (!IntegralGraph && (!DemonstrationRunning() || CurrentDemonstrationIs(kDemoIntegrationMethods)) && TopicFormExists(kIntegrationMethodsWindow.ClassName()) &&
        MethodsFirstPage())
      CurrentTermState().pen = SlotPen(kStripMethodsSection, QStringLiteral("0"));
  };
}

}  // namespace kv
