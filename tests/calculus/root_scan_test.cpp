#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calculus/root_scan.h"
#include "core/formula/formula.h"

namespace kv {
namespace {

RootFunction ScanFormula(const QString& text, int* calls = nullptr) {
  RadianMode = 1;
  return [text, calls](Extended x) {
    if (calls) ++*calls;
    BracketCountValid = 0;
    return EvaluateFormulaPrecise(text, 0, x);
  };
}

std::vector<Extended> Roots(const QString& f, Extended from, Extended to, Extended step) {
  std::vector<Extended> roots;
  ScanRoots(ScanFormula(f), from, to, step, [&roots](Extended r, Extended) { roots.push_back(r); });
  return roots;
}

TEST(RootScanTest, ASolutionAtEitherEndOfTheRangeIsFoundOnceAndNoneOutsideIt) {
  const struct {
    const char* f;
    double from, to;
    std::vector<double> roots;
  } cases[] = {
      {"X-1", 1, 3, {1}},          {"X-3", 1, 3, {3}},           {"X-0.99999", 1, 3, {}},
      {"X-3.00001", 1, 3, {}},     {"X^2-4", -2, 2, {-2, 2}},    {"X^2-3", -10, 10, {-std::sqrt(3.0), std::sqrt(3.0)}},
      {"X+10", -10, 10, {-10}},    {"X-10", -10, 10, {10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    const std::vector<Extended> roots = Roots(c.f, c.from, c.to, 0.05L);
    ASSERT_EQ(roots.size(), c.roots.size());
    for (std::size_t i = 0; i < roots.size(); ++i) EXPECT_NEAR(double(roots[i]), c.roots[i], 1e-9);
  }
}

TEST(RootScanTest, EveryIntervalEndIsEvaluatedOnce) {
  int calls = 0;
  int visits = 0;
  ScanRoots(ScanFormula("X^2+1", &calls), -10, 10, 0.05L, [&visits](Extended, Extended) { ++visits; });
  EXPECT_EQ(visits, 0);
  EXPECT_EQ(calls, 403);  // 402 intervals from -10.05 to 10.05
}

TEST(RootScanTest, ThePollStopsTheScanBetweenIntervals) {
  int polls = 0;
  int visits = 0;
  const bool done = ScanRoots(ScanFormula("SIN(X)"), -10, 10, 0.01L, [&visits](Extended, Extended) { ++visits; },
                              [&polls] { return ++polls == 300; });
  EXPECT_FALSE(done);
  EXPECT_EQ(polls, 300);
  EXPECT_EQ(visits, 1);  // -3π lies in the first three steps of 1, the next zero is beyond
}

TEST(RootScanTest, AnUndefinedIntervalEndBetweenDefinedOnesIsSearchedAcross) {
  // 1 is an interval end of the steps 0.5 and 0.25: the sign change through the pole lies on it.
  for (Extended step : {0.5L, 0.25L}) {
    SCOPED_TRACE(double(step));
    const std::vector<Extended> roots = Roots("1/(X-1)", 0, 2, step);
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_NEAR(double(roots[0]), 1, 1e-9);
  }
  EXPECT_TRUE(Roots("SQRT(X-1)+1", 0, 2, 0.5L).empty());  // no sign change across the gap
}

// The zeros of ScanZeros with the scanned function rounded as the windows round it (+1-1).
std::vector<Extended> Zeros(const QString& f, Extended from, Extended to, Extended step) {
  std::vector<Extended> zeros;
  ScanZeros(ScanFormula(f + "+1-1"), from, to, step, [&zeros](Extended x, Extended, bool pole) {
    if (!pole) zeros.push_back(x);
  });
  return zeros;
}

TEST(RootScanTest, APlateauWiderThanThreeStepsAboutAZeroOfHighOrderIsThatZero) {
  // (x-2)^n rounds to 0 where |x-2|^n < 5e-20: over ±0.0176 for n = 11, ±0.0246 for n = 12 (mpmath),
  // seven and ten points of the step 0.005. The zeros (sympy) 2, -1.5, π; f reading 0 over a stretch
  // of its own (0 on -1 … 1, rising outside it with or without a sign change) has no single zero.
  const struct {
    const char* f;
    double step;
    std::vector<double> zeros;
    double tolerance;
  } cases[] = {
      {"(X-2)^11", 0.005, {2}, 1e-9},
      {"(X-2)^11", 0.1, {2}, 1e-9},
      {"-(X-2)^11", 0.005, {2}, 1e-9},
      {"(X-2)^12", 0.005, {2}, 1e-9},
      {"(X-2)^15*(X+3)", 0.005, {-3, 2}, 1e-6},  // the factor beside the power differs across the plateau
      {"(X+1.5)^13", 0.005, {-1.5}, 1e-6},
      {"(X-PI)^11", 0.005, {3.14159265358979}, 1e-6},
      {"1E-18*(X-1)", 0.005, {1}, 1e-9},
      {"1E-17*(X-1)^2", 0.005, {1}, 1e-9},
      {"(X-0.3)^21", 0.01, {0.3}, 1e-6},
      {"(X-2)^13", 0.01, {2}, 1e-9},
      {"-(X-2)^14*(X+5)", 0.005, {-5, 2}, 1e-6},
      {"ABS(X-1)+ABS(X+1)-2", 0.005, {}, 0},
      {"(X-1+ABS(X-1))/2+(X+1-ABS(X+1))/2", 0.005, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f + std::string(", step ") + std::to_string(c.step));
    const std::vector<Extended> zeros = Zeros(c.f, -10, 10, Extended(c.step));
    ASSERT_EQ(zeros.size(), c.zeros.size());
    for (std::size_t i = 0; i < zeros.size(); ++i) EXPECT_NEAR(double(zeros[i]), c.zeros[i], c.tolerance);
  }
}

TEST(RootScanTest, AMinimumOfAbsFFarAboveZeroTakesNoSearch) {
  // |x² + 1| has its minimum 1 at 0, and the example's |f| oscillates far above 0 for |x| > 2.5: each
  // scan point is evaluated once, and the searches of the nine sign changes (mpmath) add few values.
  int calls = 0;
  int found = 0;
  ScanZeros(ScanFormula("X^2+1", &calls), -10, 10, 0.005L, [&found](Extended, Extended, bool) { ++found; });
  EXPECT_EQ(found, 0);
  EXPECT_EQ(calls, 4003);
  calls = 0;
  std::vector<Extended> zeros;
  ScanZeros(ScanFormula("SIN(-5*COS(X^3)/3)+SINH(-(X))/10-(X/3-SIN(X)^3)+1-1", &calls), -10, 10, 0.005L,
            [&zeros](Extended x, Extended, bool pole) {
              if (!pole) zeros.push_back(x);
            });
  EXPECT_EQ(zeros.size(), 9u);
  EXPECT_LT(calls, 4400);
}

TEST(RootScanTest, ATouchOrCuspAnywhereBetweenScanPointsIsFound) {
  // Zeros where f touches 0 without a sign change, at a scan point, beside it and half-way between two
  // (step 0.005); a cusp lifted above 0 has none.
  const struct {
    const char* f;
    std::vector<double> zeros;
  } cases[] = {
      {"(X-0.3)^2", {0.3}},          {"(X-0.3011)^2", {0.3011}},     {"(X-0.3025)^4", {0.3025}},
      {"ABS(X-0.3)", {0.3}},         {"ABS(X-0.3025)", {0.3025}},    {"SQRT(ABS(X-0.3004))", {0.3004}},
      {"SQRT(ABS(X-0.3025))", {0.3025}}, {"ABS(X-0.3025)^0.1", {0.3025}}, {"ABS(X-0.30249)^0.05", {0.30249}},
      {"-ABS(X-0.3017)^0.2", {0.3017}},  {"SQRT(ABS(X-0.3025))+0.000001", {}}, {"(X-0.3011)^2+1E-6", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    const std::vector<Extended> zeros = Zeros(c.f, -1, 1, 0.005L);
    ASSERT_EQ(zeros.size(), c.zeros.size());
    for (std::size_t i = 0; i < zeros.size(); ++i) EXPECT_NEAR(double(zeros[i]), c.zeros[i], 1e-6);
  }
}

TEST(RootScanTest, AFunctionTheRoundingReadsAsZeroEverywhereIsScannedAtItsOwnScale) {
  // 1e-300·(x-1) + 1 - 1 reads 0 at every scan point; scaled, its zero 1 is found.
  const RootFunction g = ScanFormula("1E-300*(X-1)");
  const std::optional<RootFunction> scaled = RescaledBelowRounding(g, -10, 10, 0.005L);
  ASSERT_TRUE(scaled.has_value());
  std::vector<Extended> zeros;
  ScanZeros(*scaled, -10, 10, 0.005L, [&zeros](Extended x, Extended, bool pole) {
    if (!pole) zeros.push_back(x);
  });
  ASSERT_EQ(zeros.size(), 1u);
  EXPECT_NEAR(double(zeros[0]), 1, 1e-9);
  // A difference the rounding reads elsewhere is scanned as it is: the first point decides.
  int calls = 0;
  EXPECT_FALSE(RescaledBelowRounding(ScanFormula("X-1", &calls), -10, 10, 0.005L).has_value());
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(RescaledBelowRounding(ScanFormula("0*X"), -10, 10, 0.005L).has_value());
  // The rounding of an identity, and an oscillation of 5 radians a step, are no function to scale.
  EXPECT_FALSE(RescaledBelowRounding(ScanFormula("(SIN(X)^2+COS(X)^2)/100-0.01"), -10, 10, 0.005L).has_value());
  EXPECT_FALSE(RescaledBelowRounding(ScanFormula("1E-300*SIN(1000*X)"), -10, 10, 0.005L).has_value());
  EXPECT_TRUE(RescaledBelowRounding(ScanFormula("1E-300*SIN(X)"), -10, 10, 0.005L).has_value());
}

TEST(RootScanTest, RootPlacesHoldARootFoundAgainOrWithinTheRoundingOfAKeptPlace) {
  RootPlaces places;
  places.Add(0.5L, 0);
  places.Add(1000000, 0);
  places.Add(5, 0.01L);  // a multiple root whose place the rounding blurs
  const struct {
    Extended x, uncertainty;
    bool held;
  } cases[] = {
      {0.5L, 0, true},
      {0.5L + 0.9e-9L, 0, true},      {0.5L + 1.1e-9L, 0, false},   // 1e-9 at |x| up to 1
      {1000000.0009L, 0, true},       {1000000.0011L, 0, false},    // 1e-9·|x| beyond
      {5.0099L, 0, true},             {5.0101L, 0, false},          // the kept root's uncertainty
      {0.8L, 0.31L, true},            {0.8L, 0.29L, false},         // the new root's own
      {-2, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(double(c.x));
    EXPECT_EQ(places.Holds(c.x, c.uncertainty), c.held);
  }
}

TEST(RootScanTest, RootPlacesDecideAsAComparisonWithEveryKeptRootDoes) {
  // Places in any order, some with uncertainties of up to a few steps, against the rule applied to each.
  std::mt19937 random(157);
  std::uniform_real_distribution<double> place(-10, 10), chance(0, 1);
  std::vector<std::pair<Extended, Extended>> kept;
  RootPlaces places;
  int held = 0;
  for (int i = 0; i < 4000; ++i) {
    const Extended x = place(random);
    const Extended uncertainty = chance(random) < 0.05 ? 0.02L * chance(random) : 0;
    bool expected = false;
    for (const auto& [q, u] : kept)
      expected = expected || std::fabs(q - x) <= std::max({1e-9L * std::max<Extended>(1, std::fabs(x)), uncertainty, u});
    ASSERT_EQ(places.Holds(x, uncertainty), expected) << i;
    if (expected) {
      ++held;
      continue;
    }
    places.Add(x, uncertainty);
    kept.emplace_back(x, uncertainty);
  }
  EXPECT_GT(held, 100);  // the blurred places do hold some
}

TEST(RootScanTest, ManyZerosAreEachFoundOnce) {
  // SIN(1000·X) on -10 … 10 at a step of 0.0005: the 6367 zeros k·π/1000, |k| <= 3183.
  const RootFunction f = ScanFormula("SIN(1000*X)");
  constexpr Extended step = 0.0005L;
  RootPlaces places;
  std::vector<Extended> zeros;
  ScanZeros(f, -10, 10, step, [&](Extended x, Extended, bool pole) {
    ASSERT_FALSE(pole);
    const Extended uncertainty = ZeroUncertainty(f, x, step);
    if (places.Holds(x, uncertainty)) return;
    places.Add(x, uncertainty);
    zeros.push_back(x);
  });
  std::sort(zeros.begin(), zeros.end());
  ASSERT_EQ(zeros.size(), 6367u);
  for (std::size_t i = 0; i < zeros.size(); ++i)
    ASSERT_NEAR(double(zeros[i]), (int(i) - 3183) * std::numbers::pi / 1000, 1e-9) << i;  // the scan tolerance
}

}  // namespace
}  // namespace kv
