#include "geometry/euler_triangle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace kv {
namespace {

using Parts = std::array<double, 6>;

EulerResult Solve(std::initializer_list<std::pair<int, double>> given) {
  Parts parts{};
  std::array<bool, 6> flags{};
  for (const auto& [index, value] : given) {
    parts[std::size_t(index)] = value;
    flags[std::size_t(index)] = true;
  }
  return SolveEulerTriangle(parts, flags);
}

// The three side cosine rules and the excess, computed here on their own.
void ExpectSphericalTriangle(const EulerResult& r) {
  const double k = std::numbers::pi / 180;
  const auto& p = r.parts;
  for (int i = 0; i < 3; ++i) {
    const double x = p[std::size_t(i)] * k, y = p[std::size_t((i + 1) % 3)] * k, z = p[std::size_t((i + 2) % 3)] * k;
    const double X = p[std::size_t(i + 3)] * k;
    EXPECT_NEAR(std::cos(x), std::cos(y) * std::cos(z) + std::sin(y) * std::sin(z) * std::cos(X), 1e-9) << i;
  }
  EXPECT_NEAR(r.excess, p[3] + p[4] + p[5] - 180, 1e-12);
}

struct SolvedCase {
  const char* name;
  std::initializer_list<std::pair<int, double>> given;
  Parts expected;
  double excess;
};

TEST(EulerTriangleTest, SolvesTheTriangleThatWasGiven) {
  const SolvedCase cases[] = {
      {"row 2", {{kEulerA, 10}, {kEulerC, 5}, {kEulerBeta, 5}}, {10, 5.0377, 5, 170.0754, 5, 4.9626}, 0.0380},
      {"row 9", {{kEulerA, 40}, {kEulerB, 50}, {kEulerC, 60}}, {40, 50, 60, 47.9139, 62.1835, 89.1161}, 19.2135},
      {"row 18", {{kEulerAlpha, 90}, {kEulerBeta, 90}, {kEulerGamma, 90}}, {90, 90, 90, 90, 90, 90}, 90},
      {"row 1, second triangle", {{kEulerA, 50}, {kEulerC, 100}, {kEulerAlpha, 31.187}},
       {50, 143.2928, 100, 31.187, 156.1681, 41.7374}, 49.0924},
      {"row 16, obtuse parts", {{kEulerC, 80}, {kEulerAlpha, 118.977}, {kEulerBeta, 95.843}},
       {120, 100, 80, 118.977, 95.843, 84.157}, 118.9771},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const EulerResult r = Solve(c.given);
    ASSERT_EQ(r.outcome, EulerOutcome::Solved);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(r.parts[i], c.expected[i], 6e-4) << i;
    EXPECT_NEAR(r.excess, c.excess, 6e-4);
    ExpectSphericalTriangle(r);
  }
}

TEST(EulerTriangleTest, EveryThreePartsOfATriangleGiveItBack) {
  for (const Parts sides : {Parts{40, 50, 60}, Parts{120, 100, 80}}) {
  const EulerResult whole = Solve({{kEulerA, sides[0]}, {kEulerB, sides[1]}, {kEulerC, sides[2]}});
  ASSERT_EQ(whole.outcome, EulerOutcome::Solved);
  int triples = 0;
  for (int i = 0; i < 6; ++i)
    for (int j = i + 1; j < 6; ++j)
      for (int k = j + 1; k < 6; ++k) {
        ++triples;
        Parts parts{};
        std::array<bool, 6> given{};
        for (int g : {i, j, k}) {
          parts[std::size_t(g)] = whole.parts[std::size_t(g)];
          given[std::size_t(g)] = true;
        }
        const EulerResult r = SolveEulerTriangle(parts, given);
        SCOPED_TRACE(testing::Message() << "parts " << i << j << k << " row " << r.row);
        ASSERT_EQ(r.outcome, EulerOutcome::Solved);
        ExpectSphericalTriangle(r);
        for (int g : {i, j, k}) EXPECT_EQ(r.parts[std::size_t(g)], whole.parts[std::size_t(g)]);
        // Two sides and an angle opposite one of them, or the reverse, can fit two triangles: the
        // principal one is shown.
        if (sides[0] == 120 && (r.row == 4 || r.row == 10)) continue;
        for (std::size_t n = 0; n < 6; ++n) EXPECT_NEAR(r.parts[n], whole.parts[n], 1e-7) << n;
        EXPECT_NEAR(r.excess, whole.excess, 1e-7);
      }
  EXPECT_EQ(triples, 20);
  }
}

TEST(EulerTriangleTest, RefusesWhatIsNoSphericalTriangle) {
  const struct {
    const char* name;
    std::initializer_list<std::pair<int, double>> given;
    EulerOutcome outcome;
  } cases[] = {
      {"angle sum 180", {{kEulerAlpha, 60}, {kEulerBeta, 60}, {kEulerGamma, 60}}, EulerOutcome::NoResult},
      {"side sum 440", {{kEulerA, 170}, {kEulerB, 170}, {kEulerC, 100}}, EulerOutcome::NoResult},
      {"arc sine beyond 1", {{kEulerA, 10}, {kEulerC, 80}, {kEulerAlpha, 60}}, EulerOutcome::Failure},
      {"two parts", {{kEulerA, 10}, {kEulerC, 80}}, EulerOutcome::NoMatch},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Solve(c.given).outcome, c.outcome);
  }
}

