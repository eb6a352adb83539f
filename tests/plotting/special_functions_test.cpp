/*
 * Compares the Bessel, gamma and beta functions with their standard library counterparts over
 * grids of arguments, then checks what a grid can miss: exact values at zero, symmetry, order one,
 * and arguments with no finite result. Tolerances are mostly relative for large values and
 * absolute for small ones.
 */
#include "plotting/special_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace kv {
namespace {

// Pairs one implementation with its reference and the range on which both are compared. The ranges
// for Y and K start above 0 because these functions diverge there.
struct BesselFamily {
  std::string name;
  std::function<double(int, double)> ours;  // order 0, 1 or n
  std::function<double(int, double)> library;
  double from, to;
};

// Orders 0 and 1 have functions of their own, so the general one is reached here only from order 2
// upwards.
double OursOfOrder(int n, double x, double (*zero)(double), double (*one)(double), double (*many)(int, double)) {
  return n == 0 ? zero(x) : (n == 1 ? one(x) : many(n, x));
}

TEST(SpecialFunctions, BesselFunctionsAgreeWithTheLibraryForOrdersZeroToTen) {
  const std::vector<BesselFamily> families = {
      {"J", [](int n, double x) { return OursOfOrder(n, x, BesselJ0, BesselJ1, BesselJn); },
       [](int n, double x) { return std::cyl_bessel_j(double(n), x); }, 0.5, 30},
      {"Y", [](int n, double x) { return OursOfOrder(n, x, BesselY0, BesselY1, BesselYn); },
       [](int n, double x) { return std::cyl_neumann(double(n), x); }, 0.5, 30},
      {"I", [](int n, double x) { return OursOfOrder(n, x, BesselI0, BesselI1, BesselIn); },
       [](int n, double x) { return std::cyl_bessel_i(double(n), x); }, 0, 20},
      {"K", [](int n, double x) { return OursOfOrder(n, x, BesselK0, BesselK1, BesselKn); },
       [](int n, double x) { return std::cyl_bessel_k(double(n), x); }, 0.2, 20},
  };
  for (const BesselFamily& f : families) {
    // The 1e-9 in the bound below keeps the end point in the run although repeated adding of 0.05
    // gathers rounding errors.
    for (int n = 0; n <= 10; ++n) {
      // A step that hits the branch points 2, 3.75 and 8 and lies between them elsewhere.
      for (double x = f.from; x <= f.to + 1e-9; x += 0.05) {
        const double expected = f.library(n, x);
        // The allowed error is 3e-7 up to a magnitude of 1 and grows with the value beyond it: for
        // 1000 it is 3e-4.
        EXPECT_NEAR(f.ours(n, x), expected, 3e-7 * std::max(1.0, std::fabs(expected)))
            << f.name << n << "(" << x << ")";
      }
    }
  }
}

TEST(SpecialFunctions, GammaLogGammaAndBetaAgreeWithTheLibrary) {
  for (double x = 0.01; x <= 30; x += 0.01) {
    EXPECT_NEAR(GammaFunction(x), std::tgamma(x), 1e-9 * std::tgamma(x)) << x;
    // The logarithm passes through zero at 1 and 2, where a purely relative tolerance would shrink
    // to nothing; hence the floor of 1.
    EXPECT_NEAR(LogGamma(x), std::lgamma(x), 1e-9 * std::max(1.0, std::fabs(std::lgamma(x)))) << x;
  }
  for (double a = 0.05; a <= 30; a += 0.45) {
    for (double b = 0.05; b <= 30; b += 0.7) {
      const double expected = std::beta(a, b);
      // Beta becomes far smaller than 1e-9 when both arguments are large, so a fixed tolerance
      // would accept almost anything there.
      EXPECT_NEAR(BetaFunction(a, b), expected, 1e-9 * expected) << a << ", " << b;
      EXPECT_DOUBLE_EQ(BetaFunction(a, b), BetaFunction(b, a));
    }
  }
  EXPECT_NEAR(GammaFunction(1), 1.0, 1e-9);
  EXPECT_NEAR(GammaFunction(2), 1.0, 1e-9);
  // B(2, 1) = Γ(2)·Γ(1) / Γ(3) = 1·1 / 2 = 0.5.
  EXPECT_NEAR(BetaFunction(2, 1), 0.5, 1e-9);
}

TEST(SpecialFunctions, ValuesAtZeroSymmetryAndTheOrderOneCases) {
  EXPECT_EQ(BesselI0(0), 1.0);
  // The recurrence between orders contains 2n/x, which cannot be evaluated at 0, yet the result
  // must be exactly zero.
  for (int n = 1; n <= 12; ++n) {
    EXPECT_EQ(BesselIn(n, 0), 0.0) << n;
    EXPECT_EQ(BesselJn(n, 0), 0.0) << n;
  }
  // The values 7.9 and 8.0 lie just below and on the branch point 8.
  for (double x : {0.3, 2.0, 7.9, 8.0, 12.5}) {
    EXPECT_NEAR(BesselJn(1, x), BesselJ1(x), 1e-8) << x;  // below 1 by the downward recurrence
    // Exact equality holds K and Y of order 1 to the very result of the dedicated function, unlike
    // J above.
    EXPECT_EQ(BesselKn(1, x), BesselK1(x)) << x;
    EXPECT_EQ(BesselYn(1, x), BesselY1(x)) << x;
    EXPECT_EQ(BesselJ1(-x), -BesselJ1(x)) << x;
    EXPECT_EQ(BesselI1(-x), -BesselI1(x)) << x;
    // Odd orders change sign with x and even orders do not, so order 3 is negated and order 2 is
    // not.
    EXPECT_NEAR(BesselJn(3, -x), -BesselJn(3, x), 1e-15) << x;
    EXPECT_NEAR(BesselJn(2, -x), BesselJn(2, x), 1e-15) << x;
    EXPECT_NEAR(BesselIn(3, -x), -BesselIn(3, x), 1e-12 * std::max(1.0, BesselIn(3, x))) << x;
  }
  // Order 2 at 1.5 lies on the downward recurrence, at 3 on the upward one; both are right.
  EXPECT_NEAR(BesselJn(2, 1.5), std::cyl_bessel_j(2.0, 1.5), 1e-8);
  EXPECT_NEAR(BesselJn(2, 3.0), std::cyl_bessel_j(2.0, 3.0), 1e-8);
  // Negative zero counts as not negative, so the sign bit alone must not decide.
  EXPECT_EQ(SignOf(-0.0), 1.0);
  EXPECT_EQ(SignOf(-2.0), -1.0);
}

// Infinity and NaN both satisfy these checks; which of the two comes back is left open.
TEST(SpecialFunctions, ArgumentsOutsideTheDomainGiveNoFiniteValue) {
  for (double x : {0.0, -1.0}) {
    EXPECT_FALSE(std::isfinite(BesselK0(x))) << x;
    EXPECT_FALSE(std::isfinite(BesselK1(x))) << x;
    EXPECT_FALSE(std::isfinite(BesselKn(3, x))) << x;
    EXPECT_FALSE(std::isfinite(BesselY0(x))) << x;
    EXPECT_FALSE(std::isfinite(BesselY1(x))) << x;
    EXPECT_FALSE(std::isfinite(BesselYn(3, x))) << x;
    EXPECT_FALSE(std::isfinite(LogGamma(x))) << x;
    EXPECT_FALSE(std::isfinite(GammaFunction(x))) << x;
  }
  // Γ(200) = 199! and I0(1000), roughly e^1000 / 79, both exceed the largest double of about
  // 1.8e308.
  EXPECT_FALSE(std::isfinite(GammaFunction(200)));
  EXPECT_FALSE(std::isfinite(BesselI0(1000)));
  // A negative order counts as outside the domain, even though J of order -1 is defined
  // mathematically.
  EXPECT_FALSE(std::isfinite(BesselJn(-1, 1.0)));
}

}  // namespace
}  // namespace kv
