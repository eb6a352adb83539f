// The statistics of a long series of measurements, and the tables and curve of the continuous
// distributions; exact combinatorial counts, binomial tables and Monte-Carlo samples.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "bench_reference.h"
#include "core/decimal_separator.h"
#include "stochastics/continuous/continuous_distributions.h"
#include "stochastics/extras/binomial_table.h"
#include "stochastics/extras/combinatorics.h"
#include "stochastics/extras/monte_carlo.h"
#include "stochastics/statistics/series_statistics.h"

namespace {

void BM_DescribeValues(benchmark::State& state) {
  std::vector<double> values(static_cast<size_t>(state.range(0)));
  for (size_t i = 0; i < values.size(); ++i) values[i] = 0.5 + double((i * 7919) % 1000) / 10.0;
  for (auto _ : state) benchmark::DoNotOptimize(kv::DescribeValues(values));
}
BENCHMARK(BM_DescribeValues)->Arg(44)->Arg(10000);

using kv::ContinuousKind;

// The 999 rows of a quantile table: F(3, 3) and Student-t with 3 degrees of freedom (goal 100 ms each).
void BM_QuantileTable(benchmark::State& state) {
  const auto kind = static_cast<ContinuousKind>(state.range(0));
  const kv::ContinuousParameters p{3, 3};
  for (auto _ : state)
    for (int row = 0; row < kv::kQuantileRows; ++row) benchmark::DoNotOptimize(kv::QuantileRow(kind, p, row));
}
BENCHMARK(BM_QuantileTable)
    ->Arg(static_cast<int>(ContinuousKind::F))
    ->Arg(static_cast<int>(ContinuousKind::StudentT))
    ->Arg(static_cast<int>(ContinuousKind::ChiSquare))
    ->Unit(benchmark::kMillisecond);

// A chi-square density table of 10,000 rows (goal 20 ms).
void BM_ChiSquareDensityTable(benchmark::State& state) {
  const kv::ContinuousParameters p{5, 1};
  for (auto _ : state) {
    const std::vector<double> xs = kv::TableAbscissae(0, 10, 0.001);
    for (double x : xs) benchmark::DoNotOptimize(kv::DensityRow(ContinuousKind::ChiSquare, p, x));
  }
}
BENCHMARK(BM_ChiSquareDensityTable)->Unit(benchmark::kMillisecond);

// The normal distribution's density and distribution values of a 10,000-row table (goal 10 ms).
void BM_NormalTable(benchmark::State& state) {
  for (auto _ : state) {
    const std::vector<double> xs = kv::TableAbscissae(-5, 4.999, 0.001, true);
    for (double x : xs) {
      benchmark::DoNotOptimize(kv::NormalDensity(0.5, 2, x));
      benchmark::DoNotOptimize(kv::NormalCdf(0.5, 2, x));
    }
  }
}
BENCHMARK(BM_NormalTable)->Unit(benchmark::kMillisecond);

// One density value per column of a 1920-pixel curve (goal 5 ms).
void BM_DensityCurve(benchmark::State& state) {
  const kv::ContinuousParameters p{4, 1};
  for (auto _ : state)
    for (int column = 0; column < 1920; ++column)
      benchmark::DoNotOptimize(kv::Density(ContinuousKind::StudentT, p, -10.0 + column / 96.0));
}
BENCHMARK(BM_DensityCurve)->Unit(benchmark::kMicrosecond);

// The table of n = 999 by the recurrence (goal: 50 ms) ...
void BM_BinomialTable(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(kv::BinomialTableLines(999));
}
BENCHMARK(BM_BinomialTable)->Unit(benchmark::kMillisecond);

// ... against forming three factorials for every row.
void BM_BinomialTableByFactorials(benchmark::State& state) {
  for (auto _ : state) {
    for (unsigned long c = 1; c < 999; ++c) {
      mpz_class n, k, rest;
      mpz_fac_ui(n.get_mpz_t(), 999);
      mpz_fac_ui(k.get_mpz_t(), c);
      mpz_fac_ui(rest.get_mpz_t(), 999 - c);
      mpz_class q = n / (k * rest);
      benchmark::DoNotOptimize(q.get_str());
    }
  }
}
BENCHMARK(BM_BinomialTableByFactorials)->Unit(benchmark::kMillisecond);

// 500000 points with the picture (goal: 15 ms).
void BM_MonteCarloSample(benchmark::State& state) {
  for (auto _ : state) {
    std::mt19937_64 generator(3);
    QImage picture = kv::EmptyMonteCarloPicture();
    benchmark::DoNotOptimize(kv::ThrowPoints(generator, 500000, &picture));
  }
}
BENCHMARK(BM_MonteCarloSample)->Unit(benchmark::kMillisecond);

// The five counts of n 999, k 999 with their texts (goal: 5 ms).
void BM_SelectionCounts(benchmark::State& state) {
  for (auto _ : state) {
    const auto counts = kv::CountSelections(999, 999);
    benchmark::DoNotOptimize(kv::CountText(counts->combinationWith));
    benchmark::DoNotOptimize(kv::CountText(counts->variationWith));
  }
}
BENCHMARK(BM_SelectionCounts)->Unit(benchmark::kMicrosecond);

// The references: the bare formulas of each table written out with the C library, at the same rows.
volatile double sink = 0;

// The gamma-function density of F (3, 3) or Student-t (3) at every row of a quantile table.
double BareQuantileRows() {
  return kv::bench::MedianMilliseconds(9, [] {
    double s = 0;
    for (int row = 1; row <= kv::kQuantileRows; ++row) {
      const double x = row / 100.0;
      s += std::exp(std::lgamma(3.0) - 2 * std::lgamma(1.5)) * std::pow(x, 0.5) * std::pow(1 + x, -3.0);
    }
    sink = s;
  });
}

double BareChiSquareDensity() {
  return kv::bench::MedianMilliseconds(9, [] {
    double s = 0;
    for (int i = 0; i <= 10000; ++i) {
      const double x = i * 0.001;
      s += std::pow(x, 1.5) * std::exp(-x / 2) / (std::pow(2, 2.5) * std::tgamma(2.5));
    }
    sink = s;
  });
}

double BareNormalTable() {
  return kv::bench::MedianMilliseconds(9, [] {
    double s = 0;
    for (int i = 0; i < 10000; ++i) {
      const double z = (-5 + i * 0.001 - 0.5) / 2;
      s += std::exp(-z * z / 2) / (2 * std::sqrt(2 * M_PI)) + 0.5 * std::erfc(-z / std::sqrt(2.0));
    }
    sink = s;
  });
}

double BareDensityCurve() {
  return kv::bench::MedianMilliseconds(99, [] {
    double s = 0;
    for (int column = 0; column < 1920; ++column) {
      const double x = -10.0 + column / 96.0;
      s += std::exp(std::lgamma(2.5) - std::lgamma(2.0)) / std::sqrt(4 * M_PI) * std::pow(1 + x * x / 4, -2.5);
    }
    sink = s;
  });
}

// The binomial coefficients of n = 999 by the recurrence, with their texts.
double BareBinomialRows() {
  return kv::bench::MedianMilliseconds(9, [] {
    mpz_class c = 1;
    std::size_t length = 0;
    for (unsigned long k = 0; k < 999; ++k) {
      c = c * (999 - k) / (k + 1);
      length += c.get_str().size();
    }
    sink = double(length);
  });
}

// 500000 points drawn and tested against the circle.
double BareMonteCarloPoints() {
  return kv::bench::MedianMilliseconds(9, [] {
    std::mt19937_64 generator(3);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    long inside = 0;
    for (int i = 0; i < 500000; ++i) {
      const double x = unit(generator), y = unit(generator);
      inside += x * x + y * y <= 1;
    }
    sink = double(inside);
  });
}

// The five counts of n 999, k 999 by the GMP functions, two of them written out.
double BareSelectionCounts() {
  return kv::bench::MedianMilliseconds(99, [] {
    mpz_class with, power, without, variations, permutations;
    mpz_bin_uiui(with.get_mpz_t(), 999 + 999 - 1, 999);
    mpz_ui_pow_ui(power.get_mpz_t(), 999, 999);
    mpz_bin_uiui(without.get_mpz_t(), 999, 999);
    mpz_fac_ui(variations.get_mpz_t(), 999);
    mpz_fac_ui(permutations.get_mpz_t(), 999);
    sink = double(with.get_str().size() + power.get_str().size());
  });
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  kv::bench::RecordingReporter<> reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // Each goal: its milliseconds over the bare formulas as measured on 2026-12-19.
  const double quantile = BareQuantileRows();
  reporter.Goal("BM_QuantileTable/" + std::to_string(int(ContinuousKind::F)), "quantile_table_f33", quantile,
                100 / 0.059);
  reporter.Goal("BM_QuantileTable/" + std::to_string(int(ContinuousKind::StudentT)), "quantile_table_t3", quantile,
                100 / 0.059);
  reporter.Goal("BM_ChiSquareDensityTable", "chi_square_density_10000", BareChiSquareDensity(), 20 / 0.21);
  reporter.Goal("BM_NormalTable", "normal_table_10000", BareNormalTable(), 10 / 0.18);
  reporter.Goal("BM_DensityCurve", "density_curve_1920", BareDensityCurve(), 5 / 0.07);
  reporter.Goal("BM_BinomialTable", "binomial_table_999", BareBinomialRows(), 50 / 0.77);
  reporter.Goal("BM_MonteCarloSample", "monte_carlo_500000", BareMonteCarloPoints(), 15 / 14.8);
  reporter.Goal("BM_SelectionCounts", "selection_counts_999", BareSelectionCounts(), 5 / 0.037);
  return 0;
}
