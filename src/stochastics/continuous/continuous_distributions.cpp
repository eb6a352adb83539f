#include "stochastics/continuous/continuous_distributions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "core/significant_text.h"

namespace kv {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kTiny = 1e-300;
constexpr double kEpsilon = 1e-16;

// Series of P(a, x) for x < a + 1.
double GammaSeries(double a, double x) {
  double term = 1.0 / a;
  double sum = term;
  for (int n = 1; n < 10000; ++n) {
    term *= x / (a + n);
    sum += term;
    if (std::fabs(term) < std::fabs(sum) * kEpsilon) break;
  }
  return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// Continued fraction of Q(a, x) for x >= a + 1 (modified Lentz).
double GammaFraction(double a, double x) {
  double b = x + 1.0 - a;
  double c = 1.0 / kTiny;
  double d = 1.0 / b;
  double h = d;
  for (int i = 1; i < 10000; ++i) {
    const double an = -i * (i - a);
    b += 2.0;
    d = an * d + b;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = b + an / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1.0 / d;
    const double delta = d * c;
    h *= delta;
    if (std::fabs(delta - 1.0) < kEpsilon) break;
  }
  return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

// Continued fraction of the incomplete beta function (modified Lentz).
double BetaFraction(double a, double b, double x) {
  const double qab = a + b, qap = a + 1.0, qam = a - 1.0;
  double c = 1.0;
  double d = 1.0 - qab * x / qap;
  if (std::fabs(d) < kTiny) d = kTiny;
  d = 1.0 / d;
  double h = d;
  for (int m = 1; m < 10000; ++m) {
    const int m2 = 2 * m;
    double aa = m * (b - m) * x / ((qam + m2) * (a + m2));
    d = 1.0 + aa * d;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = 1.0 + aa / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1.0 / d;
    h *= d * c;
    aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2));
    d = 1.0 + aa * d;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = 1.0 + aa / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1.0 / d;
    const double delta = d * c;
    h *= delta;
    if (std::fabs(delta - 1.0) < kEpsilon) break;
  }
  return h;
}

bool Symmetric(ContinuousKind kind) { return kind == ContinuousKind::Gaussian || kind == ContinuousKind::StudentT; }

long long Thousandths(double v) { return std::llround(v * 1000.0); }

// The row count K + 1 of a table that ends with its last row not beyond `to` (halves to even).
long long InclusiveCount(long long from, long long to, long long step) {
  return static_cast<long long>(std::nearbyint(static_cast<double>(to - from) / static_cast<double>(step))) + 1;
}

}  // namespace

double RegularizedGammaP(double a, double x) {
  if (x <= 0) return 0;
  if (x < a + 1.0) return GammaSeries(a, x);
  return 1.0 - GammaFraction(a, x);
}

double RegularizedBeta(double a, double b, double x) {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  const double front =
      std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) + b * std::log1p(-x));
  if (x < (a + 1.0) / (a + b + 2.0)) return front * BetaFraction(a, b, x) / a;
  return 1.0 - front * BetaFraction(b, a, 1.0 - x) / b;
}

double StandardNormalCdf(double z) { return 0.5 * std::erfc(-z / std::numbers::sqrt2); }

double NormalDensity(double mean, double variance, double x) {
  const double d = x - mean;
  return std::exp(-d * d / (2.0 * variance)) / std::sqrt(2.0 * std::numbers::pi * variance);
}

double NormalCdf(double mean, double variance, double x) { return StandardNormalCdf((x - mean) / std::sqrt(variance)); }

double Density(ContinuousKind kind, const ContinuousParameters& p, double x) {
  using std::log;
  switch (kind) {
    case ContinuousKind::Maxwell: {
      if (x <= 0) return 0;
      const double s = p.a;
      return std::exp(0.5 * log(2.0 / std::numbers::pi) + 2.0 * log(x) - x * x / (2.0 * s * s) - 3.0 * log(s));
    }
    case ContinuousKind::Exponential:
      return x < 0 ? 0 : p.a * std::exp(-p.a * x);
    case ContinuousKind::Weibull:
      if (x < 0) return 0;
      if (x == 0) return p.b > 1 ? 0 : p.b == 1 ? p.a : kInfinity;
      return std::exp(log(p.a) + log(p.b) + (p.b - 1.0) * log(x) - p.a * std::pow(x, p.b));
    case ContinuousKind::Gaussian:
      return NormalDensity(0, p.a, x);
    case ContinuousKind::ChiSquare: {
      const double k = p.a / 2.0;
      if (x < 0) return 0;
      if (x == 0) return k > 1 ? 0 : k == 1 ? 0.5 : kInfinity;
      return std::exp((k - 1.0) * log(x) - x / 2.0 - k * std::numbers::ln2 - std::lgamma(k));
    }
    case ContinuousKind::StudentT: {
      const double n = p.a;
      return std::exp(std::lgamma((n + 1.0) / 2.0) - std::lgamma(n / 2.0) - 0.5 * log(n * std::numbers::pi) -
                      (n + 1.0) / 2.0 * std::log1p(x * x / n));
    }
    case ContinuousKind::F: {
      const double a = p.a, b = p.b;
      if (x < 0) return 0;
      if (x == 0) return a > 2 ? 0 : a == 2 ? 1 : kInfinity;
      const double logBeta = std::lgamma(a / 2.0) + std::lgamma(b / 2.0) - std::lgamma((a + b) / 2.0);
      return std::exp(a / 2.0 * log(a / b) + (a / 2.0 - 1.0) * log(x) - (a + b) / 2.0 * std::log1p(a * x / b) -
                      logBeta);
    }
  }
  return 0;
}

