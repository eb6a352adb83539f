// Conversion of physical quantities: the thirteen factor tables and the two ratio texts of a pair of units.
#pragma once

#include <QString>
#include <span>

#include "core/types.h"

namespace kv {

// One row of a kind's list: the name as the list shows it and how many of the unit make one base unit.
struct QuantityUnit {
  const char* name;  // UTF-8
  Extended factor;
  int digits = 15;   // the significant digits the factor carries: fewer for a measured or conventional value
};

// A kind of quantity: its number (1 to 14, 7 is not used), its button and its units in list order.
struct QuantityKindTable {
  int kind;
  const char* button;   // "SpeedButton15"
  const char* caption;  // "Mass"
  std::span<const QuantityUnit> units;
};

// The thirteen kinds in the order of their numbers.
std::span<const QuantityKindTable> QuantityKinds();
// The kind of this number; null for 0, 7 and numbers beyond the table.
const QuantityKindTable* FindQuantityKind(int kind);

// Value · f[left] / f[right] in the kind's table; 0 when either row is not selected (negative or
// beyond the list) or the kind is unknown.
Extended ConvertQuantity(int kind, int left, int right, Extended value);

// A ratio as the window shows it: 15 significant digits below 0.00001 (0 included), else 5.
QString ConversionNumberText(Extended r);
// The significant digits the ratio of the two rows carries (the fewer of their factors'); 15 when a row
// is not selected.
int ConversionDigits(int kind, int left, int right);
// ConversionNumberText(r) with no more than `carried` significant digits.
QString ConversionNumberText(Extended r, int carried);

}  // namespace kv
