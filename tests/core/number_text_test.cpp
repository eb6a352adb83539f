// Tests of number texts: formatting, tidying, sorting and aligned list lines.
#include "core/number_text.h"

#include "core/decimal_separator.h"
#include "core/list_box_numbers.h"

#include <QApplication>
#include <QListWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace kv {
namespace {

// Every test starts in the point locale and gets its separator back afterwards.
class NumberText : public ::testing::Test {
 protected:
  // DecimalComma is one global that the number functions consult at the time of each call, so a
  // test can switch it halfway through its body and expect the next call to follow.
  void SetUp() override {
    saved_ = DecimalComma;
    DecimalComma = false;
  }
  // googletest runs this even when an ASSERT_ has ended the test early, so a failed test that had
  // switched to the comma cannot change the separator for the tests after it.
  void TearDown() override { DecimalComma = saved_; }

 private:
  bool saved_ = false;
};

// Lets one table of expected texts serve both separators. It replaces every point, which is enough
// because no expected text holds more than one; texts without a point, such as "1E20" or "INF",
// come back unchanged.
QString WithComma(const char* text) { return QString(text).replace(u'.', u','); }

// The expected text is written with the point. In the table showZero is varied for an exact 0
// only, which reads "" without it and "0" with it; a value that merely rounds to zero, such as
// -0.000001, still reads "0" with showZero false.
struct ResultCase {
  bool showZero;
  Extended x;
  const char* expected;
};

const ResultCase kResultCases[] = {
    {false, 2.5L, "2.5"},
    {false, 0, ""},
    {true, 0, "0"},
    {false, 1.0L / 3, "0.33333"},
    {false, -1.0L / 3, "-0.33333"},
    {false, 2.9999999L, "3"},
    {false, 1.12345678L, "1.12346"},
    {false, 100000, "100000"},
    {false, 2.5E-6L, "2.5E-6"},
    {false, 0.0000123L, "0.00001"},
    {false, -0.000001L, "0"},
    {false, -0.5L, "-0.5"},
    {false, 1234.5L, "1234.5"},
    {false, 1.000001L, "1"},
    {false, 1E20L, "1E20"},
    {false, 0.99999999L, "1"},
    {false, 0.99999L, "0.99999"},  // a hair below 1 is not 1
    {false, -2.999991L, "-2.99999"},
    {false, 1.2345L, "1.2345"},
    {false, 1.23456L, "1.23456"},
    {false, 1.2300001L, "1.23"},
    {false, -7.0400001L, "-7.04"},
    {false, 12345678.123456L, "12345678.12346"},
    {false, 0.1L, "0.1"},
    {false, 1E-7L, "1E-7"},
    {false, 1.5E16L, "1.5E16"},
    {false, 12345678901234567.0L, "12345678901234567"},
    // Fixed notation of 1E18 and more is scientific: such values keep their short text.
    {false, 1.25E20L, "1.25E20"},
    {false, -1.23456789E25L, "-1.23456789E25"},
    {false, std::numeric_limits<Extended>::infinity(), "INF"},
};

// EXPECT_EQ lets the loop go on after a mismatch, and the streamed expected text tells which row
// failed.
TEST_F(NumberText, FormatResultNumberWithThePoint) {
  for (const ResultCase& c : kResultCases)
    EXPECT_EQ(FormatResultNumber(c.showZero, c.x), c.expected) << c.expected;
}

TEST_F(NumberText, FormatResultNumberWithTheComma) {
  DecimalComma = true;
  for (const ResultCase& c : kResultCases)
    EXPECT_EQ(FormatResultNumber(c.showZero, c.x), WithComma(c.expected)) << c.expected;
}

// Unlike FormatResultNumber, this format pads to five decimals, except where the value rounds to a
// whole number: 2.5 reads 2.50000, while 2.000004 rounds to 2.00000 and reads just 2.
TEST_F(NumberText, FormatFixed5) {
  struct Case {
    Extended x;
    const char* expected;
  };
  // The rows around 2 mark the boundary. 2.00004 and 1.99995 still differ from 2 in the fifth
  // decimal and keep all five, but 2.000004 and 1.999996 do not and collapse to "2". -0.000003
  // collapses to "0", and the minus sign must go with it.
  for (const Case& c : {Case{2.00004L, "2.00004"}, Case{1.99995L, "1.99995"}, Case{1.99991L, "1.99991"},
                        Case{-1.99995L, "-1.99995"}, Case{2.000004L, "2"}, Case{1.999996L, "2"}, Case{-2.000004L, "-2"},
                        Case{2.5L, "2.50000"}, Case{-2.5L, "-2.50000"}, Case{1.23456789L, "1.23457"},
                        Case{3.0001L, "3.00010"}, Case{0, "0"}, Case{-0.00003L, "-0.00003"}, Case{-0.000003L, "0"},
                        Case{0.12345L, "0.12345"}, Case{1E20L, "1E20"}, Case{1.00001E20L, "1.00001E20"}}) {
    EXPECT_EQ(FormatFixed5(c.x), c.expected) << c.expected;
  }
  DecimalComma = true;
  EXPECT_EQ(FormatFixed5(3.0001L), "3,00010");
  EXPECT_EQ(FormatFixed5(1.99995L), "1,99995");
}

TEST_F(NumberText, SmallResultsThatAreNotZeroKeepTheirSignificantDigits) {
  struct Case {
    Extended x;
    const char *fixed5, *result;
  };
  // Below 0.01 six significant digits replace the five decimals: 0.00123456789 reads 0.00123457,
  // whereas 0.0123456 is back at 0.01235. The row 0.0100004 is the one where the two functions
  // differ, since the first pads to 0.01000 and the second trims to 0.01. At 1.25664E-5 the text
  // is still plain; at 1E-7 it is scientific.
  for (const Case& c : {Case{1.00000000001E-7L, "1E-7", "1E-7"}, Case{-0.00003L, "-0.00003", "-0.00003"},
                        Case{4.18879020478639E-9L, "4.18879E-9", "4.18879E-9"}, Case{0, "0", "0"},
                        Case{0.00004L, "0.00004", "0.00004"}, Case{2.00004L, "2.00004", "2.00004"},
                        Case{0.123456L, "0.12346", "0.12346"}, Case{1.25664E-5L, "0.0000125664", "0.0000125664"},
                        // Sphere r 0.002: surface 16·π·1E-6; torus r1 0.001, r2 0.002: 4·π²·r1·r2.
                        Case{5.02654824574367E-5L, "0.0000502655", "0.0000502655"},
                        Case{7.89568352087149E-5L, "0.0000789568", "0.0000789568"},
                        Case{0.00123456789L, "0.00123457", "0.00123457"}, Case{-0.00999L, "-0.00999", "-0.00999"},
                        Case{0.00125L, "0.00125", "0.00125"}, Case{0.0100004L, "0.01000", "0.01"},
                        Case{0.0123456L, "0.01235", "0.01235"}}) {
    EXPECT_EQ(FormatFixed5OrSignificant(c.x), c.fixed5) << c.fixed5;
    EXPECT_EQ(ResultNumberOrSignificantText(c.x), c.result) << c.result;
  }
  // Within the rounding of inputs of the given magnitude a value reads 0 (cos 90° · 99999).
  EXPECT_EQ(ResultNumberOrSignificantText(6.123233995736766E-12L, 99999), "0");
  // Without a magnitude the same value keeps its digits, so the cut to 0 has to depend on the
  // second argument and not on a fixed bound.
  EXPECT_EQ(ResultNumberOrSignificantText(6.123233995736766E-12L), "6.12323E-12");
  EXPECT_EQ(ResultNumberOrSignificantText(1.00001E-11L, 1), "1.00001E-11");
  DecimalComma = true;
  EXPECT_EQ(ResultNumberOrSignificantText(4.18879020478639E-9L), "4,18879E-9");
  EXPECT_EQ(ResultNumberOrSignificantText(5.02654824574367E-5L), "0,0000502655");
}

TEST_F(NumberText, KeepsFourSignificantDigitsComparesTheRoundingWithTheFourthDigit) {
  struct Case {
    Extended x;
    int decimals;
    bool keeps;
  };
  // The rounding error may be at most half a unit of the fourth significant digit. For 0.0010004
  // that digit counts 1E-6, so the limit is 5E-7: three decimals give 0.001 with an error of 4E-7,
  // which passes, while 0.0010006 is off by 6E-7 and fails. For 99999.5 the fourth digit counts
  // tens, so rounding to a whole number is well within the limit. Zero passes with the three
  // decimals tried here.
  for (const Case& c : {Case{0.0012346L, 5, false}, Case{0.00125L, 5, true}, Case{0.001L, 3, true},
                        Case{0.0010004L, 3, true}, Case{0.0010006L, 3, false}, Case{-0.0001L, 3, false},
                        Case{99999.5L, 0, true}, Case{3.92699081698724L, 4, true}, Case{0, 3, true},
                        Case{1.2345L, 2, false}, Case{12.345L, 2, true}}) {
    EXPECT_EQ(KeepsFourSignificantDigits(c.x, c.decimals), c.keeps) << double(c.x) << " " << c.decimals;
  }
}

TEST_F(NumberText, ScanRootTextKeepsTheDigitsOfASmallRoot) {
  struct Case {
    Extended x;
    const char* expected;
  };
  // A root found by scanning can sit a hair off its true value, so 0.0000999999999 has to read
  // 0.00010. Where five decimals would leave nothing, as for -0.0000049, the scientific text takes
  // over, but 4e-10 already counts as 0.
  for (const Case& c : {Case{0.0000999999999L, "0.00010"}, Case{-0.0001L, "-0.00010"}, Case{0.00003L, "0.00003"},
                        Case{-0.0000049L, "-4.9E-6"}, Case{3.2e-7L, "3.2E-7"}, Case{4e-10L, "0"}, Case{0, "0"}, Case{2.00004L, "2.00004"},
                        Case{1.23456789L, "1.23457"}}) {
    EXPECT_EQ(ScanRootText(c.x), c.expected) << c.expected;
  }
  DecimalComma = true;
  EXPECT_EQ(ScanRootText(-0.0000999999999L), "-0,00010");
}

TEST_F(NumberText, FixedText) {
  struct Case {
    Extended x;
    int decimals, precision;
    const char* expected;
  };
  // The third value caps the significant digits and the second sets how many decimals are written.
  // 123456789012345678.9 is first rounded to 18 digits, which ends it in 679, and its one decimal
  // is then a filler zero. From 1E18 the decimals are ignored and the short text is used. A value
  // that rounds to zero loses its minus but keeps its decimals, as in 0.00000.
  for (const Case& c : {
           Case{2.5L, 5, 18, "2.50000"},
           Case{-0.000001L, 5, 18, "0.00000"},
           Case{1.0L / 3, 18, 18, "0.333333333333333333"},
           // Digits beyond the precision are written as zeros.
           Case{12.3456L, 18, 18, "12.345600000000000000"},
           Case{1.0L / 3, 5, 3, "0.33300"},
           Case{123456789012345678.9L, 1, 18, "123456789012345679.0"},
           Case{1E18L, 2, 18, "1E18"},
           Case{-1234.5678L, 2, 15, "-1234.57"},
           Case{7, 0, 18, "7"},
           // Exact halves go away from zero.
           Case{0.125L, 2, 18, "0.13"},
           Case{-0.125L, 2, 18, "-0.13"},
           Case{2.5L, 0, 18, "3"},
           Case{1.0625L, 3, 15, "1.063"},
           Case{0.126L, 2, 18, "0.13"},
           Case{0.124L, 2, 18, "0.12"},
           Case{-std::numeric_limits<Extended>::infinity(), 5, 18, "-INF"},
           Case{std::numeric_limits<Extended>::quiet_NaN(), 5, 18, "NAN"},
       })
    EXPECT_EQ(FixedText(c.x, c.decimals, c.precision), c.expected) << c.expected;
  DecimalComma = true;
  // The call without a precision relies on the default argument, which must leave room for at
  // least these four digits.
  EXPECT_EQ(FixedText(-2.5L, 3), "-2,500");
}

TEST_F(NumberText, ShortText) {
  struct Case {
    Extended x;
    const char* expected;
  };
  // Fifteen significant digits with trailing zeros dropped: 1234567890123.125 has 13 digits before
  // the point, so two decimals remain and the half rounds up to .13. The pairs 999999999999999 and
  // 1E15, and 0.00001 and 0.0000099, stand on either side of the two switches to scientific
  // notation.
  for (const Case& c :
       {Case{0, "0"}, Case{-0.0L, "0"}, Case{2.5L, "2.5"}, Case{100, "100"}, Case{0.00001L, "0.00001"},
        Case{0.0000099L, "9.9E-6"}, Case{1E20L, "1E20"}, Case{2.5E-6L, "2.5E-6"},
        Case{999999999999999.0L, "999999999999999"}, Case{1E15L, "1E15"}, Case{1.0L / 3, "0.333333333333333"},
        Case{-2.0L / 3, "-0.666666666666667"}, Case{1234567890123.125L, "1234567890123.13"},
        Case{1.5E300L, "1.5E300"}})
    EXPECT_EQ(ShortText(c.x), c.expected) << c.expected;
  DecimalComma = true;
  EXPECT_EQ(ShortText(-1.5E-7L), "-1,5E-7");
}

// The named formats the windows share, with negative zero, ties and values beyond the digits; a "+ 0"
// before the call (as two windows' own wrappers did) changes no text.
TEST_F(NumberText, NamedFormats) {
  struct Case {
    Extended x;
    const char* four;
    const char* eight;
    const char* example;
  };
  // The row 123456789.5 shows the caps at work. With ten digits, nine whole digits leave one of
  // the four decimals; with eight digits the whole part no longer fits and the text turns
  // scientific; the example format still writes all three decimals. -0.00004 loses its sign only
  // where it rounds to zero.
  for (const Case& c :
       {Case{0, "0.0000", "0.000000", "0.000"}, Case{-0.0L, "0.0000", "0.000000", "0.000"},
        Case{-0.00004L, "0.0000", "-0.000040", "0.000"}, Case{0.03125L, "0.0313", "0.031250", "0.031"},
        Case{-0.0625L, "-0.0625", "-0.062500", "-0.063"}, Case{2.5L, "2.5000", "2.500000", "2.500"},
        Case{123456789.5L, "123456789.5", "1.2345679E8", "123456789.500"},
        Case{1E12L, "1E12", "1E12", "1000000000000.000"}}) {
    EXPECT_EQ(FourDecimalNumberText(c.x), c.four) << c.four;
    EXPECT_EQ(EightDigitNumberText(c.x), c.eight) << c.eight;
    EXPECT_EQ(ExampleValueText(c.x), c.example) << c.example;
    // These equalities tie each name to its decimals and digit cap, so changing one of the named
    // formats fails here even where the rows above would give the same text.
    EXPECT_EQ(FourDecimalNumberText(c.x), UnpaddedFixedText(c.x, 4, 10));
    EXPECT_EQ(EightDigitNumberText(c.x), UnpaddedFixedText(c.x, 6, 8));
    EXPECT_EQ(ExampleValueText(c.x), FixedText(c.x, 3));
    EXPECT_EQ(ShortText(c.x + 0.0L, 15), ShortText(c.x));
    EXPECT_EQ(UnpaddedFixedText(c.x + Extended(0), 3, 10), CoordinateNumberText(c.x));
  }
  DecimalComma = true;
  EXPECT_EQ(FourDecimalNumberText(-1.5L), "-1,5000");
  EXPECT_EQ(EightDigitNumberText(0.125L), "0,125000");
  EXPECT_EQ(ExampleValueText(0.0625L), "0,063");
}

// The named formats with a digit cap never pad: where the digits end before the last decimal, fewer
// decimals, each rounded, not zeros in place of the value's digits (references: the decimal value of each
// extended literal rounded half away from zero with Python's decimal module).
TEST_F(NumberText, CappedFormatsRoundToFewerDecimalsInsteadOfPadding) {
  struct Case {
    Extended x;
    const char *coordinate, *table, *twoDecimals, *fourDecimals, *eightDigits;
  };
  // Ten digits with 12345678.12345 leave two decimals after the eight whole digits, hence
  // 12345678.12. In the carry rows 9999999.99999 has room for three decimals, but rounding makes
  // it 10000000.000, which is eleven digits, so one decimal goes and 10000000.00 remains.
  for (const Case& c : {
           Case{12345678.12345L, "12345678.12", "12345678.123", "12345678.12", "12345678.12", "12345678"},
           Case{-1234567.891L, "-1234567.891", "-1234567.891", "-1234567.89", "-1234567.891", "-1234567.9"},
           Case{99999.0000123L, "99999.000", "99999.000", "99999.00", "99999.0000", "99999.000"},
           Case{1234567.1234567L, "1234567.123", "1234567.123", "1234567.12", "1234567.123", "1234567.1"},
           Case{123.456789L, "123.457", "123.457", "123.46", "123.4568", "123.45679"},
           // A carry to the next power of ten takes one more decimal off.
           Case{9999999.99999L, "10000000.00", "10000000.000", "10000000.00", "10000000.00", "10000000"},
           Case{99999999.996L, "100000000.0", "99999999.996", "100000000.00", "100000000.0", "1E8"},
           Case{1234567890.5L, "1234567891", "1234567890.50", "1234567890.50", "1234567891", "1.2345679E9"},
           Case{-0.000123456L, "0.000", "0.000", "0.00", "-0.0001", "-0.000123"},
       }) {
    // The table text differs in every row, so it identifies the row for all five checks below.
    SCOPED_TRACE(c.table);
    EXPECT_EQ(CoordinateNumberText(c.x), c.coordinate);
    EXPECT_EQ(TableNumberText(c.x), c.table);
    EXPECT_EQ(TwoDecimalNumberText(c.x), c.twoDecimals);
    EXPECT_EQ(FourDecimalNumberText(c.x), c.fourDecimals);
    EXPECT_EQ(EightDigitNumberText(c.x), c.eightDigits);
  }
  // Beyond the cap of a short fraction, too: 1/3 with 5 decimals and 3 digits.
  EXPECT_EQ(UnpaddedFixedText(1.0L / 3, 5, 3), "0.333");
  // FixedText itself keeps its zeros (the calculators trim them and rely on them).
  EXPECT_EQ(FixedText(12345678.12345L, 4, 10), "12345678.1200");
  DecimalComma = true;
  EXPECT_EQ(FourDecimalNumberText(-12345678.12345L), "-12345678,12");
}

TEST_F(NumberText, ScientificTextAlwaysHasAnExponent) {
  struct Case {
    Extended x;
    int precision;
    const char* expected;
  };
  // The precision counts mantissa digits, and trailing zeros are dropped: -150 reads -1.5E2.
  // 0.00099996 to four digits rounds up to 10.00E-4, which must be carried into the exponent and
  // read 1E-3. Zero is the exception to the test's name and has no exponent.
  for (const Case& c : {Case{1.0L / 3000, 4, "3.333E-4"}, Case{-150, 4, "-1.5E2"}, Case{1, 6, "1E0"},
                        Case{0.00099996L, 4, "1E-3"}, Case{1.0L / 7000000, 4, "1.429E-7"},
                        Case{0, 4, "0"}})
    EXPECT_EQ(kv::ScientificText(c.x, c.precision), c.expected) << c.expected;
  DecimalComma = true;
  EXPECT_EQ(kv::ScientificText(-2.5E-9L, 4), "-2,5E-9");
}

// The integer texts are the texts of QString::number they replace, rounding halves to even.
TEST_F(NumberText, IntegerTexts) {
  // The values step over the limits of int, where a narrowing to 32 bits would show, and reach the
  // lowest long long, whose absolute value does not fit in a long long and so cannot be had by
  // plain negation.
  for (const long long n : {0LL, 1LL, -1LL, 9LL, 10LL, -10LL, 1234567890123LL, -1234567890123LL,
                            qint64(std::numeric_limits<int>::max()), qint64(std::numeric_limits<int>::min()),
                            qint64(std::numeric_limits<int>::max()) + 1, qint64(std::numeric_limits<int>::min()) - 1,
                            qint64(std::numeric_limits<unsigned>::max()), std::numeric_limits<long long>::max(),
                            std::numeric_limits<long long>::min(), std::numeric_limits<long long>::min() + 1}) {
    EXPECT_EQ(IntegerText(n), QString::number(n));
    // Starting from a line that already has text proves that AppendInteger adds to it and does not
    // overwrite it.
    QString line = QStringLiteral("n = ");
    AppendInteger(line, n);
    EXPECT_EQ(line, "n = " + QString::number(n));
  }
  for (const int n : {0, -7, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()})
    EXPECT_EQ(IntegerText(n), QString::number(n));
  // nearbyint rounds halves to even in the default rounding mode, so 1.5 and 2.5 both give 2.
  // Going through qint64 also removes the sign of a negative zero, which is why -0.4 must read
  // "0".
  for (const Extended x : {0.0L, -0.0L, -0.4L, 0.5L, 1.5L, 2.5L, -2.5L, 3.4999999L, 1E15L + 0.5L, -9.1E18L, 12.0L})
    EXPECT_EQ(RoundedIntegerText(x), QString::number(qint64(std::nearbyint(double(x))))) << double(x);
  // Written out because FixedText rounds the same 2.5 to "3"; the two rules must not be merged.
  EXPECT_EQ(RoundedIntegerText(2.5L), "2");
  EXPECT_EQ(RoundedIntegerText(-0.4L), "0");
  DecimalComma = true;
  EXPECT_EQ(RoundedIntegerText(-1234.5L), "-1234");
}

TEST_F(NumberText, TrimDecimals) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Zeros are cut only at the end of a fraction. "100" has no separator, and in "1.50E10" the
  // final zero belongs to the exponent, so both stay as they are. A separator with nothing after
  // it stays too, while a zero left with a minus loses the sign.
  for (const Case& c :
       {Case{"12.500", "12.5"}, Case{"12.000", "12"}, Case{"-0.000", "0"}, Case{"12.5", "12.5"},
        Case{"1.5E-7", "1.5E-7"}, Case{"1.50E10", "1.50E10"}, Case{"100", "100"}, Case{"10.0", "10"},
        Case{"100.001", "100.001"}, Case{"12.", "12."}, Case{"-0", "0"}, Case{"", ""}})
    EXPECT_EQ(TrimDecimals(c.text), c.expected) << c.text;
  DecimalComma = true;
  EXPECT_EQ(TrimDecimals("12,500"), "12,5");
  EXPECT_EQ(TrimDecimals("12.500"), "12.500");  // not this locale's separator
  EXPECT_EQ(TrimDecimals("-0"), "0");
  EXPECT_EQ(TrimDecimals("-0,0"), "0");
}