double Cdf(ContinuousKind kind, const ContinuousParameters& p, double x) {
  switch (kind) {
    case ContinuousKind::Maxwell: {
      if (x <= 0) return 0;
      const double u = x / p.a;
      return std::erf(u / std::numbers::sqrt2) - std::sqrt(2.0 / std::numbers::pi) * u * std::exp(-u * u / 2.0);
    }
    case ContinuousKind::Exponential:
      return x <= 0 ? 0 : -std::expm1(-p.a * x);
    case ContinuousKind::Weibull:
      return x <= 0 ? 0 : -std::expm1(-p.a * std::pow(x, p.b));
    case ContinuousKind::Gaussian:
      return NormalCdf(0, p.a, x);
    case ContinuousKind::ChiSquare:
      return RegularizedGammaP(p.a / 2.0, x / 2.0);
    case ContinuousKind::StudentT: {
      const double n = p.a;
      const double tail = 0.5 * RegularizedBeta(n / 2.0, 0.5, n / (n + x * x));
      return x >= 0 ? 1.0 - tail : tail;
    }
    case ContinuousKind::F:
      if (x <= 0) return 0;
      return RegularizedBeta(p.a / 2.0, p.b / 2.0, p.a * x / (p.a * x + p.b));
  }
  return 0;
}

double Quantile(ContinuousKind kind, const ContinuousParameters& p, double probability) {
  if (Symmetric(kind) && probability < 0.5) return -Quantile(kind, p, 1.0 - probability);
  double lo = 0;
  double hi = 1;
  for (int i = 0; i < 2000 && Cdf(kind, p, hi) < probability; ++i) {
    lo = hi;
    hi *= 2.0;
  }
  double x = 0.5 * (lo + hi);
  for (int i = 0; i < 300; ++i) {
    const double error = Cdf(kind, p, x) - probability;
    if (error == 0) return x;
    if (error < 0)
      lo = x;
    else
      hi = x;
    if (hi - lo <= 1e-12 * std::max(1.0, std::fabs(x))) break;
    // Newton's step where it stays inside the bracket, halving elsewhere.
    const double slope = Density(kind, p, x);
    double next = slope > 0 && std::isfinite(slope) ? x - error / slope : lo - 1;
    if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
    if (std::fabs(next - x) <= 1e-13 * std::max(1.0, std::fabs(x))) {
      x = next;
      break;
    }
    x = next;
  }
  return x;
}

long long TableRowCount(double from, double to, double step, bool includeEnd) {
  const long long f = Thousandths(from), t = Thousandths(to), s = Thousandths(step);
  if (s <= 0 || t <= f) return 0;
  if (includeEnd) return InclusiveCount(f, t, s);
  return (t - f + s - 1) / s;
}

std::vector<double> TableAbscissae(double from, double to, double step, bool includeEnd) {
  const long long count = TableRowCount(from, to, step, includeEnd);
  const long long f = Thousandths(from), s = Thousandths(step);
  std::vector<double> rows;
  rows.reserve(static_cast<std::size_t>(std::max(0LL, count)));
  for (long long i = 0; i < count; ++i) rows.push_back(static_cast<double>(f + i * s) / 1000.0);
  return rows;
}

std::optional<int> RangeRefusal(double from, double to, double step, bool includeEnd) {
  const long long f = Thousandths(from), t = Thousandths(to), s = Thousandths(step);
  if (t <= f) return 85;
  if (s <= 0) return 84;
  if (s > t - f) return 86;
  if (TableRowCount(from, to, step, includeEnd) > kMaxTableRows) return 185;
  return std::nullopt;
}

QString TailValueText(double value, int decimals, int precision) {
  // A double below the normal range holds fewer digits than six: it shows those it holds.
  if (value != 0 && std::isfinite(value) && std::fabs(value) < std::numeric_limits<double>::min())
    return CertainShortText(value, Extended(std::numeric_limits<double>::denorm_min()) / 2, 6);
  return FixedSignificantText(value, decimals, precision);
}

QString DensityValueText(ContinuousKind kind, const ContinuousParameters& p, double x) {
  const double value = Density(kind, p, x);
  if (!std::isfinite(value)) return QStringLiteral("Overflow");
  int decimals = 5;
  if (kind == ContinuousKind::Maxwell || kind == ContinuousKind::Exponential || kind == ContinuousKind::Weibull)
    decimals = 6;
  else if (kind == ContinuousKind::F)
    decimals = 3;
  // A density far in a tail is small but not 0: it keeps its significant digits.
  return TailValueText(value, decimals, 10);
}

