/*
 * Checks a bracketing root search by the status, root and iteration count it returns. Most cases
 * turn a formula text into a callable, pass it to the search with two interval ends, a tolerance
 * and an iteration limit, and compare the outcome with known zeros or with a separate bisection.
 * The others use a listener that can end the search, or a function that turns infinite midway.
 * Formula evaluation depends on global state, which the callable's builder sets up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/formula/formula.h"
#include "core/numerics/root_search.h"

namespace kv {
namespace {

// The angle mode is set once, when the callable is built, while the bracket count is invalidated
// before each evaluation. The text is captured as a QString of its own, so the callable doesn't
// depend on the pointer passed in.
RootFunction Formula(const char* text) {
  RadianMode = 1;
  return [f = QString::fromLatin1(text)](Extended x) {
    BracketCountValid = 0;
    return EvaluateFormulaPrecise(f, 0, x);
  };
}

// An independent bisection in long double down to 1e-15.
Extended Bisect(const RootFunction& f, Extended a, Extended b) {
  // Needs a sign change between a and b. The sign at a never changes, since a moves only to points
  // of the same sign, so the zero stays enclosed.
  Extended fa = f(a);
  while (b - a > 1e-15L) {
    const Extended m = (a + b) / 2, fm = f(m);
    if ((fm < 0) == (fa < 0)) {
      a = m;
      fa = fm;
    } else {
      b = m;
    }
  }
  return (a + b) / 2;
}

TEST(RootSearchTest, AZeroAtAnEndIsTakenAtOnceOnTheRightAndAfterAnEstimateOnTheLeft) {
  const RootSearchResult right = FindRootBrent(Formula("X-1"), 0, 1, 1e-10L, 50);
  EXPECT_EQ(right.status, kRootFound);
  EXPECT_EQ(right.iterations, 0);
  EXPECT_EQ(right.root, 1);
  const RootSearchResult left = FindRootBrent(Formula("X-1"), 1, 2, 1e-10L, 50);
  EXPECT_EQ(left.status, kRootFound);
  EXPECT_GE(left.iterations, 1);
  EXPECT_NEAR(double(left.root), 1.0, 1e-10);
}

TEST(RootSearchTest, NoBracketAPoleAndTheIterationLimit) {
  // Both ends give 3, so the two zeros between them go unnoticed: only a sign change counts as a
  // bracket.
  const RootSearchResult twoZeros = FindRootBrent(Formula("X^2-1"), -2, 2, 1e-10L, 50);
  EXPECT_EQ(twoZeros.status, kRootNoBracket);
  EXPECT_EQ(twoZeros.iterations, 0);
  const RootSearchResult undefinedEnd = FindRootBrent(Formula("SQRT(X)-1"), -1, 4, 1e-10L, 50);
  EXPECT_EQ(undefinedEnd.status, kRootNoBracket);
  // 1/X changes sign across its pole, so the search closes in on 0 and reports a root; the status
  // alone doesn't prove a zero.
  const RootSearchResult pole = FindRootBrent(Formula("1/X"), -0.1L, 0.2L, 1e-10L, 50);
  EXPECT_EQ(pole.status, kRootFound);
  EXPECT_NEAR(double(pole.root), 0.0, 1e-9);
  const RootSearchResult limited = FindRootBrent(Formula("COS(X)"), 0, 3, 1e-10L, 3);
  EXPECT_EQ(limited.status, kRootIterationLimit);
  EXPECT_EQ(limited.iterations, 3);
}

TEST(RootSearchTest, ConvergesToTheZeroOfAnIndependentBisection) {
  const struct {
    const char* f;
    Extended a, b;
  } cases[] = {{"X^2-2", -2, -0.5L}, {"COS(X)-X", 0, 1}, {"E^X-5", 0, 3}, {"X^3-X-1", 1, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    const RootSearchResult r = FindRootBrent(Formula(c.f), c.a, c.b, 1e-10L, 50);
    ASSERT_EQ(r.status, kRootFound);
    EXPECT_NEAR(double(r.root), double(Bisect(Formula(c.f), c.a, c.b)), 1e-10);
    EXPECT_NEAR(double(r.fRoot), 0.0, 1e-9);
    EXPECT_LE(r.iterations, 50);
  }
}

TEST(RootSearchTest, TheListenerHearsEveryEstimateAndCanStopTheSearch) {
  std::vector<Extended> heard;
  const RootSearchResult all = FindRootBrent(Formula("X^2-2"), 0, 2, 1e-8L, 50, [&](Extended b, Extended) {
    heard.push_back(b);
    return true;
  });
  ASSERT_EQ(all.status, kRootFound);
  EXPECT_EQ(int(heard.size()), all.iterations);
  EXPECT_NE(std::find(heard.begin(), heard.end(), all.root), heard.end());
  int calls = 0;
  const RootSearchResult stopped = FindRootBrent(Formula("X^2-2"), 0, 2, 1e-8L, 50, [&](Extended, Extended) {
    // The second call returns false, and the estimate it was given still counts as an iteration.
    return ++calls < 2;
  });
  EXPECT_EQ(stopped.status, kRootStopped);
  EXPECT_EQ(stopped.iterations, 2);
}

TEST(RootSearchTest, ANonFiniteValueInsideTheLoopEndsTheSearch) {
  int calls = 0;
  const RootFunction f = [&calls](Extended x) -> Extended {
    // The first two evaluations serve the ends, -1 and 2, and form a valid bracket; the infinity
    // thus first appears at an estimate inside the loop.
    return ++calls <= 2 ? x : std::numeric_limits<Extended>::infinity();
  };
  const RootSearchResult r = FindRootBrent(f, -1, 2, 1e-10L, 50);
  EXPECT_EQ(r.status, kRootArithmeticFault);
}

}  // namespace
}  // namespace kv
