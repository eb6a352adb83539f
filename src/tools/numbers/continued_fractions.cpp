#include "tools/numbers/continued_fractions.h"

#include <gmpxx.h>

#include <QStringList>
#include <cmath>
#include <optional>

#include "core/number_text.h"
#include "core/significant_text.h"

namespace kv {

namespace {

// Inputs longer than this are refused: nobody types them, and they would only slow the window down.
constexpr int kFractionMaxDigits = 1000;

struct ExactRatio {
  mpz_class p, q;
};

bool OnlyDigits(const QString& s) {
  for (const QChar c : s)
    if (c < u'0' || c > u'9') return false;
  return true;
}

mpz_class DigitsValue(const QString& digits) {
  mpz_class v;
  if (digits.isEmpty() || v.set_str(digits.toStdString(), 10) != 0) return 0;
  return v;
}

QString RatioText(const mpz_class& v) { return QString::fromStdString(v.get_str()); }

std::optional<mpz_class> WholeNumberValue(const QString& text) {
  QString t = text.trimmed();
  bool negative = false;
  if (t.startsWith(u'-') || t.startsWith(u'+')) {
    negative = t[0] == u'-';
    t = t.mid(1);
  }
  if (t.isEmpty() || t.size() > kFractionMaxDigits || !OnlyDigits(t)) return std::nullopt;
  mpz_class v = DigitsValue(t);
  return negative ? mpz_class(-v) : v;
}

// A decimal number as exact ratio: sign, digits, the separator with digits, and an exponent.
std::optional<ExactRatio> ExactDecimalValue(const QString& text, QChar separator) {
  QString t = text.trimmed();
  if (t.isEmpty() || t.size() > kFractionMaxDigits) return std::nullopt;
  bool negative = false;
  if (t[0] == u'-' || t[0] == u'+') {
    negative = t[0] == u'-';
    t = t.mid(1);
  }
  long exponent = 0;
  const qsizetype e = t.indexOf(u'E', 0, Qt::CaseInsensitive);
  if (e >= 0) {
    QString exp = t.mid(e + 1);
    t = t.left(e);
    bool expNegative = false;
    if (!exp.isEmpty() && (exp[0] == u'-' || exp[0] == u'+')) {
      expNegative = exp[0] == u'-';
      exp = exp.mid(1);
    }
    if (exp.isEmpty() || exp.size() > 4 || !OnlyDigits(exp)) return std::nullopt;
    exponent = exp.toLong() * (expNegative ? -1 : 1);
    if (std::abs(exponent) > kFractionMaxDigits) return std::nullopt;
  }
  const qsizetype at = t.indexOf(separator);
  const QString intPart = at < 0 ? t : t.left(at);
  const QString fracPart = at < 0 ? QString() : t.mid(at + 1);
  if (intPart.isEmpty() && fracPart.isEmpty()) return std::nullopt;
  if (!OnlyDigits(intPart) || !OnlyDigits(fracPart)) return std::nullopt;
  ExactRatio r{DigitsValue(intPart + fracPart), 1};
  exponent -= long(fracPart.size());
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(exponent)));
  if (exponent >= 0)
    r.p *= power;
  else
    r.q = power;
  if (negative) r.p = -r.p;
  return r;
}

// The value of p/q as an extended number, also for numbers beyond the double range.
Extended RatioExtended(const mpz_class& p, const mpz_class& q) {
  long ep = 0, eq = 0;
  const double mp = mpz_get_d_2exp(&ep, p.get_mpz_t());
  const double mq = mpz_get_d_2exp(&eq, q.get_mpz_t());
  if (mq == 0) return 0;
  return std::ldexp(Extended(mp) / Extended(mq), int(ep - eq));
}

// The whole part as the picture writes it: a zero with a sign or leading zeros is the sign alone ("-0,5" is
// -1/2, not -0 1/2), "0" without one.
QString WholePartText(const QString& typed) {
  QString digits = typed;
  const bool negative = digits.startsWith(u'-');
  if (negative || digits.startsWith(u'+')) digits = digits.mid(1);
  if (digits.isEmpty() || !OnlyDigits(digits) || DigitsValue(digits) != 0) return typed;
  return negative ? QStringLiteral("-") : QStringLiteral("0");
}

DecimalFraction RefusedFraction(int message) {
  DecimalFraction f;
  f.message = message;
  return f;
}

void ReduceFraction(DecimalFraction& f, const mpz_class& p, const mpz_class& q) {
  f.p = RatioText(p);
  f.q = RatioText(q);
  mpz_class g;
  mpz_gcd(g.get_mpz_t(), p.get_mpz_t(), q.get_mpz_t());
  if (g == 0) g = 1;
  f.reducedP = RatioText(p / g);
  f.reducedQ = RatioText(q / g);
}

