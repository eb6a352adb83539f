#include "plotting/value_tables.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/decimal_separator.h"

namespace kv {
namespace {

TEST(ValueTables, RowCountsComeFromTheRangeOnce) {
  struct Case {
    Extended from, to, step;
    long long count;
  };
  for (const Case& c : {Case{-1, 1, 0.1L, 20}, Case{0, 10, 0.001L, 10000}, Case{0, 1000, 0.001L, 1000000},
                        Case{0, 1.25L, 0.5L, 2}, Case{0, 1.75L, 0.5L, 4}, Case{1, -1, 0.5L, -4}}) {
    const std::optional<long long> count = ValueTableCount(c.from, c.to, c.step);
    ASSERT_TRUE(count);
    EXPECT_EQ(*count, c.count) << double(c.from) << " " << double(c.to) << " " << double(c.step);
  }
  EXPECT_FALSE(ValueTableCount(0, 1, 0));
  // 0 to 1.75 step 0.5 ends beyond the range at x = 2, as the count says.
  EXPECT_EQ(ValueTableX(0, 0.5L, 4), 2.0L);
  EXPECT_EQ(ValueTableX(-1, 0.1L, 10), 0.0L);
  EXPECT_EQ(ValueTableX(-0.3L, 0.1L, 3), 0.0L);
}

// A row stands on its decimal place, so that a pole or a kink there is met where the row says.
TEST(ValueTables, RowsStandOnTheirDecimalPlaces) {
  const struct {
    double from, step;
    long long i;
    Extended x;
  } cases[] = {{0, 0.2, 5, 1}, {0, 0.1, 5, 0.5L}, {0, 0.1, 3, 3 / 10.0L}, {-5, 0.001, 5300, 3 / 10.0L},
               {-3.14159, 0.1, 7, -2.44159L}, {1234, 0.5, 3, 1235.5L}, {-1, 0.05, 60, 2}};
  for (const auto& c : cases)
    EXPECT_EQ(ValueTableX(c.from, c.step, c.i), c.x) << c.from << " " << c.step << " " << c.i;
}

// The derivative column keeps only the decimals a slope through cancellation has, and those are right
// (references from mpmath); an ordinary slope keeps all six.
TEST(ValueTables, TheDerivativeColumnShowsOnlyTheRightDecimals) {
  DecimalComma = false;
  const struct {
    const char* f;
    Extended x;
    long double slope;
  } cases[] = {
      {"(1-COS(X))/X^2", 0.004L, -0.00033333297777793L},
      {"1000000*(1-COS(X))/X^2", 0.004L, -333.33297777793L},
      {"(E^X-1-X)/X^2", 0.002L, 0.166833433377794L},
      {"SIN(X)", 1, 0.540302305868139717L},
  };
  for (const auto& c : cases) {
    const QString shown = FunctionTableValues(c.f, c.x, true).derivative.trimmed();
    const qsizetype point = shown.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(shown.size() - point - 1);
    EXPECT_LE(std::fabs(shown.toDouble() - double(c.slope)), 0.5 * std::pow(10.0, -decimals) * 1.0001)
        << c.f << " " << shown.toStdString();
  }
  EXPECT_EQ(FunctionTableValues("SIN(X)", 1, true).derivative.trimmed(), "0.540302");
}

TEST(ValueTables, FunctionRowsAndUndefinedPoints) {
  DecimalComma = false;
  const FunctionTableRow pole = FunctionTableValues("1/X", ValueTableX(-1, 0.1L, 10), true);
  EXPECT_EQ(pole.x, "0.000000");
  EXPECT_EQ(pole.value, "not defined");
  EXPECT_EQ(pole.derivative, "not defined");
  const FunctionTableRow root = FunctionTableValues("SQRT(X)", -0.5L, true);
  EXPECT_EQ(root.value, "not defined");
  EXPECT_EQ(root.derivative, "not defined");
  const FunctionTableRow zero = FunctionTableValues("SQRT(X)", 0, true);
  EXPECT_EQ(zero.value, "0.000000");
  EXPECT_EQ(zero.derivative, "not defined");  // the slope is infinite there
  EXPECT_EQ(FunctionTableValues("X^2", 3, false).value, "9.000000");
  EXPECT_TRUE(FunctionTableValues("X^2", 3, false).derivative.isEmpty());
  EXPECT_EQ(ValueTableRow({"1.000000", "2.000000"}), " 1.000000\t2.000000");
  EXPECT_TRUE(ValueTableNumber(12345678901.0L).contains(u'E'));
}

TEST(ValueTables, PolarFormulasAndSpecialFunctionCells) {
  EXPECT_TRUE(PolarTableFormulaOk("W-COS(W)^2"));
  EXPECT_TRUE(PolarTableFormulaOk("X*W"));
  EXPECT_FALSE(PolarTableFormulaOk("K*W"));
  EXPECT_FALSE(PolarTableFormulaOk(""));
  EXPECT_FALSE(PolarTableFormulaOk("W+"));
  DecimalComma = false;
  EXPECT_EQ(SpecialFunctionValueText(1, 2, 0), "not defined");
  EXPECT_EQ(SpecialFunctionValueText(1, 2, 0.2), "4.59084371");
  EXPECT_EQ(SpecialFunctionValueText(0, 2, 1), "0.50000000");
  EXPECT_EQ(SpecialFunctionValueText(14, 3, 0), "near infinitely");
  EXPECT_FALSE(SpecialFunctionValueText(12, 0, -1));
  EXPECT_EQ(SpecialFunctionValueText(3, 0, -1), SpecialFunctionValueText(3, 0, 1));  // J0 is even
  EXPECT_EQ(SpecialFunctionValueText(1, 0, 60), "near infinitely");  // beyond 1e20
  EXPECT_EQ(SpecialFunctionValueText(5, 0, 1000), "near infinitely");
  EXPECT_EQ(SpecialFunctionTable()[0].overflowText, " infinitely");
  int withOrder = 0;
  for (const SpecialFunctionEntry& e : SpecialFunctionTable()) withOrder += e.usesOrder ? 1 : 0;
  EXPECT_EQ(withOrder, 5);  // entries 0, 7, 8, 11 and 14
}

}  // namespace
}  // namespace kv
