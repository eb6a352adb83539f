#include <gtest/gtest.h>

#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "tools/quantities/unit_conversion.h"

namespace kv {
namespace {

int RowOf(int kind, const char* name) {
  const QuantityKindTable* k = FindQuantityKind(kind);
  for (std::size_t i = 0; k && i < k->units.size(); ++i)
    if (QString::fromUtf8(k->units[i].name) == QString::fromUtf8(name)) return int(i);
  return -1;
}

QString FactorOfPair(int kind, const char* left, const char* right) {
  const int l = RowOf(kind, left), r = RowOf(kind, right);
  return ConversionNumberText(ConvertQuantity(kind, l, r, 1), ConversionDigits(kind, l, r));
}

TEST(UnitConversionTest, EveryKindHasItsRowsAndBaseUnits) {
  const struct {
    int kind;
    int rows;
    std::vector<const char*> base;
  } cases[] = {
      {1, 26, {"Grams g", "Dynes square second per centimeter"}},
      {2, 57, {"Meter"}},
      {3, 24, {"Seconds"}},
      {4, 25, {"Centare", "Square meters (m²)"}},
      {5, 44, {"Joules = Nm = Ws", "Newton meters", "Watt seconds"}},
      {6, 22, {"Newton N", "Kilogram meter/second2"}},
      {8, 38, {"Cubic meters (m³)"}},
      {9, 45, {"Kilopascal"}},
      {10, 22, {"Meters per second m/s", "Benz"}},
      {11, 34, {}},
      {12, 25, {"1 (basic unit)"}},
      {13, 13, {"Meters per square second"}},
      {14, 9, {"Ampere (A)", "Coulomb per second (C/s)"}},
  };
  ASSERT_EQ(QuantityKinds().size(), std::size(cases));
  for (const auto& c : cases) {
    const QuantityKindTable* k = FindQuantityKind(c.kind);
    ASSERT_NE(k, nullptr) << c.kind;
    EXPECT_EQ(int(k->units.size()), c.rows) << k->caption;
    for (const char* name : c.base) {
      const int row = RowOf(c.kind, name);
      ASSERT_GE(row, 0) << name;
      EXPECT_EQ(k->units[std::size_t(row)].factor, 1.0L) << name;
    }
    for (const QuantityUnit& unit : k->units) EXPECT_GT(unit.factor, 0) << unit.name;
  }
  EXPECT_EQ(FindQuantityKind(7), nullptr);
  EXPECT_EQ(FindQuantityKind(0), nullptr);
  EXPECT_EQ(ConvertQuantity(11, RowOf(11, "Watts"), RowOf(11, "Voltamperes"), 1), 1.0L);
}

TEST(UnitConversionTest, FactorsOfThePairs) {
  const bool comma = DecimalComma;
  DecimalComma = false;
  const struct {
    int kind;
    const char* left;
    const char* right;
    const char* text;
  } cases[] = {
      {2, "Meter", "Meter", "1"},
      {2, "Angstrom", "Meter", "1E10"},
      {2, "Meter", "Angstrom", "1E-10"},
      {12, "tera T", "1 (basic unit)", "1E-12"},
      {12, "pico p", "tera T", "1E24"},
      {3, "Days", "Years (calendar)", "365"},
      {1, "Grams g", "Kilograms kg", "1000"},
      {2, "Centimeter", "Decimeter", "10"},
      {10, "Centimeters per second cm/s", "Foot/minute", "0.508"},
      {2, "Atomic unit of length", "Meter", "1.8897E10"},
      // The defined lengths (references from mpmath): 1 pc = 648000/π au, 1 au = 149597870700 m,
      // 1 ly = 9460730472580800 m, c = 299792458 m/s.
      {2, "Parsec", "Meter", "3.24077928944437E-17"},
      {2, "Astronomical unit", "Angstrom", "6.68458712226845E-22"},
      {2, "Light-year", "Meter", "1.05700083402462E-16"},
      {10, "Speed of light", "Meters per second m/s", "3.33564095198152E-9"},
      // 1 eV = 1.602176634E-19 J; the atomic units of time and force with the 12 and 11 digits that
      // CODATA 2018's uncertainty leaves them.
      {5, "Joules = Nm = Ws", "Electron volts", "1.602176634E-19"},
      {3, "Seconds", "Atomic unit of time", "2.41888432659E-17"},
      {6, "Newton N", "Atomic unit of force", "8.2387234983E-8"},
      // A factor of eight digits leaves a small ratio with eight: 30.48 m / 1 ly = 3.2217385421E-15.
      {2, "Light-year", "Chain (engineer)", "3.2217385E-15"},
      {12, "100 kilo", "1 (basic unit)", "1E-5"},
      {12, "10 kilo", "1 (basic unit)", "0.0001"},
      {2, "Pace (geometrical)", "Feet (international)", "0.2"},
      {13, "Miles per square hour", "Miles per square second", "1.296E7"},
  };
  for (const auto& c : cases) EXPECT_EQ(FactorOfPair(c.kind, c.left, c.right), c.text) << c.left << " / " << c.right;
  DecimalComma = true;
  EXPECT_EQ(FactorOfPair(10, "Centimeters per second cm/s", "Foot/minute"), "0,508");
  DecimalComma = comma;
}

TEST(UnitConversionTest, NumberFormatAndMissingSelection) {
  const bool comma = DecimalComma;
  DecimalComma = false;
  const struct {
    long double value;
    int precision;
    const char* text;
  } cases[] = {
      {0, 15, "0"},          {5E-5L, 5, "5E-5"},      {1.23456E-5L, 5, "1.2346E-5"}, {123456, 5, "1.2346E5"},
      {12345, 5, "12345"},   {99999.7L, 5, "1E5"},    {0.5L, 5, "0.5"},             {2.50000L, 5, "2.5"},
      {0.000123L, 5, "0.000123"},
  };
  for (const auto& c : cases) EXPECT_EQ(GeneralFormatText(c.value, c.precision), c.text) << c.text;
  EXPECT_EQ(ConvertQuantity(2, -1, 3, 1), 0);
  EXPECT_EQ(ConvertQuantity(0, 1, 3, 1), 0);
  EXPECT_EQ(ConvertQuantity(2, 1, 57, 1), 0);
  DecimalComma = comma;
}

}  // namespace
}  // namespace kv
