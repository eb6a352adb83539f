#include "tools/quantities/unit_conversion.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"

namespace kv {

namespace {

// Every factor is worked out from the unit's defining value, so that both directions of a pair agree
// to the last digit: the SI and the international yard and pound (1959), the US survey foot, NIST
// Special Publication 811 (2008, Appendix B) and CODATA 2018. Units the lists name "US, survey", Gunter's
// chain, the township and the section take the survey foot, the others the international foot. A unit known only by a measured or conventional
// value (a water or mercury column at a temperature, a calorie or BTU of a temperature, the old
// international electrical units, the sidereal and synodic periods) says how many digits that value
// carries; so does a row whose unit has no settled definition, which keeps its value.

constexpr Extended Per(Extended size) { return 1.0L / size; }

// Lengths in metres.
constexpr Extended kInch = 0.0254L;
constexpr Extended kFoot = 12 * kInch;
constexpr Extended kYard = 3 * kFoot;
constexpr Extended kMile = 5280 * kFoot;
constexpr Extended kSurveyFoot = 1200.0L / 3937.0L;
constexpr Extended kSurveyMile = 5280 * kSurveyFoot;
constexpr Extended kNauticalMile = 1852;
constexpr Extended kAstronomicalUnit = 149597870700.0L;
constexpr Extended kLightYear = 9460730472580800.0L;
constexpr Extended kPi = 3.14159265358979323846264338327950288L;
constexpr Extended kBohrRadius = 5.29177210903E-11L;
constexpr Extended kSquareFoot = kFoot * kFoot;
constexpr Extended kSquareInch = kInch * kInch;
constexpr Extended kAcre = 43560 * kSquareFoot;
constexpr Extended kCubicInch = kInch * kInch * kInch;
// Masses in grams, forces in newtons.
constexpr Extended kPound = 453.59237L;
constexpr Extended kGrain = 0.06479891L;
constexpr Extended kGravity = 9.80665L;
constexpr Extended kPoundForce = kPound / 1000 * kGravity;
constexpr Extended kPoundal = kPound / 1000 * kFoot;
// Times in seconds.
constexpr Extended kDay = 86400;
constexpr Extended kJulianYear = 365.25L * kDay;
// Energies in joules, powers in watts.
constexpr Extended kCalorieIT = 4.1868L;
constexpr Extended kCalorieThermal = 4.184L;
constexpr Extended kBtuIT = kCalorieIT * kPound * 5 / 9;  // 1055.05585262 J
constexpr Extended kBtuThermal = kCalorieThermal * kPound * 5 / 9;
constexpr Extended kFootPoundForce = kFoot * kPoundForce;
constexpr Extended kHorsepower = 550 * kFootPoundForce;
constexpr Extended kMetricHorsepower = 735.49875L;
constexpr Extended kElectronVolt = 1.602176634E-19L;
// Pressures in pascals: the conventional column of mercury (13595.1 kg/m³) under standard gravity, the
// column of water at 4 °C (999.972 kg/m³, NIST's six digits: 98.0638 Pa a centimetre), and NIST's values
// of the columns at 60 °F (the lists' "16 °C").
constexpr Extended kAtmosphere = 101325;
constexpr Extended kTorr = kAtmosphere / 760;
constexpr Extended kMillimetreOfMercury = 133.322387415L;
constexpr Extended kInchOfMercury0C = 3386.389L;
constexpr Extended kInchOfMercury16C = 3376.85L;
constexpr Extended kMetreOfWater = 999.972L * kGravity;
constexpr Extended kInchOfWater16C = 248.84L;
// Volumes in cubic metres.
constexpr Extended kGallonUS = 231 * kCubicInch;
constexpr Extended kFluidOunceUS = kGallonUS / 128;
constexpr Extended kGallonUK = 0.00454609L;
constexpr Extended kFluidOunceUK = kGallonUK / 160;
constexpr Extended kBushelUS = 2150.42L * kCubicInch;

constexpr QuantityUnit kMass[] = {
    {"Carats", Per(0.2L)},
    {"Carats (troy)", Per(19 * kGrain / 6)},
    {"Cloves (UK)", Per(7 * kPound)},
    {"Drams (apoth)", Per(60 * kGrain)},
    {"Drams (avdp)", Per(kPound / 256)},
    {"Drams (troy)", Per(60 * kGrain)},
    {"Dynes square second per centimeter", 1.0L},
    {"Grains (apoth, avdp, troy)", Per(kGrain)},
    {"Grams g", 1.0L},
    {"Hundredweights (long)", Per(112 * kPound)},
    {"Hundredweights (short)", Per(100 * kPound)},
    {"Kilograms kg", 0.001L},
    {"Micrograms µg", 1000000.0L},
    {"Milligrams mg", 1000.0L},
    {"Ounces (apoth)", Per(480 * kGrain)},
    {"Ounces (avdp)", Per(kPound / 16)},
    {"Ounces (troy)", Per(480 * kGrain)},
    {"Pennyweights (troy)", Per(24 * kGrain)},
    {"Pounds (apoth)", Per(5760 * kGrain)},
    {"Pounds (avdp)", Per(kPound)},
    {"Pounds (troy)", Per(5760 * kGrain)},
    {"Scruples (UK, apoth)", Per(20 * kGrain)},
    {"Stones", Per(14 * kPound)},
    {"Tons (long)", Per(2240 * kPound)},
    {"Tonnes (metric)", 1E-6L},
    {"Tons (short)", Per(2000 * kPound)},
};

constexpr QuantityUnit kLength[] = {
    {"Atomic unit of length", Per(kBohrRadius), 12},
    {"Angstrom", 10000000000.0L},
    {"Astronomical unit", Per(kAstronomicalUnit)},
    {"Bicron", 1000000000000.0L},
    {"Bolt (US cloth)", Per(40 * kYard)},
    {"Cable (US,survey)", Per(720 * kSurveyFoot)},
    {"Caliber", Per(kInch / 100)},
    {"Centimeter", 100.0L},
    {"Chain (engineer)", Per(100 * kFoot)},
    {"Chain (Gunter)", Per(66 * kSurveyFoot)},
    {"Chain (Ramsden)", Per(100 * kFoot)},
    {"Chain (US,survey)", Per(66 * kSurveyFoot)},
    {"Cubit (UK)", Per(18 * kInch)},
    {"Decimeter", 10.0L},
    {"Dekameter", 0.1L},
    {"Digit", Per(0.75L * kInch)},
    {"Fathom (US, survey)", Per(6 * kSurveyFoot)},
    {"Feet (international)", Per(kFoot)},
    {"Feet (US, survey)", Per(kSurveyFoot)},
    {"Fermi", 1E15L},
    {"Furlong (US, survey)", Per(660 * kSurveyFoot)},
    {"Gigameter", 1E-9L},
    {"Hand (horse)", Per(4 * kInch)},
    {"Hectometer", 0.01L},
    {"Inch", Per(kInch)},
    {"Kilometer", 0.001L},
    {"Light-year", Per(kLightYear)},
    {"Meter", 1.0L},
    {"Micrometer (micron)", 1000000.0L},
    {"Mile (Int, US nautical)", Per(kNauticalMile)},
    {"Mile (international)", Per(kMile)},
    {"Mile (UK, nautical)", Per(6080 * kFoot)},
    {"Mile (UK, statute)", Per(kMile)},
    {"Mile (US, survey)", Per(kSurveyMile)},
    {"Millimeter", 1000.0L},
    {"Millimicron", 1000000000.0L},
    {"Myriameter", 0.0001L},
    {"Nail (cloth)", Per(2.25L * kInch)},
    {"Out", 0.0099419192L, 8},
    {"Pace (geometrical)", Per(5 * kFoot)},
    {"Pace (US, survey)", Per(2.5L * kSurveyFoot)},
    {"Palm", Per(3 * kInch)},
    {"Parsec", Per(648000 / kPi * kAstronomicalUnit)},
    {"Perch (US,survey)", Per(16.5L * kSurveyFoot)},
    {"Point (US printers)", Per(0.013837L * kInch)},
    {"Pole (US, survey)", Per(16.5L * kSurveyFoot)},
    {"Range (US, survey)", Per(6 * kSurveyMile)},
    {"Rod", Per(16.5L * kFoot)},
    {"Rope", Per(20 * kFoot)},
    {"Span", Per(9 * kInch)},
    {"Spat", 1E-12L},
    {"Stigma", 1000000000000.0L},
    {"Tenthmeters", 10000000000.0L},
    {"Thou", Per(kInch / 1000)},
    {"Township", Per(6 * kSurveyMile)},
    {"Yard (international)", Per(kYard)},
    {"Yard (UK)", Per(kYard)},
};

// The sidereal day and year, the sidereal and synodic months and the Besselian year are IERS and
// astronomical values of the periods (days of 86400 s); the tropical year is the mean one of J2000.
constexpr QuantityUnit kTime[] = {
    {"Atomic unit of time", Per(2.4188843265857E-17L), 12},
    {"Blinks", Per(0.864L)},
    {"Days", Per(kDay)},
    {"Days (sidereal)", Per(86164.0905L), 9},
    {"Fortnights", Per(14 * kDay)},
    {"Hours", Per(3600)},
    {"Jordan's elementary time", 1.06387505851313E23L, 5},
    {"Microseconds", 1000000.0L},
    {"Milliseconds", 1000.0L},
    {"Minutes", Per(60)},
    {"Months (30 days)", Per(30 * kDay)},
    {"Months (sidereal)", Per(27.321661L * kDay), 8},
    {"Months (solar mean)", Per(kJulianYear / 12)},
    {"Months (synodic), lunar month", Per(29.530589L * kDay), 8},
    {"Nanoseconds", 1000000000.0L},
    {"Seconds", 1.0L},
    {"Shakes", 100000000.0L},
    {"Weeks", Per(7 * kDay)},
    {"Winks", 3000000000.0L},
    {"Years (astronomical), Bessel year", Per(365.242198781L * kDay), 12},
    {"Years (calendar)", Per(365 * kDay)},
    {"Years (sidereal)", Per(365.256363004L * kDay), 12},
    {"Years (solar mean)", Per(kJulianYear)},
    {"Years (tropical)", Per(365.24219L * kDay), 8},
};

constexpr QuantityUnit kSurface[] = {
    {"Acres", Per(kAcre)},
    {"Ares", 0.01L},
    {"Centare", 1.0L},
    {"Hectares", 0.0001L},
    {"Labors (US survey)", 1.3949667E-6L, 8},
    {"Roods", Per(kAcre / 4)},
    {"Sections", Per(kSurveyMile * kSurveyMile)},
    {"Squares", Per(100 * kSquareFoot)},
    {"Angstroms", 1E20L},
    {"Square calibers", Per(kSquareInch / 10000)},
    {"Square centimeters (cm²)", 10000.0L},
    {"Square cubits", Per(324 * kSquareInch)},
    {"Square digits", Per(0.5625L * kSquareInch)},
    {"Square fathoms", Per(36 * kSquareFoot)},
    {"Square feets", Per(kSquareFoot)},
    {"Square furlongs", Per(660 * 660 * kSquareFoot)},
    {"Square inches (in²)", Per(kSquareInch)},
    {"Square kilometers (km²)", 1E-6L},
    {"Square meters (m²)", 1.0L},
    {"Square miles (int. nautical)", Per(kNauticalMile * kNauticalMile)},
    {"Square miles (int.)", Per(kMile * kMile)},
    {"Square millimeter (mm²)", 1000000.0L},
    {"Square rods", Per(16.5L * 16.5L * kSquareFoot)},
    {"Square yards", Per(9 * kSquareFoot)},
    {"Townships", Per(36 * kSurveyMile * kSurveyMile)},
};

// The BTUs and calories of a temperature and the mean ones are NIST's values; the lists' "16 °C" are the
// BTU of 59 °F and the calorie of 15 °C, which their old factors agree with.
constexpr QuantityUnit kEnergy[] = {
    {"atomic energy unit", Per(4.3597447222071E-18L), 12},
    {"British thermal units (4 ° C)", Per(1059.67L), 6},
    {"British thermal units (16 °C)", Per(1054.80L), 6},
    {"British thermal units (mean)", Per(1055.87L), 6},
    {"BTU (mean)", Per(1055.87L), 6},
    {"BTU (thermal)", Per(kBtuThermal)},
    {"BTU (int)", Per(kBtuIT)},
    {"Calories", Per(kCalorieIT)},
    {"Calories (int)", Per(kCalorieIT)},
    {"Calories (mean)", Per(4.19002L), 6},
    {"Calories (therm)", Per(kCalorieThermal)},
    {"Calories 16°C", Per(4.18580L), 6},
    {"Calories 20°C", Per(4.18190L), 6},
    {"Cals", Per(kCalorieIT)},
    {"Celsius heat unit (int.)", Per(1.8L * kBtuIT)},
    {"Cubic centimeter atmospheres", Per(kAtmosphere * 1E-6L)},
    {"Cubic foot atmospheres", Per(kAtmosphere * kSquareFoot * kFoot)},
    {"Cubic meter atmospheres", Per(kAtmosphere)},
    {"Dutys", Per(kFootPoundForce)},
    {"Dyne centimeters", 10000000.0L},
    {"Electron volts", Per(kElectronVolt)},
    {"Ergs", 10000000.0L},
    {"Foot-grains", Per(kFoot * kGrain / 1000 * kGravity)},
    {"Foot-poundals", Per(kFoot * kPoundal)},
    {"Foot-pounds (force)", Per(kFootPoundForce)},
    {"Gram calories (mean)", Per(4.19002L), 6},
    {"Horsepower hours", Per(3600 * kHorsepower)},
    {"Horsepower hours (metric)", Per(3600 * kMetricHorsepower)},
    {"Inch pounds", Per(kInch * kPoundForce)},
    {"Joules = Nm = Ws", 1.0L},
    {"Joules (international)", 0.99981803L, 7},
    {"Kilocalories", Per(1000 * kCalorieIT)},
    {"Kilogram calories (int.)", Per(1000 * kCalorieIT)},
    {"Kilogram force meters", Per(kGravity)},
    {"Kilojoules", 0.001L},
    {"Kilowatt hours", Per(3600000)},
    {"Kilowatt minutes", Per(60000)},
    {"Kilowatt seconds", 0.001L},
    {"Megawatt hours", Per(3600000000.0L)},
    {"Newton meters", 1.0L},
    {"Therms (EC)", Per(105506000)},
    {"Therms (US)", Per(105480400)},
    {"Watt hours", Per(3600)},
    {"Watt seconds", 1.0L},
};

constexpr QuantityUnit kForce[] = {
    {"Atomic unit of force", Per(8.2387234983E-8L), 11},
    {"Crinals", 10.0L},
    {"Dyne", 100000.0L},
    {"Gram force = pond p", Per(kGravity / 1000)},
    {"Joules per centimeter", 0.01L},
    {"Kilogram force = kilopond kp", Per(kGravity)},
    {"Kilogram meter/second2", 1.0L},
    {"Kilonewton kN", 0.001L},
    {"Kilopounds force (kip force)", Per(1000 * kPoundForce)},
    {"Millinewton mN", 1000.0L},
    {"Newton N", 1.0L},
    {"Ounces force (avdp)", Per(kPoundForce / 16)},
    {"Pounds force", Per(kPoundForce)},
    {"Pounds force foot per inch", Per(12 * kPoundForce)},
    {"Poundal", Per(kPoundal)},
    {"Slug foot/second2", Per(kPoundForce)},
    {"Slug force", Per(kPoundForce / kFoot * kGravity)},
    {"Square foot - inch of mercury (0 °C)", Per(kSquareFoot * kInchOfMercury0C), 7},
    {"Square foot - inch of mercury (16 °C)", Per(kSquareFoot * kInchOfMercury16C), 6},
    {"Ton force (long)", Per(2240 * kPoundForce)},
    {"Ton force (short)", Per(2000 * kPoundForce)},
    {"Ton force (metric)", Per(1000 * kGravity)},
};

constexpr QuantityUnit kVolume[] = {
    {"Acre-feet", Per(kAcre * kFoot)},
    {"Acre-inches", Per(kAcre * kInch)},
    {"Barrels (UK oil)", Per(36 * kGallonUK)},
    {"Barrels (US oil)", Per(42 * kGallonUS)},
    {"Board feet", Per(144 * kCubicInch)},
    {"Bushels (UK)", Per(8 * kGallonUK)},
    {"Bushels (US, dry)", Per(kBushelUS)},
    {"Cubic centimeters (cm³)", 1000000.0L},
    {"Cubic feet (ft³)", Per(kSquareFoot * kFoot)},
    {"Cubic inches (in³)", Per(kCubicInch)},
    {"Cubic meters (m³)", 1.0L},
    {"Cubic millimeters (mm³)", 1000000000.0L},
    {"Cubic yards = ft³/27", Per(27 * kSquareFoot * kFoot)},
    {"Cups (US, flu)", Per(8 * kFluidOunceUS)},
    {"Drams (UK, flu)", Per(kFluidOunceUK / 8)},
    {"Drams (US, flu)", Per(kFluidOunceUS / 8)},
    {"Firkins (UK, flu)", Per(9 * kGallonUK)},
    {"Gallons (UK)", Per(kGallonUK)},
    {"Gallons (US, dry)", Per(kBushelUS / 8)},
    {"Gallons (US, flu)", Per(kGallonUS)},
    {"Gills (UK)", Per(5 * kFluidOunceUK)},
    {"Gills (US, flu)", Per(4 * kFluidOunceUS)},
    {"Liter (dm3)", 1000.0L},
    {"Minims (UK)", Per(kFluidOunceUK / 480)},
    {"Minims (US)", Per(kFluidOunceUS / 480)},
    {"Ounces (UK, flu)", Per(kFluidOunceUK)},
    {"Ounces (US, flu)", Per(kFluidOunceUS)},
    {"Pecks (UK)", Per(2 * kGallonUK)},
    {"Pecks (US, dry)", Per(kBushelUS / 4)},
    {"Pints (UK)", Per(kGallonUK / 8)},
    {"Pints (US, dry)", Per(kBushelUS / 64)},
    {"Pints (US, flu)", Per(kGallonUS / 8)},
    {"Quarts (UK)", Per(kGallonUK / 4)},
    {"Quarts (US, dry)", Per(kBushelUS / 32)},
    {"Quarts (US, flu)", Per(kGallonUS / 4)},
    {"Spans", Per(729 * kCubicInch)},
    {"Tablespoons (US)", Per(kFluidOunceUS / 2)},
    {"Teaspoons (US)", Per(kFluidOunceUS / 6)},
};

// Pressures per kilopascal.
constexpr Extended PerKilopascal(Extended pascals) { return 1000 / pascals; }

constexpr QuantityUnit kPressure[] = {
    {"Atmosphere (at) techn.", PerKilopascal(10000 * kGravity)},
    {"Atmosphere (atm) phys.", PerKilopascal(kAtmosphere)},
    {"Bar", 0.01L},
    {"Barad", 10000.0L},
    {"Barye", 10000.0L},
    {"Cm of mercury Hg (0°C)", PerKilopascal(10 * kMillimetreOfMercury)},
    {"Cm of water H2O (4°C)", PerKilopascal(kMetreOfWater / 100), 6},
    {"Dyne / cm²", 10000.0L},
    {"Foot of water H2O (4°C)", PerKilopascal(kMetreOfWater * kFoot), 6},
    {"Gigapascal", 1E-6L},
    {"Hectopascal inch of mercury Hg (0°C)", 10.0L},
    {"Inch of mercury Hg (16°C)", PerKilopascal(kInchOfMercury16C), 6},
    {"Inch of water H2O (16°C)", PerKilopascal(kInchOfWater16C), 5},
    {"Inch of water H2O (4°C)", PerKilopascal(kMetreOfWater * kInch), 6},
    {"Kg force/cm²", PerKilopascal(10000 * kGravity)},
    {"Kg force/dm²", PerKilopascal(100 * kGravity)},
    {"Kg force/m²", PerKilopascal(kGravity)},
    {"Kg force/mm2", PerKilopascal(1000000 * kGravity)},
    {"Kilopascal", 1.0L},
    {"Kips per square inch", PerKilopascal(1000 * kPoundForce / kSquareInch)},
    {"Megapascal", 0.001L},
    {"Meter of water m H2O (16°C)", PerKilopascal(kInchOfWater16C / kInch), 5},
    {"Meter of water m H2O (4°C)", PerKilopascal(kMetreOfWater), 6},
    {"Microbar (µbar), barye, barrie", 10000.0L},
    {"Micron of mercury (Millitorr)", PerKilopascal(kMillimetreOfMercury / 1000)},
    {"Millibar", 10.0L},
    {"Millimeter of mercury mm Hg (0°C)", PerKilopascal(kMillimetreOfMercury)},
    {"Millimeter of water mm H2O (16°C)", PerKilopascal(kInchOfWater16C / kInch / 1000), 5},
    {"Millimeter of water mm H2O (4°C)", PerKilopascal(kMetreOfWater / 1000), 6},
    {"Millitorr", PerKilopascal(kTorr / 1000)},
    {"Newton/m² = pascal", 1000.0L},
    {"Ounce (avdp) / square inch", PerKilopascal(kPoundForce / 16 / kSquareInch)},
    {"Pascal = N/m²", 1000.0L},
    {"Pounds per square foot", PerKilopascal(kPoundForce / kSquareFoot)},
    {"Psi = pounds per square inch", PerKilopascal(kPoundForce / kSquareInch)},
    {"Poundal per square foot", PerKilopascal(kPoundal / kSquareFoot)},
    {"Poundal per square inch", PerKilopascal(kPoundal / kSquareInch)},
    {"Standard atmosphere atm", PerKilopascal(kAtmosphere)},
    {"Ton (long) per square foot", PerKilopascal(2240 * kPoundForce / kSquareFoot)},
    {"Ton (long) per square inch", PerKilopascal(2240 * kPoundForce / kSquareInch)},
    {"Tonne (metric) / cm²", PerKilopascal(10000000 * kGravity)},
    {"Ton (short) per square foot", PerKilopascal(2000 * kPoundForce / kSquareFoot)},
    {"Ton (short) per square inch", PerKilopascal(2000 * kPoundForce / kSquareInch)},
    {"Ton per square inch", PerKilopascal(2240 * kPoundForce / kSquareInch)},
    {"Torr", PerKilopascal(kTorr)},
};

constexpr QuantityUnit kVelocity[] = {
    {"Benz", 1.0L},
    {"Centimeters per minute cm/min", 6000.0L},
    {"Centimeters per second cm/s", 100.0L},
    {"Foot/hour", Per(kFoot / 3600)},
    {"Foot/minute", Per(kFoot / 60)},
    {"Foot/second", Per(kFoot)},
    {"Furlongs/fortnight", Per(660 * kFoot / (14 * kDay))},
    {"Inches per second", Per(kInch)},
    {"Kilometers per hour km/h", 3.6L},
    {"Knots (noeud)", Per(kNauticalMile / 3600)},
    {"Kynes", 100.0L},
    {"Meters per hour m/h", 3600.0L},
    {"Meters per minute m/min", 60.0L},
    {"Meters per second m/s", 1.0L},
    {"Mils/year", Per(kInch / 1000 / (365 * kDay))},
    {"Miles (naut.)/hour (knot, noeud)", Per(kNauticalMile / 3600)},
    {"Miles (stat.)/hour", Per(kMile / 3600)},
    {"Miles (stat.)/minute", Per(kMile / 60)},
    {"Millimeters per minute mm/min", 60000.0L},
    {"Millimeters per second mm/s", 1000.0L},
    {"Speed of light", Per(299792458)},
    {"Yards per second", Per(kYard)},
};

// Powers per kilowatt. The boiler and water horsepowers and the old international watts are NIST's
// values; the UK ton of refrigeration has no settled definition and keeps its value.
constexpr Extended PerKilowatt(Extended watts) { return 1000 / watts; }

constexpr QuantityUnit kPower[] = {
    {"Abwatt (emu of power)", 10000000000.0L},
    {"Btu (IT) per hour", PerKilowatt(kBtuIT / 3600)},
    {"Btu (IT) per minute", PerKilowatt(kBtuIT / 60)},
    {"Btu (IT) per second", PerKilowatt(kBtuIT)},
    {"Btu (therm.) per hour", PerKilowatt(kBtuThermal / 3600)},
    {"Btu (therm.) per minute", PerKilowatt(kBtuThermal / 60)},
    {"Btu (therm.) per second", PerKilowatt(kBtuThermal)},
    {"Calorie (IT) per hour", PerKilowatt(kCalorieIT / 3600)},
    {"Calorie (IT) per minute", PerKilowatt(kCalorieIT / 60)},
    {"Calorie (IT) per second", PerKilowatt(kCalorieIT)},
    {"Calorie (therm.) per hour", PerKilowatt(kCalorieThermal / 3600)},
    {"Calorie (therm.) per minute", PerKilowatt(kCalorieThermal / 60)},
    {"Calorie (therm.) per second", PerKilowatt(kCalorieThermal)},
    {"Cheval-vapeur (horsepower)", PerKilowatt(kMetricHorsepower)},
    {"Dynecentimeter per second", 10000000000.0L},
    {"Erg per second", 10000000000.0L},
    {"Foot-pound force per hour", PerKilowatt(kFootPoundForce / 3600)},
    {"Foot-pound force per minute", PerKilowatt(kFootPoundForce / 60)},
    {"Foot-pound force per second", PerKilowatt(kFootPoundForce)},
    {"Foot-poundal per second", PerKilowatt(kFoot * kPoundal)},
    {"Horsepower (550 ft-lbf/s)", PerKilowatt(kHorsepower)},
    {"Horsepower (boiler)", PerKilowatt(9809.50L), 6},
    {"Horsepower (British)", PerKilowatt(kHorsepower)},
    {"Horsepower (cheval-vapeur)", PerKilowatt(kMetricHorsepower)},
    {"Horsepower (PS metric)", PerKilowatt(kMetricHorsepower)},
    {"Horsepower (water)", PerKilowatt(746.043L), 6},
    {"Kilogram force-meter/second", PerKilowatt(kGravity)},
    {"Prony", PerKilowatt(10 * kGravity)},
    {"Ton (refrigeration, UK)", 0.254927L, 6},
    {"Ton (refrigeration, US)", PerKilowatt(12000 * kBtuIT / 3600)},
    {"Voltamperes", 1000.0L},
    {"Watts", 1000.0L},
    {"Watt (int. mean)", PerKilowatt(1.00019L), 6},
    {"Watt (int. US)", PerKilowatt(1.000165L), 7},
};

constexpr QuantityUnit kPrefixes[] = {
    {"pico p", 1000000000000.0L},
    {"10 pico", 100000000000.0L},
    {"100 pico", 10000000000.0L},
    {"1000 pico = nano n", 1000000000.0L},
    {"10 nano", 100000000.0L},
    {"100 nano", 10000000.0L},
    {"1000 nano = micro µ", 1000000.0L},
    {"10 micro", 100000.0L},
    {"100 micro", 10000.0L},
    {"1000 micro = milli m", 1000.0L},
    {"10 milli", 100.0L},
    {"10 centi", 10.0L},
    {"1 (basic unit)", 1.0L},
    {"1 deka (deca) da", 0.1L},
    {"10 deka = 1 hecto h", 0.01L},
    {"10 hecto = 1 kilo k", 0.001L},
    {"10 kilo", 0.0001L},
    {"100 kilo", 1E-5L},
    {"1000 kilo = mega M", 1E-6L},
    {"10 mega", 1E-7L},
    {"100 mega", 1E-8L},
    {"1000 Mega = giga G", 1E-9L},
    {"10 giga", 1E-10L},
    {"100 giga", 1E-11L},
    {"tera T", 1E-12L},
};

constexpr QuantityUnit kAcceleration[] = {
    {"Celo", Per(kFoot)},
    {"Centimeters per square second", 100.0L},
    {"Feet per square second", Per(kFoot)},
    {"G (earth gravity)", Per(kGravity)},
    {"Galileo", 100.0L},
    {"Inches per square second", Per(kInch)},
    {"Kilometers per hour per second", 3.6L},
    {"Kilometers per square second", 0.001L},
    {"Leo", 0.1L},
    {"Meters per square second", 1.0L},
    {"Miles per square hour", Per(kMile / (3600 * 3600))},
    {"Miles per square second", Per(kMile)},
    {"Millimeters per square second", 1000.0L},
};

// The faraday is the defined N_A·e; the statampere is 1/(10 c) A.
constexpr QuantityUnit kAmperage[] = {
    {"Abamper", 0.1L},
    {"Ampere (A)", 1.0L},
    {"Coulomb per second (C/s)", 1.0L},
    {"Edison", 0.01L},
    {"Faraday per second (F/s)", Per(6.02214076E23L * kElectronVolt)},
    {"Kilo ampere (kA)", 0.001L},
    {"Micro ampere", 1000000.0L},
    {"Milli ampere (mA)", 1000.0L},
    {"Stat ampere", 2997924580.0L},
};

const QuantityKindTable kKinds[] = {
    {1, "SpeedButton15", "Mass", kMass},
    {2, "SpeedButton16", "Lengths", kLength},
    {3, "SpeedButton17", "Time", kTime},
    {4, "SpeedButton18", "Surface", kSurface},
    {5, "SpeedButton19", "Energy", kEnergy},
    {6, "SpeedButton20", "Force", kForce},
    {8, "SpeedButton22", "Volume", kVolume},
    {9, "SpeedButton23", "Pressure", kPressure},
    {10, "SpeedButton24", "Velocity", kVelocity},
    {11, "SpeedButton25", "Power", kPower},
    {12, "SpeedButton26", "Prefixes", kPrefixes},
    {13, "SpeedButton27", "Acceleration", kAcceleration},
    {14, "SpeedButton28", "Amperage", kAmperage},
};

}  // namespace

std::span<const QuantityKindTable> QuantityKinds() { return kKinds; }

const QuantityKindTable* FindQuantityKind(int kind) {
  for (const QuantityKindTable& k : kKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

Extended ConvertQuantity(int kind, int left, int right, Extended value) {
  const QuantityKindTable* k = FindQuantityKind(kind);
  if (!k || left < 0 || right < 0 || left >= int(k->units.size()) || right >= int(k->units.size())) return 0;
  const Extended product = value * k->units[std::size_t(left)].factor;
  return product / k->units[std::size_t(right)].factor;
}

QString ConversionNumberText(Extended r) { return GeneralFormatText(r, r < 0.00001L ? 15 : 5); }

int ConversionDigits(int kind, int left, int right) {
  const QuantityKindTable* k = FindQuantityKind(kind);
  if (!k || left < 0 || right < 0 || left >= int(k->units.size()) || right >= int(k->units.size())) return 15;
  return std::min(k->units[std::size_t(left)].digits, k->units[std::size_t(right)].digits);
}

QString ConversionNumberText(Extended r, int carried) {
  return GeneralFormatText(r, std::clamp(r < 0.00001L ? 15 : 5, 1, std::max(carried, 1)));
}

}  // namespace kv
