// The computing behind the school exercise windows.
#include <gtest/gtest.h>

#include <set>

#include "core/decimal_separator.h"
#include "tools/school/angle_measure.h"
#include "tools/school/intersecting_lines.h"
#include "tools/school/number_line.h"
#include "tools/school/roman_numerals.h"
#include "tools/school/written_arithmetic.h"

namespace kv {
namespace {

// Checks validity apart from conversion, because a text can be readable as a number and still be
// no proper numeral.
TEST(RomanNumerals, BothDirectionsAndTheValidityRules) {
  struct Case {
    const char* numeral;
    int value;
  };
  for (const Case& c : {Case{"MCMXCIV", 1994}, Case{"MMMCMXCIX", 3999}, Case{"DCCCLXXXVIII", 888},
                        Case{"XVII", 17}, Case{"X", 10}, Case{"CDXLIV", 444}, Case{"XCIX", 99}}) {
    EXPECT_TRUE(RomanNumberValid(c.numeral)) << c.numeral;
    EXPECT_EQ(RomanToArabic(c.numeral), c.value) << c.numeral;
  }
  // Covers four equal letters, a doubled V or D, subtractions that are not allowed such as IC, two
  // subtracted letters in IIX, foreign characters and the empty text.
  for (const char* bad : {"IIII", "VV", "IC", "XD", "LC", "IIX", "DCD", "X1", "", "ABC"})
    EXPECT_FALSE(RomanNumberValid(bad)) << bad;
  // Texts that kept the letter rules but are no numeral of the value they would be read as (they passed
  // and were read as 10, 1000, 14, 19, 140, 1400, 50, 5 and 190): X, M, XIV, XIX, CXL, MCD, L, V, CXC.
  for (const char* bad : {"IXI", "CMC", "IXV", "IXX", "XCL", "CMD", "XLX", "IVI", "XCC"})
    EXPECT_FALSE(RomanNumberValid(bad)) << bad;
  // There is no numeral for zero, so the result is empty.
  EXPECT_EQ(ArabicToRoman(0), "");
  EXPECT_EQ(ArabicToRoman(125), "CXXV");
  EXPECT_EQ(ArabicToRoman(3888), "MMMDCCCLXXXVIII");
  // Above 3999 the thousands are simply repeated: nine times M, then CM, XC and IX.
  EXPECT_EQ(ArabicToRoman(9999), "MMMMMMMMMCMXCIX");
  // Converts there and back over the whole range that needs at most three M. The assertions stop
  // at the first number that fails, instead of reporting thousands.
  for (int n = 1; n <= 3999; ++n) {
    const QString numeral = ArabicToRoman(n);
    ASSERT_TRUE(RomanNumberValid(numeral)) << n;
    ASSERT_EQ(RomanToArabic(numeral), n) << n;
  }
}

TEST(AngleMeasure, DegreesMinutesSecondsAndThePictureInEitherSeparator) {
  // The texts contain whole numbers only, so they must be the same under either decimal separator.
  for (const bool comma : {true, false}) {
    DecimalComma = comma;
    // Seconds rounded from the angle, carried (mpmath: d·3600 = 44444.16, 28799.64, 0.36, 206264.52).
    EXPECT_EQ(DegreeMinuteSecondText(45.5), QString::fromUtf8("45°30´0´´"));
    // 44444.16 rounds to 44444 seconds. Taking off 12 * 3600 = 43200 leaves 1244, which is 20 * 60
    // + 44.
    EXPECT_EQ(DegreeMinuteSecondText(12.3456), QString::fromUtf8("12°20´44´´"));
    // 28799.64 rounds to 28800 seconds, exactly 8 degrees. The rounding comes before the split,
    // otherwise the text could read 7°59´60´´.
    EXPECT_EQ(DegreeMinuteSecondText(7.9999), QString::fromUtf8("8°0´0´´"));
    EXPECT_EQ(DegreeMinuteSecondText(0.0001), QString::fromUtf8("0°0´0´´"));
    // -0.36 seconds rounds to zero, and zero is written without a minus sign.
    EXPECT_EQ(DegreeMinuteSecondText(-0.0001), QString::fromUtf8("0°0´0´´"));
    EXPECT_EQ(DegreeMinuteSecondText(57.2957), QString::fromUtf8("57°17´45´´"));
    // The sign stands once in front, and minutes and seconds come from the absolute value.
    EXPECT_EQ(DegreeMinuteSecondText(-12.5), QString::fromUtf8("-12°30´0´´"));
  }
  DecimalComma = false;
  EXPECT_EQ(ZeroAngleText(), QString::fromUtf8("0°0`0``"));
  struct Position {
    double degrees;
    int position;
  };
  // Halves go to the even number: 45.5 gives 46 but 44.5 gives 44. Full turns are taken off, so
  // 400 becomes 40 and 359.6, rounded to 360, becomes 0. A negative angle stays at 0.
  for (const Position& p : {Position{45.5, 46}, Position{44.5, 44}, Position{57.2957, 57}, Position{360, 0},
                            Position{400, 40}, Position{-30, 0}, Position{359.6, 0}, Position{359.4, 359}})
    EXPECT_EQ(UnitCirclePosition(p.degrees), p.position) << p.degrees;
}

TEST(IntersectingLines, TheRulesAndTheirMessages) {
  using L = std::array<std::optional<double>, kSegmentCount>;
  // Builds the input from the named segments only. Every other entry stays an empty optional,
  // which means not given, as opposed to a length of 0.
  auto given = [](std::initializer_list<std::pair<Segment, double>> values) {
    L l;
    for (const auto& [s, v] : values) l[size_t(s)] = v;
    return l;
  };
  struct Case {
    L lengths;
    IntersectingResult::Kind kind;
    Segment target;
    double value;
  };
  // Two lengths on one line give the third by difference or sum: 5 - 3 = 2 for A1A2, 2 + 1.5 = 3.5
  // for SC2. A difference of 0 or below is no positive result. One length is too few and three are
  // too many.
  const Case cases[] = {
      {given({{Segment::SA1, 3}, {Segment::SA2, 5}}), IntersectingResult::Value, Segment::A1A2, 2},
      {given({{Segment::SA1, 5}, {Segment::SA2, 3}}), IntersectingResult::NoPositiveResult, Segment::A1A2, -2},
      {given({{Segment::SC1, 2}, {Segment::C1C2, 1.5}}), IntersectingResult::Value, Segment::SC2, 3.5},
      {given({{Segment::A1B1, 2}, {Segment::B1C1, 3}}), IntersectingResult::Value, Segment::A1C1, 5},
      {given({{Segment::A1B1, 2}, {Segment::A1C1, 2}}), IntersectingResult::NoPositiveResult, Segment::B1C1, 0},
      {given({{Segment::SB1, 2}, {Segment::SB2, 3}}), IntersectingResult::Value, Segment::B1B2, 1},
      {given({{Segment::SA2, 4}, {Segment::A1A2, 1}}), IntersectingResult::NoResult, Segment::SA1, 0},
      {given({{Segment::SA1, 1}}), IntersectingResult::NoResult, Segment::SA1, 0},
      {given({{Segment::SA1, 1}, {Segment::SA2, 2}, {Segment::SB1, 3}}), IntersectingResult::TooManyValues,
       Segment::SA1, 0},
  };
  for (const Case& c : cases) {
    const IntersectingResult r = ComputeIntersectingLines(c.lengths);
    EXPECT_EQ(r.kind, c.kind);
    // Target and value are compared only for a real result, so the numbers in the other rows of
    // the table are not checked.
    if (c.kind == IntersectingResult::Value) {
      EXPECT_EQ(r.target, c.target);
      EXPECT_DOUBLE_EQ(r.value, c.value);
    }
  }
}

TEST(NumberLine, NumbersDifferAndTilesMustLieStrictlyInside) {
  // A fixed seed makes the 500 draws the same in every run.
  std::mt19937 random(7);
  for (int i = 0; i < 500; ++i) {
    const auto n = DrawThreeNumbers(random);
    // A set drops duplicates, so a size of 3 proves that the three numbers differ.
    EXPECT_EQ(std::set<int>(n.begin(), n.end()).size(), 3u);
    for (const int v : n) EXPECT_TRUE(v >= 0 && v <= 99);
  }
  const std::array<QRect, 3> boxes = {QRect(72, 88, 89, 65), QRect(168, 88, 89, 65), QRect(264, 88, 89, 65)};
  // Places a 73 x 41 tile 8 to the right of and 12 below the box's corner. In box 0 it covers x 80
  // to 152 and y 100 to 140, within the box's 72 to 160 and 88 to 152.
  auto in = [&](int box) { return QRect(boxes[size_t(box)].x() + 8, boxes[size_t(box)].y() + 12, 73, 41); };
  const std::array<int, 3> numbers = {40, 7, 93};
  // Tile 0 lies in the middle box, tile 1 on the left and tile 2 on the right, so the boxes read
  // 7, 40, 93 in rising order.
  EXPECT_EQ(NumberLineAnswer({in(1), in(0), in(2)}, numbers, boxes), "Correct !");
  EXPECT_EQ(NumberLineAnswer({in(0), in(1), in(2)}, numbers, boxes), "Not correct !");
  // As long as one tile lies outside all boxes there is no answer at all, neither right nor wrong.
  EXPECT_EQ(NumberLineAnswer({in(1), in(0), QRect(10, 10, 73, 41)}, numbers, boxes), "");
  // On the box's left edge: not inside.
  EXPECT_EQ(NumberLineAnswer({in(1), QRect(72, 100, 73, 41), in(2)}, numbers, boxes), "");
  EXPECT_FALSE(TileInsideBox(QRect(72, 100, 73, 41), boxes[0]));
  // One pixel past the box's corner at 72, 88 is the nearest position that counts as inside.
  EXPECT_TRUE(TileInsideBox(QRect(73, 89, 73, 41), boxes[0]));
  EXPECT_FALSE(TileInsideBox(QRect(88, 89, 73, 41), boxes[0]));  // right edges meet
}

// One snapshot of the three explanation lines after a column has been typed.
struct Explained {
  QString calculation, write, carry;
};

// Types the whole result and keeps the lines as the window shows them after each column.
std::vector<Explained> TypeSum(WrittenSumTask task) {
  std::vector<Explained> shown;
  // Lives across the loop on purpose: a part that a column leaves unset keeps its former text,
  // while a part set to an empty text clears the line.
  Explained lines;
  // Columns are counted from 1, starting at the units, so shown[0] describes the rightmost column.
  for (int k = 1; k <= task.ResultDigits().size(); ++k) {
    const ColumnExplanation e = task.ExplainColumn(k);
    if (e.calculation) lines.calculation = *e.calculation;
    if (e.write) lines.write = *e.write;
    if (e.carry) lines.carry = *e.carry;
    shown.push_back(lines);
  }
  return shown;
}

TEST(WrittenAddition, ColumnExplanationsCarryAndSuccess) {
  const WrittenSumTask a(95, 17, false);
  EXPECT_EQ(a.ResultDigits(), "112");
  const auto shown = TypeSum(a);
  EXPECT_EQ(shown[0].calculation, "5 + 7 = 12");
  EXPECT_EQ(shown[0].write, "Write 2");
  EXPECT_EQ(shown[0].carry, "Save 1");
  // The two digits are added first and the saved 1 in a second step.
  EXPECT_EQ(shown[1].calculation, "9 + 1 = 10 -> 10 + 1 = 11");
  EXPECT_EQ(shown[1].write, "Write 1");
  EXPECT_EQ(shown[1].carry, "Save 1");
  EXPECT_EQ(a.SuccessText(), "Successfully solved !  95 + 17 = 112");
  EXPECT_EQ(TypeSum(WrittenSumTask(54, 46, false))[1].calculation, "5 + 4 = 9 -> 9 + 1 = 10");
  EXPECT_EQ(TypeSum(WrittenSumTask(54, 46, false))[1].write, "Write 10");
  EXPECT_EQ(TypeSum(WrittenSumTask(7, 5, false))[0].carry, "Save 1");
  // 999999 + 999999 = 1999998, one digit longer than its summands, so the layout needs seven
  // columns.
  const WrittenSumTask big(999999, 999999, false);
  EXPECT_EQ(big.ResultDigits().size(), 7);
  EXPECT_EQ(big.LineColumns(), 7);
  // A middle column without carry clears the carry line.
  const auto middle = TypeSum(WrittenSumTask(1234, 1111, false));
  EXPECT_EQ(middle[1].carry, "");
  EXPECT_EQ(middle[1].write, "Write 4");
}

TEST(WrittenSubtraction, BorrowsAndSingleCells) {
  const auto shown = TypeSum(WrittenSumTask(5432, 1232, true));
  EXPECT_EQ(shown[0].calculation, "2 - 2 = 0");
  EXPECT_EQ(shown[1].calculation, "3 - 3 = 0");
  EXPECT_EQ(shown[1].write, "Write 0");
  EXPECT_EQ(shown[2].calculation, "4 - 2 = 2");
  EXPECT_EQ(shown[3].calculation, "4 - 2 = 2");  // the leftmost column keeps the lines
  // 1000 - 1 = 999 borrows in each column. In the units the 1 is the lower number, in the next two
  // it is the borrowed one, so all three lines read the same.
  const auto borrow = TypeSum(WrittenSumTask(1000, 1, true));
  ASSERT_EQ(borrow.size(), 3u);
  for (const Explained& e : borrow) {
    EXPECT_EQ(e.calculation, "10 - 1 = 9");
    EXPECT_EQ(e.carry, "Save 1");
  }
  const WrittenSumTask same(55, 55, true);
  // A difference of zero has a single digit, not one for each column of the numbers.
  EXPECT_EQ(same.ResultDigits(), "0");
  EXPECT_EQ(same.SuccessText(), "Successfully solved !  55 - 55 = 0");
  SetDrillRandomSeed(11);
  for (int i = 0; i < 200; ++i) {
    // Goes through 2 to 6 digits. The comparison is strict, so a drawn task must have a difference
    // of at least 1.
    const WrittenSumTask t = RandomSumTask(2 + i % 5, true);
    EXPECT_LT(t.Lower(), t.Upper());
  }
}

TEST(WrittenDivision, LinesHeadingAndRemainder) {
  const WrittenDivisionTask t{573491, 123};
  EXPECT_EQ(t.QuotientDigits(), "4662");
  EXPECT_EQ(t.Remainder(), 65);
  QStringList texts;
  for (const DivisionLine& l : t.Lines()) texts << l.text;
  // Each quotient digit gives two lines, the product taken off and what is left with the next
  // digit brought down: 573 - 492 = 81, then 814. The last line is the remainder 65.
  EXPECT_EQ(texts, (QStringList{"-492", "814", "-738", "769", "-738", "311", "-246", "65"}));
  // The count is 3 for the first product, one more once a digit is brought down, and 7 at the
  // closing remainder.
  EXPECT_EQ(t.Lines()[0].prefixDigits, 3);
  EXPECT_EQ(t.Lines()[1].prefixDigits, 4);
  EXPECT_EQ(t.Lines()[7].prefixDigits, 7);
  // The flag adds the remainder to the heading. It is false while the quotient is still
  // incomplete.
  EXPECT_EQ(t.Heading("4", false), "573491 : 123 = 4");
  EXPECT_EQ(t.Heading("4662", true), "573491 : 123 = 4662   Remainder: 65");
  EXPECT_EQ(t.ResultLine(), "573491 : 123 = 4662  Remainder 65");
  // Dividing evenly still gives two lines for the quotient digit 0, "-0" and "0", and the complete
  // heading then leaves the remainder out.
  const WrittenDivisionTask tens{1230, 123};
  QStringList tenTexts;
  for (const DivisionLine& l : tens.Lines()) tenTexts << l.text;
  EXPECT_EQ(tenTexts, (QStringList{"-123", "0", "-0", "0"}));
  EXPECT_EQ(tens.Heading("10", true), "1230 : 123 = 10");
  const WrittenDivisionTask same{123, 123};
  EXPECT_EQ(same.Lines().size(), 2u);
  EXPECT_EQ((WrittenDivisionTask{5689, 1211}).ResultLine(), "5689 : 1211 = 4  Remainder 845");
  SetDrillRandomSeed(3);
  for (int i = 0; i < 200; ++i) {
    const WrittenDivisionTask r = RandomDivisionTask(4, 2);
    EXPECT_LT(r.dividend, 10000);
    EXPECT_GT(r.divisor, 0);
    // A divisor smaller than the dividend guarantees a quotient of at least 1, so there is
    // something to type.
    EXPECT_LT(r.divisor, r.dividend);
  }
}

TEST(WrittenMultiplication, RowsSumAndSuccess) {
  WrittenProductTask t(47, 36);
  struct Expect {
    int digit;
    const char* calculation;
    const char* carry;
    const char* write;
  };
  // The digits are entered from right to left. 47 * 3 gives the row 141, 47 * 6 the row 282 one
  // place further right, and the columns then add up to 1692.
  const Expect steps[] = {
      {1, "7 * 3 = 21", "Save 2", "Write 1"},
      {4, "4 * 3 = 12 -> 12 + 2 = 14", "", "Write 14"},
      {1, "", "", ""},  // the row's carried digit ends the row
      {2, "7 * 6 = 42", "Save 4", "Write 2"},
      {8, "4 * 6 = 24 -> 24 + 4 = 28", "", "Write 28"},
      {2, "", "", ""},
      {2, "0 + 2 = 2", "", ""},
      {9, "1 + 8 = 9", "", ""},
      {6, "4 + 2 = 6", "", ""},
      {1, "Successfully solved !", "47 * 36 = 1692", ""},
  };
  // The first digit wanted is 1. A refused digit must not move the task on, so the loop below
  // still begins at the first step.
  EXPECT_FALSE(t.Press(5).accepted);
  for (const Expect& e : steps) {
    const WrittenProductTask::Step s = t.Press(e.digit);
    ASSERT_TRUE(s.accepted) << e.calculation;
    // An unset part would show as "?", so an expected empty text demands that the step really set
    // the part and cleared its line.
    EXPECT_EQ(s.calculation.value_or("?"), e.calculation);
    EXPECT_EQ(s.carry.value_or("?"), e.carry);
    EXPECT_EQ(s.write.value_or("?"), e.write);
  }
  EXPECT_TRUE(t.Solved());
  // A solved task takes no further digit, not even one that was right before.
  EXPECT_FALSE(t.Press(1).accepted);

  WrittenProductTask zeroRow(47, 205);
  // 4 and 9 fill the row for 47 * 2 = 94. The zero in 205 then needs only a single 0 for its whole
  // row.
  for (const int d : {4, 9}) zeroRow.Press(d);
  const WrittenProductTask::Step row = zeroRow.Press(0);
  ASSERT_TRUE(row.accepted);
  EXPECT_EQ(row.calculation.value_or(""), "47 * 0 = 0");
  EXPECT_EQ(row.signRow, 3);

  WrittenProductTask third(47, 2105);
  for (const int d : {4, 9, 7, 4}) third.Press(d);
  EXPECT_EQ(third.Press(0).calculation.value_or(""), "47* 0 = 0");

  WrittenProductTask all(9999, 9999);
  for (const int d : all.ResultDigits()) all.Press(d);
  EXPECT_TRUE(all.Solved());
  EXPECT_EQ(all.PartialProducts(), (QStringList{"89991", "89991", "89991", "89991"}));
  // Result part-way through a row still completes the task.
  WrittenProductTask part(47, 36);
  // 1, 4, 1 complete the first row and 2 begins the second. The digits to press are fetched once,
  // after these four, when the loop starts.
  for (const int d : {1, 4, 1, 2}) part.Press(d);
  for (const int d : part.ResultDigits()) part.Press(d);
  EXPECT_TRUE(part.Solved());
}

TEST(WrittenExponentiation, PowersAndTheirLines) {
  EXPECT_EQ((WrittenPowerTask{3, 6}).PowerDigits(), "729");
  EXPECT_EQ((WrittenPowerTask{3, 6}).ResultLine(), "3*3*3*3*3*3 = 729");
  // The largest power checked has 15 digits, far beyond a 32-bit integer, so the digits must come
  // from a wider calculation.
  EXPECT_EQ((WrittenPowerTask{13, 13}).PowerDigits(), "302875106592253");
  // With the exponent 0 there are no factors to write out, so the line uses the short form with ^.
  EXPECT_EQ((WrittenPowerTask{12, 0}).ResultLine(), "12^0 = 1");
  EXPECT_EQ((WrittenPowerTask{0, 0}).PowerDigits(), "1");
  EXPECT_EQ((WrittenPowerTask{0, 0}).ResultLine(), "0^0 = 1");
  EXPECT_EQ((WrittenPowerTask{0, 5}).ResultLine(), "0*0*0*0*0 = 0");
}

}  // namespace
}  // namespace kv
