/*
 * Runs systems of up to three equations, given as text in the letters X, U, V and W, through
 * SolveNonlinearSystem and compares the message number and the printed rows. Numeric rows of most
 * solved systems also go through CheckRows, which evaluates the same texts again and refines the
 * rows with its own Newton iteration, so that a wrong expected table does not confirm itself.
 * Further tests enter below that level: BroydenStart from a whole-number start, then
 * PolishSolution on what it returns, and SystemSolutionRows with equations passed as a callable.
 * The parser and evaluator depend on global settings, which the fixture saves and restores around
 * each test.
 */
#include "algebra/equations/nonlinear_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/decimal_separator.h"
#include "core/formula/formula.h"
#include "core/shared_state.h"

namespace kv {
namespace {

class NonlinearSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    // Saved after the reset, so TearDown puts back the values that stood once the reset had run.
    oldComma_ = DecimalComma;
    oldRadian_ = RadianMode;
    // The field texts and expected rows are written with a decimal point, such as V-1.000001 and
    // 1.4142.
    DecimalComma = false;
  }
  void TearDown() override {
    DecimalComma = oldComma_;
    RadianMode = oldRadian_;
    ResetSharedState();
  }
  bool oldComma_ = false;
  std::uint8_t oldRadian_ = 0;
};

// An independent check of a result: every row (read back from its 4-decimal texts and refined by a
// few Newton steps of the test's own) lies within 1E-4 of a point whose residuals are below 1E-8, and
// no two rows agree to three decimals.
void CheckRows(const std::array<const char*, 3>& fields, const QStringList& rows) {
  // Blank fields are dropped, so f is indexed by filled field and its size n is also the number of
  // unknowns. The order of the letters in XUVW is the order of the value array passed to Evaluate.
  std::vector<LetterFormula> f;
  for (const char* text : fields)
    if (*text) f.emplace_back(QString::fromLatin1(text), QStringLiteral("XUVW"));
  const int n = int(f.size());
  auto eval = [&](const std::array<double, 3>& x, int k) {
    // X and U both read the first unknown. With one equation all four letters do, which is why
    // V^2-2 can be checked like U^2-2. With two equations W reads x[2], which stays 0.
    const Extended values[] = {x[0], x[0], n == 1 ? x[0] : x[1], n == 1 ? x[0] : x[2]};
    Extended r = 0;
    f[std::size_t(k)].Evaluate(values, r);
    return double(r);
  };
  QStringList keys;
  for (const QString& row : rows) {
    const QStringList parts = row.split(QLatin1Char('\t'));
    // A fatal assertion leaves only this function; the calling test goes on with its next case.
    ASSERT_EQ(parts.size(), n) << row.toStdString();
    std::array<double, 3> x{};
    for (int i = 0; i < n; ++i) x[std::size_t(i)] = parts[i].toDouble();
    // Kept because x moves during the refinement and is compared with the printed values
    // afterwards.
    const std::array<double, 3> shown = x;
    // Starting from the printed 1.4142 for U^2-2, the residual is -3.84E-5 and the slope 2.8284,
    // so the first step adds 1.36E-5 and gives 1.414214. The step count is fixed; once converged,
    // further steps change next to nothing.
    for (int step = 0; step < 20; ++step) {
      // Newton with a forward-difference Jacobian, solved by Cramer's rule for n <= 3.
      double j[3][3] = {}, r[3] = {};
      for (int k = 0; k < n; ++k) r[k] = eval(x, k);
      for (int c = 0; c < n; ++c) {
        std::array<double, 3> h = x;
        // The finite step also keeps the matrix solvable at V = W = 0 in the first example. There
        // the exact slopes of V^2 vanish and the determinant would be 0, while the difference
        // quotient gives 1E-7 for both and a determinant of about 3E-7 in size.
        h[std::size_t(c)] += 1E-7;
        for (int k = 0; k < n; ++k) j[k][c] = (eval(h, k) - r[k]) / 1E-7;
      }
      double d[3] = {};
      if (n == 1) d[0] = -r[0] / j[0][0];
      if (n == 2) {
        // Cramer's rule with -r on the right-hand side. For U^2+V^2-25 and U*V-12 at (3, 4) the
        // matrix is 6, 8 / 4, 3 and the determinant 18 - 32 = -14.
        const double det = j[0][0] * j[1][1] - j[0][1] * j[1][0];
        d[0] = (-r[0] * j[1][1] + r[1] * j[0][1]) / det;
        d[1] = (-r[1] * j[0][0] + r[0] * j[1][0]) / det;
      }
      if (n == 3) {
        auto det3 = [](double m[3][3]) {
          return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                 m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        };
        const double det = det3(j);
        for (int c = 0; c < 3; ++c) {
          double m[3][3];
          for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b) m[a][b] = b == c ? -r[a] : j[a][b];
          d[c] = det3(m) / det;
        }
      }
      // A zero determinant or slope makes the quotient infinite or NaN; that component then keeps
      // its value instead of spoiling the point for the remaining steps.
      for (int i = 0; i < n; ++i)
        if (std::isfinite(d[i])) x[std::size_t(i)] += d[i];
    }
    for (int k = 0; k < n; ++k) EXPECT_LT(std::fabs(eval(x, k)), 1E-8) << row.toStdString();
    // Rounding to four decimals moves a value by at most 5E-5, so 1E-4 leaves room for it. Without
    // this limit a wrong row could pass by letting Newton wander to a distant solution.
    for (int i = 0; i < n; ++i) EXPECT_LT(std::fabs(x[std::size_t(i)] - shown[std::size_t(i)]), 1E-4) << row.toStdString();
    QStringList key;
    // Three decimals still separate the closest pair in the tables: -0.001414 and 0.001414 become
    // -0.001 and 0.001.
    for (const QString& p : parts) key << QString::number(p.toDouble(), 'f', 3);
    EXPECT_FALSE(keys.contains(key.join(' '))) << row.toStdString();
    keys << key.join(' ');
  }
}

