// Speed of the 3D integrals: the two-function calculation at 20000 steps ("SIN(X)+2" and "X^2", each at
// every node and at both sides of its centred slope: 120006 evaluations) and the radius table of the
// "Function values" dialog at its cap (10001 rows of "SIN(X)+2"), each beside its bare evaluations in the
// same run. Prints the milliseconds and the ratios; the goal for each is at most 1.2.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "analysis/revolution_integrals.h"
#include "analysis/rotation_values.h"
#include "bench_reference.h"
#include "core/decimal_separator.h"
#include "core/formula/formula.h"

namespace {

using namespace kv;

const QString kFirst = QStringLiteral("SIN(X)+2");
const QString kSecond = QStringLiteral("X^2");

using bench::Median;

double Time(const std::function<void()>& run) { return bench::Milliseconds(run); }

volatile long double sink = 0;

// The window's poll: messages let through every 10 ms.
CalculationPoll WindowLikePoll(QElapsedTimer& timer, int& count) {
  return [&timer, &count] {
    ++count;
    if (timer.isValid() && timer.elapsed() < 10) return false;
    QCoreApplication::processEvents();
    timer.start();
    return false;
  };
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  DecimalComma = false;
  RadianMode = 1;
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  const QStringList terms{kFirst, kSecond};

  // The calculation: nodes 0 to 20000, two functions, each at the node and at both sides of its slope.
  std::vector<std::vector<Extended>> nodes;
  for (const Extended shift : {Extended(0), kDerivativeStep, -kDerivativeStep}) {
    std::vector<Extended>& x = nodes.emplace_back(20001);
    for (int i = 0; i <= 20000; ++i) x[std::size_t(i)] = i * (1.0L / 20000) + shift;
  }
  std::vector<Extended> y(20001);
  std::vector<std::uint8_t> undefined(y.size());
  std::vector<double> bare, batch, calc;
  int stepsUsed = 0;
  for (int r = 0; r < runs; ++r) {
    batch.push_back(Time([&] {
      // The same points through the batch evaluator the calculation uses.
      long double s = 0;
      for (const QString& term : terms)
        for (const std::vector<Extended>& x : nodes) {
          EvaluateFormulaMany(term, 0, x, y, undefined);
          s += y[0];
        }
      sink = s;
    }));
    bare.push_back(Time([&] {
      long double s = 0;
      for (const std::vector<Extended>& x : nodes)
        for (const long double t : x)
          for (const QString& term : terms) s += EvaluateFormula(term, t, t);
      sink = s;
    }));
    calc.push_back(Time([&] {
      RevolutionInput input;
      input.mode = RevolutionMode::TwoFunctions;
      input.first = kFirst;
      input.second = kSecond;
      input.a = 0;
      input.b = 1;
      input.scrollPosition = 20000;
      QElapsedTimer timer;
      int count = 0;
      const RevolutionResult result = CalculateRevolution(input, WindowLikePoll(timer, count));
      stepsUsed = result.steps;
      sink = result.volumeX;
    }));
  }
  const double bareCalc = Median(bare), batchCalc = Median(batch), runCalc = Median(calc);
  std::printf("Two functions, 20000 steps (%d used, 120006 evaluations): calculation %.1f ms, bare evaluations "
              "%.1f ms, ratio %.2f (goal at most 1.2); the same evaluations in batches %.1f ms, ratio %.2f\n",
              stepsUsed, runCalc, bareCalc, runCalc / bareCalc, batchCalc, runCalc / batchCalc);
  bench::PrintGoal("two_functions_20000", runCalc, bareCalc, 1.2);

  // The radius table at its cap: -500 to 500 with the step 0.1, 10001 rows.
  std::vector<double> bareRows, blockRows, rows;
  for (int r = 0; r < runs; ++r) {
    blockRows.push_back(Time([&] {
      std::vector<Extended> x(10001), y(x.size());
      std::vector<std::uint8_t> undefined(x.size());
      long double at = -500;
      for (std::size_t i = 0; i < x.size(); ++i) {
        if (i > 0) at += 0.1L;
        x[i] = at;
      }
      EvaluateCurveFormulaMany(kFirst, x, y, undefined);
      sink = y.back();
    }));
    bareRows.push_back(Time([&] {
      long double x = -500, s = 0;
      for (int i = 0; i <= 10000; ++i) {
        if (i > 0) x += 0.1L;
        s += EvaluateFormula(kFirst, x, x);
      }
      sink = s;
    }));
    rows.push_back(Time([&] {
      RotationValueInput input;
      input.from = -500;
      input.to = 500;
      input.step = 0.1L;
      RotationValueTable table;
      QElapsedTimer timer;
      int count = 0;
      // The dialog reads the clock every 32 rows.
      const CalculationPoll windowPoll = WindowLikePoll(timer, count);
      int rowsSinceClock = 0;
      const CalculationPoll poll = [&] {
        if (timer.isValid() && ++rowsSinceClock < 32) return false;
        rowsSinceClock = 0;
        return windowPoll();
      };
      FillRotationFormulaValues(input, kFirst, poll, table);
      sink = table.lines.size();
    }));
  }
  const double bareTable = Median(bareRows), blockTable = Median(blockRows), runTable = Median(rows);
  std::printf("Radius table, 10001 rows: table %.1f ms, bare evaluations %.1f ms, ratio %.2f (goal at most 1.2); "
              "the same evaluations in one block %.1f ms, ratio %.2f\n",
              runTable, bareTable, runTable / bareTable, blockTable, runTable / blockTable);
  bench::PrintGoal("radius_table_10001", runTable, bareTable, 1.2);
  return 0;
}
