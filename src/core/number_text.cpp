// Number texts: fixed and short formatting, result formatting, tidying, sorting and aligned lines.
#include "core/number_text.h"

#include "core/decimal_separator.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace kv {

namespace {

constexpr int kMaxDigits = 18;

// A number text built in place: every format fits in 64 characters.
struct TextBuffer {
  char c[64];
  int n = 0;
  // Read once, before the digits: a char store may alias the setting, so each later read waited for
  // the stores before it, which doubled the time in some memory layouts.
  const char separator = DecimalSeparator();
  void Put(char ch) { c[n++] = ch; }
  void PutSeparator() { c[n++] = separator; }
  void Put(const char* s, int count) {
    std::memcpy(c + n, s, std::size_t(count));
    n += count;
  }
  void Repeat(char ch, int count) {
    if (count <= 0) return;
    std::memset(c + n, ch, std::size_t(count));
    n += count;
  }
  void PutUnsigned(std::uint64_t v) { n = int(std::to_chars(c + n, c + sizeof c, v).ptr - c); }
  void PutSigned(long long v) { n = int(std::to_chars(c + n, c + sizeof c, v).ptr - c); }
  // v with exactly `width` digits, leading zeros included.
  void PutDigits(std::uint64_t v, int width) {
    for (int i = width - 1; i >= 0; --i) {
      c[n + i] = char('0' + v % 10);
      v /= 10;
    }
    n += std::max(width, 0);
  }
  void PutText(const char* s) { Put(s, int(std::strlen(s))); }
  QString ToQString() const { return QString::fromLatin1(c, n); }
  std::string_view View() const { return {c, std::size_t(n)}; }
};

void PutNonFinite(TextBuffer& out, Extended x) {
  if (std::isnan(x))
    out.PutText("NAN");
  else
    out.PutText(x > 0 ? "INF" : "-INF");
}

// ---- The extended path: printf of the long double, for texts with more significant digits than the
// scaled path below rounds exactly.

// |x| rounded to `precision` significant digits: the digits and the decimal exponent of the first one.
struct SignificantDigits {
  std::string digits;
  int exponent = 0;
};

// Whether a (>= 0) lies exactly halfway at `decimals` decimals (negative: at tens, hundreds, ...).
bool IsTie(Extended a, int decimals) {
  if (decimals >= 0) {
    // a·10^decimals ends in .5 exactly when a·2^(decimals + 1) is an odd integer.
    const Extended v = std::ldexp(a, decimals + 1);
    return std::isfinite(v) && v == std::trunc(v) && std::fmod(v, 2) == 1;
  }
  if (decimals >= -27) {  // 10^27 is still exact
    Extended unit = 1;
    for (int i = 0; i < -decimals; ++i) unit *= 10;
    return std::fmod(a, unit) == unit / 2;
  }
  return false;
}

// printf rounds exact ties to even, number texts round them away from zero (0.125 with 2 decimals is
// 0.13): a tie is moved up by one unit in the last place, far less than one unit of the last decimal.
Extended TieAwayFromZero(Extended a, int decimals) {
  return IsTie(a, decimals) ? std::nextafter(a, std::numeric_limits<Extended>::infinity()) : a;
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

// Sign, integer digits and decimals with the locale separator; the sign only when a digit is not 0,
// so that values rounding to zero never show "-0".
void JoinNumber(TextBuffer& out, bool negative, std::string_view integer, std::string_view decimals) {
  const bool zero = std::all_of(integer.begin(), integer.end(), [](char c) { return c == '0'; }) &&
                    std::all_of(decimals.begin(), decimals.end(), [](char c) { return c == '0'; });
  if (negative && !zero) out.Put('-');
  out.Put(integer.data(), int(integer.size()));
  if (!decimals.empty()) {
    out.PutSeparator();
    out.Put(decimals.data(), int(decimals.size()));
  }
}

void ExtendedShortText(TextBuffer& out, Extended x, int precision);

// The significant digits in fixed notation: the integer digits ("0" below 1) and the decimals.
std::pair<std::string, std::string> SplitAtPoint(const SignificantDigits& g) {
  if (g.exponent >= 0)
    return {g.digits.substr(0, std::size_t(g.exponent) + 1), g.digits.substr(std::size_t(g.exponent) + 1)};
  return {"0", std::string(std::size_t(-g.exponent - 1), '0') + g.digits};
}

void ExtendedFixedText(TextBuffer& out, Extended x, int decimals, int precision) {
  const bool negative = std::signbit(x);
  if (x != 0) {
    const SignificantDigits g = RoundToSignificant(x, precision);
    if (g.exponent + 1 > precision) return ExtendedShortText(out, x, precision);
    if (g.exponent + 1 + decimals > precision) {
      // The significant digits end before the last decimal: the rest is written as zeros.
      auto [integer, fraction] = SplitAtPoint(g);
      fraction.resize(std::size_t(decimals), '0');
      return JoinNumber(out, negative, integer, fraction);
    }
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, TieAwayFromZero(std::fabs(x), decimals));
  const std::string_view text = buffer;
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos) return JoinNumber(out, negative, text, {});
  JoinNumber(out, negative, text.substr(0, point), text.substr(point + 1));
}

void ExtendedShortText(TextBuffer& out, Extended x, int precision) {
  const bool negative = x < 0;
  const SignificantDigits g = RoundToSignificant(x, precision);
  if (g.exponent + 1 > precision || g.exponent < -5) {
    std::string rest = g.digits.substr(1);
    TrimTrailingZeros(rest);
    JoinNumber(out, negative, std::string_view(g.digits).substr(0, 1), rest);
    out.Put('E');
    out.PutSigned(g.exponent);
    return;
  }
  auto [integer, fraction] = SplitAtPoint(g);
  TrimTrailingZeros(fraction);
  JoinNumber(out, negative, integer, fraction);
}

// ---- The scaled path: |x|·10^k in long double gives its first 19 digits within 3 units of the last,
// enough to round exactly at up to 17 digits; values that lie within that error of a half (exact ties
// aside) take the extended path.

constexpr int kScaledDigits = 17;

constexpr std::array<std::uint64_t, 20> kPowers = [] {
  std::array<std::uint64_t, 20> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();

// Powers of ten exact in long double (5^27 < 2^64).
constexpr std::array<long double, 28> kExactPowers = [] {
  std::array<long double, 28> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();

// a (finite, > 0) as digits·10^(exponent - 18) with 10^18 <= digits < 10^19.
struct Scaled {
  std::uint64_t digits = 0;
  int exponent = 0;
};

bool Scale(Extended a, Scaled& s) {
  static_assert(std::numeric_limits<Extended>::digits == 64, "the x87 extended layout");
  std::uint16_t biased;
  std::memcpy(&biased, reinterpret_cast<const char*>(&a) + 8, sizeof biased);
  if ((biased & 0x7FFF) == 0) return false;  // subnormal
  // For a in [2^b, 2^(b + 1)): e = floor(b·log10(2)), so 10^e <= a < 10^(e + 2).
  int e = ((int(biased & 0x7FFF) - 16383) * 78913) >> 18;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int k = 18 - e;
    if (k > 54 || k < -54) return false;
    Extended p;
    if (k >= 0)
      p = k > 27 ? a * kExactPowers[27] * kExactPowers[std::size_t(k - 27)] : a * kExactPowers[std::size_t(k)];
    else
      p = -k > 27 ? a / kExactPowers[27] / kExactPowers[std::size_t(-k - 27)] : a / kExactPowers[std::size_t(-k)];
    if (p >= 1E19L) {
      ++e;
      continue;
    }
    if (p < 1E18L) return false;
    const std::uint64_t digits = static_cast<std::uint64_t>(p);
    s.digits = digits;
    s.exponent = e;
    return true;
  }
  return false;
}

// The first `count` (0 to 17) digits of a rounded half away from zero: an integer below 10^count, or
// 10^count when the rounding carried. False when a lies too near a half to tell.
bool RoundLeading(Extended a, const Scaled& s, int count, std::uint64_t& rounded) {
  const std::uint64_t unit = kPowers[std::size_t(19 - count)], half = unit / 2;
  const std::uint64_t head = s.digits / unit, tail = s.digits % unit;
  if (tail + 3 >= half && tail <= half + 3) {
    if (!IsTie(a, count - 1 - s.exponent)) return false;
    rounded = head + 1;
    return true;
  }
  rounded = head + (tail > half ? 1 : 0);
  return true;
}

// value·10^-decimals (decimals >= 0) in fixed notation with all its decimals.
void PutFixedDigits(TextBuffer& out, bool negative, std::uint64_t value, int decimals) {
  if (negative && value != 0) out.Put('-');
  if (decimals >= 19) {  // value < 10^19: no integer digit
    out.Put('0');
    out.PutSeparator();
    out.Repeat('0', decimals - 19);
    out.PutDigits(value, 19);
    return;
  }
  const std::uint64_t unit = kPowers[std::size_t(decimals)];
  out.PutUnsigned(value / unit);
  if (decimals > 0) {
    out.PutSeparator();
    out.PutDigits(value % unit, decimals);
  }
}

bool ScaledShortText(TextBuffer& out, Extended x, int precision) {
  if (precision > kScaledDigits) return false;
  const Extended a = std::fabs(x);
  Scaled s;
  std::uint64_t value;
  if (!Scale(a, s) || !RoundLeading(a, s, precision, value)) return false;
  int exponent = s.exponent;
  int digitCount = precision;
  if (value == kPowers[std::size_t(precision)]) {
    value = 1;
    digitCount = 1;
    ++exponent;
  }
  while (digitCount > 1 && value % 10 == 0) {
    value /= 10;
    --digitCount;
  }
  if (x < 0) out.Put('-');
  if (exponent + 1 > precision || exponent < -5) {
    const std::uint64_t unit = kPowers[std::size_t(digitCount - 1)];
    out.Put(char('0' + value / unit));
    if (digitCount > 1) {
      out.PutSeparator();
      out.PutDigits(value % unit, digitCount - 1);
    }
    out.Put('E');
    out.PutSigned(exponent);
    return true;
  }
  const int decimals = digitCount - 1 - exponent;
  if (decimals <= 0) {
    out.PutUnsigned(value);
    out.Repeat('0', -decimals);
  } else {
    PutFixedDigits(out, false, value, decimals);
  }
  return true;
}

bool ScaledFixedText(TextBuffer& out, Extended x, int decimals, int precision) {
  const Extended a = std::fabs(x);
  const bool negative = std::signbit(x);
  if (a == 0) {
    PutFixedDigits(out, false, 0, decimals);
    return true;
  }
  Scaled s;
  if (!Scale(a, s)) return false;
  // The exponent of x rounded to `precision` digits.
  int exponent = s.exponent;
  std::uint64_t significant = 0;
  if (s.exponent + 1 + decimals < precision) {
    // Even a carry to the next power of ten keeps every digit within the precision.
  } else if (precision <= kScaledDigits) {
    if (!RoundLeading(a, s, precision, significant)) return false;
    if (significant == kPowers[std::size_t(precision)]) ++exponent;
  } else if (s.digits / kPowers[std::size_t(19 - precision)] + 1 >= kPowers[std::size_t(precision)]) {
    return false;  // all nines: the carry is left to the extended path
  }
  if (exponent + 1 > precision) return ScaledShortText(out, x, precision);
  if (exponent + 1 + decimals > precision) {
    if (precision > kScaledDigits) return false;
    // The significant digits end before the last decimal: the rest is written as zeros.
    int shown = precision - 1 - s.exponent;
    if (significant == kPowers[std::size_t(precision)]) {
      significant /= 10;
      --shown;
    }
    PutFixedDigits(out, negative, significant, shown);
    if (shown == 0) out.PutSeparator();
    out.Repeat('0', decimals - shown);
    return true;
  }
  const int count = s.exponent + 1 + decimals;
  if (count > kScaledDigits) return false;
  std::uint64_t value = 0;
  if (count >= 0 && !RoundLeading(a, s, count, value)) return false;
  PutFixedDigits(out, negative, value, decimals);
  return true;
}

void PutShortText(TextBuffer& out, Extended x, int precision) {
  precision = std::clamp(precision, 1, kMaxDigits);
  if (!std::isfinite(x)) return PutNonFinite(out, x);
  if (x == 0) return out.Put('0');
  if (!ScaledShortText(out, x, precision)) {
    out.n = 0;
    ExtendedShortText(out, x, precision);
  }
}

void PutFixedText(TextBuffer& out, Extended x, int decimals, int precision) {
  decimals = std::clamp(decimals, 0, kMaxDigits);
  precision = std::clamp(precision, 1, kMaxDigits);
  if (!std::isfinite(x)) return PutNonFinite(out, x);
  if (!ScaledFixedText(out, x, decimals, precision)) {
    out.n = 0;
    ExtendedFixedText(out, x, decimals, precision);
  }
}

// The significant digits of a fixed text: from its first digit that is not 0 to its end.
int SignificantDigitCount(const TextBuffer& out) {
  int count = 0;
  bool leading = true;
  for (int i = 0; i < out.n; ++i) {
    const char c = out.c[i];
    if (c < '0' || c > '9') continue;
    if (leading && c == '0') continue;
    leading = false;
    ++count;
  }
  return count;
}

void PutUnpaddedFixedText(TextBuffer& out, Extended x, int decimals, int precision) {
  decimals = std::clamp(decimals, 0, kMaxDigits);
  precision = std::clamp(precision, 1, kMaxDigits);
  PutFixedText(out, x, decimals, precision);
  // A carry to the next power of ten may take one more digit off: at most two passes.
  for (int pass = 0; pass < 2 && decimals > 0; ++pass) {
    if (std::memchr(out.c, 'E', std::size_t(out.n))) return;
    const int surplus = SignificantDigitCount(out) - precision;
    if (surplus <= 0) return;
    decimals = std::max(0, decimals - surplus);
    out.n = 0;
    PutFixedText(out, x, decimals, precision);
  }
}

void PutRoundedInteger(TextBuffer& out, Extended x) { out.PutSigned(static_cast<long long>(std::nearbyint(x))); }

// `count` significant digits with the decimal exponent of the first, after a minus when `negative`: in the
// exponent form when `scientific`, else in fixed notation with no trailing zeros after the separator.
void PutDigitLayout(TextBuffer& out, bool negative, const char* digits, int count, int exponent, bool scientific) {
  if (negative) out.Put('-');
  if (scientific) {
    out.Put(digits[0]);
    if (count > 1) {
      out.PutSeparator();
      out.Put(digits + 1, count - 1);
    }
    out.Put('E');
    out.PutSigned(exponent);
  } else if (exponent < 0) {
    out.Put('0');
    out.PutSeparator();
    out.Repeat('0', -exponent - 1);
    out.Put(digits, count);
  } else if (count <= exponent + 1) {
    out.Put(digits, count);
    out.Repeat('0', exponent + 1 - count);
  } else {
    out.Put(digits, exponent + 1);
    out.PutSeparator();
    out.Put(digits + exponent + 1, count - exponent - 1);
  }
}

// The shortest digits of a double that read back as it, laid out as ShortText lays out 17 digits.
void PutShortestText(TextBuffer& out, double x) {
  if (!std::isfinite(x)) return PutNonFinite(out, x);
  if (x == 0) return out.Put('0');
  char buffer[32];
  // The plain shortest text is the fixed layout already when it chose fixed notation within its limits.
  const char* plain = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x)).ptr;
  const int length = int(plain - buffer);
  if (!std::memchr(buffer, 'e', std::size_t(length))) {
    const char* point = static_cast<const char*>(std::memchr(buffer, '.', std::size_t(length)));
    const int integerDigits = point ? int(point - buffer) : length;
    const bool belowFiveZeros = length >= 7 && std::memcmp(buffer, "0.00000", 7) == 0;
    if (integerDigits <= 17 && !belowFiveZeros) {
      if (x < 0) out.Put('-');
      out.Put(buffer, length);
      if (point) out.c[out.n - length + integerDigits] = out.separator;
      return;
    }
  }
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x), std::chars_format::scientific).ptr;
  const char* e = std::find(static_cast<const char*>(buffer), end, 'e');
  int exponent = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
  char digits[20];
  int count = 0;
  for (const char* c = buffer; c != e; ++c)
    if (*c != '.') digits[count++] = *c;
  PutDigitLayout(out, x < 0, digits, count, exponent, exponent + 1 > 17 || exponent < -5);
}

