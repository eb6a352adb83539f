/*
 * Turns a ChartModel into a picture, for the ChartView widget and for RenderChart alike.
 * PaintChart gets the rectangles, the axis range and the depth from LayoutChart, draws the texts
 * and the legend, and then lets the kind of the first series decide between pie, bars, and lines,
 * areas or points. The geometry is worked out apart from the drawing, in BarShapes, PieShape and
 * ChartStackedRange, so PieSliceAt can find a slice with the same numbers that painted it. No
 * layout is stored: it is computed anew for each painting or query, and after a change to the
 * model the view just needs a call of Changed.
 */
#include "tools/diagrams/chart_view.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/number_text.h"

namespace kv {

namespace {

// In pixels; used around the whole chart and again as the gap between legend and plot.
constexpr double kChartMargin = 8;
// Used both for measuring the legend in LayoutChart and for drawing it, so that the two agree.
constexpr double kChartLegendSymbol = 12;

bool IsBarKind(SeriesKind kind) { return kind == SeriesKind::Bar || kind == SeriesKind::HorizBar; }

// The result points into model.series and becomes invalid when that vector changes. The test is a
// plain function pointer, so a lambda passed here must not capture anything.
const ChartSeries* FirstSeriesOfKind(const ChartModel& model, bool (*test)(SeriesKind)) {
  for (const ChartSeries& s : model.series)
    if (test(s.kind)) return &s;
  return nullptr;
}

// The first bar series speaks for the whole chart; multiBar on later ones has no effect here.
// Without bar series the answer is Side, which StackedChart does not count as stacked.
MultiBar ChartBarMode(const ChartModel& model) {
  const ChartSeries* first = FirstSeriesOfKind(model, IsBarKind);
  return first ? first->multiBar : MultiBar::Side;
}

MultiArea ChartAreaMode(const ChartModel& model) {
  const ChartSeries* first = FirstSeriesOfKind(model, [](SeriesKind k) { return k == SeriesKind::Area; });
  return first ? first->multiArea : MultiArea::None;
}

// The longest series sets the number of groups; shorter ones leave their last places empty. A
// chart without points gives 0, which callers must not divide by.
int ChartPointCount(const ChartModel& model) {
  std::size_t n = 0;
  for (const ChartSeries& s : model.series) n = std::max(n, s.points.size());
  return int(n);
}

bool StackedChart(const ChartModel& model) {
  const MultiBar bars = ChartBarMode(model);
  return bars == MultiBar::Stacked || bars == MultiBar::Stacked100 || ChartAreaMode(model) != MultiArea::None;
}
bool StackedTo100(const ChartModel& model) {
  return ChartBarMode(model) == MultiBar::Stacked100 || ChartAreaMode(model) == MultiArea::Stacked100;
}

// Sums one point across the series with its sign. A series too short to have the point adds
// nothing.
double ChartGroupTotal(const ChartModel& model, int point) {
  double total = 0;
  for (const ChartSeries& s : model.series)
    if (point < int(s.points.size())) total += s.points[std::size_t(point)].value;
  return total;
}

// The value where series `index`'s point starts and ends when the series stack.
std::pair<double, double> ChartStackedRange(const ChartModel& model, int index, int point) {
  double base = 0;
  // The earlier series form the base. With 10, 30 and 40 at one point, index 1 runs from 10 to 40;
  // stacked to 100 the total is 80, so it runs from 12.5 to 50.
  for (int j = 0; j < index; ++j) {
    const ChartSeries& s = model.series[std::size_t(j)];
    if (point < int(s.points.size())) base += s.points[std::size_t(point)].value;
  }
  const ChartSeries& own = model.series[std::size_t(index)];
  // A missing point counts as 0, so its range shrinks to nothing on top of the base.
  const double value = point < int(own.points.size()) ? own.points[std::size_t(point)].value : 0;
  double top = base + value;
  if (StackedTo100(model)) {
    const double total = ChartGroupTotal(model, point);
    // A total of 0 has no shares, so both ends become 0 instead of being divided by it.
    base = total != 0 ? base / total * 100 : 0;
    top = total != 0 ? top / total * 100 : 0;
  }
  return {base, top};
}

namespace {

// `value` with `decimals` decimals, trailing zeros cut; a value that is not 0 but reads 0 there keeps six
// significant digits (a share of 0.0001 % is not 0 %).
QString ChartValueText(double value, int decimals) {
  const QString fixed = TrimDecimals(FixedText(value, decimals));
  // The test reads back the finished text, so it catches exactly those values that rounding has
  // turned into 0.
  if (value != 0 && std::isfinite(value) && NumberFromText(fixed) == 0.0) return ShortText(value, 6);
  return fixed;
}

}  // namespace

QString ChartNumberText(double value) { return ChartValueText(value, 3); }

QString ChartPercentText(double value) { return ChartValueText(value, 2) + QStringLiteral(" %"); }

// The room left of the plot for the category labels of a horizontal bar chart: the widest label, up
// to a third of the chart's width.
double CategoryLabelWidth(const ChartModel& model, double chartWidth) {
  if (model.series.empty()) return 0;
  const QFontMetricsF metrics{QFont()};
  double widest = 0;
  for (const ChartPoint& p : model.series.front().points) widest = std::max(widest, metrics.horizontalAdvance(p.label));
  // Rounding up and adding 2 keeps the last letter from being cut. A chart 545 wide allows at most
  // 181 pixels; DrawChartAxes shortens longer labels to fit.
  return std::min(std::ceil(widest) + 2, std::floor(chartWidth / 3));
}

// Hidden or empty text takes no height, so the plot gets the room. The extra 4 pixels are 2 above
// and 2 below the lines, matching the offset in DrawChartText.
double ChartTextHeight(const ChartText& text) {
  if (!text.visible || text.lines.isEmpty()) return 0;
  return QFontMetricsF(text.font).height() * text.lines.size() + 4;
}

// Pixel rows grow downwards, so the value is measured up from the bottom edge: on an axis from 0
// to 200 and a plot 300 high, 50 lies 75 pixels above it. The axis must have a length above 0,
// which LayoutChart sees to.
double ChartValueToY(const ChartLayout& l, double v) {
  return l.plotRect.bottom() - (v - l.axisMin) / (l.axisMax - l.axisMin) * l.plotRect.height();
}
double ChartValueToX(const ChartLayout& l, double v) {
  return l.plotRect.left() + (v - l.axisMin) / (l.axisMax - l.axisMin) * l.plotRect.width();
}

// A point's own colour counts when the series asks for colours by point and this one is valid;
// otherwise the series colour stands in, also for an index past the end.
QColor ChartPointColour(const ChartSeries& s, int i) {
  if (s.colourEachPoint && i < int(s.points.size()) && s.points[std::size_t(i)].colour.isValid())
    return s.points[std::size_t(i)].colour;
  return s.colour;
}

}  // namespace

std::vector<double> ChartValueTicks(double low, double high) {
  std::vector<double> ticks;
  const double range = high - low;
  // Written as a negated comparison so that a NaN range ends here too, along with empty and
  // reversed ones.
  if (!(range > 0) || !std::isfinite(range)) return ticks;
  const double raw = range / 5;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  // Rounds a fifth of the range up to 2, 5 or 10 times a power of ten. For 0 to 100, raw is 20 and
  // power 10; the quotient 2 is not below 2, so the factor is 5 and the ticks are 0, 50 and 100.
  const double factor = raw / power < 2 ? 2 : raw / power < 5 ? 5 : 10;
  const double step = factor * power;
  // Below 1 a tick is divided by a whole power of ten, so -0.6 is the double nearest -0.6.
  const double tenths = power < 1 ? std::round(1 / power) : 0;
  // For 0 to 0.9 the factor is 2 and tenths is 10, so the ticks are 0/10, 2/10, 4/10 and so on,
  // without the error that repeated adding would pile up.
  const auto tick = [&](double k) { return tenths > 0 ? k * factor / tenths : k * factor * power; };
  // The small tolerances keep a tick that lies on either end but was rounded just outside it. The
  // cap of 100 ends the loop even when k is so large that adding 1 no longer changes it.
  for (double k = std::ceil(low / step - 1e-9); tick(k) <= high + step * 1e-9 && ticks.size() < 100; k += 1)
    ticks.push_back(tick(k));
  return ticks;
}

QColor AutomaticChartColour(int index) {
  static const QColor colours[] = {Qt::red,     Qt::green,  Qt::yellow,   Qt::blue,    Qt::gray,
                                   Qt::magenta, QColor(0, 128, 128), QColor(0, 0, 128), QColor(128, 0, 0),
                                   QColor(0, 255, 0), QColor(128, 128, 0), QColor(128, 0, 128), Qt::lightGray,
                                   Qt::cyan};
  const int n = int(std::size(colours));
  // Wraps around in both directions: with 14 colours, index 14 gives the first again and -1 gives
  // the last. The second modulo is needed because C++ keeps the sign of a negative remainder.
  return colours[((index % n) + n) % n];
}

// Cuts the area down from the outside inwards: margins, title, foot, legend, axis labels and
// finally the 3D depth. Each step works on what the earlier ones left, so changing their order
// moves the parts.
ChartLayout LayoutChart(const ChartModel& model, QSize size) {
  ChartLayout l;
  QRectF area(kChartMargin, kChartMargin, size.width() - 2 * kChartMargin, size.height() - 2 * kChartMargin);
  const double titleHeight = ChartTextHeight(model.title);
  l.titleRect = QRectF(area.left(), area.top(), area.width(), titleHeight);
  area.setTop(area.top() + titleHeight);
  const double footHeight = ChartTextHeight(model.foot);
  l.footRect = QRectF(area.left(), area.bottom() - footHeight, area.width(), footHeight);
  area.setBottom(area.bottom() - footHeight);

  if (model.legendVisible) {
    const std::vector<LegendEntry> entries = LegendEntries(model);
    const QFontMetricsF metrics{QFont()};
    double widest = 0;
    for (const LegendEntry& e : entries) widest = std::max(widest, metrics.horizontalAdvance(e.text));
    const double rowHeight = metrics.height() + 2;
    // The symbol and 16 pixels of spacing are the same 28 that DrawChartLegend adds to a text. The
    // legend may take at most half of the width, so long names cannot squeeze out the plot.
    const double width = std::min(area.width() / 2, widest + kChartLegendSymbol + 16);
    switch (model.legendAlignment) {
      case LegendAlignment::Right:
        // At a side the legend is as high as its rows, but no higher than the area;
        // DrawChartLegend leaves out rows that do not fit.
        l.legendRect = QRectF(area.right() - width, area.top(), width, std::min(area.height(), rowHeight * double(entries.size()) + 6));
        area.setRight(area.right() - width - kChartMargin);
        break;
      case LegendAlignment::Left:
        l.legendRect = QRectF(area.left(), area.top(), width, std::min(area.height(), rowHeight * double(entries.size()) + 6));
        area.setLeft(area.left() + width + kChartMargin);
        break;
      case LegendAlignment::Top:
        // Above or below the plot the legend is a single row over the full width, whatever the
        // number of entries.
        l.legendRect = QRectF(area.left(), area.top(), area.width(), rowHeight + 6);
        area.setTop(area.top() + rowHeight + 6 + kChartMargin);
        break;
      case LegendAlignment::Bottom:
        l.legendRect = QRectF(area.left(), area.bottom() - rowHeight - 6, area.width(), rowHeight + 6);
        area.setBottom(area.bottom() - rowHeight - 6 - kChartMargin);
        break;
    }
  }
  // Value axis: from the lowest to the highest value (0 included), stacks summed.
  double low = 0;
  double high = 0;
  const bool stacked = StackedChart(model);
  for (int i = 0; i < int(model.series.size()); ++i) {
    const ChartSeries& s = model.series[std::size_t(i)];
    for (int p = 0; p < int(s.points.size()); ++p) {
      const double v = s.points[std::size_t(p)].value;
      // In a stack the upper end of the range counts, not the single value, or the upper series
      // would run out of the plot.
      if (stacked) high = std::max(high, ChartStackedRange(model, i, p).second);
      else high = std::max(high, v);
      low = std::min(low, v);
    }
  }
  // The axis goes to 100 even if rounding puts the highest sum a little beside it.
  if (StackedTo100(model)) high = 100;
  // Happens when no value differs from 0. The axis then runs from 0 to 1, since ChartValueToX and
  // ChartValueToY divide by its length.
  if (high <= low) high = low + 1;
  l.axisMin = low;
  l.axisMax = high;

  const bool pie = !model.series.empty() && model.series.front().kind == SeriesKind::Pie;
  if (model.axesVisible && !pie) {
    const bool horizontal = model.series.front().kind == SeriesKind::HorizBar;
    const double titleWidth = model.leftAxisTitle.isEmpty() ? 0 : 16;
    if (horizontal) l.categoryLabelWidth = CategoryLabelWidth(model, size.width());
    // The value labels stand left of the plot whole ("-500000" was cut to "00000").
    double valueLabelWidth = 32;
    if (!horizontal) {
      const QFontMetricsF metrics{QFont()};
      // Measures the same ticks that DrawChartAxes will write, since both take them from this axis
      // range. A widest label of 45.3 pixels gives 48; the result is kept between 32 and a third
      // of the chart, and the third wins in a very narrow one.
      for (const double v : ChartValueTicks(low, high))
        valueLabelWidth = std::max(valueLabelWidth, std::ceil(metrics.horizontalAdvance(ChartNumberText(v))) + 2);
      valueLabelWidth = std::min(valueLabelWidth, std::floor(size.width() / 3.0));
    }
    const double labelWidth = horizontal ? std::max(36.0, l.categoryLabelWidth + 4) : valueLabelWidth + 4;
    // The 20 pixels at the bottom hold the row of labels under the plot.
    area.adjust(labelWidth + titleWidth, 0, 0, -20);
  }
  if (model.view3D) {
    const double percent = pie ? std::min(model.depthPercent, 100) : model.depthPercent;
    // With a free area of 400 by 300 and 15 percent, bars get a depth of 22 and a pie 11. The
    // smaller side is used, so a flat chart does not become deeper than it is high.
    l.depth = std::floor(std::min(area.width(), area.height()) * percent / 100.0 * (pie ? 0.25 : 0.5));
    // The pie's rim hangs below it; the other charts reach back up and to the right.
    if (pie) area.adjust(0, 0, 0, -l.depth);
    else area.adjust(0, l.depth, -l.depth, 0);
  }
  // A very small picture can leave nothing or a negative size; one pixel keeps the later geometry
  // valid.
  l.plotRect = area.width() > 1 && area.height() > 1 ? area : QRectF(area.topLeft(), QSizeF(1, 1));

  return l;
}

// Returns the front rectangles series by series, without any shift for depth. The series number
// stored in a shape indexes model.series, not the shorter list of bar series built here.
std::vector<BarShape> BarShapes(const ChartModel& model, const ChartLayout& l) {
  std::vector<BarShape> bars;
  const int groups = ChartPointCount(model);
  if (groups == 0) return bars;
  std::vector<int> barSeries;
  for (int i = 0; i < int(model.series.size()); ++i)
    if (IsBarKind(model.series[std::size_t(i)].kind)) barSeries.push_back(i);
  if (barSeries.empty()) return bars;
  // The first bar series sets the direction for the whole chart.
  const bool horizontal = model.series[std::size_t(barSeries.front())].kind == SeriesKind::HorizBar;
  const MultiBar mode = ChartBarMode(model);
  const double length = horizontal ? l.plotRect.height() : l.plotRect.width();
  const double groupWidth = length / groups;
  bars.reserve(barSeries.size() * std::size_t(groups));
  for (int j = 0; j < int(barSeries.size()); ++j) {
    const ChartSeries& s = model.series[std::size_t(barSeries[std::size_t(j)])];
    const double width = groupWidth * s.barWidthPercent / 100.0;
    const double slot = mode == MultiBar::Side ? width / double(barSeries.size()) : width;
    for (int p = 0; p < int(s.points.size()); ++p) {
      double from = 0;
      double to = s.points[std::size_t(p)].value;
      if (mode == MultiBar::Stacked || mode == MultiBar::Stacked100)
        std::tie(from, to) = ChartStackedRange(model, barSeries[std::size_t(j)], p);
      // With a plot 400 wide, 4 groups and a bar width of 70 percent, a group takes 100 and its
      // bars 70. Two series side by side get 35 each, so the second one's bar at point 1 starts at
      // 100 + 15 + 35 = 150. In the other modes the bars of a group share one place.
      const double start = p * groupWidth + (groupWidth - width) / 2 + (mode == MultiBar::Side ? j * slot : 0);
      QRectF rect;
      if (horizontal) {
        // The first point at the bottom, as the value axis runs along the bottom.
        const double top = l.plotRect.bottom() - start - slot;
        const double x0 = ChartValueToX(l, from);
        const double x1 = ChartValueToX(l, to);
        // A negative value ends left of its start; ordering the two ends keeps the rectangle's
        // width from becoming negative.
        rect = QRectF(QPointF(std::min(x0, x1), top), QPointF(std::max(x0, x1), top + slot));
      } else {
        const double left = l.plotRect.left() + start;
        const double y0 = ChartValueToY(l, from);
        const double y1 = ChartValueToY(l, to);
        // As above, a negative bar hangs down from its start, and the two ends are put in order.
        rect = QRectF(QPointF(left, std::min(y0, y1)), QPointF(left + slot, std::max(y0, y1)));
      }
      bars.push_back({barSeries[std::size_t(j)], p, rect});
    }
  }
  return bars;
}

// A single series is explained point by point, several series by their names. The index given to
// legendText changes its meaning accordingly: a point in the first case, a series in the second.
std::vector<LegendEntry> LegendEntries(const ChartModel& model) {
  std::vector<LegendEntry> entries;
  if (model.series.size() == 1) {
    const ChartSeries& s = model.series.front();
    for (int i = 0; i < int(s.points.size()); ++i) {
      // The rule may be unset, or may return nothing for one index; in both cases the point's own
      // label is used.
      const std::optional<QString> rule = model.legendText ? model.legendText(i) : std::nullopt;
      const QString text = rule ? *rule : s.points[std::size_t(i)].label;
      entries.push_back({text, s.kind == SeriesKind::Pie || s.colourEachPoint ? ChartPointColour(s, i) : s.colour});
    }
    return entries;
  }
  for (int i = 0; i < int(model.series.size()); ++i) {
    const std::optional<QString> rule = model.legendText ? model.legendText(i) : std::nullopt;
    const QString text = rule ? *rule : model.series[std::size_t(i)].name;
    entries.push_back({text, model.series[std::size_t(i)].colour});
  }
  return entries;
}

QString MarkText(const ChartSeries& s, int point) {
  // An empty text tells DrawChartMark to draw nothing.
  if (point < 0 || point >= int(s.points.size())) return QString();
  const ChartPoint& p = s.points[std::size_t(point)];
  // Shares are taken of the sum of absolute values, as in PieShape, so the text agrees with the
  // slice: 30 beside 10 is 75 percent here and 270 degrees there.
  double total = 0;
  for (const ChartPoint& q : s.points) total += std::fabs(q.value);
  const double percent = total != 0 ? std::fabs(p.value) / total * 100 : 0;
  switch (s.marks.style) {
    case MarkStyle::Value: return ChartNumberText(p.value);
    case MarkStyle::Percent: return ChartPercentText(percent);
    case MarkStyle::Label: return p.label;
    case MarkStyle::LabelPercent: return p.label + QLatin1Char(' ') + ChartPercentText(percent);
    case MarkStyle::LabelValue: return p.label + QLatin1Char(' ') + ChartNumberText(p.value);
    case MarkStyle::PercentTotal: return ChartPercentText(percent) + QStringLiteral(" of ") + ChartNumberText(total);
    case MarkStyle::LabelPercentTotal:
      return p.label + QLatin1Char(' ') + ChartPercentText(percent) + QStringLiteral(" of ") + ChartNumberText(total);
  }
  return QString();
}

bool PieHasNegativeValue(const ChartModel& model) {
  if (model.series.empty()) return false;
  const std::vector<ChartPoint>& points = model.series.front().points;
  return std::any_of(points.begin(), points.end(), [](const ChartPoint& p) { return p.value < 0; });
}

PieGeometry PieShape(const ChartModel& model, const ChartLayout& l) {
  PieGeometry pie;
  pie.centre = l.plotRect.center();
  const double room = std::min(l.plotRect.width(), l.plotRect.height()) / 2 - 16;
  // A custom radius above 0 wins. Otherwise a plot of 400 by 300 gives 134 for both radii when
  // circled, and 176 by 134 when not.
  pie.xRadius = model.customXRadius > 0 ? model.customXRadius : (model.circled ? room : l.plotRect.width() / 2 - 24);
  pie.yRadius = model.customYRadius > 0 ? model.customYRadius : (model.circled ? room : l.plotRect.height() / 2 - 16);
  // PieSliceAt divides by the radii, so they must not reach 0.
  pie.xRadius = std::max(pie.xRadius, 1.0);
  pie.yRadius = std::max(pie.yRadius, 1.0);
  if (model.series.empty()) return pie;
  const ChartSeries& s = model.series.front();
  double total = 0;
  for (const ChartPoint& p : s.points) total += std::fabs(p.value);
  // A negative value has no share of the whole: such a pie has no slices.
  if (PieHasNegativeValue(model)) total = 0;
  double angle = model.pieRotation;
  for (const ChartPoint& p : s.points) {
    const double span = total != 0 ? std::fabs(p.value) / total * 360 : 0;
    // Points without a share still get a slice with a span of 0, so the slice number stays equal
    // to the point number.
    pie.slices.emplace_back(angle, span);
    angle += span;
  }
  return pie;
}

// Returns the point number, or -1 outside the pie. The size must be the one the chart was painted
// with, since the layout is worked out from it again.
int PieSliceAt(const ChartModel& model, QSize size, QPointF at) {
  if (model.series.empty() || model.series.front().kind != SeriesKind::Pie) return -1;
  const PieGeometry pie = PieShape(model, LayoutChart(model, size));
  // Dividing by the radii turns the ellipse into a circle of radius 1, so one distance test covers
  // both shapes. The y difference is reversed because angles run counter-clockwise while pixel
  // rows grow downwards.
  const double dx = (at.x() - pie.centre.x()) / pie.xRadius;
  const double dy = (pie.centre.y() - at.y()) / pie.yRadius;
  if (dx * dx + dy * dy > 1) return -1;
  double angle = std::atan2(dy, dx) * 180 / std::numbers::pi;
  for (int i = 0; i < int(pie.slices.size()); ++i) {
    const auto [start, span] = pie.slices[std::size_t(i)];
    if (span <= 0) continue;
    // Measures how far the point lies behind the slice's start, across the full turn as well:
    // angle -170 and start 180 give 370, which becomes 10 and is inside a span of 40. Adding 720
    // keeps the difference from going negative for starts up to 540.
    const double from = std::fmod(angle - start + 720, 360.0);
    if (from < span) return i;
  }
  return -1;
}

// Moves the radius back and forth between 30 and the limit. The step is changed in place, so the
// caller must keep it between calls: 98 with step 5 and limit 100 turns round and gives 93, and 32
// with step -5 gives 37.
int StepPieRadius(int radius, int& step, int limit) {
  if (step > 0 && radius + step > limit) step = -step;
  else if (step <= 0 && radius + step < 30) step = -step;
  return radius + step;
}

namespace {

void DrawChartText(QPainter& p, const ChartText& text, const QRectF& rect) {
  if (!text.visible || text.lines.isEmpty() || rect.height() <= 0) return;
  p.setFont(text.font);
  p.setPen(text.colour);
  const double line = QFontMetricsF(text.font).height();
  for (int i = 0; i < text.lines.size(); ++i)
    p.drawText(QRectF(rect.left(), rect.top() + 2 + i * line, rect.width(), line),
               int(text.alignment | Qt::AlignVCenter), text.lines[i]);
}

// `sideBottom` is where the right face ends below: a neighbour standing right of the bar covers the rest.
// Bars narrower than 3 pixels go without outlines, which would hide their colour.
void DrawChartBar(QPainter& p, const QRectF& r, double d, const QColor& colour, BarStyle style, double sideBottom) {
  // The lighter top and the darker side make the bar look lit from above.
  const QColor top = colour.lighter(125);
  const QColor side = colour.darker(140);
  const bool outline = r.width() >= 3 && r.height() >= 3;
  if (outline) p.setPen(QPen(Qt::black, 0));
  else p.setPen(Qt::NoPen);
  switch (style) {
    case BarStyle::Pyramid:
    case BarStyle::InvPyramid: {
      const bool up = style == BarStyle::Pyramid;
      // The tip is moved by half the depth to the right and up, which puts it over the middle of
      // the base.
      const QPointF apex = up ? QPointF(r.center().x() + d / 2, r.top() - d / 2) : QPointF(r.center().x() + d / 2, r.bottom() - d / 2);
      const double baseY = up ? r.bottom() : r.top();
      const QPointF front[] = {QPointF(r.left(), baseY), QPointF(r.right(), baseY), apex};
      const QPointF right[] = {QPointF(r.right(), baseY), QPointF(r.right() + d, baseY - d), apex};
      // The side is painted first, so that the front covers the edge they share.
      p.setBrush(side);
      if (d > 0) p.drawPolygon(right, 3);
      p.setBrush(colour);
      p.drawPolygon(front, 3);
      return;
    }
    case BarStyle::Cylinder: {
      // The lid is centred on the top edge and is at least 4 pixels high, so it shows without 3D
      // too.
      const double ry = std::max(2.0, d / 2);
      p.setBrush(colour);
      p.drawRect(r);
      p.setBrush(top);
      p.drawEllipse(QRectF(r.left(), r.top() - ry, r.width(), 2 * ry));
      return;
    }
    case BarStyle::Ellipse:
      p.setBrush(colour);
      p.drawEllipse(r);
      return;
    case BarStyle::Arrow: {
      // The head takes 0.6 of the width but not more than the height: 50 by 100 gives a head of
      // 30, while a bar only 20 high is all head.
      const double head = std::min(r.height(), r.width() * 0.6);
      const QPointF arrow[] = {QPointF(r.left() + r.width() * 0.25, r.bottom()), QPointF(r.left() + r.width() * 0.25, r.top() + head),
                               QPointF(r.left(), r.top() + head), QPointF(r.center().x(), r.top()),
                               QPointF(r.right(), r.top() + head), QPointF(r.right() - r.width() * 0.25, r.top() + head),
                               QPointF(r.right() - r.width() * 0.25, r.bottom())};
      p.setBrush(colour);
      p.drawPolygon(arrow, 7);
      return;
    }
    case BarStyle::Rectangle:
    case BarStyle::RectGradient:
      // Just these two styles go on to the faces below; the others have returned.
      break;
  }
  if (d > 0) {
    const QPointF topFace[] = {r.topLeft(), QPointF(r.left() + d, r.top() - d), QPointF(r.right() + d, r.top() - d), r.topRight()};
    // A neighbour higher than this bar puts sideBottom above the top edge. Clamping then makes the
    // side face empty, and it is left out.
    const double sideEnd = std::clamp(sideBottom, r.top(), r.bottom());
    const QPointF sideFace[] = {r.topRight(), QPointF(r.right() + d, r.top() - d), QPointF(r.right() + d, sideEnd - d),
                                QPointF(r.right(), sideEnd)};
    p.setBrush(top);
    p.drawPolygon(topFace, 4);
    if (sideEnd > r.top()) {
      p.setBrush(side);
      p.drawPolygon(sideFace, 4);
    }
  }
  if (style == BarStyle::RectGradient) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, colour);
    p.setBrush(g);
    p.drawRect(r);
  } else if (outline) {
    p.setBrush(colour);
    p.drawRect(r);
  } else {
    p.fillRect(r, colour);
  }
}

