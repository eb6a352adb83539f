// The number texts against the printf-based implementation they replaced, kept here as the oracle:
// ties, zeros, the limits of the fixed layout and of the digits the fast path rounds itself.
#include "core/number_text.h"

#include "core/decimal_separator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace kv {
namespace {

constexpr int kMaxDigits = 18;

QString NonFiniteText(Extended x) {
  if (std::isnan(x)) return QStringLiteral("NAN");
  return x > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
}

// |x| rounded to `precision` significant digits: the digits and the decimal exponent of the first one.
struct SignificantDigits {
  std::string digits;
  int exponent = 0;
};

// printf rounds exact ties to even, number texts round them away from zero (0.125 with 2 decimals is
// 0.13): a non-negative `a` lying exactly halfway at `decimals` decimals (negative: at tens, hundreds,
// ...) is moved up by one unit in the last place, which is far less than one unit of the last decimal.
Extended TieAwayFromZero(Extended a, int decimals) {
  bool tie = false;
  if (decimals >= 0) {
    // a·10^decimals ends in .5 exactly when a·2^(decimals + 1) is an odd integer.
    const Extended v = std::ldexp(a, decimals + 1);
    tie = std::isfinite(v) && v == std::trunc(v) && std::fmod(v, 2) == 1;
  } else if (decimals >= -27) {  // 10^27 is still exact
    Extended unit = 1;
    for (int i = 0; i < -decimals; ++i) unit *= 10;
    tie = std::fmod(a, unit) == unit / 2;
  }
  return tie ? std::nextafter(a, std::numeric_limits<Extended>::infinity()) : a;
}

SignificantDigits RoundToSignificant(Extended x, int precision) {
  char buffer[64];
  const Extended a = std::fabs(x);
  std::snprintf(buffer, sizeof buffer, "%.*Le", precision - 1, a);
  const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
  const Extended nudged = TieAwayFromZero(a, precision - 1 - exponent);
  if (nudged != a) std::snprintf(buffer, sizeof buffer, "%.*Le", precision - 1, nudged);
  SignificantDigits result;
  const char* c = buffer;
  for (; *c != 'e'; ++c)
    if (*c != '.') result.digits.push_back(*c);
  result.exponent = std::atoi(c + 1);
  return result;
}

void TrimTrailingZeros(std::string& s) {
  while (!s.empty() && s.back() == '0') s.pop_back();
}

// Joins sign, integer digits and decimals with the locale separator; the sign only when a digit is
// not 0, so that values rounding to zero never show "-0".
QString JoinNumber(bool negative, const std::string& integer, const std::string& decimals) {
  const bool zero = std::all_of(integer.begin(), integer.end(), [](char c) { return c == '0'; }) &&
                    std::all_of(decimals.begin(), decimals.end(), [](char c) { return c == '0'; });
  QString text;
  if (negative && !zero) text.append(u'-');
  text.append(QString::fromLatin1(integer.data(), qsizetype(integer.size())));
  if (!decimals.empty()) {
    text.append(DecimalSeparatorChar());
    text.append(QString::fromLatin1(decimals.data(), qsizetype(decimals.size())));
  }
  return text;
}

QString ScientificText(bool negative, const SignificantDigits& g) {
  std::string rest = g.digits.substr(1);
  TrimTrailingZeros(rest);
  return JoinNumber(negative, g.digits.substr(0, 1), rest) + u'E' + QString::number(g.exponent);
}

QString OracleRoundedInteger(Extended x) { return QString::number(static_cast<long long>(std::nearbyint(x))); }

QString OldShortText(Extended x, int precision = 15);
QString OldFixedText(Extended x, int decimals, int precision = 18);

QString OldFixedText(Extended x, int decimals, int precision) {
  decimals = std::clamp(decimals, 0, kMaxDigits);
  precision = std::clamp(precision, 1, kMaxDigits);
  if (!std::isfinite(x)) return NonFiniteText(x);
  const bool negative = std::signbit(x);
  if (x != 0) {
    const SignificantDigits g = RoundToSignificant(x, precision);
    if (g.exponent + 1 > precision) return OldShortText(x, precision);
    if (g.exponent + 1 + decimals > precision) {
      // The significant digits end before the last decimal: the rest is written as zeros.
      std::string integer, fraction;
      if (g.exponent >= 0) {
        integer = g.digits.substr(0, std::size_t(g.exponent) + 1);
        fraction = g.digits.substr(std::size_t(g.exponent) + 1);
      } else {
        integer = "0";
        fraction = std::string(std::size_t(-g.exponent - 1), '0') + g.digits;
      }
      fraction.resize(std::size_t(decimals), '0');
      return JoinNumber(negative, integer, fraction);
    }
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, TieAwayFromZero(std::fabs(x), decimals));
  const std::string text = buffer;
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return JoinNumber(negative, text, {});
  return JoinNumber(negative, text.substr(0, point), text.substr(point + 1));
}

QString OldShortText(Extended x, int precision) {
  precision = std::clamp(precision, 1, kMaxDigits);
  if (!std::isfinite(x)) return NonFiniteText(x);
  if (x == 0) return QStringLiteral("0");
  const bool negative = x < 0;
  const SignificantDigits g = RoundToSignificant(x, precision);
  if (g.exponent + 1 > precision || g.exponent < -5) return ScientificText(negative, g);
  std::string integer, fraction;
  if (g.exponent >= 0) {
    integer = g.digits.substr(0, std::size_t(g.exponent) + 1);
    fraction = g.digits.substr(std::size_t(g.exponent) + 1);
  } else {
    integer = "0";
    fraction = std::string(std::size_t(-g.exponent - 1), '0') + g.digits;
  }
  TrimTrailingZeros(fraction);
  return JoinNumber(negative, integer, fraction);
}

QString OldFormatResultNumber(bool ShowZero, Extended X) {
  const QChar separator = DecimalSeparatorChar();
  const QString fixed = OldFixedText(X, 5);
  const QString shortText = OldShortText(X);
  const qsizetype fixedSeparator = fixed.indexOf(separator);
  // A scientific fixed text (from 1E18 on) or one of a value that is no number would be garbled by the
  // cutting below (1.2345E25 would give "1.2345E").
  if (fixedSeparator < 0 || fixed.contains(u'E')) return shortText;
  const qsizetype shortSeparator = shortText.indexOf(separator);
  const qsizetype tailLength = shortSeparator < 0 ? shortText.size() : shortText.size() - shortSeparator - 1;
  if (tailLength <= 4) return (shortText == u"0" && !ShowZero) ? QString() : shortText;
  const QString head = fixed.left(fixedSeparator + 1);
  QString dec = fixed.mid(fixedSeparator + 1, 5);
  if (dec == u"00000") return OracleRoundedInteger(X);
  while (dec.size() > 1 && dec.endsWith(u'0')) dec.chop(1);
  return head + dec;
}

QString OldFormatFixed5(Extended X) {
  const QString t = OldFixedText(X, 5);
  const qsizetype separator = t.indexOf(DecimalSeparatorChar());
  if (separator >= 0 && !t.contains(u'E') && t.mid(separator + 1) == u"00000") return OracleRoundedInteger(X);
  return t;
}


class NumberTextOracle : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    saved_ = DecimalComma;
    DecimalComma = GetParam();
  }
  void TearDown() override { DecimalComma = saved_; }

 private:
  bool saved_ = false;
};