// printf's %G layout of |x| (finite, not 0) with `significant` digits, ties rounded to even as printf does.
void PutGeneralFormat(TextBuffer& out, Extended x, int significant) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Le", significant - 1, std::fabs(x));
  const char* e = std::strchr(buffer, 'e');
  const int exponent = std::atoi(e + 1);
  char digits[24];
  int count = 0;
  for (const char* c = buffer; c != e; ++c)
    if (*c != '.') digits[count++] = *c;
  while (count > 1 && digits[count - 1] == '0') --count;
  PutDigitLayout(out, x < 0, digits, count, exponent, exponent < -4 || exponent >= significant);
}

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
  TextBuffer out;
  PutFixedText(out, x, decimals, precision);
  return out.ToQString();
}

QString ScientificText(Extended x, int precision) {
  TextBuffer out;
  if (!std::isfinite(x)) {
    PutNonFinite(out, x);
  } else if (x == 0) {
    out.Put('0');
  } else {
    const SignificantDigits g = RoundToSignificant(x, std::clamp(precision, 1, kMaxDigits));
    std::string rest = g.digits.substr(1);
    TrimTrailingZeros(rest);
    JoinNumber(out, x < 0, std::string_view(g.digits).substr(0, 1), rest);
    out.Put('E');
    out.PutSigned(g.exponent);
  }
  return out.ToQString();
}

