#include "stochastics/distributions/distribution_legends.h"

#include <optional>

#include "core/canvas.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "graph2d/graph_state.h"
#include "graph2d/legend_painter.h"
#include "platform/mask_edit.h"
#include "stochastics/distributions/binomial_window.h"
#include "stochastics/distributions/hypergeometric_window.h"
#include "stochastics/distributions/poisson_window.h"

namespace kv {

namespace {

QString LegendStripped(const MaskEdit* field) { return StripBlanks(field->Text()); }
QString LegendStrippedTrimmed(const MaskEdit* field) { return TrimDecimals(LegendStripped(field)); }

// The square key in the window's fill colour and row 0 naming the graph asked for.
void WriteGraphKind(Canvas& canvas, int fill) {
  canvas.Pen.Style = GdiPenStyle::Solid;
  canvas.Pen.Width = 1;
  DrawLegendSquareKey(canvas, true, FillColours[static_cast<std::size_t>(fill)]);
  canvas.FontColor = 0;
  WriteLegendText(canvas, 0, CumulativeDistribution ? QStringLiteral("Distribution") : QStringLiteral("Density"));
}

void PaintBinomialLegend(Canvas& canvas) {
  TForm26* w = Form26.data();
  WriteGraphKind(canvas, 27);
  WriteLegendText(canvas, 1, QStringLiteral("n = ") + LegendStripped(w->Ed_n));
  WriteLegendText(canvas, 2, QStringLiteral("p = ") + LegendStrippedTrimmed(w->Ed_p));
  // Row 3 names q = 1 - p, the probability of the opposite event.
  WriteLegendText(canvas, 3, QStringLiteral("q = ") + TrimDecimals(FixedText(1.0 - w->ReadP(), 6)));
}

void PaintPoissonLegend(Canvas& canvas) {
  TForm28* w = Form28.data();
  WriteGraphKind(canvas, 28);
  WriteLegendText(canvas, 1, QStringLiteral("\u03BC = ") + LegendStrippedTrimmed(w->Ed_my));
  WriteLegendText(canvas, 2, QStringLiteral("x = ") + LegendStripped(w->Ed_x));
}

void PaintHypergeometricLegend(Canvas& canvas) {
  TForm29* w = Form29.data();
  WriteGraphKind(canvas, 29);
  WriteLegendText(canvas, 1, QStringLiteral("N = ") + LegendStripped(w->Ed_Anz));
  WriteLegendText(canvas, 2, QStringLiteral("d = ") + LegendStripped(w->Ed_d));
  WriteLegendText(canvas, 3, QStringLiteral("n = ") + LegendStripped(w->Ed_n));
}

}  // namespace

void RegisterDistributionLegends() {
  RegisterLegendBlock({kBinomialLegendBlock, [] { return !Form26.isNull(); }, PaintBinomialLegend});
  RegisterLegendBlock({kPoissonLegendBlock, [] { return !Form28.isNull(); }, PaintPoissonLegend});
  RegisterLegendBlock({kHypergeometricLegendBlock, [] { return !Form29.isNull(); }, PaintHypergeometricLegend});
}

}  // namespace kv
