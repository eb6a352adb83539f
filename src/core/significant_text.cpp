/*
 * Chooses how many digits of a number to show, from its size or from an error bound.
 * KeepSignificantDigits picks between a fixed and a general text. CertainDigits turns an error
 * bound into a digit count for the two Certain texts, while Vouched tests a text already made.
 */
#include "core/significant_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/decimal_separator.h"
#include "core/number_text.h"

namespace kv {

namespace {

// A computed 0 whose error stays below this is shown as 0: the rounding of steps of a unit's size.
constexpr Extended kZeroCertainBelow = 1e-15L;

}  // namespace

// With 5 decimals the limit is 10^(3-5) = 0.01, so 0.01234 keeps its fixed text.
QString KeepSignificantDigits(Extended x, const QString& fixed, int decimals, int significant) {
  if (x == 0 || !std::isfinite(x)) return fixed;
  // The fourth significant digit of x lies within the decimals.
  if (std::fabs(x) >= std::pow(Extended(10), Extended(3 - decimals)) * (1 - 1e-15L)) return fixed;
  const QString general = ShortText(x, significant);
  const std::optional<Extended> shown = ExtendedFromText(fixed), meant = ExtendedFromText(general);
  // Values are compared, not characters, so padding zeros do not count as a difference.
  if (shown && meant && *shown == *meant) return fixed;
  return general;
}

QString FixedSignificantText(Extended x, int decimals, int precision, int significant) {
  return KeepSignificantDigits(x, UnpaddedFixedText(x, decimals, precision), decimals, significant);
}

int CertainDigits(Extended x, Extended error, int most) {
  if (error == 0) return most;
  // The negated test also catches a NaN error.
  if (x == 0 || !(error > 0) || !std::isfinite(error) || !std::isfinite(x)) return 0;
  // For x = 123.4 and an error of 0.05 the quotient is 1234 and its logarithm about 3.09, so 3
  // digits are certain.
  const Extended digits = std::floor(std::log10(std::fabs(x) / (2 * error)));
  return digits >= most ? most : (digits < 1 ? 0 : int(digits));
}

bool Vouched(const QString& text, Extended x, Extended error) {
  if (error == 0) return true;
  const std::optional<Extended> shown = ExtendedFromText(text);
  if (!shown) return false;
  const qsizetype e = text.indexOf(u'E');
  const QStringView mantissa = QStringView(text).left(e < 0 ? text.size() : e);
  const qsizetype separator = mantissa.indexOf(DecimalSeparatorChar());
  const int decimals = separator < 0 ? 0 : int(mantissa.size() - separator - 1);
  const int exponent = e < 0 ? 0 : text.mid(e + 1).toInt();
  // "9.53674E-7" has 5 decimals and the exponent -7, so one unit of its last digit is 1E-12.
  const Extended unit = std::pow(Extended(10), Extended(exponent - decimals));
  return std::fabs(*shown - x) + error <= unit / 2;
}

QString CertainShortText(Extended x, Extended error, int precision) {
  if (x == 0 && error < kZeroCertainBelow) return ShortText(x, precision);
  const int digits = CertainDigits(x, error, precision);
  if (digits >= 1) return ShortText(x, digits);
  return ShortText(x, 1) + QStringLiteral(" (not certain)");
}

QString CertainFixedText(Extended x, Extended error, int decimals, int precision) {
  const int certain = CertainDigits(x, error, precision);
  if (x != 0 && certain == 0) return QStringLiteral("not certain");
  if (error >= 0.5L) return x == 0 ? QStringLiteral("not certain") : ShortText(x, certain);
  // An error of 0.004 gives -log10(0.008), about 2.1, hence at most 2 decimals; below 0.5 the
  // result cannot be negative.
  if (error > 0) decimals = std::clamp(int(std::floor(-std::log10(2 * error))), 0, decimals);
  return FixedText(x, decimals, precision);
}

QString Fixed5SignificantText(Extended x) { return KeepSignificantDigits(x, FormatFixed5(x), 5); }

QString ResultSignificantText(Extended x) { return KeepSignificantDigits(x, ResultNumberText(x), 5); }

}  // namespace kv
