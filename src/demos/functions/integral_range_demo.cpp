// Demonstration 72: the graph of "Integrals" with an integration range whose two ends the user drags;
// the area between the curve and the axis (or between the two curves) inside it is hatched.
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>
#include <cmath>
#include <optional>

#include "calculus/integrals_window.h"
#include "core/canvas.h"
#include "core/display_settings.h"
#include "core/formula/formula.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "demos/demo_drawing.h"
#include "demos/demo_points.h"
#include "demos/demonstration_painter.h"
#include "demos/functions/calculus_demos.h"
#include "demos/functions/integration_panel.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"

namespace kv {

namespace {

constexpr int kRangeSection = 41;
constexpr int kRangeFill = 46;
constexpr int kRowClamp = 10000;

std::optional<Extended> Value(const QString& f, Extended x) {
  FormulaError = false;
  const Extended y = EvaluateFormula(f, 0, x);
  if (FormulaError || !std::isfinite(double(y))) return std::nullopt;
  return y;
}

int RowOf(Extended y) {
  const double row = double((Extended(OriginTopY) - y) / ScaleY + 5);
  return int(std::lround(std::clamp(row, double(-kRowClamp), double(kRowClamp))));
}

// The axis row of the hatching: the foot of the plot when the axis lies below it.
int AxisRow() {
  const int plotHeight = PaintBox2Rect.height() - 5;
  if (plotHeight + 5 < std::lround(OriginY + 5)) return plotHeight + 5;
  return int(std::lround(OriginY + (EqualScaling ? 5 : 4)));
}

void SetSlotPen(Canvas& canvas, int slot) {
  const TSectionStyle& style = SectionStyles[size_t(kRangeSection)];
  canvas.Pen.Color = style.Colours[size_t(slot)];
  canvas.Pen.Style = GdiPenStyle::Solid;
  canvas.Pen.Width = style.Bold[size_t(slot)] ? 2 : 1;
}

// One curve walked column by column; pen lifted at undefined values and across a pole jump. The
// graph window draws no curves of its own under this demonstration, so "Only integration section"
// keeps the curve inside the open range here.
void WalkCurve(Canvas& canvas, const QString& f, int step, double x1, double x2) {
  bool lifted = true;
  int previous = 0;
  const int height = PaintBox2Rect.height();
  const bool onlyInside = IntegralGraphFlag && IntegralIntervalOnly;
  for (int px = 0; px <= DrawWidth + 2; px += step) {
    const Extended x = Extended(px) * ScaleX + ViewXL;
    const std::optional<Extended> y = Value(f, x);
    if (!y || (onlyInside && !(x1 < x && x < x2))) {
      lifted = true;
      continue;
    }
    const int row = RowOf(*y);
    const bool jump = (previous < 0 && row > height) || (previous > height && row < 0);
    if (lifted || jump)
      canvas.MoveTo(px, row);
    else
      canvas.LineTo(px, row);
    lifted = false;
    previous = row;
  }
}

BlockResult DrawIntegralRange() {
  Canvas& canvas = DemoCanvas();
  TForm323* panel = Form323.data();
  const double x1 = DemoPointX[1], x2 = DemoPointX[2];
  const bool markRange = panel && panel->Chb_Bereich->isChecked();
  if (markRange) {
    canvas.Pen = CanvasPen{};
    for (double x : {x1, x2}) {
      canvas.MoveTo(DemoSx(x), ScreenOffsetY);
      canvas.LineTo(DemoSx(x), PaintBox2Rect.height());
    }
  }
  IntegralLowerBound = x1;
  IntegralUpperBound = x2;
  IntegralIntervalOnly = panel && panel->Chb_NurIntBereich->isChecked() ? 1 : 0;
  const TColor keptObjectColour = GraphObjectColor;
  GraphObjectColor = FillColours[size_t(kRangeFill)];
  const int step = panel ? panel->Spin_Aufloes->value() : 3;
  PlotStep = step;
  BracketCountValid = 0;

  const bool two = FunctionTermsHandedOver && FunctionTerms.size() >= 2;
  const QString f1 = two ? FunctionTerms[0] : CurrentFunctionTerm;
  const QString f2 = two ? FunctionTerms[1] : QString();
  int single = 1;
  if (!FunctionTermsHandedOver && Form108) {
    if (!Form108->Ed_Oben->text().trimmed().isEmpty()) single = 1;
    if (!Form108->Ed_Unten->text().trimmed().isEmpty()) single = 2;
  }
  // The curves once more, then the hatching in the fill colour.
  SetSlotPen(canvas, two ? 1 : single);
  WalkCurve(canvas, f1, step, x1, x2);
  if (two) {
    SetSlotPen(canvas, 2);
    WalkCurve(canvas, f2, step, x1, x2);
  }
  if (IntegralGraph) {
    SetSlotPen(canvas, two ? 2 : single);
    if (IntegralGraphFlag) canvas.Pen.Color = GraphObjectColor;
    for (const RangeColumn& c : RangeColumns(f1, f2, x1, x2, step)) {
      canvas.MoveTo(c.x, c.from);
      canvas.LineTo(c.x, c.to);
    }
  }
  GraphObjectColor = keptObjectColour;
  canvas.Pen = CanvasPen{};
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.FontColor = clBlack;

  const PointLabelMode labels = PointLabels(panel);
  if (markRange && labels != PointLabelMode::None) {
    for (int i = 1; i <= std::min<int>(DemoPointCount, 2); ++i) {
      QString text = QStringLiteral("P") + IntegerText(i);
      if (labels == PointLabelMode::Coordinates) text += QStringLiteral("  ") + TableNumberText(DemoPointX[size_t(i)]);
      LabelAt(canvas, DemoSx(DemoPointX[size_t(i)]), DemoSy(DemoPointY[size_t(i)]), 15, 15 * i - 20, text);
    }
  }
  if (ShowGraphText) {
    const bool bold = canvas.Font.bold();
    canvas.Font.setBold(true);
    ChartText(canvas, 70, 12,
              QStringLiteral("Integration range: ") + TableNumberText(x1) + QStringLiteral(" <= x <= ") + TableNumberText(x2));
    const auto legend = [&](int row, int slot, const QString& text) {
      SetSlotPen(canvas, slot);
      if (!two) canvas.Pen.Width = 1;
      canvas.FontColor = canvas.Pen.Color;
      canvas.MoveTo(20, 15 * row + 18);
      canvas.LineTo(60, 15 * row + 18);
      ChartText(canvas, 70, 15 * row + 12, text);
    };
    const QString upper = Form108 ? Form108->Ed_Oben->text().trimmed() : QString();
    const QString lower = Form108 ? Form108->Ed_Unten->text().trimmed() : QString();
    if (two) {
      legend(1, 1, QStringLiteral("f1(x) = ") + upper);
      legend(2, 2, QStringLiteral("f2(x) = ") + lower);
    } else if (!upper.isEmpty()) {
      legend(1, 1, QStringLiteral("f(x) = ") + upper);
    } else if (!lower.isEmpty()) {
      legend(1, 2, QStringLiteral("f(x) = ") + lower);
    }
    canvas.Font.setBold(bold);
  }
  canvas.Pen = CanvasPen{};
  canvas.FontColor = clBlack;
  return BlockResult::Continue;
}

}  // namespace

std::vector<RangeColumn> RangeColumns(const QString& f1, const QString& f2, double x1, double x2, int step) {
  std::vector<RangeColumn> columns;
  const int axis = AxisRow();
  const int pixelStep = std::max(step, 1);
  for (int px = 0; px <= DrawWidth + 2; px += pixelStep) {
    const Extended x = Extended(px) * ScaleX + ViewXL;
    if (x < x1 || x > x2) continue;
    const std::optional<Extended> y1 = Value(f1, x);
    if (f2.isEmpty()) {
      if (y1) columns.push_back({px, RowOf(*y1), axis});
      continue;
    }
    const std::optional<Extended> y2 = Value(f2, x);
    if (y1 && y2)
      columns.push_back({px, RowOf(*y2), RowOf(*y1)});
    else if (y1)
      columns.push_back({px, RowOf(*y1), axis});
    else if (y2)
      columns.push_back({px, RowOf(*y2), axis});
  }
  return columns;
}

void RegisterIntegralRangeDemonstration() {
  RegisterDemonstration(kDemoIntegration, [](QObject*) { return DrawIntegralRange(); });
}

}  // namespace kv
