/*
 * Evaluates and analyses quotients of two polynomials held as six coefficients, highest power
 * first, so index i stands for the power 5 - i. Evaluation and degree underlie the rest: the
 * quotient and its derivatives, the removal of shared roots before a scan, and the long division
 * that gives the asymptote. An undefined point is reported through the global FormulaError, which
 * has to be read straight after the call. The text functions turn field texts into formulas and
 * file lines and back; there an empty field and a typed 0 stay distinct although both count as 0
 * in calculations.
 */
#include "calculus/rational_function.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calculus/root_scan.h"

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/number_text.h"
#include "core/text_files.h"

namespace kv {

// Horner's scheme, from the highest power down: 1.6*x^2 - 4 at x = 2 runs through 0, 0, 0, 1.6,
// 3.2 and ends at 2.4.
Extended PolynomialValue(const PolynomialCoefficients& c, Extended x) {
  Extended y = 0;
  for (Extended a : c) y = y * x + a;
  return y;
}

int PolynomialDegree(const PolynomialCoefficients& c) {
  for (int i = 0; i < 6; ++i) {
    if (c[std::size_t(i)] != 0) return 5 - i;
  }
  return -1;
}

bool SingleTermsOfOneDegree(const PolynomialCoefficients& numerator, const PolynomialCoefficients& denominator) {
  const auto terms = [](const PolynomialCoefficients& c) { return std::count_if(c.begin(), c.end(), [](Extended a) { return a != 0; }); };
  return terms(numerator) == 1 && terms(denominator) == 1 && PolynomialDegree(numerator) == PolynomialDegree(denominator);
}

// Both polynomials are captured by value, so the returned function outlives its arguments. Each
// call sets or clears FormulaError; an undefined point returns 0, which cannot be told from a real
// zero without the flag.
AnalysedFunction RationalFunction(const PolynomialCoefficients& numerator, const PolynomialCoefficients& denominator) {
  return [numerator, denominator](Extended x) -> Extended {
    const Extended d = PolynomialValue(denominator, x);
    const Extended y = PolynomialValue(numerator, x) / d;
    FormulaError = d == 0 || !std::isfinite(y);
    return FormulaError ? 0 : y;
  };
}

namespace {

// c divided by (x - r), the remainder dropped.
PolynomialCoefficients DividedByRoot(const PolynomialCoefficients& c, Extended r) {
  // Synthetic division. The quotient has one degree less, so each carry lands one place further
  // right and q[0] stays 0. For x^2 - 1 and r = 1 the carries 1 and 1 reach q[4] and q[5], which
  // is x + 1.
  PolynomialCoefficients q{};
  Extended carry = 0;
  for (std::size_t i = 0; i + 1 < c.size(); ++i) {
    carry = c[i] + carry * r;
    q[i + 1] = carry;
  }
  return q;
}

// The size of the terms of c at x, against which a value counts as 0.
Extended TermSize(const PolynomialCoefficients& c, Extended x) {
  // Adds |c|*|x|^p from the constant upwards. For x^2 - 4 at x = 2 this gives 8 while the value
  // itself is 0, so a tolerance relative to it follows the magnitude that rounding works on.
  Extended size = 0, power = 1;
  for (std::size_t i = c.size(); i-- > 0;) {
    size += std::fabs(c[i]) * power;
    power *= std::fabs(x);
  }
  return size;
}

}  // namespace

std::vector<Extended> CancelCommonRoots(PolynomialCoefficients& numerator, PolynomialCoefficients& denominator,
                                        Extended from, Extended to, Extended step, const ScanPoll& poll,
                                        bool* stopped) {
  std::vector<Extended> cancelled;
  if (stopped) *stopped = false;
  // One root goes per round and the reduced denominator is scanned afresh, so a double common root
  // takes two rounds. Five rounds suffice for degree 5, and a constant on either side has no root
  // left to share.
  for (int round = 0; round < 5 && PolynomialDegree(numerator) > 0 && PolynomialDegree(denominator) > 0; ++round) {
    std::vector<Extended> roots;
    const PolynomialCoefficients d = denominator;
    // The scan reaches one step beyond both ends, so that a root lying on an end of the range
    // falls inside it.
    const bool whole = ScanZeros([&d](Extended x) { return PolynomialValue(d, x); }, from - step, to + step, step,
                                 [&roots](Extended x, Extended, bool pole) {
                                   if (!pole) roots.push_back(x);
                                 },
                                 poll);
    if (!whole) {
      if (stopped) *stopped = true;
      break;
    }
    const auto common = std::find_if(roots.begin(), roots.end(), [&](Extended r) {
      return std::fabs(PolynomialValue(numerator, r)) <= 1e-9L * TermSize(numerator, r);
    });
    if (common == roots.end()) break;
    cancelled.push_back(*common);
    numerator = DividedByRoot(numerator, *common);
    denominator = DividedByRoot(denominator, *common);
  }
  // A root divided out of the denominator more often than out of the numerator stays a pole.
  std::vector<Extended> holes;
  for (const Extended r : cancelled) {
    // Roots found in the widened margin stay divided out but are not reported as holes.
    if (r < from || r > to) continue;
    if (std::fabs(PolynomialValue(denominator, r)) <= 1e-9L * TermSize(denominator, r)) continue;
    // A root cancelled twice is a single hole; the comparison is relative to |r|, with 1e-9 as its
    // smallest width.
    if (std::none_of(holes.begin(), holes.end(), [r](Extended h) { return std::fabs(h - r) <= 1e-9L * std::max<Extended>(1, std::fabs(r)); }))
      holes.push_back(r);
  }
  std::sort(holes.begin(), holes.end());
  return holes;
}

bool RationalDerivativeValue(const PolynomialCoefficients& numerator, const PolynomialCoefficients& denominator,
                             int order, Extended x, Extended& y) {
  y = DerivativeSearchValue(RationalFunction(numerator, denominator), order, x);
  // The flag is read before it is reset, so that one undefined derivative does not leak into the
  // next formula evaluation.
  const bool defined = !FormulaError;
  FormulaError = false;
  return defined;
}

Asymptote AsymptoteOf(const PolynomialCoefficients& numerator, const PolynomialCoefficients& denominator) {
  Asymptote result;
  const int n = PolynomialDegree(numerator), m = PolynomialDegree(denominator);
  // A zero numerator (n = -1) or zero denominator (m = -1) leaves here too; the latter would
  // otherwise index b with -1 below.
  if (n < 0 || m < 0 || n < m) return result;
  // a[p] and b[p]: the coefficients of x^p.
  std::array<Extended, 6> a{}, b{};
  Extended scale = 0;
  for (int p = 0; p <= 5; ++p) {
    a[std::size_t(p)] = Extended(double(numerator[std::size_t(5 - p)]));
    b[std::size_t(p)] = Extended(double(denominator[std::size_t(5 - p)]));
    scale = std::max(scale, std::fabs(a[std::size_t(p)]));
  }
  QString text;
  int term = 0;
  // Long division: each pass removes the leading term of a. With (1.6*x^2 - 4) / (0.4*x^2 + 2), q
  // is 4, a[2] becomes 0 and a[0] becomes -12, a remainder that is not used; the asymptote is 4.
  for (int l = n; l >= m; --l) {
    // What the subtractions leave of a coefficient that cancels is rounding, not a term.
    if (std::fabs(a[std::size_t(l)]) <= 1e-15L * scale) continue;
    const Extended q = a[std::size_t(l)] / b[std::size_t(m)];
    const int exponent = l - m;
    for (int w = m; w >= 0; --w) {
      const Extended product = q * b[std::size_t(w)];
      if (product != 0) a[std::size_t(l - m + w)] -= product;
    }
    result.coefficients[std::size_t(term)] = double(q);
    result.exponents[std::size_t(term)] = exponent;
    QString t = ShortText(q, 4);
    if (exponent >= 2) t += QStringLiteral("*X^") + IntegerText(exponent);
    if (exponent == 1) t += QStringLiteral("*X");
    // A negative coefficient brings its own sign, and the first term needs none.
    if (q > 0 && term > 0) t.prepend(u'+');
    text += t;
    ++term;
  }
  if (term > 0) result.text = text;
  return result;
}

Extended AsymptoteValue(const Asymptote& asymptote, Extended x) {
  Extended y = 0;
  for (std::size_t k = 0; k < asymptote.coefficients.size(); ++k) {
    if (asymptote.coefficients[k] != 0) y += asymptote.coefficients[k] * std::pow(x, Extended(asymptote.exponents[k]));
  }
  return y;
}

QString PolynomialFieldsText(const std::array<QString, 6>& fields) {
  static const char* const kPowers[] = {"*X^5", "*X^4", "*X^3", "*X^2", "*X", ""};
  QString text;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (StripBlanks(fields[i]).isEmpty()) continue;
    const QString number = TrimDecimals(fields[i].trimmed());
    // A 0 typed into a field keeps its term, joined with "+" so the text stays a formula.
    const std::optional<double> value = NumberFromText(fields[i]);
    // The x^5 term gets no "+", but a later first term does, which is why the leading one is cut
    // at the end: 1.6 at x^2 and -4 as constant give "+1.6*X^2-4", then "1.6*X^2-4".
    if (i > 0 && value && *value >= 0) text += u'+';
    text += number + QString::fromLatin1(kPowers[i]);
  }
  if (text.startsWith(u'+')) text.remove(0, 1);
  return text;
}

