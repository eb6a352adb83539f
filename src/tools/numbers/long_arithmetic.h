// The whole-number arithmetic of the long arithmetic window on GMP: operands of any length, each
// result a fresh value.
#pragma once

#include <QChar>
#include <QString>

namespace kv {

enum class LongOperation { Add, Subtract, Multiply, Divide, Square, Gcd, Lcm };

// An optional leading "-" followed by at least one digit 0 to 9, nothing else.
bool IsIntegerText(const QString& text);

struct LongResult {
  int message = 0;  // a refusal: catalogue message 109, 233 or 234
  QString result;
  QString remainder;  // division only
};

// The operation on two trimmed, valid operands. Quotient and remainder truncate towards zero (the
// remainder takes the dividend's sign); a zero divisor gives message 109.
LongResult LongCompute(LongOperation operation, const QString& a, const QString& b);

// The factorial of an operand of at most three characters (0! = 1); longer operands give message 233,
// negative ones or other texts 234.
LongResult LongFactorial(const QString& operand);

// The operand's text after a digit button: the digit appended, except that "0" leaves an empty text
// empty.
QString AppendOperandDigit(const QString& text, QChar digit);

}  // namespace kv