TEST_F(NumberText, TrimNumberText) {
  DecimalComma = true;
  struct Case {
    const char* text;
    const char* expected;
  };
  // This works on the front of the text: surplus leading zeros go, while trailing ones stay, as in
  // "007,50" to "7,50". A missing whole part is filled in after a minus but not without one. A
  // negative zero is replaced by the fixed text "0,000", however many decimals it had.
  for (const Case& c :
       {Case{"007,50", "7,50"}, Case{"-05,5", "-5,5"}, Case{"-,5", "-0,5"}, Case{"-0,00", "0,000"},
        Case{",5", ",5"}, Case{"0,5", "0,5"}, Case{"-0,5", "-0,5"}, Case{"12,5", "12,5"},
        Case{"-0,", "0,000"}, Case{"007", "07"}, Case{"0", "0"}, Case{"-007,0", "-7,0"}})
    EXPECT_EQ(TrimNumberText(c.text), c.expected) << c.text;
  DecimalComma = false;
  EXPECT_EQ(TrimNumberText("-000.000"), "0.000");
  EXPECT_EQ(TrimNumberText("003.25"), "3.25");
}

TEST_F(NumberText, DecimalToPointAndBack) {
  // With the point as separator both functions return the text untouched, even when it holds a
  // comma.
  EXPECT_EQ(DecimalToPoint("1,5"), "1,5");
  EXPECT_EQ(DecimalToLocale("1.5"), "1.5");
  DecimalComma = true;
  // Only the first separator is exchanged, so a text with two of them stays malformed and is not
  // turned into something that parses.
  EXPECT_EQ(DecimalToPoint("1,5,3"), "1.5,3");
  EXPECT_EQ(DecimalToLocale("1.5.3"), "1,5.3");
  EXPECT_EQ(DecimalToPoint("15"), "15");
}

