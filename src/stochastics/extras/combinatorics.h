// Exact counts of elementary combinatorics: permutations, variations and combinations with and
// without repetition, and permutations with repetition of elements falling into groups.
#pragma once

#include <gmpxx.h>

#include <QString>
#include <optional>
#include <vector>

namespace kv {

struct SelectionCounts {
  mpz_class permutation;              // n!
  mpz_class variationWithout;         // n! / (n - k)!
  mpz_class variationWith;            // n^k
  mpz_class combinationWithout;       // C(n, k)
  mpz_class combinationWith;          // C(n + k - 1, k)
};

// The five counts for k <= n; nothing when n < k.
std::optional<SelectionCounts> CountSelections(unsigned long n, unsigned long k);

// How a groups text ("2;3;4") reads: the pieces in the order typed, empty pieces skipped.
struct GroupsParse {
  enum class Fault { None, LeadingSeparator, NotWhole };
  Fault fault = Fault::None;
  std::vector<unsigned long> groups;
};
GroupsParse ParseGroups(const QString& text);

// n! / (g1! · g2! · …); nothing when the quotient is below 1 (a group larger than n, or the groups
// holding more elements than n) or not whole. A group larger than n is refused without its factorial.
std::optional<mpz_class> PermutationsWithRepetition(unsigned long n, const std::vector<unsigned long>& groups);

// All digits up to 15 of them, else 15 significant digits rounded, trailing zeros cut, "E" and the
// exponent: 4.02387260077094E2564.
QString CountText(const mpz_class& value);

}  // namespace kv