QString UnpaddedFixedText(Extended x, int decimals, int precision) {
  TextBuffer out;
  PutUnpaddedFixedText(out, x, decimals, precision);
  return out.ToQString();
}

QString ShortText(Extended x, int precision) {
  TextBuffer out;
  PutShortText(out, x, precision);
  return out.ToQString();
}

void AppendFixedText(QString& text, Extended x, int decimals, int precision) {
  TextBuffer out;
  PutFixedText(out, x, decimals, precision);
  text.append(QLatin1String(out.c, out.n));
}

void AppendShortText(QString& text, Extended x, int precision) {
  TextBuffer out;
  PutShortText(out, x, precision);
  text.append(QLatin1String(out.c, out.n));
}

void AppendInteger(QString& text, long long n) {
  TextBuffer out;
  out.PutSigned(n);
  text.append(QLatin1String(out.c, out.n));
}

QString IntegerText(long long n) {
  TextBuffer out;
  out.PutSigned(n);
  return out.ToQString();
}

QString RoundedIntegerText(Extended x) {
  TextBuffer out;
  PutRoundedInteger(out, x);
  return out.ToQString();
}

QString ShortestText(double x) {
  TextBuffer out;
  PutShortestText(out, x);
  return out.ToQString();
}

QString GeneralFormatText(Extended x, int significant) {
  TextBuffer out;
  if (!std::isfinite(x))
    PutNonFinite(out, x);
  else if (x == 0)
    out.Put('0');
  else
    PutGeneralFormat(out, x, std::clamp(significant, 1, kMaxDigits));
  return out.ToQString();
}