TEST_F(NumberText, NumberFromTextReadsTypedNumbers) {
  DecimalComma = true;
  // Exact comparison is fine here because 2.5, -0.25 and 1000 have exact binary values. Blanks
  // around the number are accepted, but one inside it, as in "2 5", is refused.
  EXPECT_EQ(NumberFromText(" 2,5 "), 2.5);
  EXPECT_EQ(NumberFromText("-0.25"), -0.25);  // a point is taken too
  EXPECT_EQ(NumberFromText("1E3"), 1000.0);
  for (const char* bad : {"", "abc", "2,5,1", "1e999", "inf", "2 5"}) EXPECT_FALSE(NumberFromText(bad)) << bad;
  DecimalComma = false;
  EXPECT_EQ(NumberFromText("2.5"), 2.5);
  // The tolerance goes one way: the comma locale also reads a point, but the point locale does not
  // read a comma.
  EXPECT_FALSE(NumberFromText("2,5"));
}

std::vector<double> ValuesOf(const QStringList& list) {
  std::vector<double> values;
  for (const QString& s : list) values.push_back(QString(s).replace(u',', u'.').toDouble());
  return values;
}

TEST_F(NumberText, SortNumberListSortsByValue) {
  QStringList list{"3", "-1.5", "10", " 2 ", "1E1", "0.5", "+7", "-20", "1.5e-3", "9.99", "-0.25"};
  QStringList expectedTexts = list;
  ASSERT_TRUE(SortNumberList(list));
  const std::vector<double> values = ValuesOf(list);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  EXPECT_EQ(list.front(), "-20");
  // "10" and "1E1" are equal, and either may come last, so the last entry is compared by value.
  EXPECT_EQ(list.back().trimmed().toDouble(), 10);
  // Sorting both lists as plain texts takes the order out of the comparison and leaves only the
  // question whether the same entries, blanks and plus signs included, are still there.
  std::sort(expectedTexts.begin(), expectedTexts.end());
  QStringList sortedTexts = list;
  std::sort(sortedTexts.begin(), sortedTexts.end());
  EXPECT_EQ(sortedTexts, expectedTexts);  // the texts move unchanged
}

