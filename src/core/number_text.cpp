// Number texts: fixed and short formatting, result formatting, tidying, sorting and aligned lines.
#include "core/number_text.h"

#include "core/decimal_separator.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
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

QString RoundedIntegerText(Extended x) { return QString::number(static_cast<long long>(std::nearbyint(x))); }

bool IsDigits(QStringView s) {
  return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The value of a number text written with the locale separator: optional sign, digits with at most one
// separator (at least one digit), optional exponent; blanks around it are allowed.
bool ReadLocaleNumber(const QString& text, Extended& value) {
  const QString s = text.trimmed();
  const QChar separator = DecimalSeparatorChar();
  std::string plain;
  qsizetype i = 0;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
    if (s[i] == u'-') plain.push_back('-');
    ++i;
  }
  bool mantissaDigit = false;
  bool seenSeparator = false;
  for (; i < s.size(); ++i) {
    const QChar c = s[i];
    if (c >= u'0' && c <= u'9') {
      plain.push_back(char(c.unicode()));
      mantissaDigit = true;
    } else if (c == separator && !seenSeparator) {
      plain.push_back('.');
      seenSeparator = true;
    } else {
      break;
    }
  }
  if (!mantissaDigit) return false;
  if (i < s.size()) {
    if (s[i] != u'e' && s[i] != u'E') return false;
    plain.push_back('e');
    ++i;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) plain.push_back(char(s[i++].unicode()));
    if (!IsDigits(QStringView(s).mid(i))) return false;
    for (; i < s.size(); ++i) plain.push_back(char(s[i].unicode()));
  }
  Extended v = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), v);
  if (error != std::errc() || end != plain.data() + plain.size()) return false;
  value = v;
  return true;
}

}  // namespace