ContinuedFraction ExpandContinued(ExactRatio r) {
  ContinuedFraction cf;
  QStringList quotients;
  // Exact input ends by Euclid's algorithm, within a few thousand quotients for the longest text taken;
  // a cap would cut a long decimal's expansion without a word.
  while (r.q != 0) {
    if (r.q < 0) {
      r.p = -r.p;
      r.q = -r.q;
    }
    mpz_class a, rest;
    mpz_tdiv_qr(a.get_mpz_t(), rest.get_mpz_t(), r.p.get_mpz_t(), r.q.get_mpz_t());
    quotients << RatioText(a);
    r.p = r.q;
    r.q = rest;
  }
  cf.quotients = quotients.join(u';');
  return cf;
}

}  // namespace

DecimalFraction PeriodToFraction(const QString& nonPeriodic, const QString& period, QChar separator) {
  const QString front = nonPeriodic.trimmed();
  const QString r = period.trimmed();
  const qsizetype at = front.indexOf(separator);
  if (at < 1) return RefusedFraction(230);
  const QString whole = front.left(at);
  const QString digits = front.mid(at + 1);
  if (!ExactDecimalValue(front, separator) || !OnlyDigits(digits) || r.isEmpty() || !OnlyDigits(r)) return RefusedFraction(230);
  const qsizetype m = digits.size(), k = r.size();
  if (m + k > 8) return RefusedFraction(231);
  mpz_class q, low;
  mpz_ui_pow_ui(q.get_mpz_t(), 10, static_cast<unsigned long>(m + k));
  mpz_ui_pow_ui(low.get_mpz_t(), 10, static_cast<unsigned long>(m));
  q -= low;
  const mpz_class p = DigitsValue(digits + r) - DigitsValue(digits);
  DecimalFraction f;
  f.whole = WholePartText(whole);
  ReduceFraction(f, p, q);
  return f;
}

DecimalFraction DecimalToFraction(const QString& decimal, QChar separator) {
  const QString text = decimal.trimmed();
  const qsizetype at = text.indexOf(separator);
  if (!ExactDecimalValue(text, separator) || at < 0) return RefusedFraction(230);
  const QString digits = text.mid(at + 1);
  if (digits.isEmpty() || !OnlyDigits(digits)) return RefusedFraction(230);
  mpz_class q;
  mpz_ui_pow_ui(q.get_mpz_t(), 10, static_cast<unsigned long>(digits.size()));
  DecimalFraction f;
  f.whole = WholePartText(text.left(at));
  ReduceFraction(f, DigitsValue(digits), q);
  return f;
}

namespace {

// The decimal value with `decimals` decimals and 12 significant digits; a value those decimals would cut
// to fewer than four digits keeps 12 significant digits in exponent form (1E-9 of 0;1000000000 is not
// 0.00000000).
QString ValueText(const mpz_class& p, const mpz_class& q, int decimals) {
  return FixedSignificantText(RatioExtended(p, q), decimals, 12, 12);
}

}  // namespace

ContinuedFraction FractionToContinued(const QString& numerator, const QString& denominator) {
  const std::optional<mpz_class> p = WholeNumberValue(numerator);
  const std::optional<mpz_class> q = WholeNumberValue(denominator);
  if (!p || !q || *q == 0) {
    ContinuedFraction refused;
    refused.message = 230;
    return refused;
  }
  ContinuedFraction cf = ExpandContinued({*p, *q});
  cf.value = ValueText(*p, *q, 10);
  return cf;
}

ContinuedFraction DecimalToContinued(const QString& decimal, QChar separator) {
  const std::optional<ExactRatio> r = ExactDecimalValue(decimal, separator);
  if (!r) {
    ContinuedFraction refused;
    refused.message = 230;
    return refused;
  }
  return ExpandContinued(*r);
}

ContinuedValue ContinuedToDecimal(const QString& text) {
  ContinuedValue v;
  const QString t = text.trimmed();
  if (t.isEmpty()) {
    v.empty = true;
    return v;
  }
  std::vector<mpz_class> a;
  for (const QString& piece : t.split(u';', Qt::SkipEmptyParts)) {
    const std::optional<mpz_class> n = WholeNumberValue(piece);
    if (!n) {
      v.message = 230;
      return v;
    }
    a.push_back(*n);
  }
  if (a.empty()) {
    v.message = 230;
    return v;
  }
  const std::size_t n = a.size();
  // One quotient is a whole number, the continued fraction the expansion writes for it.
  mpz_class p = n == 1 ? a[0] : mpz_class(a[n - 1] * a[n - 2] + 1), q = n == 1 ? 1 : a[n - 1];
  for (std::size_t i = n >= 2 ? n - 2 : 0; i-- > 0;) {
    const mpz_class next = a[i] * p + q;
    q = p;
    p = next;
  }
  if (q == 0) {
    v.message = 230;
    return v;
  }
  if (q < 0) {
    p = -p;
    q = -q;
  }
  v.p = RatioText(p);
  v.q = RatioText(q);
  v.decimal = ValueText(p, q, 8);
  return v;
}

}  // namespace kv