TEST_F(NumberText, SortNumberListShortListsAndEqualValues) {
  QStringList two{"2", "1"};
  EXPECT_TRUE(SortNumberList(two));
  EXPECT_EQ(two, QStringList({"1", "2"}));
  QStringList one{"5"};
  EXPECT_TRUE(SortNumberList(one));
  EXPECT_EQ(one, QStringList({"5"}));
  QStringList none;
  EXPECT_TRUE(SortNumberList(none));
  EXPECT_TRUE(none.isEmpty());
  QStringList equal{"1", "1.0", "0"};
  EXPECT_TRUE(SortNumberList(equal));
  // "1" and "1.0" are equal in value and are expected in the order in which they came.
  EXPECT_EQ(equal, QStringList({"0", "1", "1.0"}));
}

TEST_F(NumberText, SortNumberListLongList) {
  QStringList list;
  // 101 is prime, so i * 37 modulo 101 takes each value from 0 to 100 exactly once. Less 50, this
  // gives the whole parts -50 to 50 in a scrambled order that is the same in every run: -50, -13,
  // 24 and so on.
  for (int i = 0; i < 101; ++i) list << QString::number((i * 37) % 101 - 50) + ".5";
  ASSERT_TRUE(SortNumberList(list));
  for (int i = 0; i < 101; ++i) EXPECT_EQ(list[i], QString::number(i - 50) + ".5");
}

