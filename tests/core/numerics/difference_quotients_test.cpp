// Tests of the slope estimate that tells a kink and a vertical tangent from a derivative.
#include "core/numerics/difference_quotients.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/formula/formula.h"

namespace kv {
namespace {

SlopeEstimate SlopeOf(const QString& formula, Extended x) {
  RadianMode = 1;
  return EstimateSlope(
      [&formula](Extended t) {
        BracketCountValid = 0;
        return EvaluateFormula(formula, 0, t);
      },
      x);
}

// One-sided slopes from sympy's one-sided limits of the difference quotient.
TEST(SlopeEstimate, AtAKinkTheSidesAreGivenAndNoSlope) {
  const Extended sqrt2 = std::numbers::sqrt2_v<Extended>;
  const struct {
    const char* f;
    Extended x, left, right;
  } cases[] = {
      {"ABS(X)", 0, -1, 1},
      {"ABS(X)+X", 0, 0, 2},
      {"ABS(X-0.3)", 0.3L, -1, 1},
      {"ABS(X^2-1)", 1, -2, 2},
      {"ABS(X^2-1)", -1, -2, 2},
      {"(X+ABS(X))/2", 0, 0, 1},                  // max(x, 0)
      {"(X+X^2+ABS(X-X^2))/2", 1, 1, 2},          // max(x, x²)
      {"X*SGN(X)", 0, -1, 1},
      {"ABS(SIN(X))", std::numbers::pi_v<Extended>, -1, 1},
      {"ABS(X^2-2)", sqrt2, -2.82842712474619009760L, 2.82842712474619009760L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    const SlopeEstimate s = SlopeOf(c.f, c.x);
    ASSERT_EQ(s.kind, SlopeKind::Kink);
    ASSERT_TRUE(s.left.defined && s.right.defined);
    EXPECT_NEAR(double(s.left.value), double(c.left), 1e-6);
    EXPECT_NEAR(double(s.right.value), double(c.right), 1e-6);
  }
}

// Derivatives from mpmath (40 digits) at smooth points a step of the tangent window's field beside a kink.
TEST(SlopeEstimate, BesideAKinkTheSlopeIsTheSmoothSides) {
  const struct {
    const char* f;
    Extended x, slope;
  } cases[] = {
      {"ABS(X)", 0.001L, 1},
      {"ABS(X)+X", -0.001L, 0},
      {"ABS(X-0.3)", 0.301L, 1},
      {"ABS(X-0.3)", 0.299L, -1},
      {"ABS(X^2-1)", 1.001L, 2.002L},
      {"ABS(X^2-1)", 0.999L, -1.998L},
      {"ABS(SIN(X))", 3.142L, 0.999999917034452L},
      {"ABS(SIN(X))", 3.141L, -0.999999824380866L},
      {"(X+X^2+ABS(X-X^2))/2", 0.999L, 1},
      {"ABS(X^3)", 0, 0},  // no kink: both sides are flat
      // Sharp yet smooth: a kink rounded off within 0.001 and less.
      {"SQRT(X^2+0.000001)", 0, 0},
      {"SQRT(X^2+0.000000000001)", 0, 0},
      {"1/(X^2+0.000001)", 0, 0},
      {"SQRT(X^2+0.000001)", 0.001L, 0.70710678118654752440L},  // 0.001 / sqrt(2e-6)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    SCOPED_TRACE(double(c.x));
    const SlopeEstimate s = SlopeOf(c.f, c.x);
    ASSERT_EQ(s.kind, SlopeKind::Defined);
    EXPECT_NEAR(double(s.slope.value), double(c.slope), 1e-9);
  }
}

TEST(SlopeEstimate, AVerticalTangentIsToldFromACuspAndAJump) {
  const struct {
    const char* f;
    Extended x;
    SlopeKind kind;
    int rising;
  } cases[] = {
      {"SQRT(X)", 0, SlopeKind::Vertical, 1},  // defined on the right only
      {"-SQRT(X)", 0, SlopeKind::Vertical, -1},
      {"SQRT(-X)", 0, SlopeKind::Vertical, -1},  // defined on the left only
      {"X^(1/3)", 0, SlopeKind::Vertical, 1},
      {"(X-1)^(1/3)", 1, SlopeKind::Vertical, 1},
      {"2-(X+0.5)^(1/5)", -0.5L, SlopeKind::Vertical, -1},
      {"SQRT(ABS(X))", 0, SlopeKind::Kink, 0},      // a cusp: +oo on the right, -oo on the left
      {"X+SQRT(ABS(X))", 0, SlopeKind::Kink, 0},    // its centred quotients cancel to 1
      {"SGN(X)", 0, SlopeKind::Kink, 0},            // a jump: f is not continuous
      {"SQRT(X)+SGN(X)", 0, SlopeKind::Kink, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    const SlopeEstimate s = SlopeOf(c.f, c.x);
    EXPECT_EQ(s.kind, c.kind);
    EXPECT_EQ(s.rising, c.rising);
  }
  EXPECT_EQ(SlopeOf("LN(X)", 0).kind, SlopeKind::Undefined);
}

// Steep smooth points keep their digits (mpmath, 40 digits); near a pole or a branch point the shorter
// first steps settle closer than the first ones.
TEST(SlopeEstimate, SteepSmoothPointsKeepTheirDigits) {
  const struct {
    const char* f;
    Extended x, slope;
  } cases[] = {
      {"SQRT(X)", 0.0001L, 50},
      {"TAN(X)", 1.57L, 1576948.220797081858921262L},
      {"1/(X^2+0.000001)", 0.001L, -500000000},
      {"SIN(1/X)", 0.01L, -8623.188722876839341019385L},
      {"E^X", 10, 22026.4657948067165169579L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    const SlopeEstimate s = SlopeOf(c.f, c.x);
    ASSERT_EQ(s.kind, SlopeKind::Defined);
    EXPECT_NEAR(double(s.slope.value / c.slope), 1, 1e-10);
  }
  EXPECT_EQ(SlopeOf("SQRT(X)", 0.001L).kind, SlopeKind::Defined);
  EXPECT_EQ(SlopeOf("1000000*(X-0.3)", 0.3L).kind, SlopeKind::Defined);
  EXPECT_EQ(SlopeOf("SQRT(X)^2*3", 0).kind, SlopeKind::Defined);
}

// Where f cancels digits, its rounding is a sawtooth that a short even step can sample where it drifts
// without a jump; the error a slope claims still covers its distance from the true one (mpmath, 40
// digits), also where the longest steps reach beside 0, where the cancellation is worse than at x.
TEST(SlopeEstimate, ASlopeThroughCancellationClaimsNoDigitsItLacks) {
  const struct {
    const char* f;
    Extended x, slope;
  } cases[] = {
      {"(E^X-1-X)/X^2", -0.004L, 0.16633373297803159373L},
      {"(E^X-1-X)/X^2", 0.00114L, 0.16676169916489914251L},
      {"(E^X-1-X)/X^2", -0.00798L, 0.16600325585752046537L},
      {"(E^X-1-X)/X^2", 0.002L, 0.16683343337779365556L},
      {"(1-COS(X))/X^2", -0.00995L, 0.00082916119404298483119L},
      {"(1-COS(X))/X^2", -0.00761L, 0.00063416421827557021066L},
      {"(1-COS(X))/X^2", 0.004L, -0.00033333297777793015869L},
      {"(E^X-1)/X", -0.000349L, 0.49988368189037481805L},
      {"(E^X-1)/X", -0.000222L, 0.49992600616013531527L},
      {"(E^X-1)/X", 0.00001L, 0.50000333334583336667L},
      {"SQRT(X^2+1)-X", 1000, -4.9999962500031249973e-7L},
      {"SQRT(X^2+1)-X", 100000, -4.999999999625e-11L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    SCOPED_TRACE(double(c.x));
    const SlopeEstimate s = SlopeOf(c.f, c.x);
    ASSERT_EQ(s.kind, SlopeKind::Defined);
    EXPECT_LE(std::fabs(s.slope.value - c.slope), s.slope.error);
    // The digits a window shows still leave the slope settled.
    EXPECT_TRUE(SlopeSettled(s.slope));
  }
}

// Where f's error drifts smoothly with x (the cosine's own error through 1-COS(X/1000) at 0.001 shows no
// scatter, yet is 4.4E-5 of f), its error bound keeps the quotients from claiming a slope: no slope, or one
// within its error of the true one (mpmath, 40 digits). Ordinary slopes keep their digits.
TEST(SlopeEstimate, QuotientsWithinTheValuesErrorBoundClaimNoSlope) {
  const struct {
    const char* f;
    Extended x, slope;
    bool uncertain;
    Extended largestError;  // of a slope that is given
  } cases[] = {
      {"(1-COS(X/1000))/(X/1000)^2", 0.001L, -8.3333333333327777778e-11L, true, 0},
      {"(E^(X/1000)-1-X/1000)/(X/1000)^2", 0.001L, 1.6666675000002500001e-4L, true, 0},
      {"SQRT(X^2+1)-X", 1e7L, -4.9999999999999625e-15L, false, 1e-9L},  // shown as 0.000000
      {"(1-COS(X))/X^2", 0.004L, -0.00033333297777793015869L, false, 2e-7L},
      {"1000000*(1-COS(X))/X^2", 0.004L, -333.33297777793015869L, false, 0.2L},
      // At a zero of a factor the bound at x nearly vanishes; the other factor's error still reaches the
      // quotients through the step.
      {"(X-0.001)*(1-COS(X/1000))/(X/1000)^2", 0.001L, 0.4999999999999583333L, false, 1e-3L},
      {"(X-0.0010001)*(1-COS(X/1000))/(X/1000)^2", 0.001L, 0.4999999999999583417L, false, 1e-3L},
      {"(0.001-X)*(1-COS(X/1000))/(X/1000)^2*5", 0.001L, -2.499999999999791667L, false, 5e-3L},
      {"(X-0.002)*(E^(X/1000)-1-X/1000)/(X/1000)^2", 0.002L, 0.5000003333335000001L, false, 1e-3L},
      {"(1-COS(X/1000))/(X/1000)^2*(X-0.001)^2", 0.001L, 0, false, 1e-6L},
      {"(X-100000)*(SQRT(X^2+1)-X)", 100000, 4.999999999875e-6L, false, 1e-9L},
      {"X^2", 3, 6, false, 1e-12L},
      {"SIN(X)", 1, 0.54030230586813971740L, false, 1e-12L},
      {"E^X", 20, 485165195.40979027797L, false, 1e-3L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    const QString formula = c.f;
    RadianMode = 1;
    const SlopeEstimate s = EstimateSlope(
        [&formula](Extended t) {
          BracketCountValid = 0;
          return EvaluateFormula(formula, 0, t);
        },
        c.x, FormulaValueErrorBound(formula));
    if (c.uncertain) {
      EXPECT_EQ(s.kind, SlopeKind::Uncertain);
      continue;
    }
    ASSERT_EQ(s.kind, SlopeKind::Defined);
    EXPECT_LE(std::fabs(s.slope.value - c.slope), s.slope.error);
    EXPECT_LE(s.slope.error, c.largestError);
  }
}

// Beside a term that cancels (its error bound 4.5E-5 at 0.001, its smooth part changing on a scale of 1000),
// the short steps leave no digit of the slope, longer ones a few: the slope is uncertain, but within its
// error of the true one (mpmath, 40 digits). A kink inside the longer steps (at 0.0011) hides in their
// centred quotients, not in the one-sided ones: no slope is taken from them there.
TEST(SlopeEstimate, BesideACancellingTermLongerStepsLeaveSomeDigits) {
  const struct {
    const char* f;
    Extended x, slope;
    Extended largestError;  // 0: no digit
  } cases[] = {
      {"(1-COS(X/1000))/(X/1000)^2+X", 0.001L, 0.99999999991666666667L, 0.05L},
      {"(1-COS(X/1000))/(X/1000)^2+3*X", 0.001L, 2.9999999999166666667L, 0.05L},
      {"(1-COS(X/1000))/(X/1000)^2+ABS(X-0.0011)", 0.001L, -1.0000000000833333333L, 0},
      {"(1-COS(X/1000))/(X/1000)^2", 0.001L, -8.3333333333327777778e-11L, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    const QString formula = c.f;
    RadianMode = 1;
    const SlopeEstimate s = EstimateSlope(
        [&formula](Extended t) {
          BracketCountValid = 0;
          return EvaluateFormula(formula, 0, t);
        },
        c.x, FormulaValueErrorBound(formula));
    ASSERT_EQ(s.kind, SlopeKind::Uncertain);
    if (c.largestError == 0) {
      EXPECT_LT(std::fabs(s.slope.value), 20 * s.slope.error) << "no certain digit";
      continue;
    }
    EXPECT_LE(std::fabs(s.slope.value - c.slope), s.slope.error);
    EXPECT_LE(s.slope.error, c.largestError);
  }
}

}  // namespace
}  // namespace kv
