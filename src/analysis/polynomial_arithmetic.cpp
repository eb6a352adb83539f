/*
 * Adds, multiplies and divides two polynomials of degree at most 8, held as coefficient arrays
 * whose index is the power, and turns the results into wrapped text lines. Beside the coefficients
 * the calculation carries the summed sizes of what went into them. Term formatting uses these to
 * drop what is only rounding left by a cancellation, and for the remainder it also uses error
 * bounds to limit the digits. The same result records which curves cannot be drawn. The helpers at
 * the end build text from typed coefficients and fit finished result lines to a joined formula or
 * a fixed number of labels.
 */
#include "analysis/polynomial_arithmetic.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "analysis/newton_interpolation.h"
#include "core/formula/formula_text.h"
#include "core/number_text.h"
#include "core/significant_text.h"

namespace kv {

namespace {

// A constant gets no X part, so it stands as a bare number: powers 3, 1 and 0 give "*X^3", "*X"
// and "".
QString PowerPart(int power) {
  if (power >= 2) return QStringLiteral("*X^") + IntegerText(power);
  if (power == 1) return QStringLiteral("*X");
  return QString();
}

const QStringList kNotPossible = {QString::fromLatin1(kCalculationNotPossible)};
const QStringList kZero = {QStringLiteral("0")};

}  // namespace

// The test against zero is exact, so a tiny leading coefficient still counts. The zero polynomial
// gives -1, which keeps it apart from a constant other than zero, whose degree is 0.
int PolynomialDegree(const PolynomialCoeffs& c) {
  for (int k = 8; k >= 0; --k)
    if (c[std::size_t(k)] != 0) return k;
  return -1;
}

QString ResultTermText(double c, int power, bool plus, double error) {
  // Five decimals of a large coefficient would show digits the double or the division does not hold.
  const int certain = std::max(1, CertainDigits(c, error, 15));
  // Rounds to the certain digits by way of text. An infinite or NaN coefficient skips this and is
  // passed on as it is.
  const Extended shown = std::isfinite(c) ? ExtendedFromText(ShortText(c, certain)).value_or(c) : Extended(c);
  // A coefficient that five decimals would cut to fewer than four digits keeps six.
  const QString number = ResultSignificantText(shown);
  return (plus && c >= 0 ? QStringLiteral("+") : QString()) + number + PowerPart(power);
}

// Highest power first, each term with its sign. The scales, and the errors unless empty, must be
// at least as long as the coefficients.
QStringList PolynomialTerms(std::span<const double> c, std::span<const double> scales,
                            std::span<const double> errors) {
  QStringList terms;
  for (int k = int(c.size()) - 1; k >= 0; --k) {
    const double v = c[std::size_t(k)];
    // The limit is relative to what was added up: 1 - 0.9999999999999 leaves about 1e-13 at a
    // scale of about 2, below 2e-12, so the term is dropped, while a lone 1e-13 has itself as
    // scale and stays.
    if (v == 0 || std::fabs(v) <= 1e-12 * scales[std::size_t(k)]) continue;
    terms << ResultTermText(v, k, true, errors.empty() ? 0 : errors[std::size_t(k)]);
  }
  return terms;
}

namespace {

// Half a unit in the last place of a double, relative.
constexpr double kHalfUlp = 0x1p-53;

}  // namespace

QStringList MemoLinesOfTerms(const QStringList& terms, const TextWidth& width, int maxWidth) {
  QStringList shown;
  for (const QString& term : terms) {
    const QString kept = DropZeroTerm(term);
    if (!kept.isEmpty()) shown << kept;
  }
  QStringList lines = WrapTermsIntoLines(shown, width, maxWidth);
  // Terms arrive with a plus so that they can be joined in any position; only the very first one
  // must lose it.
  if (!lines.isEmpty() && lines.first().startsWith(u'+')) lines.first().remove(0, 1);
  return lines;
}

PolynomialArithmetic CalculatePolynomials(const PolynomialCoeffs& a, const PolynomialCoeffs& b, const TextWidth& width,
                                          int maxWidth) {
  PolynomialArithmetic r;
  const auto lines = [&](const QStringList& terms) { return MemoLinesOfTerms(terms, width, maxWidth); };
  const auto disable = [&r](std::initializer_list<PolynomialCurve> curves) {
    for (PolynomialCurve c : curves) r.enabled[std::size_t(c)] = false;
  };
  const int dA = PolynomialDegree(a), dB = PolynomialDegree(b);
  PolynomialCoeffs sum{}, sumScales{};
  for (std::size_t k = 0; k < 9; ++k) {
    sum[k] = a[k] + b[k];
    sumScales[k] = std::fabs(a[k]) + std::fabs(b[k]);
  }
  const auto writeSum = [&] {
    r.sumCoeffs = sum;
    r.sum = lines(PolynomialTerms(sum, sumScales));
  };

  // Cases with a zero polynomial return early, so they set their texts and disabled curves
  // completely themselves.
  if (dA >= 0 && dB < 0) {
    writeSum();
    r.product = kZero;
    r.quotient = r.remainder = kNotPossible;
    disable({kCurveProduct, kCurveQuotient, kCurveRemainder, kCurveB});
    return r;
  }
  if (dA < 0 && dB < 0) {
    r.sum = r.product = kZero;
    r.quotient = r.remainder = kNotPossible;
    disable({kCurveSum, kCurveProduct, kCurveQuotient, kCurveRemainder, kCurveA, kCurveB});
    r.graphEnabled = false;
    return r;
  }
  if (dA < 0) {
    writeSum();
    r.product = kZero;
    // Zero divided by a polynomial of degree 1 or more is 0 with remainder 0; a constant divisor
    // is refused here as in the general division below.
    r.quotient = r.remainder = dB > 0 ? kZero : kNotPossible;
    disable({kCurveProduct, kCurveQuotient, kCurveRemainder, kCurveA});
    return r;
  }

  // The product from the partial products as they are (rounding each to its result text first lost
  // 0.001X · 0.001X = 0.000001X^2 altogether).
  const PolynomialCoeffs& p = dA >= dB ? a : b;
  const PolynomialCoeffs& q = dA >= dB ? b : a;
  const int dP = std::max(dA, dB), dQ = std::min(dA, dB);
  std::array<double, 18> productScales{};
  for (int i = dQ; i >= 0; --i) {
    for (int j = dP; j >= 0; --j) {
      // Several pairs i, j meet in one power, so both arrays accumulate. For (X+1)(X-1) the X
      // coefficient becomes -1 + 1 = 0 with scale 2.
      r.productCoeffs[std::size_t(i + j)] += p[std::size_t(j)] * q[std::size_t(i)];
      productScales[std::size_t(i + j)] += std::fabs(p[std::size_t(j)] * q[std::size_t(i)]);
    }
  }
  r.product = lines(PolynomialTerms(r.productCoeffs, productScales));

  // The division.
  if (dA < dB || dB < 1) {
    if (dB < 1) {
      r.quotient = r.remainder = kNotPossible;
      disable({kCurveQuotient, kCurveRemainder});
    } else {
      // A divisor of higher degree leaves A whole as the remainder, with quotient 0.
      PolynomialCoeffs scales{};
      for (std::size_t k = 0; k < 9; ++k) scales[k] = std::fabs(a[k]);
      r.remainder = lines(PolynomialTerms(a, scales));
      r.quotient = kZero;
      disable({kCurveQuotient});
      for (std::size_t k = 0; k < 9; ++k) {
        r.remainderCoeffs[k] = a[k];
        r.remainderExponents[k] = double(k);
      }
    }
  } else {
    PolynomialCoeffs rest = a;
    std::array<double, 10> quotient{}, quotientErrors{};
    std::array<int, 10> exponents{};
    // Per coefficient of the rest: the sizes of what was subtracted from it (a term that cancelled
    // leaves its rounding beside them), and a bound of its error, from the roundings of the typed
    // coefficients and of every step.
    PolynomialCoeffs scales{}, errors{};
    for (std::size_t k = 0; k < 9; ++k) {
      scales[k] = std::fabs(a[k]);
      errors[k] = std::fabs(a[k]) * kHalfUlp;
    }
    const auto bError = [&b](int g) { return std::fabs(b[std::size_t(g)]) * kHalfUlp; };
    int j = -1;
    // Long division from the top power down. (X^2-1)/(X-1): at w = 2, q = 1 with exponent 1 leaves
    // X-1; at w = 1, q = 1 with exponent 0 leaves 0, so the quotient is X+1.
    for (int w = dA; w >= dB; --w) {
      const double lead = rest[std::size_t(w)];
      // A lead that is zero or mere rounding gives no quotient term. It stays in the rest, but
      // later steps touch only lower powers, so the same limit drops it from the remainder text.
      if (lead == 0 || std::fabs(lead) <= 1e-12 * scales[std::size_t(w)]) continue;
      // Quotient terms are stored without gaps, so their index is not the power; the exponents
      // array must be read with them.
      ++j;
      const double divisor = b[std::size_t(dB)];
      const double q = quotient[std::size_t(j)] = lead / divisor;
      // Error of the lead and of the divisor's leading coefficient carried through the division,
      // plus the rounding of the division itself.
      quotientErrors[std::size_t(j)] =
          (errors[std::size_t(w)] + std::fabs(q) * bError(dB)) / std::fabs(divisor) + std::fabs(q) * kHalfUlp;
      exponents[std::size_t(j)] = w - dB;
      for (int g = dB; g >= 0; --g) {
        const double step = q * b[std::size_t(g)];
        if (step == 0) continue;
        const std::size_t at = std::size_t(exponents[std::size_t(j)] + g);
        rest[at] -= step;
        scales[at] += std::fabs(step);
        // Adds the errors of the divisor coefficient and of q, then the roundings of the product
        // and the subtraction. The last one uses the new rest, so this must follow the
        // subtraction.
        errors[at] += std::fabs(q) * bError(g) + quotientErrors[std::size_t(j)] * std::fabs(b[std::size_t(g)]) +
                      std::fabs(step) * kHalfUlp + std::fabs(rest[at]) * kHalfUlp;
      }
    }
    r.quotientTermCount = j + 1;
    for (std::size_t k = 0; k < 9; ++k) {
      r.remainderCoeffs[k] = rest[k];
      r.remainderExponents[k] = double(k);
    }
    // What the division leaves of a term that cancels is its rounding, beside the terms it subtracted.
    r.remainder = lines(PolynomialTerms(rest, scales, errors));
    QStringList terms;
    for (int i = 0; i < r.quotientTermCount; ++i) {
      r.quotientCoeffs[std::size_t(i)] = quotient[std::size_t(i)];
      r.quotientExponents[std::size_t(i)] = exponents[std::size_t(i)];
      // Written whole: a cut term would show another polynomial.
      terms << ResultTermText(quotient[std::size_t(i)], exponents[std::size_t(i)], i > 0, quotientErrors[std::size_t(i)]);
    }
    r.quotient = lines(terms);
  }
  // Must come before the loop below, which would take a sum not yet written for one that
  // cancelled.
  writeSum();

  const std::pair<QStringList*, PolynomialCurve> memos[] = {
      {&r.sum, kCurveSum}, {&r.product, kCurveProduct}, {&r.quotient, kCurveQuotient}, {&r.remainder, kCurveRemainder}};
  for (const auto& [memo, curve] : memos) {
    // No text left means every term vanished: X plus -X shows "0" and its curve is switched off.
    if (!memo->join(QString()).isEmpty()) continue;
    *memo = kZero;
    r.enabled[std::size_t(curve)] = false;
  }
  return r;
}

// ---- Texts of typed coefficients ------------------------------------------------------------------------

QString PolynomialTermText(const QString& coefficient, int power) {
  // Only text that reads as exactly zero drops the term; text that is no number is kept as typed.
  const std::optional<double> value = NumberFromText(coefficient);
  if (value && *value == 0) return QString();
  const QString sign = coefficient.contains(u'-') ? QString() : QStringLiteral("+");
  return sign + coefficient.trimmed() + PowerPart(power);
}

// The last entry is the constant, so three entries have the powers 2, 1 and 0. If all are zero the
// text is empty.
QString TypedPolynomialText(const QStringList& coefficientsFromHighest) {
  QString text;
  for (qsizetype i = 0; i < coefficientsFromHighest.size(); ++i)
    text += PolynomialTermText(TrimDecimals(coefficientsFromHighest[i]), int(coefficientsFromHighest.size() - 1 - i));
  if (text.startsWith(u'+')) text.remove(0, 1);
  return text;
}

// Joins at most the first five lines into one expression; value() gives an empty string for a
// missing line.
QString JoinedResultText(const QStringList& memoLines) {
  QString text;
  for (int k = 0; k < 5; ++k) text += memoLines.value(k).trimmed();
  return text;
}

// Returns exactly as many entries as there are labels, padded with empty strings, so unused labels
// are cleared.
QStringList SheetResultLines(const QStringList& memoLines, int labels) {
  QStringList texts;
  for (int i = 0; i < labels; ++i) texts << memoLines.value(i);
  return texts;
}

// Adds dashes until the rule is wider than the wider text: with width 10 and dashes of 4, three
// dashes reach 12. The loop bound ends it even if a dash measures nothing.
QString DashRule(const QString& a, const QString& b, const TextWidth& width) {
  const int w = std::max(width(a), width(b));
  QString rule;
  for (int i = 0; i <= w; ++i) {
    rule += u'-';
    if (width(rule) > w) break;
  }
  return rule;
}

}  // namespace kv
