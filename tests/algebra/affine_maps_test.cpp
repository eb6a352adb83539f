/*
 * Checks the affine map arithmetic without any window: presets and typed rows become maps, maps
 * move points, and the results are written as protocol lines or figure files. Chain tests go
 * through shared state, where each PerformAffineStep call continues from the images the previous
 * one stored. Six map values come in two orders: AffineMapFromFields takes the four matrix values
 * and then the vector, AffineMapFromRows takes each row followed by its vector part.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "algebra/affine_maps.h"
#include "core/decimal_separator.h"
#include "core/shared_state.h"

namespace kv {
namespace {

// Expected texts are written with a decimal point, so the separator is fixed for each test and put
// back afterwards. The reset gives the chain tests a count of zero steps to start from.
class AffineMapsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldComma_ = DecimalComma;
    DecimalComma = false;
    ResetSharedState();
  }
  void TearDown() override { DecimalComma = oldComma_; }
  bool oldComma_ = false;
};

std::array<double, 6> PresetValues(int index) {
  std::array<double, 6> v{};
  // Preset fields are texts as shown in the window; a text that is no number would silently read
  // as 0 here.
  for (std::size_t k = 0; k < 6; ++k) v[k] = AffinePresets()[std::size_t(index)].fields[k].toDouble();
  return v;
}

TEST_F(AffineMapsTest, PresetsMapPointsAsListed) {
  const struct {
    int preset;
    double x, y;
    const char* line;
  } rows[] = {
      {0, 0.5, 0.5, "Point A (0.500/0.500) -> Point A\u00B4 (2.500/0.500)"},
      {1, 0.5, 0.5, "Point A (0.500/0.500) -> Point A\u00B4 (0.500/2.500)"},
      {6, 1, -1, "Point A (1.000/-1.000) -> Point A\u00B4 (2.000/-3.000)"},
      {9, -1, 0.5, "Point A (-1.000/0.500) -> Point A\u00B4 (1.000/-0.500)"},
      {10, 1, 0, "Point A (1.000/0.000) -> Point A\u00B4 (0.707107/0.707107)"},
  };
  for (const auto& row : rows) {
    // The flag makes the four matrix fields angles in degrees; without it, 45 would be used as a
    // plain factor.
    const AffineMapValues map = AffineMapFromFields(PresetValues(row.preset), row.preset == kAffineRotationPreset);
    AffinePoints x{}, y{}, ix{}, iy{};
    x[0] = row.x;
    y[0] = row.y;
    MapAffinePoints(map, x, y, ix, iy);
    EXPECT_EQ(AffinePointLine(0, x[0], y[0], ix[0], iy[0]), QString::fromUtf8(row.line)) << row.preset;
  }
  const AffineMapValues rotation = AffineMapFromFields(PresetValues(10), true);
  // The matrix is stored column by column, a11, a21, a12, a22, so index 2 is a12.
  EXPECT_NEAR(rotation.matrix[2], -0.707107, 1e-6);  // a12 = sin(-45°)
  EXPECT_EQ(AffinePresets()[10].name, QString::fromUtf8("Rotation about origin (45\u00B0)"));
}

TEST_F(AffineMapsTest, SmallImagesKeepTheirDigitsAndNoiseReadsZero) {
  const double c90 = std::cos(std::numbers::pi / 2);  // 6.1E-17, not 0
  const struct {
    std::array<double, 4> matrix;
    std::array<double, 2> vector;
    double x, y;
    const char* line;
  } rows[] = {
      // Scaled by 0.001: (0.000001 / 0.000001), not (0.000/0.000); 99.999999 rounds to 100.000 at four digits.
      {{0.001, 0, 0, 0.001}, {0, 0}, 0.001, 0.001, "Point A (0.001/0.001) -> Point A\u00B4 (1E-6/1E-6)"},
      {{0.001, 0, 0, 0.001}, {0, 0}, 99999.999, 0.001, "Point A (99999.999/0.001) -> Point A\u00B4 (100.000/1E-6)"},
      // A quarter turn: the cosine's rounding leaves 6.1E-17 where 0 belongs.
      {{c90, 1, -1, c90}, {0, 0}, 1, 0, "Point A (1.000/0.000) -> Point A\u00B4 (0.000/1.000)"},
      {{1, 0, 0, 1}, {0.0004, 0}, 0, 0, "Point A (0.000/0.000) -> Point A\u00B4 (0.0004/0.000)"},
  };
  for (const auto& row : rows) {
    AffineMapValues map;
    map.matrix = row.matrix;
    map.vector = row.vector;
    AffinePoints x{}, y{}, ix{}, iy{};
    x[0] = row.x;
    y[0] = row.y;
    MapAffinePoints(map, x, y, ix, iy);
    // The term size lets rounding noise be told from a small result: in the third row 6.1E-17
    // stands beside a term of 1 and reads 0, while 1E-6 in the first row is the true product 0.001
    // · 0.001 and keeps its digit.
    EXPECT_EQ(AffinePointLine(0, x[0], y[0], ix[0], iy[0], AffineTermSize(map, x[0], y[0])), QString::fromUtf8(row.line));
  }
}

TEST_F(AffineMapsTest, RepeatedPointsCountOnlyWithinThePointCount) {
  AffinePoints x{}, y{};
  EXPECT_EQ(RepeatedAffinePoint(x, y, 4), 0);  // default fields: all at (0/0)
  EXPECT_EQ(AffineRepeatedPointArgument(x[0], y[0]), QStringLiteral("[0.000 / 0.000]"));
  for (int i = 0; i < 12; ++i) x[std::size_t(i)] = i;
  // Points 10 and 11 now coincide. They lie outside a count of 10 and inside a count of 12; the
  // result is the index of the earlier one.
  x[10] = x[11] = 50;
  EXPECT_FALSE(RepeatedAffinePoint(x, y, 10));
  EXPECT_EQ(RepeatedAffinePoint(x, y, 12), 10);
  // Equals point 2, so the pair 2 and 7 is found once the count reaches 8.
  x[7] = 2;
  EXPECT_EQ(RepeatedAffinePoint(x, y, 8), 2);
  DecimalComma = true;
  EXPECT_EQ(AffineRepeatedPointArgument(0, 0), QStringLiteral("[0,000 / 0,000]"));
}

// The row texts as the fields show them and the values read from them.
struct TypedAffineMap {
  AffineRowTexts texts;
  std::array<double, 6> map{};
};
// Takes the values row by row, a11, a12, b1, a21, a22, b2, and keeps texts and map in agreement,
// as a step needs both: the texts for the protocol, the map for the arithmetic.
TypedAffineMap TypedMap(std::array<double, 6> values) {
  TypedAffineMap rows;
  for (std::size_t k = 0; k < 6; ++k) rows.texts[k] = QString::number(values[k]);
  rows.map = AffineMapFromRows(values);
  return rows;
}

TEST_F(AffineMapsTest, ChainStepsComposeWithT2First) {
  // T1 shifts by (1, 0) and T2 by (1, 1). One combination shifts by (2, 1), so 0.5/0.5 goes to
  // 2.5/1.5 and then to 4.5/2.5.
  const TypedAffineMap t1 = TypedMap({1, 0, 1, 0, 1, 0});
  const TypedAffineMap t2 = TypedMap({1, 0, 1, 0, 1, 1});
  AffinePointCount = 1;
  AffinePointX[0] = AffinePointY[0] = 0.5;
  QStringList maps, coords;
  PerformAffineStep(t1.texts, t1.map, t2.texts, t2.map, maps, coords);
  EXPECT_DOUBLE_EQ(StepImageX[0][0], 2.5);
  EXPECT_DOUBLE_EQ(StepImageY[0][0], 1.5);
  PerformAffineStep(t1.texts, t1.map, t2.texts, t2.map, maps, coords);
  EXPECT_DOUBLE_EQ(StepImageX[1][0], 4.5);
  EXPECT_DOUBLE_EQ(StepImageY[1][0], 2.5);
  // The chain's starting figure is kept apart from the step images and does not move with them.
  EXPECT_DOUBLE_EQ(OriginalPointX[0], 0.5);
  // Each step writes 18 lines.
  EXPECT_EQ(maps.size(), 36);
  EXPECT_EQ(maps[0], QStringLiteral("Transformation T1/1"));
  EXPECT_EQ(maps[2], QStringLiteral("1\t0\t1"));
  // The first row of the combined map: the x shifts 1 and 1 add up to 2.
  EXPECT_EQ(maps[12], QStringLiteral("1.000\t0.000\t2.000"));
  EXPECT_EQ(maps[15], QString(74, QLatin1Char('=')));
  EXPECT_EQ(coords, (QStringList{"Coordinates after combination 1", "", "Point A (0.500/0.500) -> Point A\u00B4 (2.500/1.500)", "",
                                 QString(74, QLatin1Char('=')), QString(74, QLatin1Char('=')), "",
                                 "Coordinates after combination 2", "", "Point A (2.500/1.500) -> Point A\u00B4 (4.500/2.500)", ""}));

  // reflection at the x-axis after a shift by (0, 1): (0/0) goes to (0/-1)
  const auto r = ComposeAffineMaps(AffineMapFromRows({1, 0, 0, 0, -1, 0}), AffineMapFromRows({1, 0, 0, 0, 1, 1}));
  EXPECT_DOUBLE_EQ(r[4], 0);
  EXPECT_DOUBLE_EQ(r[5], -1);
}

TEST_F(AffineMapsTest, StepsCountBackAndForwardUpToTen) {
  const TypedAffineMap rows = TypedMap({1, 0, 1, 0, 1, 0});
  const AffineRowTexts& t = rows.texts;
  const std::array<double, 6>& v = rows.map;
  QStringList maps, coords;
  for (int k = 0; k < 3; ++k) PerformAffineStep(t, v, t, v, maps, coords);
  EXPECT_EQ(ShownStep, 3);
  AffineStepButtons b = AffineStepBack();
  EXPECT_EQ(ShownStep, 2);
  EXPECT_TRUE(b.back && b.forward);
  b = AffineStepBack();
  EXPECT_EQ(ShownStep, 1);
  EXPECT_TRUE(!b.back && b.forward);
  // Stepping forward from 1 to 2; the call after it reaches the last performed step, where forward
  // must be switched off.
  AffineStepForward();
  b = AffineStepForward();
  EXPECT_EQ(ShownStep, 3);
  EXPECT_TRUE(b.back && !b.forward);
  // Step 2 is shown when the next step is performed. The new one is still added after step 3,
  // giving 4, and becomes the one shown.
  AffineStepBack();
  PerformAffineStep(t, v, t, v, maps, coords);
  EXPECT_EQ(PerformedSteps, 4);
  EXPECT_EQ(ShownStep, 4);
  while (AffineStepAllowed()) PerformAffineStep(t, v, t, v, maps, coords);
  EXPECT_EQ(PerformedSteps, 10);
  // An eleventh call changes neither the count nor the protocol, which stays at 10 · 18 = 180
  // lines.
  PerformAffineStep(t, v, t, v, maps, coords);
  EXPECT_EQ(PerformedSteps, 10);
  EXPECT_EQ(maps.size(), 180);
}

// Twelve x values come first and twelve y values after them, so the y of point i is at 12 + i.
// Unused points stay 0.
std::array<double, 24> ExampleOnePoints() {
  std::array<double, 24> p{};
  const double xs[] = {0.5, 1.5, 1.5, 0.5};
  const double ys[] = {0.5, 0.75, 1.25, 1.5};
  for (std::size_t i = 0; i < 4; ++i) {
    p[i] = xs[i];
    p[12 + i] = ys[i];
  }
  return p;
}

TEST_F(AffineMapsTest, FigureFilesWriteAndCheckTheirLines) {
  auto points = ExampleOnePoints();
  const auto lines = AffineFileText(points, 4);
  ASSERT_TRUE(lines);
  // The file has 25 lines: 24 coordinates, with unused points written as 0, and the point count
  // last.
  QStringList expected = {"0.5", "1.5", "1.5", "0.5"};
  for (int i = 0; i < 8; ++i) expected << "0";
  expected << "0.5" << "0.75" << "1.25" << "1.5";
  for (int i = 0; i < 8; ++i) expected << "0";
  expected << "4";
  EXPECT_EQ(*lines, expected);

  const auto figure = ParseAffineFile(expected);
  ASSERT_TRUE(figure);
  EXPECT_EQ(figure->count, 4);
  EXPECT_EQ(figure->points[13], QStringLiteral("0.75"));

  QStringList comma = expected;
  // Either separator is accepted on reading, and the result is given in the separator currently
  // set.
  comma[0] = QStringLiteral("0,5");
  EXPECT_EQ(ParseAffineFile(comma)->points[0], QStringLiteral("0.5"));
  DecimalComma = true;
  EXPECT_EQ(ParseAffineFile(expected)->points[0], QStringLiteral("0,5"));
  DecimalComma = false;

  // Each change works on a fresh copy of the good file, so each refusal has a single cause.
  const auto broken = [&](auto change) {
    QStringList l = expected;
    change(l);
    return !ParseAffineFile(l).has_value();
  };
  EXPECT_TRUE(broken([](QStringList& l) { l = l.mid(0, 20); }));
  EXPECT_TRUE(broken([](QStringList& l) { l << "1"; }));
  EXPECT_TRUE(broken([](QStringList& l) { l[24] = "13"; }));
  EXPECT_TRUE(broken([](QStringList& l) { l[24] = "2.5"; }));
  EXPECT_TRUE(broken([](QStringList& l) { l[3] = "a"; }));
  EXPECT_TRUE(broken([](QStringList& l) { l = {}; }));
  // One empty line at the end is tolerated, unlike the extra "1" above.
  EXPECT_FALSE(broken([](QStringList& l) { l << ""; }));
  // A coordinate too large for the file makes the whole text fail, and its index is handed back so
  // the caller can name the field.
  points[5] = 1e7;
  int bad = 0;
  EXPECT_FALSE(AffineFileText(points, 4, &bad));
  EXPECT_EQ(bad, 5);
}

}  // namespace
}  // namespace kv
