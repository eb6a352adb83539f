/*
 * Runs the Runge-Kutta solvers on small equations and compares the rows they hand out, mostly as
 * five-decimal text, with known values. A test passes a slope callback, a start state and a row
 * sink; the solver calls the sink row by row and returns an outcome with a row count and a place.
 * The fixture's sink gathers rows in one shared list that grows across solver calls, so a test
 * that indexes a second run from 0 clears it first. Number text depends on the global
 * DecimalComma, which the fixture sets before a test and puts back after it.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cmath>
#include <vector>

#include "algebra/differential/runge_kutta.h"
#include "core/decimal_separator.h"
#include "core/number_text.h"

namespace kv {
namespace {

// One row as the sink received it. For a second-order equation z[0] is y and z[1] is y'; for a
// system z[k] belongs to equation k, counted from 0.
struct Row {
  Extended x;
  std::vector<Extended> z;
};

class RungeKuttaTest : public ::testing::Test {
 protected:
  // The expected texts are written with a decimal point, so the global is forced to false;
  // TearDown puts the saved value back, or the change would leak into later tests.
  void SetUp() override {
    oldComma_ = DecimalComma;
    DecimalComma = false;
  }
  void TearDown() override { DecimalComma = oldComma_; }

  // Builds a sink that appends to `rows` and returns true to ask for the next row. The span is
  // copied into a vector, so a stored row does not depend on the solver's buffer after the call.
  DERowSink Collect() {
    return [this](Extended x, std::span<const Extended> z) {
      rows.push_back({x, std::vector<Extended>(z.begin(), z.end())});
      return true;
    };
  }
  QString Fx(size_t i) const { return DERowTexts::Fixed(rows[i].x); }
  QString Fz(size_t i, size_t k) const { return DERowTexts::Fixed(rows[i].z[k]); }

  std::vector<Row> rows;
  bool oldComma_ = false;
};

// y' = -0.4x² + 0.4y. The slope goes out through s, while the return value tells whether it
// exists.
SlopeStatus Example1(Extended x, Extended y, Extended& s) {
  s = -0.4L * x * x + 0.4L * y;
  return SlopeStatus::Ok;
}

TEST_F(RungeKuttaTest, FirstOrderExamples) {
  // The count here is of steps, so the start row comes on top: 20 steps give 21 rows, 9/20 = 0.45
  // apart, hence x = 1.45 and 1.90.
  DEResult r = RungeKuttaFirstOrder(1, 10, 20, 1, Example1, Collect());
  EXPECT_EQ(r.outcome, DEOutcome::Done);
  ASSERT_EQ(rows.size(), 21u);
  // The closed form Example1Exact to the shown digits.
  const char* expected[][2] = {{"1.00000", "1.00000"}, {"1.45000", "0.90120"}, {"1.90000", "0.52674"}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Fx(i), expected[i][0]);
    EXPECT_EQ(Fz(i, 0), expected[i][1]);
  }
  EXPECT_EQ(Fx(20), "10.00000");
  EXPECT_EQ(Fz(20, 0), "-477.96910");

  // Without this the next run would be appended to the first 21 rows, giving 72 instead of 51.
  rows.clear();
  auto ex2 = [](Extended x, Extended y, Extended& s) {
    s = std::sin(x * 2 + 0.2L * y);
    return SlopeStatus::Ok;
  };
  RungeKuttaFirstOrder(-1, 5, 50, 2, ex2, Collect());
  ASSERT_EQ(rows.size(), 51u);
  EXPECT_EQ(Fx(1), "-0.88000");
  EXPECT_EQ(Fz(1, 0), "1.88061");
  EXPECT_EQ(Fx(50), "5.00000");
  EXPECT_EQ(Fz(50, 0), "1.97891");
}

// Solves Example1 with y(1) = 1: at x = 1 the terms give 1 + 5 + 12.5 - 17.5 = 1.
Extended Example1Exact(Extended x) { return x * x + 5 * x + 12.5L - 17.5L * std::exp(0.4L * (x - 1)); }

TEST_F(RungeKuttaTest, FirstOrderRowsMeetTheClosedFormWhateverTheirCount) {
  EXPECT_NEAR(static_cast<double>(Example1Exact(10)), -477.96910, 1E-5);
  // With n = 1 a single row spans the whole distance of 9, so the last value must come out the
  // same however far apart the rows lie.
  for (int n : {1, 3, 20, 320}) {
    Extended last = 0;
    RungeKuttaFirstOrder(1, 10, n, 1, Example1, [&](Extended, std::span<const Extended> z) {
      last = z[0];
      return true;
    });
    EXPECT_EQ(DERowTexts::Fixed(last), DERowTexts::Fixed(Example1Exact(10))) << n;
  }
}

TEST_F(RungeKuttaTest, SecondOrderExamples) {
  auto ex1 = [](Extended, std::span<const Extended> z, Extended& s) {
    s = 0.2L * z[1] - std::sin(z[0] / 2);
    return SlopeStatus::Ok;
  };
  const Extended z1[] = {1, 2};
  // Here the count is of rows, start included, unlike the first-order solver: 20 rows leave 19
  // gaps of 9/19, so row 1 is at 1.47368.
  EXPECT_EQ(RungeKuttaHigherOrder(2, 20, 20, z1, 1, 10, ex1, Collect()).outcome, DEOutcome::Done);
  ASSERT_EQ(rows.size(), 20u);
  struct Expect {
    size_t row;
    const char *x, *y, *dy;
  };
  for (const Expect& e : {Expect{0, "1.00000", "1.00000", "2.00000"}, Expect{1, "1.47368", "1.92356", "1.87042"},
                          Expect{19, "10.00000", "-10.10202", "-4.69384"}}) {
    EXPECT_EQ(Fx(e.row), e.x);
    EXPECT_EQ(Fz(e.row, 0), e.y);
    EXPECT_EQ(Fz(e.row, 1), e.dy);
  }

  rows.clear();
  auto ex2 = [](Extended, std::span<const Extended> z, Extended& s) {
    s = z[1] * std::cos(z[0] - z[1]);
    return SlopeStatus::Ok;
  };
  const Extended z2[] = {1, 3};
  RungeKuttaHigherOrder(2, 20, 20, z2, 1, 2, ex2, Collect());
  ASSERT_EQ(rows.size(), 20u);
  EXPECT_EQ(Fx(1), "1.05263");
  EXPECT_EQ(Fz(1, 0), "1.15645");
  EXPECT_EQ(Fz(1, 1), "2.95034");
  EXPECT_EQ(Fx(19), "2.00000");
  EXPECT_EQ(Fz(19, 0), "4.59392");
  EXPECT_EQ(Fz(19, 1), "5.05757");
}

TEST_F(RungeKuttaTest, SecondOrderRowsAndSineAccuracy) {
  auto minusY = [](Extended, std::span<const Extended> z, Extended& s) {
    s = -z[0];
    return SlopeStatus::Ok;
  };
  const Extended start[] = {0, 1};
  RungeKuttaHigherOrder(2, 20, 11, start, 0, 5, minusY, Collect());
  ASSERT_EQ(rows.size(), 11u);
  for (size_t i = 0; i < 11; ++i) EXPECT_EQ(Fx(i), DERowTexts::Fixed(0.5L * i));
  // With the flag false the text ends after y, so the third tab-separated field, y', is empty.
  EXPECT_EQ(DERowTexts::SecondOrderRow(rows[3].x, rows[3].z[0], rows[3].z[1], false).section('\t', 2), "");

  // Whatever the steps between two rows, every row is sin x to the shown digits.
  for (const int M : {20, 1, 2, 4}) {
    // Largest distance from sin x over the whole run; staying below 5E-6, half a unit of the fifth
    // decimal, bounds the error for each M.
    double worst = 0;
    RungeKuttaHigherOrder(2, M, 11, start, 0, 10, minusY, [&](Extended x, std::span<const Extended> z) {
      worst = std::max(worst, static_cast<double>(std::fabs(z[0] - std::sin(x))));
      return true;
    });
    EXPECT_LT(worst, 5E-6) << "M = " << M;
  }
}

TEST_F(RungeKuttaTest, SystemExamples) {
  // The solver asks for one equation at a time through k. These three are uncoupled, with
  // solutions e^(-2(x-1)), e^(x-1) and e^(-(x-1)), which the loop below checks.
  auto ex1 = [](int k, Extended, std::span<const Extended> z, Extended& s) {
    s = k == 0 ? -2 * z[0] : k == 1 ? z[1] : -z[2];
    return SlopeStatus::Ok;
  };
  const Extended one[] = {1, 1, 1};
  RungeKuttaSystem(3, 20, 7, one, 1, 4, ex1, Collect());
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(DERowTexts::SystemRow(rows[1].x, rows[1].z, 3), "1.50000\t0.36788\t1.64872\t0.60653");
  EXPECT_EQ(DERowTexts::SystemRow(rows[6].x, rows[6].z, 3), "4.00000\t0.00248\t20.08554\t0.04979");
  for (const Row& row : rows) {
    EXPECT_NEAR(static_cast<double>(row.z[0]), std::exp(-2 * static_cast<double>(row.x - 1)), 1E-7);
    EXPECT_NEAR(static_cast<double>(row.z[1]), std::exp(static_cast<double>(row.x - 1)), 1E-6);
    EXPECT_NEAR(static_cast<double>(row.z[2]), std::exp(-static_cast<double>(row.x - 1)), 1E-7);
  }

  rows.clear();
  auto ex2 = [](int k, Extended x, std::span<const Extended> z, Extended& s) {
    s = k == 0 ? std::sin(-2 * z[0]) : k == 1 ? std::cos(z[1]) : std::cos(-z[2] * x);
    return SlopeStatus::Ok;
  };
  const Extended start2[] = {1, -2, -1};
  RungeKuttaSystem(3, 20, 30, start2, -1, 4, ex2, Collect());
  ASSERT_EQ(rows.size(), 30u);
  EXPECT_EQ(DERowTexts::SystemRow(rows[1].x, rows[1].z, 3), "-0.82759\t0.83442\t-2.07760\t-0.88878");
  // The last argument limits the columns: 2 drops the third component from the same row.
  EXPECT_EQ(DERowTexts::SystemRow(rows[1].x, rows[1].z, 2), "-0.82759\t0.83442\t-2.07760");
}

TEST_F(RungeKuttaTest, EqualEndsRepeatTheStart) {
  RungeKuttaFirstOrder(2, 2, 5, 7, Example1, Collect());
  const Extended z[] = {3, 4};
  auto any = [](Extended x, std::span<const Extended> s, Extended& out) {
    out = x + s[0];
    return SlopeStatus::Ok;
  };
  RungeKuttaHigherOrder(2, 20, 4, z, 2, 2, any, Collect());
  RungeKuttaSystem(2, 20, 4, z, 2, 2, [&](int, Extended x, std::span<const Extended> s, Extended& out) {
    return any(x, s, out);
  }, Collect());
  // The three runs pile up on purpose: 5 steps give 6 rows starting from 7, then two runs of 4
  // rows start from 3, so index 6 is where the expected value changes.
  ASSERT_EQ(rows.size(), 14u);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].x, 2);
    EXPECT_EQ(rows[i].z[0], i < 6 ? 7 : 3);
  }
}

TEST_F(RungeKuttaTest, ASolutionThatGrowsWithoutBoundEndsBeforeThatRow) {
  auto square = [](Extended, Extended y, Extended& s) {
    s = y * y;
    // Overflow is reported as soon as y * y leaves the finite range.
    return std::isfinite(static_cast<long double>(s)) ? SlopeStatus::Ok : SlopeStatus::Overflow;
  };
  QStringList shown;
  DEResult r = RungeKuttaFirstOrder(0, 2, 10, 1, square, [&](Extended x, std::span<const Extended> z) {
    shown << DERowTexts::FirstOrderRow(x, z[0]);
    return true;
  });
  // y = 1/(1 - x): its pole lies at the row x = 1.
  EXPECT_EQ(r.outcome, DEOutcome::Unbounded);
  // `at` names the first row that could not be given; the last one delivered is x = 0.8, where
  // 1/(1 - 0.8) = 5.
  EXPECT_EQ(DERowTexts::Fixed(r.at), "1.00000");
  EXPECT_EQ(shown, QStringList({" 0.00000\t1.00000", " 0.20000\t1.25000", " 0.40000\t1.66667", " 0.60000\t2.50000",
                                " 0.80000\t5.00000"}));
}

TEST_F(RungeKuttaTest, UndefinedSlopeEndsWithItsPlace) {
  auto log = [](Extended x, Extended, Extended& s) {
    if (x >= 1) return SlopeStatus::Undefined;
    s = 1;
    return SlopeStatus::Ok;
  };
  int count = 0;
  // The count is above 0 from the first call on, so this sink never stops the run.
  DEResult r = RungeKuttaFirstOrder(0, 2, 4, 0, log, [&](Extended, std::span<const Extended>) { return ++count > 0; });
  EXPECT_EQ(r.outcome, DEOutcome::Undefined);
  EXPECT_EQ(r.at, 1);
  // The row at x = 1 holds the solution's value there (y = x reaches 1); the slope has none beyond.
  EXPECT_EQ(r.rows, 3);
  EXPECT_EQ(DERowTexts::NotDefinedLine(r.at), "Not defined at x = 1");
}

TEST_F(RungeKuttaTest, ExactValuesDecayBelowTheSubstitutionFloor) {
  Extended last = 1;
  RungeKuttaFirstOrder(0, 20, 200, 1, [](Extended, Extended y, Extended& s) {
    s = -y;
    return SlopeStatus::Ok;
  }, [&](Extended, std::span<const Extended> z) {
    last = z[0];
    return true;
  });
  EXPECT_EQ(DERowTexts::Fixed(last), "0.00000");
  // e^-20 is about 2.06E-9: the text rounds to zero, but the value passed to the sink must keep
  // its own digits.
  EXPECT_NEAR(static_cast<double>(last), 2.06E-9, 0.01E-9);
}

TEST_F(RungeKuttaTest, SinkStopsAndCountsAreChecked) {
  int seen = 0;
  DEResult r = RungeKuttaFirstOrder(0, 1, 9999, 0, Example1, [&](Extended, std::span<const Extended>) {
    // The 100th call returns false, and the row it declined is not counted, so 99 rows are
    // reported.
    return ++seen < 100;
  });
  EXPECT_EQ(r.outcome, DEOutcome::Stopped);
  EXPECT_EQ(r.rows, 99);

  auto zero = [](Extended, std::span<const Extended>, Extended& s) {
    s = 0;
    return SlopeStatus::Ok;
  };
  const struct {
    int order, M, N;
    DEOutcome outcome;
    int rows;
  } cases[] = {{2, 20, 2049, DEOutcome::Refused, 0}, {2, 20, 0, DEOutcome::Refused, 0}, {2, 0, 5, DEOutcome::Refused, 0},
               {10, 20, 5, DEOutcome::Refused, 0},   {2, 20, 1, DEOutcome::Done, 1},     {2, 20, 2048, DEOutcome::Done, 2048}};
  for (const auto& c : cases) {
    rows.clear();
    // Ten start values cover the order 10 case too, so its refusal is not caused by a short state.
    std::vector<Extended> start(10, 0);
    r = RungeKuttaHigherOrder(c.order, c.M, c.N, start, 0, 1, zero, Collect());
    EXPECT_EQ(r.outcome, c.outcome) << c.order << " " << c.M << " " << c.N;
    EXPECT_EQ(r.rows, c.rows);
  }
  EXPECT_EQ(RungeKuttaFirstOrder(0, 1, 0, 0, Example1, Collect()).outcome, DEOutcome::Refused);
}

TEST_F(RungeKuttaTest, RowTexts) {
  // Beyond the size limit words replace digits, with the sign kept; NaN reads as plus, and 1E20
  // itself is still written as a number.
  EXPECT_EQ(DERowTexts::Shown(2E20L), " infinitely +");
  EXPECT_EQ(DERowTexts::Shown(NAN), " infinitely +");
  EXPECT_EQ(DERowTexts::Shown(-2E20L), " infinitely -");
  EXPECT_EQ(DERowTexts::Shown(1E20L), DERowTexts::Fixed(1E20L));
  // A negative value that rounds to zero loses its minus sign.
  EXPECT_EQ(DERowTexts::Fixed(-0.000001L), "0.00000");
  EXPECT_EQ(ShortText(0.25L), "0.25");
  DecimalComma = true;
  EXPECT_EQ(DERowTexts::FirstOrderRow(1.5L, -2), " 1,50000\t-2,00000");
}

}  // namespace
}  // namespace kv
