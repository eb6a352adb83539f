#include "stochastics/extras/combinatorics.h"

#include <string>

#include "core/decimal_separator.h"
#include "core/number_text.h"

namespace kv {

std::optional<SelectionCounts> CountSelections(unsigned long n, unsigned long k) {
  if (n < k) return std::nullopt;
  SelectionCounts c;
  mpz_fac_ui(c.permutation.get_mpz_t(), n);
  mpz_class lower;
  mpz_fac_ui(lower.get_mpz_t(), n - k);
  mpz_divexact(c.variationWithout.get_mpz_t(), c.permutation.get_mpz_t(), lower.get_mpz_t());
  mpz_ui_pow_ui(c.variationWith.get_mpz_t(), n, k);
  mpz_bin_uiui(c.combinationWithout.get_mpz_t(), n, k);
  // With n = 0 only k = 0 is left: one (empty) selection.
  if (n == 0)
    c.combinationWith = 1;
  else
    mpz_bin_uiui(c.combinationWith.get_mpz_t(), n + k - 1, k);
  return c;
}

GroupsParse ParseGroups(const QString& text) {
  GroupsParse result;
  const QString trimmed = text.trimmed();
  if (trimmed.startsWith(u';')) {
    result.fault = GroupsParse::Fault::LeadingSeparator;
    return result;
  }
  for (const QString& raw : trimmed.split(u';')) {
    const QString piece = raw.trimmed();
    if (piece.isEmpty()) continue;
    bool ok = false;
    const qulonglong value = piece.toULongLong(&ok);
    // Far beyond any n the field admits; such a group only ever gives "not definable".
    if (!ok || value > 1000000000ULL) {
      result.fault = GroupsParse::Fault::NotWhole;
      result.groups.clear();
      return result;
    }
    result.groups.push_back(static_cast<unsigned long>(value));
  }
  return result;
}

std::optional<mpz_class> PermutationsWithRepetition(unsigned long n, const std::vector<unsigned long>& groups) {
  // The groups share the n elements: together they hold n of them at most (8 elements fall into no
  // groups of 2, 3 and 4, though 8! / (2! 3! 4!) is whole).
  unsigned long grouped = 0;
  for (unsigned long g : groups) {
    if (g > n - grouped) return std::nullopt;
    grouped += g;
  }
  mpz_class numerator;
  mpz_fac_ui(numerator.get_mpz_t(), n);
  mpz_class denominator = 1;
  for (unsigned long g : groups) {
    mpz_class f;
    mpz_fac_ui(f.get_mpz_t(), g);
    denominator *= f;
  }
  if (numerator < denominator) return std::nullopt;
  // Groups of more elements than n can leave a fraction (5! / (3! 3!) = 3.33), which counts nothing.
  if (!mpz_divisible_p(numerator.get_mpz_t(), denominator.get_mpz_t())) return std::nullopt;
  mpz_class quotient;
  mpz_divexact(quotient.get_mpz_t(), numerator.get_mpz_t(), denominator.get_mpz_t());
  return quotient;
}

QString CountText(const mpz_class& value) {
  std::string digits = value.get_str();
  bool negative = false;
  if (!digits.empty() && digits[0] == '-') {
    negative = true;
    digits.erase(0, 1);
  }
  constexpr std::size_t kPrecision = 15;
  if (digits.size() <= kPrecision) return QString::fromStdString((negative ? "-" : "") + digits);
  long exponent = long(digits.size()) - 1;
  std::string mantissa = digits.substr(0, kPrecision);
  if (digits[kPrecision] >= '5') {
    int i = int(kPrecision) - 1;
    while (i >= 0 && mantissa[std::size_t(i)] == '9') mantissa[std::size_t(i--)] = '0';
    if (i < 0) {
      mantissa.insert(mantissa.begin(), '1');
      mantissa.pop_back();
      ++exponent;
    } else {
      ++mantissa[std::size_t(i)];
    }
  }
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
  QString text = negative ? QStringLiteral("-") : QString();
  text += QChar(u'0' + (mantissa[0] - '0'));
  if (mantissa.size() > 1) text += DecimalSeparatorChar() + QString::fromStdString(mantissa.substr(1));
  return text + u'E' + IntegerText(exponent);
}

}  // namespace kv
