#include "analysis/newton_interpolation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "core/formula/formula_text.h"
#include "core/number_text.h"
#include "core/significant_text.h"
#include "core/exact_rationals.h"

namespace kv {

namespace {

QString PowerSuffix(int power) {
  switch (power) {
    case 0:
      return QString();
    case 1:
      return QStringLiteral("*X");
    default:
      return QStringLiteral("*X^%1").arg(power);
  }
}

}  // namespace

NewtonInterpolation InterpolateNewton(std::span<const Extended> xs, std::span<const Extended> ys) {
  NewtonInterpolation result;
  const int n = int(std::min({xs.size(), ys.size(), std::size_t(kMaxInterpolationPairs)}));
  if (n < 2) return result;
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (xs[std::size_t(i)] == xs[std::size_t(j)]) return result;

  for (int i = 0; i < n; ++i)
    if (!std::isfinite(xs[std::size_t(i)]) || !std::isfinite(ys[std::size_t(i)])) return result;
  // The differences and the power form are taken exactly on the typed decimals: nodes close together
  // divide by small differences, which would otherwise cost the coefficients their last digits.
  std::array<mpq_class, kMaxInterpolationPairs> x{}, table{};
  for (int i = 0; i < n; ++i) {
    x[std::size_t(i)] = RationalOfExtended(xs[std::size_t(i)]);
    table[std::size_t(i)] = RationalOfExtended(ys[std::size_t(i)]);
  }
  const std::array<mpq_class, kMaxInterpolationPairs> table0 = table;
  // Divided differences in place: after step k, table[i] holds f[x(i-k) … xi].
  std::array<mpq_class, kMaxInterpolationPairs> newton{};
  newton[0] = table[0];
  for (int k = 1; k < n; ++k) {
    for (int i = n - 1; i >= k; --i)
      table[std::size_t(i)] = (table[std::size_t(i - 1)] - table[std::size_t(i)]) /
                              (x[std::size_t(i - k)] - x[std::size_t(i)]);
    newton[std::size_t(k)] = table[std::size_t(k)];
  }

  // Power form, index = power: c += a(k)·P(k), then P(k+1) = P(k)·(x − xk).
  std::array<mpq_class, kMaxInterpolationPairs> exactPower{}, product{};
  product[0] = 1;
  for (int k = 0; k < n; ++k) {
    for (int p = 0; p <= k; ++p) exactPower[std::size_t(p)] += newton[std::size_t(k)] * product[std::size_t(p)];
    if (k + 1 < n) {
      for (int p = k + 1; p >= 1; --p)
        product[std::size_t(p)] = product[std::size_t(p - 1)] - x[std::size_t(k)] * product[std::size_t(p)];
      product[0] = -x[std::size_t(k)] * product[0];
    }
  }
  // The same expansion about the middle of the nodes, a number the extended type holds exactly.
  mpq_class lowest = x[0], highest = x[0];
  for (int i = 1; i < n; ++i) {
    if (x[std::size_t(i)] < lowest) lowest = x[std::size_t(i)];
    if (x[std::size_t(i)] > highest) highest = x[std::size_t(i)];
  }
  // Nodes about 0 keep the plain powers (their values at the range ends stay exact).
  const mpq_class middle = (lowest + highest) / 2;
  const Extended centre = abs(middle) > highest - lowest ? ExtendedOfRational(middle) : 0;
  const mpq_class exactCentre = RationalOfExtended(centre);
  std::array<mpq_class, kMaxInterpolationPairs> centred{}, centredProduct{};
  centredProduct[0] = 1;
  for (int k = 0; k < n; ++k) {
    for (int p = 0; p <= k; ++p) centred[std::size_t(p)] += newton[std::size_t(k)] * centredProduct[std::size_t(p)];
    if (k + 1 < n) {
      const mpq_class node = x[std::size_t(k)] - exactCentre;
      for (int p = k + 1; p >= 1; --p)
        centredProduct[std::size_t(p)] = centredProduct[std::size_t(p - 1)] - node * centredProduct[std::size_t(p)];
      centredProduct[0] = -node * centredProduct[0];
    }
  }
  result.centre = centre;
  for (int p = 0; p < n; ++p) result.centredCoefficients[std::size_t(5 - p)] = ExtendedOfRational(centred[std::size_t(p)]);

  std::array<Extended, kMaxInterpolationPairs> power{};
  for (int p = 0; p < n; ++p) {
    power[std::size_t(p)] = ExtendedOfRational(exactPower[std::size_t(p)]);
    // A coefficient beyond the extended range, large or small, cannot be shown.
    if (power[std::size_t(p)] == 0 && sgn(exactPower[std::size_t(p)]) != 0) return result;
  }
  for (int p = 0; p < n; ++p)
    if (!std::isfinite(power[std::size_t(p)])) return result;
  for (int p = 0; p < n; ++p) result.coefficients[std::size_t(5 - p)] = power[std::size_t(p)];

  Extended reach = 0, height = 0;
  for (int i = 0; i < n; ++i) {
    reach = std::max(reach, std::fabs(xs[std::size_t(i)]));
    height = std::max(height, std::fabs(ys[std::size_t(i)]));
  }
  for (int p = n - 1; p >= 0; --p) {
    // The sign follows the number's text: a tiny negative value written "0" still gets its "+".
    QString number = FormatResultNumber(true, power[std::size_t(p)]);
    // A coefficient that is not 0 but has no digit among the five decimals keeps its digits in exponent
    // form, so that its term is not dropped as a zero term; one below 0.01, which five decimals would cut
    // to fewer than four digits, keeps six (0.0009985 is not 0.001).
    if (power[std::size_t(p)] != 0 &&
        std::none_of(number.begin(), number.end(), [](QChar c) { return c.isDigit() && c != u'0'; }))
      number = ShortText(power[std::size_t(p)]);
    else
      number = ResultSignificantText(power[std::size_t(p)]);
    // Nodes far from 0 (1000 … 1003) multiply the rounding of a coefficient by a large power: where that
    // would move the function's values at the data by a ten-thousandth of their size, the text would no
    // longer go through them (0.16667·X^3 for 1/6·X^3 is off by 3300 at 1003), so it keeps 15 digits.
    const std::optional<Extended> shown = ExtendedFromText(number);
    if (shown && std::fabs(*shown - power[std::size_t(p)]) * std::pow(reach, Extended(p)) > 1e-4L * height)
      number = ShortText(power[std::size_t(p)], 15);
    const QString sign = p == n - 1 || number.startsWith(u'-') ? QString() : QStringLiteral("+");
    result.terms << sign + number + PowerSuffix(p);
  }
  result.functionText = result.terms.join(QString());
  // How far the function as written misses the pairs, exactly on the written coefficients.
  std::array<mpq_class, kMaxInterpolationPairs> written{};
  bool readable = true;
  for (int p = n - 1, t = 0; p >= 0; --p, ++t) {
    QString number = result.terms[t];
    number.chop(PowerSuffix(p).size());
    const std::optional<Extended> v = ExtendedFromText(number.startsWith(u'+') ? number.mid(1) : number);
    if (!v) readable = false;
    else written[std::size_t(p)] = RationalOfExtended(*v);
  }
  if (readable) {
    mpq_class miss = 0;
    for (int i = 0; i < n; ++i) {
      mpq_class y = 0;
      for (int p = n - 1; p >= 0; --p) y = y * x[std::size_t(i)] + written[std::size_t(p)];
      mpq_class d = y - table0[std::size_t(i)];
      if (sgn(d) < 0) d = -d;
      if (d > miss) miss = d;
    }
    const Extended missed = ExtendedOfRational(miss);
    if (missed > 1e-4L * std::max<Extended>(height, std::numeric_limits<Extended>::min())) result.textMiss = missed;
  }
  if (n == 2 && power[1] == 0 && power[0] == 0) {
    result.outcome = InterpolationOutcome::NoResult;
    return result;
  }
  for (const QString& term : std::as_const(result.terms)) result.shownTerms << DropZeroTerm(term);
  result.polynomialText = result.shownTerms.join(QString());
  result.outcome = InterpolationOutcome::Solved;
  return result;
}

QStringList WrapTermsIntoLines(const QStringList& terms, const std::function<int(const QString&)>& width,
                               int maxWidth) {
  QStringList lines;
  if (terms.isEmpty()) return lines;
  QString line = terms.first();
  for (qsizetype i = 1; i < terms.size(); ++i) {
    if (width(line + terms[i]) > maxWidth) {
      lines << line;
      line = terms[i];
    } else {
      line += terms[i];
    }
  }
  lines << line;
  return lines;
}

}  // namespace kv
