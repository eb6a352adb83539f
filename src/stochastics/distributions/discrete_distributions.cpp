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
  if (first >= kSafeStart) {
    // From P(0) = q^n upwards: P(k + 1) = P(k) (n - k) / (k + 1) p / q.
    v[0] = first;
    for (int k = 0; k < n; ++k) v[std::size_t(k) + 1] = v[std::size_t(k)] * Extended(n - k) / Extended(k + 1) * ratio;
  } else {
    // q^n is too small to start from: start at the mode, from its logarithm, and go both ways.
    const int mode = std::clamp(int(std::floor((n + 1) * p)), 0, n);
    const Extended logP = std::log(p), logQ = std::log1p(-p);
    v[std::size_t(mode)] = std::exp(LogChoose(n, mode) + mode * logP + (n - mode) * logQ);
    for (int k = mode; k < n; ++k) v[std::size_t(k) + 1] = v[std::size_t(k)] * Extended(n - k) / Extended(k + 1) * ratio;
    for (int k = mode; k > 0; --k) v[std::size_t(k) - 1] = v[std::size_t(k)] * Extended(k) / Extended(n - k + 1) / ratio;
  }
  return WithSums(std::move(v));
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
  return WithSums(std::move(v));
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
  // numbers (1E-4932) with the digits it still holds.
  const auto number = [](Extended v) {
    if (v != 0 && std::fabs(v) < LDBL_MIN) return CertainShortText(v, std::numeric_limits<Extended>::denorm_min(), 6);
    return FixedSignificantText(v, 8, 12, 6);
  };
  // P(X = k) as its term and the tails P(X >= k) summed from the far end, so that small ones keep their
  // digits, which a difference of sums near 1 loses; what lies beyond the listed terms (a Poisson list
  // ends) is 1 minus their sum, 0 within its rounding.
  const std::vector<Extended>& p = terms.probabilities;
  std::vector<Extended> atLeast(p.size() + 1, 0);
  if (!p.empty()) {
    const Extended beyond = 1 - terms.sums.back();
    atLeast[p.size()] = beyond > 4 * Extended(p.size()) * LDBL_EPSILON ? beyond : 0;
  }
  for (std::size_t k = p.size(); k-- > 0;) atLeast[k] = atLeast[k + 1] + p[k];
  Extended previous = 0;
  for (int k = 0; k <= x; ++k) {
    const Extended ck = ReadBack(terms.sums[std::size_t(k)]);
    const QString K = IntegerText(k), before = IntegerText(k - 1);
    if (k == 0) {
      c.exactly << QStringLiteral("G(0) =  ") + QString(10, QChar(' ')) + number(p[0]);
      c.atLeast << QStringLiteral("G(0) =  ") + FixedText(1, 8, 12);
    } else {
      c.exactly << "G(" + K + ") - G(" + before + ") =  " + number(p[std::size_t(k)]);
      c.atLeast << "1 - G(" + before + ") =  " + number(atLeast[std::size_t(k)]);
      c.less << "G(" + before + ") =  " + number(previous);
    }
    c.atMost << "G(" + K + ") =  " + number(ck);
    c.more << "1 - G(" + K + ") =  " + number(atLeast[std::size_t(k) + 1]);
    previous = ck;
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
