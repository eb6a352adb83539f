/*
 * Drives the pocket calculator through its keys, written as blank-separated text, and compares
 * what it displays with literal strings. Press turns the text into calls on a PocketCalculator,
 * and Shown wraps it with a new calculator per sequence, so the tables of keys and results need no
 * clean-up between rows. Tests that look at the state between keys keep one calculator and call
 * Press on it repeatedly. The last test calls the free functions for number text and powers
 * without a calculator.
 */
#include "tools/calculators/pocket_calculator.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>

namespace kv {
namespace {

// Presses the keys of `keys`, separated by blanks; a run of digits is one digit key after another.
void Press(PocketCalculator& c, const QString& keys) {
  // Skipping empty parts means key[0] below has a character to read; a blank text presses nothing.
  for (const QString& key : keys.split(u' ', Qt::SkipEmptyParts)) {
    if (key[0].isDigit()) {
      // A token that begins with a digit may hold commas: 1,5 becomes digit 1, separator, digit 5.
      // A token such as ,5 goes to the table below and fails there, so a leading comma must stand
      // alone.
      for (const QChar d : key) d == u',' ? c.Separator() : c.Digit(d.digitValue());
      continue;
    }
    // Built once and shared by later calls. The lambdas take the calculator as an argument for
    // that reason: a captured c would still refer to the calculator of the first call.
    static const QHash<QString, std::function<void(PocketCalculator&)>> actions = {
        {",", [](PocketCalculator& p) { p.Separator(); }},
        {"+", [](PocketCalculator& p) { p.Plus(); }},
        {"-", [](PocketCalculator& p) { p.Minus(); }},
        {"*", [](PocketCalculator& p) { p.Times(); }},
        {"/", [](PocketCalculator& p) { p.Divided(); }},
        {"^", [](PocketCalculator& p) { p.ToThePower(); }},
        {"=", [](PocketCalculator& p) { p.Equals(); }},
        {"ENTER", [](PocketCalculator& p) { p.Enter(); }},
        {"(", [](PocketCalculator& p) { p.OpenBracket(); }},
        {")", [](PocketCalculator& p) { p.CloseBracket(); }},
        {"C", [](PocketCalculator& p) { p.Clear(); }},
        {"+/-", [](PocketCalculator& p) { p.PlusMinus(); }},
        {"PI", [](PocketCalculator& p) { p.Pi(); }},
        {"EULER", [](PocketCalculator& p) { p.Euler(); }},
        {"MIN", [](PocketCalculator& p) { p.MemoryIn(); }},
        {"M+", [](PocketCalculator& p) { p.MemoryAdd(); }},
        {"MR", [](PocketCalculator& p) { p.MemoryRecall(); }},
        {"MC", [](PocketCalculator& p) { p.MemoryClear(); }},
        {"RAD", [](PocketCalculator& p) { p.SetRadians(true); }},
        {"SQ", [](PocketCalculator& p) { p.Function(CalculatorFunction::Square); }},
        {"ROOT", [](PocketCalculator& p) { p.Function(CalculatorFunction::Root); }},
        {"INV", [](PocketCalculator& p) { p.Function(CalculatorFunction::Invert); }},
        {"!", [](PocketCalculator& p) { p.Function(CalculatorFunction::Factorial); }},
        {"TENX", [](PocketCalculator& p) { p.Function(CalculatorFunction::TenPower); }},
        {"SIN", [](PocketCalculator& p) { p.Function(CalculatorFunction::Sin); }},
        {"COS", [](PocketCalculator& p) { p.Function(CalculatorFunction::Cos); }},
        {"TAN", [](PocketCalculator& p) { p.Function(CalculatorFunction::Tan); }},
        {"COT", [](PocketCalculator& p) { p.Function(CalculatorFunction::Cot); }},
        {"ARCSIN", [](PocketCalculator& p) { p.Function(CalculatorFunction::ArcSin); }},
        {"ARCOSH", [](PocketCalculator& p) { p.Function(CalculatorFunction::ArCosh); }},
        {"LN", [](PocketCalculator& p) { p.Function(CalculatorFunction::Ln); }},
        {"LOG", [](PocketCalculator& p) { p.Function(CalculatorFunction::Log); }},
        {"ARTANH", [](PocketCalculator& p) { p.Function(CalculatorFunction::ArTanh); }},
    };
    // The fatal assertion leaves Press only; the calling test goes on with the remaining keys
    // unpressed. Without it an unknown key would give an empty std::function, and calling that
    // throws.
    ASSERT_TRUE(actions.contains(key)) << key.toStdString();
    actions.value(key)(c);
  }
}

// The flag picks the decimal sign of the display; in the key text the separator is written as a
// comma either way.
QString Shown(const QString& keys, bool comma = true) {
  PocketCalculator c(comma);
  c.Activate();
  Press(c, keys);
  return c.Display();
}

TEST(PocketCalculatorTest, KeySequences) {
  // Equal operators group from the left: 2 ^ 3 ^ 2 is 8 ^ 2 = 64. An operator without a second
  // operand is dropped at =, so 2 + 6 / = gives 8. ERROR stays through further digits until C. In
  // the row with 11 +/- TENX, 1E-11 times 1E+11 must give 1, so a value too small for ten decimals
  // may not become zero on the way. 1E-400 lies below the range of a double and needs a wider
  // type.
  const struct {
    const char* keys;
    const char* shown;
  } cases[] = {
      {"2 + 3 * 4 =", "14"},
      {"2 * 3 +", "6"},
      {"2 * 3 + 4 * 5 =", "26"},
      {"2 - 3 * 4 =", "-10"},
      {"8 / 2 / 2 =", "2"},
      {"2 ^ 3 ^ 2 =", "64"},
      {"2 * 3 ^ 2 =", "18"},
      {"2 ^ 3 * 4 =", "32"},
      {"2 + 6 / =", "8"},
      {"2 * =", "2"},
      {"5 - 3 ^ =", "2"},
      {"2 * ( 3 + 4 ) =", "14"},
      {"2 + ( 3 * 4 ) * 5 =", "70"},
      {"2 + ( 3 =", "3"},
      {"2 - ( 1 + 1 ) =", "0"},
      {"2 + 0 5", "0"},
      {"0 5", "5"},
      {"0 , 5", "0,5"},
      {", 5", "0,5"},
      {"1 , 5 , 2", "1,52"},
      {"123456789012 3", "123456789012"},
      {"1 / 0 =", "ERROR"},
      {"1 / 0 = 5 5", "ERROR"},
      {"1 / 0 = C 5", "5"},
      {"5 !", "120"},
      {"3 +/- !", "1"},
      {"2 + 3 = !", "120"},
      {"2 , 5 !", "ERROR"},
      {"1755 !", "ERROR"},
      {"30 SIN", "0,5"},
      {"180 SIN", "0"},
      {"90 TAN", "ERROR"},
      {"90 COS", "0"},
      {"0 COT", "ERROR"},
      {"45 TAN", "1"},
      {"1 ARCSIN", "90"},
      {"2 ARCSIN", "ERROR"},
      {"0 LN", "ERROR"},
      {"1000 LOG", "3"},
      {"1 ARTANH", "ERROR"},
      {"RAD 0 COS", "1"},
      {"4 +/- ROOT", "ERROR"},
      {"4 +/- ROOT 5 * 2 =", "ERROR"},
      {"11 +/- TENX * 100000000000 =", "1"},
      {"0 +/-", "0"},
      {"5 +/- +/-", "5"},
      {"5 +/-", "-5"},
      {"5 MIN C MR", "5"},
      {"MC 2 M+ M+ C MR", "4"},
      {"2 + 3 = 7", "7"},
      {"PI", "3,1415926536"},
      {"PI 2", "2"},
      {"2 + 3 = , 5", "0,5"},
      {"3 SQ INV", "0,1111111111"},
      {"10 ^ 20 =", "1E+20"},
      {"10 ^ 5 +/- =", "0,00001"},
      {"2 * ( 3 + 4 C 5 =", "5"},
      // Small values keep their significant digits (mpmath: sin 0.0000001° = 1.745329252E-9, ln 1.0000001 =
      // 9.99999950000E-8) and go on with them.
      {"1 / 300000000000 =", "3,333333333E-12"},
      {"1 / 300000000000 = * 300000000000 =", "1"},
      {"0 , 0000000001 SQ ROOT", "0,0000000001"},
      {"0 , 0000001 SIN", "1,745329252E-9"},
      {"1 , 0000001 LN", "9,9999995E-8"},
      {"400 +/- TENX", "1E-400"},
      {"0 , 0000000001 ARTANH", "0,0000000001"},
  };
  // A failing row prints its keys, and the loop goes on to the next one.
  for (const auto& c : cases) EXPECT_EQ(Shown(c.keys), c.shown) << c.keys;
  EXPECT_EQ(Shown("1 , 5 * 2 =", false), "3");
  EXPECT_EQ(Shown("30 SIN", false), "0.5");
  // A point takes one of the twelve places; a comma only while it is the last key.
  EXPECT_EQ(Shown("12345678901 , 5 5", false), "12345678901.");
  // Eleven digits and the comma fill the twelve places, so the first 5 is dropped. After it the
  // comma is no longer the last key, and the second 5 in the next check enters as the twelfth
  // digit.
  EXPECT_EQ(Shown("12345678901 , 5"), "12345678901,");
  EXPECT_EQ(Shown("12345678901 , 5 5"), "12345678901,5");
}

TEST(PocketCalculatorTest, StepsShowIntermediateResultsAndKeepTheExactText) {
  PocketCalculator c(true);
  c.Activate();
  Press(c, "2 * 3 + 4 *");
  EXPECT_EQ(c.Display(), "4");
  // The + has closed 2 * 3 into the sum, while the 4 is still held for the open multiplication;
  // the next keys make it 6 + 4 * 5 = 26.
  EXPECT_EQ(c.SumValue, 6);
  Press(c, "5 =");
  EXPECT_EQ(c.Display(), "26");
  EXPECT_EQ(c.Exact(), "26,000000000000000000");
  Press(c, "C 1 / 3 =");
  EXPECT_EQ(c.Display(), "0,3333333333");
  // Exact keeps eighteen decimals and its trailing zeros, where the display stops at ten and trims
  // them.
  EXPECT_EQ(c.Exact(), "0,333333333333333333");
}

TEST(PocketCalculatorTest, BracketAndMemoryIndicators) {
  PocketCalculator c(true);
  c.Activate();
  Press(c, "2 * (");
  EXPECT_TRUE(c.BracketShown());
  EXPECT_TRUE(c.BracketOpen);
  Press(c, "3 )");
  EXPECT_FALSE(c.BracketShown());
  Press(c, "( 5");
  EXPECT_FALSE(c.BracketOpen);
  Press(c, "MIN");
  EXPECT_TRUE(c.MemoryShown());
  // Recalling the memory does not lift an error. C does, and it leaves the stored 5 in place for
  // the MR that follows.
  Press(c, "1 / 0 = MR");
  EXPECT_EQ(c.Display(), "ERROR");
  Press(c, "C MR");
  EXPECT_EQ(c.Display(), "5");
  Press(c, "MC");
  EXPECT_FALSE(c.MemoryShown());
  EXPECT_EQ(c.MemoryValue, 0);
}

// Functions at the edges of their arguments against mpmath: a large angle in degrees reduced exactly
// (sin 1E+17° = sin 280° = -0.984807753012), the rounding of a zero at a multiple of π in radians, and
// ARCOSH without the overflow of x² (arcosh 1E+3000 = 6908.4484261627) and near 1 without the
// cancellation of x² − 1 (arcosh 1.000000001 = 4.4721359546E-5).
TEST(PocketCalculatorTest, FunctionsAtTheEdgesOfTheirArguments) {
  // 17 TENX enters 1E+17, which has more digits than can be typed. The reduced angles can be
  // checked by hand: 5E+17 leaves 320 degrees, 1E+18 leaves 280, and 1234567890,5 leaves 90,5. In
  // radians 355 is close to 113π without being a multiple of it, so rounding to zero must not
  // reach as far as its sine of about -0,00003.
  const struct {
    const char* keys;
    const char* shown;
  } cases[] = {
      {"17 TENX SIN", "-0,984807753"},
      {"17 TENX COS", "0,1736481777"},
      {"5 * 17 TENX = SIN", "-0,6427876097"},
      {"1234567890,5 SIN", "0,9999619231"},
      {"18 TENX TAN", "-5,6712818196"},
      {"RAD PI SIN", "0"},
      {"RAD PI * 2 = SIN", "0"},
      {"RAD PI COS", "-1"},
      {"RAD PI TAN", "0"},
      {"RAD PI / 2 = COS", "0"},
      {"RAD PI / 2 = TAN", "ERROR"},
      {"RAD 355 SIN", "-0,00003014435336"},
      {"3000 TENX ARCOSH", "6908,44842616"},
      {"1,000000001 ARCOSH", "0,00004472135955"},
      {"1,5 ARCOSH", "0,9624236501"},
      // Near 1 the distance 1 − x comes from the typed decimal: the binary x alone moves the 10th digit.
      {"1,00000000001 ARCOSH", "4,472135955E-6"},
      {"1,0000001 ARCOSH", "0,0004472135918"},
      {"0,99999999999 ARTANH", "13,0107916017"},
      {"0,9999999999 +/- ARTANH", "-11,8594990552"},
      {"0,9999999 ARTANH", "8,4056213908"},
      {"0,5 ARTANH", "0,5493061443"},
      {"0,000001 ARTANH", "0,000001"},
      {"1 ARCOSH", "0"},
      {"0,5 ARCOSH", "ERROR"},
  };
  for (const auto& c : cases) EXPECT_EQ(Shown(QString::fromLatin1(c.keys)), QString::fromLatin1(c.shown)) << c.keys;
}

// Sums and differences are taken on the decimals typed or shown: the difference of close decimals keeps
// its digits (1 − 0.99999999999 = 1E-11 exactly; the binary values gave 1.000000001E-11).
TEST(PocketCalculatorTest, DifferencesOfCloseDecimalsAreExact) {
  // In double arithmetic 0,1 + 0,2 - 0,3 leaves about 5,55E-17 instead of 0. The sum of three
  // thirds shows the other side: adding the ten decimals on display would end at 0,9999999999, so
  // a quotient has to carry more digits than it shows.
  const struct {
    const char* keys;
    const char* shown;
  } cases[] = {
      {"1 - 0,99999999999 =", "1E-11"},
      {"0,99999999999 - 1 =", "-1E-11"},
      {"1,00000000001 - 1 =", "1E-11"},
      {"2 * 3 - 5,99999999999 =", "1E-11"},
      {"( 1 - 0,99999999999 ) * 3 =", "3E-11"},
      {"5 - ( 4,99999999999 ) =", "1E-11"},
      {"0,1 + 0,2 - 0,3 =", "0"},
      {"1 / 3 + 1 / 3 + 1 / 3 =", "1"},
      {"2 + 3 * 4 =", "14"},
  };
  for (const auto& c : cases) EXPECT_EQ(Shown(QString::fromLatin1(c.keys)), QString::fromLatin1(c.shown)) << c.keys;
}

// Zeros are cut only behind a decimal sign and only at the end of the text: 500 and the exponent
// in 1,5E+20 keep theirs. A zero result also loses its minus.
TEST(PocketCalculatorTest, DisplayTrimming) {
  EXPECT_EQ(TrimDisplayNumber("3,1400000000", u','), "3,14");
  EXPECT_EQ(TrimDisplayNumber("5,0000000000", u','), "5");
  EXPECT_EQ(TrimDisplayNumber("-0,0000000000", u','), "0");
  EXPECT_EQ(TrimDisplayNumber("1,5E+20", u','), "1,5E+20");
  EXPECT_EQ(TrimDisplayNumber("500", u','), "500");
  EXPECT_EQ(TrimDisplayNumber("2.50", u'.'), "2.5");
  // The number text comes with its ten decimals untrimmed; trimming is a separate step. 2.5e15,
  // with sixteen whole digits, switches to exponent form.
  EXPECT_EQ(CalculatorNumberText(1.5e-3L, 10, 12, u','), "0,0015000000");
  EXPECT_EQ(CalculatorNumberText(2.5e15L, 10, 12, u'.'), "2.5E+15");
  EXPECT_EQ(CalculatorPower(-2, 3), -8);
  EXPECT_EQ(CalculatorPower(2, -2), 0.25L);
  EXPECT_EQ(CalculatorPower(0, 5), 0);
  // NaN compares unequal even to itself, so EXPECT_EQ could not check this. A negative base has a
  // real power here for the whole exponent 3 above, but not for 0.5.
  EXPECT_TRUE(std::isnan(double(CalculatorPower(-2, 0.5L))));
}

}  // namespace
}  // namespace kv