constexpr Extended kInf = std::numeric_limits<Extended>::infinity();

// Values where rounding through a double or through printf could tell apart.
std::vector<Extended> EdgeValues() {
  std::vector<Extended> v = {0.0L, -0.0L, 0.125L, -0.125L, 2.5L, -2.5L, 0.5L, 1.5L, 0.0625L, 1.0625L,
                             0.005L, 0.015L, 1.005L, 99.995L, 9.5L, 99.5L, 999999.5L, 0.999995L, 9.99999999999999999L,
                             1E18L, 1E18L - 1, 1E18L + 1, 999999999999999999.0L, 999999999999999999.5L, 1E17L, 1E15L,
                             999999999999999.0L, 999999999999999.5L, 1E-5L, 0.0000099999L, 0.00001L - 1E-22L,
                             0.000009999995L, 0.0000099999999999999999L, -1E-7L, -0.000001L, -0.0000049L, -0.0004L,
                             -0.00005L, 1.0L / 3, -2.0L / 3, 2.0L / 3, 1E20L, 1.25E20L, 1.5E300L, 1E-300L, 1E4000L,
                             std::numeric_limits<Extended>::denorm_min(), std::numeric_limits<Extended>::max(),
                             kInf, -kInf, std::numeric_limits<Extended>::quiet_NaN(), 123456.789L,
                             1234567890123.125L, 12345678901234567.0L, 0.1L, 0.3L, 100, 7, 1E10L, 5E-6L, 5E-19L,
                             1.99995L, 2.00004L, 2.0000999999999999999L, 1.9999000000000000001L, 0.9999000000000000001L,
                             2.9999999999999999999L, -7.0000000000000000001L, 0.000099999999999999999L};
  // Ties and near ties one unit in the last place of the long double and of the double beside them.
  for (const Extended t : {0.125L, 2.5L, 0.375L, 1.0625L, 12.5L, 0.00125L, 1234.5L, 0.5E-5L, 4.5E15L}) {
    v.push_back(std::nextafter(t, kInf));
    v.push_back(std::nextafter(t, -kInf));
    v.push_back(Extended(std::nextafter(double(t), 1E300)));
    v.push_back(Extended(std::nextafter(double(t), -1E300)));
    v.push_back(-std::nextafter(t, kInf));
  }
  return v;
}

