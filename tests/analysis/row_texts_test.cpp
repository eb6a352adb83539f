// The rows of the sequence listing and the radius table keep their numbers: the texts made when a row
// is read equal the texts the rows were written with, with the separator of the run.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "analysis/number_sequences.h"
#include "analysis/rotation_values.h"
#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "core/significant_text.h"

namespace kv {
namespace {

constexpr Extended kInf = std::numeric_limits<Extended>::infinity();
constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();

// The values the runs below are given in turn; NaN stands for "undefined" where a run has that case.
const std::vector<Extended> kValues{0.5L, -0.0L, 0.0L, -1.23456789L, 1e14L, -98765.43215L, 2.5e-5L,
                                    123456789012.345678L, kInf, -kInf, 7.00005L, -0.00004L};

// A listed sequence value as the listing writes it (an exact one: a small value keeps its significant digits).
QString ListedText(Extended v) {
  // NaN fails the first comparison and is not finite, so it goes to FixedText. Both infinities
  // pass the first test and take ShortText, as does 1e14; 0.5 and -98765.43215 take
  // FixedSignificantText.
  return std::fabs(v) >= 1E10L ? ShortText(v, 10) : std::isfinite(v) ? FixedSignificantText(v, 4, 15) : FixedText(v, 4, 15);
}

class RowTextsTest : public ::testing::TestWithParam<bool> {
 protected:
  // The parameter is the separator itself, so each test of the fixture runs once with the point
  // and once with the comma. DecimalComma is global, hence the reset in TearDown.
  void SetUp() override { DecimalComma = GetParam(); }
  void TearDown() override { DecimalComma = false; }
};

TEST_P(RowTextsTest, TheSequenceRowsAndPointsReadAsTheyWereWritten) {
  SequenceInput in;
  in.term = QStringLiteral("X");
  in.max = int(kValues.size());
  // The index counts from 1, so x - 1 picks the value, and the modulo starts over when the run
  // goes beyond the twelve values. Index 3 is undefined, while index 15 gives the same value as a
  // defined one.
  const SequenceEvaluator table = [](const QString&, Extended, Extended x, bool& undefined) {
    const Extended v = kValues[std::size_t(x - 1) % kValues.size()];
    undefined = int(x) == 3;
    return v;
  };
  const SequenceResult r = RunSequence(in, table, {});
  QStringList rows, xs, ys;
  Extended sum = 0;
  for (int k = 1; k <= in.max; ++k) {
    const Extended v = kValues[std::size_t(k - 1)];
    if (k == 3) {
      // An undefined term has no partial sum column and adds nothing to the sum.
      rows << IntegerText(k) + "\tnot defined";
      continue;
    }
    // The ninth value is infinity and the tenth minus infinity, so the expected sum is infinite in
    // row 9 and NaN in rows 10 to 12.
    sum += v;
    rows << IntegerText(k) + "\t" + ListedText(v) + "\t" + ListedText(sum);
  }
  for (int k = 1; k <= r.lastIndex; ++k) {
    // An undefined term leaves no point, so it is missing from both lists and they stay in step.
    if (k == 3) continue;
    xs << IntegerText(k);
    ys << ShortText(kValues[std::size_t(k - 1) % kValues.size()], 15);
  }
  const bool comma = DecimalComma;
  // Read with the other separator set: the rows keep the one of their run.
  DecimalComma = !comma;
  const QStringList readRows = r.rows.Texts(), readX = r.xTexts.Texts(), readY = r.yTexts.Texts();
  EXPECT_EQ(DecimalComma, !comma) << "reading puts the separator back";
  DecimalComma = comma;
  EXPECT_EQ(readRows, rows);
  EXPECT_EQ(readX, xs);
  EXPECT_EQ(readY, ys);
  EXPECT_TRUE(r.rows == rows);
  // The slice begins at the undefined row 3, so both kinds of row are read through mid().
  EXPECT_EQ(r.rows.mid(2, 2), rows.mid(2, 2));
  EXPECT_EQ(r.rows.last(), rows.last());
}

TEST_P(RowTextsTest, TheRadiusAndCircleRowsReadAsTheyWereWritten) {
  RotationValueInput input;
  input.from = -0.3L;
  input.to = 0.8L;
  input.step = 0.1L;
  std::vector<Extended> positions;
  // The position is stored before the value is chosen, so size() - 1 is the number of this call.
  // Minus infinity plays the undefined value here.
  const RotationEvaluator table = [&positions](Extended x) -> std::optional<Extended> {
    positions.push_back(x);
    const Extended v = kValues[(positions.size() - 1) % kValues.size()];
    if (std::isinf(v) && v < 0) return std::nullopt;
    return v;
  };
  RotationValueTable t;
  FillRotationValues(input, table, {}, t);
  // From -0.3 to 0.8 by 0.1 makes 12 positions, one for each entry of kValues; the loop below
  // indexes kValues without a modulo and relies on this.
  ASSERT_EQ(positions.size(), 12u);
  QStringList lines, values;
  Extended x = input.from;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    // The position is added up step by step, not computed as from + i * step, so that its rounding
    // is the same as in the table.
    if (i > 0) x += input.step;
    const Extended v = kValues[i];
    const QString value = std::isinf(v) && v < 0 ? QStringLiteral("not defined") : SixDecimals(std::fabs(v));
    lines << " " + SixDecimals(x) + "\t" + value;
    values << value;
    // A position within 1e-10 of zero becomes exactly 0 only after its line is written: the fourth
    // position, -0.3 + 3 * 0.1, is such a rest, and the next ones count on from 0.
    if (x > -1e-10L && x < 1e-10L) x = 0;
  }
  const bool comma = DecimalComma;
  DecimalComma = !comma;
  const QStringList readLines = t.lines.Texts(), readValues = t.values.Texts();
  DecimalComma = comma;
  EXPECT_EQ(readLines, lines);
  EXPECT_EQ(readValues, values);
  EXPECT_TRUE(t.zValues.isEmpty());

