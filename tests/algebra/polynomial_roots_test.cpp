// The roots of equations of 2nd to 4th degree: the listed lines, and checks of the roots by their
// residuals, by Vieta's formulas and by Brent's search on a bracket around each real root.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>

#include "algebra/equations/polynomial_roots.h"
#include "core/decimal_separator.h"
#include "core/numerics/root_search.h"

namespace kv {
namespace {

using RootValue = std::complex<Extended>;

class PolynomialRootsTest : public testing::Test {
 protected:
  void SetUp() override { DecimalComma = false; }
};

TEST_F(PolynomialRootsTest, ListsTheRootsAsTheWindowShowsThem) {
  const struct {
    std::array<double, 5> k;
    QStringList lines;
    QStringList numbers;
  } rows[] = {
      {{0.05, -0.3, 0.4, 4, 2},
       {"X1 := 4.42467 + j 3.51932", "X2 := 4.42467 - j 3.51932", "X3 := -0.54249", "X4 := -2.30685"},
       {"3", "4"}},
      {{0.05, -0.5, 0.4, 5, 1},
       {"X1 := 6.30954 + j 0.86428", "X2 := 6.30954 - j 0.86428", "X3 := -0.20420", "X4 := -2.41488"},
       {"3", "4"}},
      {{0, -0.3, 0.5, 1, 2}, {"X1 := 3.29342", "X2 := -0.81338 + j 1.16733", "X3 := -0.81338 - j 1.16733"}, {"1"}},
      {{0, 0, 1, 0, -1}, {"X1 := 1", "X2 := -1"}, {"1", "2"}},
      {{0, 0, 1, 0, 1}, {"X1 := 0 + j 1", "X2 := 0 - j 1"}, {}},
      {{0, 0, 1, -2, 1}, {"X1 := 1", "X2 := 1"}, {"1", "2"}},
      {{0, 1, -6, 11, -6}, {"X1 := 3", "X2 := 2", "X3 := 1"}, {"1", "2", "3"}},
      {{0, 1, 0, 0, 0}, {"X1 := 0", "X2 := 0", "X3 := 0"}, {"1", "2", "3"}},
      {{1, 0, -5, 0, 4}, {"X1 := 1", "X2 := -1", "X3 := 2", "X4 := -2"}, {"1", "2", "3", "4"}},
      {{1, 0, 0, 0, -1}, {"X1 := 0 + j 1", "X2 := 0 - j 1", "X3 := 1", "X4 := -1"}, {"3", "4"}},
      // Full-precision bisection: the true roots of x⁴ − 3x³ − 5x² + 11x − 6.
      {{1, -3, -5, 11, -6},
       {"X1 := 0.75716 + j 0.42039", "X2 := 0.75716 - j 0.42039", "X3 := 3.66716", "X4 := -2.18148"},
       {"3", "4"}},
      // A pair whose imaginary part shows as 0 is a double real root.
      {{0, 1, -4, 5, -2}, {"X1 := 2", "X2 := 1", "X3 := 1"}, {"1", "2", "3"}},
      {{1, -3, -3, 11, -6}, {"X1 := 1", "X2 := 1", "X3 := 3", "X4 := -2"}, {"1", "2", "3", "4"}},
      // A small root of a quadratic is no 0: 1.00000000001E-7, -1.0000000100001E-8 and 1.00000001E-8 (mpmath),
      // and x² − 0.001x has the root 0 itself.
      {{0, 0, 1, -10000, 0.001}, {"X1 := 10000", "X2 := 1E-7"}, {"1", "2"}},
      // Roots below 0.01 keep four significant digits and more, not the two of five decimals (mpmath:
      // 1000X² − 3X + 0.001 has 0.00261803398875 and 0.000381966011250, times (X − 1) as a cubic too;
      // 3X² + 0.001X + 1 has −0.000166666667 ± j0.577350245).
      {{0, 0, 1000, -3, 0.001}, {"X1 := 0.00261803", "X2 := 0.000381966"}, {"1", "2"}},
      {{0, 1000, -1003, 3.001, -0.001}, {"X1 := 1", "X2 := 0.00261803", "X3 := 0.000381966"}, {"1", "2", "3"}},
      {{0, 0, 3, 0.001, 1}, {"X1 := -0.000166667 + j 0.57735", "X2 := -0.000166667 - j 0.57735"}, {}},
      {{0, 0, 1, 99999.999, 0.001}, {"X1 := -1E-8", "X2 := -99999.99900"}, {"1", "2"}},
      {{0, 0, 0.001, -99999.999, 0.001}, {"X1 := 99999999", "X2 := 1E-8"}, {"1", "2"}},
      {{0, 0, 1, -0.001, 0}, {"X1 := 0.00100", "X2 := 0"}, {"1", "2"}},
      // 0.1·(X − 5)² in decimals has its double root; 0.001 off, 5 ± 0.1 and 5 ± j 0.1.
      {{0, 0, 0.1, -1, 2.5}, {"X1 := 5", "X2 := 5"}, {"1", "2"}},
      {{0, 0, 0.1, -1, 2.499}, {"X1 := 5.10000", "X2 := 4.90000"}, {"1", "2"}},
      {{0, 0, 0.1, -1, 2.501}, {"X1 := 5 + j 0.10000", "X2 := 5 - j 0.10000"}, {}},
      // (X − 0.1)²·(X − 1) = X³ − 1.2X² + 0.21X − 0.01.
      {{0, 1, -1.2, 0.21, -0.01}, {"X1 := 1", "X2 := 0.10000", "X3 := 0.10000"}, {"1", "2", "3"}},
      // Small roots of degree 3 and 4 keep their digits, a root at 0 stays 0 (mpmath): (X − 1)(X² − 10000X +
      // 0.001) has 1.00000000001E-7, 1 and 9999.9999999; X³ − X² − 9999.999999X + 0.001 has 1.00000000009E-7;
      // X·(X² − 10000X + 0.001) has 0 itself; (X + 1)(X² + 10000X + 0.001) has −1.00000000001E-7;
      // (X − 2)(X + 3)(X² − 10000X + 0.001) has 1.00000000001E-7.
      {{0, 1, -10001, 10000.001, -0.001}, {"X1 := 10000", "X2 := 1", "X3 := 1E-7"}, {"1", "2", "3"}},
      {{0, 1, -1, -9999.999999, 0.001}, {"X1 := -99.50125", "X2 := 100.50125", "X3 := 1E-7"}, {"1", "2", "3"}},
      {{0, 1, -10000, 0.001, 0}, {"X1 := 0", "X2 := 10000", "X3 := 1E-7"}, {"1", "2", "3"}},
      {{0, 1, 10001, 10000.001, 0.001}, {"X1 := -10000", "X2 := -1E-7", "X3 := -1"}, {"1", "2", "3"}},
      {{1, -9999, -10005.999, 60000.001, -0.006},
       {"X1 := 10000", "X2 := -3", "X3 := 2", "X4 := 1E-7"},
       {"1", "2", "3", "4"}},
  };
  for (const auto& row : rows) {
    const PolynomialSolution s = SolveEquation(row.k);
    EXPECT_EQ(s.lines, row.lines) << s.lines.join(" | ").toStdString();
    EXPECT_EQ(s.realRootNumbers, row.numbers) << s.lines.join(" | ").toStdString();
    EXPECT_EQ(s.realRootValues.size(), s.realRootNumbers.size());
  }
}

TEST_F(PolynomialRootsTest, ASmallRootOfDegreeThreeOrFourHasItsDigits) {
  // The small roots of (X − 1)(X² − 10000X + 0.001) and (X − 2)(X + 3)(X² − 10000X + 0.001) (mpmath).
  for (const std::array<double, 5>& k : {std::array<double, 5>{0, 1, -10001, 10000.001, -0.001},
                                         std::array<double, 5>{1, -9999, -10005.999, 60000.001, -0.006}}) {
    const PolynomialSolution s = SolveEquation(k);
    ASSERT_FALSE(s.realRootValues.isEmpty());
    EXPECT_NEAR(s.realRootValues.last().toDouble(), 1.00000000001e-7, 1e-18) << s.realRootValues.join(" ").toStdString();
  }
}

TEST_F(PolynomialRootsTest, MultipleAndFarApartRootsHaveTheirValues) {
  // mpmath polyroots at 50 digits of the typed coefficients; each root's place in the list is free.
  using R = RootValue;
  const struct {
    std::array<double, 5> k;
    std::vector<RootValue> roots;
  } rows[] = {
      {{0, 1, -300, 30000, -1000000}, {100, 100, 100}},
      {{0, 1, -60, 1200, -8000}, {20, 20, 20}},
      {{1, -29, 270, -700, -1000}, {10, 10, 10, -1}},
      {{1, 0, -200, 0, 10000}, {10, 10, -10, -10}},
      {{1, 99999.999, 0, 0, 0}, {0, 0, 0, -99999.999}},
      {{0.001, 99999.999, 0, 0, -1}, {-99999999.0, 0.021544347, R(-0.010772173, 0.018657952), R(-0.010772173, -0.018657952)}},
      {{0.001, 99999.999, 1, 1, 1}, {-99999999.0, -0.02139294, R(0.01069147, 0.018791924), R(0.01069147, -0.018791924)}},
      {{0.001, -99999.999, 99999.999, -99999.999, 99999.999}, {99999998.0, 1, R(-2.5000001e-9, 1), R(-2.5000001e-9, -1)}},
      {{0, 0.001, 99999.999, 0, 1}, {-99999999.0, R(5.0000001e-14, 0.0031622777), R(5.0000001e-14, -0.0031622777)}},
      {{0.001, 0, 0, 99999.999, 1}, {-464.15888, -1.0e-5, R(232.07944, 401.97338), R(232.07944, -401.97338)}},
  };
  for (const auto& row : rows) {
    const PolynomialSolution s = SolveEquation(row.k);
    ASSERT_EQ(s.roots.size(), row.roots.size()) << s.lines.join(" | ").toStdString();
    std::vector<bool> used(row.roots.size(), false);
    for (const RootValue& x : s.roots) {
      bool found = false;
      for (std::size_t j = 0; j < row.roots.size() && !found; ++j) {
        const RootValue& r = row.roots[j];
        // Eight significant digits of each part, measured against the root's magnitude.
        if (used[j] || std::abs(x - r) > 1e-7L * std::max(std::abs(r), Extended(1e-3)) + 1e-15L) continue;
        if (std::fabs(x.real() - r.real()) > 1e-7L * std::max(std::fabs(r.real()), Extended(1e-16)) + 1e-15L) continue;
        used[j] = found = true;
      }
      EXPECT_TRUE(found) << double(x.real()) << " " << double(x.imag()) << ": " << s.lines.join(" | ").toStdString();
    }
  }
}

TEST_F(PolynomialRootsTest, RealRootValuesAreGeneralTexts) {
  const PolynomialSolution s = SolveEquation({0, 0, 2, -1, 0});
  EXPECT_EQ(s.realRootValues, QStringList({"0.5", "0"}));
}

TEST_F(PolynomialRootsTest, TheSmallRootOfAQuadraticHasAllItsDigits) {
  // References (mpmath, 40 digits): the root of the smaller magnitude of each.
  const struct {
    std::array<double, 5> k;
    double root;
  } rows[] = {{{0, 0, 1, -10000, 0.001}, 1.00000000001e-7},
              {{0, 0, 1, 99999.999, 0.001}, -1.0000000100001e-8},
              {{0, 0, 0.001, -99999.999, 0.001}, 1.00000001e-8}};
  for (const auto& row : rows) {
    const PolynomialSolution s = SolveEquation(row.k);
    ASSERT_EQ(s.roots.size(), 2u);
    const Extended small = std::fabs(s.roots[0].real()) < std::fabs(s.roots[1].real()) ? s.roots[0].real() : s.roots[1].real();
    EXPECT_NEAR(double(small / row.root), 1, 1e-15) << row.root;
  }
}

TEST_F(PolynomialRootsTest, BelowTheSecondDegreeThereIsNoSolution) {
  const PolynomialSolution s = SolveEquation({0, 0, 0, 4, 2});
  EXPECT_EQ(s.degree, 0);
  EXPECT_TRUE(s.lines.isEmpty());
  EXPECT_TRUE(s.realRootValues.isEmpty());
}

TEST_F(PolynomialRootsTest, TheBisectionEndsForHugeResolventRoots) {
  // A cubic coefficient huge against the leading one: the resolvent root exceeds 1e10.
  const PolynomialSolution s = SolveEquation({1e-3, 99999, 1, 1, 1});
  ASSERT_EQ(s.lines.size(), 4);
}

TEST_F(PolynomialRootsTest, PolynomialTextTakesTheTypedTexts) {
  EXPECT_EQ(PolynomialText({"   0.000", "   2.000", "   0.000", "  -1.000", "   3.000"}), "2*X^3-1*X+3");
  EXPECT_EQ(PolynomialText({"0", "-0.3", "0.5", "1", "2"}), "-0.3*X^3+0.5*X^2+1*X+2");
  EXPECT_EQ(PolynomialText({"0.05", "", "", "", ""}), "0.05*X^4");
  EXPECT_EQ(PolynomialText({"", "", "", "", ""}), "");
}

Extended QuarticHorner(const std::array<Extended, 5>& k, Extended x) {
  Extended v = 0;
  for (Extended c : k) v = v * x + c;
  return v;
}

// |P(x)| against the sum of the magnitudes of its terms.
Extended RootResidual(const std::array<double, 5>& k, RootValue x) {
  RootValue value = 0;
  Extended scale = 0;
  for (int i = 0; i < 5; ++i) {
    value = value * x + RootValue(k[std::size_t(i)]);
    scale += std::fabs(Extended(k[std::size_t(i)])) * std::pow(std::max(std::abs(x), Extended(1)), Extended(4 - i));
  }
  return scale == 0 ? std::abs(value) : std::abs(value) / scale;
}

void CheckRootVieta(const std::array<double, 5>& k, const PolynomialSolution& s, Extended tolerance) {
  RootValue sum = 0, product = 1;
  for (const RootValue& r : s.roots) {
    sum += r;
    product *= r;
  }
  const Extended a = k[0];
  EXPECT_NEAR(double(sum.real()), -k[1] / a, tolerance * (1 + std::fabs(k[1] / a)));
  EXPECT_NEAR(double(sum.imag()), 0, tolerance);
  EXPECT_NEAR(double(product.real()), k[4] / a, tolerance * (1 + std::fabs(k[4] / a)));
  EXPECT_NEAR(double(product.imag()), 0, tolerance * (1 + std::fabs(k[4] / a)));
}

TEST_F(PolynomialRootsTest, QuarticsOfKnownRootsSatisfyResidualsVietaAndBrent) {
  std::mt19937 random(111);
  std::uniform_int_distribution<int> pick(-18, 18);  // roots in thirds between −6 and 6
  std::uniform_int_distribution<int> leading(1, 5);
  for (int trial = 0; trial < 1000; ++trial) {
    std::array<Extended, 4> roots{};
    for (Extended& r : roots) r = Extended(pick(random)) / ((trial % 2) ? 3 : 1);
    const double a = leading(random) * ((trial % 3) ? 1 : -1);
    // a·(x − r1)(x − r2)(x − r3)(x − r4)
    std::array<Extended, 5> c{1, 0, 0, 0, 0};
    for (int i = 0; i < 4; ++i)
      for (int j = i + 1; j >= 1; --j) c[std::size_t(j)] -= roots[std::size_t(i)] * c[std::size_t(j - 1)];
    std::array<double, 5> k{};
    for (int i = 0; i < 5; ++i) k[std::size_t(i)] = double(a * c[std::size_t(i)]);
    const PolynomialSolution s = SolveEquation(k);
    ASSERT_EQ(s.roots.size(), 4u);
    for (const RootValue& x : s.roots)
      EXPECT_LT(RootResidual(k, x), 1e-12) << trial << " " << k[0] << " " << k[1] << " " << k[2] << " " << k[3] << " "
                                           << k[4] << ": " << s.lines.join(" | ").toStdString();
    CheckRootVieta(k, s, 1e-6);
    // Each simple real root as Brent's search finds it.
    std::array<Extended, 5> ke{};
    for (int i = 0; i < 5; ++i) ke[std::size_t(i)] = k[std::size_t(i)];
    for (Extended r : roots) {
      int equal = 0;
      for (Extended other : roots) equal += std::fabs(other - r) < 1e-9L;
      if (equal > 1) continue;
      const RootSearchResult brent =
          FindRootBrent([&ke](Extended x) { return QuarticHorner(ke, x); }, r - 0.1L, r + 0.1L, 1e-15L, 200);
      bool found = false;
      for (const QString& v : s.realRootValues) found = found || std::fabs(v.toDouble() - double(brent.root)) < 1e-9;
      EXPECT_TRUE(found) << trial << " root " << double(r);
    }
  }
}

TEST_F(PolynomialRootsTest, RandomQuarticsAndCubicsSatisfyResidualsAndVieta) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> thousandths(-9999, 9999);
  for (int trial = 0; trial < 2000; ++trial) {
    std::array<double, 5> k{};
    for (double& v : k) v = thousandths(random) / 1000.0;
    if (trial % 2) k[0] = 0;
    if (k[0] == 0 && k[1] == 0) continue;
    const PolynomialSolution s = SolveEquation(k);
    ASSERT_EQ(int(s.roots.size()), k[0] != 0 ? 4 : 3);
    for (const RootValue& x : s.roots) EXPECT_LT(RootResidual(k, x), 1e-12) << trial;
    if (k[0] != 0) CheckRootVieta(k, s, 1e-6);
  }
}

}  // namespace
}  // namespace kv
