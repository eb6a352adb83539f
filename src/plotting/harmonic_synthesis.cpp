/*
 * Turns a formula in X and K into the strings the graph draws: K is replaced as plain text, and
 * the terms are chained into running partial sums. The slot pickers then choose at most five of
 * those sums. They index a list whose entry 0 belongs to the first k of the range, so a k and its
 * list position differ by that first k.
 */
#include "plotting/harmonic_synthesis.h"

namespace kv {

QString SynthesisTerm(const QString& formula, int k) {
  QString term = formula.trimmed();
  term.replace(u'K', QString::number(k));
  return term;
}

QStringList SynthesisPartialSums(const QString& formula, int from, int to) {
  QStringList sums;
  QString sum;
  for (int k = from; k <= to; ++k) {
    const QString term = SynthesisTerm(formula, k);
    if (k == from) sum = term;
    else if (term.startsWith(u'-')) sum += term;
    else sum += u'+' + term;
    sums << sum;
  }
  return sums;
}

std::array<std::optional<int>, kSynthesisSlots> LastPartialSumIndices(int from, int to) {
  std::array<std::optional<int>, kSynthesisSlots> k;
  const int n = to - from + 1;
  if (n <= 0) return k;
  if (n == 1) {
    k[0] = to;
  } else if (n <= 4) {
    for (int i = 0; i + 1 < n; ++i) k[size_t(i)] = from + i;
    k[size_t(n - 1)] = to;
  } else {
    for (int i = 0; i < kSynthesisSlots; ++i) k[size_t(i)] = to - i;
  }
  return k;
}

std::array<QString, kSynthesisSlots> LastPartialSumSlots(const QStringList& sums) {
  std::array<QString, kSynthesisSlots> chosen;
  const int n = int(sums.size());
  // Asked for 0 to n - 1, the index rule yields list positions instead of k: eight sums give 7, 6,
  // 5, 4, 3.
  const std::array<std::optional<int>, kSynthesisSlots> k = LastPartialSumIndices(0, n - 1);
  for (int i = 0; i < kSynthesisSlots; ++i)
    if (k[size_t(i)]) chosen[size_t(i)] = sums[*k[size_t(i)]];
  return chosen;
}

std::optional<std::array<QString, kSynthesisSlots>> ChosenPartialSumSlots(
    const QStringList& sums, int from, const std::array<std::optional<int>, kSynthesisSlots>& indices) {
  std::array<QString, kSynthesisSlots> chosen;
  for (int i = 0; i < kSynthesisSlots; ++i) {
    if (!indices[size_t(i)]) continue;
    const int k = *indices[size_t(i)] - from;
    if (k < 0 || k >= sums.size()) return std::nullopt;
    chosen[size_t(i)] = sums[k];
  }
  return chosen;
}

}  // namespace kv
