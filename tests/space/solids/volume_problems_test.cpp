#include "space/solids/volume_problems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "core/number_text.h"

namespace kv {
namespace {

using S = VolumeSolid;
constexpr double kVolumePi = std::numbers::pi;

VolumeInputs Given(const std::vector<std::pair<int, double>>& rows) {
  VolumeInputs in;
  for (const auto& [row, value] : rows) in[std::size_t(row - 1)] = value;
  return in;
}

struct TextbookCase {
  S solid;
  int n;
  std::vector<std::pair<int, double>> given;
  std::vector<const char*> texts;  // every row, in order
};

TEST(VolumeProblems, ShowsTheTextbookValues) {
  const std::vector<TextbookCase> cases = {
      {S::RegularPrism, 9, {{1, 3}, {2, 5}}, {"3", "5", "4.12122", "4.38571", "278.18209", "55.63642", "246.27284"}},
      {S::RegularPrism, 4, {{1, 2}, {2, 1}}, {"2", "1", "1", "1.41421", "4", "4", "16"}},
      {S::RegularPrism, 4, {{6, 4}, {7, 16}}, {"2", "1", "1", "1.41421", "4", "4", "16"}},
      {S::RegularPrism, 9, {{2, 5}, {7, 246.273}}, {"3", "5", "4.12122", "4.38571", "278.18234", "55.63647", "246.273"}},
      {S::Cylinder, 5, {{1, 1}, {2, 1}}, {"1", "1", "6.28319", "3.14159", "6.28319", "3.14159", "12.56637"}},
      {S::Cylinder, 5, {{4, 3.142}, {7, 12.566}}, {"0.99981", "1.00051", "6.282", "3.142", "6.28519", "3.14041", "12.566"}},
      {S::Cylinder, 5, {{4, 1}, {7, 10}}, {"1.14623", "0.24227", "7.20199", "1", "1.74485", "4.12758", "10"}},
      {S::RegularPyramid, 5, {{1, 6}, {3, 4}}, {"6", "5.83095", "4", "5", "48", "96", "15"}},
      {S::RegularPyramid, 5, {{4, 5}, {5, 48}}, {"6", "5.83095", "4", "5", "48", "96", "15"}},
      {S::RegularPyramid, 5, {{1, 1}, {3, 6}}, {"1", "6.04152", "6", "6.0208", "2", "13.04159", "3.0104"}},
      {S::RegularPyramid, 5, {{1, 6}, {7, 15}}, {"6", "5.83095", "4", "5", "48", "96", "15"}},
      {S::VerticalCone, 5, {{1, 3}, {2, 4}}, {"3", "4", "5", "37.69911", "47.12389", "75.39822", "28.27433"}},
      {S::Sphere, 5, {{1, 1}}, {"1", "6.28319", "12.56637", "4.18879"}},
      {S::Sphere, 5, {{1, 3}}, {"3", "18.84956", "113.09734", "113.09734"}},
      {S::Sphere, 5, {{4, 113.097}}, {"3", "18.84954", "113.09711", "113.097"}},
      {S::Sphere, 5, {{3, 100}}, {"2.82095", "17.72454", "100", "94.0316"}},
  };
  for (const TextbookCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "solid " << int(c.solid) << " case " << (&c - cases.data()));
    const VolumeProblemResult r = SolveVolumeProblem(c.solid, c.n, Given(c.given));
    ASSERT_EQ(r.refusal, 0);
    ASSERT_EQ(std::size_t(r.rows), c.texts.size());
    for (int k = 0; k < r.rows; ++k)
      EXPECT_EQ(FormatResultNumber(true, r.values[std::size_t(k)]), QString::fromLatin1(c.texts[std::size_t(k)]))
          << "row " << k + 1;
  }
}

TEST(VolumeProblems, SingleValuesOfTheQuadraticAndCubicPairs) {
  auto row = [](S solid, const std::vector<std::pair<int, double>>& given, int k) {
    const VolumeProblemResult r = SolveVolumeProblem(solid, 5, Given(given));
    EXPECT_EQ(r.refusal, 0);
    return FormatResultNumber(true, r.values[std::size_t(k - 1)]);
  };
  EXPECT_EQ(row(S::Cylinder, {{2, 1}, {7, 12.566}}, 1), "0.99998");
  EXPECT_EQ(row(S::VerticalCone, {{4, 37.699}, {6, 75.398}}, 1), "2.99999");  // 2.9999933 from the typed values
  EXPECT_EQ(row(S::VerticalCone, {{4, 37.699}, {6, 75.398}}, 2), "4.00001");
  EXPECT_EQ(row(S::VerticalCone, {{4, 37.699}, {6, 75.398}}, 3), "5");
  EXPECT_EQ(row(S::VerticalCone, {{2, 4}, {5, 47.124}}, 1), "3.00001");
  EXPECT_EQ(row(S::VerticalCone, {{2, 4}, {5, 47.124}}, 3), "5");
  EXPECT_EQ(row(S::VerticalCone, {{2, 4}, {5, 47.124}}, 5), "47.124");
  // Lateral edge with face: the one pyramid that has both (a 6, h1 4).
  EXPECT_EQ(row(S::RegularPyramid, {{2, 5.830951894845301}, {7, 15}}, 1), "6");
  EXPECT_EQ(row(S::RegularPyramid, {{2, 5.830951894845301}, {7, 15}}, 3), "4");
}

// Thin solids whose base length is the small root of a quadratic: the difference −p/2 + √(p²/4 − q)
// kept no digits of it (a cone of height 1000 and lateral area 0.001 read r 0). References: mpmath.
// Where two solids have the given values, the rows show the wider cylinder or cone, the taller pyramid,
// and the other solid's base lengths come with them (mpmath roots of the cubic or quadratic).
TEST(VolumeProblems, TellsTheSecondSolidTheValuesFit) {
  const struct {
    S solid;
    std::vector<std::pair<int, double>> given;
    const char* first;  // row 1 of the shown solid
    const char* other[2];
  } cases[] = {
      {S::VerticalCone, {{4, 37.699}, {6, 75.398}}, "2.99999", {"1.73205", "11.99995"}},  // V 12π, O 24π: r 3 or √3
      {S::VerticalCone, {{4, 12 * kVolumePi}, {6, 24 * kVolumePi}}, "3", {"1.73205", "12"}},
      {S::Cylinder, {{4, 1}, {7, 10}}, "1.14623", {"0.20545", "7.54125"}},
      {S::Cylinder, {{4, 3.142}, {7, 12.566}}, "0.99981", {"0.61823", "2.61673"}},
      {S::RegularPyramid, {{4, 5}, {5, 48}}, "6", {"9.47042", "1.60555"}},  // h1 4 or √13 − 2
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "solid " << int(c.solid));
    const VolumeProblemResult r = SolveVolumeProblem(c.solid, 5, Given(c.given));
    ASSERT_EQ(r.refusal, 0);
    EXPECT_EQ(FormatResultNumber(true, r.values[0]), QString::fromLatin1(c.first));
    ASSERT_TRUE(r.second.has_value());
    EXPECT_EQ(FormatResultNumber(true, (*r.second)[0]), QString::fromLatin1(c.other[0]));
    EXPECT_EQ(FormatResultNumber(true, (*r.second)[1]), QString::fromLatin1(c.other[1]));
  }
  // One solid only: a double root (cylinder r 1: r³ − 3r + 2 = (r − 1)²(r + 2)), and pairs of one solution.
  const struct {
    S solid;
    std::vector<std::pair<int, double>> given;
  } single[] = {
      {S::Cylinder, {{4, 2 * kVolumePi}, {7, 6 * kVolumePi}}},
      {S::Cylinder, {{1, 1}, {2, 1}}},
      {S::VerticalCone, {{1, 3}, {2, 4}}},
      {S::RegularPyramid, {{1, 6}, {3, 4}}},
  };
  for (const auto& c : single) {
    const VolumeProblemResult r = SolveVolumeProblem(c.solid, 5, Given(c.given));
    EXPECT_EQ(r.refusal, 0) << int(c.solid);
    EXPECT_FALSE(r.second.has_value()) << int(c.solid);
  }
}

