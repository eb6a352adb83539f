// Speed of the equation scan (the zero scan of "Equations"): example 3 at "Very fine" (step 0.005) over -10 … 10 and
// over -100 … 100, beside the bare evaluations of all interval ends in the same run. Prints the
// milliseconds and the ratio; the goal is a scan of at most 1.5 × the bare ends.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_reference.h"
#include "calculus/root_scan.h"
#include "core/decimal_separator.h"
#include "core/formula/formula.h"

namespace {

using namespace kv;
using bench::Median;
using bench::Milliseconds;

const QString kTerm = QStringLiteral("SIN(-5*COS(X^3)/3)+SINH(-(X))/10-(X/3-SIN(X)^3)+1-1");

long long evaluations = 0;

Extended Evaluate(Extended x) {
  ++evaluations;
  BracketCountValid = 0;
  return EvaluateFormulaPrecise(kTerm, 0, x);
}

void Run(Extended from, Extended to, int runs) {
  constexpr Extended h = 0.005L;
  const long long last = static_cast<long long>(std::floor((to - from) / h + 1e-9L));
  std::vector<double> scan, ends;
  int roots = 0;
  volatile Extended sink = 0;
  for (int r = 0; r < runs; ++r) {
    ends.push_back(Milliseconds([&] {
      Extended sum = 0;
      for (long long i = -1; i <= last + 1; ++i) sum += Evaluate(from + Extended(i) * h);
      sink = sum;
    }));
    roots = 0;
    evaluations = 0;
    // The zero scan the window runs: the sign changes told apart, and the places where f touches 0.
    scan.push_back(Milliseconds([&] {
      ScanZeros(Evaluate, from, to, h, [&roots](Extended, Extended, bool pole) { roots += pole ? 0 : 1; });
    }));
  }
  const double s = Median(scan), e = Median(ends);
  std::printf("Example 3, %g to %g, step 0.005: %lld intervals, %d roots, %lld evaluations; scan %.2f ms, bare ends "
              "%.2f ms, ratio %.2f (goal at most 1.5)\n",
              double(from), double(to), last + 2, roots, evaluations, s, e, s / e);
  bench::PrintGoal(from == -10 ? "example3_scan_10" : "example3_scan_100", s, e, 1.5);
}

}  // namespace

int main(int argc, char** argv) {
  DecimalComma = false;
  RadianMode = 1;
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  Run(-10, 10, runs);
  Run(-100, 100, runs);
  return 0;
}