TEST_F(NonlinearSystemTest, TableOfSystems) {
  // Message 0 goes with rows, which may be a sentence instead of numbers; the other messages go
  // with an empty list. Among the systems giving 216 are one equation in two letters and three
  // equations in two letters. 74 covers an unfinished term and the letter Z, and 193 a first field
  // left blank while the second is filled.
  const struct {
    const char* f1;
    const char* f2;
    const char* f3;
    int message;
    QStringList rows;
  } cases[] = {
      {"U^2-2", "", "", 0, {"-1.4142", "1.4142"}},
      {"V^2-2", "", "", 0, {"-1.4142", "1.4142"}},
      {"X^2-4", "", "", 0, {"-2.0000", "2.0000"}},
      {"V^2-W", "", "", 216, {}},
      {"U-1", "", "V-1", 216, {}},
      {"U-W", "V-1", "", 216, {}},
      {"U-1", "V-1", "U+V-2", 216, {}},
      {"", "U-1", "", 193, {}},
      {"U+", "", "", 74, {}},
      {"U*Z", "", "", 74, {}},
      {"5", "", "", 0, {"No results were found"}},
      {"2+3", "", "", 0, {"No results were found"}},
      {"", "", "", 0, {QStringLiteral("No solution found")}},
      // Solutions beyond the starts' range (1000, 1000), (-1000, -1000) and ln 100000 = 11.5129: the
      // list says where it looked, not that there is none.
      {"U*V-1000000", "U-V", "", 0, {"No solution found from the start values -10 ... 10"}},
      {"E^U-100000", "", "", 0, {"No solution found from the start values -10 ... 10"}},
      {"U^2+1", "", "", 0, {"No solution found from the start values -10 ... 10"}},
      {"U^2+2*U*V-W", "W^2-2*U", "U+V", 0, {"0.0000\t0.0000\t0.0000", "1.2599\t-1.2599\t-1.5874"}},
      {"U^2+V^2-25", "U*V-12", "", 0, {"-3.0000\t-4.0000", "-4.0000\t-3.0000", "4.0000\t3.0000", "3.0000\t4.0000"}},
      // The line v = 1.000001 misses the unit circle (u² = -2.000001E-6): points within 2E-6 of 0 are no
      // solutions. Inside it, u = ±0.00141421 (mpmath); on it, the touching point (0; 1), whose u the
      // rounding leaves within 3E-10 of 0.
      {"U^2+V^2-1", "V-1.000001", "", 0, {"No solution found from the start values -10 ... 10"}},
      {"U^2+V^2-1", "V-0.999999", "", 0, {"-0.001414\t1.0000", "0.001414\t1.0000"}},
      {"U^2+V^2-1", "V-1", "", 0, {"0.0000\t1.0000"}},
      {"U^2+0.000001", "", "", 0, {"No solution found from the start values -10 ... 10"}},
  };
  for (const auto& c : cases) {
    const NonlinearSystemResult r =
        SolveNonlinearSystem(QString::fromLatin1(c.f1), QString::fromLatin1(c.f2), QString::fromLatin1(c.f3));
    EXPECT_EQ(r.message, c.message) << c.f1 << "; " << c.f2 << "; " << c.f3;
    // The order of the rows is part of the check, and it is not numeric: the circle case lists 4,
    // 3 before 3, 4.
    EXPECT_EQ(r.rows, c.rows) << c.f1 << "; " << c.f2 << "; " << c.f3 << ": " << r.rows.join(" | ").toStdString();
    // Only rows starting with a digit or a minus sign hold numbers; the sentences cannot be split
    // into values. The size test must come first because rows[0] needs an entry.
    if (c.message == 0 && c.rows.size() > 0 && (c.rows[0][0].isDigit() || c.rows[0].startsWith('-')))
      CheckRows({c.f1, c.f2, c.f3}, r.rows);
  }
}