TEST(VolumeProblems, ThinSolidsFromAQuadraticKeepTheirDigits) {
  struct Case {
    S solid;
    int n;
    std::vector<std::pair<int, double>> given;
    std::vector<std::pair<int, double>> expected;  // row, value
  };
  const std::vector<Case> cases = {
      {S::VerticalCone, 5, {{2, 1000}, {5, 0.001}},
       {{1, 3.18309886183790671e-7}, {4, 1.06103295394596890e-10}, {7, 3.18309886183790671e-13}}},
      {S::VerticalCone, 5, {{3, 1000}, {6, 0.001}},
       {{1, 3.18309886082469488e-7}, {4, 1.06103295327049435e-10}, {7, 3.18309885981148304e-13}}},
      {S::RegularPyramid, 5, {{3, 1000}, {7, 0.001}}, {{1, 2e-6}, {5, 1.33333333333333333e-9}, {6, 0.004000000004}}},
      {S::RegularPrism, 5, {{2, 1e5}, {7, 1}},
       {{1, 1.99999999997247236e-6}, {3, 1.37638192045222927e-6}, {4, 1.70130161668066346e-6},
        {5, 6.88190960216642497e-7}, {6, 6.88190960216642497e-12}}},
      {S::Cylinder, 5, {{2, 1000}, {7, 6.2832}}, {{1, 1.00000133843231991e-3}, {4, 3.14160106321370819e-3}}},
      // A flat cone from V 0.001 and O 99999, and a needle of a pyramid from h2 99999 and V 0.001 (mpmath).
      {S::VerticalCone, 5, {{4, 0.001}, {6, 99999}}, {{1, 126.1559953}, {2, 6.000060001e-8}, {5, 49999.5}}},
      {S::RegularPyramid, 5, {{4, 99999}, {5, 0.001}},
       {{1, 1.732059468e-4}, {3, 99999}, {6, 34.64084298}, {7, 8.660210736}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases.data()));
    const VolumeProblemResult r = SolveVolumeProblem(c.solid, c.n, Given(c.given));
    ASSERT_EQ(r.refusal, 0);
    for (const auto& [row, value] : c.expected)
      EXPECT_NEAR(r.values[std::size_t(row - 1)], value, 1e-9 * value) << "row " << row;
  }
}