QString FormatResultNumber(bool ShowZero, Extended X) {
  const char separator = DecimalSeparator();
  TextBuffer fixed, shortText;
  PutFixedText(fixed, X, 5, kMaxDigits);
  PutShortText(shortText, X, 15);
  const std::string_view f = fixed.View(), s = shortText.View();
  const std::size_t fixedSeparator = f.find(separator);
  // A scientific fixed text (from 1E18 on) or one of a value that is no number would be garbled by the
  // cutting below (1.2345E25 would give "1.2345E").
  if (fixedSeparator == std::string_view::npos || f.find('E') != std::string_view::npos) return shortText.ToQString();
  const std::size_t shortSeparator = s.find(separator);
  const std::size_t tailLength = shortSeparator == std::string_view::npos ? s.size() : s.size() - shortSeparator - 1;
  if (tailLength <= 4) return (s == "0" && !ShowZero) ? QString() : shortText.ToQString();
  std::string_view dec = f.substr(fixedSeparator + 1, 5);
  // "99999" is no whole number: 0.99999 stays 0.99999.
  if (dec == "00000") {
    TextBuffer integer;
    PutRoundedInteger(integer, X);
    return integer.ToQString();
  }
  while (dec.size() > 1 && dec.back() == '0') dec.remove_suffix(1);
  return QString::fromLatin1(f.data(), qsizetype(fixedSeparator + 1 + dec.size()));
}