TEST_F(NumberText, SortNumberListRefusesTextsThatAreNoNumbers) {
  for (const QStringList& bad :
       {QStringList{"2", "x", "1"}, QStringList{"3", "", "1"}, QStringList{"3", "1,5", "1"},
        QStringList{"3", "1.5.2", "1"}, QStringList{"3", "1E", "1"}}) {
    // Sorting works on a copy, so the original can show that a refused list keeps both its texts
    // and its order.
    QStringList list = bad;
    EXPECT_FALSE(SortNumberList(list)) << bad.join('|').toStdString();
    EXPECT_EQ(list, bad);
  }
  DecimalComma = true;
  QStringList comma{"1,5", "1,25", "-3"};
  ASSERT_TRUE(SortNumberList(comma));
  EXPECT_EQ(comma, QStringList({"-3", "1,25", "1,5"}));
  // Stricter than NumberFromText: in the comma locale a single text with a point makes the whole
  // list fail.
  QStringList point{"1.5", "1"};
  EXPECT_FALSE(SortNumberList(point));
  EXPECT_EQ(point, QStringList({"1.5", "1"}));
}

TEST_F(NumberText, NotAllZero) {
  // The comparison is with exact zero and has no tolerance: 1e-300 counts as a value, while -0.0
  // equals zero. An empty span holds nothing that differs from zero and gives false.
  EXPECT_FALSE(NotAllZero({0.0, 0.0, 0.0}));
  EXPECT_TRUE(NotAllZero({0.0, 0.5}));
  EXPECT_FALSE(NotAllZero({-0.0}));
  EXPECT_TRUE(NotAllZero({1e-300}));
  const std::vector<double> values{0, 0, -2};
  EXPECT_TRUE(NotAllZero(values));
  EXPECT_FALSE(NotAllZero(std::span<const double>()));
}