void DrawChartPointer(QPainter& p, QPointF c, PointerStyle style, const QColor& colour) {
  const double s = 4;
  p.setPen(QPen(Qt::black, 0));
  p.setBrush(colour);
  switch (style) {
    case PointerStyle::Rectangle: p.drawRect(QRectF(c.x() - s, c.y() - s, 2 * s, 2 * s)); break;
    case PointerStyle::Circle: p.drawEllipse(c, s, s); break;
    case PointerStyle::Triangle: {
      const QPointF t[] = {QPointF(c.x(), c.y() - s), QPointF(c.x() + s, c.y() + s), QPointF(c.x() - s, c.y() + s)};
      p.drawPolygon(t, 3);
      break;
    }
    case PointerStyle::DownTriangle: {
      const QPointF t[] = {QPointF(c.x(), c.y() + s), QPointF(c.x() + s, c.y() - s), QPointF(c.x() - s, c.y() - s)};
      p.drawPolygon(t, 3);
      break;
    }
    case PointerStyle::Star:
    case PointerStyle::Cross:
    case PointerStyle::DiagCross:
      // These figures consist of lines, which the brush does not fill, so the pen must carry the
      // colour. The star is both crosses drawn over each other.
      p.setPen(QPen(colour, 2));
      if (style != PointerStyle::DiagCross) {
        p.drawLine(QPointF(c.x() - s, c.y()), QPointF(c.x() + s, c.y()));
        p.drawLine(QPointF(c.x(), c.y() - s), QPointF(c.x(), c.y() + s));
      }
      if (style != PointerStyle::Cross) {
        p.drawLine(QPointF(c.x() - s, c.y() - s), QPointF(c.x() + s, c.y() + s));
        p.drawLine(QPointF(c.x() - s, c.y() + s), QPointF(c.x() + s, c.y() - s));
      }
      break;
  }
}

