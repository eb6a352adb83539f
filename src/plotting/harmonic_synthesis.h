// The texts of the harmonic-synthesis window: the term of one index, the partial sums S(k) of the
// terms from..k, and the partial sums the window hands to the graph in its two single-function modes.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace kv {

// The largest number of terms after the first (to - from); more is refused with message 158.
constexpr int kMaxSynthesisRange = 100;
constexpr int kSynthesisSlots = 5;

// The trimmed formula with every K replaced by the decimal text of k.
QString SynthesisTerm(const QString& formula, int k);

// S(from) ... S(to): each sum appends the next term, with "+" unless the term begins with "-".
// Empty when to < from.
QStringList SynthesisPartialSums(const QString& formula, int from, int to);

// The five slots of the mode "Single function No.": for N = to - from + 1 terms, N = 1 gives S(to);
// N = 2 to 4 give S(from), S(from + 1), ... and S(to) last; N >= 5 give S(to), S(to - 1), ... S(to - 4).
// Slots not named are empty.
std::array<QString, kSynthesisSlots> LastPartialSumSlots(const QStringList& sums);
// The index k of the sum S(k) in each of those slots for the range from..to; nothing for an empty slot.
std::array<std::optional<int>, kSynthesisSlots> LastPartialSumIndices(int from, int to);

// The slots of the mode "Single function(s)": slot i holds S(index[i]) for a given index inside the
// range, and is empty for an index not given. Nothing when a given index lies outside from..to.
std::optional<std::array<QString, kSynthesisSlots>> ChosenPartialSumSlots(
    const QStringList& sums, int from, const std::array<std::optional<int>, kSynthesisSlots>& indices);

}  // namespace kv