QString Blanks(int n) { return QString(n, u' '); }

TEST_F(NumberText, AlignedNumberLine) {
  DecimalComma = true;
  struct Case {
    const char* text;
    int column, decimals;
    QString expected;
  };
  // At column 8 a digit before the separator takes the place of two blanks and a minus that of
  // one: "0,025" gets 12 blanks, "12,5" gets 10 and "-12,5" gets 9. The digits are counted as
  // typed, so "007,50" gets 8 although it is written as 7,50. The decimals apply only to a
  // fraction of zeros: "7,0" becomes 7,000, but "12,5" is not padded.
  for (const Case& c : {
           Case{"12,5", 8, 3, Blanks(10) + "12,5"},
           Case{"0,025", 8, 3, Blanks(12) + "0,025"},
           Case{"-0,5", 8, 3, Blanks(11) + "-0,5"},
           Case{"-12,5", 8, 3, Blanks(9) + "-12,5"},
           Case{"7,0", 8, 3, Blanks(12) + "7,000"},
           Case{"  12,5  ", 8, 3, Blanks(10) + "12,5"},
           Case{"007,50", 8, 3, Blanks(8) + "7,50"},
           Case{"+3,1", 8, 3, Blanks(10) + "3,1"},
           Case{"12,0", 8, 0, Blanks(10) + "12,"},
           Case{"1234567,25", 8, 6, "1234567,25"},                 // separator at the column
           Case{"123456789,5", 8, 6, Blanks(12) + "123456789,5"},  // beyond the column
           Case{"12,5", 1, 3, "12,5"},
           Case{"12,5", 10, 6, Blanks(14) + "12,5"},
       })
    EXPECT_EQ(AlignedNumberLine(c.text, c.column, c.decimals), c.expected) << c.text;
  DecimalComma = false;
  EXPECT_EQ(AlignedNumberLine("-3.000", 8, 3), Blanks(11) + "-3.000");
  EXPECT_EQ(AlignedNumberLine("3.0", 8, 2), Blanks(12) + "3.00");
}

