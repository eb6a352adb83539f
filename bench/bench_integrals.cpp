// Speed of the integrals: the two-function calculation of "Example 2 explicit numerically" of
// "Integrals" at 20000 steps beside the bare evaluation of its nodes (each function at every node and
// at both sides of the centred difference), and the strip bounds of "SIN(X)*X" on [-5, 5] for 999
// strips. Prints the milliseconds; the goals are at most twice the bare nodes when the step count is
// not doubled, and at most 2 ms for the strip bounds.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "bench_reference.h"
#include "calculus/integral_quantities.h"
#include "calculus/strip_sums.h"
#include "core/decimal_separator.h"
#include "core/formula/formula.h"

namespace {

using namespace kv;
using bench::Median;
using bench::Milliseconds;

}  // namespace

int main(int argc, char** argv) {
  DecimalComma = false;
  RadianMode = 1;
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  const QString f1 = QStringLiteral("COS(X-X^2)+1.4"), f2 = QStringLiteral("2*E^SIN(X)-2");
  constexpr int kSteps = 20000;
  constexpr Extended kFrom = -5, kTo = 5;

  // The nodes and both sides of the centred difference, made before the timing.
  std::vector<std::vector<Extended>> nodes;
  for (const Extended shift : {Extended(0), kDerivativeStep, -kDerivativeStep}) {
    std::vector<Extended>& x = nodes.emplace_back(kSteps + 1);
    for (int i = 0; i <= kSteps; ++i) x[std::size_t(i)] = kFrom + i * ((kTo - kFrom) / kSteps) + shift;
  }
  std::vector<Extended> y(kSteps + 1);
  std::vector<std::uint8_t> undefined(y.size());
  // The strip bounds' points: 16 sub-steps per strip, and both sides of every strip end.
  const QString strip = QStringLiteral("SIN(X)*X");
  std::vector<Extended> stripX(999 * 16 + 1 + 2 * 1000), stripY(stripX.size());
  std::vector<std::uint8_t> stripUndefined(stripX.size());
  for (std::size_t i = 0; i < stripX.size(); ++i) stripX[i] = -5 + Extended(i % (999 * 16 + 1)) * (10.0L / (999 * 16));
  std::vector<double> bare, integrals, strips, bareStrips;
  int stepsUsed = 0;
  for (int r = 0; r < runs; ++r) {
    bare.push_back(Milliseconds([&] {
      for (const QString& f : {f1, f2})
        for (const std::vector<Extended>& x : nodes) EvaluateFormulaMany(f, 0, x, y, undefined);
    }));
    integrals.push_back(Milliseconds([&] {
      const auto result = CalculateExplicitIntegrals(f1, f2, kFrom, kTo, kSteps);
      stepsUsed = result ? result->steps : 0;
    }));
    strips.push_back(Milliseconds([] { (void)StripBounds(QStringLiteral("SIN(X)*X"), -5, 5, 999); }));
    bareStrips.push_back(Milliseconds([&] { EvaluateFormulaMany(strip, 0, stripX, stripY, stripUndefined); }));
  }
  const double bareMs = Median(bare), whole = Median(integrals);
  std::printf("Integrals of %s and %s on [-5, 5], %d steps (%d used)\n", qPrintable(f1), qPrintable(f2), kSteps,
              stepsUsed);
  std::printf("ms: calculation %.2f, bare nodes %.2f, ratio %.2f (goal at most 2 without doubling)\n", whole, bareMs,
              whole / bareMs);
  std::printf("ms: strip bounds of SIN(X)*X, 999 strips: %.2f (goal at most 2), bare points %.2f, ratio %.2f  "
              "[median of %d runs]\n",
              Median(strips), Median(bareStrips), Median(strips) / Median(bareStrips), runs);
  bench::PrintGoal("two_function_calculation", whole, bareMs, 2);
  // 2 ms over the bare points' 0.2 ms on 2026-12-19.
  bench::PrintGoal("strip_bounds_999", Median(strips), Median(bareStrips), 2 / 0.2);
  return 0;
}
