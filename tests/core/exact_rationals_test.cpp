/*
 * Checks the conversions between decimal text, binary floating point and exact fractions. Text
 * must be parsed without any rounding, a number written as a short decimal must come back as that
 * decimal and not as its binary expansion, and a fraction must turn into an Extended within a
 * small relative error.
 */
#include "core/exact_rationals.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace kv {
namespace {

TEST(ExactRationalsTest, DecimalTextsAreReadExactly) {
  // A fraction built from a string is not reduced by GMP, and equality expects reduced operands,
  // so the expected text is in lowest terms: 99999999000001 shares no factor with 1000000.
  EXPECT_EQ(*RationalFromDecimal("99999999.000001"), mpq_class("99999999000001/1000000"));
  EXPECT_EQ(*RationalFromDecimal("-0.25"), mpq_class(-1, 4));
  EXPECT_EQ(*RationalFromDecimal("1.5E-7"), mpq_class(3, 20000000));
  EXPECT_EQ(*RationalFromDecimal("+2e+3"), mpq_class(2000));
  EXPECT_EQ(*RationalFromDecimal("7."), mpq_class(7));
  for (const char* bad : {"", "-", "1.2.3", "1e", "1e5x", "abc", "."}) EXPECT_FALSE(RationalFromDecimal(bad)) << bad;
}

TEST(ExactRationalsTest, NumbersReadFromTextsGiveTheirDecimalsBack) {
  // 0.1L is not exactly 1/10 in binary, so an exact expansion of its bits would fail here.
  EXPECT_EQ(RationalOfExtended(0.1L), mpq_class(1, 10));
  EXPECT_EQ(RationalOfExtended(99999999.000003L), mpq_class("99999999000003/1000000"));
  EXPECT_EQ(RationalOfExtended(-123456789012345678.0L), mpq_class("-123456789012345678"));
  EXPECT_EQ(RationalOfDouble(0.000001), mpq_class(1, 1000000));
  EXPECT_EQ(RationalOfDouble(99999999.000001), mpq_class("99999999000001/1000000"));
}

TEST(ExactRationalsTest, RationalsBecomeTheNearestExtendedWithinALastBit) {
  const struct {
    mpq_class q;
    Extended near;
  } cases[] = {
      {mpq_class(1, 3), 1.0L / 3}, {mpq_class(-2, 7), -2.0L / 7}, {mpq_class(749999, 250000), 2.999996L},
      {mpq_class("1/1000000000000000000000000000000"), 1e-30L}, {mpq_class("12345678901234567890123"), 1.2345678901234567890123e22L},
  };
  for (const auto& c : cases) {
    const Extended v = ExtendedOfRational(c.q);
    EXPECT_LE(std::fabs(v - c.near), std::fabs(c.near) * 2 * LDBL_EPSILON) << double(c.near);
  }
  // Zero and powers of two have exact binary forms, so no tolerance is allowed.
  EXPECT_EQ(ExtendedOfRational(mpq_class(0)), 0);
  EXPECT_EQ(ExtendedOfRational(mpq_class(1, 2)), 0.5L);
  EXPECT_EQ(ExtendedOfRational(mpq_class(-1024)), -1024.0L);
}

}  // namespace
}  // namespace kv