// Success when every format gives the old implementation's text for x, else the first that does not.
::testing::AssertionResult SameTexts(Extended x) {
  const auto differ = [x](const char* format, const QString& now, const QString& old, int a = -1, int b = -1) {
    return ::testing::AssertionFailure() << format << "(" << double(x) << (a >= 0 ? ", " + std::to_string(a) : "")
                                         << (b >= 0 ? ", " + std::to_string(b) : "") << ") gives "
                                         << now.toStdString() << ", the old code " << old.toStdString();
  };
  for (int decimals : {0, 1, 2, 3, 4, 5, 8, 15, 18})
    for (int precision : {1, 3, 6, 15, 16, 17, 18})
      if (FixedText(x, decimals, precision) != OldFixedText(x, decimals, precision))
        return differ("FixedText", FixedText(x, decimals, precision), OldFixedText(x, decimals, precision), decimals,
                      precision);
  if (FixedText(x, 4) != OldFixedText(x, 4)) return differ("FixedText", FixedText(x, 4), OldFixedText(x, 4), 4);
  for (int precision : {1, 2, 5, 10, 14, 15, 16, 17, 18})
    if (ShortText(x, precision) != OldShortText(x, precision))
      return differ("ShortText", ShortText(x, precision), OldShortText(x, precision), precision);
  if (ShortText(x) != OldShortText(x)) return differ("ShortText", ShortText(x), OldShortText(x));
  for (const bool showZero : {false, true})
    if (FormatResultNumber(showZero, x) != OldFormatResultNumber(showZero, x))
      return differ("FormatResultNumber", FormatResultNumber(showZero, x), OldFormatResultNumber(showZero, x), showZero);
  if (FormatFixed5(x) != OldFormatFixed5(x)) return differ("FormatFixed5", FormatFixed5(x), OldFormatFixed5(x));
  return ::testing::AssertionSuccess();
}

TEST_P(NumberTextOracle, EdgeValuesGiveTheTextsOfThePrintfImplementation) {
  for (const Extended x : EdgeValues()) ASSERT_TRUE(SameTexts(x));
}

