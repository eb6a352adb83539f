/*
 * Moves values between decimal text, GMP rationals and extended floats, keeping the decimal digits
 * exact. RationalOfExtended and RationalOfDouble print the shortest text that reads back as the
 * number and hand it to RationalFromDecimal, so 0.1 becomes 1/10 and not its binary neighbour.
 * ExactMoneyCentsText calls ExtendedOfRational just to test the size, then rounds in rationals.
 */
#include "core/exact_rationals.h"

#include "core/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace kv {

std::optional<mpq_class> RationalFromDecimal(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::string digits;
  long exponent = 0;
  bool seenPoint = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits += c;
      // The point is dropped and counted here instead: "12.50" gives digits 1250 and exponent -2.
      if (seenPoint) --exponent;
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
  }
  if (digits.empty()) return std::nullopt;
  if (i < text.size()) {
    if (text[i] != 'e' && text[i] != 'E') return std::nullopt;
    ++i;
    // from_chars takes a minus sign but no plus, so the plus is skipped by hand.
    if (i < text.size() && text[i] == '+') ++i;
    long power = 0;
    const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), power);
    // The whole rest must be the exponent; the limit keeps the power of ten below from growing
    // huge.
    if (error != std::errc() || end != text.data() + text.size() || power > 100000 || power < -100000)
      return std::nullopt;
    exponent += power;
  }
  mpz_class whole(digits, 10);
  if (negative) whole = -whole;
  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
  mpq_class q = exponent < 0 ? mpq_class(whole, scale) : mpq_class(whole * scale);
  // GMP expects reduced fractions in later arithmetic and comparisons; 1250/100 becomes 25/2 here.
  q.canonicalize();
  return q;
}

mpq_class RationalOfExtended(Extended x) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
  return RationalFromDecimal(std::string_view(buffer, std::size_t(result.ptr - buffer))).value_or(mpq_class(0));
}

mpq_class RationalOfDouble(double x) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
  return RationalFromDecimal(std::string_view(buffer, std::size_t(result.ptr - buffer))).value_or(mpq_class(0));
}

Extended ExtendedOfRational(const mpq_class& q) {
  const int sign = sgn(q);
  if (sign == 0) return 0;
  const mpz_class num = abs(q.get_num());
  const mpz_class& den = q.get_den();
  // |q| = m · 2^shift with 2^63 <= m < 2^65, m taken whole (the bits below it cut off).
  const long shift = long(mpz_sizeinbase(num.get_mpz_t(), 2)) - long(mpz_sizeinbase(den.get_mpz_t(), 2)) - 64;
  if (shift > 20000) return sign * std::numeric_limits<Extended>::infinity();
  if (shift < -20000) return 0;
  mpz_class m;
  // For 1/10 the bit lengths 1 and 4 give shift -67, and m = 2^67 / 10 has 64 bits.
  if (shift >= 0) {
    mpz_class scaled = den;
    mpz_mul_2exp(scaled.get_mpz_t(), scaled.get_mpz_t(), static_cast<mp_bitcnt_t>(shift));
    mpz_tdiv_q(m.get_mpz_t(), num.get_mpz_t(), scaled.get_mpz_t());
  } else {
    mpz_class scaled = num;
    mpz_mul_2exp(scaled.get_mpz_t(), scaled.get_mpz_t(), static_cast<mp_bitcnt_t>(-shift));
    mpz_tdiv_q(m.get_mpz_t(), scaled.get_mpz_t(), den.get_mpz_t());
  }
  // m has 64 or 65 bits; split it so that both halves convert exactly.
  const mpz_class high = m >> 32;
  const mpz_class low = m - (high << 32);
  const Extended value =
      std::ldexp(Extended(high.get_ui()), int(shift) + 32) + std::ldexp(Extended(low.get_ui()), int(shift));
  return sign < 0 ? -value : value;
}

std::optional<mpq_class> TypedThousandths(Extended x) {
  if (!(std::fabs(x) < 1e12L)) return std::nullopt;
  const Extended k = std::nearbyint(x * 1000);
  // Compared as doubles, so the extended rounding of k / 1000 does not matter; 0.1234 gives k =
  // 123 and is refused.
  if (double(k / 1000) != double(x)) return std::nullopt;
  mpq_class value(mpz_class(static_cast<long>(k)), mpz_class(1000));
  value.canonicalize();
  return value;
}

QString ExactMoneyCentsText(const mpq_class& value) {
  const Extended nearest = ExtendedOfRational(value);
  if (!(std::fabs(nearest) < 1e12L)) return MoneyCentsText(nearest);
  const mpq_class cents = abs(value) * 100;
  mpz_class whole = cents.get_num() / cents.get_den();
  // The amount is positive here, so rounding up at a half goes away from zero: -2.345 is 234.5
  // cents and becomes 235.
  if (cents - whole >= mpq_class(1, 2)) ++whole;
  const Extended shown = Extended(whole.get_d()) / 100;
  // An amount that rounds to no cents, such as -0.004, is passed without its sign.
  return FixedText(value < 0 && whole != 0 ? -shown : shown, 2);
}

}  // namespace kv
