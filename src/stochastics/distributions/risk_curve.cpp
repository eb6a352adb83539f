#include "stochastics/distributions/risk_curve.h"

#include <algorithm>
#include <cmath>

#include "core/canvas.h"
#include "core/number_text.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/mask_edit.h"
#include "stochastics/distributions/distribution_bars.h"
#include "stochastics/distributions/hypothesis_test_window.h"

namespace kv {

namespace {

constexpr TColor kRiskFill = 65535;  // yellow
constexpr TColor kHeadingRed = 255;

int RiskPixel(double v) { return int(std::nearbyint(std::clamp(v, -2147483647.0, 2147483647.0))); }

void DrawRiskHeading() {
  Canvas& heading = PaintBox1Canvas();
  const QFont kept = heading.Font;
  const TColor keptColour = heading.FontColor;
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(12);
  font.setBold(true);
  heading.Font = font;
  heading.FontColor = kHeadingRed;
  heading.TextOut(18, 0, QStringLiteral("Error second kind in %"));
  heading.Font = kept;
  heading.FontColor = keptColour;
}

}  // namespace

int PaintRiskCurve(Canvas& canvas, const RiskCurveInput& in, const std::function<bool()>& escape) {
  canvas.Pen.Color = 0;
  canvas.Pen.Style = GdiPenStyle::Solid;
  canvas.Pen.Width = 1;
  canvas.Pen.Mode = PenMode::NotXor;
  const double axis = OriginY + ScreenOffsetY;
  const auto rowOf = [&](double beta) { return (OriginTopY - beta) / ScaleY + ScreenOffsetY; };
  const SecondKindCurve curve(in.kind, in.from, in.to, in.n);
  int columns = 0;
  bool started = false;
  for (int c = 0; c <= DrawWidth; ++c) {
    if (escape && escape()) break;
    ++columns;
    const double p = c * ScaleX + ViewXL;
    // The error of the second kind is a probability only for 0 <= p <= 1; outside nothing is drawn.
    if (p < 0 || p > 1) {
      started = false;
      continue;
    }
    const double beta = 100 * double(curve.At(p));
    const int y = RiskPixel(rowOf(beta));
    if (!started) {
      canvas.MoveTo(c, y);
      started = true;
      continue;
    }
    canvas.Pen.Color = 0;
    canvas.LineTo(c, y);
    canvas.Pen.Color = kRiskFill;
    canvas.MoveTo(c, RiskPixel(axis));
    canvas.LineTo(c, y);
    canvas.Pen.Color = 0;
  }
  // The hypothesised probability, marked also when it lies outside the view.
  const double beta0 = 100 * double(curve.At(std::clamp(in.p0, 0.0, 1.0)));
  canvas.Pen.Mode = PenMode::Copy;
  canvas.Pen.Color = 0;
  const int x0 = RiskPixel(in.p0 / ScaleX + OriginX);
  canvas.MoveTo(x0, RiskPixel(axis));
  canvas.LineTo(x0, RiskPixel(rowOf(beta0)));
  return columns;
}

void RegisterHypothesisSections() {
  PainterSection section;
  section.order = 22;
  section.name = QStringLiteral("HypothesisTest");
  section.outcome = SectionOutcome::Ends;
  section.condition = [](const PaintCall&) { return !Form220.isNull(); };
  section.run = [](PaintCall&) {
    TForm220* w = Form220.data();
    if (!HypothesisTestGraph) {
      // The first page's bars; with the running sums chosen there is nothing to draw.
      if (!CumulativeDistribution) PaintDistributionBars(GraphCanvas(), w->Diagram());
      StandardSectionEnding();
      return;
    }
    DrawRiskHeading();
    RiskCurveInput in;
    in.n = w->Inputs().n;
    in.kind = w->Kind();
    in.from = w->ShownFrom();
    in.to = w->ShownTo();
    in.p0 = w->Inputs().p;
    PlotStep = 1.0;
    PaintRiskCurve(GraphCanvas(), in, [] { return EscapeKeyState(); });
    // The curve is drawn on the paint box itself: presented as it stands, never composed with the layers.
    PresentingEnding();
  };
  section.standardEnding = false;
  AddPainterSection(std::move(section));
}

}  // namespace kv
