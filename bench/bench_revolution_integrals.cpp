// Speed of the 3D integrals: the two-function calculation at 20000 steps ("SIN(X)+2" and "X^2", 80004
// evaluations) and the radius table of the "Function values" dialog at its cap (10001 rows of
// "SIN(X)+2"), each beside its bare evaluations in the same run. Prints the milliseconds and the ratios;
// the goal for each is at most 1.2.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <array>
#include <span>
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
#include "core/formula.h"

namespace {

using namespace kv;

const QString kFirst = QStringLiteral("SIN(X)+2");
const QString kSecond = QStringLiteral("X^2");

using bench::Median;

double Time(const std::function<void()>& run) { return bench::Milliseconds(run); }

volatile long double sink = 0;

// The window's poll: messages let through every 10 ms.
RevolutionPoll WindowLikePoll(QElapsedTimer& timer, int& count) {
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

  // The calculation: points 0 to 20000, two functions, each at the point and 0.005 further.
  std::vector<double> bare, batch, calc;
  for (int r = 0; r < runs; ++r) {
    batch.push_back(Time([&] {
      // The same points through the batch evaluator the calculation uses, in its blocks.
      std::array<Extended, kRevolutionBlock> t{}, values{};
      std::array<std::uint8_t, kRevolutionBlock> undefined{};
      const long double h = 1.0L / 20000;
      long double x = 0, s = 0;
      for (int first = 0; first <= 20000; first += kRevolutionBlock) {
        const int count = std::min(kRevolutionBlock, 20001 - first);
        for (const Extended shift : {0.0L, 0.005L}) {
          long double at = x;
          for (int k = 0; k < count; ++k) {
            if (first + k > 0) at += h;
            t[std::size_t(k)] = at + shift;
          }
          for (const QString& term : terms) {
            EvaluateCurveFormulaMany(term, std::span<const Extended>(t.data(), std::size_t(count)),
                                     std::span<Extended>(values.data(), std::size_t(count)),
                                     std::span<std::uint8_t>(undefined.data(), std::size_t(count)));
            s += values[0];
          }
        }
        x = t[std::size_t(count - 1)] - 0.005L;
      }
      sink = s;
    }));
    bare.push_back(Time([&] {
      const long double h = 1.0L / 20000;
      long double t = 0, s = 0;
      for (int i = 0; i <= 20000; ++i) {
        if (i > 0) t += h;
        for (const QString& term : terms) s += EvaluateFormula(term, t, t) + EvaluateFormula(term, t + 0.005L, t + 0.005L);
      }
      sink = s;
    }));
    calc.push_back(Time([&] {
      RevolutionInput input;
      input.mode = RevolutionMode::TwoFunctions;
      input.a = 0;
      input.b = 1;
      input.scrollPosition = 20000;
      QElapsedTimer timer;
      int count = 0;
      std::array<std::uint8_t, kRevolutionBlock> undefined{};
      const RevolutionResult result = CalculateRevolution(
          input,
          [&](int term, std::span<const Extended> t, std::span<Extended> values) {
            EvaluateCurveFormulaMany(terms[term], t, values, std::span<std::uint8_t>(undefined.data(), t.size()));
          },
          WindowLikePoll(timer, count));
      sink = result.volumeX;
    }));
  }
  const double bareCalc = Median(bare), batchCalc = Median(batch), runCalc = Median(calc);
  std::printf("Two functions, 20000 steps (80004 evaluations): calculation %.1f ms, bare evaluations %.1f ms, "
              "ratio %.2f (goal at most 1.2); the same evaluations in blocks %.1f ms, ratio %.2f\n",
              runCalc, bareCalc, runCalc / bareCalc, batchCalc, runCalc / batchCalc);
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
      const RevolutionPoll windowPoll = WindowLikePoll(timer, count);
      int rowsSinceClock = 0;
      const RevolutionPoll poll = [&] {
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
