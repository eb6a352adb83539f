#include "tools/numbers/continued_fractions.h"

#include <gmpxx.h>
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
      {"-0,1", "6", "- 15/90 = 1/6"},  // -1/6, not the mixed number -0 1/6
      {"-1,2", "3", "-1 21/90 = 7/30"},
      {"000,1", "6", "0 15/90 = 1/6"},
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
      {"-0,5", "- 5/10 = 1/2"},
      {"+00,5", "0 5/10 = 1/2"},
      {"-2,5", "-2 5/10 = 1/2"},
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
                        {"1", "1"},  {"0", "0"},      {"-2,5", "-2;-2"}, {"1,5E1", "15"},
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
  for (const char* bad : {"1;0", "1;x", "1;2.5", ";", "0;1;-1"})
    EXPECT_EQ(ContinuedToDecimal(QString::fromLatin1(bad)).message, 230) << bad;
  // Beyond 32 bits the value stays exact.
  const ContinuedValue big = ContinuedToDecimal(QStringLiteral("0;99999999999;2"));
  EXPECT_EQ(big.p + u'/' + big.q, "2/199999999999");
}

// A long decimal gives all its partial quotients: √2 to 990 decimals has 2239 (fractions.Fraction), the
// first 1293 those of √2 itself, and they lead back to the decimal's own fraction in lowest terms.
TEST(FractionConversions, ALongDecimalKeepsEveryPartialQuotient) {
  mpz_class root;
  mpz_class square = 2;
  for (int i = 0; i < 1980; ++i) square *= 10;
  mpz_sqrt(root.get_mpz_t(), square.get_mpz_t());
  const QString digits = QString::fromStdString(root.get_str());
  const QString decimal = digits.left(1) + u',' + digits.mid(1);
  ASSERT_EQ(decimal.size(), 992);

  const ContinuedFraction cf = DecimalToContinued(decimal, u',');
  ASSERT_EQ(cf.message, 0);
  const QStringList quotients = cf.quotients.split(u';');
  EXPECT_EQ(quotients.size(), 2239);
  EXPECT_EQ(quotients.mid(0, 1293), QStringList(QStringLiteral("1")) + QStringList(1292, QStringLiteral("2")));
  EXPECT_EQ(quotients.value(1293), "3");
  EXPECT_EQ(quotients.mid(quotients.size() - 6).join(u';'), "86;3;1;3;1;13");

  const DecimalFraction exact = DecimalToFraction(decimal, u',');
  const ContinuedValue back = ContinuedToDecimal(cf.quotients);
  mpz_class p(exact.reducedP.toStdString()), q(exact.reducedQ.toStdString());
  p += q;  // the whole part 1
  EXPECT_EQ(back.p.toStdString(), p.get_str());
  EXPECT_EQ(back.q, exact.reducedQ);
}

// The value 0 has the continued fraction 0, and a lone quotient is a whole number: what the expansion
// writes for a whole number is read back (they were an empty result and "Incorrect input").
TEST(FractionConversions, ZeroAndWholeNumbersAsContinuedFractions) {
  const CommaLocale comma;
  EXPECT_EQ(FractionToContinued(QStringLiteral("0"), QStringLiteral("-7")).quotients, "0");
  EXPECT_EQ(FractionToContinued(QStringLiteral("-0"), QStringLiteral("5")).quotients, "0");
  EXPECT_EQ(DecimalToContinued(QStringLiteral("-0,000"), u',').quotients, "0");
  const struct {
    const char *text, *decimal, *fraction;
  } cases[] = {{"7", "7,00000000", "7/1"}, {"0", "0,00000000", "0/1"}, {"-99999", "-99999,0000000", "-99999/1"},
               {";5;", "5,00000000", "5/1"}};
  for (const auto& c : cases) {
    const ContinuedValue v = ContinuedToDecimal(QString::fromLatin1(c.text));
    EXPECT_EQ(v.message, 0) << c.text;
    EXPECT_EQ(v.decimal, c.decimal) << c.text;
    EXPECT_EQ(v.p + u'/' + v.q, c.fraction) << c.text;
  }
}

// A negative value carries its sign in the numerator: -2;-2 is -5/2, 2;-1;2 is 0/1.
TEST(FractionConversions, TheSignOfAContinuedFractionsValueStandsInTheNumerator) {
  const CommaLocale comma;
  const struct {
    const char *text, *decimal, *fraction;
  } cases[] = {{"-2;-2", "-2,50000000", "-5/2"}, {"0;-2", "-0,50000000", "-1/2"}, {"2;-1;2", "0,00000000", "0/1"},
               {"-1;-3;-7", "-1,31818182", "-29/22"}};
  for (const auto& c : cases) {
    const ContinuedValue v = ContinuedToDecimal(QString::fromLatin1(c.text));
    EXPECT_EQ(v.decimal, c.decimal) << c.text;
    EXPECT_EQ(v.p + u'/' + v.q, c.fraction) << c.text;
  }
}

}  // namespace
}  // namespace kv
