// Speed of the analysis scans of f, f' and f'': "SIN(X/2)*3+0.8" of "Differentiation" at "Very fine"
// (step 0.005) over -8 … 8, "TAN(X)" over -10000 … 10000 (one run) and example 2 of "Rational functions"
// at "Very fine" over -10 … 10, beside the bare evaluations of the three search functions at all interval
// ends in the same run. Prints the milliseconds and the ratio; the goal is three scans of at most 2.5 × the
// bare ends.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_reference.h"
#include "calculus/derivative_scan.h"
#include "calculus/rational_function.h"
#include "core/decimal_separator.h"
#include "core/formula/formula.h"

namespace {

using namespace kv;
using bench::Median;
using bench::Milliseconds;

void Run(const char* name, const char* goal, const AnalysedFunction& f, Extended from, Extended to, const DerivativeScanOptions& options,
         int runs) {
  constexpr Extended h = 0.005L;
  const long long last = static_cast<long long>(std::floor((to - from) / h + 1e-9L));
  std::vector<double> scan, ends;
  qsizetype points = 0;
  volatile Extended sink = 0;
  for (int r = 0; r < runs; ++r) {
    ends.push_back(Milliseconds([&] {
      Extended sum = 0;
      for (int order = 0; order <= 2; ++order) {
        for (long long i = -1; i <= last + 1; ++i) sum += DerivativeSearchValue(f, order, from + Extended(i) * h);
      }
      sink = sum;
    }));
    scan.push_back(Milliseconds([&] {
      const DerivativeScanResult result = ScanDerivatives(f, from, to, h, options);
      points = result.zeroEntries.size() + result.poleEntries.size() + result.extremumEntries.size() +
               result.inflectionEntries.size();
    }));
  }
  const double s = Median(scan), e = Median(ends);
  std::printf("%s, %g to %g, step 0.005: 3 x %lld intervals, %lld entries; three scans %.2f ms, bare ends %.2f ms, "
              "ratio %.2f (goal at most 2.5)\n",
              name, double(from), double(to), last + 2, static_cast<long long>(points), s, e, s / e);
  bench::PrintGoal(goal, s, e, 2.5);
}

}  // namespace

int main(int argc, char** argv) {
  DecimalComma = false;
  RadianMode = 1;
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  Run("Differentiation \"SIN(X/2)*3+0.8\"", "differentiation_three_scans", FormulaFunction(QStringLiteral("SIN(X/2)*3+0.8+1-1")), -8, 8, {}, runs);
  DerivativeScanOptions rational;
  rational.polesWithZeros = false;
  rational.symmetry = false;
  rational.skipMinimumArtefact = false;
  const PolynomialCoefficients n = {0, -1, 1, 3, 1, 1}, d = {0, 0, 0, 3, 2, -1};
  // Thousands of poles, zeros and inflection points, each looked up among those listed before it.
  Run("Differentiation \"TAN(X)\"", "differentiation_tan_10000", FormulaFunction(QStringLiteral("TAN(X)+1-1")), -10000,
      10000, {}, 1);
  Run("Rational functions example 2", "rational_three_scans", RationalFunction(n, d), -10, 10, rational, runs);
  return 0;
}
