#include "demos/blocks/distribution_demos.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "core/canvas.h"
#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/number_text.h"
#include "core/numerics/numeric.h"
#include "core/style_sections.h"
#include "core/window_keys.h"
#include "demos/demo_drawing.h"
#include "demos/demonstration_painter.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"

namespace kv {

namespace {

struct DistributionRow {
  DistributionKind kind;
  int demo;
  const char* panel;
  const char *bars, *line, *text;
  int fillEntry;
  int section;
  const char* title;
  double* barStart;
};

const DistributionRow kRows[] = {
    {DistributionKind::Binomial, kDemoBinomialDistribution, kBinomialDistributionPanel.windowClass, "Chb_Balken", "Chb_Linie", "Chb_Text", 27, 34,
     "Binomial distribution", &BinomialBarStart},
    {DistributionKind::Poisson, kDemoPoissonDistribution, kPoissonDistributionPanel.windowClass, "Chb_Balken_Poisson", "Chb_Linie_Poisson",
     "Chb_Text_Poisson", 28, 35, "Poisson distribution", &PoissonBarStart},
    {DistributionKind::Hypergeometric, kDemoHypergeometricDistribution, kHypergeometricDistributionPanel.windowClass, "Chb_Balken_Hyper", "Chb_Linie_Hyper",
     "Chb_Text_Hyper", 29, 36, "Hypergeometric distribution", &HypergeometricBarStart},
};

const DistributionRow& RowOf(DistributionKind kind) {
  for (const DistributionRow& row : kRows)
    if (row.kind == kind) return row;
  return kRows[0];
}

int BarPosition(QWidget* panel, const char* name, int otherwise) {
  const auto* bar = panel ? panel->findChild<QScrollBar*>(QLatin1StringView(name)) : nullptr;
  return bar ? bar->value() : otherwise;
}

void SetLabel(QWidget* panel, const char* name, const QString& text) {
  if (auto* label = panel ? panel->findChild<QLabel*>(QLatin1StringView(name)) : nullptr) label->setText(text);
}

DistributionParameters ReadParameters(const DistributionRow& row, QWidget* panel) {
  DistributionParameters p;
  switch (row.kind) {
    case DistributionKind::Binomial:
      p.p = BarPosition(panel, "Scr_Wahr_Binom", 20) / 100.0;
      p.n = BarPosition(panel, "Scr_Par_Binom", 5);
      break;
    case DistributionKind::Poisson:
      p.mu = BarPosition(panel, "Scr_Poisson_My", 20) / 100.0;
      break;
    case DistributionKind::Hypergeometric:
      p.n = BarPosition(panel, "Scr_Hyper", 20);
      break;
  }
  return p;
}

// Reads the parameters from the panel and writes its value labels.
DistributionParameters TakeParameters(const DistributionRow& row, QWidget* panel) {
  const DistributionParameters p = ReadParameters(row, panel);
  switch (row.kind) {
    case DistributionKind::Binomial:
      SetLabel(panel, "Label1", FixedText(p.p, 2));
      SetLabel(panel, "Label2", IntegerText(p.n));
      if (auto* bar = panel ? panel->findChild<QScrollBar*>(QStringLiteral("Scr_Par_Binom")) : nullptr) {
        const QSignalBlocker block(bar);
        bar->setMaximum(50);
      }
      break;
    case DistributionKind::Poisson:
      SetLabel(panel, "Label2", FixedText(p.mu, 2));
      break;
    case DistributionKind::Hypergeometric:
      SetLabel(panel, "Label2", IntegerText(p.n));
      break;
  }
  return p;
}

void SlotPen(Canvas& canvas, int section) {
  const TSectionStyle& style = SectionStyles[size_t(section)];
  canvas.Pen.Color = style.Colours[1];
  canvas.Pen.Style = GdiPenStyle(std::min<int>(style.Styles[1], 3));
  canvas.Pen.Width = style.Bold[1] ? 2 : 1;
}

void BlackPen(Canvas& canvas) {
  canvas.Pen.Color = clBlack;
  canvas.Pen.Style = GdiPenStyle::Solid;
  canvas.Pen.Width = 1;
}

}  // namespace

DistributionLists DistributionValues(DistributionKind kind, const DistributionParameters& parameters) {
  DistributionLists lists;
  std::vector<double>& v = lists.probabilities;
  switch (kind) {
    case DistributionKind::Binomial: {
      const int n = std::max(parameters.n, 0);
      const Extended p = parameters.p, q = 1 - p;
      for (int k = 0; k <= n; ++k) v.push_back(double(Binomial(n, k) * std::pow(p, k) * std::pow(q, n - k)));
      break;
    }
    case DistributionKind::Poisson: {
      const Extended mu = parameters.mu;
      for (int k = 0; k <= kPoissonLastValue; ++k)
        v.push_back(double(std::pow(mu, k) / Factorial(false, k) * std::exp(-mu)));
      break;
    }
    case DistributionKind::Hypergeometric: {
      const int n = std::clamp(parameters.n, 0, kHypergeometricPopulation);
      const int marked = std::max(n - 1, 0);
      const Extended all = Binomial(kHypergeometricPopulation, n);
      for (int k = 0; k <= n; ++k)
        v.push_back(double(Binomial(marked, k) * Binomial(kHypergeometricPopulation - marked, n - k) / all));
      break;
    }
  }
  for (double& value : v)
    if (!std::isfinite(value)) value = 0;
  double sum = 0;
  for (const double value : v) lists.sums.push_back(sum += value);
  return lists;
}

QString DistributionLabel(double value, bool runningSum) {
  const QString text = FixedText(value, 4, 5);
  const QChar point = DecimalComma ? QChar(',') : QChar('.');
  if (text == QString("0") + point + "0000") return {};
  if (runningSum && text == QString("1") + point + "0000") return QStringLiteral("1");
  return text;
}

void DrawBarValueLabels(Canvas& canvas, const std::vector<BarValueLabel>& labels, TColor background) {
  std::vector<QRect> placed;
  const CanvasBrush brush = canvas.Brush;
  const bool transparent = canvas.TransparentText;
  canvas.TransparentText = true;
  // The cell down to the baseline and a row below it: the labels' figures have no descenders, and the
  // point's marker starts under it.
  const int height = QFontMetrics(canvas.Font).ascent() + 1;
  for (const BarValueLabel& label : labels) {
    if (label.text.isEmpty()) continue;
    QRect box(label.x - canvas.TextWidth(label.text) / 2, label.top, canvas.TextWidth(label.text), height);
    const auto covers = [&](const QRect& r) { return r.intersects(box); };
    for (int tries = 0; tries < 8 && std::any_of(placed.begin(), placed.end(), covers); ++tries)
      box.translate(0, -height);
    placed.push_back(box);
    canvas.Brush = CanvasBrush{background, GdiBrushStyle::Solid};
    canvas.FillRect(box);
    canvas.TextOut(box.left(), box.top(), label.text);
    if (DemoTextObserver()) DemoTextObserver()(box.left(), box.top(), label.text);
  }
  canvas.TransparentText = transparent;
  canvas.Brush = brush;
}

void DrawDistributionDemonstration(DistributionKind kind) {
  const DistributionRow& row = RowOf(kind);
  QWidget* panel = PanelForm(QLatin1StringView(row.panel));
  Canvas& canvas = DemoCanvas();
  canvas.Brush.Style = GdiBrushStyle::Clear;
  BlackPen(canvas);
  const DistributionParameters parameters = TakeParameters(row, panel);
  const DistributionLists lists = DistributionValues(kind, parameters);
  const bool runningSum = CumulativeDistribution == 1;
  const std::vector<double>& values = runningSum ? lists.sums : lists.probabilities;
  const bool bars = PanelChecked(panel, row.bars), line = PanelChecked(panel, row.line),
             labels = PanelChecked(panel, row.text);
  const TColor fill = FillColours[size_t(row.fillEntry)];
  const double start = *row.barStart;
  const int y0 = DemoSy(0);
  const int count = int(values.size());
  const auto centre = [&](int k) { return DemoSx(start + 0.5 + k); };
  const auto top = [&](int k) { return DemoSy(values[size_t(k)]); };

  const auto bar = [&](int k) {
    if (!bars) return;
    canvas.Brush.Style = GdiBrushStyle::Solid;
    canvas.Brush.Color = fill;
    canvas.Rectangle(DemoSx(start + k), std::min(y0, top(k)), DemoSx(start + k + 1), std::max(y0, top(k)));
    canvas.Brush.Style = GdiBrushStyle::Clear;
  };
  std::vector<BarValueLabel> valueLabels;
  const auto labelAndTick = [&](int k) {
    if (!labels) return;
    const QString text = DistributionLabel(values[size_t(k)], runningSum);
    if (!text.isEmpty()) valueLabels.push_back({centre(k), top(k) - 15, text});
    canvas.MoveTo(centre(k), y0);
    canvas.LineTo(centre(k), y0 + 10);
    ChartText(canvas, centre(k), y0 + 15, IntegerText(k));
  };
  const auto marker = [&](int k) {
    canvas.Brush.Style = GdiBrushStyle::Solid;
    canvas.Brush.Color = fill;
    canvas.Ellipse(centre(k) - 3, top(k) - 3, centre(k) + 3, top(k) + 3);
    canvas.Brush.Style = GdiBrushStyle::Clear;
  };

  bar(0);
  if (line) marker(0);
  for (int k = 1; k < count; ++k) {
    bar(k);
    labelAndTick(k - 1);
    if (line) {
      SlotPen(canvas, row.section);
      canvas.MoveTo(centre(k - 1), top(k - 1));
      canvas.LineTo(centre(k), top(k));
      BlackPen(canvas);
      marker(k);
    }
  }
  labelAndTick(count - 1);
  DrawBarValueLabels(canvas, valueLabels, GraphBackColor);

  ValueLines lines(canvas);
  if (!lines.Shown()) return;
  canvas.FontColor = clBlack;
  lines.At(20, QString::fromLatin1(row.title) + (runningSum ? " - Distribution function" : " - Distribution"));
  switch (kind) {
    case DistributionKind::Binomial:
      lines.At(40, "Probability p = " + FixedText(parameters.p, 2));
      lines.At(60, "Parameter n = " + IntegerText(parameters.n));
      break;
    case DistributionKind::Poisson:
      lines.At(40, QStringLiteral("Parameter μ = ") + FixedText(parameters.mu, 2));
      break;
    case DistributionKind::Hypergeometric:
      lines.At(40, "Parameter n = " + IntegerText(parameters.n));
      lines.At(60, "Total number N = " + IntegerText(kHypergeometricPopulation));
      break;
  }
}

ViewEdges DistributionDataView(DistributionKind kind, const DistributionParameters& parameters, bool runningSum,
                               double barStart) {
  const DistributionLists lists = DistributionValues(kind, parameters);
  const std::vector<double>& p = lists.probabilities;
  // The last bar that is more than a pixel high at this scale; the tail beyond reads as the axis.
  double highest = 0;
  for (const double value : p) highest = std::max(highest, value);
  int first = -1, last = 0;
  for (int k = 0; k < int(p.size()); ++k) {
    if (p[size_t(k)] < highest / 500) continue;
    if (first < 0) first = k;
    last = k;
  }
  first = std::max(first, 0);
  // The scale frame marks tenths of the view: with one tenth below the axis and nine above, a round
  // tenth puts the axis and every mark on round values.
  const auto roundStep = [](double least, std::initializer_list<double> steps) {
    for (const double step : steps)
      if (step >= least) return step;
    return least;
  };
  const double sy = roundStep((runningSum ? 1.0 : highest) / 0.75 / 9,  // a quarter free for the title lines
                              {0.01, 0.015, 0.02, 0.025, 0.03, 0.04, 0.05, 0.06, 0.075, 0.1, 0.125, 0.15, 0.2});
  if (first <= last - first) {  // the y axis stays in view
    const double sx = roundStep((barStart + last + 1.5) / 9, {1, 1.5, 2, 2.5, 3, 4, 5, 7.5, 10, 12.5, 15, 20, 25});
    return ViewEdges{-sx, 9 * sx, -sy, 9 * sy};
  }
  const double left = barStart + first - 0.5;
  const double sx = roundStep((last - first + 2) / 10.0, {1, 1.5, 2, 2.5, 3, 4, 5, 7.5, 10, 12.5, 15, 20, 25});
  return ViewEdges{left, left + 10 * sx, -sy, 9 * sy};
}

void InstallDistributionDemonstrations() {
  // The graph opens on the distribution's bars and returns to them with the view reset.
  FirstViewRow view{QStringLiteral("distribution demonstrations"),
                    [] {
                      for (const DistributionRow& r : kRows)
                        if (CurrentDemonstrationIs(r.demo)) return true;
                      return false;
                    },
                    [](bool equal, const ViewEdges& current) {
                      if (equal) return current;
                      for (const DistributionRow& r : kRows) {
                        if (!CurrentDemonstrationIs(r.demo)) continue;
                        QWidget* panel = PanelForm(QLatin1StringView(r.panel));
                        return DistributionDataView(r.kind, ReadParameters(r, panel), CumulativeDistribution == 1,
                                                    *r.barStart);
                      }
                      return current;
                    }};
  AddFirstViewRow(view);
  AddResetViewRow(view);
  for (const DistributionRow& row : kRows) {
    const DistributionKind kind = row.kind;
    RegisterDemonstration(row.demo, [kind](QObject*) {
      DrawDistributionDemonstration(kind);
      return BlockResult::Continue;
    });
  }
}

}  // namespace kv