TEST_F(NumberText, AlignedNumberLineRefusesOtherTexts) {
  DecimalComma = true;
  // At least one digit is required on each side of the current locale's separator, with nothing
  // but digits after it, so whole numbers are refused too.
  for (const char* bad : {"12", ",5", "12,", "1a,5", "12,5x", "12,-5", "-,5", "1.5", ""}) {
    // Set to true beforehand so that the check fails unless the refusal really writes the flag;
    // the accepted text below starts from false for the same reason.
    bool ok = true;
    EXPECT_EQ(AlignedNumberLine(bad, 8, 3, &ok), "") << bad;
    EXPECT_FALSE(ok) << bad;
  }
  bool ok = false;
  AlignedNumberLine("1,5", 8, 3, &ok);
  EXPECT_TRUE(ok);
}

// List boxes need an application object; one serves the whole test program.
class NumberTextListBox : public NumberText {
 protected:
  // googletest calls this once before the first test of the suite. QApplication keeps a reference
  // to argc and uses argv for as long as it lives, so both must be static. Only one application
  // object may exist, hence the check for an instance.
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "core_tests";
    static char* argv[] = {name, nullptr};
    // Kept to the end of the program (and reachable, so no leak is reported).
    [[maybe_unused]] static QApplication* application =
        QApplication::instance() ? nullptr : new QApplication(argc, argv);
  }
};

