#include "tools/quantities/unit_conversion.h"

#include <cmath>
#include <cstdio>

#include "core/decimal_separator.h"

namespace kv {

namespace {

// The five factors the lists need beyond their own values come from NIST Special Publication 811
// (2008), Appendix B, and for the Hartree energy from CODATA 2018: the geometrical pace is 5 feet, the
// ounce (avdp) per square inch is the ounce-force per square inch, and "Spans" as a volume is taken as
// a cubic span of 9 inches, since no volume unit of that name is standard.

constexpr QuantityUnit kMass[] = {
    {"Carats", 5.0L},
    {"Carats (troy)", 4.87336559501357L},
    {"Cloves (UK)", 0.000314946088835539L},
    {"Drams (apoth)", 0.257205972549024L},
    {"Drams (avdp)", 0.564383391093746L},
    {"Drams (troy)", 0.257205972549024L},
    {"Dynes square second per centimeter", 1.0L},
    {"Grains (apoth, avdp, troy)", 15.4323583529414L},
    {"Grams g", 1.0L},
    {"Hundredweights (long)", 1.9684130552221E-5L},
    {"Hundredweights (short)", 2.20462262184878E-5L},
    {"Kilograms kg", 0.001L},
    {"Micrograms µg", 1000000.0L},
    {"Milligrams mg", 1000.0L},
    {"Ounces (apoth)", 0.032150746568628L},
    {"Ounces (avdp)", 0.0352739619433592L},
    {"Ounces (troy)", 0.032150746568628L},
    {"Pennyweights (troy)", 0.64301493137256L},
    {"Pounds (apoth)", 0.002679228880719L},
    {"Pounds (avdp)", 0.00220462262184878L},
    {"Pounds (troy)", 0.002679228880719L},
    {"Scruples (UK, apoth)", 0.771617917647072L},
    {"Stones", 0.00015747304441777L},
    {"Tons (long)", 9.84206527611061E-7L},
    {"Tonnes (metric)", 1E-6L},
    {"Tons (short)", 1.10231131092438E-6L},
};

constexpr QuantityUnit kLength[] = {
    {"Atomic unit of length", 18897261339.2125L},
    {"Angstrom", 10000000000.0L},
    {"Astronomical unit", 6.68458134467038E-12L},
    {"Bicron", 1000000000000.0L},
    {"Bolt (US cloth)", 0.0273403333333333L},
    {"Cable (US,survey)", 0.004556713L},
    {"Caliber", 3937.0079L},
    {"Centimeter", 100.0L},
    {"Chain (engineer)", 0.032808399L},
    {"Chain (Gunter)", 0.049709596L},
    {"Chain (Ramsden)", 0.032808399L},
    {"Chain (US,survey)", 0.049709596L},
    {"Cubit (UK)", 2.1872265966754L},
    {"Decimeter", 10.0L},
    {"Dekameter", 0.1L},
    {"Digit", 52.493438L},
    {"Fathom (US, survey)", 0.546806649168854L},
    {"Feet (international)", 3.28083989501312L},
    {"Feet (US, survey)", 3.28083333333333L},
    {"Fermi", 1E15L},
    {"Furlong (US, survey)", 0.00497096953789867L},
    {"Gigameter", 1E-9L},
    {"Hand (horse)", 9.84251968503937L},
    {"Hectometer", 0.01L},
    {"Inch", 39.37007874015748L},
    {"Kilometer", 0.001L},
    {"Light-year", 1.05702341108135E-16L},
    {"Meter", 1.0L},
    {"Micrometer (micron)", 1000000.0L},
    {"Mile (Int, US nautical)", 0.000539956803455724L},
    {"Mile (international)", 0.000621371192237334L},
    {"Mile (UK, nautical)", 0.00053961182L},
    {"Mile (UK, statute)", 0.000621369949494949L},
    {"Mile (US, survey)", 0.000621369949494949L},
    {"Millimeter", 1000.0L},
    {"Millimicron", 1000000000.0L},
    {"Myriameter", 0.0001L},
    {"Nail (cloth)", 17.4978127734033L},
    {"Out", 0.0099419192L},
    {"Pace (geometrical)", 0.656167979002625L},
    {"Pace (US, survey)", 1.3123333L},
    {"Palm", 13.12336L},
    {"Parsec", 3.24077648680546E-17L},
    {"Perch (US,survey)", 0.198838781515947L},
    {"Point (US printers)", 2845.2756L},
    {"Pole (US, survey)", 0.198838781515947L},
    {"Range (US, survey)", 0.00010356166L},
    {"Rod", 0.198838781515947L},
    {"Rope", 0.16404199L},
    {"Span", 4.37445319335083L},
    {"Spat", 1E-12L},
    {"Stigma", 1000000000000.0L},
    {"Tenthmeters", 10000000000.0L},
    {"Thou", 39370.0787401575L},
    {"Township", 0.00010356166L},
    {"Yard (international)", 1.09361329833771L},
    {"Yard (UK)", 1.09361329833771L},
};

constexpr QuantityUnit kTime[] = {
    {"Atomic unit of time", 4.13413733365614E16L},
    {"Blinks", 1.15740740740741L},
    {"Days", 1.15740740740741E-5L},
    {"Days (sidereal)", 1.16058E-5L},
    {"Fortnights", 8.26719576719577E-7L},
    {"Hours", 0.000277777777777778L},
    {"Jordan`s elementary time", 1.06387505851313E23L},
    {"Microseconds", 1000000.0L},
    {"Milliseconds", 1000.0L},
    {"Minutes", 0.0166666666666667L},
    {"Months (30 days)", 3.85802E-7L},
    {"Months (sidereal)", 4.23623E-7L},
    {"Months (solar mean)", 3.80518E-7L},
    {"Months (synodic), lunar month", 3.91935E-7L},
    {"Nanoseconds", 1000000000.0L},
    {"Seconds", 1.0L},
    {"Shakes", 100000000.0L},
    {"Weeks", 1.65343915343915E-6L},
    {"Winks", 3000000000.0L},
    {"Years (astronomical), Bessel year", 1.0L / 31557900.0L},
    {"Years (calendar)", 1.0L / 31536000.0L},
    {"Years (sidereal)", 1.0L / 31558100.0L},
    {"Years (solar mean)", 1.0L / 31557600.0L},
    {"Years (tropical)", 1.0L / 31556900.0L},
};

constexpr QuantityUnit kSurface[] = {
    {"Acres", 0.000247105381467165L},
    {"Ares", 0.01L},
    {"Centare", 1.0L},
    {"Hectares", 0.0001L},
    {"Labors (US survey)", 1.3949667E-6L},
    {"Roods", 0.00098841757L},
    {"Sections", 3.86102158547813E-7L},
    {"Squares", 0.1076391L},
    {"Angstroms", 1E20L},
    {"Square calibers", 15500031.0L},
    {"Square centimeters (cm²)", 10000.0L},
    {"Square cubits", 4.78396018520432L},
    {"Square digits", 2755.5611L},
    {"Square fathoms", 0.29899751157527L},
    {"Square feets", 10.7639104167097L},
    {"Square furlongs", 2.47105381613712E-5L},
    {"Square inches (in²)", 1550.0031000062L},
    {"Square kilometers (km²)", 1E-6L},
    {"Square meters (m²)", 1.0L},
    {"Square miles (int. nautical)", 2.91564432719612E-7L},
    {"Square miles (int.)", 3.86102158542446E-7L},
    {"Square millimeter (mm²)", 1000000.0L},
    {"Square rods", 0.0395368610347465L},
    {"Square yards", 1.19599004630108L},
    {"Townships", 1.07250156485797E-8L},
};

constexpr QuantityUnit kEnergy[] = {
    {"atomic energy unit", 2.29371227839632E17L},
    {"British thermal units (4 ° C)", 0.00094369002L},
    {"British thermal units (16 °C)", 0.00094804343L},
    {"British thermal units (mean)", 0.00094708629L},
    {"BTU (mean)", 0.000947086289031794L},
    {"BTU (thermal)", 0.000948451652677004L},
    {"BTU (int)", 0.000947817886271332L},
    {"Calories", 0.238845896627496L},
    {"Calories (int)", 0.238845896627496L},
    {"Calories (mean)", 0.238902957618615L},
    {"Calories (therm)", 0.239005736137667L},
    {"Calories 16°C", 0.238902957618615L},
    {"Calories 20°C", 0.239125756235204L},
    {"Cals", 0.238845896627496L},
    {"Celsius heat unit (int.)", 0.00052656507L},
    {"Cubic centimeter atmospheres", 9.8692327L},
    {"Cubic foot atmospheres", 0.00034852866L},
    {"Cubic meter atmospheres", 9.8692327E-6L},
    {"Dutys", 0.737562149457546L},
    {"Dyne centimeters", 10000000.0L},
    {"Electron volts", 6.24149596175211E18L},
    {"Ergs", 10000000.0L},
    {"Foot-grains", 5162.94246416918L},
    {"Foot-poundals", 23.73036L},
    {"Foot-pounds (force)", 0.73756215L},
    {"Gram calories (mean)", 0.23890296L},
    {"Horsepower hours", 3.7250614E-7L},
    {"Horsepower hours (metric)", 3.7767267E-7L},
    {"Inch pounds", 8.85074548014777L},
    {"Joules = Nm = Ws", 1.0L},
    {"Joules (international)", 0.99981803L},
    {"Kilocalories", 0.0002388458966275L},
    {"Kilogram calories (int.)", 0.0002388458966275L},
    {"Kilogram force meters", 0.10197162L},
    {"Kilojoules", 0.001L},
    {"Kilowatt hours", 2.77777777777778E-7L},
    {"Kilowatt minutes", 1.66666666666887E-5L},
    {"Kilowatt seconds", 0.001L},
    {"Megawatt hours", 2.77777777777778E-10L},
    {"Newton meters", 1.0L},
    {"Therms (EC)", 9.47817886271332E-9L},
    {"Therms (US)", 9.48043428E-9L},
    {"Watt hours", 0.000277777777777778L},
    {"Watt seconds", 1.0L},
};

constexpr QuantityUnit kForce[] = {
    {"Atomic unit of force", 1.21378045132229E7L},
    {"Crinals", 10.0L},
    {"Dyne", 100000.0L},
    {"Gram force = pond p", 101.971621297793L},
    {"Joules per centimeter", 0.01L},
    {"Kilogram force = kilopond kp", 0.101971621297793L},
    {"Kilogram meter/second2", 1.0L},
    {"Kilonewton kN", 0.001L},
    {"Kilopounds force (kip force)", 0.00022480894309971L},
    {"Millinewton mN", 1000.0L},
    {"Newton N", 1.0L},
    {"Ounces force (avdp)", 3.59694308959537L},
    {"Pounds force", 0.22480894309971L},
    {"Pounds force foot per inch", 0.0187341L},
    {"Poundal", 7.23301385120989L},
    {"Slug foot/second2", 0.224809L},
    {"Slug force", 0.00698728L},
    {"Square foot - inch of mercury (0 °C)", 0.00317859L},
    {"Square foot - inch of mercury (16 °C)", 0.00318725L},
    {"Ton force (long)", 0.000100361135312371L},
    {"Ton force (short)", 0.000112404471549855L},
    {"Ton force (metric)", 0.000101971621297793L},
};

constexpr QuantityUnit kVolume[] = {
    {"Acre-feet", 0.000810713193821145L},
    {"Acre-inches", 0.00972855832538052L},
    {"Barrels (UK oil)", 6.11026642964506L},
    {"Barrels (US oil)", 6.28981077035298L},
    {"Board feet", 423.776000657863L},
    {"Bushels (UK)", 27.496156037386L},
    {"Bushels (US, dry)", 28.3778571865884L},
    {"Cubic centimeters (cm³)", 1000000.0L},
    {"Cubic feet (ft³)", 35.3146667214886L},
    {"Cubic inches (in³)", 61023.7440947323L},
    {"Cubic meters (m³)", 1.0L},
    {"Cubic millimeters (mm³)", 1000000000.0L},
    {"Cubic yards = ft³/27", 1.30795061931439L},
    {"Cups (US, flu)", 4226.75283773037L},
    {"Drams (UK, flu)", 281560.637822832L},
    {"Drams (US, flu)", 270512.181615659L},
    {"Firkins (UK, flu)", 24.4410275887875L},
    {"Gallons (UK)", 219.969157332561L},
    {"Gallons (US, dry)", 227.022857495284L},
    {"Gallons (US, flu)", 264.172052358148L},
    {"Gills (UK)", 7039.01304702889L},
    {"Gills (US, flu)", 8453.50567546075L},
    {"Liter (dm3)", 1000.0L},
    {"Minims (UK)", 16893604.6245941L},
    {"Minims (US)", 16230730.8968517L},
    {"Ounces (UK, flu)", 35195.079727854L},
    {"Ounces (US, flu)", 33814.0227012713L},
    {"Pecks (UK)", 109.984624149544L},
    {"Pecks (US, dry)", 113.511428747641L},
    {"Pints (UK)", 1759.75325866049L},
    {"Pints (US, dry)", 1816.18285996227L},
    {"Pints (US, flu)", 2113.37641886519L},
    {"Quarts (UK)", 879.876629330246L},
    {"Quarts (US, dry)", 908.091429981135L},
    {"Quarts (US, flu)", 1056.68820943259L},
    {"Spans", 83.7088396361211L},
    {"Tablespoons (US)", 67628.0454048294L},
    {"Teaspoons (US)", 202884.136209L},
};

constexpr QuantityUnit kPressure[] = {
    {"Atmosphere (at) techn.", 0.0101971621297793L},
    {"Atmosphere (atm) phys.", 0.00986923266716013L},
    {"Bar", 0.01L},
    {"Barad", 10000.0L},
    {"Barye", 10000.0L},
    {"Cm of mercury Hg (0°C)", 0.75006168270417L},
    {"Cm of water H2O (4°C)", 10.1971621297793L},
    {"Dyne / cm²", 10000.0L},
    {"Foot of water H2O (4°C)", 0.334552563312969L},
    {"Gigapascal", 1E-6L},
    {"Hectopascal inch of mercury Hg (0°C)", 10.0L},
    {"Inch of mercury Hg (16°C)", 0.295299827284505L},
    {"Inch of water H2O (16°C)", 4.0185657738753L},
    {"Inch of water H2O (4°C)", 4.01463075975562L},
    {"Kg force/cm²", 0.0101971621297793L},
    {"Kg force/dm²", 1.01971621297793L},
    {"Kg force/m²", 101.971621297793L},
    {"Kg force/mm2", 0.000101971621297793L},
    {"Kilopascal", 1.0L},
    {"Kips per square inch", 0.00014503774389728L},
    {"Megapascal", 0.001L},
    {"Meter of water m H2O (16°C)", 0.102071570657417L},
    {"Meter of water m H2O (4°C)", 0.101971621297793L},
    {"Microbar (µbar), barye, barrie", 10000.0L},
    {"Micron of mercury (Millitorr)", 7500.6168270417L},
    {"Millibar", 10.0L},
    {"Millimeter of mercury mm Hg (0°C)", 7.5006168270417L},
    {"Millimeter of water mm H2O (16°C)", 102.071570657417L},
    {"Millimeter of water mm H2O (4°C)", 101.971621297793L},
    {"Millitorr", 7500.6168270417L},
    {"Newton/m² = pascal", 1000.0L},
    {"Ounce (avdp) / square inch", 2.32060380368335L},
    {"Pascal = N/m²", 1000.0L},
    {"Pounds per square foot", 20.8854L},
    {"Psi = pounds per square inch", 0.145037743897283L},
    {"Poundal per square foot", 671.968949658774L},
    {"Poundal per square inch", 4.66645L},
    {"Standard atmosphere atm", 0.00986923266716013L},
    {"Ton (long) per square foot", 0.009323835L},
    {"Ton (long) per square inch", 6.4748807003231E-5L},
    {"Tonne (metric) / cm²", 1.0197162129779E-5L},
    {"Ton (short) per square foot", 0.0104427171122863L},
    {"Ton (short) per square inch", 7.2518945574531E-5L},
    {"Ton per square inch", 6.4748807003231E-5L},
    {"Torr", 7.5006168270417L},
};

constexpr QuantityUnit kVelocity[] = {
    {"Benz", 1.0L},
    {"Centimeters per minute cm/min", 6000.0L},
    {"Centimeters per second cm/s", 100.0L},
    {"Foot/hour", 11811.0236L},
    {"Foot/minute", 196.85L},
    {"Foot/second", 3.28084L},
    {"Furlongs/fortnight", 6012.9L},
    {"Inches per second", 39.3701L},
    {"Kilometers per hour km/h", 3.6L},
    {"Knots (noeud)", 1.94384L},
    {"Kynes", 100.0L},
    {"Meters per hour m/h", 3600.0L},
    {"Meters per minute m/min", 60.0L},
    {"Meters per second m/s", 1.0L},
    {"Mils/year", 1243280000000.0L},
    {"Miles (naut.)/hour (knot, noeud)", 1.94384L},
    {"Miles (stat.)/hour", 2.23694L},
    {"Miles (stat.)/minute", 0.0372823L},
    {"Millimeters per minute mm/min", 60000.0L},
    {"Millimeters per second mm/s", 1000.0L},
    {"Speed of light", 3.33564E-9L},
    {"Yards per second", 1.0936133L},
};

constexpr QuantityUnit kPower[] = {
    {"Abwatt (emu of power)", 10000000000.0L},
    {"Btu (IT) per hour", 3412.14L},
    {"Btu (IT) per minute", 56.869L},
    {"Btu (IT) per second", 0.947817L},
    {"Btu (therm.) per hour", 3414.43L},
    {"Btu (therm.) per minute", 56.9071L},
    {"Btu (therm.) per second", 0.948452L},
    {"Calorie (IT) per hour", 859858.0L},
    {"Calorie (IT) per minute", 14330.95L},
    {"Calorie (IT) per second", 238.849L},
    {"Calorie (therm.) per hour", 860421.6L},
    {"Calorie (therm.) per minute", 14340.3L},
    {"Calorie (therm.) per second", 239.006L},
    {"Cheval-vapeur (horsepower)", 1.35962L},
    {"Dynecentimeter per second", 10000000000.0L},
    {"Erg per second", 10000000000.0L},
    {"Foot-pound force per hour", 2655220.0L},
    {"Foot-pound force per minute", 44253.7L},
    {"Foot-pound force per second", 737.562L},
    {"Foot-poundal per second", 23730.4L},
    {"Horsepower (550 ft-lbf/s)", 1.34102L},
    {"Horsepower (boiler)", 0.101942L},
    {"Horsepower (British)", 1.34102L},
    {"Horsepower (cheval-vapeur)", 1.35962L},
    {"Horsepower (PS metric)", 1.3596216173039L},
    {"Horsepower (water)", 1.34041L},
    {"Kilogram force-meter/second", 101.972L},
    {"Prony", 10.1972L},
    {"Ton (refrigeration, UK)", 0.254927L},
    {"Ton (refrigeration, US)", 0.284349L},
    {"Voltamperes", 1000.0L},
    {"Watts", 1000.0L},
    {"Watt (int. mean)", 999.81L},
    {"Watt (int. US)", 999.835L},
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
    {"Celo", 3.2808399L},
    {"Centimeters per square second", 100.0L},
    {"Feet per square second", 3.28083989501312L},
    {"G (earth gravity)", 0.10197162129779L},
    {"Galileo", 100.0L},
    {"Inches per square second", 39.3700787401575L},
    {"Kilometers per hour per second", 3.6L},
    {"Kilometers per square second", 0.001L},
    {"Leo", 0.1L},
    {"Meters per square second", 1.0L},
    {"Miles per square hour", 8052.97065139585L},
    {"Miles per square second", 0.000621371192237334L},
    {"Millimeters per square second", 1000.0L},
};

constexpr QuantityUnit kAmperage[] = {
    {"Abamper", 0.1L},
    {"Ampere (A)", 1.0L},
    {"Coulomb per second (C/s)", 1.0L},
    {"Edison", 0.01L},
    {"Faraday per second (F/s)", 1.03630164668402E-5L},
    {"Kilo ampere (kA)", 0.001L},
    {"Micro ampere", 1000000.0L},
    {"Milli ampere (mA)", 1000.0L},
    {"Stat ampere", 2997961386.25717L},
};

const QuantityKindTable kKinds[] = {
    {1, "SpeedButton15", "Mass", kMass},
    {2, "SpeedButton16", "Lenghts", kLength},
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

QString GeneralNumberText(Extended x, int precision) {
  if (!std::isfinite(x)) return std::isnan(x) ? QStringLiteral("NAN") : x < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  if (x == 0) return QStringLiteral("0");
  precision = precision < 1 ? 1 : precision > 18 ? 18 : precision;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Le", precision - 1, x);
  // buffer: [-]d.ddddde[+-]xx, already rounded to the significant digits
  QString text = QString::fromLatin1(buffer);
  const bool negative = text.startsWith(u'-');
  if (negative) text.remove(0, 1);
  const qsizetype e = text.indexOf(u'e');
  const int exponent = text.mid(e + 1).toInt();
  QString digits = text.left(e);
  digits.remove(u'.');
  while (digits.size() > 1 && digits.endsWith(u'0')) digits.chop(1);
  const QChar separator = DecimalSeparatorChar();
  QString out;
  if (exponent >= -4 && exponent < precision) {
    if (exponent < 0) {
      out = QStringLiteral("0") + separator + QString(-exponent - 1, u'0') + digits;
    } else if (digits.size() <= exponent + 1) {
      out = digits + QString(exponent + 1 - digits.size(), u'0');
    } else {
      out = digits.left(exponent + 1) + separator + digits.mid(exponent + 1);
    }
  } else {
    out = digits.left(1);
    if (digits.size() > 1) out += separator + digits.mid(1);
    out += QStringLiteral("E") + QString::number(exponent);
  }
  return negative ? QStringLiteral("-") + out : out;
}

QString ConversionNumberText(Extended r) { return GeneralNumberText(r, r < 0.00001L ? 15 : 5); }

}  // namespace kv