QString FixedText(Extended x, int decimals, int precision) {
  decimals = std::clamp(decimals, 0, kMaxDigits);
  precision = std::clamp(precision, 1, kMaxDigits);
  if (!std::isfinite(x)) return NonFiniteText(x);
  const bool negative = std::signbit(x);
  if (x != 0) {
    const SignificantDigits g = RoundToSignificant(x, precision);
    if (g.exponent + 1 > precision) return ShortText(x, precision);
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

QString ShortText(Extended x, int precision) {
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

QString FormatResultNumber(bool ShowZero, Extended X) {
  const QChar separator = DecimalSeparatorChar();
  const QString fixed = FixedText(X, 5);
  const QString shortText = ShortText(X);
  const qsizetype fixedSeparator = fixed.indexOf(separator);
  // A scientific fixed text (from 1E18 on) or one of a value that is no number would be garbled by the
  // cutting below (1.2345E25 would give "1.2345E").
  if (fixedSeparator < 0 || fixed.contains(u'E')) return shortText;
  const qsizetype shortSeparator = shortText.indexOf(separator);
  const qsizetype tailLength = shortSeparator < 0 ? shortText.size() : shortText.size() - shortSeparator - 1;
  if (tailLength <= 4) return (shortText == u"0" && !ShowZero) ? QString() : shortText;
  const QString head = fixed.left(fixedSeparator + 1);
  QString dec = fixed.mid(fixedSeparator + 1, 5);
  if (dec == u"00000" || dec == u"99999") return RoundedIntegerText(X);
  while (dec.size() > 1 && dec.endsWith(u'0')) dec.chop(1);
  return head + dec;
}

QString FormatFixed5(Extended X) {
  const QString t = FixedText(X, 18);
  const qsizetype separator = t.indexOf(DecimalSeparatorChar());
  if (separator >= 0 && !t.contains(u'E')) {
    const QString d4 = t.mid(separator + 1, 4);
    if (d4 == u"0000" || d4 == u"9999") return RoundedIntegerText(X);
  }
  return FixedText(X, 5);
}

QString TrimDecimals(const QString& S) {
  QString result = S;
  const qsizetype separator = S.indexOf(DecimalSeparatorChar());
  if (separator >= 0 && !S.contains(u'E', Qt::CaseInsensitive)) {
    // The first position after the separator from which only zeros follow.
    qsizetype cut = S.size();
    while (cut > separator + 1 && S[cut - 1] == u'0') --cut;
    if (cut < S.size()) result = S.left(cut == separator + 1 ? separator : cut);
  }
  return result == u"-0" ? QStringLiteral("0") : result;
}

QString TrimNumberText(const QString& S) {
  const QChar separator = DecimalSeparatorChar();
  const qsizetype p = S.indexOf(separator) + 1;  // 1-based, 0 when there is none
  QString t = S;
  const bool negative = t.startsWith(u'-');
  if (negative) t[0] = u'0';
  for (qsizetype n = 0; n < p + 1 && t.size() >= 2 && t[0] == u'0' && t[1] != separator; ++n) t.remove(0, 1);
  if (!negative) return t;
  const QString result = u'-' + t;
  if (result.size() >= 3 && result[1] == u'0' && result[2] == separator &&
      std::all_of(result.begin() + 3, result.end(), [](QChar c) { return c == u'0'; }))
    return QStringLiteral("0") + separator + QStringLiteral("000");
  return result;
}

namespace {

// S with its first `from` replaced by `to` when the locale uses the comma, else S unchanged.
QString ReplaceFirstInCommaLocale(const QString& S, char16_t from, char16_t to) {
  QString result = S;
  if (DecimalComma) {
    const qsizetype i = result.indexOf(QChar(from));
    if (i >= 0) result[i] = QChar(to);
  }
  return result;
}

}  // namespace

QString DecimalToPoint(const QString& S) { return ReplaceFirstInCommaLocale(S, u',', u'.'); }

std::optional<double> NumberFromText(const QString& S) {
  bool ok = false;
  const double v = QLocale::c().toDouble(DecimalToPoint(S.trimmed()), &ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

QString DecimalToLocale(const QString& S) { return ReplaceFirstInCommaLocale(S, u'.', u','); }

bool SortNumberList(QStringList& L) {
  const qsizetype n = L.size();
  std::vector<Extended> values(static_cast<std::size_t>(n));
  for (qsizetype k = 0; k < n; ++k)
    if (!ReadLocaleNumber(L[k], values[std::size_t(k)])) return false;
  qsizetype gap = n >= 2 ? std::max<qsizetype>((n - 1) / 2, 1) : 0;
  for (; gap >= 1; gap /= 2) {
    for (qsizetype i = 0; i + gap < n; ++i) {
      for (qsizetype j = i; j >= 0 && values[std::size_t(j)] > values[std::size_t(j + gap)]; j -= gap) {
        std::swap(values[std::size_t(j)], values[std::size_t(j + gap)]);
        L.swapItemsAt(j, j + gap);
      }
    }
  }
  return true;
}

bool NotAllZero(std::span<const double> Values) {
  return std::any_of(Values.begin(), Values.end(), [](double v) { return v != 0; });
}

bool NotAllZero(std::initializer_list<double> Values) {
  return NotAllZero(std::span<const double>(Values.begin(), Values.size()));
}

QString AlignedNumberLine(const QString& NumberText, int Column, int Decimals, bool* ok) {
  if (ok) *ok = false;
  const QString s = NumberText.trimmed();
  const QChar separator = DecimalSeparatorChar();
  const qsizetype p = s.indexOf(separator) + 1;  // 1-based
  if (p == 0) return {};
  QStringView integer = QStringView(s).left(p - 1);
  const QStringView fraction = QStringView(s).mid(p);
  const bool negative = integer.startsWith(u'-');
  if (negative || integer.startsWith(u'+')) integer = integer.mid(1);
  if (!IsDigits(integer) || !IsDigits(fraction)) return {};

  QString line;
  for (int i = Column; i >= 2; --i) {
    if (i < Column) line.append(QStringLiteral("  "));
    if (p == i) break;
  }
  // The whole number without leading zeros; its "-" (also that of "-0") follows one more blank.
  while (integer.size() > 1 && integer.front() == u'0') integer = integer.mid(1);
  if (negative) line.append(QStringLiteral(" -"));
  line.append(integer);
  line.append(separator);
  const bool fractionZero = std::all_of(fraction.begin(), fraction.end(), [](QChar c) { return c == u'0'; });
  if (fractionZero)
    line.append(QString(std::max(Decimals, 0), u'0'));
  else
    line.append(fraction);
  if (ok) *ok = true;
  return line;
}

}  // namespace kv