// Here u² = 1E10 - 9999980000.01 = 19999.99, a small difference of two large terms.
TEST_F(NonlinearSystemTest, LargeTermsKeepTheirSolutions) {
  // u = ±sqrt(1E10 - 99999.9²) = ±141.4213209 (mpmath); the residual is measured against terms of 1E10.
  EXPECT_EQ(SolveNonlinearSystem("U^2+V^2-10000000000", "V-99999.9", "").rows,
            QStringList({"-141.4213\t99999.9000", "141.4213\t99999.9000"}));
}

// Example 1 has the solutions u = k pi, v = w = 0: the seven with |u| <= 10 after those the starts reach.
TEST_F(NonlinearSystemTest, FirstExampleListsMultiplesOfPi) {
  // The last two equations give W = -V^2 and V^2 = 2*W, hence V = W = 0, and SIN(U) = 0 remains.
  // The first two rows are -44 pi and -57 pi.
  const NonlinearSystemResult r = SolveNonlinearSystem("SIN(U+W)-V", "W+V^2", "V^2-2*W");
  EXPECT_EQ(r.message, 0);
  EXPECT_EQ(r.rows, QStringList({"-138.2301\t0.0000\t0.0000", "-179.0708\t0.0000\t0.0000", "-9.4248\t0.0000\t0.0000",
                                 "-6.2832\t0.0000\t0.0000", "-3.1416\t0.0000\t0.0000", "0.0000\t0.0000\t0.0000",
                                 "3.1416\t0.0000\t0.0000", "6.2832\t0.0000\t0.0000", "9.4248\t0.0000\t0.0000"}));
  for (const QString& row : r.rows) {
    const double k = row.split(QLatin1Char('\t'))[0].toDouble() / M_PI;
    // Four-decimal rounding shifts k by at most 5E-5 / pi, about 1.6E-5, well under the tolerance.
    EXPECT_NEAR(k, std::round(k), 1E-4) << row.toStdString();
  }
  CheckRows({"SIN(U+W)-V", "W+V^2", "V^2-2*W"}, r.rows);
}

