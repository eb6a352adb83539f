/*
 * Runs the prime number searches over fixed ranges and compares their finished text lines, counts
 * and refusal messages, then checks the helpers beneath them. Searches report progress through a
 * callback and can be stopped by a flag, which one test sets from inside that callback. The
 * decomposition into two squares is compared with a plain search, and the sieve is checked at its
 * first and last sections.
 */
#include "tools/numbers/prime_numbers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/qt_print.h"

namespace kv {
namespace {

TEST(PrimeKinds, ExampleRanges) {
  struct Case {
    PrimeKind kind;
    qint32 from, to;
    int lines;
    const char* first;
    const char* last;
  };
  // A line count of 0 beside an expected first or last line means that the count is not checked;
  // with both texts null it demands an empty result. The Factors row has 50 lines for 0 to 100,
  // which fits the odd numbers 1 to 99.
  const Case cases[] = {
      {PrimeKind::Primes, 1, 300, 62, "       2", "       293"},
      {PrimeKind::Twins, 200, 888, 20, "227\t229", "881\t883"},
      {PrimeKind::Quadruplets, 0, 1000, 5, "5\t7\t11\t13", "821\t823\t827\t829"},
      {PrimeKind::Factors, 0, 100, 50, "1\t=  1", "99\t=  3*3*11"},
      {PrimeKind::Euler, 100, 200, 101, "f (100)\t=  40", "f (200)\t=  80"},
      {PrimeKind::FourNPlusOne, 1, 1000, 80, "5\t =   1^2 + 2^2", "997\t =   6^2 + 31^2"},
      {PrimeKind::Cousin, 1, 1000, 40, "7\t11", nullptr},
      {PrimeKind::Sexy, 1, 1000, 74, "5\t11", nullptr},
      {PrimeKind::FourNPlusOne, 1, 401, 0, nullptr, "401\t =   1^2 + 20^2"},
      {PrimeKind::FourNPlusOne, 1, 400, 0, nullptr, "397\t =   6^2 + 19^2"},
      {PrimeKind::FourNPlusOne, 1, 405, 0, nullptr, "401\t =   1^2 + 20^2"},
      {PrimeKind::FourNPlusOne, 6, 13, 1, "13\t =   2^2 + 3^2", nullptr},
      {PrimeKind::FourNPlusOne, 10, 12, 0, nullptr, nullptr},
      {PrimeKind::FourNPlusOne, 13, 13, 1, "13\t =   2^2 + 3^2", nullptr},
      {PrimeKind::FourNPlusOne, 0, 3, 0, nullptr, nullptr},
      {PrimeKind::FourNPlusOne, 2, 20, 3, "5\t =   1^2 + 2^2", "17\t =   1^2 + 4^2"},
  };
  for (const Case& c : cases) {
    const PrimeRun run = RunPrimeKind(c.kind, c.from, c.to);
    SCOPED_TRACE(::testing::Message() << int(c.kind) << ": " << c.from << " to " << c.to);
    EXPECT_EQ(run.message, 0);
    if (c.lines > 0 || (!c.first && !c.last)) {
      EXPECT_EQ(run.lines.size(), c.lines);
    }
    EXPECT_EQ(run.hits, run.lines.size());
    if (c.first) {
      // value() gives an empty string for a missing line, so an empty result fails here instead of
      // reading past the list.
      EXPECT_EQ(run.lines.value(0), c.first);
    }
    if (c.last) {
      EXPECT_EQ(run.lines.value(run.lines.size() - 1), c.last);
    }
  }
}

TEST(PrimeKinds, SingleLines) {
  const PrimeRun factors = RunPrimeKind(PrimeKind::Factors, 0, 100);
  EXPECT_TRUE(factors.lines.contains("9\t=  3*3"));
  EXPECT_TRUE(factors.lines.contains("97\t=  Prime number"));
  const PrimeRun euler = RunPrimeKind(PrimeKind::Euler, 1, 101);
  EXPECT_EQ(euler.lines.value(0), "f (1)\t=  1");
  EXPECT_EQ(euler.lines.value(1), "f (2)\t=  1");
  // The run starts at 1, so line i belongs to the number i + 1.
  EXPECT_EQ(euler.lines.value(100), "f (101)\t=  100");
}

TEST(PrimeKinds, RefusedRanges) {
  struct Case {
    PrimeKind kind;
    qint32 from, to;
    int message;
    const char* arg;
  };
  // Bounds in the wrong order give 126. The kinds that look for groups of primes give 127 with a
  // name when the range is too narrow, and Cousin and Sexy share the name used for Twins. A single
  // number is no fault in itself: FourNPlusOne accepts 13 to 13 above.
  const Case cases[] = {
      {PrimeKind::Primes, 5, 3, 126, ""},
      {PrimeKind::Factors, 5, 3, 126, ""},
      {PrimeKind::Euler, 5, 3, 126, ""},
      {PrimeKind::FourNPlusOne, 9, 5, 126, ""},
      {PrimeKind::Twins, 7, 7, 127, "prime number twins"},
      {PrimeKind::Quadruplets, 10, 12, 127, "quadruplets"},
      {PrimeKind::Cousin, 7, 7, 127, "prime number twins"},
      {PrimeKind::Sexy, 7, 7, 127, "prime number twins"},
  };
  for (const Case& c : cases) {
    const PrimeRun run = RunPrimeKind(c.kind, c.from, c.to);
    EXPECT_EQ(run.message, c.message) << int(c.kind);
    EXPECT_EQ(run.messageArg, c.arg) << int(c.kind);
    EXPECT_TRUE(run.lines.isEmpty());
  }
}

TEST(PrimeKinds, StopFlagEndsTheRunAtAProgressCall) {
  bool stop = false;
  int calls = 0;
  const PrimeRun run = RunPrimeKind(
      PrimeKind::Primes, 1, 9999999,
      [&](qint64, const QStringList&) {
        // The flag is set during the third call and has to be noticed before a fourth, so exactly
        // three strides are examined. The lines found until then are kept.
        if (++calls == 3) stop = true;
      },
      &stop);
  EXPECT_TRUE(run.aborted);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(run.examined, 3 * kPrimeProgressStride);
  EXPECT_EQ(run.hits, run.lines.size());
  EXPECT_GT(run.hits, 0);
}

TEST(PrimeKinds, BoundsAsTyped) {
  EXPECT_EQ(ParsePrimeBound(QStringLiteral("   400 ")), 400);
  EXPECT_EQ(ParsePrimeBound(QStringLiteral("9999999")), 9999999);
  // A blank field is no number rather than 0. Blanks around the digits are ignored, but one
  // between them is refused.
  EXPECT_EQ(ParsePrimeBound(QStringLiteral("       ")), std::nullopt);
  EXPECT_EQ(ParsePrimeBound(QStringLiteral("1 2")), std::nullopt);
  EXPECT_EQ(ParsePrimeBound(QStringLiteral("-1")), std::nullopt);
}

TEST(PrimeHelpers, FactorTextsPhiAndSquares) {
  const std::pair<qint64, const char*> texts[] = {{45, "3*3*5"}, {7, "7"}, {1, "1"}, {2, "2"},
                                                  {4, "2*2"}, {1024, "2*2*2*2*2*2*2*2*2*2"}, {12, "2*2*3"}, {9999991, "9999991"}};
  for (const auto& [n, text] : texts) EXPECT_EQ(PrimeFactorText(n), text) << n;
  // 100 = 2² * 5², so phi is 100 * 1/2 * 4/5 = 40.
  EXPECT_EQ(EulerPhi(100), 40);
  EXPECT_EQ(EulerPhi(101), 100);
  EXPECT_EQ(EulerPhi(200), 80);
  EXPECT_EQ(EulerPhi(1), 1);
  EXPECT_EQ(TwoSquares(13), std::make_pair(qint64(2), qint64(3)));
  // Every prime 4n+1 below 200000 against the search from the smallest a.
  int mismatches = 0;
  for (qint64 p = 5; p < 200000; p += 4) {
    // The search below relies on this filter: every prime 4n+1 is a sum of two squares, but a
    // composite such as 21 may have none, and the loop would find no match to end on.
    if (!IsSievePrime(p)) continue;
    qint64 a = 1;
    while (true) {
      const qint64 rest = p - a * a;
      // The root is rounded to an integer and checked by squaring it, so floating-point error
      // cannot produce a false match.
      const qint64 b = qint64(std::llround(std::sqrt(double(rest))));
      if (b * b == rest) {
        mismatches += TwoSquares(p) != std::make_pair(a, b);
        break;
      }
      ++a;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(PrimeSieve, SectionsAndCrossingDivisors) {
  const std::array<SieveCell, 100> first = SieveSection(0);
  int primes = 0;
  for (const SieveCell& cell : first) primes += cell.prime;
  EXPECT_EQ(primes, 25);
  // Cell i of section s holds 100 * s + i + 1, so index 90 is 91 = 7 * 13, and the last cell of
  // section 9999 is 1000000.
  EXPECT_EQ(first[0].number, 1);
  EXPECT_FALSE(first[0].prime);
  EXPECT_TRUE(first[0].divisor.isEmpty());
  EXPECT_EQ(first[3].divisor, "2");
  EXPECT_EQ(first[8].divisor, "3");
  EXPECT_EQ(first[90].divisor, "7");
  EXPECT_TRUE(first[96].prime);
  const std::array<SieveCell, 100> last = SieveSection(9999);
  EXPECT_EQ(last[99].number, 1000000);
  EXPECT_EQ(last[99].divisor, "2");
  QString divisor;
  EXPECT_TRUE(IsSievePrime(999983, &divisor));
  EXPECT_FALSE(IsSievePrime(998001, &divisor));  // 999 * 999
  // The smallest prime divisor is reported: 999 = 3 * 3 * 3 * 37.
  EXPECT_EQ(divisor, "3");
}

}  // namespace
}  // namespace kv
