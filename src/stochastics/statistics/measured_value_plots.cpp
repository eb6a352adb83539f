/*
 * Draws the statistics pictures of the graph window: histogram bars with their marks, regression
 * points and correlation pairs. RegisterMeasuredValuePlots adds the painters as ordered sections,
 * and the normal and regression curves as curve sources that supply y for a given x. The data
 * comes from shared state that must be filled before painting, while options such as count labels
 * are read from the windows' check boxes during painting. World coordinates become pixels through
 * PlotSx, PlotSy and PlotPixel, with the scale and origin current at that moment.
 */
#include "stochastics/statistics/measured_value_plots.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/canvas.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "graph2d/content_painter.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_window.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/term_walk.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/fonts.h"
#include "stochastics/statistics/regression.h"
#include "stochastics/stochastics_state.h"

namespace kv {

namespace {

constexpr int kBarFill = 26;
constexpr int kPointFill = 30;
constexpr TColor kPairBlue = 16711680;
constexpr int kMarkFontPixels = 15;  // size 11 at 96 dpi

// The limits are applied before the conversion, because converting a double outside the range of
// int is undefined in C++. In the default rounding mode halves go to the even neighbour: 2.5 gives
// 2 and 3.5 gives 4.
int PlotPixel(double v) { return int(std::clamp(std::nearbyint(v), -2147483647.0, 2147483647.0)); }
// The scales are world units per pixel, hence the division: with ScaleX = 0.01 and OriginX = 300,
// x = 2 lands at 500.
double PlotSx(double x) { return x / ScaleX + OriginX; }
// Pixel rows grow downwards, so y is subtracted: with ScaleY = 0.02, OriginY = 200 and no offset,
// y = 1 lands at 150.
double PlotSy(double y) { return OriginY - y / ScaleY + ScreenOffsetY; }
int PlotAxisRow() { return PlotPixel(OriginY) + ScreenOffsetY; }

// Centres the count over its class, starting 15 pixels above the top of the bar; an empty class
// gets no label.
void HistogramCountLabel(Canvas& canvas, double lower, double upper, int count) {
  if (count == 0) return;
  const QString text = IntegerText(count);
  canvas.TextOut(PlotPixel(PlotSx((lower + upper) / 2) - canvas.TextWidth(text) / 2.0), PlotPixel(PlotSy(count)) - 15,
                 text);
}

// Marks the mean and one standard deviation to each side with ticks of 10 pixels below the axis
// and a centred caption under each. The canvas font is changed for this and put back at the end.
void HistogramMarks(Canvas& canvas, double mean, double stdDev) {
  canvas.Pen.Mode = PenMode::Copy;
  canvas.Pen.Width = 1;
  canvas.Pen.Color = 0;
  canvas.Brush.Style = GdiBrushStyle::Clear;
  const QFont kept = canvas.Font;
  canvas.Font = ProgramFont(QStringLiteral("Symbol"), kMarkFontPixels, kept.bold());
  const struct {
    double x;
    QString text;
  } at[] = {{mean, QStringLiteral("μ")}, {mean + stdDev, QStringLiteral("μ+σ")}, {mean - stdDev, QStringLiteral("μ−σ")}};
  const int row = PlotAxisRow();
  for (const auto& mark : at) {
    const int x = PlotPixel(PlotSx(mark.x));
    canvas.MoveTo(x, row);
    canvas.LineTo(x, row + 10);
    canvas.TextOut(PlotPixel(PlotSx(mark.x) - canvas.TextWidth(mark.text) / 2.0), row + 10, mark.text);
  }
  canvas.Font = kept;
}

// The classes of the statistics window as the graph was started (or as demonstration 41 rebuilt them).
HistogramPicture CurrentHistogram() {
  HistogramPicture p;
  const MeasuredValueSet& set = MeasuredValues;
  p.upperBounds = set.classBounds;
  p.counts = set.classCounts;
  // The minimum is the middle of the first class, so the class reaches as far below it as its
  // bound lies above: minimum 10 and first bound 12 give a start of 8 and a width of 4.
  if (!set.classBounds.isEmpty()) p.start = set.minimum - (set.classBounds[0] - set.minimum);
  p.mean = HistogramMean;
  p.stdDev = HistogramStdDev;
  p.countLabels = TopicChecked(kMeasuredValuesWindow.ClassName(), QStringLiteral("Chb_Werte"));
  return p;
}

void PresentPlot() {
  PresentingSequence();
  Scr_ZyklBewegungChangeChange(Form2 ? Form2->Pb_PaintBox2 : nullptr);
}

// The check for class bounds also protects NormalCurveAt, which reads the first bound without
// testing.
bool NormalCurveApplies() {
  return HistogramGraph && NormalCurveShown && TopicFormExists(kMeasuredValuesWindow.ClassName()) &&
         !MeasuredValues.classBounds.isEmpty();
}

std::optional<double> NormalCurveAt(double x) {
  const MeasuredValueSet& set = MeasuredValues;
  // The same class width that CurrentHistogram implies; if one of the two changes, curve and bars
  // no longer match in height.
  const double width = 2 * (set.classBounds[0] - set.minimum);
  return NormalCurveCount(x, int(set.values.size()), width, HistogramMean, HistogramStdDev * HistogramStdDev);
}

bool RegressionCurveApplies() { return RegressionGraph && TopicFormExists(kRegressionWindow.ClassName()); }

std::optional<double> RegressionCurveAt(double x) {
  return RegressionValue(GraphRegressionType, GraphRegressionM, GraphRegressionN, x);
}

// Wraps a function of x as a curve source. Both callbacks use the same function but report a gap
// differently: `value` sets the undefined flag with y = 0 and still returns true, whereas
// `valueAt` returns false and leaves y untouched.
template <class Value>
CurveSource PlotCurveSource(const char* name, bool (*applies)(), Value value) {
  CurveSource source;
  source.name = QString::fromLatin1(name);
  source.applies = [applies](const PaintCall&) { return applies(); };
  source.value = [value](PaintCall&, TermState& s) {
    const std::optional<double> y = value(double(s.x));
    s.undefined = !y;
    s.y = y.value_or(0);
    return true;
  };
  source.valueAt = [value](const PaintCall&, Extended x, Extended& y) {
    const std::optional<double> v = value(double(x));
    if (v) y = *v;
    return v.has_value();
  };
  return source;
}

}  // namespace

void PaintHistogram(Canvas& canvas, const HistogramPicture& picture) {
  canvas.Pen.Mode = PenMode::Copy;
  canvas.Pen.Width = 1;
  canvas.Pen.Color = 0;
  canvas.Pen.Style = GdiPenStyle::Solid;
  const int base = PlotAxisRow();
  // Lists of unequal length are drawn up to the shorter one, so neither index can run past its
  // end.
  const qsizetype classes = std::min(picture.upperBounds.size(), picture.counts.size());
  for (qsizetype i = 0; i < classes; ++i) {
    // Only upper bounds are stored; each class begins where the previous one ends. A start of 8
    // with bounds 12, 16, 20 gives bars 8 to 12, 12 to 16 and 16 to 20.
    const double lower = i == 0 ? picture.start : picture.upperBounds[i - 1];
    const double upper = picture.upperBounds[i];
    canvas.Brush.Style = GdiBrushStyle::Solid;
    canvas.Brush.Color = FillColours[kBarFill];
    canvas.Rectangle(PlotPixel(PlotSx(lower)), base, PlotPixel(PlotSx(upper)), PlotPixel(PlotSy(picture.counts[i])));
    canvas.Brush.Style = GdiBrushStyle::Clear;
    if (picture.countLabels) HistogramCountLabel(canvas, lower, upper, picture.counts[i]);
  }
  HistogramMarks(canvas, picture.mean, picture.stdDev);
}

// Scales the normal density to expected counts per class, so that it fits over the bars: 50
// values, width 4 and variance 4 give about 39.9 at the mean.
std::optional<double> NormalCurveCount(double x, int count, double width, double mean, double variance) {
  // Written as a negation so that NaN is refused together with zero and negative variances.
  if (!(variance > 0) || !std::isfinite(variance)) return std::nullopt;
  const double density = std::exp(-(x - mean) * (x - mean) / (2 * variance)) / std::sqrt(2 * std::numbers::pi * variance);
  return count * width * density;
}

bool PaintRegressionPoints(Canvas& canvas, const QStringList& xs, const QStringList& ys) {
  canvas.Pen.Width = 1;
  canvas.Pen.Color = 0;
  canvas.Pen.Style = GdiPenStyle::Solid;
  for (qsizetype i = 0; i < xs.size() && i < ys.size(); ++i) {
    const auto x = NumberFromText(xs[i]);
    const auto y = NumberFromText(ys[i]);
    // Stops at the first unreadable pair; the points before it stay drawn.
    if (!x || !y) return false;
    canvas.Brush.Style = GdiBrushStyle::Solid;
    canvas.Brush.Color = FillColours[kPointFill];
    canvas.Ellipse(PlotPixel(PlotSx(*x) - 3), PlotPixel(PlotSy(*y) + 3), PlotPixel(PlotSx(*x) + 3), PlotPixel(PlotSy(*y) - 3));
    canvas.Brush.Style = GdiBrushStyle::Clear;
    canvas.Pen.Mode = PenMode::Copy;
  }
  return true;
}

bool PaintCorrelationPairs(Canvas& canvas, const QStringList& xs, const QStringList& ys, const QStringList& shown,
                           bool connect) {
  canvas.Brush.Style = GdiBrushStyle::Solid;
  canvas.Brush.Color = kPairBlue;
  canvas.Pen.Color = 0;
  canvas.Pen.Style = GdiPenStyle::Solid;
  canvas.Pen.Width = 1;
  bool drawn = true;
  QPoint previous;
  for (qsizetype i = 0; i < xs.size() && i < ys.size(); ++i) {
    const auto x = NumberFromText(xs[i]);
    const auto y = NumberFromText(ys[i]);
    if (!x || !y) {
      drawn = false;
      break;
    }
    const QPoint at(PlotPixel(PlotSx(*x)), PlotPixel(PlotSy(*y)));
    // Only the text "0" hides a pair. A missing flag reads as an empty string, so a list of flags
    // that is too short leaves the remaining pairs visible.
    if (shown.value(i) != QStringLiteral("0")) {
      // A point outside the view gets no dot, but its connecting line is still drawn, so lines run
      // on to the edge of the picture.
      if (*x >= ViewXL && *x <= ViewXR && *y >= ViewYU && *y <= ViewYO)
        canvas.Ellipse(at.x() + 3, at.y() - 3, at.x() - 3, at.y() + 3);
      if (connect && i > 0) {
        const TSectionStyle& style = SectionStyles[size_t(kCorrelationSection)];
        canvas.Pen.Color = style.Colours[1];
        // Style numbers above 3 are drawn as style 3.
        canvas.Pen.Style = GdiPenStyle(std::min<int>(style.Styles[1], 3));
        canvas.Pen.Width = style.Bold[1] ? 2 : 1;
        canvas.MoveTo(previous.x(), previous.y());
        canvas.LineTo(at.x(), at.y());
      }
    }
    previous = at;
  }
  canvas.Brush.Style = GdiBrushStyle::Clear;
  return drawn;
}

void RegisterMeasuredValuePlots() {
  PainterSection histogram;
  histogram.order = 19;
  histogram.name = QStringLiteral("Histogram");
  histogram.outcome = SectionOutcome::Continues;
  histogram.condition = [](const PaintCall&) { return !DemonstrationRunning() && HistogramGraph; };
  histogram.run = [](PaintCall& call) {
    PaintHistogram(GraphCanvas(), CurrentHistogram());
    // Returning without endCall lets the painting go on to the normal curve; otherwise this
    // section presents the picture and ends the call itself.
    if (NormalCurveShown) return;  // the normal curve is drawn over it, then the picture is presented
    PresentPlot();
    call.endCall = true;
  };
  AddPainterSection(std::move(histogram));

  // Demonstration 41 draws the bars itself; without the normal curve the picture is then complete.
  PainterSection demonstration;
  demonstration.order = 20;
  demonstration.name = QStringLiteral("HistogramDemonstration");
  demonstration.outcome = SectionOutcome::Ends;
  demonstration.standardEnding = false;
  // Needs a running demonstration, whereas the histogram section needs none, so the bars are not
  // painted twice.
  demonstration.condition = [](const PaintCall&) { return DemonstrationRunning() && HistogramGraph && !NormalCurveShown; };
  demonstration.run = [](PaintCall&) { PresentPlot(); };
  AddPainterSection(std::move(demonstration));

  PainterSection regression;
  regression.order = 26;
  regression.name = QStringLiteral("RegressionPoints");
  // Continues, so that the regression curve from its curve source can follow the points.
  regression.outcome = SectionOutcome::Continues;
  regression.condition = [](const PaintCall&) { return RegressionGraph != 0; };
  regression.run = [](PaintCall&) { PaintRegressionPoints(GraphCanvas(), RegressionXTexts, RegressionYTexts); };
  AddPainterSection(std::move(regression));

  PainterSection correlation;
  correlation.order = 27;
  correlation.name = QStringLiteral("CorrelationPairs");
  // Ends the painting: unlike histogram and regression, the pairs have no curve source registered
  // here.
  correlation.outcome = SectionOutcome::Ends;
  correlation.condition = [](const PaintCall&) { return TopicFormExists(kCorrelationWindow.ClassName()); };
  correlation.run = [](PaintCall&) {
    PaintCorrelationPairs(GraphCanvas(), CorrelationXTexts, CorrelationYTexts, CorrelationShown,
                          TopicChecked(kCorrelationWindow.ClassName(), QStringLiteral("Chb_Linien")));
  };
  AddPainterSection(std::move(correlation));

  AddCurveSource(PlotCurveSource("NormalCurve", &NormalCurveApplies, &NormalCurveAt));
  AddCurveSource(PlotCurveSource("RegressionCurve", &RegressionCurveApplies, &RegressionCurveAt));
}

}  // namespace kv