// The solutions inside the starts' range do not hang on the last bits of the equations' values.
TEST_F(NonlinearSystemTest, SolutionsInTheRangeOfTheStartsSurviveRoundingNoise) {
  // The equations reach SystemSolutionRows directly, without SolveNonlinearSystem, so the test
  // sets the angle mode itself; roots such as 3.1416 hold only in radians.
  RadianMode = 1;
  const struct {
    std::array<const char*, 3> system;
    // Solutions with every value within -10 ... 10. For SIN(3*U)+U/10 that is all of them, since a
    // sine cannot balance U/10 beyond 10.
    QStringList inRange;
  } cases[] = {
      {{"SIN(U+W)-V", "W+V^2", "V^2-2*W"},
       {"-9.4248\t0.0000\t0.0000", "-6.2832\t0.0000\t0.0000", "-3.1416\t0.0000\t0.0000", "0.0000\t0.0000\t0.0000",
        "3.1416\t0.0000\t0.0000", "6.2832\t0.0000\t0.0000", "9.4248\t0.0000\t0.0000"}},
      {{"U^2+2*U*V-W", "W^2-2*U", "U+V"}, {"0.0000\t0.0000\t0.0000", "1.2599\t-1.2599\t-1.5874"}},
      {{"U^2+V^2-25", "U*V-12", ""}, {"-4.0000\t-3.0000", "-3.0000\t-4.0000", "3.0000\t4.0000", "4.0000\t3.0000"}},
      {{"SIN(3*U)+U/10", "", ""},
       {"-9.9729", "-9.9016", "-8.0649", "-7.6191", "-6.0659", "-5.4272", "-4.0498", "-3.2520", "-2.0264", "-1.0834", "0.0000",
        "1.0834", "2.0264", "3.2520", "4.0498", "5.4272", "6.0659", "7.6191", "8.0649", "9.9016", "9.9729"}},
  };
  for (const auto& c : cases) {
    std::vector<LetterFormula> f;
    for (const char* text : c.system)
      if (*text) f.emplace_back(QString::fromLatin1(text), QStringLiteral("XUVW"));
    const int n = int(f.size());
    // The noise is a relative factor on each residual, so an exact solution stays one, while the
    // low bits that steer the iteration change.
    for (const long double noise : {0.0L, 1E-16L, -1E-16L, 3E-16L, -1E-15L, 1E-13L}) {
      const SystemEquations equations = [&f, n, noise](const std::array<Extended, 3>& x, std::array<Extended, 3>& r) {
        const Extended values[] = {x[0], x[0], n == 1 ? x[0] : x[1], n == 1 ? x[0] : x[2]};
        for (int k = 0; k < n; ++k) {
          if (f[std::size_t(k)].Evaluate(values, r[std::size_t(k)]) != LetterStatus::Ok) return false;
          r[std::size_t(k)] *= 1 + noise;
        }
        return true;
      };
      QStringList inRange;
      for (const QString& row : SystemSolutionRows(n, equations)) {
        bool inside = true;
        // Rows such as -138.2301 are left out because which distant solutions turn up may vary
        // with the noise.
        for (const QString& value : row.split(QLatin1Char('\t'))) inside = inside && std::fabs(value.toDouble()) <= 10;
        if (inside) inRange << row;
      }
      // Both lists are sorted as text, so the order in which solutions are found does not matter;
      // the order itself is not numeric.
      inRange.sort();
      QStringList want = c.inRange;
      want.sort();
      EXPECT_EQ(inRange, want) << c.system[0] << " with noise " << double(noise) << ": " << inRange.join(" | ").toStdString();
    }
  }
}

// The method itself, on the first example's equations evaluated in 64-bit floats: the starts -1, 5
// and 6 converge, and polishing takes them onto 5 pi, -43 pi and -57 pi.
TEST_F(NonlinearSystemTest, FirstExampleInSixtyFourBitsConvergesFromThreeStarts) {
  const SystemEquations equations = [](const std::array<Extended, 3>& x, std::array<Extended, 3>& r) {
    // Narrowing the arguments to double fixes the rounding of the equations, on which the multiple
    // of pi reached depends.
    const double u = double(x[0]), v = double(x[1]), w = double(x[2]);
    r = {std::sin(u + w) - v, w + v * v, v * v - 2 * w};
    return true;
  };
  QStringList reached;
  for (int start = -10; start <= 10; ++start) {
    const auto converged = BroydenStart(3, equations, start);
    // Starts without convergence add nothing, so the expected list also states that the other 18
    // of the 21 starts fail.
    if (!converged) continue;
    const std::array<Extended, 3> x = PolishSolution(3, equations, *converged);
    reached << QStringLiteral("%1: %2 %3 %4")
                   .arg(start)
                   .arg(SystemValueText(x[0], 4), SystemValueText(x[1], 4), SystemValueText(x[2], 4));
  }
  EXPECT_EQ(reached, QStringList({"-1: 15.7080 0.0000 0.0000", "5: -135.0885 0.0000 0.0000",
                                  "6: -179.0708 0.0000 0.0000"}));
}

