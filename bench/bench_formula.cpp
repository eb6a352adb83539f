// Speed of the formula evaluator on typical plotting formulas, beside muparser on the same formulas.
//
// Each formula is evaluated at 100,000 values of x: once by single calls (the same text at every call,
// the error flag tested after each one) and once through the many-points entry in runs of 1,836
// values (the width the term walk hands it at 1920 x 1080). At the end a table gives the nanoseconds
// per evaluation of both ways and of muparser, the ratios to muparser, and how far our values lie
// from a reference computed directly with the C library's long double functions.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <QString>
#include <cmath>
#include <cstdio>
#include <functional>
#include <algorithm>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "bench_reference.h"
#include "core/formula/formula.h"

namespace {

using Ld = long double;

struct BenchFormula {
  const char* ours;
  const char* muparser;
  std::function<Ld(Ld)> reference;
};

const Ld kPi = 3.14159265358979323846264338327950288L;

const std::vector<BenchFormula>& Formulas() {
  static const std::vector<BenchFormula> formulas = {
      {"2*SIN(X)^2+SQRT(ABS(X))", "2*sin(x)^2+sqrt(abs(x))",
       [](Ld x) { return 2 * sinl(x) * sinl(x) + sqrtl(fabsl(x)); }},
      {"E^(-X^2/2)/SQRT(2*PI)", "_e^(-x^2/2)/sqrt(2*_pi)",
       [](Ld x) { return expl(-x * x / 2) / sqrtl(2 * kPi); }},
      {"(X^3-2*X+1)/(X^2+1)", "(x^3-2*x+1)/(x^2+1)", [](Ld x) { return (x * x * x - 2 * x + 1) / (x * x + 1); }},
      {"X^4-3*X^3+2*X^2-X+5", "x^4-3*x^3+2*x^2-x+5",
       [](Ld x) { return x * x * x * x - 3 * x * x * x + 2 * x * x - x + 5; }},
      {"SIN(X)*COS(2*X)", "sin(x)*cos(2*x)", [](Ld x) { return sinl(x) * cosl(2 * x); }},
      {"LN(X^2+1)", "ln(x^2+1)", [](Ld x) { return logl(x * x + 1); }},
      {"SQRT(X^2+4)-ABS(X)", "sqrt(x^2+4)-abs(x)", [](Ld x) { return sqrtl(x * x + 4) - fabsl(x); }},
      {"1/(1+E^(-X))", "1/(1+_e^(-x))", [](Ld x) { return 1 / (1 + expl(-x)); }},
      {"SIN(COS(X))+COS(SIN(X))", "sin(cos(x))+cos(sin(x))", [](Ld x) { return sinl(cosl(x)) + cosl(sinl(x)); }},
      {"X*E^(-X/3)*SIN(2*X)", "x*_e^(-x/3)*sin(2*x)", [](Ld x) { return x * expl(-x / 3) * sinl(2 * x); }},
      {"ABS(X-1)+ABS(X+1)", "abs(x-1)+abs(x+1)", [](Ld x) { return fabsl(x - 1) + fabsl(x + 1); }},
      {"(X^2+1)^(3/2)", "(x^2+1)^(3/2)", [](Ld x) { return powl(x * x + 1, 1.5L); }},
      {"TAN(X/4)", "tan(x/4)", [](Ld x) { return tanl(x / 4); }},
      {"LG(ABS(X)+1)*X", "log10(abs(x)+1)*x", [](Ld x) { return log10l(fabsl(x) + 1) * x; }},
      {"SQRT(ABS(X))^3", "sqrt(abs(x))^3", [](Ld x) { Ld r = sqrtl(fabsl(x)); return r * r * r; }},
      {"3*X^2-SIN(X)/(X^2+1)+2", "3*x^2-sin(x)/(x^2+1)+2",
       [](Ld x) { return 3 * x * x - sinl(x) / (x * x + 1) + 2; }},
  };
  return formulas;
}

constexpr int kPoints = 100000;

const std::vector<Ld>& Points() {
  static const std::vector<Ld> points = [] {
    std::vector<Ld> p(kPoints);
    for (int i = 0; i < kPoints; ++i) p[size_t(i)] = -10.0L + 20.0L * (i + 0.5L) / kPoints;
    return p;
  }();
  return points;
}

void BM_Kalvenor(benchmark::State& state) {
  const BenchFormula& f = Formulas()[size_t(state.range(0))];
  const QString text = QString::fromLatin1(f.ours);
  kv::RadianMode = 1;
  kv::BracketCountValid = 0;
  kv::EvaluateFormula(text, 0, 0);
  kv::BracketCountValid = 1;
  for (auto _ : state) {
    Ld sum = 0;
    for (Ld x : Points()) {
      const Ld y = kv::EvaluateFormula(text, 0, x);
      if (!kv::FormulaError) sum += y;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
  state.SetLabel(f.ours);
}

constexpr int kRun = 1836;

void BM_KalvenorMany(benchmark::State& state) {
  const BenchFormula& f = Formulas()[size_t(state.range(0))];
  const QString text = QString::fromLatin1(f.ours);
  kv::RadianMode = 1;
  kv::BracketCountValid = 1;
  std::vector<Ld> values(kRun);
  std::vector<std::uint8_t> undefined(kRun);
  for (auto _ : state) {
    Ld sum = 0;
    for (int start = 0; start < kPoints; start += kRun) {
      const int n = std::min(kRun, kPoints - start);
      kv::EvaluateFormulaMany(text, 0, std::span<const Ld>(Points().data() + start, size_t(n)),
                              std::span<Ld>(values.data(), size_t(n)), std::span<std::uint8_t>(undefined.data(), size_t(n)));
      for (int i = 0; i < n; ++i)
        if (!undefined[size_t(i)]) sum += values[size_t(i)];
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
  state.SetLabel(f.ours);
}

void BM_Muparser(benchmark::State& state) {
  const BenchFormula& f = Formulas()[size_t(state.range(0))];
  double x = 0;
  mu::Parser p;
  p.DefineVar("x", &x);
  p.SetExpr(f.muparser);
  for (auto _ : state) {
    double sum = 0;
    for (Ld v : Points()) {
      x = double(v);
      sum += p.Eval();
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
  state.SetLabel(f.muparser);
}

// Collects the time per evaluation of every run for the closing table.
class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.iterations == 0) continue;
      const double ns = r.GetAdjustedRealTime() / kPoints;  // time unit is ns
      nsPerEval[r.benchmark_name()] = ns;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> nsPerEval;
};

// Largest relative distance of our values from the reference, and the count of values that do not
// agree with it to 15 significant digits (relative distance above 5e-15 of the magnitude).
void CheckAccuracy(const BenchFormula& f, double& maxRelative, int& disagreeing, int& muparserDisagreeing) {
  const QString text = QString::fromLatin1(f.ours);
  double x = 0;
  mu::Parser p;
  p.DefineVar("x", &x);
  p.SetExpr(f.muparser);
  maxRelative = 0;
  disagreeing = 0;
  muparserDisagreeing = 0;
  kv::RadianMode = 1;
  kv::BracketCountValid = 0;
  for (Ld v : Points()) {
    const Ld ours = kv::EvaluateFormula(text, 0, v);
    const Ld ref = f.reference(v);
    const Ld scale = fabsl(ref) > 0 ? fabsl(ref) : 1;
    const double rel = double(fabsl(ours - ref) / scale);
    if (kv::FormulaError || rel > 5e-15) ++disagreeing;
    if (rel > maxRelative) maxRelative = rel;
    x = double(v);
    if (fabsl(Ld(p.Eval()) - ref) > 1e-12L * (scale > 1 ? scale : 1)) ++muparserDisagreeing;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int n = int(Formulas().size());
  for (int i = 0; i < n; ++i) {
    benchmark::RegisterBenchmark(("kalvenor/" + std::to_string(i)).c_str(), BM_Kalvenor)->Arg(i);
    benchmark::RegisterBenchmark(("many/" + std::to_string(i)).c_str(), BM_KalvenorMany)->Arg(i);
    benchmark::RegisterBenchmark(("muparser/" + std::to_string(i)).c_str(), BM_Muparser)->Arg(i);
  }
  benchmark::Initialize(&argc, argv);
  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\n%-28s %9s %9s %9s %7s %7s %12s %9s\n", "formula", "single ns", "many ns", "muparser", "single",
              "many", "max rel.err", "off 15 d.");
  double sumOurs = 0, sumMany = 0, sumMu = 0;
  int rows = 0;
  for (int i = 0; i < n; ++i) {
    const std::string suffix = std::to_string(i) + "/" + std::to_string(i);
    const std::string ours = "kalvenor/" + suffix, many = "many/" + suffix, mu = "muparser/" + suffix;
    if (!reporter.nsPerEval.count(ours) || !reporter.nsPerEval.count(many) || !reporter.nsPerEval.count(mu))
      continue;
    double maxRel;
    int off, muOff;
    CheckAccuracy(Formulas()[size_t(i)], maxRel, off, muOff);
    const double a = reporter.nsPerEval[ours], m = reporter.nsPerEval[many], b = reporter.nsPerEval[mu];
    std::printf("%-28s %9.1f %9.1f %9.1f %7.2f %7.2f %12.2e %9d%s\n", Formulas()[size_t(i)].ours, a, m, b, a / b,
                m / b, maxRel, off, muOff ? "  (muparser differs from the reference)" : "");
    sumOurs += a;
    sumMany += m;
    sumMu += b;
    ++rows;
  }
  if (rows)
    std::printf("%-28s %9.1f %9.1f %9.1f %7.2f %7.2f   (goals: single at most 1.20, many at most 0.50)\n", "mean",
                sumOurs / rows, sumMany / rows, sumMu / rows, sumOurs / sumMu, sumMany / sumMu);
  if (rows) {
    // Milliseconds of 100,000 evaluations of the mean formula, muparser's the reference.
    const double mu = sumMu / rows * 1e5 / 1e6;
    kv::bench::PrintGoal("single_calls", sumOurs / rows * 1e5 / 1e6, mu, 1.2);
    kv::bench::PrintGoal("many_points", sumMany / rows * 1e5 / 1e6, mu, 0.5);
  }
  benchmark::Shutdown();
  return 0;
}
