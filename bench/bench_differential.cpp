// The integrations of the differential equation windows, from their typed formulas. The substitution
// case writes x and y into the formula text at every stage and evaluates that text, for the ratio.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QString>
#include <array>
#include <chrono>
#include <cmath>

#include "algebra/differential/de_solvers.h"
#include "algebra/differential/direction_field.h"
#include "algebra/equations/nonlinear_system.h"
#include "bench_reference.h"
#include "core/canvas.h"
#include "core/formula/formula.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "graph2d/content_painter.h"

namespace {

using kv::Extended;

bool Keep(Extended, std::span<const Extended> z) {
  benchmark::DoNotOptimize(z[0]);
  return true;
}

void FirstOrder9999(benchmark::State& state) {
  kv::RadianMode = 1;
  for (auto _ : state) kv::SolveFirstOrder("-0.4*X^2+0.4*Y", 1, 10, 9999, 1, Keep);
}
BENCHMARK(FirstOrder9999)->Unit(benchmark::kMillisecond);

QString Substituted(QString text, Extended x, Extended y) {
  auto number = [](Extended v) {
    const QString t = kv::ShortText(v, 15);
    return QLatin1Char('(') + (t.contains(QLatin1String("E-")) ? QStringLiteral("0") : t) + QLatin1Char(')');
  };
  text.replace(QLatin1Char('X'), number(x));
  text.replace(QLatin1Char('Y'), number(y));
  return text;
}

void FirstOrder9999BySubstitution(benchmark::State& state) {
  kv::RadianMode = 1;
  const QString formula = "-0.4*X^2+0.4*Y";
  auto slope = [&](Extended x, Extended y, Extended& s) {
    s = kv::EvaluateFormula(Substituted(formula, x, y), 0, 0);
    return kv::SlopeStatus::Ok;
  };
  for (auto _ : state) kv::RungeKuttaFirstOrder(1, 10, 9999, 1, slope, Keep);
}
BENCHMARK(FirstOrder9999BySubstitution)->Unit(benchmark::kMillisecond);

void SecondOrder2048(benchmark::State& state) {
  kv::RadianMode = 1;
  for (auto _ : state) kv::SolveSecondOrder(" 0.2*Y1-SIN(Y/2)", 1, 10, 2048, 1, 2, Keep);
}
BENCHMARK(SecondOrder2048)->Unit(benchmark::kMillisecond);

void System2048(benchmark::State& state) {
  kv::RadianMode = 1;
  for (auto _ : state)
    kv::SolveSystem({"SIN(-2*Y1)", "COS(Y2)", "COS(-Y3*X)"}, -1, 4, 2048, {1, -2, -1}, Keep);
}
BENCHMARK(System2048)->Unit(benchmark::kMillisecond);

// ---- Stiff and long input that took 3 to 12 seconds or ran out of steps before; each ends with its rows ----

void DecayFirstOrder(benchmark::State& state) {
  kv::RadianMode = 1;
  for (auto _ : state) kv::SolveFirstOrder("-10000*Y", 0, 100, 10, 1, Keep);
}
BENCHMARK(DecayFirstOrder)->Unit(benchmark::kMillisecond)->Iterations(1);

void OscillationSecondOrder2048(benchmark::State& state) {
  kv::RadianMode = 1;
  for (auto _ : state) kv::SolveSecondOrder("-1000000*Y", 0, 10, 2048, 1, 0, Keep);
}
BENCHMARK(OscillationSecondOrder2048)->Unit(benchmark::kMillisecond)->Iterations(1);

void DecayAndReturn(benchmark::State& state) {
  kv::RadianMode = 1;
  for (auto _ : state) kv::SolveFirstOrder("-3000*Y*SIN(X)", 0, 6.2832L, 6, 1, Keep);
}
BENCHMARK(DecayAndReturn)->Unit(benchmark::kMillisecond)->Iterations(1);

void LongQuadrature9999(benchmark::State& state) {
  kv::RadianMode = 1;
  for (auto _ : state) kv::SolveFirstOrder("COS(X)", 0, 99999, 9999, 0, Keep);
}
BENCHMARK(LongQuadrature9999)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- Direction fields: one repaint of a 1920 x 1080 drawing with equal units, x from -10 to 10 ----

kv::DirectionFieldView FullScreenView() {
  kv::DirectionFieldView view;
  view.drawWidth = 1920;
  view.viewXL = -10;
  view.scaleX = view.scaleY = 20.0 / 1920;
  view.originTopY = 540 * view.scaleY;
  view.screenOffsetY = 5;
  return view;
}

kv::DirectionFieldInput Field(const char* formula, int steps) {
  kv::DirectionFieldInput input;
  input.formula = QString::fromLatin1(formula);
  input.y1 = -10;
  input.y2 = 10;
  input.halfLength = 0.1;
  input.steps = steps;
  return input;
}

void Repaint(benchmark::State& state, const char* formula, int steps) {
  kv::RadianMode = 1;
  kv::SetContentEscapePoll([] { return false; });
  QImage image(1970, 1100, QImage::Format_RGB32);
  const kv::DirectionFieldView view = FullScreenView();
  const kv::DirectionFieldInput input = Field(formula, steps);
  for (auto _ : state) {
    image.fill(Qt::white);
    kv::Canvas canvas(&image);
    benchmark::DoNotOptimize(kv::PaintDirectionField(canvas, input, view));
  }
}

void FieldFirstExample(benchmark::State& state) { Repaint(state, "SIN(X+Y)", 100); }
BENCHMARK(FieldFirstExample)->Unit(benchmark::kMillisecond);

void FieldSteep500(benchmark::State& state) { Repaint(state, "X+Y^2", 500); }
BENCHMARK(FieldSteep500)->Unit(benchmark::kMillisecond);

// The steep field's picture, to compare the output of two builds byte for byte.
void SaveFieldPicture(const QString& path) {
  kv::RadianMode = 1;
  kv::SetContentEscapePoll([] { return false; });
  QImage image(1970, 1100, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    kv::Canvas canvas(&image);
    kv::PaintDirectionField(canvas, Field("X+Y^2", 500), FullScreenView());
  }
  image.save(path);
}

// The same walk with every slope from the formula text with y substituted, evaluated per point; the
// segments are only computed, not drawn, so the ratio to FieldWalk is the evaluation's alone.
void FieldWalkSteep500(benchmark::State& state) {
  kv::RadianMode = 1;
  const kv::DirectionFieldView view = FullScreenView();
  const kv::DirectionFieldInput input = Field("X+Y^2", 500);
  for (auto _ : state) {
    std::size_t segments = 0;
    kv::WalkDirectionField(input, view, {}, [&segments](int, double, std::span<const kv::FieldSegment> s) {
      segments += s.size();
    });
    benchmark::DoNotOptimize(segments);
    state.counters["segments"] = double(segments);
  }
}
BENCHMARK(FieldWalkSteep500)->Unit(benchmark::kMillisecond);

// The walk as the slopes come from the formula text with y substituted, evaluated per point.
std::size_t SubstitutedWalk(const kv::DirectionFieldInput& input, const kv::DirectionFieldView& view) {
  std::size_t segments = 0;
  double dx = 0;
  for (int k = 0; k <= input.steps; ++k) {
    const double y = kv::DirectionFieldRowY(input, k);
    QString text = kv::ShortText(y, 15);
    if (text.contains(QLatin1String("E-"))) text = QStringLiteral("0");
    double p = 0;
    while (p <= view.drawWidth) {
      QString formula = input.formula;
      formula.replace(QLatin1Char('Y'), QLatin1Char('(') + text + QLatin1Char(')'));
      const Extended m = kv::EvaluateFormula(formula, 0, view.viewXL + p * view.scaleX);
      if (!kv::FormulaError) {
        dx = input.halfLength * std::cos(std::atan(double(m)));
        ++segments;
      }
      p += 2 * dx / view.scaleX + view.plotStep;
    }
  }
  return segments;
}

std::size_t CompiledWalk(const kv::DirectionFieldInput& input, const kv::DirectionFieldView& view) {
  std::size_t segments = 0;
  kv::WalkDirectionField(input, view, {}, [&segments](int, double, std::span<const kv::FieldSegment> s) {
    segments += s.size();
  });
  return segments;
}

void FieldWalkSteep500BySubstitution(benchmark::State& state) {
  kv::RadianMode = 1;
  const kv::DirectionFieldView view = FullScreenView();
  const kv::DirectionFieldInput input = Field("X+Y^2", 500);
  double substituted = 0, compiled = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(SubstitutedWalk(input, view));
    const auto t1 = std::chrono::steady_clock::now();
    state.PauseTiming();
    benchmark::DoNotOptimize(CompiledWalk(input, view));
    const auto t2 = std::chrono::steady_clock::now();
    state.ResumeTiming();
    substituted += std::chrono::duration<double>(t1 - t0).count();
    compiled += std::chrono::duration<double>(t2 - t1).count();
  }
  // How many times slower the text substitution is than the compiled formula.
  state.counters["ratio"] = compiled > 0 ? substituted / compiled : 0;
}
BENCHMARK(FieldWalkSteep500BySubstitution)->Unit(benchmark::kMillisecond);

