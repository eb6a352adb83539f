/*
 * Checks arithmetic on integers given as decimal text, far beyond 64 bits, by comparing result,
 * remainder and message number with fixed values. Message 0 means success; a refused calculation
 * reports its number and leaves both texts empty. Factorials, the appending of digits and the test
 * for a valid integer are checked on their own.
 */
#include "tools/numbers/long_arithmetic.h"

#include <gtest/gtest.h>

#include "support/qt_print.h"

namespace kv {
namespace {

TEST(LongArithmetic, Operations) {
  using Op = LongOperation;
  struct Case {
    Op op;
    const char* a;
    const char* b;
    const char* result;
    const char* remainder;
    int message;
  };
  // Division cuts towards zero and the remainder takes the sign of the dividend: -7 = -3 * 2 - 1
  // and 7 = -3 * -2 + 1. An exact division has the remainder "0", the other operations an empty
  // one. Square uses the first operand but still refuses an invalid second one, and -0 counts as a
  // zero divisor.
  const Case cases[] = {
      {Op::Add, "53440771211213411245", "1234577891", "53440771212447989136", "", 0},
      {Op::Divide, "53440771211213411245", "1234577891", "43286674417", "1069896698", 0},
      {Op::Subtract, "123456789012345678901234567890", "123456789012345678901234567890", "0", "", 0},
      {Op::Subtract, "5", "12", "-7", "", 0},
      {Op::Multiply, "-99999999999", "99999999999", "-9999999999800000000001", "", 0},
      {Op::Square, "-11111111111", "1", "123456790120987654321", "", 0},
      {Op::Gcd, "462", "1071", "21", "", 0},
      {Op::Lcm, "4", "6", "12", "", 0},
      {Op::Lcm, "0", "0", "0", "", 0},
      {Op::Gcd, "0", "0", "0", "", 0},
      {Op::Divide, "-7", "2", "-3", "-1", 0},
      {Op::Divide, "7", "-2", "-3", "1", 0},
      {Op::Divide, "-6", "3", "-2", "0", 0},
      {Op::Divide, "5", "0", "", "", 109},
      {Op::Divide, "5", "-0", "", "", 109},
      {Op::Add, "5", "-", "", "", 234},
      {Op::Add, "5a", "1", "", "", 234},
      {Op::Square, "5", "--1", "", "", 234},
      {Op::Gcd, "1 2", "3", "", "", 234},
  };
  for (const Case& c : cases) {
    const LongResult r = LongCompute(c.op, QString::fromLatin1(c.a), QString::fromLatin1(c.b));
    SCOPED_TRACE(::testing::Message() << c.a << " op" << int(c.op) << ' ' << c.b);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.result, c.result);
    EXPECT_EQ(r.remainder, c.remainder);
  }
}

TEST(LongArithmetic, Factorials) {
  EXPECT_EQ(LongFactorial(QStringLiteral("20")).result, "2432902008176640000");
  EXPECT_EQ(LongFactorial(QStringLiteral("0")).result, "1");
  // 999 is the largest factorial accepted here; 1000 is refused with its own message, apart from
  // the one for invalid text.
  EXPECT_EQ(LongFactorial(QStringLiteral("999")).result.size(), 2565);
  EXPECT_EQ(LongFactorial(QStringLiteral("1000")).message, 233);
  EXPECT_EQ(LongFactorial(QStringLiteral("-5")).message, 234);
  EXPECT_EQ(LongFactorial(QStringLiteral("-")).message, 234);
}

TEST(LongArithmetic, DigitsAndValidity) {
  // A zero typed into an empty operand adds nothing, so no number begins with it; after another
  // digit it counts.
  EXPECT_EQ(AppendOperandDigit(QString(), u'0'), "");
  EXPECT_EQ(AppendOperandDigit(QStringLiteral("5"), u'0'), "50");
  // Leading zeros are valid in typed text, and a single minus may stand in front.
  EXPECT_TRUE(IsIntegerText(QStringLiteral("-0012")));
  for (const char* bad : {"", "-", "+5", "1-", "--1", " 1", "1e5"})
    EXPECT_FALSE(IsIntegerText(QString::fromLatin1(bad))) << bad;
}

}  // namespace
}  // namespace kv
