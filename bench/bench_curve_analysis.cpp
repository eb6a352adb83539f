// Speed of the polynomial curve analysis (the interpolation member): a degree-5 polynomial over -10 … 10
// at "Very fine" (three passes of 4000 subintervals) and over -999999 … 999999 at "Coarse". Prints the
// milliseconds, the subintervals per second, the ratio to a naive scan that evaluates the polynomial's
// text with EvaluateFormula at every subinterval end, and the cost of the stop poll.
// Goals: at most 5 ms for the first case; at least 3 million subintervals per second; the poll under 2 %.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "analysis/curve_analysis.h"
#include "bench_reference.h"
#include "core/decimal_separator.h"
#include "core/formula/formula.h"

namespace {

using namespace kv;
using bench::Median;
using bench::Milliseconds;

// 0.01·(x + 8)(x + 3)(x − 1)(x − 4)(x − 9): five zeros, four extrema and three inflection points in range.
const Coefficients6 kPolynomial = {0.01L, -0.03L, -0.87L, 1.87L, 5.16L, -8.64L};
const QString kPolynomialText = QStringLiteral("0.01*X^5-0.03*X^4-0.87*X^3+1.87*X^2+5.16*X-8.64");

CurveAnalysisInput Input(Extended from, Extended to, int fineness) {
  CurveAnalysisInput input;
  input.member = CurveAnalysisMember::Interpolation;
  input.numerator = kPolynomial;
  input.from = from;
  input.to = to;
  input.fineness = fineness;
  return input;
}

// The three passes' objectives from the formula text: 1, 2 and 3 evaluations per subinterval end.
double NaiveScan(Extended from, Extended to, Extended h) {
  volatile Extended sink = 0;
  return Milliseconds([&] {
    Extended sum = 0;
    for (int order = 0; order <= 2; ++order) {
      for (Extended q = from, r = from; r <= to;) {
        q = q + h;
        r = q + h;
        const Extended f0 = EvaluateFormula(kPolynomialText, 0, r);
        if (order == 0) sum += f0;
        if (order == 1) sum += (EvaluateFormula(kPolynomialText, 0, r + 5e-9L) - f0) / 5e-9L;
        if (order == 2) {
          const Extended f1 = EvaluateFormula(kPolynomialText, 0, r + 1e-5L);
          const Extended f2 = EvaluateFormula(kPolynomialText, 0, r + 2e-5L);
          sum += (f2 - f1 - (f1 - f0)) / 1e-10L;
        }
      }
    }
    sink = sum;
  });
}

}  // namespace

int main(int argc, char** argv) {
  DecimalComma = false;
  RadianMode = 1;
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;

  std::vector<double> fine, naive;
  CurveAnalysisResult result;
  for (int r = 0; r < runs; ++r) {
    fine.push_back(Milliseconds([&] { result = AnalyseCurve(Input(-10, 10, 3)); }));
    if (r < 3) naive.push_back(NaiveScan(-10, 10, 0.005L));
  }
  const double f = Median(fine), n = Median(naive);
  std::printf("-10 to 10, Very fine: %lld subintervals, %lld zero, %lld extremum and %lld inflection lines; %.3f ms "
              "(goal at most 5), naive formula scan %.2f ms, ratio %.3f\n",
              result.subintervals, static_cast<long long>(result.zeros.size()),
              static_cast<long long>(result.extrema.size()), static_cast<long long>(result.inflection.size()), f, n,
              f / n);
  const long long fineSubintervals = result.subintervals;
  // 5 ms over the naive scan's 1.22 ms on 2026-12-19.
  bench::PrintGoal("very_fine_10", f, n, 5 / 1.22);

  double wide = 0;
  const int wideRuns = std::min(runs, 3);
  std::vector<double> wideTimes;
  for (int r = 0; r < wideRuns; ++r) wideTimes.push_back(Milliseconds([&] { result = AnalyseCurve(Input(-999999, 999999, 0)); }));
  wide = Median(wideTimes);
  std::printf("-999999 to 999999, Coarse: %lld subintervals in %.0f ms: %.2f million subintervals per second (goal at "
              "least 3)\n",
              result.subintervals, wide, double(result.subintervals) / wide / 1000.0);
  // The reference: the naive scan's cost per subinterval above, times these subintervals.
  const double wideReference = n * double(result.subintervals) / double(fineSubintervals);
  // 3 million subintervals per second, over the reference of 6102.3 ms on 2026-12-19.
  bench::PrintGoal("coarse_999999", wide, wideReference,
                   double(result.subintervals) / 3e3 / 6102.3);

  // The stop poll as the windows ask it, but without pending events: its own share of the run.
  std::vector<double> plain, polled;
  long long asked = 0;
  for (int r = 0; r < runs; ++r) {
    plain.push_back(Milliseconds([&] { result = AnalyseCurve(Input(-9999, 9999, 3)); }));
    CurveAnalysisInput input = Input(-9999, 9999, 3);
    input.stop = [&asked] {
      ++asked;
      return false;
    };
    polled.push_back(Milliseconds([&] { result = AnalyseCurve(input); }));
  }
  const double p = Median(plain), q = Median(polled);
  std::printf("-9999 to 9999, Very fine: %.1f ms without, %.1f ms with the stop poll (%lld polls per run): %+.2f %% "
              "(goal under 2)\n",
              p, q, asked / runs, (q - p) / p * 100);
  bench::PrintGoal("stop_poll_9999", q, p, 1.02);
  return 0;
}