// ---- The non-linear system: 21 Broyden starts with polishing ----

void NonlinearFirstExample(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(kv::SolveNonlinearSystem("SIN(U+W)-V", "W+V^2", "V^2-2*W"));
}
BENCHMARK(NonlinearFirstExample)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  kv::bench::RecordingReporter<> reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (const QByteArray path = qgetenv("KV_BENCH_PICTURE"); !path.isEmpty()) SaveFieldPicture(QString::fromLocal8Bit(path));
  // The references: the drawing filled, with one plain line per segment of the field's walk.
  const auto reference = [](const char* formula, int steps) {
    const std::size_t segments = CompiledWalk(Field(formula, steps), FullScreenView());
    const double ms = kv::bench::ReferencePaintMilliseconds(QSize(1970, 1100), QImage::Format_RGB32, int(segments));
    std::printf("reference paint of %s with %zu plain lines: %.2f ms\n", formula, segments, ms);
    return ms;
  };
  // 80 ms over the references' 6.80 and 120.7 ms on 2026-12-19.
  reporter.Goal("FieldFirstExample", "direction_field_first_example", reference("SIN(X+Y)", 100), 80 / 6.80);
  reporter.Goal("FieldSteep500", "direction_field_steep_500", reference("X+Y^2", 500), 80 / 120.7);
  // The stiff and long cases against a million bare evaluations of a formula: 1820 to 2340, 360 to 650,
  // 505 to 760 and 2450 to 3140 ms over 34-35 ms on 2026-12-30, the machine shared (before: 4213 and
  // 7595 ms, 9400 ms to run out of steps at the last row, 7000 ms to run out near x = 35000).
  const double bare = kv::bench::BareEvaluationsMilliseconds(QStringLiteral("COS(X)"), 1000000);
  std::printf("reference: 1000000 bare evaluations of COS(X): %.2f ms\n", bare);
  reporter.Goal("DecayFirstOrder/iterations:1", "de_decay_first_order", bare, 100);
  reporter.Goal("OscillationSecondOrder2048/iterations:1", "de_oscillation_second_order_2048", bare, 24);
  reporter.Goal("DecayAndReturn/iterations:1", "de_decay_and_return", bare, 32);
  reporter.Goal("LongQuadrature9999/iterations:1", "de_long_quadrature_9999", bare, 150);
  return 0;
}