// Draws a box whose lower edge is 8 pixels above the anchor, with a line joining the two. Whether
// marks are visible is for the caller to check.
void DrawChartMark(QPainter& p, const ChartSeries& s, int point, QPointF anchor) {
  const QString text = MarkText(s, point);
  if (text.isEmpty()) return;
  p.setFont(s.marks.font);
  const QFontMetricsF m(s.marks.font);
  QRectF box(0, 0, m.horizontalAdvance(text) + 6, m.height() + 2);
  box.moveCenter(QPointF(anchor.x(), anchor.y() - 8 - box.height() / 2));
  p.setPen(QPen(Qt::black, 0));
  p.drawLine(anchor, QPointF(anchor.x(), box.bottom()));
  p.setBrush(s.marks.backColour);
  p.drawRect(box);
  p.setPen(s.marks.fontColour);
  p.drawText(box, Qt::AlignCenter, text);
}

void DrawChartAxes(QPainter& p, const ChartModel& model, const ChartLayout& l, bool horizontal) {
  const QRectF& r = l.plotRect;
  p.setPen(QPen(model.frameColour, 0));
  p.setBrush(Qt::NoBrush);
  if (l.depth > 0) {
    // The back edges, seen from the front: top left, top right and bottom right. The two lines
    // after them join the corners to the front frame.
    const QPointF back[] = {QPointF(r.left() + l.depth, r.top() - l.depth), QPointF(r.right() + l.depth, r.top() - l.depth),
                            QPointF(r.right() + l.depth, r.bottom() - l.depth)};
    p.drawPolyline(back, 3);
    p.drawLine(r.topLeft(), back[0]);
    p.drawLine(r.bottomRight(), back[2]);
  }
  p.drawRect(r);
  // The frame is drawn even when the axes are switched off.
  if (!model.axesVisible) return;
  p.setFont(QFont());
  const QFontMetricsF m{QFont()};
  p.setPen(QPen(Qt::black, 0));
  for (const double v : ChartValueTicks(l.axisMin, l.axisMax)) {
    const QString text = ChartNumberText(v);
    if (horizontal) {
      const double x = ChartValueToX(l, v);
      p.drawLine(QPointF(x, r.bottom()), QPointF(x, r.bottom() + 3));
      p.drawText(QRectF(x - 30, r.bottom() + 3, 60, m.height()), Qt::AlignHCenter | Qt::AlignTop, text);
    } else {
      const double y = ChartValueToY(l, v);
      p.drawLine(QPointF(r.left() - 3, y), QPointF(r.left(), y));
      p.drawText(QRectF(0, y - m.height() / 2, std::max(0.0, r.left() - 4), m.height()), Qt::AlignRight | Qt::AlignVCenter,
                 text);
    }
  }
  // Category labels from the first series' points.
  const int groups = ChartPointCount(model);
  if (groups > 0 && !model.series.empty()) {
    const ChartSeries& s = model.series.front();
    const double length = horizontal ? r.height() : r.width();
    const double width = length / groups;
    // Takes the width of one sample word for a typical label and skips labels that would run
    // together. If the word needs 48 pixels and a group has 20, every is 3: points 0, 3 and 6 are
    // labelled, with 60 pixels for each.
    const int every = std::max(1, int(std::ceil(m.horizontalAdvance(QStringLiteral("Germany")) / std::max(width, 1.0))));
    const double labelWidth = l.categoryLabelWidth;
    for (int i = 0; i < int(s.points.size()); i += horizontal ? 1 : every) {
      const QString& label = s.points[std::size_t(i)].label;
      if (horizontal) {
        // Counted from the bottom, as BarShapes does, so the label stands at the middle of its
        // group.
        const double y = r.bottom() - (i + 0.5) * width;
        // Rows much lower than the text go without labels, which would otherwise overlap.
        if (width >= m.height() * 0.8)
          p.drawText(QRectF(r.left() - 4 - labelWidth, y - m.height() / 2, labelWidth, m.height()),
                     Qt::AlignRight | Qt::AlignVCenter, m.elidedText(label, Qt::ElideRight, labelWidth));
      } else {
        const double x = r.left() + (i + 0.5) * width;
        p.drawText(QRectF(x - width * every / 2, r.bottom() + 3, width * every, m.height()), Qt::AlignHCenter | Qt::AlignTop, label);
      }
    }
  }
  if (!model.leftAxisTitle.isEmpty()) {
    // The rotation below would turn everything drawn later, so the painter's state is saved and
    // restored around it.
    p.save();
    p.setFont(model.leftAxisFont);
    p.setPen(model.leftAxisColour);
    // For horizontal bars this repeats the label width used in LayoutChart, so the title stays
    // clear of the labels; a change there is needed here too.
    p.translate(r.left() - (horizontal ? std::max(36.0, l.categoryLabelWidth + 4) + 4 : 40), r.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-r.height() / 2, -QFontMetricsF(model.leftAxisFont).height() / 2, r.height(),
                      QFontMetricsF(model.leftAxisFont).height()),
               Qt::AlignCenter, model.leftAxisTitle);
    p.restore();
  }
}

