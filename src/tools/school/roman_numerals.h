// Roman numerals: writing a whole number as a numeral, reading a numeral, and the rules a numeral
// must keep to.
#pragma once

#include <QString>

namespace kv {

// The numeral of n, from the largest symbol group down; 0 gives the empty text and values from 4000 up
// repeat "M" (9999 is nine M followed by CMXCIX).
QString ArabicToRoman(int n);

// The value of a numeral: each symbol group, two-letter groups first, adds its value once for each of
// its occurrences, which are taken out of the text one after the other.
int RomanToArabic(const QString& numeral);

// True when the trimmed text is a well-formed numeral: only I V X L C D M, no four equal I, X, C or M
// in a row, no larger symbol after a smaller one that may not precede it, V, L and D at most once, and
// only allowed successors, and it is the numeral ArabicToRoman writes for its value. Exactly the standard
// numerals from 1 to 3999 pass (IXI, IXV and CMC do not).
bool RomanNumberValid(const QString& text);

// The looser check of a numeral that is read symbol by symbol: only Roman letters, and a smaller letter
// before a larger one only in the six subtractive pairs IV, IX, XL, XC, CD and CM (IC and VX are none;
// IIII and MMMMM pass and are read as their sums).
bool RomanOrderValid(const QString& numeral);

}  // namespace kv
