#include <gtest/gtest.h>

#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "space/space_number_text.h"

namespace kv {
namespace {

TEST(SpaceNumberTextTest, FourSignificantDigitsAreKept) {
  DecimalComma = false;
  struct Case {
    long double x;
    const char* fixed;  // WithFourDigits(FixedText(x, 3))
    const char* result;  // SpaceResultText(x)
  } cases[] = {
      {2, "2.000", "2"},
      {0.5L, "0.500", "0.5"},
      {1.0L / 3, "0.3333", "0.33333"},
      {0.0123456L, "0.01235", "0.01235"},
      {0.00123456L, "0.001235", "0.001235"},
      {-6e-6L, "-6E-6", "-6E-6"},
      {0.0005L, "0.0005", "0.0005"},
      {12345678.9876L, "12345678.988", "12345678.9876"},
      {0, "0.000", "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithFourDigits(FixedText(c.x, 3, 12), c.x), c.fixed) << double(c.x);
    EXPECT_EQ(SpaceResultText(c.x), c.result) << double(c.x);
  }
  EXPECT_TRUE(ReadsFourDigits("0.005", 0.004999999L));
  EXPECT_FALSE(ReadsFourDigits("0.000", 1e-9L));
  EXPECT_FALSE(ReadsFourDigits("x", 1));
}

// Angles within 5E-6° of 90° or 180° that are not right or straight keep the digits that tell them.
TEST(SpaceNumberTextTest, AnAngleNearARightOrStraightAngleDoesNotReadAsOne) {
  DecimalComma = false;
  const struct {
    long double degrees;
    const char* text;
  } cases[] = {
      {180, "180"}, {90, "90"}, {179.99999994270422L, "179.9999999"}, {89.99999994270422L, "89.9999999"},
      {90.0000000572957796L, "90.0000001"}, {179.999996L, "179.999996"}, {179.99999L, "179.99999"},
      {126.0398875L, "126.03989"}, {5.7295779513e-7L, "5.73E-7"},
  };
  for (const auto& c : cases) EXPECT_EQ(SpaceAngleText(c.degrees), c.text) << double(c.degrees);
}

// The plane 0.02·x = 0.0001 of two close spheres, the plane of points far out: the right side keeps the
// digits that make the points of the plane satisfy the equation shown.
TEST(SpaceNumberTextTest, PlaneEquationsHoldToTheirDigits) {
  DecimalComma = false;
  const auto result = [](Extended x) { return FormatResultNumber(true, x); };
  const auto three = [](Extended x) { return FixedText(x, 3, 10); };
  EXPECT_EQ(SpacePlaneEquation(0.02L, 0, 0, 0.0001L, three), "0.0200000 * X = 0.0001000");
  EXPECT_EQ(SpacePlaneEquation(0.02L, 0, 0, 0.0001L, result), "0.02 * X = 0.0001");
  EXPECT_EQ(SpacePlaneEquation(0, -6e-6L, 3e-6L, -0.299997L, three), "-0.000006000 * Y + 0.000003000 * Z = -0.299997000");
  EXPECT_EQ(SpacePlaneEquation(0, -6e-6L, 3e-6L, -0.299997L, result), "-0.000006 * Y + 0.000003 * Z = -0.299997");
  EXPECT_EQ(SpacePlaneEquation(2, -1, 12, 73, result), "2 * X - 1 * Y + 12 * Z = 73");
  EXPECT_EQ(SpacePlaneEquation(0, 0, 0, 5, result), "0 * X = 5");
  EXPECT_EQ(RightSideText("0.000", 1e-9L, 1), "1E-9") << "a right side that is not 0 keeps its digits too";
  EXPECT_EQ(RightSideText("0.000", 0, 1e-6L), "0.000");
}

// One equation writes its numbers one way: all as the formatter writes them, or all with the decimals
// the smallest needs for four significant digits.
TEST(SpaceNumberTextTest, AnEquationWritesItsNumbersOneWay) {
  DecimalComma = false;
  const auto three = [](Extended x) { return FixedText(x, 3, 10); };
  const auto result = [](Extended x) { return FormatResultNumber(true, x); };
  const struct {
    QList<Extended> values;
    bool result;
    Extended size;
    QStringList texts;
  } cases[] = {
      {{-4.5L, -1.0L / 6, 1.5L, -2.0L / 3}, false, 4.5L, {"-4.5000", "-0.1667", "1.5000", "-0.6667"}},
      {{-4.5L, -13.0L / 6, 0.5L, -10.5L}, false, 4.5L, {"-4.500", "-2.167", "0.500", "-10.500"}},
      {{-2.5L, -19.0L / 6, 2.5L, -2.0L / 3}, false, 3.2L, {"-2.5000", "-3.1667", "2.5000", "-0.6667"}},
      {{-4.5L, -1.0L / 6, 1.5L, -2.0L / 3}, true, 4.5L, {"-4.5", "-0.16667", "1.5", "-0.66667"}},
      {{1, 2e-7L, 3}, true, 0, {"1", "0.0000002", "3"}},
      {{1, -2e-7L, 0}, false, 0, {"1.0000000000", "-0.0000002000", "0.0000000000"}},
      {{1, 2e-11L}, false, 0, {"1E0", "2E-11"}},
      {{-12.5L, 2e-11L, 0}, false, 0, {"-1.25E1", "2E-11", "0"}},
      {{2.5L, 0}, false, 0, {"2.500", "0.000"}},
      {{1.0L / 3, 0.0004L}, true, 0, {"0.33333", "0.0004"}},
  };
  for (const auto& c : cases) {
    const QStringList texts = c.result ? EquationNumberTexts(c.values, result, c.size) : EquationNumberTexts(c.values, three, c.size);
    EXPECT_EQ(texts, c.texts) << texts.join(u' ').toStdString();
    for (qsizetype i = 0; i < c.values.size(); ++i)
      if (c.values[i] != 0) {
        EXPECT_NE(ExtendedFromText(texts[i]).value_or(0), 0) << texts[i].toStdString();
      }
  }
}

}  // namespace
}  // namespace kv
