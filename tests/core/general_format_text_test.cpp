// The general format against the unit conversion's own printf-based text it replaced, kept here as the
// oracle: ties, the 1E-4 and 1E6 limits, negatives, zeros and values that are not finite.
#include "core/number_text.h"

#include "core/decimal_separator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

namespace kv {
namespace {

QString OracleGeneralText(Extended x, int precision) {
  if (!std::isfinite(x)) return std::isnan(x) ? QStringLiteral("NAN") : x < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  if (x == 0) return QStringLiteral("0");
  precision = precision < 1 ? 1 : precision > 18 ? 18 : precision;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Le", precision - 1, x);
  QString text = QString::fromLatin1(buffer);
  const bool negative = text.startsWith(u'-');
  if (negative) text.remove(0, 1);
  const qsizetype e = text.indexOf(u'e');
  const int exponent = text.mid(e + 1).toInt();
  QString digits = text.left(e);
  digits.remove(u'.');
  while (digits.size() > 1 && digits.endsWith(u'0')) digits.chop(1);
  const QChar separator = DecimalSeparatorChar();
  QString out;
  if (exponent >= -4 && exponent < precision) {
    if (exponent < 0) {
      out = QStringLiteral("0") + separator + QString(-exponent - 1, u'0') + digits;
    } else if (digits.size() <= exponent + 1) {
      out = digits + QString(exponent + 1 - digits.size(), u'0');
    } else {
      out = digits.left(exponent + 1) + separator + digits.mid(exponent + 1);
    }
  } else {
    out = digits.left(1);
    if (digits.size() > 1) out += separator + digits.mid(1);
    out += QStringLiteral("E") + QString::number(exponent);
  }
  return negative ? QStringLiteral("-") + out : out;
}

class GeneralFormatTextTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    saved_ = DecimalComma;
    DecimalComma = GetParam();
  }
  void TearDown() override { DecimalComma = saved_; }

 private:
  bool saved_ = false;
};

constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();

TEST_P(GeneralFormatTextTest, TableGivesTheTextsOfThePrintfImplementation) {
  const Extended values[] = {0,         -0.0L,      1,          -1,          0.5L,       2.5L,        0.125L,
                             0.375L,    1.0625L,    12345.5L,   1234565,     1234575,    -1234565,    99999.5L,
                             999999.5L, 999999,     1000000,    -1000000,    999999.4L,  9999995,     0.0001L,
                             0.0001L * (1 - 1E-15L), 0.00009999995L,         0.000099999949L,         -0.0001L,
                             0.00001L,  1E-5L,      5E-5L,      1.23456E-5L, 123456,     12345,       99999.7L,
                             0.000123L, 1E15L,      1E18L,      1E20L,       -1E20L,     1E-300L,     1E300L,
                             3.14159265358979323846L,           -2.718281828459045L,     1.0L / 3,    2.0L / 3,
                             std::numeric_limits<Extended>::denorm_min(), std::numeric_limits<Extended>::max(),
                             kInfinity,      -kInfinity,      std::numeric_limits<Extended>::quiet_NaN()};
  for (const Extended x : values)
    for (int significant : {0, 1, 2, 3, 5, 6, 10, 15, 17, 18, 19})
      ASSERT_EQ(GeneralFormatText(x, significant), OracleGeneralText(x, significant))
          << double(x) << " with " << significant;
}

TEST_P(GeneralFormatTextTest, WritesTheLimitsAndTiesAsPrintfDoes) {
  const QString s(DecimalSeparatorChar());
  const struct {
    Extended value;
    int significant;
    QString text;
  } cases[] = {
      {0.0001L, 6, "0" + s + "0001"},     {0.0000999994L, 6, "9" + s + "99994E-5"}, {1E-5L, 3, "1E-5"},
      {999999, 6, "999999"},              {999999.5L, 6, "1E6"},                 {1000000, 6, "1E6"},
      {2.5L, 1, "2"},                     {3.5L, 1, "4"},                        {0.125L, 2, "0" + s + "12"},
      {-0.375L, 2, "-0" + s + "38"},      {-0.0L, 6, "0"},                       {-kInfinity, 6, "-INF"},
      {std::numeric_limits<Extended>::quiet_NaN(), 6, "NAN"},
  };
  for (const auto& c : cases) EXPECT_EQ(GeneralFormatText(c.value, c.significant), c.text) << double(c.value);
}

// Seeded, so every run checks the same values.
TEST_P(GeneralFormatTextTest, ScatteredValuesGiveTheTextsOfThePrintfImplementation) {
  std::mt19937_64 random(20261219);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-12, 22);
  std::uniform_int_distribution<int> digits(1, 18);
  for (int i = 0; i < 5000; ++i) {
    const Extended x = Extended(mantissa(random)) * std::pow(10.0L, exponent(random)) / 3;
    const int significant = digits(random);
    ASSERT_EQ(GeneralFormatText(x, significant), OracleGeneralText(x, significant)) << double(x);
    // k/16 and k/10000 fall on ties and near ties of the few-digit layouts.
    const Extended tie = Extended(i - 2500) / 16, round = Extended(i - 2500) / 10000;
    ASSERT_EQ(GeneralFormatText(tie, 1 + i % 4), OracleGeneralText(tie, 1 + i % 4)) << double(tie);
    ASSERT_EQ(GeneralFormatText(round, 1 + i % 6), OracleGeneralText(round, 1 + i % 6)) << double(round);
  }
}

INSTANTIATE_TEST_SUITE_P(PointAndComma, GeneralFormatTextTest, ::testing::Values(false, true));

}  // namespace
}  // namespace kv
