#include <gtest/gtest.h>

#include <cstdlib>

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
      // A factor of eight digits leaves a small ratio with eight: 1 ly / 100.584202 m = 1.06317578E-14;
      // the engineer's chain is 100 feet exactly, 30.48 m / 1 ly = 3.22173854210703E-15.
      {2, "Light-year", "Out", "1.0631758E-14"},
      {2, "Light-year", "Chain (engineer)", "3.22173854210703E-15"},
      // Energy from the defined values (fractions): 1 therm (EC) = 105506000 J, 1 BTU (IT) =
      // 1055.05585262 J, 1 BTU (th) = 1054.350264488889 J, 1 ft·lbf = 1.3558179483314004 J, 1 in·lbf =
      // 0.1129848290276167 J, 1 ft·grain-force = 1.93669102... mJ; the mean calorie is NIST's 4.19002 J
      // with its six digits.
      {5, "Therms (EC)", "Joules = Nm = Ws", "9.47813394498891E-9"},
      {5, "Kilowatt minutes", "Ergs", "1.66666666666667E-12"},
      {5, "BTU (int)", "Ergs", "9.47817120313317E-11"},
      {5, "BTU (thermal)", "Ergs", "9.48451414753297E-11"},
      {5, "Inch pounds", "Ergs", "8.85074579132718E-7"},
      {5, "Dutys", "Ergs", "7.37562149277265E-8"},
      {5, "Foot-grains", "Electron volts", "8.27193389186398E-16"},
      {5, "Calories (mean)", "Ergs", "2.38662E-8"},
      {12, "100 kilo", "1 (basic unit)", "1E-5"},
      {12, "10 kilo", "1 (basic unit)", "0.0001"},
      {2, "Pace (geometrical)", "Feet (international)", "0.2"},
      {13, "Miles per square hour", "Miles per square second", "1.296E7"},
      // Columns of water at 4 °C (NIST SP 811: 98.0638 Pa a centimetre, 2988.98 Pa a foot, 249.082 Pa an
      // inch; the conventional 98.0665 Pa is water of 1000 kg/m³), shown with the six digits they carry.
      {9, "Gigapascal", "Cm of water H2O (4°C)", "9.80638E-8"},
      {9, "Gigapascal", "Foot of water H2O (4°C)", "2.98898E-6"},
      {9, "Gigapascal", "Inch of water H2O (4°C)", "2.49082E-7"},
      {9, "Gigapascal", "Meter of water m H2O (4°C)", "9.80638E-6"},
      {9, "Gigapascal", "Millimeter of water mm H2O (4°C)", "9.80638E-9"},
      {9, "Pascal = N/m²", "Cm of water H2O (4°C)", "98.064"},
      // The section and the township of the public land survey are one and 36 square survey miles
      // (NIST SP 811: 2.589998E6 m² and 9.323994E7 m²), as the township of the lengths is.
      {4, "Sections", "Square meters (m²)", "3.86100614135356E-7"},
      {4, "Townships", "Square meters (m²)", "1.07250170593154E-8"},
  };
  for (const auto& c : cases) EXPECT_EQ(FactorOfPair(c.kind, c.left, c.right), c.text) << c.left << " / " << c.right;
  DecimalComma = true;
  EXPECT_EQ(FactorOfPair(10, "Centimeters per second cm/s", "Foot/minute"), "0,508");
  DecimalComma = comma;
}