QString DensityRow(ContinuousKind kind, const ContinuousParameters& p, double x) {
  // The abscissae are whole thousandths (TableAbscissae); others take the general text.
  const bool small = std::fabs(x) < 1e12;
  const long long k = small ? std::llround(x * 1000.0) : 0;
  // Up to 15 digits (below 1E12) the short text of a whole number of thousandths is its exact decimal.
  const QString xText = ShortText(x, small && static_cast<double>(k) / 1000.0 == x ? 15 : 10);
  return u' ' + xText + u'\t' + DensityValueText(kind, p, x);
}

double MistakeProbability(int row) { return static_cast<double>(kQuantileRows - row) / 1000.0; }

double MistakeQuantile(ContinuousKind kind, const ContinuousParameters& p, int row) {
  const double alpha = MistakeProbability(row);
  switch (kind) {
    case ContinuousKind::Gaussian:
      return Quantile(kind, ContinuousParameters{1, 1}, 1.0 - alpha / 2.0);
    case ContinuousKind::StudentT:
      return Quantile(kind, p, 1.0 - alpha / 2.0);
    default:
      return Quantile(kind, p, 1.0 - alpha);
  }
}

QString QuantileRow(ContinuousKind kind, const ContinuousParameters& p, int row) {
  const double x = MistakeQuantile(kind, p, row);
  // A small quantile (near α = 1) keeps its significant digits, which the page's decimals would lose.
  QString text;
  switch (kind) {
    case ContinuousKind::Gaussian:
      text = FixedSignificantText(x, 5, 15);
      break;
    case ContinuousKind::F:
      text = FixedSignificantText(x, 3, 10);
      break;
    default:
      text = FixedSignificantText(x, 4, 10);
      break;
  }
  return QStringLiteral(" ") + ShortText(MistakeProbability(row), 10) + QLatin1Char('\t') + text;
}

QString FormulaText(ContinuousKind kind, const ContinuousParameters& values, const QString& a, const QString& b) {
  const QString pa = TrimDecimals(a);
  const QString pb = TrimDecimals(b);
  switch (kind) {
    case ContinuousKind::Maxwell:
      return QStringLiteral("SQRT(2/PI)*X^2*E^(-X^2/(2*%1^2))/%1^3").arg(pa);
    case ContinuousKind::Exponential:
      return QStringLiteral("%1*E^(-%1*X)").arg(pa);
    case ContinuousKind::Weibull:
      return QStringLiteral("%1*%2*X^(%2-1)*E^(-%1*X^%2)").arg(pa, pb);
    case ContinuousKind::Gaussian:
      return QStringLiteral("1/((2*PI*%1)^0%2").arg(pa, DecimalSeparatorChar()) + QStringLiteral("5)*E^(-X^2/(2*%1))").arg(pa);
    case ContinuousKind::ChiSquare: {
      const double n = values.a;
      const QString gamma = TrimDecimals(FixedText(std::tgamma(n / 2.0), 6, 10));
      return QStringLiteral("(X^((%1/2)-1)*E^(-X/2))/((2^(%1/2))*%2)").arg(pa, gamma);
    }
    case ContinuousKind::StudentT: {
      const double n = values.a;
      const double c =
          std::exp(std::lgamma((n + 1.0) / 2.0) - std::lgamma(n / 2.0)) / std::sqrt(n * std::numbers::pi);
      return QStringLiteral("%1*((1+X^2/%2))^(-(%2+1)/2)").arg(TrimDecimals(FixedText(c, 4, 12)), pa);
    }
    case ContinuousKind::F:
      return {};
  }
  return {};
}

CorrectedParameters CorrectParameters(ContinuousKind kind, std::optional<double> a, std::optional<double> b) {
  CorrectedParameters result;
  // An empty degree of freedom is one too small: it is corrected as 0 would be.
  double va = a.value_or(0);
  double vb = b.value_or(0);
  auto fixA = [&](bool wrong, double to) {
    if (wrong) {
      va = to;
      result.aChanged = true;
    }
  };
  auto fixB = [&](bool wrong, double to) {
    if (wrong) {
      vb = to;
      result.bChanged = true;
    }
  };
  switch (kind) {
    case ContinuousKind::Maxwell:
      fixA(va < 1, 1);
      break;
    case ContinuousKind::Exponential:
      fixA(va == 0, 1);
      break;
    case ContinuousKind::Weibull:
      fixA(va <= 0, 1);
      fixB(vb <= 0, 1);
      break;
    case ContinuousKind::Gaussian:
      fixA(va <= 0, 1);
      break;
    case ContinuousKind::ChiSquare:
      fixA(!a || va < 2, 3);
      break;
    case ContinuousKind::StudentT:
      fixA(!a || va < 3, 3);
      fixA(va > 2500, 2500);
      break;
    case ContinuousKind::F:
      fixA(!a || va <= 0, 1);
      fixB(!b || vb <= 0, 1);
      break;
  }
  result.values = {va, vb};
  return result;
}

}  // namespace kv