void DrawChartPie(QPainter& p, const ChartModel& model, const ChartLayout& l) {
  const PieGeometry pie = PieShape(model, l);
  if (model.series.empty()) return;
  const ChartSeries& s = model.series.front();
  const QRectF box(pie.centre.x() - pie.xRadius, pie.centre.y() - pie.yRadius, 2 * pie.xRadius, 2 * pie.yRadius);
  static const Qt::BrushStyle patterns[] = {Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern,
                                            Qt::HorPattern,   Qt::VerPattern,   Qt::Dense4Pattern};
  const auto brush = [&](int i, bool dark) {
    QColor c = ChartPointColour(s, i);
    if (dark) c = c.darker(150);
    // There are seven patterns, so the eighth slice starts again with the first.
    if (model.usePatterns) return QBrush(c, patterns[i % int(std::size(patterns))]);
    return QBrush(c);
  };
  p.setPen(QPen(Qt::black, 0));
  if (PieHasNegativeValue(model)) {
    p.setPen(model.gradientVisible ? QColor(Qt::white) : QColor(Qt::black));
    p.drawText(l.plotRect, Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("A value is negative: a pie diagram shows shares of a whole and has no slice for it."));
    return;
  }
  // Values that are all 0 have no share of a circle: say so rather than leave the chart empty.
  if (std::all_of(pie.slices.begin(), pie.slices.end(), [](const auto& slice) { return slice.second <= 0; })) {
    // A series without points has no slices and ends here as well.
    p.setPen(model.gradientVisible ? QColor(Qt::white) : QColor(Qt::black));
    p.drawText(l.plotRect, Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Every value is 0: a pie diagram has no slice to show."));
    return;
  }
  const double thickness = model.view3D ? std::max(4.0, l.depth) : 0;
  // Patterns leave gaps between their strokes; the disc gives them a ground.
  if (model.usePatterns) {
    p.setBrush(model.circleBackColour);
    p.drawEllipse(box);
  }
  if (thickness > 0) {
    // The rim: the lower half of each slice, drawn from the bottom up.
    for (int k = int(thickness); k > 0; --k)
      for (int i = 0; i < int(pie.slices.size()); ++i) {
        const auto [start, span] = pie.slices[std::size_t(i)];
        if (span <= 0) continue;
        p.setPen(Qt::NoPen);
        p.setBrush(brush(i, true));
        // Painting the copies from the lowest upwards lets the higher ones cover the lower, so
        // they merge into a solid rim. Qt counts these angles in sixteenths of a degree.
        p.drawPie(box.translated(0, k), int(std::lround(start * 16)), int(std::lround(span * 16)));
      }
    p.setPen(QPen(Qt::black, 0));
  }
  for (int i = 0; i < int(pie.slices.size()); ++i) {
    const auto [start, span] = pie.slices[std::size_t(i)];
    if (span <= 0) continue;
    if (model.usePatterns) {
      // The rim already lies underneath and would show through the gaps of the pattern, so the
      // slice is first filled plainly.
      p.setBrush(model.circleBackColour);
      p.drawPie(box, int(std::lround(start * 16)), int(std::lround(span * 16)));
    }
    p.setBrush(brush(i, false));
    p.drawPie(box, int(std::lround(start * 16)), int(std::lround(span * 16)));
  }
  if (s.marks.visible)
    for (int i = 0; i < int(pie.slices.size()); ++i) {
      // Marks come after the slices, so none is covered. Each is anchored on the edge at the
      // middle of its slice: start 0 and span 90 give 45 degrees.
      const double mid = (pie.slices[std::size_t(i)].first + pie.slices[std::size_t(i)].second / 2) * std::numbers::pi / 180;
      DrawChartMark(p, s, i, QPointF(pie.centre.x() + std::cos(mid) * pie.xRadius, pie.centre.y() - std::sin(mid) * pie.yRadius));
    }
}

void DrawChartLegend(QPainter& p, const ChartModel& model, const ChartLayout& l) {
  if (!model.legendVisible || l.legendRect.isEmpty()) return;
  const std::vector<LegendEntry> entries = LegendEntries(model);
  p.setPen(QPen(Qt::black, 0));
  p.setBrush(Qt::white);
  p.drawRect(l.legendRect);
  p.setFont(QFont());
  const QFontMetricsF m{QFont()};
  const double row = m.height() + 2;
  const bool across = model.legendAlignment == LegendAlignment::Top || model.legendAlignment == LegendAlignment::Bottom;
  double x = l.legendRect.left() + 4;
  double y = l.legendRect.top() + 3;
  for (const LegendEntry& e : entries) {
    // A side legend ends at the first row that would cross the lower border, a flat one at the
    // first entry that would cross the right one.
    if (!across && y + row > l.legendRect.bottom()) break;
    const double width = kChartLegendSymbol + 6 + m.horizontalAdvance(e.text) + 10;
    if (across && x + width > l.legendRect.right()) break;
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(e.colour);
    p.drawRect(QRectF(x, y + (row - kChartLegendSymbol) / 2, kChartLegendSymbol, kChartLegendSymbol - 2));
    p.drawText(QRectF(x + kChartLegendSymbol + 4, y, l.legendRect.right() - x, row), Qt::AlignLeft | Qt::AlignVCenter, e.text);
    if (across) x += width;
    else y += row;
  }
}

}  // namespace