// Short sides and angles near 0° or 180°, against values computed with 40 digits: the cosine rules'
// arc cosine loses them (it read a side of 0.01745° as 0.0000081°, or called the triangle none).
TEST(EulerTriangleTest, ThinAndSmallTrianglesKeepTheirDigits) {
  const SolvedCase cases[] = {
      {"row 12, small side", {{kEulerA, 1}, {kEulerB, 1}, {kEulerGamma, 1}},
       {1, 1, 0.0174521849928018, 89.5000761485565, 89.5000761485565, 1}, 0.000152297113041429},
      {"row 9, kept as it was", {{kEulerA, 10}, {kEulerB, 10}, {kEulerC, 19.999}},
       {10, 10, 19.999, 0.578831269490522, 0.578831269490522, 178.859923786731}, 0.017586325712476},
      {"row 2, nearly straight", {{kEulerA, 10}, {kEulerC, 10}, {kEulerBeta, 179.99}},
       {10, 19.9999999230628, 10, 0.00507713305902802, 179.99, 0.00507713305902802}, 0.000154266118056031},
      {"row 18, small excess", {{kEulerAlpha, 60}, {kEulerBeta, 60}, {kEulerGamma, 60.001}},
       {0.363754559240453, 0.363754559240453, 0.363758224666454, 60, 60, 60.001}, 0.001},
      {"row 16, needle", {{kEulerC, 0.01}, {kEulerAlpha, 0.01}, {kEulerBeta, 0.02}},
       {0.00333333346495815, 0.00666666683965928, 0.01, 0.01, 0.02, 179.970000000102}, 1.01539141905024e-10},
      {"row 10, sine rule and Napier", {{kEulerA, 0.02}, {kEulerB, 0.01}, {kEulerAlpha, 179.97}},
       {0.02, 0.01, 0.0100000006853892, 179.97, 0.0149999997144212, 0.015000000742505}, 4.56926145918623e-10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const EulerResult r = Solve(c.given);
    ASSERT_EQ(r.outcome, EulerOutcome::Solved);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(r.parts[i], c.expected[i], 1e-9 * std::max(1.0, c.expected[i])) << i;
    EXPECT_NEAR(r.excess, c.excess, 1e-9);
  }
}

// Two sides and an angle of a right-angled triangle: the sine rule gives the right angle's sine as 1
// within the rounding of the sines (it was refused as an arc sine beyond 1, "No exact result").
TEST(EulerTriangleTest, ASineRuleThatGivesExactlyOneIsARightAngle) {
  const double b = 35.2643896827547, beta = 54.7356103172453, excess = 9.73561031724535;
  const SolvedCase cases[] = {
      {"row 1: gamma", {{kEulerA, 30}, {kEulerC, 45}, {kEulerAlpha, 45}}, {30, b, 45, 45, beta, 90}, excess},
      {"row 3: alpha", {{kEulerA, 45}, {kEulerC, 30}, {kEulerGamma, 45}}, {45, b, 30, 90, beta, 45}, excess},
      {"row 10: beta", {{kEulerA, 30}, {kEulerB, 45}, {kEulerAlpha, 45}}, {30, 45, b, 45, 90, beta}, excess},
      {"row 11: alpha", {{kEulerA, 45}, {kEulerB, 30}, {kEulerBeta, 45}}, {45, 30, b, 90, 45, beta}, excess},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const EulerResult r = Solve(c.given);
    ASSERT_EQ(r.outcome, EulerOutcome::Solved);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(r.parts[i], c.expected[i], 1e-6) << i;
    EXPECT_NEAR(r.excess, c.excess, 1e-6);
    ExpectSphericalTriangle(r);
  }
}

}  // namespace
}  // namespace kv
