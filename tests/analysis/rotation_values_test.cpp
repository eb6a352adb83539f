// The value table of a solid of revolution: radius rows and local circle values.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/rotation_values.h"
#include "core/decimal_separator.h"
#include "core/formula/formula.h"
#include "core/number_text.h"

namespace kv {
namespace {

// Turns a formula text into the evaluator the table filler expects. The term is captured by value,
// so the evaluator may outlive the argument. An empty optional means that the function has no
// value at x.
RotationEvaluator Formula(const QString& term) {
  return [term](Extended x) -> std::optional<Extended> {
    const Extended y = EvaluateFormula(term, 0, x);
    // The error flag is global and belongs to the last evaluation, so it is read directly after
    // the call, before another formula can change it.
    if (FormulaError) return std::nullopt;
    return y;
  };
}

class RotationValuesTest : public ::testing::Test {
 protected:
  // Both settings are global. Two tests end with the decimal comma switched on, and the expected
  // texts of the others need the point.
  void SetUp() override {
    DecimalComma = false;
    RadianMode = 1;
  }
  // With the default term the value at a position is the position itself, so expected rows can be
  // read off the input. The empty poll means that the filling is never asked to stop.
  static RotationValueTable Fill(const RotationValueInput& input, const QString& term = "X") {
    RotationValueTable table;
    FillRotationValues(input, Formula(term), {}, table);
    return table;
  }
  static RotationValueInput Radius(Extended from, Extended to, Extended step) {
    RotationValueInput input;
    input.from = from;
    input.to = to;
    input.step = step;
    return input;
  }
  // Just the step is given; the rows start at -180° without from and to. The one-degree step has
  // to be announced by its own flag as well.
  static RotationValueInput Degrees(Extended step) {
    RotationValueInput input;
    input.kind = RotationValueKind::Degrees;
    input.step = step;
    input.stepIsOneDegree = step == 1;
    return input;
  }
};

TEST_F(RotationValuesTest, RadiusRowCounts) {
  struct Case {
    Extended from, to, step;
    int rows;
    bool refused;
  };
  // The count is the rounded quotient of range and step, plus one: 10 / 0.1 gives 100 and so 101
  // rows. The range to 2000 would need 20001 rows, over the cap, and is refused with an empty
  // table instead of a shortened one.
  const Case cases[] = {
      {-5, 5, 0.1L, 101, false}, {0, 2000, 0.1L, 0, true}, {3, 3, 0.1L, 1, false},
      {0, 1000, 0.1L, 10001, false},  // exactly the cap
      {0, 0.25L, 0.1L, 3, false},     // 2.5 rounds to the even 2
      {0, 0.35L, 0.1L, 5, false},     // 3.5 rounds to the even 4
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(double(c.to));
    const RotationValueTable t = Fill(Radius(c.from, c.to, c.step));
    EXPECT_EQ(t.refused, c.refused);
    // Lines, positions and values run in parallel, so that one index addresses the same row in all
    // three.
    EXPECT_EQ(t.lines.size(), c.rows);
    EXPECT_EQ(t.positions.size(), c.rows);
    EXPECT_EQ(t.values.size(), c.rows);
  }
}

TEST_F(RotationValuesTest, RadiusRowsShowThePositionAndTheAbsoluteValue) {
  const RotationValueTable t = Fill(Radius(-1, 1, 0.5L));
  EXPECT_EQ(t.lines, QStringList({" -1.000000\t1.000000", " -0.500000\t0.500000", " 0.000000\t0.000000",
                                  " 0.500000\t0.500000", " 1.000000\t1.000000"}));
  EXPECT_EQ(t.positions.first(), "-1.000000");
  // The z column belongs to the circle tables; a radius table leaves it empty.
  EXPECT_TRUE(t.zValues.isEmpty());
}

TEST_F(RotationValuesTest, APositionThatAccumulatesToAlmostZeroIsEvaluatedAtZero) {
  // -0.3 + 3 * 0.1 is about 1e-17 in extended precision; 1/X must see exactly 0 there.
  const RotationValueTable t = Fill(Radius(-0.3L, 0.3L, 0.1L), "1/X");
  ASSERT_EQ(t.lines.size(), 7);
  EXPECT_EQ(t.lines[3], " 0.000000\tnot defined");
  EXPECT_EQ(t.positions[3], "0.000000");
  // The neighbours at -0.1 and 0.1 keep their values, |1 / 0.1| = 10, so the snap to 0 does not
  // spread to real positions.
  EXPECT_EQ(t.values[2], "10.000000");
  EXPECT_EQ(t.values[4], "10.000000");
}

TEST_F(RotationValuesTest, DegreeSteps) {
  struct Case {
    Extended step;
    int rows;
    const char* first;
    const char* last;
  };
  // A full turn has 360 / step + 1 rows with both ends, so 6 gives 61. The step of one degree is
  // the exception: it stops at 179° and has 360 rows.
  const Case cases[] = {
      {360, 2, "-180°", "180°"}, {180, 3, "-180°", "180°"}, {1, 360, "-180°", "179°"}, {6, 61, "-180°", "180°"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(double(c.step));
    const RotationValueTable t = Fill(Degrees(c.step));
    ASSERT_EQ(t.lines.size(), c.rows);
    EXPECT_EQ(t.positions.first(), QString::fromUtf8(c.first));
    EXPECT_EQ(t.positions.last(), QString::fromUtf8(c.last));
  }
  const RotationValueTable half = Fill(Degrees(180));
  EXPECT_EQ(half.positions[1], QString::fromUtf8("0°"));
}

TEST_F(RotationValuesTest, LocalValuesAreTheCircleOfTheRadius) {
  RotationValueInput input = Degrees(90);
  // The function gives -2 here and the radius is shown as 2.00000. At -180° the pair is 2 and 0,
  // at -90° it is 0 and 2; the squares add up to 4 each time.
  input.position = 2;
  const RotationValueTable t = Fill(input, "-X");
  EXPECT_EQ(t.radiusText, "2.00000");
  ASSERT_EQ(t.lines.size(), 5);
  EXPECT_EQ(t.lines[0], QString::fromUtf8(" -180°\t2.000000\t0.000000"));
  EXPECT_EQ(t.lines[1], QString::fromUtf8(" -90°\t0.000000\t2.000000"));
  EXPECT_EQ(t.zValues[1], "2.000000");
}

TEST_F(RotationValuesTest, RadiansRunFromTheLowerAngleWhileBelowTheUpperOne) {
  RotationValueInput input;
  input.kind = RotationValueKind::Radians;
  input.from = 0;
  input.to = 0.3L;
  input.step = 0.1L;
  input.position = 1;
  const RotationValueTable t = Fill(input, "1");
  // The upper angle itself gets no row, unlike the upper bound of a radius table. The value in the
  // second row is cos(0.1) = 0.995004 for radius 1.
  EXPECT_EQ(t.positions, QStringList({"0.000000", "0.100000", "0.200000"}));
  EXPECT_EQ(t.values[1], "0.995004");
}

TEST_F(RotationValuesTest, AnUndefinedPositionGivesTheSingleLine) {
  RotationValueInput input = Degrees(6);
  input.position = 0;
  const RotationValueTable t = Fill(input, "1/X");
  EXPECT_TRUE(t.undefinedAtPosition);
  EXPECT_EQ(t.lines, QStringList({"Function not defined at pos. x "}));
  EXPECT_TRUE(t.positions.isEmpty());
}

TEST_F(RotationValuesTest, TableTextsAreTheFixedTexts) {
  // Chosen for the edges: zero with both signs, values around half of the last decimal, and
  // 9999.9999996, which rounds up into one more digit.
  const Extended values[] = {0, -0.0L, 1e-7L, -1e-7L, 0.0000005L, -0.0000005L, 0.0000015L, 2.5e-6L, 0.1L, -0.3L,
                             1234.5678905L, 9999.9999994L, 9999.9999996L, 10000, -12345.678901L, 1e15L, 3.14159265L};
  for (const Extended v : values) EXPECT_EQ(SixDecimals(v), FixedText(v, 6, 10)) << double(v);
  // A walk across many magnitudes and both signs.
  unsigned long long state = 12345;
  for (int i = 0; i < 20000; ++i) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    // The shift leaves 53 bits, so dividing by 2^53 gives a mantissa from 0 to below 1. The power
    // of ten below runs from -8 to 4, and the sign changes with every step.
    const Extended mantissa = Extended(state >> 11) / Extended(1ULL << 53);
    const Extended v = (i % 2 ? -1 : 1) * mantissa * std::pow(10.0L, (i % 13) - 8);
    ASSERT_EQ(SixDecimals(v), FixedText(v, 6, 10)) << double(v);
  }
  DecimalComma = true;
  EXPECT_EQ(SixDecimals(-0.25L), "-0,250000");
}

TEST_F(RotationValuesTest, ThePollStopsTheTable) {
  RotationValueTable t;
  int polls = 0;
  // The poll is asked before a row is listed: the fourth question stops the table, which leaves
  // three rows.
  FillRotationValues(Radius(-5, 5, 0.1L), Formula("X"), [&] { return ++polls == 4; }, t);
  EXPECT_TRUE(t.aborted);
  EXPECT_EQ(t.lines.size(), 3);
  // The counter starts again, and the same table is filled a second time. Its 299 lines show that
  // the three rows from before are not kept.
  polls = 0;
  FillRotationFormulaValues(Radius(-50, 50, 0.1L), "X", [&] { return ++polls == 300; }, t);
  EXPECT_TRUE(t.aborted);
  EXPECT_EQ(t.lines.size(), 299) << "the rows evaluated ahead of the stop are not listed";
}

TEST_F(RotationValuesTest, TheDirectFormulaFillGivesTheTableOfTheFormulaEvaluator) {
  struct Case {
    const char* term;
    RotationValueInput input;
  };
  const Case cases[] = {{"1/X", Radius(-1, 1, 0.1L)},       {"LN(X)", Radius(-2, 2, 0.25L)},
                        {"SQRT(X)+X^2", Radius(-3, 3, 0.5L)}, {"X", Degrees(15)},
                        {"LN(X)", Degrees(1)},
                        // more rows than a block, undefined across block ends, a position snapped to 0
                        {"LN(X-10)+1/X", Radius(-40, 40, 0.1L)}};
  // Both fillers are compared with each separator, since the texts and not the numbers have to
  // agree.
  for (const bool comma : {false, true}) {
    DecimalComma = comma;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.term);
      RotationValueTable direct, general;
      FillRotationFormulaValues(c.input, c.term, {}, direct);
      FillRotationValues(c.input, FormulaRotationEvaluator(c.term), {}, general);
      EXPECT_EQ(direct.lines.Texts(), general.lines.Texts());
      EXPECT_EQ(direct.positions.Texts(), general.positions.Texts());
      EXPECT_EQ(direct.values.Texts(), general.values.Texts());
      EXPECT_EQ(direct.zValues.Texts(), general.zValues.Texts());
      EXPECT_EQ(direct.undefinedAtPosition, general.undefinedAtPosition);
    }
  }
  // Undefined positions are rows of their own in both.
  RotationValueTable t;
  FillRotationFormulaValues(Radius(-1, 1, 1), "LN(X)", {}, t);
  ASSERT_EQ(t.lines.size(), 3);
  // LN(X) is undefined at -1 and has the value 0 at 1, so the first and the last row must differ.
  EXPECT_NE(t.lines.at(2), t.lines.at(0));
}

}  // namespace
}  // namespace kv
