#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calculus/root_scan.h"
#include "core/formula.h"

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

}  // namespace
}  // namespace kv