TEST(VolumeProblems, RefusesDataThatFixNoSolid) {
  const std::vector<std::pair<S, std::vector<std::pair<int, double>>>> cases = {
      {S::RegularPrism, {{1, 2}, {3, 1}}},   {S::RegularPrism, {{5, 10}, {7, 20}}},
      {S::RegularPrism, {{2, 0}, {5, 10}}},  {S::RegularPrism, {{1, 2}, {7, 4}}},
      {S::Cylinder, {{4, 100}, {7, 10}}},    {S::Cylinder, {{1, 1}, {3, 6}}},
      {S::Cylinder, {{1, 1}, {6, 3}}},       {S::Cylinder, {{3, 6}, {6, 3}}},
      {S::Cylinder, {{1, 1}, {7, 5}}},       {S::Cylinder, {{2, 0}, {4, 1}}},
      {S::RegularPyramid, {{4, 5}, {5, 70}}}, {S::RegularPyramid, {{4, 5}, {5, 1100}}},
      {S::RegularPyramid, {{3, 5}, {4, 4}}}, {S::RegularPyramid, {{2, 5}, {5, 4}}},
      {S::RegularPyramid, {{5, 1}, {6, 9}}}, {S::VerticalCone, {{1, 5}, {3, 3}}},
      {S::VerticalCone, {{1, 1}, {7, 3}}},   {S::VerticalCone, {{3, 5}, {4, 3}}},
      {S::VerticalCone, {{4, 1}, {5, 4}}},
  };
  for (const auto& [solid, given] : cases) {
    SCOPED_TRACE(testing::Message() << "solid " << int(solid) << " first row " << given[0].first);
    const VolumeProblemResult r = SolveVolumeProblem(solid, 4, Given(given));
    EXPECT_EQ(r.refusal, 220);
  }
}

TEST(VolumeProblems, CountsTheGivenValues) {
  EXPECT_EQ(SolveVolumeProblem(S::Cylinder, 5, Given({{1, 1}, {2, 1}, {3, 1}})).refusal, 95);
  EXPECT_EQ(SolveVolumeProblem(S::VerticalCone, 5, Given({{1, 1}})).refusal, 95);
  EXPECT_EQ(SolveVolumeProblem(S::Sphere, 5, Given({{1, 1}, {4, 4}})).refusal, 221);
  EXPECT_EQ(SolveVolumeProblem(S::Sphere, 5, Given({})).refusal, 221);
  EXPECT_EQ(SolveVolumeProblem(S::Sphere, 5, Given({{4, 0}})).values[0], 0.0);
  // A zero result stays a result.
  const VolumeProblemResult flat = SolveVolumeProblem(S::RegularPrism, 4, Given({{1, 2}, {2, 0}}));
  EXPECT_EQ(flat.refusal, 0);
  EXPECT_EQ(flat.values[4], 0.0);
}

// All seven quantities from two base lengths, in closed form.
std::array<double, 7> ClosedForms(S solid, int n, double x, double y) {
  const double phi = kVolumePi / n;
  switch (solid) {
    case S::RegularPrism: {
      const double a = x, h = y, G = n * a * a / (4 * std::tan(phi)), R = a / (2 * std::sin(phi));
      return {a, h, R * std::cos(phi), R, G * h, G, 2 * G + n * a * h};
    }
    case S::Cylinder: {
      const double r = x, h = y;
      return {r, h, 2 * kVolumePi * r, kVolumePi * r * r * h, 2 * kVolumePi * r * h, kVolumePi * r * r, 2 * kVolumePi * r * (r + h)};
    }
    case S::RegularPyramid: {
      const double a = x, h1 = y, h2 = std::hypot(h1, a / 2), A = a * h2 / 2;
      return {a, std::sqrt(h1 * h1 + a * a / 2), h1, h2, a * a * h1 / 3, a * a + 4 * A, A};
    }
    default: {
      const double r = x, h = y, s = std::hypot(r, h);
      return {r, h, s, kVolumePi * r * r * h / 3, kVolumePi * r * s, kVolumePi * r * r + kVolumePi * r * s, kVolumePi * r * r};
    }
  }
}

