// The binomial, Poisson and hypergeometric distributions: the probabilities P(X = k) with their running
// sums, the five probability columns of the results window, and the acceptance range and the error of the
// second kind of a binomial test. No widgets.
#pragma once

#include <QString>
#include <QStringList>
#include <limits>
#include <vector>

#include "core/numerics/numeric.h"  // Extended

namespace kv {

// P(X = k) and F(k) = P(X <= k) for k = 0, 1, …, last. `ok` is false when a term came out not finite.
struct DistributionTerms {
  std::vector<Extended> probabilities, sums;
  bool ok = true;
  // ln P(X = k) where the distribution gives it (binomial, Poisson; empty otherwise): the texts of terms and
  // sums below the range of the numbers are written from it.
  std::vector<Extended> logProbabilities;
  // P(X > last), what lies beyond the listed terms (the Poisson list ends), and its logarithm.
  Extended beyond = 0;
  Extended logBeyond = -std::numeric_limits<Extended>::infinity();
};

// B(n, p), k = 0 … n (0 <= p < 1).
DistributionTerms BinomialTerms(int n, Extended p);
// Poisson with mean m (m >= 0), k = 0 … last.
DistributionTerms PoissonTerms(Extended m, int last);
// Hypergeometric: a sample of n from N objects, d of them successes; k = 0 … n (d < N, n < N).
DistributionTerms HypergeometricTerms(int N, int d, int n);

// The texts the graph window reads: each value with 15 significant digits.
QStringList GraphListTexts(const std::vector<Extended>& values);

// The five lists of the results window for k = 0 … x, built from the running sums written with 15
// significant digits and read back (C(k)); every number has 8 decimals and the locale's separator.
struct ProbabilityColumnTexts {
  QStringList exactly;  // "G(0) =  " + ten blanks + C(0); "G(k) - G(k-1) =  " + C(k) - C(k-1)
  QStringList atMost;   // "G(k) =  " + C(k)
  QStringList atLeast;  // "G(0) =  1,00000000"; "1 - G(k-1) =  " + 1 - C(k-1)
  QStringList more;     // "1 - G(k) =  " + 1 - C(k)
  QStringList less;     // "G(k-1) =  " + C(k-1) for k >= 1, then one empty line
};
ProbabilityColumnTexts ProbabilityColumns(const DistributionTerms& terms, int x);

// ---- Hypothesis test ---------------------------------------------------------------------------------

enum class TestKind { Left, Right, Both };

// The acceptance range [acceptFrom, acceptTo] of a binomial test of p with n tests and the significance
// level alpha (a fraction, 0 < alpha < 1), and the sums next to its limits that decide it.
struct HypothesisLimits {
  int acceptFrom = 0, acceptTo = 0;
  // Left-sided: F(acceptFrom - 1) <= alpha < F(acceptFrom). Right-sided: 1 - F(acceptTo) <= alpha.
  // Both-sided: each tail at most alpha / 2.
  Extended lowTail = 0;   // P(X < acceptFrom)
  Extended highTail = 0;  // P(X > acceptTo)
};
HypothesisLimits FindHypothesisLimits(TestKind kind, int n, Extended p, Extended alpha);

// Whether k lies in the acceptance set of the test: left-sided k >= from, right-sided k <= to,
// both-sided from <= k <= to. The one rule for the table, the risk label, the curve and the bars.
bool InAcceptanceSet(TestKind kind, int from, int to, int k);

// The error of the second kind at the true probability p1: P(X in the acceptance set) under B(n, p1).
Extended SecondKindRisk(TestKind kind, int from, int to, int n, Extended p1);

// The error of the second kind for one test at many true probabilities, as the risk curve needs it: the
// ratios (n - k) / (k + 1) of the terms are computed once, so each probability costs one pass of
// multiplications.
class SecondKindCurve {
 public:
  SecondKindCurve(TestKind kind, int from, int to, int n);
  Extended At(Extended p1) const;

 private:
  TestKind kind_;
  int from_, to_, n_;
  std::vector<Extended> ratios_;
};

// The table of the second kind: 101 lines, p1 = 0, 0.01, …, 1, each "p1\trisk" with the texts of
// SecondKindLine.
struct SecondKindRow {
  Extended p1 = 0, risk = 0;
};
std::vector<SecondKindRow> SecondKindTable(TestKind kind, int from, int to, int n);

}  // namespace kv