  RotationValueInput circle;
  circle.kind = RotationValueKind::Degrees;
  circle.step = 45;
  circle.position = 2;
  // The table of the first part is filled again, so lines left over from it would fail the
  // comparison below.
  FillRotationValues(circle, [](Extended) -> std::optional<Extended> { return -1.5L; }, {}, t);
  QStringList circleLines, zs;
  const Extended pi = std::numbers::pi_v<Extended>;
  // The 0.05 lets the end angle in despite rounding. With a step of 45 degrees the loop gives nine
  // rows, from -180 to 180.
  for (Extended phi = -pi; phi < pi + 0.05L - circle.step * pi / 180 * 1e-9L; phi += circle.step * pi / 180) {
    // The radius keeps its sign here, unlike in the radius table above: at -180 degrees y is -1.5
    // * -1 = 1.5.
    const QString y = SixDecimals(-1.5L * std::cos(phi)), z = SixDecimals(-1.5L * std::sin(phi));
    circleLines << " " + FixedText(phi * 180 / pi, 0) + QChar(0xB0) + "\t" + y + "\t" + z;
    zs << z;
  }
  DecimalComma = !comma;
  const QStringList readCircle = t.lines.Texts(), readZ = t.zValues.Texts();
  DecimalComma = comma;
  EXPECT_EQ(readCircle, circleLines);
  EXPECT_EQ(readZ, zs);
}

TEST_P(RowTextsTest, NaNAndInfiniteValuesReadAsTheirFixedTexts) {
  for (const Extended v : {kNaN, kInf, -kInf, -0.0L}) {
    const RotationRow radius{0, v, RotationRow::Radius, DecimalComma};
    // The radius text is that of the absolute value, so minus infinity must read like infinity and
    // -0.0 like 0.0. The sequence texts below are compared with the signed value.
    EXPECT_EQ(RotationValueText(radius), SixDecimals(std::fabs(v)));
    const SequenceRow row{4, true, DecimalComma, v, v};
    EXPECT_EQ(SequenceRowText(row), "4\t" + ListedText(v) + "\t" + ListedText(v));
    EXPECT_EQ(SequencePointYText(SequencePoint{1, DecimalComma, true, v, 0}), ShortText(v, 15));
  }
}

INSTANTIATE_TEST_SUITE_P(Separators, RowTextsTest, ::testing::Values(false, true));

}  // namespace
}  // namespace kv