TEST_F(NonlinearSystemTest, ValuesThatRoundToZeroHaveNoSign) {
  // Plain fixed formatting would print -0.000, and one solution could then appear under two
  // different texts.
  EXPECT_EQ(SystemValueText(-0.00001, 3), QStringLiteral("0.000"));
  EXPECT_EQ(SystemValueText(-0.00001, 4), QStringLiteral("0.0000"));
  EXPECT_EQ(SystemValueText(-0.0001, 4), QStringLiteral("-0.0001"));
  EXPECT_EQ(SystemValueText(-3, 4), QStringLiteral("-3.0000"));
}

TEST_F(NonlinearSystemTest, CubicGivesItsThreeRoots) {
  // The slopes at 1, 2 and 3 are 2, -1 and 2, so no root is a multiple one and the Newton steps in
  // CheckRows settle quickly.
  const NonlinearSystemResult r = SolveNonlinearSystem("(U-1)*(U-2)*(U-3)", "", "");
  EXPECT_EQ(r.rows, QStringList({"1.0000", "2.0000", "3.0000"})) << r.rows.join(" | ").toStdString();
  CheckRows({"(U-1)*(U-2)*(U-3)", "", ""}, r.rows);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The points the solver accepts solve their systems far more tightly than its acceptance limit.
TEST_F(NonlinearSystemTest, AcceptedPointsHaveTinyResiduals) {
  RadianMode = 1;  // as the solver sets it before it evaluates the fields
  const std::array<const char*, 3> systems[] = {{"SIN(U+W)-V", "W+V^2", "V^2-2*W"},
                                                {"U^2+V^2-25", "U*V-12", ""},
                                                {"U^2+2*U*V-W", "W^2-2*U", "U+V"},
                                                {"(U-1)*(U-2)*(U-3)", "", ""}};
  for (const auto& system : systems) {
    std::vector<LetterFormula> f;
    for (const char* text : system)
      if (*text) f.emplace_back(QString::fromLatin1(text), QStringLiteral("XUVW"));
    const int n = int(f.size());
    const SystemEquations equations = [&f, n](const std::array<Extended, 3>& x, std::array<Extended, 3>& r) {
      const Extended values[] = {x[0], x[0], n == 1 ? x[0] : x[1], n == 1 ? x[0] : x[2]};
      for (int k = 0; k < n; ++k)
        if (f[std::size_t(k)].Evaluate(values, r[std::size_t(k)]) != LetterStatus::Ok) return false;
      return true;
    };
    // Counts the points that reach the check below; without it a system whose starts all fail
    // would pass unnoticed.
    int accepted = 0;
    for (int start = -10; start <= 10; ++start) {
      const auto converged = BroydenStart(n, equations, start);
      if (!converged) continue;
      const std::array<Extended, 3> x = PolishSolution(n, equations, *converged);
      std::array<Extended, 3> r{};
      ASSERT_TRUE(equations(x, r));
      Extended worst = 0;
      for (int k = 0; k < n; ++k) worst = std::max(worst, std::fabs(r[std::size_t(k)]));
      // Points at or above the solver's limit are not solutions and are passed over; one below the
      // limit must also stay under 1E-8.
      if (worst >= kSystemResidualLimit) continue;
      ++accepted;
      EXPECT_LT(double(worst), 1E-8) << system[0] << " from " << start;
    }
    EXPECT_GT(accepted, 0) << system[0];
  }
}

}  // namespace
}  // namespace kv
