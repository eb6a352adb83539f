#include "stochastics/statistics/regression.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "core/number_text.h"
#include "core/significant_text.h"
#include "core/exact_rationals.h"

namespace kv {

namespace {

// The fixed text of a coefficient: `decimals` decimals, but no more than the 12 significant digits the
// fit carries, so that a large coefficient shows no padded zeros in place of its digits.
QString Coefficient(double v, int decimals) {
  const double size = std::fabs(v);
  const int integerDigits = size >= 1 && std::isfinite(size) ? int(std::floor(std::log10(size))) + 1 : 1;
  return FixedText(v, std::clamp(12 - integerDigits, 0, decimals), 12);
}

// A factor of the function: its Coefficient text, or, where that holds fewer than four significant digits
// of a value that is not 0, the value with `decimals` significant digits, so that the function gives the
// fitted values and a factor that is not 0 never reads 0.
QString Factor(double v, int decimals) {
  return KeepSignificantDigits(v, Coefficient(v, decimals), decimals, std::clamp(decimals, 4, 12));
}

// "+N", "-N", or nothing when N is 0 (the fit takes rounding noise to 0).
QString AddedTerm(double v, int decimals) {
  if (v == 0) return {};
  const QString text = Factor(v, decimals);
  return text.startsWith(u'-') ? text : QStringLiteral("+") + text;
}

}  // namespace

namespace {

// Transformed values as a base plus offsets computed without cancellation, so that values far from 0
// but close together keep their digits: x - c, ln x - ln c = ln(1 + (x - c) / c), 1/x - 1/c = (c - x) / (x c).
// The differences are taken exactly on the typed decimals: a double of 99999999.000001 is off by a
// hundredth of the step 0.000001 to the next value.
struct Shifted {
  long double base = 0;
  std::vector<long double> offsets;
};

std::vector<mpq_class> Decimals(std::span<const double> values) {
  std::vector<mpq_class> exact;
  exact.reserve(values.size());
  for (double v : values) exact.push_back(RationalOfDouble(v));
  return exact;
}

mpq_class Mean(const std::vector<mpq_class>& values) {
  mpq_class sum = 0;
  for (const mpq_class& v : values) sum += v;
  return sum / mpq_class(static_cast<unsigned long>(values.size()));
}

Shifted Plain(std::span<const double> values) {
  const std::vector<mpq_class> exact = Decimals(values);
  const mpq_class c = Mean(exact);
  Shifted s;
  s.base = ExtendedOfRational(c);
  for (const mpq_class& v : exact) s.offsets.push_back(ExtendedOfRational(v - c));
  return s;
}

// For positive values only.
Shifted Logarithms(std::span<const double> values) {
  const std::vector<mpq_class> exact = Decimals(values);
  const mpq_class c = Mean(exact);
  Shifted s;
  s.base = std::log(ExtendedOfRational(c));
  for (const mpq_class& v : exact) s.offsets.push_back(std::log1p(ExtendedOfRational((v - c) / c)));
  return s;
}

// For values other than 0.
Shifted Reciprocals(std::span<const double> values) {
  const std::vector<mpq_class> exact = Decimals(values);
  const mpq_class& c = exact[0];
  Shifted s;
  s.base = 1 / ExtendedOfRational(c);
  for (const mpq_class& v : exact) s.offsets.push_back(ExtendedOfRational((c - v) / (v * c)));
  return s;
}

Shifted Sines(std::span<const double> values) {
  Shifted s;
  for (double v : values) s.offsets.push_back(std::sin(static_cast<long double>(v)));
  return s;
}

}  // namespace

RegressionFit FitRegression(int type, std::span<const double> x, std::span<const double> y) {
  RegressionFit fit;
  const size_t count = x.size();
  if (count != y.size() || count < 2) {
    fit.failure = 56;
    return fit;
  }
  for (size_t i = 0; i < count; ++i) {
    if (type == kLogarithmicRegression && !(x[i] > 0)) return {88};
    if (type == kGeometricRegression && (!(x[i] > 0) || !(y[i] > 0))) return {89};
    if (type == kReciprocalRegression && x[i] == 0) return {90};
    if (type == kExponentialRegression && !(y[i] > 0)) return {91};
  }
  const bool logX = type == kLogarithmicRegression || type == kGeometricRegression;
  const bool logY = type == kGeometricRegression || type == kExponentialRegression;
  const Shifted u = logX                              ? Logarithms(x)
                    : type == kReciprocalRegression   ? Reciprocals(x)
                    : type == kTrigonometricRegression ? Sines(x)
                                                      : Plain(x);
  const Shifted v = logY ? Logarithms(y) : Plain(y);
  // Centred sums of the offsets.
  long double uMean = 0, vMean = 0;
  for (size_t i = 0; i < count; ++i) {
    uMean += u.offsets[i];
    vMean += v.offsets[i];
  }
  uMean /= count;
  vMean /= count;
  long double qx = 0, qy = 0, qxy = 0, noise = 0;
  for (size_t i = 0; i < count; ++i) {
    const long double du = u.offsets[i] - uMean, dv = v.offsets[i] - vMean;
    qx += du * du;
    qy += dv * dv;
    qxy += du * dv;
    // The sine of an x rounded to a double may differ from the sine meant by as much as x's rounding.
    if (type == kTrigonometricRegression) noise = std::max(noise, 4 * DBL_EPSILON * std::fabs(x[i]) + LDBL_EPSILON);
  }
  // Equal x (after the transformation) leave no line.
  if (!(qx > noise * noise * count) || !std::isfinite(qx) || !std::isfinite(qxy)) {
    fit.failure = 92;
    return fit;
  }
  // A slope or an added term within the rounding of the values (doubles, as typed) and of the sums is 0.
  long double m = std::fabs(qxy) <= 4 * count * DBL_EPSILON * std::sqrt(qx * qy) ? 0 : qxy / qx;
  const long double vCentre = v.base + vMean, uPart = m * (u.base + uMean);
  long double b = vCentre - uPart;
  // A logarithm's rounding is absolute: ln of a double is off by up to its relative rounding.
  const long double scale = std::fabs(vCentre) + std::fabs(uPart) + (logY ? 1 : 0) + (logX ? std::fabs(m) : 0);
  if (std::fabs(b) <= 4 * DBL_EPSILON * scale) b = 0;
  if (qy > 0 && std::isfinite(qy)) {
    const long double r = qxy / std::sqrt(qx * qy);
    fit.r = double(std::min(1.0L, std::max(-1.0L, r)));
  }
  if (type == kGeometricRegression) b = std::exp(b);
  if (type == kExponentialRegression) {
    m = std::exp(m);
    b = std::exp(b);
  }
  if (!std::isfinite(m) || !std::isfinite(b)) {
    fit.failure = 92;
    fit.r.reset();
    return fit;
  }
  fit.m = double(m);
  fit.n = double(b);
  // The factor of a power or exponential fit (and the exponential's base) is never 0: one that comes out
  // 0 lies below the range of the numbers, as one that is not finite lies above it; one below the normal
  // range (1E-308) keeps too few of its digits to be written.
  const auto lost = [](double v) { return std::fabs(v) < DBL_MIN; };
  const bool factorLost = (logY && lost(fit.n)) || (type == kExponentialRegression && lost(fit.m));
  if (!std::isfinite(fit.m) || !std::isfinite(fit.n) || factorLost) {
    fit = RegressionFit{92};
  }
  return fit;
}

QString RegressionFunctionText(int type, double m, double n, int decimals) {
  const QString mt = Factor(m, decimals);
  switch (type) {
    case kLinearRegression: return mt + QStringLiteral("*X") + AddedTerm(n, decimals);
    case kLogarithmicRegression: return mt + QStringLiteral("*LN(X)") + AddedTerm(n, decimals);
    case kGeometricRegression: return Factor(n, decimals) + QStringLiteral("*X^(") + mt + u')';
    case kReciprocalRegression: return mt + QStringLiteral("/X") + AddedTerm(n, decimals);
    case kExponentialRegression: return Factor(n, decimals) + u'*' + mt + QStringLiteral("^X");
    case kTrigonometricRegression: return mt + QStringLiteral("*SIN(X)") + AddedTerm(n, decimals);
    default: return {};
  }
}

std::optional<double> RegressionValue(int type, double m, double n, double x) {
  double y = 0;
  switch (type) {
    case kLinearRegression: y = m * x + n; break;
    case kLogarithmicRegression:
      if (!(x > 0)) return std::nullopt;
      y = m * std::log(x) + n;
      break;
    case kGeometricRegression:
      if (x < 0 || (x == 0 && !(m > 0))) return std::nullopt;
      y = n * std::pow(x, m);
      break;
    case kReciprocalRegression:
      if (x == 0) return std::nullopt;
      y = m / x + n;
      break;
    case kExponentialRegression:
      if (!(m > 0)) return std::nullopt;
      y = n * std::pow(m, x);
      break;
    case kTrigonometricRegression: y = m * std::sin(x) + n; break;
    default: return std::nullopt;
  }
  if (!std::isfinite(y)) return std::nullopt;
  return y;
}

QString RegressionTitle(int type) {
  static const char* const titles[kRegressionTypeCount] = {
      "Linear regression",      "Logarithmical regression", "Geometrical regression",
      "Reciprocal regression",  "Exponential regression",   "Trigonometrical regression"};
  if (type < 0 || type >= kRegressionTypeCount) return {};
  return QString::fromLatin1(titles[type]);
}

}  // namespace kv