TEST_P(NumberTextOracle, PinnedTexts) {
  const auto s = [](const char* text) { return DecimalComma ? QString(text).replace(u'.', u',') : QString(text); };
  EXPECT_EQ(FixedText(0.125L, 2), s("0.13"));
  EXPECT_EQ(FixedText(std::nextafter(0.125L, 0.0L), 2), s("0.12"));  // below the tie, though its double is the tie
  EXPECT_EQ(FixedText(2.5L, 0), "3");
  EXPECT_EQ(FixedText(-2.5L, 0), "-3");
  EXPECT_EQ(FixedText(-0.0L, 3), s("0.000"));
  EXPECT_EQ(FixedText(-0.0004L, 3), s("0.000"));
  EXPECT_EQ(FixedText(-0.0625L, 3), s("-0.063"));
  EXPECT_EQ(FixedText(kInf, 4), "INF");
  EXPECT_EQ(FixedText(-kInf, 4), "-INF");
  EXPECT_EQ(ShortText(std::numeric_limits<Extended>::quiet_NaN()), "NAN");
  EXPECT_EQ(ShortText(0.00001L), s("0.00001"));
  EXPECT_EQ(ShortText(0.0000099999L), s("9.9999E-6"));
  EXPECT_EQ(ShortText(1.0L / 3, 15), s("0.333333333333333"));
  EXPECT_EQ(ShortText(1.0L / 3, 16), s("0.3333333333333333"));
  EXPECT_EQ(ShortText(1.0L / 3, 18), s("0.333333333333333333"));
  EXPECT_EQ(FixedText(1E18L - 1, 1), s("999999999999999999.0"));
  EXPECT_EQ(FixedText(1E18L, 1), "1E18");
  EXPECT_EQ(ShortestText(0.1), s("0.1"));
  EXPECT_EQ(ShortestText(-2.5E-6), s("-2.5E-6"));
  EXPECT_EQ(ShortestText(1E20), "1E20");
  EXPECT_EQ(ShortestText(12345678901234568.0), "12345678901234568");
  EXPECT_EQ(ShortestText(123456789012345680.0), s("1.2345678901234568E17"));
  EXPECT_EQ(ShortestText(1.0 / 3), s("0.3333333333333333"));
  EXPECT_EQ(ShortestText(-0.0), "0");
  EXPECT_EQ(ShortestText(std::numeric_limits<double>::infinity()), "INF");
  EXPECT_EQ(ShortestText(std::nan("")), "NAN");
}

// Seeded, so every run checks the same values: magnitudes over the range the fast path covers and
// beyond, with long double digits and with values that are doubles.
TEST_P(NumberTextOracle, ScatteredValuesGiveTheTextsOfThePrintfImplementation) {
  std::mt19937_64 random(20261219);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-45, 80);
  for (int i = 0; i < 1000; ++i) {
    const Extended x = Extended(mantissa(random)) * std::pow(10.0L, exponent(random)) / 3;
    ASSERT_TRUE(SameTexts(x));
    ASSERT_TRUE(SameTexts(Extended(double(x))));
    // Round decimals: k/8 and k/1000 fall on ties and near ties of the short layouts.
    ASSERT_TRUE(SameTexts(Extended(i - 500) / 8));
    ASSERT_TRUE(SameTexts(Extended(i - 500) / 1000));
  }
}

// The shortest text reads back as the same double, in the layout of ShortText with 17 digits.
TEST_P(NumberTextOracle, ShortestTextReadsBackAndKeepsTheShortLayout) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-12, 22);
  for (int i = 0; i < 20000; ++i) {
    const double x = i % 4 == 0 ? double(i) / 64 : mantissa(random) * std::pow(10.0, exponent(random));
    const QString text = ShortestText(x);
    ASSERT_EQ(NumberFromText(text), x) << text.toStdString();
    const double magnitude = std::fabs(x);
    const bool scientific = text.contains(u'E');
    // ShortText's layout: fixed from 1E-5 up to 17 integer digits.
    ASSERT_EQ(scientific, x != 0 && (magnitude < 1E-5 || magnitude >= 1E17)) << text.toStdString();
    ASSERT_FALSE(text.contains(DecimalComma ? u'.' : u','));
  }
}

INSTANTIATE_TEST_SUITE_P(PointAndComma, NumberTextOracle, ::testing::Values(false, true));

}  // namespace
}  // namespace kv