QString FormatFixed5(Extended X) {
  // Five decimals, or the whole number where they all round to 0: 2.00004 stays 2.00004 and 1.99995
  // stays 1.99995 (a root of X^2 - 3.9998 is not 2).
  TextBuffer t;
  PutFixedText(t, X, 5, kMaxDigits);
  const std::string_view v = t.View();
  const std::size_t separator = v.find(DecimalSeparator());
  if (separator != std::string_view::npos && v.find('E') == std::string_view::npos && v.substr(separator + 1) == "00000") {
    TextBuffer integer;
    PutRoundedInteger(integer, X);
    return integer.ToQString();
  }
  return t.ToQString();
}

QString MoneyCentsText(Extended x) {
  if (!std::isfinite(x) || !(std::fabs(x) < 1e12L)) return ShortText(x, 12);
  const Extended cents = std::fabs(x) * 100;
  Extended whole = std::floor(cents);
  if (cents - whole >= 0.5L - 64 * LDBL_EPSILON * std::max(cents, Extended(1))) whole += 1;
  return FixedText(std::copysign(whole, x) / 100, 2);
}

bool KeepsFourSignificantDigits(Extended x, int decimals) {
  if (x == 0 || !std::isfinite(x)) return true;
  const Extended a = std::fabs(x);
  const Extended unit = std::pow(10.0L, Extended(-decimals));
  // The error of the rounding against half a unit of the fourth significant digit, with room for the
  // binary value of a decimal (0.00125 is stored a little off).
  const Extended rounded = std::nearbyint(a / unit) * unit;
  const Extended fourth = std::pow(10.0L, std::floor(std::log10(a)) - 3);
  return std::fabs(rounded - a) <= fourth / 2 * (1 + 1e-9L);
}

