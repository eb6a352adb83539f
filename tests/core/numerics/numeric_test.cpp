// Tests of the shared numeric helpers.
#include "core/numerics/numeric.h"

#include "core/messages.h"

#include <gtest/gtest.h>

#include "support/message_recorder.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

namespace kv {
namespace {

constexpr Extended kPi = std::numbers::pi_v<Extended>;

using testing_support::MessageRecorder;

// EXPECT_NEAR takes its arguments as double, and doubles near 1.5 lie about 2.2e-16 apart, so a
// tolerance of 1e-18 asks that both sides round to the same double.
TEST(Numeric, SafeArcCosInsideTheBand) {
  EXPECT_NEAR(SafeArcCos(0), kPi / 2, 1e-18);
  EXPECT_NEAR(SafeArcCos(0.5L), kPi / 3, 1e-18);
  EXPECT_NEAR(SafeArcCos(-0.5L), 2 * kPi / 3, 1e-18);
  // Just below the band the true arc cosine is kept (about 4.69e-4, far from the clamped 1.4e-7).
  EXPECT_NEAR(SafeArcCos(0.99999989L), std::acos(0.99999989L), 1e-15);
}

// From |x| = 0.9999999 on, the argument is replaced by a fixed value, so the result jumps there:
// the true arc cosine of 0.9999999 is about 4.47e-4, the clamped one 1.41365e-7. Arguments outside
// [-1, 1], for which std::acos gives NaN, get the same finite results.
TEST(Numeric, SafeArcCosClampsFromTheBandOn) {
  // 1.41365e-7 and 3.14159220631 are the arc cosines of the replacement values as doubles.
  for (Extended x : {0.9999999L, 0.99999995L, 1.0L, 1.2L})
    EXPECT_NEAR(SafeArcCos(x), 1.41365e-7L, 1e-11L) << double(x);
  for (Extended x : {-0.9999999L, -1.0L, -5.0L})
    EXPECT_NEAR(SafeArcCos(x), 3.14159220631L, 5e-12L) << double(x);
  // A NaN must come through as NaN: the clamping may not turn an undefined argument into an
  // ordinary angle.
  EXPECT_TRUE(std::isnan(SafeArcCos(std::numeric_limits<Extended>::quiet_NaN())));
}

// Both functions must clamp at the same arguments with matching replacement values, or the
// identity arcsin x = π/2 - arccos x would break at the band's edge. The list therefore has values
// inside the band, on its edge and beyond ±1.
TEST(Numeric, SafeArcSinMatchesArcCosAndClamps) {
  EXPECT_NEAR(SafeArcSin(0.5L), kPi / 6, 1e-18);
  EXPECT_NEAR(SafeArcSin(-0.5L), -kPi / 6, 1e-18);
  for (Extended x : {0.0L, 0.3L, -0.7L, 0.9999999L, 1.0L, 1.5L, -0.9999999L, -1.0L, -2.0L})
    EXPECT_NEAR(SafeArcSin(x), kPi / 2 - SafeArcCos(x), 1e-17L) << double(x);
  EXPECT_NEAR(SafeArcSin(2), kPi / 2 - 1.41365e-7L, 1e-11L);
}

// The product runs x·(x-1)·… over the factors above 1, so 2.5 gives 2.5·1.5 = 3.75 and not the
// gamma function's 3.32. For 1, 0 and -3 no factor is left and the empty product 1 results.
TEST(Numeric, FactorialValues) {
  struct Case {
    Extended x, expected;
  };
  for (const Case& c : {Case{5, 120}, Case{0, 1}, Case{1, 1}, Case{-3, 1}, Case{2.5L, 3.75L},
                        Case{1.5L, 1.5L}, Case{20, 2432902008176640000.0L}})
    EXPECT_EQ(Factorial(false, c.x), c.expected) << double(c.x);
  // 1754! ≈ 1.979e4930 is the last one inside the extended range.
  const Extended last = Factorial(false, 1754);
  // The size is compared through its logarithm because EXPECT_NEAR works in double, where a value
  // near 1e4930 would become infinite.
  EXPECT_TRUE(std::isfinite(last));
  EXPECT_NEAR(double(std::log10(last)), 4930.2965, 1e-3);
}

// Zero can serve as the failure mark because the values that succeed are at least 1. Minus
// infinity is refused, although a finite negative number such as -3 gives 1.
TEST(Numeric, FactorialFailuresGiveZero) {
  MessageRecorder recorder;
  const Extended inf = std::numeric_limits<Extended>::infinity();
  for (Extended x : {1755.0L, 1e30L, 1e4000L, inf, -inf, std::numeric_limits<Extended>::quiet_NaN()})
    EXPECT_EQ(Factorial(false, x), 0) << double(x);
  EXPECT_TRUE(recorder.Requests().isEmpty());
}

TEST(Numeric, FactorialWarnsOnlyOnFailure) {
  MessageRecorder recorder;
  EXPECT_EQ(Factorial(true, 6), 720);
  EXPECT_TRUE(recorder.Requests().isEmpty());
  EXPECT_EQ(Factorial(true, 1755), 0);
  // This has to be an ASSERT: with no recorded request, the indexing below would read past the end
  // of the list.
  ASSERT_EQ(recorder.Requests().size(), 1);
  EXPECT_EQ(recorder.Requests()[0].catalogueIndex, 68);
  EXPECT_EQ(recorder.Requests()[0].type, MsgError);
}

// For a negative n the falling product still applies: -3 over 2 is (-3)(-4)/2 = 6 and -3 over 3 is
// (-3)(-4)(-5)/6 = -10. A negative k gives 0, as does a k above a non-negative n.
TEST(Numeric, BinomialValues) {
  struct Case {
    int n, k;
    Extended expected;
  };
  for (const Case& c : {Case{5, 2, 10}, Case{5, 0, 1}, Case{3, 5, 0}, Case{5, 5, 1}, Case{0, 0, 1},
                        Case{10, 3, 120}, Case{5, -1, 0}, Case{-3, 2, 6}, Case{-3, 3, -10},
                        Case{1000000, 2, 499999500000.0L}, Case{5, 2000000000, 0}})
    EXPECT_EQ(Binomial(c.n, c.k), c.expected) << c.n << " over " << c.k;
}

TEST(Numeric, BinomialBeyondTheRangeOfItsFactors) {
  // 3000·2999···1501 overflows on its own, the coefficient itself (about 1e901) does not.
  const Extended logExpected = std::lgamma(3001.0L) - 2 * std::lgamma(1501.0L);
  // The expected value is built from logarithms since 3000! itself lies far beyond the extended
  // range. The ASSERT below comes first because a refused coefficient is 0 and has no finite
  // logarithm.
  const Extended value = Binomial(3000, 1500);
  ASSERT_GT(value, 0);
  EXPECT_NEAR(double(std::log(value) - logExpected), 0, 1e-12);
  // By symmetry both coefficients are equal; their ratio is tested because at about 1.6e28 an
  // absolute tolerance would say little.
  EXPECT_NEAR(double(Binomial(3000, 2990) / Binomial(3000, 10)), 1, 1e-15);
  // Coefficients beyond the extended range give 0.
  EXPECT_EQ(Binomial(100000, 50000), 0);
  EXPECT_EQ(Binomial(2000000000, 1000000000), 0);
  // Written with a positive upper number, this coefficient is 2999999999 over 1000000000, and that
  // upper number no longer fits a 32-bit int.
  EXPECT_EQ(Binomial(-2000000000, 1000000000), 0);
}

// Opposite directions count as parallel, and so does a zero vector with whatever it is paired
// with. In the last case 1 + 2^-52 is the next double above 1, so the cross product differs from
// zero by just 2^-52.
TEST(Numeric, VectorsNotParallel) {
  struct Case {
    std::array<double, 6> v;
    bool expected;
  };
  for (const Case& c : {Case{{1, 2, 3, 2, 4, 6}, false}, Case{{1, 0, 0, 0, 1, 0}, true},
                        Case{{1, 2, 3, -0.5, -1, -1.5}, false}, Case{{0, 0, 0, 1, 2, 3}, false},
                        // No tolerance: the smallest difference in a component counts.
                        Case{{1, 1, 1, 1, 1, 1 + 0x1p-52}, true}})
    EXPECT_EQ(VectorsNotParallel(c.v), c.expected) << c.v[3] << " " << c.v[4] << " " << c.v[5];
  EXPECT_TRUE(VectorsNotParallel(0, 0, 1, 1, 0, 0));
  // Only the first six values count; fewer than six give false.
  const std::vector<double> seven{1, 0, 0, 0, 1, 0, 99};
  EXPECT_TRUE(VectorsNotParallel(seven));
  // Too few values give the same false as parallel vectors, so a caller can't tell the two apart
  // from the result.
  const std::vector<double> five{1, 0, 0, 0, 1};
  EXPECT_FALSE(VectorsNotParallel(five));
}

// The result is text and not bound to 64 bits: a 1 followed by 20 hex zeros is 16^20 = 2^80. An
// empty text is accepted as 0.
TEST(Numeric, HexToDec) {
  struct Case {
    const char* hex;
    const char* dec;
  };
  for (const Case& c : {Case{"FF", "255"}, Case{"7FFFFFFF", "2147483647"}, Case{"FFFFFFFF", "4294967295"},
                        Case{"80000000", "2147483648"}, Case{"0", "0"}, Case{"", "0"}, Case{"00A", "10"},
                        Case{"ff", "255"}, Case{"FFFFFFFFFFFFFFFF", "18446744073709551615"},
                        Case{"100000000000000000000", "1208925819614629174706176"}}) {
    // The flag starts with the opposite of the expected outcome, so the check fails if the call
    // leaves it unwritten.
    bool ok = false;
    EXPECT_EQ(HexToDec(c.hex, &ok), c.dec) << c.hex;
    EXPECT_TRUE(ok) << c.hex;
  }
  bool ok = true;
  EXPECT_EQ(HexToDec("1G", &ok), "");
  EXPECT_FALSE(ok);
}

// Negative numbers are written as a sign and a magnitude, not in two's complement. Zero alone is
// padded, to 32 digits. The magnitude of the smallest 64-bit value, 2^63, doesn't fit
// std::int64_t, so a plain negation before the conversion would overflow.
TEST(Numeric, IntToBin) {
  EXPECT_EQ(IntToBin(5), "101");
  EXPECT_EQ(IntToBin(-5), "-101");
  EXPECT_EQ(IntToBin(1), "1");
  EXPECT_EQ(IntToBin(0), QString(32, u'0'));
  EXPECT_EQ(IntToBin(std::numeric_limits<std::int32_t>::min()), "-1" + QString(31, u'0'));
  EXPECT_EQ(IntToBin(std::numeric_limits<std::int32_t>::max()), QString(31, u'1'));
  EXPECT_EQ(IntToBin(std::numeric_limits<std::int64_t>::min()), "-1" + QString(63, u'0'));
}

// Decimal digits are not held to the base but enter with their own value: "12" in base 2 is 1·2 +
// 2 = 4 and "18" in base 8 is 1·8 + 8 = 16. Twenty-one octal sevens fill exactly 63 bits.
TEST(Numeric, BinToIntAndOctToInt) {
  struct Case {
    const char* text;
    int base;
    std::int64_t expected;
  };
  for (const Case& c : {Case{"1010", 2, 10}, Case{"0", 2, 0}, Case{"", 2, 0},
                        Case{"11111111111111111111111111111111", 2, 4294967295}, Case{"12", 2, 4},
                        Case{"777", 8, 511}, Case{"10", 8, 8}, Case{"18", 8, 16},
                        Case{"777777777777777777777", 8, std::numeric_limits<std::int64_t>::max()}}) {
    bool ok = false;
    EXPECT_EQ(c.base == 2 ? BinToInt(c.text, &ok) : OctToInt(c.text, &ok), c.expected) << c.text;
    EXPECT_TRUE(ok) << c.text;
  }
  // The limit applies to the value and not to the length: 100 leading zeros are harmless, whereas
  // 64 ones are refused below.
  EXPECT_EQ(BinToInt(QString(100, u'0') + "101"), 5);
  EXPECT_EQ(BinToInt(QString(63, u'1')), std::numeric_limits<std::int64_t>::max());
  for (const QString& bad : {QString("1x"), QString("-1"), QString(" 1"), QString(64, u'1')}) {
    bool ok = true;
    // A refused text gives 0, which is also the value of "0" and of an empty text; the flag alone
    // separates them.
    EXPECT_EQ(BinToInt(bad, &ok), 0) << bad.toStdString();
    EXPECT_FALSE(ok) << bad.toStdString();
  }
  bool ok = true;
  // This is 8^21 = 2^63, one more than the largest std::int64_t.
  EXPECT_EQ(OctToInt("1000000000000000000000", &ok), 0);
  EXPECT_FALSE(ok);
}

TEST(Numeric, DecToOctAndDecToHex) {
  EXPECT_EQ(DecToOct("8"), "10");
  EXPECT_EQ(DecToOct("511"), "777");
  // The two conversions differ here: octal gives an empty text for zero and for negative numbers,
  // hex gives "0" and a signed magnitude.
  EXPECT_EQ(DecToOct("0"), "");
  EXPECT_EQ(DecToOct("-8"), "");
  EXPECT_EQ(DecToHex("255"), "FF");
  EXPECT_EQ(DecToHex("0"), "0");
  EXPECT_EQ(DecToHex("4294967295"), "FFFFFFFF");
  EXPECT_EQ(DecToHex("-255"), "-FF");
  EXPECT_EQ(DecToHex("-9223372036854775808"), "-8000000000000000");
  for (const char* bad : {"", "12a", "9223372036854775808", "1.5"}) {
    bool okOct = true, okHex = true;
    EXPECT_EQ(DecToOct(bad, &okOct), "") << bad;
    EXPECT_EQ(DecToHex(bad, &okHex), "") << bad;
    EXPECT_FALSE(okOct) << bad;
    EXPECT_FALSE(okHex) << bad;
  }
}

// The values are all positive: DecToOct has no digits for zero or negative numbers, and BinToInt
// refuses the minus sign that IntToBin writes.
TEST(Numeric, NumberSystemsRoundTrip) {
  for (std::int64_t v :
       {std::int64_t(1), std::int64_t(7), std::int64_t(8), std::int64_t(4095), std::int64_t(123456789),
        std::int64_t(2147483647), std::numeric_limits<std::int64_t>::max()}) {
    const QString dec = QString::number(v);
    EXPECT_EQ(OctToInt(DecToOct(dec)), v) << v;
    EXPECT_EQ(HexToDec(DecToHex(dec)), dec) << v;
    EXPECT_EQ(BinToInt(IntToBin(v)), v) << v;
  }
}

// The plane a·x + b·y + c·z + d = 0. At gives the left side, which is zero for a point on the
// plane; with Extended arguments the sum is formed in extended precision.
struct Plane {
  double a, b, c, d;
  Extended At(Extended x, Extended y, Extended z) const { return a * x + b * y + c * z + d; }
};

// The library function takes both normals first and the two constants last, so the members can't
// be passed plane by plane.
bool FindPoint(const Plane& p, const Plane& q) {
  return FindPlanesCommonPoint(p.a, p.b, p.c, q.a, q.b, q.c, p.d, q.d);
}

TEST(Numeric, FindPlanesCommonPointAttemptsInOrder) {
  // x + 2y + z - 4 = 0 and 2x + y + 3z - 5 = 0: the first attempt (z = 0).
  ASSERT_TRUE(FindPlanesCommonPoint(1, 2, 1, 2, 1, 3, -4, -5));
  EXPECT_DOUBLE_EQ(PlanesPointX, 2);
  EXPECT_DOUBLE_EQ(PlanesPointY, 1);
  EXPECT_DOUBLE_EQ(PlanesPointZ, 0);
  // x + y + z - 3 = 0 and x - y + 2z - 1 = 0: the first attempt is skipped, the second (x = 0) applies.
  ASSERT_TRUE(FindPlanesCommonPoint(1, 1, 1, 1, -1, 2, -3, -1));
  // With x = 0 the planes leave y + z = 3 and 2z - y = 1; adding them gives 3z = 4.
  EXPECT_DOUBLE_EQ(PlanesPointX, 0);
  EXPECT_DOUBLE_EQ(PlanesPointY, 5.0 / 3);
  EXPECT_DOUBLE_EQ(PlanesPointZ, 4.0 / 3);
}

TEST(Numeric, FindPlanesCommonPointWhenEveryAttemptIsSkipped) {
  // x + y + z = 3 and x - y - z = 1 meet in the line x = 2, y + z = 1; all three attempts skip them.
  ASSERT_TRUE(FindPlanesCommonPoint(1, 1, 1, 1, -1, -1, -3, -1));
  EXPECT_DOUBLE_EQ(PlanesPointX, 2);
  // The common line runs along (0, 1, -1), so y and z are free as long as their sum is 1; the test
  // doesn't fix which point is chosen.
  EXPECT_NEAR(PlanesPointY + PlanesPointZ, 1, 1e-15);
}

TEST(Numeric, FindPlanesCommonPointLiesOnBothPlanes) {
  const std::array<std::array<Plane, 2>, 6> pairs{{
      {{{1, 1, 1, -3}, {1, -1, -1, -1}}},
      {{{0, 1, 1, -1}, {1, 0, 0, -2}}},  // A1 = 0: no division by it
      {{{0, 0, 1, -5}, {0, 1, 0, 4}}},   // A1 = B1 = 0
      {{{2, -3, 0.5, 7}, {-1, 4, 2, -3}}},
      {{{1, 1, 0, 0}, {1, 1, 1e-9, -1}}},  // nearly parallel: a far point
      {{{3, 0, 0, -6}, {0, 0, 2, 8}}},
  }};
  for (const auto& pair : pairs) {
    ASSERT_TRUE(FindPoint(pair[0], pair[1])) << pair[0].a << " " << pair[1].a;
    // Rounding in the plane equation grows with the coordinates. For the nearly parallel pair,
    // subtracting the equations gives 1e-9·z = 1, so z is 1e9 and an absolute limit of 1e-14 could
    // not be met. The leading 1 keeps the divisor from vanishing.
    const Extended scale = 1 + std::fabs(PlanesPointX) + std::fabs(PlanesPointY) + std::fabs(PlanesPointZ);
    EXPECT_NEAR(double(pair[0].At(PlanesPointX, PlanesPointY, PlanesPointZ) / scale), 0, 1e-14);
    EXPECT_NEAR(double(pair[1].At(PlanesPointX, PlanesPointY, PlanesPointZ) / scale), 0, 1e-14);
  }
}

TEST(Numeric, FindPlanesCommonPointRefusesParallelPlanes) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::array<std::array<Plane, 2>, 4> pairs{{
      {{{1, 1, 1, -1}, {2, 2, 2, -5}}},  // parallel
      {{{1, 2, 3, -1}, {2, 4, 6, -2}}},  // identical
      {{{0, 0, 0, 1}, {1, 2, 3, 4}}},    // no normal
      {{{inf, 1, 1, 0}, {1, 2, 3, 4}}},
  }};
  for (const auto& pair : pairs) {
    // The point is returned in globals, so recognisable values are set before each call to show
    // that a refusal leaves the former point in place.
    PlanesPointX = 7;
    PlanesPointY = 8;
    PlanesPointZ = 9;
    EXPECT_FALSE(FindPoint(pair[0], pair[1])) << pair[0].a << " " << pair[1].a;
    EXPECT_EQ(PlanesPointX, 7);
    EXPECT_EQ(PlanesPointY, 8);
    EXPECT_EQ(PlanesPointZ, 9);
  }
}

TEST(Numeric, TriangleCentresOfRightTriangles) {
  TriangleCentres(0, 0, 4, 0, 0, 3);
  // In the 3-4-5 triangle the inradius is (3 + 4 - 5)/2 = 1, which puts the incentre at (1, 1).
  // The circumcentre of a right triangle is the midpoint of its hypotenuse.
  EXPECT_NEAR(double(IncentreX), 1, 1e-15);
  EXPECT_NEAR(double(IncentreY), 1, 1e-15);
  EXPECT_NEAR(double(CircumcentreX), 2, 1e-8);
  EXPECT_NEAR(double(CircumcentreY), 1.5, 1e-8);
  // A horizontal side P1P3 and a vertical side P2P3: both perpendicular bisectors are axis parallel.
  TriangleCentres(0, 0, 4, 3, 4, 0);
  EXPECT_NEAR(double(IncentreX), 3, 1e-8);
  EXPECT_NEAR(double(IncentreY), 1, 1e-8);
  EXPECT_NEAR(double(CircumcentreX), 2, 1e-8);
  EXPECT_NEAR(double(CircumcentreY), 1.5, 1e-8);
}

TEST(Numeric, TriangleCentresOfAGeneralTriangle) {
  const Extended x1 = 1, y1 = 2, x2 = 7, y2 = 3, x3 = 2, y3 = 8;
  const Extended a = std::hypot(x3 - x2, y3 - y2), b = std::hypot(x3 - x1, y3 - y1),
                 c = std::hypot(x2 - x1, y2 - y1);
  // The expected centres come from closed formulas: the incentre weights each corner by the length
  // of the opposite side, and d is four times the signed area. Here d = 2·(-5 + 42 - 2) = 70, so
  // the circumcentre's x is 255/70.
  const Extended d = 2 * (x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2));
  const Extended s1 = x1 * x1 + y1 * y1, s2 = x2 * x2 + y2 * y2, s3 = x3 * x3 + y3 * y3;
  TriangleCentres(x1, y1, x2, y2, x3, y3);
  EXPECT_NEAR(double(IncentreX), double((a * x1 + b * x2 + c * x3) / (a + b + c)), 1e-12);
  EXPECT_NEAR(double(IncentreY), double((a * y1 + b * y2 + c * y3) / (a + b + c)), 1e-12);
  EXPECT_NEAR(double(CircumcentreX), double((s1 * (y2 - y3) + s2 * (y3 - y1) + s3 * (y1 - y2)) / d), 1e-12);
  EXPECT_NEAR(double(CircumcentreY), double((s1 * (x3 - x2) + s2 * (x1 - x3) + s3 * (x2 - x1)) / d), 1e-12);
}

TEST(Numeric, TriangleCentresOfDegenerateTrianglesChangeNothing) {
  for (const std::array<Extended, 6>& t :
       {std::array<Extended, 6>{0, 0, 1, 0, 3, 0}, std::array<Extended, 6>{2, 2, 2, 2, 2, 2},
        std::array<Extended, 6>{0, 0, 0, 1, 0, 3}}) {
    // Four different values are used so that an exchange between the results would show up as well
    // as an overwrite. Corners on one line or in one point have no circumcentre.
    IncentreX = 11;
    IncentreY = 12;
    CircumcentreX = 13;
    CircumcentreY = 14;
    TriangleCentres(t[0], t[1], t[2], t[3], t[4], t[5]);
    EXPECT_EQ(IncentreX, 11) << double(t[2]);
    EXPECT_EQ(IncentreY, 12);
    EXPECT_EQ(CircumcentreX, 13);
    EXPECT_EQ(CircumcentreY, 14);
  }
}

}  // namespace
}  // namespace kv
