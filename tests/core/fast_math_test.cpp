#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/fast_math.h"

namespace kv::fastmath {
namespace {

// Relative distance from the C library's long double result, with an absolute floor for results
// that are zero.
long double Distance(long double ours, long double reference) {
  return std::fabs(ours - reference) / std::max(std::fabs(reference), 1e-300L);
}

constexpr long double kAgreement = 5e-16L;  // the same 15 significant digits and a margin

TEST(FastMath, SineAndCosineAgreeWithTheLibraryEverywhere) {
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> wide(-1e6, 1e6), narrow(-10, 10);
  for (int i = 0; i < 200000; ++i) {
    const long double x = i % 2 ? wide(rng) : narrow(rng);
    ASSERT_LE(Distance(Sin(x), std::sin(x)), kAgreement) << double(x);
    ASSERT_LE(Distance(Cos(x), std::cos(x)), kAgreement) << double(x);
    long double s, c;
    SinCos(x, s, c);
    ASSERT_EQ(s, Sin(x));
    ASSERT_EQ(c, Cos(x));
  }
  // Close to the zeros, where reducing in double precision would lose every digit.
  for (int k = -1000; k <= 1000; ++k) {
    const long double x = k * kPi / 2 + 1e-9L;
    ASSERT_LE(Distance(Sin(x), std::sin(x)), kAgreement) << k;
    ASSERT_LE(Distance(Cos(x), std::cos(x)), kAgreement) << k;
  }
  EXPECT_EQ(Sin(1e20L), std::sin(1e20L));
}

TEST(FastMath, ExponentialAndLogarithmAgreeWithTheLibrary) {
  std::mt19937_64 rng(11);
  std::uniform_real_distribution<double> exponent(-690, 690), magnitude(-300, 300);
  for (int i = 0; i < 200000; ++i) {
    const long double x = exponent(rng);
    ASSERT_LE(Distance(Exp(x), std::exp(x)), kAgreement) << double(x);
    const long double y = std::pow(10.0L, static_cast<long double>(magnitude(rng)));
    ASSERT_LE(Distance(Log(y), std::log(y)), kAgreement) << double(y);
  }
  for (long double d : {1e-15L, -1e-15L, 1e-9L, -3e-5L, 0.41L, -0.29L}) {
    const long double y = 1 + d;
    ASSERT_LE(Distance(Log(y), std::log(y)), kAgreement) << double(d);
  }
  EXPECT_EQ(Log(1.0L), 0);
  EXPECT_TRUE(std::isinf(Exp(20000.0L)));
  EXPECT_EQ(Exp(-20000.0L), 0);
  EXPECT_TRUE(std::isnan(Log(-1.0L)));
  EXPECT_TRUE(std::isinf(Log(0.0L)));
  EXPECT_LE(Distance(Log(1e4000L), std::log(1e4000L)), kAgreement);
}

}  // namespace
}  // namespace kv::fastmath