void PaintChart(QPainter& p, const ChartModel& model, QSize size) {
  const QRectF all(0, 0, size.width(), size.height());
  if (model.gradientVisible) {
    QLinearGradient g(all.topLeft(), all.bottomLeft());
    g.setColorAt(0, model.gradientStart);
    g.setColorAt(1, model.gradientEnd);
    p.fillRect(all, g);
  } else {
    p.fillRect(all, model.colour);
  }
  // The background is filled before this over the whole size, which ChartView and RenderChart
  // count on.
  const ChartLayout l = LayoutChart(model, size);
  DrawChartText(p, model.title, l.titleRect);
  DrawChartText(p, model.foot, l.footRect);
  DrawChartLegend(p, model, l);
  if (model.series.empty()) return;
  const SeriesKind kind = model.series.front().kind;
  if (kind == SeriesKind::Pie) {
    DrawChartPie(p, model, l);
    return;
  }
  const bool horizontal = kind == SeriesKind::HorizBar;
  DrawChartAxes(p, model, l, horizontal);
  // At least 1, so that series without points do not lead to a division by 0.
  const int groups = std::max(1, ChartPointCount(model));
  const double slotWidth = l.plotRect.width() / groups;
  const int count = int(model.series.size());
  // Series further back are drawn first: each gets its own depth slice in 3D unless the bars stand side by side.
  const bool ownDepth = model.view3D && !(IsBarKind(kind) && ChartBarMode(model) != MultiBar::None) &&
                        !(kind == SeriesKind::Area && ChartAreaMode(model) != MultiArea::None);
  // A depth of 30 shared by three series gives each 10; bars or areas that share their place use
  // the full depth together.
  const double slice = ownDepth ? l.depth / count : l.depth;
  if (IsBarKind(kind)) {
    std::vector<BarShape> bars = BarShapes(model, l);
    // Back to front, and from the left (bottom) to the right (top), so nearer faces cover farther ones.
    const auto backOf = [&](const BarShape& b) { return ownDepth ? (count - 1 - b.series) * slice : 0.0; };
    // The sort must be stable: stacked bars have the same left edge and stay in series order, so
    // the lower parts are painted before the upper ones.
    std::stable_sort(bars.begin(), bars.end(), [&](const BarShape& a, const BarShape& b) {
      if (backOf(a) != backOf(b)) return backOf(a) > backOf(b);
      return horizontal ? a.rect.top() > b.rect.top() : a.rect.left() < b.rect.left();
    });
    for (std::size_t k = 0; k < bars.size(); ++k) {
      const BarShape& b = bars[k];
      const ChartSeries& s = model.series[std::size_t(b.series)];
      const double back = backOf(b);
      // Moving back means going right and up by the same amount.
      QRectF r = b.rect.translated(back, -back);
      double sideBottom = r.bottom();
      // A neighbour touching the right face, at the same depth, hides it below the neighbour's top.
      if (k + 1 < bars.size() && !horizontal && backOf(bars[k + 1]) == back &&
          std::fabs(bars[k + 1].rect.left() - b.rect.right()) < 1e-6 && bars[k + 1].rect.bottom() == b.rect.bottom())
        sideBottom = bars[k + 1].rect.top() - back;
      DrawChartBar(p, r, slice, ChartPointColour(s, b.point), s.barStyle, sideBottom);
    }
    // A second pass, so that no bar is painted over a mark.
    for (const BarShape& b : bars) {
      const ChartSeries& s = model.series[std::size_t(b.series)];
      if (s.marks.visible)
        DrawChartMark(p, s, b.point, horizontal ? QPointF(b.rect.right() + 10, b.rect.center().y() + 8) : QPointF(b.rect.center().x(), b.rect.top()));
    }
    return;
  }
  // Runs from the last series to the first, so that the first ends up in front. Bars with their
  // own depth are placed the other way round, with the first series at the back.
  for (int i = count - 1; i >= 0; --i) {
    const ChartSeries& s = model.series[std::size_t(i)];
    const double back = ownDepth ? i * slice : 0;
    QPolygonF line;
    QPolygonF lower;
    for (int pt = 0; pt < int(s.points.size()); ++pt) {
      double from = 0;
      double to = s.points[std::size_t(pt)].value;
      if (kind == SeriesKind::Area && ChartAreaMode(model) != MultiArea::None) std::tie(from, to) = ChartStackedRange(model, i, pt);
      const double x = l.plotRect.left() + (pt + 0.5) * slotWidth + back;
      line << QPointF(x, ChartValueToY(l, to) - back);
      // The lower edge is collected in reverse, so that joining it to the upper edge goes once
      // around the area: A, B, C along the top, then C, B, A along the bottom. Without stacking
      // the bottom is the zero line.
      lower.prepend(QPointF(x, ChartValueToY(l, from) - back));
    }
    p.setPen(QPen(Qt::black, 0));
    if (kind == SeriesKind::Area) {
      p.setBrush(s.colour);
      p.drawPolygon(line + lower);
    } else if (kind == SeriesKind::Line) {
      p.setPen(QPen(s.colour, 2));
      if (model.view3D && slice > 0) {
        p.setBrush(s.colour.darker(130));
        for (int k = 0; k + 1 < line.size(); ++k) {
          // In 3D each piece of the line becomes a band reaching back by the depth of its series.
          const QPointF ribbon[] = {line[k], line[k + 1], line[k + 1] + QPointF(slice, -slice), line[k] + QPointF(slice, -slice)};
          p.setPen(QPen(Qt::black, 0));
          p.drawPolygon(ribbon, 4);
        }
      } else {
        p.drawPolyline(line);
      }
    } else {
      // The remaining kinds are drawn as separate pointers without a line between them.
      for (int pt = 0; pt < line.size(); ++pt) DrawChartPointer(p, line[pt], s.pointer, ChartPointColour(s, pt));
    }
    if (s.marks.visible)
      for (int pt = 0; pt < line.size(); ++pt) DrawChartMark(p, s, pt, line[pt]);
  }
}