bool WithinRoundingNoise(Extended x, Extended Scale) {
  return std::isfinite(x) && Scale > 0 && std::fabs(x) <= 1e-12L * Scale;
}

QString SignificantTextOr(const QString& Shown, Extended x, int decimals, Extended Scale) {
  if (KeepsFourSignificantDigits(x, decimals) || WithinRoundingNoise(x, Scale)) return Shown;
  return ShortText(x, 6);
}

QString ResultNumberOrSignificantText(Extended x, Extended Scale) {
  return SignificantTextOr(FormatResultNumber(true, x), x, 5, Scale);
}

QString FormatFixed5OrSignificant(Extended X) {
  const QString fixed = FormatFixed5(X);
  // FormatFixed5 gives a value below 0.0001 as the integer 0, not at five decimals.
  if (X != 0 && std::isfinite(X) && (fixed == u"0" || fixed == u"-0")) return ShortText(X, 6);
  return SignificantTextOr(fixed, X, 5);
}

QString ScanRootText(Extended X) {
  const QString text = FormatFixed5(X);
  if (text != QLatin1String("0") || !(std::fabs(X) > 1e-9L)) return text;
  if (std::fabs(X) >= 0.000005L) return FixedText(X, 5);
  return ShortText(std::nearbyint(X * 1e10L) / 1e10L, 5);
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

std::optional<Extended> ExtendedFromText(const QString& S) {
  const QString point = DecimalToPoint(S.trimmed());
  const std::optional<double> checked = NumberFromText(S);
  if (!checked) return std::nullopt;
  // NumberFromText has taken the text; read its digits again into the wider type.
  std::string ascii = point.toStdString();
  if (!ascii.empty() && ascii.front() == '+') ascii.erase(0, 1);
  Extended value = 0;
  const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  if (error != std::errc() || end == ascii.data() || !std::isfinite(value)) return Extended(*checked);
  return value;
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
