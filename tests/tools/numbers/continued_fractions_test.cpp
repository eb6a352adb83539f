#include "tools/numbers/continued_fractions.h"

#include <gtest/gtest.h>

#include "core/decimal_separator.h"
#include "support/qt_print.h"

namespace kv {
namespace {

struct CommaLocale {
  bool old = DecimalComma;
  CommaLocale() { DecimalComma = true; }
  ~CommaLocale() { DecimalComma = old; }
};

// "p/q = p'/q'" with the whole part before it, or "#message".
QString FractionText(const DecimalFraction& f) {
  if (f.message) return u'#' + QString::number(f.message);
  return QStringLiteral("%1 %2/%3 = %4/%5").arg(f.whole, f.p, f.q, f.reducedP, f.reducedQ);
}

TEST(FractionConversions, PeriodToFraction) {
  struct Case {
    const char* front;
    const char* period;
    const char* fraction;
  };
  const Case cases[] = {
      {"0,15", "557", "0 15542/99900 = 7771/49950"},
      {"0,1", "6", "0 15/90 = 1/6"},
      {"1,2", "3", "1 21/90 = 7/30"},
      {" 0,3 ", "3", "0 30/90 = 1/3"},
      {"12", "3", "#230"},
      {",5", "3", "#230"},
      {"0,5", "", "#230"},
      {"0,5", "x", "#230"},
      {"0,1 2", "3", "#230"},
      {"0,12345", "6789", "#231"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FractionText(PeriodToFraction(QString::fromLatin1(c.front), QString::fromLatin1(c.period), u',')),
              c.fraction)
        << c.front << " / " << c.period;
}

TEST(FractionConversions, DecimalToFraction) {
  struct Case {
    const char* decimal;
    const char* fraction;
  };
  const Case cases[] = {
      {"2,2415", "2 2415/10000 = 483/2000"},
      {"0,3", "0 3/10 = 3/10"},
      {"0,0625", "0 625/10000 = 1/16"},
      {"5", "#230"},
      {"5,", "#230"},
      {"2,24 15", "#230"},
      {"0,12345678901234567890123", "0 12345678901234567890123/100000000000000000000000 = "
                                    "12345678901234567890123/100000000000000000000000"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FractionText(DecimalToFraction(QString::fromLatin1(c.decimal), u',')), c.fraction) << c.decimal;
}

TEST(FractionConversions, NumbersToContinuedFractions) {
  const ContinuedFraction f = FractionToContinued(QStringLiteral("557"), QStringLiteral("177"));
  EXPECT_EQ(f.message, 0);
  EXPECT_EQ(f.quotients, "3;6;1;4;5");
  const CommaLocale comma;
  EXPECT_EQ(FractionToContinued(QStringLiteral("557"), QStringLiteral("177")).value, "3,1468926554");
  EXPECT_EQ(FractionToContinued(QStringLiteral("5"), QStringLiteral("0")).message, 230);
  EXPECT_EQ(FractionToContinued(QString(), QStringLiteral("3")).message, 230);
  EXPECT_EQ(FractionToContinued(QStringLiteral("-7"), QStringLiteral("-7")).quotients, "1");

  struct Case {
    const char* decimal;
    const char* quotients;
  };
  const Case cases[] = {{"2,2415", "2;4;7;9;1;2;2"}, {"0,5", "0;2"}, {"3,245", "3;4;12;4"}, {"5", "5"},
                        {"1", "1"},  {"0", ""},      {"-2,5", "-2;-2"}, {"1,5E1", "15"},
                        {"25E-2", "0;4"}};
  for (const Case& c : cases) {
    const ContinuedFraction d = DecimalToContinued(QString::fromLatin1(c.decimal), u',');
    EXPECT_EQ(d.message, 0) << c.decimal;
    EXPECT_EQ(d.quotients, c.quotients) << c.decimal;
  }
  for (const char* bad : {"", "abc", "2,2 4", "1,2,3", "1E"})
    EXPECT_EQ(DecimalToContinued(QString::fromLatin1(bad), u',').message, 230) << bad;
}

TEST(FractionConversions, ContinuedFractionToDecimal) {
  const CommaLocale comma;
  const ContinuedValue v = ContinuedToDecimal(QStringLiteral("1;2;3;4;5"));
  EXPECT_EQ(v.message, 0);
  EXPECT_EQ(v.p + u'/' + v.q, "225/157");
  EXPECT_EQ(v.decimal, "1,43312102");
  EXPECT_EQ(ContinuedToDecimal(QStringLiteral("3;;7")).p, "22");
  EXPECT_TRUE(ContinuedToDecimal(QStringLiteral("  ")).empty);
  for (const char* bad : {"7", "1;0", "1;x", "1;2.5"})
    EXPECT_EQ(ContinuedToDecimal(QString::fromLatin1(bad)).message, 230) << bad;
  // Beyond 32 bits the value stays exact.
  const ContinuedValue big = ContinuedToDecimal(QStringLiteral("0;99999999999;2"));
  EXPECT_EQ(big.p + u'/' + big.q, "2/199999999999");
}

}  // namespace
}  // namespace kv
