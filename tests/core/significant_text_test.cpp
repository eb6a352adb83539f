// Result texts that keep the significant digits of small values.
#include <gtest/gtest.h>

#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "core/significant_text.h"

namespace kv {
namespace {

TEST(SignificantTextTest, SmallValuesKeepTheirDigitsAndExactOnesTheirFixedText) {
  DecimalComma = false;
  const struct {
    long double x;
    int decimals;
    const char* fixed;  // FixedSignificantText(x, decimals)
  } cases[] = {
      {9.5367431640625E-7L, 6, "9.53674E-7"},   // 0.000001 would be one digit
      {1.0L / 3000, 5, "0.000333333"},          // 0.00033
      {0.5L, 3, "0.500"},                       // exact: the fixed text stays
      {0.00033L, 5, "0.00033"},                 // exact to six digits
      {2.0L / 3, 3, "0.666667"},                // below 1 three decimals hold three digits
      {12.345678L, 3, "12.346"},                // four digits among the decimals and more
      {-1.0L / 7000, 6, "-0.000142857"},
      {0, 6, "0.000000"},
      {1e-300L, 3, "1E-300"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FixedSignificantText(c.x, c.decimals), c.fixed) << c.fixed;
  }
  // FormatFixed5 and the result text: from 0.01 on unchanged, below it the general text.
  EXPECT_EQ(Fixed5SignificantText(3.1220726E-5L), "0.0000312207");
  EXPECT_EQ(Fixed5SignificantText(0.0123456L), "0.01235");
  EXPECT_EQ(Fixed5SignificantText(2.00004L), "2.00004");
  EXPECT_EQ(ResultSignificantText(1.0L / 3000), "0.000333333");
  EXPECT_EQ(ResultSignificantText(0.25L), "0.25");
  EXPECT_EQ(ResultSignificantText(-2e-6L), "-2E-6");
  DecimalComma = true;
  EXPECT_EQ(FixedSignificantText(1.0L / 3000, 5), "0,000333333");
  EXPECT_EQ(FixedSignificantText(0.5L, 3), "0,500");
  DecimalComma = false;
}

// A digit cap ends the decimals where the digits end: no zeros stand in for the value's digits
// (references: the decimal values rounded half away from zero).
TEST(SignificantTextTest, ACappedTextShowsNoZerosPastItsDigits) {
  DecimalComma = false;
  const struct {
    long double x;
    int decimals, precision;
    const char* text;
  } cases[] = {
      {12407240.3489851L, 3, 10, "12407240.35"},     // was 12407240.350
      {12345.6789012345L, 8, 10, "12345.67890"},     // was 12345.67890000
      {-1234567.891L, 3, 8, "-1234567.9"},           // was -1234567.900
      {123456.789L, 3, 10, "123456.789"},            // within the digits: unchanged
      {1.0L / 3000, 6, 10, "0.000333333"},           // a small value keeps its digits as before
  };
  for (const auto& c : cases) EXPECT_EQ(FixedSignificantText(c.x, c.decimals, c.precision), c.text) << c.text;
}

}  // namespace
}  // namespace kv
