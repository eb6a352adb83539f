/*
 * Checks the calculations of the algebra part and the texts made from their results: determinants,
 * matrix combinations and inverses, complex and overdetermined systems, and the listing of Gauss
 * steps. Small helpers copy 0-based literal rows into the 1-based arrays that the functions take,
 * and the tests compare the results with values worked out by hand or from fractions. Tests that
 * depend on the decimal sign run on a fixture that sets the global flag and restores it. No test
 * relies on the result of another.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <vector>

#include "algebra/complex_system.h"
#include "algebra/equation_results.h"
#include "algebra/gauss_steps.h"
#include "algebra/matrix_operations.h"
#include "algebra/overdetermined_system.h"
#include "core/decimal_separator.h"
#include "core/numerics/linear_system.h"

namespace kv {
namespace {

using Rows = std::vector<std::vector<double>>;

// DecimalComma is a global that the text functions follow. Saving it in SetUp and restoring it in
// TearDown lets a test switch it midway, as CellTextsFollowTheRangeTable does, without changing
// the texts in later tests.
class PointLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    oldComma_ = DecimalComma;
    DecimalComma = false;
  }
  void TearDown() override { DecimalComma = oldComma_; }
  bool oldComma_ = false;
};

// Row 0 and column 0 stay 0, as do the entries beyond the given rows. Whole-matrix comparisons
// depend on that, because they cover the unused entries too.
ExtendedMatrix Matrix(const Rows& rows) {
  ExtendedMatrix m{};
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) m[r + 1][c + 1] = rows[r][c];
  return m;
}

const Rows kExampleA = {{-3, -1, -4}, {3, 3, 2}, {4, 3, 5}};
const Rows kExampleB = {{1, 5, 2}, {0, 3, 2}, {2, 3, 2}};

struct DeterminantCase {
  const char* name;
  Rows rows;
  Extended expected;
};

TEST(MatrixDeterminant, PartExamplesAndSpecialMatrices) {
  Rows identity(10, std::vector<double>(10, 0));
  for (int i = 0; i < 10; ++i) identity[size_t(i)][size_t(i)] = 1;
  Rows zeroRow = identity;
  // The loop below then writes 1 to 10 into the first column, so row 5 ends as 5, 0, ..., 0. That
  // is five times row 1, which makes the determinant 0 although no row of the input is entirely
  // zero.
  zeroRow[4] = std::vector<double>(10, 0);
  for (int i = 0; i < 10; ++i) zeroRow[size_t(i)][0] = i + 1;
  // The order of a case is its number of rows, so the rows must form a square. The case "order 4"
  // falls into blocks: 2 · 3 · (4·1 - 1·2) = 12.
  const std::vector<DeterminantCase> cases = {
      {"example A", kExampleA, -8},
      {"example B", kExampleB, 8},
      {"example 2", {{2, -1}, {3, -2}}, -1},
      {"zero first column", {{0, 1, 2, 3}, {0, 4, 5, 6}, {0, 7, 8, 9}, {0, 1, 1, 1}}, 0},
      {"identity 10", identity, 1},
      {"zero row 10", zeroRow, 0},
      // a(1,1) = 0: rows 1 and 2 are exchanged, the sign follows.
      {"row exchange 4", {{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, -1},
      {"second column twice the first",
       {{1, 2, 3, 1, 1}, {2, 4, 1, 0, 2}, {3, 6, 2, 1, 0}, {4, 8, 5, 2, 1}, {5, 10, 1, 3, 2}},
       0},
      {"order 4", {{2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 4, 1}, {0, 0, 2, 1}}, 12},
  };
  for (const DeterminantCase& c : cases) {
    const int n = int(c.rows.size());
    EXPECT_NEAR(double(MatrixDeterminant(n, Matrix(c.rows))), double(c.expected), 1e-12) << c.name;
  }
}

struct CombineCase {
  MatrixOperation op;
  Extended f1, f2;
  Rows expected;
  Extended det;
};

TEST(MatrixOperations, CombinationsOfTheExampleMatrices) {
  // The determinant of a product is the product of the determinants: -8 · 8 = -64. The last case
  // scales by 2 and 0.5, whose product is 1, so it must give the same matrix as the case before
  // it. First entry: -3·1 - 1·0 - 4·2 = -11.
  const std::vector<CombineCase> cases = {
      {MatrixOperation::Add, 1, 1, {{-2, 4, -2}, {3, 6, 4}, {6, 6, 7}}, 12},
      {MatrixOperation::Subtract, 1, 1, {{-4, -6, -6}, {3, 0, 0}, {2, 0, 3}}, 54},
      {MatrixOperation::Multiply, 1, 1, {{-11, -30, -16}, {7, 30, 16}, {14, 44, 24}}, -64},
      {MatrixOperation::Multiply, 2, 0.5, {{-11, -30, -16}, {7, 30, 16}, {14, 44, 24}}, -64},
  };
  for (const CombineCase& c : cases) {
    const ExtendedMatrix C = CombineMatrices(3, c.f1, Matrix(kExampleA), c.op, c.f2, Matrix(kExampleB));
    // Exact comparison works because the entries are small whole numbers and the factors are
    // powers of two. It also requires CombineMatrices to leave row 0, column 0 and everything
    // beyond order 3 at 0.
    EXPECT_EQ(C, Matrix(c.expected)) << int(c.op);
    EXPECT_EQ(MatrixDeterminant(3, C), c.det) << int(c.op);
  }
  // Blanks around the sign are accepted, and a sign without a matching operation gives an empty
  // result.
  EXPECT_EQ(MatrixOperationOf(QStringLiteral(" * ")), MatrixOperation::Multiply);
  EXPECT_FALSE(MatrixOperationOf(QStringLiteral("/")));
}

// MatrixArray is indexed by column first, then row, the reverse of ExtendedMatrix. The value in
// row 1, column 2 goes to a[2][1].
MatrixArray Transposed(const Rows& rows) {
  MatrixArray a{};
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) a[c + 1][r + 1] = rows[r][c];
  return a;
}

TEST_F(PointLocale, InverseOfExampleAIsWrittenInCellTexts) {
  MatrixArray inverse{};
  ASSERT_TRUE(InvertMatrix(3, Transposed(kExampleA), inverse));
  const Rows expected = {{-1.125, 0.875, -1.25}, {0.875, -0.125, 0.75}, {0.375, -0.625, 0.75}};
  ExtendedMatrix shown{};
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) {
      EXPECT_NEAR(inverse[c][r], expected[size_t(r - 1)][size_t(c - 1)], 1e-15);
      // The indices are swapped back here, since MatrixDeterminant takes the row first. The
      // determinant of the inverse is then 1 / -8 = -0.125.
      shown[r][c] = inverse[c][r];
    }
  EXPECT_EQ(MatrixCellText(inverse[1][1]), QStringLiteral("     -1.125000"));
  EXPECT_EQ(MatrixCellText(inverse[1][2]), QStringLiteral("      0.875000"));
  EXPECT_NEAR(double(MatrixDeterminant(3, shown)), -0.125, 1e-15);

  MatrixArray inverseB{};
  ASSERT_TRUE(InvertMatrix(3, Transposed(kExampleB), inverseB));
  // The first entry of this inverse is (3·2 - 2·3) / 8 = 0, so its text must be a plain zero
  // without a sign or an exponent.
  EXPECT_EQ(MatrixCellText(inverseB[1][1]), QStringLiteral("      0.000000"));
  MatrixArray back{};
  ASSERT_TRUE(InvertMatrix(3, inverseB, back));
  // Inverting twice returns to example B. Index [2][1] is column 2, row 1, where B holds 5.
  EXPECT_NEAR(back[2][1], 5, 1e-12);
}

// The exact inverse of the cells' decimals (reference from exact fractions: 34/385, -16/35, 4/5 |
// 158/385, 8/35, -2/5 | -30/77, 10/7, 0); the exchange steps leave 3.97E-17 for its last entry.
TEST(MatrixOperations, TheExactInverseKeepsItsZeros) {
  const Extended rows[3][3] = {{1.1L, 2.2L, 0}, {0.3L, 0.6L, 0.7L}, {1.3L, 0.1L, 0.4L}};
  ExtendedMatrix a{};
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) a[r][c] = rows[r - 1][c - 1];
  const std::optional<ExtendedMatrix> inverse = ExactInverse(3, a);
  ASSERT_TRUE(inverse);
  const Extended expected[3][3] = {{34.0L / 385, -16.0L / 35, 0.8L}, {158.0L / 385, 8.0L / 35, -0.4L},
                                   {-30.0L / 77, 10.0L / 7, 0}};
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c)
      EXPECT_LE(std::fabs((*inverse)[r][c] - expected[r - 1][c - 1]), 1e-18L) << r << c;
  // The bound above would let a tiny remainder through, so this entry is compared with 0 itself.
  // It comes from 1.1·0.6 - 2.2·0.3 = 0.66 - 0.66.
  EXPECT_EQ((*inverse)[3][3], 0);
  a[3][1] = 1.4L, a[3][2] = 2.8L, a[3][3] = 0.7L;  // row 1 + row 2
  EXPECT_FALSE(ExactInverse(3, a));
  ExtendedMatrix one{};
  one[1][1] = 3000;
  EXPECT_LE(std::fabs(ExactInverse(1, one).value()[1][1] - 1.0L / 3000), 1e-22L);
}

TEST(MatrixOperations, SingularMatricesAreNotInverted) {
  MatrixArray target{};
  // The 42 is a marker: a failed inversion must leave the target as it was. The first matrix fails
  // on a zero row, the second on two equal rows.
  target[1][1] = 42;
  EXPECT_FALSE(InvertMatrix(3, Transposed({{1, 2, 3}, {0, 0, 0}, {4, 5, 6}}), target));
  EXPECT_FALSE(InvertMatrix(3, Transposed({{1, 2, 3}, {1, 2, 3}, {4, 5, 6}}), target));
  EXPECT_EQ(target[1][1], 42);
  MatrixArray one{};
  one[1][1] = 4;
  ASSERT_TRUE(InvertMatrix(1, one, target));
  EXPECT_EQ(target[1][1], 0.25);
}

TEST_F(PointLocale, CellTextsFollowTheRangeTable) {
  // Fixed-point texts are padded on the left to 14 characters. 9999999 fills them without a blank,
  // and -1000000, the lowest value accepted here, runs to 15.
  const struct {
    Extended x;
    const char* text;
  } cases[] = {{-999999.5, "-999999.500000"}, {-12.25, "    -12.250000"},   {-0.5, "     -0.500000"},
               {0, "      0.000000"},         {3.5, "      3.500000"},      {123456.75, " 123456.750000"},
               {9999999, "9999999.000000"},   {-1000000, "-1000000.000000"}};
  for (const auto& c : cases) EXPECT_EQ(MatrixCellText(c.x), QString::fromLatin1(c.text)) << double(c.x);
  // Values outside the range give no text at all. 9999999.9999999 is below 10000000 but would
  // round up to it at six decimals, so it is refused as well.
  for (Extended x : {Extended(-1000000.5), Extended(10000000), Extended(9999999.9999999)})
    EXPECT_FALSE(MatrixCellText(x)) << double(x);
  // One format for every cell of a result: a zero beside 2.001000 reads 0.000000.
  EXPECT_EQ(ResultCellText(0), QStringLiteral("     0.000000"));
  EXPECT_EQ(ResultCellText(2.001L), QStringLiteral("     2.001000"));
  // Result cells put five blanks before the number whatever its length, so -64 gives a longer text
  // than 0. Example cells are padded to 14 characters instead, which is why 5 gets six blanks and
  // -3 gets five.
  EXPECT_EQ(ResultCellText(-64), QStringLiteral("     -64.000000"));
  EXPECT_EQ(ExampleCellText(-3), QStringLiteral("     -3.000000"));
  EXPECT_EQ(ExampleCellText(5), QStringLiteral("      5.000000"));
  DecimalComma = true;
  EXPECT_EQ(MatrixCellText(-0.5), QStringLiteral("     -0,500000"));
}

// A cell shows the value's own six decimals, and a small value that is not 0 four significant digits
// in as many places (references from exact fractions: 1/3000, 1/0.00000081 = 1234567.9012345679..., 1/7000000).
TEST_F(PointLocale, CellTextsKeepTheDigitsOfTheirValues) {
  // At six decimals 1/3000 would read 0.000333 and lose a digit, so it changes to 3.333E-4.
  // 0.00125 and -0.0001 fit into six decimals and stay in fixed form. The exponent form drops
  // trailing zeros, as 4E-7 shows.
  const struct {
    Extended x;
    const char* text;
  } cases[] = {{1.0L / 3000, "      3.333E-4"},  {-123456.789L, "-123456.789000"},
               {1.0L / 0.00000081L, "1234567.901235"}, {1234567.891L, "1234567.891000"},
               {1.0L / 7000000, "      1.429E-7"},   {0.00125L, "      0.001250"},
               {-0.0001L, "     -0.000100"},         {0.0000004L, "      4E-7"}};
  for (const auto& c : cases) EXPECT_EQ(MatrixCellText(c.x), QString::fromLatin1(c.text)) << double(c.x);
  // Noise against the size of the terms stays the cell's 0.
  EXPECT_EQ(MatrixCellText(2E-17L, 1), QStringLiteral("      0.000000"));
  // The second argument is the size of the terms that produced the value. Beside terms of 1, 2E-17
  // counts as rounding, while 2E-10 is far above it and is shown.
  EXPECT_EQ(MatrixCellText(2E-10L, 1), QStringLiteral("      2E-10"));
  // A result cell: digits past the eight of the old cells, no zeros standing in for them.
  EXPECT_EQ(ResultCellText(123456789.123456L), QStringLiteral("     123456789.123456"));
  // Large results are held to 15 significant digits: 13 digits before the point leave two
  // decimals, so .456 becomes .46. The value before it has 9 digits and keeps all six decimals.
  EXPECT_EQ(ResultCellText(1234567890123.456L), QStringLiteral("     1234567890123.46"));
  EXPECT_EQ(ResultCellText(1.0L / 3000), QStringLiteral("     3.333E-4"));
  // The three terms add up to 0.6 in magnitude, and whatever binary remainder the sum leaves is
  // negligible against that, so the cell reads 0.
  EXPECT_EQ(ResultCellText(0.1L + 0.2L - 0.3L, 0.6L), QStringLiteral("     0.000000"));
  // The terms of each entry: |f1·a| + |f2·b|, or the sum of the products' magnitudes.
  ExtendedMatrix a{}, b{};
  a[1][1] = 2, a[1][2] = -3, a[2][1] = 1, a[2][2] = 4;
  b[1][1] = -1, b[1][2] = 5, b[2][1] = 2, b[2][2] = -2;
  // The combination itself is 2·(-3) - (-1)·5 = -1, but its terms measure 6 + 5 = 11. Judging
  // rounding by 11 rather than by the small result is what lets cancelled entries be recognised.
  const ExtendedMatrix sum = CombinationMagnitudes(2, 2, a, MatrixOperation::Subtract, -1, b);
  EXPECT_EQ(sum[1][2], 2 * 3 + 1 * 5);
  const ExtendedMatrix product = CombinationMagnitudes(2, 1, a, MatrixOperation::Multiply, 1, b);
  EXPECT_EQ(product[1][1], 2 * 1 + 3 * 2);
  // The entry of the product is 1·5 - 4·2 = -3, while the magnitudes of its terms add up to 13.
  EXPECT_EQ(product[2][2], 1 * 5 + 4 * 2);
}

// The pairs hold the real part first, then the imaginary part. The order comes from b, and b is
// read once per row of a, so a must not have more rows than b.
ComplexSystem Complex(const std::vector<std::vector<std::pair<double, double>>>& a,
                      const std::vector<std::pair<double, double>>& b) {
  ComplexSystem s;
  s.n = int(b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    for (size_t j = 0; j < a[i].size(); ++j) {
      s.reA[i + 1][j + 1] = a[i][j].first;
      s.imA[i + 1][j + 1] = a[i][j].second;
    }
    s.reB[i + 1] = b[i].first;
    s.imB[i + 1] = b[i].second;
  }
  return s;
}

// Takes a complex system through the whole path: n complex equations become 2n real ones, the
// elimination replaces the right side r by the solution, and the lines are made from r and det. A
// failed solve returns an empty list, so callers check solved or the size before reading lines.
QStringList SolveComplex(const ComplexSystem& s, bool* solved = nullptr) {
  RealFormMatrix R{};
  RealFormVector r{};
  BuildRealForm(s, R, r);
  Extended det = 0;
  const bool ok = SolveComplexGauss(2 * s.n, R, det, r);
  if (solved) *solved = ok;
  return ok ? ComplexResultLines(s.n, r, det) : QStringList();
}

TEST_F(PointLocale, ComplexExamplesListTheUnknownsAndTheDeterminant) {
  // The determinant shown is that of the real form, which equals the squared magnitude of the
  // complex one. Here the complex determinant is -2 + 4i, and 4 + 16 = 20.
  const QStringList first =
      SolveComplex(Complex({{{1, 0}, {1, 0}, {0, 1}}, {{1, 0}, {0, 1}, {1, 0}}, {{0, 1}, {1, 0}, {1, 0}}},
                           {{5, 0}, {0, -2}, {1, 0}}));
  EXPECT_EQ(first, (QStringList{" z 1 = 1.500000 -0.500000 i", " z 2 = 1.000000 +1.000000 i",
                                " z 3 = -0.500000 -2.500000 i", " DET = 20"}));
  const QStringList second = SolveComplex(Complex({{{-3, 1}, {2, 0}, {0, 0}, {2, 0}},
                                                   {{4, -2}, {2, -1}, {3, 2}, {-1, 0}},
                                                   {{1, 1}, {1, 2}, {-2, 0}, {1, 2}},
                                                   {{2, 1}, {1, 2}, {1, 2}, {-3, 2}}},
                                                  {{5, 0}, {1, 2}, {4, 2}, {-1, 2}}));
  ASSERT_EQ(second.size(), 5);
  EXPECT_EQ(second.last(), QStringLiteral(" DET = 4772"));
}

// Determinants that are exactly a half (|det|² of coefficients in halves and quarters, computed with
// fractions) are shown as that half although the elimination leaves a rounding remainder beside them
// (they were rounded to the even whole number, 102.5 to 102).
TEST_F(PointLocale, ComplexDeterminantsThatAreHalvesKeepTheirHalf) {
  using Matrix = std::vector<std::vector<std::pair<double, double>>>;
  // The coefficients are multiples of a quarter, which binary holds exactly, so rounding arises
  // only in the elimination. First case: (2 - i)·4 - (-1 + 3i)·0.5i = 9.5 - 3.5i, and 90.25 +
  // 12.25 = 102.5.
  const struct {
    Matrix a;
    const char* det;  // exact value
    const char* shown;
  } cases[] = {
      {{{{2, -1}, {-1, 3}}, {{0, 0.5}, {4, 0}}}, "102.5", " DET = 102.5"},
      {{{{-3.5, -3}, {3.75, 2.5}}, {{-3, -2.5}, {3.5, 2.25}}}, "2.5", " DET = 2.5"},
      {{{{4, -1}, {-2, -2}}, {{3.5, -1.25}, {-1, 0}}}, "60.5", " DET = 60.5"},
      {{{{3, 2}, {-1, -1}}, {{3, -3.5}, {0, -2}}}, "152.5", " DET = 152.5"},
      {{{{3.5, 1}, {4, -1}}, {{3, -1.5}, {-4, -3}}}, "492.5", " DET = 492.5"},
      {{{{-1, 2.5}, {-1.5, -3.5}}, {{-4, -2.5}, {1.5, -0.5}}}, "188.5", " DET = 188.5"},
      {{{{-0.25, -1.5}, {1, 2.75}}, {{-0.5, 1.5}, {3.5, -3.5}}}, "22.5", " DET = 22.5"},
      {{{{-0.75, 3}, {3.25, 2}}, {{-1, 1}, {1, 3}}}, "20.5", " DET = 20.5"},
      {{{{1.5, 3}, {4, 3}}, {{3, 0.5}, {-2, -1}}}, "452.5", " DET = 452.5"},
      {{{{-3.5, -0.5}, {2, 3}, {-3, 3.25}}, {{-0.5, -0.75}, {0.5, -2.25}, {0.5, -2.5}}, {{-4, 2.75}, {-1, 1.25}, {0.5, 2}}},
       "4694.5", " DET = 4694.5"},
      {{{{-2, -3.75}, {2.5, -2.75}, {1, 0}}, {{3.5, -4}, {3, -0.5}, {0.75, -4}}, {{3, -2.75}, {4, -3.25}, {2.5, 1.75}}},
       "10362.5", " DET = 10362.5"},
      {{{{-3, -1}, {-2, -2.5}, {-2, 0.5}}, {{-3.5, -3.25}, {0.5, -3}, {4, 3}}, {{-1.5, -0.5}, {-3, 3.5}, {4, 3.5}}},
       "13122.5", " DET = 13122.5"},
  };
  for (const auto& c : cases) {
    // The right side has no influence on the determinant, so one value serves all the cases.
    const std::vector<std::pair<double, double>> b(c.a.size(), {1, 0});
    const QStringList lines = SolveComplex(Complex(c.a, b));
    ASSERT_FALSE(lines.isEmpty()) << c.det;
    EXPECT_EQ(lines.last(), QString::fromLatin1(c.shown)) << c.det;
  }
}

TEST_F(PointLocale, ComplexSolveFailsOnlyOnRelativelySmallPivots) {
  // Starts as true, so the first expectation holds only if the failure was really reported.
  bool solved = true;
  SolveComplex(Complex({{{0, 0}, {0, 0}}, {{0, 0}, {0, 0}}}, {{1, 0}, {1, 0}}), &solved);
  EXPECT_FALSE(solved);
  SolveComplex(Complex({{{1, 0}, {2, 0}}, {{2, 0}, {4, 0}}}, {{1, 0}, {1, 0}}), &solved);
  EXPECT_FALSE(solved);
  // Coefficients of about 1e-5 give a real determinant near 1e-20 and are solved.
  const QStringList small = SolveComplex(
      Complex({{{2e-5, 0}, {1e-5, 0}}, {{1e-5, 0}, {3e-5, 0}}}, {{3e-5, 0}, {4e-5, 0}}), &solved);
  // The pivots are judged against the size of the coefficients; a fixed limit on the determinant
  // would reject this system.
  EXPECT_TRUE(solved);
  ASSERT_EQ(small.size(), 3);
  EXPECT_EQ(small[0], QStringLiteral(" z 1 = 1.000000 +0.000000 i"));
  // |5E-10|² = 2.5E-19, not 0 (the system is solvable).
  EXPECT_EQ(small[2], QStringLiteral(" DET = 2.5E-19"));
}

// The rows are 0-based here. The length of x gives the number of unknowns, the length of a the
// number of equations.
struct OverdeterminedCase {
  Rows a;
  std::vector<double> b;
  std::vector<double> x;
};

TEST(OverdeterminedSystem, PartExamplesGiveTheLeastSquaresSolution) {
  const std::vector<OverdeterminedCase> cases = {
      {{{1, -1}, {2, 3}, {4, 1}}, {2, -3, 4}, {1.3, -1.7}},
      {{{1, 2, 4}, {-4, 1, 2}, {4, 1, 5}, {2, 2, -6}, {2, 3, 0}, {0, 4, 3}},
       {2, -4, 4, 2, -3, 4},
       {0.733460, 0.103204, 0.172423}},
  };
  for (const OverdeterminedCase& c : cases) {
    LinearMatrix A{};
    LinearVector b{};
    for (size_t r = 0; r < c.a.size(); ++r) {
      for (size_t j = 0; j < c.a[r].size(); ++j) A[r + 1][j + 1] = c.a[r][j];
      b[r + 1] = c.b[r];
    }
    LinearMatrix N{};
    LinearVector q{};
    const int k = int(c.x.size());
    // The number of unknowns comes before the number of equations. For the first case N is 21 9 /
    // 9 11 and q is 12, -7, which gives x1 = (12·11 + 7·9) / 150 = 1.3 and x2 = (-7·21 - 12·9) /
    // 150 = -1.7.
    BuildNormalEquations(A, b, N, k, int(c.a.size()), q);
    LinearVector x{};
    bool failed = true;
    SolveOverdeterminedSystem(N, q, x, failed, k);
    ASSERT_FALSE(failed);
    // The references of the second case have six decimals, so the tolerance is half a unit of the
    // last one.
    for (int j = 0; j < k; ++j) EXPECT_NEAR(x[size_t(j + 1)], c.x[size_t(j)], 5e-7) << j;
  }
}

TEST(OverdeterminedSystem, DependentOrZeroColumnsFail) {
  // The first table has a zero column; in the second, column 2 is three times column 1. As
  // doubles, 0.1 · 3 and 0.3 differ in the last bit, so the solver must also fail when the
  // remaining pivot is only rounding.
  for (const Rows& rows : {Rows{{1, 0}, {2, 0}, {3, 0}}, Rows{{1, 3}, {2, 6}, {0.1, 0.3}}}) {
    LinearMatrix A{};
    LinearVector b{};
    for (size_t r = 0; r < 3; ++r) {
      A[r + 1][1] = rows[r][0];
      A[r + 1][2] = rows[r][1];
      b[r + 1] = double(r);
    }
    LinearMatrix N{};
    LinearVector q{};
    BuildNormalEquations(A, b, N, 2, 3, q);
    LinearVector x{};
    bool failed = false;
    SolveOverdeterminedSystem(N, q, x, failed, 2);
    EXPECT_TRUE(failed);
  }
}

// Least squares on the equations themselves (references from mpmath): an exact fit of the years 2020 …
// 2024 (the normal equations refuse it as without an exact result), a near fit at 1000 … 1002, columns
// 1E14 apart in scale, a cubic through four points; dependent and zero columns give nothing.
TEST(OverdeterminedSystem, LeastSquaresKeepsTheDigitsOfIllConditionedFits) {
  using Table = std::vector<std::vector<Extended>>;
  const struct {
    Table a;
    std::vector<Extended> b;
    std::vector<double> x;
    double tolerance;
  } cases[] = {
      {{{2020, 1}, {2021, 1}, {2022, 1}, {2023, 1}, {2024, 1}}, {4041, 4043, 4045, 4047, 4049}, {2, 1}, 1e-12},
      {{{2020, 1}, {2021, 1}, {2022, 1}, {2023, 1}, {2024, 1}}, {4041.1L, 4043, 4044.9L, 4047, 4049}, {1.98, 41.44}, 1e-11},
      {{{1000, 1}, {1001, 1}, {1002, 1}}, {2001, 2003, 2005.001L}, {2.0005, 0.49983333333333333}, 1e-11},
      {{{1e-7L, 1e7L}, {2e-7L, 3e7L}, {3e-7L, 1e7L}}, {1, 2, 3}, {1e7, 0}, 1e-9},
      {{{10, 100, 1000}, {11, 121, 1331}, {12, 144, 1728}, {13, 169, 2197}}, {1110, 1463, 1884, 2379}, {1, 1, 1}, 1e-12},
      {{{1, -1}, {2, 3}, {4, 1}}, {2, -3, 4}, {1.3, -1.7}, 1e-15},
  };
  for (const auto& c : cases) {
    const std::optional<std::vector<Extended>> x = SolveLeastSquares(c.a, c.b);
    ASSERT_TRUE(x) << double(c.b[0]);
    ASSERT_EQ(x->size(), c.x.size());
    // The tolerance is relative for unknowns above 1 in magnitude and absolute below. In the
    // fourth case 1e7 may be off by 0.01, while the unknown that is 0 must be within 1e-9.
    for (std::size_t j = 0; j < c.x.size(); ++j)
      EXPECT_NEAR(double((*x)[j]), c.x[j], c.tolerance * std::max(1.0, std::fabs(c.x[j]))) << double(c.b[0]) << " " << j;
  }
  EXPECT_FALSE(SolveLeastSquares(Table{{1, 3}, {2, 6}, {0.1L, 0.3L}}, {0, 1, 2}));
  EXPECT_FALSE(SolveLeastSquares(Table{{1, 0}, {2, 0}, {3, 0}}, {0, 1, 2}));
  // The first and third columns add up to twice the second in all four rows, so there is no unique
  // solution.
  EXPECT_FALSE(SolveLeastSquares(Table{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 1, 1}}, {1, 2, 3, 4}));
}

TEST_F(PointLocale, UnknownLinesOfTheLinearExamples) {
  // The array starts at index 0, while the labels start at X 1. A line with a single blank
  // separates two unknowns and none follows the last, so three values give five lines.
  const Extended x[] = {-8.25, 5.75, 3.75};
  EXPECT_EQ(UnknownResultLines(x, false),
            (QStringList{" X 1  =  -8.250000", " ", " X 2  =  5.750000", " ", " X 3  =  3.750000"}));
  const Extended y[] = {1.3, -1.7};
  EXPECT_EQ(UnknownResultLines(y, true), (QStringList{" X 1  ~  1.300000", " ", " X 2  ~  -1.700000"}));
  // A small unknown keeps its digits; one at the rounding of the largest reads 0.
  const Extended z[] = {1.23456789e-6L, 2, 3e-17L};
  EXPECT_EQ(UnknownResultLines(z, false), (QStringList{" X 1  =  1.23457E-6", " ", " X 2  =  2.000000", " ",
                                                       " X 3  =  0.000000"}));
}

// Same copying as Matrix, for the array type of the Gauss steps; the right side is kept in a
// separate 1-based vector.
GaussExtendedMatrix GaussRows(const Rows& rows) {
  GaussExtendedMatrix m{};
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) m[r + 1][c + 1] = rows[r][c];
  return m;
}

TEST(GaussSteps, ExampleOneHasFourStepsEndingInAUnitTriangle) {
  GaussExtendedVector b{};
  b[1] = 4;
  b[2] = 0;
  b[3] = 3;
  QStringList lines;
  ASSERT_TRUE(BuildGaussSteps(3, GaussRows(kExampleA), b, lines));
  // A step of order n takes 3 + 2n lines: the rule, the title, one more line, then each row
  // followed by an empty line. For n = 3 that is 9 lines, with the rows at offsets 3, 5 and 7.
  ASSERT_EQ(lines.size(), 4 * 9);
  const QString rule(16, u'-');
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(lines[s * 9], rule);
    EXPECT_EQ(lines[s * 9 + 1], QStringLiteral("Step %1").arg(s + 1));
  }
  // Step 1 is the system as given. In step 2 the first row has been added to the second: 3 - 1 =
  // 2, 2 - 4 = -2 and 0 + 4 = 4.
  EXPECT_EQ(lines[3], QStringLiteral("\t-3\t-1\t-4\t => 4"));
  EXPECT_EQ(lines[4], QString());
  EXPECT_EQ(lines[9 + 5], QStringLiteral("\t0\t2\t-2\t => 4"));
  // Step 4: the unit upper triangle.
  EXPECT_TRUE(lines[27 + 3].startsWith(QStringLiteral("\t1\t")));
  EXPECT_TRUE(lines[27 + 5].startsWith(QStringLiteral("\t0\t1\t")));
  EXPECT_TRUE(lines[27 + 7].startsWith(QStringLiteral("\t0\t0\t1\t => ")));
}

TEST(GaussSteps, AnEntryWithinTheRoundingOfItsTermsIsZeroAndNoPivot) {
  // 0.09 - (0.03/0.1)·0.3 is 0 (fractions); in binary it leaves 4E-21, which as a pivot gave rows of 3E20.
  // The exact steps: the rows swap, then 1 3 10 => 10, 0 1 3.2 => 1.6, 0 0 1 => 1.
  GaussExtendedVector b{};
  b[1] = 1;
  b[2] = 2;
  b[3] = 3;
  QStringList lines;
  ASSERT_TRUE(BuildGaussSteps(3, GaussRows({{0.1L, 0.3L, 1}, {0.03L, 0.09L, 2}, {0.5L, 0.25L, 1}}), b, lines));
  // Step 2 subtracts 0.3 times row 1 from row 2: 2 - 0.3 = 1.7 on both sides. The second entry
  // must read exactly 0, because it decides the next pivot.
  EXPECT_EQ(lines[9 + 5], QStringLiteral("\t0\t0\t1.7\t => 1.7"));
  // With no pivot in row 2, row 3 has moved up in step 3: 0.25 - 5·0.3 = -1.25, 1 - 5 = -4 and 3 -
  // 5 = -2.
  EXPECT_EQ(lines[18 + 5], QStringLiteral("\t0\t-1.25\t-4\t => -2"));
  EXPECT_EQ(lines[27 + 3], QStringLiteral("\t1\t3\t10\t => 10"));
  EXPECT_EQ(lines[27 + 5], QStringLiteral("\t0\t1\t3.2\t => 1.6"));
  EXPECT_EQ(lines[27 + 7], QStringLiteral("\t0\t0\t1\t => 1"));
  // A small entry that is no rounding keeps its digits.
  ASSERT_TRUE(BuildGaussSteps(2, GaussRows({{1, 0}, {0, 0.0000012345L}}), b, lines));
  // The vector b still holds its values from above, so the right side of the second row is 2.
  EXPECT_EQ(lines[3 + 2], QStringLiteral("\t0\t1.2345E-6\t => 2"));
}

// A singular system whose last pivot is 0 (1 2 / 0.5 1) ends without a step of infinities, and the nearly
// singular 100000 100000 / 100000 100000.000001 keeps its pivot 0.000001 and ends with 1 and 1 for the
// right side 200000 and 200000.000001 (fractions).
TEST(GaussSteps, ANoisePivotEndsTheStepsAndASmallTrueOneIsKept) {
  GaussExtendedVector b{};
  b[1] = 1;
  b[2] = 2;
  QStringList lines;
  EXPECT_FALSE(BuildGaussSteps(2, GaussRows({{1, 2}, {0.5L, 1}}), b, lines));
  for (const QString& line : lines) EXPECT_FALSE(line.contains(QLatin1String("inf"), Qt::CaseInsensitive)) << line.toStdString();
  b[1] = 200000;
  b[2] = 200000.000001L;
  GaussExtendedMatrix near{};
  near[1][1] = near[1][2] = near[2][1] = 100000;
  // GaussRows would pass this entry through a double, whose spacing near 100000 is about 1.5E-11.
  // Writing the Extended entry directly avoids that rounding, which would show in a pivot of only
  // 0.000001.
  near[2][2] = 100000.000001L;
  ASSERT_TRUE(BuildGaussSteps(2, near, b, lines));
  ASSERT_GE(lines.size(), 2);
  // The list ends with the empty line after the last row, so that row is second from the end.
  EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("\t0\t1\t => 1"));
}

TEST(GaussSteps, FirstNonZeroRowIsThePivotRow) {
  GaussExtendedVector b{};
  b[1] = 1;
  b[2] = 2;
  b[3] = 3;
  QStringList lines;
  ASSERT_TRUE(BuildGaussSteps(3, GaussRows({{0, 1, 1}, {2, 1, 0}, {5, 0, 1}}), b, lines));
  // The pivot is the first row with an entry other than 0, not the largest one: 2 from row 2 is
  // taken although row 3 has 5. Rows 1 and 2 have changed places by step 2.
  EXPECT_EQ(lines[9 + 3], QStringLiteral("\t2\t1\t0\t => 2"));
  EXPECT_EQ(lines[9 + 5], QStringLiteral("\t0\t1\t1\t => 1"));
  EXPECT_FALSE(BuildGaussSteps(2, GaussRows({{0, 1}, {0, 2}}), b, lines));
  // Column 1 offers no pivot, so only step 1 is listed: 9 lines less the two for a third row. The
  // count also shows that lines from the previous call are discarded.
  EXPECT_EQ(lines.size(), 9 - 2);
}

TEST(GaussSteps, PrintColumnsCutTheLinesAtTheirTabs) {
  GaussExtendedVector b{};
  b[1] = 4;
  b[3] = 3;
  QStringList lines;
  ASSERT_TRUE(BuildGaussSteps(3, GaussRows(kExampleA), b, lines));
  ListingColumns columns;
  FillGaussPrintColumns(lines, QStringLiteral("-----"), columns);
  // Equal lengths keep one index on the same printed row in all the columns, so cells without text
  // must be filled with empty ones.
  for (const QStringList& column : columns) ASSERT_EQ(column.size(), columns[1].size());
  EXPECT_EQ(columns[1][0], QStringLiteral("-----"));
  EXPECT_EQ(columns[1][1], QStringLiteral("Step 1"));
  EXPECT_EQ(columns[9][2], QString());  // the title line's row, its "Step" text emptied
  EXPECT_EQ(columns[1][3], QStringLiteral("-----"));
  EXPECT_EQ(columns[1][4], QStringLiteral("-3"));
  EXPECT_EQ(columns[3][4], QStringLiteral("-4"));
  EXPECT_EQ(columns[4][4], QString());
  // The right side goes to column 9 whatever the order, so with three unknowns column 4 is empty.
  EXPECT_EQ(columns[9][4], QStringLiteral(" => 4"));
  EXPECT_EQ(columns[1][6], QStringLiteral("3"));
}

}  // namespace
}  // namespace kv