// The texts are returned with their leading blanks, so comparing them checks the alignment as well
// as the digits.
QStringList BoxLines(const QListWidget& box) {
  QStringList lines;
  for (int i = 0; i < box.count(); ++i) lines << box.item(i)->text();
  return lines;
}

TEST_F(NumberTextListBox, AppendsAndReplacesTheSelectedLine) {
  DecimalComma = true;
  QListWidget box;
  EXPECT_TRUE(AddAlignedNumber(&box, 0, "12,5", 8, 3));
  EXPECT_TRUE(AddAlignedNumber(&box, 0, "7,0", 8, 3));
  EXPECT_EQ(BoxLines(box), QStringList({Blanks(10) + "12,5", Blanks(12) + "7,000"}));
  // The second argument 0 appends a line and 1 replaces the selected one, so a row has to be
  // selected first. Afterwards the same row must still be current and selected, which lets a user
  // replace it again.
  box.setCurrentRow(0);
  EXPECT_TRUE(AddAlignedNumber(&box, 1, "-0,5", 8, 3));
  EXPECT_EQ(BoxLines(box), QStringList({Blanks(11) + "-0,5", Blanks(12) + "7,000"}));
  EXPECT_EQ(box.currentRow(), 0);
  EXPECT_TRUE(box.item(0)->isSelected());
}

TEST_F(NumberTextListBox, ChangesNothingWhenItCannotWrite) {
  DecimalComma = true;
  QListWidget box;
  ASSERT_TRUE(AddAlignedNumber(&box, 0, "1,5", 8, 3));
  const QStringList before = BoxLines(box);
  box.clearSelection();
  EXPECT_FALSE(AddAlignedNumber(&box, 1, "2,5", 8, 3));  // nothing selected
  // With a row selected again, the following refusals can come only from the mode or the text, not
  // from a missing selection.
  box.setCurrentRow(0);
  EXPECT_FALSE(AddAlignedNumber(&box, 2, "2,5", 8, 3));  // neither add nor replace
  EXPECT_FALSE(AddAlignedNumber(&box, 0, "2.5", 8, 3));  // not this locale's separator
  EXPECT_FALSE(AddAlignedNumber(&box, 1, "abc", 8, 3));
  EXPECT_EQ(BoxLines(box), before);
  EXPECT_FALSE(AddAlignedNumber(nullptr, 0, "1,5", 8, 3));
}

}  // namespace
}  // namespace kv