QString RationalFunctionText(const QString& numerator, const QString& denominator, bool compact) {
  return QStringLiteral("(") + numerator + (compact ? QStringLiteral(")/(") : QStringLiteral(") / (")) + denominator +
         QStringLiteral(")");
}

std::optional<QStringList> RationalFileLines(const std::array<QString, 12>& fields) {
  QStringList lines;
  for (const QString& field : fields) {
    const QString text = StripBlanks(field);
    if (text.isEmpty()) {
      lines << QStringLiteral("0");
      continue;
    }
    const std::optional<double> v = NumberFromText(text);
    if (!v) return std::nullopt;
    lines << (*v == 0 ? QStringLiteral("0") + DecimalSeparatorChar() + u'0' : StripBlanks(ShortText(*v, 15)));
  }
  return lines;
}

bool RationalFileLineHeldZero(const QString& line) {
  // "0.0" and "0.000" qualify and "0" does not. Neither does "0.0001", whose value is not 0, nor a
  // text that is no number.
  const QString text = StripBlanks(line);
  return text != QStringLiteral("0") && NumberFromText(text) == std::optional<double>(0);
}

std::optional<std::array<double, 12>> RationalFileValues(const QStringList& lines) {
  // Lines after the twelfth are ignored.
  if (lines.size() < 12) return std::nullopt;
  std::array<double, 12> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::optional<double> number = NumberFromText(lines[qsizetype(i)]);
    const std::optional<double> v =
        number ? MaskFieldValue(QString::fromLatin1(kRationalCoefficientMask), *number) : std::nullopt;
    if (!v) return std::nullopt;
    values[i] = *v;
  }
  return values;
}

}  // namespace kv
