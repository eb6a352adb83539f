/*
 * Computes with whole numbers that come in and go out as decimal text and are GMP integers only in
 * between. Operands are checked as text before they are parsed, so the zero that stands for an
 * unreadable number does not reach a calculation. A refusal is returned as a message number with
 * the result left empty, and nothing is kept between calls.
 */
#include "tools/numbers/long_arithmetic.h"

#include <gmpxx.h>

namespace kv {

namespace {

mpz_class LongValue(const QString& text) {
  mpz_class v;
  if (v.set_str(text.toStdString(), 10) != 0) return 0;
  return v;
}

QString LongText(const mpz_class& v) { return QString::fromStdString(v.get_str()); }

}  // namespace

bool IsIntegerText(const QString& text) {
  const qsizetype start = text.startsWith(u'-') ? 1 : 0;
  if (text.size() <= start) return false;
  for (qsizetype i = start; i < text.size(); ++i)
    if (text[i] < u'0' || text[i] > u'9') return false;
  return true;
}

LongResult LongCompute(LongOperation operation, const QString& a, const QString& b) {
  LongResult r;
  if (!IsIntegerText(a) || !IsIntegerText(b)) {
    r.message = 234;
    return r;
  }
  const mpz_class x = LongValue(a), y = LongValue(b);
  mpz_class z;
  switch (operation) {
    case LongOperation::Add: z = x + y; break;
    case LongOperation::Subtract: z = x - y; break;
    case LongOperation::Multiply: z = x * y; break;
    case LongOperation::Square: z = x * x; break;
    case LongOperation::Gcd: mpz_gcd(z.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t()); break;
    case LongOperation::Lcm: mpz_lcm(z.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t()); break;
    case LongOperation::Divide: {
      if (y == 0) {
        r.message = 109;
        return r;
      }
      mpz_class rest;
      // -7 divided by 2 gives the quotient -3 and the remainder -1.
      mpz_tdiv_qr(z.get_mpz_t(), rest.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
      r.remainder = LongText(rest);
      break;
    }
  }
  r.result = LongText(z);
  return r;
}

LongResult LongFactorial(const QString& operand) {
  LongResult r;
  // The length limit comes first and caps the operand at 999, which fits toULong easily and keeps
  // the factorial to at most 2565 digits.
  if (operand.size() > 3) {
    r.message = 233;
    return r;
  }
  if (!IsIntegerText(operand) || operand.startsWith(u'-')) {
    r.message = 234;
    return r;
  }
  mpz_class z;
  mpz_fac_ui(z.get_mpz_t(), operand.toULong());
  r.result = LongText(z);
  return r;
}

QString AppendOperandDigit(const QString& text, QChar digit) {
  if (digit == u'0' && text.isEmpty()) return text;
  return text + digit;
}

}  // namespace kv
