#include "stochastics/distributions/distribution_bars.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/canvas.h"
#include "core/display_settings.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "demos/blocks/distribution_demos.h"  // DistributionLabel
#include "graph2d/content_painter.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "stochastics/distributions/binomial_window.h"
#include "stochastics/distributions/hypergeometric_window.h"
#include "stochastics/distributions/poisson_window.h"
#include "stochastics/stochastics_state.h"

namespace kv {

namespace {

int RoundBarPixel(double v) { return int(std::nearbyint(std::clamp(v, -2147483647.0, 2147483647.0))); }
double BarSx(double x) { return x / ScaleX + OriginX; }
double BarSy(double y) { return OriginY - y / ScaleY + ScreenOffsetY; }

void BlackBarPen(Canvas& canvas) {
  canvas.Pen.Color = 0;
  canvas.Pen.Style = GdiPenStyle::Solid;
  canvas.Pen.Width = 1;
  canvas.Pen.Mode = PenMode::Copy;
}

void ContourPen(Canvas& canvas, int section) {
  const TSectionStyle& style = SectionStyles[std::size_t(section)];
  canvas.Pen.Color = style.Colours[1];
  canvas.Pen.Style = GdiPenStyle(std::min<int>(style.Styles[1], 3));
  canvas.Pen.Width = style.Bold[1] ? 2 : 1;
}

}  // namespace

void PaintDistributionBars(Canvas& canvas, const BarDiagram& d) {
  std::vector<double> v;
  v.reserve(std::size_t(d.values.size()));
  // The values are the calculation's own texts of its probabilities, never typed ones.
  for (const QString& text : d.values) v.push_back(NumberFromText(text).value_or(0));
  if (v.empty()) return;
  const int last = int(v.size()) - 1;
  const int base = RoundBarPixel(OriginY) + ScreenOffsetY;
  const auto fillOf = [&](int k) { return d.rejected && d.rejected(k) ? d.rejectedFill : d.fill; };
  const auto top = [&](int k) { return BarSy(v[std::size_t(k)]); };
  const auto bar = [&](int k, double left) {
    canvas.Rectangle(RoundBarPixel(BarSx(left)), base, RoundBarPixel(BarSx(k + 0.5)), RoundBarPixel(top(k)));
  };
  std::vector<BarValueLabel> labels;
  const auto label = [&](int k) {
    labels.push_back({RoundBarPixel(BarSx(k)), RoundBarPixel(top(k)) - 15, DistributionLabel(v[std::size_t(k)], d.runningSum)});
  };
  const auto tick = [&](int k) {
    BlackBarPen(canvas);
    const int x = RoundBarPixel(BarSx(k));
    canvas.MoveTo(x, RoundBarPixel(OriginY + ScreenOffsetY));
    canvas.LineTo(x, RoundBarPixel(OriginY + 10 + ScreenOffsetY));
    canvas.Brush.Style = GdiBrushStyle::Clear;
    canvas.TextOut(x, base + 15, IntegerText(k));
  };
  const auto circle = [&](int k) {
    const double x = BarSx(k), y = top(k);
    canvas.Ellipse(RoundBarPixel(x + 3), RoundBarPixel(y - 3), RoundBarPixel(x - 3), RoundBarPixel(y + 3));
  };

  BlackBarPen(canvas);
  canvas.Brush.Style = GdiBrushStyle::Solid;
  canvas.Brush.Color = fillOf(0);
  if (d.bars) bar(0, d.firstBarLeft);
  for (int k = 1; k <= last; ++k) {
    canvas.Brush.Style = GdiBrushStyle::Solid;
    canvas.Brush.Color = fillOf(k);
    canvas.Pen.Width = 1;
    if (d.bars) bar(k, k - 0.5);
    if (d.labels) tick(k - 1);
    if (d.contour) {
      canvas.Brush.Style = GdiBrushStyle::Solid;
      canvas.Brush.Color = fillOf(k);
      if (k == 1) {
        BlackBarPen(canvas);
        circle(0);
      }
      ContourPen(canvas, d.section);
      canvas.MoveTo(RoundBarPixel(BarSx(k - 1)), RoundBarPixel(top(k - 1)));
      canvas.LineTo(RoundBarPixel(BarSx(k)), RoundBarPixel(top(k)));
      BlackBarPen(canvas);
      circle(k);
    }
  }
  if (d.labels) {
    tick(last);
    for (int k = 0; k <= last; ++k) label(k);
    DrawBarValueLabels(canvas, labels, GraphBackColor);
  }
  canvas.Brush.Style = GdiBrushStyle::Clear;
}

void RegisterDistributionBarSections() {
  struct Row {
    int order;
    const char* name;
    quint8* flag;
    DistributionWindow* (*window)();
  };
  static const Row rows[] = {
      {21, "BinomialBars", &BinomialGraph, [] { return static_cast<DistributionWindow*>(Form26.data()); }},
      {23, "PoissonBars", &PoissonGraph, [] { return static_cast<DistributionWindow*>(Form28.data()); }},
      {24, "HypergeometricBars", &HypergeometricGraph,
       [] { return static_cast<DistributionWindow*>(Form29.data()); }},
  };
  for (const Row& row : rows) {
    PainterSection section;
    section.order = row.order;
    section.name = QString::fromLatin1(row.name);
    section.outcome = SectionOutcome::Ends;
    section.condition = [&row](const PaintCall&) { return !DemonstrationRunning() && *row.flag && row.window(); };
    section.run = [&row](PaintCall&) {
      if (DistributionWindow* w = row.window()) PaintDistributionBars(GraphCanvas(), w->Diagram());
    };
    AddPainterSection(std::move(section));
  }
}

}  // namespace kv
