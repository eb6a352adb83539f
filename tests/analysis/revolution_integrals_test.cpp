// The Simpson sums of the solids of revolution and their result lines.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "analysis/revolution_integrals.h"
#include "core/decimal_separator.h"
#include "core/formula/formula.h"

namespace kv {
namespace {

// Fields of the input that are not parameters here keep their defaults. The default position of
// 250 gives 250 steps, as the test of the odd position shows.
RevolutionResult Revolve(RevolutionMode mode, const QString& first, const QString& second, Extended a, Extended b,
                         int position = 250) {
  // RadianMode is a global, so it is set on each call; the expected values for SIN and COS hold
  // for radians only.
  RadianMode = 1;
  RevolutionInput input;
  input.mode = mode;
  input.first = first;
  input.second = second;
  input.a = a;
  input.b = b;
  input.scrollPosition = position;
  return CalculateRevolution(input);
}

class RevolutionIntegralsTest : public ::testing::Test {
 protected:
  // ValueTexts switches this global to the comma, so it is reset before each test; otherwise the
  // expected texts with a point would depend on the order of the tests.
  void SetUp() override { DecimalComma = false; }
};

constexpr long double kPi = std::numbers::pi_v<long double>;

TEST_F(RevolutionIntegralsTest, OneFunctionQuantities) {
  struct Case {
    const char* f;
    const char* vx;
    const char* vy;
    const char* s;
    const char* ax;
    const char* mx;
    const char* my;
  };
  // The row "X" on [0, 1] by hand: V(x) = pi/3 = 1.047, V(y) = pi times the integral of x^2 |f'| =
  // pi/3, s = sqrt(2) = 1.414, A(x) = 2 pi sqrt(2)/2 = 4.443, M(x) = 1/6, M(y) = 1/3. The row "-1"
  // fixes the signs: the surface area stays positive at 6.283, while M(y) follows the sign of f
  // and becomes -0.500.
  const Case cases[] = {
      {"1", "3.142", "0.000", "1.000", "6.283", "0.500", "0.500"},
      {"X", "1.047", "1.047", "1.414", "4.443", "0.167", "0.333"},
      {"-1", "3.142", "0.000", "1.000", "6.283", "0.500", "-0.500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f);
    const RevolutionResult r = Revolve(RevolutionMode::OneFunction, c.f, "", 0, 1);
    EXPECT_FALSE(r.aborted);
    EXPECT_EQ(RevolutionValueText(r.volumeX), c.vx);
    EXPECT_EQ(RevolutionValueText(r.volumeY), c.vy);
    EXPECT_EQ(RevolutionValueText(r.length1), c.s);
    EXPECT_EQ(RevolutionValueText(r.area), c.ax);
    EXPECT_EQ(RevolutionValueText(r.momentX), c.mx);
    EXPECT_EQ(RevolutionValueText(r.momentY), c.my);
  }
}

// References computed apart from the program: closed forms, or the double-exponential rule in 45-digit
// decimal arithmetic on the exact integrands (exact derivatives, split at every zero under an absolute
// value). Every value is within 1e-5 of its reference and shows its reference's three decimals.
TEST_F(RevolutionIntegralsTest, AgreeWithIndependentReferences) {
  struct Case {
    RevolutionMode mode;
    const char* first;
    const char* second;
    long double a, b;
    // V(x), V(y), s or s1, A(x) or s2, M(x), M(y) (the parametric form has no moments)
    std::array<long double, 6> want;
  };
  using M = RevolutionMode;
  // The volumes take absolute values and the moments keep their sign. For X and X^2 on [0, 2],
  // V(x) is pi times the integral of |x^2 - x^4|, which is 2/15 up to the crossing at 1 and 58/15
  // after it, together 4 pi. M(x) is half the signed integral, (8/3 - 32/5)/2 = -28/15.
  const Case cases[] = {
      // Slopes infinite at an end: the two shown wrong in the third digit before.
      {M::OneFunction, "SQRT(X)", "", 0, 4,
       {8 * kPi, 32 * kPi / 5, 4.646783762432936L, 36.17690319741141L, 4, 12.8L}},
      // Both sides of the y-axis sweep one hemisphere about it (and X^2's left side lies inside its right one's).
      {M::OneFunction, "SQRT(4-X^2)", "", -2, 2, {32 * kPi / 3, 16 * kPi / 3, 2 * kPi, 16 * kPi, 16.0L / 3, 0}},
      {M::OneFunction, "X^2", "", -1, 2,
       {6.6L * kPi, 8 * kPi, 6.125726619978L, 57.035694948012L, 3.3L, 3.75L}},
      {M::OneFunction, "SIN(X)", "", -2, 3,
       {8.667825342954L, 20.947234459945L, 5.971978052613L, 24.235045122753L, 1.379527249188L, 4.852688597781L}},
      {M::OneFunction, "1/X", "", 1, 3, {2 * kPi / 3, 2 * kPi, 2.146622208938L, 7.603062807809L, 1.0L / 3, 2}},
      {M::OneFunction, "LN(X)", "", 0.5L, 2,
       {0.800928997632L, 5.890486225481L, 2.080457638869L, 4.661778801023L, 0.127471809039L, 0.535437758690L}},
      {M::TwoFunctions, "X", "X^2", 0, 2,
       {4 * kPi, 16.820610666095L, 2 * std::sqrt(2.0L), 4.646783762433L, -28.0L / 15, -4.0L / 3}},
      {M::TwoFunctions, "SIN(X)+2", "X^2", 0, 1,
       {18.571419476452L, 0.870107529884L, 1.311442498216L, 1.478942857545L, 2.955733209911L, 1.051168678940L}},
      {M::TwoFunctions, "SQRT(X)", "X", 0, 1,
       {kPi / 6, 0.425424005174L, 1.478942857545L, std::sqrt(2.0L), 1.0L / 12, 1.0L / 15}},
      {M::Parametric, "COS(X)", "SIN(X)", 0, kPi, {4 * kPi / 3, 2 * kPi / 3, kPi, 4 * kPi, 0, 0}},
      // The cycloid: the speed is 0 at both ends.
      {M::Parametric, "X-SIN(X)", "1-COS(X)", 0, 2 * kPi, {5 * kPi * kPi, 200.288775942953L, 8, 64 * kPi / 3, 0, 0}},
      {M::Parametric, "SQRT(X)", "X", 0, 1, {kPi / 5, kPi / 2, 1.478942857545L, 3.809729704858L, 0, 0}},
  };
  for (const Case& c : cases) {
    // The same references have to be met with the default step count and with a far larger one, so
    // neither a coarse grid nor the rounding of a long sum may cost the third decimal.
    for (const int position : {250, 20000}) {
      SCOPED_TRACE(std::string(c.first) + " " + c.second + " at " + std::to_string(position));
      const RevolutionResult r = Revolve(c.mode, c.first, c.second, c.a, c.b, position);
      ASSERT_FALSE(r.aborted);
      const bool two = c.mode == M::TwoFunctions, parametric = c.mode == M::Parametric;
      // The order must match that of want. The fourth place holds the second curve's length for
      // two functions and the surface area in the other modes.
      const std::array<long double, 6> got = {r.volumeX, r.volumeY, r.length1, two ? r.length2 : r.area,
                                              r.momentX, r.momentY};
      // The last two zeros in the parametric rows only fill the array and are not compared.
      for (std::size_t k = 0; k < (parametric ? 4u : 6u); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(double(got[k]), double(c.want[k]), 1e-5);
        // Needed beside the tolerance: two values less than 1e-5 apart can still round to
        // different third decimals, as 1.000499 and 1.000501 do.
        EXPECT_EQ(RevolutionValueText(got[k]), RevolutionValueText(c.want[k]));
      }
    }
  }
}

// Simpson's rule works on pairs of strips and so needs an even number of them; position 251 is
// therefore lowered to 250.
TEST_F(RevolutionIntegralsTest, AnOddScrollPositionGivesTheEvenStepCountBelowIt) {
  const RevolutionResult r = Revolve(RevolutionMode::OneFunction, "X^3", "", 0, 2, 251);
  EXPECT_EQ(r.steps, 250);
  EXPECT_NEAR(static_cast<double>(r.momentY), 32.0 / 5, 1e-8);  // integral of x^4 over [0, 2]
}

TEST_F(RevolutionIntegralsTest, TwoFunctionsTakeTheRegionBetweenThem) {
  // With two constants the integrands are constant or linear, which Simpson's rule integrates
  // exactly, so the tolerance of 1e-12 leaves room for rounding only.
  const RevolutionResult r = Revolve(RevolutionMode::TwoFunctions, "2", "1", 0, 1);
  EXPECT_NEAR(static_cast<double>(r.volumeX), 3 * M_PI, 1e-12);  // pi (4 - 1)
  EXPECT_NEAR(static_cast<double>(r.volumeY), 0, 1e-12);
  EXPECT_NEAR(static_cast<double>(r.length1), 1, 1e-12);
  EXPECT_NEAR(static_cast<double>(r.length2), 1, 1e-12);
  EXPECT_NEAR(static_cast<double>(r.momentX), 1.5, 1e-12);  // 0.5 (4 - 1)
  EXPECT_NEAR(static_cast<double>(r.momentY), 0.5, 1e-12);  // 1 - 0.5
  // The surface area is not calculated for two functions and keeps exactly 0, hence the comparison
  // without a tolerance.
  EXPECT_EQ(r.area, 0);
  // Which function is the larger one does not change the volumes.
  const RevolutionResult swapped = Revolve(RevolutionMode::TwoFunctions, "1", "X", 0, 1);
  EXPECT_NEAR(static_cast<double>(swapped.volumeX), M_PI * 2 / 3, 1e-9);  // pi (1 - 1/3)
  EXPECT_NEAR(static_cast<double>(swapped.volumeY), M_PI / 3, 1e-9);      // pi x^2 |0 - 1|
}

TEST_F(RevolutionIntegralsTest, AZeroCrossingBesideASamplePointLeavesNothingOut) {
  // h = 0.004: the zero lies 1e-7 beside x = 0.5; leaving the two points there out cost 0.011 of s.
  const RevolutionResult r = Revolve(RevolutionMode::OneFunction, "X-0.5000001", "", 0, 1);
  EXPECT_EQ(RevolutionValueText(r.length1), "1.414");
  const long double c = 0.5000001L;
  // The integral of (x - c)^2 over [0, 1], taken on both sides of the zero at c.
  EXPECT_NEAR(double(r.volumeX), double(kPi * (std::pow(1 - c, 3) + std::pow(c, 3)) / 3), 1e-9);
}

// The callback is asked during the calculation, and a return of true ends it with aborted set.
TEST_F(RevolutionIntegralsTest, APollThatAsksToStopEndsTheCalculation) {
  RevolutionInput input;
  input.first = "X";
  int polls = 0;
  // This callback would ask to stop at its hundredth call, so a result that is not aborted also
  // shows that the default input polls at most 99 times; the next check adds that it polls at
  // least once.
  EXPECT_FALSE(CalculateRevolution(input, [&polls] { return ++polls > 99; }).aborted);
  EXPECT_GE(polls, 1);
  for (const RevolutionMode mode : {RevolutionMode::OneFunction, RevolutionMode::Parametric}) {
    input.mode = mode;
    input.second = "X";
    polls = 0;
    // True on the first call only. A calculation that went on after the request would poll again,
    // and the count of 1 below would fail.
    const RevolutionResult r = CalculateRevolution(input, [&polls] { return ++polls == 1; });
    EXPECT_TRUE(r.aborted);
    EXPECT_EQ(polls, 1);
  }
}

// CalculateRevolution can be handed its own evaluator as third argument. One that goes through the
// formula point by point must lead to the same sums as the built-in way.
TEST_F(RevolutionIntegralsTest, AnEvaluatorOfOnePointAtATimeGivesTheSameSums) {
  RadianMode = 1;
  RevolutionInput input;
  input.mode = RevolutionMode::TwoFunctions;
  input.first = "SIN(X)+2";
  input.second = "1/X";
  // The range includes the pole of 1/X at 0, so the comparison also covers the large values of
  // both signs beside it.
  input.a = -1;
  input.b = 2;
  input.scrollPosition = 999;
  // The evaluator fills y and undefined for each x. A point where the formula fails gets the mark
  // 1 and the value 0, so that no leftover number stands in its place.
  const FormulaValues single = [](const QString& formula, std::span<const Extended> x, std::span<Extended> y,
                                  std::span<std::uint8_t> undefined) {
    for (std::size_t i = 0; i < x.size(); ++i) {
      // FormulaError is a global that reports a failed evaluation. It is cleared before each
      // point, or one failure would mark all later points as undefined, and once more after the
      // loop so that it does not outlast the call.
      FormulaError = false;
      y[i] = EvaluateFormula(formula, 0, x[i]);
      undefined[i] = FormulaError ? 1 : 0;
      if (FormulaError) y[i] = 0;
    }
    FormulaError = false;
  };
  const RevolutionResult batch = CalculateRevolution(input);
  const RevolutionResult one = CalculateRevolution(input, {}, single);
  // Exact equality, without a tolerance: both ways have to produce identical values at the points,
  // not merely close ones.
  EXPECT_EQ(batch.steps, one.steps);
  EXPECT_EQ(batch.volumeX, one.volumeX);
  EXPECT_EQ(batch.volumeY, one.volumeY);
  EXPECT_EQ(batch.momentY, one.momentY);
}

// The limit applies to the size of the value: 99999.9994 still shows with three decimals, while
// 100000 and -100000 already give the overflow text. A small negative value that rounds to zero is
// shown without its minus sign.
TEST_F(RevolutionIntegralsTest, ValueTexts) {
  EXPECT_EQ(RevolutionValueText(99999.9994L), "99999.999");
  EXPECT_EQ(RevolutionValueText(100000), "OVERFLOW");
  EXPECT_EQ(RevolutionValueText(-100000), "OVERFLOW");
  EXPECT_EQ(RevolutionValueText(-0.0001L), "0.000");
  // Comes last because it changes the separator for the rest of the test; SetUp puts it back for
  // the next one.
  DecimalComma = true;
  EXPECT_EQ(RevolutionValueText(1.0471975L), "1,047");
}

// The results are built by hand, without a calculation, so only the wording and order of the lines
// are tested. A default result has the mode for one function, and its untouched quantities appear
// as 0.000.
TEST_F(RevolutionIntegralsTest, ResultLinesByMode) {
  const QString rule(171, u'-');
  RevolutionResult one;
  one.length1 = 1;
  EXPECT_EQ(RevolutionResultLines(one, "0.000", "1.000"),
            QStringList({" Integration from x1 = 0.000 to x2 = 1.000", "", rule,
                         " Vol. of rotation around x-axis V(x): \t0.000",
                         " Vol. of rotation around y-axis V(y): \t0.000", rule, "",
                         " Length of curve of function s: \t1.000", "", " Surface area of bodies A(x): \t0.000", "",
                         " First moment of mass M(x): \t0.000", " First moment of mass M(y): \t0.000"}));
  RevolutionResult two;
  two.mode = RevolutionMode::TwoFunctions;
  const QStringList twoLines = RevolutionResultLines(two, "a", "b");
  // The first seven entries, from the integration line to the blank after the second rule, are
  // checked in full for one function above; from index 7 on the lines depend on the mode.
  EXPECT_EQ(twoLines.mid(7), QStringList({" Length of curve of function f1(x) s1: \t0.000",
                                           " Length of curve of function f2(x) s2: \t0.000", "",
                                           " First moment of mass M(x): \t0.000",
                                           " First moment of mass M(y): \t0.000"}));
  RevolutionResult curve;
  curve.mode = RevolutionMode::Parametric;
  const QStringList curveLines = RevolutionResultLines(curve, "-3.14159", "3.14159");
  // The parametric form names its bounds k1 and k2 instead of x1 and x2, and the texts of the
  // bounds appear just as they were passed.
  EXPECT_EQ(curveLines.first(), " Integration from k1 = -3.14159 to k2 = 3.14159");
  // Without moments the list ends with the blank line after the surface area.
  EXPECT_EQ(curveLines.mid(7), QStringList({" Length of curve of function s: \t0.000", "",
                                             " Surface area of bodies A(x): \t0.000", ""}));
}

}  // namespace
}  // namespace kv
