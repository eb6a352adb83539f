#include "stochastics/distributions/discrete_distributions.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "core/number_text.h"
#include "core/significant_text.h"

namespace kv {

namespace {

// Below this a start term of a forward recurrence could lose digits in the subnormal range.
constexpr Extended kSafeStart = LDBL_MIN * 1e20L;

DistributionTerms WithSums(std::vector<Extended> probabilities) {
  DistributionTerms terms;
  terms.probabilities = std::move(probabilities);
  terms.sums.reserve(terms.probabilities.size());
  Extended sum = 0;
  for (const Extended v : terms.probabilities) {
    if (!std::isfinite(v)) terms.ok = false;
    terms.sums.push_back(sum += v);
  }
  return terms;
}

Extended LogChoose(int n, int k) {
  return std::lgamma(Extended(n) + 1) - std::lgamma(Extended(k) + 1) - std::lgamma(Extended(n - k) + 1);
}

// ln(e^a + e^b) without leaving the range of the numbers.
Extended LogSum(Extended a, Extended b) {
  if (a < b) std::swap(a, b);
  if (b == -std::numeric_limits<Extended>::infinity()) return a;
  return a + std::log1p(std::exp(b - a));
}

// A positive value below the range of the numbers, from its natural logarithm: six significant digits and
// the power of ten.
QString TextOfLogarithm(Extended logValue) {
  const Extended decimal = logValue / std::log(10.0L);
  Extended exponent = std::floor(decimal);
  Extended mantissa = std::pow(10.0L, decimal - exponent);
  if (std::nearbyint(mantissa * 1e5L) >= 1e6L) {
    exponent += 1;
    mantissa /= 10;
  }
  return ShortText(mantissa, 6) + QStringLiteral("E") + IntegerText((long long)exponent);
}

// C(k): the running sum as the graph list writes it (15 significant digits), read back.
Extended ReadBack(Extended sum) {
  const QString text = ShortText(sum, 15);
  const std::optional<double> v = NumberFromText(text);
  return v ? Extended(*v) : sum;
}

}  // namespace

DistributionTerms BinomialTerms(int n, Extended p) {
  n = std::max(n, 0);
  std::vector<Extended> v(std::size_t(n) + 1, 0);
  if (p <= 0) {
    v[0] = 1;
    return WithSums(std::move(v));
  }
  const Extended q = 1 - p;
  const Extended ratio = p / q;
  const Extended first = std::pow(q, Extended(n));
  const Extended logP = std::log(p), logQ = std::log1p(-p);
  const auto logTerm = [&](int k) { return LogChoose(n, k) + k * logP + (n - k) * logQ; };
  // The logarithms where a term at an end of the list falls below the range of the numbers.
  std::vector<Extended> logs;
  if (p < 1 && std::min(first, std::pow(p, Extended(n))) < kSafeStart)
    for (int k = 0; k <= n; ++k) logs.push_back(logTerm(k));
  if (first >= kSafeStart) {
    // From P(0) = q^n upwards: P(k + 1) = P(k) (n - k) / (k + 1) p / q.
    v[0] = first;
    for (int k = 0; k < n; ++k) v[std::size_t(k) + 1] = v[std::size_t(k)] * Extended(n - k) / Extended(k + 1) * ratio;
  } else {
    // q^n is too small to start from: start at the mode, from its logarithm, and go both ways.
    const int mode = std::clamp(int(std::floor((n + 1) * p)), 0, n);
    v[std::size_t(mode)] = std::exp(logTerm(mode));
    for (int k = mode; k < n; ++k) v[std::size_t(k) + 1] = v[std::size_t(k)] * Extended(n - k) / Extended(k + 1) * ratio;
    for (int k = mode; k > 0; --k) v[std::size_t(k) - 1] = v[std::size_t(k)] * Extended(k) / Extended(n - k + 1) / ratio;
  }
  DistributionTerms terms = WithSums(std::move(v));
  terms.logProbabilities = std::move(logs);
  return terms;
}

DistributionTerms PoissonTerms(Extended m, int last) {
  last = std::max(last, 0);
  std::vector<Extended> v(std::size_t(last) + 1, 0);
  if (m <= 0) {
    v[0] = 1;
    return WithSums(std::move(v));
  }
  // e^-m stays a normal number for every mean the window takes (m < 10000).
  v[0] = std::exp(-m);
  for (int k = 0; k < last; ++k) v[std::size_t(k) + 1] = v[std::size_t(k)] * m / Extended(k + 1);
  DistributionTerms terms = WithSums(std::move(v));
  const Extended logM = std::log(m);
  const auto logTerm = [&](int k) { return -m + k * logM - std::lgamma(Extended(k) + 1); };
  if (terms.probabilities.back() < kSafeStart)
    for (int k = 0; k <= last; ++k) terms.logProbabilities.push_back(logTerm(k));
  // The terms past the list, summed until they fall below 1E-26 of their sum beyond the mode; 1 minus the
  // listed sum would keep only the rounding of a small tail.
  Extended reference = logTerm(last + 1), scaled = 0;
  for (int k = last + 1; k < last + 100000; ++k) {
    const Extended l = logTerm(k);
    if (l > reference) {
      scaled = scaled * std::exp(reference - l) + 1;
      reference = l;
    } else {
      scaled += std::exp(l - reference);
    }
    if (k > m && l < reference - 60) break;
  }
  terms.logBeyond = reference + std::log(scaled);
  terms.beyond = std::exp(terms.logBeyond);
  return terms;
}

DistributionTerms HypergeometricTerms(int N, int d, int n) {
  n = std::max(n, 0);
  std::vector<Extended> v(std::size_t(n) + 1, 0);
  const int failures = N - d;
  const int first = std::max(0, n - failures);
  const int lastK = std::min(n, d);
  if (N <= 0 || d < 0 || failures < 0 || first > lastK) return WithSums(std::move(v));
  // The first possible count directly: the coefficients of totals below 1000 fit the extended range.
  if (N < 1000)
    v[std::size_t(first)] = Binomial(d, first) * Binomial(failures, n - first) / Binomial(N, n);
  else
    v[std::size_t(first)] = std::exp(LogChoose(d, first) + LogChoose(failures, n - first) - LogChoose(N, n));
  // P(k + 1) = P(k) (d - k)(n - k) / ((k + 1)(N - d - n + k + 1)).
  for (int k = first; k < lastK; ++k)
    v[std::size_t(k) + 1] = v[std::size_t(k)] * Extended(d - k) * Extended(n - k) /
                            (Extended(k + 1) * Extended(failures - n + k + 1));
  return WithSums(std::move(v));
}

QStringList GraphListTexts(const std::vector<Extended>& values) {
  QStringList texts;
  texts.reserve(qsizetype(values.size()));
  for (const Extended v : values) texts << ShortText(v, 15);
  return texts;
}

ProbabilityColumnTexts ProbabilityColumns(const DistributionTerms& terms, int x) {
  ProbabilityColumnTexts c;
  x = std::min<int>(x, int(terms.sums.size()) - 1);
  // Eight decimals, or the significant digits of a small probability; one below the normal range of the
  // numbers (1E-4932) from its logarithm where the distribution gives it, else with the digits it still holds.
  const auto number = [](Extended v, Extended logValue) {
    if (std::fabs(v) < LDBL_MIN && std::isfinite(logValue)) return TextOfLogarithm(logValue);
    if (v != 0 && std::fabs(v) < LDBL_MIN) return CertainShortText(v, std::numeric_limits<Extended>::denorm_min(), 6);
    return FixedSignificantText(v, 8, 12, 6);
  };
  // P(X = k) as its term and the tails P(X >= k) summed from the far end, so that small ones keep their
  // digits, which a difference of sums near 1 loses; the list may end before the distribution does.
  const std::vector<Extended>& p = terms.probabilities;
  const std::size_t size = p.size();
  constexpr Extended none = -std::numeric_limits<Extended>::infinity();
  std::vector<Extended> atLeast(size + 1, 0);
  atLeast[size] = terms.beyond;
  for (std::size_t k = size; k-- > 0;) atLeast[k] = atLeast[k + 1] + p[k];
  // The same sums in logarithms, for the values below the range of the numbers.
  const bool logs = terms.logProbabilities.size() == size;
  const auto logOf = [&](std::size_t k) { return logs ? terms.logProbabilities[k] : none; };
  std::vector<Extended> logAtLeast(size + 1, logs ? terms.logBeyond : none), logAtMost(size, none);
  for (std::size_t k = size; logs && k-- > 0;) logAtLeast[k] = LogSum(logAtLeast[k + 1], logOf(k));
  for (std::size_t k = 0; logs && k < size; ++k) logAtMost[k] = k == 0 ? logOf(0) : LogSum(logAtMost[k - 1], logOf(k));
  Extended previous = 0, previousLog = none;
  for (int k = 0; k <= x; ++k) {
    const std::size_t i = std::size_t(k);
    const Extended ck = ReadBack(terms.sums[i]);
    const QString K = IntegerText(k), before = IntegerText(k - 1);
    if (k == 0) {
      c.exactly << QStringLiteral("G(0) =  ") + QString(10, QChar(' ')) + number(p[0], logOf(0));
      c.atLeast << QStringLiteral("G(0) =  ") + FixedText(1, 8, 12);
    } else {
      c.exactly << "G(" + K + ") - G(" + before + ") =  " + number(p[i], logOf(i));
      c.atLeast << "1 - G(" + before + ") =  " + number(atLeast[i], logAtLeast[i]);
      c.less << "G(" + before + ") =  " + number(previous, previousLog);
    }
    c.atMost << "G(" + K + ") =  " + number(ck, logAtMost[i]);
    c.more << "1 - G(" + K + ") =  " + number(atLeast[i + 1], logAtLeast[i + 1]);
    previous = ck;
    previousLog = logAtMost[i];
  }
  c.less << QString();
  return c;
}

// ---- Hypothesis test ---------------------------------------------------------------------------------

HypothesisLimits FindHypothesisLimits(TestKind kind, int n, Extended p, Extended alpha) {
  const DistributionTerms terms = BinomialTerms(n, p);
  std::vector<Extended> F(terms.sums.size());
  for (std::size_t i = 0; i < F.size(); ++i) F[i] = ReadBack(terms.sums[i]);
  const auto firstReaching = [&](Extended level, int otherwise) {
    for (int i = 0; i <= n; ++i)
      if (level <= F[std::size_t(i)]) return i;
    return otherwise;
  };
  HypothesisLimits limits;
  switch (kind) {
    case TestKind::Left:
      limits.acceptFrom = firstReaching(alpha, n + 1);
      limits.acceptTo = n;
      break;
    case TestKind::Right: {
      // The highest i with F(i) <= 1 - alpha; the range ends one above it, at 0 when there is none.
      int c = 0;
      for (int i = n; i >= 0; --i)
        if (F[std::size_t(i)] <= 1 - alpha) {
          c = i + 1;
          break;
        }
      limits.acceptFrom = 0;
      limits.acceptTo = c;
      break;
    }
    case TestKind::Both:
      limits.acceptFrom = firstReaching(alpha / 2, n);
      limits.acceptTo = firstReaching(1 - alpha / 2, n);
      break;
  }
  const auto at = [&](int i) { return i < 0 ? Extended(0) : i > n ? Extended(1) : F[std::size_t(i)]; };
  limits.lowTail = kind == TestKind::Right ? 0 : at(limits.acceptFrom - 1);
  limits.highTail = kind == TestKind::Left ? 0 : 1 - at(limits.acceptTo);
  return limits;
}

bool InAcceptanceSet(TestKind kind, int from, int to, int k) {
  switch (kind) {
    case TestKind::Left:
      return k >= from;
    case TestKind::Right:
      return k <= to;
    case TestKind::Both:
      return k >= from && k <= to;
  }
  return false;
}

Extended SecondKindRisk(TestKind kind, int from, int to, int n, Extended p1) {
  if (p1 >= 1) return InAcceptanceSet(kind, from, to, n) ? 1 : 0;
  const DistributionTerms terms = BinomialTerms(n, p1);
  Extended risk = 0;
  for (int k = 0; k <= n; ++k)
    if (InAcceptanceSet(kind, from, to, k)) risk += terms.probabilities[std::size_t(k)];
  return risk;
}

SecondKindCurve::SecondKindCurve(TestKind kind, int from, int to, int n)
    : kind_(kind), from_(from), to_(to), n_(std::max(n, 0)), ratios_(std::size_t(n_)) {
  for (int k = 0; k < n_; ++k) ratios_[std::size_t(k)] = Extended(n_ - k) / Extended(k + 1);
}

Extended SecondKindCurve::At(Extended p1) const {
  if (p1 <= 0) return InAcceptanceSet(kind_, from_, to_, 0) ? 1 : 0;
  if (p1 >= 1) return InAcceptanceSet(kind_, from_, to_, n_) ? 1 : 0;
  const Extended q = 1 - p1, ratio = p1 / q;
  Extended term = std::pow(q, Extended(n_));
  // Past the last count of the set nothing is added.
  const int last = kind_ == TestKind::Left ? n_ : std::min(to_, n_);
  if (term < kSafeStart) return SecondKindRisk(kind_, from_, to_, n_, p1);
  Extended risk = 0;
  for (int k = 0;; ++k) {
    if (InAcceptanceSet(kind_, from_, to_, k)) risk += term;
    if (k >= last) break;
    term *= ratios_[std::size_t(k)] * ratio;
  }
  return risk;
}

std::vector<SecondKindRow> SecondKindTable(TestKind kind, int from, int to, int n) {
  std::vector<SecondKindRow> rows;
  rows.reserve(101);
  for (int t = 0; t <= 100; ++t) {
    const Extended p1 = Extended(t) / 100;
    rows.push_back({p1, SecondKindRisk(kind, from, to, n, p1)});
  }
  return rows;
}

}  // namespace kv