QImage RenderChart(const ChartModel& model, QSize size) {
  // An empty size is raised to one pixel, since a painter cannot work on an empty image.
  // PaintChart gets the image's own size for that reason and fills it completely, as a new QImage
  // has undefined contents.
  QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  QPainter painter(&image);
  PaintChart(painter, model, image.size());
  return image;
}

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Chart1"));
  // Without tracking, Qt sends move events only while a button is held, and PointerMoved would be
  // silent the rest of the time.
  setMouseTracking(true);
  setFixedSize(545, 385);
  // Tells Qt not to clear the background first; that holds because PaintChart fills the whole
  // widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// Schedules a repaint instead of painting at once, so several changes in a row lead to one
// painting.
void ChartView::Changed() { update(); }

// The radius actually in use at the present size, worked out by a fresh layout. It also has a
// value when the model sets no custom radius.
int ChartView::XRadius() const { return int(std::lround(PieShape(model_, LayoutChart(model_, size())).xRadius)); }
int ChartView::YRadius() const { return int(std::lround(PieShape(model_, LayoutChart(model_, size())).yRadius)); }

void ChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintChart(painter, model_, size());
}

// Positions are in widget pixels, the same coordinates that PieSliceAt expects together with the
// widget's size.
void ChartView::mouseMoveEvent(QMouseEvent* event) { emit PointerMoved(event->position().toPoint()); }

void ChartView::mousePressEvent(QMouseEvent* event) { emit Clicked(event->position().toPoint(), event->button()); }

}  // namespace kv
