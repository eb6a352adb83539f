// The expansion of (a·X + b·Y)ⁿ term by term and the integer solutions of a·X + b·Y = c.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/types.h"

namespace kv {

inline constexpr int kLargestBinomialExponent = 999;

struct BinomialExpansion {
  QStringList lines;  // "             4*X^2", "           +4*X*Y", ...
  bool aborted = false;   // `step` said stop: the single line "Calculation aborted"
  bool overflow = false;  // a term beyond the extended range: the single line "            Overflow"
};

// The lines of (a·X + b·Y)ⁿ, numbers in general format. For n of 2 and more `step` is asked before each
// inner term (k = 1 … n − 1) and stops the expansion when it returns false.
BinomialExpansion BinomialExpansionLines(Extended a, Extended b, int n, const std::function<bool()>& step = {});

// The greatest common divisor of the whole parts of |u| and |v| by the remainder steps; 1 when either is
// 0 or above 1e10.
Extended EuclidGcd(Extended u, Extended v);

struct DiophantineSolution {
  bool solvable = false;
  bool everyPair = false;  // 0·X + 0·Y = 0
  Extended x0 = 0, y0 = 0;                // a particular solution
  Extended reducedA = 0, reducedB = 0;    // a and b divided by their greatest common divisor
  QStringList lines;  // "   X = 1 +  2*K", "   Y = 0 -  1*K"; " No result"; "   Every pair of integers"
};
// The integer solutions of a·X + b·Y = c (whole numbers): X = x0 + |b'|·K, Y = y0 ∓ |a'|·K.
DiophantineSolution SolveDiophantine(Extended a, Extended b, Extended c);

}  // namespace kv