// The size of every unit in the SI unit of its kind, worked out with exact fractions from the defining
// values (inch 0.0254 m, US survey foot 1200/3937 m, pound 0.45359237 kg, grain 64.79891 mg, standard
// gravity 9.80665 m/s², calorie (IT) 4.1868 J and (th) 4.184 J, BTU = calorie · pound / (5/9 K),
// atmosphere 101325 Pa, torr 101325/760 Pa, conventional mmHg 133.322387415 Pa, gallons of 231 in³ and
// 4.54609 L, bushel of 2150.42 in³, metric horsepower 735.49875 W, eV 1.602176634E-19 J, faraday
// N_A·e) or NIST SP 811's and CODATA 2018's values; a unit without a settled definition keeps its factor.
TEST(UnitConversionTest, EveryUnitHasTheSizeOfItsDefinition) {
  const char* base[15] = {};
  base[1] = "Grams g";
  base[2] = "Meter";
  base[3] = "Seconds";
  base[4] = "Square meters (m²)";
  base[5] = "Joules = Nm = Ws";
  base[6] = "Newton N";
  base[8] = "Cubic meters (m³)";
  base[9] = "Pascal = N/m²";
  base[10] = "Meters per second m/s";
  base[11] = "Watts";
  base[12] = "1 (basic unit)";
  base[13] = "Meters per square second";
  base[14] = "Ampere (A)";
  const struct {
    int kind;
    const char* unit;
    const char* size;  // in units of base[kind]
  } cases[] = {
      {1, "Carats", "0.2"},
      {1, "Carats (troy)", "0.20519654833333333333"},
      {1, "Cloves (UK)", "3175.14659"},
      {1, "Drams (apoth)", "3.8879346"},
      {1, "Drams (avdp)", "1.7718451953125"},
      {1, "Drams (troy)", "3.8879346"},
      {1, "Dynes square second per centimeter", "1.0"},
      {1, "Grains (apoth, avdp, troy)", "0.06479891"},
      {1, "Grams g", "1.0"},
      {1, "Hundredweights (long)", "50802.34544"},
      {1, "Hundredweights (short)", "45359.237"},
      {1, "Kilograms kg", "1000.0"},
      {1, "Micrograms µg", "1.0e-6"},
      {1, "Milligrams mg", "0.001"},
      {1, "Ounces (apoth)", "31.1034768"},
      {1, "Ounces (avdp)", "28.349523125"},
      {1, "Ounces (troy)", "31.1034768"},
      {1, "Pennyweights (troy)", "1.55517384"},
      {1, "Pounds (apoth)", "373.2417216"},
      {1, "Pounds (avdp)", "453.59237"},
      {1, "Pounds (troy)", "373.2417216"},
      {1, "Scruples (UK, apoth)", "1.2959782"},
      {1, "Stones", "6350.29318"},
      {1, "Tons (long)", "1016046.9088"},
      {1, "Tonnes (metric)", "1000000.0"},
      {1, "Tons (short)", "907184.74"},
      {2, "Atomic unit of length", "5.29177210903e-11"},
      {2, "Angstrom", "1.0e-10"},
      {2, "Astronomical unit", "149597870700.0"},
      {2, "Bicron", "1.0e-12"},
      {2, "Bolt (US cloth)", "36.576"},
      {2, "Cable (US,survey)", "219.45643891287782576"},
      {2, "Caliber", "2.54e-4"},
      {2, "Centimeter", "0.01"},
      {2, "Chain (engineer)", "30.48"},
      {2, "Chain (Gunter)", "20.116840233680467361"},
      {2, "Chain (Ramsden)", "30.48"},
      {2, "Chain (US,survey)", "20.116840233680467361"},
      {2, "Cubit (UK)", "0.4572"},
      {2, "Decimeter", "0.1"},
      {2, "Dekameter", "10.0"},
      {2, "Digit", "0.01905"},
      {2, "Fathom (US, survey)", "1.8288036576073152146"},
      {2, "Feet (international)", "0.3048"},
      {2, "Feet (US, survey)", "0.30480060960121920244"},
      {2, "Fermi", "1.0e-15"},
      {2, "Furlong (US, survey)", "201.16840233680467361"},
      {2, "Gigameter", "1000000000.0"},
      {2, "Hand (horse)", "0.1016"},
      {2, "Hectometer", "100.0"},
      {2, "Inch", "0.0254"},
      {2, "Kilometer", "1000.0"},
      {2, "Light-year", "9460730472580800.0"},
      {2, "Meter", "1.0"},
      {2, "Micrometer (micron)", "1.0e-6"},
      {2, "Mile (Int, US nautical)", "1852.0"},
      {2, "Mile (international)", "1609.344"},
      {2, "Mile (UK, nautical)", "1853.184"},
      {2, "Mile (UK, statute)", "1609.344"},
      {2, "Mile (US, survey)", "1609.3472186944373889"},
      {2, "Millimeter", "0.001"},
      {2, "Millimicron", "1.0e-9"},
      {2, "Myriameter", "10000.0"},
      {2, "Nail (cloth)", "0.05715"},
      {2, "Out", "100.58420108664733465"},
      {2, "Pace (geometrical)", "1.524"},
      {2, "Pace (US, survey)", "0.7620015240030480061"},
      {2, "Palm", "0.0762"},
      {2, "Parsec", "30856775814913672.789"},
      {2, "Perch (US,survey)", "5.0292100584201168402"},
      {2, "Point (US printers)", "3.514598e-4"},
      {2, "Pole (US, survey)", "5.0292100584201168402"},
      {2, "Range (US, survey)", "9656.0833121666243332"},
      {2, "Rod", "5.0292"},
      {2, "Rope", "6.096"},
      {2, "Span", "0.2286"},
      {2, "Spat", "1000000000000.0"},
      {2, "Stigma", "1.0e-12"},
      {2, "Tenthmeters", "1.0e-10"},
      {2, "Thou", "2.54e-5"},
      {2, "Township", "9656.0833121666243332"},
      {2, "Yard (international)", "0.9144"},
      {2, "Yard (UK)", "0.9144"},
      {3, "Atomic unit of time", "2.4188843265857e-17"},
      {3, "Blinks", "0.864"},
      {3, "Days", "86400.0"},
      {3, "Days (sidereal)", "86164.0905"},
      {3, "Fortnights", "1209600.0"},
      {3, "Hours", "3600.0"},
      {3, "Jordan's elementary time", "9.3995999999999842575e-24"},
      {3, "Microseconds", "1.0e-6"},
      {3, "Milliseconds", "0.001"},
      {3, "Minutes", "60.0"},
      {3, "Months (30 days)", "2592000.0"},
      {3, "Months (sidereal)", "2360591.5104"},
      {3, "Months (solar mean)", "2629800.0"},
      {3, "Months (synodic), lunar month", "2551442.8896"},
      {3, "Nanoseconds", "1.0e-9"},
      {3, "Seconds", "1.0"},
      {3, "Shakes", "1.0e-8"},
      {3, "Weeks", "604800.0"},
      {3, "Winks", "3.3333333333333333333e-10"},
      {3, "Years (astronomical), Bessel year", "31556925.9746784"},
      {3, "Years (calendar)", "31536000.0"},
      {3, "Years (sidereal)", "31558149.7635456"},
      {3, "Years (solar mean)", "31557600.0"},
      {3, "Years (tropical)", "31556925.216"},
      {4, "Acres", "4046.8564224"},
      {4, "Ares", "100.0"},
      {4, "Centare", "1.0"},
      {4, "Hectares", "10000.0"},
      {4, "Labors (US survey)", "716862.99034951873762"},
      {4, "Roods", "1011.7141056"},
      {4, "Sections", "2589998.4703195212842"},
      {4, "Squares", "9.290304"},
      {4, "Angstroms", "1.0e-20"},
      {4, "Square calibers", "6.4516e-8"},
      {4, "Square centimeters (cm²)", "1.0e-4"},
      {4, "Square cubits", "0.20903184"},
      {4, "Square digits", "3.629025e-4"},
      {4, "Square fathoms", "3.34450944"},
      {4, "Square feets", "0.09290304"},
      {4, "Square furlongs", "40468.564224"},
      {4, "Square inches (in²)", "6.4516e-4"},
      {4, "Square kilometers (km²)", "1000000.0"},
      {4, "Square meters (m²)", "1.0"},
      {4, "Square miles (int. nautical)", "3429904.0"},
      {4, "Square miles (int.)", "2589988.110336"},
      {4, "Square millimeter (mm²)", "1.0e-6"},
      {4, "Square rods", "25.29285264"},
      {4, "Square yards", "0.83612736"},
      {4, "Townships", "93239944.931502766231"},
      {5, "atomic energy unit", "4.3597447222071e-18"},
      {5, "British thermal units (4 ° C)", "1059.67"},
      {5, "British thermal units (16 °C)", "1054.8"},
      {5, "British thermal units (mean)", "1055.87"},
      {5, "BTU (mean)", "1055.87"},
      {5, "BTU (thermal)", "1054.3502644888888889"},
      {5, "BTU (int)", "1055.05585262"},
      {5, "Calories", "4.1868"},
      {5, "Calories (int)", "4.1868"},
      {5, "Calories (mean)", "4.19002"},
      {5, "Calories (therm)", "4.184"},
      {5, "Calories 16°C", "4.1858"},
      {5, "Calories 20°C", "4.1819"},
      {5, "Cals", "4.1868"},
      {5, "Celsius heat unit (int.)", "1899.100534716"},
      {5, "Cubic centimeter atmospheres", "0.101325"},
      {5, "Cubic foot atmospheres", "2869.2044809344"},
      {5, "Cubic meter atmospheres", "101325.0"},
      {5, "Dutys", "1.3558179483314004"},
      {5, "Dyne centimeters", "1.0e-7"},
      {5, "Electron volts", "1.602176634e-19"},
      {5, "Ergs", "1.0e-7"},
      {5, "Foot-grains", "1.936882783330572e-4"},
      {5, "Foot-poundals", "0.0421401100938048"},
      {5, "Foot-pounds (force)", "1.3558179483314004"},
      {5, "Gram calories (mean)", "4.19002"},
      {5, "Horsepower hours", "2684519.537696172792"},
      {5, "Horsepower hours (metric)", "2647795.5"},
      {5, "Inch pounds", "0.1129848290276167"},
      {5, "Joules = Nm = Ws", "1.0"},
      {5, "Joules (international)", "1.000182003119107584"},
      {5, "Kilocalories", "4186.8"},
      {5, "Kilogram calories (int.)", "4186.8"},
      {5, "Kilogram force meters", "9.80665"},
      {5, "Kilojoules", "1000.0"},
      {5, "Kilowatt hours", "3600000.0"},
      {5, "Kilowatt minutes", "60000.0"},
      {5, "Kilowatt seconds", "1000.0"},
      {5, "Megawatt hours", "3600000000.0"},
      {5, "Newton meters", "1.0"},
      {5, "Therms (EC)", "105506000.0"},
      {5, "Therms (US)", "105480400.0"},
      {5, "Watt hours", "3600.0"},
      {5, "Watt seconds", "1.0"},
      {6, "Atomic unit of force", "8.2387234983e-8"},
      {6, "Crinals", "0.1"},
      {6, "Dyne", "1.0e-5"},
      {6, "Gram force = pond p", "0.00980665"},
      {6, "Joules per centimeter", "100.0"},
      {6, "Kilogram force = kilopond kp", "9.80665"},
      {6, "Kilogram meter/second2", "1.0"},
      {6, "Kilonewton kN", "1000.0"},
      {6, "Kilopounds force (kip force)", "4448.2216152605"},
      {6, "Millinewton mN", "0.001"},
      {6, "Newton N", "1.0"},
      {6, "Ounces force (avdp)", "0.27801385095378125"},
      {6, "Pounds force", "4.4482216152605"},
      {6, "Pounds force foot per inch", "53.378659383126"},
      {6, "Poundal", "0.138254954376"},
      {6, "Slug foot/second2", "4.4482216152605"},
      {6, "Slug force", "143.11729823915479765"},
      {6, "Square foot - inch of mercury (0 °C)", "314.60583272256"},
      {6, "Square foot - inch of mercury (16 °C)", "313.719630624"},
      {6, "Ton force (long)", "9964.01641818352"},
      {6, "Ton force (short)", "8896.443230521"},
      {6, "Ton force (metric)", "9806.65"},
      {8, "Acre-feet", "1233.48183754752"},
      {8, "Acre-inches", "102.79015312896"},
      {8, "Barrels (UK oil)", "0.16365924"},
      {8, "Barrels (US oil)", "0.158987294928"},
      {8, "Board feet", "0.002359737216"},
      {8, "Bushels (UK)", "0.03636872"},
      {8, "Bushels (US, dry)", "0.03523907016688"},
      {8, "Cubic centimeters (cm³)", "1.0e-6"},
      {8, "Cubic feet (ft³)", "0.028316846592"},
      {8, "Cubic inches (in³)", "1.6387064e-5"},
      {8, "Cubic meters (m³)", "1.0"},
      {8, "Cubic millimeters (mm³)", "1.0e-9"},
      {8, "Cubic yards = ft³/27", "0.764554857984"},
      {8, "Cups (US, flu)", "2.365882365e-4"},
      {8, "Drams (UK, flu)", "3.5516328125e-6"},
      {8, "Drams (US, flu)", "3.6966911953125e-6"},
      {8, "Firkins (UK, flu)", "0.04091481"},
      {8, "Gallons (UK)", "0.00454609"},
      {8, "Gallons (US, dry)", "0.00440488377086"},
      {8, "Gallons (US, flu)", "0.003785411784"},
      {8, "Gills (UK)", "1.420653125e-4"},
      {8, "Gills (US, flu)", "1.1829411825e-4"},
      {8, "Liter (dm3)", "0.001"},
      {8, "Minims (UK)", "5.9193880208333333333e-8"},
      {8, "Minims (US)", "6.1611519921875e-8"},
      {8, "Ounces (UK, flu)", "2.84130625e-5"},
      {8, "Ounces (US, flu)", "2.95735295625e-5"},
      {8, "Pecks (UK)", "0.00909218"},
      {8, "Pecks (US, dry)", "0.00880976754172"},
      {8, "Pints (UK)", "5.6826125e-4"},
      {8, "Pints (US, dry)", "5.506104713575e-4"},
      {8, "Pints (US, flu)", "4.73176473e-4"},
      {8, "Quarts (UK)", "0.0011365225"},
      {8, "Quarts (US, dry)", "0.001101220942715"},
      {8, "Quarts (US, flu)", "9.46352946e-4"},
      {8, "Spans", "0.011946169656"},
      {8, "Tablespoons (US)", "1.478676478125e-5"},
      {8, "Teaspoons (US)", "4.92892159375e-6"},
      {9, "Atmosphere (at) techn.", "98066.5"},
      {9, "Atmosphere (atm) phys.", "101325.0"},
      {9, "Bar", "100000.0"},
      {9, "Barad", "0.1"},
      {9, "Barye", "0.1"},
      {9, "Cm of mercury Hg (0°C)", "1333.22387415"},
      {9, "Cm of water H2O (4°C)", "98.063754138"},
      {9, "Dyne / cm²", "0.1"},
      {9, "Foot of water H2O (4°C)", "2988.98322612624"},
      {9, "Gigapascal", "1000000000.0"},
      {9, "Hectopascal inch of mercury Hg (0°C)", "100.0"},
      {9, "Inch of mercury Hg (16°C)", "3376.85"},
      {9, "Inch of water H2O (16°C)", "248.84"},
      {9, "Inch of water H2O (4°C)", "249.08193551052"},
      {9, "Kg force/cm²", "98066.5"},
      {9, "Kg force/dm²", "980.665"},
      {9, "Kg force/m²", "9.80665"},
      {9, "Kg force/mm2", "9806650.0"},
      {9, "Kilopascal", "1000.0"},
      {9, "Kips per square inch", "6894757.2931683613367"},
      {9, "Megapascal", "1000000.0"},
      {9, "Meter of water m H2O (16°C)", "9796.8503937007874016"},
      {9, "Meter of water m H2O (4°C)", "9806.3754138"},
      {9, "Microbar (µbar), barye, barrie", "0.1"},
      {9, "Micron of mercury (Millitorr)", "0.133322387415"},
      {9, "Millibar", "100.0"},
      {9, "Millimeter of mercury mm Hg (0°C)", "133.322387415"},
      {9, "Millimeter of water mm H2O (16°C)", "9.7968503937007874016"},
      {9, "Millimeter of water mm H2O (4°C)", "9.8063754138"},
      {9, "Millitorr", "0.13332236842105263158"},
      {9, "Newton/m² = pascal", "1.0"},
      {9, "Ounce (avdp) / square inch", "430.92233082302258355"},
      {9, "Pascal = N/m²", "1.0"},
      {9, "Pounds per square foot", "47.880258980335842616"},
      {9, "Psi = pounds per square inch", "6894.7572931683613367"},
      {9, "Poundal per square foot", "1.4881639435695538058"},
      {9, "Poundal per square inch", "214.29560787401574803"},
      {9, "Standard atmosphere atm", "101325.0"},
      {9, "Ton (long) per square foot", "107251.78011595228746"},
      {9, "Ton (long) per square inch", "15444256.336697129394"},
      {9, "Tonne (metric) / cm²", "98066500.0"},
      {9, "Ton (short) per square foot", "95760.517960671685232"},
      {9, "Ton (short) per square inch", "13789514.586336722673"},
      {9, "Ton per square inch", "15444256.336697129394"},
      {9, "Torr", "133.32236842105263158"},
      {10, "Benz", "1.0"},
      {10, "Centimeters per minute cm/min", "1.6666666666666666667e-4"},
      {10, "Centimeters per second cm/s", "0.01"},
      {10, "Foot/hour", "8.4666666666666666667e-5"},
      {10, "Foot/minute", "0.00508"},
      {10, "Foot/second", "0.3048"},
      {10, "Furlongs/fortnight", "1.6630952380952380952e-4"},
      {10, "Inches per second", "0.0254"},
      {10, "Kilometers per hour km/h", "0.27777777777777777778"},
      {10, "Knots (noeud)", "0.51444444444444444444"},
      {10, "Kynes", "0.01"},
      {10, "Meters per hour m/h", "2.7777777777777777778e-4"},
      {10, "Meters per minute m/min", "0.016666666666666666667"},
      {10, "Meters per second m/s", "1.0"},
      {10, "Mils/year", "8.0542871638762049721e-13"},
      {10, "Miles (naut.)/hour (knot, noeud)", "0.51444444444444444444"},
      {10, "Miles (stat.)/hour", "0.44704"},
      {10, "Miles (stat.)/minute", "26.8224"},
      {10, "Millimeters per minute mm/min", "1.6666666666666666667e-5"},
      {10, "Millimeters per second mm/s", "0.001"},
      {10, "Speed of light", "299792458.0"},
      {10, "Yards per second", "0.9144"},
      {11, "Abwatt (emu of power)", "1.0e-7"},
      {11, "Btu (IT) per hour", "0.29307107017222222222"},
      {11, "Btu (IT) per minute", "17.584264210333333333"},
      {11, "Btu (IT) per second", "1055.05585262"},
      {11, "Btu (therm.) per hour", "0.29287507346913580247"},
      {11, "Btu (therm.) per minute", "17.572504408148148148"},
      {11, "Btu (therm.) per second", "1054.3502644888888889"},
      {11, "Calorie (IT) per hour", "0.001163"},
      {11, "Calorie (IT) per minute", "0.06978"},
      {11, "Calorie (IT) per second", "4.1868"},
      {11, "Calorie (therm.) per hour", "0.0011622222222222222222"},
      {11, "Calorie (therm.) per minute", "0.069733333333333333333"},
      {11, "Calorie (therm.) per second", "4.184"},
      {11, "Cheval-vapeur (horsepower)", "735.49875"},
      {11, "Dynecentimeter per second", "1.0e-7"},
      {11, "Erg per second", "1.0e-7"},
      {11, "Foot-pound force per hour", "3.7661609675872233333e-4"},
      {11, "Foot-pound force per minute", "0.02259696580552334"},
      {11, "Foot-pound force per second", "1.3558179483314004"},
      {11, "Foot-poundal per second", "0.0421401100938048"},
      {11, "Horsepower (550 ft-lbf/s)", "745.69987158227022"},
      {11, "Horsepower (boiler)", "9809.5"},
      {11, "Horsepower (British)", "745.69987158227022"},
      {11, "Horsepower (cheval-vapeur)", "735.49875"},
      {11, "Horsepower (PS metric)", "735.49875"},
      {11, "Horsepower (water)", "746.043"},
      {11, "Kilogram force-meter/second", "9.80665"},
      {11, "Prony", "98.0665"},
      {11, "Ton (refrigeration, UK)", "3922.6915940641830799"},
      {11, "Ton (refrigeration, US)", "3516.8528420666666667"},
      {11, "Voltamperes", "1.0"},
      {11, "Watts", "1.0"},
      {11, "Watt (int. mean)", "1.00019"},
      {11, "Watt (int. US)", "1.000165"},
      {12, "pico p", "1E-12"},
      {12, "10 pico", "1E-11"},
      {12, "100 pico", "1E-10"},
      {12, "1000 pico = nano n", "1E-9"},
      {12, "10 nano", "1E-8"},
      {12, "100 nano", "1E-7"},
      {12, "1000 nano = micro µ", "1E-6"},
      {12, "10 micro", "1E-5"},
      {12, "100 micro", "1E-4"},
      {12, "1000 micro = milli m", "1E-3"},
      {12, "10 milli", "1E-2"},
      {12, "10 centi", "1E-1"},
      {12, "1 (basic unit)", "1E0"},
      {12, "1 deka (deca) da", "1E1"},
      {12, "10 deka = 1 hecto h", "1E2"},
      {12, "10 hecto = 1 kilo k", "1E3"},
      {12, "10 kilo", "1E4"},
      {12, "100 kilo", "1E5"},
      {12, "1000 kilo = mega M", "1E6"},
      {12, "10 mega", "1E7"},
      {12, "100 mega", "1E8"},
      {12, "1000 Mega = giga G", "1E9"},
      {12, "10 giga", "1E10"},
      {12, "100 giga", "1E11"},
      {12, "tera T", "1E12"},
      {13, "Celo", "0.3048"},
      {13, "Centimeters per square second", "0.01"},
      {13, "Feet per square second", "0.3048"},
      {13, "G (earth gravity)", "9.80665"},
      {13, "Galileo", "0.01"},
      {13, "Inches per square second", "0.0254"},
      {13, "Kilometers per hour per second", "0.27777777777777777778"},
      {13, "Kilometers per square second", "1000.0"},
      {13, "Leo", "10.0"},
      {13, "Meters per square second", "1.0"},
      {13, "Miles per square hour", "1.2417777777777777778e-4"},
      {13, "Miles per square second", "1609.344"},
      {13, "Millimeters per square second", "0.001"},
      {14, "Abamper", "10.0"},
      {14, "Ampere (A)", "1.0"},
      {14, "Coulomb per second (C/s)", "1.0"},
      {14, "Edison", "100.0"},
      {14, "Faraday per second (F/s)", "96485.3321233100184"},
      {14, "Kilo ampere (kA)", "1000.0"},
      {14, "Micro ampere", "1.0e-6"},
      {14, "Milli ampere (mA)", "0.001"},
      {14, "Stat ampere", "3.3356409519815204958e-10"},
  };
  std::size_t rows = 0;
  for (const QuantityKindTable& k : QuantityKinds()) rows += k.units.size();
  EXPECT_EQ(std::size(cases), rows);
  for (const auto& c : cases) {
    const int unit = RowOf(c.kind, c.unit), one = RowOf(c.kind, base[c.kind]);
    ASSERT_GE(unit, 0) << c.unit;
    const long double size = std::strtold(c.size, nullptr);
    EXPECT_NEAR(double(ConvertQuantity(c.kind, one, unit, 1) / size - 1), 0, 1E-17) << c.unit << " = " << c.size;
    // The other direction is its reciprocal to the same digits.
    EXPECT_NEAR(double(ConvertQuantity(c.kind, unit, one, 1) * size - 1), 0, 1E-17) << c.unit;
  }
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