bool RefusedPair(S solid, int i, int j) {
  auto pair = [&](int a, int b) { return i == a && j == b; };
  switch (solid) {
    case S::RegularPrism: {
      const bool base = (i == 0 || i == 2 || i == 3 || i == 5) && (j == 0 || j == 2 || j == 3 || j == 5);
      return base || pair(4, 6);
    }
    case S::Cylinder: return pair(0, 2) || pair(0, 5) || pair(2, 5);
    case S::RegularPyramid: return pair(1, 4) || pair(1, 5) || pair(4, 5) || pair(4, 6) || pair(5, 6);
    default: return pair(0, 6) || pair(2, 3) || pair(3, 4);
  }
}

// The pairs with two fitting solids, and the row that the larger root maximises.
int AmbiguousRow(S solid, int i, int j) {
  if (solid == S::Cylinder && i == 3 && j == 6) return 0;
  if (solid == S::RegularPyramid && i == 3 && j == 4) return 2;
  if (solid == S::VerticalCone && i == 3 && j == 5) return 0;
  return -1;
}

bool NearRelative(double got, double want) { return std::fabs(got - want) <= 1e-9 * std::max(1.0, std::fabs(want)); }

TEST(VolumeProblems, EverySolvedPairComesBackToTheSolid) {
  std::mt19937 random(101);
  std::uniform_real_distribution<double> length(0.5, 20.0);
  std::uniform_int_distribution<int> vertices(3, 100);
  for (S solid : {S::RegularPrism, S::Cylinder, S::RegularPyramid, S::VerticalCone}) {
    for (int trial = 0; trial < 1000; ++trial) {
      const int n = vertices(random);
      const double x = length(random), y = length(random);
      const std::array<double, 7> solidValues = ClosedForms(solid, n, x, y);
      for (int i = 0; i < 7; ++i) {
        for (int j = i + 1; j < 7; ++j) {
          if (RefusedPair(solid, i, j)) continue;
          VolumeInputs in;
          in[std::size_t(i)] = solidValues[std::size_t(i)];
          in[std::size_t(j)] = solidValues[std::size_t(j)];
          const VolumeProblemResult r = SolveVolumeProblem(solid, n, in);
          SCOPED_TRACE(testing::Message() << "solid " << int(solid) << " pair " << i + 1 << "," << j + 1 << " x " << x
                                          << " y " << y << " n " << n);
          ASSERT_EQ(r.refusal, 0);
          const int ambiguous = AmbiguousRow(solid, i, j);
          if (ambiguous < 0) {
            for (int k = 0; k < 7; ++k) ASSERT_TRUE(NearRelative(r.values[std::size_t(k)], solidValues[std::size_t(k)])) << k;
            continue;
          }
          // The shown solid has both given values and is the one of the larger root.
          const std::array<double, 7> shown = [&] {
            switch (solid) {
              case S::RegularPyramid: return ClosedForms(solid, n, r.values[0], r.values[2]);
              default: return ClosedForms(solid, n, r.values[0], r.values[1]);
            }
          }();
          ASSERT_TRUE(NearRelative(shown[std::size_t(i)], solidValues[std::size_t(i)]));
          ASSERT_TRUE(NearRelative(shown[std::size_t(j)], solidValues[std::size_t(j)]));
          for (int k = 0; k < 7; ++k) ASSERT_TRUE(NearRelative(shown[std::size_t(k)], r.values[std::size_t(k)])) << k;
          ASSERT_GE(r.values[std::size_t(ambiguous)], solidValues[std::size_t(ambiguous)] * (1 - 1e-9));
        }
      }
    }
  }
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

TEST(VolumeProblems, EverySphereValueComesBackToTheSphere) {
  std::mt19937 random(4);
  std::uniform_real_distribution<double> length(0.01, 200.0);
  for (int trial = 0; trial < 1000; ++trial) {
    const double r = length(random);
    const std::array<double, 4> sphere = {r, 2 * kVolumePi * r, 4 * kVolumePi * r * r, 4 * kVolumePi / 3 * r * r * r};
    for (int k = 0; k < 4; ++k) {
      VolumeInputs in;
      in[std::size_t(k)] = sphere[std::size_t(k)];
      const VolumeProblemResult result = SolveVolumeProblem(VolumeSolid::Sphere, 5, in);
      ASSERT_EQ(result.refusal, 0);
      for (int row = 0; row < 4; ++row)
        ASSERT_TRUE(NearRelative(result.values[std::size_t(row)], sphere[std::size_t(row)])) << r << " " << k << " " << row;
    }
  }
}

}  // namespace
}  // namespace kv
