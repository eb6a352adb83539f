#include "stochastics/distributions/great_numbers.h"

#include <QLabel>
#include <QPoint>
#include <QScrollBar>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include "core/canvas.h"
#include "core/number_text.h"
#include "core/window_helpers.h"
#include "frames/topic_window_frame.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/term_walk.h"  // LineColourTable
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"

namespace kv {

namespace {

std::optional<std::uint64_t> greatNumbersSeed;

int GreatPixel(double v) { return int(std::nearbyint(std::clamp(v, -2147483647.0, 2147483647.0))); }

}  // namespace

std::int64_t DrawBinomial(std::mt19937_64& generator, std::int64_t n, double p) {
  if (n <= 0 || p <= 0) return 0;
  if (p >= 1) return n;
  const bool flipped = p > 0.5;
  if (flipped) p = 1 - p;
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  const double q = 1 - p;
  std::int64_t k = 0;
  if (double(n) * p < 10) {
    // Inversion: walk the terms from P(0) = q^n until the uniform number is used up.
    const double s = p / q, a = double(n + 1) * s;
    double term = std::pow(q, double(n));
    double u = uniform(generator);
    while (u > term && k < n) {
      u -= term;
      ++k;
      term *= a / double(k) - s;
    }
  } else {
    const double nd = double(n);
    const double spq = std::sqrt(nd * p * q);
    const double b = 1.15 + 2.53 * spq;
    const double a = -0.0873 + 0.0248 * b + 0.01 * p;
    const double c = nd * p + 0.5;
    const double vr = 0.92 - 4.2 / b;
    const double alpha = (2.83 + 5.1 / b) * spq;
    const double lpq = std::log(p / q);
    const double m = std::floor((nd + 1) * p);
    const double h = std::lgamma(m + 1) + std::lgamma(nd - m + 1);
    for (;;) {
      const double u = uniform(generator) - 0.5;
      double v = uniform(generator);
      const double us = 0.5 - std::fabs(u);
      const double kd = std::floor((2 * a / us + b) * u + c);
      if (kd < 0 || kd > nd) continue;
      if (us >= 0.07 && v <= vr) {
        k = std::int64_t(kd);
        break;
      }
      v = std::log(v * alpha / (a / (us * us) + b));
      if (v <= h - std::lgamma(kd + 1) - std::lgamma(nd - kd + 1) + (kd - m) * lpq) {
        k = std::int64_t(kd);
        break;
      }
    }
  }
  return flipped ? n - k : k;
}

void SetGreatNumbersSeed(std::optional<std::uint64_t> seed) { greatNumbersSeed = seed; }

GreatNumbersRun PaintGreatNumbers(Canvas& canvas, int events, int stepWidth, std::uint64_t seed,
                                  const std::function<bool()>& escape) {
  events = std::clamp(events, 2, 50);
  stepWidth = std::max(stepWidth, 1);
  // One generator for the whole picture: columns drawn within one clock tick differ all the same.
  std::mt19937_64 generator(seed);
  const double step = DrawWidth / 500.0 > 0 ? DrawWidth / 500.0 : 1.0;
  std::vector<std::int64_t> counts(static_cast<std::size_t>(events));
  // Each event's curve through its columns; drawn event by event at the end, so a stop by Escape
  // still shows every column computed.
  std::vector<std::vector<QPoint>> curves(static_cast<std::size_t>(events));
  for (auto& curve : curves) curve.reserve(std::size_t(DrawWidth / step) + 2);
  GreatNumbersRun run;
  run.frequencies.assign(std::size_t(events), 0);
  std::int64_t t = 0;
  for (double c = 0; c <= DrawWidth; c += step) {
    if (escape && escape()) break;
    ++t;
    // t·r fresh trials, drawn as a multinomial by conditional binomials: event i takes its share of
    // what the events before it left, each of the remaining ones being equally likely.
    std::int64_t left = t * stepWidth;
    for (int i = 0; i < events - 1; ++i) {
      counts[std::size_t(i)] = DrawBinomial(generator, left, 1.0 / (events - i));
      left -= counts[std::size_t(i)];
    }
    counts[std::size_t(events) - 1] = left;
    const double trials = double(t * stepWidth);
    for (int i = 0; i < events; ++i) {
      const double f = counts[std::size_t(i)] / trials;
      run.frequencies[std::size_t(i)] = f;
      curves[std::size_t(i)].push_back(QPoint(GreatPixel(c), GreatPixel((OriginTopY - f) / ScaleY + ScreenOffsetY)));
    }
    ++run.columns;
  }
  canvas.Pen.Style = GdiPenStyle::Solid;
  canvas.Pen.Width = 1;
  canvas.Pen.Mode = PenMode::Copy;
  for (int i = 0; i < events; ++i) {
    const std::vector<QPoint>& curve = curves[std::size_t(i)];
    if (curve.empty()) continue;
    canvas.Pen.Color = LineColourTable[std::size_t(i % 15)];
    if (curve.size() == 1) {
      canvas.MoveTo(curve[0].x(), curve[0].y());
      continue;
    }
    canvas.Polyline(curve);
  }
  return run;
}

void RegisterGreatNumbersSection() {
  PainterSection section;
  section.order = 25;
  section.name = QStringLiteral("LawOfGreatNumbers");
  section.outcome = SectionOutcome::Ends;
  section.condition = [](const PaintCall&) { return LawOfGreatNumbersMode != 0; };
  section.run = [](PaintCall&) {
    int events = 6, stepWidth = 1;
    if (Form2) {
      events = Form2->ScrollBar100->value();
      stepWidth = Form2->ScrollBar200->value();
    }
    const std::uint64_t seed =
        greatNumbersSeed ? *greatNumbersSeed
                         : std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    PlotStep = DrawWidth / 500.0;
    PaintGreatNumbers(GraphCanvas(), events, stepWidth, seed, [] { return EscapeKeyState(); });
    if (Form2)
      if (auto* label = Form2->findChild<QLabel*>(QStringLiteral("Lbl_Wahrsch")))
        label->setText(FormatResultNumber(true, 1.0 / events));
    // The curves stand on the frame's own axes: presented as drawn, never composed with the layers.
    PresentingEnding(false);
  };
  section.standardEnding = false;
  AddPainterSection(std::move(section));
}

void ShowLawOfGreatNumbers() {
  HandOverToGraph([] { EqualScaling = 1; },
                  [] {
                    LawOfGreatNumbersMode = 1;
                    FunctionTermsHandedOver = 0;
                    SlotNumbers.clear();
                    SetStatusPanelText(QStringLiteral(" Law of great numbers"));
                  },
                  [] {
                    LawOfGreatNumbersMode = 0;
                    EqualScaling = 0;
                    SetStatusPanelText(QString());
                  });
}

}  // namespace kv
