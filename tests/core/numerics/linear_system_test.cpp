#include "core/numerics/linear_system.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace kv {
namespace {

struct System {
  LinearMatrix a{};
  LinearVector b{};
  System(std::initializer_list<std::vector<double>> rows, std::initializer_list<double> rhs) {
    int i = 1;
    for (const auto& row : rows) {
      for (size_t j = 0; j < row.size(); ++j) a[i][j + 1] = row[j];
      ++i;
    }
    i = 1;
    for (double v : rhs) b[i++] = v;
  }
};

TEST(LinearSystem, SolvesThreeAndTwoUnknowns) {
  System s({{-3, -1, -4}, {3, 3, 2}, {4, 3, 5}}, {4, 0, 3});
  LinearVector x{};
  SolveLinearSystem(3, s.a, s.b, x);
  ASSERT_FALSE(LinearSystemFailed);
  EXPECT_NEAR(x[1], -8.25, 1e-12);
  EXPECT_NEAR(x[2], 5.75, 1e-12);
  EXPECT_NEAR(x[3], 3.75, 1e-12);

  System t({{-4, -2}, {1, 2}}, {5, 1});
  SolveLinearSystem(2, t.a, t.b, x);
  ASSERT_FALSE(LinearSystemFailed);
  EXPECT_NEAR(x[1], -2.0, 1e-14);
  EXPECT_NEAR(x[2], 1.5, 1e-14);
}

TEST(LinearSystem, EmptyAndOneUnknown) {
  LinearVector x{};
  x[1] = 42;
  LinearSystemFailed = true;
  System s({{2}}, {3});
  SolveLinearSystem(0, s.a, s.b, x);
  EXPECT_FALSE(LinearSystemFailed);
  EXPECT_EQ(x[1], 42);
  SolveLinearSystem(-1, s.a, s.b, x);
  EXPECT_FALSE(LinearSystemFailed);
  EXPECT_EQ(x[1], 42);

  SolveLinearSystem(1, s.a, s.b, x);
  EXPECT_FALSE(LinearSystemFailed);
  EXPECT_DOUBLE_EQ(x[1], 1.5);

  System z({{0}}, {3});
  SolveLinearSystem(1, z.a, z.b, x);
  EXPECT_TRUE(LinearSystemFailed);
}

TEST(LinearSystem, ZeroMatricesOfEverySizeFail) {
  for (int n = 1; n <= MaxLinearSystemSize; ++n) {
    LinearMatrix a{};
    LinearVector b{};
    LinearVector x{};
    SolveLinearSystem(n, a, b, x);
    EXPECT_TRUE(LinearSystemFailed) << n;
  }
}

TEST(LinearSystem, SingularAndOversizedSystemsFail) {
  System s({{1, 2}, {2, 4}}, {1, 2});
  LinearVector x{};
  SolveLinearSystem(2, s.a, s.b, x);
  EXPECT_TRUE(LinearSystemFailed);
  SolveLinearSystem(21, s.a, s.b, x);
  EXPECT_TRUE(LinearSystemFailed);
}

TEST(LinearSystem, TiesKeepTheUpperRow) {
  // 3 and -3 tie in the first column: row 1 stays the pivot, so the result is that of no exchange.
  System s({{3, 1}, {-3, 2}}, {4, -1});
  LinearVector x{};
  SolveLinearSystem(2, s.a, s.b, x);
  ASSERT_FALSE(LinearSystemFailed);
  EXPECT_NEAR(x[1], 1.0, 1e-14);
  EXPECT_NEAR(x[2], 1.0, 1e-14);
}

// The refusal judges the matrix, not the units of its rows and columns: the same regular system with a row
// or a column scaled by 1E-17 … 1E25 is solved (diag(1, 0.99E-10) was refused for a pivot below 1E-10 of the
// largest row sum), while a singular one or one singular to 12 digits still fails at every scale.
TEST(LinearSystem, ScaledRowsAndColumnsAreSolvedAndSingularOnesFailAtEveryScale) {
  LinearVector x{};
  System diagonal({{1, 0}, {0, 0.99e-10}}, {1, 1});
  SolveLinearSystem(2, diagonal.a, diagonal.b, x);
  ASSERT_FALSE(LinearSystemFailed);
  EXPECT_NEAR(x[2], 1e10 / 0.99, 1.0);

  // x = (1, -2, 3) of {{2, 1, 1}, {1, 3, 2}, {1, 0, 0}}: b = (3, 1, 1).
  for (double row : {1e-17, 1e-6, 1.0, 1e5, 1e25})
    for (double column : {1e-12, 1e-6, 1.0, 1e5, 1e12}) {
      SCOPED_TRACE(testing::Message() << row << " " << column);
      System s({{2, 1, 1 * column}, {1, 3, 2 * column}, {1 * row, 0, 0}}, {3, 1, 1 * row});
      SolveLinearSystem(3, s.a, s.b, x);
      ASSERT_FALSE(LinearSystemFailed);
      EXPECT_NEAR(x[1], 1, 1e-14);
      EXPECT_NEAR(x[2], -2, 1e-14);
      EXPECT_NEAR(x[3] * column, 3, 1e-14);
      System singular({{2, 1, 1 * column}, {4, 2, 2 * column}, {1 * row, 0, 0}}, {3, 6, 1 * row});
      SolveLinearSystem(3, singular.a, singular.b, x);
      EXPECT_TRUE(LinearSystemFailed);
      System nearly({{1, 1, column}, {1, 1 + 1e-12, column}, {row, 0, row * column}}, {1, 1, row});
      SolveLinearSystem(3, nearly.a, nearly.b, x);
      EXPECT_TRUE(LinearSystemFailed);
    }

  // Entries of the order 1e-12 are solved normally.
  System tiny({{2e-12, 1e-12}, {1e-12, 3e-12}}, {3e-12, 4e-12});
  SolveLinearSystem(2, tiny.a, tiny.b, x);
  EXPECT_FALSE(LinearSystemFailed);
  EXPECT_NEAR(x[1], 1.0, 1e-15);
  EXPECT_NEAR(x[2], 1.0, 1e-15);
}

TEST(LinearSystem, CallerDataStaysAndOnlyFirstNSolutionsChange) {
  LinearSystemMatrix = {};
  LinearSystemRightSide = {};
  LinearSystemMatrix[1][1] = 2;
  LinearSystemMatrix[2][2] = 4;
  LinearSystemRightSide[1] = 2;
  LinearSystemRightSide[2] = 8;
  LinearSystemSolution = {};
  LinearSystemSolution[3] = 7;
  const LinearMatrix before = LinearSystemMatrix;
  const LinearVector rhs = LinearSystemRightSide;
  SolveLinearSystem(2, LinearSystemMatrix, LinearSystemRightSide, LinearSystemSolution);
  EXPECT_FALSE(LinearSystemFailed);
  EXPECT_EQ(LinearSystemMatrix, before);
  EXPECT_EQ(LinearSystemRightSide, rhs);
  EXPECT_DOUBLE_EQ(LinearSystemSolution[1], 1);
  EXPECT_DOUBLE_EQ(LinearSystemSolution[2], 2);
  EXPECT_EQ(LinearSystemSolution[3], 7);
  ResetLinearSystemWorkArea();
}

}  // namespace
}  // namespace kv
