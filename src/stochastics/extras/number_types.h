// Conversion of a whole number between decimal, hexadecimal, binary, octal and Roman notation.
#pragma once

#include <QString>

namespace kv {

enum class NumberType { Decimal, Hexadecimal, Binary, Octal, Roman };

// The texts of the five fields of the conversion window.
struct NumberTypeTexts {
  QString decimal, hexadecimal, binary, octal, roman;
  bool operator==(const NumberTypeTexts&) const = default;
};

struct NumberConversion {
  NumberTypeTexts texts;  // what the five fields show afterwards
  int message = 0;        // 114 for digits the source's notation does not have, else 0
  QString messageArg;     // "hexadecimal number", "binary number", "octal number" or "Roman number"
  QString refusal;        // a number beyond 2147483647: the message shown, every field as it was
};

// Converts the number in the field of `source` into the other four notations. The source loses its
// leading zeros. Values are signed 32-bit whole numbers from 0 up; a value of 0 and an empty source after
// its zeros give "0" in the four positional fields and an empty Roman field; a value beyond 2147483647
// is refused (`refusal`). A Roman numeral is read symbol group by symbol group and written back in its
// standard form; one with other letters, or with a smaller symbol before a larger one outside IV, IX, XL,
// XC, CD and CM, gets message 114. Values above 20000 show "---------" in the Roman field. An empty
// source changes nothing.
NumberConversion ConvertNumber(NumberType source, const NumberTypeTexts& fields);

}  // namespace kv
